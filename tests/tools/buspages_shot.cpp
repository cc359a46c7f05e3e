// Renders the sub group and aux output pages inside the parameter page
// container to PNG files, in Chinese and in English, so that a person can
// look at them: group 2 mixed to the main output with a shaped EQ and the
// compressor on, and aux 5/6 with an inverted phase. Nothing compares the
// pictures.
//
// Usage: buspages_shot [output folder]   (default: <build>/buspages_shot)

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>

#include <cmath>

#include "alldata.h"
#include "globals.h"
#include "mainview.h"
#include "outputview.h"
#include "pageshot.h"
#include "resources.h"

namespace {

void shapeEq(OutputRecord &r, int tilt)
{
    for (int b = 0; b < 15; ++b) {
        r.eqFreq[b] = AllData::FreqToIndex(int(25 * std::pow(1.6, b)));
        r.eqQ[b] = 14;
        r.eqGain[b] = 120;
    }
    r.eqGain[2] = 120 + 60 * tilt;
    r.eqGain[6] = 120 - 90 * tilt;
    r.eqQ[6] = 30;
    r.eqGain[11] = 120 + 40 * tilt;
    r.lowCutFreq = AllData::FreqToIndex(60);
    r.lowCutType = 2;
    r.highCutFreq = AllData::FreqToIndex(15000);
    r.highCutType = 5;
    r.eqSwitch = 1;
}

} // namespace

int main(int argc, char **argv)
{
    PageShot::preferOffscreen();
    QApplication app(argc, argv);
    initShellResources();
    // Both languages in every run (an --english argument changes nothing).
    const PageShot shot = PageShot::fromArguments(QStringLiteral("buspages_shot"));

    AllData::InitRecords();
    OutputRecord &group = outputRecords[1]; // group 2, channel 39
    shapeEq(group, 1);
    group.toMainL = 127;
    group.delayLeft = 40;
    group.mf = 3;
    group.compSwitch = 1;
    group.compThreshold = 20;
    group.compRatio = 75;
    group.compAttack = 30;
    group.compRelease = 90;
    mixToMain[1] = 1;
    OutputRecord &aux = outputRecords[8]; // aux 5/6, channel 46
    shapeEq(aux, -1);
    aux.phase = 127;
    aux.toMainR = 127;

    int failed = 0;
    for (const char *language : {"ch", "en"}) {
        QTranslator translator;
        MainView view(nullptr);
        PageShot::present(view, translator, QStringLiteral(":/translations/%1.qm").arg(QLatin1String(language)),
                          QSize(1240, 656));
        view.showChannel(39);
        failed += !shot.save(view, QStringLiteral("group2_%1").arg(QLatin1String(language)));
        // The strip's far end: the last bands and the compressor.
        QScrollBar *bar = view.findChild<OutputView *>()->findChild<QScrollArea *>(QStringLiteral("scrollArea"))
                              ->horizontalScrollBar();
        bar->setValue(bar->maximum());
        failed += !shot.save(view, QStringLiteral("group2_%1_end").arg(QLatin1String(language)));
        view.showChannel(46);
        failed += !shot.save(view, QStringLiteral("aux56_%1").arg(QLatin1String(language)));
        QCoreApplication::removeTranslator(&translator);
    }
    return failed ? 1 : 0;
}
