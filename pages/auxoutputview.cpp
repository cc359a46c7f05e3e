#include "auxoutputview.h"

AuxOutputView::AuxOutputView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("AuxOutputView"));
}

AuxOutputView::~AuxOutputView() = default;

void AuxOutputView::showChannel(int ch)
{
    ready = false;
    channel = ch;
    ready = true;
}

void AuxOutputView::refreshFromData()
{
}

void AuxOutputView::selectBand(int)
{
}

void AuxOutputView::applyEqParam(GEQ_Param)
{
}

void AuxOutputView::updateCutLabels()
{
}

void AuxOutputView::setSynchronized(int, int, int, int, int, int, int)
{
}
