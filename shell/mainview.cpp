#include "mainview.h"

#include <QEvent>
#include <QStackedLayout>

#include "auxoutputview.h"
#include "digitalview.h"
#include "dlistview.h"
#include "eff_view.h"
#include "globals.h"
#include "inputview.h"
#include "itemdelegate.h"
#include "mainoutputview.h"
#include "outputview.h"
#include "stereoview.h"
#include "ui_mainview.h"

namespace {
int outputIndexToChannel(int index)
{
    return index == 0 ? kMainChannel : index + 37;
}
int outputChannelToIndex(int ch)
{
    return ch > 46 ? 0 : ch - 37;
}
} // namespace

MainView::MainView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MainView)
{
    ui->setupUi(this);

    for (QComboBox *combo : {static_cast<QComboBox *>(ui->comboBox_INCH), static_cast<QComboBox *>(ui->comboBox_OUTCH)}) {
        auto *view = new DListView();
        combo->setView(view);
        if (QWidget *popup = view->parentWidget()) {
            popup->setAttribute(Qt::WA_TranslucentBackground);
            popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        }
        view->setStyleSheet(QStringLiteral(
            "QListView{border:1px solid rgb(0, 160, 230); background-color: rgba(0, 160, 230,230);color:rgb(255,255,255)}"));
        combo->setItemDelegate(new ItemDelegate());
    }

    outputStripChannel = -1;
    inputStripChannel = -1;
    ready = true;

    Chartview *chart = ui->widget_EQ_View;
    inputView = new InputView(chart, ui->widget_control);
    stereoView = new StereoView(chart, ui->widget_control);
    digitalView = new DigitalView(chart, ui->widget_control);
    effView = new EFF_View(chart, ui->widget_control);
    mainOutputView = new MainOutputView(chart, ui->widget_control);
    outputView = new OutputView(chart, ui->widget_control);
    auxOutputView = new AuxOutputView(chart, ui->widget_control);

    pageLayout = new QStackedLayout(ui->widget_control);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    const QList<QWidget *> pages = {inputView, stereoView, digitalView, effView,
                                    mainOutputView, outputView, auxOutputView};
    for (QWidget *page : pages)
        pageLayout->addWidget(page);

    connect(inputView, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    connect(outputView, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    connect(auxOutputView, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    for (QWidget *page : pages)
        connect(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    connect(chart, SIGNAL(valueChange(GEQ_Param)), this, SLOT(EQ_ValueChange(GEQ_Param)));
    connect(chart, SIGNAL(selectChang(int)), this, SLOT(selectChang(int)));
    connect(chart, SIGNAL(sizeChange()), this, SLOT(EQ_ViewSizeChange()));
    connect(this, SIGNAL(FxModechange()), effView, SLOT(onParamInit()));
    for (QWidget *page : pages)
        connect(this, SIGNAL(setSynchronized_sign(int,int,int,int,int,int,int)), page,
                SLOT(setSynchronized(int,int,int,int,int,int,int)));
}

MainView::~MainView()
{
    delete ui;
}

void MainView::showPage(int ch)
{
    QWidget *page = nullptr;
    if (ch >= 0 && ch <= 31) {
        inputView->showChannel(ch);
        page = inputView;
    } else if (ch == kDigitalChannel) {
        digitalView->showChannel(ch);
        page = digitalView;
    } else if (ch == kStereoChannel) {
        stereoView->showChannel(ch);
        page = stereoView;
    } else if (ch >= 34 && ch <= 37) {
        effView->showChannel(ch);
        page = effView;
    } else if (ch >= 38 && ch <= 41) {
        outputView->showChannel(ch);
        page = outputView;
    } else if (ch >= 42 && ch <= 46) {
        auxOutputView->showChannel(ch);
        page = auxOutputView;
    } else if (ch == kMainChannel) {
        mainOutputView->showChannel(ch);
        page = mainOutputView;
    }
    if (page)
        pageLayout->setCurrentWidget(page);
}

void MainView::showChannel(int ch)
{
    if (ch < 0 || ch >= kChannelCount)
        return; // not a channel: keep the page as it is
    ready = false;
    currentChannel = ch;
    if (ch <= 37) {
        inputSideShown = true;
        inputStripChannel = ch;
        ui->comboBox_INCH->setCurrentIndex(ch);
        showPage(ch);
    } else {
        inputSideShown = false;
        outputStripChannel = ch;
        showPage(ch);
    }
    if (outputStripChannel == -1)
        outputStripChannel = kMainChannel;
    if (inputStripChannel == -1)
        inputStripChannel = 0;
    ui->comboBox_INCH->setCurrentIndex(inputStripChannel);
    ui->comboBox_OUTCH->setCurrentIndex(outputChannelToIndex(outputStripChannel));
    updateMixLock();
    ready = true;
    updateStereoMeters();
}

void MainView::refreshFromData(int ch)
{
    if (ch >= 0 && ch <= 31)
        inputView->refreshFromData();
    else if (ch == kDigitalChannel)
        digitalView->refreshFromData();
    else if (ch == kStereoChannel)
        stereoView->refreshFromData();
    else if (ch >= 34 && ch <= 37)
        effView->refreshFromData();
    else if (ch >= 38 && ch <= 41)
        outputView->refreshFromData();
    else if (ch >= 42 && ch <= 46)
        auxOutputView->refreshFromData();
    else if (ch == kMainChannel)
        mainOutputView->refreshFromData();
}

void MainView::setLevelBarA(int)
{
}

void MainView::setLevelBarB(int)
{
}

void MainView::updateMixLock()
{
}

void MainView::EQ_ValueChange(GEQ_Param Param)
{
    const int ch = inputSideShown ? inputStripChannel : outputStripChannel;
    if (ch >= 0 && ch <= 31)
        inputView->applyEqParam(Param);
    else if (ch == kStereoChannel)
        stereoView->applyEqParam(Param);
    else if (ch == kDigitalChannel)
        digitalView->applyEqParam(Param);
    else if (ch >= 34 && ch <= 37)
        effView->applyEqParam(Param);
    else if (ch >= 38 && ch <= 41)
        outputView->applyEqParam(Param);
    else if (ch >= 42 && ch <= 46)
        auxOutputView->applyEqParam(Param);
    else if (ch == kMainChannel)
        mainOutputView->applyEqParam(Param);
}

void MainView::selectChang(int num)
{
    const int ch = inputSideShown ? inputStripChannel : outputStripChannel;
    if (ch >= 0 && ch <= 31)
        inputView->selectBand(num);
    else if (ch == kStereoChannel)
        stereoView->selectBand(num);
    else if (ch == kDigitalChannel)
        digitalView->selectBand(num);
    else if (ch >= 34 && ch <= 37)
        effView->selectBand(num);
    else if (ch >= 38 && ch <= 41)
        outputView->selectBand(num);
    else if (ch >= 42 && ch <= 46)
        auxOutputView->selectBand(num);
    else if (ch == kMainChannel)
        mainOutputView->selectBand(num);
}

void MainView::EQ_ViewSizeChange()
{
    const int ch = inputSideShown ? inputStripChannel : outputStripChannel;
    if (ch >= 0 && ch <= 31)
        inputView->updateCutLabels();
    else if (ch == kStereoChannel)
        stereoView->updateCutLabels();
    else if (ch == kDigitalChannel)
        digitalView->updateCutLabels();
    else if (ch >= 34 && ch <= 37)
        effView->updateCutLabels();
    else if (ch >= 38 && ch <= 41)
        outputView->updateCutLabels();
    else if (ch >= 42 && ch <= 46)
        auxOutputView->updateCutLabels();
    else if (ch == kMainChannel)
        mainOutputView->updateCutLabels();
}

void MainView::on_comboBox_INCH_currentIndexChanged(int index)
{
    if (!ui->comboBox_INCH->hasFocus() || index < 0 || index > 37)
        return;
    ready = false;
    inputStripChannel = currentChannel = index;
    inputSideShown = true;
    showPage(index);
    ready = true;
    updateStereoMeters();
}

void MainView::on_comboBox_OUTCH_currentIndexChanged(int index)
{
    if (!ui->comboBox_OUTCH->hasFocus() || index < 0 || index > 9)
        return;
    ready = false;
    inputSideShown = false;
    const int ch = outputIndexToChannel(index);
    outputStripChannel = currentChannel = ch;
    showPage(ch);
    updateMixLock();
    ready = true;
    updateStereoMeters();
}

void MainView::on_toolButton_Input_enter_clicked()
{
    if (inputSideShown) {
        emit enterSelectWindow();
        return;
    }
    if (inputStripChannel < 0)
        return;
    inputSideShown = true;
    ready = false;
    showPage(inputStripChannel);
    ready = true;
    currentChannel = inputStripChannel;
}

void MainView::on_toolButton_Output_enter_clicked()
{
    if (!inputSideShown) {
        emit enterSelectWindow();
        return;
    }
    if (outputStripChannel < 0)
        return;
    inputSideShown = false;
    ready = false;
    showPage(outputStripChannel);
    ready = true;
    currentChannel = outputStripChannel;
}

// The strip commands, meters and synchronisation are filled in with the strips.
void MainView::on_toolButton_Mute_Input_clicked() {}
void MainView::on_toolButton_PFL_Input_clicked() {}
void MainView::on_toolButton_Mute_Output_clicked() {}
void MainView::on_toolButton_PFL_Output_clicked() {}
void MainView::on_horizontalSlider_Input_valueChanged(int) {}
void MainView::on_horizontalSlider_Output_valueChanged(int) {}
void MainView::on_toolButton_Reset_clicked() {}
void MainView::UpdateVumeter() {}

void MainView::setSynchronized(int ch, int code, int d0, int d1, int d2, int d3, int d4)
{
    emit setSynchronized_sign(ch, code, d0, d1, d2, d3, d4);
}

void MainView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}

void MainView::retranslate()
{
    fillInputCombo();
    fillOutputCombo();
    ui->comboBox_INCH->setCurrentIndex(inputStripChannel);
    ui->comboBox_OUTCH->setCurrentIndex(outputStripChannel < 0 ? -1 : outputChannelToIndex(outputStripChannel));
    auto tb = [](const char *text) { return QCoreApplication::translate("QToolButton", text); };
    ui->toolButton_Reset->setText(tb("重置"));
    ui->toolButton_Input_enter->setText(tb("进入"));
    ui->toolButton_Output_enter->setText(tb("进入"));
    ui->toolButton_Mute_Input->setText(tb("静音"));
    ui->toolButton_Mute_Output->setText(tb("静音"));
    ui->toolButton_PFL_Input->setText(tb("监听"));
    ui->toolButton_PFL_Output->setText(tb("监听"));
}

void MainView::fillInputCombo()
{
    auto tl = [](const char *text) { return QCoreApplication::translate("QLabel", text); };
    DComboBox *combo = ui->comboBox_INCH;
    combo->clear();
    for (int i = 0; i < 32; ++i)
        combo->addItem(tl("通道%1").arg(i + 1));
    combo->addItem(tl("数字通道"));
    combo->addItem(tl("立体声%1").arg(1));
    for (int i = 1; i <= 4; ++i)
        combo->addItem(tl("效果%1").arg(i));
}

void MainView::fillOutputCombo()
{
    auto tl = [](const char *text) { return QCoreApplication::translate("QLabel", text); };
    DComboBox *combo = ui->comboBox_OUTCH;
    combo->clear();
    combo->addItem(tl("主输出"));
    for (int i = 1; i <= 4; ++i)
        combo->addItem(tl("编组") + QString::number(i));
    for (int i = 1; i <= 4; ++i)
        combo->addItem(tl("辅助%1").arg(i));
    combo->addItem(tl("辅助5/6"));
}

void MainView::setMuteStyle(QToolButton *, int) {}
void MainView::setPflStyle(QToolButton *, int) {}
void MainView::updateStereoMeters() {}
