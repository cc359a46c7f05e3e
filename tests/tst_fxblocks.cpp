/*
 * Checks that the effect blocks inside an FxRecord are kept in a storage order that differs from
 * block-number order. The effect data block, the preset file, the scene pack and parameter
 * commands must all still emit the blocks in block-number order. Before every test, init resets
 * the records, selects channel 35 and fills fxRecords[1] with patterned block bytes and EQ values.
 * fillBlocks and blocksInNumberOrder share one byte pattern, so any packed output can be compared
 * byte for byte. The preset tests cover the file layout, a round trip, damaged files, frequency
 * clamping and unpacking on a channel with no effect record.
 */
#include <QtTest>

#include "alldata.h"

// Effect blocks: storage order against the block-number order of every file
// and wire format, the preset file and the effect data block.
namespace {
// Block n holds 0x10 * (n + 1) + i at byte i, so every byte names its block.
void fillBlocks(FxRecord &r)
{
    // Block sizes are 5, 9, 6, 12 and 9 bytes, as the offsets in storageOrder show, so no block
    // reaches 16 bytes and every value is distinct: block 1 byte 3 is 0x23 and block 3 byte 11 is
    // 0x4B.
    for (int n = 0; n < kFxBlockCount; ++n)
        for (int i = 0; i < FxRecord::blockSize(n); ++i)
            r.block(n)[i] = uint8_t(0x10 * (n + 1) + i);
    // Type bytes 0xA0 to 0xA4 in block-number order; the wire and file tests expect them as
    // a0a1a2a3a4.
    for (int n = 0; n < kFxBlockCount; ++n)
        r.blockType[n] = uint8_t(0xA0 + n);
}

// The same pattern laid end to end by block number: 41 bytes, the order every packed format must
// produce.
QByteArray blocksInNumberOrder()
{
    QByteArray b;
    for (int n = 0; n < kFxBlockCount; ++n)
        for (int i = 0; i < FxRecord::blockSize(n); ++i)
            b.append(char(0x10 * (n + 1) + i));
    return b;
}

// Frequencies are indexes in the record. Low cut 20 and high cut 2855 are written as 40 Hz and
// 20000 Hz in the preset file but as raw words in the data block. Band b gets gain 100+b, Q 10+b
// and frequency index 131+600b.
void fillEq(FxRecord &r)
{
    r.eqSwitch = 1;
    r.lowCutFreq = 20;
    r.highCutFreq = 2855;
    r.lowCutType = 3;
    r.highCutType = 4;
    r.band1Shape = 0;
    r.band5Shape = 127;
    for (int b = 0; b < 5; ++b) {
        r.eqGain[b] = 100 + b;
        r.eqQ[b] = 10 + b;
        r.eqFreq[b] = 131 + 600 * b;
    }
}
} // namespace

class TestFxBlocks : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs this before every test function and every data row, so each starts from freshly
    // initialised records with channel 35 selected, the channel the tests read and write through
    // fxRecords[1].
    void init()
    {
        AllData::InitRecords();
        currentChannel = 35;
        fillBlocks(fxRecords[1]);
        fillEq(fxRecords[1]);
        fxRecords[1].presetId = 7;
    }

    void storageOrder()
    {
        // Inside the record: WahWah, Pitch, Mod, Distortion, ReverbDelay.
        const QByteArray stored(reinterpret_cast<const char *>(fxRecords[1].blocks), kFxBlocksBytes);
        const QByteArray n = blocksInNumberOrder();
        // Offsets in number order are block 0 at 0, block 1 at 5, block 2 at 14, block 3 at 20 and
        // block 4 at 32; the stored order takes blocks 0, 2, 4, 1, 3.
        QCOMPARE(stored, n.mid(0, 5) + n.mid(5 + 9, 6) + n.mid(5 + 9 + 6 + 12, 9) + n.mid(5, 9) + n.mid(5 + 9 + 6, 12));
    }

    void wireAndFilesUseBlockNumberOrder()
    {
        // Data block: a 0xFF lead byte, five type bytes at 1, the 41 block bytes at 6, the EQ from
        // 47.
        const QByteArray data = AllData::BuildFxDataBlock(35);
        QCOMPARE(data.size(), int(kFxDataBlockSize));
        QCOMPARE(uchar(data[0]), uchar(0xFF));
        QCOMPARE(data.mid(1, 5), QByteArray::fromHex("a0a1a2a3a4"));
        QCOMPARE(data.mid(6, 41), blocksInNumberOrder());

        // Preset: a five-byte header, type bytes at 5, block bytes at 10 through 50.
        const QByteArray preset = AllData::PackFxPreset();
        QCOMPARE(preset.size(), int(kFxPresetSize));
        QCOMPARE(preset.mid(5, 5), QByteArray::fromHex("a0a1a2a3a4"));
        QCOMPARE(preset.mid(10, 41), blocksInNumberOrder());

        const QByteArray scene = AllData::PackScene();
        // In the scene, the effect section for this record starts at 3165 + 47 with the preset id,
        // and its block bytes follow six bytes later.
        QCOMPARE(int(uchar(scene[3165 + 47])), 7);
        QCOMPARE(scene.mid(3165 + 47 + 6, 41), blocksInNumberOrder());

        // A command addresses parameter e of block s by block number.
        QCOMPARE(uchar(AllData::ParamCommand(ParamType::FxBlockParam, 35, 3, 10).at(11)), uchar(0x40 + 11));
        // Parameter 10 of block 3 is block byte 11 (byte 0 is the switch), which the pattern sets
        // to 0x4B. Parameter -1 of block 1 picks its switch byte, 0x20. Each value proves the
        // lookup went by block number, since storage position 3 holds block 1.
        QCOMPARE(uchar(AllData::ParamCommand(ParamType::FxBlockSwitch, 35, 1, -1).at(10)), uchar(0x20));
    }

    void dataBlockEq()
    {
        const QByteArray data = AllData::BuildFxDataBlock(35);
        // Switch 1, low cut index 20 as 0x0014, type 3, high cut 2855 as 0x0b27, type 4, then the
        // band 1 and band 5 shapes.
        QCOMPARE(data.mid(47, 9), QByteArray::fromHex("01 0014 03 0b27 04 00 7f"));
        // Band 1: gain 100, Q 10, frequency index 131 as a big-endian word.
        QCOMPARE(data.mid(56, 4), QByteArray::fromHex("64 0a 0083"));
        // Channels 33 and 38 give an empty block, while 34 gives a full one.
        QVERIFY(AllData::BuildFxDataBlock(33).isEmpty());
        QVERIFY(AllData::BuildFxDataBlock(38).isEmpty());
        QCOMPARE(AllData::BuildFxDataBlock(34).size(), int(kFxDataBlockSize));
    }

    void presetLayout()
    {
        const QByteArray p = AllData::PackFxPreset();
        // Header marker f0f1f2 followed by 04 01.
        QCOMPARE(p.left(5), QByteArray::fromHex("f0f1f20401"));
        // The effect section closes with f2f1f0 and the EQ section opens with f0f1f2 01 05.
        QCOMPARE(p.mid(51, 8), QByteArray::fromHex("f2f1f0 f0f1f20105"));
        QCOMPARE(p.mid(59, 9), QByteArray::fromHex("01 0028 03 4e20 04 00 7f")); // 40 Hz, 20000 Hz
        QCOMPARE(p.right(3), QByteArray::fromHex("f2f1f0"));
        // A channel that gives no data block also packs no preset.
        currentChannel = 33;
        QVERIFY(AllData::PackFxPreset().isEmpty());
    }

    void presetRoundTrip()
    {
        const QByteArray p = AllData::PackFxPreset();
        const FxRecord saved = fxRecords[1];
        // Wipe what the file carries; the rest must survive untouched.
        FxRecord &r = fxRecords[1];
        // Clears the six type bytes and the block bytes in one run, so it relies on blocks
        // directly following blockType in the record.
        memset(r.blockType, 0, 5 + 1 + kFxBlocksBytes);
        // The size works out to the byte distance from lowCutFreq to auxSend: four times the
        // distance, divided by four.
        memset(&r.lowCutFreq, 0, sizeof(int32_t) * (offsetof(FxRecord, auxSend) - offsetof(FxRecord, lowCutFreq)) / 4);
        // The file carries no preset id, so 9 must remain after unpacking.
        r.presetId = 9;
        AllData::UnpackFxPreset(p);
        FxRecord expected = saved;
        expected.presetId = 9;
        QVERIFY(memcmp(&fxRecords[1], &expected, sizeof expected) == 0);
    }

    // Damaged preset files: what must stay and what may change.
    void damagedPresets_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("blocksSet");
        QTest::addColumn<bool>("eqSet");
        FxRecord source;
        fillBlocks(source);
        // Byte 1 of each block becomes 0x7E and eqSwitch becomes 0, so the test can tell which
        // sections of a damaged file were applied.
        for (int n = 0; n < kFxBlockCount; ++n)
            source.block(n)[1] = 0x7E; // differ from the record under test
        fillEq(source);
        source.eqSwitch = 0;
        // PackFxPreset reads record 1 on channel 35, so the source is placed there; init rebuilds
        // the record before each row.
        fxRecords[1] = source;
        currentChannel = 35;
        const QByteArray good = AllData::PackFxPreset();

        QTest::newRow("whole") << good << true << true;
        // Without the leading header, nothing is applied.
        QTest::newRow("no first marker") << good.mid(5) << false << false;
        QByteArray noSecond = good;
        // Byte 58 is the last byte of the second marker, here 05 turned into 06.
        noSecond[58] = 0x06;
        QTest::newRow("no second marker") << noSecond << true << false;
        QByteArray cutEffects = good;
        // An end marker at bytes 20 to 22 cuts the effect bytes short: the blocks are dropped, yet
        // the EQ section still loads.
        cutEffects.replace(20, 3, QByteArray::fromHex("f2f1f0"));
        QTest::newRow("end marker inside effect bytes") << cutEffects << false << true;
        // Cut at 80 or at 70 bytes, the EQ section is incomplete, so only the blocks load.
        QTest::newRow("eq section cut short") << good.left(80) + QByteArray::fromHex("f2f1f0") << true << false;
        QTest::newRow("file ends in eq section") << good.left(70) << true << false;
        // A header with nothing after it changes nothing.
        QTest::newRow("file ends after first marker") << good.left(5) << false << false;
    }
    void damagedPresets()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, blocksSet);
        QFETCH(bool, eqSet);
        // Restores the record that init builds, so the file unpacks over values that differ from
        // the source.
        init();
        const FxRecord before = fxRecords[1];
        AllData::UnpackFxPreset(file);
        QCOMPARE(fxRecords[1].block(0)[1] == 0x7E, blocksSet);
        QCOMPARE(fxRecords[1].eqSwitch == 0, eqSet);
        // When the EQ is not applied, the first 160 bytes of the record must be as before.
        if (!eqSet)
            QVERIFY(memcmp(&fxRecords[1], &before, 40 * 4) == 0);
        // No damaged file changes the preset id.
        QCOMPARE(fxRecords[1].presetId, before.presetId);
    }

    void presetFrequenciesClamped_data()
    {
        QTest::addColumn<int>("hz");
        QTest::addColumn<int>("index");
        // Low values read as index 0, 40 Hz is index 20, and 20000 Hz or anything higher clamps to
        // 2855.
        QTest::newRow("0 Hz") << 0 << 0;
        QTest::newRow("19 Hz") << 19 << 0;
        QTest::newRow("40 Hz") << 40 << 20;
        QTest::newRow("20000 Hz") << 20000 << 2855;
        QTest::newRow("20010 Hz") << 20010 << 2855;
        QTest::newRow("65535 Hz") << 65535 << 2855;
    }
    void presetFrequenciesClamped()
    {
        QFETCH(int, hz);
        QFETCH(int, index);
        // The low cut word sits at 60 after the switch byte, the high cut at 63 after the low cut
        // type, and the band 1 frequency at 70 after its gain and Q bytes.
        QByteArray p = AllData::PackFxPreset();
        // Big-endian word as the file stores it: 20010 gives 0x4E 0x2A.
        const QByteArray word = QByteArray(1, char(hz >> 8)) + char(hz & 0xFF);
        p.replace(60, 2, word);  // low cut
        p.replace(63, 2, word);  // high cut
        p.replace(70, 2, word);  // band 1
        AllData::UnpackFxPreset(p);
        QCOMPARE(fxRecords[1].lowCutFreq, index);
        QCOMPARE(fxRecords[1].highCutFreq, index);
        QCOMPARE(fxRecords[1].eqFreq[0], index);
    }

    void presetOutsideEffectChannel()
    {
        const QByteArray p = AllData::PackFxPreset();
        // Channel 5 has an input record, and unpacking an effect preset there must leave that
        // record untouched.
        currentChannel = 5;
        const InputRecord before = inputRecords[5];
        AllData::UnpackFxPreset(p);
        QVERIFY(memcmp(&before, &inputRecords[5], sizeof before) == 0);
    }
};

// No QApplication is created, since these tests touch only the record data.
QTEST_APPLESS_MAIN(TestFxBlocks)
#include "tst_fxblocks.moc"
