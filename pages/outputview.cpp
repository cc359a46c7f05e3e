#include "outputview.h"

OutputView::OutputView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("OutputView"));
}

OutputView::~OutputView() = default;

void OutputView::showChannel(int ch)
{
    ready = false;
    channel = ch;
    ready = true;
}

void OutputView::refreshFromData()
{
}

void OutputView::selectBand(int)
{
}

void OutputView::applyEqParam(GEQ_Param)
{
}

void OutputView::updateCutLabels()
{
}

void OutputView::setSynchronized(int, int, int, int, int, int, int)
{
}

void OutputView::updateTitle()
{
}
