/*
 * Drives a bar of 48 level meters, one per channel. The constructor captions each meter by its
 * channel number and watches it for presses. setLevelValue copies every channel's left and right
 * levels from the global input, effect and output records into its meter. A press on a meter emits
 * enterInterface with the number read from the meter's object name. Channels 32–37, 46 and 47 have
 * stereo meters and the rest mono ones; monoMeter and stereoMeter map a channel to its field of
 * the generated form.
 */
#include "titelalllevel.h"

#include <QEvent>

#include "globals.h"
#include "newvumeter1.h"
#include "newvumeter2.h"
#include "ui_titelalllevel.h"

namespace {

bool isStereoChannel(int channel)
{
    // Must match stereoMeter's ranges, since setLevelValue uses the meter this picks without a
    // null check.
    return (channel >= 32 && channel <= 37) || channel == 46 || channel == 47;
}

QString captionFor(int channel)
{
    // Channel 0 is captioned "1" and channel 31 "32".
    if (channel < 32)
        return QString::number(channel + 1);
    switch (channel) {
    case 32: return QStringLiteral("D");
    case 33: return QStringLiteral("S");
    case 46: return QStringLiteral("56");
    case 47: return QStringLiteral("M");
    default: break;
    }
    // Channel 34 gives "1" and 37 gives "4"; likewise 38 gives "S1", 41 "S4", 42 "A1" and 45 "A4".
    if (channel <= 37)
        return QString::number(channel - 33);
    if (channel <= 41)
        return QStringLiteral("S") + QString::number(channel - 37);
    return QStringLiteral("A") + QString::number(channel - 41);
}

void levelsOf(int channel, int &left, int &right)
{
    // The flat channel number runs through the input records, then the effect records, then the
    // output records; the static_assert below keeps the three counts at 48 in all.
    if (channel < kInputChannels) {
        left = inputRecords[channel].meterLeft;
        right = inputRecords[channel].meterRight;
    } else if (channel < kInputChannels + kFxChannels) {
        const FxRecord &r = fxRecords[channel - kInputChannels];
        left = r.meterLeft;
        right = r.meterRight;
    } else {
        const OutputRecord &r = outputRecords[channel - kInputChannels - kFxChannels];
        left = r.meterLeft;
        right = r.meterRight;
    }
}

// Mixer order of the constructor: inputs, effects, then main before the
// groups and aux 5/6 last, as the bar shows them.
const int kSetupOrder[48] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
    32, 33, 34, 35, 36, 37, 47, 38, 39, 40, 41, 42, 43, 44, 45, 46,
};

} // namespace

static_assert(kInputChannels + kFxChannels + kOutputChannels == 48,
              "the level bar shows one meter per channel");

TitelAllLevel::TitelAllLevel(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_TitelAllLevel)
{
    // The form's meters exist only after setupUi, so they are looked up after it.
    ui->setupUi(this);
    for (int channel : kSetupOrder) {
        QWidget *meter = nullptr;
        if (NewVumeter1 *mono = monoMeter(channel)) {
            mono->setText(captionFor(channel));
            meter = mono;
        } else if (NewVumeter2 *stereo = stereoMeter(channel)) {
            stereo->setText(captionFor(channel));
            meter = stereo;
        }
        // kSetupOrder names each channel 0–47 once and each has a mono or a stereo meter, so every
        // meter gets this filter and forwards its presses.
        if (meter)
            meter->installEventFilter(this);
    }
}

TitelAllLevel::~TitelAllLevel()
{
    // ui is created in the constructor and freed only here.
    delete ui;
}

NewVumeter1 *TitelAllLevel::monoMeter(int channel) const
{
    static NewVumeter1 *Ui_TitelAllLevel::*const fields[] = {
        &Ui_TitelAllLevel::widget_LEV_0, &Ui_TitelAllLevel::widget_LEV_1,
        &Ui_TitelAllLevel::widget_LEV_2, &Ui_TitelAllLevel::widget_LEV_3,
        &Ui_TitelAllLevel::widget_LEV_4, &Ui_TitelAllLevel::widget_LEV_5,
        &Ui_TitelAllLevel::widget_LEV_6, &Ui_TitelAllLevel::widget_LEV_7,
        &Ui_TitelAllLevel::widget_LEV_8, &Ui_TitelAllLevel::widget_LEV_9,
        &Ui_TitelAllLevel::widget_LEV_10, &Ui_TitelAllLevel::widget_LEV_11,
        &Ui_TitelAllLevel::widget_LEV_12, &Ui_TitelAllLevel::widget_LEV_13,
        &Ui_TitelAllLevel::widget_LEV_14, &Ui_TitelAllLevel::widget_LEV_15,
        &Ui_TitelAllLevel::widget_LEV_16, &Ui_TitelAllLevel::widget_LEV_17,
        &Ui_TitelAllLevel::widget_LEV_18, &Ui_TitelAllLevel::widget_LEV_19,
        &Ui_TitelAllLevel::widget_LEV_20, &Ui_TitelAllLevel::widget_LEV_21,
        &Ui_TitelAllLevel::widget_LEV_22, &Ui_TitelAllLevel::widget_LEV_23,
        &Ui_TitelAllLevel::widget_LEV_24, &Ui_TitelAllLevel::widget_LEV_25,
        &Ui_TitelAllLevel::widget_LEV_26, &Ui_TitelAllLevel::widget_LEV_27,
        &Ui_TitelAllLevel::widget_LEV_28, &Ui_TitelAllLevel::widget_LEV_29,
        &Ui_TitelAllLevel::widget_LEV_30, &Ui_TitelAllLevel::widget_LEV_31,
    };
    static NewVumeter1 *Ui_TitelAllLevel::*const outputFields[] = {
        &Ui_TitelAllLevel::widget_LEV_38, &Ui_TitelAllLevel::widget_LEV_39,
        &Ui_TitelAllLevel::widget_LEV_40, &Ui_TitelAllLevel::widget_LEV_41,
        &Ui_TitelAllLevel::widget_LEV_42, &Ui_TitelAllLevel::widget_LEV_43,
        &Ui_TitelAllLevel::widget_LEV_44, &Ui_TitelAllLevel::widget_LEV_45,
    };
    // Channels 0–31 and 38–45 index the member-pointer tables, 38 mapping to outputFields[0] and
    // 45 to outputFields[7]; any other channel, negatives included, gives null.
    if (channel >= 0 && channel < 32)
        return ui->*fields[channel];
    if (channel >= 38 && channel <= 45)
        return ui->*outputFields[channel - 38];
    return nullptr;
}

NewVumeter2 *TitelAllLevel::stereoMeter(int channel) const
{
    static NewVumeter2 *Ui_TitelAllLevel::*const fields[] = {
        &Ui_TitelAllLevel::widget_LEV_32, &Ui_TitelAllLevel::widget_LEV_33,
        &Ui_TitelAllLevel::widget_LEV_34, &Ui_TitelAllLevel::widget_LEV_35,
        &Ui_TitelAllLevel::widget_LEV_36, &Ui_TitelAllLevel::widget_LEV_37,
    };
    if (channel >= 32 && channel <= 37)
        return ui->*fields[channel - 32];
    if (channel == 46)
        return ui->widget_LEV_46;
    if (channel == 47)
        return ui->widget_LEV_47;
    return nullptr;
}

void TitelAllLevel::setLevelValue()
{
    for (int channel = 0; channel < 48; ++channel) {
        int left = 0;
        int right = 0;
        levelsOf(channel, left, right);
        // A mono meter shows only the left level; the right one is dropped.
        if (isStereoChannel(channel)) {
            NewVumeter2 *meter = stereoMeter(channel);
            meter->setLeftValue(left);
            meter->setRightValue(right);
        } else {
            monoMeter(channel)->setLeftValue(left);
        }
    }
}

bool TitelAllLevel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The channel is the number in the meter's object name.
        int channel = 0;
        // Every digit in the name is appended in order, so "widget_LEV_12" gives 12; the bound
        // keeps further digits from overflowing the int.
        for (const QChar c : watched->objectName()) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && channel < 100000)
                channel = channel * 10 + (c.unicode() - '0');
        }
        emit enterInterface(channel);
    }
    // Returning false lets the press still reach the meter itself.
    return false;
}
