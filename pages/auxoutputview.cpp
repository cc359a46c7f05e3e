#include "auxoutputview.h"

#include "alldata.h"
#include "eqpage.h"
#include "globals.h"

AuxOutputView::AuxOutputView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("AuxOutputView"));
}

AuxOutputView::~AuxOutputView() = default;

OutputRecord *AuxOutputView::record() const
{
    if (channel < 42 || channel > 46)
        return nullptr;
    return AllData::OutputRecordOf(channel);
}

int AuxOutputView::bandCount() const
{
    return 15;
}

// Puts the record's EQ onto the shared graph, drawing suspended meanwhile.
void AuxOutputView::loadEq()
{
    const OutputRecord *r = record();
    if (!r || !chart)
        return;
    EqCurveBlock block = EqPage::curveOf(chart, *r, bandCount());
    EqPage::showCurve(chart, block);
}

void AuxOutputView::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void AuxOutputView::showChannel(int ch)
{
    if (ch < 42 || ch > 46)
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

void AuxOutputView::refreshFromData()
{
    if (!record())
        return;
    const bool wasReady = ready;
    ready = false;
    loadEq();
    ready = wasReady;
}

void AuxOutputView::selectBand(int band)
{
    if (band < 0 || band >= bandCount())
        return;
    if (QWidget *slider = EqPage::bandSlider(this, band))
        slider->setFocus();
}

void AuxOutputView::applyEqParam(GEQ_Param p)
{
    OutputRecord *r = record();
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

void AuxOutputView::updateCutLabels()
{
    const OutputRecord *r = record();
    if (!r || !chart)
        return;
    const bool wasReady = ready;
    ready = false;
    EqPage::showCutLabels(this, chart, r->lowCutFreq, r->highCutFreq);
    ready = wasReady;
}

void AuxOutputView::setSynchronized(int, int, int, int, int, int, int)
{
}
