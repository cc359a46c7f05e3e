/*
 * InputStrip ties an input channel form's widgets to the InputRecord of the channel the page
 * shows, reading that channel through the page's pointer at every call rather than keeping a copy.
 * A slider edit or switch press writes one record field, refreshes its label or button look, sends
 * a command pair through hooks.write and, for linked fields, copies the field to the link
 * partner's record. load() runs the other way: it fills the EQ, strip sliders, switch looks and
 * dynamics from the record, in that order. setUpPage connects every button and aux send slider,
 * each under a SwitchId, to the page's allButtonSlot_SW slot. The copy menu holds one action per
 * target channel, and copyTo turns a chosen action into a copy command.
 */
#include "inputstrip.h"

#include <QAbstractSlider>
#include <QAction>
#include <QButtonGroup>
#include <QDebug>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QToolButton>

#include <utility>

#include "alldata.h"
#include "commandpair.h"
#include "chartview.h"
#include "eqpage.h"
#include "dslider.h"
#include "globals.h"
#include "inputformmembers.h"
#include "pagelooks.h"
#include "switchid.h"

namespace {

// What each slider of the table edits and sends.
struct ControlRow {
    // Index into the record's fields() array, so edit and mirror can reach any control through one
    // array.
    int field;
    // Passed to send as the pair's type.
    int type;
    // Passed to send as the pair's kind; -1 where the type has no sub-index, 0 to 3 for the four
    // fx sends.
    int kind;
    // Whether edit copies the field to the link partner after sending.
    bool mirrored;
};

// Delay and pan stay separate on each channel of a linked pair.
const ControlRow kControls[InputStrip::ControlCount] = {
    {fieldNumber(offsetof(InputRecord, gain)), ParamType::Gain, -1, true},
    {fieldNumber(offsetof(InputRecord, delay)), ParamType::Delay, 0, false},
    {fieldNumber(offsetof(InputRecord, pan)), ParamType::Pan, -1, false},
    {fieldNumber(offsetof(InputRecord, fxSend)), ParamType::FxSend, 0, true},
    {fieldNumber(offsetof(InputRecord, fxSend)) + 1, ParamType::FxSend, 1, true},
    {fieldNumber(offsetof(InputRecord, fxSend)) + 2, ParamType::FxSend, 2, true},
    {fieldNumber(offsetof(InputRecord, fxSend)) + 3, ParamType::FxSend, 3, true},
    {fieldNumber(offsetof(InputRecord, gateThreshold)), ParamType::Gate, -1, true},
    {fieldNumber(offsetof(InputRecord, gateAttack)), ParamType::Gate, -1, true},
    {fieldNumber(offsetof(InputRecord, gateHold)), ParamType::Gate, -1, true},
    {fieldNumber(offsetof(InputRecord, gateRelease)), ParamType::Gate, -1, true},
    {fieldNumber(offsetof(InputRecord, compThreshold)), ParamType::Comp, -1, true},
    {fieldNumber(offsetof(InputRecord, compRatio)), ParamType::Comp, -1, true},
    {fieldNumber(offsetof(InputRecord, compAttack)), ParamType::Comp, -1, true},
    {fieldNumber(offsetof(InputRecord, compRelease)), ParamType::Comp, -1, true},
};

// Loading order of the dynamics: the compressor's attack, release,
// threshold and ratio, then the gate's attack, release, threshold and hold.
const InputStrip::Control kDynamicsOrder[] = {
    InputStrip::CompAttack,    InputStrip::CompRelease, InputStrip::CompThreshold, InputStrip::CompRatio,
    InputStrip::GateAttack,    InputStrip::GateRelease, InputStrip::GateThreshold, InputStrip::GateHold,
};

// Relies on FxSend1 to FxSend4 being contiguous in the Control enum; showValue uses it to give
// these four a level label.
bool isFxSend(InputStrip::Control c)
{
    return c >= InputStrip::FxSend1 && c <= InputStrip::FxSend4;
}

// Any nonzero value turns to 0 and only 0 turns to 127, so 127 becomes 0 and 5 also becomes 0.
int toggled127(int v)
{
    return v == 0 ? 127 : 0;
}

// Same toggle with 1 as the on value: 0 becomes 1, any other value becomes 0.
int toggled1(int v)
{
    return v == 0 ? 1 : 0;
}

} // namespace

// The channel and ready pointers are read at every call, so the page must keep both alive for as
// long as this strip.
InputStrip::InputStrip(QWidget *pageWidget, EqPage *eqSection, const Widgets &widgets, const int *shownChannel,
                       const bool *readyFlag, bool links, const Hooks &pageHooks)
    : page(pageWidget)
    , eq(eqSection)
    , w(widgets)
    , channel(shownChannel)
    , ready(readyFlag)
    , linkable(links)
    , hooks(pageHooks)
{
}

InputStrip::~InputStrip() = default;

// Converts a raw slider value into label text; for example Delay 5 gives 5 * 0.2 = "1.0ms", and
// GateThreshold 30 gives 3 * 30 - 135 = "-45dB". Controls without a case, such as the fx sends,
// fall to LevelText.
QString InputStrip::valueText(Control control, int v)
{
    const QString ms = QStringLiteral("ms");
    switch (control) {
    case Gain:
        return AllData::GainText(v);
    case Delay:
        return QString::number(v * 0.2, 'f', 1) + ms;
    case Pan:
        return AllData::PanText(v);
    case GateThreshold:
        return QString::number(3 * v - 135) + QStringLiteral("dB");
    case GateAttack:
    case GateHold:
    case GateRelease:
        return QString::number(v) + ms;
    case CompThreshold:
        return AllData::ThresholdText(v);
    case CompRatio:
        return AllData::RatioText(v);
    case CompAttack:
        // Integer maths multiplies before dividing so small values keep their size: 64 * 500 / 127
        // = 251, giving "251ms", and 127 gives "500ms".
        return QString::number(v * 500 / 127) + ms;
    case CompRelease:
        return QString::number(v * 2000 / 127) + ms;
    default:
        return AllData::LevelText(v);
    }
}

// Null when a hasChannel hook is set and reports no channel; with no hook the shown channel's
// record is returned. Every caller stops on null.
InputRecord *InputStrip::record() const
{
    if (hooks.hasChannel && !hooks.hasChannel())
        return nullptr;
    return AllData::InputRecordOf(*channel);
}

// A null result is read as unlinked by linkPressed and showSwitch.
InputRecord *InputStrip::linkPartnerOf(int ch)
{
    return AllData::InputRecordOf(AllData::LinkPartner(ch));
}

// All sends go through hooks.write by way of CommandPair::send.
void InputStrip::send(int ch, int type, int kind)
{
    CommandPair::send(hooks.write, type, ch, kind);
}

void InputStrip::sendPair(int type, int kind)
{
    send(*channel, type, kind);
}

// Does nothing on forms built without linking; otherwise copies one field from ch's record to its
// partner's, skips fields outside the record, and sends nothing for the partner.
void InputStrip::mirror(int ch, int field)
{
    if (!linkable)
        return;
    const InputRecord *r = AllData::InputRecordOf(ch);
    InputRecord *partner = linkPartnerOf(ch);
    if (r && partner && field >= 0 && field < InputRecord::kFieldCount)
        partner->fields()[field] = r->fields()[field];
}

// A control with no label shows nothing.
void InputStrip::showValue(Control control, int value)
{
    QLabel *label = w.label[control];
    if (!label)
        return;
    if (isFxSend(control))
        AllData::SetLevelLabel(label, value);
    else
        label->setText(valueText(control, value));
}

// Ignored before the page is ready and for controls outside the table. The gate attack and release
// go to their own handlers because each limits the other; every other control follows its
// kControls row: write, show, send, then mirror.
void InputStrip::edit(Control control, int value)
{
    if (!*ready || control < 0 || control >= ControlCount)
        return;
    InputRecord *r = record();
    if (!r)
        return;
    if (control == GateAttack) {
        gateAttack(r, value);
        return;
    }
    if (control == GateRelease) {
        gateRelease(r, value);
        return;
    }
    const ControlRow &row = kControls[control];
    r->fields()[row.field] = value;
    showValue(control, value);
    send(*channel, row.type, row.kind);
    if (row.mirrored)
        mirror(*channel, row.field);
}

// The release can never stand above the attack: the attack caps the release
// slider, and pulls a release that lies above it down with it (the release
// slider's own slot then sends that change first).
void InputStrip::gateAttack(InputRecord *r, int value)
{
    const int ch = *channel;
    r->gateAttack = value;
    showValue(GateAttack, value);
    // The cast gives null when the release slider is missing or is not a DSlider; then only the
    // record and label change.
    auto *release = qobject_cast<DSlider *>(w.slider[GateRelease]);
    if (release)
        release->SetUpperLimit(value);
    // For example, attack 20 with release 35 pulls the release to 20.
    if (r->gateRelease > r->gateAttack) {
        r->gateRelease = value;
        if (release)
            release->setValue(value);
        showValue(GateRelease, value);
    }
    // A single gate pair covers the attack and any release it lowered.
    send(ch, ParamType::Gate, -1);
    mirror(ch, kControls[GateAttack].field);
}

// A release above the attack is not taken; the pair carries the release as
// it stands, and the slider, held at its limit when it paints, comes back
// with the attack's value.
void InputStrip::gateRelease(InputRecord *r, int value)
{
    const int ch = *channel;
    // With attack 20 and a requested release of 25, the record and label stay as they were, yet
    // the pair is still sent and the unchanged release is still mirrored.
    if (value <= r->gateAttack) {
        r->gateRelease = value;
        showValue(GateRelease, value);
    }
    send(ch, ParamType::Gate, -1);
    mirror(ch, kControls[GateRelease].field);
}

// Yes/No question with NoButton as default, so Qt picks the default; the text is translated in the
// QLabel context the callers mark with QT_TRANSLATE_NOOP.
bool InputStrip::confirm(const char *text) const
{
    return QMessageBox::question(page, QString(), QLabel::tr(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::NoButton)
           == QMessageBox::Yes;
}

// Each branch picks the field, its new value, type, kind and mirroring, and the shared tail at the
// end writes, sends, mirrors and refreshes the look. A missing widget or an unknown id returns
// with nothing changed; phantom and link take their own paths because they ask first.
void InputStrip::switchPressed(int id)
{
    if (!*ready)
        return;
    InputRecord *r = record();
    if (!r)
        return;
    const int ch = *channel;
    // Each row: the field, its new value, the pair's type and kind, and
    // whether a link partner follows.
    int field = -1;
    int value = 0;
    int type = 0;
    int kind = -1;
    bool mirrored = true;
    // The field and w.route are both indexed by id itself, so SwitchId::ToL must be 0. L and R
    // send their id as kind, and the subs count from 0, so ToSub2 gives kind 1.
    if (id >= SwitchId::ToL && id <= SwitchId::ToSub4) {
        // toMainL, toMainR and subSend[4] stand in a row.
        field = fieldNumber(offsetof(InputRecord, toMainL)) + id;
        value = toggled127(r->fields()[field]);
        type = id == SwitchId::ToL ? ParamType::SendL : id == SwitchId::ToR ? ParamType::SendR : ParamType::SubSend;
        kind = id < SwitchId::ToSub1 ? id : id - SwitchId::ToSub1;
        // Only the sub sends follow a link partner, matching setLinked, which keeps toMainL and
        // toMainR per channel.
        mirrored = id >= SwitchId::ToSub1;
    } else if (id >= SwitchId::AuxSend1 && id <= SwitchId::AuxSend5) {
        // The value comes from the slider, not a toggle, because the mapper reports these ids on
        // each valueChanged.
        QAbstractSlider *slider = w.auxSend[id - SwitchId::AuxSend1];
        if (!slider)
            return;
        field = fieldNumber(offsetof(InputRecord, auxSend)) + id - SwitchId::AuxSend1;
        value = slider->value();
        type = ParamType::AuxSend;
        kind = id - SwitchId::AuxSend1;
    } else if (id == SwitchId::EqSwitch && w.eqSwitch) {
        field = fieldNumber(offsetof(InputRecord, eqSwitch));
        value = toggled1(r->eqSwitch);
        type = ParamType::EqSwitch;
    } else if (id == SwitchId::CompSwitch && w.compSwitch) {
        field = fieldNumber(offsetof(InputRecord, compSwitch));
        value = toggled1(r->compSwitch);
        type = ParamType::CompSwitch;
    } else if (id >= SwitchId::PrePost1 && id <= SwitchId::PrePost5 && w.prePost[id - SwitchId::PrePost1]) {
        field = fieldNumber(offsetof(InputRecord, auxPrePost)) + id - SwitchId::PrePost1;
        value = toggled127(r->fields()[field]);
        type = ParamType::AuxPrePost;
        kind = id - SwitchId::PrePost1;
    } else if (id >= SwitchId::Shelf1 && id <= SwitchId::Pass5) {
        // The shelf buttons set band 1 or 5 to shelf, the pass buttons to peak.
        const bool band1 = id == SwitchId::Shelf1 || id == SwitchId::Pass1;
        if (!(band1 ? w.shelf1 : w.shelf5))
            return;
        field = fieldNumber(band1 ? offsetof(InputRecord, band1Shape) : offsetof(InputRecord, band5Shape));
        // Every id up to Shelf5 counts as a shelf press and gets 127; the rest of the range, the
        // pass buttons, get 0.
        value = id <= SwitchId::Shelf5 ? 127 : 0;
        type = band1 ? ParamType::Band1Shape : ParamType::Band5Shape;
    } else if (id == SwitchId::Phantom48V && w.phantom) {
        phantomPressed();
        return;
    } else if (id == SwitchId::GateSwitch && w.gateSwitch) {
        field = fieldNumber(offsetof(InputRecord, gateSwitch));
        value = toggled1(r->gateSwitch);
        type = ParamType::GateSwitch;
    } else if (id == SwitchId::Link && w.link) {
        linkPressed();
        return;
    } else {
        return;
    }
    r->fields()[field] = value;
    send(ch, type, kind);
    if (mirrored)
        mirror(ch, field);
    // Refreshed from the record, so the look shows what was stored.
    showSwitch(id);
}

// The question is modal: what Yes does is fixed when the button is pressed,
// whatever the mixer changes while the question is open.
void InputStrip::phantomPressed()
{
    // Captured before the modal question so that Yes acts on the channel shown at the press.
    const int ch = *channel;
    const InputRecord *before = record();
    if (!before)
        return;
    const int value = toggled127(before->phantom48V);
    if (!confirm(QT_TRANSLATE_NOOP("QLabel", "正在操作48V？")))
        return;
    // The record is fetched again for the captured channel, not through record(), after the
    // question has closed.
    InputRecord *r = AllData::InputRecordOf(ch);
    r->phantom48V = value;
    send(ch, ParamType::Phantom48V, -1);
    mirror(ch, fieldNumber(offsetof(InputRecord, phantom48V)));
    // The button look is refreshed only while that channel is still shown.
    if (ch == *channel)
        showSwitch(SwitchId::Phantom48V);
}

// Linking pairs the shown mono input with its neighbour (1 with 2, 3 with 4,
// and so on); what the press does is fixed before the question opens.
void InputStrip::linkPressed()
{
    const int ch = *channel;
    if (!record() || ch < 0 || ch >= kMonoInputs)
        return;
    // True when there is no partner now, so every press toggles the link.
    const bool link = linkPartnerOf(ch) == nullptr;
    if (!confirm(QT_TRANSLATE_NOOP("QLabel", "正在操作Linked？")))
        return;
    setLinked(ch, link);
    if (ch == *channel)
        showSwitch(SwitchId::Link);
}

// Both ways the neighbour takes the channel's settings; delay, pan and the
// main routing stay each channel's own.
void InputStrip::setLinked(int ch, bool link)
{
    // Accepts channels 0 to 31; the partner is the neighbour by the lowest bit, so 4 pairs with 5
    // and 5 with 4.
    if (ch < 0 || ch > 31)
        return;
    const int partner = ch ^ 1;
    InputRecord &r = inputRecords[ch];
    InputRecord &p = inputRecords[partner];
    r.linkPartner = link ? partner : 100;
    // Must be taken before the whole-record copy below overwrites the partner.
    const InputRecord kept = p;
    qDebug() << "linktoch" << partner;
    p = r;
    p.delay = kept.delay;
    p.pan = kept.pan;
    p.toMainL = kept.toMainL;
    p.toMainR = kept.toMainR;
    // Set after the copy, which had put ch's own linkPartner value here.
    p.linkPartner = link ? ch : 100;
    // One Link pair is sent, for ch only.
    send(ch, ParamType::Link, -1);
}

// Uses the same id ranges as switchPressed, reading the record and setting each widget's look;
// missing widgets are skipped.
void InputStrip::showSwitch(int id)
{
    const InputRecord *r = record();
    if (!r)
        return;
    if (id >= SwitchId::ToL && id <= SwitchId::ToSub4) {
        PageLooks::setRoute(w.route[id], r->fields()[fieldNumber(offsetof(InputRecord, toMainL)) + id] != 0);
    } else if (id >= SwitchId::AuxSend1 && id <= SwitchId::AuxSend5) {
        AllData::SetLevelLabel(w.auxLabel[id - SwitchId::AuxSend1], r->auxSend[id - SwitchId::AuxSend1]);
    } else if (id == SwitchId::EqSwitch && w.eqSwitch) {
        // The bypass value SetEqSwitchStyle returns is passed on to the EQ page's shown chart.
        const int bypass = AllData::SetEqSwitchStyle(r->eqSwitch, w.eqSwitch);
        if (Chartview *chart = eq ? eq->shownChart() : nullptr)
            chart->setBypass(bypass);
    } else if (id == SwitchId::CompSwitch && w.compSwitch) {
        AllData::SetSwitchStyle(r->compSwitch, w.compSwitch);
    } else if (id >= SwitchId::PrePost1 && id <= SwitchId::PrePost5 && w.prePost[id - SwitchId::PrePost1]) {
        AllData::SetPrePostStyle(r->auxPrePost[id - SwitchId::PrePost1], w.prePost[id - SwitchId::PrePost1]);
    } else if (id >= SwitchId::Shelf1 && id <= SwitchId::Pass5) {
        const bool band1 = id == SwitchId::Shelf1 || id == SwitchId::Pass1;
        if (!(band1 ? w.shelf1 : w.shelf5))
            return;
        const int shape = band1 ? r->band1Shape : r->band5Shape;
        PageLooks::setShape(band1 ? w.shelf1 : w.shelf5, band1 ? w.pass1 : w.pass5, shape);
        // Band 1 and band 5 are chart bands 0 and 4; the band is selected on the EQ page before
        // its shape changes.
        const int band = band1 ? 0 : 4;
        if (Chartview *chart = eq ? eq->shownChart() : nullptr) {
            eq->select(band);
            chart->setBandShape(band, shape);
        }
    } else if (id == SwitchId::Phantom48V && w.phantom) {
        PageLooks::setOnOff(w.phantom, r->phantom48V != 0);
    } else if (id == SwitchId::GateSwitch && w.gateSwitch) {
        AllData::SetSwitchStyle(r->gateSwitch, w.gateSwitch);
    } else if (id == SwitchId::Link && w.link) {
        const int ch = *channel;
        PageLooks::setOnOff(w.link, linkPartnerOf(ch) != nullptr);
        // Channel numbers are shown from 1, so ch 2 reads "CH3 < - > CH4 Linked".
        w.link->setText(QStringLiteral("CH%1 < - > CH%2 Linked").arg(ch + 1).arg((ch ^ 1) + 1));
    }
}

// Fills only the widgets the forms' shared member struct holds; gain, delay, the gate sliders,
// phantom, link and copy keep what a default Widgets holds unless the form sets them.
InputStrip::Widgets InputStrip::commonWidgets(const InputFormMembers &ui)
{
    Widgets w;
    w.slider[Pan] = ui.horizontalSlider_Pan;
    w.label[Pan] = ui.label_PAN;
    w.slider[CompThreshold] = ui.horizontalSlider_Limiter;
    w.label[CompThreshold] = ui.label_Limiter;
    w.slider[CompRatio] = ui.horizontalSlider_ratio;
    w.label[CompRatio] = ui.label_ratio;
    w.slider[CompAttack] = ui.horizontalSlider_Start_time;
    w.label[CompAttack] = ui.label_Start_time;
    w.slider[CompRelease] = ui.horizontalSlider_release;
    w.label[CompRelease] = ui.label_release;
    w.auxSend = {ui.horizontalSlider_AUX1_VOL_SEND, ui.horizontalSlider_AUX2_VOL_SEND,
                 ui.horizontalSlider_AUX3_VOL_SEND, ui.horizontalSlider_AUX4_VOL_SEND,
                 ui.horizontalSlider_AUX5_VOL_SEND};
    w.auxLabel = {ui.label_AUX1_VOL, ui.label_AUX2_VOL, ui.label_AUX3_VOL, ui.label_AUX4_VOL, ui.label_AUX5_VOL};
    w.route = {ui.toolButton_to_L,    ui.toolButton_to_R,    ui.toolButton_to_SUB1,
               ui.toolButton_to_SUB2, ui.toolButton_to_SUB3, ui.toolButton_to_SUB4};
    w.prePost = {ui.toolButton_auxiliary_Fader1, ui.toolButton_auxiliary_Fader2, ui.toolButton_auxiliary_Fader3,
                 ui.toolButton_auxiliary_Fader4, ui.toolButton_auxiliary_Fader5};
    w.eqSwitch = ui.toolButton_eq_sw;
    w.compSwitch = ui.toolButton_comp_sw;
    w.shelf1 = ui.toolButton_ls1;
    w.shelf5 = ui.toolButton_ls5;
    w.pass1 = ui.toolButton_pass1;
    w.pass5 = ui.toolButton_pass5;
    return w;
}

// The EQ page is set up before the switches are connected; the scroll area, when there is one,
// only gets its scroll bar sheet.
void InputStrip::setUpPage(QButtonGroup *group, QSignalMapper *mapper, QScrollArea *area)
{
    if (eq) {
        eq->attachWidgets();
        eq->installFocusFilter(page);
        eq->installValidators();
        eq->dressCutCombos();
    }
    wireSwitches(group, mapper);
    if (area)
        area->horizontalScrollBar()->setStyleSheet(QLatin1String(PageLooks::kPageScrollBar));
}

// Route buttons and the other switches join one button group under their SwitchId, and the aux
// send sliders go through the mapper; both deliver that id to the page's allButtonSlot_SW. Null
// widgets are left out. The string-based SIGNAL/SLOT connections are checked only at run time.
void InputStrip::wireSwitches(QButtonGroup *group, QSignalMapper *mapper) const
{
    for (int id = SwitchId::ToL; id <= SwitchId::ToSub4; ++id)
        if (w.route[id])
            group->addButton(w.route[id], id);
    for (int k = 0; k < 5; ++k)
        if (w.auxSend[k])
            mapSendSlider(w.auxSend[k], mapper, SwitchId::AuxSend1 + k);
    QObject::connect(mapper, SIGNAL(mapped(int)), page, SLOT(allButtonSlot_SW(int)));
    const std::pair<QToolButton *, int> buttons[] = {
        {w.eqSwitch, SwitchId::EqSwitch},
        {w.compSwitch, SwitchId::CompSwitch},
        {w.prePost[0], SwitchId::PrePost1},
        {w.prePost[1], SwitchId::PrePost1 + 1},
        {w.prePost[2], SwitchId::PrePost1 + 2},
        {w.prePost[3], SwitchId::PrePost1 + 3},
        {w.prePost[4], SwitchId::PrePost5},
        {w.shelf1, SwitchId::Shelf1},
        {w.shelf5, SwitchId::Shelf5},
        {w.pass1, SwitchId::Pass1},
        {w.pass5, SwitchId::Pass5},
        {w.phantom, SwitchId::Phantom48V},
        {w.gateSwitch, SwitchId::GateSwitch},
        {w.link, SwitchId::Link},
    };
    for (const auto &b : buttons)
        if (b.first)
            group->addButton(b.first, b.second);
    QObject::connect(group, SIGNAL(buttonClicked(int)), page, SLOT(allButtonSlot_SW(int)));
}

void InputStrip::showSwitches()
{
    // The ids between the groups (107, 108) name no button and show nothing.
    for (int id = SwitchId::ToL; id <= SwitchId::ToSub4; ++id)
        showSwitch(id);
    for (int id = SwitchId::EqSwitch; id <= SwitchId::Link; ++id)
        showSwitch(id);
}

void InputStrip::mapSendSlider(QAbstractSlider *slider, QSignalMapper *mapper, int id)
{
    // Each valueChanged maps to this id, so every step of a drag reaches the slot.
    mapper->setMapping(slider, id);
    QObject::connect(slider, SIGNAL(valueChanged(int)), mapper, SLOT(map()));
}

// The EQ block takes the record's band 1 and 5 shapes before the bands and cuts are shown;
// dynamics load last.
void InputStrip::load()
{
    const InputRecord *r = record();
    if (!r)
        return;
    if (eq) {
        EqCurveBlock block = eq->curve();
        block.shape[0] = r->band1Shape;
        block.shape[4] = r->band5Shape;
        eq->putCurve(block);
        eq->showBands();
        eq->showCuts();
    }
    loadStrip();
    showSwitches();
    loadDynamics();
}

// Labels are found by object name and any name with no label is skipped; texts are translated in
// the QLabel context.
void InputStrip::setCaptions(QWidget *page, const Caption *captions, int count)
{
    for (int i = 0; i < count; ++i)
        if (auto *label = page->findChild<QLabel *>(QLatin1String(captions[i].object)))
            label->setText(QLabel::tr(captions[i].source));
}

void InputStrip::loadStrip()
{
    const InputRecord *r = record();
    if (!r)
        return;
    // Each label is set from the record before its slider, and sliders that are missing are
    // skipped.
    for (Control c : {Gain, Pan, Delay, FxSend1, FxSend2, FxSend3, FxSend4}) {
        const int value = r->fields()[kControls[c].field];
        showValue(c, value);
        if (w.slider[c])
            w.slider[c]->setValue(value);
    }
    for (int k = 0; k < 5; ++k) {
        if (w.auxSend[k])
            w.auxSend[k]->setValue(r->auxSend[k]);
        AllData::SetLevelLabel(w.auxLabel[k], r->auxSend[k]);
    }
}

// The release slider's limit comes before its value: a record whose release
// lies above its attack (from the mixer or a file) shows the release at the
// attack once the slider paints, and that correction is sent as a gate pair.
void InputStrip::loadDynamics()
{
    const InputRecord *r = record();
    if (!r)
        return;
    // kDynamicsOrder puts the gate attack before the release, so the release limit below is
    // already the record's attack when the release value is set.
    for (Control c : kDynamicsOrder) {
        const int value = r->fields()[kControls[c].field];
        if (c == GateRelease)
            if (auto *release = qobject_cast<DSlider *>(w.slider[GateRelease]))
                release->SetUpperLimit(r->gateAttack);
        if (w.slider[c])
            w.slider[c]->setValue(value);
        showValue(c, value);
    }
}

// Restyles only the switches whose look carries text; route, shape, phantom and link buttons are
// left alone.
void InputStrip::retranslateSwitches()
{
    const InputRecord *r = record();
    if (!r)
        return;
    if (w.eqSwitch)
        AllData::SetEqSwitchStyle(r->eqSwitch, w.eqSwitch);
    if (w.compSwitch)
        AllData::SetSwitchStyle(r->compSwitch, w.compSwitch);
    if (w.gateSwitch)
        AllData::SetSwitchStyle(r->gateSwitch, w.gateSwitch);
    for (int k = 0; k < 5; ++k)
        if (w.prePost[k])
            AllData::SetPrePostStyle(r->auxPrePost[k], w.prePost[k]);
}

// A language change builds the menu anew; the old one, no longer connected,
// is freed, so that an entry of it can never ask for a copy.
void InputStrip::buildCopyMenu()
{
    // With no copy button, no menu is built.
    if (!w.copy)
        return;
    if (menu) {
        QObject::disconnect(menu, nullptr, page, nullptr);
        menu->deleteLater();
    }
    menu = new QMenu(page);
    // The action's index is its target channel, and its label counts from 1.
    for (int i = 0; i < int(actions.size()); ++i)
        actions[i] = menu->addAction(QLabel::tr("复制到通道%1").arg(i + 1));
    w.copy->setMenu(menu);
    w.copy->setPopupMode(QToolButton::InstantPopup);
    QObject::connect(menu, SIGNAL(triggered(QAction*)), page, SLOT(CopyMenu_slot(QAction*)));
    // -1 matches no action, so only the shown channel's entry is disabled.
    showCopyTargets(-1);
}

// Re-enables the entry of the channel shown before and disables the one now shown, so a channel
// can never be its own target; indexes outside the menu are ignored by copyAction.
void InputStrip::showCopyTargets(int previous)
{
    if (QAction *before = copyAction(previous))
        before->setEnabled(true);
    if (QAction *shown = copyAction(*channel))
        shown->setEnabled(false);
}

QMenu *InputStrip::copyMenu() const
{
    return menu;
}

QAction *InputStrip::copyAction(int target) const
{
    if (!menu || target < 0 || target >= int(actions.size()))
        return nullptr;
    return actions[target];
}

// The mixer copies the frame's source (the channel the container shows) onto
// the target and confirms; the main window keeps itself disabled until then
// when the request was queued. An action that is not one of this menu's, a
// source that is not the shown channel, the shown channel as its own target
// or a request that makes no frame sends nothing and disables nothing.
void InputStrip::copyTo(QAction *action)
{
    // The target is the index of the matching action; it stays -1 for a null action or one not in
    // this menu.
    int target = -1;
    for (int i = 0; i < int(actions.size()); ++i)
        if (action && actions[i] == action && menu)
            target = i;
    if (target < 0 || !record() || currentChannel != *channel || target == *channel)
        return;
    // Only a pair that is really written disables the interface.
    const auto write = [this, target](const QByteArray &reply, const QByteArray &frame) {
        if (hooks.interfaceEnabled)
            hooks.interfaceEnabled(false);
        copyTarget = target;
        if (hooks.write)
            hooks.write(reply, frame);
    };
    // CommandPair::send builds the copy frame and hands it to the lambda, which disables the
    // interface, records copyTarget and writes.
    CommandPair::send(write, ParamType::Command, CommandByte::Copy, target);
}
