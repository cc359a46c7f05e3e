#ifndef MODELCOMPARE_H
#define MODELCOMPARE_H

#include <QStringList>

class StandInMixer;

// The program's records against the stand-in mixer's model, as far as a
// dump of the given layout carries them: the scene part byte by byte, the
// program's side packed by its own scene builder and the stand-in's by its
// own, then every channel's mute and PFL. The smaller dump ends 64 bytes
// into the effect module blocks, so the scene's last 64 bytes are left out
// for it.
class ModelCompare
{
public:
    // One line per difference (the first few of the scene's); none when
    // the records hold the model.
    static QStringList differences(const StandInMixer *mixer, int dumpVariant);

private:
    ModelCompare() = delete;
};

#endif // MODELCOMPARE_H
