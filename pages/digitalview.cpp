#include "digitalview.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QSignalMapper>

#include "alldata.h"
#include "globals.h"
#include "digitalviewform.h"

namespace {

// Captions set again on a language change. On this page the gate's name
// labels are the ones with the suffix _2, the compressor's the plain ones.
const InputStrip::Caption kCaptions[] = {
    {"label_title", QT_TRANSLATE_NOOP("QLabel", "数字通道")},
    {"label_EQ_T", QT_TRANSLATE_NOOP("QLabel", "均衡器")},
    {"label_SEND_T", QT_TRANSLATE_NOOP("QLabel", "音量派送")},
    {"label_COMP_T", QT_TRANSLATE_NOOP("QLabel", "压限器")},
    {"label_AUX1_T", QT_TRANSLATE_NOOP("QLabel", "辅助1：")},
    {"label_AUX2_T", QT_TRANSLATE_NOOP("QLabel", "辅助2：")},
    {"label_AUX3_T", QT_TRANSLATE_NOOP("QLabel", "辅助3：")},
    {"label_AUX4_T", QT_TRANSLATE_NOOP("QLabel", "辅助4：")},
    {"label_AUX5_6_T", QT_TRANSLATE_NOOP("QLabel", "辅助5/6：")},
    {"label_Attack_T", QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
    {"label_Limit_T", QT_TRANSLATE_NOOP("QLabel", "阀值：")},
    {"label_Ratio_T", QT_TRANSLATE_NOOP("QLabel", "比率：")},
    {"label_Release_T", QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
    {"label_GAIN_T", QT_TRANSLATE_NOOP("QLabel", "增益(dB):")},
    {"label_FREQ_T", QT_TRANSLATE_NOOP("QLabel", "频率(Hz):")},
    {"label_Q_T", QT_TRANSLATE_NOOP("QLabel", "Q:")},
    {"label_HPF_T", QT_TRANSLATE_NOOP("QLabel", "高通：")},
    {"label_LPF_T", QT_TRANSLATE_NOOP("QLabel", "低通：")},
    {"label_T_PAN", QT_TRANSLATE_NOOP("QLabel", "声像：")},
};

} // namespace

DigitalView::DigitalView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DigitalView)
    , chart(chartView)
    , switchGroup(new QButtonGroup)
    , sendMapper(new QSignalMapper)
    , eq(this, chartView, 5, ready, [this](int type, int kind) { strip->sendPair(type, kind); })
{
    ui->setupUi(this);
    InputStrip::Hooks hooks;
    hooks.write = [this](const QByteArray &reply, const QByteArray &frame) { emit CommunicationWrite(reply, frame); };
    hooks.hasChannel = [this] { return shown; };
    strip.reset(new InputStrip(this, &eq, InputStrip::commonWidgets(*ui), &channel, &ready, false, hooks));
    strip->setUpPage(switchGroup, sendMapper, ui->scrollArea);
    ready = true;
}

DigitalView::~DigitalView()
{
    strip.reset();
    delete switchGroup;
    delete sendMapper;
    delete ui;
}

void DigitalView::mapSendSlider(QAbstractSlider *slider, QSignalMapper *mapper, int id)
{
    InputStrip::mapSendSlider(slider, mapper, id);
}

void DigitalView::showChannel(int ch)
{
    ready = false;
    setFocus(Qt::OtherFocusReason);
    // Any other channel leaves the page inert until it is shown with 32:
    // no record, so neither the EQ operations nor the slots act.
    if (ch != kDigitalChannel) {
        shown = false;
        eq.bind(static_cast<InputRecord *>(nullptr));
        return;
    }
    channel = kDigitalChannel;
    shown = true;
    eq.bind(AllData::InputRecordOf(channel));
    eq.takeChart();
    ui->label_title->setText(QLabel::tr("数字通道"));
    strip->load();
    eq.endDrawing();
    ready = true;
}

void DigitalView::refreshFromData()
{
    eq.refresh();
}

void DigitalView::selectBand(int item)
{
    eq.selectBand(item);
}

void DigitalView::applyEqParam(GEQ_Param p)
{
    eq.applyEqParam(p);
}

void DigitalView::updateCutLabels()
{
    eq.updateCutLabels();
}

void DigitalView::showSwitch(int id)
{
    strip->showSwitch(id);
}

void DigitalView::allButtonSlot_SW(int num)
{
    strip->switchPressed(num);
}

void DigitalView::setSynchronized(int, int, int, int, int, int, int)
{
}

bool DigitalView::eventFilter(QObject *watched, QEvent *event)
{
    eq.focusEvent(watched, event);
    return false;
}

void DigitalView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateView();
    else
        QWidget::changeEvent(event);
}

void DigitalView::retranslateView()
{
    if (channel == kDigitalChannel)
        strip->retranslateSwitches();
    InputStrip::setCaptions(this, kCaptions);
}

// The slots named after the form's widgets, in the form's order.
void DigitalView::on_horizontalSlider_DB1_valueChanged(int value) { eq.bandSliderMoved(0, value); }
void DigitalView::on_horizontalSlider_DB2_valueChanged(int value) { eq.bandSliderMoved(1, value); }
void DigitalView::on_horizontalSlider_DB3_valueChanged(int value) { eq.bandSliderMoved(2, value); }
void DigitalView::on_horizontalSlider_DB4_valueChanged(int value) { eq.bandSliderMoved(3, value); }
void DigitalView::on_horizontalSlider_DB5_valueChanged(int value) { eq.bandSliderMoved(4, value); }
void DigitalView::on_lineEdit_EQ_DB1_editingFinished() { eq.bandGainTyped(0); }
void DigitalView::on_lineEdit_EQ_DB2_editingFinished() { eq.bandGainTyped(1); }
void DigitalView::on_lineEdit_EQ_DB3_editingFinished() { eq.bandGainTyped(2); }
void DigitalView::on_lineEdit_EQ_DB4_editingFinished() { eq.bandGainTyped(3); }
void DigitalView::on_lineEdit_EQ_DB5_editingFinished() { eq.bandGainTyped(4); }
void DigitalView::on_lineEdit_EQ_Freq1_editingFinished() { eq.bandFreqTyped(0); }
void DigitalView::on_lineEdit_EQ_Freq2_editingFinished() { eq.bandFreqTyped(1); }
void DigitalView::on_lineEdit_EQ_Freq3_editingFinished() { eq.bandFreqTyped(2); }
void DigitalView::on_lineEdit_EQ_Freq4_editingFinished() { eq.bandFreqTyped(3); }
void DigitalView::on_lineEdit_EQ_Freq5_editingFinished() { eq.bandFreqTyped(4); }
void DigitalView::on_doubleSpinBox_Q1_editingFinished() { eq.bandQEdited(0); }
void DigitalView::on_doubleSpinBox_Q2_editingFinished() { eq.bandQEdited(1); }
void DigitalView::on_doubleSpinBox_Q3_editingFinished() { eq.bandQEdited(2); }
void DigitalView::on_doubleSpinBox_Q4_editingFinished() { eq.bandQEdited(3); }
void DigitalView::on_doubleSpinBox_Q5_editingFinished() { eq.bandQEdited(4); }
void DigitalView::on_comboBox_L_currentIndexChanged(int index) { eq.cutTypeChosen(EqPage::LowCut, index); }
void DigitalView::on_comboBox_H_currentIndexChanged(int index) { eq.cutTypeChosen(EqPage::HighCut, index); }
void DigitalView::on_horizontalSlider_LCut_valueChanged(int value) { eq.cutSliderMoved(EqPage::LowCut, value); }
void DigitalView::on_horizontalSlider_HCut_valueChanged(int value) { eq.cutSliderMoved(EqPage::HighCut, value); }
void DigitalView::on_horizontalSlider_Pan_valueChanged(int value) { strip->edit(InputStrip::Pan, value); }
void DigitalView::on_horizontalSlider_Start_time_valueChanged(int value) { strip->edit(InputStrip::CompAttack, value); }
void DigitalView::on_horizontalSlider_release_valueChanged(int value) { strip->edit(InputStrip::CompRelease, value); }
void DigitalView::on_horizontalSlider_Limiter_valueChanged(int value) { strip->edit(InputStrip::CompThreshold, value); }
void DigitalView::on_horizontalSlider_ratio_valueChanged(int value) { strip->edit(InputStrip::CompRatio, value); }
