// The send queue on its own: frames and replies enter and leave in pairs,
// the frame in flight stays first and is handed out once, and a closed link
// takes nothing.

#include <QtTest>

#include "commandqueue.h"
#include "standinmixer.h"

namespace {
QByteArray fader(int ch, int value)
{
    return StandInMixer::paramFrame(ch, 0x01, QByteArray(1, char(value)));
}

QByteArray replyOf(int ch)
{
    return StandInMixer::reply(ch, 0x01);
}
} // namespace

class TestCommandQueue : public QObject
{
    Q_OBJECT

private slots:
    void pairsStayTogether()
    {
        CommandQueue queue;
        queue.open(true);
        bool wake = false;
        QVERIFY(queue.enqueue(replyOf(1), fader(1, 10), &wake));
        QVERIFY(wake);

        QByteArray frame, reply;
        QVERIFY(queue.startFirst(&frame, &reply));
        QCOMPARE(frame, fader(1, 10));
        QCOMPARE(reply, replyOf(1));
        // In flight: not handed out again, and a newer value of the same
        // fader waits behind it instead of replacing it.
        QVERIFY(!queue.startFirst(&frame, &reply));
        QVERIFY(queue.enqueue(replyOf(1), fader(1, 11), &wake));
        QVERIFY(!wake);
        QVERIFY(queue.enqueue(replyOf(2), fader(2, 20)));
        QVERIFY(queue.enqueue(replyOf(2), fader(2, 21))); // replaces the waiting one
        QCOMPARE(queue.frames(), (QList<QByteArray>{fader(1, 10), fader(1, 11), fader(2, 21)}));
        QCOMPARE(queue.replies(), (QList<QByteArray>{replyOf(1), replyOf(1), replyOf(2)}));

        queue.takeFirst();
        QVERIFY(queue.isReadyToSend());
        QCOMPARE(queue.frames(), (QList<QByteArray>{fader(1, 11), fader(2, 21)}));
        QCOMPARE(queue.replies(), (QList<QByteArray>{replyOf(1), replyOf(2)}));
        QVERIFY(queue.startFirst(&frame, &reply));
        QCOMPARE(frame, fader(1, 11));
        QCOMPARE(reply, replyOf(1));
    }

    void closedLinkTakesNothing()
    {
        CommandQueue queue;
        QVERIFY(!queue.isLinkUp());
        QVERIFY(!queue.enqueue(replyOf(1), fader(1, 10)));
        queue.open(true);
        QVERIFY(!queue.enqueue(replyOf(1), QByteArray())); // no reply could ever match
        QVERIFY(queue.enqueue(replyOf(1), fader(1, 10)));
        QVERIFY(queue.enqueue(replyOf(2), fader(2, 20)));
        queue.close();
        QVERIFY(!queue.isLinkUp());
        QVERIFY(queue.isEmpty());
        QVERIFY(queue.replies().isEmpty());
        QVERIFY(!queue.enqueue(replyOf(1), fader(1, 10)));
        QByteArray frame, reply;
        QVERIFY(!queue.startFirst(&frame, &reply));
    }
};

QTEST_GUILESS_MAIN(TestCommandQueue)
#include "tst_commandqueue.moc"
