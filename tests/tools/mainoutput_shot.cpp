// Renders the main output page to PNG files, so that a person can look at
// it: the parameter page container on the main output with a shaped EQ, the
// compressor on and the phase inverted, and the page's whole scrolling row
// (all 31 bands and the compressor) at full width. Once in Chinese, then in
// English after a language change at run time. Nothing compares the
// pictures.
//
// Usage: mainoutput_shot [output folder]   (default: <build>/mainoutput_shot)

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QTranslator>

#include <cstdio>

#include "alldata.h"
#include "globals.h"
#include "mainview.h"
#include "resources.h"

namespace {

bool save(const QPixmap &picture, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = picture.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

int shoot(MainView &view, const QDir &dir, const QString &language)
{
    view.showChannel(kMainChannel);
    view.UpdateVumeter();
    QCoreApplication::processEvents();
    int failed = !save(view.grab(), dir, QStringLiteral("mainoutput_%1").arg(language));
    // The scrolling row at its full width.
    auto *page = view.findChild<QWidget *>(QStringLiteral("MainOutputView"));
    auto *area = page ? page->findChild<QScrollArea *>(QStringLiteral("scrollArea")) : nullptr;
    QWidget *row = area ? area->widget() : nullptr;
    if (!row) {
        std::printf("FAILED: no scrolling row\n");
        return failed + 1;
    }
    failed += !save(row->grab(), dir, QStringLiteral("mainoutput_row_%1").arg(language));
    return failed;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    initShellResources();

    const QStringList args = app.arguments().mid(1);
    QDir dir(args.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../mainoutput_shot")
                            : args.first());
    dir.mkpath(QStringLiteral("."));

    AllData::InitRecords();
    OutputRecord &main = outputRecords[kMainChannel - kFirstOutputChannel];
    main.mute = 0;
    main.fader = 170;
    main.meterLeft = 88;
    main.meterRight = 110;
    main.eqSwitch = 1;
    // A smile with a notch: low and high bands up, a narrow cut in the middle.
    for (int b = 0; b < 31; ++b) {
        main.eqQ[b] = 14;
        main.eqGain[b] = 120;
    }
    main.eqGain[1] = 180;
    main.eqGain[3] = 160;
    main.eqGain[15] = 30;
    main.eqQ[15] = 60;
    main.eqGain[27] = 170;
    main.eqGain[29] = 200;
    main.lowCutFreq = AllData::FreqToIndex(40);
    main.lowCutType = 4;
    main.highCutFreq = AllData::FreqToIndex(16000);
    main.highCutType = 1;
    main.compSwitch = 1;
    main.compThreshold = 40;
    main.compRatio = 75;
    main.compAttack = 20;
    main.compRelease = 64;
    main.phase = 127;
    main.pan = 130;
    main.delayLeft = 10;
    main.delayRight = 100;

    MainView view(nullptr);
    view.resize(1240, 656);
    view.show();
    QCoreApplication::processEvents();

    int failed = shoot(view, dir, QStringLiteral("ch"));
    QTranslator translator;
    if (!translator.load(QStringLiteral(":/translations/en.qm"))) {
        std::printf("FAILED: no English translation\n");
        return 1;
    }
    QCoreApplication::installTranslator(&translator); // a language change for every widget
    QCoreApplication::processEvents();
    failed += shoot(view, dir, QStringLiteral("en"));
    return failed ? 1 : 0;
}
