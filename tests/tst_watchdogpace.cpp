// The watchdog at its real pace, through the real main window and link
// against the stand-in mixer over TCP on 127.0.0.1: a status block every
// 5.9 s for over a minute keeps the link up, and after the last one the
// timeout message comes no sooner than 6.0 s later. How long a block takes
// to reach the window depends on the machine's load, so each is timed where
// the window takes it: the link may only go down once 6 s have passed since
// the last block the window took.
#include <QtTest>

#include <QTimer>

#include "linkedwindow.h"
#include "linkfeedback.h"

namespace {
const int kWait = LinkedWindow::kWait;
const int kPeriodMs = 5900;
const int kBlocks = 12; // 11 periods: 64.9 s
const int kWatchdogMs = 6000;

QString timeoutMessage()
{
    return QString::fromUtf8("通信超时，请检查相应的接口!");
}
} // namespace

class TestWatchdogPace : public QObject
{
    Q_OBJECT

private slots:
    void keepsItsTime()
    {
        LinkedWindow link;
        QVERIFY(link.setUp(0));
        LinkFeedback::setWatchdogDivisor(1);
        StandInMixer *mixer = link.mixer();
        MainWindow *window = link.window();
        auto *watchdog = window->findChild<QTimer *>(QStringLiteral("watchdogTimer"));
        QVERIFY(watchdog);
        mixer->setKeepAliveInterval(1000);
        QVERIFY(link.connectLink());
        QTRY_VERIFY_WITH_TIMEOUT(LinkedWindow::queueIdle(), kWait);
        mixer->setKeepAliveInterval(0);

        QElapsedTimer clock;
        clock.start();
        QList<qint64> sent, taken;
        qint64 fired = -1;
        qint64 takenBeforeFire = -1;
        // The connections below end with this function's locals, before the
        // window goes (the link's shut-down at the end clears the meters too).
        QObject scope;
        // A status block restarts the watchdog, then shows its meters; the
        // link going down stops it, then clears them.
        connect(window, &MainWindow::vumeterChange, &scope, [&] {
            if (watchdog->isActive())
                taken << clock.elapsed();
        });
        connect(watchdog, &QTimer::timeout, &scope, [&] {
            if (fired < 0) {
                fired = clock.elapsed();
                takenBeforeFire = taken.isEmpty() ? 0 : taken.last();
            }
        });
        // Each block at its own time from the start, so that a late one
        // does not delay the rest.
        QTimer sender;
        sender.setTimerType(Qt::PreciseTimer);
        sender.setSingleShot(true);
        connect(&sender, &QTimer::timeout, &scope, [&] {
            mixer->sendStatusBlock();
            sent << clock.elapsed();
            if (sent.size() < kBlocks && fired < 0)
                sender.start(int(qMax<qint64>(0, sent.size() * qint64(kPeriodMs) - clock.elapsed())));
        });
        sender.start(0);
        QTRY_VERIFY_WITH_TIMEOUT(sent.size() == kBlocks || fired >= 0, kBlocks * kPeriodMs + kWait);
        const bool upThroughout = fired < 0;
        // Then silence.
        QTRY_VERIFY_WITH_TIMEOUT(fired >= 0, kWatchdogMs + kWait);
        QTRY_VERIFY_WITH_TIMEOUT(link.boxes.contains(timeoutMessage()), kWait);

        qint64 longestGap = 0;
        for (int i = 1; i < taken.size(); ++i)
            longestGap = qMax(longestGap, taken[i] - taken[i - 1]);
        qInfo("%d blocks sent, %d taken; longest gap between two taken %lld ms; link up throughout: %s",
              int(sent.size()), int(taken.size()), longestGap, upThroughout ? "yes" : "no");
        qInfo("timeout %lld ms after the last block taken, %lld ms after the last sent", fired - takenBeforeFire,
              fired - sent.last());
        // Never cut short: the mixer has its whole 6 s from the last block
        // the window took. Down during the minute, that means the machine
        // itself held a block back for 6 s or more.
        if (!upThroughout)
            qWarning("the link went down after %d of %d blocks", int(sent.size()), kBlocks);
        QVERIFY2(fired - takenBeforeFire >= kWatchdogMs, qPrintable(QString::number(fired - takenBeforeFire)));
        if (upThroughout)
            QVERIFY2(fired - sent.last() >= kWatchdogMs, qPrintable(QString::number(fired - sent.last())));
        // The close is queued to the link's thread: it may come after the box.
        QTRY_VERIFY_WITH_TIMEOUT(!LinkedWindow::isLinked(), kWait);
    }
};

QTEST_MAIN(TestWatchdogPace)
#include "tst_watchdogpace.moc"
