// Renders the mono input page inside the parameter page container, on a
// channel with a shaped EQ, cut filters, sends and dynamics, so that a person
// can look at it: the left part (strip and EQ) and, scrolled, the right part
// (sends, gate, compressor). Nothing compares the pictures.
//
// Usage: inputview_shot [--english] [output folder]   (default: <build>/inputview_shot)

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>

#include "alldata.h"
#include "globals.h"
#include "inputview.h"
#include "mainview.h"
#include "pageshot.h"
#include "resources.h"

namespace {

void shapeChannel(InputRecord &in)
{
    in.mute = 0;
    in.fader = 190;
    in.gain = 30;
    in.pan = 130;
    in.delay = 37;
    in.phantom48V = 127;
    in.eqSwitch = 1;
    const int gains[5] = {165, 100, 150, 60, 140};
    const int freqs[5] = {80, 250, 1200, 4000, 12000};
    const int qs[5] = {7, 20, 14, 30, 7};
    for (int b = 0; b < 5; ++b) {
        in.eqGain[b] = gains[b];
        in.eqFreq[b] = AllData::FreqToIndex(freqs[b]);
        in.eqQ[b] = qs[b];
    }
    in.band1Shape = 127;
    in.band5Shape = 0;
    in.lowCutFreq = AllData::FreqToIndex(60);
    in.highCutFreq = AllData::FreqToIndex(16000);
    in.lowCutType = 4;
    in.highCutType = 1;
    in.fxSend[0] = 190;
    in.fxSend[2] = 120;
    in.auxSend[1] = 210;
    in.auxPrePost[1] = 127;
    in.subSend[0] = 127;
    in.toMainL = 127;
    in.toMainR = 127;
    in.gateSwitch = 1;
    in.gateThreshold = 12;
    in.gateAttack = 40;
    in.gateRelease = 30;
    in.gateHold = 64;
    in.compSwitch = 1;
    in.compThreshold = 40;
    in.compRatio = 50;
    in.compAttack = 20;
    in.compRelease = 64;
    in.linkPartner = 100;
    in.meterLeft = 96;
}

} // namespace

int main(int argc, char **argv)
{
    PageShot::preferOffscreen();
    QApplication app(argc, argv);
    initShellResources();
    const PageShot shot = PageShot::fromArguments(QStringLiteral("inputview_shot"));
    const bool english = shot.english;

    AllData::InitRecords();
    deviceVariant = 1;
    shapeChannel(inputRecords[6]);

    MainView view(nullptr);
    QTranslator translator;
    if (translator.load(english ? QStringLiteral(":/translations/en.qm") : QStringLiteral(":/translations/ch.qm")))
        QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    view.resize(1366, 700);
    view.show();
    QCoreApplication::processEvents();
    view.showChannel(6);
    view.UpdateVumeter();

    const QString lang = english ? QStringLiteral("en") : QStringLiteral("ch");
    int failed = !shot.save(view, QStringLiteral("inputview_left_") + lang);
    auto *page = view.findChild<InputView *>();
    auto *area = page ? page->findChild<QScrollArea *>(QStringLiteral("scrollArea")) : nullptr;
    if (area) {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        failed += !shot.save(view, QStringLiteral("inputview_right_") + lang);
    }
    return failed ? 1 : 0;
}
