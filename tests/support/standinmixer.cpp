/*
 * Emulates the mixer end of the link for tests: it listens on a local TCP port or opens a serial
 * port, splits the incoming bytes into frames, keeps per-channel strip state and answers in
 * configurable ways. Bytes go from onReadyRead into parse, which classifies, checksums and records
 * each frame, then into handleFrame, which changes state through applyParam, unpackScene or
 * unpackModule and builds the reply. Replies leave through sendReply or sendDumpAnswer, then
 * writeOut, which appends the trailing bytes, then writeRaw. walkScene and walkModule state each
 * byte layout once, for the builders and the unpackers alike. Public calls made from another
 * thread pass themselves to onOwnThread; startOwnThread creates that thread on the first listen or
 * openSerial.
 */
#include "standinmixer.h"

#include <QDebug>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "devicecheck.h"

namespace {
// Six bytes that open every framed message; header() copies exactly six bytes, so the string's
// terminator is never part of a frame.
const char kHeader[] = "\xC5g5110";
// Bytes in a scene block after its 8-byte header; unpackScene refuses any other size, and parse
// expects 8 + 3353 bytes for a scene frame.
constexpr int kSceneSize = 3353;
// Bytes in one effect module as walkModule lays it out; unpackModule refuses any other size.
constexpr int kModuleSize = 76;
// Dump lengths after truncation: index 1 for variant 1, index 0 for any other variant.
constexpr int kDumpSize[2] = {3444, 3540};
// The effect blocks in one module: switch byte then parameters.
constexpr int kBlockStart[5] = {0, 5, 14, 20, 32};
// Parameters per block, not counting the switch byte: each start plus 1 plus its count gives the
// next start, e.g. 5 + 1 + 8 = 14, and the last block ends at 32 + 1 + 8 = 41.
constexpr int kBlockParams[5] = {4, 8, 5, 11, 8};
constexpr quint8 kEqGainFlat = 120; // 0 dB
constexpr quint8 kEqQDefault = 14;

// Sum modulo 256; frames carry this sum of every byte from offset 7, the channel, up to the
// checksum byte.
quint8 sum8(const QByteArray &b, int from, int to) // [from, to)
{
    quint8 s = 0;
    for (int i = from; i < to; ++i)
        s = quint8(s + quint8(b.at(i)));
    return s;
}
} // namespace

// Declared ahead because the dump and keep-alive paths below use it; without mp3 fields it builds
// from default-constructed StatusFields.
static QByteArray phaseStatusBlock(int phase, quint8 mode, const StandInMixer::StatusFields &mp3 = {});

// Every band starts flat with the default Q; frequencies rise by 40 from 100, so band 0 is 100 and
// band 30 is 1300.
StandInMixer::Strip::Strip()
{
    for (int b = 0; b < 31; ++b) {
        eqGain[b] = kEqGainFlat;
        eqQ[b] = kEqQDefault;
        eqFreq[b] = quint16(100 + 40 * b);
    }
}

// strips is a raw array of 48 owned by this object and freed with delete[] in the destructor.
StandInMixer::StandInMixer(int variant, QObject *parent)
    : QObject(parent), deviceVariant(variant), strips(new Strip[48])
{
    // Received frames and reply times are stamped in nanoseconds since this start.
    clock.start();
    keepAlive = new QTimer(this);
    connect(keepAlive, &QTimer::timeout, this, &StandInMixer::onKeepAlive);
    for (int ch = 0; ch < 48; ++ch)
        strips[ch].fader = quint8(ch * 5); // distinct values to spot misplaced bytes
}

StandInMixer::~StandInMixer()
{
    if (ownThread) {
        // Back to the thread that ends it, its sockets closed, before its
        // own thread stops.
        QThread *ending = QThread::currentThread();
        onOwnThread([this, ending] {
            closeTransport();
            moveToThread(ending);
        });
        // The worker is quit and joined before deletion, only after the queued close and move have
        // run on it.
        ownThread->quit();
        ownThread->wait();
        delete ownThread;
    } else {
        closeTransport();
    }
    delete[] strips;
}

// Creates the worker at most once, and only for an object without a parent called from its current
// thread, which is what QObject::moveToThread requires.
void StandInMixer::startOwnThread()
{
    if (ownThread || parent() || QThread::currentThread() != thread())
        return;
    ownThread = new QThread;
    ownThread->setObjectName(QStringLiteral("stand-in"));
    moveToThread(ownThread);
    ownThread->start();
}

bool StandInMixer::elsewhere() const
{
    return QThread::currentThread() != thread();
}

QByteArray StandInMixer::header() { return QByteArray(kHeader, 6); }

// Header, length = value count + 3 (channel, code, checksum), channel, code, values, checksum.
// Example: two values give length 5 and a 12-byte frame, which parse reads as a Param frame of 7 +
// 5 bytes; so only 1 to 4 values fit the Param range.
QByteArray StandInMixer::paramFrame(int ch, int code, const QByteArray &values)
{
    QByteArray f = header();
    f.append(char(values.size() + 3));
    f.append(char(ch));
    f.append(char(code));
    f.append(values);
    f.append(char(sum8(f, 7, f.size())));
    return f;
}

// Header, length 2, command, value, and no checksum; parse takes any length-2 frame as a 9-byte
// Command.
QByteArray StandInMixer::commandFrame(int command, int value)
{
    QByteArray f = header();
    f.append(char(2));
    f.append(char(command));
    f.append(char(value));
    return f;
}

// Acknowledgements are the two lead bytes, the channel or command, and the code only when it is
// not negative.
QByteArray StandInMixer::reply(int ch, int code)
{
    QByteArray r("\x65\x82", 2);
    r.append(char(ch));
    if (code >= 0)
        r.append(char(code));
    return r;
}

// Re-entering through onOwnThread runs the whole body on the worker; the old transport is closed
// first and the server binds to loopback only.
bool StandInMixer::listen(quint16 port)
{
    startOwnThread();
    if (elsewhere())
        return onOwnThread([&] { return listen(port); });
    closeTransport();
    server = new QTcpServer(this);
    connect(server, &QTcpServer::newConnection, this, &StandInMixer::onNewConnection);
    return server->listen(QHostAddress::LocalHost, port);
}

quint16 StandInMixer::port() const
{
    // Zero while no server exists.
    return onOwnThread([this] { return server ? server->serverPort() : quint16(0); });
}

// A failed open records the error and deletes the port without attaching it; line settings are
// applied after opening.
bool StandInMixer::openSerial(const QString &path)
{
    startOwnThread();
    if (elsewhere())
        return onOwnThread([&] { return openSerial(path); });
    closeTransport();
    auto *sp = new QSerialPort(this);
    sp->setPortName(path);
    if (!sp->open(QIODevice::ReadWrite)) {
        errors << QStringLiteral("cannot open %1: %2").arg(path, sp->errorString());
        delete sp;
        return false;
    }
    sp->setBaudRate(QSerialPort::Baud115200);
    sp->setDataBits(QSerialPort::Data8);
    sp->setParity(QSerialPort::NoParity);
    sp->setStopBits(QSerialPort::OneStop);
    sp->setFlowControl(QSerialPort::NoFlowControl);
    attach(sp);
    return true;
}

// io is disconnected from this before closing, so none of its signals reach the slots while it
// goes away; input and connected state are cleared so the next peer starts fresh.
void StandInMixer::closeTransport()
{
    if (elsewhere())
        return onOwnThread([&] { closeTransport(); });
    keepAlive->stop();
    if (io) {
        io->disconnect(this);
        io->close();
        io->deleteLater();
        io = nullptr;
    }
    if (server) {
        server->close();
        server->deleteLater();
        server = nullptr;
    }
    inbuf.clear();
    connectedFlag = false;
}

bool StandInMixer::hasPeer() const
{
    if (elsewhere())
        return onOwnThread([&] { return hasPeer(); });
    // A TCP socket counts only while connected, any other device while open.
    if (auto *s = qobject_cast<QTcpSocket *>(io))
        return s->state() == QAbstractSocket::ConnectedState;
    return io && io->isOpen();
}

void StandInMixer::attach(QIODevice *dev)
{
    io = dev;
    // Leftover bytes are dropped so a previous peer's partial frame never joins the new peer's
    // input.
    inbuf.clear();
    connect(io, &QIODevice::readyRead, this, &StandInMixer::onReadyRead);
    emit peerConnected();
}

void StandInMixer::onNewConnection()
{
    // Drains every pending connection, so when several are queued only the last one stays
    // attached.
    while (QTcpSocket *s = server->nextPendingConnection()) {
        // One program at a time: a new connection replaces the old one.
        if (io) {
            io->disconnect(this);
            io->deleteLater();
        }
        keepAlive->stop();
        connectedFlag = false;
        s->setParent(this);
        // Acts only while s is still the attached device, so a replaced socket cannot stop its
        // successor's keep-alive.
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            if (io == s) {
                keepAlive->stop();
                connectedFlag = false;
            }
        });
        attach(s);
    }
}

void StandInMixer::onReadyRead()
{
    if (!io)
        return;
    // Frames split across reads join up in inbuf before parse looks at them.
    inbuf.append(io->readAll());
    parse();
}

// Applies to one reply only: sendReply wraps the next reply it writes and then clears the flag;
// dump answers are never wrapped.
void StandInMixer::wrapNextReply(const QByteArray &before, const QByteArray &after)
{
    if (elsewhere())
        return onOwnThread([&] { wrapNextReply(before, after); });
    wrapBefore = before;
    wrapAfter = after;
    wrapNext = true;
}

void StandInMixer::setKeepAliveInterval(int ms)
{
    if (elsewhere())
        return onOwnThread([&] { setKeepAliveInterval(ms); });
    keepAliveMs = ms;
    // Zero or less stops status blocks; a positive interval starts at once only when already
    // connected, otherwise when command 0x30 with 0x7F arrives.
    if (ms <= 0)
        keepAlive->stop();
    else if (connectedFlag)
        keepAlive->start(ms);
}

QList<StandInMixer::ReceivedFrame> StandInMixer::framesOf(FrameKind kind) const
{
    if (elsewhere())
        return onOwnThread([&] { return framesOf(kind); });
    QList<ReceivedFrame> out;
    // Keeps the order of arrival.
    for (const ReceivedFrame &f : received)
        if (f.kind == kind)
            out << f;
    return out;
}

void StandInMixer::clearFrames()
{
    // Runs on the worker unconditionally; strip state and pending input are left as they are.
    onOwnThread([this] {
        received.clear();
        strayBytes.clear();
        errors.clear();
        replyAt.clear();
    });
}

void StandInMixer::record(FrameKind kind, const QByteArray &bytes, bool ok)
{
    ReceivedFrame f;
    f.nsecs = clock.nsecsElapsed();
    f.kind = kind;
    f.bytes = bytes;
    f.checksumOk = ok;
    received << f;
    if (verbose) {
        // Indexed by int(kind), so the names must follow the FrameKind values in declaration
        // order.
        static const char *const names[] = {"param", "band", "copy", "command", "scene block",
                                            "effect import", "identity", "bad"};
        qInfo().noquote() << "received" << names[int(kind)] << (ok ? "" : "BAD CHECKSUM")
                          << bytes.left(24).toHex(' ') << (bytes.size() > 24 ? "..." : "");
    }
    // The index sent is the frame's position in received.
    emit frameReceived(received.size() - 1);
}

// Splits the input into frames. Incomplete frames wait for more bytes;
// bytes that start nothing known are kept as stray bytes.
void StandInMixer::parse()
{
    const QByteArray hdr = header();
    while (!inbuf.isEmpty()) {
        const quint8 b0 = quint8(inbuf.at(0));
        // With only the first probe byte present parsing waits; if the second byte differs, the
        // byte goes on to the checks below.
        if (b0 == DeviceCheck::kProbe[0]) {
            if (inbuf.size() < 2)
                return;
            if (quint8(inbuf.at(1)) == DeviceCheck::kProbe[1]) {
                inbuf.remove(0, 2);
                ++probes;
                // Probes are always counted. Silent mode or the Silent handshake answers nothing,
                // Wrong answers two zero bytes, Normal answers the identity byte plus the variant
                // byte, and any other handshake sends the identity byte alone.
                if (silent || handshake == Handshake::Silent)
                    continue;
                ++handshakes;
                QByteArray answer;
                if (handshake == Handshake::Wrong)
                    answer = QByteArray("\x00\x00", 2);
                else {
                    answer.append(char(DeviceCheck::kIdentByte));
                    if (handshake == Handshake::Normal)
                        answer.append(char(deviceVariant == 1 ? DeviceCheck::kVariant1
                                                             : DeviceCheck::kVariant0));
                }
                writeOut(answer);
                continue;
            }
        }
        // An identity pair from the program is recorded but never answered.
        if (b0 == DeviceCheck::kIdentByte) {
            if (inbuf.size() < 2)
                return;
            const quint8 v = quint8(inbuf.at(1));
            if (v == DeviceCheck::kVariant0 || v == DeviceCheck::kVariant1) {
                record(FrameKind::Identity, inbuf.left(2), true);
                inbuf.remove(0, 2);
                continue;
            }
        }
        // A partial header waits for more bytes; a mismatch within the first six drops a single
        // byte, so a header starting one byte later is still found.
        if (b0 == quint8(hdr.at(0))) {
            const int have = qMin(inbuf.size(), 6);
            if (inbuf.left(have) != hdr.left(have)) {
                strayBytes.append(inbuf.at(0));
                inbuf.remove(0, 1);
                continue;
            }
            if (inbuf.size() < 8)
                return;
            // The length byte and byte 7 pick the kind, e.g. 0xFF with 0x32 is a scene block of 8
            // + 3353 = 3361 bytes.
            const quint8 len = quint8(inbuf.at(6));
            const quint8 b7 = quint8(inbuf.at(7));
            int total = 0;
            FrameKind kind = FrameKind::Bad;
            if (len == 0xFF && b7 == 0x32) {
                total = 8 + kSceneSize;
                kind = FrameKind::SceneBlock;
            } else if (len == 0xFF && b7 == 0x43) {
                total = 9 + kModuleSize;
                kind = FrameKind::FxImportBlock;
            } else if (len == 2) {
                total = 9;
                kind = FrameKind::Command;
            } else if (len == 4 && b7 == 0x41) {
                total = 11;
                kind = FrameKind::Copy;
            } else if (len >= 4 && len <= 7) {
                total = 7 + len;
                kind = FrameKind::Param;
            } else if (len == 8) {
                total = 15;
                kind = FrameKind::Band;
            } else {
                errors << QStringLiteral("bad frame length %1").arg(len);
                record(FrameKind::Bad, inbuf.left(8), false);
                inbuf.remove(0, 1);
                continue;
            }
            if (inbuf.size() < total)
                return;
            const QByteArray f = inbuf.left(total);
            inbuf.remove(0, total);
            bool ok = true;
            // Only Param, Band and Copy frames carry a checksum; Command, scene and import frames
            // are taken as received.
            if (kind == FrameKind::Param || kind == FrameKind::Band || kind == FrameKind::Copy)
                ok = sum8(f, 7, total - 1) == quint8(f.at(total - 1));
            if (kind == FrameKind::Band && quint8(f.at(8)) != 0x0B) {
                ok = false;
                errors << QStringLiteral("band frame with code %1").arg(quint8(f.at(8)));
            }
            record(kind, f, ok);
            // Rejected frames stay recorded but are neither applied nor answered.
            if (!ok) {
                errors << QStringLiteral("checksum error in %1").arg(QString::fromLatin1(f.toHex(' ')));
                continue;
            }
            handleFrame(kind, f);
            continue;
        }
        strayBytes.append(inbuf.at(0));
        inbuf.remove(0, 1);
    }
}

void StandInMixer::handleFrame(FrameKind kind, const QByteArray &f)
{
    // Unsigned byte at offset i of the frame.
    auto u = [&f](int i) { return int(quint8(f.at(i))); };
    QByteArray answer;
    bool dspReady = false;
    bool dumpAnswer = false;
    switch (kind) {
    case FrameKind::Command: {
        const int cmd = u(7), v = u(8);
        // Every command is acknowledged with its command byte; 0x30, 0x31 and 0x43 also echo the
        // value.
        answer = reply(cmd);
        switch (cmd) {
        case 0x30:
            answer.append(char(v));
            // Only value 0x7F counts as connected; any other value stops the keep-alive.
            connectedFlag = v == 0x7F;
            if (connectedFlag && keepAliveMs > 0)
                keepAlive->start(keepAliveMs);
            else
                keepAlive->stop();
            break;
        case 0x31:
            answer.append(char(v));
            if (v == 0xFF) {
                // A non-negative dumpVariant changes only the dump's layout; the handshake variant
                // is restored so later probe answers keep it.
                const int handshakeVariant = deviceVariant;
                if (dumpVariant >= 0)
                    deviceVariant = dumpVariant;
                QByteArray dump = buildDump();
                deviceVariant = handshakeVariant;
                // Applied after building: Overrun adds 100 bytes, Short chops dumpShortBy from the
                // end, ByteLost removes the middle byte, e.g. index 1722 of 3444.
                if (dumpMode == DumpMode::Overrun)
                    dump.append(QByteArray(100, '\x11'));
                else if (dumpMode == DumpMode::Short)
                    dump.chop(dumpShortBy);
                else if (dumpMode == DumpMode::ByteLost)
                    dump.remove(dump.size() / 2, 1);
                answer.append(dump);
                dumpAnswer = true;
            }
            break;
        case 0x33:
            // Stores a snapshot of the current scene under the value; the answer is the bare
            // acknowledgement.
            storedScenes.insert(v, buildScene());
            break;
        case 0x34:
            // Loads the scene only if one was stored, but remembers the number and schedules the
            // ready message either way.
            if (storedScenes.contains(v))
                unpackScene(storedScenes.value(v));
            lastScene = quint8(v);
            dspReady = true;
            break;
        case 0x43:
            answer.append(char(v));
            resetEq(v);
            break;
        default:
            break;
        }
        break;
    }
    case FrameKind::Copy: {
        const int src = u(8), dst = u(9);
        answer = reply(0x41);
        if (src < 48 && dst < 48) {
            // Copies the whole strip but keeps the destination's mute, pfl, fader and link byte.
            Strip keep = strips[dst];
            strips[dst] = strips[src];
            strips[dst].mute = keep.mute;
            strips[dst].pfl = keep.pfl;
            strips[dst].fader = keep.fader;
            strips[dst].linkByte = keep.linkByte;
        } else {
            errors << QStringLiteral("copy %1 to %2 refused").arg(src).arg(dst);
        }
        break;
    }
    case FrameKind::SceneBlock:
        // mid(8) drops header, length and the 0x32 byte.
        unpackScene(f.mid(8));
        answer = reply(0xFF, 0x32);
        dspReady = true;
        break;
    case FrameKind::FxImportBlock: {
        const int ch = u(8);
        // Only effect channels 34 to 37 take imports; others log an error but are still
        // acknowledged.
        if (ch >= 34 && ch <= 37)
            unpackModule(ch, f.mid(9));
        else
            errors << QStringLiteral("effect import for channel %1").arg(ch);
        answer = reply(0xFF, 0x43);
        break;
    }
    case FrameKind::Band: {
        // Offsets: 7 channel, 8 code, 9 band, 10 Q, 11 gain, 12 and 13 frequency, high byte first.
        const int ch = u(7), band = u(9);
        if (ch < 48 && band < 31) {
            strips[ch].eqQ[band] = quint8(u(10));
            strips[ch].eqGain[band] = quint8(u(11));
            strips[ch].eqFreq[band] = quint16(u(12) << 8 | u(13));
        } else {
            errors << QStringLiteral("band %1 of channel %2").arg(band).arg(ch);
        }
        answer = reply(ch, 0x0B);
        break;
    }
    case FrameKind::Param: {
        const int ch = u(7), code = u(8);
        // Values run from offset 9 up to the checksum byte.
        applyParam(ch, code, f.mid(9, f.size() - 10));
        answer = reply(ch, code);
        // Selecting a preset on an effect channel appends the module's length and bytes, built
        // after applyParam has loaded any stored preset.
        if (code == 0x3C && ch >= 34 && ch <= 37) {
            const QByteArray module = buildFxModule(ch);
            answer.append(char(module.size()));
            answer.append(module);
        }
        break;
    }
    default:
        return;
    }
    // Withheld or dropped replies also skip the ready message; the state changes above have
    // happened either way.
    if (repliesWithheld)
        return;
    if (acksToDrop > 0) {
        --acksToDrop;
        return;
    }
    // Read before sendReply clears it, so the ready message counts from the delayed reply, e.g. 50
    // + 20 = 70 ms.
    const int replyAfter = replyDelay;
    if (dumpAnswer) {
        if (dumpDelay > 0)
            QTimer::singleShot(dumpDelay, Qt::PreciseTimer, this, [this, answer] { sendDumpAnswer(answer); });
        else
            sendDumpAnswer(answer);
    } else {
        sendReply(answer);
    }
    // A negative dspReadyDelay leaves out the three-byte ready message.
    if (dspReady && dspReadyDelay >= 0) {
        QTimer::singleShot(replyAfter + dspReadyDelay, Qt::PreciseTimer, this,
                           [this] { writeOut(QByteArray("\x65\x82\x7F", 3)); });
    }
}

void StandInMixer::applyParam(int ch, int code, const QByteArray &values)
{
    // Missing values read as zero, so a short frame sets fields to 0 instead of failing.
    auto v = [&values](int i) { return i < values.size() ? quint8(values.at(i)) : quint8(0); };
    auto word = [&v](int i) { return quint16(v(i) << 8 | v(i + 1)); };
    const bool fx = ch >= 34 && ch <= 37;
    // Handled before the channel check because channel 0x31 is 49, outside the 48 strips.
    if (ch == 0x31 && (code == 0x51 || code == 0x52)) {
        if (code == 0x52)
            mp3Mode = v(0);
        return;
    }
    if (ch >= 48) {
        errors << QStringLiteral("code %1 for channel %2").arg(code).arg(ch);
        return;
    }
    Strip &s = strips[ch];
    // For the send codes the first value picks the slot and the second carries the level.
    const int sub = v(0);
    switch (code) {
    case 0x01: s.fader = v(0); break;
    case 0x02: s.mute = v(0); break;
    case 0x03: s.pfl = v(0); break;
    case 0x04: s.lowCut = word(0); break;
    case 0x05: s.highCut = word(0); break;
    case 0x06: s.lowCutType = v(0); break;
    case 0x07: s.highCutType = v(0); break;
    case 0x0A: s.eqSwitch = v(0); break;
    case 0x0C: s.band1Shape = v(0); break;
    case 0x0D: s.band5Shape = v(0); break;
    case 0x0E: s.compSwitch = v(0); break;
    case 0x0F: for (int i = 0; i < 4; ++i) s.comp[i] = v(i); break;
    case 0x10: s.gateSwitch = v(0); break;
    case 0x11: for (int i = 0; i < 4; ++i) s.gate[i] = v(i); break;
    case 0x13: s.phase = v(0); break;
    case 0x14: s.gain = v(0); break;
    case 0x15: case 0x28: s.pan = v(0); break;
    case 0x16: if (sub < 4) s.fxSend[sub] = v(1); break;
    case 0x18:
        // Effect channels set both main sends from one value; others set left for slot 0 and right
        // for any other slot.
        if (fx) s.toMainL = s.toMainR = v(1);
        else if (sub == 0) s.toMainL = v(1);
        else s.toMainR = v(1);
        break;
    case 0x19: if (sub < 4) s.subSend[sub] = v(1); break;
    case 0x1A: if (sub < 5) s.auxSend[sub] = v(1); break;
    case 0x1B: if (sub < 5) s.auxPrePost[sub] = v(1); break;
    case 0x27: s.phantom = v(0); break;
    case 0x29: s.delay = v(0); break;
    case 0x2A: s.delayRight = v(0); break;
    case 0x2B: s.mf = v(0); break;
    case 0x2C: playDevice = v(0); break;
    case 0x2D: recordDevice = v(0); break;
    // Channel 34 sets foot1; every other channel sets foot2.
    case 0x2E: (ch == 34 ? foot1 : foot2) = v(0); break;
    case 0x2F: if (ch >= 38 && ch <= 46) mixToMain[ch - 38] = v(0); break;
    case 0x3C:
        if (fx) {
            // Presets are keyed by channel << 8 | id, e.g. channel 35 preset 2 is 0x2302; a
            // missing or wrong-sized entry leaves the module alone, yet presetId still changes.
            const QByteArray stored = storedPresets.value(ch << 8 | v(0));
            if (stored.size() == kModuleSize)
                unpackModule(ch, stored);
            s.presetId = v(0);
        }
        break;
    case 0x3D: if (fx && sub < 5) s.blockType[sub] = v(1); break;
    case 0x3E:
        // The parameter lands after its block's switch byte, e.g. block 2 parameter 3 is
        // fxBlocks[14 + 1 + 3] = 18.
        if (fx && sub < 5 && v(1) < kBlockParams[sub])
            s.fxBlocks[kBlockStart[sub] + 1 + v(1)] = v(2);
        else
            errors << QStringLiteral("effect parameter %1/%2").arg(sub).arg(v(1));
        break;
    case 0x3F: if (fx && sub < 5) s.fxBlocks[kBlockStart[sub]] = v(1); break;
    // Saves the current module, preset byte included, under the same key that 0x3C reads.
    case 0x40: if (fx) storedPresets.insert(ch << 8 | v(0), buildFxModule(ch)); break;
    // Stores only 0x64 for value 100 and 0x00 for anything else, on channels below 32.
    case 0x43: if (ch < 32) s.linkByte = v(0) == 100 ? 0x64 : 0x00; break;
    default:
        errors << QStringLiteral("unknown code %1 for channel %2").arg(code).arg(ch);
        break;
    }
}

void StandInMixer::resetEq(int ch)
{
    if (ch >= 48)
        return;
    // Gain and Q go back to their defaults; band frequencies stay.
    for (int b = 0; b < 31; ++b) {
        strips[ch].eqGain[b] = kEqGainFlat;
        strips[ch].eqQ[b] = kEqQDefault;
    }
}

void StandInMixer::sendReply(const QByteArray &bytes)
{
    // A delay serves one reply: it is cleared before rescheduling, so the deferred call sends at
    // once and later replies are not delayed.
    if (replyDelay > 0) {
        const int ms = replyDelay;
        replyDelay = 0;
        QTimer::singleShot(ms, Qt::PreciseTimer, this, [this, bytes] { sendReply(bytes); });
        return;
    }
    replyAt << clock.nsecsElapsed();
    QByteArray out = bytes;
    if (wrapNext) {
        out = wrapBefore + bytes + wrapAfter;
        wrapNext = false;
    }
    // The first half goes raw at once and the rest through writeOut after splitDelay, so trailing
    // bytes follow only the second half, e.g. 5 bytes as 2 then 3.
    if (splitNext && out.size() >= 2) {
        splitNext = false;
        const int half = out.size() / 2;
        writeRaw(out.left(half));
        const QByteArray rest = out.mid(half);
        QTimer::singleShot(splitDelay, this, [this, rest] { writeOut(rest); });
        return;
    }
    writeOut(out);
}

void StandInMixer::sendDumpAnswer(const QByteArray &answer)
{
    QByteArray before, after;
    if (statusAroundDump) {
        // Every status block sent here advances meterPhase, whether or not the meters are set to
        // move.
        before = phaseStatusBlock(meterPhase++, 1, mp3Fields);
        after = phaseStatusBlock(meterPhase++, 1, mp3Fields);
    }
    for (int i = 0; i < statusAfterDump; ++i)
        after += phaseStatusBlock(meterPhase++, 1, mp3Fields);
    after += syncListFrames(syncAfterDump);
    const QByteArray out = before + answer + after;
    replyAt << clock.nsecsElapsed();
    if (dumpCutDelay <= 0) {
        writeOut(out);
        return;
    }
    QList<QByteArray> pieces;
    int from = 0;
    for (int cut : dumpCuts) {
        // Cut offsets count from the start of the answer, after any leading status block; cuts
        // that do not move forward or fall past the end are skipped.
        const int at = before.size() + cut;
        if (at > from && at < out.size()) {
            pieces << out.mid(from, at - from);
            from = at;
        }
    }
    pieces << out.mid(from);
    // No status block of its own between the pieces of one message.
    const bool keepingAlive = keepAlive->isActive();
    keepAlive->stop();
    writePieces(pieces, keepingAlive);
}

void StandInMixer::writePieces(QList<QByteArray> pieces, bool keepingAlive)
{
    // After the last piece one more timer call lands here and restarts the keep-alive if it was
    // running and the link is still connected.
    if (pieces.isEmpty()) {
        if (keepingAlive && connectedFlag)
            keepAlive->start(keepAliveMs);
        return;
    }
    const QByteArray piece = pieces.takeFirst();
    // Only the last piece gets the trailing bytes.
    if (pieces.isEmpty())
        writeOut(piece);
    else
        writeRaw(piece);
    QTimer::singleShot(dumpCutDelay, Qt::PreciseTimer, this,
                       [this, pieces, keepingAlive] { writePieces(pieces, keepingAlive); });
}

void StandInMixer::writeOut(const QByteArray &bytes)
{
    // Empty input writes nothing, even when trailing bytes are set.
    if (!bytes.isEmpty())
        writeRaw(bytes + trailing);
}

void StandInMixer::writeRaw(const QByteArray &bytes)
{
    // Silent mode suppresses every write, probe answers included.
    if (silent || !io || !io->isOpen() || bytes.isEmpty())
        return;
    io->write(bytes);
    if (verbose)
        qInfo().noquote() << "sent" << bytes.size() << "bytes" << bytes.left(16).toHex(' ');
}

void StandInMixer::sendRaw(const QByteArray &bytes)
{
    // Bypasses the trailing bytes that writeOut adds.
    onOwnThread([&] { writeRaw(bytes); });
}

void StandInMixer::sendDeviceQuery()
{
    if (elsewhere())
        return onOwnThread([&] { sendDeviceQuery(); });
    writeOut(QByteArray(reinterpret_cast<const char *>(DeviceCheck::kDeviceQuery),
                        int(sizeof DeviceCheck::kDeviceQuery)));
}

void StandInMixer::sendSyncList(const QList<QByteArray> &entries, const QByteArray &before)
{
    if (elsewhere())
        return onOwnThread([&] { sendSyncList(entries, before); });
    writeOut(before + syncListFrames(entries));
}

QByteArray StandInMixer::syncListFrames(const QList<QByteArray> &entries)
{
    QByteArray out;
    for (const QByteArray &e : entries) {
        if (e.size() < 3)
            continue;
        const int ch = quint8(e.at(0)), code = quint8(e.at(1));
        applyParam(ch, code, e.mid(2));
        out.append(paramFrame(ch, code, e.mid(2)));
    }
    return out;
}

QByteArray StandInMixer::statusBlock(const StatusFields &f)
{
    // After three lead bytes come levels, mode, status, file count, current file and elapsed time
    // high byte first, total except when status is 3, length-prefixed folder and song names, then
    // exactly 56 meter bytes padded with zeros.
    QByteArray b("\x39\xB5\x00", 3);
    auto u16 = [&b](quint16 v) { b.append(char(v >> 8)).append(char(v & 0xFF)); };
    b.append(char(f.levelA)).append(char(f.levelB)).append(char(f.mode)).append(char(f.status));
    u16(f.fileCount);
    u16(f.currentFile);
    u16(f.elapsed);
    if (f.status != 3)
        u16(f.total);
    b.append(char(f.folder.size())).append(f.folder);
    b.append(char(f.song.size())).append(f.song);
    b.append(f.meters.left(56).leftJustified(56, 0));
    return b;
}

// The stand-in's own status block: its MP3 state, times and names, with
// levels and meters that move with the phase.
static QByteArray phaseStatusBlock(int phase, quint8 mode, const StandInMixer::StatusFields &mp3)
{
    // The given meters are replaced; phase 45 gives levelA 60 + 5 = 65 and levelB 50 + 15 = 65.
    StandInMixer::StatusFields f = mp3;
    f.meters = QByteArray(56, 0);
    f.levelA = quint8(60 + phase % 40);
    f.levelB = quint8(50 + phase % 30);
    f.mode = mode ? 1 : 0;
    for (int i = 0; i < 56; ++i)
        f.meters[i] = char((phase * 7 + i * 3) % 100);
    return StandInMixer::statusBlock(f);
}

int StandInMixer::statusBlockSize()
{
    // Built from default fields, so it matches blocks sent with mp3Fields only when their names
    // and status give the same length.
    return phaseStatusBlock(0, 1).size();
}

QByteArray StandInMixer::buildStatusBlock(int phase)
{
    return phaseStatusBlock(phase, 1);
}

void StandInMixer::sendStatusBlock()
{
    if (elsewhere())
        return onOwnThread([&] { sendStatusBlock(); });
    writeOut(phaseStatusBlock(meterPhase, 1, mp3Fields));
    // Only keep-alive and explicit sends depend on metersMoving; dump and disconnect blocks always
    // advance the phase.
    if (metersMoving)
        ++meterPhase;
}

QByteArray StandInMixer::nextStatusBlock() const
{
    // A preview of the next block that leaves meterPhase unchanged.
    return onOwnThread([this] { return phaseStatusBlock(meterPhase, 1, mp3Fields); });
}

void StandInMixer::onKeepAlive() { sendStatusBlock(); }

void StandInMixer::sendDisconnectReport(bool afterStatusBlock)
{
    if (elsewhere())
        return onOwnThread([&] { sendDisconnectReport(afterStatusBlock); });
    // After a status block, so the program reads it anywhere in the block.
    const QByteArray block = afterStatusBlock ? phaseStatusBlock(meterPhase++, 1, mp3Fields) : QByteArray();
    // The 0x30 acknowledgement with value 0, after which the keep-alive stops.
    writeOut(block + QByteArray("\x65\x82\x30\x00", 4));
    connectedFlag = false;
    keepAlive->stop();
}

// The whole-mixer layout, walked once for writing and once for reading.
// f8 gets each byte field, f16 each two-byte field (high byte first).
template<typename F8, typename F16>
void StandInMixer::walkScene(bool dump, F8 f8, F16 f16) const
{
    Strip *st = strips;
    quint8 skip = 0;
    // The dump alone starts with mute, pfl, the six settings, mix to main and, on variant 1, the
    // 32 link bytes; scene blocks start at the gain run.
    if (dump) {
        for (int ch = 0; ch < 48; ++ch) f8(st[ch].mute);
        for (int ch = 0; ch < 48; ++ch) f8(st[ch].pfl);
        quint8 *g[] = {&const_cast<StandInMixer *>(this)->lastScene,
                       &const_cast<StandInMixer *>(this)->playDevice,
                       &const_cast<StandInMixer *>(this)->recordDevice,
                       &const_cast<StandInMixer *>(this)->foot1,
                       &const_cast<StandInMixer *>(this)->foot2,
                       &const_cast<StandInMixer *>(this)->mp3Mode};
        for (quint8 *p : g) f8(*p);
        for (int i = 0; i < 9; ++i) f8(const_cast<StandInMixer *>(this)->mixToMain[i]);
        if (deviceVariant == 1)
            for (int ch = 0; ch < 32; ++ch) f8(st[ch].linkByte);
    }
    for (int ch = 0; ch < 32; ++ch) f8(st[ch].gain);
    // Channel 33's gain follows the 32 input gains; channel 32 has no gain in the layout.
    f8(st[33].gain);
    for (int ch = 0; ch < 32; ++ch) f8(st[ch].phantom);
    for (int k = 0; k < 4; ++k) for (int ch = 0; ch < 34; ++ch) f8(st[ch].fxSend[k]);
    for (int k = 0; k < 5; ++k) for (int ch = 0; ch < 38; ++ch) f8(st[ch].auxSend[k]);
    for (int k = 0; k < 5; ++k) for (int ch = 0; ch < 38; ++ch) f8(st[ch].auxPrePost[k]);
    for (int k = 0; k < 4; ++k) for (int ch = 0; ch < 38; ++ch) f8(st[ch].subSend[k]);
    for (int ch = 0; ch < 47; ++ch) f8(st[ch].toMainL);
    for (int ch = 0; ch < 47; ++ch) {
        if (ch >= 34 && ch <= 37) {
            // The effect channels repeat their one routing value; readers
            // take it from the left run.
            skip = st[ch].toMainL;
            // Routed through the local, so unpacking never writes toMainR on effect channels.
            f8(skip);
        } else {
            f8(st[ch].toMainR);
        }
    }
    for (int ch = 0; ch < 34; ++ch) f8(st[ch].pan);
    auto head = [&](Strip &s) {
        f8(s.fader); f16(s.lowCut); f8(s.lowCutType); f16(s.highCut); f8(s.highCutType);
        f8(s.eqSwitch);
    };
    auto bands = [&](Strip &s, int n) {
        for (int b = 0; b < n; ++b) f8(s.eqGain[b]);
        for (int b = 0; b < n; ++b) f8(s.eqQ[b]);
        for (int b = 0; b < n; ++b) f16(s.eqFreq[b]);
    };
    auto comp = [&](Strip &s) { for (quint8 &c : s.comp) f8(c); f8(s.compSwitch); };
    for (int ch = 0; ch < 34; ++ch) {
        Strip &s = st[ch];
        head(s); bands(s, 5); f8(s.band1Shape); f8(s.band5Shape);
        for (quint8 &g : s.gate) f8(g);
        f8(s.gateSwitch); comp(s); f8(s.delay);
    }
    for (int ch = 34; ch < 38; ++ch) {
        Strip &s = st[ch];
        head(s); bands(s, 5); f8(s.band1Shape); f8(s.band5Shape);
        // Eleven filler bytes in the dump only; unpacking or filling them changes nothing.
        if (dump)
            for (int i = 0; i < 11; ++i) { skip = 0; f8(skip); }
    }
    for (int ch = 38; ch < 42; ++ch) {
        Strip &s = st[ch];
        head(s); bands(s, 15); comp(s); f8(s.delay); f8(s.phase); f8(s.mf);
    }
    for (int ch = 42; ch < 47; ++ch) {
        Strip &s = st[ch];
        head(s); bands(s, 15); f8(s.phase);
    }
    {
        Strip &s = st[47];
        head(s); bands(s, 31); comp(s); f8(s.delay); f8(s.delayRight); f8(s.phase); f8(s.pan);
    }
    for (int ch = 34; ch < 38; ++ch) {
        Strip &s = st[ch];
        f8(s.presetId);
        for (quint8 &t : s.blockType) f8(t);
        for (quint8 &b : s.fxBlocks) f8(b);
    }
}

template<typename F8, typename F16>
void StandInMixer::walkModule(int ch, bool withPreset, F8 f8, F16 f16) const
{
    Strip &s = strips[ch];
    quint8 noPreset = 0xFF;
    // Without the preset the first byte goes through a local 0xFF: writing emits 0xFF and reading
    // discards it.
    f8(withPreset ? s.presetId : noPreset);
    for (quint8 &t : s.blockType) f8(t);
    for (quint8 &b : s.fxBlocks) f8(b);
    f8(s.eqSwitch); f16(s.lowCut); f8(s.lowCutType); f16(s.highCut); f8(s.highCutType);
    f8(s.band1Shape); f8(s.band5Shape);
    // Each band's gain, Q and frequency sit together here, unlike the scene layout's separate
    // runs.
    for (int b = 0; b < 5; ++b) { f8(s.eqGain[b]); f8(s.eqQ[b]); f16(s.eqFreq[b]); }
}

QByteArray StandInMixer::buildScene() const
{
    if (elsewhere())
        return onOwnThread([&] { return buildScene(); });
    QByteArray out;
    // No dump prefix or filler bytes, so the result is the scene block an unpack reads back.
    walkScene(false, [&out](quint8 &v) { out.append(char(v)); },
              [&out](quint16 &v) { out.append(char(v >> 8)); out.append(char(v & 0xFF)); });
    return out;
}

QByteArray StandInMixer::buildDump() const
{
    if (elsewhere())
        return onOwnThread([&] { return buildDump(); });
    QByteArray out;
    // Variant 1 carries the 32 link bytes before the common part, which is why its dump is longer.
    walkScene(true, [&out](quint8 &v) { out.append(char(v)); },
              [&out](quint16 &v) { out.append(char(v >> 8)); out.append(char(v & 0xFF)); });
    // The smaller variant leaves out the tail of the effect module blocks.
    out.truncate(kDumpSize[deviceVariant == 1 ? 1 : 0]);
    return out;
}

QByteArray StandInMixer::buildFxModule(int ch) const
{
    if (elsewhere())
        return onOwnThread([&] { return buildFxModule(ch); });
    QByteArray out;
    // Empty for non-effect channels.
    if (ch < 34 || ch > 37)
        return out;
    walkModule(ch, true, [&out](quint8 &v) { out.append(char(v)); },
               [&out](quint16 &v) { out.append(char(v >> 8)); out.append(char(v & 0xFF)); });
    return out;
}

void StandInMixer::unpackScene(const QByteArray &block)
{
    if (block.size() != kSceneSize) {
        errors << QStringLiteral("scene block of %1 bytes").arg(block.size());
        return;
    }
    int pos = 0;
    // Reads in walkScene's order, so the byte layout stays in one place.
    auto rd = [&]() { return quint8(block.at(pos++)); };
    walkScene(false, [&](quint8 &v) { v = rd(); },
              [&](quint16 &v) { const quint8 hi = rd(); v = quint16(hi << 8 | rd()); });
}

void StandInMixer::unpackModule(int ch, const QByteArray &block)
{
    if (block.size() != kModuleSize) {
        errors << QStringLiteral("effect module of %1 bytes").arg(block.size());
        return;
    }
    // The walk overwrites presetId from the first byte; a 0xFF there means none, and the previous
    // value is put back.
    const quint8 keepPreset = strips[ch].presetId;
    int pos = 0;
    auto rd = [&]() { return quint8(block.at(pos++)); };
    walkModule(ch, true, [&](quint8 &v) { v = rd(); },
               [&](quint16 &v) { const quint8 hi = rd(); v = quint16(hi << 8 | rd()); });
    if (quint8(block.at(0)) == 0xFF)
        strips[ch].presetId = keepPreset;
}

void StandInMixer::fillDistinct(int seed)
{
    if (elsewhere())
        return onOwnThread([&] { fillDistinct(seed); });
    int k = seed;
    // Every field the dump carries, in any order: the values only need to
    // differ from their neighbours.
    walkScene(true, [&k](quint8 &v) { v = quint8(1 + (k++ * 89) % 251); },
              [&k](quint16 &v) { v = quint16((k++ * 4099 + 7) & 0xFFFF); });
    // Overwritten after the walk with the only two values applyParam stores, 0x00 on every third
    // channel.
    for (int ch = 0; ch < 32; ++ch)
        strips[ch].linkByte = (ch + seed) % 3 == 0 ? 0x00 : 0x64;
}

QByteArray StandInMixer::dumpSettings() const
{
    if (elsewhere())
        return onOwnThread([&] { return dumpSettings(); });
    QByteArray out;
    // The settings in the dump's order, followed by the nine mix-to-main bytes.
    for (quint8 v : {lastScene, playDevice, recordDevice, foot1, foot2, mp3Mode})
        out.append(char(v));
    for (quint8 v : mixToMain)
        out.append(char(v));
    return out;
}

int StandInMixer::value(int ch, int code, int sub) const
{
    if (elsewhere())
        return onOwnThread([&] { return value(ch, code, sub); });
    // Any unknown channel, code or index gives -1.
    if (ch < 0 || ch >= 48)
        return -1;
    const Strip &s = strips[ch];
    switch (code) {
    case 0x01: return s.fader;
    case 0x02: return s.mute;
    case 0x03: return s.pfl;
    case 0x04: return s.lowCut;
    case 0x05: return s.highCut;
    case 0x0B: return sub >= 0 && sub < 31 ? s.eqGain[sub] : -1;
    case 0x14: return s.gain;
    case 0x15: case 0x28: return s.pan;
    case 0x3C: return s.presetId;
    case 0x3D: return sub >= 0 && sub < 5 ? s.blockType[sub] : -1;
    case 0x3E: {
        // sub: block << 8 | parameter
        const int block = sub >> 8, param = sub & 0xFF;
        // e.g. sub 0x0203 is block 2 parameter 3, fxBlocks[14 + 1 + 3].
        return block >= 0 && block < 5 && param < kBlockParams[block] ? s.fxBlocks[kBlockStart[block] + 1 + param] : -1;
    }
    case 0x3F: return sub >= 0 && sub < 5 ? s.fxBlocks[kBlockStart[sub]] : -1;
    default: return -1;
    }
}
