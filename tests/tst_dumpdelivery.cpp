// The full dump delivered to the receive parser in generated ways: either
// size under either handshake, its reply split anywhere and over up to four
// reads, the dump in pieces and one byte a read, status blocks in front,
// messages or their first bytes after it (in its last read, the next, or
// one a read), patterns of messages among its own bytes, and dumps cut
// short. Each outcome is compared with two models built from what was
// delivered: the plain receive rules (a reply at the start of a read,
// the dump collected by its size, read in the handshake's layout), and the
// rules the program keeps. Where the two differ, the program's model must
// name a listed departure; the program must give what its model gives.

#include <QtTest>

#include <functional>
#include <map>
#include <set>

#include "alldata.h"
#include "commandqueue.h"
#include "devicecheck.h"
#include "globals.h"
#include "markeddump.h"
#include "readcuts.h"
#include "receiveparser.h"
#include "receiveparserhost.h"
#include "standinmixer.h"

namespace {

constexpr int kSmall = kDumpSizeWithoutLinks;
constexpr int kLarge = kDumpSizeWithLinks;

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

QByteArray statusBlock(int status, const QByteArray &folder, const QByteArray &song)
{
    QByteArray b = hex("39b500") + hex("403001") + QByteArray(1, char(status)) + hex("00030001000a");
    if (status != 3)
        b += hex("0064");
    b += char(folder.size()) + folder + char(song.size()) + song;
    return b + QByteArray(56, 0x22);
}

QByteArray syncFrame()
{
    return QByteArray(frameHeader, kFrameHeaderSize) + hex("0405027f86");
}

// One message after the dump, or the first bytes of one where the read ends.
struct Message {
    const char *name;
    QByteArray bytes;
    bool whole;
};

const QList<Message> &messages()
{
    static const QList<Message> list{
        {"status block", statusBlock(2, "", ""), true},
        {"96-byte status block", statusBlock(2, "MUSIC", "A song of eighteen"), true},
        {"recording status block", statusBlock(3, "REC", ""), true},
        {"reply", hex("65820501"), true},
        {"DSP report", hex("65827f"), true},
        {"sync frame", syncFrame(), true},
        {"identity query", QByteArray(reinterpret_cast<const char *>(DeviceCheck::kDeviceQuery), 3), true},
        {"39", hex("39"), false},
        {"39 B5", hex("39b5"), false},
        {"status block's first 4 bytes", hex("39b50040"), false},
        {"65", hex("65"), false},
        {"65 82", hex("6582"), false},
        {"sync header's first 3 bytes", hex("c56735"), false},
        {"identity query's first 2 bytes", hex("a53f"), false},
    };
    return list;
}

const Message &message(const char *name)
{
    for (const Message &m : messages()) {
        if (qstrcmp(m.name, name) == 0)
            return m;
    }
    qFatal("no message %s", name);
}

// Byte patterns planted among the dump's own bytes.
struct Plant {
    const char *name;
    QByteArray bytes;
    bool whole; // a whole message by its structure
};

const QList<Plant> &plants()
{
    static const QList<Plant> list{
        {"39 B5 00", hex("39b500"), false},
        {"65 82", hex("6582"), false},
        {"identity query", message("identity query").bytes, true},
        {"sync header", QByteArray(frameHeader, kFrameHeaderSize), false},
        {"a whole status block", message("status block").bytes, true},
        {"a whole 96-byte status block", message("96-byte status block").bytes, true},
    };
    return list;
}

enum class Placement { SameRead, NextRead, OneARead };

struct Case {
    QString kind; // the kind of delivery, for the table
    QString name;
    int variant = 0;
    int size = kSmall;      // the dump the mixer meant to send
    int shortBy = 0;        // bytes missing at its end
    QList<QByteArray> before; // status blocks in reads of their own first
    QByteArray inFront;     // status blocks in the reply's read
    QList<int> replyParts{4};
    QList<int> dumpCuts;    // read boundaries, as offsets into the dump's bytes
    int plantAt = -1;
    int plant = -1;
    QList<int> suffix;      // indexes into messages()
    Placement placement = Placement::SameRead;

    // Built from the above.
    QByteArray stream;
    QList<int> cuts; // read boundaries in the stream, ascending, last = end
    int replyStart = 0, dumpStart = 0, dumpEnd = 0;
    std::map<int, int> wholeAt;   // start -> length of each whole message after the dump or planted
    std::set<int> starts;         // every message start after the dump's last byte
};

void build(Case &c)
{
    static const QByteArray dumps[2] = {MarkedDump::build(kSmall), MarkedDump::build(kLarge)};
    QByteArray dump = dumps[c.size == kLarge].left(c.size - c.shortBy);
    if (c.plant >= 0) {
        const Plant &p = plants().at(c.plant);
        dump.replace(c.plantAt, p.bytes.size(), p.bytes);
    }
    c.stream.clear();
    c.cuts.clear();
    for (const QByteArray &b : c.before) {
        c.stream += b;
        c.cuts << c.stream.size();
    }
    c.stream += c.inFront;
    c.replyStart = c.stream.size();
    const QByteArray reply = hex("658231ff");
    int at = 0;
    for (int i = 0; i < c.replyParts.size(); ++i) {
        c.stream += reply.mid(at, c.replyParts[i]);
        at += c.replyParts[i];
        if (i + 1 < c.replyParts.size())
            c.cuts << c.stream.size();
    }
    c.dumpStart = c.stream.size();
    for (int cut : c.dumpCuts) {
        if (cut >= 0 && cut < dump.size())
            c.cuts << c.dumpStart + cut;
    }
    c.stream += dump;
    c.dumpEnd = c.stream.size();
    c.wholeAt.clear();
    c.starts.clear();
    if (c.plant >= 0 && plants().at(c.plant).whole)
        c.wholeAt[c.dumpStart + c.plantAt] = plants().at(c.plant).bytes.size();
    for (int i = 0; i < c.suffix.size(); ++i) {
        const Message &m = messages().at(c.suffix[i]);
        if (c.placement == Placement::OneARead || (i == 0 && c.placement == Placement::NextRead))
            c.cuts << c.stream.size();
        c.starts.insert(c.stream.size());
        if (m.whole)
            c.wholeAt[c.stream.size()] = m.bytes.size();
        c.stream += m.bytes;
    }
    c.cuts << c.stream.size();
    std::sort(c.cuts.begin(), c.cuts.end());
    c.cuts.erase(std::unique(c.cuts.begin(), c.cuts.end()), c.cuts.end());
    c.cuts.removeAll(0);
}

// The outcome: what happened to the dump, in order, and whether a dump was
// still being collected at the end.
struct Outcome {
    QStringList events;
    bool waiting = false;
    QString text() const { return (events + (waiting ? QStringList{"waiting"} : QStringList())).join(", "); }
};

QString appliedAs(int layoutSize)
{
    return layoutSize == kLarge ? QStringLiteral("applied as the larger dump") : QStringLiteral("applied as the smaller dump");
}

// The plain receive rules, on the bytes alone: a dump starts only with
// a read that begins with its reply (after a sync list at most) and holds
// no status block; it is then collected by the handshake's size, and a first
// block of exactly either size is taken at once. The dump reader takes the
// link section by the handshake.
Outcome plainRules(const QList<QByteArray> &reads, int variant)
{
    const int expected = variant == 1 ? kLarge : kSmall;
    const QByteArray sync(frameHeader, kFrameHeaderSize);
    Outcome o;
    QByteArray buffer;
    for (const QByteArray &b : reads) {
        if (!buffer.isEmpty()) {
            buffer += b;
            if (buffer.size() > expected) {
                o.events << QStringLiteral("overrun");
                buffer.clear();
            } else if (buffer.size() == expected) {
                o.events << appliedAs(expected);
                buffer.clear();
            }
            continue;
        }
        if (!b.startsWith(hex("6582")) || b.contains(hex("39b500")))
            continue;
        QByteArray r = b;
        const int s = b.indexOf(sync);
        if (s >= 0) {
            r = b.mid(s);
            while (r.size() > 6 && 6 + quint8(r.at(6)) <= r.size())
                r.remove(0, 7 + quint8(r.at(6)));
        }
        const QByteArray p = r.mid(2);
        if (p.size() < 2 || quint8(p.at(0)) != 0x31 || quint8(p.at(1)) != 0xFF)
            continue;
        const QByteArray d = p.mid(2);
        if (d.size() == kSmall || d.size() == kLarge)
            o.events << appliedAs(expected);
        else
            buffer = d;
    }
    o.waiting = !buffer.isEmpty();
    return o;
}

// Where the program departs from the plain rules, and why.
const std::map<QString, const char *> kDepartures{
    {"the reply is found anywhere in a read, and across reads",
     "status blocks share the mixer's reads and a read boundary may fall inside the reply: the window would stay disabled"},
    {"a dump of the other size is read in its own layout",
     "in the handshake's layout every field after the preamble would shift"},
    {"a first block longer than the dump, no messages after it: refused at once",
     "nothing that follows can make it whole"},
    {"a read of whole messages while collecting: refused at once",
     "the mixer has gone back to its reports: their bytes must not fill the records"},
    {"a reply at the end of a read: the dump comes in the next", "a read boundary there must not lose the dump"},
    {"exactly the larger size, its last 96 bytes whole messages: the smaller dump and them",
     "under a handshake that named the smaller dump, messages in the dump's read are far likelier than a larger "
     "dump that ends in them"},
    {"longer than the larger dump, messages after the smaller: the smaller dump",
     "the larger dump's own bytes are not whole messages to the end of a read, while the smaller's next messages may "
     "break where the larger would end"},
    {"whole messages after the dump's last byte are parsed",
     "the mixer's next status block often shares the dump's last read: refusing it would lock a real mixer out"},
};

// The program's rules, on what the case is made of: the mixer's messages are
// where the case put them (after the dump, or planted), never elsewhere
// among the dump's bytes. Each rule that departs from the plain ones adds
// its name to departures.
struct ProgramModel {
    const Case &c;
    QSet<QString> departures;

    // The bytes from x to e are whole messages, the last maybe cut by e.
    bool messagesFrom(int x, int e) const
    {
        if (x >= e)
            return true;
        if (x >= c.dumpEnd && c.starts.count(x))
            return true;
        const auto w = c.wholeAt.find(x);
        return w != c.wholeAt.end() && x < c.dumpEnd && messagesFrom(x + w->second, e);
    }
    bool wholeMessagesFrom(int x, int e) const
    {
        const auto w = c.wholeAt.find(x);
        return w != c.wholeAt.end() && x + w->second <= e && messagesFrom(x + w->second, e);
    }
    // The bytes from x to e are whole messages, the last ending at e.
    bool wholeMessagesTo(int x, int e) const
    {
        if (x == e)
            return true;
        const auto w = c.wholeAt.find(x);
        return w != c.wholeAt.end() && x + w->second <= e && wholeMessagesTo(x + w->second, e);
    }

    Outcome run()
    {
        const int expected = c.variant == 1 ? kLarge : kSmall;
        Outcome o;
        enum { BeforeReply, Collecting, Done } phase = BeforeReply;
        int have = 0;
        int b = 0;
        for (int e : c.cuts) {
            const int from = b;
            b = e;
            if (phase == Done)
                continue;
            if (phase == BeforeReply) {
                if (e < c.dumpStart)
                    continue;
                // The plain rules see it only at the start of a read that
                // holds no status block's pattern, and lose it behind a sync
                // list's header anywhere in that read.
                const QByteArray read = c.stream.mid(from, e - from);
                if (c.replyStart != from || c.replyParts.size() > 1 || read.contains(hex("39b500"))
                    || read.contains(QByteArray(frameHeader, kFrameHeaderSize)))
                    departures << "the reply is found anywhere in a read, and across reads";
                const int first = e - c.dumpStart;
                int extent = -1;
                if (first == kLarge && c.variant == 0 && wholeMessagesTo(c.dumpStart + kSmall, e)) {
                    extent = kSmall;
                    departures << "exactly the larger size, its last 96 bytes whole messages: the smaller dump and them";
                } else if (first == kSmall || first == kLarge) {
                    extent = first;
                    if (first != expected)
                        departures << "a dump of the other size is read in its own layout";
                } else if (first >= expected) {
                    extent = expected;
                    if (expected == kLarge && messagesFrom(c.dumpStart + kSmall, e)) {
                        extent = kSmall;
                        departures << "longer than the larger dump, messages after the smaller: the smaller dump";
                    }
                } else {
                    if (first == 0)
                        departures << "a reply at the end of a read: the dump comes in the next";
                    phase = Collecting;
                    have = first;
                    continue;
                }
                phase = Done;
                if (messagesFrom(c.dumpStart + extent, e)) {
                    o.events << appliedAs(extent);
                    if (c.dumpStart + extent != e)
                        departures << "whole messages after the dump's last byte are parsed";
                } else {
                    o.events << QStringLiteral("overrun");
                    if (first != kSmall && first != kLarge)
                        departures << "a first block longer than the dump, no messages after it: refused at once";
                }
                continue;
            }
            // Collecting.
            if (wholeMessagesFrom(from, e)) {
                o.events << QStringLiteral("overrun");
                departures << "a read of whole messages while collecting: refused at once";
                phase = Done;
                continue;
            }
            const int need = expected - have;
            if (e - from < need) {
                have += e - from;
                continue;
            }
            phase = Done;
            if (messagesFrom(from + need, e)) {
                o.events << appliedAs(expected);
                if (from + need != e)
                    departures << "whole messages after the dump's last byte are parsed";
            } else {
                o.events << QStringLiteral("overrun");
            }
        }
        o.waiting = phase == Collecting;
        return o;
    }
};

class DumpHost : public ReceiveParserHost
{
public:
    Outcome outcome;
    void dumpApplied(bool) override
    {
        const int layout = MarkedDump::layoutTaken();
        outcome.events << (layout ? appliedAs(layout) : QStringLiteral("applied with gain %1").arg(inputRecords[0].gain));
    }
    void dumpOverrun() override { outcome.events << QStringLiteral("overrun"); }
    void writeRaw(const QByteArray &) override {}
    void connectionConfirmed(bool) override {}
    void disconnectReport() override {}
    void reread() override {}
    void sceneStored() override {}
    void sceneRecallDone() override {}
    void copyDone() override {}
    bool copyAwaited() const override { return true; }
    void eqReset(int) override {}
    void fxDataApplied(int) override {}
    void fxStored() override {}
    void dspReady() override {}
    void syncEntry(const StatusBlocks::SyncEntry &) override {}
    void mp3Status(const StatusBlocks::Mp3Status &, bool) override {}
};

Outcome program(const Case &c)
{
    deviceVariant = c.variant;
    inputRecords[0].gain = 0;
    DumpHost host;
    ReceiveParser parser(&host);
    for (const QByteArray &r : ReadCuts::split(c.stream, c.cuts))
        parser.parse(r);
    host.outcome.waiting = parser.collectingDump();
    return host.outcome;
}

// Every way of splitting the four reply bytes over up to four reads.
const QList<QList<int>> kReplySplits{{4}, {1, 3}, {2, 2}, {3, 1}, {1, 1, 2}, {1, 2, 1}, {2, 1, 1}, {1, 1, 1, 1}};

// Read boundaries inside the dump of the given length.
QList<QPair<QString, QList<int>>> dumpSplits(int length)
{
    return {
        {"in one read", {}},
        {"in two reads at 1000", {1000}},
        {"in four reads", {1000, 2000, 3000}},
        {"a boundary right after the reply", {0}},
        {"first bytes one a read", ReadCuts::everyByte(1, 20)},
        {"last 20 bytes one a read", ReadCuts::everyByte(length - 20, length - 1)},
        {"last byte in a read of its own", {length - 1}},
        {"one byte a read around 3444", ReadCuts::everyByte(kSmall - 10, kSmall + 10)},
        {"a boundary at 3444", {kSmall}},
        {"a boundary at 1717 and 3443", {1717, kSmall - 1}},
    };
}

QList<Case> generate()
{
    QList<Case> cases;
    const QByteArray status = message("status block").bytes;
    // The suffixes: nothing, each message or its first bytes, and pairs.
    QList<QList<int>> suffixes{{}};
    for (int i = 0; i < messages().size(); ++i)
        suffixes << QList<int>{i};
    suffixes << QList<int>{0, 3} << QList<int>{3, 0} << QList<int>{0, 0} << QList<int>{5, 7} << QList<int>{1, 1};

    for (int variant : {0, 1}) {
        for (int size : {kSmall, kLarge}) {
            // The reply split at every point, with status blocks in front in
            // the same read or in reads of their own.
            for (const QList<int> &parts : kReplySplits) {
                for (int front = 0; front < 4; ++front) {
                    for (int tail : {0, 1, 4}) {
                        Case c;
                        c.kind = "reply split";
                        c.variant = variant;
                        c.size = size;
                        c.replyParts = parts;
                        if (front == 1)
                            c.inFront = status;
                        if (front == 2)
                            c.inFront = status + status;
                        if (front == 3)
                            c.before = {status, status};
                        if (tail == 1)
                            c.dumpCuts = {1000, 2000};
                        if (tail == 4)
                            c.suffix = {4};
                        c.name = QStringLiteral("reply %1, front %2, tail %3").arg(parts.size()).arg(front).arg(tail);
                        cases << c;
                    }
                }
            }
            // The dump in pieces, followed by each kind of message in each
            // placement.
            for (const auto &split : dumpSplits(size)) {
                for (int s = 0; s < suffixes.size(); ++s) {
                    for (Placement placement : {Placement::SameRead, Placement::NextRead, Placement::OneARead}) {
                        if (suffixes[s].size() < 2 && placement == Placement::OneARead)
                            continue;
                        if (suffixes[s].isEmpty() && placement != Placement::SameRead)
                            continue;
                        Case c;
                        c.kind = suffixes[s].isEmpty() ? "dump alone" : "dump, then messages";
                        c.variant = variant;
                        c.size = size;
                        c.dumpCuts = split.second;
                        c.suffix = suffixes[s];
                        c.placement = placement;
                        c.name = split.first + QStringLiteral(", suffix %1, placement %2").arg(s).arg(int(placement));
                        cases << c;
                    }
                }
            }
            // One read boundary swept over the whole dump, with and without
            // a status block after it in its last read, and two at once.
            for (int at = 1; at < size; at += 97) {
                for (int s : {0, 1}) {
                    for (bool second : {false, true}) {
                        Case c;
                        c.kind = "dump in pieces";
                        c.variant = variant;
                        c.size = size;
                        c.dumpCuts = second ? QList<int>{at, (at * 7) % size} : QList<int>{at};
                        c.suffix = suffixes[s];
                        c.name = QStringLiteral("boundary at %1%2, suffix %3").arg(at).arg(second ? " and another" : "").arg(s);
                        cases << c;
                    }
                }
            }
            // The dump's own bytes hold a message's pattern at a read
            // boundary, in a long read or one byte a read, or at 3444.
            for (int p = 0; p < plants().size(); ++p) {
                const int plantSize = plants().at(p).bytes.size();
                const QList<QPair<int, QList<int>>> placements{
                    {1000, {1000}},
                    {1000, {1000, 2000}},
                    {1000, ReadCuts::everyByte(995, 1000 + plantSize - 2)},
                    {2500, {1000, 2500, 2501, 2502}},
                    {kSmall, {}},
                    {kSmall, {kSmall}},
                    {kSmall, {2000, kSmall}},
                };
                for (const auto &pl : placements) {
                    if (pl.first + plantSize > size)
                        continue;
                    for (int s : {0, 1, 4}) {
                        Case c;
                        c.kind = "dump holding a message's pattern";
                        c.variant = variant;
                        c.size = size;
                        c.plant = p;
                        c.plantAt = pl.first;
                        c.dumpCuts = pl.second;
                        c.suffix = suffixes[s];
                        c.name = QStringLiteral("%1 at %2, %3 cuts, suffix %4")
                                     .arg(plants().at(p).name).arg(pl.first).arg(pl.second.size()).arg(s);
                        cases << c;
                    }
                }
            }
            // Dumps cut short, followed by status blocks as the mixer goes
            // back to its reports.
            for (int shortBy : {1, 40, 73, 146, 1000}) {
                for (const auto &split : dumpSplits(size - shortBy)) {
                    for (Placement placement : {Placement::SameRead, Placement::NextRead, Placement::OneARead}) {
                        Case c;
                        c.kind = "dump cut short";
                        c.variant = variant;
                        c.size = size;
                        c.shortBy = shortBy;
                        c.dumpCuts = split.second;
                        c.suffix = {0, 0, 0};
                        c.placement = placement;
                        c.name = split.first + QStringLiteral(", %1 short, placement %2").arg(shortBy).arg(int(placement));
                        cases << c;
                    }
                }
            }
        }
    }
    return cases;
}

} // namespace

class TestDumpDelivery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CommandQueue::shared().open(true); }
    void cleanupTestCase() { CommandQueue::shared().close(); }

    // Every generated delivery: the program gives its model's outcome, and
    // differs from the plain rules only where a departure is named.
    void deliveries()
    {
        AllData::InitRecords();
        const QList<Case> all = generate();
        // kind -> outcome kind -> count, for the plain rules and the program
        std::map<QString, std::map<QString, int>> plain, given;
        std::map<QString, int> departed;
        QStringList failures;
        int compared = 0;
        for (Case c : all) {
            build(c);
            const QList<QByteArray> reads = ReadCuts::split(c.stream, c.cuts);
            const Outcome rules = plainRules(reads, c.variant);
            ProgramModel model{c, {}};
            const Outcome expected = model.run();
            const Outcome got = program(c);
            ++compared;
            // Accepted wrongly: a dump cut short, or read in the other layout.
            auto label = [&c](const Outcome &o) {
                if (o.events.isEmpty())
                    return o.waiting ? QStringLiteral("waiting") : QStringLiteral("nothing");
                if (!o.events.first().startsWith("applied"))
                    return QStringLiteral("refused");
                return c.shortBy == 0 && o.events.first() == appliedAs(c.size) ? QStringLiteral("accepted")
                                                                                : QStringLiteral("accepted wrongly");
            };
            const QString tag = QStringLiteral("v%1 %2%3 %4").arg(c.variant).arg(c.size).arg(c.shortBy ? QStringLiteral(" short") : QString()).arg(c.kind);
            ++plain[tag][label(rules)];
            ++given[tag][label(got)];
            ++plain["all"][label(rules)];
            ++given["all"][label(got)];
            if (got.text() != expected.text()) {
                ++given[tag]["not as modelled"];
                ++given["all"]["not as modelled"];
            }
            if (got.text() != expected.text())
                failures << QStringLiteral("%1 [%2, %3 reads]: program %4, its model %5")
                                .arg(c.name, tag).arg(reads.size()).arg(got.text(), expected.text());
            if (rules.text() != expected.text()) {
                if (model.departures.isEmpty())
                    failures << QStringLiteral("%1 [%2]: differs from the plain rules (%3) with no departure named")
                                    .arg(c.name, tag, rules.text());
                for (const QString &d : model.departures)
                    ++departed[d];
            }
        }
        for (const auto &k : plain) {
            QStringList w, g;
            for (const auto &o : k.second)
                w << QStringLiteral("%1 %2").arg(o.first).arg(o.second);
            for (const auto &o : given[k.first])
                g << QStringLiteral("%1 %2").arg(o.first).arg(o.second);
            qInfo().noquote() << k.first << "| plain rules:" << w.join(", ") << "| program:" << g.join(", ");
        }
        for (const auto &d : departed) {
            const auto reason = kDepartures.find(d.first);
            if (reason == kDepartures.end())
                failures << QStringLiteral("departure not listed: ") + d.first;
            else
                qInfo().noquote() << QStringLiteral("departure: %1 (%2): %3").arg(d.first).arg(d.second).arg(reason->second);
        }
        qInfo("%d deliveries compared, %d differ from the program's model", compared, int(failures.size()));
        for (int i = 0; i < qMin(20, int(failures.size())); ++i)
            qWarning().noquote() << failures.at(i);
        QVERIFY(compared > 0);
        QCOMPARE(failures.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDumpDelivery)
#include "tst_dumpdelivery.moc"
