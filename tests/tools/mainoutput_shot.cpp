// Renders the main output page to PNG files, so that a person can look at
// it: the parameter page container on the main output with a shaped EQ, the
// compressor on and the phase inverted, and the page's whole scrolling row
// (all 31 bands and the compressor) at full width. Nothing compares the
// pictures.
//
// Usage: mainoutput_shot [--english] [output folder]   (default: <build>/mainoutput_shot)

#include <QApplication>
#include <QScrollArea>
#include <QTranslator>

#include "alldata.h"
#include "globals.h"
#include "mainview.h"
#include "pageshot.h"
#include "resources.h"

namespace {

void shapeMain(OutputRecord &main)
{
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
}

} // namespace

int main(int argc, char **argv)
{
    PageShot::preferOffscreen();
    QApplication app(argc, argv);
    initShellResources();
    const PageShot shot = PageShot::fromArguments(QStringLiteral("mainoutput_shot"));

    AllData::InitRecords();
    shapeMain(outputRecords[kMainChannel - kFirstOutputChannel]);

    MainView view(nullptr);
    QTranslator translator;
    shot.showChannel(view, translator, QSize(1240, 656), kMainChannel);

    const QString lang = shot.english ? QStringLiteral("en") : QStringLiteral("ch");
    int failed = !shot.save(view, QStringLiteral("mainoutput_") + lang);
    // The scrolling row at its full width.
    auto *page = view.findChild<QWidget *>(QStringLiteral("MainOutputView"));
    auto *area = page ? page->findChild<QScrollArea *>(QStringLiteral("scrollArea")) : nullptr;
    if (!area || !area->widget())
        return 1;
    failed += !shot.save(*area->widget(), QStringLiteral("mainoutput_row_") + lang);
    return failed ? 1 : 0;
}
