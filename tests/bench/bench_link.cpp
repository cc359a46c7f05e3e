// Throughput and latency of the device link against a stand-in mixer on
// 127.0.0.1 that acknowledges every frame at once. The link polls every
// 80 ms and keeps one frame in flight, so about 12.5 frames per second is
// the ceiling of the first figure.
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "communicationthread.h"
#include "globals.h"
#include "linkprobe.h"
#include "standinmixer.h"

class BenchLink : public QObject
{
    Q_OBJECT

private:
    CommunicationThread *link = nullptr;
    LinkProbe *probe = nullptr;
    StandInMixer *mixer = nullptr;
    int sent = 0;

    QByteArray nextFrame(QByteArray *reply)
    {
        const int ch = sent++ % 32;
        *reply = StandInMixer::reply(ch, 0x01);
        return StandInMixer::paramFrame(ch, 0x01, QByteArray(1, char(sent & 0x7F)));
    }

    // Waits in an event loop that wakes on the event itself, not on a poll.
    template<typename Signal, typename Pred>
    bool waitFor(const typename QtPrivate::FunctionPointer<Signal>::Object *sender, Signal signal,
                 Pred done, int ms)
    {
        if (done())
            return true;
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(sender, signal, &loop, [&] {
            if (done())
                loop.quit();
        });
        timeout.start(ms);
        loop.exec();
        return done();
    }

private slots:
    void initTestCase()
    {
        link = CommunicationThread::getInstance();
        probe = new LinkProbe(link, this);
        mixer = new StandInMixer(0, this);
        mixer->setKeepAliveInterval(0);
        QVERIFY(mixer->listen());
        networkIp = QStringLiteral("127.0.0.1");
        networkPort = QString::number(mixer->port());
        QMetaObject::invokeMethod(link, "init", Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(!probe->codes.isEmpty(), 15000);
        QCOMPARE(probe->codes.first(), 1);
    }

    void cleanupTestCase()
    {
        QMetaObject::invokeMethod(link, "Close", Qt::BlockingQueuedConnection);
    }

    // 25 frames queued at once, until the last is acknowledged.
    void framesAcknowledged()
    {
        constexpr int kFrames = 25;
        qint64 totalNs = 0;
        int runs = 0;
        QBENCHMARK {
            probe->clear();
            const qint64 t0 = mixer->clockNsecs();
            for (int i = 0; i < kFrames; ++i) {
                QByteArray reply;
                const QByteArray frame = nextFrame(&reply);
                QVERIFY(LinkProbe::queuePair(link, reply, frame));
            }
            QVERIFY(waitFor(link, &CommunicationThread::CommunicationCheckout,
                            [&] { return probe->count(5) >= kFrames; }, 60000));
            totalNs += mixer->clockNsecs() - t0;
            ++runs;
        }
        qInfo("frames acknowledged per second: %.2f", double(kFrames) * runs * 1e9 / double(totalNs));
    }

    // From queueing a frame with the link idle to its bytes at the mixer,
    // 20 frames per round.
    void queuedToWire()
    {
        qint64 totalNs = 0, worstNs = 0;
        int frames = 0;
        QBENCHMARK {
            for (int i = 0; i < 20; ++i) {
                QByteArray reply;
                const QByteArray frame = nextFrame(&reply);
                const int before = mixer->frames().size();
                probe->clear();
                const qint64 t0 = mixer->clockNsecs();
                QVERIFY(LinkProbe::queuePair(link, reply, frame));
                QVERIFY(waitFor(mixer, &StandInMixer::frameReceived,
                                [&] { return mixer->frames().size() > before; }, 10000));
                const qint64 ns = mixer->frames().last().nsecs - t0;
                totalNs += ns;
                worstNs = qMax(worstNs, ns);
                ++frames;
                // Let the acknowledgement come back so the next frame starts idle.
                QVERIFY(waitFor(link, &CommunicationThread::CommunicationCheckout,
                                [&] { return probe->count(5) >= 1; }, 10000));
            }
        }
        qInfo("queued to wire: mean %.3f ms, worst %.3f ms over %d frames",
              double(totalNs) / frames / 1e6, double(worstNs) / 1e6, frames);
    }
};

QTEST_GUILESS_MAIN(BenchLink)
#include "bench_link.moc"
