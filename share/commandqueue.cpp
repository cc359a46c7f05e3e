#include "commandqueue.h"

#include <QDebug>
#include <QMutexLocker>

#include "commandbyte.h"
#include "paramtable.h"

bool CommandQueue::sameParameter(const QByteArray &waiting, const QByteArray &frame)
{
    if (waiting.size() != frame.size() || frame.size() < 9)
        return false;
    for (int i = 6; i <= 8; ++i)
        if (waiting.at(i) != frame.at(i))
            return false;
    // A copy frame (length 4, command 'A', source, target) names its
    // target after bytes 6-8: two copies from one source are two actions.
    if (static_cast<unsigned char>(frame.at(6)) == 4 && frame.at(7) == CommandByte::Copy)
        return false;
    const int code = static_cast<unsigned char>(frame.at(8));
    if (ParamTable::isAction(code))
        return false;
    // The band, bus, send, block (and block parameter) after the code say
    // which parameter is meant.
    const int compareTo = 8 + ParamTable::indexBytes(code);
    if (frame.size() <= compareTo)
        return compareTo == 8;
    for (int i = 9; i <= compareTo; ++i)
        if (waiting.at(i) != frame.at(i))
            return false;
    return true;
}

CommandQueue &CommandQueue::shared()
{
    // Lives until the program ends; the link's worker is joined before.
    static CommandQueue queue;
    return queue;
}

bool CommandQueue::enqueue(const QByteArray &reply, const QByteArray &frame, bool *wake)
{
    if (wake)
        *wake = false;
    if (frame.isEmpty())
        return false; // the link cannot match a reply to an empty frame
    QMutexLocker locker(&queueMutex);
    if (!linkConnected) {
        qDebug() << "no Active";
        return false;
    }
    if (sendQueue.size() >= 2 && sameParameter(sendQueue.last(), frame)) {
        sendQueue.removeLast();
        replyQueue.removeLast();
    }
    replyQueue.append(reply);
    sendQueue.append(frame);
    if (wake)
        *wake = readyToSend;
    return true;
}

bool CommandQueue::isLinkUp() const
{
    QMutexLocker locker(&queueMutex);
    return linkConnected;
}

void CommandQueue::open(bool linkUp)
{
    QMutexLocker locker(&queueMutex);
    readyToSend = true;
    linkConnected = linkUp;
}

void CommandQueue::close()
{
    QMutexLocker locker(&queueMutex);
    sendQueue.clear();
    replyQueue.clear();
    linkConnected = false;
}

bool CommandQueue::startFirst(QByteArray *frame, QByteArray *reply)
{
    QMutexLocker locker(&queueMutex);
    if (!readyToSend || sendQueue.isEmpty() || sendQueue.first().isEmpty())
        return false;
    readyToSend = false;
    *frame = sendQueue.first();
    *reply = replyQueue.first();
    return true;
}

void CommandQueue::takeFirst()
{
    QMutexLocker locker(&queueMutex);
    if (!sendQueue.isEmpty()) {
        sendQueue.removeFirst();
        replyQueue.removeFirst();
    }
    readyToSend = true;
}

bool CommandQueue::isEmpty() const
{
    QMutexLocker locker(&queueMutex);
    return sendQueue.isEmpty();
}

bool CommandQueue::isReadyToSend() const
{
    QMutexLocker locker(&queueMutex);
    return readyToSend;
}

QList<QByteArray> CommandQueue::frames() const
{
    QMutexLocker locker(&queueMutex);
    return sendQueue;
}

QList<QByteArray> CommandQueue::replies() const
{
    QMutexLocker locker(&queueMutex);
    return replyQueue;
}
