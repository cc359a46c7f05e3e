/*
 * Aux output page: one BusPage built over the form does the loading, switches, title and EQ for
 * records 4 to 8, and the page only forwards to it. The constructor builds the form before
 * bus.setUp wires the form's widgets.
 */
#include "auxoutputview.h"

#include <QEvent>

#include "globals.h"
#include "auxoutputviewform.h"

namespace {

// Record indexes of aux 1 to aux 5/6.
enum { kFirstAux = 4, kLastAux = 8 };

} // namespace

AuxOutputView::AuxOutputView(Chartview *chartView, QWidget *parent)
    : OutputChannelPage(parent)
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
    // Record 8 gets the joint 5/6 title; the others show busIndex - 3, so record 4 reads aux 1 and
    // record 7 aux 4.
    bus.showTitle(busIndex == kLastAux ? QLabel::tr("辅助输出5/6") : QLabel::tr("辅助输出%1").arg(busIndex - 3));
}

void AuxOutputView::retranslateView()
{
    updateTitle();
    bus.retranslateCommon();
}

void AuxOutputView::setSynchronized(int, int, int, int, int, int, int)
{
}

void AuxOutputView::allButtonSlot_SW(int num) { bus.toggleSwitch(num); }
