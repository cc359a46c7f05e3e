/*
 * Holds the effect page's per-block tables and the page object that drives the block widgets from
 * them. kParams lists the 32 sliders block after block, and paramCount and firstRow turn a block
 * and a 1-based mapper id into a row of it, so each slider, label and record byte is reached
 * through that row. A control call asks the record callback for the module's FxRecord, writes the
 * byte at 1 + index of the block (byte 0 is the on switch), updates the label and sends one
 * command through the send callback. refresh and updateLabels go the other way, from record bytes
 * to sliders, labels, switches, radios and combos, while the ready flag shared with the page keeps
 * value controls from writing back.
 */
#include "fxblocksection.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QWidget>

#include "alldata.h"
#include "paramtype.h"

// ---- the tables ----------------------------------------------------------------

const FxBlockSection::Param FxBlockSection::kParams[ParamCount] = {
    {WahWah, 0, "horizontalSlider_WahWah_Filter", "label_WahWah_Filter_V", Hz8000},
    {WahWah, 1, "horizontalSlider_WahWah_AutoWah", "label_WahWah_AutoWah_V", Percent},
    {WahWah, 2, "horizontalSlider_WahWah_Resonance", "label_WahWah_Resonance_V", Percent},

    {Distortion, 0, "horizontalSlider_Distortion_PreGain", "label_Distortion_PreGain_V", Percent},
    {Distortion, 1, "horizontalSlider_Distortion_Filter", "label_Distortion_Filter_V", Hz8000},
    {Distortion, 2, "horizontalSlider_Distortion_Resonance", "label_Distortion_Resonance_V", Percent},
    {Distortion, 3, "horizontalSlider_Distortion_RC_LPF", "label_Distortion_RC_LPF_V", Hz1500To8000},
    {Distortion, 4, "horizontalSlider_Distortion_PostGain", "label_Distortion_PostGain_V", Percent},

    {Pitch, 0, "horizontalSlider_Pitch_Tone", "label_Pitch_Tone_V", Semitone},
    {Pitch, 1, "horizontalSlider_Pitch_FineOne", "label_Pitch_FineOne_V", Number},
    {Pitch, 2, "horizontalSlider_Pitch_Filter", "label_Pitch_Filter_V", Hz8000},
    {Pitch, 3, "horizontalSlider_Pitch_Resonance", "label_Pitch_Resonance_V", Percent},
    {Pitch, 4, "horizontalSlider_Pitch_Dry_Wat_Mix", "label_Pitch_Dry_V", Percent},

    {ReverbDelay, 0, "horizontalSlider_Reverb_LevelRev", "label_Reverb_LevelRev_V", Percent},
    {ReverbDelay, 1, "horizontalSlider_Reverb_PreHP", "label_Reverb_PreHP_V", Hz1200},
    {ReverbDelay, 2, "horizontalSlider_Reverb_PreDelay", "label_Reverb_PreDelay_V", PlainMs},
    {ReverbDelay, 3, "horizontalSlider_Reverb_TimeRev", "label_Reverb_TimeRev_V", Percent200},
    {ReverbDelay, 4, "horizontalSlider_Reverb_HDamp", "label_Reverb_HDamp_V", Percent},
    {ReverbDelay, 5, "horizontalSlider_Reverb_Tone", "label_Reverb_Tone_V", DbTable},
    {ReverbDelay, 6, "horizontalSlider_Reverb_ToneFreq", "label_Reverb_ToneFreq_V", Number},
    {ReverbDelay, 7, "horizontalSlider_Reverb_LevelDel", "label_Reverb_LevelDel_V", Percent},
    {ReverbDelay, 8, "horizontalSlider_Reverb_PreLP", "label_Reverb_PreLP_V", Hz1500To8000},
    {ReverbDelay, 9, "horizontalSlider_Reverb_TimeDel", "label_Reverb_TimeDel_V", Ms1200},
    {ReverbDelay, 10, "horizontalSlider_Reverb_Feedback", "label_Reverb_Feedback_V", Percent},

    {ModFx, 0, "horizontalSlider_Mod_Level", "label_Mode_Level_V", Percent},
    {ModFx, 1, "horizontalSlider_Mod_DelTime", "label_Mode_DelTime_V", ShortMs},
    {ModFx, 2, "horizontalSlider_Mod_Feedback", "label_Mode_Feedback_V", Percent},
    {ModFx, 3, "horizontalSlider_Mod_PreHP", "label_Mode_PreHP_V", Hz1200},
    {ModFx, 4, "horizontalSlider_Mod_HDamp", "label_Mode_HDamp_V", Percent},
    {ModFx, 5, "horizontalSlider_Mod_Rate", "label_Mode_Rate_V", SlowHzTable},
    {ModFx, 6, "horizontalSlider_Mod_Depth", "label_Mode_Depth_V", Percent},
    {ModFx, 7, "horizontalSlider_Mod_TremShape", "label_Mode_TremShape_V", Percent},
};

// Indexed by the Block enum, so the order must stay WahWah, Distortion, Pitch, ReverbDelay, ModFx
// for attachWidgets to give each block its own switch.
const char *const FxBlockSection::kSwitchButtons[BlockCount] = {
    "toolButton_WahWah_SW", "toolButton_Distortion_SW", "toolButton_Pitch_SW", "toolButton_Reverb_SW",
    "toolButton_Mode_SW",
};

// LevelRev, PreHP, PreDelay, TimeRev, HDamp, Tone, ToneFreq, LevelDel, PreLP, TimeDel, Feedback
const quint8 FxBlockSection::kReverbDefaults[ReverbAlgorithms][ReverbParams] = {
    {64, 0, 60, 65, 64, 100, 64, 64, 0, 64, 0},   // Small Hall
    {64, 0, 39, 65, 64, 113, 83, 64, 0, 64, 0},   // Large Hall
    {64, 1, 68, 78, 64, 113, 83, 64, 0, 64, 0},   // Small Room
    {64, 1, 68, 89, 64, 113, 83, 64, 0, 64, 0},   // Large Room
    {81, 1, 68, 68, 64, 113, 83, 64, 0, 64, 0},   // Small Plate
    {61, 1, 59, 68, 64, 113, 83, 64, 0, 64, 0},   // Spring 65
    {61, 1, 59, 68, 64, 113, 83, 64, 88, 30, 65}, // ping-pong Delay
    {61, 1, 59, 68, 64, 113, 83, 25, 88, 15, 65}, // Tape Delay
    {61, 1, 59, 68, 64, 113, 83, 25, 88, 23, 65}, // Delay+Reverb
    {61, 1, 59, 68, 64, 113, 83, 25, 88, 37, 74}, // Stereo Delay+Reverb
    {61, 1, 59, 68, 64, 113, 83, 64, 88, 68, 65}, // Long Delay
    {61, 1, 59, 68, 64, 113, 83, 64, 88, 6, 82},  // Short Delay
};

// Level, DelTime, Feedback, PreHP, HDamp, Rate, Depth, TremShape
const quint8 FxBlockSection::kModDefaults[ModAlgorithms][ModParams] = {
    {70, 41, 18, 45, 44, 65, 64, 0},    // Chorus
    {104, 20, 64, 0, 0, 14, 63, 0},     // Flanger
    {127, 20, 69, 0, 0, 76, 127, 64},   // Paning
    {127, 20, 64, 0, 0, 111, 64, 0},    // Phaser
    {70, 127, 39, 11, 0, 39, 26, 0},    // SineChorus
    {127, 20, 69, 0, 0, 60, 90, 64},    // Tremolo
    {127, 20, 117, 0, 0, 28, 113, 0},   // StepPhaser
    {71, 20, 42, 1, 0, 17, 39, 0},      // Vibrato
};

namespace {

// Reverb/Delay: whether the reverb sliders (parameters 0..6) and the delay
// sliders (7..10) are in use, by algorithm.
const bool kReverbEnabling[FxBlockSection::ReverbAlgorithms][2] = {
    {true, false}, {true, false}, {true, false}, {true, false}, {true, false}, {true, false}, // the reverbs
    {false, true}, {false, true},                                                             // ping-pong, tape
    {true, true},  {true, true},                                                              // delay + reverb
    {false, true}, {false, true},                                                             // long, short delay
};

// Mod-Fx: Level, DelTime, Feedback, PreHP, HDamp, Rate, Depth, TremShape.
const bool kModEnabling[FxBlockSection::ModAlgorithms][FxBlockSection::ModParams] = {
    {true, true, true, true, true, true, true, false},       // Chorus
    {true, true, true, true, true, true, true, false},       // Flanger
    {false, false, false, false, false, true, true, true},   // Paning
    {false, false, true, false, false, true, true, false},   // Phaser
    {true, true, true, true, true, true, true, false},       // SineChorus
    {false, false, false, false, false, true, true, true},   // Tremolo
    {false, false, true, false, false, true, true, false},   // StepPhaser
    {false, false, false, false, false, true, true, false},  // Vibrato
};

// Indexed by LabelRule, so its eleven entries must follow the enum from Percent (0) to Semitone
// (10), e.g. Hz8000 is 2 and picks AllData::Hz8000Text; Number has no entry, and labelText handles
// it before indexing.
QString (*const kLabelTexts[])(int) = {
    AllData::PercentText,     AllData::Percent200Text,  AllData::Hz8000Text,  AllData::Hz1200Text,
    AllData::Hz1500To8000Text, AllData::PlainMsText,    AllData::Ms1200Text,  AllData::ShortMsText,
    AllData::SlowHzTableText, AllData::DbTableText,     AllData::SemitoneText,
};

// The byte a block switch gets when switchClicked turns it on; off is 0.
constexpr quint8 kSwitchOn = 127;

} // namespace

// The counts must agree with the rows kParams holds for each block: 3 + 5 + 5 + 11 + 8 = 32 =
// ParamCount, and firstRow sums them to find where a block's rows start.
int FxBlockSection::paramCount(int block)
{
    switch (block) {
    case WahWah: return 3;
    case Distortion: return 5;
    case Pitch: return 5;
    case ReverbDelay: return ReverbParams;
    case ModFx: return ModParams;
    default: return 0;
    }
}

// Sums the slider counts of all earlier blocks, relying on kParams being ordered by block. For
// ModFx that is 3 + 5 + 5 + 11 = 24, the row of horizontalSlider_Mod_Level; a block of 0 or below
// gives 0.
int FxBlockSection::firstRow(int block)
{
    int row = 0;
    for (int b = 0; b < block; ++b)
        row += paramCount(b);
    return row;
}

const FxBlockSection::Param *FxBlockSection::find(int block, int mapperId)
{
    // Mapper ids are 1-based. For example find(Pitch, 2) passes the check against 5, starts at row
    // 8 (3 + 5) and returns row 9, the FineOne slider with index 1; an unknown block has count 0,
    // so every id is rejected.
    if (mapperId < 1 || mapperId > paramCount(block))
        return nullptr;
    return &kParams[firstRow(block) + mapperId - 1];
}

QString FxBlockSection::labelText(LabelRule rule, int value)
{
    // Number is the last enumerator and has no entry in kLabelTexts, so it has to be caught before
    // the range check below.
    if (rule == Number)
        return QString::number(value);
    // Keeps the table index inside Percent..Semitone; any other rule gives an empty string.
    if (rule < Percent || rule > Semitone)
        return QString();
    return kLabelTexts[rule](value);
}

int FxBlockSection::typeParam(int block)
{
    // The type byte sits right after the block's sliders: Wah-Wah's sliders use indexes 0..2, so
    // its type is index 3, and Distortion's use 0..4, so its type is index 5. The -1 for other
    // blocks makes paramByte return null.
    return block == WahWah ? 3 : block == Distortion ? 5 : -1;
}

bool FxBlockSection::writeDefaults(FxRecord &r, int block, int algorithm)
{
    const quint8 *defaults = nullptr;
    int count = 0;
    // Both the block and the algorithm are range-checked before the default tables are indexed;
    // anything else returns false without touching the record.
    if (block == ReverbDelay && algorithm >= 0 && algorithm < ReverbAlgorithms) {
        defaults = kReverbDefaults[algorithm];
        count = ReverbParams;
    } else if (block == ModFx && algorithm >= 0 && algorithm < ModAlgorithms) {
        defaults = kModDefaults[algorithm];
        count = ModParams;
    } else {
        return false;
    }
    quint8 *area = r.block(block);
    // Byte 0 of the block is its switch, so defaults start at byte 1; the loop also stops at the
    // record's block size, so a shorter block gets only the defaults that fit.
    for (int i = 0; i < count && 1 + i < FxRecord::blockSize(block); ++i)
        area[1 + i] = defaults[i];
    return true;
}

int FxBlockSection::sliderEnabled(int block, int algorithm, int param)
{
    // The reverb table holds two flags per algorithm: parameters 0..6 read column 0 and 7..10 read
    // column 1. For ping-pong Delay (algorithm 6), TimeDel (9) gives 1 and PreDelay (2) gives 0.
    if (block == ReverbDelay && algorithm >= 0 && algorithm < ReverbAlgorithms && param >= 0 && param < ReverbParams)
        return kReverbEnabling[algorithm][param < FirstDelayParam ? 0 : 1] ? 1 : 0;
    if (block == ModFx && algorithm >= 0 && algorithm < ModAlgorithms && param >= 0 && param < ModParams)
        return kModEnabling[algorithm][param] ? 1 : 0;
    return -1;
}

// ---- the object on the page ---------------------------------------------------

FxBlockSection::FxBlockSection(QWidget *pageWidget, bool &readyFlag, RecordFn recordFn, SendFn sendFn)
    : page(pageWidget)
    , ready(readyFlag)
    , record(std::move(recordFn))
    , send(std::move(sendFn))
{
}

void FxBlockSection::attachWidgets(QButtonGroup *wahTypes, QButtonGroup *distortionTypes)
{
    for (int row = 0; row < ParamCount; ++row) {
        // findChild searches the page by object name and yields null when no child matches; the
        // QPointer members also turn null if a widget is destroyed later, and their users check
        // for null before use.
        sliders[row] = page->findChild<QSlider *>(QLatin1String(kParams[row].slider));
        labels[row] = page->findChild<QLabel *>(QLatin1String(kParams[row].label));
    }
    for (int b = 0; b < BlockCount; ++b)
        switches[b] = page->findChild<QToolButton *>(QLatin1String(kSwitchButtons[b]));
    // combos and typeGroups use slot 0 for the first block of each pair (ReverbDelay, WahWah) and
    // slot 1 for the other, as algorithmCombo and checkType expect.
    combos[0] = page->findChild<QComboBox *>(QStringLiteral("comboBox_Reverb"));
    combos[1] = page->findChild<QComboBox *>(QStringLiteral("comboBox_Mode"));
    typeGroups[0] = wahTypes;
    typeGroups[1] = distortionTypes;
}

quint8 *FxBlockSection::paramByte(FxRecord &r, int block, int index) const
{
    // Skips the switch byte; the bound check rejects index -1 from typeParam and any index whose
    // byte lies past the block, e.g. index 10 needs a block size of at least 12.
    if (index < 0 || 1 + index >= FxRecord::blockSize(block))
        return nullptr;
    return r.block(block) + 1 + index;
}

void FxBlockSection::sendParam(int block, int index)
{
    send(ParamType::FxBlockParam, block, index);
}

void FxBlockSection::paramMoved(int block, int mapperId)
{
    // All three conditions must hold; while the page loads, ready is false, so a call arriving
    // then writes and sends nothing.
    FxRecord *r = record();
    const Param *p = find(block, mapperId);
    if (!ready || !r || !p)
        return;
    // The row is recovered from the pointer's position in kParams, so sliders and labels stay in
    // step with the table row.
    const int row = int(p - kParams);
    QSlider *s = sliders[row];
    quint8 *byte = paramByte(*r, block, p->index);
    // The value is read from the slider itself, not passed in, and is cut to a byte by quint8, so
    // slider ranges have to stay within 0..255.
    if (!s || !byte)
        return;
    *byte = quint8(s->value());
    if (QLabel *label = labels[row])
        label->setText(labelText(p->rule, *byte));
    sendParam(block, p->index);
}

void FxBlockSection::switchClicked(int block)
{
    FxRecord *r = record();
    if (!r || block < 0 || block >= BlockCount)
        return;
    quint8 &on = r->block(block)[0];
    // Any non-zero byte counts as on, so 0 becomes 127 while 127 or 64 becomes 0. The ready flag
    // is not consulted here, and -1 goes as the extra argument.
    on = on == 0 ? kSwitchOn : 0;
    AllData::SetSwitchStyle(on, switches[block]);
    send(ParamType::FxBlockSwitch, block, -1);
}

void FxBlockSection::typeClicked(int block, int id)
{
    FxRecord *r = record();
    if (!ready || !r)
        return;
    quint8 *byte = paramByte(*r, block, typeParam(block));
    // A click on the radio already stored writes and sends nothing.
    if (!byte || *byte == id)
        return;
    *byte = quint8(id);
    sendParam(block, typeParam(block));
}

void FxBlockSection::algorithmChosen(int block, int index)
{
    FxRecord *r = record();
    if (!ready || !r || (block != ReverbDelay && block != ModFx) || index < 0)
        return;
    // The algorithm is stored before the defaults are written and shown. An index past the tables
    // is still stored; writeDefaults then writes nothing and updateLabels leaves the slider
    // enabling alone.
    r->blockType[block] = quint8(index);
    applyAlgorithmDefaults(block, index);
    // ready is dropped while the sliders take the defaults, so paramMoved and typeClicked return
    // at once and the new values are not sent one by one; only the single FxBlockType command
    // below goes out. ready was true on entry because of the check above, so restoring it to true
    // is correct.
    ready = false;
    updateLabels(block, index);
    ready = true;
    send(ParamType::FxBlockType, block, -1);
}

// ---- loading -------------------------------------------------------------------------

void FxBlockSection::showParam(int row)
{
    FxRecord *r = record();
    // Only the label is touched here; the slider is set separately by refresh or updateLabels.
    const quint8 *byte = r ? paramByte(*r, kParams[row].block, kParams[row].index) : nullptr;
    if (QLabel *label = labels[row]; label && byte)
        label->setText(labelText(kParams[row].rule, *byte));
}

void FxBlockSection::refresh()
{
    FxRecord *r = record();
    if (!r)
        return;
    // All slider values are set first, then all labels, which read the record bytes rather than
    // the sliders, so a label shows the stored byte even where setValue clamps the slider.
    for (int row = 0; row < ParamCount; ++row) {
        const quint8 *byte = paramByte(*r, kParams[row].block, kParams[row].index);
        if (QSlider *s = sliders[row]; s && byte)
            s->setValue(*byte);
    }
    for (int row = 0; row < ParamCount; ++row)
        showParam(row);
    showSwitches();
    checkType(WahWah, *paramByte(*r, WahWah, typeParam(WahWah)));
    checkType(Distortion, *paramByte(*r, Distortion, typeParam(Distortion)));
    // The combo index is the stored algorithm byte; updateLabels afterwards repeats the slider and
    // label work for blocks 3 and 4 and adds the enabling for that algorithm.
    if (QComboBox *combo = combos[0])
        combo->setCurrentIndex(r->blockType[ReverbDelay]);
    if (QComboBox *combo = combos[1])
        combo->setCurrentIndex(r->blockType[ModFx]);
    updateLabels(ReverbDelay, r->blockType[ReverbDelay]);
    updateLabels(ModFx, r->blockType[ModFx]);
}

void FxBlockSection::showSwitches()
{
    FxRecord *r = record();
    if (!r)
        return;
    for (int b = 0; b < BlockCount; ++b)
        AllData::SetSwitchStyle(r->block(b)[0], switches[b]);
}

void FxBlockSection::updateLabels(int block, int algorithm)
{
    FxRecord *r = record();
    if (!r || (block != ReverbDelay && block != ModFx))
        return;
    // Rows first to first + count cover just this block, e.g. ReverbDelay rows 13 to 23. Labels,
    // then slider values, then enabling; a sliderEnabled result of -1 leaves a slider's enabled
    // state as it was.
    const int first = firstRow(block);
    const int count = paramCount(block);
    for (int row = first; row < first + count; ++row)
        showParam(row);
    for (int row = first; row < first + count; ++row) {
        const quint8 *byte = paramByte(*r, block, kParams[row].index);
        if (QSlider *s = sliders[row]; s && byte)
            s->setValue(*byte);
    }
    for (int row = first; row < first + count; ++row) {
        const int enabled = sliderEnabled(block, algorithm, kParams[row].index);
        if (QSlider *s = sliders[row]; s && enabled >= 0)
            s->setEnabled(enabled == 1);
    }
}

void FxBlockSection::applyAlgorithmDefaults(int block, int algorithm)
{
    // Without a record nothing is written, and writeDefaults' result is not used.
    if (FxRecord *r = record())
        writeDefaults(*r, block, algorithm);
}

void FxBlockSection::checkType(int block, int type)
{
    // Slot 0 holds the Wah-Wah group and slot 1 the Distortion group; other blocks find no group.
    QButtonGroup *group = block == WahWah ? typeGroups[0] : block == Distortion ? typeGroups[1] : nullptr;
    // A type the mixer sent that no radio stands for leaves the radios alone.
    QAbstractButton *button = group ? group->button(type) : nullptr;
    if (button)
        button->setChecked(true);
}

// ---- widgets -------------------------------------------------------------------------

QSlider *FxBlockSection::slider(int row) const
{
    // Bound-checked accessors; data() gives null for a slot attachWidgets left empty or whose
    // widget has gone.
    return row >= 0 && row < ParamCount ? sliders[row].data() : nullptr;
}

QLabel *FxBlockSection::valueLabel(int row) const
{
    return row >= 0 && row < ParamCount ? labels[row].data() : nullptr;
}

QToolButton *FxBlockSection::switchButton(int block) const
{
    return block >= 0 && block < BlockCount ? switches[block].data() : nullptr;
}

QComboBox *FxBlockSection::algorithmCombo(int block) const
{
    // Only blocks 3 and 4 have combos; every other block gets null.
    return block == ReverbDelay ? combos[0].data() : block == ModFx ? combos[1].data() : nullptr;
}
