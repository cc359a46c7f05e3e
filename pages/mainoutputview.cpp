#include "mainoutputview.h"

MainOutputView::MainOutputView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("MainOutputView"));
}

MainOutputView::~MainOutputView() = default;

void MainOutputView::showChannel(int ch)
{
    ready = false;
    channel = ch;
    ready = true;
}

void MainOutputView::refreshFromData()
{
}

void MainOutputView::selectBand(int)
{
}

void MainOutputView::applyEqParam(GEQ_Param)
{
}

void MainOutputView::updateCutLabels()
{
}

void MainOutputView::setSynchronized(int, int, int, int, int, int, int)
{
}
