/*
 * Listens to a CommunicationThread's status codes and received blocks. A direct connection samples
 * the shared queue's link and ready flags on the link's own thread when the code is 1 or 2. Queued
 * connections then append codes, blocks and events on the probe's thread in arrival order.
 * queuePair and queuedCount act on the same shared queue the link reads.
 */
#include "linkprobe.h"


#include "commandqueue.h"
#include "communicationthread.h"

LinkProbe::LinkProbe(CommunicationThread *link, QObject *parent) : QObject(parent)
{
    connect(link, &CommunicationThread::CommunicationCheckout, this, [this](int code) {
        if (code == 1 || code == 2) {
            // Runs on the link's thread, hence the atomic flag; it is read before the queued
            // onCheckout for the same code is delivered.
            flagsSetWhenUp = CommandQueue::shared().isLinkUp() && CommandQueue::shared().isReadyToSend();
        }
    }, Qt::DirectConnection);
    connect(link, &CommunicationThread::CommunicationCheckout, this, &LinkProbe::onCheckout,
            Qt::QueuedConnection);
    connect(link, &CommunicationThread::ReadyRead, this, &LinkProbe::onReadyRead,
            Qt::QueuedConnection);
}

bool LinkProbe::queuePair(CommunicationThread *link, const QByteArray &reply, const QByteArray &frame)
{
    bool wake = false;
    if (!CommandQueue::shared().enqueue(reply, frame, &wake))
        return false;
    // DataWrite is invoked, queued on the link's thread, only when enqueue reports that a wake is
    // needed; otherwise the pair just waits in the queue.
    if (wake)
        QMetaObject::invokeMethod(link, "DataWrite", Qt::QueuedConnection);
    return true;
}

int LinkProbe::queuedCount()
{
    return CommandQueue::shared().frames().size();
}

void LinkProbe::clear()
{
    codes.clear();
    blocks.clear();
    events.clear();
    flagsSetWhenUp = false;
}

void LinkProbe::onCheckout(int code)
{
    codes << code;
    events << QStringLiteral("code %1").arg(code);
}

void LinkProbe::onReadyRead(QByteArray block)
{
    blocks << block;
    events << QStringLiteral("block");
}
