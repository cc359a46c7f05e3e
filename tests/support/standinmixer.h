#ifndef STANDINMIXER_H
#define STANDINMIXER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <type_traits>

#include "linkstatus.h"

class QIODevice;
class QTcpServer;
class QTimer;

// A stand-in for the mixer, for tests and for trying the program by hand.
// It parses every frame with its own parser (independent of the program's
// frame builders), checks checksums, keeps its own model of the mixer and
// answers with the mixer's reply patterns, one write per reply. It can be
// told to misbehave. Once it listens or opens a serial device it runs on a
// thread of its own, as a real mixer answers on time however busy the
// program's window is; every function may then be called from any thread
// and runs on the stand-in's (one with a parent stays on its creator's).
class StandInMixer : public QObject
{
    Q_OBJECT

public:
    enum class FrameKind { Param, Band, Copy, Command, SceneBlock, FxImportBlock, Identity, Bad };
    enum class Handshake { Normal, Wrong, Short, Silent };
    // Short: the dump ends dumpShortBy bytes early; ByteLost: one byte in
    // its middle is left out. Either way what follows (status blocks) is
    // all the program has to complete it with.
    enum class DumpMode { Normal, Overrun, Short, ByteLost };

    // The fields of one status block: levels, MP3 mode and state, times in
    // seconds, the names as their bytes, the meters. The total time goes
    // out only when the status is not 3 (recording), as the mixer sends it.
    struct StatusFields {
        quint8 levelA = 60, levelB = 50, mode = 1, status = 2;
        quint16 fileCount = 3, currentFile = 1, elapsed = 0, total = 180;
        QByteArray folder = "MUSIC", song = "Track 1.mp3";
        QByteArray meters = QByteArray(56, 0); // the first 56 bytes are sent, padded with 0
    };

    struct ReceivedFrame {
        qint64 nsecs = 0; // since the stand-in was created
        FrameKind kind = FrameKind::Bad;
        QByteArray bytes;
        bool checksumOk = true;
    };

    // One channel of the model, in the mixer's own terms.
    struct Strip {
        quint8 fader = 0, mute = 0, pfl = 0, lowCutType = 0, highCutType = 0, eqSwitch = 0;
        quint8 band1Shape = 0, band5Shape = 0, gate[4] = {}, gateSwitch = 0, comp[4] = {};
        quint8 compSwitch = 0, delay = 0, delayRight = 0, phase = 0, mf = 0, pan = 0, gain = 0;
        quint8 phantom = 0, fxSend[4] = {}, auxSend[5] = {}, auxPrePost[5] = {}, subSend[4] = {};
        quint8 toMainL = 0, toMainR = 0, linkByte = 0x64;
        quint8 eqGain[31], eqQ[31];
        quint16 lowCut = 0, highCut = 0, eqFreq[31];
        quint8 presetId = 0, blockType[5] = {}, fxBlocks[41] = {};
        Strip();
    };

    // How long a test waits for an exchange with the stand-in to settle:
    // past the link's own longest wait (a frame's reply may take 20 s before
    // the link gives up on it), so that the program's verdict comes before
    // the test gives up, and half a minute more for a machine busy with
    // other builds. Waits end as soon as their condition holds.
    static constexpr int kExchangeWait = Watchdog::kBusyIntervalMs + 30000;

    explicit StandInMixer(int variant = 0, QObject *parent = nullptr);
    ~StandInMixer() override;

    // Listens on 127.0.0.1 (port 0: any free port). Returns false on error.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // Opens a serial device (a pty end) at 115200 8N1 instead.
    bool openSerial(const QString &path);
    void closeTransport();
    bool hasPeer() const;

    int variant() const { return onOwnThread([this] { return deviceVariant; }); }
    void setVariant(int v) { onOwnThread([=] { deviceVariant = v; }); }
    void setHandshake(Handshake h) { onOwnThread([=] { handshake = h; }); }
    void setSilent(bool s) { onOwnThread([=] { silent = s; }); }
    void dropNextAcks(int count) { onOwnThread([=] { acksToDrop = count; }); }
    void splitNextReply(int delayMs = 300) { onOwnThread([=] { splitDelay = delayMs; splitNext = true; }); }
    // The next reply goes out embedded between these bytes, in one write.
    void wrapNextReply(const QByteArray &before, const QByteArray &after);
    void setDumpMode(DumpMode m) { onOwnThread([=] { dumpMode = m; }); }
    void setDumpShortBy(int bytes) { onOwnThread([=] { dumpShortBy = bytes; }); }
    // On: no frame is acknowledged, while the status blocks go on.
    void setRepliesWithheld(bool on) { onOwnThread([=] { repliesWithheld = on; }); }
    // The answer to the data request goes out between two status blocks,
    // all in one write, as a mixer that reports while it dumps sends it.
    void setStatusAroundDump(bool on) { onOwnThread([=] { statusAroundDump = on; }); }
    // The answer to the data request is followed by this many status
    // blocks in the same write (after the one of setStatusAroundDump).
    void setStatusBlocksAfterDump(int count) { onOwnThread([=] { statusAfterDump = count; }); }
    // The answer to the data request ends, after its status blocks, with a
    // sync list of these entries (each: ch, code, values...) in the same
    // write; the model takes them as the list goes out.
    void setSyncListAfterDump(const QList<QByteArray> &entries) { onOwnThread([=] { syncAfterDump = entries; }); }
    // Every answer to the data request goes out ms after the request, as a
    // mixer busy loading a scene starts its dump late; 0: at once. Status
    // blocks go on meanwhile.
    void setDumpDelay(int ms) { onOwnThread([=] { dumpDelay = ms; }); }
    // The answer to the data request goes out in two writes, delayMs apart,
    // the first ending n bytes (1..3) into its reply 65 82 31 FF, so that a
    // read boundary falls inside the reply.
    void splitDumpReplyAt(int n, int delayMs = 250) { setDumpAnswerPieces({qBound(1, n, 3)}, delayMs); }
    // The answer to the data request goes out in pieces, cut at these
    // offsets (from the first byte of its reply), delayMs apart, and no
    // status block goes out from the first piece until delayMs after the
    // last: each piece comes in a read of its own. No offsets: the answer
    // in one write, alone in its read. A delay of 0 turns this off.
    void setDumpAnswerPieces(const QList<int> &offsets, int delayMs)
    {
        onOwnThread([=] { dumpCuts = offsets; dumpCutDelay = delayMs; });
    }
    // The dump is laid out as for this variant, whatever the handshake
    // named; -1: the handshake's.
    void setDumpVariant(int v) { onOwnThread([=] { dumpVariant = v; }); }
    // The next reply goes out ms later (a DSP report that follows it, too).
    void delayNextReply(int ms) { onOwnThread([=] { replyDelay = ms; }); }
    void setDspReadyDelay(int ms) { onOwnThread([=] { dspReadyDelay = ms; }); }
    // Status block period once the program has connected; 0 turns it off.
    void setKeepAliveInterval(int ms);
    // Off: every status block repeats the previous one (levels and meters
    // stand still), as a mixer with no signal sends them.
    void setMetersMoving(bool moving) { onOwnThread([=] { metersMoving = moving; }); }
    void setVerbose(bool v) { onOwnThread([=] { verbose = v; }); }
    // The MP3 state, times and names of every status block from now on;
    // its levels, mode and meters go on following the stand-in's own.
    void setMp3Fields(const StatusFields &f) { onOwnThread([=] { mp3Fields = f; }); }
    // These bytes go out behind every write from now on, in the same write
    // (answers, the dump, status blocks, reports, sync lists), as a serial
    // bridge that adds a byte behind each write sends them; a write in
    // pieces gets them behind its last. sendRaw adds none. Empty: none.
    void setTrailingBytes(const QByteArray &bytes) { onOwnThread([=] { trailing = bytes; }); }

    // Reports the mixer sends by itself.
    // Each entry: ch, code, values...; before goes out in front of the
    // frames, in the same write.
    void sendSyncList(const QList<QByteArray> &entries, const QByteArray &before = QByteArray());
    void sendDeviceQuery();
    // After a status block in the same write, or alone.
    void sendDisconnectReport(bool afterStatusBlock = true);
    void sendStatusBlock();
    void sendRaw(const QByteArray &bytes);
    // The status block the keep-alive sends next, for a test to place in a
    // write of its own choosing (wrapNextReply).
    QByteArray nextStatusBlock() const;

    QList<ReceivedFrame> frames() const { return onOwnThread([this] { return received; }); }
    QList<ReceivedFrame> framesOf(FrameKind kind) const;
    void clearFrames();
    QByteArray stray() const { return onOwnThread([this] { return strayBytes; }); }
    QStringList errorList() const { return onOwnThread([this] { return errors; }); }
    int handshakesAnswered() const { return onOwnThread([this] { return handshakes; }); }
    int probesReceived() const { return onOwnThread([this] { return probes; }); }
    // When each reply was written (the clock of frames()), oldest first.
    QList<qint64> replyNsecs() const { return onOwnThread([this] { return replyAt; }); }
    // The clock of the time stamps in frames().
    qint64 clockNsecs() const { return clock.nsecsElapsed(); }
    bool programConnected() const { return onOwnThread([this] { return connectedFlag; }); }

    // The model, as the dump lays it out.
    QByteArray buildDump() const;      // without 65 82 31 FF, size by variant
    QByteArray buildScene() const;     // 3353 bytes
    QByteArray buildFxModule(int ch) const; // 76 bytes, ch 34-37
    // One value of the model by frame code; sub is the band, the block, or
    // for effect block parameters (0x3E) block << 8 | parameter.
    int value(int ch, int code, int sub = 0) const;
    // Gives every field of the model a value of its own (neighbours always
    // differ), so that a reader taking a field from the wrong place shows.
    void fillDistinct(int seed);
    Strip strip(int ch) const { return onOwnThread([=] { return strips[ch]; }); }
    // Changes the model as a parameter frame with these value bytes would,
    // with nothing sent: the state the next dump reports.
    void setParam(int ch, int code, const QByteArray &values)
    {
        onOwnThread([=] { applyParam(ch, code, values); });
    }
    // For a test to set fields of the model to values of its choosing.
    void setStrip(int ch, const Strip &s) { onOwnThread([=] { strips[ch] = s; }); }
    // The size of every status block this stand-in sends with the MP3
    // fields it starts with.
    static int statusBlockSize();
    // A status block as this stand-in sends it; phase moves its levels.
    static QByteArray buildStatusBlock(int phase = 0);
    // A status block with these fields, 39 B5 00 first; a recording's
    // block carries no total time.
    static QByteArray statusBlock(const StatusFields &f);
    // The dump's settings after the mutes and PFLs: last scene, play and
    // record device, foot switches 1 and 2, MP3 mode, then mix-to-main 1-9.
    QByteArray dumpSettings() const;

    // Frame helpers for tests, built here from the layouts.
    static QByteArray header();
    static QByteArray paramFrame(int ch, int code, const QByteArray &values);
    static QByteArray commandFrame(int command, int value);
    static QByteArray reply(int ch, int code = -1);

signals:
    void frameReceived(int index);
    void peerConnected();

private slots:
    void onNewConnection();
    void onReadyRead();
    void onKeepAlive();

private:
    // Runs f on the stand-in's thread (directly when called there) and
    // returns its result.
    template<typename F>
    auto onOwnThread(F f) const -> decltype(f())
    {
        if (!elsewhere())
            return f();
        auto *self = const_cast<StandInMixer *>(this);
        using Result = decltype(f());
        if constexpr (std::is_void_v<Result>) {
            QMetaObject::invokeMethod(self, f, Qt::BlockingQueuedConnection);
        } else {
            Result result{};
            QMetaObject::invokeMethod(self, [&] { result = f(); }, Qt::BlockingQueuedConnection);
            return result;
        }
    }
    void startOwnThread();
    // Called on another thread than the stand-in's.
    bool elsewhere() const;
    void attach(QIODevice *dev);
    void parse();
    void record(FrameKind kind, const QByteArray &bytes, bool ok);
    void handleFrame(FrameKind kind, const QByteArray &f);
    void applyParam(int ch, int code, const QByteArray &values);
    void sendReply(const QByteArray &bytes);
    void sendDumpAnswer(const QByteArray &answer);
    void writePieces(QList<QByteArray> pieces, bool keepingAlive);
    QByteArray syncListFrames(const QList<QByteArray> &entries);
    // One write: the bytes, then the trailing bytes.
    void writeOut(const QByteArray &bytes);
    // One write of exactly these bytes.
    void writeRaw(const QByteArray &bytes);
    template<typename F8, typename F16> void walkScene(bool dump, F8 f8, F16 f16) const;
    template<typename F8, typename F16> void walkModule(int ch, bool withPreset, F8 f8, F16 f16) const;
    void unpackScene(const QByteArray &block);
    void unpackModule(int ch, const QByteArray &block);
    void resetEq(int ch);

    int deviceVariant;
    Handshake handshake = Handshake::Normal;
    DumpMode dumpMode = DumpMode::Normal;
    int dumpShortBy = 100;
    bool repliesWithheld = false;
    bool silent = false;
    int acksToDrop = 0;
    bool splitNext = false;
    int splitDelay = 300;
    QByteArray wrapBefore, wrapAfter;
    bool wrapNext = false;
    int dspReadyDelay = 400;
    bool statusAroundDump = false;
    int statusAfterDump = 0;
    QList<QByteArray> syncAfterDump;
    StatusFields mp3Fields;
    int dumpDelay = 0;
    QList<int> dumpCuts;
    int dumpCutDelay = 0;
    int dumpVariant = -1;
    int replyDelay = 0;
    int probes = 0;
    QList<qint64> replyAt;
    bool verbose = false;
    bool connectedFlag = false;
    int handshakes = 0;
    int meterPhase = 0;
    bool metersMoving = true;
    QByteArray trailing;

    QThread *ownThread = nullptr;
    QTcpServer *server = nullptr;
    QIODevice *io = nullptr;
    QTimer *keepAlive = nullptr;
    int keepAliveMs = 1000;
    QByteArray inbuf;
    QByteArray strayBytes;
    QStringList errors;
    QList<ReceivedFrame> received;
    QElapsedTimer clock;

    // The mixer model: one strip per channel plus the globals of the dump.
    Strip *strips;
    quint8 lastScene = 0, playDevice = 0, recordDevice = 0, foot1 = 0, foot2 = 0, mp3Mode = 0;
    quint8 mixToMain[9] = {};
    QHash<int, QByteArray> storedScenes;
    QHash<int, QByteArray> storedPresets; // (ch << 8 | slot) -> module
};

#endif // STANDINMIXER_H
