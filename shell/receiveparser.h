#ifndef RECEIVEPARSER_H
#define RECEIVEPARSER_H

#include <QByteArray>

class ReceiveParserHost;

// Interprets the blocks read from the mixer. A block is whatever arrived in
// one read: several messages, part of one, or a piece of the full data dump.
// Messages are recognised by fixed patterns and by the first bytes of the
// block; the records are updated here and the host is told what happened.
class ReceiveParser
{
public:
    explicit ReceiveParser(ReceiveParserHost *host);

    void parse(const QByteArray &block);

    // Drops a dump being collected (the link went down or a new connection
    // was confirmed).
    void resetDump();
    bool collectingDump() const { return collecting; }
    int collectedSize() const { return dumpBuffer.size(); }
    // The dump size the handshake's variant announces.
    static int expectedDumpSize();

private:
    void pathA(const QByteArray &block);
    void pathB(const QByteArray &block);
    void startDump(const QByteArray &data);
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
};

#endif // RECEIVEPARSER_H
