#include "mainoutputview.h"

#include <QLabel>
#include <QSlider>

#include "alldata.h"
#include "globals.h"

namespace {
// Band gain sliders and the cut widgets are found by name, so the page
// works with whatever part of its form is in place.
QWidget *bandSlider(QWidget *page, int band)
{
    return page->findChild<QWidget *>(QStringLiteral("horizontalSlider_DB%1").arg(band + 1));
}
} // namespace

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

// Puts the record's EQ onto the shared graph, drawing suspended meanwhile.
void MainOutputView::loadEq()
{
    const OutputRecord *r = record();
    if (!r || !chart)
        return;
    EqCurveBlock block = chart->curveBlock();
    const int n = bandCount();
    for (int b = 0; b < n; ++b) {
        block.freq[b] = float(AllData::IndexToFreq(r->eqFreq[b]));
        block.gain[b] = AllData::IndexToDb(r->eqGain[b]);
        block.q[b] = r->eqQ[b] / 10.0f;
        block.shape[b] = 0;
    }
    block.lowCutFreq = float(AllData::IndexToFreq(r->lowCutFreq));
    block.highCutFreq = float(AllData::IndexToFreq(r->highCutFreq));
    block.lowCutType = r->lowCutType;
    block.highCutType = r->highCutType;
    block.bandCount = n;
    chart->setDrawEnabled(false);
    chart->setCurveBlock(block);
    // The cut filters' stages follow their types.
    chart->setLowCutType(r->lowCutType);
    chart->setHighCutType(r->highCutType);
    chart->setDrawEnabled(true);
}

void MainOutputView::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void MainOutputView::showChannel(int ch)
{
    if (ch < 47 || ch > 47)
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

void MainOutputView::refreshFromData()
{
    if (!record())
        return;
    const bool wasReady = ready;
    ready = false;
    loadEq();
    ready = wasReady;
}

void MainOutputView::selectBand(int band)
{
    if (band < 0 || band >= bandCount())
        return;
    if (QWidget *slider = bandSlider(this, band))
        slider->setFocus();
}

void MainOutputView::applyEqParam(GEQ_Param p)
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

void MainOutputView::updateCutLabels()
{
    const OutputRecord *r = record();
    if (!r || !chart)
        return;
    const bool wasReady = ready;
    ready = false;
    if (auto *label = findChild<QLabel *>(QStringLiteral("label_LCut")))
        label->setText(QString::number(AllData::IndexToFreq(r->lowCutFreq)) + QStringLiteral("Hz"));
    if (auto *label = findChild<QLabel *>(QStringLiteral("label_HCut")))
        label->setText(QString::number(AllData::IndexToFreq(r->highCutFreq)) + QStringLiteral("Hz"));
    if (auto *slider = findChild<QSlider *>(QStringLiteral("horizontalSlider_LCut")))
        slider->setValue(chart->cutHandlePos(0));
    if (auto *slider = findChild<QSlider *>(QStringLiteral("horizontalSlider_HCut")))
        slider->setValue(chart->cutHandlePos(1));
    ready = wasReady;
}

void MainOutputView::setSynchronized(int, int, int, int, int, int, int)
{
}
