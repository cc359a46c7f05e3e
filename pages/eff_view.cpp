#include "eff_view.h"

#include "alldata.h"
#include "eqpage.h"
#include "globals.h"

EFF_View::EFF_View(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("EFF_View"));
}

EFF_View::~EFF_View() = default;

FxRecord *EFF_View::record() const
{
    if (channel < 34 || channel > 37)
        return nullptr;
    return AllData::FxRecordOf(channel);
}

int EFF_View::bandCount() const
{
    return 5;
}

void EFF_View::loadEq()
{
    EqPage::loadEq(chart, record(), bandCount(), [](EqCurveBlock &block, const FxRecord &r) {
        block.shape[0] = r.band1Shape;
        block.shape[4] = r.band5Shape;
    });
}

void EFF_View::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void EFF_View::showChannel(int ch)
{
    EqPage::showChannel(chart, ch, 34, 37, channel, ready, [this] { loadEq(); });
}

void EFF_View::refreshFromData()
{
    if (record())
        EqPage::whileLoading(ready, [this] { loadEq(); });
}

void EFF_View::selectBand(int band)
{
    EqPage::selectBand(this, band, bandCount());
}

void EFF_View::applyEqParam(GEQ_Param p)
{
    EqPage::applyEqParam(this, chart, record(), p, bandCount(), ready, [this](int type, int sub) { sendPair(type, sub); });
}

void EFF_View::updateCutLabels()
{
    EqPage::updateCutLabels(this, chart, record(), ready);
}

void EFF_View::setSynchronized(int, int, int, int, int, int, int)
{
}

void EFF_View::onParamInit()
{
    const bool wasReady = ready;
    ready = false;
    // The graph is shared by every page: only the page on show loads its EQ
    // onto it (showChannel reloads it otherwise).
    if (!isHidden())
        refreshFromData();
    ready = wasReady;
}
