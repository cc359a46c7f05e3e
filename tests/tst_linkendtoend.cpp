// The real main window and link against the stand-in mixer over TCP on
// 127.0.0.1: connecting with the dump, keep-alive and silence, a missing
// reply, replies withheld while status blocks go on, a dump cut short, a
// scene recall with the DSP report, the mixer's disconnect report and the
// queue rule with a frame in flight. Boxes are recorded, and the
// watchdog runs three times faster than in use.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "alldata.h"
#include "commandqueue.h"
#include "communicationthread.h"
#include "globals.h"
#include "linkfeedback.h"
#include "mainwindow.h"
#include "standinmixer.h"

namespace {
const int kWait = StandInMixer::kExchangeWait;
using Kind = StandInMixer::FrameKind;

// Nothing queued and no frame in flight.
bool queueIdle()
{
    return CommandQueue::shared().isEmpty() && CommandQueue::shared().isReadyToSend();
}

bool isLinked()
{
    return CommandQueue::shared().isLinkUp();
}
} // namespace

class TestLinkEndToEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString startDir;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<StandInMixer> mixer;
    QStringList boxes;

    QAction *action(const char *name) { return window->findChild<QAction *>(QString::fromLatin1(name)); }
    QList<QByteArray> commands() const
    {
        QList<QByteArray> out;
        for (const auto &f : mixer->framesOf(Kind::Command))
            out << f.bytes;
        return out;
    }
    bool connectAndLoad()
    {
        action("action_C")->trigger();
        return QTest::qWaitFor([this] { return boxes.contains(QString::fromUtf8("数据更新完成!")); }, kWait);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        startDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("translations"));
        LinkFeedback::setRecorder([this](int, const QString &text) {
            boxes << text;
            return false;
        });
        LinkFeedback::setWatchdogDivisor(3); // 6 s -> 2 s, 20 s -> 6.7 s
    }
    void cleanupTestCase()
    {
        LinkFeedback::setRecorder(nullptr);
        LinkFeedback::setWatchdogDivisor(1);
        QDir::setCurrent(startDir);
    }
    void init()
    {
        boxes.clear();
        AllData::InitRecords();
        mixer.reset(new StandInMixer(0));
        QVERIFY(mixer->listen());
        mixer->setKeepAliveInterval(250);
        window.reset(new MainWindow);
        networkIp = QStringLiteral("127.0.0.1");
        networkPort = QString::number(mixer->port());
    }
    void cleanup()
    {
        CommunicationThread::setReplyTimeout(20000);
        if (isLinked())
            action("action_D")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!isLinked(), kWait);
        window.reset();
        mixer.reset();
        QCoreApplication::processEvents();
    }

    void connectLoadsTheDump()
    {
        QVERIFY(connectAndLoad());
        QTRY_COMPARE_WITH_TIMEOUT(commands().size(), 3, kWait);
        QCOMPARE(commands(), (QList<QByteArray>{StandInMixer::commandFrame(0x30, 0x7F),
                                                StandInMixer::commandFrame(0x31, 0xFF),
                                                StandInMixer::commandFrame(0x39, 0x7F)}));
        QVERIFY(window->isEnabled());
        QVERIFY(window->windowTitle().endsWith(QStringLiteral(" (Connect)")));
        // The records hold the stand-in's model.
        const QByteArray dump = mixer->buildDump();
        for (int ch = 0; ch < 34; ++ch)
            QCOMPARE(inputRecords[ch].mute, int(quint8(dump.at(ch))));
        QCOMPARE(inputRecords[5].fader, mixer->value(5, 0x01));
        QVERIFY(mixer->errorList().isEmpty());
        QVERIFY(mixer->stray().isEmpty());
    }

    void keepAliveKeepsTheWatchdogQuiet()
    {
        QVERIFY(connectAndLoad());
        QTest::qWait(4500); // over two watchdog periods
        QVERIFY(isLinked());
        QCOMPARE(boxes, QStringList{QString::fromUtf8("数据更新完成!")});
    }

    void silenceClosesTheLink()
    {
        QVERIFY(connectAndLoad());
        mixer->setSilent(true);
        QTRY_VERIFY_WITH_TIMEOUT(boxes.contains(QString::fromUtf8("通信超时，请检查相应的接口!")), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!isLinked(), kWait);
        QVERIFY(window->isEnabled());
        QVERIFY(!window->windowTitle().endsWith(QStringLiteral(" (Connect)")));
        QCOMPARE(boxes.count(QString::fromUtf8("通信超时，请检查相应的接口!")), 1);
    }

    void missingReplyClosesTheLink()
    {
        QVERIFY(connectAndLoad());
        QTRY_COMPARE_WITH_TIMEOUT(commands().size(), 3, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        mixer->setKeepAliveInterval(40); // a non-empty read on every tick
        mixer->dropNextAcks(1);
        mixer->clearFrames();
        inputRecords[3].fader = 77;
        window->WriteData(AllData::ExpectedReply(3, ParamType::Fader, -1, -1),
                          AllData::ParamCommand(ParamType::Fader, 3, -1, -1));
        QTRY_VERIFY_WITH_TIMEOUT(boxes.contains(QString::fromUtf8("通信超时，请检查相应的接口!")), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!isLinked(), kWait);
        QCOMPARE(mixer->framesOf(Kind::Param).size(), 1); // sent once, never repeated
        QCOMPARE(boxes.count(QString::fromUtf8("通信超时，请检查相应的接口!")), 1);
    }

    // Status blocks go on, replies do not: the edit in flight ends the link
    // once it has waited the reply timeout, although the watchdog, fed by
    // the status blocks, never runs out.
    void withheldRepliesEndTheLink()
    {
        QCOMPARE(CommunicationThread::replyTimeout(), 20000);
        QVERIFY(connectAndLoad());
        QTRY_COMPARE_WITH_TIMEOUT(commands().size(), 3, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        CommunicationThread::setReplyTimeout(1500);
        mixer->setRepliesWithheld(true);
        mixer->clearFrames();
        inputRecords[3].fader = 77;
        window->WriteData(AllData::ExpectedReply(3, ParamType::Fader, -1, -1),
                          AllData::ParamCommand(ParamType::Fader, 3, -1, -1));
        // Well before a hundred reads without the reply (25 s of status
        // blocks) would end the link as well.
        QTRY_VERIFY_WITH_TIMEOUT(boxes.contains(QString::fromUtf8("通信超时，请检查相应的接口!")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!isLinked(), kWait);
        QVERIFY(window->isEnabled());
        QCOMPARE(mixer->framesOf(Kind::Param).size(), 1);
        QCOMPARE(boxes.count(QString::fromUtf8("通信超时，请检查相应的接口!")), 1);
    }

    // A dump the mixer cut short, or that lost a byte on the way, is known
    // by the status blocks that follow it, where the dump should have gone
    // on or ended: the data error, nothing taken, nothing acknowledged; the
    // next connection reads the state again.
    void damagedDumpIsReadAgain_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("shortBy"); // -1: all but 1000 bytes
        QTest::addColumn<int>("statusAfter"); // in the same write
        QTest::addColumn<int>("keepAlive");
        const int lost = int(StandInMixer::DumpMode::ByteLost), shortDump = int(StandInMixer::DumpMode::Short);
        const int twoBlocks = 2 * StandInMixer::statusBlockSize();
        for (int variant : {0, 1}) {
            const char *size = variant ? "3540" : "3444";
            QTest::addRow("%s bytes, 40 short", size) << variant << shortDump << 40 << 0 << 250;
            QTest::addRow("%s bytes, one lost in the middle", size) << variant << lost << 0 << 0 << 250;
            QTest::addRow("%s bytes, 1000 sent, 33 status blocks in the same write", size)
                << variant << shortDump << -1 << 33 << 250;
            QTest::addRow("%s bytes, 1000 sent, a status block a read at 12.5 a second", size)
                << variant << shortDump << -1 << 0 << 80;
            QTest::addRow("%s bytes, two status blocks short, then one a read", size)
                << variant << shortDump << twoBlocks << 0 << 80;
        }
    }
    void damagedDumpIsReadAgain()
    {
        QFETCH(int, variant);
        QFETCH(int, mode);
        QFETCH(int, shortBy);
        QFETCH(int, statusAfter);
        QFETCH(int, keepAlive);
        mixer->setVariant(variant);
        mixer->setDumpMode(StandInMixer::DumpMode(mode));
        mixer->setDumpShortBy(shortBy >= 0 ? shortBy : mixer->buildDump().size() - 1000);
        mixer->setStatusBlocksAfterDump(statusAfter);
        mixer->setKeepAliveInterval(keepAlive);
        const QByteArray before = AllData::PackScene();
        const int lastSceneBefore = lastScene;
        action("action_C")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(boxes.contains(QString::fromUtf8("数据出错!")), kWait);
        const qint64 errorAt = mixer->clockNsecs();
        QTRY_VERIFY_WITH_TIMEOUT(!isLinked(), kWait);
        // For the log: how soon after the dump went out the error came.
        if (!mixer->replyNsecs().isEmpty())
            qInfo("data error %lld ms after the dump", (errorAt - mixer->replyNsecs().last()) / 1000000);
        QVERIFY(window->isEnabled());
        QCOMPARE(boxes, QStringList{QString::fromUtf8("数据出错!")});
        QCOMPARE(commands(), (QList<QByteArray>{StandInMixer::commandFrame(0x30, 0x7F),
                                                StandInMixer::commandFrame(0x31, 0xFF)}));
        QCOMPARE(AllData::PackScene(), before);
        QCOMPARE(lastScene, lastSceneBefore);
        for (int ch = 0; ch < 34; ++ch)
            QCOMPARE(inputRecords[ch].mute, 127);

        // Connecting again reads the whole state again, this time whole.
        mixer->setDumpMode(StandInMixer::DumpMode::Normal);
        mixer->setStatusBlocksAfterDump(0);
        boxes.clear();
        mixer->clearFrames();
        QVERIFY(connectAndLoad());
        QTRY_COMPARE_WITH_TIMEOUT(commands().size(), 3, kWait);
        QCOMPARE(commands().at(1), StandInMixer::commandFrame(0x31, 0xFF));
        const QByteArray dump = mixer->buildDump();
        for (int ch = 0; ch < 34; ++ch)
            QCOMPARE(inputRecords[ch].mute, int(quint8(dump.at(ch))));
        QCOMPARE(outputRecords[9].fader, mixer->value(47, 0x01));
    }

    void sceneRecallWaitsForTheDsp()
    {
        QVERIFY(connectAndLoad());
        QTRY_COMPARE_WITH_TIMEOUT(commands().size(), 3, kWait);
        mixer->clearFrames();
        mixer->setDspReadyDelay(1500);
        mixer->setKeepAliveInterval(0); // the mixer is busy with its DSP
        QLabel *busy = window->findChild<QLabel *>(QStringLiteral("busyLabel"));
        window->WriteData(AllData::ExpectedReply(CommandByte::RecallScene, ParamType::Command, 3, -1),
                          AllData::ParamCommand(ParamType::Command, CommandByte::RecallScene, 3, -1));
        QTRY_VERIFY_WITH_TIMEOUT(busy->isVisibleTo(window.get()), kWait);
        QVERIFY(busy->text().startsWith(QString::fromUtf8("数据更新完成,正在初始化DSP，请稍等。")));
        QTRY_VERIFY_WITH_TIMEOUT(!busy->isVisibleTo(window.get()), kWait);
        mixer->setKeepAliveInterval(250);
        QTRY_COMPARE_WITH_TIMEOUT(commands().size(), 3, kWait);
        QCOMPARE(commands(), (QList<QByteArray>{StandInMixer::commandFrame(0x34, 3),
                                                StandInMixer::commandFrame(0x31, 0xFF),
                                                StandInMixer::commandFrame(0x39, 0x7F)}));
        QVERIFY(window->isEnabled());
        QVERIFY(isLinked());
        QCOMPARE(boxes, QStringList{QString::fromUtf8("数据更新完成!")});
    }

    void disconnectReport()
    {
        QVERIFY(connectAndLoad());
        mixer->sendDisconnectReport();
        QTRY_VERIFY_WITH_TIMEOUT(!isLinked(), kWait);
        QVERIFY(!window->windowTitle().endsWith(QStringLiteral(" (Connect)")));
        QTest::qWait(3000); // longer than the watchdog: it was stopped
        QCOMPARE(boxes, QStringList{QString::fromUtf8("数据更新完成!")});
    }

    // The mixer goes on sending status blocks while it dumps: in the same
    // write as the dump, and with a read boundary inside the dump's reply.
    void dumpAmidStatusBlocks_data()
    {
        QTest::addColumn<int>("splitAt");
        QTest::newRow("one write") << 0;
        QTest::newRow("split 65 | 82 31 FF") << 1;
        QTest::newRow("split 65 82 | 31 FF") << 2;
        QTest::newRow("split 65 82 31 | FF") << 3;
    }
    void dumpAmidStatusBlocks()
    {
        QFETCH(int, splitAt);
        mixer->setStatusAroundDump(true);
        mixer->splitDumpReplyAt(splitAt);
        QVERIFY(connectAndLoad());
        // The request was acknowledged too: the data-received command
        // follows and nothing waits in the queue.
        QTRY_COMPARE_WITH_TIMEOUT(commands().size(), 3, kWait);
        QCOMPARE(commands().last(), StandInMixer::commandFrame(0x39, 0x7F));
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        QVERIFY(window->isEnabled());
        const QByteArray dump = mixer->buildDump();
        for (int ch = 0; ch < 34; ++ch)
            QCOMPARE(inputRecords[ch].mute, int(quint8(dump.at(ch))));
        QCOMPARE(inputRecords[5].fader, mixer->value(5, 0x01));
        QCOMPARE(outputRecords[9].fader, mixer->value(47, 0x01));
        QCOMPARE(boxes, QStringList{QString::fromUtf8("数据更新完成!")});
    }

    // Disconnect while an edit waits for its reply: the mixer still hears
    // that the program has gone.
    void disconnectWithAFrameInFlight()
    {
        QVERIFY(connectAndLoad());
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
        mixer->clearFrames();
        mixer->dropNextAcks(1);
        inputRecords[3].fader = 77;
        window->WriteData(AllData::ExpectedReply(3, ParamType::Fader, -1, -1),
                          AllData::ParamCommand(ParamType::Fader, 3, -1, -1));
        QTRY_COMPARE_WITH_TIMEOUT(mixer->framesOf(Kind::Param).size(), 1, kWait);
        QVERIFY(mixer->programConnected());
        action("action_D")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(commands(), QList<QByteArray>{StandInMixer::commandFrame(0x30, 0x00)}, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!mixer->programConnected(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!isLinked(), kWait);
    }

    void noEditLostWithAFrameInFlight()
    {
        QVERIFY(connectAndLoad());
        QTRY_COMPARE_WITH_TIMEOUT(commands().size(), 3, kWait);
        mixer->clearFrames();
        auto fader = [this](int value) {
            inputRecords[7].fader = value;
            window->WriteData(AllData::ExpectedReply(7, ParamType::Fader, -1, -1),
                              AllData::ParamCommand(ParamType::Fader, 7, -1, -1));
            return AllData::ParamCommand(ParamType::Fader, 7, -1, -1);
        };
        auto band = [this](int b, int gain) {
            inputRecords[7].eqGain[b] = gain;
            window->WriteData(AllData::ExpectedReply(7, ParamType::EqBand, b, -1),
                              AllData::ParamCommand(ParamType::EqBand, 7, b, -1));
            return AllData::ParamCommand(ParamType::EqBand, 7, b, -1);
        };
        // One GUI step: the first frame is in flight, the rest wait.
        const QByteArray f10 = fader(10);
        const QByteArray b0 = band(0, 100);
        const QByteArray b1 = band(1, 110);
        fader(20);
        fader(30);
        const QByteArray f40 = fader(40);
        QTRY_COMPARE_WITH_TIMEOUT(mixer->frames().size(), 4, kWait);
        QList<QByteArray> got;
        for (const auto &f : mixer->frames())
            got << f.bytes;
        QCOMPARE(got, (QList<QByteArray>{f10, b0, b1, f40}));
        QTRY_COMPARE_WITH_TIMEOUT(mixer->value(7, 0x01), 40, kWait);
        QCOMPARE(mixer->value(7, 0x0B, 0), 100);
        QCOMPARE(mixer->value(7, 0x0B, 1), 110);
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), kWait);
    }
};

QTEST_MAIN(TestLinkEndToEnd)
#include "tst_linkendtoend.moc"
