#include "stereoview.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QSignalMapper>

#include "alldata.h"
#include "globals.h"
#include "stereoviewform.h"

namespace {

// Captions set again on a language change. On this page the gate's name
// labels are the ones with the suffix _2, the compressor's the plain ones.
const InputStrip::Caption kCaptions[] = {
    {"label_T_EQ", QT_TRANSLATE_NOOP("QLabel", "均衡器")},
    {"label_T_SEND", QT_TRANSLATE_NOOP("QLabel", "音量派送")},
    {"label_T_COMP", QT_TRANSLATE_NOOP("QLabel", "压限器")},
    {"label_T_GATE", QT_TRANSLATE_NOOP("QLabel", "噪声门")},
    {"label_T_AUX1", QT_TRANSLATE_NOOP("QLabel", "辅助1：")},
    {"label_T_AUX2", QT_TRANSLATE_NOOP("QLabel", "辅助2：")},
    {"label_T_AUX3", QT_TRANSLATE_NOOP("QLabel", "辅助3：")},
    {"label_T_AUX4", QT_TRANSLATE_NOOP("QLabel", "辅助4：")},
    {"label_T_AUX5_6", QT_TRANSLATE_NOOP("QLabel", "辅助5/6：")},
    {"label_T_GAIN", QT_TRANSLATE_NOOP("QLabel", "增益(dB)：")},
    {"label_T_FREQ", QT_TRANSLATE_NOOP("QLabel", "频率(Hz)：")},
    {"label_T_Q", QT_TRANSLATE_NOOP("QLabel", "Q：")},
    {"label_T_ATTACK_2", QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
    {"label_T_HOLD", QT_TRANSLATE_NOOP("QLabel", "保持时间：")},
    {"label_T_RELEASE_2", QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
    {"label_T_LIMIT_2", QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
    {"label_T_ATTACK", QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
    {"label_T_RATIO", QT_TRANSLATE_NOOP("QLabel", "压缩比率：")},
    {"label_T_RELEASE", QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
    {"label_T_LIMIT", QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
    {"label_T_HPF", QT_TRANSLATE_NOOP("QLabel", "高通：")},
    {"label_T_LPF", QT_TRANSLATE_NOOP("QLabel", "低通：")},
    {"label_T_GAIN_2", QT_TRANSLATE_NOOP("QLabel", "增益：")},
    {"label_T_PAN", QT_TRANSLATE_NOOP("QLabel", "声像：")},
};

InputStrip::Widgets stripWidgets(const Ui_StereoView *ui)
{
    InputStrip::Widgets w = InputStrip::commonWidgets(*ui);
    w.slider[InputStrip::Gain] = ui->horizontalSlider_Gain;
    w.label[InputStrip::Gain] = ui->label_Gain;
    w.slider[InputStrip::GateThreshold] = ui->horizontalSlider_Limiter_Gate;
    w.label[InputStrip::GateThreshold] = ui->label_Limiter_Gate;
    w.slider[InputStrip::GateAttack] = ui->horizontalSlider_Start_time_Gate;
    w.label[InputStrip::GateAttack] = ui->label_Start_time_Gate;
    w.slider[InputStrip::GateHold] = ui->horizontalSlider_Hold;
    w.label[InputStrip::GateHold] = ui->label_Hold;
    w.slider[InputStrip::GateRelease] = ui->horizontalSlider_release_Gate;
    w.label[InputStrip::GateRelease] = ui->label_release_Gate;
    w.gateSwitch = ui->toolButton_gate_sw;
    w.phantom = ui->toolButton_48V;
    return w;
}

} // namespace

StereoView::StereoView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_StereoView)
    , chart(chartView)
    , switchGroup(new QButtonGroup)
    , sendMapper(new QSignalMapper)
    , eq(this, chartView, 5, ready, [this](int type, int kind) { strip->sendPair(type, kind); })
{
    ui->setupUi(this);
    InputStrip::Hooks hooks;
    hooks.write = [this](const QByteArray &reply, const QByteArray &frame) { emit CommunicationWrite(reply, frame); };
    hooks.hasChannel = [this] { return shown; };
    strip.reset(new InputStrip(this, &eq, stripWidgets(ui), &channel, &ready, false, hooks));
    strip->setUpPage(switchGroup, sendMapper, ui->scrollArea);
    ready = true;
}

StereoView::~StereoView()
{
    strip.reset();
    delete switchGroup;
    delete sendMapper;
    delete ui;
}

void StereoView::mapSendSlider(QAbstractSlider *slider, QSignalMapper *mapper, int id)
{
    InputStrip::mapSendSlider(slider, mapper, id);
}

void StereoView::showChannel(int ch)
{
    ready = false;
    setFocus(Qt::OtherFocusReason);
    if (ch == kStereoChannel)
        channel = kStereoChannel;
    shown = true;
    eq.bind(AllData::InputRecordOf(channel));
    eq.takeChart();
    // Phantom power is never offered for the stereo input.
    ui->toolButton_48V->setVisible(ch <= kDigitalChannel);
    ui->label_title->setText(QLabel::tr("立体声通道%1").arg(ch - 32));
    strip->load();
    eq.endDrawing();
    ready = true;
}

void StereoView::refreshFromData()
{
    eq.refresh();
}

void StereoView::selectBand(int item)
{
    eq.selectBand(item);
}

void StereoView::applyEqParam(GEQ_Param p)
{
    eq.applyEqParam(p);
}

void StereoView::updateCutLabels()
{
    eq.updateCutLabels();
}

void StereoView::showSwitch(int id)
{
    strip->showSwitch(id);
}

void StereoView::allButtonSlot_SW(int num)
{
    strip->switchPressed(num);
}

void StereoView::setSynchronized(int, int, int, int, int, int, int)
{
}

bool StereoView::eventFilter(QObject *watched, QEvent *event)
{
    eq.focusEvent(watched, event);
    return false;
}

void StereoView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateView();
    else
        QWidget::changeEvent(event);
}

void StereoView::retranslateView()
{
    if (unsigned(channel) <= unsigned(kStereoChannel)) {
        ui->label_title->setText(QLabel::tr("立体声通道%1").arg(channel - 32));
        strip->retranslateSwitches();
    }
    InputStrip::setCaptions(this, kCaptions);
}

// The slots named after the form's widgets, in the form's order.
void StereoView::on_horizontalSlider_DB1_valueChanged(int value) { eq.bandSliderMoved(0, value); }
void StereoView::on_horizontalSlider_DB2_valueChanged(int value) { eq.bandSliderMoved(1, value); }
void StereoView::on_horizontalSlider_DB3_valueChanged(int value) { eq.bandSliderMoved(2, value); }
void StereoView::on_horizontalSlider_DB4_valueChanged(int value) { eq.bandSliderMoved(3, value); }
void StereoView::on_horizontalSlider_DB5_valueChanged(int value) { eq.bandSliderMoved(4, value); }
void StereoView::on_lineEdit_EQ_DB1_editingFinished() { eq.bandGainTyped(0); }
void StereoView::on_lineEdit_EQ_DB2_editingFinished() { eq.bandGainTyped(1); }
void StereoView::on_lineEdit_EQ_DB3_editingFinished() { eq.bandGainTyped(2); }
void StereoView::on_lineEdit_EQ_DB4_editingFinished() { eq.bandGainTyped(3); }
void StereoView::on_lineEdit_EQ_DB5_editingFinished() { eq.bandGainTyped(4); }
void StereoView::on_lineEdit_EQ_Freq1_editingFinished() { eq.bandFreqTyped(0); }
void StereoView::on_lineEdit_EQ_Freq2_editingFinished() { eq.bandFreqTyped(1); }
void StereoView::on_lineEdit_EQ_Freq3_editingFinished() { eq.bandFreqTyped(2); }
void StereoView::on_lineEdit_EQ_Freq4_editingFinished() { eq.bandFreqTyped(3); }
void StereoView::on_lineEdit_EQ_Freq5_editingFinished() { eq.bandFreqTyped(4); }
void StereoView::on_doubleSpinBox_Q1_editingFinished() { eq.bandQEdited(0); }
void StereoView::on_doubleSpinBox_Q2_editingFinished() { eq.bandQEdited(1); }
void StereoView::on_doubleSpinBox_Q3_editingFinished() { eq.bandQEdited(2); }
void StereoView::on_doubleSpinBox_Q4_editingFinished() { eq.bandQEdited(3); }
void StereoView::on_doubleSpinBox_Q5_editingFinished() { eq.bandQEdited(4); }
void StereoView::on_comboBox_L_currentIndexChanged(int index) { eq.cutTypeChosen(EqPage::LowCut, index); }
void StereoView::on_comboBox_H_currentIndexChanged(int index) { eq.cutTypeChosen(EqPage::HighCut, index); }
void StereoView::on_horizontalSlider_LCut_valueChanged(int value) { eq.cutSliderMoved(EqPage::LowCut, value); }
void StereoView::on_horizontalSlider_HCut_valueChanged(int value) { eq.cutSliderMoved(EqPage::HighCut, value); }
void StereoView::on_horizontalSlider_Gain_valueChanged(int value) { strip->edit(InputStrip::Gain, value); }
void StereoView::on_horizontalSlider_Pan_valueChanged(int value) { strip->edit(InputStrip::Pan, value); }
void StereoView::on_horizontalSlider_Start_time_valueChanged(int value) { strip->edit(InputStrip::CompAttack, value); }
void StereoView::on_horizontalSlider_release_valueChanged(int value) { strip->edit(InputStrip::CompRelease, value); }
void StereoView::on_horizontalSlider_Limiter_valueChanged(int value) { strip->edit(InputStrip::CompThreshold, value); }
void StereoView::on_horizontalSlider_ratio_valueChanged(int value) { strip->edit(InputStrip::CompRatio, value); }
void StereoView::on_horizontalSlider_Start_time_Gate_valueChanged(int value) { strip->edit(InputStrip::GateAttack, value); }
void StereoView::on_horizontalSlider_release_Gate_valueChanged(int value) { strip->edit(InputStrip::GateRelease, value); }
void StereoView::on_horizontalSlider_Limiter_Gate_valueChanged(int value) { strip->edit(InputStrip::GateThreshold, value); }
void StereoView::on_horizontalSlider_Hold_valueChanged(int value) { strip->edit(InputStrip::GateHold, value); }
