#include "commandqueue.h"

#include <QDebug>
#include <QMutexLocker>

#include "communicationthread.h"

namespace {
// Codes whose byte 9 says which band, bus, send or effect block is meant.
bool indexedCode(int code)
{
    switch (code) {
    case 0x0B: // EQ band
    case 0x16: // effect send
    case 0x18: // send to L or R
    case 0x19: // sub group send
    case 0x1A: // aux send
    case 0x1B: // aux pre/post
    case 0x3D: // effect block type
    case 0x3F: // effect block switch
        return true;
    default:
        return false;
    }
}
} // namespace

bool CommandQueue::sameParameter(const QByteArray &waiting, const QByteArray &frame)
{
    if (waiting.size() != frame.size() || frame.size() < 9)
        return false;
    for (int i = 6; i <= 8; ++i)
        if (waiting.at(i) != frame.at(i))
            return false;
    // A copy frame (length 4, command 'A', source, target) names its
    // target after bytes 6-8: two copies from one source are two actions.
    if (static_cast<unsigned char>(frame.at(6)) == 4 && frame.at(7) == 0x41)
        return false;
    const int code = static_cast<unsigned char>(frame.at(8));
    // Transport commands and effect stores are actions, not values.
    if (code == 0x51 || code == 0x40)
        return false;
    int compareTo = 8;
    if (indexedCode(code))
        compareTo = 9;
    else if (code == 0x3E) // effect block parameter: block, then parameter
        compareTo = 10;
    if (frame.size() <= compareTo)
        return compareTo == 8;
    for (int i = 9; i <= compareTo; ++i)
        if (waiting.at(i) != frame.at(i))
            return false;
    return true;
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
