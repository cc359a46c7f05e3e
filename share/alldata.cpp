/*
 * Holds the mixer's channel records and turns them into the byte frames, blocks and texts the
 * program sends, stores and shows. Record accessors map a flat channel number to an input, effect
 * or output record. Conversion and text helpers turn stored step indices into Hz, dB, ms and
 * similar strings, some through 128-entry interpolated tables built once. ParamCommand looks up a
 * ParamTable row and picks one of the frame builders, each starting with frameHeader. A single
 * layout function drives both BlockWriter and BlockReader, so packed scenes and read dumps stay
 * byte-aligned with the records. Preset files and effect data blocks carry one effect channel's
 * blocks and EQ, and InitRecords sets the defaults all of this starts from.
 */
#include "alldata.h"

#include <QDebug>
#include <QFile>
#include <QLoggingCategory>

#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "paramtable.h"


// Frame and block diagnostics; off unless QT_LOGGING_RULES enables them.
Q_LOGGING_CATEGORY(lcStore, "mixer.store", QtWarningMsg)

// ---------------------------------------------------------------------------
// Record access

InputRecord *AllData::InputRecordOf(int ch)
{
    // Null for any channel outside 0..kInputChannels-1, so callers such as ParamCommand can pass
    // any channel and get null for the wrong kind.
    return (ch >= 0 && ch < kInputChannels) ? &inputRecords[ch] : nullptr;
}

// A channel counts as linked only when its stored partner equals its neighbour ch ^ 1: 6 pairs
// with 7, and 7 with 6. The 100 that InitRecords and BlockReader::link store fails that test, so
// the result is -1.
int AllData::LinkPartner(int ch)
{
    if (ch < 0 || ch > 31)
        return -1;
    const int partner = ch ^ 1;
    return inputRecords[ch].linkPartner == partner ? partner : -1;
}

FxRecord *AllData::FxRecordOf(int ch)
{
    // The first effect channel maps to fxRecords[0]; output channels are offset by
    // kFirstOutputChannel in the same way.
    return (ch >= kFirstFxChannel && ch < kFirstOutputChannel) ? &fxRecords[ch - kFirstFxChannel] : nullptr;
}

OutputRecord *AllData::OutputRecordOf(int ch)
{
    return (ch >= kFirstOutputChannel && ch < kChannelCount) ? &outputRecords[ch - kFirstOutputChannel] : nullptr;
}

int AllData::EqBandCount(int ch)
{
    return eqBandCount(ch);
}

// ---------------------------------------------------------------------------
// Conversions

int AllData::IndexToFreq(int i)
{
    // Five linear pieces meeting end to end: 0-130 step 1 Hz from 20 to 150, 131-305 step 2 Hz up
    // to 500, 306-605 step 3 Hz up to 1400, 606-1255 step 4 Hz up to 4000, then 10 Hz steps (1256
    // gives 4010).
    if (i <= 130)
        return i + 20;
    if (i <= 305)
        return 2 * i - 110;
    if (i <= 605)
        return 3 * i - 415;
    if (i <= 1255)
        return 4 * i - 1020;
    return 10 * i - 8550;
}

int AllData::FreqToIndex(int f)
{
    // Inverse of IndexToFreq; integer division drops a frequency between two steps to the lower
    // index. 1000 Hz gives 500/3 + 305 = 471, which IndexToFreq turns back into 998 Hz. Below 20
    // Hz the result is negative.
    if (f <= 150)
        return f - 20;
    if (f <= 500)
        return (f - 150) / 2 + 130;
    if (f <= 1400)
        return (f - 500) / 3 + 305;
    if (f <= 4000)
        return (f - 1400) / 4 + 605;
    return (f - 4000) / 10 + 1255;
}

float AllData::IndexToDb(int index)
{
    // Index 120 is 0 dB and each step is a tenth of a dB: 0 gives -12.0, 240 gives +12.0.
    return (index - 120) / 10.0f;
}

int AllData::DbToIndex(float db)
{
    // Single precision on purpose: 0.7f * 10 rounds to exactly 7 in float,
    // while in double it stays just below and truncates to 126.
    volatile float scaled = db * 10.0f;
    // The volatile store makes the product a float before 120 is added, so wider intermediate
    // precision cannot undo the rounding. int() then truncates toward zero: -0.5 dB gives 115.
    const float index = scaled + 120.0f;
    return int(index);
}

// ---------------------------------------------------------------------------
// Value texts

QString AllData::GainText(int a)
{
    // Each step is 2/3 of a tenth of a dB, computed in integers first. 48 gives 960/3 = 320 and 0
    // dB, 0 gives -32 dB, and 60 gives 400 and "8dB", because the 'g' format drops trailing zeros.
    const int q = (a * 20) / 3;
    return QString::number((q - 320.0f) / 10.0f, 'g', 6) + "dB";
}

QString AllData::LevelText(int a)
{
    // Seven linear ranges: 0-34 at 2 dB a step (0 gives -120.0dB), 35-134 at 0.4 dB (35 gives
    // -50.0dB), 135-159 at 0.2 dB and 160-189 at 1/6 dB (189 gives -0.2 dB), 190 exactly 0dB,
    // 191-214 at 0.2 dB, and from 215 at 1/7 dB, so 250 gives +10.0 dB.
    if (a <= 34)
        return "-" + QString::number(double((60 - a) * 2), 'f', 1) + "dB";
    if (a <= 134)
        return "-" + QString::number((160 - a) * 0.4, 'f', 1) + "dB";
    if (a <= 159)
        return "-" + QString::number((135 - a) * 5 / 25.0f + 10.0f, 'f', 1) + " dB";
    if (a <= 189)
        return "-" + QString::number((160 - a) * 5 / 30.0f + 5.0f, 'f', 1) + " dB";
    if (a == 190)
        return "0dB";
    if (a <= 214)
        return "+" + QString::number((a - 190) * 5 / 25.0f, 'f', 1) + " dB";
    return "+" + QString::number((a - 215) * 5 / 35.0f + 5.0f, 'f', 1) + "dB";
}

QString AllData::ThresholdText(int a)
{
    // One dB per step around 50: 40 gives "-10.0dB", 50 gives "0dB", 62 gives "+12.0dB".
    if (a < 50)
        return "-" + QString::number(double(50 - a), 'f', 1) + "dB";
    if (a == 50)
        return "0dB";
    return "+" + QString::number(double(a - 50), 'f', 1) + "dB";
}

QString AllData::RatioText(int a)
{
    // 0 gives 1.00 : 1, 50 gives 2.00 : 1, and 99 gives 100.00 : 1. 100 and every value outside
    // 0..99, negatives included, read as infinite.
    if (a >= 0 && a <= 99)
        return QString::number(100.0f / float(100 - a), 'f', 2) + " : 1";
    return "INF : 1";
}

QString AllData::PanText(int a)
{
    // 100 is the centre and each step away is one percent of a side: 0 gives "L 100%", 150 gives
    // "R 50%".
    if (a < 100)
        return "L " + QString::number(100 - a) + "%";
    if (a == 100)
        return "L = R ";
    return "R " + QString::number(a - 100) + "%";
}

QString AllData::MfText(int a)
{
    // Negative values give an empty string, not "OFF".
    if (a > 0)
        return "FB" + QString::number(a);
    if (a == 0)
        return "OFF";
    return QString();
}

QString AllData::TimeText(int s)
{
    // Seconds are always two digits, but minutes are padded only below 600 s: 125 gives m = 2, r =
    // 5 and "02:05", while 600 gives "10:00".
    const int m = s / 60;
    const int r = s % 60;
    QString pattern;
    if (s < 600)
        pattern = r <= 9 ? "0%1:0%2" : "0%1:%2";
    else
        pattern = r <= 9 ? "%1:0%2" : "%1:%2";
    return pattern.arg(m).arg(r);
}

QString AllData::SemitoneText(int a)
{
    // 64 is no shift, so 52..76 gives -12..+12; any other value shows "0".
    if (a >= 52 && a <= 76)
        return QString::number(a - 64);
    return "0";
}

namespace {
bool isStep(int a)
{
    // The 0..127 step range shared by the step texts below; outside it each text returns its fixed
    // fallback.
    return a >= 0 && a <= 127;
}
} // namespace

QString AllData::PlainMsText(int a)
{
    return isStep(a) ? QString::number(a) + " ms" : QStringLiteral("0 ms");
}

QString AllData::Ms1200Text(int a)
{
    // Integer division truncates: 1 gives 9 ms, 127 gives 1200 ms.
    return isStep(a) ? QString::number(a * 1200 / 127) + " ms" : QStringLiteral("0 ms");
}

QString AllData::ShortMsText(int a)
{
    // Starts at 0.66 ms for step 0 and reaches 20.00 ms at 127.
    return isStep(a) ? QString::number(a * 19.34 / 127.0f + 0.66, 'f', 2) + " ms" : QStringLiteral("0 ms");
}

QString AllData::Hz6Text(int a)
{
    return isStep(a) ? QString::number(a * 5.99 / 127.0f, 'f', 2) + " Hz" : QStringLiteral("0 Hz");
}

QString AllData::Hz1200Text(int a)
{
    // The quotient is an integer before formatting, so the decimals are always .00: 127 gives
    // "1200.00 Hz".
    return isStep(a) ? QString::number(double(a * 1200 / 127), 'f', 2) + " Hz" : QStringLiteral("0 Hz");
}

QString AllData::Hz8000Text(int a)
{
    return isStep(a) ? QString::number(a * 8000 / 127) + " Hz" : QStringLiteral("0 Hz");
}

QString AllData::Hz1500To8000Text(int a)
{
    // Spans 1500 Hz at 0 to 8000 Hz at 127; the out-of-range fallback is the bottom of that span,
    // not zero.
    return isStep(a) ? QString::number(double(a * 6500 / 127 + 1500), 'g', 6) + " Hz"
                     : QStringLiteral("1500 Hz");
}

QString AllData::PercentText(int a)
{
    // Integer division again: 64 gives 50.00 %, 127 gives 100.00 %.
    return isStep(a) ? QString::number(double(a * 100 / 127), 'f', 2) + " %" : QStringLiteral("0 %");
}

QString AllData::Percent200Text(int a)
{
    return isStep(a) ? QString::number(double(a * 200 / 127), 'g', 6) + " %" : QStringLiteral("0 %");
}

namespace {
using Table = std::array<float, 128>;

struct Anchor {
    int index;
    double value;
};

// Interpolation space for fillBetween: values are warped, interpolated linearly and unwarped. Log
// gives a geometric curve, Sqrt interpolates square roots and Reciprocal interpolates 1/v. Log
// needs positive values and Reciprocal non-zero ones.
enum class Spacing { Linear, Log, Sqrt, Reciprocal };

double warp(Spacing s, double v)
{
    switch (s) {
    case Spacing::Log: return std::log(v);
    case Spacing::Sqrt: return std::sqrt(v);
    case Spacing::Reciprocal: return 1.0 / v;
    case Spacing::Linear: break;
    }
    return v;
}

// Undoes warp for each spacing; Reciprocal is its own inverse.
double unwarp(Spacing s, double v)
{
    switch (s) {
    case Spacing::Log: return std::exp(v);
    case Spacing::Sqrt: return v * v;
    case Spacing::Reciprocal: return 1.0 / v;
    case Spacing::Linear: break;
    }
    return v;
}

// Fills entries first..last between the given anchor rows. Each stretch is
// interpolated in the spacing that suits the curve (so the table rises like
// the mixer's), and every entry is kept to two decimals as it is printed;
// the anchors themselves come out exactly.
template <size_t N>
void fillBetween(Table &t, const Anchor (&anchors)[N], Spacing spacing)
{
    // Anchors must rise strictly in index within 0..127, since equal indices divide by zero.
    // Neighbouring stretches share an endpoint, which is written twice with the same anchor value.
    for (size_t k = 0; k + 1 < N; ++k) {
        const Anchor &lo = anchors[k];
        const Anchor &hi = anchors[k + 1];
        const double wlo = warp(spacing, lo.value);
        const double whi = warp(spacing, hi.value);
        for (int i = lo.index; i <= hi.index; ++i) {
            const double f = double(i - lo.index) / double(hi.index - lo.index);
            // For msTable's first stretch, 0.02 at 0 to 0.03 at 16 in Log spacing, i = 8 gives f =
            // 0.5 and sqrt(0.02 x 0.03) = 0.0245, stored as 0.02.
            const double v = unwarp(spacing, wlo + (whi - wlo) * f);
            t[size_t(i)] = float(std::round(v * 100.0) / 100.0);
        }
        t[size_t(lo.index)] = float(lo.value);
        t[size_t(hi.index)] = float(hi.value);
    }
}

const Table &dbTable()
{
    // A function-local static, built on the first call only; later calls return the same table.
    // The other table functions below work the same way.
    static const Table table = [] {
        Table t{};
        // Two linear pieces counted in tenths: 0..64 rise from -12.0 to 0.0 dB (32 gives -6.0),
        // and 65..127 rise to +6.0 dB (65 gives 0.952 tenths, rounded to 0.1).
        for (int i = 0; i < 128; ++i) {
            // Tenths, rounded with halves away from zero.
            const double tenths = i <= 64 ? (-12.0 + i * 12.0 / 64.0) * 10.0 : (i - 64) * 60.0 / 63.0;
            t[size_t(i)] = float(std::round(tenths) / 10.0);
        }
        return t;
    }();
    return table;
}

const Table &slowHzTable()
{
    static const Table table = [] {
        Table t{};
        // The lower half is linear in hundredths. 0 gives 0.02 Hz, 32 gives round(45.5) = 46 and
        // so 0.46 Hz, and 64 gives 0.89 Hz, the first upper anchor, so the two halves meet.
        for (int i = 0; i <= 64; ++i)
            t[size_t(i)] = float(std::round(2.0 + i * 87.0 / 64.0) / 100.0);
        static const Anchor upper[] = {{64, 0.89}, {65, 0.96}, {80, 2.13}, {96, 3.38}, {112, 4.63},
                                       {120, 5.25}, {126, 5.72}, {127, 5.80}};
        // Linear stretches cover 64..127: between 65 and 80, i = 72 gives 0.96 + 1.17 x 7/15 =
        // 1.506, stored as 1.51.
        fillBetween(t, upper, Spacing::Linear);
        return t;
    }();
    return table;
}

// A table that the anchors fill from end to end.
template <size_t N>
Table anchoredTable(const Anchor (&anchors)[N], Spacing spacing)
{
    // Entries that no anchor stretch covers stay 0.0 from the value-initialised table; each anchor
    // list below runs from 0 to 127.
    Table t{};
    fillBetween(t, anchors, spacing);
    return t;
}

const Anchor kMsAnchors[] = {{0, 0.02}, {16, 0.03}, {32, 0.05}, {48, 0.09}, {64, 0.19}, {80, 0.41},
                             {96, 0.96}, {112, 2.54}, {120, 4.31}, {126, 6.58}, {127, 7.08}};
const Anchor kHzAnchors[] = {{0, 79.58}, {1, 79.88}, {16, 157.89}, {32, 392.88},
                             {48, 785.07}, {64, 1336.24}, {80, 2050.95}, {96, 2939.06},
                             {112, 4019.91}, {120, 4643.20}, {127, 5241.13}};
// In Reciprocal spacing, between 1.00 at 0 and 1.14 at 16, i = 8 takes 1/v halfway: (1 + 0.8772) /
// 2 = 0.9386, so v = 1.0654, stored as 1.07.
const Anchor kRateAnchors[] = {{0, 1.00}, {16, 1.14}, {32, 1.33}, {48, 1.60}, {64, 2.00}, {80, 2.67},
                               {96, 4.00}, {112, 8.00}, {120, 16.01}, {126, 64.12}, {127, 128.50}};

const Table &msTable()
{
    static const Table table = anchoredTable(kMsAnchors, Spacing::Log);
    return table;
}

const Table &hzTable()
{
    static const Table table = anchoredTable(kHzAnchors, Spacing::Sqrt);
    return table;
}

const Table &rateTable()
{
    static const Table table = anchoredTable(kRateAnchors, Spacing::Reciprocal);
    return table;
}

QString tableText(const Table &t, int a, const char *unit, const char *fallback)
{
    // Out-of-range steps return the caller's fallback text as given. In range, the table value is
    // printed with two decimals plus the unit, so DbTableText(0) gives "-12.00 dB".
    if (!isStep(a))
        return QString::fromLatin1(fallback);
    return QString::number(t[size_t(a)], 'f', 2) + QLatin1String(unit);
}
} // namespace

QString AllData::DbTableText(int a)
{
    return tableText(dbTable(), a, " dB", "-12 dB");
}

QString AllData::SlowHzTableText(int a)
{
    return tableText(slowHzTable(), a, " Hz", "0 Hz");
}

QString AllData::MsText(int a)
{
    return tableText(msTable(), a, " ms", "0 ms");
}

QString AllData::HzTableText(int a)
{
    return tableText(hzTable(), a, " Hz", "0 Hz");
}

QString AllData::HzTableText2(int a)
{
    // Reads the Reciprocal-spaced rate table, not hzTable.
    return tableText(rateTable(), a, " Hz", "0 Hz");
}

// ---------------------------------------------------------------------------
// Command frames

namespace {
char low(int v)
{
    // Keeps the low eight bits: 300 becomes 44, and -1 becomes the byte 0xFF.
    return char(v & 0xFF);
}

QByteArray header()
{
    // Wraps frameHeader without copying it. The first append to the result makes the array take
    // its own copy, so frameHeader itself is never written.
    return QByteArray::fromRawData(frameHeader, kFrameHeaderSize);
}

// A fixed command: the command byte in the channel position, then its value
// (for a copy: the source and target channels).
QByteArray commandFrame(int command, int sub)
{
    switch (command) {
    case CommandByte::Connect:
    case CommandByte::DataRequest:
    case CommandByte::StoreScene:
    case CommandByte::RecallScene:
    case CommandByte::DataReceived:
    case CommandByte::EqReset: {
        // Goes through BuildCommandFrame, so the frame is the header, a length byte of 2, these
        // two bytes, and no checksum.
        const char bytes[2] = {low(command), low(sub)};
        return AllData::BuildCommandFrame(2, bytes);
    }
    case CommandByte::Copy: {
        // Copies run between inputs 0-32 and between buses 38-46 only;
        // any other source has no target the mixer would confirm.
        int target;
        // On the input side sub is the target channel itself. On the bus side sub counts buses
        // from 0: with currentChannel 40 and sub 3, the target is 3 + kFirstOutputChannel.
        if (currentChannel >= 0 && currentChannel <= kDigitalChannel && sub >= 0 && sub <= kDigitalChannel)
            target = sub;
        else if (currentChannel >= kFirstOutputChannel && currentChannel < kMainChannel && sub >= 0
                 && sub < kMainChannel - kFirstOutputChannel)
            target = sub + kFirstOutputChannel;
        else
            return QByteArray();
        // The source is always the shared currentChannel, not a parameter, so it must be set
        // before a copy frame is built.
        const char bytes[2] = {low(currentChannel), low(target)};
        return AllData::BuildCopyFrame(2, CommandByte::Copy, bytes);
    }
    default:
        return QByteArray();
    }
}

// A whole block after the lead bytes, without length or checksum.
QByteArray blockFrame(std::initializer_list<int> lead, const QByteArray &block)
{
    QByteArray frame = header();
    frame.reserve(kFrameHeaderSize + int(lead.size()) + block.size());
    for (int b : lead)
        frame.append(low(b));
    frame.append(block);
    return frame;
}
} // namespace

// Frame layout: header, length n + 3 (channel, code, n values and checksum), then channel, code,
// values, and the low byte of channel + code + values. For n = 1, ch = 5, code 16 and value 200,
// the length is 4 and the checksum 221.
QByteArray AllData::BuildParamFrame(int n, int ch, int code, const char *values)
{
    if (n < 0 || (n > 0 && !values))
        return QByteArray();
    QByteArray frame = header();
    frame.reserve(kFrameHeaderSize + n + 4);
    frame.append(low(n + 3));
    frame.append(low(ch));
    frame.append(low(code));
    unsigned sum = unsigned(ch) + unsigned(code);
    for (int i = 0; i < n; ++i) {
        frame.append(values[i]);
        sum += uchar(values[i]);
    }
    frame.append(low(int(sum)));
    return frame;
}

QByteArray AllData::BuildBandFrame(int n, int ch, int code, int band, const char *values)
{
    // values: Q, gain, frequency low byte, frequency high byte.
    if (n != 4 || !values)
        return QByteArray();
    QByteArray frame = header();
    frame.reserve(kFrameHeaderSize + 9);
    // Length 8 counts channel, code, band, four values and the checksum; any n other than 4 is
    // refused above.
    frame.append(low(n + 4));
    frame.append(low(ch));
    frame.append(low(code));
    frame.append(low(band));
    frame.append(values[0]);
    frame.append(values[1]);
    // The frequency goes out high byte first, although values holds it low byte first. The
    // checksum adds all four values, so the swap does not change it.
    frame.append(values[3]);
    frame.append(values[2]);
    unsigned sum = unsigned(ch) + unsigned(code) + unsigned(band);
    for (int i = 0; i < n; ++i)
        sum += uchar(values[i]);
    frame.append(low(int(sum)));
    return frame;
}

// Length n + 2 counts the code, the n bytes and the checksum. Unlike BuildParamFrame there is no
// channel byte, and the sum starts from the code.
QByteArray AllData::BuildCopyFrame(int n, int code, const char *bytes)
{
    if (n < 0 || (n > 0 && !bytes))
        return QByteArray();
    QByteArray frame = header();
    frame.append(low(n + 2));
    frame.append(low(code));
    unsigned sum = unsigned(code);
    for (int i = 0; i < n; ++i) {
        frame.append(bytes[i]);
        sum += uchar(bytes[i]);
    }
    frame.append(low(int(sum)));
    return frame;
}

// The length byte is n itself and no checksum follows, unlike the other builders.
QByteArray AllData::BuildCommandFrame(int n, const char *bytes)
{
    if (n < 0 || (n > 0 && !bytes))
        return QByteArray();
    QByteArray frame = header();
    frame.append(low(n));
    frame.append(bytes, n);
    return frame;
}

QByteArray AllData::ParamCommand(int type, int ch, int sub, int extra)
{
    // The row is found from type and channel together, then takes() checks channel, sub and extra
    // against it; either failure yields an empty frame.
    const ParamTable::Row *row = ParamTable::find(type, ch);
    if (!row || !ParamTable::takes(*row, ch, sub, extra))
        return QByteArray();
    switch (row->frame) {
    case ParamTable::Frame::Command:
        // For command rows the channel argument is the command byte itself.
        return commandFrame(ch, sub);
    case ParamTable::Frame::Scene:
        // Sends sceneBuffer as it stands; nothing here refreshes it, so it must already hold the
        // scene to send.
        return blockFrame({ch, sub}, sceneBuffer);
    case ParamTable::Frame::FxImport:
        // Builds the block for the effect channel given in extra and keeps it in fxDataBuffer. A
        // channel outside the effect range gives an empty block and so an empty frame.
        fxDataBuffer = BuildFxDataBlock(extra);
        return fxDataBuffer.isEmpty() ? QByteArray() : blockFrame({ch, sub, extra}, fxDataBuffer);
    case ParamTable::Frame::Band:
    case ParamTable::Frame::Param:
        break;
    }
    ParamTable::Values v;
    // Only the record of ch's own kind is non-null; the other two pointers are passed as null.
    row->fill({InputRecordOf(ch), FxRecordOf(ch), OutputRecordOf(ch), ch, sub, extra}, v);
    // Too many values for v give no frame at all rather than a truncated one.
    if (v.isOverfull())
        return QByteArray();
    // Band rows pass sub as the band number together with the row's own code; BuildBandFrame
    // refuses any count but four.
    if (row->frame == ParamTable::Frame::Band)
        return BuildBandFrame(v.size(), ch, row->code, sub, v.data());
    // Param rows take their code from codeOf, which gets the row and sub.
    return BuildParamFrame(v.size(), ch, ParamTable::codeOf(*row, sub), v.data());
}

int AllData::ReplyCode(int type, int ch, int sub)
{
    // The connect, data request and EQ reset replies carry the value byte.
    if (type == ParamType::Command)
        return (ch == CommandByte::Connect || ch == CommandByte::DataRequest || ch == CommandByte::EqReset) ? sub : 0;
    // A channel the type does not take still gets the type's usual code.
    const ParamTable::Row *row = ParamTable::find(type, ch);
    if (!row)
        row = ParamTable::first(type);
    // No row for the type at all gives 0.
    return row ? ParamTable::codeOf(*row, sub) : 0;
}

QByteArray AllData::ExpectedReply(int ch, int type, int sub, int extra)
{
    Q_UNUSED(extra);
    QByteArray reply;
    // Two fixed bytes and the channel, then a code byte when one applies, so a reply is three or
    // four bytes long.
    reply.reserve(4);
    reply.append(char(0x65));
    reply.append(char(0x82));
    reply.append(low(ch));
    // When the type's low byte is 0xFF, ReplyCode is bypassed: only the data request and EQ reset
    // channels add the value byte, and every other channel gets a three-byte reply.
    if ((type & 0xFF) != 0xFF) {
        reply.append(low(ReplyCode(type, ch, sub)));
    } else {
        const char c = low(ch);
        if (c == char(CommandByte::DataRequest) || c == char(CommandByte::EqReset))
            reply.append(low(sub));
    }
    qCDebug(lcStore) << "data" << reply.toHex(' ');
    return reply;
}

// ---------------------------------------------------------------------------
// Scene block and full data dump
//
// One description of the layout drives the writer and the readers, so they
// agree on every byte. Readers stop at the end of the block they are given:
// the fields after that point keep their values.

namespace {
class BlockWriter
{
public:
    // Starts zero-filled at its full size and writes forward; put ignores every byte past that
    // size, so an over-long layout is cut off.
    explicit BlockWriter(int size) : m_block(size, '\0'), m_data(m_block.data()), m_size(size) {}
    void byte(int32_t &field) { put(field); }
    void byte(uint8_t &field) { put(field); }
    // High byte first, so 0x1234 goes out as 0x12 then 0x34; BlockReader::word joins them the same
    // way.
    void word(int32_t &field)
    {
        put(field >> 8);
        put(field);
    }
    // A value the format repeats: written again, skipped by a reader.
    void repeat(int32_t value) { put(value); }
    // Writes zeros where a reader skips, so both advance by the same count.
    void skip(int n)
    {
        for (int i = 0; i < n; ++i)
            put(0);
    }
    // Returns only the bytes written; a layout shorter than the size gives a shorter block.
    QByteArray take()
    {
        m_block.truncate(m_pos);
        return m_block;
    }

private:
    void put(int v)
    {
        if (m_pos < m_size)
            m_data[m_pos++] = char(v & 0xFF);
    }
    QByteArray m_block;
    // Points into m_block's buffer and is taken once, at construction.
    char *m_data;
    int m_size;
    int m_pos = 0;
};

class BlockReader
{
public:
    // Keeps a pointer into block's data, so block must outlive the reader.
    explicit BlockReader(const QByteArray &block)
        : m_data(reinterpret_cast<const uchar *>(block.constData())), m_size(block.size())
    {
    }
    void byte(int32_t &field)
    {
        if (m_pos < m_size)
            field = m_data[m_pos++];
        else
            m_pos = m_size;
    }
    void byte(uint8_t &field)
    {
        if (m_pos < m_size)
            field = m_data[m_pos++];
    }
    // Needs both bytes. With only one left, the field keeps its value and reading stops.
    void word(int32_t &field)
    {
        if (m_pos + 2 <= m_size) {
            field = m_data[m_pos] * 256 + m_data[m_pos + 1];
            m_pos += 2;
        } else {
            m_pos = m_size;
        }
    }
    // A repeated value is skipped, so its field keeps what the earlier byte set.
    void repeat(int32_t) { skip(1); }
    // Clamps to the end, so skipping past the data ends reading.
    void skip(int n) { m_pos = (m_size - m_pos < n) ? m_size : m_pos + n; }
    // One link byte of a dump: 0x64 means not linked, anything else pairs
    // the input with its neighbour (0 with 1, 2 with 3, ...).
    void link(int ch)
    {
        if (m_pos < m_size)
            inputRecords[ch].linkPartner = m_data[m_pos++] == 0x64 ? 100 : (ch ^ 1);
    }

private:
    const uchar *m_data;
    int m_size;
    int m_pos = 0;
};

// Eight bytes: fader, low cut frequency as a word, its type, high cut frequency as a word, its
// type, then the EQ switch.
template <class C>
void eqFilters(C &c, int32_t &fader, int32_t &lowCutFreq, int32_t &lowCutType, int32_t &highCutFreq,
               int32_t &highCutType, int32_t &eqSwitch)
{
    c.byte(fader);
    c.word(lowCutFreq);
    c.byte(lowCutType);
    c.word(highCutFreq);
    c.byte(highCutType);
    c.byte(eqSwitch);
}

template <class C, class R>
void eqBands(C &c, R &r, int bands)
{
    // Grouped by field, not by band: all gains, all Qs, then all frequencies as words. That is 4
    // bytes per band, so five bands take 20 bytes.
    for (int b = 0; b < bands; ++b)
        c.byte(r.eqGain[b]);
    for (int b = 0; b < bands; ++b)
        c.byte(r.eqQ[b]);
    for (int b = 0; b < bands; ++b)
        c.word(r.eqFreq[b]);
}

// 30 bytes per channel: 8 from eqFilters, 20 for the five bands, then the two band shapes.
template <class C, class R>
void fiveBandChannel(C &c, R &r)
{
    eqFilters(c, r.fader, r.lowCutFreq, r.lowCutType, r.highCutFreq, r.highCutType, r.eqSwitch);
    eqBands(c, r, 5);
    c.byte(r.band1Shape);
    c.byte(r.band5Shape);
}

// Like fiveBandChannel, but with a caller-chosen band count and no band shapes.
template <class C>
void outputHead(C &c, OutputRecord &r, int bands)
{
    eqFilters(c, r.fader, r.lowCutFreq, r.lowCutType, r.highCutFreq, r.highCutType, r.eqSwitch);
    eqBands(c, r, bands);
}

// Five bytes, in the order threshold, ratio, attack, release, on.
template <class C>
void compressor(C &c, int32_t &threshold, int32_t &ratio, int32_t &attack, int32_t &release, int32_t &on)
{
    c.byte(threshold);
    c.byte(ratio);
    c.byte(attack);
    c.byte(release);
    c.byte(on);
}

// One side of the routing to the main output: the inputs, the effect
// channels and the buses. An effect channel has one field for both sides,
// written again on the right.
template <class C>
void mainRoute(C &c, int32_t InputRecord::*input, int32_t OutputRecord::*output, bool right)
{
    // Member pointers pick the left or right fields, so one function serves both sides. Only
    // outputRecords 0 to 8 are routed here, not record 9.
    for (int ch = 0; ch < kInputChannels; ++ch)
        c.byte(inputRecords[ch].*input);
    for (int f = 0; f < kFxChannels; ++f) {
        if (right)
            c.repeat(fxRecords[f].toMain);
        else
            c.byte(fxRecords[f].toMain);
    }
    for (int o = 0; o < 9; ++o)
        c.byte(outputRecords[o].*output);
}

// The scene layout; in a dump each effect channel block has 11 more bytes.
template <class C>
void sceneLayout(C &c, bool dump)
{
    // Gains of the inputs below kDigitalChannel, then kStereoChannel's gain. Phantom power follows
    // only for the inputs below kDigitalChannel.
    for (int ch = 0; ch < kDigitalChannel; ++ch)
        c.byte(inputRecords[ch].gain);
    c.byte(inputRecords[kStereoChannel].gain);
    for (int ch = 0; ch < kDigitalChannel; ++ch)
        c.byte(inputRecords[ch].phantom48V);
    // Send blocks run one send at a time, each covering every input. The aux and sub sends then
    // cover every effect channel too; the four fx sends do not.
    for (int k = 0; k < 4; ++k)
        for (int ch = 0; ch < kInputChannels; ++ch)
            c.byte(inputRecords[ch].fxSend[k]);
    for (int k = 0; k < 5; ++k) {
        for (int ch = 0; ch < kInputChannels; ++ch)
            c.byte(inputRecords[ch].auxSend[k]);
        for (int f = 0; f < kFxChannels; ++f)
            c.byte(fxRecords[f].auxSend[k]);
    }
    for (int k = 0; k < 5; ++k) {
        for (int ch = 0; ch < kInputChannels; ++ch)
            c.byte(inputRecords[ch].auxPrePost[k]);
        for (int f = 0; f < kFxChannels; ++f)
            c.byte(fxRecords[f].auxPrePost[k]);
    }
    for (int k = 0; k < 4; ++k) {
        for (int ch = 0; ch < kInputChannels; ++ch)
            c.byte(inputRecords[ch].subSend[k]);
        for (int f = 0; f < kFxChannels; ++f)
            c.byte(fxRecords[f].subSend[k]);
    }
    mainRoute(c, &InputRecord::toMainL, &OutputRecord::toMainL, false);
    mainRoute(c, &InputRecord::toMainR, &OutputRecord::toMainR, true);
    for (int ch = 0; ch < kInputChannels; ++ch)
        c.byte(inputRecords[ch].pan);

    // 41 bytes per input: 30 from fiveBandChannel, five gate bytes (threshold, attack, hold,
    // release, switch), five compressor bytes and the delay.
    for (int ch = 0; ch < kInputChannels; ++ch) {
        InputRecord &r = inputRecords[ch];
        fiveBandChannel(c, r);
        c.byte(r.gateThreshold);
        c.byte(r.gateAttack);
        c.byte(r.gateHold);
        c.byte(r.gateRelease);
        c.byte(r.gateSwitch);
        compressor(c, r.compThreshold, r.compRatio, r.compAttack, r.compRelease, r.compSwitch);
        c.byte(r.delay);
    }
    for (int f = 0; f < kFxChannels; ++f) {
        fiveBandChannel(c, fxRecords[f]);
        if (dump)
            c.skip(11);
    }
    // Buses 0-3 take a 15-band head (68 bytes), the compressor, left delay, phase and mf, 76 bytes
    // in all. Buses 4-8 keep the head and phase (69 bytes). Record 9 has a 31-band head of 132
    // bytes, then compressor, both delays, phase and pan.
    for (int o = 0; o < 4; ++o) {
        OutputRecord &r = outputRecords[o];
        outputHead(c, r, 15);
        compressor(c, r.compThreshold, r.compRatio, r.compAttack, r.compRelease, r.compSwitch);
        c.byte(r.delayLeft);
        c.byte(r.phase);
        c.byte(r.mf);
    }
    for (int o = 4; o < 9; ++o) {
        OutputRecord &r = outputRecords[o];
        outputHead(c, r, 15);
        c.byte(r.phase);
    }
    {
        OutputRecord &r = outputRecords[9];
        outputHead(c, r, 31);
        compressor(c, r.compThreshold, r.compRatio, r.compAttack, r.compRelease, r.compSwitch);
        c.byte(r.delayLeft);
        c.byte(r.delayRight);
        c.byte(r.phase);
        c.byte(r.pan);
    }
    for (int f = 0; f < kFxChannels; ++f) {
        FxRecord &r = fxRecords[f];
        c.byte(r.presetId);
        for (int b = 0; b < kFxBlockCount; ++b)
            c.byte(r.blockType[b]);
        // Each effect block is its own size, given by blockSize(b), and is read or written one
        // byte at a time through r.block(b).
        for (int b = 0; b < kFxBlockCount; ++b) {
            uint8_t *bytes = r.block(b);
            for (int i = 0; i < FxRecord::blockSize(b); ++i)
                c.byte(bytes[i]);
        }
    }
}

// ch must lie in 0..kChannelCount-1, as the loops in dumpLayout keep it; the offsets turn it into
// an index in the matching record array.
int32_t &channelField(int ch, int field)
{
    if (ch < kFirstFxChannel)
        return muteOrPfl(inputRecords[ch], field);
    if (ch < kFirstOutputChannel)
        return muteOrPfl(fxRecords[ch - kFirstFxChannel], field);
    return muteOrPfl(outputRecords[ch - kFirstOutputChannel], field);
}

// The dump: mutes, PFLs and settings, the link bytes when present, then
// the scene layout.
template <class C>
void dumpLayout(C &c, bool withLinks)
{
    for (int ch = 0; ch < kChannelCount; ++ch)
        c.byte(channelField(ch, 0)); // mute
    for (int ch = 0; ch < kChannelCount; ++ch)
        c.byte(channelField(ch, 1)); // pfl
    c.byte(lastScene);
    c.byte(playDevice);
    c.byte(recordDevice);
    c.byte(footSwitch1);
    c.byte(footSwitch2);
    c.byte(mp3PlayMode);
    for (int i = 0; i < 9; ++i)
        c.byte(mixToMain[i]);
    // link() exists only on BlockReader, so this layout is read but never written. The link bytes
    // cover the inputs below kDigitalChannel.
    if (withLinks)
        for (int ch = 0; ch < kDigitalChannel; ++ch)
            c.link(ch);
    sceneLayout(c, true);
}
} // namespace

QByteArray AllData::PackScene()
{
    // The writer stops at kSceneBlockSize, and take() returns what the layout wrote, up to that
    // size.
    BlockWriter w(kSceneBlockSize);
    sceneLayout(w, false);
    return w.take();
}

void AllData::UnpackScene(const QByteArray &block)
{
    // A scene is all or nothing: a block of another size is not a scene.
    if (block.size() != kSceneBlockSize)
        return;
    BlockReader r(block);
    sceneLayout(r, false);
}

void AllData::UnpackAllData(const QByteArray &dump)
{
    // The size tells whether the 32 link bytes are present; only a block of
    // neither size falls back to the variant the handshake reported.
    bool withLinks;
    // A block of exactly kDumpSizeWithLinks reads the link bytes whatever deviceVariant says.
    if (dump.size() == kDumpSizeWithLinks)
        withLinks = true;
    else if (dump.size() == kDumpSizeWithoutLinks)
        withLinks = false;
    else
        withLinks = deviceVariant == 1;

    BlockReader r(dump);
    dumpLayout(r, withLinks);
}

bool AllData::IsScene(const QByteArray &block)
{
    // Judges by size only; the content is not looked at.
    return block.size() == kSceneBlockSize;
}

// ---------------------------------------------------------------------------
// Effect preset file and effect data block

namespace {
// Five-byte start markers and a three-byte end marker, always used with explicit lengths rather
// than as C strings.
const char kFxSectionStart[] = "\xF0\xF1\xF2\x04\x01";
const char kEqSectionStart[] = "\xF0\xF1\xF2\x01\x05";
const char kSectionEnd[] = "\xF2\xF1\xF0";
// Minimum section sizes that both IsFxPreset and presetInto check before taking a section.
constexpr int kFxSectionBytes = kFxBlockCount + kFxBlocksBytes; // block types, then the blocks
// 29 bytes: switch, low cut word and type, high cut word and type, two band shapes, then five
// bands of gain, Q and a frequency word.
constexpr int kEqSectionBytes = 1 + 2 + 1 + 2 + 1 + 1 + 1 + 5 * 4;

void appendWord(QByteArray &b, int v)
{
    b.append(low(v >> 8));
    b.append(low(v));
}

// Block types, then the five blocks in block-number order.
void appendEffectBlocks(QByteArray &b, const FxRecord &r)
{
    for (int i = 0; i < kFxBlockCount; ++i)
        b.append(char(r.blockType[i]));
    for (int n = 0; n < kFxBlockCount; ++n)
        b.append(reinterpret_cast<const char *>(r.block(n)), FxRecord::blockSize(n));
}

// The section that follows a start marker, up to the first end marker.
QByteArray section(const QByteArray &file, const char *startMarker)
{
    // Only the first start marker counts. If no end marker follows it, the section runs to the end
    // of the file; a missing start marker gives an empty section.
    const int start = file.indexOf(QByteArray::fromRawData(startMarker, 5));
    if (start < 0)
        return QByteArray();
    const int from = start + 5;
    const int end = file.indexOf(QByteArray::fromRawData(kSectionEnd, 3), from);
    return file.mid(from, end < 0 ? -1 : end - from);
}

int clampedIndex(int hz)
{
    // 1000 Hz gives 471. Below 20 Hz the negative index becomes 0, and anything past kFreqIndexMax
    // is capped to it.
    return qBound(0, AllData::FreqToIndex(hz), int(kFreqIndexMax));
}

// Writes a preset file's sections into r; a section too short for its
// fields is left out.
void presetInto(const QByteArray &file, FxRecord *r);
} // namespace

QByteArray AllData::PackFxPreset()
{
    // Works on the shared currentChannel; a channel that is not an effect channel gives an empty
    // array.
    const FxRecord *r = FxRecordOf(currentChannel);
    if (!r)
        return QByteArray();
    QByteArray b;
    b.reserve(kFxPresetSize);
    b.append(kFxSectionStart, 5);
    appendEffectBlocks(b, *r);
    b.append(kSectionEnd, 3);
    b.append(kEqSectionStart, 5);
    b.append(low(r->eqSwitch));
    // Preset files store frequencies in Hz, and presetInto turns them back into indices.
    // BuildFxDataBlock sends the raw indices instead.
    appendWord(b, IndexToFreq(r->lowCutFreq));
    b.append(low(r->lowCutType));
    appendWord(b, IndexToFreq(r->highCutFreq));
    b.append(low(r->highCutType));
    b.append(low(r->band1Shape));
    b.append(low(r->band5Shape));
    for (int i = 0; i < 5; ++i) {
        b.append(low(r->eqGain[i]));
        b.append(low(r->eqQ[i]));
        appendWord(b, IndexToFreq(r->eqFreq[i]));
    }
    b.append(kSectionEnd, 3);
    qCDebug(lcStore) << "fx preset" << b.size();
    return b;
}

void AllData::UnpackFxPreset(const QByteArray &file)
{
    // Does nothing when currentChannel is not an effect channel.
    if (FxRecord *r = FxRecordOf(currentChannel))
        presetInto(file, r);
}

bool AllData::IsFxPreset(const QByteArray &file)
{
    // An end marker among the parameter bytes cuts a section short; such a
    // file would be half taken. A file without the EQ section's marker sets
    // the effect blocks only.
    if (!file.contains(QByteArray::fromRawData(kFxSectionStart, 5))
        || section(file, kFxSectionStart).size() < kFxSectionBytes)
        return false;
    return !file.contains(QByteArray::fromRawData(kEqSectionStart, 5))
           || section(file, kEqSectionStart).size() >= kEqSectionBytes;
}

namespace {
void presetInto(const QByteArray &file, FxRecord *r)
{
    if (!file.contains(QByteArray::fromRawData(kFxSectionStart, 5)))
        return;

    // A section too short for its fields is ignored as a whole rather than
    // half applied.
    const QByteArray fx = section(file, kFxSectionStart);
    if (fx.size() >= kFxSectionBytes) {
        const uchar *p = reinterpret_cast<const uchar *>(fx.constData());
        for (int i = 0; i < kFxBlockCount; ++i)
            r->blockType[i] = *p++;
        for (int n = 0; n < kFxBlockCount; ++n) {
            memcpy(r->block(n), p, size_t(FxRecord::blockSize(n)));
            p += FxRecord::blockSize(n);
        }
    }

    const QByteArray eq = section(file, kEqSectionStart);
    if (eq.size() < kEqSectionBytes)
        return;
    const uchar *p = reinterpret_cast<const uchar *>(eq.constData());
    // Reads high byte first, as appendWord wrote; the 29-byte size check above covers every read
    // below.
    auto word = [&p] {
        const int v = p[0] * 256 + p[1];
        p += 2;
        return v;
    };
    r->eqSwitch = *p++;
    // Hz go back to an index by the same step rules: a stored 1400 Hz gives 605.
    r->lowCutFreq = clampedIndex(word());
    r->lowCutType = *p++;
    r->highCutFreq = clampedIndex(word());
    r->highCutType = *p++;
    r->band1Shape = *p++;
    r->band5Shape = *p++;
    for (int i = 0; i < 5; ++i) {
        r->eqGain[i] = *p++;
        r->eqQ[i] = *p++;
        r->eqFreq[i] = clampedIndex(word());
    }
}
} // namespace

QByteArray AllData::BuildFxDataBlock(int channel)
{
    const FxRecord *r = FxRecordOf(channel);
    if (!r)
        return QByteArray();
    QByteArray b;
    b.reserve(kFxDataBlockSize);
    // A leading 0xFF byte, then the effect blocks and EQ fields. Unlike a preset file there are no
    // markers, and frequencies stay raw indices; ParamCommand frames this block for FxImport.
    b.append(char(0xFF));
    appendEffectBlocks(b, *r);
    b.append(low(r->eqSwitch));
    appendWord(b, r->lowCutFreq);
    b.append(low(r->lowCutType));
    appendWord(b, r->highCutFreq);
    b.append(low(r->highCutType));
    b.append(low(r->band1Shape));
    b.append(low(r->band5Shape));
    for (int i = 0; i < 5; ++i) {
        b.append(low(r->eqGain[i]));
        b.append(low(r->eqQ[i]));
        appendWord(b, r->eqFreq[i]);
    }
    qCDebug(lcStore) << "fx data" << b.size();
    return b;
}

// ---------------------------------------------------------------------------
// EQ defaults and small helpers

namespace {
// 31 gains, 31 Qs, then 31 four-digit frequency indices, all hexadecimal.
const char kEq31Default[] =
    "78787878787878787878787878787878787878787878787878787878787878"
    "0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a"
    "00000005000c0014001e002b003c005000690087009b00b400d500ff0131015c"
    "019501d8022b028f02f30370041304e7054b05cd0677073f083909970b27";

// Frequency indices, not Hz, read by IndexToFreq: index 20 is 40 Hz.
const int kEq15Freqs[15] = {20, 43, 80, 135, 180, 255, 348, 472, 655, 880, 1255, 1485, 1855, 2255, 2455};
const int kEq5Freqs[5] = {60, 180, 512, 755, 2055};
} // namespace

const char *AllData::Eq31DefaultText()
{
    return kEq31Default;
}

void AllData::ResetEqBands(int *gains, int *freqs, int *qs, int bandCount)
{
    qCDebug(lcStore) << "eq reset" << bandCount;
    // Null arrays, or a count other than 5, 15 or 31, leave the arrays untouched; the count has
    // already been logged.
    if (!gains || !freqs || !qs)
        return;
    if (bandCount != 5 && bandCount != 15 && bandCount != 31)
        return;
    for (int b = 0; b < bandCount; ++b) {
        gains[b] = 120;
        // Gain 120 is 0 dB by IndexToDb. Five-band strips get Q 6 and the others 10.
        qs[b] = bandCount == 5 ? 6 : 10;
        // The 31-band frequencies come from the default text. Offset 124 passes the 62 gain and 62
        // Q characters, then each band takes four hex digits.
        if (bandCount == 5)
            freqs[b] = kEq5Freqs[b];
        else if (bandCount == 15)
            freqs[b] = kEq15Freqs[b];
        else
            freqs[b] = QByteArray::fromRawData(kEq31Default + 124 + 4 * b, 4).toInt(nullptr, 16);
    }
}

namespace {
// What every record starts with: muted and on PFL, both cuts open, every
// EQ band flat with a Q of 0.3.
template <typename Record>
void initStrip(Record &r)
{
    r = Record();
    r.mute = r.pfl = 127;
    // Low cut index 20 is 40 Hz by IndexToFreq, and the high cut sits at the top index.
    r.lowCutFreq = 20;
    r.highCutFreq = kFreqIndexMax;
    r.lowCutType = r.highCutType = 1;
    for (int32_t &gain : r.eqGain)
        gain = 120;
    for (int32_t &q : r.eqQ)
        q = 3;
}
} // namespace

void AllData::InitRecords()
{
    static const int kInputFreqs[5] = {50, 550, 1050, 1550, 2050};
    static const int kBusFreqs[15] = {50, 130, 210, 290, 370, 450, 530, 730, 930, 1130, 1330, 1530, 1730, 1930, 2130};
    for (InputRecord &r : inputRecords) {
        initStrip(r);
        for (int b = 0; b < 5; ++b)
            r.eqFreq[b] = kInputFreqs[b];
        r.band1Shape = r.band5Shape = 127;
        // Pan 100 shows as "L = R " in PanText.
        r.pan = 100;
        // 100 is the unlinked value, for which LinkPartner returns -1.
        r.linkPartner = 100;
    }
    for (FxRecord &r : fxRecords) {
        initStrip(r);
        for (int b = 0; b < 5; ++b)
            r.eqFreq[b] = kInputFreqs[b];
        r.band1Shape = r.band5Shape = 127;
    }
    for (int o = 0; o < kOutputChannels; ++o) {
        OutputRecord &r = outputRecords[o];
        initStrip(r);
        r.pan = 100;
        if (o == kMainChannel - kFirstOutputChannel) {
            int gains[31], qs[31];
            // Only the frequencies are kept for the main output. The gains and Qs that
            // ResetEqBands writes go into locals and are dropped, so initStrip's gain 120 and Q 3
            // stay.
            ResetEqBands(gains, r.eqFreq, qs, 31);
        } else {
            for (int b = 0; b < 15; ++b)
                r.eqFreq[b] = kBusFreqs[b];
        }
    }
    for (int &m : mixToMain)
        m = 0;
}

void AllData::ApplyMainFader()
{
    const int mainFader = outputRecords[kMainChannel - kFirstOutputChannel].fader;
    for (int i = 0; i < 9; ++i) {
        // Only buses flagged 1 in mixToMain follow the main fader.
        if (mixToMain[i] != 1)
            continue;
        // A main fader of 200 with a ratio of 0.5 gives 100; a ratio of 2.0 would give 400, capped
        // at 250.
        const float x = float(mainFader) * mixGain[i];
        // A ratio taken while the main fader stood at 0 can be NaN: leave
        // that bus alone rather than cast NaN to an int.
        if (x > 250.0f)
            outputRecords[i].fader = 250;
        else if (x > -2147483648.0f)
            outputRecords[i].fader = int(x);
    }
}

float AllData::MixGain(int bus)
{
    // A fader at 0 counts as 1, so the division is never by zero: bus 100 over main 200 gives 0.5,
    // and bus 0 over main 0 gives 1.0.
    auto counted = [](int fader) { return fader == 0 ? 1 : fader; };
    return float(counted(outputRecords[bus].fader))
           / float(counted(outputRecords[kMainChannel - kFirstOutputChannel].fader));
}

QFile *AllData::OpenFile(const QString &name, QIODevice::OpenMode mode)
{
    // The QFile has no parent, so the caller owns it and must delete it.
    auto *file = new QFile(name);
    // An import must neither create a missing file nor be able to change
    // one; an export replaces the whole content, so nothing of a longer
    // old file survives behind the new one.
    if (mode & QIODevice::WriteOnly)
        mode |= QIODevice::Truncate;
    else
        mode = QIODevice::ReadOnly;
    // Any mode with the write bit, ReadWrite included, gains Truncate; every other mode, such as
    // ReadOnly | Text, becomes plain ReadOnly. open()'s result is not returned, so the caller must
    // check isOpen().
    file->open(mode);
    return file;
}
