#include "outputview.h"

#include <QCoreApplication>
#include <QLabel>

#include "alldata.h"
#include "eqpage.h"
#include "globals.h"

OutputView::OutputView(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("OutputView"));
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("label_title"));
}

OutputView::~OutputView() = default;

OutputRecord *OutputView::record() const
{
    if (channel < 38 || channel > 41)
        return nullptr;
    return AllData::OutputRecordOf(channel);
}

int OutputView::bandCount() const
{
    return 15;
}

void OutputView::loadEq()
{
    EqPage::loadEq(chart, record(), bandCount());
}

void OutputView::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void OutputView::showChannel(int ch)
{
    EqPage::showChannel(chart, ch, 38, 41, channel, ready, [this] {
        loadEq();
        updateTitle();
    });
}

void OutputView::refreshFromData()
{
    if (record())
        EqPage::whileLoading(ready, [this] { loadEq(); });
}

void OutputView::selectBand(int band)
{
    EqPage::selectBand(this, band, bandCount());
}

void OutputView::applyEqParam(GEQ_Param p)
{
    EqPage::applyEqParam(this, chart, record(), p, bandCount(), ready, [this](int type, int sub) { sendPair(type, sub); });
}

void OutputView::updateCutLabels()
{
    EqPage::updateCutLabels(this, chart, record(), ready);
}

void OutputView::setSynchronized(int, int, int, int, int, int, int)
{
}

void OutputView::updateTitle()
{
    if (channel < kFirstOutputChannel || channel > kFirstOutputChannel + 3)
        return;
    const int group = channel - kFirstOutputChannel;
    QString text = QCoreApplication::translate("QLabel", "编组输出%1").arg(group + 1);
    if (mixToMain[group] == 1) {
        text += QStringLiteral("(MIX)");
        titleLabel->setStyleSheet(QStringLiteral("color: rgb(255, 166, 0);"));
    } else {
        titleLabel->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    }
    titleLabel->setText(text);
}
