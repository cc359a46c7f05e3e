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
#include "globals.h"
#include "pagelooks.h"
#include "ui_inputview.h"

// Off unless asked for (QT_LOGGING_RULES="mixer.pages.debug=true").
Q_LOGGING_CATEGORY(lcInputPage, "mixer.pages", QtInfoMsg)

namespace {

int toggled127(int value)
{
    return value == 0 ? 127 : 0;
}

int toggled1(int value)
{
    return value == 0 ? 1 : 0;
}

bool isMonoInput(int ch)
{
    return ch >= 0 && ch <= 31;
}

// The neighbour a mono input links with: 1 with 2, 3 with 4, ...
int neighbourOf(int ch)
{
    return ch % 2 == 0 ? ch + 1 : ch - 1;
}

// Field numbers of the switches (see the switch table of allButtonSlot_SW).
enum : int {
    kPhantomField = 2,
    kEqSwitchField = 9,
    kBand1ShapeField = 25,
    kBand5ShapeField = 26,
    kGateSwitchField = 34,
    kCompSwitchField = 39,
    kAuxPrePostField = 47,
    kAuxSendField = 52,
    kRoutingField = 57,
    kLinkField = 65,
    kNotLinked = 100
};

// Label texts of the strip and dynamics sliders.
QString delayText(int v)
{
    return QString::number(v * 0.2, 'f', 1) + QStringLiteral("ms");
}

QString msText(int v)
{
    return QString::number(v) + QStringLiteral("ms");
}

QString gateThresholdText(int v)
{
    return QString::number(3 * v - 135) + QStringLiteral("dB");
}

QString compAttackText(int v)
{
    return QString::number(v * 500 / 127) + QStringLiteral("ms");
}

QString compReleaseText(int v)
{
    return QString::number(v * 2000 / 127) + QStringLiteral("ms");
}

} // namespace

InputView::InputView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_InputView)
    , chart(chartView)
    , eq(this, chartView, 5, ready, [this](int type, int kind) { sendPair(type, kind); })
{
    ui->setupUi(this);
    eq.attachWidgets();
    eq.setMirror([this](const qint32 *field) { mirror(field); });
    eq.installFocusFilter(this);
    eq.installValidators();
    eq.dressCutCombos();

    switchGroup = new QButtonGroup();
    const struct {
        QToolButton *button;
        int id;
    } first[] = {
        {ui->toolButton_to_L, 0},    {ui->toolButton_to_R, 1},    {ui->toolButton_to_SUB1, 2},
        {ui->toolButton_to_SUB2, 3}, {ui->toolButton_to_SUB3, 4}, {ui->toolButton_to_SUB4, 5},
    };
    for (const auto &b : first)
        switchGroup->addButton(b.button, b.id);

    sendMapper = new QSignalMapper();
    QSlider *auxSends[] = {ui->horizontalSlider_AUX1_VOL_SEND, ui->horizontalSlider_AUX2_VOL_SEND,
                           ui->horizontalSlider_AUX3_VOL_SEND, ui->horizontalSlider_AUX4_VOL_SEND,
                           ui->horizontalSlider_AUX5_VOL_SEND};
    for (int i = 0; i < 5; ++i)
        mapSendSlider(auxSends[i], sendMapper, 6 + i);
    connect(sendMapper, SIGNAL(mapped(int)), this, SLOT(allButtonSlot_SW(int)));

    const struct {
        QToolButton *button;
        int id;
    } rest[] = {
        {ui->toolButton_eq_sw, 100},
        {ui->toolButton_comp_sw, 101},
        {ui->toolButton_auxiliary_Fader1, 102},
        {ui->toolButton_auxiliary_Fader2, 103},
        {ui->toolButton_auxiliary_Fader3, 104},
        {ui->toolButton_auxiliary_Fader4, 105},
        {ui->toolButton_auxiliary_Fader5, 106},
        {ui->toolButton_ls1, 109},
        {ui->toolButton_ls5, 110},
        {ui->toolButton_pass1, 111},
        {ui->toolButton_pass5, 112},
        {ui->toolButton_48V, 113},
        {ui->toolButton_gate_sw, 114},
        {ui->toolButton_Link, 115},
    };
    for (const auto &b : rest)
        switchGroup->addButton(b.button, b.id);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    buildCopyMenu();
    ui->scrollArea->horizontalScrollBar()->setStyleSheet(QString::fromLatin1(PageLooks::kPageScrollBar));
}

InputView::~InputView()
{
    delete ui;
    delete switchGroup;
    delete sendMapper;
}

// ---- records and command pairs ------------------------------------------------

InputRecord *InputView::record() const
{
    return loaded ? AllData::InputRecordOf(channel) : nullptr;
}

InputRecord *InputView::partnerOf(int ch)
{
    // Field 65 comes from the mixer: only another mono input is a partner.
    const InputRecord *r = isMonoInput(ch) ? AllData::InputRecordOf(ch) : nullptr;
    if (!r || !isMonoInput(r->linkPartner) || r->linkPartner == ch)
        return nullptr;
    return AllData::InputRecordOf(r->linkPartner);
}

InputRecord *InputView::linkPartner() const
{
    return loaded ? partnerOf(channel) : nullptr;
}

void InputView::sendPair(int type, int kind)
{
    const QByteArray frame = AllData::ParamCommand(type, channel, kind, -1);
    if (frame.isEmpty())
        return; // addresses nothing on the mixer
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, kind, -1), frame);
}

void InputView::mirror(const qint32 *field)
{
    const InputRecord *r = record();
    InputRecord *partner = linkPartner();
    if (!r || !partner)
        return;
    const std::ptrdiff_t k = field - r->fields();
    if (k >= 0 && k < InputRecord::kFieldCount)
        partner->fields()[k] = r->fields()[k];
}

void InputView::mirrorField(int field)
{
    if (const InputRecord *r = record())
        mirror(r->fields() + field);
}

// ---- loading a channel ------------------------------------------------------------

void InputView::showChannel(int ch)
{
    ready = false;
    setFocus(Qt::OtherFocusReason);
    qCDebug(lcInputPage) << "Connect_Type" << deviceVariant;
    ui->toolButton_Link->setVisible(deviceVariant != 0);
    if (isMonoInput(ch)) {
        if (loaded && copyActions[channel])
            copyActions[channel]->setEnabled(true);
        channel = ch;
        loaded = true;
    }
    InputRecord *r = record();
    if (!r)
        return; // no channel yet: nothing to load
    eq.bind(r);

    eq.takeChart();
    ui->label_title->setText(QLabel::tr("通道%1").arg(channel + 1));
    EqCurveBlock block = eq.curve();
    block.shape[0] = r->band1Shape;
    block.shape[4] = r->band5Shape;
    eq.putCurve(block);

    const int bypass = AllData::SetEqSwitchStyle(r->eqSwitch, ui->toolButton_eq_sw);
    if (Chartview *c = eq.shownChart())
        c->setBypass(bypass);
    PageLooks::setOnOff(ui->toolButton_48V, r->phantom48V != 0);
    eq.showBands();
    showSwitch(109);
    showSwitch(110);
    eq.showCuts();
    loadStrip();
    for (int id = 0; id <= 5; ++id)
        showSwitch(id);
    for (int id = 100; id <= 115; ++id)
        showSwitch(id);
    loadDynamics();

    if (copyActions[channel])
        copyActions[channel]->setEnabled(false);
    eq.endDrawing();
    ready = true;
}

void InputView::loadStrip()
{
    const InputRecord *r = record();
    ui->label_Gain->setText(AllData::GainText(r->gain));
    ui->horizontalSlider_Gain->setValue(r->gain);
    ui->label_PAN->setText(AllData::PanText(r->pan));
    ui->horizontalSlider_Pan->setValue(r->pan);
    ui->label_Delay->setText(delayText(r->delay));
    ui->horizontalSlider_Delay->setValue(r->delay);

    QLabel *fxLabels[] = {ui->label_EFF_VOL_SEND, ui->label_EFF2_VOL_SEND, ui->label_EFF3_VOL_SEND,
                          ui->label_EFF4_VOL_SEND};
    QSlider *fxSliders[] = {ui->horizontalSlider_EFF1_VOL_SEND, ui->horizontalSlider_EFF2_VOL_SEND,
                            ui->horizontalSlider_EFF3_VOL_SEND, ui->horizontalSlider_EFF4_VOL_SEND};
    for (int i = 0; i < 4; ++i) {
        AllData::SetLevelLabel(fxLabels[i], r->fxSend[i]);
        fxSliders[i]->setValue(r->fxSend[i]);
    }
    QSlider *auxSliders[] = {ui->horizontalSlider_AUX1_VOL_SEND, ui->horizontalSlider_AUX2_VOL_SEND,
                             ui->horizontalSlider_AUX3_VOL_SEND, ui->horizontalSlider_AUX4_VOL_SEND,
                             ui->horizontalSlider_AUX5_VOL_SEND};
    for (int i = 0; i < 5; ++i) {
        auxSliders[i]->setValue(r->auxSend[i]);
        showSwitch(6 + i);
    }
}

void InputView::loadDynamics()
{
    const InputRecord *r = record();
    const struct {
        QSlider *slider;
        QLabel *label;
        int value;
        QString text;
    } rows[] = {
        {ui->horizontalSlider_Start_time, ui->label_Start_time_Comp, r->compAttack, compAttackText(r->compAttack)},
        {ui->horizontalSlider_release, ui->label_release_Comp, r->compRelease, compReleaseText(r->compRelease)},
        {ui->horizontalSlider_Limiter, ui->label_Limiter_Comp, r->compThreshold, AllData::ThresholdText(r->compThreshold)},
        {ui->horizontalSlider_ratio, ui->label_ratio_Comp, r->compRatio, AllData::RatioText(r->compRatio)},
        {ui->horizontalSlider_Start_time_Gate, ui->label_Start_time_Gate, r->gateAttack, msText(r->gateAttack)},
        {nullptr, nullptr, 0, QString()}, // the release limit follows the attack
        {ui->horizontalSlider_release_Gate, ui->label_release_Gate, r->gateRelease, msText(r->gateRelease)},
        {ui->horizontalSlider_Limiter_Gate, ui->label_Limiter_Gate, r->gateThreshold, gateThresholdText(r->gateThreshold)},
        {ui->horizontalSlider_Hold, ui->label_Hold, r->gateHold, msText(r->gateHold)},
    };
    for (const auto &row : rows) {
        if (!row.slider) {
            ui->horizontalSlider_release_Gate->SetUpperLimit(r->gateAttack);
            continue;
        }
        row.slider->setValue(row.value);
        row.label->setText(row.text);
    }
}

void InputView::refreshFromData()
{
    eq.refresh();
}

// ---- the graph's hooks and the EQ slots ------------------------------------------------

void InputView::selectBand(int band)
{
    eq.selectBand(band);
}

void InputView::applyEqParam(GEQ_Param p)
{
    eq.applyEqParam(p);
}

void InputView::updateCutLabels()
{
    eq.updateCutLabels();
}

bool InputView::eventFilter(QObject *watched, QEvent *event)
{
    eq.focusEvent(watched, event);
    return false;
}

void InputView::on_horizontalSlider_DB1_valueChanged(int value) { eq.bandSliderMoved(0, value); }
void InputView::on_horizontalSlider_DB2_valueChanged(int value) { eq.bandSliderMoved(1, value); }
void InputView::on_horizontalSlider_DB3_valueChanged(int value) { eq.bandSliderMoved(2, value); }
void InputView::on_horizontalSlider_DB4_valueChanged(int value) { eq.bandSliderMoved(3, value); }
void InputView::on_horizontalSlider_DB5_valueChanged(int value) { eq.bandSliderMoved(4, value); }
void InputView::on_lineEdit_EQ_DB1_editingFinished() { eq.bandGainTyped(0); }
void InputView::on_lineEdit_EQ_DB2_editingFinished() { eq.bandGainTyped(1); }
void InputView::on_lineEdit_EQ_DB3_editingFinished() { eq.bandGainTyped(2); }
void InputView::on_lineEdit_EQ_DB4_editingFinished() { eq.bandGainTyped(3); }
void InputView::on_lineEdit_EQ_DB5_editingFinished() { eq.bandGainTyped(4); }
void InputView::on_lineEdit_EQ_Freq1_editingFinished() { eq.bandFreqTyped(0); }
void InputView::on_lineEdit_EQ_Freq2_editingFinished() { eq.bandFreqTyped(1); }
void InputView::on_lineEdit_EQ_Freq3_editingFinished() { eq.bandFreqTyped(2); }
void InputView::on_lineEdit_EQ_Freq4_editingFinished() { eq.bandFreqTyped(3); }
void InputView::on_lineEdit_EQ_Freq5_editingFinished() { eq.bandFreqTyped(4); }
void InputView::on_doubleSpinBox_Q1_editingFinished() { eq.bandQEdited(0); }
void InputView::on_doubleSpinBox_Q2_editingFinished() { eq.bandQEdited(1); }
void InputView::on_doubleSpinBox_Q3_editingFinished() { eq.bandQEdited(2); }
void InputView::on_doubleSpinBox_Q4_editingFinished() { eq.bandQEdited(3); }
void InputView::on_doubleSpinBox_Q5_editingFinished() { eq.bandQEdited(4); }
void InputView::on_comboBox_L_currentIndexChanged(int index) { eq.cutTypeChosen(EqPage::LowCut, index); }
void InputView::on_comboBox_H_currentIndexChanged(int index) { eq.cutTypeChosen(EqPage::HighCut, index); }
void InputView::on_horizontalSlider_LCut_valueChanged(int value) { eq.cutSliderMoved(EqPage::LowCut, value); }
void InputView::on_horizontalSlider_HCut_valueChanged(int value) { eq.cutSliderMoved(EqPage::HighCut, value); }

// ---- switches ------------------------------------------------------------------------------

bool InputView::confirm(const char *question)
{
    return QMessageBox::question(this, tr(""), QLabel::tr(question), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::NoButton)
        == QMessageBox::Yes;
}

void InputView::allButtonSlot_SW(int num)
{
    InputRecord *r = record();
    if (!ready || !r)
        return;
    qint32 *f = r->fields();
    // One plain switch: the field written, the pair sent, the field mirrored.
    auto set = [&](int field, int value, int type, int kind, bool mirrored) {
        f[field] = value;
        sendPair(type, kind);
        if (mirrored)
            mirrorField(field);
    };
    if (num == 0 || num == 1) {
        set(kRoutingField + num, toggled127(f[kRoutingField + num]), num == 0 ? ParamType::SendL : ParamType::SendR,
            num, false);
    } else if (num >= 2 && num <= 5) {
        set(kRoutingField + num, toggled127(f[kRoutingField + num]), ParamType::SubSend, num - 2, true);
    } else if (num >= 6 && num <= 10) {
        QSlider *sliders[] = {ui->horizontalSlider_AUX1_VOL_SEND, ui->horizontalSlider_AUX2_VOL_SEND,
                              ui->horizontalSlider_AUX3_VOL_SEND, ui->horizontalSlider_AUX4_VOL_SEND,
                              ui->horizontalSlider_AUX5_VOL_SEND};
        set(kAuxSendField + num - 6, sliders[num - 6]->value(), ParamType::AuxSend, num - 6, true);
    } else if (num == 100) {
        set(kEqSwitchField, toggled1(f[kEqSwitchField]), ParamType::EqSwitch, -1, true);
    } else if (num == 101) {
        set(kCompSwitchField, toggled1(f[kCompSwitchField]), ParamType::CompSwitch, -1, true);
    } else if (num >= 102 && num <= 106) {
        const int field = kAuxPrePostField + num - 102;
        set(field, toggled127(f[field]), ParamType::AuxPrePost, num - 102, true);
    } else if (num == 109 || num == 111) {
        set(kBand1ShapeField, num == 109 ? 127 : 0, ParamType::Band1Shape, -1, true);
    } else if (num == 110 || num == 112) {
        set(kBand5ShapeField, num == 110 ? 127 : 0, ParamType::Band5Shape, -1, true);
    } else if (num == 113) {
        // The value is fixed by the click: an entry from the mixer that
        // arrives while the question is open must not change what Yes does.
        const int target = toggled127(f[kPhantomField]);
        const int ch = channel;
        if (!confirm("正在操作48V？") || channel != ch || record() != r)
            return;
        set(kPhantomField, target, ParamType::Phantom48V, -1, true);
    } else if (num == 114) {
        set(kGateSwitchField, toggled1(f[kGateSwitchField]), ParamType::GateSwitch, -1, true);
    } else if (num == 115) {
        const bool link = !linkPartner();
        const int ch = channel;
        if (!confirm("正在操作Linked？") || channel != ch || record() != r)
            return;
        setLinked(link);
    } else {
        return;
    }
    showSwitch(num);
}

void InputView::showSwitch(int id)
{
    const InputRecord *r = record();
    if (!r)
        return;
    const qint32 *f = r->fields();
    QToolButton *routing[] = {ui->toolButton_to_L,    ui->toolButton_to_R,    ui->toolButton_to_SUB1,
                              ui->toolButton_to_SUB2, ui->toolButton_to_SUB3, ui->toolButton_to_SUB4};
    QLabel *auxLabels[] = {ui->label_AUX1_VOL, ui->label_AUX2_VOL, ui->label_AUX3_VOL, ui->label_AUX4_VOL,
                           ui->label_AUX5_VOL};
    QToolButton *prePost[] = {ui->toolButton_auxiliary_Fader1, ui->toolButton_auxiliary_Fader2,
                              ui->toolButton_auxiliary_Fader3, ui->toolButton_auxiliary_Fader4,
                              ui->toolButton_auxiliary_Fader5};
    if (id >= 0 && id <= 5) {
        PageLooks::setRoute(routing[id], f[kRoutingField + id] != 0);
    } else if (id >= 6 && id <= 10) {
        AllData::SetLevelLabel(auxLabels[id - 6], f[kAuxSendField + id - 6]);
    } else if (id == 100) {
        const int bypass = AllData::SetEqSwitchStyle(f[kEqSwitchField], ui->toolButton_eq_sw);
        if (Chartview *c = eq.shownChart())
            c->setBypass(bypass);
    } else if (id == 101) {
        AllData::SetSwitchStyle(f[kCompSwitchField], ui->toolButton_comp_sw);
    } else if (id >= 102 && id <= 106) {
        AllData::SetPrePostStyle(f[kAuxPrePostField + id - 102], prePost[id - 102]);
    } else if (id == 109 || id == 111 || id == 110 || id == 112) {
        const bool first = id == 109 || id == 111;
        const int band = first ? 0 : 4;
        const int shape = f[first ? kBand1ShapeField : kBand5ShapeField];
        PageLooks::setShape(first ? ui->toolButton_ls1 : ui->toolButton_ls5,
                            first ? ui->toolButton_pass1 : ui->toolButton_pass5, shape);
        eq.select(band);
        if (Chartview *c = eq.shownChart())
            c->setBandShape(band, shape);
    } else if (id == 113) {
        PageLooks::setOnOff(ui->toolButton_48V, f[kPhantomField] != 0);
    } else if (id == 114) {
        AllData::SetSwitchStyle(f[kGateSwitchField], ui->toolButton_gate_sw);
    } else if (id == 115) {
        PageLooks::setOnOff(ui->toolButton_Link, linkPartner() != nullptr);
        ui->toolButton_Link->setText(QStringLiteral("CH%1 < - > CH%2 Linked").arg(channel + 1).arg(neighbourOf(channel) + 1));
    }
}

void InputView::mapSendSlider(QSlider *slider, QSignalMapper *mapper, int id)
{
    mapper->setMapping(slider, id);
    connect(slider, SIGNAL(valueChanged(int)), mapper, SLOT(map()));
}

// ---- synchronisation from the mixer -------------------------------------------------------

void InputView::setSynchronized(int ch, int code, int first, int second, int, int, int)
{
    ready = false;
    if (InputRecord *r = AllData::InputRecordOf(ch)) {
        InputRecord *partner = partnerOf(ch);
        if (code == 24 && (first == 0 || first == 1)) {
            r->fields()[kRoutingField + first] = second;
            showSwitch(first);
        } else if (code == 25 && first >= 0 && first <= 3) {
            r->subSend[first] = second;
            if (partner)
                partner->subSend[first] = second;
            showSwitch(first + 2);
        } else if (code == 39) {
            r->phantom48V = first;
            if (partner)
                partner->phantom48V = first;
            showSwitch(113);
        }
    }
    ready = true;
}

// ---- language ----------------------------------------------------------------------------------

void InputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateView();
        return;
    }
    QWidget::changeEvent(event);
}

void InputView::retranslateView()
{
    buildCopyMenu();
    if (isMonoInput(channel)) {
        const InputRecord &r = inputRecords[channel];
        if (copyActions[channel])
            copyActions[channel]->setEnabled(false);
        AllData::SetEqSwitchStyle(r.eqSwitch, ui->toolButton_eq_sw);
        AllData::SetSwitchStyle(r.compSwitch, ui->toolButton_comp_sw);
        AllData::SetSwitchStyle(r.gateSwitch, ui->toolButton_gate_sw);
        QToolButton *prePost[] = {ui->toolButton_auxiliary_Fader1, ui->toolButton_auxiliary_Fader2,
                                  ui->toolButton_auxiliary_Fader3, ui->toolButton_auxiliary_Fader4,
                                  ui->toolButton_auxiliary_Fader5};
        for (int i = 0; i < 5; ++i)
            AllData::SetPrePostStyle(r.auxPrePost[i], prePost[i]);
    }
    ui->toolButton_Copy->setText(QLabel::tr("复制"));
    ui->label_title->setText(QLabel::tr("通道%1").arg(channel + 1));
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
        {ui->label_T_AUX1, QT_TRANSLATE_NOOP("QLabel", "辅助1：")},
        {ui->label_T_AUX2, QT_TRANSLATE_NOOP("QLabel", "辅助2：")},
        {ui->label_T_AUX3, QT_TRANSLATE_NOOP("QLabel", "辅助3：")},
        {ui->label_T_AUX4, QT_TRANSLATE_NOOP("QLabel", "辅助4：")},
        {ui->label_T_AUX5_6, QT_TRANSLATE_NOOP("QLabel", "辅助5/6：")},
        {ui->label_T_GAIN, QT_TRANSLATE_NOOP("QLabel", "增益(dB)：")},
        {ui->label_T_FREQ, QT_TRANSLATE_NOOP("QLabel", "频率(Hz)：")},
        {ui->label_T_Q, QT_TRANSLATE_NOOP("QLabel", "Q：")},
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
}

// =============================================================================================
// Channel strip, sends, dynamics, link and copy. The strip and dynamics slots
// are declared here with the least they need; they are filled in with the
// strip and dynamics rules.
// =============================================================================================

void InputView::on_horizontalSlider_Gain_valueChanged(int value)
{
    InputRecord *r = record();
    if (!ready || !r)
        return;
    r->gain = value;
    ui->label_Gain->setText(AllData::GainText(value));
    sendPair(ParamType::Gain, -1);
    mirror(&r->gain);
}

void InputView::on_horizontalSlider_Pan_valueChanged(int) {}
void InputView::on_horizontalSlider_Start_time_valueChanged(int) {}
void InputView::on_horizontalSlider_release_valueChanged(int) {}
void InputView::on_horizontalSlider_Limiter_valueChanged(int) {}
void InputView::on_horizontalSlider_ratio_valueChanged(int) {}
void InputView::on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int) {}
void InputView::on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int) {}
void InputView::on_horizontalSlider_Start_time_Gate_valueChanged(int) {}
void InputView::on_horizontalSlider_release_Gate_valueChanged(int) {}
void InputView::on_horizontalSlider_Limiter_Gate_valueChanged(int) {}
void InputView::on_horizontalSlider_Hold_valueChanged(int) {}
void InputView::on_horizontalSlider_EFF3_VOL_SEND_valueChanged(int) {}
void InputView::on_horizontalSlider_EFF4_VOL_SEND_valueChanged(int) {}
void InputView::on_horizontalSlider_Delay_valueChanged(int) {}

void InputView::setLinked(bool link)
{
    InputRecord *r = record();
    const int partnerCh = neighbourOf(channel);
    InputRecord *partner = AllData::InputRecordOf(partnerCh);
    if (!r || !partner || !isMonoInput(partnerCh))
        return;
    r->linkPartner = link ? partnerCh : kNotLinked;
    partner->linkPartner = link ? channel : kNotLinked;
    qCDebug(lcInputPage) << "linktoch" << partnerCh;
    // The partner takes the shown channel's settings but keeps its own
    // delay, pan, main routing and link field.
    const int kept[] = {40, 42, 57, 58, kLinkField};
    InputRecord copy = *r;
    for (int k : kept)
        copy.fields()[k] = partner->fields()[k];
    *partner = copy;
    sendPair(ParamType::Link, -1);
}

void InputView::buildCopyMenu()
{
    if (copyMenu)
        copyMenu->deleteLater();
    copyMenu = new QMenu(this);
    for (int i = 0; i < 32; ++i)
        copyActions[i] = copyMenu->addAction(QLabel::tr("复制到通道%1").arg(i + 1));
    ui->toolButton_Copy->setMenu(copyMenu);
    ui->toolButton_Copy->setPopupMode(QToolButton::InstantPopup);
    connect(copyMenu, SIGNAL(triggered(QAction*)), this, SLOT(CopyMenu_slot(QAction*)));
}

void InputView::CopyMenu_slot(QAction *action)
{
    int target = -1;
    for (int i = 0; i < 32; ++i) {
        if (copyActions[i] == action)
            target = i;
    }
    if (target < 0)
        return; // an action of a menu already replaced
    emit interfaceEnabled(false);
    copyTarget = target;
    const QByteArray frame = AllData::ParamCommand(ParamType::Command, CommandByte::Copy, target, -1);
    emit CommunicationWrite(AllData::ExpectedReply(CommandByte::Copy, ParamType::Command, target, -1), frame);
}
