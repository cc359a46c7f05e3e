// The receive parser over generated streams of the mixer's messages, cut
// into reads as a serial link, a TCP link, every single or pair of cut
// points, or one byte a read would cut them. The messages are built by the
// stand-in mixer and by the layouts here, and hold the byte patterns of
// other messages among their own fields (times, names, EQ values, meters).
// Every message must cause its own action once, in stream order, wherever
// the reads cut it; the actions are compared with a model that knows each
// message from how it was built, and tallied per kind of delivery and per
// kind of message.

#include <QtTest>

#include <QRandomGenerator>

#include <algorithm>
#include <map>
#include <vector>

#include "alldata.h"
#include "commandqueue.h"
#include "devicecheck.h"
#include "globals.h"
#include "markeddump.h"
#include "readcuts.h"
#include "receiveparser.h"
#include "recordinghost.h"
#include "standinmixer.h"
#include "statusblocks.h"
#include "valueshost.h"

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

enum Kind {
    Status, Confirm, Disconnect, Reread, SceneStored, CopyDone, EqReset, SceneDone, FxStored, DspReady,
    Ack, DataAck, Dump, FxData, Sync, Query, kKinds
};
const char *const kKindNames[kKinds] = {
    "status block", "connection confirmed", "disconnect report", "re-read", "scene stored", "copy done",
    "EQ reset", "scene recall done", "effect stored", "DSP ready", "acknowledgement", "data received ack",
    "dump", "effect data", "sync list", "identity query"};

// The message kind an action belongs to, for actions no message asked for.
Kind kindOfAction(const QString &a)
{
    static const QList<QPair<QString, Kind>> prefixes{
        {"mp3", Status}, {"confirmed", Confirm}, {"disconnect", Disconnect}, {"reread", Reread},
        {"scene stored", SceneStored}, {"copy done", CopyDone}, {"eq reset", EqReset}, {"scene done", SceneDone},
        {"fx stored", FxStored}, {"dsp ready", DspReady}, {"dump", Dump}, {"fx", FxData}, {"sync", Sync},
        {"write", Query}};
    for (const auto &p : prefixes) {
        if (a.startsWith(p.first))
            return p.second;
    }
    return Ack;
}

struct Message {
    Kind kind = Ack;
    QByteArray bytes;
    QStringList actions; // what it causes; a scene recall done is decided by the model
    double gapMs = 0;    // sent this long after the message before it
};

struct Stream {
    QString name;
    int variant = 0;
    bool sceneHeld = false;
    QList<Message> messages;
    // Built from the messages.
    QByteArray bytes;
    QList<int> starts;
    QList<ReadCuts::Write> writes;
};

void build(Stream &s)
{
    s.bytes.clear();
    s.starts.clear();
    s.writes.clear();
    double t = 0;
    for (const Message &m : s.messages) {
        t += m.gapMs;
        s.starts << s.bytes.size();
        s.writes << ReadCuts::Write{int(s.bytes.size()), t};
        s.bytes += m.bytes;
    }
}

// The model: the actions of the messages in stream order, each with the
// index of the message that causes it. A scene recall done acts only on
// the scene block the program sent, once.
QList<QPair<int, QString>> expectedActions(const Stream &s)
{
    QList<QPair<int, QString>> out;
    bool held = s.sceneHeld;
    for (int i = 0; i < s.messages.size(); ++i) {
        const Message &m = s.messages[i];
        if (m.kind == SceneDone) {
            if (held)
                out << qMakePair(i, QStringLiteral("scene done"));
            held = false;
            continue;
        }
        for (const QString &a : m.actions)
            out << qMakePair(i, a);
    }
    return out;
}

// Builds the mixer's messages with a seeded generator.
class Generator
{
public:
    explicit Generator(quint32 seed) : rng(seed) {}
    QRandomGenerator rng;

    int pick(int from, int to) { return from + int(rng.bounded(quint32(to - from + 1))); }
    bool chance(int percent) { return int(rng.bounded(100u)) < percent; }

    // UTF-8 text of exactly n bytes; its letters hold 0x65 and 0x82 bytes.
    QByteArray name(int n)
    {
        static const QList<QByteArray> pieces{"e", "A", "7", " ", "\xc3\xa9", "\xe2\x82\x82", "\xe6\xad\x8c"};
        QByteArray out;
        while (out.size() < n) {
            const QByteArray &p = pieces.at(pick(0, pieces.size() - 1));
            if (out.size() + p.size() <= n)
                out += p;
        }
        return out;
    }

    Message status(const StandInMixer::StatusFields &f)
    {
        Message m;
        m.kind = Status;
        m.bytes = StandInMixer::statusBlock(f);
        const QByteArray meters = f.meters.left(56).leftJustified(56, 0);
        m.actions << ValuesHost::mp3Text(f.status, f.levelA, f.levelB, f.mode, f.fileCount, f.currentFile, f.elapsed, f.total,
                             QString::fromUtf8(f.folder), QString::fromUtf8(f.song),
                             ValuesHost::metersText(quint8(meters[0]), quint8(meters[47]), quint8(meters[55])));
        return m;
    }
    StandInMixer::StatusFields statusFields(int status = -1, int folder = -1, int song = -1)
    {
        StandInMixer::StatusFields f;
        f.levelA = quint8(pick(0, 127));
        f.levelB = quint8(pick(0, 127));
        f.mode = quint8(chance(80) ? 1 : pick(0, 255));
        f.status = quint8(status >= 0 ? status : pick(1, 4));
        f.fileCount = quint16(chance(70) ? pick(0, 300) : pick(0, 65535));
        f.currentFile = quint16(chance(70) ? pick(0, 300) : pick(0, 65535));
        f.elapsed = quint16(pick(0, 65535));
        f.total = quint16(pick(0, 65535));
        f.folder = name(folder >= 0 ? folder : pick(0, 20));
        f.song = name(song >= 0 ? song : pick(0, 20));
        for (int i = 0; i < 56; ++i)
            f.meters[i] = char(chance(90) ? pick(0, 127) : pick(0, 255));
        return f;
    }
    Message status() { return status(statusFields()); }

    Message reply(Kind kind, const QByteArray &bytes, const QString &action = QString())
    {
        Message m;
        m.kind = kind;
        m.bytes = bytes;
        if (!action.isEmpty())
            m.actions << action;
        return m;
    }
    // The replies whose fourth byte, the scene number, may be left out.
    Message shortOrLong(Kind kind, int command, const char *action, bool withScene)
    {
        QByteArray b = StandInMixer::reply(command);
        if (withScene)
            b += char(pick(0, 99));
        return reply(kind, b, QString::fromLatin1(action));
    }
    Message ack()
    {
        static const QList<int> codes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E,
                                      0x0F, 0x10, 0x11, 0x13, 0x14, 0x15, 0x16, 0x18, 0x19, 0x1A, 0x1B, 0x27,
                                      0x28, 0x29, 0x2A, 0x2B, 0x3D, 0x3E, 0x3F};
        if (chance(10))
            return reply(Ack, StandInMixer::reply(0x31, pick(0x51, 0x52))); // an MP3 command's
        if (chance(10))
            return reply(Ack, StandInMixer::reply(pick(0x22, 0x25), 0x43)); // an effect import's
        const int ch = pick(0, 47); // one draw after the other, whatever the compiler
        return reply(Ack, StandInMixer::reply(ch, codes.at(pick(0, codes.size() - 1))));
    }

    // band2Q: Q x 10 of band 2, with band 1 at frequency index 101 and band
    // 2 at gain index 130 and below index 256; -1: every value at random.
    Message fxData(int module, int band2Q = -1)
    {
        StandInMixer mixer;
        const int ch = 34 + module;
        StandInMixer::Strip s = mixer.strip(ch);
        s.presetId = quint8(pick(0, 99));
        for (quint8 &t : s.blockType)
            t = quint8(pick(0, 9));
        for (quint8 &b : s.fxBlocks)
            b = quint8(pick(0, 127));
        s.eqSwitch = quint8(pick(0, 1));
        s.lowCut = quint16(pick(0, kFreqIndexMax));
        s.highCut = quint16(pick(0, kFreqIndexMax));
        s.lowCutType = quint8(pick(0, 9));
        s.highCutType = quint8(pick(0, 9));
        s.band1Shape = quint8(pick(0, 2));
        s.band5Shape = quint8(pick(0, 2));
        for (int b = 0; b < 5; ++b) {
            s.eqGain[b] = quint8(pick(0, 240));
            s.eqQ[b] = quint8(pick(3, 150));
            s.eqFreq[b] = quint16(pick(0, kFreqIndexMax));
        }
        if (band2Q >= 0) {
            s.eqFreq[0] = 101;
            s.eqGain[1] = 130;
            s.eqQ[1] = quint8(band2Q);
            s.eqFreq[1] = quint16(pick(0, 255)); // high byte 0
        }
        mixer.setStrip(ch, s);
        const QByteArray data = mixer.buildFxModule(ch);
        Message m;
        m.kind = FxData;
        m.bytes = StandInMixer::reply(0x22 + module, 0x3C) + char(data.size()) + data;
        m.actions << ValuesHost::fxText(module, data.mid(1), quint8(data.at(0)));
        return m;
    }

    Message sync(int frames)
    {
        Message m;
        m.kind = Sync;
        for (int i = 0; i < frames; ++i) {
            static const QList<int> codes{0x01, 0x02, 0x03, 0x18, 0x19, 0x27, 0x28, 0x04};
            const int code = codes.at(pick(0, codes.size() - 1));
            const int ch = pick(0, 47);
            int count = code == 0x18 || code == 0x19 || code == 0x04 ? 2 : 1;
            if (chance(10))
                count = pick(0, 6); // lengths the pages do not take among them
            QByteArray values;
            for (int v = 0; v < count; ++v)
                values += char(pick(0, 255));
            if ((code == 0x18 || code == 0x19) && count >= 1 && chance(85))
                values[0] = char(pick(0, code == 0x18 ? 1 : 3));
            m.bytes += StandInMixer::paramFrame(ch, code, values);
            const int length = count + 3;
            int d[5] = {0, 0, 0, 0, 0};
            for (int v = 0; v < qMin(count, 5); ++v)
                d[v] = quint8(values[v]);
            if (StatusBlocks::isDeliverable(length, ch, code, d[0]))
                m.actions << QStringLiteral("sync %1 %2 %3 %4 %5 %6 %7")
                                 .arg(ch).arg(code).arg(d[0]).arg(d[1]).arg(d[2]).arg(d[3]).arg(d[4]);
        }
        return m;
    }

    Message query(int variant)
    {
        return reply(Query, QByteArray(reinterpret_cast<const char *>(DeviceCheck::kDeviceQuery), 3),
                     variant ? QStringLiteral("write 5731") : QStringLiteral("write 5730"));
    }

    Message dump(int variant)
    {
        const int size = variant ? kDumpSizeWithLinks : kDumpSizeWithoutLinks;
        return reply(Dump, hex("658231ff") + MarkedDump::build(size, pick(0, 1000)), ValuesHost::dumpText(size));
    }

    Message anyReply(int variant)
    {
        switch (pick(0, 15)) {
        case 0: return reply(Confirm, hex("6582307f"), "confirmed");
        case 1: return reply(Disconnect, hex("65823000"), "disconnect");
        case 2: return shortOrLong(Reread, 0x34, "reread", chance(50));
        case 3: return shortOrLong(SceneStored, 0x33, "scene stored", chance(50));
        case 4: return shortOrLong(CopyDone, 0x41, "copy done", chance(50));
        case 5: {
            const int ch = pick(0, 47);
            return reply(EqReset, StandInMixer::reply(0x43, ch), QStringLiteral("eq reset %1").arg(ch));
        }
        case 6: return reply(SceneDone, hex("6582ff32"));
        case 7: return reply(FxStored, StandInMixer::reply(pick(0x22, 0x25), 0x40), "fx stored");
        case 8: return reply(DspReady, hex("65827f"), "dsp ready");
        case 9: return reply(DataAck, hex("658239"));
        case 10: return query(variant);
        default: return ack();
        }
    }

    // A realistic run of the mixer's messages, ending with a status block.
    Stream stream(int index)
    {
        Stream s;
        s.variant = pick(0, 1);
        s.sceneHeld = chance(50);
        s.name = QStringLiteral("stream %1 (variant %2)").arg(index).arg(s.variant);
        const int n = pick(8, 40);
        bool dumped = false;
        for (int i = 0; i < n; ++i) {
            const int r = pick(0, 99);
            if (r < 40)
                s.messages << status();
            else if (r < 70)
                s.messages << anyReply(s.variant);
            else if (r < 80)
                s.messages << sync(pick(1, 5));
            else if (r < 88)
                s.messages << fxData(pick(0, 3));
            else if (r < 92 && !dumped) {
                dumped = true;
                s.messages << shortOrLong(Reread, 0x34, "reread", chance(50));
                s.messages << dump(s.variant);
            } else {
                s.messages << status();
            }
        }
        s.messages << status();
        for (Message &m : s.messages)
            m.gapMs = chance(40) ? 0 : chance(70) ? rng.bounded(100.0) : 100 + rng.bounded(400.0);
        build(s);
        return s;
    }
};

// The messages whose own bytes hold another message's pattern, and one of
// every kind and form, for the short streams cut everywhere.
QList<QPair<QString, Message>> catalogue(Generator &g, int variant)
{
    QList<QPair<QString, Message>> c;
    for (int n = 0; n <= 20; ++n) {
        const int status = 1 + n % 4;
        c << qMakePair(QStringLiteral("status %1, names %2+%3").arg(status).arg(n).arg(20 - n),
                       g.status(g.statusFields(status, n, 20 - n)));
    }
    {
        // Current file's low byte 65, elapsed 33328 (9:15:28), no folder:
        // 65 82 30 00 in a recording's block.
        StandInMixer::StatusFields f = g.statusFields(3, 0);
        f.currentFile = 0x0165;
        f.elapsed = 33328;
        c << qMakePair(QStringLiteral("recording at 9:15:28, no folder"), g.status(f));
    }
    // Elapsed low byte 65, then a total of 9:15:32 (65 82 34), 9:15:47
    // (65 82 43), 9:15:45 (65 82 41), 9:15:31 (65 82 33), 9:16:03.
    for (int total : {33332, 33347, 33345, 33331, 33363}) {
        StandInMixer::StatusFields f = g.statusFields(1 + total % 2);
        f.elapsed = 0x0165;
        f.total = quint16(total);
        c << qMakePair(QStringLiteral("total %1 s").arg(total), g.status(f));
    }
    c << qMakePair(QStringLiteral("confirmation"), g.reply(Confirm, hex("6582307f"), "confirmed"));
    c << qMakePair(QStringLiteral("disconnect report"), g.reply(Disconnect, hex("65823000"), "disconnect"));
    for (bool withScene : {false, true}) {
        const QString form = withScene ? QStringLiteral(", 4 bytes") : QStringLiteral(", 3 bytes");
        c << qMakePair("re-read" + form, g.shortOrLong(Reread, 0x34, "reread", withScene));
        c << qMakePair("scene stored" + form, g.shortOrLong(SceneStored, 0x33, "scene stored", withScene));
        c << qMakePair("copy done" + form, g.shortOrLong(CopyDone, 0x41, "copy done", withScene));
    }
    c << qMakePair(QStringLiteral("EQ reset of 47"), g.reply(EqReset, hex("6582432f"), "eq reset 47"));
    c << qMakePair(QStringLiteral("scene recall done"), g.reply(SceneDone, hex("6582ff32")));
    c << qMakePair(QStringLiteral("effect stored"), g.reply(FxStored, hex("65822540"), "fx stored"));
    c << qMakePair(QStringLiteral("DSP ready"), g.reply(DspReady, hex("65827f"), "dsp ready"));
    c << qMakePair(QStringLiteral("acknowledgement"), g.reply(Ack, hex("65820501")));
    c << qMakePair(QStringLiteral("MP3 acknowledgement"), g.reply(Ack, hex("65823151")));
    c << qMakePair(QStringLiteral("data received ack"), g.reply(DataAck, hex("658239")));
    c << qMakePair(QStringLiteral("identity query"), g.query(variant));
    for (int module = 0; module < 4; ++module)
        c << qMakePair(QStringLiteral("effect data %1").arg(module), g.fxData(module));
    // Band 2's Q x 10 after 65 82: 48 (30 00), 52 (34), 67 (43), 65 (41),
    // 51 (33), 127 (7F).
    for (int q : {48, 52, 67, 65, 51, 127})
        c << qMakePair(QStringLiteral("effect data, band 2 Q %1").arg(q / 10.0), g.fxData(q % 4, q));
    c << qMakePair(QStringLiteral("sync frame"), g.sync(1));
    c << qMakePair(QStringLiteral("sync list of 4"), g.sync(4));
    return c;
}

// What the reads did to one stream, against the model.
struct Result {
    int reads = 0;
    QVector<bool> handled; // per message: every action it causes was taken
    QStringList invented;  // actions no message caused
    QStringList expected, got;
};

// The longest run of actions both lists share in order: the expected ones
// outside it are lost, the given ones outside it invented.
void align(const QStringList &expected, const QStringList &got, QVector<bool> *matched, QVector<bool> *gotMatched)
{
    const int n = expected.size(), m = got.size();
    std::vector<std::vector<int>> l(n + 1, std::vector<int>(m + 1, 0));
    for (int i = n - 1; i >= 0; --i) {
        for (int j = m - 1; j >= 0; --j)
            l[i][j] = expected[i] == got[j] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
    }
    *matched = QVector<bool>(n, false);
    *gotMatched = QVector<bool>(m, false);
    int i = 0, j = 0;
    while (i < n && j < m) {
        if (expected[i] == got[j]) {
            (*matched)[i++] = true;
            (*gotMatched)[j++] = true;
        } else if (l[i + 1][j] >= l[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
}

Result deliver(const Stream &s, const QList<int> &cuts)
{
    static const QByteArray scene = AllData::PackScene();
    deviceVariant = s.variant;
    sceneBuffer = s.sceneHeld ? scene : QByteArray();
    inputRecords[0].gain = 0;
    ValuesHost host;
    ReceiveParser parser(&host);
    host.parser = &parser;
    const QList<QByteArray> reads = ReadCuts::split(s.bytes, cuts);
    for (const QByteArray &r : reads)
        parser.parse(r);
    if (parser.collectingDump())
        host.log << QStringLiteral("dump still collecting at the end");

    Result r;
    r.reads = reads.size();
    const QList<QPair<int, QString>> model = expectedActions(s);
    for (const auto &a : model)
        r.expected << a.second;
    r.got = host.log;
    QVector<bool> matched, gotMatched;
    align(r.expected, r.got, &matched, &gotMatched);
    r.handled = QVector<bool>(s.messages.size(), true);
    for (int i = 0; i < model.size(); ++i) {
        if (!matched[i])
            r.handled[model[i].first] = false;
    }
    for (int j = 0; j < r.got.size(); ++j) {
        if (!gotMatched[j])
            r.invented << r.got[j];
    }
    return r;
}

// Moves a cut off the two places framing cannot tell: a larger dump whose
// first read ends 3444 bytes after its reply, and under the smaller
// dump's handshake a first read that ends 3540 bytes after it with no
// message boundary there. Returns how many cuts it moved.
int avoidKnownLimits(const Stream &s, QList<int> &cuts)
{
    int moved = 0;
    std::sort(cuts.begin(), cuts.end());
    for (int i = 0; i < s.messages.size(); ++i) {
        if (s.messages[i].kind != Dump)
            continue;
        const int dumpStart = s.starts[i] + 4;
        for (int &c : cuts) {
            if (c <= dumpStart) // a read that ends with the reply: the dump's bytes come in the next
                continue;
            const bool larger = s.variant == 1 && c == dumpStart + kDumpSizeWithoutLinks;
            const bool smaller = s.variant == 0 && c == dumpStart + kDumpSizeWithLinks && !s.starts.contains(c)
                                 && c != s.bytes.size();
            if (larger || smaller) {
                ++c;
                ++moved;
            }
            break; // only the dump's first read
        }
    }
    return moved;
}

struct Tally {
    int streams = 0, failed = 0, reads = 0, sent = 0, handled = 0, lost = 0, invented = 0, moved = 0;
};

} // namespace

class TestReceiveStream : public QObject
{
    Q_OBJECT

    std::map<QString, Tally> byDelivery;
    Tally byKind[kKinds];
    // The first few failures of each kind of delivery, for the log.
    std::map<QString, QStringList> failures;

    void run(const QString &delivery, const Stream &s, QList<int> cuts)
    {
        Tally &t = byDelivery[delivery];
        t.moved += avoidKnownLimits(s, cuts);
        const Result r = deliver(s, cuts);
        ++t.streams;
        t.reads += r.reads;
        t.sent += s.messages.size();
        for (int i = 0; i < s.messages.size(); ++i) {
            Tally &k = byKind[s.messages[i].kind];
            ++k.sent;
            (r.handled[i] ? k.handled : k.lost)++;
            (r.handled[i] ? t.handled : t.lost)++;
        }
        for (const QString &a : r.invented)
            ++byKind[kindOfAction(a)].invented;
        t.invented += r.invented.size();
        if (r.expected == r.got)
            return;
        ++t.failed;
        if (failures[delivery].size() >= 3)
            return;
        std::sort(cuts.begin(), cuts.end());
        QStringList lost;
        for (int i = 0; i < s.messages.size(); ++i) {
            if (!r.handled[i])
                lost << QStringLiteral("#%1 %2 at %3").arg(i).arg(kKindNames[s.messages[i].kind]).arg(s.starts[i]);
        }
        QStringList cutText;
        for (int c : cuts.mid(0, 40))
            cutText << QString::number(c);
        failures[delivery] << QStringLiteral("%1, %2 (%3 bytes, %4 reads)\n  cuts: %5%6\n  lost: %7\n  invented: %8\n"
                                   "  expected: %9\n  got:      %10%11")
                        .arg(delivery, s.name).arg(s.bytes.size()).arg(r.reads)
                        .arg(cutText.join(' '), cuts.size() > 40 ? QStringLiteral(" ...") : QString())
                        .arg(lost.join("; "), r.invented.join("; "))
                        .arg(r.expected.join(" | "), r.got.join(" | "))
                        .arg(s.bytes.size() <= 300 ? "\n  bytes: " + QString::fromLatin1(s.bytes.toHex(' ')) : QString());
    }

    void linkReads();
    void everyCut();
    void dumpAndMessagesOf96Bytes();
    void verdict();

private slots:
    void initTestCase()
    {
        AllData::InitRecords();
        currentChannel = 0;
        copyTarget = -1; // a copy done changes no record
        CommandQueue::shared().open(true);
    }
    void cleanupTestCase() { CommandQueue::shared().close(); }

    // Every delivery of every generated stream gives each message's actions
    // once, in order: none lost, none invented.
    void streams()
    {
        linkReads();
        everyCut();
        dumpAndMessagesOf96Bytes();
        verdict();
    }
};

// Long runs of messages as a serial and a TCP link deliver them, and with
// a stretch of them one byte a read.
void TestReceiveStream::linkReads()
{
    Generator g(20240611);
    for (int i = 0; i < 120; ++i) {
        const Stream s = g.stream(i);
        // The reads today's link is built for, as a yardstick.
        run("each message a read", s, s.starts);
        for (int k = 0; k < 3; ++k) {
            run("serial", s, ReadCuts::serial(s.writes, s.bytes.size(), g.rng));
            run("TCP", s, ReadCuts::tcp(s.writes, s.bytes.size(), g.rng));
        }
        // One byte a read over 300 bytes, around a dump's ends when the
        // stream holds one, the rest as the serial link reads it.
        QList<int> around{g.pick(0, s.bytes.size() - 1)};
        for (int m = 0; m < s.messages.size(); ++m) {
            if (s.messages[m].kind == Dump)
                around << s.starts[m] << s.starts[m] + s.messages[m].bytes.size();
        }
        for (int at : around) {
            QList<int> cuts = ReadCuts::serial(s.writes, s.bytes.size(), g.rng);
            cuts << ReadCuts::everyByte(qMax(1, at - 150), qMin(s.bytes.size() - 1, at + 150));
            run("one byte a read", s, cuts);
        }
    }
}

// A short run around each kind and form of message, cut at every point
// and at pairs of points: all pairs near the message, a sample elsewhere.
void TestReceiveStream::everyCut()
{
    Generator g(7);
    // The variant changes only the identity query's answer among these.
    for (int variant : {0, 1}) {
        const QList<QPair<QString, Message>> forms = catalogue(g, variant);
        for (int f = 0; f < forms.size(); ++f) {
            if (variant == 1 && forms[f].second.kind != Query)
                continue;
            Stream s;
            s.variant = variant;
            s.sceneHeld = true;
            s.name = QStringLiteral("%1 (variant %2)").arg(forms[f].first).arg(variant);
            // Something short before it, a status block after it.
            switch (f % 5) {
            case 0: break;
            case 1: s.messages << g.query(variant); break;
            case 2: s.messages << g.ack(); break;
            case 3: s.messages << g.sync(1); break;
            case 4: s.messages << g.status(g.statusFields(2, 0, 0)); break;
            }
            s.messages << forms[f].second;
            s.messages << g.status(g.statusFields(-1, 2, 3));
            build(s);
            const int n = s.bytes.size();
            for (int c = 1; c < n; ++c)
                run("every single cut", s, {c});
            // Every pair that leaves a short read inside the message or at
            // its ends, then pairs anywhere.
            const int mid = s.messages.size() - 2;
            const int from = qMax(1, s.starts[mid] - 3);
            const int to = qMin(n - 1, s.starts[mid + 1] + 3);
            for (int a = from; a <= to; ++a) {
                for (int b = a + 1; b <= qMin(to, a + 16); ++b)
                    run("pairs of cuts", s, {a, b});
            }
            for (int k = 0; k < 400; ++k)
                run("pairs of cuts", s, {g.pick(1, n - 1), g.pick(1, n - 1)});
        }
    }
}

// Under the smaller dump's handshake, the dump's read ends 3540 bytes
// after its reply with whole messages after the dump: the smaller dump,
// then those messages.
void TestReceiveStream::dumpAndMessagesOf96Bytes()
{
    Generator g(96);
    QList<QPair<QString, QList<Message>>> tails;
    tails << qMakePair(QStringLiteral("a status block"), QList<Message>{g.status(g.statusFields(2, 5, 18))});
    tails << qMakePair(QStringLiteral("a recording's status block"),
                       QList<Message>{g.status(g.statusFields(3, 12, 13))});
    tails << qMakePair(QStringLiteral("a status block and the disconnect report"),
                       QList<Message>{g.status(g.statusFields(1, 9, 10)), g.reply(Disconnect, hex("65823000"), "disconnect")});
    {
        // Input 6 muted at 12 and its send to R at 100.
        Message two = g.sync(0);
        two.bytes = StandInMixer::paramFrame(5, 0x02, hex("0c")) + StandInMixer::paramFrame(5, 0x18, hex("0164"));
        two.actions << "sync 5 2 12 0 0 0 0" << "sync 5 24 1 100 0 0 0";
        tails << qMakePair(QStringLiteral("a status block and two sync frames"),
                           QList<Message>{g.status(g.statusFields(4, 0, 0)), two});
    }
    for (const auto &tail : tails) {
        for (int front = 0; front < 3; ++front) {
            Stream s;
            s.variant = 0;
            s.name = QStringLiteral("dump, then %1, front %2").arg(tail.first).arg(front);
            s.messages << g.status() << g.shortOrLong(Reread, 0x34, "reread", false);
            if (front == 1)
                s.messages << g.status();
            s.messages << g.dump(0) << tail.second << g.status() << g.anyReply(0) << g.status();
            build(s);
            const int dumpIndex = front == 1 ? 3 : 2;
            const int dumpStart = s.starts[dumpIndex] + 4;
            QCOMPARE(s.starts[dumpIndex + 1 + tail.second.size()] - dumpStart, int(kDumpSizeWithLinks));
            // front 0: the reply begins its read; 1: a status block in
            // front of it in the same read; 2: the reply split after 65 82.
            QList<int> cuts{dumpStart + kDumpSizeWithLinks, s.starts[dumpIndex + 1 + tail.second.size()] + 10};
            cuts << (front == 1 ? s.starts[dumpIndex - 1] : front == 2 ? s.starts[dumpIndex] + 2 : s.starts[dumpIndex]);
            run("dump and 96 bytes in its read", s, cuts);
        }
    }
}

// Prints the tables and asserts nothing was lost or invented.
void TestReceiveStream::verdict()
{
    qInfo("%-30s %7s %7s %8s %8s %8s %8s %8s %6s", "delivery", "streams", "failed", "reads", "sent", "handled",
          "lost", "invented", "moved");
    Tally all;
    for (const auto &d : byDelivery) {
        const Tally &t = d.second;
        qInfo("%-30s %7d %7d %8d %8d %8d %8d %8d %6d", qPrintable(d.first), t.streams, t.failed, t.reads, t.sent,
              t.handled, t.lost, t.invented, t.moved);
        all.streams += t.streams;
        all.failed += t.failed;
        all.lost += t.lost;
        all.invented += t.invented;
    }
    qInfo("%-30s %8s %8s %8s %8s", "message kind", "sent", "handled", "lost", "invented");
    for (int k = 0; k < kKinds; ++k)
        qInfo("%-30s %8d %8d %8d %8d", kKindNames[k], byKind[k].sent, byKind[k].handled, byKind[k].lost,
              byKind[k].invented);
    for (const auto &d : failures) {
        for (const QString &f : d.second)
            qWarning().noquote() << f;
    }
    QVERIFY(all.streams > 0);
    QCOMPARE(all.lost, 0);
    QCOMPARE(all.invented, 0);
    QCOMPARE(all.failed, 0);
}

QTEST_GUILESS_MAIN(TestReceiveStream)
#include "tst_receivestream.moc"
