/*
 * Defines the queue globals shared with producers and creates the one link object on first use,
 * moving it onto its own time-critical thread.
 */
#include "communicationthread.h"
#include <QThread>
QMutex queueMutex;
QList<QByteArray> replyQueue;
QList<QByteArray> sendQueue;
bool readyToSend = false;
bool linkConnected = false;
CommunicationThread *CommunicationThread::instance = nullptr;
CommunicationThread *CommunicationThread::getInstance()
{
    if (!instance) {
        instance = new CommunicationThread;
        auto *t = new QThread;
        instance->moveToThread(t);
        t->start(QThread::TimeCriticalPriority);
    }
    return instance;
}
