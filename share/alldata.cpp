#include "alldata.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <cmath>

// ---------------------------------------------------------------------------
// Record access

InputRecord *AllData::InputRecordOf(int ch)
{
    return (ch >= 0 && ch < kInputChannels) ? &inputRecords[ch] : nullptr;
}

FxRecord *AllData::FxRecordOf(int ch)
{
    return (ch >= kFirstFxChannel && ch < kFirstOutputChannel) ? &fxRecords[ch - kFirstFxChannel] : nullptr;
}

OutputRecord *AllData::OutputRecordOf(int ch)
{
    return (ch >= kFirstOutputChannel && ch < kChannelCount) ? &outputRecords[ch - kFirstOutputChannel] : nullptr;
}

int AllData::EqBandCount(int ch)
{
    if (ch >= 0 && ch < kFirstOutputChannel)
        return 5;
    if (ch >= kFirstOutputChannel && ch < kMainChannel)
        return 15;
    if (ch == kMainChannel)
        return 31;
    return 0;
}

// ---------------------------------------------------------------------------
// Conversions

int AllData::IndexToFreq(int i)
{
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
    return (index - 120) / 10.0f;
}

int AllData::DbToIndex(float db)
{
    // Single precision on purpose: 0.7f * 10 rounds to exactly 7 in float,
    // while in double it stays just below and truncates to 126.
    volatile float scaled = db * 10.0f;
    const float index = scaled + 120.0f;
    return int(index);
}

// ---------------------------------------------------------------------------
// Value texts

QString AllData::GainText(int a)
{
    const int q = (a * 20) / 3;
    return QString::number((q - 320.0f) / 10.0f, 'g', 6) + "dB";
}

QString AllData::LevelText(int a)
{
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
    if (a < 50)
        return "-" + QString::number(double(50 - a), 'f', 1) + "dB";
    if (a == 50)
        return "0dB";
    return "+" + QString::number(double(a - 50), 'f', 1) + "dB";
}

QString AllData::RatioText(int a)
{
    if (a >= 0 && a <= 99)
        return QString::number(100.0f / float(100 - a), 'f', 2) + " : 1";
    return "INF : 1";
}

QString AllData::PanText(int a)
{
    if (a < 100)
        return "L " + QString::number(100 - a) + "%";
    if (a == 100)
        return "L = R ";
    return "R " + QString::number(a - 100) + "%";
}

QString AllData::MfText(int a)
{
    if (a > 0)
        return "FB" + QString::number(a);
    if (a == 0)
        return "OFF";
    return QString();
}

QString AllData::TimeText(int s)
{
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
    if (a >= 52 && a <= 76)
        return QString::number(a - 64);
    return "0";
}

namespace {
bool isStep(int a)
{
    return a >= 0 && a <= 127;
}
} // namespace

QString AllData::PlainMsText(int a)
{
    return isStep(a) ? QString::number(a) + " ms" : QStringLiteral("0 ms");
}

QString AllData::Ms1200Text(int a)
{
    return isStep(a) ? QString::number(a * 1200 / 127) + " ms" : QStringLiteral("0 ms");
}

QString AllData::ShortMsText(int a)
{
    return isStep(a) ? QString::number(a * 19.34 / 127.0f + 0.66, 'f', 2) + " ms" : QStringLiteral("0 ms");
}

QString AllData::Hz6Text(int a)
{
    return isStep(a) ? QString::number(a * 5.99 / 127.0f, 'f', 2) + " Hz" : QStringLiteral("0 Hz");
}

QString AllData::Hz1200Text(int a)
{
    return isStep(a) ? QString::number(double(a * 1200 / 127), 'f', 2) + " Hz" : QStringLiteral("0 Hz");
}

QString AllData::Hz8000Text(int a)
{
    return isStep(a) ? QString::number(a * 8000 / 127) + " Hz" : QStringLiteral("0 Hz");
}

QString AllData::Hz1500To8000Text(int a)
{
    return isStep(a) ? QString::number(double(a * 6500 / 127 + 1500), 'g', 6) + " Hz"
                     : QStringLiteral("1500 Hz");
}

QString AllData::PercentText(int a)
{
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
    for (size_t k = 0; k + 1 < N; ++k) {
        const Anchor &lo = anchors[k];
        const Anchor &hi = anchors[k + 1];
        const double wlo = warp(spacing, lo.value);
        const double whi = warp(spacing, hi.value);
        for (int i = lo.index; i <= hi.index; ++i) {
            const double f = double(i - lo.index) / double(hi.index - lo.index);
            const double v = unwarp(spacing, wlo + (whi - wlo) * f);
            t[size_t(i)] = float(std::round(v * 100.0) / 100.0);
        }
        t[size_t(lo.index)] = float(lo.value);
        t[size_t(hi.index)] = float(hi.value);
    }
}

const Table &dbTable()
{
    static const Table table = [] {
        Table t{};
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
        for (int i = 0; i <= 64; ++i)
            t[size_t(i)] = float(std::round(2.0 + i * 87.0 / 64.0) / 100.0);
        static const Anchor upper[] = {{64, 0.89}, {65, 0.96}, {80, 2.13}, {96, 3.38}, {112, 4.63},
                                       {120, 5.25}, {126, 5.72}, {127, 5.80}};
        fillBetween(t, upper, Spacing::Linear);
        return t;
    }();
    return table;
}

const Table &msTable()
{
    static const Table table = [] {
        Table t{};
        static const Anchor rows[] = {{0, 0.02}, {16, 0.03}, {32, 0.05}, {48, 0.09}, {64, 0.19}, {80, 0.41},
                                      {96, 0.96}, {112, 2.54}, {120, 4.31}, {126, 6.58}, {127, 7.08}};
        fillBetween(t, rows, Spacing::Log);
        return t;
    }();
    return table;
}

const Table &hzTable()
{
    static const Table table = [] {
        Table t{};
        static const Anchor rows[] = {{0, 79.58}, {1, 79.88}, {16, 157.89}, {32, 392.88},
                                      {48, 785.07}, {64, 1336.24}, {80, 2050.95}, {96, 2939.06},
                                      {112, 4019.91}, {120, 4643.20}, {127, 5241.13}};
        fillBetween(t, rows, Spacing::Sqrt);
        return t;
    }();
    return table;
}

const Table &rateTable()
{
    static const Table table = [] {
        Table t{};
        static const Anchor rows[] = {{0, 1.00}, {16, 1.14}, {32, 1.33}, {48, 1.60}, {64, 2.00}, {80, 2.67},
                                      {96, 4.00}, {112, 8.00}, {120, 16.01}, {126, 64.12}, {127, 128.50}};
        fillBetween(t, rows, Spacing::Reciprocal);
        return t;
    }();
    return table;
}

QString tableText(const Table &t, int a, const char *unit, const char *fallback)
{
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
    return tableText(rateTable(), a, " Hz", "0 Hz");
}

// ---------------------------------------------------------------------------
// Labels and button looks

namespace {
const char kSwitchOnSheet[] =
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid rgb(50,50,50);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
const char kSwitchOffSheet[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(150,150,150);    "
    "background-color: rgb(83, 26, 26,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";
const char kPreSheet[] =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgb(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";
const char kPostSheet[] =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
} // namespace

void AllData::SetLevelLabel(QLabel *label, int level)
{
    if (!label)
        return;
    QFont font;
    if (level == 0) {
        font.setPointSize(12);
        label->setFont(font);
        label->setText(QString::fromUtf8("- \u221E"));
    } else {
        font.setPointSize(9);
        label->setFont(font);
        label->setText(LevelText(level));
    }
}

int AllData::SetEqSwitchStyle(int on, QToolButton *button)
{
    if (on != 0) {
        if (button) {
            button->setStyleSheet(QLatin1String(kSwitchOnSheet));
            button->setText(QCoreApplication::translate("QLabel", "开"));
        }
        return 0;
    }
    if (button) {
        button->setStyleSheet(QLatin1String(kSwitchOffSheet));
        button->setText(QCoreApplication::translate("QLabel", "关"));
    }
    return 1;
}

int AllData::SetSwitchStyle(int on, QToolButton *button)
{
    return SetEqSwitchStyle(on, button);
}

void AllData::SetPrePostStyle(int pre, QToolButton *button)
{
    if (!button)
        return;
    if (pre != 0) {
        button->setStyleSheet(QLatin1String(kPreSheet));
        button->setText(QCoreApplication::translate("QLabel", "推子前"));
    } else {
        button->setStyleSheet(QLatin1String(kPostSheet));
        button->setText(QCoreApplication::translate("QLabel", "推子后"));
    }
}
