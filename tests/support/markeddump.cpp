#include "markeddump.h"

#include "alldata.h"
#include "globals.h"
#include "standinmixer.h"

QByteArray MarkedDump::build(int size, int seed)
{
    // Only kDumpSizeWithLinks builds the mixer with 1; any other size builds it with 0.
    StandInMixer mixer(size == kDumpSizeWithLinks ? 1 : 0);
    if (seed >= 0)
        mixer.fillDistinct(seed);
    QByteArray d = mixer.buildDump();
    d[kGainSmall] = char(kMarkSmall);
    d[kGainLarge] = char(kMarkLarge);
    return d;
}

int MarkedDump::layoutTaken()
{
    const int gain = inputRecords[0].gain;
    // For example, a gain of 0xA2 means the large offset was read, giving kDumpSizeWithLinks.
    return gain == kMarkSmall ? kDumpSizeWithoutLinks : gain == kMarkLarge ? kDumpSizeWithLinks : 0;
}
