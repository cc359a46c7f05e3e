#include "inputview.h"

InputView::InputView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("InputView"));
}

InputView::~InputView() = default;

void InputView::showChannel(int ch)
{
    ready = false;
    channel = ch;
    ready = true;
}

void InputView::refreshFromData()
{
}

void InputView::selectBand(int)
{
}

void InputView::applyEqParam(GEQ_Param)
{
}

void InputView::updateCutLabels()
{
}

void InputView::setSynchronized(int, int, int, int, int, int, int)
{
}
