#include "linkprobe.h"

#include <QMutexLocker>

#include "communicationthread.h"

LinkProbe::LinkProbe(CommunicationThread *link, QObject *parent) : QObject(parent)
{
    connect(link, &CommunicationThread::CommunicationCheckout, this, [this](int code) {
        if (code == 1 || code == 2) {
            QMutexLocker lock(&queueMutex);
            flagsSetWhenUp = linkConnected && readyToSend;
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
    {
        QMutexLocker lock(&queueMutex);
        if (!linkConnected || frame.isEmpty())
            return false;
        replyQueue.append(reply);
        sendQueue.append(frame);
        wake = readyToSend;
    }
    if (wake)
        QMetaObject::invokeMethod(link, "DataWrite", Qt::QueuedConnection);
    return true;
}

int LinkProbe::queuedCount()
{
    QMutexLocker lock(&queueMutex);
    return sendQueue.size();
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
