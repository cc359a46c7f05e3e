#include "eff_view.h"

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

EFF_View::EFF_View(Chartview *chartView, QWidget *parent)
    : QWidget(parent)
    , chart(chartView)
{
    setObjectName(QStringLiteral("EFF_View"));
}

EFF_View::~EFF_View() = default;

FxRecord *EFF_View::record() const
{
    if (channel < 34 || channel > 37)
        return nullptr;
    return AllData::FxRecordOf(channel);
}

int EFF_View::bandCount() const
{
    return 5;
}

// Puts the record's EQ onto the shared graph, drawing suspended meanwhile.
void EFF_View::loadEq()
{
    const FxRecord *r = record();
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
    block.shape[0] = r->band1Shape;
    block.shape[4] = r->band5Shape;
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

void EFF_View::sendPair(int type, int sub)
{
    emit CommunicationWrite(AllData::ExpectedReply(channel, type, sub, -1),
                            AllData::ParamCommand(type, channel, sub, -1));
}

void EFF_View::showChannel(int ch)
{
    if (ch < 34 || ch > 37)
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

void EFF_View::refreshFromData()
{
    if (!record())
        return;
    const bool wasReady = ready;
    ready = false;
    loadEq();
    ready = wasReady;
}

void EFF_View::selectBand(int band)
{
    if (band < 0 || band >= bandCount())
        return;
    if (QWidget *slider = bandSlider(this, band))
        slider->setFocus();
}

void EFF_View::applyEqParam(GEQ_Param p)
{
    FxRecord *r = record();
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

void EFF_View::updateCutLabels()
{
    const FxRecord *r = record();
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

void EFF_View::setSynchronized(int, int, int, int, int, int, int)
{
}

void EFF_View::onParamInit()
{
    const bool wasReady = ready;
    ready = false;
    // The graph is shared by every page: only the page on show loads its EQ
    // onto it (showChannel reloads it otherwise).
    if (!isHidden())
        refreshFromData();
    ready = wasReady;
}
