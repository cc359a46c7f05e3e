#ifndef METERLEVELS_H
#define METERLEVELS_H

// Writes meter levels into every channel record, different for each channel
// and each phase, as a stream of status blocks would.
void fillMeterLevels(int phase);

#endif // METERLEVELS_H
