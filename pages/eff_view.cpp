#include "eff_view.h"

EFF_View::EFF_View(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("EFF_View"));
}

EFF_View::~EFF_View() = default;

void EFF_View::showChannel(int ch)
{
    ready = false;
    channel = ch;
    ready = true;
}

void EFF_View::refreshFromData()
{
}

void EFF_View::selectBand(int)
{
}

void EFF_View::applyEqParam(GEQ_Param)
{
}

void EFF_View::updateCutLabels()
{
}

void EFF_View::setSynchronized(int, int, int, int, int, int, int)
{
}

void EFF_View::onParamInit()
{
}
