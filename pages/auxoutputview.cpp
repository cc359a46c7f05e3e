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

void AuxOutputView::loadEq()
{
    EqPage::loadEq(chart, record(), bandCount());
}

void AuxOutputView::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void AuxOutputView::showChannel(int ch)
{
    EqPage::showChannel(chart, ch, 42, 46, channel, ready, [this] { loadEq(); });
}

void AuxOutputView::refreshFromData()
{
    if (record())
        EqPage::whileLoading(ready, [this] { loadEq(); });
}

void AuxOutputView::selectBand(int band)
{
    EqPage::selectBand(this, band, bandCount());
}

void AuxOutputView::applyEqParam(GEQ_Param p)
{
    EqPage::applyEqParam(this, chart, record(), p, bandCount(), ready, [this](int type, int sub) { sendPair(type, sub); });
}

void AuxOutputView::updateCutLabels()
{
    EqPage::updateCutLabels(this, chart, record(), ready);
}

void AuxOutputView::setSynchronized(int, int, int, int, int, int, int)
{
}
