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
    // The most bytes that begin no message which may stand between two
    // messages where the start is not known: a bridge's CR LF or a few stray
    // bytes, not the inside of some other message.
    static constexpr int kStrayRun = 4;

    // A run of bytes split into messages: whole ones in order, bytes that
    // begin none skipped, and the start of one the end of the bytes cut.
    struct Split {
        QVector<Message> messages;
        int skipped = 0;
        // Where the message cut by the end of the bytes begins; -1: none.
        int cutFrom = -1;
        Kind cutKind = Kind::Reply;
        // How much of the cut message can be decoded as it stands (0: none):
        // a status block up to its missing meters, a sync frame without its
        // checksum, effect data with their 76 bytes but fewer than their
        // length byte promised.
        int cutAsIs = 0;
        // Whether the bytes end where a message is known to start: after a
        // whole message, not among skipped bytes.
        bool endsKnown = true;
    };

    // Splits a run of the mixer's bytes. From a position where a message is
    // known to start (startKnown at the first byte; the byte after each
    // whole message) the bytes are taken message by message, and a byte that
    // begins no message is skipped. After skipped bytes the start is not
    // known: messages begin again only where whole messages follow to the
    // end of the bytes, with at most kStrayRun bytes that begin no message
    // between them, so that nothing inside another message is taken for
    // one. Where replies of three or four bytes allow more than one reading,
    // the one that skips fewest bytes wins, the shorter reply first. A reply
    // whose meaning needs its fourth byte (the connect answer's value, a
    // channel's code, the EQ reset's channel) is cut when the bytes end
    // after three. The dump's reply 65 82 31 FF takes all the bytes after it
    // (Kind::Dump).
    static Split split(const QByteArray &bytes, bool startKnown = true);

    // What the bytes from `from`, where a dump ended, say of it: the mixer's
    // next messages follow (none at all, or messages up to the end as
    // split() finds them where the start is not known, the first of them
    // whole where bytes that begin no message stand in front of it), or
    // not, or not yet: up to kStrayRun bytes that begin no message, perhaps
    // a message the end cuts behind them, which the next read may show to
    // be a bridge's stray bytes or the rest of the dump.
    enum class DumpEnd { Messages, Undecided, NotMessages };
    static DumpEnd afterDump(const QByteArray &bytes, int from);
    // Whether a whole message of its own length begins at `from` (not one
    // that takes every byte to the end, nor one the end cuts), followed by
    // messages up to the end, at most kStrayRun bytes that begin no message
    // between two of them, the last perhaps cut.
    static bool wholeMessageFollows(const QByteArray &bytes, int from);
    // Whether the bytes from `from` on are whole messages of their own
    // lengths up to the end, the last one whole too.
    static bool wholeMessagesOnly(const QByteArray &bytes, int from);
};

#endif // MESSAGEFRAMING_H
