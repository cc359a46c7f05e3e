/*
 * Loads the digital input's record into its page. The EQ section draws it on the shared graph, and
 * the shared input strip fills and sends the rest. While ready is down, the slots send nothing.
 * showChannel lowers it, binds or unbinds the record, loads the widgets and then raises it, so
 * loading never echoes commands back to the mixer.
 */
#include "digitalview.h"

#include <QEvent>
#include <QLabel>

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

// The EQ section has five bands and sends its command pairs through the strip. ready is raised
// only after setup, so signals fired while setupUi builds the widgets send nothing.
DigitalView::DigitalView(Chartview *chartView, QWidget *parent)
    : InputStripPage(parent)
    , ui(new Ui_DigitalView)
    , chart(chartView)
    , eq(this, chartView, 5, ready, [this](int type, int kind) { strip->sendPair(type, kind); })
{
    ui->setupUi(this);
    InputStrip::Hooks hooks;
    // The strip asks this hook whether a record is bound before it acts.
    hooks.hasChannel = [this] { return shown; };
    setUpStrip(&eq, InputStrip::commonWidgets(*ui), &channel, &ready, false, hooks, ui->scrollArea);
    ready = true;
}

DigitalView::~DigitalView()
{
    releaseStrip();
    delete ui;
}

void DigitalView::showChannel(int ch)
{
    // Lowered first, so the values loaded below send no commands.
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
    // Drawing is held from takeChart until endDrawing, which comes after the strip has loaded the
    // rest.
    eq.takeChart();
    ui->label_title->setText(QLabel::tr("数字通道"));
    strip->load();
    eq.endDrawing();
    ready = true;
}

void DigitalView::setSynchronized(int, int, int, int, int, int, int)
{
}

void DigitalView::retranslateView()
{
    // Switch texts are redone only while the page holds the digital channel.
    if (channel == kDigitalChannel)
        strip->retranslateSwitches();
    InputStrip::setCaptions(this, kCaptions);
}
