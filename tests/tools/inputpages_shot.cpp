// Renders the stereo and digital input pages inside the parameter page
// container to PNG files, so that a person can look at them: a non-flat EQ,
// sends, gate and compressor away from their ends, some routing lit; the
// left part and, scrolled, the right part of each. Nothing compares the
// pictures.
//
// Usage: inputpages_shot [--english] [output folder]   (default: <build>/inputpages_shot)

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>

#include "alldata.h"
#include "globals.h"
#include "mainview.h"
#include "pageshot.h"
#include "resources.h"

namespace {

void dress(InputRecord &r)
{
    r.gain = 40;
    r.pan = 70;
    r.eqSwitch = 1;
    r.eqGain[0] = 170;
    r.eqGain[2] = 70;
    r.eqQ[2] = 25;
    r.eqGain[4] = 150;
    r.band1Shape = 127;
    r.lowCutFreq = AllData::FreqToIndex(80);
    r.highCutFreq = AllData::FreqToIndex(14000);
    r.lowCutType = 2;
    r.highCutType = 4;
    r.auxSend[0] = 190;
    r.auxSend[2] = 120;
    r.auxPrePost[0] = 127;
    r.toMainL = 127;
    r.toMainR = 127;
    r.subSend[1] = 127;
    r.gateSwitch = 1;
    r.gateThreshold = 12;
    r.gateAttack = 40;
    r.gateHold = 20;
    r.gateRelease = 30;
    r.compSwitch = 0;
    r.compThreshold = 44;
    r.compRatio = 50;
    r.compAttack = 20;
    r.compRelease = 64;
}

} // namespace

int main(int argc, char **argv)
{
    PageShot::preferOffscreen();
    QApplication app(argc, argv);
    initShellResources();
    const PageShot shot = PageShot::fromArguments(QStringLiteral("inputpages_shot"));

    AllData::InitRecords();
    dress(inputRecords[kStereoChannel]);
    dress(inputRecords[kDigitalChannel]);
    inputRecords[kDigitalChannel].eqGain[1] = 200;

    MainView view(nullptr);
    QTranslator translator;
    if (translator.load(shot.english ? QStringLiteral(":/translations/en.qm") : QStringLiteral(":/translations/ch.qm")))
        QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    view.resize(1366, 700);
    view.show();
    QCoreApplication::processEvents();

    const QString lang = shot.english ? QStringLiteral("en") : QStringLiteral("ch");
    int failed = 0;
    for (int ch : {int(kStereoChannel), int(kDigitalChannel)}) {
        view.showChannel(ch);
        const QString name = ch == kStereoChannel ? QStringLiteral("stereo_") : QStringLiteral("digital_");
        QWidget *page = view.findChild<QWidget *>(ch == kStereoChannel ? QStringLiteral("StereoView")
                                                                        : QStringLiteral("DigitalView"));
        auto *area = page ? page->findChild<QScrollArea *>(QStringLiteral("scrollArea")) : nullptr;
        if (area)
            area->horizontalScrollBar()->setValue(0);
        failed += !shot.save(view, name + QStringLiteral("left_") + lang);
        if (area) {
            area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
            failed += !shot.save(view, name + QStringLiteral("right_") + lang);
        }
    }
    return failed ? 1 : 0;
}
