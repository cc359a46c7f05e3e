/*
 * Runs ReadThread on its own thread against an in-memory sequential device and checks what it
 * reports through queued signals. Each chunk read is reported as ReadyRead, the expected reply
 * found in a chunk as sigIsWrite(true), and a reply that keeps not coming as sigCheckout(-1). The
 * test thread feeds bytes with FeedDevice::feed, which wakes a reader blocked in waitForReadyRead.
 * Collector lives on the test thread, so its slots run only while QTest::qWait, qWaitFor or the
 * QTRY macros spin the event loop. Other tests check the reply timeout, that Stop leaves the
 * device untouched, and that the destructor ends the thread's loop.
 */
#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <QWaitCondition>

#include "communicationthread.h"
#include "readthread.h"

namespace {
// A device that another thread may feed and the reader may wait on.
class FeedDevice : public QIODevice
{
public:
    // The device is opened unbuffered, so each read goes straight to readData on pending, with no
    // QIODevice buffer in between.
    FeedDevice() { open(QIODevice::ReadWrite | QIODevice::Unbuffered); }
    void feed(const QByteArray &bytes)
    {
        QMutexLocker lock(&mutex);
        pending.append(bytes);
        // The wake happens under the same mutex as the wait, so a reader blocked in
        // waitForReadyRead sees the appended bytes when it returns.
        arrived.wakeAll();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        QMutexLocker lock(&mutex);
        return pending.size() + QIODevice::bytesAvailable();
    }
    // Waits at most once, for up to msecs, and then reports whether any bytes are pending; a
    // timeout or a wake with nothing pending returns false.
    bool waitForReadyRead(int msecs) override
    {
        QMutexLocker lock(&mutex);
        if (pending.isEmpty())
            arrived.wait(&mutex, ulong(msecs));
        return !pending.isEmpty();
    }

protected:
    // Hands out up to maxSize pending bytes and drops them from the front of pending. It returns 0
    // when nothing is pending.
    qint64 readData(char *data, qint64 maxSize) override
    {
        QMutexLocker lock(&mutex);
        const int n = int(qMin<qint64>(maxSize, pending.size()));
        memcpy(data, pending.constData(), size_t(n));
        pending.remove(0, n);
        return n;
    }
    // Writes are accepted in full and discarded.
    qint64 writeData(const char *, qint64 size) override { return size; }

private:
    // The mutex is mutable so that the const bytesAvailable can lock it.
    mutable QMutex mutex;
    QWaitCondition arrived;
    QByteArray pending;
};

// kWait is the upper bound, in milliseconds, of every wait for the reader's signals.
constexpr int kWait = 10000;

// Collects the reader's signals on the test's thread (queued, since the
// reader emits from its own thread).
struct Collector : QObject {
    // Each connection has this as its context object, so signals the reader emits from its thread
    // are queued to the test thread.
    explicit Collector(ReadThread *reader)
    {
        connect(reader, &ReadThread::ReadyRead, this, [this](QByteArray b) { blocks << b; });
        connect(reader, &ReadThread::sigIsWrite, this, [this](bool v) { written << v; });
        connect(reader, &ReadThread::sigCheckout, this, [this](int c) { missing << c; });
    }
    QList<QByteArray> blocks;
    QList<bool> written;
    QList<int> missing;
};
} // namespace

class TestReadThread : public QObject
{
    Q_OBJECT

private slots:
    void reportsBlocksAndReplies()
    {
        FeedDevice device;
        ReadThread reader;
        Collector c(&reader);
        auto &blocks = c.blocks;
        auto &written = c.written;
        auto &missing = c.missing;
        reader.SetDevice(&device);
        reader.SetExpected(QByteArray("\x65\x82\x05\x02", 4));
        reader.start();

        // Each block is fed after the previous one was reported.
        auto feed = [&](const QByteArray &b) {
            const int before = blocks.count();
            device.feed(b);
            return QTest::qWaitFor([&] { return blocks.count() > before; }, kWait);
        };
        for (int i = 1; i <= 3; ++i)
            QVERIFY(feed(QByteArray("\x39\xB5\x00", 3)));
        QCOMPARE(missing.count(), 0);
        // No report comes for the first three blocks without the expected reply; the fourth brings
        // the first sigCheckout, with the value -1.
        QVERIFY(feed(QByteArray("\x39\xB5\x00", 3)));
        QCOMPARE(missing.count(), 1); // the fourth miss
        QVERIFY(feed(QByteArray("\x39\xB5\x00", 3)));
        QCOMPARE(missing.count(), 2); // and each further one
        QCOMPARE(missing.first(), -1);

        // The expected bytes are found inside a larger block, and that block is still reported
        // whole through ReadyRead.
        QVERIFY(feed(QByteArray("\x10\x65\x82\x05\x02\x20", 6)));
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.first(), true);
        QCOMPARE(blocks.last(), QByteArray("\x10\x65\x82\x05\x02\x20", 6));

        // With no reply expected, blocks are only reported.
        QVERIFY(feed(QByteArray("\x01", 1)));
        QCOMPARE(missing.count(), 2);
        QCOMPARE(written.count(), 1);

        reader.SetExpected(QByteArray("\x65\x82\x07\x01", 4));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(feed(QByteArray("\x02", 1)));
        QCOMPARE(missing.count(), 2); // SetExpected counted from zero again
    }

    // A reply that never comes is overdue after the link's reply timeout,
    // also when nothing arrives at all; reported once.
    void overdueReplyInSilence()
    {
        // The reply timeout is shortened so the overdue report comes within the test. It is set
        // back afterwards, since the setting is static and shared by other tests.
        CommunicationThread::setReplyTimeout(300);
        FeedDevice device;
        ReadThread reader;
        Collector c(&reader);
        reader.SetDevice(&device);
        reader.SetExpected(QByteArray("\x65\x82\x05\x02", 4));
        reader.start();
        QTRY_COMPARE_WITH_TIMEOUT(c.missing.count(), 1, kWait);
        QCOMPARE(c.missing.first(), -1);
        // The one-second wait gives a second report time to arrive if one were sent.
        QTest::qWait(1000);
        QCOMPARE(c.missing.count(), 1);
        CommunicationThread::setReplyTimeout(20000);
    }

    void stoppedReaderLeavesDeviceAlone()
    {
        FeedDevice device;
        ReadThread reader;
        Collector c(&reader);
        auto &blocks = c.blocks;
        reader.start();
        // Bytes fed before SetDevice are not read; they stay pending until a device is set.
        device.feed("idle"); // no device set yet
        QTest::qWait(300);
        QCOMPARE(blocks.count(), 0);
        reader.SetDevice(&device);
        QTRY_COMPARE_WITH_TIMEOUT(blocks.count(), 1, kWait);
        reader.Stop();
        device.feed("after stop");
        QTest::qWait(300);
        QCOMPARE(blocks.count(), 1);
        // Only "idle" was read. The ten bytes of "after stop" are still pending, so the stopped
        // reader did not read them.
        QCOMPARE(device.bytesAvailable(), qint64(10));
    }

    void destructorJoinsTheLoop()
    {
        FeedDevice device;
        auto *reader = new ReadThread;
        reader->SetDevice(&device);
        reader->start();
        QTRY_VERIFY_WITH_TIMEOUT(reader->isRunning(), kWait);
        // delete returns only if the reader's loop ends while the device is silent.
        delete reader; // must return: the loop has an exit condition
    }
};

QTEST_GUILESS_MAIN(TestReadThread)
#include "tst_readthread.moc"
