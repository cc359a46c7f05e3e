#ifndef MESSAGEFRAMING_H
#define MESSAGEFRAMING_H

#include <QByteArray>
#include <QVector>

// Tells the mixer's messages from other bytes by their whole structure: a
// status block by its lengths, a reply by 65 82 and its bytes (effect data
// by their length byte), a sync frame by its header and length, the
// identity query. No first few bytes decide, since the bytes inside one
// message (a dump, effect data, a status block's times and names) may hold
// any of them.
class MessageFraming
{
public:
    // Dump: the dump's reply 65 82 31 FF and every byte after it.
    enum class Kind { StatusBlock, Reply, Dump, SyncFrame, Query };
    static constexpr int kDumpReplySize = 4;
    struct Message {
        int offset = 0;
        int length = 0;
        Kind kind = Kind::Reply;
    };
    // A run of bytes split into messages: whole ones in order, bytes that
    // begin none skipped, and the start of one the end of the bytes cut.
    struct Split {
        QVector<Message> messages;
        // Whether whole messages follow from the first byte on, the last of
        // them perhaps cut: nothing had to be skipped there.
        bool fromFirstByte = false;
        int skipped = 0;
        // Where the message cut by the end of the bytes begins; -1: none.
        int cutFrom = -1;
        Kind cutKind = Kind::Reply;
        // The cut message can be decoded as it stands: a status block
        // whose meters are missing, a sync frame without its checksum,
        // effect data whose length byte promised more than their 76 bytes.
        bool cutTakenAsIs = false;
    };

    // Splits a run of the mixer's bytes. Bytes that begin no message are
    // skipped up to the next position from which whole messages follow to
    // the end, so nothing inside them is taken for a message. Where replies
    // of three or four bytes allow more than one reading, the one that
    // makes the bytes messages wins, the shorter reply first. A reply whose
    // meaning needs its fourth byte (the connect answer's value, a channel's
    // code, the EQ reset's channel) is cut when the bytes end after three.
    // The dump's reply 65 82 31 FF takes all the bytes after it (Kind::Dump).
    static Split split(const QByteArray &bytes);

    // Whether the bytes from `from` on are messages one after another up to
    // the end, the last of which may be cut off by the end of the read. With
    // firstWhole the first message must be whole, a status block that ends
    // with the read inside its meters counting as whole. No bytes after
    // `from`: true unless firstWhole.
    static bool messagesOnly(const QByteArray &bytes, int from = 0, bool firstWhole = false);
    // Whether the bytes from `from` on are whole messages of their own
    // lengths up to the end, the last one whole too.
    static bool wholeMessagesOnly(const QByteArray &bytes, int from);
};

#endif // MESSAGEFRAMING_H
