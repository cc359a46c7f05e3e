// Renders the effect page (inside the parameter page container, on effect
// module 2 with a shaped EQ, some sends and every effect block set up) and
// the effect preset dialog to PNG files, in Chinese and in English, so that
// a person can look at them. Each of the five effect tabs is saved as well.
// Nothing compares the pictures.
//
// Usage: eff_view_shot [output folder]   (default: <build>/eff_view_shot)

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTranslator>

#include "alldata.h"
#include "eff_view.h"
#include "globals.h"
#include "loadfxmode.h"
#include "mainview.h"
#include "resources.h"
#include "pageshot.h"

namespace {

void setBlock(FxRecord &fx, int block, std::initializer_list<int> params)
{
    int i = 1;
    for (int v : params)
        fx.block(block)[i++] = uint8_t(v);
}

// Every block set up: Tape Delay with its delay sliders in use, Paning,
// some blocks off, a 1/2 Tone below zero, a byte no slider can set.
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

void shapeModule()
{
    FxRecord &fx = fxRecords[1];
    fx.eqSwitch = 1;
    fx.eqGain[0] = 170;
    fx.eqGain[2] = 70;
    fx.eqQ[2] = 25;
    fx.eqGain[4] = 150;
    fx.band1Shape = 127;
    fx.band5Shape = 0;
    fx.lowCutFreq = AllData::FreqToIndex(90);
    fx.highCutFreq = AllData::FreqToIndex(14000);
    fx.lowCutType = 2;
    fx.toMain = 190;
    fx.auxSend[0] = 120;
    fx.auxSend[4] = 250;
    fx.subSend[2] = 60;
    fx.presetId = 12;
    setUpBlocks(fx);
}

} // namespace

int main(int argc, char **argv)
{
    PageShot::preferOffscreen();
    QApplication app(argc, argv);
    initShellResources();
    const PageShot shot = PageShot::fromArguments(QStringLiteral("eff_view_shot"));

    int failed = 0;
    for (const QString language : {QStringLiteral("ch"), QStringLiteral("en")}) {
        AllData::InitRecords();
        shapeModule();
        MainView view(nullptr);
        QTranslator translator;
        if (translator.load(QStringLiteral(":/translations/%1.qm").arg(language)))
            QCoreApplication::installTranslator(&translator);
        view.resize(1240, 656);
        view.show();
        QCoreApplication::processEvents();
        view.showChannel(35);
        failed += !shot.save(view, QStringLiteral("eff_view_%1").arg(language));

        auto *page = view.findChild<EFF_View *>();
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // The effect panel, one picture per tab.
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QWidget *panel = page->findChild<QWidget *>(QStringLiteral("frame_limiter"));
            failed += !shot.save(*panel, QStringLiteral("eff_view_%1_tab%2").arg(language).arg(i));
        }
        QWidget *sends = page->findChild<QWidget *>(QStringLiteral("frame_send"));
        failed += !shot.save(*sends, QStringLiteral("eff_view_%1_sends").arg(language));

        LoadFxMode *dialog = page->presetDialog();
        currentChannel = 35;
        dialog->show();
        failed += !shot.save(*dialog, QStringLiteral("loadfxmode_%1").arg(language));
        dialog->hide();
        QCoreApplication::removeTranslator(&translator);
    }
    return failed ? 1 : 0;
}
