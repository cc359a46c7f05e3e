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

// Puts the record's EQ onto the shared graph, drawing suspended meanwhile.
void EFF_View::loadEq()
{
    const FxRecord *r = record();
    if (!r || !chart)
        return;
    EqCurveBlock block = EqPage::curveOf(chart, *r, bandCount());
    block.shape[0] = r->band1Shape;
    block.shape[4] = r->band5Shape;
    EqPage::showCurve(chart, block);
}

void EFF_View::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void EFF_View::showChannel(int ch)
{
    if (ch < 34 || ch > 37)
        return;
    ready = false;
    channel = ch;
    if (chart) {
        chart->setCutHandlesEnabled(true);
        chart->setLowCutVisible(true);
        chart->setHighCutVisible(true);
    }
    loadEq();
    ready = true;
}

void EFF_View::refreshFromData()
{
    if (!record())
        return;
    const bool wasReady = ready;
    ready = false;
    loadEq();
    ready = wasReady;
}

void EFF_View::selectBand(int band)
{
    if (band < 0 || band >= bandCount())
        return;
    if (QWidget *slider = EqPage::bandSlider(this, band))
        slider->setFocus();
}

void EFF_View::applyEqParam(GEQ_Param p)
{
    FxRecord *r = record();
    if (!r)
        return;
    const bool wasReady = ready;
    ready = false;
    const int band = p.band;
    if (band >= 0 && band < bandCount()) {
        r->eqFreq[band] = AllData::FreqToIndex(p.freq);
        sendPair(ParamType::EqBand, band);
        r->eqGain[band] = AllData::DbToIndex(p.gain);
        sendPair(ParamType::EqBand, band);
        r->eqQ[band] = int(p.q * 10.0f);
        sendPair(ParamType::EqBand, band);
    } else if (band == 100) {
        r->lowCutFreq = AllData::FreqToIndex(p.freq);
        sendPair(ParamType::LowCutFreq, -1);
    } else if (band == 200) {
        r->highCutFreq = AllData::FreqToIndex(p.freq);
        sendPair(ParamType::HighCutFreq, -1);
    }
    updateCutLabels();
    ready = wasReady;
}

void EFF_View::updateCutLabels()
{
    const FxRecord *r = record();
    if (!r || !chart)
        return;
    const bool wasReady = ready;
    ready = false;
    EqPage::showCutLabels(this, chart, r->lowCutFreq, r->highCutFreq);
    ready = wasReady;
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
