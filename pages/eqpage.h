#ifndef EQPAGE_H
#define EQPAGE_H

#include "alldata.h"
#include "chartview.h"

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

} // namespace EqPage

#endif // EQPAGE_H
