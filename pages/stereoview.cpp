/*
 * Builds the stereo input page from its form, gathers the gain and gate widgets into the shared
 * input strip, and drives the strip and EQ whenever a channel is shown or the language changes.
 * The constructor must run setupUi before setUpStrip, because stripWidgets reads the pointers
 * setupUi fills. showChannel binds the EQ to the channel's record and reloads the strip with ready
 * held false, and the strip was given that flag's address at setup. EQ edits leave the page as
 * (type, kind) pairs through strip->sendPair.
 */
#include "stereoview.h"

#include <QEvent>
#include <QLabel>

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

// Starts from the widgets every input form shares and adds this form's gain slider and label, the
// four gate rows (the _Gate sliders plus Hold), the gate switch and the 48 V button.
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
    : InputStripPage(parent)
    , ui(new Ui_StereoView)
    , chart(chartView)
    , eq(this, chartView, 5, ready, [this](int type, int kind) { strip->sendPair(type, kind); })
{
    ui->setupUi(this);
    InputStrip::Hooks hooks;
    // shown is false until the first showChannel, so the strip sees no channel before then.
    hooks.hasChannel = [this] { return shown; };
    setUpStrip(&eq, stripWidgets(ui), &channel, &ready, false, hooks, ui->scrollArea);
    // ready becomes true only after setUpStrip returns, so it is still false while the strip is
    // being set up.
    ready = true;
}

StereoView::~StereoView()
{
    // The strip is released first, while ui and its widget pointers are still valid.
    releaseStrip();
    delete ui;
}

void StereoView::showChannel(int ch)
{
    ready = false;
    setFocus(Qt::OtherFocusReason);
    // Only the stereo channel number replaces channel; any other ch loads the record of the
    // channel kept from before (33 at first), while the title and the 48 V button still follow ch.
    if (ch == kStereoChannel)
        channel = kStereoChannel;
    shown = true;
    eq.bind(AllData::InputRecordOf(channel));
    eq.takeChart();
    // Phantom power is never offered for the stereo input.
    ui->toolButton_48V->setVisible(ch <= kDigitalChannel);
    // The title counts stereo channels from one: ch 33 gives 1.
    ui->label_title->setText(QLabel::tr("立体声通道%1").arg(ch - 32));
    strip->load();
    eq.endDrawing();
    ready = true;
}

void StereoView::setSynchronized(int, int, int, int, int, int, int)
{
}

void StereoView::retranslateView()
{
    // The unsigned cast makes a negative channel fail too, so only 0 to kStereoChannel get a new
    // title and switch texts.
    if (unsigned(channel) <= unsigned(kStereoChannel)) {
        ui->label_title->setText(QLabel::tr("立体声通道%1").arg(channel - 32));
        strip->retranslateSwitches();
    }
    InputStrip::setCaptions(this, kCaptions);
    retranslateSendAndBandCaptions();
}

// The slots named after the form's widgets, in the form's order.
void StereoView::on_horizontalSlider_Gain_valueChanged(int value) { strip->edit(InputStrip::Gain, value); }
void StereoView::on_horizontalSlider_Start_time_Gate_valueChanged(int value) { strip->edit(InputStrip::GateAttack, value); }
void StereoView::on_horizontalSlider_release_Gate_valueChanged(int value) { strip->edit(InputStrip::GateRelease, value); }
void StereoView::on_horizontalSlider_Limiter_Gate_valueChanged(int value) { strip->edit(InputStrip::GateThreshold, value); }
void StereoView::on_horizontalSlider_Hold_valueChanged(int value) { strip->edit(InputStrip::GateHold, value); }
