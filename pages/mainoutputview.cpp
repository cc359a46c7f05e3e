#include "mainoutputview.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QDebug>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QScrollBar>
#include <QSignalMapper>

#include "alldata.h"
#include "dlistview.h"
#include "globals.h"
#include "itemdelegate.h"
#include "ui_mainoutputview.h"

namespace {

const int kBands = 31;
enum SwitchId { EqSwitchId = 100, CompSwitchId = 101, PhaseId = 102 };
const int kLowCutItem = 100;
const int kHighCutItem = 200;

const char kListSheet[] =
    "QListView{border:1px solid rgb(0, 160, 230); background-color: rgba(0, 160, 230,230);color:rgb(255,255,255)}";
const char kScrollBarSheet[] =
    "QScrollBar:horizontal {border: 0px;background-color: rgb(60, 60,60);height: 12px;}"
    "QScrollBar::handle:horizontal {background: rgb(125,75,53);margin: 1px 0px 0px 0px;border:1px solid rgb(20,20,20);"
    "border-radius:2px;min-width: 20px;}"
    "QScrollBar::handle:horizontal:hover{background: rgb(105,65,40);}"
    "QScrollBar::add-line:horizontal {border: 0px;background-color: rgb(255, 255, 255,0);width: 10px;"
    "subcontrol-position: right;subcontrol-origin: margin;}"
    "QScrollBar::sub-line:horizontal {border:0px;background-color: rgb(255, 255, 255,0);width: 20px;"
    "subcontrol-position: left;subcontrol-origin: margin;}"
    "QScrollBar:left-arrow:horizontal, QScrollBar::right-arrow:horizontal {border: 0px;width: 3px;height: 3px;}"
    "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}";
const char kPhaseInvertedSheet[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(150,150,150);"
    "    background-color: rgb(83, 26, 26,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";
const char kPhaseNormalSheet[] =
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid rgb(50,50,50);"
    "    background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";

QString msText(int ms)
{
    return QString::number(ms) + QStringLiteral("ms");
}

QString delayText(int steps)
{
    return QString::number(steps * 0.3, 'f', 1) + QStringLiteral("ms");
}

QString hzText(double hz)
{
    return QString::number(hz, 'g', 6) + QStringLiteral("Hz");
}

} // namespace

MainOutputView::MainOutputView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_MainOutputView)
    , chart(chartView)
{
    qDebug().noquote() << QStringLiteral("[mainoutputview][%1] 经过").arg(__LINE__);
    ui->setupUi(this);
    qDebug().noquote() << QStringLiteral("[mainoutputview][%1] 经过").arg(__LINE__);

    for (int b = 0; b < kBands; ++b)
        ui->band(b).gain->installEventFilter(this);
    ui->horizontalSlider_LCut->installEventFilter(this);
    ui->horizontalSlider_HCut->installEventFilter(this);

    auto *gainValidator = new QDoubleValidator(-99999, 99999, 1, this);
    gainValidator->setNotation(QDoubleValidator::StandardNotation);
    auto *freqValidator = new QIntValidator(0, 99999, this);
    for (int b = 0; b < kBands; ++b) {
        ui->band(b).gainEdit->setValidator(gainValidator);
        ui->band(b).freqEdit->setValidator(freqValidator);
    }

    for (DComboBox *combo : {ui->comboBox_L, ui->comboBox_H}) {
        auto *view = new DListView();
        combo->setView(view);
        if (QWidget *popup = view->parentWidget()) {
            popup->setAttribute(Qt::WA_TranslucentBackground);
            popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        }
        view->setStyleSheet(QLatin1String(kListSheet));
        view->setItemDelegate(new ItemDelegate());
    }

    switchGroup = new QButtonGroup();
    switchGroup->addButton(ui->toolButton_eq_sw, EqSwitchId);
    switchGroup->addButton(ui->toolButton_comp_sw, CompSwitchId);
    switchGroup->addButton(ui->toolButton_Phase, PhaseId);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    gainSliderMapper = new QSignalMapper();
    gainEditMapper = new QSignalMapper();
    freqEditMapper = new QSignalMapper();
    qMapper = new QSignalMapper();
    for (int b = 0; b < kBands; ++b) {
        const Ui_MainOutputView::Band w = ui->band(b);
        gainSliderMapper->setMapping(w.gain, b);
        connect(w.gain, SIGNAL(valueChanged(int)), gainSliderMapper, SLOT(map()));
        gainEditMapper->setMapping(w.gainEdit, b);
        connect(w.gainEdit, SIGNAL(editingFinished()), gainEditMapper, SLOT(map()));
        freqEditMapper->setMapping(w.freqEdit, b);
        connect(w.freqEdit, SIGNAL(editingFinished()), freqEditMapper, SLOT(map()));
        qMapper->setMapping(w.q, b);
        connect(w.q, SIGNAL(editingFinished()), qMapper, SLOT(map()));
    }
    connect(gainSliderMapper, SIGNAL(mapped(int)), this, SLOT(all_Slider_DB_slot(int)));
    connect(gainEditMapper, SIGNAL(mapped(int)), this, SLOT(all_LineEdit_DB_slot(int)));
    connect(freqEditMapper, SIGNAL(mapped(int)), this, SLOT(all_LineEdit_Freq_slot(int)));
    connect(qMapper, SIGNAL(mapped(int)), this, SLOT(all_DoubleSpinBox_Q_slot(int)));

    recordIndex = 9;
    ready = true;

    ui->scrollArea->horizontalScrollBar()->setStyleSheet(QLatin1String(kScrollBarSheet));
}

MainOutputView::~MainOutputView()
{
    delete ui;
    delete switchGroup;
    delete gainSliderMapper;
    delete gainEditMapper;
    delete freqEditMapper;
    delete qMapper;
}

OutputRecord &MainOutputView::record() const
{
    return outputRecords[recordIndex];
}

bool MainOutputView::onShow() const
{
    return chart && loadedChannel == kMainChannel && currentChannel == kMainChannel;
}

void MainOutputView::sendPair(int type, int kind)
{
    const int channel = kFirstOutputChannel + recordIndex;
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, kind, -1),
                            AllData::ParamCommand(type, channel, kind, -1));
}

// ---- operations of the container ------------------------------------------

void MainOutputView::showChannel(int channel)
{
    ready = false;
    setFocus(Qt::OtherFocusReason);
    if (channel != kMainChannel)
        return;
    recordIndex = 9;
    loadedChannel = kMainChannel;
    const OutputRecord &r = record();
    if (onShow())
        chart->setCutHandlesEnabled(1);
    ui->label_title->setText(QLabel::tr("主通道"));
    if (onShow()) {
        chart->setHighCutVisible(true);
        chart->setLowCutVisible(true);
        EqCurveBlock block{};
        putBands(block);
        block.lowCutFreq = float(AllData::IndexToFreq(r.lowCutFreq));
        block.highCutFreq = float(AllData::IndexToFreq(r.highCutFreq));
        block.lowCutType = r.lowCutType;
        block.highCutType = r.highCutType;
        block.bandCount = kBands; // all peaking: the main output has no shelving bands
        chart->setDrawEnabled(false);
        chart->setCurveBlock(block);
    }
    showSwitch(EqSwitchId);
    showBands();
    ui->label_LCut->setText(hzText(AllData::IndexToFreq(r.lowCutFreq)));
    ui->label_HCut->setText(hzText(AllData::IndexToFreq(r.highCutFreq)));
    if (onShow()) {
        ui->horizontalSlider_LCut->setValue(chart->cutHandlePos(0));
        ui->horizontalSlider_HCut->setValue(chart->cutHandlePos(1));
    }
    ui->comboBox_L->setCurrentIndex(r.lowCutType);
    if (onShow())
        chart->setLowCutType(r.lowCutType);
    ui->comboBox_H->setCurrentIndex(r.highCutType);
    if (onShow())
        chart->setHighCutType(r.highCutType);
    ui->label_PAN->setText(AllData::PanText(r.pan));
    ui->horizontalSlider_Pan->setValue(r.pan);
    ui->label_Delay_L->setText(delayText(r.delayLeft));
    ui->horizontalSlider_Delay_L->setValue(r.delayLeft);
    ui->label_Delay_R->setText(delayText(r.delayRight));
    ui->horizontalSlider_Delay_R->setValue(r.delayRight);
    showSwitch(EqSwitchId);
    showSwitch(CompSwitchId);
    showSwitch(PhaseId);
    ui->horizontalSlider_Start_time->setValue(r.compAttack);
    ui->label_Start_time->setText(msText(r.compAttack * 500 / 127));
    ui->horizontalSlider_release->setValue(r.compRelease);
    ui->label_release->setText(msText(r.compRelease * 2000 / 127));
    ui->horizontalSlider_Limiter->setValue(r.compThreshold);
    ui->label_Limiter->setText(AllData::ThresholdText(r.compThreshold));
    ui->horizontalSlider_ratio->setValue(r.compRatio);
    ui->label_ratio->setText(AllData::RatioText(r.compRatio));
    if (onShow())
        chart->setDrawEnabled(true);
    ready = true;
}

void MainOutputView::refreshFromData()
{
    // Nothing is loaded before the page has shown the main output, and the
    // graph belongs to whichever page is on show.
    if (loadedChannel != kMainChannel)
        return;
    ready = false;
    if (onShow()) {
        EqCurveBlock block = chart->curveBlock();
        putBands(block);
        chart->setDrawEnabled(false);
        chart->setCurveBlock(block);
    }
    showBands();
    if (onShow())
        chart->setDrawEnabled(true);
    ready = true;
}

void MainOutputView::putBands(EqCurveBlock &block) const
{
    const OutputRecord &r = record();
    for (int b = 0; b < kBands; ++b) {
        block.freq[b] = float(AllData::IndexToFreq(r.eqFreq[b]));
        block.gain[b] = AllData::IndexToDb(r.eqGain[b]);
        // A Q the box cannot show (0 or less from the mixer or a file) is
        // drawn at the box's minimum; the record keeps it.
        const float q = r.eqQ[b] / 10.0f;
        block.q[b] = q > 0 ? q : float(ui->band(b).q->minimum());
        block.shape[b] = 0;
    }
}

void MainOutputView::showBands()
{
    const OutputRecord &r = record();
    for (int b = 0; b < kBands; ++b) {
        showBandGain(b, AllData::IndexToDb(r.eqGain[b]));
        showBandFreq(b, float(AllData::IndexToFreq(r.eqFreq[b])));
        showBandQ(b, r.eqQ[b] / 10.0f);
    }
}

void MainOutputView::selectBand(int band)
{
    if (band >= 0 && band < kBands)
        ui->band(band).gain->setFocus(Qt::OtherFocusReason);
}

void MainOutputView::applyEqParam(GEQ_Param param)
{
    // An edit on the graph belongs to the page on show.
    if (!onShow())
        return;
    ready = false;
    OutputRecord &r = record();
    const int band = param.band;
    if (band >= 0 && band < kBands) {
        r.eqFreq[band] = AllData::FreqToIndex(param.freq);
        r.eqGain[band] = AllData::DbToIndex(param.gain);
        r.eqQ[band] = int(param.q * 10);
        applyBandGain(band, false);
        applyBandFreq(band, param.freq, false);
        applyBandQ(band, param.q, false);
    } else if (band == kLowCutItem) {
        r.lowCutFreq = AllData::FreqToIndex(param.freq);
        ui->horizontalSlider_LCut->setValue(chart->cutHandlePos(0));
        ui->label_LCut->setText(QString::number(param.freq) + QStringLiteral("Hz"));
        sendPair(ParamType::LowCutFreq, -1);
    } else if (band == kHighCutItem) {
        r.highCutFreq = AllData::FreqToIndex(param.freq);
        ui->horizontalSlider_HCut->setValue(chart->cutHandlePos(1));
        ui->label_HCut->setText(QString::number(param.freq) + QStringLiteral("Hz"));
        sendPair(ParamType::HighCutFreq, -1);
    }
    ready = true;
}

void MainOutputView::updateCutLabels()
{
    if (!onShow())
        return;
    ready = false;
    const OutputRecord &r = record();
    ui->label_LCut->setText(QString::number(AllData::IndexToFreq(r.lowCutFreq)) + QStringLiteral("Hz"));
    ui->label_HCut->setText(QString::number(AllData::IndexToFreq(r.highCutFreq)) + QStringLiteral("Hz"));
    ui->horizontalSlider_LCut->setValue(chart->cutHandlePos(0));
    ui->horizontalSlider_HCut->setValue(chart->cutHandlePos(1));
    ready = true;
}

// ---- focus and language ----------------------------------------------------

bool MainOutputView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && onShow()) {
        int item = -1;
        if (watched == ui->horizontalSlider_LCut)
            item = kLowCutItem;
        else if (watched == ui->horizontalSlider_HCut)
            item = kHighCutItem;
        for (int b = 0; b < kBands && item < 0; ++b)
            if (watched == ui->band(b).gain)
                item = b;
        if (item >= 0 && chart->selectedItem() != item)
            chart->selectItem(item);
    }
    return false;
}

void MainOutputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateView();
    else
        QWidget::changeEvent(event);
}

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
    if (loadedChannel == kMainChannel) {
        showSwitch(EqSwitchId);
        showSwitch(CompSwitchId);
        showSwitch(PhaseId);
    }
}

// ---- shared by the slots ---------------------------------------------------

void MainOutputView::showSwitch(int id)
{
    const OutputRecord &r = record();
    switch (id) {
    case EqSwitchId: {
        const int bypass = AllData::SetEqSwitchStyle(r.eqSwitch, ui->toolButton_eq_sw);
        if (onShow())
            chart->setBypass(bypass);
        break;
    }
    case CompSwitchId:
        AllData::SetSwitchStyle(r.compSwitch, ui->toolButton_comp_sw);
        break;
    case PhaseId:
        if (r.phase != 0) {
            ui->toolButton_Phase->setText(QLabel::tr("反相"));
            ui->toolButton_Phase->setStyleSheet(QLatin1String(kPhaseInvertedSheet));
        } else {
            ui->toolButton_Phase->setText(QLabel::tr("正相"));
            ui->toolButton_Phase->setStyleSheet(QLatin1String(kPhaseNormalSheet));
        }
        break;
    default:
        break;
    }
}

void MainOutputView::showBandGain(int band, float dB)
{
    const Ui_MainOutputView::Band w = ui->band(band);
    if (!w.gain)
        return;
    w.gainEdit->setText(QString::number(dB, 'f', 1));
    w.gain->setValue(record().eqGain[band]);
}

void MainOutputView::showBandFreq(int band, float hz)
{
    if (QLineEdit *edit = ui->band(band).freqEdit)
        edit->setText(QString::number(hz, 'g', 6));
}

void MainOutputView::showBandQ(int band, float q)
{
    if (DDoubleSpinBox *box = ui->band(band).q)
        box->setValue(q);
}

void MainOutputView::applyBandGain(int band, bool toChart)
{
    if (band < 0 || band >= kBands)
        return;
    if (onShow() && chart->selectedItem() != band)
        chart->selectItem(band);
    const float dB = AllData::IndexToDb(record().eqGain[band]);
    if (toChart && onShow())
        chart->setSelectedGain(dB);
    showBandGain(band, dB);
    sendPair(ParamType::EqBand, band);
}

void MainOutputView::applyBandFreq(int band, int hz, bool toChart)
{
    if (band < 0 || band >= kBands)
        return;
    if (onShow() && chart->selectedItem() != band)
        chart->selectItem(band);
    if (toChart && onShow())
        chart->setSelectedFreq(hz);
    showBandFreq(band, hz);
    sendPair(ParamType::EqBand, band);
}

void MainOutputView::applyBandQ(int band, float q, bool toChart)
{
    if (band < 0 || band >= kBands)
        return;
    if (onShow() && chart->selectedItem() != band)
        chart->selectItem(band);
    if (toChart && onShow())
        chart->setSelectedQ(q);
    showBandQ(band, q);
    sendPair(ParamType::EqBand, band);
}

bool MainOutputView::userMoved(QWidget *slider) const
{
    return ready && slider->hasFocus();
}

// ---- parameter slots -------------------------------------------------------

void MainOutputView::on_comboBox_L_currentIndexChanged(int index)
{
    if (!ready || index < 0)
        return;
    record().lowCutType = index;
    if (onShow())
        chart->setLowCutType(index);
    sendPair(ParamType::LowCutType, 0);
}

void MainOutputView::on_comboBox_H_currentIndexChanged(int index)
{
    if (!ready || index < 0)
        return;
    record().highCutType = index;
    if (onShow())
        chart->setHighCutType(index);
    sendPair(ParamType::HighCutType, 1);
}

void MainOutputView::on_horizontalSlider_LCut_valueChanged(int value)
{
    if (!ready || !onShow())
        return;
    if (chart->selectedItem() != kLowCutItem)
        chart->selectItem(kLowCutItem);
    const int hz = chart->setCutFromSlider(0, value);
    ui->label_LCut->setText(QString::number(hz) + QStringLiteral("Hz"));
    record().lowCutFreq = AllData::FreqToIndex(hz);
    sendPair(ParamType::LowCutFreq, 0);
}

void MainOutputView::on_horizontalSlider_HCut_valueChanged(int value)
{
    if (!ready || !onShow())
        return;
    if (chart->selectedItem() != kHighCutItem)
        chart->selectItem(kHighCutItem);
    const int hz = chart->setCutFromSlider(1, value);
    ui->label_HCut->setText(QString::number(hz) + QStringLiteral("Hz"));
    record().highCutFreq = AllData::FreqToIndex(hz);
    sendPair(ParamType::HighCutFreq, 1);
}

void MainOutputView::allButtonSlot_SW(int num)
{
    OutputRecord &r = record();
    switch (num) {
    case EqSwitchId:
        r.eqSwitch = r.eqSwitch == 0 ? 1 : 0;
        sendPair(ParamType::EqSwitch, -1);
        break;
    case CompSwitchId:
        r.compSwitch = r.compSwitch == 0 ? 1 : 0;
        sendPair(ParamType::CompSwitch, -1);
        break;
    case PhaseId:
        r.phase = r.phase == 0 ? 127 : 0;
        sendPair(ParamType::Phase, -1);
        break;
    default:
        break;
    }
    showSwitch(num);
}

void MainOutputView::on_horizontalSlider_Start_time_valueChanged(int value)
{
    if (!userMoved(ui->horizontalSlider_Start_time))
        return;
    record().compAttack = value;
    ui->label_Start_time->setText(msText(value * 500 / 127));
    sendPair(ParamType::Comp, -1);
}

void MainOutputView::on_horizontalSlider_release_valueChanged(int value)
{
    if (!userMoved(ui->horizontalSlider_release))
        return;
    record().compRelease = value;
    ui->label_release->setText(msText(value * 2000 / 127));
    sendPair(ParamType::Comp, -1);
}

void MainOutputView::on_horizontalSlider_Limiter_valueChanged(int value)
{
    if (!userMoved(ui->horizontalSlider_Limiter))
        return;
    record().compThreshold = value;
    ui->label_Limiter->setText(AllData::ThresholdText(value));
    sendPair(ParamType::Comp, -1);
}

void MainOutputView::on_horizontalSlider_ratio_valueChanged(int value)
{
    if (!userMoved(ui->horizontalSlider_ratio))
        return;
    record().compRatio = value;
    ui->label_ratio->setText(AllData::RatioText(value));
    sendPair(ParamType::Comp, -1);
}

void MainOutputView::all_Slider_DB_slot(int num)
{
    if (!ready || num < 0 || num >= kBands)
        return;
    record().eqGain[num] = ui->band(num).gain->value();
    applyBandGain(num, true);
}

void MainOutputView::all_LineEdit_DB_slot(int num)
{
    if (!ready || num < 0 || num >= kBands)
        return;
    QLineEdit *edit = ui->band(num).gainEdit;
    const float dB = qBound(-12.0f, float(edit->text().toDouble()), 12.0f);
    record().eqGain[num] = AllData::DbToIndex(dB);
    applyBandGain(num, true);
    edit->clearFocus();
}

void MainOutputView::all_LineEdit_Freq_slot(int num)
{
    if (!ready || num < 0 || num >= kBands)
        return;
    QLineEdit *edit = ui->band(num).freqEdit;
    const double typed = edit->text().toDouble();
    const int hz = typed > 20000 ? 20000 : typed < 20 ? 20 : int(typed);
    record().eqFreq[num] = AllData::FreqToIndex(hz);
    applyBandFreq(num, hz, true);
    edit->clearFocus();
}

void MainOutputView::all_DoubleSpinBox_Q_slot(int num)
{
    if (!ready || num < 0 || num >= kBands)
        return;
    DDoubleSpinBox *box = ui->band(num).q;
    const float q = float(box->value());
    record().eqQ[num] = qRound(q * 10);
    applyBandQ(num, q, true);
    if (box->enterPressed())
        box->clearFocus();
}

void MainOutputView::on_horizontalSlider_Pan_valueChanged(int value)
{
    if (!userMoved(ui->horizontalSlider_Pan))
        return;
    record().pan = value;
    ui->label_PAN->setText(AllData::PanText(value));
    sendPair(ParamType::Pan, -1);
}

void MainOutputView::on_horizontalSlider_Delay_L_valueChanged(int value)
{
    if (!userMoved(ui->horizontalSlider_Delay_L))
        return;
    record().delayLeft = value;
    ui->label_Delay_L->setText(delayText(value));
    sendPair(ParamType::Delay, 0);
}

void MainOutputView::on_horizontalSlider_Delay_R_valueChanged(int value)
{
    if (!userMoved(ui->horizontalSlider_Delay_R))
        return;
    record().delayRight = value;
    ui->label_Delay_R->setText(delayText(value));
    sendPair(ParamType::Delay, 1);
}

void MainOutputView::setSynchronized(int, int, int, int, int, int, int)
{
}
