/*
 * Runs a MainWindow inside a scratch directory with message boxes recorded instead of shown. setUp
 * must succeed before the other calls, and tearDown undoes it. startWindow and stopWindow build
 * and drop the window around a freshly reset shared CommandQueue. setQueue preloads that queue,
 * and the remaining helpers find the window's named children, list recorded box texts, open the
 * link or wait for it to drop.
 */
#include "drivenwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "alldata.h"
#include "commandqueue.h"
#include "globals.h"
#include "linkfeedback.h"

bool DrivenWindow::setUp()
{
    if (!dir.isValid())
        return false;
    startDir = QDir::currentPath();
    // The window runs with this directory as current, with a translations folder present; tearDown
    // returns to startDir.
    if (!QDir::setCurrent(dir.path()) || !QDir().mkpath(QStringLiteral("translations")))
        return false;
    // Every box is stored with its kind and text and answered with answerYes, whatever it asks.
    LinkFeedback::setRecorder([this](int kind, const QString &text) {
        boxes << Box{kind, text};
        return answerYes;
    });
    return true;
}

void DrivenWindow::tearDown()
{
    LinkFeedback::setRecorder(nullptr);
    QDir::setCurrent(startDir);
}

void DrivenWindow::startWindow()
{
    AllData::InitRecords();
    deviceVariant = 0;
    boxes.clear();
    LinkFeedback::setWatchdogDivisor(1);
    setQueue(false);
    window.reset(new MainWindow);
}

void DrivenWindow::stopWindow()
{
    window.reset();
    // Pending events are handled after the window is gone and before the queue is reset.
    QCoreApplication::processEvents();
    setQueue(false);
}

void DrivenWindow::setQueue(bool linked, const QList<QByteArray> &frames)
{
    CommandQueue &queue = CommandQueue::shared();
    queue.close();
    queue.open(linked);
    // Frames are enqueued as r0, r1 and so on, and the first is started so it is in flight. The
    // comparison checks that frames() still lists every frame in order.
    QByteArray inFlight, itsReply;
    for (int i = 0; i < frames.size(); ++i) {
        QVERIFY(queue.enqueue(QByteArray("r") + QByteArray::number(i), frames[i]));
        if (i == 0)
            QVERIFY(queue.startFirst(&inFlight, &itsReply));
    }
    QCOMPARE(queue.frames(), frames);
}

QList<QByteArray> DrivenWindow::queued()
{
    return CommandQueue::shared().frames();
}

QTimer *DrivenWindow::watchdog() const
{
    return window->findChild<QTimer *>(QStringLiteral("watchdogTimer"));
}

QLabel *DrivenWindow::label(const char *name) const
{
    return window->findChild<QLabel *>(QString::fromLatin1(name));
}

QAction *DrivenWindow::action(const char *name) const
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

QStringList DrivenWindow::texts() const
{
    QStringList out;
    for (const Box &b : boxes)
        out << b.text;
    return out;
}

void DrivenWindow::open()
{
    setQueue(true);
    window->CommunicationCheckout(1);
}

void DrivenWindow::waitForWorker()
{
    // Waits up to ten seconds for the link to report down.
    QTRY_VERIFY_WITH_TIMEOUT(!CommandQueue::shared().isLinkUp(), 10000);
}
