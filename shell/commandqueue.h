#ifndef COMMANDQUEUE_H
#define COMMANDQUEUE_H

#include <QByteArray>

// The producer side of the link's send queue.
class CommandQueue
{
public:
    // Whether frame addresses the very parameter that waiting addresses, so
    // that the newer frame may take the waiting one's place in the queue.
    static bool sameParameter(const QByteArray &waiting, const QByteArray &frame);

    // Appends frame and the reply that acknowledges it under the queue lock,
    // replacing the last waiting frame when it addresses the same parameter
    // (the frame in flight, first in the queue, is never touched). Returns
    // false when nothing was queued (no link, or an empty frame); *wake
    // tells whether the link must be asked to send.
    static bool enqueue(const QByteArray &reply, const QByteArray &frame, bool *wake);

private:
    CommandQueue() = delete;
};

#endif // COMMANDQUEUE_H
