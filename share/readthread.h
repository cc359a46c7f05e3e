#ifndef READTHREAD_H
#define READTHREAD_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

class QIODevice;

// A blocking reader for an already opened device: waits for data on its
// own thread, checks each block for the expected reply and reports every
// block. The device must be usable from the reader's thread.
class ReadThread : public QThread
{
    Q_OBJECT

public:
    explicit ReadThread(QObject *parent = nullptr);
    // Asks the loop to end and joins it.
    ~ReadThread() override;

    void SetDevice(QIODevice *device);
    void SetExpected(const QByteArray &reply);
    // After Stop returns the loop no longer touches the old device.
    void Stop();

signals:
    void ReadyRead(QByteArray block);
    void sigIsWrite(bool arrived);
    void sigCheckout(int code);

protected:
    void run() override;

private:
    QIODevice *device = nullptr;
    bool running = false;
    QMutex mutex;
    QByteArray expectedReply;
    int missCount = 0;
    // Runs from SetExpected; the reply is overdue after the link's reply
    // timeout, whatever else arrives.
    QElapsedTimer replyClock;
    bool overdueReported = false;
};

#endif // READTHREAD_H
