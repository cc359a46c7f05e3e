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

void StereoView::loadEq()
{
    EqPage::loadEq(chart, record(), bandCount(), [](EqCurveBlock &block, const InputRecord &r) {
        block.shape[0] = r.band1Shape;
        block.shape[4] = r.band5Shape;
    });
}

void StereoView::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void StereoView::showChannel(int ch)
{
    EqPage::showChannel(chart, ch, 33, 33, channel, ready, [this] { loadEq(); });
}

void StereoView::refreshFromData()
{
    if (record())
        EqPage::whileLoading(ready, [this] { loadEq(); });
}

void StereoView::selectBand(int band)
{
    EqPage::selectBand(this, band, bandCount());
}

void StereoView::applyEqParam(GEQ_Param p)
{
    EqPage::applyEqParam(this, chart, record(), p, bandCount(), ready, [this](int type, int sub) { sendPair(type, sub); });
}

void StereoView::updateCutLabels()
{
    EqPage::updateCutLabels(this, chart, record(), ready);
}

void StereoView::setSynchronized(int, int, int, int, int, int, int)
{
}
