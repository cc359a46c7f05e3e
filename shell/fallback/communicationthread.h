/*
 * Declares the link object and the state it shares with senders under queueMutex: the pending
 * frames, their expected replies, and the connected and ready flags.
 */
#ifndef COMMUNICATIONTHREAD_H
#define COMMUNICATIONTHREAD_H
// Stand-in for the device link until it lands: same slots and signals, no device.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
extern QMutex queueMutex;
extern QList<QByteArray> replyQueue;
extern QList<QByteArray> sendQueue;
extern bool readyToSend;
extern bool linkConnected;
class CommunicationThread : public QObject
{
    Q_OBJECT
public:
    static CommunicationThread *getInstance();
signals:
    void CommunicationCheckout(int);
    void ReadyRead(QByteArray);
public slots:
    void init() { emit CommunicationCheckout(-2); }
    // Empties both queues together and marks the link disconnected, so that enqueue refuses any
    // later frame.
    void Close() { QMutexLocker l(&queueMutex); sendQueue.clear(); replyQueue.clear(); linkConnected = false; }
    void DataWrite() {}
    void Write(QByteArray) {}
    void timerRead() {}
private:
    static CommunicationThread *instance;
};
#endif
