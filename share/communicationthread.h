#ifndef COMMUNICATIONTHREAD_H
#define COMMUNICATIONTHREAD_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <atomic>

class QIODevice;
class QSerialPort;
class QSerialPortInfo;
class QTcpSocket;
class QThread;
class QTimer;

// The one connection to the mixer. It lives on a worker thread of its own;
// all slots run there and are reached through queued connections.
class CommunicationThread : public QObject
{
    Q_OBJECT

public:
    ~CommunicationThread() override;

    // Returns the link object, creating it and its worker thread on the
    // first call. Call on the GUI thread only.
    static CommunicationThread *getInstance();

    // Ends the link on the worker thread, then stops and joins the worker.
    // Runs by itself when the application object is destroyed, so the
    // worker never outlives the command queue.
    static void shutdown();

    // The USB serial bridge the mixer uses: the description names the chip,
    // or (where the description comes from the USB ID database) the vendor
    // and product IDs are the chip's.
    static bool isBridgePort(const QSerialPortInfo &info);
    static bool isBridgePort(const QString &description, bool hasIds,
                             quint16 vendorId, quint16 productId);

    // Ports tried instead of the scan, in order; an empty list restores the
    // scan. For bridges the scan cannot list (a pseudo-terminal in tests).
    // Worker thread only: call it through a queued invocation.
    Q_INVOKABLE void setPortOverride(const QStringList &ports);

    void ScanSerialPorts();
    bool SerialPortOpen();

    // How long the frame in flight may wait for its reply before the link
    // reports LinkStatus::ReplyMissing, whatever else arrives meanwhile: the
    // longest the watchdog lets the mixer be silent (linkstatus.h). Tests
    // shorten it.
    static void setReplyTimeout(int ms);
    static int replyTimeout();

signals:
    // A LinkStatus::Code.
    void CommunicationCheckout(int code);
    void ReadyRead(QByteArray block);

public slots:
    void init();
    bool NetworkInit();
    bool SerialPortInit();
    void Close();
    // Writes frame (the disconnect command) as the link's last words, after
    // the frame in flight has had a short time for its reply, then closes.
    void Disconnect(QByteArray frame);
    void DataWrite();
    void Write(QByteArray bytes);
    void timerRead();

private slots:
    void teardown();

private:
    CommunicationThread();
    static bool answerIsValid(const QByteArray &answer);
    bool waitForAnswer(QIODevice *device, int ms);
    void flushPending();
    bool matchReply(const QByteArray &block);
    void awaitReply(int ms);

    QSerialPort *serialPort = nullptr;
    QTcpSocket *tcpSocket = nullptr;
    QIODevice *activeDevice = nullptr;
    QByteArray expectedReply;
    // The end of the reads since the frame in flight was sent, short of a
    // whole reply: a read boundary may fall inside the reply.
    QByteArray readTail;
    // Raw bytes written while a frame was in flight, sent after its reply.
    QByteArray heldBytes;
    int missCount = 0;
    // Runs from the moment the frame in flight was written.
    QElapsedTimer replyClock;
    bool overdueReported = false;
    QTimer *readTimer = nullptr;
    QStringList candidatePorts;
    QStringList portOverride;

    static CommunicationThread *instance;
    static QThread *workerThread;
    // Set by shutdown, read by a connection attempt between its waits, so
    // that closing the program does not wait for the attempt to end.
    static std::atomic<bool> stopRequested;
    static std::atomic<int> replyTimeoutMs;
};

#endif // COMMUNICATIONTHREAD_H
