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

// Puts the record's EQ onto the shared graph, drawing suspended meanwhile.
void OutputView::loadEq()
{
    const OutputRecord *r = record();
    if (!r || !chart)
        return;
    EqCurveBlock block = EqPage::curveOf(chart, *r, bandCount());
    EqPage::showCurve(chart, block);
}

void OutputView::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void OutputView::showChannel(int ch)
{
    if (ch < 38 || ch > 41)
        return;
    ready = false;
    channel = ch;
    if (chart) {
        chart->setCutHandlesEnabled(true);
        chart->setLowCutVisible(true);
        chart->setHighCutVisible(true);
    }
    loadEq();
    updateTitle();
    ready = true;
}

void OutputView::refreshFromData()
{
    if (!record())
        return;
    const bool wasReady = ready;
    ready = false;
    loadEq();
    ready = wasReady;
}

void OutputView::selectBand(int band)
{
    if (band < 0 || band >= bandCount())
        return;
    if (QWidget *slider = EqPage::bandSlider(this, band))
        slider->setFocus();
}

void OutputView::applyEqParam(GEQ_Param p)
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

void OutputView::updateCutLabels()
{
    const OutputRecord *r = record();
    if (!r || !chart)
        return;
    const bool wasReady = ready;
    ready = false;
    EqPage::showCutLabels(this, chart, r->lowCutFreq, r->highCutFreq);
    ready = wasReady;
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
