/*
 * Builds a neutral EQ block; all 31 slots get the same values whatever bands is, and only
 * bandCount takes the argument.
 */
#include "chartblocks.h"

namespace ChartBlocks {

EqCurveBlock flat(int bands)
{
    EqCurveBlock b;
    for (int i = 0; i < 31; ++i) {
        b.freq[i] = 1000;
        b.gain[i] = 0;
        b.q[i] = 1;
        b.shape[i] = 0;
    }
    b.lowCutFreq = 20;
    b.highCutFreq = 20000;
    b.lowCutType = 0;
    b.highCutType = 0;
    b.bandCount = bands;
    return b;
}

} // namespace ChartBlocks
