/*
 * Drives the mixer overview page. One Strip per channel gathers the controls the form creates, and
 * button groups and signal mappers turn each click or move into that strip's channel number. Edits
 * write the channel's record, restyle the control, copy faders, switches and SUB routing to a
 * linked partner, and send one command pair for the channel. refreshFromData and setSynchronized
 * work the other way, from records or mixer entries to the controls, holding ready false so the
 * slots they set off send nothing. A stacked widget shows the page of the selected bus or main.
 */
#include "selectview.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>

#include "alldata.h"
#include "commandpair.h"
#include "syncroute.h"
#include "globals.h"
#include "pagelooks.h"
#include "paramtype.h"
#include "selectviewform.h"
#include "vumeter2.h"

namespace {

// QProgressBar repaints itself at once, outside the window's paint, on every
// value that moves it by a pixel. Set this way, the bar is repainted with
// the rest of the status block's changes in the window's next paint.
void setBarValue(QProgressBar *bar, int value)
{
    // An unchanged value returns here, which also skips switching updates off and on again.
    if (bar->value() == value)
        return;
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    bar->setUpdatesEnabled(true);
}

// Looks the page gives its buttons, titles and frames at run time; each one
// replaces the sheet the form set.
const char kSelectedLook[] =
    "QToolButton        {            border: 0px;            border-bottom:1px solid  rgb(80,80,80);            color: rgb(220,220, 220);            background-color: rgba(0, 47, 83,0);        }";
// A selected bus that is mixed to main keeps its orange text. kMixedLook is the unselected mixed
// look, with an orange underline on hover.
const char kSelectedMixedLook[] =
    "QToolButton        {            border: 0px;            border-bottom:1px solid  rgb(80,80,80);            color: rgb(255,166,0);            background-color: rgba(255,166,0,0);        }";
const char kMixedLook[] =
    "QToolButton        {            border: 0px;            border-bottom:1px solid  rgb(80,80,80);            color: rgb(165,107,0);            background-color: rgb(0, 47, 83);        }        QToolButton:hover        {            color: rgb(255,166,0);            border-bottom:2px solid  rgb(255,166,0);        }";
// The send area's vertical scroll bar: 5 px wide with the same brown handle as the page's
// horizontal bar.
const char kVerticalScrollBarStyle[] =
    "    QScrollBar:vertical {     border-left:1px solid rgb(80,80,80);     background-color: rgb(60,60,60);     width: 5px;     margin: 0px 0px 0px 0px;    }    QScrollBar::handle:vertical {     background: rgb(125,75,53);     min-height: 20px;    }    QScrollBar::handle:vertical:hover{    background: rgb(105,65,40);    }    QScrollBar::add-line:vertical {     border: 0px;     background-color: rgba(255, 255, 255,0);     height: 10px;     subcontrol-position: right;     subcontrol-origin: margin;    }    QScrollBar::sub-line:vertical {     border:0px;     background-color: rgba(255, 255, 255,0);     height: 20px;     subcontrol-position: left;     subcontrol-origin: margin;    }    QScrollBar:left-arrow:vertical, QScrollBar::right-arrow:vertical {     border: 0px;     height: 3px;     width: 3px;    }    QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {     background: none;    }    ";

// These looks start at the brace because refreshFromData prefixes '#' and the frame's object name,
// which turns each into a selector for that one frame. Linked pairs get the orange fill; unlinked
// pairs get the same colour fully transparent.
const char kLinkedFrameLook[] =
    "{                        border:0px;                        background-color: rgb(185, 107, 28);                    }";
const char kUnlinkedFrameLook[] =
    "{                        border:0px;                        background-color: rgba(185, 107, 28, 0);                    }";

// Strip order of the refresh: the inputs, then the strips in the order they
// stand in the row (stereo before digital), then the buses and main.
const int kStripOrder[48] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
    kStereoChannel, kDigitalChannel, 34, 35, 36, 37,
    38, 39, 40, 41, 42, 43, 44, 45, 46, kMainChannel
};

// In outSelect, outPages and outMeters, index 9 is main and indices 0-8 are the buses in channel
// order.
const int kMainOut = 9; // output index of the main page

bool isInput(int ch) { return ch >= 0 && ch < kInputChannels; }
bool isBus(int ch) { return ch >= kFirstOutputChannel && ch < kMainChannel; }
// Only the inputs and main have a pan control; effect and bus strips have none.
bool hasPan(int ch) { return isInput(ch) || ch == kMainChannel; }

// Turns a switch value over: 0 becomes 127, and any other value becomes 0, so both 1 and 127
// switch off.
int toggled(int value) { return value == 0 ? 127 : 0; }

// The strip switches by field number: mute and PFL sit at the same place in
// all three record kinds, 48 V only in the input record.
constexpr int kMuteField = fieldNumber(offsetof(InputRecord, mute));
constexpr int kPflField = fieldNumber(offsetof(InputRecord, pfl));
constexpr int kPhantomField = fieldNumber(offsetof(InputRecord, phantom48V));
// Compilation stops if a record layout moves mute or PFL, because switchFieldPtr and
// setSwitchStyle use one field number for all three record kinds.
static_assert(kMuteField == fieldNumber(offsetof(FxRecord, mute)) && kMuteField == fieldNumber(offsetof(OutputRecord, mute))
                  && kPflField == fieldNumber(offsetof(FxRecord, pfl))
                  && kPflField == fieldNumber(offsetof(OutputRecord, pfl)),
              "mute and PFL share their place");

} // namespace

// These expand X once per number (1-32 for the mono inputs, 0-37 for the input meters), so the ui
// member names can be built by token pasting.
#define SV_REPEAT_1_32(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32)
#define SV_REPEAT_0_37(X) X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34) X(35) X(36) X(37)

SelectView::SelectView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_SelectView)
    , buttonGroup_enter(nullptr)
    , buttonGroup_mute(nullptr)
    , buttonGroup_PFL(nullptr)
    , buttonGroup_48V(nullptr)
    , buttonGroup_send_L(nullptr)
    , buttonGroup_send_R(nullptr)
    , buttonGroup_allOut(nullptr)
    , signalMapper_Fader(nullptr)
    , signalMapper_PAN(nullptr)
    , selectedOut(-1)
    , ready(true)
{
    // collectWidgets copies ui pointers, so it must follow setupUi and come before the groups and
    // mappers below, which read strips.
    ui->setupUi(this);
    collectWidgets();
    selectedOut = -1;

    // The groups and mappers only turn a click or a move into the strip's
    // identifier; they are parented to the page so they go with it.
    auto makeGroup = [this](QToolButton *Strip::*member, const char *slot) {
        auto *group = new QButtonGroup(this);
        // A strip member left null is skipped, so each group holds only the strips that have that
        // control. The button id is the channel number that buttonClicked(int) passes to the slot.
        for (int ch = 0; ch < kChannelCount; ++ch) {
            if (QToolButton *b = strips[ch].*member)
                group->addButton(b, ch);
        }
        connect(group, SIGNAL(buttonClicked(int)), this, slot);
        return group;
    };
    buttonGroup_enter = makeGroup(&Strip::enter, SLOT(all_Button_enter_slot(int)));
    buttonGroup_mute = makeGroup(&Strip::mute, SLOT(all_Button_mute_slot(int)));
    buttonGroup_PFL = makeGroup(&Strip::pfl, SLOT(all_Button_PFL_slot(int)));
    buttonGroup_48V = makeGroup(&Strip::phantom, SLOT(all_Button_48V_slot(int)));

    auto makeMapper = [this](QSlider *Strip::*member, const char *slot) {
        auto *mapper = new QSignalMapper(this);
        for (int ch = 0; ch < kChannelCount; ++ch) {
            // Each slider's valueChanged is mapped to its channel number, so the slot reads the
            // value back from the slider itself.
            if (QSlider *s = strips[ch].*member) {
                mapper->setMapping(s, ch);
                connect(s, SIGNAL(valueChanged(int)), mapper, SLOT(map()));
            }
        }
        connect(mapper, SIGNAL(mapped(int)), this, slot);
        return mapper;
    };
    signalMapper_Fader = makeMapper(&Strip::fader, SLOT(all_Slider_Fader_slot(int)));
    signalMapper_PAN = makeMapper(&Strip::pan, SLOT(all_Slider_PAN_slot(int)));

    // kind indexes Strip::send: 0 is L, 1 is R, and 2-5 are SUB1-SUB4.
    auto makeSendGroup = [this](int kind, const char *slot) {
        auto *group = new QButtonGroup(this);
        for (int ch = 0; ch < kChannelCount; ++ch) {
            if (QToolButton *b = strips[ch].send[kind])
                group->addButton(b, ch);
        }
        connect(group, SIGNAL(buttonClicked(int)), this, slot);
        return group;
    };
    buttonGroup_send_L = makeSendGroup(0, SLOT(all_Button_send_L_slot(int)));
    buttonGroup_send_R = makeSendGroup(1, SLOT(all_Button_send_R_slot(int)));
    // Only the L and R groups are kept in members; the four SUB groups stay alive as children of
    // the page.
    makeSendGroup(2, SLOT(all_Button_send_SUB1_slot(int)));
    makeSendGroup(3, SLOT(all_Button_send_SUB2_slot(int)));
    makeSendGroup(4, SLOT(all_Button_send_SUB3_slot(int)));
    makeSendGroup(5, SLOT(all_Button_send_SUB4_slot(int)));

    buttonGroup_allOut = new QButtonGroup(this);
    // The ten output selectors take ids 0-9, with 9 being main, matching selectedOut and outPages.
    for (int i = 0; i < 10; ++i)
        buttonGroup_allOut->addButton(outSelect[i], i);
    connect(buttonGroup_allOut, SIGNAL(buttonClicked(int)), this, SLOT(all_Button_allOut_slot(int)));

    ui->scrollArea->horizontalScrollBar()->setStyleSheet(QString::fromLatin1(PageLooks::kPageScrollBar));
    ui->scrollArea_send->verticalScrollBar()->setStyleSheet(QString::fromUtf8(kVerticalScrollBarStyle));

    // These start hidden; refreshFromData later sets every link label's visibility from the link
    // state.
    ui->label_Link_2->hide();
    ui->label_Link_3->hide();
    ui->label_Link_5->hide();

    ready = true;
}

SelectView::~SelectView()
{
    delete ui;
}

void SelectView::collectWidgets()
{
    collectInputStrips();
    collectOutputStrips();

// Input meter i takes vumeter_in_L_i; UpdateVumeter relies on 0-31 being the mono inputs, 32
// stereo, 33 digital and 34-37 the effects.
#define X(i) inMeters[i] = ui->vumeter_in_L_##i;
    SV_REPEAT_0_37(X)
#undef X

#define SV_LINK(k) linkFrames[k - 1] = ui->frame_Link_##k; linkLabels[k - 1] = ui->label_Link_##k;
    SV_LINK(1) SV_LINK(2) SV_LINK(3) SV_LINK(4) SV_LINK(5) SV_LINK(6) SV_LINK(7) SV_LINK(8)
    SV_LINK(9) SV_LINK(10) SV_LINK(11) SV_LINK(12) SV_LINK(13) SV_LINK(14) SV_LINK(15) SV_LINK(16)
#undef SV_LINK
}

// The mono, digital and stereo input strips.
void SelectView::collectInputStrips()
{
// Strip n - 1 takes the widgets named CHn, so CH1 is channel 0. Each mono input gets every
// control, including 48 V and the four SUB sends.
#define SV_INPUT(n) { \
        Strip &s = strips[n - 1]; \
        s.enter = ui->toolButton_enter_CH##n; \
        s.mute = ui->toolButton_mute_CH##n; \
        s.pfl = ui->toolButton_PFL_CH##n; \
        s.phantom = ui->toolButton_48V_CH##n; \
        s.fader = ui->horizontalSlider_CH##n; \
        s.level = ui->label_CH##n; \
        s.pan = ui->horizontalSlider_CH##n##_Pan; \
        s.panLabel = ui->label_CH##n##_PAN; \
        s.send[0] = ui->toolButton_CH##n##_L; \
        s.send[1] = ui->toolButton_CH##n##_R; \
        s.send[2] = ui->toolButton_CH##n##_SUB1; \
        s.send[3] = ui->toolButton_CH##n##_SUB2; \
        s.send[4] = ui->toolButton_CH##n##_SUB3; \
        s.send[5] = ui->toolButton_CH##n##_SUB4; \
    }
#define X(n) SV_INPUT(n)
    SV_REPEAT_1_32(X)
#undef X
#undef SV_INPUT

    {
        // The digital and stereo strips get no 48 V button, so get48VButtonObj and the 48 V group
        // leave them out.
        Strip &s = strips[kDigitalChannel];
        s.enter = ui->toolButton_enter_digital;
        s.mute = ui->toolButton_mute_digital;
        s.pfl = ui->toolButton_PFL_Digital;
        s.fader = ui->horizontalSlider_Digital;
        s.level = ui->label_digital;
        s.pan = ui->horizontalSlider_DIGITAL_Pan;
        s.panLabel = ui->label_DIGITAL_PAN;
        s.send[0] = ui->toolButton_DIGITAL_L;
        s.send[1] = ui->toolButton_DIGITAL_R;
        s.send[2] = ui->toolButton_DIG_SUB1;
        s.send[3] = ui->toolButton_DIG_SUB2;
        s.send[4] = ui->toolButton_DIG_SUB3;
        s.send[5] = ui->toolButton_DIG_SUB4;
    }
    {
        Strip &s = strips[kStereoChannel];
        s.enter = ui->toolButton_enter_ST1;
        s.mute = ui->toolButton_mute_ST1;
        s.pfl = ui->toolButton_PFL_ST1;
        s.fader = ui->horizontalSlider_ST1;
        s.level = ui->label_ST1;
        s.pan = ui->horizontalSlider_ST1_Pan;
        s.panLabel = ui->label_ST1_PAN;
        s.send[0] = ui->toolButton_ST1_L;
        s.send[1] = ui->toolButton_ST1_R;
        s.send[2] = ui->toolButton_ST1_SUB1;
        s.send[3] = ui->toolButton_ST1_SUB2;
        s.send[4] = ui->toolButton_ST1_SUB3;
        s.send[5] = ui->toolButton_ST1_SUB4;
    }
}

// The effect, bus and main output strips with the output selectors.
void SelectView::collectOutputStrips()
{
#define SV_EFFECT(k) { \
        Strip &s = strips[33 + k]; \
        s.enter = ui->toolButton_enter_EFF##k; \
        s.mute = ui->toolButton_mute_EFF##k; \
        s.pfl = ui->toolButton_PFL_EFF##k; \
        s.fader = ui->horizontalSlider_EFF##k; \
        s.level = ui->label_EFF##k; \
    }
    // EFF1-EFF4 fill strips 34-37, with only enter, mute, PFL, fader and level. The buses
    // AUX1-AUX9 then fill strips 38-46, each with its L and R send, selector, page, title and
    // meter at index k - 1.
    SV_EFFECT(1) SV_EFFECT(2) SV_EFFECT(3) SV_EFFECT(4)
#undef SV_EFFECT

#define SV_BUS(k) { \
        Strip &s = strips[37 + k]; \
        s.enter = ui->toolButton_enter_AUX##k; \
        s.mute = ui->toolButton_mute_AUX##k; \
        s.pfl = ui->toolButton_PFL_AUX##k; \
        s.fader = ui->horizontalSlider_AUX##k; \
        s.level = ui->label_AUX##k; \
        s.send[0] = ui->toolButton_SUB##k##_L; \
        s.send[1] = ui->toolButton_SUB##k##_R; \
        outSelect[k - 1] = ui->toolButton_AUX##k##_S; \
        outPages[k - 1] = ui->page_AUX##k; \
        busTitles[k - 1] = ui->label_T_AUX##k; \
        outMeters[k - 1] = ui->vumeter_out_L_##k; \
    }
    SV_BUS(1) SV_BUS(2) SV_BUS(3) SV_BUS(4) SV_BUS(5) SV_BUS(6) SV_BUS(7) SV_BUS(8) SV_BUS(9)
#undef SV_BUS

    {
        // Main has a pan but no sends; its selector, page and meter go at kMainOut, with meter 10
        // of the form.
        Strip &s = strips[kMainChannel];
        s.enter = ui->toolButton_enter_Main;
        s.mute = ui->toolButton_mute_Main;
        s.pfl = ui->toolButton_PFL_Main;
        s.fader = ui->horizontalSlider_Main;
        s.level = ui->label_Main;
        s.pan = ui->horizontalSlider_MAIN_Pan;
        s.panLabel = ui->label_MAIN_PAN;
        outSelect[kMainOut] = ui->toolButton_MAIN_S;
        outPages[kMainOut] = ui->page_MAIN;
        outMeters[kMainOut] = ui->vumeter_out_L_10;
    }
}

// ---------------------------------------------------------------- lookups

QSlider *SelectView::getVolumeSliderObj(int num)
{
    // Any channel in range has a fader entry, but a strip without one yields null, and callers
    // check for that.
    return (num >= 0 && num < kChannelCount) ? strips[num].fader : nullptr;
}

QSlider *SelectView::getPanSliderObj(int num)
{
    return hasPan(num) ? strips[num].pan : nullptr;
}

QLabel *SelectView::getPanLabelObj(int num)
{
    return hasPan(num) ? strips[num].panLabel : nullptr;
}

QToolButton *SelectView::getMuteButtonObj(int ch) const
{
    return (ch >= 0 && ch < kChannelCount) ? strips[ch].mute : nullptr;
}

QToolButton *SelectView::getPflButtonObj(int ch) const
{
    return (ch >= 0 && ch < kChannelCount) ? strips[ch].pfl : nullptr;
}

QToolButton *SelectView::get48VButtonObj(int ch) const
{
    // 48 V exists only for channels below kMonoInputs.
    return (ch >= 0 && ch < kMonoInputs) ? strips[ch].phantom : nullptr;
}

QToolButton *SelectView::getSendButtonObj(int kind, int ch) const
{
    // Inputs have all six routing buttons and buses only L and R (kinds 0 and 1); any other
    // channel or kind gives null.
    if (isInput(ch) && kind >= 0 && kind < 6)
        return strips[ch].send[kind];
    if (isBus(ch) && (kind == 0 || kind == 1))
        return strips[ch].send[kind];
    return nullptr;
}

Vumeter2 *SelectView::getInputVumeterObj(int index) const
{
    return (index >= 0 && index < 38) ? inMeters[index] : nullptr;
}

Vumeter2 *SelectView::getOutputVumeterObj(int index) const
{
    return (index >= 0 && index < 10) ? outMeters[index] : nullptr;
}

QFrame *SelectView::getLinkFrameObj(int pair) const
{
    return (pair >= 0 && pair < 16) ? linkFrames[pair] : nullptr;
}

QLabel *SelectView::getLinkLabelObj(int pair) const
{
    return (pair >= 0 && pair < 16) ? linkLabels[pair] : nullptr;
}

// ---------------------------------------------------------------- records

int32_t *SelectView::faderFieldPtr(int ch)
{
    // The channel number picks the record array and the index. Inputs index directly, effects
    // count from kFirstFxChannel, and buses and main count from kFirstOutputChannel; anything else
    // gives null.
    if (isInput(ch))
        return &inputRecords[ch].fader;
    if (ch >= kFirstFxChannel && ch < kFirstOutputChannel)
        return &fxRecords[ch - kFirstFxChannel].fader;
    if (ch >= kFirstOutputChannel && ch < kChannelCount)
        return &outputRecords[ch - kFirstOutputChannel].fader;
    return nullptr;
}

// This uses the same mapping as faderFieldPtr, but returns 0 for a channel outside every range.
int SelectView::faderField(int ch) const
{
    if (isInput(ch))
        return inputRecords[ch].fader;
    if (ch >= kFirstFxChannel && ch < kFirstOutputChannel)
        return fxRecords[ch - kFirstFxChannel].fader;
    if (ch >= kFirstOutputChannel && ch < kChannelCount)
        return outputRecords[ch - kFirstOutputChannel].fader;
    return 0;
}

// 48 V exists for the 32 mono inputs only.
int32_t *SelectView::switchFieldPtr(int ch, int field)
{
    if (field == kPhantomField)
        return (ch >= 0 && ch < kMonoInputs) ? &inputRecords[ch].phantom48V : nullptr;
    // Apart from 48 V, only mute and PFL are switches; any other field number gives null.
    if (field != kMuteField && field != kPflField)
        return nullptr;
    if (isInput(ch))
        return &muteOrPfl(inputRecords[ch], field);
    if (ch >= kFirstFxChannel && ch < kFirstOutputChannel)
        return &muteOrPfl(fxRecords[ch - kFirstFxChannel], field);
    if (ch >= kFirstOutputChannel && ch < kChannelCount)
        return &muteOrPfl(outputRecords[ch - kFirstOutputChannel], field);
    return nullptr;
}

// Passes the edit to CommandPair with this page's CommunicationWrite as the writer. Faders, pan
// and switches pass sub -1, and routing passes its selector.
void SelectView::sendPair(int type, int ch, int sub)
{
    CommandPair::send(this, &SelectView::CommunicationWrite, type, ch, sub);
}

// ---------------------------------------------------------------- looks

void SelectView::setMuteStyle(QToolButton *button, int value)
{
    // The off look is AllData's switch-off sheet; only the lit look is the red mute sheet.
    if (button)
        AllData::SetSheet(button, QString::fromLatin1(value != 0 ? PageLooks::kMuteOn : AllData::kSwitchOffSheet));
}

void SelectView::setPflStyle(QToolButton *button, int value)
{
    if (button)
        AllData::SetSheet(button, QString::fromLatin1(value != 0 ? PageLooks::kPflOn : AllData::kSwitchOffSheet));
}

void SelectView::set48VStyle(QToolButton *button, int value)
{
    if (button)
        PageLooks::setOnOff(button, value != 0);
}

void SelectView::setSwitchStyle(int ch, int field, int value)
{
    switch (field) {
    case kMuteField: setMuteStyle(getMuteButtonObj(ch), value); break;
    case kPflField: setPflStyle(getPflButtonObj(ch), value); break;
    case kPhantomField: set48VStyle(get48VButtonObj(ch), value); break;
    default: break;
    }
}

namespace {
// The routing fields stand in a row: an input's toMainL, toMainR and
// subSend[4], a bus's toMainL and toMainR.
constexpr int kInputRoute = fieldNumber(offsetof(InputRecord, toMainL));
constexpr int kBusRoute = fieldNumber(offsetof(OutputRecord, toMainL));
} // namespace

void SelectView::setSendStyle(int kind, int ch)
{
    if (!isInput(ch) || kind < 0 || kind > 5)
        return;
    if (QToolButton *b = getSendButtonObj(kind, ch)) {
        // kInputRoute + kind walks the routing row. For example, kind 3 lands on subSend[1], the
        // SUB2 button.
        const bool on = inputRecords[ch].fields()[kInputRoute + kind] != 0;
        PageLooks::setRoute(b, on);
    }
}

void SelectView::setBusSendStyle(int kind, int ch)
{
    if (!isBus(ch) || kind < 0 || kind > 1)
        return;
    if (QToolButton *b = getSendButtonObj(kind, ch)) {
        // A bus's row is shorter: kind 0 is toMainL and kind 1 is toMainR.
        const bool on = outputRecords[ch - kFirstOutputChannel].fields()[kBusRoute + kind] != 0;
        PageLooks::setRoute(b, on);
    }
}

// ---------------------------------------------------------------- edits

void SelectView::all_Button_enter_slot(int num)
{
    // The channel number is passed on unchanged; the page does not act on it itself.
    emit enterInterface(num);
}

void SelectView::toggleSwitch(int ch, int field, int type)
{
    // The target is read from the record, not from the button, so the record decides what a click
    // turns the switch into.
    if (const int32_t *value = switchFieldPtr(ch, field))
        setSwitchTo(ch, field, type, toggled(*value));
}

void SelectView::setSwitchTo(int ch, int field, int type, int target)
{
    int32_t *value = switchFieldPtr(ch, field);
    if (!value)
        return;
    *value = target;
    // The style is set from the stored value, so button and record always agree after an edit.
    setSwitchStyle(ch, field, *value);
    const int p = AllData::LinkPartner(ch);
    // The partner is updated only if it has the same field. The record and style change locally,
    // and only ch's pair is sent.
    if (p >= 0 && switchFieldPtr(p, field)) {
        *switchFieldPtr(p, field) = *value;
        setSwitchStyle(p, field, *value);
    }
    sendPair(type, ch, -1);
}

void SelectView::all_Button_mute_slot(int num)
{
    if (!ready)
        return;
    toggleSwitch(num, kMuteField, ParamType::Mute);
}

void SelectView::all_Button_PFL_slot(int num)
{
    if (!ready)
        return;
    toggleSwitch(num, kPflField, ParamType::Pfl);
}

void SelectView::all_Button_48V_slot(int num)
{
    // The button check limits this to the mono inputs before the question is shown.
    if (!ready || !get48VButtonObj(num) || !switchFieldPtr(num, kPhantomField))
        return;
    // The value is fixed by the click: a synchronisation entry or a reload
    // that arrives while the question is open must not turn the user's
    // "on" into an "off".
    const int target = toggled(*switchFieldPtr(num, kPhantomField));
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr(""), QLabel::tr("正在操作48V？"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    setSwitchTo(num, kPhantomField, ParamType::Phantom48V, target);
}

// Writes the slider's value into the record and shows it on the level label. Main's fader is also
// applied through AllData::ApplyMainFader.
void SelectView::storeFaderValue(int ch)
{
    QSlider *slider = getVolumeSliderObj(ch);
    int32_t *field = faderFieldPtr(ch);
    if (!slider || !field)
        return;
    *field = slider->value();
    AllData::SetLevelLabel(strips[ch].level, *field);
    if (ch == kMainChannel)
        AllData::ApplyMainFader();
}

// Moves a linked partner's fader to the channel's stored value; the
// partner's own fader slot must not send, so ready is down meanwhile.
void SelectView::setFaderFromRecord(int p, int value)
{
    // The caller's ready state is restored, not forced to true, so a caller that holds ready false
    // keeps it false.
    const bool wasReady = ready;
    ready = false;
    inputRecords[p].fader = value;
    // Setting the partner's slider fires its fader slot, which returns at once because ready is
    // down.
    if (QSlider *s = getVolumeSliderObj(p))
        s->setValue(value);
    storeFaderValue(p);
    ready = wasReady;
}

void SelectView::all_Slider_Fader_slot(int num)
{
    if (!ready || !getVolumeSliderObj(num))
        return;
    storeFaderValue(num);
    const int p = AllData::LinkPartner(num);
    // The partner takes the value just stored for num; only num's own pair is sent.
    if (p >= 0)
        setFaderFromRecord(p, inputRecords[num].fader);
    sendPair(ParamType::Fader, num, -1);
}

void SelectView::all_Slider_PAN_slot(int num)
{
    if (!ready)
        return;
    QSlider *slider = getPanSliderObj(num);
    if (!slider)
        return;
    // Only inputs and main get past the null check, and main's pan is kept in main's output
    // record.
    const int value = slider->value();
    if (isInput(num))
        inputRecords[num].pan = value;
    else
        outputRecords[kMainChannel - kFirstOutputChannel].pan = value;
    if (QLabel *label = getPanLabelObj(num))
        label->setText(AllData::PanText(value));
    sendPair(ParamType::Pan, num, -1);
}

void SelectView::toggleSend(int kind, int ch)
{
    if (!isInput(ch) || kind < 0 || kind > 5)
        return;
    FieldView::Field field = inputRecords[ch].fields()[kInputRoute + kind];
    field = toggled(field);
    // The command follows the kind: L sends SendL with selector 0, R sends SendR with 1, and
    // SUB1-SUB4 send SubSend with kind - 2, which is 0-3.
    if (kind == 0)
        sendPair(ParamType::SendL, ch, 0);
    else if (kind == 1)
        sendPair(ParamType::SendR, ch, 1);
    else
        sendPair(ParamType::SubSend, ch, kind - 2);
}

void SelectView::toggleBusSend(int kind, int ch)
{
    if (!isBus(ch) || kind < 0 || kind > 1)
        return;
    FieldView::Field field = outputRecords[ch - kFirstOutputChannel].fields()[kBusRoute + kind];
    field = toggled(field);
    if (kind == 0)
        sendPair(ParamType::SendL, ch, 0);
    else
        sendPair(ParamType::SendR, ch, 1);
}

void SelectView::all_Button_send_L_slot(int num)
{
    if (!ready)
        return;
    // Inputs and buses share the L group. The restyle comes after the toggle because it reads the
    // record back.
    if (isInput(num)) {
        toggleSend(0, num);
        setSendStyle(0, num);
    } else if (isBus(num)) {
        toggleBusSend(0, num);
        setBusSendStyle(0, num);
    }
}

void SelectView::all_Button_send_R_slot(int num)
{
    if (!ready)
        return;
    if (isInput(num)) {
        toggleSend(1, num);
        setSendStyle(1, num);
    } else if (isBus(num)) {
        toggleBusSend(1, num);
        setBusSendStyle(1, num);
    }
}

// SUBm (1-4) is routing kind m + 1 and field 58 + m; it follows a link.
void SelectView::subSendSlot(int m, int ch)
{
    if (!ready || !isInput(ch))
        return;
    // For example, SUB3 gives m = 3, so it is routing kind 4 and is sent as SubSend with selector
    // 2.
    const int kind = m + 1;
    toggleSend(kind, ch);
    setSendStyle(kind, ch);
    const int p = AllData::LinkPartner(ch);
    if (p >= 0) {
        // The partner's routing field takes the channel's value and is restyled; no pair is sent
        // for the partner.
        inputRecords[p].fields()[kInputRoute + kind] = inputRecords[ch].fields()[kInputRoute + kind];
        setSendStyle(kind, p);
    }
}

void SelectView::all_Button_send_SUB1_slot(int num) { subSendSlot(1, num); }
void SelectView::all_Button_send_SUB2_slot(int num) { subSendSlot(2, num); }
void SelectView::all_Button_send_SUB3_slot(int num) { subSendSlot(3, num); }
void SelectView::all_Button_send_SUB4_slot(int num) { subSendSlot(4, num); }

// ---------------------------------------------------------------- refresh

void SelectView::refreshFromData()
{
    // Every setValue below fires a fader or pan slot, and those slots return without sending while
    // ready is false.
    ready = false;

    for (int ch : kStripOrder) {
        // A channel with no PFL field shows off.
        const int32_t *pfl = switchFieldPtr(ch, kPflField);
        setPflStyle(getPflButtonObj(ch), pfl ? *pfl : 0);
    }
    for (int ch : kStripOrder) {
        const int32_t *mute = switchFieldPtr(ch, kMuteField);
        setMuteStyle(getMuteButtonObj(ch), mute ? *mute : 0);
    }
    for (int ch : kStripOrder) {
        // The label and slider are both set from the record, so the refresh does not rely on the
        // fader slot, which is blocked while ready is false.
        const int value = faderField(ch);
        AllData::SetLevelLabel(strips[ch].level, value);
        if (QSlider *s = getVolumeSliderObj(ch))
            s->setValue(value);
    }

    // These are exactly the channels for which hasPan is true: the inputs, stereo, digital and
    // main.
    static const int panOrder[] = {
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
        kStereoChannel, kDigitalChannel, kMainChannel
    };
    for (int ch : panOrder) {
        const int value = isInput(ch) ? inputRecords[ch].pan
                                      : outputRecords[kMainChannel - kFirstOutputChannel].pan;
        if (QSlider *s = getPanSliderObj(ch))
            s->setValue(value);
        if (QLabel *l = getPanLabelObj(ch))
            l->setText(AllData::PanText(value));
    }

    for (int ch = 0; ch < kInputChannels; ++ch) {
        // Only the mono inputs have a 48 V field. Every input then shows all six routing states,
        // and each bus shows its L and R.
        if (ch < kMonoInputs)
            set48VStyle(get48VButtonObj(ch), inputRecords[ch].phantom48V);
        for (int kind = 0; kind < 6; ++kind)
            setSendStyle(kind, ch);
    }
    for (int ch = kFirstOutputChannel; ch < kMainChannel; ++ch) {
        setBusSendStyle(0, ch);
        setBusSendStyle(1, ch);
    }

    const int old = selectedOut;
    // Clearing selectedOut stops the slot's early return, so the selected output's fader and page
    // are reloaded. On the first refresh old is -1, so main is selected.
    selectedOut = -1;
    all_Button_allOut_slot(old == -1 ? kMainOut : old);
    // The slot raises ready on its way out, so it is lowered again for the link pass.
    ready = false;

    for (int k = 0; k < 16; ++k) {
        QFrame *frame = getLinkFrameObj(k);
        QLabel *label = getLinkLabelObj(k);
        // Pair k covers channels 2k and 2k + 1 and counts as linked when its even channel has a
        // partner. For example, pair 3 checks channel 6.
        const bool linked = AllData::LinkPartner(2 * k) >= 0;
        if (frame) {
            AllData::SetSheet(frame, QLatin1Char('#') + frame->objectName()
                                 + QString::fromUtf8(linked ? kLinkedFrameLook : kUnlinkedFrameLook));
        }
        if (label)
            label->setVisible(linked);
    }

    ready = true;
}

void SelectView::all_Button_allOut_slot(int num)
{
    // Clicking the selector that is already chosen does nothing.
    if (num == selectedOut)
        return;
    ready = false;
    // The old selector is restyled while selectedOut still names it, and the new one only after
    // ready is back up.
    setAllOutStyle(selectedOut, false);
    selectedOut = num;
    if (num >= 0 && num <= kMainOut) {
        // For example, num 2 maps to kFirstOutputChannel + 2 and num 9 to main.
        const int ch = num == kMainOut ? kMainChannel : kFirstOutputChannel + num;
        const int value = faderField(ch);
        AllData::SetLevelLabel(strips[ch].level, value);
        if (QSlider *s = getVolumeSliderObj(ch))
            s->setValue(value);
        ui->stackedWidget->setCurrentWidget(outPages[num]);
    }
    ready = true;
    setAllOutStyle(num, true);
}

void SelectView::setAllOutStyle(int num, bool selected)
{
    if (num < 0 || num > kMainOut || !outSelect[num])
        return;
    // Only buses can be mixed to main. An unselected bus that is not mixed gets an empty look.
    const bool mixed = num != kMainOut && mixToMain[num] == 1;
    const char *look = "";
    if (selected)
        look = mixed ? kSelectedMixedLook : kSelectedLook;
    else if (mixed)
        look = kMixedLook;
    AllData::SetSheet(outSelect[num], QString::fromUtf8(look));
}

void SelectView::updateMixLabels()
{
    // Runs over the nine buses; main has no mix lock.
    for (int i = 0; i < 9; ++i) {
        setMixLock(i, mixToMain[i] == 1);
        setAllOutStyle(i, i == selectedOut);
    }
}

void SelectView::setMixLock(int bus, bool mixed)
{
    if (bus < 0 || bus > 8)
        return;
    QSlider *fader = strips[kFirstOutputChannel + bus].fader;
    if (fader) {
        // A bus mixed into main cannot be moved from its own fader; it shows a tooltip and the
        // orange title instead.
        fader->setEnabled(!mixed);
        fader->setToolTip(mixed ? QLabel::tr("已混合到主输出") : QString());
    }
    if (busTitles[bus])
        AllData::SetSheet(busTitles[bus], QString::fromUtf8(mixed ? PageLooks::kMixedTitle : PageLooks::kPlainTitle));
}

// ---------------------------------------------------------------- mixer

void SelectView::applySyncFader(int ch, int value)
{
    if (QSlider *s = getVolumeSliderObj(ch))
        s->setValue(value);
    // The slider is set first so that storeFaderValue reads the new value back into the record.
    storeFaderValue(ch);
    const int p = AllData::LinkPartner(ch);
    if (p >= 0)
        setFaderFromRecord(p, inputRecords[ch].fader);
}

void SelectView::applySyncSwitch(int ch, int field, int value)
{
    // An entry for a field the channel lacks, such as 48 V on a bus, is ignored.
    int32_t *f = switchFieldPtr(ch, field);
    if (!f)
        return;
    *f = value;
    setSwitchStyle(ch, field, value);
    const int p = AllData::LinkPartner(ch);
    if (p >= 0) {
        if (int32_t *pf = switchFieldPtr(p, field)) {
            *pf = value;
            setSwitchStyle(p, field, value);
        }
    }
}

// One entry of a sync list from the mixer. Only the code, channel and
// selector combinations the page has a record field and a control for are
// applied; anything else from the wire is ignored.
void SelectView::setSynchronized(int ch, int code, int d0, int d1, int d2, int d3, int d4)
{
    Q_UNUSED(d2)
    Q_UNUSED(d3)
    Q_UNUSED(d4)
    ready = false;
    switch (code) {
    case ParamCode::Fader:
        if (ch >= 0 && ch < kChannelCount)
            applySyncFader(ch, d0);
        break;
    case ParamCode::Mute:
        applySyncSwitch(ch, kMuteField, d0);
        break;
    case ParamCode::Pfl:
        applySyncSwitch(ch, kPflField, d0);
        break;
    case ParamCode::SendMain: // routing to L (d0 = 0) or R (d0 = 1)
        // If SyncRoute takes the entry for an input, the L or R button is restyled with d0 as its
        // kind. Otherwise, for a bus and a routing selector, d1 is written to the bus field.
        if (SyncRoute::applyToInput(ch, code, d0, d1)) {
            setSendStyle(d0, ch);
        } else if (isBus(ch) && SyncRoute::isRoute(code, d0)) {
            outputRecords[ch - kFirstOutputChannel].fields()[kBusRoute + d0] = d1;
            setBusSendStyle(d0, ch);
        }
        break;
    case ParamCode::SubSend: // routing to SUB1-SUB4 (d0 = 0-3), also of a link partner
        if (!SyncRoute::applyToInput(ch, code, d0, d1))
            break;
        // d0 0-3 is routing kind d0 + 2. For example, d0 = 1 restyles SUB2 on the channel and on
        // its partner.
        setSendStyle(d0 + 2, ch);
        if (const int p = AllData::LinkPartner(ch); p >= 0)
            setSendStyle(d0 + 2, p);
        break;
    case ParamCode::Phantom48V:
        applySyncSwitch(ch, kPhantomField, d0);
        break;
    case ParamCode::MainPan: // pan of any strip that has one
        if (!hasPan(ch))
            break;
        if (QSlider *s = getPanSliderObj(ch))
            s->setValue(d0);
        // The record is written after the slider has been set, while the pan slot is blocked by
        // ready.
        if (isInput(ch))
            inputRecords[ch].pan = d0;
        else
            outputRecords[kMainChannel - kFirstOutputChannel].pan = d0;
        if (QLabel *l = getPanLabelObj(ch))
            l->setText(AllData::PanText(d0));
        break;
    default:
        break;
    }
    ready = true;
}

void SelectView::UpdateVumeter()
{
    // Left meters: inputs 0-31 from their own records, 32 from stereo, 33 from digital, then 34-37
    // from the four effects.
    for (int i = 0; i < kMonoInputs; ++i)
        inMeters[i]->setLeftValue(inputRecords[i].meterLeft);
    inMeters[32]->setLeftValue(inputRecords[kStereoChannel].meterLeft);
    inMeters[33]->setLeftValue(inputRecords[kDigitalChannel].meterLeft);
    for (int i = 0; i < kFxChannels; ++i)
        inMeters[34 + i]->setLeftValue(fxRecords[i].meterLeft);
    // Right meters exist only for stereo, digital and the four effects.
    ui->vumeter_in_R_0->setLeftValue(inputRecords[kStereoChannel].meterRight);
    ui->vumeter_in_R_1->setLeftValue(inputRecords[kDigitalChannel].meterRight);
    ui->vumeter_in_R_2->setLeftValue(fxRecords[0].meterRight);
    ui->vumeter_in_R_3->setLeftValue(fxRecords[1].meterRight);
    ui->vumeter_in_R_4->setLeftValue(fxRecords[2].meterRight);
    ui->vumeter_in_R_5->setLeftValue(fxRecords[3].meterRight);
    for (int i = 0; i < kOutputChannels; ++i)
        outMeters[i]->setLeftValue(outputRecords[i].meterLeft);
    // Of the outputs, only the stereo aux and main have a right meter.
    ui->vumeter_out_R_1->setLeftValue(outputRecords[kStereoAuxChannel - kFirstOutputChannel].meterRight);
    ui->vumeter_out_R_2->setLeftValue(outputRecords[kMainChannel - kFirstOutputChannel].meterRight);
}

// The three segments of a bar read as one: green 0-90, yellow 90-120, red
// 120-127, each segment below the active one full and each above it empty.
void SelectView::setLevelBar(QProgressBar *green, QProgressBar *yellow, QProgressBar *red, int level)
{
    // Levels of 128 and above are ignored, and the bars keep what they showed.
    if (level >= 128)
        return;
    // For example, level 100 fills green to 90, sets yellow to 100 and leaves red at its start of
    // 120.
    if (level <= 90) {
        setBarValue(green, level);
        setBarValue(yellow, 90);
        setBarValue(red, 120);
    } else if (level <= 120) {
        setBarValue(green, 90);
        setBarValue(yellow, level);
        setBarValue(red, 120);
    } else {
        setBarValue(green, 90);
        setBarValue(yellow, 120);
        setBarValue(red, level);
    }
}

void SelectView::setLevelBarA(int level)
{
    setLevelBar(ui->progressBar_L1, ui->progressBar_L2, ui->progressBar_L3, level);
}

void SelectView::setLevelBarB(int level)
{
    setLevelBar(ui->progressBar_R1, ui->progressBar_R2, ui->progressBar_R3, level);
}

// ---------------------------------------------------------------- texts

void SelectView::changeEvent(QEvent *e)
{
    // A language change is handled here alone, by resetting every text the page builds in code.
    if (e->type() == QEvent::LanguageChange) {
        retranslateView();
        return;
    }
    QWidget::changeEvent(e);
}

void SelectView::retranslateView()
{
    const QString channelWord = QLabel::tr("通道");
    const QString stereoWord = QLabel::tr("立体声");
    const QString effectWord = QLabel::tr("效果");
    const QString auxWord = QLabel::tr("辅助");
    const QString groupWord = QLabel::tr("编组");

#define X(n) ui->label_T_CH##n->setText(channelWord + QString::number(n));
    SV_REPEAT_1_32(X)
#undef X
    ui->label_T_ST1->setText(stereoWord + QLatin1String("1"));
    ui->label_T_Fx1->setText(effectWord + QLatin1String("1"));
    ui->label_T_Fx2->setText(effectWord + QLatin1String("2"));
    ui->label_T_Fx3->setText(effectWord + QLatin1String("3"));
    ui->label_T_Fx4->setText(effectWord + QLatin1String("4"));
    ui->label_T_Digital->setText(QLabel::tr("数字通道"));
    // Buses 0-3 are titled as groups 1-4 and buses 4-7 as aux 1-4; bus 8 is titled aux 5/6. For
    // example, b = 5 gives aux 2.
    for (int b = 0; b < 9; ++b) {
        QString title;
        if (b < 4)
            title = groupWord + QString::number(b + 1);
        else if (b < 8)
            title = auxWord + QString::number(b - 3);
        else
            title = auxWord + QLatin1String("5/6");
        busTitles[b]->setText(title);
    }
    ui->label_T_MAIN->setText(QLabel::tr("主输出"));

    outSelect[kMainOut]->setText(QLabel::tr("主"));
    // The selector texts use the same numbering as the titles, but with the number on a second
    // line.
    for (int b = 0; b < 9; ++b) {
        QString text;
        if (b < 4)
            text = groupWord + QLatin1Char('\n') + QString::number(b + 1);
        else if (b < 8)
            text = auxWord + QLatin1Char('\n') + QString::number(b - 3);
        else
            text = auxWord + QLatin1Char('\n') + QLatin1String("5/6");
        outSelect[b]->setText(text);
    }

    const QString muteText = QToolButton::tr("静音");
    // These loops dereference each button without a check, so every channel in kStripOrder must
    // have mute, PFL and enter buttons.
    for (int ch : kStripOrder)
        strips[ch].mute->setText(muteText);
    const QString pflText = QToolButton::tr("监听");
    for (int ch : kStripOrder)
        strips[ch].pfl->setText(pflText);
    const QString enterText = QToolButton::tr("进入");
    for (int ch : kStripOrder)
        strips[ch].enter->setText(enterText);

    // The bus tooltips are rebuilt from mixToMain, so a mixed bus keeps its hint in the new
    // language.
    for (int b = 0; b < 9; ++b) {
        strips[kFirstOutputChannel + b].fader->setToolTip(
            mixToMain[b] == 1 ? QLabel::tr("已混合到主输出") : QString());
    }
}
