/*
 * Drives the main output's parameter page. The constructor wires the form's widgets to the
 * record-editing slots, showChannel loads the record into the widgets, and each slot writes the
 * record and then sends a command pair through sendPair. The 31-band equaliser and the cut filters
 * live in the EqPage member, which sends through the same sendPair callback. The ready flag and
 * slider focus together keep programmatic widget updates from being sent back: showChannel clears
 * ready and takes the focus while it fills the widgets, and sliderMoved acts only when both allow
 * it.
 */
#include "mainoutputview.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QScrollBar>
#include <QSignalMapper>

#include "alldata.h"
#include "commandpair.h"
#include "globals.h"
#include "pagelooks.h"
#include "switchid.h"
#include "mainoutputviewform.h"

namespace {

const int kBands = 31;

QString msText(int ms)
{
    // Whole milliseconds: 251 becomes "251ms".
    return QString::number(ms) + QStringLiteral("ms");
}

QString delayText(int steps)
{
    // Each step is 0.3 ms, shown with one decimal: 10 steps gives "3.0ms", 7 gives "2.1ms".
    return QString::number(steps * 0.3, 'f', 1) + QStringLiteral("ms");
}

} // namespace

MainOutputView::MainOutputView(Chartview *chartView, QWidget *parent)
    : OutputChannelPage(parent)
    , ui(new Ui_MainOutputView)
    , chart(chartView)
    , eq(this, chartView, kBands, ready, [this](int type, int kind) { sendPair(type, kind); })
{
    // Trace lines carrying the source line number, printed before and after the form is built.
    qDebug().noquote() << QStringLiteral("[mainoutputview][%1] 经过").arg(__LINE__);
    ui->setupUi(this);
    qDebug().noquote() << QStringLiteral("[mainoutputview][%1] 经过").arg(__LINE__);

    eq.attachWidgets();
    eq.installFocusFilter(this);
    eq.installValidators();
    eq.dressCutCombos();
    eq.setCutTypeKinds(0, 1);

    // Has no parent, so the destructor deletes it; the ids let allButtonSlot_SW tell the three
    // switches apart.
    switchGroup = new QButtonGroup();
    switchGroup->addButton(ui->toolButton_eq_sw, SwitchId::EqSwitch);
    switchGroup->addButton(ui->toolButton_comp_sw, SwitchId::CompSwitch);
    switchGroup->addButton(ui->toolButton_Phase, SwitchId::Phase);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    sliderMapper = new QSignalMapper();
    gainEditMapper = new QSignalMapper();
    freqEditMapper = new QSignalMapper();
    qMapper = new QSignalMapper();
    // Each family pairs a mapper with the signal to watch and a getter for band b's widget in the
    // equaliser.
    const struct {
        QSignalMapper *mapper;
        const char *signal;
        QWidget *(*widget)(const EqPage &, int);
    } families[] = {
        {sliderMapper, SIGNAL(valueChanged(int)), [](const EqPage &e, int b) -> QWidget * { return e.bandSlider(b); }},
        {gainEditMapper, SIGNAL(editingFinished()), [](const EqPage &e, int b) -> QWidget * { return e.gainEdit(b); }},
        {freqEditMapper, SIGNAL(editingFinished()), [](const EqPage &e, int b) -> QWidget * { return e.freqEdit(b); }},
        {qMapper, SIGNAL(editingFinished()), [](const EqPage &e, int b) -> QWidget * { return e.qBox(b); }},
    };
    // Every band widget is mapped to its 0-based band number, so one slot per family learns which
    // band moved: when the gain edit of band 5 finishes, the call ends in all_LineEdit_DB_slot(4).
    for (const auto &family : families) {
        for (int b = 0; b < kBands; ++b) {
            QWidget *w = family.widget(eq, b);
            family.mapper->setMapping(w, b);
            connect(w, family.signal, family.mapper, SLOT(map()));
        }
    }
    connect(sliderMapper, SIGNAL(mapped(int)), this, SLOT(all_Slider_DB_slot(int)));
    connect(gainEditMapper, SIGNAL(mapped(int)), this, SLOT(all_LineEdit_DB_slot(int)));
    connect(freqEditMapper, SIGNAL(mapped(int)), this, SLOT(all_LineEdit_Freq_slot(int)));
    connect(qMapper, SIGNAL(mapped(int)), this, SLOT(all_DoubleSpinBox_Q_slot(int)));

    // ready turns true only after all the wiring, so sliderMoved drops any value change raised
    // while the page is being set up.
    recordIndex = 9;
    ready = true;

    ui->scrollArea->horizontalScrollBar()->setStyleSheet(QLatin1String(PageLooks::kPageScrollBar));
}

MainOutputView::~MainOutputView()
{
    // ui goes first, then the parentless group and mappers, which nothing else deletes.
    delete ui;
    delete switchGroup;
    delete sliderMapper;
    delete gainEditMapper;
    delete freqEditMapper;
    delete qMapper;
}

OutputRecord &MainOutputView::record() const
{
    // The method is const yet hands out a writable record, because the record lives in
    // outputRecords and not in the page.
    return outputRecords[recordIndex];
}

void MainOutputView::sendPair(int type, int kind)
{
    // The command channel follows from the record index, so the page and its record always address
    // the same output.
    const int channel = kFirstOutputChannel + recordIndex;
    CommandPair::send(this, &MainOutputView::CommunicationWrite, type, channel, kind);
}

// ---- operations of the container ------------------------------------------

void MainOutputView::showChannel(int channel)
{
    // Cleared first and set again only at the end, so the setValue calls below are not sent;
    // moving the focus to the page also makes every slider fail the focus test in sliderMoved.
    ready = false;
    setFocus(Qt::OtherFocusReason);
    // Only the main channel is loaded; any other channel returns here.
    if (channel != kMainChannel)
        return;
    recordIndex = 9;
    const OutputRecord &r = record();
    // Binding makes isBound true, which shownChannel and retranslateView read.
    eq.bind(&record());
    eq.takeChart(); // the graph is this page's now, both cut handles on
    ui->label_title->setText(QLabel::tr("主通道"));
    // Every band peaking: the main output has no shelving bands.
    eq.putCurve(eq.curve());
    showSwitch(SwitchId::EqSwitch);
    eq.showBands();
    eq.showCuts();
    ui->label_PAN->setText(AllData::PanText(r.pan));
    ui->horizontalSlider_Pan->setValue(r.pan);
    ui->label_Delay_L->setText(delayText(r.delayLeft));
    ui->horizontalSlider_Delay_L->setValue(r.delayLeft);
    ui->label_Delay_R->setText(delayText(r.delayRight));
    ui->horizontalSlider_Delay_R->setValue(r.delayRight);
    showSwitch(SwitchId::EqSwitch);
    showSwitch(SwitchId::CompSwitch);
    showSwitch(SwitchId::Phase);
    ui->horizontalSlider_Start_time->setValue(r.compAttack);
    // Attack 0-127 is scaled to 500 with integer division: 64 gives 32000 / 127 = 251, shown as
    // 251ms.
    ui->label_Start_time->setText(msText(r.compAttack * 500 / 127));
    ui->horizontalSlider_release->setValue(r.compRelease);
    // Release is scaled to 2000: 64 gives 128000 / 127 = 1007, shown as 1007ms.
    ui->label_release->setText(msText(r.compRelease * 2000 / 127));
    ui->horizontalSlider_Limiter->setValue(r.compThreshold);
    ui->label_Limiter->setText(AllData::ThresholdText(r.compThreshold));
    ui->horizontalSlider_ratio->setValue(r.compRatio);
    ui->label_ratio->setText(AllData::RatioText(r.compRatio));
    eq.endDrawing();
    ready = true;
}





// ---- focus and language ----------------------------------------------------

void MainOutputView::retranslateView()
{
    ui->label_title->setText(QLabel::tr("主输出通道"));
    ui->label_T_EQ->setText(QLabel::tr("均衡器"));
    ui->label_T_COMP->setText(QLabel::tr("压限器"));
    ui->label_T_GAIN->setText(QLabel::tr("增益(dB)："));
    ui->label_T_FREQ->setText(QLabel::tr("频率(Hz)："));
    ui->label_T_Q->setText(QLabel::tr("Q："));
    ui->label_T_ATTACK->setText(QLabel::tr("启动时间："));
    ui->label_T_RATIO->setText(QLabel::tr("压缩比率："));
    ui->label_T_RELEASE->setText(QLabel::tr("释放时间："));
    ui->label_T_LIMIT->setText(QLabel::tr("压缩阀值："));
    ui->label_T_HPF->setText(QLabel::tr("高通："));
    ui->label_T_LPF->setText(QLabel::tr("低通："));
    ui->label_T_DELAY_L->setText(QLabel::tr("延时-左："));
    ui->label_T_DELAY_R->setText(QLabel::tr("延时-右："));
    ui->label_T_PAN->setText(QLabel::tr("声像："));
    // The switches name their state in the new language too; before the page
    // has loaded the main output they keep the form's look.
    if (eq.isBound()) {
        showSwitch(SwitchId::EqSwitch);
        showSwitch(SwitchId::CompSwitch);
        showSwitch(SwitchId::Phase);
    }
}

// ---- shared by the slots ---------------------------------------------------

void MainOutputView::showSwitch(int id)
{
    const OutputRecord &r = record();
    switch (id) {
    case SwitchId::EqSwitch: {
        // The style routine returns the bypass state, which reaches the graph only while the
        // equaliser currently shows one.
        const int bypass = AllData::SetEqSwitchStyle(r.eqSwitch, ui->toolButton_eq_sw);
        if (Chartview *shown = eq.shownChart())
            shown->setBypass(bypass);
        break;
    }
    case SwitchId::CompSwitch:
        AllData::SetSwitchStyle(r.compSwitch, ui->toolButton_comp_sw);
        break;
    case SwitchId::Phase:
        // Inverted shows dark, normal lit.
        ui->toolButton_Phase->setText(r.phase != 0 ? QLabel::tr("反相") : QLabel::tr("正相"));
        // Lit only while the phase is 0.
        PageLooks::setOnOff(ui->toolButton_Phase, r.phase == 0);
        break;
    default:
        break;
    }
}

void MainOutputView::sliderMoved(QWidget *slider, qint32 &field, int value, QLabel *label, const QString &text,
                                 int type, int kind)
{
    // Only the user's own move counts: the slider holds the focus.
    if (!ready || !slider->hasFocus())
        return;
    field = value;
    label->setText(text);
    sendPair(type, kind);
}

// ---- parameter slots -------------------------------------------------------





void MainOutputView::allButtonSlot_SW(int num)
{
    OutputRecord &r = record();
    switch (num) {
    case SwitchId::EqSwitch:
        // The EQ and compressor switches toggle between 0 and 1.
        r.eqSwitch = r.eqSwitch == 0 ? 1 : 0;
        sendPair(ParamType::EqSwitch, -1);
        break;
    case SwitchId::CompSwitch:
        r.compSwitch = r.compSwitch == 0 ? 1 : 0;
        sendPair(ParamType::CompSwitch, -1);
        break;
    case SwitchId::Phase:
        // Phase toggles between 0 and 127, not 1; showSwitch treats any non-zero value as
        // inverted.
        r.phase = r.phase == 0 ? 127 : 0;
        sendPair(ParamType::Phase, -1);
        break;
    default:
        break;
    }
    // The button look follows the new value; an unknown id changes nothing in the record and
    // nothing on screen.
    showSwitch(num);
}

void MainOutputView::on_horizontalSlider_Start_time_valueChanged(int value)
{
    // All four compressor sliders send the same Comp command with kind -1; the label uses the same
    // scaling as showChannel.
    sliderMoved(ui->horizontalSlider_Start_time, record().compAttack, value, ui->label_Start_time,
                msText(value * 500 / 127), ParamType::Comp, -1);
}

void MainOutputView::on_horizontalSlider_release_valueChanged(int value)
{
    sliderMoved(ui->horizontalSlider_release, record().compRelease, value, ui->label_release,
                msText(value * 2000 / 127), ParamType::Comp, -1);
}

void MainOutputView::on_horizontalSlider_Limiter_valueChanged(int value)
{
    sliderMoved(ui->horizontalSlider_Limiter, record().compThreshold, value, ui->label_Limiter,
                AllData::ThresholdText(value), ParamType::Comp, -1);
}

void MainOutputView::on_horizontalSlider_ratio_valueChanged(int value)
{
    sliderMoved(ui->horizontalSlider_ratio, record().compRatio, value, ui->label_ratio, AllData::RatioText(value),
                ParamType::Comp, -1);
}




void MainOutputView::on_horizontalSlider_Pan_valueChanged(int value)
{
    sliderMoved(ui->horizontalSlider_Pan, record().pan, value, ui->label_PAN, AllData::PanText(value), ParamType::Pan,
                -1);
}

void MainOutputView::on_horizontalSlider_Delay_L_valueChanged(int value)
{
    // Left and right delays share ParamType::Delay and differ only by kind: 0 for left, 1 for
    // right.
    sliderMoved(ui->horizontalSlider_Delay_L, record().delayLeft, value, ui->label_Delay_L, delayText(value),
                ParamType::Delay, 0);
}

void MainOutputView::on_horizontalSlider_Delay_R_valueChanged(int value)
{
    sliderMoved(ui->horizontalSlider_Delay_R, record().delayRight, value, ui->label_Delay_R, delayText(value),
                ParamType::Delay, 1);
}

// Empty body: a call changes neither the record nor the widgets.
void MainOutputView::setSynchronized(int, int, int, int, int, int, int)
{
}
