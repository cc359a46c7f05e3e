/*
 * Tests how AllData packs and unpacks the fixed-size scene block and the full data dump, working
 * directly on the global input, effect and output record arrays. init calls InitRecords before
 * each case. A case then fills or sets record fields, packs or unpacks, and compares the records
 * through Snapshot copies taken before and after. notInScene lists the fields a scene leaves
 * untouched, which the round trip needs. dumpOffset maps a scene offset to its byte inside either
 * dump layout, so each offsets row is checked against the scene and against both dump sizes. init
 * also resets deviceVariant to 0, because dumpSizes changes it to pick the layout for sizes that
 * match neither dump constant.
 */
#include <QtTest>

#include <functional>
#include <vector>

#include "alldata.h"

// The scene block and the full data dump: round trip, byte offsets in both
// dump layouts, and blocks of the wrong size.
namespace {
// Byte copy of all three global record arrays, taken when the Snapshot is constructed. A later
// state can then be compared field by field or with one memcmp over the whole struct.
struct Snapshot {
    InputRecord in[kInputChannels];
    FxRecord fx[kFxChannels];
    OutputRecord out[kOutputChannels];
    Snapshot()
    {
        memcpy(in, inputRecords, sizeof in);
        memcpy(fx, fxRecords, sizeof fx);
        memcpy(out, outputRecords, sizeof out);
    }
};

// True for the low-cut and high-cut fields and for the first bands entries of eqFreq, all compared
// by field number. fillDistinct uses it to keep those fields inside the frequency index range.
template <typename Record>
bool isFreqField(const Record &r, int field, int bands)
{
    const ConstFieldView fields = r.fields();
    const int eqFreq = fields.numberOf(r.eqFreq);
    return field == fields.numberOf(&r.lowCutFreq) || field == fields.numberOf(&r.highCutFreq)
        || (field >= eqFreq && field < eqFreq + bands);
}

// Fills every field with a value that differs per record, field and seed;
// frequency fields stay inside the index range.
void fillDistinct(int seed)
{
    auto value = [seed](int rec, int field, bool freq) {
        // Example: record 0, field 5, seed 1 gives 0 + 85 + 7 + 3 = 95. A frequency field then
        // takes it modulo kFreqIndexMax + 1 and any other field modulo 256. Seeds 1 and 2 differ
        // by 7, so every field taken modulo 256 gets a different value for each seed.
        const int v = (rec * 131 + field * 17 + seed * 7 + 3);
        return freq ? v % (kFreqIndexMax + 1) : v % 256;
    };
    for (int ch = 0; ch < kInputChannels; ++ch) {
        InputRecord &r = inputRecords[ch];
        for (int f = 0; f < InputRecord::kFieldCount; ++f)
            r.fields()[f] = value(ch, f, isFreqField(r, f, 5));
    }
    for (int i = 0; i < kFxChannels; ++i) {
        FxRecord &r = fxRecords[i];
        // Only the first 40 fields of an effect record are written through fields(), the same
        // count that fieldCount gives for effect channels.
        for (int f = 0; f < 40; ++f)
            r.fields()[f] = value(34 + i, f, isFreqField(r, f, 5));
        // The 64 bytes from blockType onward are written one by one with field numbers 40 to 103,
        // so they also change with the seed.
        uint8_t *bytes = r.blockType;
        for (int b = 0; b < 64; ++b)
            bytes[b] = uint8_t(value(34 + i, 40 + b, false));
        // The meters get field numbers 200 and 201, apart from every other field of the record.
        r.meterLeft = value(34 + i, 200, false);
        r.meterRight = value(34 + i, 201, false);
    }
    for (int o = 0; o < kOutputChannels; ++o) {
        OutputRecord &r = outputRecords[o];
        // Output records have 31 eqFreq bands, against 5 for inputs and effects.
        for (int f = 0; f < OutputRecord::kFieldCount; ++f)
            r.fields()[f] = value(38 + o, f, isFreqField(r, f, 31));
    }
}

// Fields a scene does not carry, as (channel, field number).
bool notInScene(int ch, int field)
{
    // Input channels never carry fields 0, 1, 27 to 29, 41 or 63 to 65. Field 2 is also left out
    // from kDigitalChannel up, and field 3 only for kDigitalChannel itself.
    if (ch < kFirstFxChannel) {
        if (field <= 1 || field == 63 || field == 64 || field == 65 || (field >= 27 && field <= 29) || field == 41)
            return true;
        if (field == 2 && ch >= kDigitalChannel)
            return true;
        return field == 3 && ch == kDigitalChannel;
    }
    // Effect channels leave out fields 0, 1 and 56 onward.
    if (ch < kFirstOutputChannel)
        return field <= 1 || field >= 56;
    // bus covers every output channel below kMainChannel, and aux only those from 42 up to
    // kMainChannel. The main channel is neither.
    const bool bus = ch < kMainChannel;
    const bool aux = ch >= 42 && ch < kMainChannel;
    // Output fields 0 to 2, field 4 and fields 115 onward are never in a scene. Every other output
    // field depends on the kind of channel.
    if (field <= 2 || field == 4 || field >= 115)
        return true;
    if (field == 3 || field == 106) // pan, delayRight
        return bus;
    // These three ranges, 26 to 41, 57 to 72 and 88 to 103, are each the part after the first 15
    // of a run starting at 11, 42 and 73. They are left out for buses only.
    if (field >= 11 + 15 && field <= 41)
        return bus;
    if (field >= 42 + 15 && field <= 72)
        return bus;
    if (field >= 73 + 15 && field <= 103)
        return bus;
    if (field >= 107 && field <= 111) // compressor
        return aux;
    if (field == 105) // delayLeft
        return aux;
    // Field 112 is carried only for output channels below 42.
    if (field == 112) // mf
        return ch >= 42;
    // Fields 113 and 114 are left out for the main channel alone.
    if (field == 113 || field == 114)
        return ch == kMainChannel;
    return false;
}

// Effect records are indexed from channel 34 and output records from channel 38, which matches
// fieldCount.
int32_t fieldOf(const Snapshot &s, int ch, int field)
{
    if (ch < kFirstFxChannel)
        return s.in[ch].fields()[field];
    if (ch < kFirstOutputChannel)
        return s.fx[ch - 34].fields()[field];
    return s.out[ch - 38].fields()[field];
}

// Number of numbered fields compared per channel: the record's kFieldCount for inputs and outputs,
// and 40 for effects.
int fieldCount(int ch)
{
    return ch < kFirstFxChannel ? InputRecord::kFieldCount
                                : ch < kFirstOutputChannel ? 40 : OutputRecord::kFieldCount;
}

using Field = std::function<int32_t &()>;

// Scene offset of a byte inside the dump, after the preamble.
int dumpOffset(int sceneOffset, bool withLinks)
{
    // Example: scene offset 2255 + 30 + 5 = 2290 maps to 2255 + 41 + 5 = 2301, so in the dump each
    // 30-byte run sits in a 41-byte slot. From 2375 on the shift is a flat 44, which is the 4 × 11
    // extra bytes of those four slots. The dump then adds 111 preamble bytes, plus 32 link bytes
    // in the linked layout.
    int off = sceneOffset;
    if (sceneOffset >= 2255 && sceneOffset < 2375)
        off = 2255 + (sceneOffset - 2255) / 30 * 41 + (sceneOffset - 2255) % 30;
    else if (sceneOffset >= 2375)
        off = sceneOffset + 44;
    return 111 + (withLinks ? 32 : 0) + off;
}
} // namespace

// Lets a Field accessor travel through a QTest data column.
Q_DECLARE_METATYPE(Field)

class TestSceneBlock : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        AllData::InitRecords();
        deviceVariant = 0;
    }

    void packSize()
    {
        QCOMPARE(AllData::PackScene().size(), kSceneBlockSize);
    }

    void roundTripKeepsUncarriedFields()
    {
        // Seed 1 is packed, then seed 2 overwrites every field. After the unpack, a field must
        // hold its seed-1 value where the scene carries it and its seed-2 value where it does not.
        fillDistinct(1);
        const Snapshot packed;
        const QByteArray scene = AllData::PackScene();
        fillDistinct(2);
        const Snapshot before;
        AllData::UnpackScene(scene);
        const Snapshot after;
        for (int ch = 0; ch < kChannelCount; ++ch) {
            for (int f = 0; f < fieldCount(ch); ++f) {
                const int32_t want = notInScene(ch, f) ? fieldOf(before, ch, f) : fieldOf(packed, ch, f);
                if (fieldOf(after, ch, f) != want)
                    QFAIL(qPrintable(QString("channel %1 field %2: %3, want %4")
                                         .arg(ch).arg(f).arg(fieldOf(after, ch, f)).arg(want)));
            }
        }
        // presetId, the first 5 blockType bytes and the blocks area lie outside the numbered
        // fields, so they are compared on their own.
        for (int i = 0; i < kFxChannels; ++i) {
            QCOMPARE(after.fx[i].presetId, packed.fx[i].presetId);
            QCOMPARE(QByteArray((const char *)after.fx[i].blockType, 5), QByteArray((const char *)packed.fx[i].blockType, 5));
            QCOMPARE(QByteArray((const char *)after.fx[i].blocks, kFxBlocksBytes),
                     QByteArray((const char *)packed.fx[i].blocks, kFxBlocksBytes));
        }
        // Packing again must reproduce the exact bytes, so pack and unpack agree on every carried
        // byte.
        QCOMPARE(AllData::PackScene(), scene);
    }

    void effectToMainRepeats()
    {
        fxRecords[0].toMain = 127;
        QByteArray scene = AllData::PackScene();
        // An effect's toMain is written at both 733 + 34 and 780 + 34. The offsets rows also start
        // the main L and main R runs at 733 and 780.
        QCOMPARE(uchar(scene[733 + 34]), uchar(127));
        QCOMPARE(uchar(scene[780 + 34]), uchar(127));
        scene[780 + 34] = 0; // the reader takes toMain from the left run
        fxRecords[0].toMain = 0;
        AllData::UnpackScene(scene);
        // Only the left copy is read back, so zeroing the right copy still yields 127.
        QCOMPARE(fxRecords[0].toMain, 127);
    }

    void frequencyHighByteFirst()
    {
        inputRecords[0].lowCutFreq = 2855;
        const QByteArray scene = AllData::PackScene();
        // 2855 is 0x0b27, so the two bytes at 862, just after the channel 0 fader at 861, read 0b
        // then 27.
        QCOMPARE(scene.mid(861 + 1, 2), QByteArray::fromHex("0b27"));
    }

    void wrongSizedSceneChangesNothing_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one short") << kSceneBlockSize - 1;
        QTest::newRow("one long") << kSceneBlockSize + 1;
        QTest::newRow("dump sized") << int(kDumpSizeWithLinks);
    }
    void wrongSizedSceneChangesNothing()
    {
        QFETCH(int, size);
        const Snapshot before;
        // A block filled with 0x11 of any length other than kSceneBlockSize must leave every
        // record byte unchanged, even when its length equals a dump size.
        AllData::UnpackScene(QByteArray(size, '\x11'));
        const Snapshot after;
        QVERIFY(memcmp(&before, &after, sizeof before) == 0);
    }

    // Each row: a scene offset and the field that byte lands in.
    void offsets_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("word");
        QTest::addColumn<Field>("field");
        // Each row holds a name, a scene offset, whether the value spans two bytes, and an
        // accessor that returns the record field for reading after an unpack.
        auto row = [](const char *name, int offset, bool word, Field f) { QTest::newRow(name) << offset << word << f; };
        row("gain ch 0", 0, false, [] () -> int32_t & { return inputRecords[0].gain; });
        row("gain of stereo at 32", 32, false, [] () -> int32_t & { return inputRecords[33].gain; });
        row("48V ch 31", 33 + 31, false, [] () -> int32_t & { return inputRecords[31].phantom48V; });
        row("fx send 3 ch 33", 65 + 34 * 3 + 33, false, [] () -> int32_t & { return inputRecords[33].fxSend[3]; });
        row("aux send 4 fx 37", 201 + 38 * 4 + 37, false, [] () -> int32_t & { return fxRecords[3].auxSend[4]; });
        row("aux pre 1 ch 2", 391 + 38 + 2, false, [] () -> int32_t & { return inputRecords[2].auxPrePost[1]; });
        row("sub send 3 fx 34", 581 + 38 * 3 + 34, false, [] () -> int32_t & { return fxRecords[0].subSend[3]; });
        row("main L bus 46", 733 + 46, false, [] () -> int32_t & { return outputRecords[8].toMainL; });
        row("main R ch 0", 780, false, [] () -> int32_t & { return inputRecords[0].toMainR; });
        row("main R bus 38", 780 + 38, false, [] () -> int32_t & { return outputRecords[0].toMainR; });
        row("pan ch 33", 827 + 33, false, [] () -> int32_t & { return inputRecords[33].pan; });
        row("fader ch 0", 861, false, [] () -> int32_t & { return inputRecords[0].fader; });
        row("band 5 freq ch 1", 861 + 41 + 26, true, [] () -> int32_t & { return inputRecords[1].eqFreq[4]; });
        row("delay ch 33", 861 + 41 * 33 + 40, false, [] () -> int32_t & { return inputRecords[33].delay; });
        row("fader fx 34", 2255, false, [] () -> int32_t & { return fxRecords[0].fader; });
        row("band 5 shape fx 37", 2255 + 90 + 29, false, [] () -> int32_t & { return fxRecords[3].band5Shape; });
        row("fader bus 38", 2375, false, [] () -> int32_t & { return outputRecords[0].fader; });
        row("mf bus 41", 2375 + 76 * 3 + 75, false, [] () -> int32_t & { return outputRecords[3].mf; });
        row("phase aux 46", 2679 + 69 * 4 + 68, false, [] () -> int32_t & { return outputRecords[8].phase; });
        row("band 31 freq main", 3024 + 70 + 60, true, [] () -> int32_t & { return outputRecords[9].eqFreq[30]; });
        row("delay right main", 3024 + 138, false, [] () -> int32_t & { return outputRecords[9].delayRight; });
        row("pan main", 3024 + 140, false, [] () -> int32_t & { return outputRecords[9].pan; });
        // presetId is read through a static copy so the accessor can return an int32_t reference.
        // Each call refreshes the copy.
        row("preset fx 34", 3165, false, [] () -> int32_t & {
            static int32_t v;
            v = fxRecords[0].presetId;
            return v;
        });
    }
    void offsets()
    {
        QFETCH(int, offset);
        QFETCH(bool, word);
        QFETCH(Field, field);
        // Two-byte values go high byte first, so the bytes 0a 7b must read as 0x0a7b.
        const QByteArray value = word ? QByteArray::fromHex("0a7b") : QByteArray::fromHex("a7");
        const int expected = word ? 0x0a7b : 0xa7;

        // The scene is all zero except the tested bytes. Packing after the unpack must give those
        // same bytes back at the same offset.
        QByteArray scene(kSceneBlockSize, '\0');
        scene.replace(offset, value.size(), value);
        AllData::UnpackScene(scene);
        QCOMPARE(field(), expected);
        QCOMPARE(AllData::PackScene().mid(offset, value.size()), value);

        // The same bytes are placed through dumpOffset into a zeroed dump of each size and must
        // land in the same field. InitRecords runs first so that the value cannot be left over
        // from the scene unpack.
        for (bool withLinks : {false, true}) {
            AllData::InitRecords();
            QByteArray dump(withLinks ? kDumpSizeWithLinks : kDumpSizeWithoutLinks, '\0');
            dump.replace(dumpOffset(offset, withLinks), value.size(), value);
            AllData::UnpackAllData(dump);
            QCOMPARE(field(), expected);
        }
    }

    void dumpPreamble()
    {
        QByteArray dump(kDumpSizeWithoutLinks, '\0');
        // Bytes 0 to 47 hold one mute value per channel and bytes 48 to 95 one PFL value per
        // channel. For example channel 33's PFL is 33 + 101 = 134, and effect channel 34's mute is
        // 35.
        for (int ch = 0; ch < 48; ++ch) {
            dump[ch] = char(ch + 1);
            dump[48 + ch] = char(ch + 101);
        }
        // From byte 96 come lastScene, playDevice, recordDevice, the two foot switches and
        // mp3PlayMode. One mixToMain entry per bus follows from byte 102, which ends the 111-byte
        // preamble.
        const QByteArray singles = QByteArray::fromHex("2a0102030403") + QByteArray::fromHex("000100010001000101");
        dump.replace(96, singles.size(), singles);
        AllData::UnpackAllData(dump);
        QCOMPARE(inputRecords[0].mute, 1);
        QCOMPARE(inputRecords[33].pfl, 134);
        QCOMPARE(fxRecords[0].mute, 35);
        QCOMPARE(outputRecords[9].mute, 48);
        QCOMPARE(outputRecords[9].pfl, 148);
        QCOMPARE(lastScene, 42);
        QCOMPARE(playDevice, 1);
        QCOMPARE(recordDevice, 2);
        QCOMPARE(footSwitch1, 3);
        QCOMPARE(footSwitch2, 4);
        QCOMPARE(mp3PlayMode, 3);
        QCOMPARE(mixToMain[0], 0);
        QCOMPARE(mixToMain[1], 1);
        QCOMPARE(mixToMain[8], 1);
        QCOMPARE(inputRecords[5].linkPartner, 100); // no link bytes in this layout
    }

    void linkBytes()
    {
        QByteArray dump(kDumpSizeWithLinks, '\0');
        // The 32 link bytes after the preamble hold 0x64 except for entry 5 (0) and entry 30 (7).
        // The test expects those two to link channel 5 with 4 and channel 30 with 31.
        dump.replace(111, 32, QByteArray(32, '\x64'));
        dump[111 + 5] = 0;
        dump[111 + 30] = 7;
        inputRecords[9].linkPartner = 8;
        AllData::UnpackAllData(dump);
        QCOMPARE(inputRecords[5].linkPartner, 4);
        QCOMPARE(inputRecords[30].linkPartner, 31);
        // An entry of 100 overwrites an earlier partner, as the 8 set on channel 9 shows.
        QCOMPARE(inputRecords[9].linkPartner, 100);
        QCOMPARE(inputRecords[0].linkPartner, 100);
    }

    // The size picks the layout; a short block stops at its end and the
    // fields after it keep their values.
    void dumpSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("linksRead");
        QTest::addColumn<bool>("mainPanRead");
        QTest::addColumn<bool>("lastEffectRead");
        QTest::newRow("0") << 0 << 1 << false << false << false;
        QTest::newRow("3352 variant 0") << 3352 << 0 << false << true << false;
        QTest::newRow("3352 variant 1") << 3352 << 1 << true << true << false;
        QTest::newRow("3444 variant 0") << 3444 << 0 << false << true << false;
        QTest::newRow("3444 variant 1") << 3444 << 1 << false << true << false;
        QTest::newRow("3540 variant 1") << 3540 << 1 << true << true << true;
        QTest::newRow("3540 variant 0") << 3540 << 0 << true << true << true;
    }
    void dumpSizes()
    {
        QFETCH(int, size);
        QFETCH(int, variant);
        QFETCH(bool, linksRead);
        QFETCH(bool, mainPanRead);
        QFETCH(bool, lastEffectRead);
        deviceVariant = variant;
        inputRecords[3].linkPartner = 2;
        outputRecords[9].pan = 100;
        fxRecords[3].block(4)[8] = 0x11;
        // The same size rule the reader is expected to follow: the linked size always reads link
        // bytes, the unlinked size never does, and any other size reads them only for variant 1.
        const bool withLinks = size == kDumpSizeWithLinks || (size != kDumpSizeWithoutLinks && variant == 1);
        // Fill the block with bytes that would show a shifted layout.
        QByteArray dump(size, '\x64');
        // pan and last are the dump positions of the main pan byte and of the final scene byte in
        // the chosen layout. A position past the end of a short block is not written, and the
        // field is then expected to keep its preset value.
        const int pan = dumpOffset(3024 + 140, withLinks);
        const int last = dumpOffset(kSceneBlockSize - 1, withLinks);
        if (pan < size)
            dump[pan] = char(0x77);
        if (last < size)
            dump[last] = char(0x66);
        AllData::UnpackAllData(dump);
        // The 0x64 fill makes a link entry read as 100, so reading the link area replaces channel
        // 3's preset partner of 2.
        QCOMPARE(inputRecords[3].linkPartner, linksRead ? 100 : 2);
        QCOMPARE(outputRecords[9].pan, mainPanRead ? 0x77 : 100);
        QCOMPARE(int(fxRecords[3].block(4)[8]), lastEffectRead ? 0x66 : 0x11);
    }
};

// Runs without an application object, since the cases touch only record data.
QTEST_APPLESS_MAIN(TestSceneBlock)
#include "tst_sceneblock.moc"
