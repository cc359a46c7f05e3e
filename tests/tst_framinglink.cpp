// Every message through the real link is taken whole, once: the main window
// connected over TCP on 127.0.0.1 to the stand-in mixer. The messages here
// hold in their own bytes the mixer's disconnect report 65 82 30 00: effect
// module data after a preset recall, in one read with a status block or cut
// over two reads, over TCP and over a serial device (a socat pseudo-terminal
// pair), and a recording's status block. Neither may end the link.
// And the smaller dump, followed in its read by whole messages that make it
// as long as the larger one, is read in its own layout. Boxes are recorded.

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "alldata.h"
#include "eff_view.h"
#include "globals.h"
#include "linkedwindow.h"
#include "loadfxmode.h"
#include "modaldriver.h"
#include "modelcompare.h"
#include "ptypair.h"
#include "selectview.h"

namespace {
const int kWait = LinkedWindow::kWait;
constexpr int kFxChannel = 34;
// Long enough apart that each piece comes in a read of its own.
constexpr int kPieceGapMs = 300;
constexpr int kKeepAliveMs = 250;
// Status blocks taken after the message under test: three seconds of them.
constexpr int kLaterStatusBlocks = 3000 / kKeepAliveMs;
const QByteArray kDisconnectReport = QByteArray::fromHex("65823000");

enum class Arrangement { Alone, StatusFirst, StatusAfter, CutInTwo };
} // namespace

Q_DECLARE_METATYPE(Arrangement)

class TestFramingLink : public QObject
{
    Q_OBJECT

    std::unique_ptr<LinkedWindow> link;
    StandInMixer *mixer = nullptr;
    MainWindow *window = nullptr;

    // Status blocks go on being taken for some seconds, and the link stays.
    void checkStatusBlocksKeepTheLink()
    {
        QSignalSpy meters(window, SIGNAL(vumeterChange()));
        QTRY_VERIFY_WITH_TIMEOUT(meters.count() >= kLaterStatusBlocks || !LinkedWindow::isLinked(), kWait);
        link->verifyLinkUp();
    }

private slots:
    void init()
    {
        link.reset(new LinkedWindow);
        QVERIFY(link->setUp(0));
        mixer = link->mixer();
        window = link->window();
        mixer->setKeepAliveInterval(kKeepAliveMs);
    }

    void cleanup()
    {
        const QStringList faults = link->shutDownFaults();
        link.reset();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
    }

    // A preset recall whose effect data hold 65 82 30 00: band 1 at
    // frequency index 101 (00 65), band 2 at gain index 130 (82) with Q 4.8
    // (30) and a frequency below 256 (high byte 00).
    void effectDataTakenWhole_data()
    {
        QTest::addColumn<Arrangement>("arrangement");
        QTest::addColumn<bool>("serial");
        QTest::newRow("alone in its read") << Arrangement::Alone << false;
        QTest::newRow("a status block, then the effect data, in one read") << Arrangement::StatusFirst << false;
        QTest::newRow("the effect data, then a status block, in one read") << Arrangement::StatusAfter << false;
        QTest::newRow("cut over two reads") << Arrangement::CutInTwo << false;
        QTest::newRow("serial, alone in its read") << Arrangement::Alone << true;
        QTest::newRow("serial, the effect data, then a status block, in one read") << Arrangement::StatusAfter << true;
        QTest::newRow("serial, cut over two reads") << Arrangement::CutInTwo << true;
    }
    void effectDataTakenWhole()
    {
        QFETCH(Arrangement, arrangement);
        QFETCH(bool, serial);
        if (serial) {
            if (!PtyPair::available())
                QSKIP("socat is not installed");
            QVERIFY2(link->useSerial(), qPrintable(mixer->errorList().join(" | ")));
        }
        QVERIFY(link->connectAndSettle());
        window->enterInterface(kFxChannel);
        auto *page = window->findChild<EFF_View *>();
        QVERIFY(page && page->isVisible());
        auto *freq1 = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_Freq1"));
        auto *freq2 = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_Freq2"));
        auto *gain2 = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB2"));
        auto *gainSlider2 = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_DB2"));
        auto *q2 = page->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_Q2"));
        QVERIFY(freq1 && freq2 && gain2 && gainSlider2 && q2);
        QCOMPARE(freq1->text(), QStringLiteral("120")); // the model's index 100 from the dump

        // The preset in the mixer's model, which its reply reports.
        StandInMixer::Strip s = mixer->strip(kFxChannel);
        s.eqFreq[0] = 101;
        s.eqGain[1] = 130;
        s.eqQ[1] = 48;
        s.eqFreq[1] = 200;
        mixer->setStrip(kFxChannel, s);
        const QByteArray module = mixer->buildFxModule(kFxChannel);
        QCOMPARE(module.mid(59, 4).toHex(' '), kDisconnectReport.toHex(' '));

        // Nothing but what the row places may share the reply's reads;
        // the status blocks start again once it is taken.
        mixer->setKeepAliveInterval(0);
        switch (arrangement) {
        case Arrangement::Alone:
            break;
        case Arrangement::StatusFirst:
            mixer->wrapNextReply(mixer->nextStatusBlock(), QByteArray());
            break;
        case Arrangement::StatusAfter:
            mixer->wrapNextReply(QByteArray(), mixer->nextStatusBlock());
            break;
        case Arrangement::CutInTwo:
            // Cut in half: 40 of its 81 bytes, before the 65 82 30 00.
            mixer->splitNextReply(kPieceGapMs);
            break;
        }

        // Recalled as the user does: the load button, a preset, the notice.
        ModalDriver driver;
        driver.add([](QWidget *w) {
            auto *d = qobject_cast<LoadFxMode *>(w);
            if (!d)
                return false;
            QTimer::singleShot(0, d->findChild<QPushButton *>(QStringLiteral("Pre_Hall_1")), &QPushButton::click);
            return true;
        });
        driver.answerMessage();
        page->findChild<QToolButton *>(QStringLiteral("toolButton_LoadMode"))->click();
        QCOMPARE(driver.unexpected, 0);
        QVERIFY(driver.done());
        QCOMPARE(driver.seen.at(1).text, QString::fromUtf8("调用完成!"));

        auto shown = [&] { return freq1->text() == QLatin1String("121"); };
        QTRY_VERIFY_WITH_TIMEOUT(shown() || !LinkedWindow::isLinked(), kWait);
        mixer->setKeepAliveInterval(kKeepAliveMs);
        link->verifyLinkUp();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(LinkedWindow::queueIdle());
        QCOMPARE(mixer->framesOf(StandInMixer::FrameKind::Param).last().bytes,
                 StandInMixer::paramFrame(kFxChannel, 0x3C, QByteArray(1, char(6))));

        // The preset's values on the page, and the whole module in the record.
        QCOMPARE(freq1->text(), QStringLiteral("121"));
        QCOMPARE(freq2->text(), QStringLiteral("290"));
        QCOMPARE(gain2->text(), QStringLiteral("1.0"));
        QCOMPARE(gainSlider2->value(), 130);
        QCOMPARE(q2->value(), 4.8);
        // The program's block leaves the preset id out (FF).
        QCOMPARE(int(fxRecords[0].presetId), 6);
        QCOMPARE(AllData::BuildFxDataBlock(kFxChannel).mid(1).toHex(' '), module.mid(1).toHex(' '));

        checkStatusBlocksKeepTheLink();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(freq1->text(), QStringLiteral("121"));
    }

    // Recording, an empty folder name, 9:15:28 elapsed (33328 s = 82 30),
    // current file 101 (00 65): the block holds 00 65 82 30 00.
    void recordingStatusBlockKeepsTheLink()
    {
        QVERIFY(link->connectAndSettle());
        auto *timeLabel = window->findChild<QLabel *>(QStringLiteral("timeLabel"));
        auto *fileCountLabel = window->findChild<QLabel *>(QStringLiteral("fileCountLabel"));
        QVERIFY(timeLabel && fileCountLabel);
        StandInMixer::StatusFields recording;
        recording.status = 3;
        recording.fileCount = 120;
        recording.currentFile = 0x65;
        recording.elapsed = 33328;
        recording.folder.clear();
        recording.song = "REC0101.WAV";
        mixer->setMp3Fields(recording);
        QVERIFY(mixer->nextStatusBlock().contains(kDisconnectReport));

        const QString time = QString::fromUtf8("录音时间:555:28 ");
        QTRY_VERIFY_WITH_TIMEOUT(timeLabel->text() == time || !LinkedWindow::isLinked(), kWait);
        link->verifyLinkUp();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(timeLabel->text(), time);
        QCOMPARE(fileCountLabel->text(), QString::fromUtf8("文件数:101/120 "));
        checkStatusBlocksKeepTheLink();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(timeLabel->text(), time);
    }

    // Handshake and dump of the smaller variant; in the dump's read after
    // it a status block and two sync frames, 96 bytes: the read holds
    // exactly as many bytes after the reply as the larger dump.
    void smallerDumpWithMessagesInItsRead()
    {
        mixer->fillDistinct(7);
        const StandInMixer::Strip ch5 = mixer->strip(5), aux3 = mixer->strip(40);
        const int fader = ch5.fader == 100 ? 101 : 100;
        QVERIFY(aux3.mute != 0);
        const QList<QByteArray> sync{QByteArray::fromHex("0501") + char(fader), QByteArray::fromHex("280200")};
        StandInMixer::StatusFields shortNames;
        shortNames.folder = "M";
        shortNames.song.clear();
        mixer->setMp3Fields(shortNames);
        int syncSize = 0;
        for (const QByteArray &e : sync)
            syncSize += StandInMixer::paramFrame(quint8(e.at(0)), quint8(e.at(1)), e.mid(2)).size();
        QCOMPARE(mixer->nextStatusBlock().size() + syncSize, 3540 - 3444);
        QCOMPARE(mixer->buildDump().size(), 3444);
        mixer->setStatusBlocksAfterDump(1);
        mixer->setSyncListAfterDump(sync);
        mixer->setDumpAnswerPieces({}, kPieceGapMs);

        QVERIFY(link->connectAndSettle());
        link->verifyLinkUp();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(deviceVariant, 0);
        // The stand-in's model took the sync entries as they went out.
        QCOMPARE(mixer->value(5, 0x01), fader);
        QCOMPARE(mixer->value(40, 0x02), 0);
        const QStringList differences = ModelCompare::differences(mixer, 0);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));

        auto *overview = window->findChild<SelectView *>();
        QVERIFY(overview && overview->isVisible());
        QCOMPARE(overview->findChild<QSlider *>(QStringLiteral("horizontalSlider_CH6"))->value(), fader);
        QVERIFY(!overview->getMuteButtonObj(40)->styleSheet().contains(QLatin1String("rgb(160, 51, 51)")));
        QVERIFY(overview->getMuteButtonObj(39)->styleSheet().contains(QLatin1String("rgb(160, 51, 51)")));
        checkStatusBlocksKeepTheLink();
    }
};

QTEST_MAIN(TestFramingLink)
#include "tst_framinglink.moc"
