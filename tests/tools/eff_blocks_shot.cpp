// Renders the effect block panel of the effect page for a module with every
// block set up (Tape Delay with its delay sliders in use, Paning, some
// blocks off, a 1/2 Tone below zero, bytes from the mixer that no control
// can show), one picture per tab, in Chinese and in English, so that a
// person can check the value labels and which sliders are in use. Nothing
// compares the pictures.
//
// Usage: eff_blocks_shot [output folder]   (default: <build>/eff_blocks_shot)

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTranslator>

#include "alldata.h"
#include "eff_view.h"
#include "globals.h"
#include "mainview.h"
#include "resources.h"
#include "widgetshot.h"

namespace {

void setBlock(FxRecord &fx, int block, std::initializer_list<int> params)
{
    int i = 1;
    for (int v : params)
        fx.block(block)[i++] = uint8_t(v);
}

void setUpBlocks(FxRecord &fx)
{
    setBlock(fx, 0, {90, 30, 100, 1});                  // BPF
    setBlock(fx, 1, {127, 64, 1, 100, 200, 4});         // 200: from the mixer, past the slider; Tubel3
    setBlock(fx, 2, {57, 12, 80, 40, 64});
    setBlock(fx, 3, {61, 1, 59, 68, 64, 113, 83, 25, 88, 15, 65}); // Tape Delay
    setBlock(fx, 4, {127, 20, 69, 0, 0, 76, 127, 64});  // Paning
    const int switches[5] = {127, 0, 64, 127, 0};        // 64: any non-zero is on
    for (int b = 0; b < kFxBlockCount; ++b)
        fx.block(b)[0] = uint8_t(switches[b]);
    fx.blockType[3] = 7;
    fx.blockType[4] = 2;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    initShellResources();
    const QStringList args = app.arguments().mid(1);
    QDir dir(args.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../eff_blocks_shot")
                            : args.first());
    dir.mkpath(QStringLiteral("."));

    int failed = 0;
    for (const QString language : {QStringLiteral("ch"), QStringLiteral("en")}) {
        AllData::InitRecords();
        setUpBlocks(fxRecords[2]);
        MainView view(nullptr);
        QTranslator translator;
        if (translator.load(QStringLiteral(":/translations/%1.qm").arg(language)))
            QCoreApplication::installTranslator(&translator);
        view.resize(1600, 760);
        view.show();
        QCoreApplication::processEvents();
        view.showChannel(36);
        auto *page = view.findChild<EFF_View *>();
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QWidget *panel = page->findChild<QWidget *>(QStringLiteral("frame_limiter"));
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            failed += !saveWidgetShot(*panel, dir, QStringLiteral("eff_blocks_%1_tab%2").arg(language).arg(i));
        }
        QCoreApplication::removeTranslator(&translator);
    }
    return failed ? 1 : 0;
}
