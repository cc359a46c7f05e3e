#ifndef RECEIVEPARSER_H
#define RECEIVEPARSER_H

#include <QByteArray>
#include <QList>

#include "messageframing.h"

class ReceiveParserHost;

// Interprets the reads from the mixer. A read is whatever arrived at once:
// several messages, the end of one begun in the read before, the start of
// one the next read goes on with, or a piece of the full data dump. Each
// read is split into the mixer's messages by their whole structure
// (MessageFraming), and each message is acted on once, in the order it
// came, by its own kind: bytes inside one message never count as another.
// The records are updated here and the host is told what happened.
//
// The dump's reply takes every byte after it. A first block of exactly
// either dump size is that dump; otherwise the dump takes the size the
// handshake's variant announces, and what follows it is split into the
// next messages. A dump the mixer cut short is known by its framing only:
// by bytes after its last byte that are not whole messages, or by a read of
// whole messages from its first byte while it is still being collected.
// Either is an overrun, and nothing of it is taken.
class ReceiveParser
{
public:
    explicit ReceiveParser(ReceiveParserHost *host);

    void parse(const QByteArray &block);

    // Drops all that belongs to a link that went down: a dump being
    // collected, a message begun at the end of a read, and the messages of
    // a read not yet acted on.
    void reset();
    bool collectingDump() const { return collecting || !heldDump.isEmpty(); }
    int collectedSize() const { return dumpBuffer.size(); }
    // The dump size the handshake's variant announces.
    static int expectedDumpSize();

private:
    // What the reads came to, in order, waiting to be acted on.
    enum class Step { Message, ApplyDump, Overrun };
    struct Pending {
        Step step = Step::Message;
        MessageFraming::Kind kind = MessageFraming::Kind::Reply;
        QByteArray bytes;
        bool startsRead = false; // the message is the first of its read
        bool collected = false;  // ApplyDump: the dump came in pieces
    };

    void take(const QByteArray &block);
    // startKnown: a message is known to start at the block's first byte.
    void takeMessages(const QByteArray &block, bool startKnown);
    void takeDump(const QByteArray &after);
    // The dump is whole; what follows it decides whether it is taken.
    void endDump(const QByteArray &dump, bool collected, const QByteArray &after);
    void dropDump();
    void overrun();
    void push(Step step, const QByteArray &bytes = QByteArray(), bool collected = false);
    void pushMessage(MessageFraming::Kind kind, const QByteArray &bytes, bool startsRead);
    void act(const Pending &p);
    static int dumpExtent(const QByteArray &after);
    void reply(const QByteArray &r, bool startsRead);
    void sceneRecallDone();
    void copyDone();
    void eqReset(int channel);
    void fxData(int module, const QByteArray &afterPattern);
    void syncFrame(const QByteArray &frame);
    void mp3Status(const QByteArray &s);

    ReceiveParserHost *host;
    // Reads not yet split. A notice the host opens runs an event loop in
    // which further reads arrive: they wait here until the messages before
    // them have been acted on.
    QList<QByteArray> reads;
    QList<Pending> pending;
    QByteArray dumpBuffer;
    bool collecting = false;
    // A whole dump followed only by a few bytes that begin no message: the
    // next read tells whether they were stray bytes.
    QByteArray heldDump;
    bool heldCollected = false;
    QByteArray heldTail;
    // Whether the next read begins where a message is known to start: the
    // first read of a link, or the last read ended after a whole message.
    bool startKnown = true;
    // A message the end of the last read cut, for the next read to finish.
    QByteArray carried;
    int carriedOwn = 0; // its bytes from the read it began in
    MessageFraming::Kind carriedKind = MessageFraming::Kind::Reply;
    // How much of it can be read as it stands, judged on all it got.
    int carriedAsIs = 0;
};

#endif // RECEIVEPARSER_H
