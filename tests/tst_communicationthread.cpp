// The device link against the stand-in mixer, over TCP on 127.0.0.1 and
// over a pseudo-terminal pair made by socat.
#include <QTest>

#include "commandqueue.h"
#include "communicationthread.h"
#include "globals.h"
#include "linkprobe.h"
#include "ptypair.h"
#include "standinmixer.h"

using Frame = StandInMixer::FrameKind;

namespace {
constexpr int kWait = StandInMixer::kExchangeWait; // the silent handshake alone takes 4.5 s
const QByteArray kMuteFrame = StandInMixer::paramFrame(5, 0x02, QByteArray(1, '\x7F'));
const QByteArray kMuteReply = StandInMixer::reply(5, 0x02);
const QByteArray kFaderFrame = StandInMixer::paramFrame(7, 0x01, QByteArray(1, '\x40'));
const QByteArray kFaderReply = StandInMixer::reply(7, 0x01);
const QByteArray kIdentity("\x57\x30", 2);
} // namespace

class TestCommunicationThread : public QObject
{
    Q_OBJECT

private:
    CommunicationThread *link = nullptr;
    LinkProbe *probe = nullptr;

    void invoke(const char *slot)
    {
        QMetaObject::invokeMethod(link, slot, Qt::QueuedConnection);
    }
    void closeLink()
    {
        QMetaObject::invokeMethod(link, "Close", Qt::BlockingQueuedConnection);
    }
    // Starts the link towards the stand-in and waits for its report.
    int connectTo(quint16 port)
    {
        networkIp = QStringLiteral("127.0.0.1");
        networkPort = QString::number(port);
        probe->clear();
        invoke("init");
        if (!QTest::qWaitFor([this] { return !probe->codes.isEmpty(); }, kWait))
            return 0;
        return probe->codes.first();
    }
    bool waitForFrames(StandInMixer &m, Frame kind, int n)
    {
        return QTest::qWaitFor([&] { return m.framesOf(kind).size() >= n; }, kWait);
    }

private slots:
    void initTestCase()
    {
        link = CommunicationThread::getInstance();
        QVERIFY(link);
        QCOMPARE(CommunicationThread::getInstance(), link);
        probe = new LinkProbe(link, this);
    }

    void cleanup()
    {
        CommunicationThread::setReplyTimeout(20000);
        closeLink();
        probe->clear();
        QVERIFY(CommandQueue::shared().frames().isEmpty());
        QVERIFY(CommandQueue::shared().replies().isEmpty());
        QVERIFY(!CommandQueue::shared().isLinkUp());
    }

    void handshake_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::newRow("variant 0") << 0 << int(StandInMixer::Handshake::Normal) << 1;
        QTest::newRow("variant 1") << 1 << int(StandInMixer::Handshake::Normal) << 1;
        QTest::newRow("wrong answer") << 0 << int(StandInMixer::Handshake::Wrong) << -2;
        QTest::newRow("one byte only") << 1 << int(StandInMixer::Handshake::Short) << -2;
        QTest::newRow("silent peer") << 0 << int(StandInMixer::Handshake::Silent) << -2;
    }
    void handshake()
    {
        QFETCH(int, variant);
        QFETCH(int, mode);
        QFETCH(int, code);
        StandInMixer mixer(variant);
        mixer.setKeepAliveInterval(0);
        mixer.setHandshake(StandInMixer::Handshake(mode));
        QVERIFY(mixer.listen());
        deviceVariant = 1 - variant;
        QCOMPARE(connectTo(mixer.port()), code);
        QCOMPARE(CommandQueue::shared().isLinkUp(), code == 1);
        QVERIFY(CommandQueue::shared().isReadyToSend());
        if (code == 1) {
            QCOMPARE(deviceVariant, variant);
            // The flags were set before the report went out.
            QVERIFY(probe->flagsSetWhenUp);
            QVERIFY(mixer.hasPeer());
        } else {
            // A peer that is no mixer is not left connected.
            QTRY_VERIFY_WITH_TIMEOUT(!mixer.hasPeer(), kWait);
        }
    }

    void portText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("above 65535 keeps the low 16 bits") << QStringLiteral("+65536") << 1;
        QTest::newRow("not a number") << QStringLiteral("mixer") << -2;
    }
    void portText()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        networkIp = QStringLiteral("127.0.0.1");
        networkPort = text == QLatin1String("+65536") ? QString::number(65536 + mixer.port()) : text;
        probe->clear();
        invoke("init");
        QTRY_VERIFY_WITH_TIMEOUT(!probe->codes.isEmpty(), kWait);
        QCOMPARE(probe->codes.first(), code);
    }

    void refusedPort()
    {
        quint16 port = 0;
        {
            StandInMixer gone(0);
            QVERIFY(gone.listen());
            port = gone.port();
        } // closed again: nothing listens there now
        QCOMPARE(connectTo(port), -2);
        QVERIFY(!CommandQueue::shared().isLinkUp());
    }

    void oneFrameInFlight()
    {
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        QCOMPARE(connectTo(mixer.port()), 1);
        mixer.dropNextAcks(1);
        QVERIFY(LinkProbe::queuePair(link, kMuteReply, kMuteFrame));
        QVERIFY(LinkProbe::queuePair(link, kFaderReply, kFaderFrame));
        QVERIFY(waitForFrames(mixer, Frame::Param, 1));
        QTest::qWait(600); // several read ticks: the second frame must wait
        QCOMPARE(mixer.framesOf(Frame::Param).size(), 1);
        QCOMPARE(mixer.framesOf(Frame::Param).first().bytes, kMuteFrame);
        QCOMPARE(LinkProbe::queuedCount(), 2);
        QCOMPARE(probe->count(5), 0);

        // The late reply releases the next frame, which is then acknowledged.
        mixer.sendRaw(kMuteReply);
        QVERIFY(waitForFrames(mixer, Frame::Param, 2));
        QCOMPARE(mixer.framesOf(Frame::Param).at(1).bytes, kFaderFrame);
        QTRY_COMPARE_WITH_TIMEOUT(probe->count(5), 2, kWait);
        QCOMPARE(LinkProbe::queuedCount(), 0);
        QCOMPARE(mixer.value(5, 0x02), 0x7F);
        QCOMPARE(mixer.value(7, 0x01), 0x40);
        QVERIFY(mixer.errorList().isEmpty());
    }

    void replyInsideLargerBlock()
    {
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        QCOMPARE(connectTo(mixer.port()), 1);
        const QByteArray before = QByteArray("\x39\xB5\x00", 3) + QByteArray(70, '\x10');
        const QByteArray after = StandInMixer::paramFrame(3, 0x19, QByteArray("\x02\xC8", 2));
        mixer.wrapNextReply(before, after);
        QVERIFY(LinkProbe::queuePair(link, kMuteReply, kMuteFrame));
        QTRY_COMPARE_WITH_TIMEOUT(probe->count(5), 1, kWait);
        const QByteArray whole = before + kMuteReply + after;
        QTRY_VERIFY_WITH_TIMEOUT(probe->blocks.join().contains(whole), kWait);
        // The status code comes first, then the whole block for the parser.
        const int codeAt = probe->events.indexOf(QStringLiteral("code 5"));
        QVERIFY(codeAt >= 0);
        QCOMPARE(probe->events.value(codeAt + 1), QStringLiteral("block"));
        QVERIFY(probe->blocks.last().contains(kMuteReply));
    }

    // A read boundary inside the reply: the two reads together hold it.
    void splitReplyIsMatched()
    {
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        QCOMPARE(connectTo(mixer.port()), 1);
        mixer.splitNextReply(1500);
        QVERIFY(LinkProbe::queuePair(link, kMuteReply, kMuteFrame));
        QTRY_VERIFY_WITH_TIMEOUT(probe->blocks.join().size() >= kMuteReply.size(), kWait);
        QCOMPARE(probe->blocks.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(probe->count(5), 1, kWait);
        QCOMPARE(LinkProbe::queuedCount(), 0);
        // Each half is still handed to the parser as it was read.
        QCOMPARE(probe->blocks.join(), kMuteReply);
    }

    // The disconnect command behind a frame that waits for its reply still
    // reaches the mixer before the link closes; a reply that comes is
    // waited for, so the mixer sees one frame at a time.
    void disconnectBehindAFrameInFlight_data()
    {
        QTest::addColumn<bool>("replyComes");
        QTest::newRow("reply late") << true;
        QTest::newRow("reply never comes") << false;
    }
    void disconnectBehindAFrameInFlight()
    {
        QFETCH(bool, replyComes);
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        QCOMPARE(connectTo(mixer.port()), 1);
        if (replyComes)
            mixer.delayNextReply(100);
        else
            mixer.dropNextAcks(1);
        QVERIFY(LinkProbe::queuePair(link, kMuteReply, kMuteFrame));
        QVERIFY(LinkProbe::queuePair(link, kFaderReply, kFaderFrame));
        QVERIFY(waitForFrames(mixer, Frame::Param, 1));
        const QByteArray disconnect = StandInMixer::commandFrame(0x30, 0x00);
        // Queued: the stand-in runs on this thread and must go on answering.
        QMetaObject::invokeMethod(link, "Disconnect", Qt::QueuedConnection, Q_ARG(QByteArray, disconnect));
        QVERIFY(waitForFrames(mixer, Frame::Command, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!mixer.hasPeer(), kWait);
        QCOMPARE(mixer.framesOf(Frame::Command).first().bytes, disconnect);
        // The waiting fader frame is dropped with the queue, as on any close.
        QCOMPARE(mixer.framesOf(Frame::Param).size(), 1);
        if (replyComes) // the mute's reply went out before the command came
            QVERIFY(mixer.framesOf(Frame::Command).first().nsecs > mixer.replyNsecs().value(0));
        QVERIFY(!CommandQueue::shared().isLinkUp());
        QVERIFY(CommandQueue::shared().frames().isEmpty());
    }

    // The 100th non-matching read says nothing, the 101st reports -1 and so
    // does each further one; a fresh link then starts from nothing.
    void missCounterAndReconnect()
    {
        // The count alone: the reply timeout would report first.
        CommunicationThread::setReplyTimeout(600000);
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        QCOMPARE(connectTo(mixer.port()), 1);
        mixer.dropNextAcks(1);
        QVERIFY(LinkProbe::queuePair(link, kMuteReply, kMuteFrame));
        QVERIFY(waitForFrames(mixer, Frame::Param, 1));
        for (int i = 1; i <= 102; ++i) {
            const int before = probe->blocks.size();
            // Sent only after the previous one was read, so each is one read.
            mixer.sendRaw(QByteArray("\x65\x82\x05", 3));
            QVERIFY2(QTest::qWaitFor([&] { return probe->blocks.size() > before; }, kWait),
                     qPrintable(QStringLiteral("read %1").arg(i)));
            if (i == 100)
                QCOMPARE(probe->count(-1), 0);
        }
        QCOMPARE(probe->count(-1), 2);
        QCOMPARE(probe->count(5), 0);

        closeLink();
        QCOMPARE(connectTo(mixer.port()), 1);
        QVERIFY(LinkProbe::queuePair(link, kFaderReply, kFaderFrame));
        QTRY_COMPARE_WITH_TIMEOUT(probe->count(5), 1, kWait);
        QCOMPARE(probe->count(-1), 0);
        QCOMPARE(mixer.framesOf(Frame::Param).last().bytes, kFaderFrame);
    }

    // Reads go on but the reply does not come: -1 once the frame has waited
    // the reply timeout, long before a hundred reads, and only once.
    void overdueReply()
    {
        QCOMPARE(CommunicationThread::replyTimeout(), 20000);
        CommunicationThread::setReplyTimeout(400);
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        QCOMPARE(connectTo(mixer.port()), 1);
        mixer.dropNextAcks(1);
        QVERIFY(LinkProbe::queuePair(link, kMuteReply, kMuteFrame));
        QVERIFY(waitForFrames(mixer, Frame::Param, 1));
        for (int i = 1; i <= 20 && probe->count(-1) == 0; ++i) {
            const int before = probe->blocks.size();
            mixer.sendRaw(QByteArray("\x65\x82\x05", 3));
            QVERIFY(QTest::qWaitFor([&] { return probe->blocks.size() > before; }, kWait));
            QTest::qWait(50);
        }
        QCOMPARE(probe->count(-1), 1);
        QTest::qWait(600);
        QCOMPARE(probe->count(-1), 1);
    }

    void writeOutsideQueue()
    {
        StandInMixer mixer(1);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        QCOMPARE(connectTo(mixer.port()), 1);
        mixer.dropNextAcks(1);
        QVERIFY(LinkProbe::queuePair(link, kMuteReply, kMuteFrame));
        QVERIFY(waitForFrames(mixer, Frame::Param, 1));
        QMetaObject::invokeMethod(link, "Write", Qt::QueuedConnection, Q_ARG(QByteArray, kIdentity));
        QTest::qWait(500);
        QVERIFY(mixer.framesOf(Frame::Identity).isEmpty()); // held while a frame is in flight

        // The reply releases the held answer, before anything else goes out.
        QVERIFY(LinkProbe::queuePair(link, kFaderReply, kFaderFrame));
        mixer.sendRaw(kMuteReply);
        QVERIFY(waitForFrames(mixer, Frame::Identity, 1));
        QCOMPARE(mixer.framesOf(Frame::Identity).first().bytes, kIdentity);
        QVERIFY(waitForFrames(mixer, Frame::Param, 2));
        QVERIFY(mixer.framesOf(Frame::Identity).first().nsecs <= mixer.framesOf(Frame::Param).at(1).nsecs);
        QTRY_COMPARE_WITH_TIMEOUT(LinkProbe::queuedCount(), 0, kWait);
        QMetaObject::invokeMethod(link, "Write", Qt::QueuedConnection, Q_ARG(QByteArray, kIdentity));
        QVERIFY(waitForFrames(mixer, Frame::Identity, 2));
        QCOMPARE(mixer.framesOf(Frame::Identity).at(1).bytes, kIdentity);
    }

    void closeEmptiesQueues()
    {
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        QCOMPARE(connectTo(mixer.port()), 1);
        mixer.dropNextAcks(1);
        QVERIFY(LinkProbe::queuePair(link, kMuteReply, kMuteFrame));
        QVERIFY(LinkProbe::queuePair(link, kFaderReply, kFaderFrame));
        QVERIFY(waitForFrames(mixer, Frame::Param, 1));
        closeLink();
        {
            QVERIFY(CommandQueue::shared().frames().isEmpty());
            QVERIFY(CommandQueue::shared().replies().isEmpty());
            QVERIFY(!CommandQueue::shared().isLinkUp());
        }
        QVERIFY(!LinkProbe::queuePair(link, kFaderReply, kFaderFrame));
        QTRY_VERIFY_WITH_TIMEOUT(!mixer.hasPeer(), kWait);
        // A late reply of the old frame reaches nobody; the next link's
        // first frame goes out and is matched on its own reply.
        QCOMPARE(connectTo(mixer.port()), 1);
        QVERIFY(LinkProbe::queuePair(link, kFaderReply, kFaderFrame));
        QTRY_COMPARE_WITH_TIMEOUT(probe->count(5), 1, kWait);
        QCOMPARE(mixer.framesOf(Frame::Param).size(), 2);
    }

    // A pending frame (the disconnect command) still leaves before Close
    // cuts the link.
    void closeFlushesPendingFrame()
    {
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        QCOMPARE(connectTo(mixer.port()), 1);
        const QByteArray disconnect = StandInMixer::commandFrame(0x30, 0x00);
        QVERIFY(LinkProbe::queuePair(link, StandInMixer::reply(0x30), disconnect));
        closeLink();
        QVERIFY(waitForFrames(mixer, Frame::Command, 1));
        QCOMPARE(mixer.framesOf(Frame::Command).first().bytes, disconnect);
    }

    // At exit the link is closed on its worker and the worker joined; the
    // pending disconnect command still reaches the mixer.
    void shutdownJoinsWorker()
    {
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        QVERIFY(mixer.listen());
        QCOMPARE(connectTo(mixer.port()), 1);
        const QByteArray disconnect = StandInMixer::commandFrame(0x30, 0x00);
        QVERIFY(LinkProbe::queuePair(link, StandInMixer::reply(0x30), disconnect));
        CommunicationThread::shutdown();
        QVERIFY(waitForFrames(mixer, Frame::Command, 1));
        QCOMPARE(mixer.framesOf(Frame::Command).first().bytes, disconnect);
        QTRY_VERIFY_WITH_TIMEOUT(!mixer.hasPeer(), kWait);
        {
            QVERIFY(!CommandQueue::shared().isLinkUp());
            QVERIFY(CommandQueue::shared().frames().isEmpty());
        }
        // The rest of the tests run on a fresh link object.
        delete probe;
        link = CommunicationThread::getInstance();
        QVERIFY(link);
        probe = new LinkProbe(link, this);
    }

    // Closing the program while the link waits for a handshake answer: the
    // attempt stops at its next look instead of trying twice more.
    void shutdownStopsAConnectionAttempt()
    {
        StandInMixer mixer(0);
        mixer.setKeepAliveInterval(0);
        mixer.setHandshake(StandInMixer::Handshake::Silent);
        QVERIFY(mixer.listen());
        networkIp = QStringLiteral("127.0.0.1");
        networkPort = QString::number(mixer.port());
        probe->clear();
        invoke("init");
        QTRY_COMPARE_WITH_TIMEOUT(mixer.probesReceived(), 1, kWait);
        CommunicationThread::shutdown();
        // Anything the attempt would still have written arrives now.
        QTest::qWait(500);
        QCOMPARE(mixer.probesReceived(), 1);
        QVERIFY(probe->codes.isEmpty()); // no report to a closing program
        {
            QVERIFY(!CommandQueue::shared().isLinkUp());
        }
        delete probe;
        link = CommunicationThread::getInstance();
        QVERIFY(link);
        probe = new LinkProbe(link, this);
    }

    void bridgePort_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("hasIds");
        QTest::addColumn<int>("vid");
        QTest::addColumn<int>("pid");
        QTest::addColumn<bool>("bridge");
        QTest::newRow("named") << "USB-SERIAL CH340" << false << 0 << 0 << true;
        QTest::newRow("ids only") << "USB2.0-Serial" << true << 0x1A86 << 0x7523 << true;
        QTest::newRow("other product") << "USB2.0-Serial" << true << 0x1A86 << 0x5523 << false;
        QTest::newRow("other vendor") << "USB Serial" << true << 0x0403 << 0x7523 << false;
        QTest::newRow("name is case-sensitive") << "usb ch340" << false << 0 << 0 << false;
        QTest::newRow("nothing known") << "" << false << 0 << 0 << false;
    }
    void bridgePort()
    {
        QFETCH(QString, description);
        QFETCH(bool, hasIds);
        QFETCH(int, vid);
        QFETCH(int, pid);
        QFETCH(bool, bridge);
        QCOMPARE(CommunicationThread::isBridgePort(description, hasIds, quint16(vid), quint16(pid)), bridge);
    }

    void serialOverPty()
    {
        if (!PtyPair::available())
            QSKIP("socat is not installed");
        PtyPair pair;
        QVERIFY(pair.start(kWait));
        const QString programEnd = pair.programEnd();
        const QString mixerEnd = pair.mixerEnd();

        StandInMixer mixer(1);
        mixer.setKeepAliveInterval(0);
        QVERIFY2(mixer.openSerial(mixerEnd), qPrintable(mixer.errorList().join('\n')));
        QMetaObject::invokeMethod(link, "setPortOverride", Qt::BlockingQueuedConnection,
                                  Q_ARG(QStringList, QStringList{programEnd}));
        deviceVariant = 0;
        networkPort = QStringLiteral("0"); // TCP must not be the one that answers
        probe->clear();
        invoke("init");
        QTRY_VERIFY_WITH_TIMEOUT(!probe->codes.isEmpty(), kWait);
        QCOMPARE(probe->codes.first(), 2);
        QVERIFY(probe->flagsSetWhenUp);
        QCOMPARE(deviceVariant, 1);
        QCOMPARE(mixer.handshakesAnswered(), 1);

        QVERIFY(LinkProbe::queuePair(link, kMuteReply, kMuteFrame));
        QTRY_COMPARE_WITH_TIMEOUT(probe->count(5), 1, kWait);
        QCOMPARE(mixer.framesOf(Frame::Param).first().bytes, kMuteFrame);

        // A second init while the port is open reports 2 without a handshake.
        probe->clear();
        invoke("init");
        QTRY_VERIFY_WITH_TIMEOUT(!probe->codes.isEmpty(), kWait);
        QCOMPARE(probe->codes.first(), 2);
        QCOMPARE(mixer.handshakesAnswered(), 1);

        closeLink();
        QMetaObject::invokeMethod(link, "setPortOverride", Qt::BlockingQueuedConnection,
                                  Q_ARG(QStringList, QStringList()));
        mixer.closeTransport();
    }

    void silentPtyFallsBackToTcp()
    {
        if (!PtyPair::available())
            QSKIP("socat is not installed");
        PtyPair pair;
        QVERIFY(pair.start(kWait));
        const QString programEnd = pair.programEnd();
        const QString mixerEnd = pair.mixerEnd();
        StandInMixer serialSide(0);
        serialSide.setHandshake(StandInMixer::Handshake::Wrong);
        QVERIFY(serialSide.openSerial(mixerEnd));
        StandInMixer tcpSide(0);
        tcpSide.setKeepAliveInterval(0);
        QVERIFY(tcpSide.listen());
        QMetaObject::invokeMethod(link, "setPortOverride", Qt::BlockingQueuedConnection,
                                  Q_ARG(QStringList, QStringList{programEnd}));
        QCOMPARE(connectTo(tcpSide.port()), 1);
        QCOMPARE(serialSide.handshakesAnswered(), 5); // five tries on the port
        closeLink();
        QMetaObject::invokeMethod(link, "setPortOverride", Qt::BlockingQueuedConnection,
                                  Q_ARG(QStringList, QStringList()));
        serialSide.closeTransport();
    }
};

QTEST_GUILESS_MAIN(TestCommunicationThread)
#include "tst_communicationthread.moc"
