/*
 * Shows one mono input at a time. The constructor wires an EqPage, whose pairs go out through
 * sendPair and whose field edits reach mirror, and an InputStrip over the form's widgets that
 * carries the strip, dynamics, switches and copy menu. showChannel binds the channel's record and
 * draws every section with ready false, raising it only at the end; setSynchronized applies mixer
 * entries the same way. No record exists until the first showChannel of a mono input sets loaded.
 */
#include "inputview.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>

#include "alldata.h"
#include "commandpair.h"
#include "globals.h"
#include "pagelooks.h"
#include "switchid.h"
#include "syncroute.h"
#include "inputviewform.h"

// Off unless asked for (QT_LOGGING_RULES="mixer.pages.debug=true").
Q_LOGGING_CATEGORY(lcInputPage, "mixer.pages", QtInfoMsg)

namespace {

// Only 0 to kMonoInputs - 1 pass. Any other number leaves showChannel on its previous channel and
// makes retranslateView skip the switch texts.
bool isMonoInput(int ch)
{
    return ch >= 0 && ch < kMonoInputs;
}

// The strip and dynamics widgets of the mono input form.
InputStrip::Widgets stripWidgets(const Ui_InputView *ui)
{
    // Each slider and label is stored at its Control value's index, so the table's order need not
    // follow the enum's.
    InputStrip::Widgets w;
    const struct {
        InputStrip::Control control;
        QAbstractSlider *slider;
        QLabel *label;
    } controls[] = {
        {InputStrip::Gain, ui->horizontalSlider_Gain, ui->label_Gain},
        {InputStrip::Delay, ui->horizontalSlider_Delay, ui->label_Delay},
        {InputStrip::Pan, ui->horizontalSlider_Pan, ui->label_PAN},
        {InputStrip::FxSend1, ui->horizontalSlider_EFF1_VOL_SEND, ui->label_EFF_VOL_SEND},
        {InputStrip::FxSend2, ui->horizontalSlider_EFF2_VOL_SEND, ui->label_EFF2_VOL_SEND},
        {InputStrip::FxSend3, ui->horizontalSlider_EFF3_VOL_SEND, ui->label_EFF3_VOL_SEND},
        {InputStrip::FxSend4, ui->horizontalSlider_EFF4_VOL_SEND, ui->label_EFF4_VOL_SEND},
        {InputStrip::GateThreshold, ui->horizontalSlider_Limiter_Gate, ui->label_Limiter_Gate},
        {InputStrip::GateAttack, ui->horizontalSlider_Start_time_Gate, ui->label_Start_time_Gate},
        {InputStrip::GateHold, ui->horizontalSlider_Hold, ui->label_Hold},
        {InputStrip::GateRelease, ui->horizontalSlider_release_Gate, ui->label_release_Gate},
        {InputStrip::CompThreshold, ui->horizontalSlider_Limiter, ui->label_Limiter_Comp},
        {InputStrip::CompRatio, ui->horizontalSlider_ratio, ui->label_ratio_Comp},
        {InputStrip::CompAttack, ui->horizontalSlider_Start_time, ui->label_Start_time_Comp},
        {InputStrip::CompRelease, ui->horizontalSlider_release, ui->label_release_Comp},
    };
    for (const auto &c : controls) {
        w.slider[c.control] = c.slider;
        w.label[c.control] = c.label;
    }
    w.auxSend = {ui->horizontalSlider_AUX1_VOL_SEND, ui->horizontalSlider_AUX2_VOL_SEND,
                 ui->horizontalSlider_AUX3_VOL_SEND, ui->horizontalSlider_AUX4_VOL_SEND,
                 ui->horizontalSlider_AUX5_VOL_SEND};
    w.auxLabel = {ui->label_AUX1_VOL, ui->label_AUX2_VOL, ui->label_AUX3_VOL, ui->label_AUX4_VOL, ui->label_AUX5_VOL};
    w.route = {ui->toolButton_to_L,    ui->toolButton_to_R,    ui->toolButton_to_SUB1,
               ui->toolButton_to_SUB2, ui->toolButton_to_SUB3, ui->toolButton_to_SUB4};
    w.prePost = {ui->toolButton_auxiliary_Fader1, ui->toolButton_auxiliary_Fader2, ui->toolButton_auxiliary_Fader3,
                 ui->toolButton_auxiliary_Fader4, ui->toolButton_auxiliary_Fader5};
    w.eqSwitch = ui->toolButton_eq_sw;
    w.compSwitch = ui->toolButton_comp_sw;
    w.gateSwitch = ui->toolButton_gate_sw;
    w.shelf1 = ui->toolButton_ls1;
    w.shelf5 = ui->toolButton_ls5;
    w.pass1 = ui->toolButton_pass1;
    w.pass5 = ui->toolButton_pass5;
    w.phantom = ui->toolButton_48V;
    w.link = ui->toolButton_Link;
    w.copy = ui->toolButton_Copy;
    return w;
}

} // namespace

InputView::InputView(Chartview *chartView, QWidget *parent)
    : InputStripPage(parent)
    , ui(new Ui_InputView)
    , chart(chartView)
    , eq(this, chartView, 5, ready, [this](int type, int kind) { sendPair(type, kind); })
{
    ui->setupUi(this);
    // Set after setupUi; from then on each EQ field edit is handed to mirror, for the link
    // partner.
    eq.setMirror([this](const qint32 *field) { mirror(field); });
    InputStrip::Hooks hooks;
    hooks.interfaceEnabled = [this](bool enable) { emit interfaceEnabled(enable); };
    // The strip touches no record until loaded is set by showing a mono input.
    hooks.hasChannel = [this] { return loaded; };
    // The strip keeps the addresses of channel and ready and reads them at each edit, so changing
    // them here needs no call. true makes this page mirror edits to link partners.
    setUpStrip(&eq, stripWidgets(ui), &channel, &ready, true, hooks, ui->scrollArea);
    buildCopyMenu();
}

InputView::~InputView()
{
    releaseStrip();
    delete ui;
}

// ---- records and command pairs ------------------------------------------------

InputRecord *InputView::record() const
{
    return loaded ? AllData::InputRecordOf(channel) : nullptr;
}

InputRecord *InputView::partnerOf(int ch)
{
    return InputStrip::linkPartnerOf(ch);
}

InputRecord *InputView::linkPartner() const
{
    return loaded ? partnerOf(channel) : nullptr;
}

void InputView::sendPair(int type, int kind)
{
    CommandPair::send(this, &InputView::CommunicationWrite, type, channel, kind);
}

void InputView::mirror(const qint32 *field)
{
    // The field's address becomes its index in the record's field table; mirrorField refuses any
    // index outside 0 to kFieldCount - 1.
    if (const InputRecord *r = record())
        mirrorField(r->fields().numberOf(field));
}

void InputView::mirrorField(int field)
{
    const InputRecord *r = record();
    InputRecord *partner = linkPartner();
    // Nothing is copied without a record, a partner and a valid index. Example: with channel 4
    // shown and linked to 5, field 10 of channel 4's record overwrites field 10 of channel 5's,
    // and nothing is sent.
    if (r && partner && field >= 0 && field < InputRecord::kFieldCount)
        partner->fields()[field] = r->fields()[field];
}

// ---- loading a channel ------------------------------------------------------------

void InputView::showChannel(int ch)
{
    // ready stays false while the widgets are set, as the strip expects of loading, and it also
    // stays false if the early return below is taken.
    ready = false;
    setFocus(Qt::OtherFocusReason);
    qCDebug(lcInputPage) << "Connect_Type" << deviceVariant;
    // The link button shows only for a non-zero deviceVariant.
    ui->toolButton_Link->setVisible(deviceVariant != 0);
    // Kept so that the copy menu can offer the previous channel again.
    const int previous = channel;
    // Any other number keeps channel and loaded as they were, so the page redraws its current
    // channel, or returns below if it never had one.
    if (isMonoInput(ch)) {
        channel = ch;
        loaded = true;
    }
    InputRecord *r = record();
    if (!r)
        return; // no channel yet: nothing to load
    eq.bind(r);

    eq.takeChart();
    ui->label_title->setText(QLabel::tr("通道%1").arg(channel + 1));
    // Only the shapes of bands 1 and 5 come from the record; the rest of the curve stays as eq
    // holds it.
    EqCurveBlock block = eq.curve();
    block.shape[0] = r->band1Shape;
    block.shape[4] = r->band5Shape;
    eq.putCurve(block);

    // The EQ switch is styled from the record. The bypass value it returns reaches the chart only
    // while the page shows one.
    const int bypass = AllData::SetEqSwitchStyle(r->eqSwitch, ui->toolButton_eq_sw);
    if (Chartview *c = eq.shownChart())
        c->setBypass(bypass);
    PageLooks::setOnOff(ui->toolButton_48V, r->phantom48V != 0);
    eq.showBands();
    showSwitch(SwitchId::Shelf1);
    showSwitch(SwitchId::Shelf5);
    eq.showCuts();
    loadStrip();
    strip->showSwitches();
    loadDynamics();

    strip->showCopyTargets(previous);
    eq.endDrawing();
    ready = true;
}

void InputView::loadStrip()
{
    strip->loadStrip();
}

void InputView::loadDynamics()
{
    strip->loadDynamics();
}

// ---- synchronisation from the mixer -------------------------------------------------------

void InputView::setSynchronized(int ch, int code, int d0, int d1, int, int, int)
{
    // Mixer entries update the widgets with the page not ready, as loading does; ready is raised
    // again whichever branch ran.
    ready = false;
    if (SyncRoute::applyToInput(ch, code, d0, d1)) {
        // SyncRoute takes the routing codes. d0 then picks the route button, counted from ToL for
        // SendMain and from ToSub1 for the others. Example: SendMain with d0 1 redraws ToL + 1.
        showSwitch((code == ParamCode::SendMain ? SwitchId::ToL : SwitchId::ToSub1) + d0);
    } else if (InputRecord *r = AllData::InputRecordOf(ch); r && code == ParamCode::Phantom48V) {
        r->phantom48V = d0;
        if (InputRecord *partner = partnerOf(ch))
            partner->phantom48V = d0;
        showSwitch(SwitchId::Phantom48V);
    }
    ready = true;
}

// ---- language ----------------------------------------------------------------------------------

void InputView::retranslateView()
{
    buildCopyMenu();
    if (isMonoInput(channel))
        strip->retranslateSwitches();
    ui->toolButton_Copy->setText(QLabel::tr("复制"));
    ui->label_title->setText(QLabel::tr("通道%1").arg(channel + 1));
    // QT_TRANSLATE_NOOP only marks each source in the context QLabel for the translation tools;
    // the loop below translates them at run time.
    const struct {
        QLabel *label;
        const char *text;
    } captions[] = {
        {ui->label_T_EQ, QT_TRANSLATE_NOOP("QLabel", "均衡器")},
        {ui->label_T_SEND, QT_TRANSLATE_NOOP("QLabel", "音量派送")},
        {ui->label_T_COMP, QT_TRANSLATE_NOOP("QLabel", "压限器")},
        {ui->label_T_GATE, QT_TRANSLATE_NOOP("QLabel", "噪声门")},
        {ui->label_T_Fx1, QT_TRANSLATE_NOOP("QLabel", "效果1:")},
        {ui->label_T_Fx2, QT_TRANSLATE_NOOP("QLabel", "效果2:")},
        {ui->label_T_Fx3, QT_TRANSLATE_NOOP("QLabel", "效果3:")},
        {ui->label_T_Fx4, QT_TRANSLATE_NOOP("QLabel", "效果4:")},
        {ui->label_T_ATTACK, QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
        {ui->label_T_HOLD, QT_TRANSLATE_NOOP("QLabel", "保持时间：")},
        {ui->label_T_RELEASE, QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
        {ui->label_T_LIMIT, QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
        {ui->label_T_ATTACK_2, QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
        {ui->label_T_RATIO, QT_TRANSLATE_NOOP("QLabel", "压缩比率：")},
        {ui->label_T_LIMIT_2, QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
        {ui->label_T_RELEASE_2, QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
        {ui->label_T_HPF, QT_TRANSLATE_NOOP("QLabel", "高通：")},
        {ui->label_T_LPF, QT_TRANSLATE_NOOP("QLabel", "低通：")},
        {ui->label_T_GAIN_2, QT_TRANSLATE_NOOP("QLabel", "增益：")},
        {ui->label_T_Delay, QT_TRANSLATE_NOOP("QLabel", "延时：")},
        {ui->label_T_PAN, QT_TRANSLATE_NOOP("QLabel", "声像：")},
    };
    for (const auto &c : captions)
        c.label->setText(QLabel::tr(c.text));
    retranslateSendAndBandCaptions();
}

// =============================================================================================
// Channel strip, sends, dynamics and copy: each slot hands its value to the
// strip (InputStrip::edit), which writes, shows and sends it; the copy menu
// goes to InputStrip as well.
// =============================================================================================

void InputView::on_horizontalSlider_Gain_valueChanged(int value) { strip->edit(InputStrip::Gain, value); }
// The Control passed picks the record field, label and command. The pan and compressor slots live
// in InputStripPage.
void InputView::on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int value) { strip->edit(InputStrip::FxSend1, value); }
void InputView::on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int value) { strip->edit(InputStrip::FxSend2, value); }
void InputView::on_horizontalSlider_Start_time_Gate_valueChanged(int value) { strip->edit(InputStrip::GateAttack, value); }
void InputView::on_horizontalSlider_release_Gate_valueChanged(int value) { strip->edit(InputStrip::GateRelease, value); }
void InputView::on_horizontalSlider_Limiter_Gate_valueChanged(int value) { strip->edit(InputStrip::GateThreshold, value); }
void InputView::on_horizontalSlider_Hold_valueChanged(int value) { strip->edit(InputStrip::GateHold, value); }
void InputView::on_horizontalSlider_EFF3_VOL_SEND_valueChanged(int value) { strip->edit(InputStrip::FxSend3, value); }
void InputView::on_horizontalSlider_EFF4_VOL_SEND_valueChanged(int value) { strip->edit(InputStrip::FxSend4, value); }
void InputView::on_horizontalSlider_Delay_valueChanged(int value) { strip->edit(InputStrip::Delay, value); }

void InputView::buildCopyMenu()
{
    strip->buildCopyMenu();
}

void InputView::CopyMenu_slot(QAction *action)
{
    strip->copyTo(action);
}
