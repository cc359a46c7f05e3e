#include "digitalview.h"

#include "alldata.h"
#include "eqpage.h"
#include "globals.h"

DigitalView::DigitalView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("DigitalView"));
}

DigitalView::~DigitalView() = default;

InputRecord *DigitalView::record() const
{
    if (channel < 32 || channel > 32)
        return nullptr;
    return AllData::InputRecordOf(channel);
}

int DigitalView::bandCount() const
{
    return 5;
}

void DigitalView::loadEq()
{
    EqPage::loadEq(chart, record(), bandCount(), [](EqCurveBlock &block, const InputRecord &r) {
        block.shape[0] = r.band1Shape;
        block.shape[4] = r.band5Shape;
    });
}

void DigitalView::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void DigitalView::showChannel(int ch)
{
    EqPage::showChannel(chart, ch, 32, 32, channel, ready, [this] { loadEq(); });
}

void DigitalView::refreshFromData()
{
    if (record())
        EqPage::whileLoading(ready, [this] { loadEq(); });
}

void DigitalView::selectBand(int band)
{
    EqPage::selectBand(this, band, bandCount());
}

void DigitalView::applyEqParam(GEQ_Param p)
{
    EqPage::applyEqParam(this, chart, record(), p, bandCount(), ready, [this](int type, int sub) { sendPair(type, sub); });
}

void DigitalView::updateCutLabels()
{
    EqPage::updateCutLabels(this, chart, record(), ready);
}

void DigitalView::setSynchronized(int, int, int, int, int, int, int)
{
}
