#include "stereoview.h"

#include "alldata.h"
#include "eqpage.h"
#include "globals.h"

StereoView::StereoView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("StereoView"));
}

StereoView::~StereoView() = default;

InputRecord *StereoView::record() const
{
    if (channel < 33 || channel > 33)
        return nullptr;
    return AllData::InputRecordOf(channel);
}

int StereoView::bandCount() const
{
    return 5;
}

// Puts the record's EQ onto the shared graph, drawing suspended meanwhile.
void StereoView::loadEq()
{
    const InputRecord *r = record();
    if (!r || !chart)
        return;
    EqCurveBlock block = EqPage::curveOf(chart, *r, bandCount());
    block.shape[0] = r->band1Shape;
    block.shape[4] = r->band5Shape;
    EqPage::showCurve(chart, block);
}

void StereoView::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void StereoView::showChannel(int ch)
{
    if (ch < 33 || ch > 33)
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

void StereoView::refreshFromData()
{
    if (!record())
        return;
    const bool wasReady = ready;
    ready = false;
    loadEq();
    ready = wasReady;
}

void StereoView::selectBand(int band)
{
    if (band < 0 || band >= bandCount())
        return;
    if (QWidget *slider = EqPage::bandSlider(this, band))
        slider->setFocus();
}

void StereoView::applyEqParam(GEQ_Param p)
{
    InputRecord *r = record();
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

void StereoView::updateCutLabels()
{
    const InputRecord *r = record();
    if (!r || !chart)
        return;
    const bool wasReady = ready;
    ready = false;
    EqPage::showCutLabels(this, chart, r->lowCutFreq, r->highCutFreq);
    ready = wasReady;
}

void StereoView::setSynchronized(int, int, int, int, int, int, int)
{
}
