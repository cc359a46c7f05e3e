#ifndef MESSAGEFRAMING_H
#define MESSAGEFRAMING_H

#include <QByteArray>

// Tells the mixer's messages from other bytes by their whole structure: a
// status block by its lengths, a reply by 65 82 and its bytes, a sync frame
// by its header and length, the identity query. The parser asks it where
// a dump's bytes end and the mixer's next messages begin; no first few
// bytes decide, since the dump's own bytes may hold any of them.
class MessageFraming
{
public:
    // Whether the bytes from `from` on are messages one after another up to
    // the end, the last of which may be cut off by the end of the read.
    // With firstWhole the first message must be whole. No bytes: true.
    static bool messagesOnly(const QByteArray &bytes, int from = 0, bool firstWhole = false);
    // Whether the bytes are exactly one status block, whole by its lengths.
    static bool isWholeStatusBlock(const QByteArray &bytes);
};

#endif // MESSAGEFRAMING_H
