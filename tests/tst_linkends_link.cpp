// The mixer's disconnect report through the real link, from the stand-in
// mixer over TCP on 127.0.0.1, at moments the window is waiting: right
// after the connect answer with the dump still to come, while a copy waits
// for its acknowledgement, and while the overlay covers the window for the
// DSP after a scene recall. Each time the window is usable again, Connect
// reads the whole state again, and the new link stays up on the status
// blocks for longer than the watchdog's period. The watchdog keeps the
// pace it has in use.

#include <QAction>
#include <QLabel>
#include <QtTest>

#include <memory>

#include "alldata.h"
#include "commandbyte.h"
#include "commandpair.h"
#include "globals.h"
#include "linkedwindow.h"
#include "linkstatus.h"
#include "paramtype.h"

namespace {
const int kWait = LinkedWindow::kWait;
// How long the mixer keeps the program waiting for the answer it is
// about to send: long enough for the report to come first.
const int kAnswerDelayMs = 3000;

QString timeoutText()
{
    return QString::fromUtf8("通信超时，请检查相应的接口!");
}
} // namespace

class TestLinkEndsLink : public QObject
{
    Q_OBJECT

    std::unique_ptr<LinkedWindow> link;
    StandInMixer *mixer = nullptr;
    MainWindow *window = nullptr;
    QLabel *busy = nullptr;

    bool titleMarked() const { return window->windowTitle().endsWith(QStringLiteral(" (Connect)")); }
    int dataRequests() const
    {
        int n = 0;
        for (const auto &f : mixer->framesOf(StandInMixer::FrameKind::Command))
            n += f.bytes == StandInMixer::commandFrame(CommandByte::DataRequest, 0xFF);
        return n;
    }
    // The report is read and the link closed; nothing is left in the way.
    void reportEndsTheLink()
    {
        mixer->sendDisconnectReport();
        QTRY_VERIFY_WITH_TIMEOUT(!LinkedWindow::isLinked(), kWait);
        QVERIFY(window->isEnabled());
        QVERIFY(!busy->isVisibleTo(window));
        QVERIFY(!titleMarked());
        QVERIFY(link->boxes.isEmpty());
    }
    // Connect again: the state is read again, and the status blocks keep
    // the link for longer than one watchdog period.
    void reconnectAndStay()
    {
        mixer->clearFrames();
        QVERIFY(link->connectLink());
        QCOMPARE(dataRequests(), 1);
        QVERIFY(window->isEnabled());
        QVERIFY(!busy->isVisibleTo(window));
        mixer->setKeepAliveInterval(250);
        const bool timedOut = QTest::qWaitFor([this] { return link->boxes.contains(timeoutText()); },
                                              Watchdog::kIntervalMs + 2000);
        QVERIFY(!timedOut);
        QVERIFY(LinkedWindow::isLinked());
        QCOMPARE(link->boxes, QStringList{LinkedWindow::dumpNotice()});
    }

private slots:
    void init()
    {
        link.reset(new LinkedWindow);
        QVERIFY(link->setUp(0));
        mixer = link->mixer();
        window = link->window();
        busy = window->findChild<QLabel *>(QStringLiteral("busyLabel"));
        QVERIFY(busy);
        window->show();
    }
    void cleanup()
    {
        QVERIFY(link->shutDown());
        link.reset();
    }

    void reportWhileTheWindowWaits_data()
    {
        QTest::addColumn<bool>("copy"); // false: the dump is awaited
        QTest::newRow("dump awaited after the connect answer") << false;
        QTest::newRow("copy awaiting its acknowledgement") << true;
    }

    void reportWhileTheWindowWaits()
    {
        QFETCH(bool, copy);
        int answersBefore = 0;
        if (copy) {
            QVERIFY(link->connectLink());
            QTRY_VERIFY_WITH_TIMEOUT(LinkedWindow::queueIdle(), kWait);
            answersBefore = mixer->replyNsecs().size();
            mixer->delayNextReply(kAnswerDelayMs);
            currentChannel = 0;
            window->interfaceEnabled(false);
            copyTarget = 1;
            QVERIFY(CommandPair::send(window, &MainWindow::WriteData, ParamType::Command, CommandByte::Copy, 1));
            QTRY_COMPARE_WITH_TIMEOUT(mixer->framesOf(StandInMixer::FrameKind::Copy).size(), 1, kWait);
        } else {
            mixer->setDumpDelay(kAnswerDelayMs);
            link->action("action_C")->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(titleMarked(), kWait);
            answersBefore = mixer->replyNsecs().size();
            QCOMPARE(answersBefore, 1); // the connect answer; the dump is still to come
        }
        QVERIFY(!window->isEnabled());
        link->boxes.clear();
        reportEndsTheLink();
        if (QTest::currentTestFailed())
            return;
        // The answer the old link waited for has gone out before the next
        // link opens, so that it cannot reach that link.
        QTRY_COMPARE_WITH_TIMEOUT(mixer->replyNsecs().size(), answersBefore + 1, kWait);
        mixer->setDumpDelay(0);
        reconnectAndStay();
    }

    // The overlay covers the window while the mixer initialises its DSP
    // after a recall; the report ends the link, and the overlay with it.
    void reportWhileTheDspInitialises()
    {
        QVERIFY(link->connectLink());
        QTRY_VERIFY_WITH_TIMEOUT(LinkedWindow::queueIdle(), kWait);
        mixer->setKeepAliveInterval(0);
        mixer->setDspReadyDelay(-1); // it never reports its DSP ready
        window->WriteData(AllData::ExpectedReply(CommandByte::RecallScene, ParamType::Command, 3, -1),
                          AllData::ParamCommand(ParamType::Command, CommandByte::RecallScene, 3, -1));
        QTRY_VERIFY_WITH_TIMEOUT(busy->isVisibleTo(window), kWait);
        QCOMPARE(dataRequests(), 2);
        link->boxes.clear();
        reportEndsTheLink();
        if (QTest::currentTestFailed())
            return;
        mixer->setDspReadyDelay(400);
        reconnectAndStay();
    }
};

QTEST_MAIN(TestLinkEndsLink)
#include "tst_linkends_link.moc"
