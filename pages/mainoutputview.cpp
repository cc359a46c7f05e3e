#include "mainoutputview.h"

#include "alldata.h"
#include "eqpage.h"
#include "globals.h"

MainOutputView::MainOutputView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("MainOutputView"));
}

MainOutputView::~MainOutputView() = default;

OutputRecord *MainOutputView::record() const
{
    if (channel < 47 || channel > 47)
        return nullptr;
    return AllData::OutputRecordOf(channel);
}

int MainOutputView::bandCount() const
{
    return 31;
}

void MainOutputView::loadEq()
{
    EqPage::loadEq(chart, record(), bandCount());
}

void MainOutputView::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void MainOutputView::showChannel(int ch)
{
    EqPage::showChannel(chart, ch, 47, 47, channel, ready, [this] { loadEq(); });
}

void MainOutputView::refreshFromData()
{
    if (record())
        EqPage::whileLoading(ready, [this] { loadEq(); });
}

void MainOutputView::selectBand(int band)
{
    EqPage::selectBand(this, band, bandCount());
}

void MainOutputView::applyEqParam(GEQ_Param p)
{
    EqPage::applyEqParam(this, chart, record(), p, bandCount(), ready, [this](int type, int sub) { sendPair(type, sub); });
}

void MainOutputView::updateCutLabels()
{
    EqPage::updateCutLabels(this, chart, record(), ready);
}

void MainOutputView::setSynchronized(int, int, int, int, int, int, int)
{
}
