#include "digitalview.h"

DigitalView::DigitalView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("DigitalView"));
}

DigitalView::~DigitalView() = default;

void DigitalView::showChannel(int ch)
{
    ready = false;
    channel = ch;
    ready = true;
}

void DigitalView::refreshFromData()
{
}

void DigitalView::selectBand(int)
{
}

void DigitalView::applyEqParam(GEQ_Param)
{
}

void DigitalView::updateCutLabels()
{
}

void DigitalView::setSynchronized(int, int, int, int, int, int, int)
{
}
