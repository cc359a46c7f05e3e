// The full data dump and the scene block as the stand-in mixer lays them
// out, from a model in which every field has a value of its own, read by the
// program and compared field by field with the stand-in's model. A round
// trip through the program's own writer and reader cannot see two fields
// swapped in both; this can.

#include <QtTest>

#include "alldata.h"
#include "globals.h"
#include "standinmixer.h"

namespace {

using Strip = StandInMixer::Strip;

// Collects every disagreement between the program's records and a StandInMixer model instead of
// stopping at the first, so one failing run names each wrong field. A test passes only when the
// list stays empty.
class Fields
{
public:
    // One line per differing value, in the order the checks run; equal values add nothing.
    QStringList mismatches;

    void same(const char *what, int ch, int i, int program, int standIn)
    {
        if (program != standIn)
            mismatches << QStringLiteral("%1 of channel %2 [%3]: program %4, stand-in %5")
                              .arg(QLatin1String(what)).arg(ch).arg(i).arg(program).arg(standIn);
    }
    // Each element is converted to int first, so arrays of different element types line up by
    // value. Both arrays must hold at least n elements.
    template <typename P, typename S>
    void run(const char *what, int ch, const P *program, const S *standIn, int n)
    {
        for (int i = 0; i < n; ++i)
            same(what, ch, i, int(program[i]), int(standIn[i]));
    }
    // The cut filters and EQ bands every channel kind has.
    template <typename R>
    void filters(int ch, const R &r, const Strip &s, int bands)
    {
        same("fader", ch, 0, r.fader, s.fader);
        same("low cut", ch, 0, r.lowCutFreq, s.lowCut);
        same("low cut type", ch, 0, r.lowCutType, s.lowCutType);
        same("high cut", ch, 0, r.highCutFreq, s.highCut);
        same("high cut type", ch, 0, r.highCutType, s.highCutType);
        same("EQ switch", ch, 0, r.eqSwitch, s.eqSwitch);
        // bands is 5 for input and effect channels and 15 or 31 for outputs, as scene() passes it.
        run("EQ gain", ch, r.eqGain, s.eqGain, bands);
        run("EQ Q", ch, r.eqQ, s.eqQ, bands);
        run("EQ frequency", ch, r.eqFreq, s.eqFreq, bands);
    }
    template <typename R>
    void compressor(int ch, const R &r, const Strip &s)
    {
        // The order threshold, ratio, attack, release meets s.comp index by index; two of them
        // swapped on either side show as mismatches at both indices.
        const int program[4] = {r.compThreshold, r.compRatio, r.compAttack, r.compRelease};
        run("compressor", ch, program, s.comp, 4);
        same("compressor switch", ch, 0, r.compSwitch, s.compSwitch);
    }

    // Everything a scene holds; effect modules from 'modules' on are left
    // out (the smaller dump ends inside them).
    void scene(const StandInMixer &m, int modules)
    {
        for (int ch = 0; ch < kInputChannels; ++ch) {
            const InputRecord &r = inputRecords[ch];
            const Strip &s = m.strip(ch);
            // The digital channel is skipped for gain, and only channels below it have a 48 V
            // field.
            if (ch != kDigitalChannel)
                same("gain", ch, 0, r.gain, s.gain);
            if (ch < kDigitalChannel)
                same("48 V", ch, 0, r.phantom48V, s.phantom);
            run("effect send", ch, r.fxSend, s.fxSend, 4);
            run("aux send", ch, r.auxSend, s.auxSend, 5);
            run("aux pre/post", ch, r.auxPrePost, s.auxPrePost, 5);
            run("sub send", ch, r.subSend, s.subSend, 4);
            same("to main L", ch, 0, r.toMainL, s.toMainL);
            same("to main R", ch, 0, r.toMainR, s.toMainR);
            same("pan", ch, 0, r.pan, s.pan);
            filters(ch, r, s, 5);
            same("band 1 shape", ch, 0, r.band1Shape, s.band1Shape);
            same("band 5 shape", ch, 0, r.band5Shape, s.band5Shape);
            const int gate[4] = {r.gateThreshold, r.gateAttack, r.gateHold, r.gateRelease};
            run("gate", ch, gate, s.gate, 4);
            same("gate switch", ch, 0, r.gateSwitch, s.gateSwitch);
            compressor(ch, r, s);
            same("delay", ch, 0, r.delay, s.delay);
        }
        for (int f = 0; f < kFxChannels; ++f) {
            // Effect records count from 0, while strips count every channel, so f = 0 is strip
            // kFirstFxChannel.
            const int ch = kFirstFxChannel + f;
            const FxRecord &r = fxRecords[f];
            const Strip &s = m.strip(ch);
            run("aux send", ch, r.auxSend, s.auxSend, 5);
            run("aux pre/post", ch, r.auxPrePost, s.auxPrePost, 5);
            run("sub send", ch, r.subSend, s.subSend, 4);
            // An effect record has one main send; it is compared with the strip's left one.
            same("to main", ch, 0, r.toMain, s.toMainL);
            filters(ch, r, s, 5);
            same("band 1 shape", ch, 0, r.band1Shape, s.band1Shape);
            same("band 5 shape", ch, 0, r.band5Shape, s.band5Shape);
            // With modules = 2, modules 0 and 1 check preset and blocks, and from module 2 on the
            // loop stops after the EQ.
            if (f >= modules)
                continue;
            same("preset", ch, 0, r.presetId, s.presetId);
            run("block type", ch, r.blockType, s.blockType, kFxBlockCount);
            // The blocks' bytes are laid end to end in block order. run reads kFxBlocksBytes of
            // them, so the blockSize values must add up to at least that.
            QVector<int> blocks;
            for (int n = 0; n < kFxBlockCount; ++n)
                for (int i = 0; i < FxRecord::blockSize(n); ++i)
                    blocks << r.block(n)[i];
            run("effect block bytes", ch, blocks.constData(), s.fxBlocks, kFxBlocksBytes);
        }
        for (int o = 0; o < kOutputChannels; ++o) {
            const int ch = kFirstOutputChannel + o;
            const OutputRecord &r = outputRecords[o];
            const Strip &s = m.strip(ch);
            filters(ch, r, s, ch == kMainChannel ? 31 : 15);
            same("phase", ch, 0, r.phase, s.phase);
            if (ch < kMainChannel) {
                same("to main L", ch, 0, r.toMainL, s.toMainL);
                same("to main R", ch, 0, r.toMainR, s.toMainR);
            }
            // Only the first four outputs and the main channel have compressor and delay; the
            // program's delayLeft meets the strip's delay.
            if (o < 4 || ch == kMainChannel) {
                compressor(ch, r, s);
                same("delay", ch, 0, r.delayLeft, s.delay);
            }
            if (o < 4)
                same("MF", ch, 0, r.mf, s.mf);
            if (ch == kMainChannel) {
                same("delay right", ch, 0, r.delayRight, s.delayRight);
                same("pan", ch, 0, r.pan, s.pan);
            }
        }
    }
};

} // namespace

class TestDumpFields : public QObject
{
    Q_OBJECT

private slots:
    // Every record is reset before each test function and data row, so a value left from an
    // earlier row cannot match by chance.
    void init() { AllData::InitRecords(); }

    void dump_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("3444 bytes") << 0;
        QTest::newRow("3540 bytes, with the link bytes") << 1;
    }
    void dump()
    {
        QFETCH(int, variant);
        StandInMixer mixer(variant);
        mixer.fillDistinct(3);
        const QByteArray dump = mixer.buildDump();
        // kDumpSizeWithLinks is expected for variant 1 and kDumpSizeWithoutLinks for 0.
        QCOMPARE(dump.size(), variant == 1 ? kDumpSizeWithLinks : kDumpSizeWithoutLinks);
        // The global variant is set to this dump's before UnpackAllData reads the dump.
        deviceVariant = variant;
        AllData::UnpackAllData(dump);

        Fields f;
        for (int ch = 0; ch < kChannelCount; ++ch) {
            const Strip &s = mixer.strip(ch);
            // Picks the input, effect or output record by comparing ch with the first effect and
            // first output channel; mute and PFL are its fields 0 and 1.
            const ConstFieldView fields = ch < kFirstFxChannel ? inputRecords[ch].fields()
                                  : ch < kFirstOutputChannel ? fxRecords[ch - kFirstFxChannel].fields()
                                                             : outputRecords[ch - kFirstOutputChannel].fields();
            f.same("mute", ch, 0, fields[0], s.mute);
            f.same("PFL", ch, 0, fields[1], s.pfl);
        }
        const QByteArray settings = mixer.dumpSettings();
        // Six single settings, then nine mixToMain entries, compared with the first 15 settings
        // bytes as unsigned.
        const int program[15] = {lastScene, playDevice, recordDevice, footSwitch1, footSwitch2, mp3PlayMode,
                                 mixToMain[0], mixToMain[1], mixToMain[2], mixToMain[3], mixToMain[4],
                                 mixToMain[5], mixToMain[6], mixToMain[7], mixToMain[8]};
        f.run("setting", -1, program, reinterpret_cast<const quint8 *>(settings.constData()), 15);
        for (int ch = 0; ch < kDigitalChannel; ++ch) {
            // In variant 1, a link byte other than 0x64 pairs a channel with ch ^ 1 (4 with 5, 5
            // with 4). Otherwise the expected partner is 100.
            const int partner = variant == 1 && mixer.strip(ch).linkByte != 0x64 ? (ch ^ 1) : 100;
            f.same("link partner", ch, 0, inputRecords[ch].linkPartner, partner);
        }
        // The smaller dump ends inside the effect blocks of module 3.
        f.scene(mixer, variant == 1 ? kFxChannels : 2);
        // On failure, QCOMPARE prints every collected mismatch.
        QCOMPARE(f.mismatches, QStringList());
    }

    void scene()
    {
        StandInMixer mixer(0);
        mixer.fillDistinct(11);
        const QByteArray scene = mixer.buildScene();
        QCOMPARE(scene.size(), kSceneBlockSize);
        AllData::UnpackScene(scene);
        Fields f;
        // The scene block holds every effect module, so none is left out.
        f.scene(mixer, kFxChannels);
        QCOMPARE(f.mismatches, QStringList());
    }
};

// The test makes no widget, so it runs without a GUI application.
QTEST_GUILESS_MAIN(TestDumpFields)
#include "tst_dumpfields.moc"
