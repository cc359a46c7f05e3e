/*
 * Fills every input, effect and output record with meter levels that change with phase.
 */
#include "meterlevels.h"

#include "globals.h"

void fillMeterLevels(int phase)
{
    for (int ch = 0; ch < 34; ++ch) {
        // Each kind and side has its own multiplier, and % 128 keeps levels in 0..127; input 2 at
        // phase 5 gets left 19 and right 27.
        inputRecords[ch].meterLeft = (ch * 7 + phase) % 128;
        inputRecords[ch].meterRight = (ch * 11 + phase) % 128;
    }
    for (int i = 0; i < 4; ++i) {
        fxRecords[i].meterLeft = (i * 13 + phase) % 128;
        fxRecords[i].meterRight = (i * 17 + phase) % 128;
    }
    for (int i = 0; i < 10; ++i) {
        outputRecords[i].meterLeft = (i * 19 + phase) % 128;
        outputRecords[i].meterRight = (i * 23 + phase) % 128;
    }
}
