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

void InputView::loadEq()
{
    EqPage::loadEq(chart, record(), bandCount(), [](EqCurveBlock &block, const InputRecord &r) {
        block.shape[0] = r.band1Shape;
        block.shape[4] = r.band5Shape;
    });
}

void InputView::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void InputView::showChannel(int ch)
{
    EqPage::showChannel(chart, ch, 0, 31, channel, ready, [this] { loadEq(); });
}

void InputView::refreshFromData()
{
    if (record())
        EqPage::whileLoading(ready, [this] { loadEq(); });
}

void InputView::selectBand(int band)
{
    EqPage::selectBand(this, band, bandCount());
}

void InputView::applyEqParam(GEQ_Param p)
{
    InputRecord *r = record();
    EqPage::applyEqParam(this, chart, r, p, bandCount(), ready, [this](int type, int sub) { sendPair(type, sub); },
                         [this, r](int band) {
                             InputRecord *partner = linkPartner();
                             if (!partner)
                                 return;
                             if (band == 100) {
                                 partner->lowCutFreq = r->lowCutFreq;
                             } else if (band == 200) {
                                 partner->highCutFreq = r->highCutFreq;
                             } else {
                                 partner->eqFreq[band] = r->eqFreq[band];
                                 partner->eqGain[band] = r->eqGain[band];
                                 partner->eqQ[band] = r->eqQ[band];
                             }
                         });
}

void InputView::updateCutLabels()
{
    EqPage::updateCutLabels(this, chart, record(), ready);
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
