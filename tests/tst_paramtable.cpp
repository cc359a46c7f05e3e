#include <QtTest>

#include <map>
#include <string>

#include "alldata.h"
#include "commandqueue.h"

// Every ParamType on a channel of each kind, with the band, bus, send and
// block numbers around their limits, over two fillings of the records: the
// frames, the reply patterns and codes, and the queue's same-parameter
// decisions, against lines recorded once from the builders as they were
// written type by type (tst_paramtable_expected.inc). A description that
// reads another field, takes another channel or names another byte 9 shows.
namespace {
// Mono inputs (first, one, last), digital, stereo, three effect modules
// (both foot switch ones), sub group, aux, aux 5/6, main, the MP3 channel
// byte, and two channels outside the mixer.
const int kChannels[] = {0, 5, 31, 32, 33, 34, 35, 36, 39, 43, 46, 47, '1', 48, -1};
const int kSubs[] = {-1, 0, 1, 3, 4, 5, 8, 9, 14, 15, 30, 31};
const int kExtras[] = {-1, 0, 3, 4, 7, 10, 11};
// Every ParamType but the command and block ones, with the unused values
// around and between them.
const int kTypes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                      18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                      36, 37, 38, 39, 40, 41, 42, 45, 66, 67, 68};

// Fill 0: every field distinct, with distinct high and low bytes. Fill 1:
// the edges of a byte and a word, and values wider than either.
int32_t value(int fill, int record, int i)
{
    if (fill == 0)
        return int32_t(uint32_t(record + 1) * 0x01234567u + uint32_t(i) * 0x9E3779B1u);
    static const int32_t edges[] = {-1, 0, 0x100, 0xFFFF, 0x7F, 0x80, 0xFF, 0x10000};
    return edges[(record + i) % 8];
}

void fillRecords(int fill)
{
    for (int ch = 0; ch < kInputChannels; ++ch)
        for (int i = 0; i < InputRecord::kFieldCount; ++i)
            inputRecords[ch].fields()[i] = value(fill, ch, i);
    for (int n = 0; n < kFxChannels; ++n)
        for (int i = 0; i < FxRecord::kFieldCount; ++i)
            fxRecords[n].fields()[i] = value(fill, kFirstFxChannel + n, i);
    for (int n = 0; n < kOutputChannels; ++n)
        for (int i = 0; i < OutputRecord::kFieldCount; ++i)
            outputRecords[n].fields()[i] = value(fill, kFirstOutputChannel + n, i);
    for (int i = 0; i < 9; ++i)
        mixToMain[i] = value(fill, 60, i);
    playDevice = value(fill, 61, 0);
    recordDevice = value(fill, 61, 1);
    footSwitch1 = value(fill, 61, 2);
    footSwitch2 = value(fill, 61, 3);
    mp3PlayMode = value(fill, 61, 4);
    currentChannel = 0;
    sceneBuffer = QByteArray::fromHex("00017f80ff1020304050607080");
    fxDataBuffer.clear();
}

// A frame as hex without the six header bytes ("!" where they are missing);
// "-" for no frame.
QByteArray hexOf(const QByteArray &frame)
{
    if (frame.isEmpty())
        return "-";
    const QByteArray head(frameHeader, kFrameHeaderSize);
    return frame.startsWith(head) ? frame.mid(kFrameHeaderSize).toHex() : "!" + frame.toHex();
}

// A reply pattern as hex without its two constant bytes ("!" where they are
// missing).
QByteArray replyHexOf(const QByteArray &reply)
{
    return reply.startsWith("\x65\x82") ? reply.mid(2).toHex() : "!" + reply.toHex();
}

// Tokens joined by spaces, a run of equal ones as "token*count".
QByteArray runs(const QList<QByteArray> &tokens)
{
    QByteArray s;
    for (int i = 0; i < tokens.size();) {
        int j = i + 1;
        while (j < tokens.size() && tokens.at(j) == tokens.at(i))
            ++j;
        s += (s.isEmpty() ? "" : " ") + tokens.at(i) + (j - i > 1 ? "*" + QByteArray::number(j - i) : "");
        i = j;
    }
    return s;
}

// The frames of one type on one channel, one per sub (and extra for the
// effect block parameter), in a fixed order.
QList<QByteArray> framesOf(int type, int ch)
{
    QList<QByteArray> frames;
    for (int sub : kSubs) {
        if (type == ParamType::FxBlockParam) {
            for (int extra : kExtras)
                frames << AllData::ParamCommand(type, ch, sub, extra);
        } else {
            frames << AllData::ParamCommand(type, ch, sub, -1);
        }
    }
    return frames;
}

QByteArray joined(const QList<QByteArray> &frames)
{
    QList<QByteArray> tokens;
    for (const QByteArray &f : frames)
        tokens << hexOf(f);
    return runs(tokens);
}

// Which of the pairs (a, b) of frames, a waiting and b new, the queue lets
// b replace: one bit a pair, row-major, as hex.
QByteArray decisions(const QList<QByteArray> &frames)
{
    QByteArray bits;
    int nibble = 0, count = 0;
    for (const QByteArray &a : frames)
        for (const QByteArray &b : frames) {
            nibble = nibble << 1 | (CommandQueue::sameParameter(a, b) ? 1 : 0);
            if (++count % 4 == 0) {
                bits += QByteArray::number(nibble, 16);
                nibble = 0;
            }
        }
    if (count % 4)
        bits += QByteArray::number(nibble << (4 - count % 4), 16);
    return bits;
}

QList<QByteArray> nonEmpty(const QList<QByteArray> &frames)
{
    QList<QByteArray> kept;
    for (const QByteArray &f : frames)
        if (!f.isEmpty())
            kept << f;
    return kept;
}

QByteArray synthetic(int n, int ch, int code, int differAt)
{
    QByteArray values(n, char(0x11));
    if (differAt >= 9)
        values[differAt - 9] = char(0x22);
    return AllData::BuildParamFrame(n, ch, code, values.constData());
}

// Every recorded line, by its key.
std::map<std::string, QByteArray> computeAll()
{
    std::map<std::string, QByteArray> all;
    auto key = [](const char *kind, int a, int b) {
        return std::string(kind) + " " + std::to_string(a) + " " + std::to_string(b);
    };
    QList<QByteArray> sendPair[2][sizeof kChannels / sizeof *kChannels];
    for (int fill = 0; fill < 2; ++fill) {
        fillRecords(fill);
        for (int type : kTypes)
            for (size_t c = 0; c < sizeof kChannels / sizeof *kChannels; ++c) {
                const int ch = kChannels[c];
                const QList<QByteArray> frames = framesOf(type, ch);
                all[key(fill ? "edge" : "frames", type, ch)] = joined(frames);
                if (type == ParamType::SendL || type == ParamType::SendR)
                    sendPair[fill][c] += nonEmpty(frames);
            }
    }

    // The queue's decisions between the frames of one type on one channel,
    // from both fillings: other values, other subs, other blocks.
    for (int type : kTypes)
        for (int ch : kChannels) {
            fillRecords(0);
            QList<QByteArray> frames = nonEmpty(framesOf(type, ch));
            fillRecords(1);
            frames += nonEmpty(framesOf(type, ch));
            all[key("same", type, ch)] = decisions(frames);
        }
    for (size_t c = 0; c < sizeof kChannels / sizeof *kChannels; ++c)
        all[key("same-LR", 0, kChannels[c])] = decisions(sendPair[0][c] + sendPair[1][c]);

    // Every code byte: a repeated value, another value, another byte 9, 10
    // or 11, and a frame whose channel byte is the copy command's.
    for (int kind = 0; kind < 7; ++kind) {
        static const int shapes[7][3] = {{1, 5, 0},  {1, 5, 9},  {2, 5, 9},  {2, 5, 10},
                                         {3, 5, 10}, {3, 5, 11}, {2, 'A', 0}};
        QByteArray bits;
        for (int code = 0; code < 256; ++code) {
            const int n = shapes[kind][0], ch = shapes[kind][1], at = shapes[kind][2];
            bits += CommandQueue::sameParameter(synthetic(n, ch, code, 0), synthetic(n, ch, code, at)) ? '1' : '0';
        }
        all[key("codes", kind, 0)] = bits;
    }

    // Reply patterns and codes for every type on every channel and sub.
    for (int type : kTypes)
        for (int ch : kChannels) {
            QList<QByteArray> tokens;
            for (int sub : kSubs)
                tokens << replyHexOf(AllData::ExpectedReply(ch, type, sub, -1)) + "/"
                              + QByteArray::number(AllData::ReplyCode(type, ch, sub));
            all[key("reply", type, ch)] = runs(tokens);
        }

    // Commands: every command byte and a few others, with value bytes at
    // their edges; the copy from every kind of current channel.
    static const int commandBytes[] = {'0', '1', '3', '4', '9', 'A', 'C', '2', 'B', 0, 5, 0xFF};
    static const int commandSubs[] = {-1, 0, 2, 8, 9, 32, 33, 0x7F, 0xFF, 0x100};
    static const int sources[] = {0, 5, 32, 33, 34, 37, 38, 40, 46, 47, -1};
    fillRecords(0);
    for (int source : sources) {
        currentChannel = source;
        for (int ch : commandBytes) {
            if (ch != 'A' && source != 0)
                continue;
            QList<QByteArray> frames, tokens;
            for (int sub : commandSubs) {
                const QByteArray frame = AllData::ParamCommand(ParamType::Command, ch, sub, -1);
                frames << frame;
                tokens << hexOf(frame) + "/" + replyHexOf(AllData::ExpectedReply(ch, ParamType::Command, sub, -1))
                              + "/" + QByteArray::number(AllData::ReplyCode(ParamType::Command, ch, sub));
            }
            all[key("command", source, ch)] = runs(tokens);
            all[key("same-command", source, ch)] = decisions(nonEmpty(frames));
        }
    }
    currentChannel = 0;

    // Blocks: a scene on its channel byte and another, an effect import of
    // every effect channel and its neighbours.
    for (int ch : {0xFF, 5}) {
        all[key("scene", ch, 0)] = hexOf(AllData::ParamCommand(ParamType::Scene, ch, 0x32, -1)) + "/"
                                   + replyHexOf(AllData::ExpectedReply(ch, ParamType::Scene, 0x32, -1)) + "/"
                                   + QByteArray::number(AllData::ReplyCode(ParamType::Scene, ch, 0x32));
    }
    for (int fill = 0; fill < 2; ++fill) {
        fillRecords(fill);
        for (int extra : {-1, 33, 34, 35, 36, 37, 38}) {
            const QByteArray frame = AllData::ParamCommand(ParamType::FxImport, 0xFF, 0x43, extra);
            // The kept block: "tail" when it is the frame's own.
            const QByteArray kept = fxDataBuffer.isEmpty()                                   ? QByteArray("-")
                                    : !frame.isEmpty() && frame.endsWith(fxDataBuffer) ? QByteArray("tail")
                                                                                       : fxDataBuffer.toHex();
            all[key("import", fill, extra)] = hexOf(frame) + "/" + kept + "/"
                                              + replyHexOf(AllData::ExpectedReply(0xFF, ParamType::FxImport, 0x43, extra))
                                              + "/" + QByteArray::number(AllData::ReplyCode(ParamType::FxImport, 0xFF, 0x43));
        }
    }
    return all;
}

struct Expected {
    const char *key;
    const char *line;
};
const Expected kExpected[] = {
#include "tst_paramtable_expected.inc"
};
} // namespace

class TestParamTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        actual = computeAll();
    }
    void cleanupTestCase()
    {
        AllData::InitRecords();
    }

    void line_data()
    {
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QByteArray>("actual");
        for (const Expected &e : kExpected) {
            const auto found = actual.find(e.key);
            QTest::newRow(e.key) << QByteArray(e.line)
                                 << (found == actual.end() ? QByteArray("(not built)") : found->second);
        }
    }
    void line()
    {
        QFETCH(QByteArray, expected);
        QFETCH(QByteArray, actual);
        QCOMPARE(actual, expected);
    }

    // Nothing computed is left unchecked.
    void everyLineRecorded()
    {
        std::map<std::string, bool> recorded;
        for (const Expected &e : kExpected)
            recorded[e.key] = true;
        QStringList missing;
        for (const auto &entry : actual)
            if (!recorded.count(entry.first))
                missing << QString::fromStdString(entry.first);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
        QCOMPARE(actual.size(), recorded.size());
    }

private:
    std::map<std::string, QByteArray> actual;
};

QTEST_GUILESS_MAIN(TestParamTable)
#include "tst_paramtable.moc"
