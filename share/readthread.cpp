/*
 * Polls an already opened device on its own thread, forwards each block it reads through
 * ReadyRead, and watches for the reply set by SetExpected. A block containing that reply raises
 * sigIsWrite; too many blocks without it, or an expired reply timeout, raise sigCheckout with
 * ReplyMissing. The loop and the three setters share one mutex.
 */
#include "readthread.h"

#include <QIODevice>
#include <QMutexLocker>

#include "communicationthread.h"
#include "linkstatus.h"

namespace {
constexpr int kWaitMs = 500;
constexpr int kPauseMs = 5;
constexpr int kMissLimit = 3;
} // namespace

ReadThread::ReadThread(QObject *parent) : QThread(parent) {}

ReadThread::~ReadThread()
{
    requestInterruption();
    wait();
}

void ReadThread::SetDevice(QIODevice *newDevice)
{
    QMutexLocker lock(&mutex);
    device = newDevice;
    running = true;
}

void ReadThread::SetExpected(const QByteArray &reply)
{
    QMutexLocker lock(&mutex);
    expectedReply = reply;
    missCount = 0;
    // Each new expectation restarts the clock and rearms the one-time overdue report.
    replyClock.start();
    overdueReported = false;
}

void ReadThread::Stop()
{
    QMutexLocker lock(&mutex);
    device = nullptr;
    running = false;
}

void ReadThread::run()
{
    while (!isInterruptionRequested()) {
        QByteArray block;
        bool missing = false;
        bool arrived = false;
        {
            // The wait stays under the reader's own mutex so that Stop and
            // SetDevice cannot pull the device away in the middle of it; the
            // wait is bounded, and the signals go out after unlocking.
            QMutexLocker lock(&mutex);
            if (running && device && device->waitForReadyRead(kWaitMs)) {
                block = device->readAll();
                if (!block.isEmpty() && !expectedReply.isEmpty()) {
                    if (block.contains(expectedReply)) {
                        expectedReply.clear();
                        arrived = true;
                    } else if (++missCount > kMissLimit) {
                        missing = true;
                    }
                }
            }
            // This check runs even when the wait timed out, so a silent device still trips the
            // timeout.
            if (running && !expectedReply.isEmpty() && !missing && !overdueReported
                && replyClock.hasExpired(CommunicationThread::replyTimeout())) {
                overdueReported = true;
                missing = true;
            }
        }
        if (missing)
            emit sigCheckout(LinkStatus::ReplyMissing);
        if (arrived)
            emit sigIsWrite(true);
        if (!block.isEmpty())
            emit ReadyRead(block);
        msleep(kPauseMs);
    }
}
