#include "inputview.h"

#include "alldata.h"
#include "eqpage.h"
#include "globals.h"

namespace {

// The stereo-link partner of ch, or null. The number comes from the mixer's
// dump, so anything but another input channel counts as no partner.
InputRecord *partnerOf(int ch)
{
    const InputRecord *r = AllData::InputRecordOf(ch);
    if (!r || r->linkPartner == 100 || r->linkPartner == ch)
        return nullptr;
    return AllData::InputRecordOf(r->linkPartner);
}
} // namespace

InputView::InputView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("InputView"));
}

InputView::~InputView() = default;

InputRecord *InputView::record() const
{
    if (channel < 0 || channel > 31)
        return nullptr;
    return AllData::InputRecordOf(channel);
}

int InputView::bandCount() const
{
    return 5;
}

// Puts the record's EQ onto the shared graph, drawing suspended meanwhile.
void InputView::loadEq()
{
    const InputRecord *r = record();
    if (!r || !chart)
        return;
    EqCurveBlock block = EqPage::curveOf(chart, *r, bandCount());
    block.shape[0] = r->band1Shape;
    block.shape[4] = r->band5Shape;
    EqPage::showCurve(chart, block);
}

void InputView::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void InputView::showChannel(int ch)
{
    if (ch < 0 || ch > 31)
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

void InputView::refreshFromData()
{
    if (!record())
        return;
    const bool wasReady = ready;
    ready = false;
    loadEq();
    ready = wasReady;
}

void InputView::selectBand(int band)
{
    if (band < 0 || band >= bandCount())
        return;
    if (QWidget *slider = EqPage::bandSlider(this, band))
        slider->setFocus();
}

void InputView::applyEqParam(GEQ_Param p)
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
    if (InputRecord *partner = linkPartner()) {
        partner->eqFreq[band] = r->eqFreq[band];
        partner->eqGain[band] = r->eqGain[band];
        partner->eqQ[band] = r->eqQ[band];
    }
    } else if (band == 100) {
        r->lowCutFreq = AllData::FreqToIndex(p.freq);
        if (InputRecord *partner = linkPartner())
            partner->lowCutFreq = r->lowCutFreq;
        sendPair(ParamType::LowCutFreq, -1);
    } else if (band == 200) {
        r->highCutFreq = AllData::FreqToIndex(p.freq);
        if (InputRecord *partner = linkPartner())
            partner->highCutFreq = r->highCutFreq;
        sendPair(ParamType::HighCutFreq, -1);
    }
    updateCutLabels();
    ready = wasReady;
}

void InputView::updateCutLabels()
{
    const InputRecord *r = record();
    if (!r || !chart)
        return;
    const bool wasReady = ready;
    ready = false;
    EqPage::showCutLabels(this, chart, r->lowCutFreq, r->highCutFreq);
    ready = wasReady;
}

void InputView::setSynchronized(int ch, int code, int d0, int d1, int, int, int)
{
    InputRecord *r = AllData::InputRecordOf(ch);
    if (!r)
        return;
    const bool wasReady = ready;
    ready = false;
    InputRecord *partner = partnerOf(ch);
    switch (code) {
    case 24: // routing to the main L or R
        if (d0 == 0)
            r->toMainL = d1;
        else if (d0 == 1)
            r->toMainR = d1;
        break;
    case 25: // routing to sub group d0
        if (d0 >= 0 && d0 < 4) {
            r->subSend[d0] = d1;
            if (partner)
                partner->subSend[d0] = d1;
        }
        break;
    case 39: // 48 V
        r->phantom48V = d0;
        if (partner)
            partner->phantom48V = d0;
        break;
    default:
        break;
    }
    ready = wasReady;
}

InputRecord *InputView::linkPartner() const
{
    return partnerOf(channel);
}
