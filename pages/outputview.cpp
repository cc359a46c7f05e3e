/*
 * Drives the group output page. On each group switch it loads the shown group's record into the
 * delay, frequency shift and compressor sliders. When the user moves a slider, it writes the
 * record field, refreshes the value label and sends the parameter. The slider table ties each
 * slider and label, found by object name, to a record field, a text formatter and a command type.
 * The bus object supplies the record, title, common widgets and sending, while the copy menu sends
 * the shown group to one of the other groups.
 */
#include "outputview.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

#include "alldata.h"
#include "commandpair.h"
#include "globals.h"
#include "outputviewform.h"

namespace {

QString delayText(int value)
{
    // One step is 0.3 ms, shown with one decimal: 10 gives "3.0ms", 7 gives "2.1ms".
    return QString::number(value * 0.3, 'f', 1) + QStringLiteral("ms");
}

QString attackText(int value)
{
    // Integer maths, multiplying before dividing: 127 gives 500ms, 64 gives 251ms because
    // 32000/127 is truncated.
    return QString::number(value * 500 / 127) + QStringLiteral("ms");
}

QString releaseText(int value)
{
    return QString::number(value * 2000 / 127) + QStringLiteral("ms");
}

// The channel and compressor sliders: the field each writes, its value
// label and text, and the command that carries it. Loading sets them in
// this order; the right delay, hidden on every group, is not loaded.
struct ChannelSlider {
    const char *slider;
    const char *label;
    int32_t OutputRecord::*field;
    QString (*text)(int);
    // type and kind are the two arguments of bus.send; kind is 0 or 1 for the left and right delay
    // and -1 for every other row.
    int type;
    int kind;
};

// Indexes kChannelSliders, so both must keep the same order; DelayRight sits last so the loading
// loop can stop just before it.
enum { Delay, Mf, Attack, Release, Threshold, Ratio, DelayRight, ChannelSliderCount };

const ChannelSlider kChannelSliders[ChannelSliderCount] = {
    {"horizontalSlider_Delay", "label_Delay", &OutputRecord::delayLeft, delayText, ParamType::Delay, 0},
    {"horizontalSlider_MF", "label_MF", &OutputRecord::mf, AllData::MfText, ParamType::Mf, -1},
    {"horizontalSlider_Start_time", "label_Start_time", &OutputRecord::compAttack, attackText, ParamType::Comp, -1},
    {"horizontalSlider_release", "label_release", &OutputRecord::compRelease, releaseText, ParamType::Comp, -1},
    {"horizontalSlider_Limiter", "label_Limiter", &OutputRecord::compThreshold, AllData::ThresholdText,
     ParamType::Comp, -1},
    {"horizontalSlider_ratio", "label_ratio", &OutputRecord::compRatio, AllData::RatioText, ParamType::Comp, -1},
    {"horizontalSlider_Delay_R", "label_Delay_R", &OutputRecord::delayRight, delayText, ParamType::Delay, 1},
};

// The captions only this page has (BusPage sets the common ones).
struct Caption {
    const char *widget;
    const char *source;
};

const Caption kCaptions[] = {
    {"label_T_COMP", QT_TRANSLATE_NOOP("QLabel", "压限器")},
    {"label_T_ATTACK", QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
    {"label_T_RATIO", QT_TRANSLATE_NOOP("QLabel", "压缩比率：")},
    {"label_T_RELEASE", QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
    {"label_T_LIMIT", QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
    {"label_T_MF", QT_TRANSLATE_NOOP("QLabel", "移频")},
};

enum { kGroups = 4 };

} // namespace

// setupUi must precede bus.setUp, which is handed widgets from the tree; ready turns true only
// after the copy menu exists.
OutputView::OutputView(Chartview *chartView, QWidget *parent)
    : OutputChannelPage(parent)
    , ui(new Ui_OutputView)
    , chart(chartView)
    , bus(this, ui, chartView, 0, kGroups - 1, busIndex, ready,
          [this](const QByteArray &reply, const QByteArray &frame) { emit CommunicationWrite(reply, frame); })
{
    ui->setupUi(this);
    bus.setUp(ui->toolButton_comp_sw, switchGroup, sliderMapper, gainEditMapper, freqEditMapper, qMapper);
    buildCopyMenu();
    ready = true;
    bus.dressScrollBar();
}

OutputView::~OutputView()
{
    delete ui;
}

void OutputView::showChannel(int ch)
{
    // The old index is kept because busIndex names the new group afterwards; if beginLoading
    // refuses, nothing is loaded and the menu stays as it was.
    const int shown = busIndex;
    if (!bus.beginLoading(ch, [this] { updateTitle(); }))
        return;
    // Re-enables the previous group's entry when it was a valid group and disables the new one's,
    // since a group cannot copy to itself.
    if (shown >= 0 && shown < kGroups)
        copyActions[shown]->setEnabled(true);
    copyActions[busIndex]->setEnabled(false);
    ui->horizontalSlider_Delay_R->hide();
    ui->label_Delay_R->hide();
    ui->label_T_DELAY_R->hide();
    for (int row = 0; row < DelayRight; ++row)
        showChannelSlider(row);
    bus.finishLoading();
}

void OutputView::updateTitle()
{
    if (!bus.isShown())
        return;
    // Groups are shown one-based: busIndex 2 puts 3 into %1.
    bus.showTitle(QLabel::tr("编组输出%1").arg(busIndex + 1));
    ui->label_T_DELAY->setText(QLabel::tr("延时："));
}

void OutputView::setSynchronized(int, int, int, int, int, int, int)
{
}

void OutputView::buildCopyMenu()
{
    // The old menu may be open right now (a language change from the mixer):
    // it goes once control is back in the event loop.
    if (copyMenu)
        copyMenu->deleteLater();
    copyMenu = new QMenu(this);
    const QString entry = QLabel::tr("复制到") + QLabel::tr("编组");
    for (int n = 1; n <= kGroups; ++n)
        copyActions[n - 1] = copyMenu->addAction(entry + QString::number(n));
    ui->toolButton_Copy->setMenu(copyMenu);
    ui->toolButton_Copy->setPopupMode(QToolButton::InstantPopup);
    connect(copyMenu, SIGNAL(triggered(QAction*)), this, SLOT(CopyMenu_slot(QAction*)));
}

void OutputView::CopyMenu_slot(QAction *action)
{
    int target = -1;
    for (int i = 0; i < kGroups; ++i) {
        if (action && copyActions[i] == action)
            target = i;
    }
    // The frame takes its source from currentChannel: it must be the group
    // on show. A frame the mixer would never confirm must not disable the
    // interface.
    if (target < 0 || !bus.isShown() || target == busIndex || currentChannel != kFirstOutputChannel + busIndex)
        return;
    // Only a pair that is really written disables the interface.
    const auto write = [this, target](const QByteArray &reply, const QByteArray &frame) {
        emit interfaceEnabled(false);
        copyTarget = target;
        emit CommunicationWrite(reply, frame);
    };
    // Example: with group 1 shown (busIndex 0) and the third entry chosen, target is 2 and the
    // copy command carries 2.
    CommandPair::send(write, ParamType::Command, CommandByte::Copy, target);
}

void OutputView::retranslateView()
{
    updateTitle();
    buildCopyMenu();
    // buildCopyMenu left every entry enabled, so the shown group's entry is disabled again;
    // without a shown group there is no record to restyle the switch from.
    if (bus.isShown()) {
        copyActions[busIndex]->setEnabled(false);
        AllData::SetSwitchStyle(bus.record()->compSwitch, ui->toolButton_comp_sw);
    }
    bus.retranslateCommon();
    // QT_TRANSLATE_NOOP only marks the sources in context QLabel; QLabel::tr translates them here,
    // and a caption whose widget is absent is skipped.
    for (const Caption &c : kCaptions) {
        if (auto *label = findChild<QLabel *>(QLatin1String(c.widget)))
            label->setText(QLabel::tr(c.source));
    }
}

void OutputView::showChannelSlider(int row)
{
    const ChannelSlider &s = kChannelSliders[row];
    const OutputRecord *r = bus.record();
    auto *slider = findChild<QSlider *>(QLatin1String(s.slider));
    auto *label = findChild<QLabel *>(QLatin1String(s.label));
    // With no record, or if the named slider or label cannot be found, the row is left untouched.
    if (!r || !slider || !label)
        return;
    // setValue may emit valueChanged, but channelSliderMoved returns unless the slider has focus,
    // so loading sends nothing.
    slider->setValue(r->*s.field);
    label->setText(s.text(r->*s.field));
}

void OutputView::channelSliderMoved(int row, int value)
{
    const ChannelSlider &s = kChannelSliders[row];
    OutputRecord *r = bus.record();
    auto *slider = findChild<QSlider *>(QLatin1String(s.slider));
    // The focus test separates a user's move from programmatic setValue calls; only a user's move
    // reaches the record and the bus.
    if (!r || !slider || !slider->hasFocus())
        return;
    // Example: attack moved to 127 stores 127 in compAttack, shows "500ms" and sends
    // ParamType::Comp with kind -1.
    r->*s.field = value;
    if (auto *label = findChild<QLabel *>(QLatin1String(s.label)))
        label->setText(s.text(value));
    bus.send(s.type, s.kind);
}

void OutputView::allButtonSlot_SW(int num) { bus.toggleSwitch(num); }
void OutputView::on_horizontalSlider_Start_time_valueChanged(int value) { channelSliderMoved(Attack, value); }
void OutputView::on_horizontalSlider_release_valueChanged(int value) { channelSliderMoved(Release, value); }
void OutputView::on_horizontalSlider_Limiter_valueChanged(int value) { channelSliderMoved(Threshold, value); }
void OutputView::on_horizontalSlider_ratio_valueChanged(int value) { channelSliderMoved(Ratio, value); }
void OutputView::on_horizontalSlider_Delay_valueChanged(int value) { channelSliderMoved(Delay, value); }
void OutputView::on_horizontalSlider_MF_valueChanged(int value) { channelSliderMoved(Mf, value); }
void OutputView::on_horizontalSlider_Delay_R_valueChanged(int value) { channelSliderMoved(DelayRight, value); }
