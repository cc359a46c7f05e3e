// The real main window and link against the stand-in mixer over TCP on
// 127.0.0.1, with dumps whose fields hold values the program never writes
// itself but a mixer may send: on/off bytes of 1 and of 255, cut types 7 to
// 10, band shapes 1 and 64, Q 0, effect algorithms and types that no control
// lists, phase 1, link bytes 0x00 and 0xFF; and the stand-in's own dumps
// with every field distinct. The connection completes, the records hold the
// values as sent, and the overview and every channel page (each effect tab
// too) show them. Boxes are recorded.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

#include "alldata.h"
#include "eff_view.h"
#include "globals.h"
#include "linkedwindow.h"
#include "modelcompare.h"
#include "selectview.h"

namespace {
using Strip = StandInMixer::Strip;
const int kWait = LinkedWindow::kWait;
// Where each effect block starts among the module's 41 block bytes: its
// switch, then its parameters.
const int kBlockStart[5] = {0, 5, 14, 20, 32};

// Every value in the mixer's model that a control of the program has no
// item for, or that the program itself never writes.
void fillUnusual(StandInMixer *mixer, int on)
{
    for (int ch = 0; ch < kChannelCount; ++ch) {
        Strip s = mixer->strip(ch);
        s.mute = s.pfl = s.phantom = on;
        s.eqSwitch = s.gateSwitch = s.compSwitch = on;
        s.toMainL = s.toMainR = on;
        for (quint8 &v : s.subSend)
            v = on;
        for (quint8 &v : s.auxPrePost)
            v = on;
        s.phase = ch % 2 ? 1 : on;
        s.lowCutType = quint8(7 + ch % 4);
        s.highCutType = quint8(7 + (ch + 1) % 4);
        s.band1Shape = 1;
        s.band5Shape = 64;
        for (int b = 0; b < 31; ++b)
            s.eqQ[b] = (b + ch) % 2 ? 0 : s.eqQ[b];
        s.linkByte = ch % 2 ? 0xFF : 0x00;
        if (ch >= kFirstFxChannel && ch < kFirstOutputChannel) {
            s.blockType[3] = 12; // Reverb/Delay
            s.blockType[4] = 9;  // Mod-Fx
            for (int start : kBlockStart)
                s.fxBlocks[start] = 255; // the switches
            s.fxBlocks[kBlockStart[0] + 1 + 3] = 2; // Wah-Wah type
            s.fxBlocks[kBlockStart[1] + 1 + 5] = 7; // distortion type
        }
        mixer->setStrip(ch, s);
    }
}

void flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
} // namespace

class TestLinkValues : public QObject
{
    Q_OBJECT

private slots:
    void dumpIsTakenAndShown_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("on"); // the on/off bytes; -1: every field distinct
        for (int variant : {0, 1}) {
            const char *size = variant ? "3540" : "3444";
            QTest::addRow("%s bytes, on/off bytes 1", size) << variant << 1;
            QTest::addRow("%s bytes, on/off bytes 255", size) << variant << 255;
            QTest::addRow("%s bytes, every field distinct", size) << variant << -1;
        }
    }
    void dumpIsTakenAndShown()
    {
        QFETCH(int, variant);
        QFETCH(int, on);
        LinkedWindow link;
        QVERIFY(link.setUp(variant));
        StandInMixer *mixer = link.mixer();
        MainWindow *window = link.window();
        if (on >= 0)
            fillUnusual(mixer, on);
        else
            mixer->fillDistinct(variant + 5);

        QVERIFY(link.showAndConnect(QSize(1366, 768)));
        QTRY_VERIFY_WITH_TIMEOUT(!mixer->framesOf(StandInMixer::FrameKind::Command).isEmpty()
                                     && mixer->framesOf(StandInMixer::FrameKind::Command).last().bytes
                                            == StandInMixer::commandFrame(0x39, 0x7F),
                                 kWait);
        QTRY_VERIFY_WITH_TIMEOUT(LinkedWindow::queueIdle(), kWait);
        QVERIFY(window->isEnabled());
        QCOMPARE(link.boxes, QStringList{LinkedWindow::dumpNotice()});

        // The records hold the values as sent.
        const QStringList differences = ModelCompare::differences(mixer, variant);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
        for (int ch = 0; ch < kDigitalChannel && variant == 1; ++ch)
            QCOMPARE(inputRecords[ch].linkPartner, mixer->strip(ch).linkByte == 0x64 ? 100 : (ch ^ 1));
        if (on >= 0) {
            QCOMPARE(inputRecords[0].lowCutType, 7);
            QCOMPARE(inputRecords[3].lowCutType, 10);
            QCOMPARE(inputRecords[1].eqQ[0], 0);
            QCOMPARE(int(fxRecords[0].blockType[4]), 9);
        }

        // Every page shows them; showing sends nothing.
        mixer->clearFrames();
        auto *overview = window->findChild<SelectView *>();
        QVERIFY(overview);
        flush();
        if (on >= 0) {
            // Any non-zero mute byte shows the mute button on.
            for (int ch = 0; ch < kChannelCount; ++ch)
                QVERIFY2(overview->getMuteButtonObj(ch)->styleSheet().contains(QLatin1String("rgb(160, 51, 51)")),
                         qPrintable(QString::number(ch)));
        }
        for (int ch = 0; ch < kChannelCount; ++ch) {
            window->enterInterface(ch);
            flush();
            auto *eff = window->findChild<EFF_View *>();
            if (!eff || !eff->isVisible())
                continue;
            auto *tabs = eff->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
            QVERIFY(tabs);
            for (int t = 0; t < tabs->count(); ++t) {
                tabs->setCurrentIndex(t);
                flush();
            }
            tabs->setCurrentIndex(0);
            // The smaller dump carries no algorithm of the last module.
            if (on >= 0 && (variant == 1 || ch < kFirstOutputChannel - 1)) {
                // An algorithm without an item leaves its combo without a
                // current item.
                QCOMPARE(eff->findChild<QComboBox *>(QStringLiteral("comboBox_Reverb"))->currentIndex(), -1);
                QCOMPARE(eff->findChild<QComboBox *>(QStringLiteral("comboBox_Mode"))->currentIndex(), -1);
            }
        }
        QTest::qWait(300);
        QVERIFY(mixer->framesOf(StandInMixer::FrameKind::Param).isEmpty());
        QVERIFY(LinkedWindow::isLinked());
        QCOMPARE(link.boxes, QStringList{LinkedWindow::dumpNotice()});
        QVERIFY(mixer->errorList().isEmpty());
        QVERIFY(link.shutDown());
    }
};

QTEST_MAIN(TestLinkValues)
#include "tst_linkvalues.moc"
