#ifndef CHARTBLOCKS_H
#define CHARTBLOCKS_H

#include "chartview.h"

// EQ graph blocks for tests and tools.
namespace ChartBlocks {

// bands bands at 1000 Hz, 0 dB, Q 1, all peaking; the cuts bypassed at 20 Hz
// and 20 kHz.
EqCurveBlock flat(int bands);

} // namespace ChartBlocks

#endif // CHARTBLOCKS_H
