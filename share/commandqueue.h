#ifndef COMMANDQUEUE_H
#define COMMANDQUEUE_H

#include <QByteArray>
#include <QList>
#include <QMutex>

// The command frames on their way to the mixer, each beside the reply that
// acknowledges it, and the two flags the window and the link share: whether
// a link is up, and whether the link may send (no frame waits for its
// reply). The window queues; the link sends, acknowledges and clears. Every
// operation takes the one lock, and pairs enter and leave together, so
// entry i of the replies always acknowledges entry i of the frames.
class CommandQueue
{
public:
    CommandQueue() = default;
    Q_DISABLE_COPY(CommandQueue)

    // The queue between the main window and the link.
    static CommandQueue &shared();

    // Whether frame addresses the very parameter that waiting addresses, so
    // that the newer frame may take the waiting one's place in the queue.
    static bool sameParameter(const QByteArray &waiting, const QByteArray &frame);

    // Appends frame and its reply, replacing the last waiting pair when it
    // addresses the same parameter (the frame in flight, first in the
    // queue, is never touched). Returns false when nothing was queued (no
    // link, or an empty frame); *wake tells whether the link must be asked
    // to send.
    bool enqueue(const QByteArray &reply, const QByteArray &frame, bool *wake = nullptr);
    bool isLinkUp() const;

    // The link side.
    // A connection attempt ended, with a link or without: nothing is in
    // flight any more.
    void open(bool linkUp);
    // The link is down: every queued pair is dropped.
    void close();
    // Puts the first frame in flight unless one already is: gives it and
    // its reply, which stay first in the queue until the reply arrives.
    bool startFirst(QByteArray *frame, QByteArray *reply);
    // The reply of the frame in flight arrived: the pair leaves the queue
    // and the next frame may go.
    void takeFirst();
    bool isEmpty() const;

    // Snapshots, for what watches the link.
    bool isReadyToSend() const;
    QList<QByteArray> frames() const;
    QList<QByteArray> replies() const;

private:
    mutable QMutex queueMutex;
    QList<QByteArray> sendQueue;
    QList<QByteArray> replyQueue;
    bool readyToSend = false;
    bool linkConnected = false;
};

#endif // COMMANDQUEUE_H
