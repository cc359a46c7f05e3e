#include "communicationthread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include "commandqueue.h"
#include "devicecheck.h"
#include "globals.h"
#include "linkstatus.h"

CommunicationThread *CommunicationThread::instance = nullptr;
QThread *CommunicationThread::workerThread = nullptr;
std::atomic<bool> CommunicationThread::stopRequested{false};
std::atomic<int> CommunicationThread::replyTimeoutMs{Watchdog::kBusyIntervalMs};

namespace {
constexpr int kReadIntervalMs = 80;
constexpr int kSerialTries = 5;
constexpr int kSerialWaitMs = 200;
constexpr int kTcpAttempts = 3;
constexpr int kTcpWaitMs = 1500;
constexpr int kMissLimit = 100;
// A wait for the handshake answer looks this often whether the program is
// closing.
constexpr int kWaitSliceMs = 50;
// How long a frame still in the output buffer (the disconnect command) may
// take to leave before the link is cut.
constexpr int kFlushWaitMs = 300;
constexpr quint16 kBridgeVendorId = 0x1A86;
constexpr quint16 kBridgeProductId = 0x7523;

QByteArray probeBytes()
{
    return QByteArray(reinterpret_cast<const char *>(DeviceCheck::kProbe),
                      int(sizeof DeviceCheck::kProbe));
}
} // namespace

CommunicationThread::CommunicationThread() = default;

CommunicationThread::~CommunicationThread()
{
    // Normally teardown has already run on the worker; this only catches a
    // port left open when the worker could not be reached.
    if (serialPort && serialPort->isOpen())
        serialPort->close();
    delete serialPort;
    delete tcpSocket;
    delete readTimer;
}

CommunicationThread *CommunicationThread::getInstance()
{
    if (instance)
        return instance;
    auto *link = new CommunicationThread;
    stopRequested = false;
    workerThread = new QThread;
    workerThread->setObjectName(QStringLiteral("link"));
    link->moveToThread(workerThread);
    link->readTimer = new QTimer;
    link->readTimer->setInterval(kReadIntervalMs);
    link->readTimer->moveToThread(workerThread);
    workerThread->start(QThread::TimeCriticalPriority);
    connect(link->readTimer, SIGNAL(timeout()), link, SLOT(timerRead()));
    instance = link;
    if (QCoreApplication::instance())
        qAddPostRoutine(&CommunicationThread::shutdown);
    return instance;
}

void CommunicationThread::shutdown()
{
    if (!instance)
        return;
    if (QThread::currentThread() == workerThread)
        return; // cannot join ourselves
    if (workerThread->isRunning()) {
        // A connection attempt in progress ends at its next look.
        stopRequested = true;
        QMetaObject::invokeMethod(instance, "teardown", Qt::BlockingQueuedConnection);
        workerThread->quit();
        workerThread->wait();
    }
    delete instance;
    instance = nullptr;
    delete workerThread;
    workerThread = nullptr;
}

void CommunicationThread::teardown()
{
    Close();
    delete readTimer;
    readTimer = nullptr;
    delete serialPort;
    serialPort = nullptr;
    delete tcpSocket;
    tcpSocket = nullptr;
}

bool CommunicationThread::isBridgePort(const QString &description, bool hasIds,
                                       quint16 vendorId, quint16 productId)
{
    if (description.contains(QLatin1String("CH340")))
        return true;
    return hasIds && vendorId == kBridgeVendorId && productId == kBridgeProductId;
}

bool CommunicationThread::isBridgePort(const QSerialPortInfo &info)
{
    const bool hasIds = info.hasVendorIdentifier() && info.hasProductIdentifier();
    return isBridgePort(info.description(), hasIds, info.vendorIdentifier(),
                        info.productIdentifier());
}

void CommunicationThread::setPortOverride(const QStringList &ports)
{
    portOverride = ports;
}

void CommunicationThread::ScanSerialPorts()
{
    candidatePorts.clear();
    if (!portOverride.isEmpty()) {
        candidatePorts = portOverride;
        return;
    }
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        if (isBridgePort(info))
            candidatePorts.append(info.portName());
    }
}

bool CommunicationThread::SerialPortOpen()
{
    if (candidatePorts.isEmpty())
        return false;
    if (!serialPort)
        serialPort = new QSerialPort;
    if (serialPort->isOpen())
        serialPort->close();
    const QString name = candidatePorts.takeFirst();
    qDebug() << "Serial:" << name;
    serialPort->setPortName(name);
    if (!serialPort->open(QIODevice::ReadWrite))
        return false;
    serialPort->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    serialPort->setDataBits(QSerialPort::Data8);
    serialPort->setParity(QSerialPort::NoParity);
    serialPort->setStopBits(QSerialPort::OneStop);
    serialPort->setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

bool CommunicationThread::answerIsValid(const QByteArray &answer)
{
    if (answer.size() < 2 || quint8(answer.at(0)) != DeviceCheck::kIdentByte)
        return false;
    const quint8 variant = quint8(answer.at(1));
    if (variant == DeviceCheck::kVariant0) {
        deviceVariant = 0;
        return true;
    }
    if (variant == DeviceCheck::kVariant1) {
        deviceVariant = 1;
        return true;
    }
    return false;
}

bool CommunicationThread::SerialPortInit()
{
    if (serialPort && serialPort->isOpen())
        return true;
    ScanSerialPorts();
    if (candidatePorts.isEmpty())
        return false;
    while (!candidatePorts.isEmpty() && !stopRequested) {
        if (!SerialPortOpen())
            continue;
        serialPort->clear();
        for (int attempt = 0; attempt < kSerialTries && !stopRequested; ++attempt) {
            serialPort->write(probeBytes());
            serialPort->waitForBytesWritten(kSerialWaitMs);
            waitForAnswer(serialPort, kSerialWaitMs);
            const QByteArray answer = serialPort->readAll();
            if (answerIsValid(answer)) {
                qDebug() << "Serial successful";
                return true;
            }
        }
    }
    if (serialPort && serialPort->isOpen())
        serialPort->close();
    return false;
}

bool CommunicationThread::NetworkInit()
{
    if (tcpSocket && tcpSocket->state() != QAbstractSocket::UnconnectedState)
        tcpSocket->abort();
    if (!tcpSocket)
        tcpSocket = new QTcpSocket;
    // The port is taken as a 16-bit number; text that is no number gives 0.
    const quint16 port = quint16(networkPort.trimmed().toLongLong() & 0xFFFF);
    tcpSocket->connectToHost(networkIp, port, QIODevice::ReadWrite,
                             QAbstractSocket::AnyIPProtocol);
    qDebug() << "socket" << networkIp << port;
    bool connected = false;
    // Qt's wait for the connection cannot be cut short without ending the
    // attempt, so closing the program looks only between the waits.
    for (int attempt = 0; attempt < kTcpAttempts && !stopRequested; ++attempt) {
        if (tcpSocket->waitForConnected(kTcpWaitMs)) {
            connected = true;
            break;
        }
        tcpSocket->abort();
        if (attempt + 1 < kTcpAttempts)
            tcpSocket->connectToHost(networkIp, port, QIODevice::ReadWrite,
                                     QAbstractSocket::AnyIPProtocol);
    }
    if (!connected)
        return false;

    QByteArray answer;
    for (int attempt = 0; attempt < kTcpAttempts && !stopRequested; ++attempt) {
        tcpSocket->write(probeBytes());
        waitForAnswer(tcpSocket, kTcpWaitMs);
        answer = tcpSocket->readAll();
        if (answerIsValid(answer))
            return true;
    }
    qDebug() << "network buf" << answer.toHex();
    // Whatever answered is no mixer: do not leave its connection open.
    tcpSocket->abort();
    return false;
}

// Waits up to ms for bytes to read, in short slices so that closing the
// program ends the wait at once. Returns whether bytes are there.
bool CommunicationThread::waitForAnswer(QIODevice *device, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (device->bytesAvailable() <= 0 && !stopRequested) {
        const qint64 left = ms - clock.elapsed();
        if (left <= 0)
            return false;
        device->waitForReadyRead(int(qMin<qint64>(left, kWaitSliceMs)));
    }
    return device->bytesAvailable() > 0;
}

void CommunicationThread::init()
{
    QIODevice *device = nullptr;
    int code = LinkStatus::OpenFailed;
    if (stopRequested)
        return;
    if (SerialPortInit()) {
        qDebug() << "Serial successful!";
        device = serialPort;
        code = LinkStatus::SerialOpen;
    } else if (NetworkInit()) {
        qDebug() << "Network successful!";
        device = tcpSocket;
        code = LinkStatus::TcpOpen;
    } else if (stopRequested) {
        return; // the program is closing: nobody waits for a report
    } else {
        qDebug() << "connect Faill!";
    }
    activeDevice = device;
    expectedReply.clear();
    readTail.clear();
    missCount = 0;
    // Flags first, report second: the main window acts on the report at
    // once and must find the link ready.
    CommandQueue::shared().open(device != nullptr);
    if (device)
        readTimer->start(kReadIntervalMs);
    else
        readTimer->stop();
    emit CommunicationCheckout(code);
}

void CommunicationThread::flushPending()
{
    if (!activeDevice)
        return;
    if (activeDevice->bytesToWrite() > 0)
        activeDevice->waitForBytesWritten(kFlushWaitMs);
}

void CommunicationThread::Close()
{
    // Let a frame still in the output buffer (the disconnect command) leave
    // first; the wait is bounded and runs before the queue is touched.
    flushPending();
    CommandQueue::shared().close();
    if (activeDevice && activeDevice == serialPort) {
        if (serialPort->isOpen())
            serialPort->close();
    } else if (activeDevice && activeDevice == tcpSocket) {
        qDebug() << "close socket";
        if (tcpSocket->state() != QAbstractSocket::UnconnectedState)
            tcpSocket->abort();
        qDebug() << "disconnect";
    }
    if (readTimer)
        readTimer->stop();
    activeDevice = nullptr;
    // A new link must neither match nor count against the old frame.
    expectedReply.clear();
    readTail.clear();
    heldBytes.clear();
    missCount = 0;
}

void CommunicationThread::setReplyTimeout(int ms)
{
    replyTimeoutMs = ms;
}

int CommunicationThread::replyTimeout()
{
    return replyTimeoutMs;
}

void CommunicationThread::DataWrite()
{
    QByteArray frame, reply;
    if (!CommandQueue::shared().startFirst(&frame, &reply))
        return;
    if (activeDevice) {
        activeDevice->write(frame);
        expectedReply = reply;
        readTail.clear();
        missCount = 0;
        replyClock.start();
        overdueReported = false;
    }
}

void CommunicationThread::Write(QByteArray bytes)
{
    if (!activeDevice)
        return;
    // Nothing goes out while a frame waits for its reply; the bytes (the
    // answer to the mixer's identity query) follow that reply instead of
    // being lost.
    if (CommandQueue::shared().isEmpty())
        activeDevice->write(bytes);
    else
        heldBytes.append(bytes);
}

// Whether the reply of the frame in flight has now arrived, counting the
// end of the earlier reads in, since a read boundary may fall inside it.
bool CommunicationThread::matchReply(const QByteArray &block)
{
    const QByteArray seen = readTail + block;
    if (seen.contains(expectedReply)) {
        readTail.clear();
        return true;
    }
    readTail = seen.right(expectedReply.size() - 1);
    return false;
}

void CommunicationThread::timerRead()
{
    if (!activeDevice)
        return;
    const QByteArray block = activeDevice->readAll();
    if (!block.isEmpty() && !expectedReply.isEmpty()) {
        if (!matchReply(block)) {
            ++missCount;
            if (missCount > kMissLimit) {
                qDebug() << "CheckCount" << missCount;
                emit CommunicationCheckout(LinkStatus::ReplyMissing);
            }
        } else {
            expectedReply.clear();
            missCount = 0;
            CommandQueue::shared().takeFirst();
            if (!heldBytes.isEmpty()) {
                activeDevice->write(heldBytes);
                heldBytes.clear();
            }
            emit CommunicationCheckout(LinkStatus::ReplyMatched);
            DataWrite();
        }
    }
    // A mixer that goes on sending status blocks keeps the window's
    // watchdog quiet: a frame that waits for its reply longer than the
    // mixer may ever stay silent (storing a scene, initialising its DSP)
    // is noticed here. Reported once per frame.
    if (!expectedReply.isEmpty() && !overdueReported && replyClock.isValid()
        && replyClock.hasExpired(replyTimeoutMs)) {
        qDebug() << "reply timeout" << replyClock.elapsed();
        overdueReported = true;
        emit CommunicationCheckout(LinkStatus::ReplyMissing);
    }
    if (!block.isEmpty())
        emit ReadyRead(block);
}

// Reads until the reply of the frame in flight is in or ms have passed; the
// blocks still go to the parser.
void CommunicationThread::awaitReply(int ms)
{
    if (!activeDevice || expectedReply.isEmpty())
        return;
    QElapsedTimer clock;
    clock.start();
    QByteArray block = activeDevice->readAll();
    bool matched = matchReply(block);
    while (!matched && clock.elapsed() < ms) {
        activeDevice->waitForReadyRead(int(qMax<qint64>(1, ms - clock.elapsed())));
        const QByteArray more = activeDevice->readAll();
        if (more.isEmpty())
            continue;
        matched = matchReply(more);
        block += more;
    }
    if (matched)
        expectedReply.clear();
    if (!block.isEmpty())
        emit ReadyRead(block);
}

void CommunicationThread::Disconnect(QByteArray frame)
{
    if (activeDevice && !frame.isEmpty()) {
        // One frame at a time, as always: the mixer answers the frame in
        // flight first. Without that answer the frame goes out anyway.
        awaitReply(kFlushWaitMs);
        activeDevice->write(frame);
    }
    Close();
}
