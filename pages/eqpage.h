#ifndef EQPAGE_H
#define EQPAGE_H

#include "alldata.h"
#include "chartview.h"
#include "globals.h"

class QWidget;

// What the EQ parameter pages share, whatever record type they edit: the
// band sliders found by name, a record's curve on the shared graph and the
// cut filter labels.
namespace EqPage {

// Band gain sliders are found by name, so a page works with whatever part
// of its form is in place.
QWidget *bandSlider(QWidget *page, int band);

// The graph's block with the record's bands (all of shape 0) and cut filters.
template<class Record>
EqCurveBlock curveOf(const Chartview *chart, const Record &r, int bandCount)
{
    EqCurveBlock block = chart->curveBlock();
    for (int b = 0; b < bandCount; ++b) {
        block.freq[b] = float(AllData::IndexToFreq(r.eqFreq[b]));
        block.gain[b] = AllData::IndexToDb(r.eqGain[b]);
        block.q[b] = r.eqQ[b] / 10.0f;
        block.shape[b] = 0;
    }
    block.lowCutFreq = float(AllData::IndexToFreq(r.lowCutFreq));
    block.highCutFreq = float(AllData::IndexToFreq(r.highCutFreq));
    block.lowCutType = r.lowCutType;
    block.highCutType = r.highCutType;
    block.bandCount = bandCount;
    return block;
}

// Puts the block onto the graph, drawing suspended meanwhile.
void showCurve(Chartview *chart, const EqCurveBlock &block);

// The cut frequencies in the page's labels and the cut sliders on the
// graph's handles.
void showCutLabels(QWidget *page, const Chartview *chart, int lowCutFreq, int highCutFreq);

// Runs f with the page's ready flag down, so that the page's own widgets
// changing under it send nothing, and puts the flag back as it was.
template<class F>
void whileLoading(bool &ready, F f)
{
    const bool wasReady = ready;
    ready = false;
    f();
    ready = wasReady;
}

// Both cut filter handles on the graph, for a page that has just come up.
void showCutHandles(Chartview *chart);

// Takes channel ch onto the page when it lies in first..last: the cut handles
// on, the EQ loaded by load() (and whatever else the page shows for it).
template<class Load>
void showChannel(Chartview *chart, int ch, int first, int last, int &channel, bool &ready, Load load)
{
    if (ch < first || ch > last)
        return;
    ready = false;
    channel = ch;
    if (chart)
        showCutHandles(chart);
    load();
    ready = true;
}

// The record's EQ onto the shared graph; adjust(block, record) puts in what
// the page draws differently from curveOf (the shapes of its outer bands).
template<class Record, class Adjust>
void loadEq(Chartview *chart, const Record *r, int bandCount, Adjust adjust)
{
    if (!r || !chart)
        return;
    EqCurveBlock block = curveOf(chart, *r, bandCount);
    adjust(block, *r);
    showCurve(chart, block);
}

template<class Record>
void loadEq(Chartview *chart, const Record *r, int bandCount)
{
    loadEq(chart, r, bandCount, [](EqCurveBlock &, const Record &) {});
}

// Focus on the gain slider of band, if the page has that band.
void selectBand(QWidget *page, int band, int bandCount);

// The record's cut frequencies in the page's labels and cut sliders.
template<class Record>
void updateCutLabels(QWidget *page, const Chartview *chart, const Record *r, bool &ready)
{
    if (!r || !chart)
        return;
    whileLoading(ready, [&] { showCutLabels(page, chart, r->lowCutFreq, r->highCutFreq); });
}

// A graph edit written into the record and sent with send(type, sub): band
// 0..bandCount-1, the low cut (100) or the high cut (200). linked(band) runs
// after each write, for a page that keeps a second record in step.
template<class Record, class Send, class Linked>
void applyEqParam(QWidget *page, const Chartview *chart, Record *r, const GEQ_Param &p, int bandCount,
                  bool &ready, Send send, Linked linked)
{
    if (!r)
        return;
    whileLoading(ready, [&] {
        const int band = p.band;
        if (band >= 0 && band < bandCount) {
            r->eqFreq[band] = AllData::FreqToIndex(p.freq);
            send(ParamType::EqBand, band);
            r->eqGain[band] = AllData::DbToIndex(p.gain);
            send(ParamType::EqBand, band);
            r->eqQ[band] = int(p.q * 10.0f);
            send(ParamType::EqBand, band);
            linked(band);
        } else if (band == 100) {
            r->lowCutFreq = AllData::FreqToIndex(p.freq);
            linked(band);
            send(ParamType::LowCutFreq, -1);
        } else if (band == 200) {
            r->highCutFreq = AllData::FreqToIndex(p.freq);
            linked(band);
            send(ParamType::HighCutFreq, -1);
        }
        updateCutLabels(page, chart, static_cast<const Record *>(r), ready);
    });
}

template<class Record, class Send>
void applyEqParam(QWidget *page, const Chartview *chart, Record *r, const GEQ_Param &p, int bandCount,
                  bool &ready, Send send)
{
    applyEqParam(page, chart, r, p, bandCount, ready, send, [](int) {});
}

} // namespace EqPage

#endif // EQPAGE_H
