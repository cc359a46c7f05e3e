#include "modelcompare.h"

#include "alldata.h"
#include "globals.h"
#include "standinmixer.h"

QStringList ModelCompare::differences(const StandInMixer *mixer, int dumpVariant)
{
    constexpr int kShown = 8;
    QStringList out;
    // Variant 1 carries the whole scene block; any other variant carries all but its last 64
    // bytes.
    const int carried = dumpVariant == 1 ? kSceneBlockSize : kSceneBlockSize - 64;
    const QByteArray program = AllData::PackScene().left(carried);
    const QByteArray model = mixer->buildScene().left(carried);
    int differing = 0;
    for (int i = 0; i < carried; ++i) {
        // -1 stands for a byte past the end of a shorter array, so a short scene still counts as
        // differing there.
        const int p = i < program.size() ? quint8(program.at(i)) : -1;
        const int m = i < model.size() ? quint8(model.at(i)) : -1;
        // Every difference is counted, but only the first kShown get a line; 12 differences give 8
        // lines plus "4 more scene bytes differ".
        if (p != m && ++differing <= kShown)
            out << QStringLiteral("scene byte %1: %2, model %3").arg(i).arg(p).arg(m);
    }
    if (differing > kShown)
        out << QStringLiteral("%1 more scene bytes differ").arg(differing - kShown);
    for (int ch = 0; ch < kChannelCount; ++ch) {
        // ch is a global channel number: below kFirstFxChannel it indexes inputs, then effects,
        // then outputs, each rebased to its own array.
        const ConstFieldView fields = ch < kFirstFxChannel ? inputRecords[ch].fields()
                                : ch < kFirstOutputChannel ? fxRecords[ch - kFirstFxChannel].fields()
                                                           : outputRecords[ch - kFirstOutputChannel].fields();
        const StandInMixer::Strip s = mixer->strip(ch);
        // Field 0 of a record is compared with the model's mute and field 1 with its PFL.
        if (fields[0] != s.mute)
            out << QStringLiteral("channel %1 mute: %2, model %3").arg(ch).arg(fields[0]).arg(s.mute);
        if (fields[1] != s.pfl)
            out << QStringLiteral("channel %1 PFL: %2, model %3").arg(ch).arg(fields[1]).arg(s.pfl);
    }
    return out;
}
