#ifndef RECEIVEPARSER_H
#define RECEIVEPARSER_H

#include <QByteArray>

class ReceiveParserHost;

// Interprets the blocks read from the mixer. A block is whatever arrived in
// one read: several messages, part of one, or a piece of the full data dump.
// Messages are recognised by fixed patterns and by the first bytes of the
// block; the records are updated here and the host is told what happened.
// The dump's reply is found wherever it starts, also when read boundaries
// fall inside it. A first block of exactly either dump size is that dump;
// otherwise the dump takes the size the handshake's variant announces, and
// what follows it is parsed as the next messages. A dump the mixer cut
// short is known by its framing only: by bytes after its last byte that
// are not whole messages, or by a read of whole messages from its first
// byte while it is still being collected. Either is an overrun, and nothing
// of it is taken.
class ReceiveParser
{
public:
    explicit ReceiveParser(ReceiveParserHost *host);

    void parse(const QByteArray &block);

    // Drops a dump being collected (a new connection was confirmed).
    void resetDump();
    // Drops all that belongs to a link that went down: a dump being
    // collected, a message begun at the end of a read, and the messages of
    // a read not yet handled.
    void reset();
    bool collectingDump() const { return collecting; }
    int collectedSize() const { return dumpBuffer.size(); }
    // The dump size the handshake's variant announces.
    static int expectedDumpSize();

private:
    QByteArray collect(const QByteArray &block);
    void scan(const QByteArray &block);
    static int dumpExtent(const QByteArray &after);
    void dumpReplyFound(const QByteArray &before, const QByteArray &after);
    void messages(const QByteArray &block);
    // A block that begins with a reply (65 82) and holds no status block:
    // its first reply decides.
    bool replyAtStart(const QByteArray &block);
    // Any other block: searched for the reply patterns in their order.
    void patternSearch(const QByteArray &block);
    bool firstReplyPattern(const QByteArray &block);
    void overrun();
    void applyDump(const QByteArray &dump, bool collected);
    void sceneRecallDone();
    void copyDone();
    void eqReset(int channel);
    void fxData(int module, const QByteArray &afterPattern);
    void syncList(const QByteArray &s, int *rest);
    void mp3Status(const QByteArray &s);

    ReceiveParserHost *host;
    QByteArray mp3StatusPattern;
    QByteArray deviceQueryPattern;
    QByteArray fxDataPatterns[4];
    QByteArray fxStoredPatterns[4];
    QByteArray sceneStoredPattern;
    QByteArray connectPattern;
    QByteArray copyDonePattern;
    QByteArray eqResetPattern;
    QByteArray sceneDonePattern;
    QByteArray reloadPattern;
    QByteArray dumpStartPattern;
    QByteArray dspReadyPattern;
    QByteArray syncHeaderPattern;
    QByteArray dumpBuffer;
    bool collecting = false;
    // The end of the last blocks when it is the start of the dump's reply.
    QByteArray carried;
    // Counts resetDump calls, so a dump dropped by the host while the bytes
    // in front of its reply were acted on is not applied after all.
    unsigned dumpGeneration = 0;
};

#endif // RECEIVEPARSER_H
