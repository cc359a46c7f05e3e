// Renders the parameter page container to PNG files, so that a person can
// look at it: an input channel with some EQ and meter levels, the main
// output, and a group mixed to the main output. Nothing compares the
// pictures.
//
// Usage: mainview_shot [output folder]   (default: <build>/mainview_shot)
//        mainview_shot --english [output folder]

#include <QApplication>
#include <QDir>
#include <QTranslator>

#include <cstdio>

#include "alldata.h"
#include "globals.h"
#include "mainview.h"
#include "pageshot.h"
#include "resources.h"


int main(int argc, char **argv)
{
    PageShot::preferOffscreen();
    QApplication app(argc, argv);
    initShellResources();
    const PageShot shot = PageShot::fromArguments(QStringLiteral("mainview_shot"));
    const bool english = shot.english;

    AllData::InitRecords();
    // Input 3: unmuted, PFL on, fader near 0 dB, a boosted and a cut band,
    // both cut filters pulled in, meters moving.
    InputRecord &in = inputRecords[2];
    in.mute = 0;
    in.pfl = 127;
    in.fader = 190;
    in.eqGain[1] = 180;
    in.eqGain[3] = 60;
    in.eqQ[3] = 20;
    in.lowCutFreq = AllData::FreqToIndex(80);
    in.highCutFreq = AllData::FreqToIndex(12000);
    in.meterLeft = 96;
    OutputRecord &main = outputRecords[kMainChannel - kFirstOutputChannel];
    main.mute = 0;
    main.pfl = 0;
    main.fader = 170;
    main.meterLeft = 88;
    main.meterRight = 110;

    MainView view(nullptr);
    QTranslator translator;
    if (english && translator.load(QStringLiteral(":/translations/en.qm")))
        QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&view, &change);
    view.resize(1240, 656);
    view.show();
    QCoreApplication::processEvents();

    int failed = 0;
    view.showChannel(2);
    view.UpdateVumeter();
    view.setLevelBarA(100);
    view.setLevelBarB(124);
    failed += !shot.save(view, QStringLiteral("mainview_input3"));

    view.showChannel(kMainChannel);
    view.UpdateVumeter();
    failed += !shot.save(view, QStringLiteral("mainview_main"));

    mixToMain[1] = 1;
    view.showChannel(kFirstOutputChannel + 1);
    failed += !shot.save(view, QStringLiteral("mainview_group2_mixed"));
    return failed ? 1 : 0;
}
