#ifndef MARKEDDUMP_H
#define MARKEDDUMP_H

#include <QByteArray>

// The stand-in mixer's full dump with input 1's gain marked where each of
// the two layouts keeps it, so that the records show which layout the
// program read the dump in.
class MarkedDump
{
public:
    static constexpr int kGainSmall = 111;
    static constexpr int kGainLarge = 143;
    static constexpr int kMarkSmall = 0xA1;
    static constexpr int kMarkLarge = 0xA2;

    // The dump of this size (3444 or 3540 bytes); with a seed of 0 or more
    // every other field takes a value of its own (StandInMixer::fillDistinct).
    static QByteArray build(int size, int seed = -1);
    // The size of the layout the records took input 1's gain from, or 0
    // when the gain holds neither mark.
    static int layoutTaken();
};

#endif // MARKEDDUMP_H
