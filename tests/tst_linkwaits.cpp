// The real main window and link against the stand-in mixer over TCP on
// 127.0.0.1, with the watchdog at its pace in use: the program waits as long
// as the mixer may be busy. A scene recall whose dump the mixer starts 8, 12
// or 15 s after the request, in silence or with a status block a second; a
// scene block and a scene store acknowledged after 8 s: the link stays up.
// A frame whose reply never comes while status blocks go on ends the link
// with the timeout message once it has waited 20 s, not before.
#include <QtTest>

#include <QLabel>

#include "alldata.h"
#include "communicationthread.h"
#include "globals.h"
#include "linkedwindow.h"

namespace {
using Kind = StandInMixer::FrameKind;
const int kWait = LinkedWindow::kWait;

QString timeoutMessage()
{
    return QString::fromUtf8("通信超时，请检查相应的接口!");
}
} // namespace

class TestLinkWaits : public QObject
{
    Q_OBJECT

    LinkedWindow link;
    StandInMixer *mixer = nullptr;
    MainWindow *window = nullptr;
    QLabel *busy = nullptr;

    QList<QByteArray> commands() const
    {
        QList<QByteArray> out;
        for (const auto &f : mixer->framesOf(Kind::Command))
            out << f.bytes;
        return out;
    }
    // Milliseconds from the last frame of this kind the stand-in received.
    qint64 sinceLast(Kind kind) const
    {
        const auto frames = mixer->framesOf(kind);
        return frames.isEmpty() ? -1 : (mixer->clockNsecs() - frames.last().nsecs) / 1000000;
    }
    bool settled() const
    {
        return QTest::qWaitFor([this] { return LinkedWindow::queueIdle() && !busy->isVisibleTo(window); }, kWait);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(link.setUp(1));
        QCOMPARE(CommunicationThread::replyTimeout(), 20000);
        mixer = link.mixer();
        window = link.window();
        busy = window->findChild<QLabel *>(QStringLiteral("busyLabel"));
        QVERIFY(busy);
        mixer->setKeepAliveInterval(1000);
        QVERIFY(link.connectLink());
        QVERIFY(settled());
    }
    void cleanupTestCase() { QVERIFY(link.shutDown()); }
    void init()
    {
        QVERIFY(LinkedWindow::isLinked());
        link.boxes.clear();
        mixer->clearFrames();
    }

    void lateDumpAfterRecall_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("keepAlive");
        for (int delay : {8000, 12000, 15000}) {
            QTest::addRow("dump %d s later, in silence", delay / 1000) << delay << 0;
            QTest::addRow("dump %d s later, a status block a second", delay / 1000) << delay << 1000;
        }
    }
    void lateDumpAfterRecall()
    {
        QFETCH(int, delay);
        QFETCH(int, keepAlive);
        const int scene = 3 + delay / 1000;
        const int fader = scene * 10 + (keepAlive ? 1 : 0); // the recalled state
        StandInMixer::Strip recalled = mixer->strip(5);
        recalled.fader = quint8(fader);
        mixer->setStrip(5, recalled);
        mixer->setKeepAliveInterval(keepAlive);
        mixer->setDumpDelay(delay);
        mixer->setDspReadyDelay(delay + 1500); // its DSP is ready after the dump
        window->WriteData(AllData::ExpectedReply(CommandByte::RecallScene, ParamType::Command, scene, -1),
                          AllData::ParamCommand(ParamType::Command, CommandByte::RecallScene, scene, -1));
        QTRY_VERIFY_WITH_TIMEOUT(busy->isVisibleTo(window), delay + kWait);
        const qint64 applied = sinceLast(Kind::Command);
        QTRY_VERIFY_WITH_TIMEOUT(!busy->isVisibleTo(window), kWait);
        mixer->setKeepAliveInterval(1000);
        mixer->setDumpDelay(0);
        QVERIFY(settled());
        qInfo("dump applied %lld ms after the data request", applied);
        QCOMPARE(commands(), (QList<QByteArray>{StandInMixer::commandFrame(0x34, scene),
                                                StandInMixer::commandFrame(0x31, 0xFF),
                                                StandInMixer::commandFrame(0x39, 0x7F)}));
        QVERIFY(LinkedWindow::isLinked());
        QVERIFY(window->isEnabled());
        QCOMPARE(lastScene, scene);
        QCOMPARE(inputRecords[5].fader, fader);
        QVERIFY(link.boxes.isEmpty());
    }

    void lateSceneBlockAcknowledgement()
    {
        mixer->setKeepAliveInterval(1000);
        StandInMixer::Strip strip = mixer->strip(7);
        strip.fader = 99;
        mixer->setStrip(7, strip);
        sceneBuffer = mixer->buildScene();
        strip.fader = 1;
        mixer->setStrip(7, strip);
        mixer->delayNextReply(8000);
        window->WriteData(AllData::ExpectedReply(0xFF, ParamType::Scene, 0x32, -1),
                          AllData::ParamCommand(ParamType::Scene, 0xFF, 0x32, -1));
        QTRY_COMPARE_WITH_TIMEOUT(mixer->framesOf(Kind::SceneBlock).size(), 1, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(busy->isVisibleTo(window), 8000 + kWait);
        const qint64 acknowledged = sinceLast(Kind::SceneBlock);
        QVERIFY(settled());
        qInfo("scene block acknowledged %lld ms after it arrived", acknowledged);
        QVERIFY(LinkedWindow::isLinked());
        QCOMPARE(inputRecords[7].fader, 99);
        QCOMPARE(mixer->strip(7).fader, quint8(99));
        QVERIFY(link.boxes.isEmpty());
    }

    void lateSceneStoreAcknowledgement()
    {
        mixer->setKeepAliveInterval(1000);
        mixer->delayNextReply(8000);
        window->WriteData(AllData::ExpectedReply(CommandByte::StoreScene, ParamType::Command, 6, -1),
                          AllData::ParamCommand(ParamType::Command, CommandByte::StoreScene, 6, -1));
        QTRY_VERIFY_WITH_TIMEOUT(link.boxes.contains(QString::fromUtf8("数据保存完成!")), 8000 + kWait);
        qInfo("scene store acknowledged %lld ms after it arrived", sinceLast(Kind::Command));
        QVERIFY(settled());
        QVERIFY(LinkedWindow::isLinked());
        QCOMPARE(link.boxes, QStringList{QString::fromUtf8("数据保存完成!")});
    }

    // Last: it ends the link.
    void withheldRepliesEndTheLinkAfter20s()
    {
        mixer->setKeepAliveInterval(1000);
        mixer->setRepliesWithheld(true);
        inputRecords[3].fader = 77;
        window->WriteData(AllData::ExpectedReply(3, ParamType::Fader, -1, -1),
                          AllData::ParamCommand(ParamType::Fader, 3, -1, -1));
        QTRY_COMPARE_WITH_TIMEOUT(mixer->framesOf(Kind::Param).size(), 1, kWait);
        // The timeout comes once the frame has waited its 20 s, never before,
        // and long before a hundred status blocks without the reply (100 s)
        // would end the link as well.
        QTRY_VERIFY_WITH_TIMEOUT(link.boxes.contains(timeoutMessage()), kWait);
        const qint64 waited = sinceLast(Kind::Param);
        qInfo("timeout message %lld ms after the frame", waited);
        QVERIFY2(waited >= 19900, qPrintable(QString::number(waited)));
        QTRY_VERIFY_WITH_TIMEOUT(!LinkedWindow::isLinked(), kWait);
        QCOMPARE(link.boxes, QStringList{timeoutMessage()});
        QCOMPARE(mixer->framesOf(Kind::Param).size(), 1);
        mixer->setRepliesWithheld(false);
    }
};

QTEST_MAIN(TestLinkWaits)
#include "tst_linkwaits.moc"
