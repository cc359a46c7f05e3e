// Every way a link ends, from every state that disables the window, shows
// the overlay or waits for the mixer, leaves the window usable: enabled,
// no overlay, no watchdog, its menus within reach. The next connection then
// reads the whole state again and is kept up by the status blocks. The
// window is driven through the link's signals, with no mixer behind it;
// message boxes are recorded. Status blocks keep a confirmed link up, but
// never stretch a wait for one particular answer (the connect answer, the
// dump, a copy's acknowledgement), and a late copy acknowledgement changes
// nothing.

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "alldata.h"
#include "commandbyte.h"
#include "commandpair.h"
#include "commandqueue.h"
#include "communicationthread.h"
#include "drivenwindow.h"
#include "globals.h"
#include "linkedwindow.h"
#include "linkfeedback.h"
#include "linkstatus.h"
#include "mainwindow.h"
#include "paramtype.h"
#include "recordsnapshot.h"
#include "standinmixer.h"

namespace {

// What the window waits for when the link ends.
enum class State {
    Opening,        // Connect chosen, the link not yet open
    Connecting,     // link open, the connect command not yet answered
    DumpAwaited,    // connection confirmed, the data request not yet answered
    DumpCollecting, // the first pieces of the dump are in
    RecallReread,   // a scene recall acknowledged, its dump not yet in
    RecallDsp,      // the recall's dump applied, the DSP initialising (overlay)
    SceneFileSent,  // a scene block from a file not yet acknowledged
    SceneFileDsp,   // the scene block acknowledged, the DSP initialising (overlay)
    CopyAsked,      // a page asked to disable the window for its next pair
    CopyWaiting,    // the copy queued, the window disabled until it is done
    SceneStore,     // a scene store not yet acknowledged
    FxStore,        // an effect store not yet acknowledged
    FxRecall,       // an effect recall not yet acknowledged
};

enum class End { Report, WatchdogTimeout, ReplyMissing, DataError, Disconnect, ConnectFailed };

const char *const kTimeout = "通信超时，请检查相应的接口!";
const char *const kDataError = "数据出错!";
const char *const kConnectError = "连接出错，请检查相应的接口、IP地址或端口号!";
const char *const kCopyDone = "完成!";

// The waits below run in real time, sped up: the watchdog's 6 s become 2 s,
// well above the gap between two status blocks even on a busy machine.
const int kDivisor = 3;
const int kStatusEveryMs = 80;

int watchdogMs()
{
    return LinkFeedback::watchdogInterval(Watchdog::kIntervalMs);
}

int replyWaitMs()
{
    return LinkFeedback::watchdogInterval(CommunicationThread::replyTimeout());
}

// How a copy acknowledgement can come when no copy waits for it.
enum class Late { NoCopyAsked, SecondAcknowledgement, AfterTimeout, AfterReplyMissing, AfterDisconnect };

QByteArray command(int commandByte, int value)
{
    return StandInMixer::commandFrame(commandByte, value);
}

QByteArray dumpReply()
{
    return StandInMixer::reply(CommandByte::DataRequest, 0xFF);
}

} // namespace

Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(End)
Q_DECLARE_METATYPE(Late)

class TestLinkEnds : public QObject, private DrivenWindow
{
    Q_OBJECT

    QByteArray dump;
    std::unique_ptr<QSignalSpy> starts;
    // Sends the mixer's status blocks while a test waits.
    QTimer statusFeed;
    int statusPhase = 0;

    QLabel *busy() const { return label("busyLabel"); }
    QTimer *answerTimer() const { return window->findChild<QTimer *>(QStringLiteral("answerTimer")); }
    bool titleMarked() const { return window->windowTitle().endsWith(QStringLiteral(" (Connect)")); }
    void send(int type, int ch, int sub = -1)
    {
        QVERIFY(CommandPair::send(window.get(), &MainWindow::WriteData, type, ch, sub));
    }

    // Connect from the menu, the link opens and the mixer confirms.
    void confirmed()
    {
        action("action_C")->trigger();
        open();
        window->CommunicationData(StandInMixer::reply(CommandByte::Connect, 0x7F));
    }
    // The whole state read: the window is enabled and the link idle.
    void loaded()
    {
        confirmed();
        setQueue(true);
        window->CommunicationData(dumpReply() + dump);
        QVERIFY(window->isEnabled());
        QCOMPARE(texts(), QStringList{LinkedWindow::dumpNotice()});
        boxes.clear();
        setQueue(true);
    }

    // A copy from the current channel to copyTarget as a page asks for it;
    // on an output page when onOutput.
    void askCopy(bool onOutput)
    {
        currentChannel = onOutput ? kFirstOutputChannel + 2 : 5;
        copyTarget = onOutput ? 4 : 1;
        window->interfaceEnabled(false);
        send(ParamType::Command, CommandByte::Copy, copyTarget);
        QVERIFY(!window->isEnabled());
    }
    // The copy's source differs from its target, so that a copy shows.
    static void makeSourceDiffer(bool onOutput)
    {
        if (onOutput)
            outputRecords[currentChannel - kFirstOutputChannel].pan = outputRecords[copyTarget].pan + 7;
        else
            inputRecords[currentChannel].gain = inputRecords[copyTarget].gain + 7;
    }

    void enter(State state)
    {
        switch (state) {
        case State::Opening:
            action("action_C")->trigger();
            QCOMPARE(starts->count(), 1);
            QVERIFY(!window->isEnabled());
            break;
        case State::Connecting:
            action("action_C")->trigger();
            open();
            QVERIFY(!window->isEnabled());
            break;
        case State::DumpAwaited:
            confirmed();
            QVERIFY(titleMarked());
            QVERIFY(!window->isEnabled());
            break;
        case State::DumpCollecting:
            confirmed();
            window->CommunicationData(dumpReply() + dump.left(1000));
            QVERIFY(!window->isEnabled());
            break;
        case State::RecallReread:
            loaded();
            window->CommunicationData(StandInMixer::reply(CommandByte::RecallScene, 3));
            QCOMPARE(queued(), QList<QByteArray>{command(CommandByte::DataRequest, 0xFF)});
            break;
        case State::RecallDsp:
            loaded();
            window->CommunicationData(StandInMixer::reply(CommandByte::RecallScene, 3));
            window->CommunicationData(dumpReply() + dump);
            QVERIFY(busy()->isVisibleTo(window.get()));
            break;
        case State::SceneFileSent:
            loaded();
            sceneBuffer = AllData::PackScene();
            send(ParamType::Scene, 0xFF, 0x32);
            QCOMPARE(queued().size(), 1);
            break;
        case State::SceneFileDsp:
            loaded();
            sceneBuffer = AllData::PackScene();
            send(ParamType::Scene, 0xFF, 0x32);
            window->CommunicationData(StandInMixer::reply(0xFF, 0x32));
            QVERIFY(busy()->isVisibleTo(window.get()));
            break;
        case State::CopyAsked:
            loaded();
            window->interfaceEnabled(false);
            QVERIFY(window->isEnabled());
            break;
        case State::CopyWaiting:
            loaded();
            window->interfaceEnabled(false);
            copyTarget = 1;
            send(ParamType::Command, CommandByte::Copy, 1);
            QVERIFY(!window->isEnabled());
            break;
        case State::SceneStore:
            loaded();
            send(ParamType::Command, CommandByte::StoreScene, 5);
            QCOMPARE(queued().size(), 1);
            break;
        case State::FxStore:
            loaded();
            send(ParamType::FxStore, kFirstFxChannel, 2);
            QCOMPARE(queued().size(), 1);
            break;
        case State::FxRecall:
            loaded();
            send(ParamType::FxPreset, kFirstFxChannel);
            QCOMPARE(queued().size(), 1);
            break;
        }
    }

    void end(End how)
    {
        switch (how) {
        case End::Report:
            // As the mixer sends it: after a status block, in one read.
            window->CommunicationData(StandInMixer::buildStatusBlock()
                                      + StandInMixer::reply(CommandByte::Connect, 0x00));
            break;
        case End::WatchdogTimeout:
            QVERIFY(watchdog()->isActive());
            window->CommunicationDetection();
            break;
        case End::ReplyMissing:
            window->CommunicationCheckout(LinkStatus::ReplyMissing);
            break;
        case End::DataError:
            window->CommunicationCheckout(LinkStatus::DumpOverrun);
            break;
        case End::Disconnect:
            action("action_D")->trigger();
            break;
        case End::ConnectFailed:
            window->CommunicationCheckout(LinkStatus::OpenFailed);
            break;
        }
    }

    // What the user needs to go on: the window takes input, nothing covers
    // the menu bar, and the device menu's entries can be chosen.
    void verifyUsable()
    {
        QVERIFY(window->isEnabled());
        QVERIFY(!busy()->isVisibleTo(window.get()));
        QVERIFY(!watchdog()->isActive());
        QVERIFY(answerTimer() && !answerTimer()->isActive());
        QVERIFY(!titleMarked());
        QMenuBar *bar = window->menuBar();
        QVERIFY(bar->isEnabled());
        QWidget *top = window->childAt(bar->geometry().center());
        QVERIFY(top == bar || bar->isAncestorOf(top));
        QVERIFY(action("action_C")->isEnabled());
        QVERIFY(action("action_E")->isEnabled());
    }

    // Connect again: the whole state is read again, the window enabled by
    // the dump, and every status block restarts the watchdog.
    void verifyReconnect(bool stillOpening)
    {
        boxes.clear();
        if (!stillOpening) {
            action("action_C")->trigger();
            QVERIFY(!window->isEnabled());
        }
        QCOMPARE(starts->count(), stillOpening ? 1 : 2);
        open();
        QCOMPARE(queued(), QList<QByteArray>{command(CommandByte::Connect, 0x7F)});
        setQueue(true);
        window->CommunicationData(StandInMixer::reply(CommandByte::Connect, 0x7F));
        QCOMPARE(queued(), QList<QByteArray>{command(CommandByte::DataRequest, 0xFF)});
        setQueue(true);
        window->CommunicationData(dumpReply() + dump);
        QVERIFY(window->isEnabled());
        QCOMPARE(texts(), QStringList{LinkedWindow::dumpNotice()});
        QCOMPARE(queued(), QList<QByteArray>{command(CommandByte::DataReceived, 0x7F)});
        QVERIFY(!busy()->isVisibleTo(window.get()));
        for (int phase = 0; phase < 2; ++phase) {
            watchdog()->stop();
            window->CommunicationData(StandInMixer::buildStatusBlock(phase));
            QVERIFY(watchdog()->isActive());
            QCOMPARE(watchdog()->interval(), Watchdog::kIntervalMs);
        }
        // An acknowledgement the old link waited for changes nothing now.
        window->CommunicationData(StandInMixer::reply(0xFF, 0x32));
        QVERIFY(!busy()->isVisibleTo(window.get()));
        QVERIFY(window->isEnabled());
        QCOMPARE(texts(), QStringList{LinkedWindow::dumpNotice()});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUp());
        statusFeed.setInterval(kStatusEveryMs);
        connect(&statusFeed, &QTimer::timeout, this,
                [this] { window->CommunicationData(StandInMixer::buildStatusBlock(statusPhase++)); });
        dump = StandInMixer(0).buildDump();
    }
    void cleanupTestCase() { tearDown(); }
    void init()
    {
        statusPhase = 0;
        startWindow();
        // The test plays the link: Connect reaches no real port.
        QVERIFY(QObject::disconnect(window.get(), SIGNAL(CommunicationStart()), nullptr, nullptr));
        starts.reset(new QSignalSpy(window.get(), SIGNAL(CommunicationStart())));
        window->show();
    }
    void cleanup()
    {
        statusFeed.stop();
        LinkFeedback::setWatchdogDivisor(1);
        starts.reset();
        sceneBuffer.clear();
        stopWindow();
    }

    void everyEndLeavesTheWindowUsable_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<End>("how");
        QTest::addColumn<QString>("box"); // empty: none
        QTest::addColumn<bool>("nothingToEnd");

        const struct {
            State state;
            const char *name;
        } states[] = {
            {State::Connecting, "connecting"},
            {State::DumpAwaited, "dump awaited"},
            {State::DumpCollecting, "dump collecting"},
            {State::RecallReread, "recall, dump awaited"},
            {State::RecallDsp, "recall, DSP initialising"},
            {State::SceneFileSent, "scene file sent"},
            {State::SceneFileDsp, "scene file, DSP initialising"},
            {State::CopyAsked, "copy asked"},
            {State::CopyWaiting, "copy waiting"},
            {State::SceneStore, "scene store waiting"},
            {State::FxStore, "effect store waiting"},
            {State::FxRecall, "effect recall waiting"},
        };
        const struct {
            End how;
            const char *name;
            const char *box;
        } ends[] = {
            {End::Report, "disconnect report", nullptr},
            {End::WatchdogTimeout, "watchdog timeout", kTimeout},
            {End::ReplyMissing, "reply missing", kTimeout},
            {End::DataError, "data error", kDataError},
            {End::Disconnect, "Disconnect", nullptr},
        };
        for (const auto &s : states) {
            for (const auto &e : ends) {
                // The parser reports the data error only for a dump it collects.
                if (e.how == End::DataError && s.state != State::DumpCollecting)
                    continue;
                QString box = e.box ? QString::fromUtf8(e.box) : QString();
                // A read of whole messages in the middle of a dump cuts the
                // dump short: the report ends the link as a data error.
                if (e.how == End::Report && s.state == State::DumpCollecting)
                    box = QString::fromUtf8(kDataError);
                QTest::addRow("%s, %s", s.name, e.name) << s.state << e.how << box << false;
            }
        }
        // While Connect waits for the link to open, no link can end: only
        // the failed attempt ends the wait. Whatever else is reported then
        // is stale and changes nothing.
        QTest::newRow("opening, connect failed") << State::Opening << End::ConnectFailed
                                                 << QString::fromUtf8(kConnectError) << false;
        QTest::newRow("opening, disconnect report") << State::Opening << End::Report << QString() << true;
        QTest::newRow("opening, reply missing") << State::Opening << End::ReplyMissing << QString() << true;
        QTest::newRow("opening, Disconnect") << State::Opening << End::Disconnect << QString() << true;
        // The watchdog is not running while opening, and the data error
        // needs a dump: neither can come.
    }

    void everyEndLeavesTheWindowUsable()
    {
        QFETCH(State, state);
        QFETCH(End, how);
        QFETCH(QString, box);
        QFETCH(bool, nothingToEnd);
        enter(state);
        if (QTest::currentTestFailed())
            return;
        boxes.clear();
        QSignalSpy close(window.get(), SIGNAL(CommunicationClose()));
        QSignalSpy goodbye(window.get(), SIGNAL(CommunicationDisconnect(QByteArray)));
        end(how);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(texts(), box.isEmpty() ? QStringList() : QStringList{box});
        if (nothingToEnd) {
            QVERIFY(!window->isEnabled()); // still waiting for the link to open
            QCOMPARE(close.count() + goodbye.count(), 0);
        } else {
            verifyUsable();
            if (QTest::currentTestFailed())
                return;
            // The link is closed once, and only Disconnect says goodbye.
            const bool linkWasOpen = how != End::ConnectFailed;
            QCOMPARE(close.count() + goodbye.count(), linkWasOpen ? 1 : 0);
            QCOMPARE(goodbye.count(), how == End::Disconnect ? 1 : 0);
            waitForWorker();
        }
        verifyReconnect(nothingToEnd);
    }

    // A wait for one answer the parser never takes, while status blocks
    // come: the connect answer is bounded by the watchdog, which status
    // blocks do not restart before the confirmation; the dump after the
    // confirmation and a copy by the reply wait. Either ends as a missing
    // reply does, and the next connection reads the state again.
    void statusBlocksDoNotStretchAWait_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("replyMatched"); // the link found the frame's reply
        QTest::addColumn<bool>("replyBound");   // bounded by the reply wait, else the watchdog
        QTest::newRow("connect, nothing answered") << State::Connecting << false << false;
        QTest::newRow("connect, reply matched, no answer taken") << State::Connecting << true << false;
        QTest::newRow("dump, reply matched, no dump taken") << State::DumpAwaited << true << true;
        QTest::newRow("dump, nothing answered") << State::DumpAwaited << false << true;
        QTest::newRow("copy, reply matched, no acknowledgement taken") << State::CopyWaiting << true << true;
    }

    void statusBlocksDoNotStretchAWait()
    {
        QFETCH(State, state);
        QFETCH(bool, replyMatched);
        QFETCH(bool, replyBound);
        LinkFeedback::setWatchdogDivisor(kDivisor);
        QElapsedTimer clock;
        clock.start();
        enter(state);
        if (QTest::currentTestFailed())
            return;
        boxes.clear();
        if (replyMatched) {
            // The watchdog restarts here; the reply wait does not.
            if (!replyBound)
                clock.restart();
            window->CommunicationCheckout(LinkStatus::ReplyMatched);
        }
        statusFeed.start();
        const int bound = replyBound ? replyWaitMs() : watchdogMs();
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.isEmpty(), 3 * replyWaitMs());
        const qint64 took = clock.elapsed();
        qInfo("ended after %lld ms, bound %d ms, %d status blocks", took, bound, statusPhase);
        // Status blocks kept the link up until the bound, not beyond it.
        QVERIFY2(took >= bound - 20, qPrintable(QString::number(took)));
        QCOMPARE(texts(), QStringList{QString::fromUtf8(kTimeout)});
        verifyUsable();
        if (QTest::currentTestFailed())
            return;
        waitForWorker();
        statusFeed.stop();
        QCOMPARE(boxes.size(), 1);
        LinkFeedback::setWatchdogDivisor(1);
        verifyReconnect(false);
    }

    // A copy acknowledgement with no copy waiting for it: no record copied,
    // no notice, the window as it was.
    void lateCopyAcknowledgementChangesNothing_data()
    {
        QTest::addColumn<Late>("late");
        QTest::addColumn<bool>("onOutput");
        const struct {
            Late late;
            const char *name;
        } cases[] = {
            {Late::NoCopyAsked, "no copy asked"},
            {Late::SecondAcknowledgement, "a second acknowledgement"},
            {Late::AfterTimeout, "on the next link after a timeout"},
            {Late::AfterReplyMissing, "on the next link after the reply was missed"},
            {Late::AfterDisconnect, "on the next link after Disconnect"},
        };
        for (const auto &c : cases) {
            QTest::addRow("input page, %s", c.name) << c.late << false;
            QTest::addRow("output page, %s", c.name) << c.late << true;
        }
    }

    void lateCopyAcknowledgementChangesNothing()
    {
        QFETCH(Late, late);
        QFETCH(bool, onOutput);
        if (late == Late::AfterTimeout)
            LinkFeedback::setWatchdogDivisor(kDivisor);
        loaded();
        if (late != Late::NoCopyAsked)
            askCopy(onOutput);
        else {
            currentChannel = onOutput ? kFirstOutputChannel + 2 : 5;
            copyTarget = onOutput ? 4 : 1;
        }
        if (QTest::currentTestFailed())
            return;
        switch (late) {
        case Late::NoCopyAsked:
            break;
        case Late::SecondAcknowledgement:
            window->CommunicationData(StandInMixer::reply(CommandByte::Copy));
            QCOMPARE(texts(), QStringList{QString::fromUtf8(kCopyDone)});
            break;
        case Late::AfterTimeout:
            statusFeed.start();
            QTRY_VERIFY_WITH_TIMEOUT(!boxes.isEmpty(), 3 * replyWaitMs());
            statusFeed.stop();
            QCOMPARE(texts(), QStringList{QString::fromUtf8(kTimeout)});
            waitForWorker();
            LinkFeedback::setWatchdogDivisor(1);
            boxes.clear();
            loaded();
            break;
        case Late::AfterReplyMissing:
            window->CommunicationCheckout(LinkStatus::ReplyMissing);
            QCOMPARE(texts(), QStringList{QString::fromUtf8(kTimeout)});
            waitForWorker();
            boxes.clear();
            loaded();
            break;
        case Late::AfterDisconnect:
            action("action_D")->trigger();
            waitForWorker();
            loaded();
            break;
        }
        if (QTest::currentTestFailed())
            return;
        boxes.clear();
        setQueue(true);
        makeSourceDiffer(onOutput);
        const QByteArray before = recordsSnapshot();
        const QString title = window->windowTitle();
        window->CommunicationData(StandInMixer::reply(CommandByte::Copy));
        QVERIFY(recordsSnapshot() == before);
        QVERIFY(boxes.isEmpty());
        QVERIFY(window->isEnabled());
        QVERIFY(!busy()->isVisibleTo(window.get()));
        QCOMPARE(window->windowTitle(), title);
        QVERIFY(queued().isEmpty());
        QVERIFY(CommandQueue::shared().isLinkUp());
    }

    // The answers that come in time: the window is enabled, the copy
    // copied and noticed once, and status blocks keep the link up well past
    // the watchdog's interval and the reply wait.
    void answeredWaitsKeepTheLinkUp_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("onOutput");
        QTest::newRow("connection confirmed, dump applied") << false << false;
        QTest::newRow("copy on the input page answered") << true << false;
        QTest::newRow("copy on the output page answered") << true << true;
    }

    void answeredWaitsKeepTheLinkUp()
    {
        QFETCH(bool, copy);
        QFETCH(bool, onOutput);
        LinkFeedback::setWatchdogDivisor(kDivisor);
        loaded();
        if (copy) {
            askCopy(onOutput);
            if (QTest::currentTestFailed())
                return;
            makeSourceDiffer(onOutput);
            const int source = onOutput ? outputRecords[currentChannel - kFirstOutputChannel].pan
                                        : inputRecords[currentChannel].gain;
            window->CommunicationData(StandInMixer::reply(CommandByte::Copy));
            QVERIFY(window->isEnabled());
            QCOMPARE(texts(), QStringList{QString::fromUtf8(kCopyDone)});
            QCOMPARE(onOutput ? outputRecords[copyTarget].pan : inputRecords[copyTarget].gain, source);
        }
        QVERIFY(answerTimer() && !answerTimer()->isActive());
        const QStringList shown = texts();
        statusFeed.start();
        // Nothing may end the link meanwhile: wait for a box that must not come.
        const int span = replyWaitMs() + 3 * watchdogMs();
        const bool changed = QTest::qWaitFor([this, &shown] { return texts() != shown; }, span);
        statusFeed.stop();
        QVERIFY(!changed);
        QCOMPARE(texts(), shown);
        QVERIFY(window->isEnabled());
        QVERIFY(watchdog()->isActive());
        QVERIFY(titleMarked());
        QVERIFY(CommandQueue::shared().isLinkUp());
    }

    // The mixer's report has steps of its own: no message, the record
    // meters keep their values, nothing is sent.
    void reportKeepsItsOwnSteps()
    {
        loaded();
        for (InputRecord &r : inputRecords)
            r.meterLeft = 90;
        QSignalSpy meters(window.get(), SIGNAL(vumeterChange()));
        QSignalSpy goodbye(window.get(), SIGNAL(CommunicationDisconnect(QByteArray)));
        window->CommunicationData(QByteArray(1, 0) + StandInMixer::reply(CommandByte::Connect, 0x00));
        verifyUsable();
        QVERIFY(boxes.isEmpty());
        QCOMPARE(meters.count(), 0);
        QCOMPARE(inputRecords[12].meterLeft, 90);
        QCOMPARE(goodbye.count(), 0);
        QVERIFY(!queued().contains(command(CommandByte::Connect, 0x00)));
        waitForWorker();
    }
};

QTEST_MAIN(TestLinkEnds)
#include "tst_linkends.moc"
