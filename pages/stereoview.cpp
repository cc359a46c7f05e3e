#include "stereoview.h"

StereoView::StereoView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("StereoView"));
}

StereoView::~StereoView() = default;

void StereoView::showChannel(int ch)
{
    ready = false;
    channel = ch;
    ready = true;
}

void StereoView::refreshFromData()
{
}

void StereoView::selectBand(int)
{
}

void StereoView::applyEqParam(GEQ_Param)
{
}

void StereoView::updateCutLabels()
{
}

void StereoView::setSynchronized(int, int, int, int, int, int, int)
{
}
