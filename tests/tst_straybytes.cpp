// Bytes that begin no message (line noise, a CR LF, the rest of a message
// the link lost) among the mixer's messages, at the parser. Every kind of
// message, with a stray byte of every value in front of it, behind it,
// between it and its neighbours, in one read or across reads, and cut into
// two reads at every point for a few values. The model knows each message's
// log lines from how it was built: the expected log of a stream is its
// messages' lines in order, the strays adding none. Messages whose fields
// hold another message's pattern are in the same table: they act as the
// one message they are.

#include <QtTest>

#include <algorithm>
#include <map>

#include "alldata.h"
#include "commandqueue.h"
#include "devicecheck.h"
#include "globals.h"
#include "readcuts.h"
#include "receiveparser.h"
#include "standinmixer.h"
#include "valueshost.h"

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// One message as sent and the lines it must cause.
struct Message {
    QString kind;
    QByteArray bytes;
    QStringList lines;
    // Values a byte right behind the message cannot take without changing
    // what the message is.
    QByteArray notBehind;
    // Another message's pattern among its fields, not at its start.
    QByteArray holds;
};

Message reply(const char *kind, const char *bytes, const QStringList &lines)
{
    return Message{QString::fromLatin1(kind), hex(bytes), lines, {}, {}};
}

Message status(const QString &kind, const StandInMixer::StatusFields &f)
{
    const QByteArray meters = f.meters.left(56).leftJustified(56, 0);
    return Message{kind, StandInMixer::statusBlock(f),
                   {ValuesHost::mp3Text(f.status, f.levelA, f.levelB, f.mode, f.fileCount, f.currentFile, f.elapsed,
                                        f.total, QString::fromUtf8(f.folder), QString::fromUtf8(f.song),
                                        ValuesHost::metersText(quint8(meters[0]), quint8(meters[47]),
                                                               quint8(meters[55])))},
                   {}, {}};
}

StandInMixer::StatusFields statusFields(int status, int seed)
{
    StandInMixer::StatusFields f;
    f.levelA = quint8(20 + seed);
    f.levelB = quint8(127 - seed);
    f.status = quint8(status);
    for (int i = 0; i < 56; ++i)
        f.meters[i] = char((i * 37 + seed) % 128);
    return f;
}

// Effect data of one module, its fields spread across their ranges. With
// band2Q: band 1 at frequency index 101 and band 2 at gain index 130 with
// that Q x 10, which puts 65 82 and the Q among the bytes.
Message fxData(const QString &kind, int module, int band2Q = -1)
{
    StandInMixer mixer;
    const int ch = kFirstFxChannel + module;
    StandInMixer::Strip s = mixer.strip(ch);
    s.presetId = 99;
    for (int i = 0; i < 5; ++i)
        s.blockType[i] = quint8(i * 2 + 1);
    for (int i = 0; i < 41; ++i)
        s.fxBlocks[i] = quint8((i * 41) % 128);
    s.eqSwitch = 1;
    s.lowCut = kFreqIndexMax;
    s.highCut = 0;
    s.lowCutType = 9;
    s.highCutType = 3;
    s.band1Shape = 2;
    s.band5Shape = 1;
    for (int b = 0; b < 5; ++b) {
        s.eqGain[b] = quint8(b * 60);
        s.eqQ[b] = quint8(3 + b * 36);
        s.eqFreq[b] = quint16(b * kFreqIndexMax / 4);
    }
    if (band2Q >= 0) {
        s.eqFreq[0] = 101;
        s.eqGain[1] = 130;
        s.eqQ[1] = quint8(band2Q);
        s.eqFreq[1] = 200;
    }
    mixer.setStrip(ch, s);
    const QByteArray data = mixer.buildFxModule(ch);
    return Message{kind, StandInMixer::reply(ch, 0x3C) + char(data.size()) + data,
                   {ValuesHost::fxText(module, data.mid(1), quint8(data.at(0)))}, {}, {}};
}

// A mute and a fader.
Message syncList()
{
    return Message{QStringLiteral("sync frame"),
                   StandInMixer::paramFrame(5, 0x02, hex("7f")) + StandInMixer::paramFrame(3, 0x01, hex("c8")),
                   {QStringLiteral("sync 5 2 127 0 0 0 0"), QStringLiteral("sync 3 1 200 0 0 0 0")}, {}, {}};
}

// The messages, each on its own row of the summary.
QList<Message> kinds()
{
    QList<Message> k;
    k << reply("connect answer", "6582307f", {"confirmed"});
    k << reply("disconnect report", "65823000", {"disconnect"});
    k << reply("acknowledgement", "65820501", {}); // nothing: it must not swallow its neighbours
    k << reply("scene stored, 3 bytes", "658233", {"scene stored"});
    k << reply("copy done, 3 bytes", "658241", {"copy done"});
    k << reply("re-read, 4 bytes", "65823405", {"reread"});
    k << reply("EQ reset", "6582432f", {"eq reset 47"});
    // A byte behind DSP ready is its fourth: 32 makes it a scene recall
    // done, 3C effect data, 40 an effect stored, by the rules before it.
    Message dsp = reply("DSP ready", "65827f", {"dsp ready"});
    dsp.notBehind = hex("323c40");
    k << dsp;
    k << fxData(QStringLiteral("effect data"), 1);
    {
        StandInMixer::StatusFields f = statusFields(1, 7);
        f.fileCount = 412;
        f.currentFile = 17;
        f.elapsed = 3599;
        f.total = 65535;
        f.folder = "Live \xc3\xa9t\xc3\xa9";
        f.song = "Song \xe2\x82\x82 of twenty";
        k << status(QStringLiteral("status block"), f);
    }
    k << syncList();
    k << Message{QStringLiteral("identity query"),
                 QByteArray(reinterpret_cast<const char *>(DeviceCheck::kDeviceQuery), 3),
                 {QStringLiteral("write 5730")}, {}, {}};

    // Patterns of other messages inside a message's fields.
    k << fxData(QStringLiteral("effect data holding 65 82 30 00"), 0, 48);
    k.last().holds = hex("65823000");
    k << fxData(QStringLiteral("effect data holding 65 82 7F"), 2, 127);
    k.last().holds = hex("65827f");
    {
        // A recording at 9:15:28 (82 30) of file 101 (00 65), names empty.
        StandInMixer::StatusFields f = statusFields(3, 11);
        f.currentFile = 101;
        f.elapsed = 0x8230;
        f.folder.clear();
        f.song.clear();
        k << status(QStringLiteral("recording holding 65 82 30 00"), f);
        k.last().holds = hex("65823000");
    }
    for (int total : {0x8234, 0x8243}) {
        // After 1:41 played (00 65), a total of 82 34 (9:15:32) or 82 43
        // (9:15:47), the folder name empty.
        StandInMixer::StatusFields f = statusFields(1, total & 0x7F);
        f.elapsed = 101;
        f.total = quint16(total);
        f.folder.clear();
        k << status(total == 0x8234 ? QStringLiteral("total time holding 65 82 34 00")
                                    : QStringLiteral("total time holding 65 82 43 00"),
                    f);
        k.last().holds = total == 0x8234 ? hex("65823400") : hex("65824300");
    }
    {
        StandInMixer::StatusFields f = statusFields(2, 3);
        f.folder = QByteArray(reinterpret_cast<const char *>(DeviceCheck::kDeviceQuery), 3);
        f.song = "x";
        k << status(QStringLiteral("folder name the identity query"), f);
        k.last().holds = f.folder;
    }
    return k;
}

// Placements, as tokens: M the message, S the neighbouring status block,
// v the stray byte, | a read boundary, two hex digits a byte of their own.
const QStringList kPlacements{
    "v M", "S v | v M", "M v | S", "M v S", "S v M", "M v v v | S", "M v v v S", "v M v | S", "M v S v M v | S"};
// CR LF around sync frames.
const QStringList kLinePlacements{"M M 0d 0a | S", "M 0d 0a M 0d 0a | S", "0d 0a M M | S"};
// Reads of nothing but bytes that begin no message; the last is followed by a status block.
const QStringList kNoisePlacements{"v", "v v v", "01 02 03", "00 00 00 00", "01 02 03 | S"};
// The values each placement is also cut at every point with.
const QByteArray kCutValues = hex("000a0d7fff6539");

struct Stream {
    QByteArray bytes;
    QList<int> bounds;
    QStringList expected;
    bool valid = true; // false: the value cannot stand behind this message
};

Stream build(const QString &placement, const Message &m, const Message &neighbour, int value)
{
    Stream s;
    const QStringList tokens = placement.split(' ');
    for (int i = 0; i < tokens.size(); ++i) {
        const QString &t = tokens[i];
        if (t == "|") {
            s.bounds << s.bytes.size();
        } else if (t == "M" || t == "S") {
            const Message &msg = t == "M" ? m : neighbour;
            s.bytes += msg.bytes;
            s.expected += msg.lines;
            if (i + 1 < tokens.size() && tokens[i + 1] == "v" && msg.notBehind.contains(char(value)))
                s.valid = false;
        } else if (t == "v") {
            s.bytes += char(value);
        } else {
            s.bytes += QByteArray::fromHex(t.toLatin1());
        }
    }
    return s;
}

QString readsText(const QList<QByteArray> &reads)
{
    QStringList r;
    for (const QByteArray &b : reads)
        r << QString::fromLatin1(b.toHex(' '));
    return r.join(" | ");
}

// Runs of values as hex ranges: "00-38 3A 3C-FF".
QString valuesText(const QList<int> &values)
{
    QStringList out;
    for (int i = 0; i < values.size();) {
        int j = i;
        while (j + 1 < values.size() && values[j + 1] == values[j] + 1)
            ++j;
        out << (j == i ? QStringLiteral("%1").arg(values[i], 2, 16, QLatin1Char('0'))
                       : QStringLiteral("%1-%2").arg(values[i], 2, 16, QLatin1Char('0')).arg(values[j], 2, 16, QLatin1Char('0')));
        i = j + 1;
    }
    return out.join(' ').toUpper();
}

// What went wrong in one case: lost, doubled, invented lines or the
// right lines in another order.
QString faultOf(const QStringList &expected, const QStringList &got)
{
    QStringList f;
    QStringList all = expected + got;
    all.removeDuplicates();
    bool lost = false, doubled = false, invented = false;
    for (const QString &line : all) {
        const int e = expected.count(line), g = got.count(line);
        lost |= g < e;
        doubled |= e > 0 && g > e;
        invented |= e == 0 && g > 0;
    }
    if (lost)
        f << "lost";
    if (doubled)
        f << "doubled";
    if (invented)
        f << "invented";
    if (f.isEmpty())
        f << "reordered";
    return f.join('+');
}

struct Cell {
    int tried = 0;
    QList<int> triedValues, failingValues;
    QSet<QString> faults;
    int failedCuts = 0, triedCuts = 0;
    QList<int> cutFailingValues;
};

} // namespace

class TestStrayBytes : public QObject
{
    Q_OBJECT

    // Per kind, per placement, in the order they were first met.
    QStringList kindOrder, placementOrder;
    std::map<QPair<QString, QString>, Cell> cells;
    QStringList kindsFailed, firstOfKind;
    QMap<QString, QString> firstOfFault; // lost, doubled, invented, reordered
    int cases = 0, failed = 0;

    // Drives a new parser, as on a link's first read, and compares.
    bool run(const QList<QByteArray> &reads, const QStringList &expected, QString *detail)
    {
        ValuesHost host;
        ReceiveParser parser(&host);
        host.parser = &parser;
        for (const QByteArray &r : reads)
            parser.parse(r);
        ++cases;
        if (host.log == expected)
            return true;
        ++failed;
        *detail = QStringLiteral("%1\n    reads:    %2\n    expected: %3\n    got:      %4")
                      .arg(faultOf(expected, host.log), readsText(reads), expected.join(", "), host.log.join(", "));
        return false;
    }

    void note(Cell &cell, const QString &where, const QString &detail)
    {
        for (const QString &word : detail.section('\n', 0, 0).split('+')) {
            cell.faults << word;
            if (!firstOfFault.contains(word))
                firstOfFault[word] = QStringLiteral("%1: %2").arg(where, detail);
        }
        const QString kind = where.section(" / ", 0, 0);
        if (!kindsFailed.contains(kind)) {
            kindsFailed << kind;
            firstOfKind << QStringLiteral("%1: %2").arg(where, detail);
        }
    }

    void cover(const QString &kind, const QString &placement)
    {
        if (!kindOrder.contains(kind))
            kindOrder << kind;
        if (!placementOrder.contains(placement))
            placementOrder << placement;
    }

    void tryPlacement(const Message &m, const Message &neighbour, const QString &placement, bool withValue)
    {
        cover(m.kind, placement);
        Cell &cell = cells[{m.kind, placement}];
        for (int v = 0; v < (withValue ? 256 : 1); ++v) {
            const Stream s = build(placement, m, neighbour, v);
            if (!s.valid)
                continue;
            ++cell.tried;
            cell.triedValues << v;
            QString detail;
            if (!run(ReadCuts::split(s.bytes, s.bounds), s.expected, &detail)) {
                cell.failingValues << v;
                note(cell, m.kind + " / " + placement, detail);
            }
        }
        // Every single cut more, for a few values.
        for (int i = 0; i < (withValue ? kCutValues.size() : 1); ++i) {
            const int v = quint8(kCutValues[i]);
            const Stream s = build(placement, m, neighbour, v);
            if (!s.valid)
                continue;
            bool valueFailed = false;
            for (int c = 1; c < s.bytes.size(); ++c) {
                if (s.bounds.contains(c))
                    continue;
                ++cell.triedCuts;
                QString detail;
                if (!run(ReadCuts::split(s.bytes, s.bounds + QList<int>{c}), s.expected, &detail)) {
                    ++cell.failedCuts;
                    valueFailed = true;
                    note(cell, m.kind + " / " + placement + " (cut at " + QString::number(c) + ")", detail);
                }
            }
            if (valueFailed)
                cell.cutFailingValues << v;
        }
    }

    // The failing values of a cell, or those that pass when fewer.
    static QString failingText(const Cell &c)
    {
        if (c.failingValues.isEmpty())
            return QStringLiteral("-");
        if (c.tried == 1)
            return QStringLiteral("(no value)");
        if (c.failingValues.size() == c.tried)
            return QStringLiteral("all");
        if (c.failingValues.size() * 2 > c.tried) {
            QList<int> passing = c.triedValues;
            for (int v : c.failingValues)
                passing.removeOne(v);
            return QStringLiteral("all but ") + valuesText(passing);
        }
        return valuesText(c.failingValues);
    }

    void summary()
    {
        qInfo("stray bytes: %d cases, %d failed", cases, failed);
        for (int p = 0; p < kPlacements.size(); ++p)
            qInfo("  P%d = %s", p + 1, qPrintable(kPlacements[p]));
        // Two matrices: failing values of all tried, then failing cuts.
        for (bool cuts : {false, true}) {
            QString head = QStringLiteral("%1").arg(cuts ? "failing cuts / tried" : "failing values / tried", -34);
            for (int p = 0; p < kPlacements.size(); ++p)
                head += QStringLiteral("%1").arg(QStringLiteral("P%1").arg(p + 1), 10);
            qInfo("%s", qPrintable(head));
            for (const QString &kind : kindOrder) {
                if (!cells.count({kind, kPlacements[0]}))
                    continue;
                QString line = QStringLiteral("%1").arg(kind, -34);
                for (const QString &placement : kPlacements) {
                    const auto it = cells.find({kind, placement});
                    QString cell;
                    if (it != cells.end()) {
                        const Cell &c = it->second;
                        const int f = cuts ? c.failedCuts : c.failingValues.size();
                        const int t = cuts ? c.triedCuts : c.tried;
                        cell = t == 0 ? QStringLiteral("") : f == 0 ? QStringLiteral(".") : QStringLiteral("%1/%2").arg(f).arg(t);
                    }
                    line += QStringLiteral("%1").arg(cell, 10);
                }
                qInfo("%s", qPrintable(line));
            }
        }
        // The placements outside the matrices, passing or not.
        for (const QString &kind : kindOrder) {
            for (const QString &placement : placementOrder) {
                const auto it = cells.find({kind, placement});
                if (it == cells.end() || kPlacements.contains(placement))
                    continue;
                const Cell &c = it->second;
                qInfo("%s / %s: values %d of %d failing, cuts %d of %d failing", qPrintable(kind),
                      qPrintable(placement), int(c.failingValues.size()), c.tried, c.failedCuts, c.triedCuts);
            }
        }
        qInfo("kind / placement / failing values / cuts failing (their values) / what went wrong:%s",
              failed ? "" : " none");
        for (const QString &kind : kindOrder) {
            for (const QString &placement : placementOrder) {
                const auto it = cells.find({kind, placement});
                if (it == cells.end() || (it->second.failingValues.isEmpty() && it->second.failedCuts == 0))
                    continue;
                const Cell &c = it->second;
                QStringList faults = c.faults.values();
                std::sort(faults.begin(), faults.end());
                qInfo("  %s / %s / %s (%d of %d) / %d of %d (%s) / %s", qPrintable(kind), qPrintable(placement),
                      qPrintable(failingText(c)), int(c.failingValues.size()), c.tried, c.failedCuts, c.triedCuts,
                      qPrintable(c.cutFailingValues.isEmpty() ? QStringLiteral("-") : valuesText(c.cutFailingValues)),
                      qPrintable(faults.join(',')));
            }
        }
        for (const QString &m : firstOfKind)
            qInfo().noquote() << "first failure:" << m;
        for (auto it = firstOfFault.cbegin(); it != firstOfFault.cend(); ++it)
            qInfo().noquote() << "first case" << it.key() << "-" << it.value();
    }

private slots:
    void initTestCase()
    {
        AllData::InitRecords();
        deviceVariant = 0;
        sceneBuffer.clear();
        currentChannel = 0;
        copyTarget = -1; // a copy done changes no record
        CommandQueue::shared().open(true); // meters are taken only on a link that is up
    }
    void cleanupTestCase() { CommandQueue::shared().close(); }

    // The messages hold what they must for the cases to mean anything.
    void messagesAsBuilt()
    {
        const QList<Message> k = kinds();
        for (const Message &m : k) {
            if (!m.holds.isEmpty())
                QVERIFY2(m.bytes.indexOf(m.holds, 1) > 0, qPrintable(m.kind));
            // Each acted on as it stands, and beside the neighbour without
            // strays: what the table finds is the strays' doing.
            const Message neighbour = status(QStringLiteral("neighbour"), statusFields(2, 0));
            QString detail;
            QVERIFY2(run({m.bytes}, m.lines, &detail), qPrintable(m.kind + ": " + detail));
            QVERIFY2(run({m.bytes + neighbour.bytes}, m.lines + neighbour.lines, &detail),
                     qPrintable(m.kind + ": " + detail));
            QVERIFY2(run({neighbour.bytes + m.bytes}, neighbour.lines + m.lines, &detail),
                     qPrintable(m.kind + ": " + detail));
        }
    }

    void strayBytes()
    {
        cases = failed = 0;
        const QList<Message> k = kinds();
        const Message neighbour = status(QStringLiteral("neighbour"), statusFields(2, 0));
        for (const Message &m : k) {
            for (const QString &p : kPlacements)
                tryPlacement(m, neighbour, p, true);
            if (m.kind == QLatin1String("sync frame")) {
                for (const QString &p : kLinePlacements)
                    tryPlacement(m, neighbour, p, false);
            }
        }
        const Message none{QStringLiteral("unknown bytes only"), {}, {}, {}, {}};
        for (const QString &p : kNoisePlacements)
            tryPlacement(none, neighbour, p, p.contains('v'));

        summary();
        QVERIFY2(failed == 0, qPrintable(QStringLiteral("%1 of %2 cases failed; the first of some kinds:\n%3")
                                             .arg(failed).arg(cases).arg(firstOfKind.mid(0, 5).join('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestStrayBytes)
#include "tst_straybytes.moc"
