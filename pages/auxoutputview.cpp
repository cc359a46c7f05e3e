#include "auxoutputview.h"

#include <QEvent>

#include "globals.h"
#include "auxoutputviewform.h"

namespace {

// Record indexes of aux 1 to aux 5/6.
enum { kFirstAux = 4, kLastAux = 8 };

} // namespace

AuxOutputView::AuxOutputView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_AuxOutputView)
    , chart(chartView)
    , bus(this, ui, chartView, kFirstAux, kLastAux, busIndex, ready,
          [this](const QByteArray &reply, const QByteArray &frame) { emit CommunicationWrite(reply, frame); })
{
    ui->setupUi(this);
    bus.setUp(nullptr, switchGroup, sliderMapper, gainEditMapper, freqEditMapper, qMapper);
    ready = true;
    bus.dressScrollBar();
    ui->toolButton_Copy->hide();
}

AuxOutputView::~AuxOutputView()
{
    delete ui;
}

void AuxOutputView::showChannel(int ch)
{
    if (bus.beginLoading(ch, [this] { updateTitle(); }))
        bus.finishLoading();
}

void AuxOutputView::updateTitle()
{
    if (!bus.isShown())
        return;
    bus.showTitle(busIndex == kLastAux ? QLabel::tr("辅助输出5/6") : QLabel::tr("辅助输出%1").arg(busIndex - 3));
}

void AuxOutputView::retranslateView()
{
    updateTitle();
    bus.retranslateCommon();
}

void AuxOutputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateView();
    else
        QWidget::changeEvent(event);
}

bool AuxOutputView::eventFilter(QObject *watched, QEvent *event)
{
    bus.eq.focusEvent(watched, event);
    return false;
}

void AuxOutputView::setSynchronized(int, int, int, int, int, int, int)
{
}

void AuxOutputView::refreshFromData() { bus.eq.refresh(); }
void AuxOutputView::selectBand(int band) { bus.eq.selectBand(band); }
void AuxOutputView::applyEqParam(GEQ_Param p) { bus.eq.applyEqParam(p); }
void AuxOutputView::updateCutLabels() { bus.eq.updateCutLabels(); }
void AuxOutputView::on_comboBox_L_currentIndexChanged(int index) { bus.eq.cutTypeChosen(EqPage::LowCut, index); }
void AuxOutputView::on_comboBox_H_currentIndexChanged(int index) { bus.eq.cutTypeChosen(EqPage::HighCut, index); }
void AuxOutputView::on_horizontalSlider_LCut_valueChanged(int value) { bus.eq.cutSliderMoved(EqPage::LowCut, value); }
void AuxOutputView::on_horizontalSlider_HCut_valueChanged(int value) { bus.eq.cutSliderMoved(EqPage::HighCut, value); }
void AuxOutputView::allButtonSlot_SW(int num) { bus.toggleSwitch(num); }
void AuxOutputView::all_Slider_DB_slot(int num) { bus.bandSliderMoved(num); }
void AuxOutputView::all_LineEdit_DB_slot(int num) { bus.eq.bandGainTyped(num); }
void AuxOutputView::all_LineEdit_Freq_slot(int num) { bus.eq.bandFreqTyped(num); }
void AuxOutputView::all_DoubleSpinBox_Q_slot(int num) { bus.eq.bandQEdited(num); }
