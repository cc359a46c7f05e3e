// The three structured messages: sync list entries, effect module data and
// the MP3 status block, decoded from hand-built bytes.

#include <QtTest>

#include "alldata.h"
#include "globals.h"
#include "statusblocks.h"

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Builds a sync list frame: the header, then a length byte, then channel, code, values and a
// checksum byte. Unless length is given, the length byte counts channel, code, values and
// checksum. One value makes 11 bytes and two make 12, as the rest column counts them.
QByteArray syncFrame(int ch, int code, const QByteArray &values, int length = -1)
{
    QByteArray f(frameHeader, kFrameHeaderSize);
    f.append(char(length >= 0 ? length : values.size() + 3));
    f.append(char(ch));
    f.append(char(code));
    f.append(values);
    f.append(char(0x5A)); // checksum, not examined
    return f;
}

// Renders entries as channel/code/five values, so a row compares the whole list as one string,
// which is empty when nothing came through.
QString entries(const QVector<StatusBlocks::SyncEntry> &list)
{
    QStringList out;
    for (const auto &e : list)
        out << QStringLiteral("%1/%2/%3,%4,%5,%6,%7")
                   .arg(e.channel).arg(e.code).arg(e.d[0]).arg(e.d[1]).arg(e.d[2]).arg(e.d[3]).arg(e.d[4]);
    return out.join(QLatin1Char(' '));
}

// A name as the MP3 block carries it: one length byte, then the UTF-8 bytes.
QByteArray name(const QByteArray &utf8)
{
    return QByteArray(1, char(utf8.size())) + utf8;
}

} // namespace

class TestStatusBlocks : public QObject
{
    Q_OBJECT

private slots:
    // Records are reset before each case, as fxDataRoundTrip writes fxRecords and meters writes
    // the meter fields.
    void init() { AllData::InitRecords(); }

    // rest is the offset after the last frame the decoder consumed, whether or not that frame gave
    // an entry. Two entries end at 11 + 12 = 23. A frame with code 4 is consumed without an entry,
    // giving 11 + 12 + 12 = 35. Six values make 16 bytes consumed with no entry.
    void syncList_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("rest");

        const QByteArray mute = syncFrame(5, 2, hex("7f"));
        const QByteArray sub = syncFrame(3, 25, hex("02c8"));
        QTest::newRow("two entries") << mute + sub << "5/2/127,0,0,0,0 3/25/2,200,0,0,0" << 23;
        QTest::newRow("skipped code between")
            << mute + syncFrame(1, 4, hex("0102")) + sub << "5/2/127,0,0,0,0 3/25/2,200,0,0,0" << 35;
        QTest::newRow("fader at its top is unsigned") << syncFrame(0, 1, hex("fa")) << "0/1/250,0,0,0,0" << 11;
        QTest::newRow("five values") << syncFrame(47, 40, hex("0102030405")) << "47/40/1,2,3,4,5" << 15;
        QTest::newRow("six values skipped") << syncFrame(47, 40, hex("010203040506")) << "" << 16;
        // Only the checksum is missing, so both entries count and rest is the whole 22 bytes.
        QTest::newRow("checksum cut off") << mute + sub.left(sub.size() - 1) << "5/2/127,0,0,0,0 3/25/2,200,0,0,0" << 22;
        // With two bytes gone the second frame is incomplete, so decoding stops after the first,
        // at 11.
        QTest::newRow("frame cut off") << mute + sub.left(sub.size() - 2) << "5/2/127,0,0,0,0" << 11;
        // A header with length 0 is stepped over as its 7 bytes: 7 + 11 = 18.
        QTest::newRow("length byte 0") << syncFrame(5, 2, QByteArray(), 0).left(7) + mute
                                       << "5/2/127,0,0,0,0" << 18;
        // Length 2 covers only channel and code: 9 bytes are stepped over, then the mute frame,
        // giving 20.
        QTest::newRow("length byte 2") << syncFrame(5, 2, QByteArray(), 2).left(9) + mute << "5/2/127,0,0,0,0" << 20;
        QTest::newRow("length byte 3, no value") << syncFrame(5, 2, QByteArray()) + mute << "5/2/127,0,0,0,0" << 21;
        // A length reaching past the end stops decoding at 0.
        QTest::newRow("length beyond the block") << syncFrame(5, 2, hex("7f"), 200) << "" << 0;
        // Channels 48 and 255 give no entry, but both frames are consumed: 22 bytes.
        QTest::newRow("channel beyond the mixer") << syncFrame(48, 2, hex("7f")) + syncFrame(255, 1, hex("10")) << "" << 22;
        // Code 24 with index 2 and code 25 with index 4 are dropped, and code 24 with index 1 is
        // kept. The first row shows code 25 with index 2 accepted.
        QTest::newRow("send index out of range")
            << syncFrame(3, 24, hex("0240")) + syncFrame(3, 25, hex("0440")) + syncFrame(3, 24, hex("0140"))
            << "3/24/1,64,0,0,0" << 36;
        QTest::newRow("send without its level") << syncFrame(3, 25, hex("02")) << "" << 11;
        // The nine bytes before the header are passed over and counted in rest: 9 + 11 = 20.
        QTest::newRow("bytes without a header are stepped over")
            << hex("000000000000" "02" "aaaa") + mute << "5/2/127,0,0,0,0" << 20;
        // The header alone is no frame: nothing is decoded and rest is 0.
        QTest::newRow("six bytes only") << QByteArray(frameHeader, 6) << "" << 0;
    }

    void syncList()
    {
        QFETCH(QByteArray, block);
        QFETCH(QString, expected);
        QFETCH(int, rest);
        QVector<StatusBlocks::SyncEntry> out;
        // Starts at -1, so a row expecting 0 proves that the decoder wrote it.
        int after = -1;
        StatusBlocks::decodeSyncList(block, &out, &after);
        QCOMPARE(entries(out), expected);
        QCOMPARE(after, rest);
    }

    void fxDataRoundTrip()
    {
        // The test relies on effect module 36 being built from fxRecords[2], the record filled
        // here.
        FxRecord &src = fxRecords[2];
        src.presetId = 9;
        for (int i = 0; i < kFxBlocksBytes; ++i)
            src.blocks[i] = uint8_t(i + 1);
        for (int i = 0; i < 5; ++i) {
            src.blockType[i] = uint8_t(10 + i);
            src.eqGain[i] = 100 + i;
            src.eqQ[i] = 20 + i;
            src.eqFreq[i] = 2800 + i;
        }
        src.lowCutFreq = 300;
        // The largest 16-bit value must survive the round trip.
        src.highCutFreq = 65535;
        src.lowCutType = 2;
        src.highCutType = 3;
        src.band1Shape = 1;
        src.band5Shape = 1;
        src.eqSwitch = 1;
        QByteArray block = AllData::BuildFxDataBlock(36);
        QCOMPARE(block.size(), kFxDataBlockSize);
        // Byte 0 is the preset id; 42 replaces 9, so the parse must take the id from the block.
        block[0] = char(42);
        const FxRecord before = src;
        // The target is cleared so that each compared field has to come from the block.
        fxRecords[0] = FxRecord{};
        QVERIFY(StatusBlocks::parseFxData(0, block));
        const FxRecord &dst = fxRecords[0];
        QCOMPARE(int(dst.presetId), 42);
        QCOMPARE(memcmp(dst.blocks, before.blocks, kFxBlocksBytes), 0);
        QCOMPARE(memcmp(dst.blockType, before.blockType, 5), 0);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(dst.eqGain[i], before.eqGain[i]);
            QCOMPARE(dst.eqQ[i], before.eqQ[i]);
            QCOMPARE(dst.eqFreq[i], before.eqFreq[i]);
        }
        QCOMPARE(dst.lowCutFreq, 300);
        QCOMPARE(dst.highCutFreq, 65535);
        QCOMPARE(dst.highCutType, 3);
        QCOMPARE(dst.eqSwitch, 1);

        // Preset id 0xFF leaves the record's preset, writes the rest.
        block[0] = char(0xFF);
        // Byte 1 lands in blockType[0], as the check below shows.
        block[1] = char(77);
        QVERIFY(StatusBlocks::parseFxData(0, block));
        QCOMPARE(int(dst.presetId), 42);
        QCOMPARE(int(dst.blockType[0]), 77);
    }

    // A block one byte short of 76 bytes or empty, or module 4 or -1, must be refused.
    void fxDataRejected_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("size");
        QTest::newRow("one byte short") << 1 << 75;
        QTest::newRow("empty") << 1 << 0;
        QTest::newRow("module 4") << 4 << 76;
        QTest::newRow("module -1") << -1 << 76;
    }

    void fxDataRejected()
    {
        QFETCH(int, module);
        QFETCH(int, size);
        const FxRecord before = fxRecords[1];
        QVERIFY(!StatusBlocks::parseFxData(module, QByteArray(size, char(0x33))));
        // Record 1 must be unchanged byte for byte after each refusal, for the other modules too.
        QCOMPARE(memcmp(&fxRecords[1], &before, sizeof(FxRecord)), 0);
    }

    // folder and song use "-" for a name not present, to tell it from an empty one; meterOffset is
    // -1 where no full 56 meters follow. In the playing row the meters start at 12 header bytes +
    // 5 for "Live" + 4 for the song (a length byte and three UTF-8 bytes) = 21. The recording
    // header is two bytes shorter, giving 19.
    void mp3Status_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("hasHeader");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("folder"); // "-": not present
        QTest::addColumn<QString>("song");
        QTest::addColumn<int>("meterOffset");

        const QByteArray meters(56, char(0x10));
        const QByteArray folder = name("Live");
        const QByteArray song = name(QString::fromUtf8("歌").toUtf8());
        QTest::newRow("playing") << hex("4030010100030001003d0100") + folder + song + meters << true << 1 << 61 << 256
                                 << "Live" << QString::fromUtf8("歌") << 21;
        QTest::newRow("recording: no total") << hex("403001030003000100f0") + folder + song + meters << true << 3 << 240
                                             << 0 << "Live" << QString::fromUtf8("歌") << 19;
        // An empty folder, the song "x" and one more byte, too few for meters.
        QTest::newRow("status 4") << hex("403001040000000000000000") + hex("00") + name("x") + hex("00") << true << 4
                                  << 0 << 0 << "" << "x" << -1;
        QTest::newRow("ends after the song") << hex("4030010200030001000a0064") + folder + song << true << 2 << 10 << 100
                                             << "Live" << QString::fromUtf8("歌") << -1;
        // A song length of 5 with two bytes left: the folder counts, the song does not.
        QTest::newRow("song cut off") << hex("4030010200030001000a0064") + folder + hex("05") + "ab" << true << 2
                                      << 10 << 100 << "Live" << "-" << -1;
        QTest::newRow("folder longer than the block") << hex("4030010200030001000a0064") + hex("ff") + "abc" << true
                                                      << 2 << 10 << 100 << "-" << "-" << -1;
        // Two empty names are present, but 55 bytes are one short of the meters.
        QTest::newRow("names end where the meters are short")
            << hex("4030010200030001000a0064") + hex("0000") + QByteArray(55, 'm') << true << 2 << 10 << 100 << "" << ""
            << -1;
        QTest::newRow("no names at all") << hex("4030010200030001000a0064") << true << 2 << 10 << 100 << "-" << "-" << -1;
        // Eleven bytes are one short of the 12-byte header, and the cut recording header has 9 of
        // its 10.
        QTest::newRow("shorter than its header") << hex("4030010200030001000a00") << false << 2 << 0 << 0 << "-" << "-"
                                                 << -1;
        QTest::newRow("recording header cut") << hex("403001030003000100") << false << 3 << 0 << 0 << "-" << "-" << -1;
        QTest::newRow("state only") << hex("40300101") << false << 1 << 0 << 0 << "-" << "-" << -1;
        // Under four bytes there is no state, and status stays 0.
        QTest::newRow("three bytes") << hex("403001") << false << 0 << 0 << 0 << "-" << "-" << -1;
    }

    void mp3Status()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, hasHeader);
        QFETCH(int, status);
        QFETCH(int, elapsed);
        QFETCH(int, total);
        QFETCH(QString, folder);
        QFETCH(QString, song);
        QFETCH(int, meterOffset);
        const StatusBlocks::Mp3Status s = StatusBlocks::decodeMp3Status(block);
        // The state is present exactly when the block has at least four bytes.
        QCOMPARE(s.hasState, block.size() >= 4);
        if (s.hasState) {
            QCOMPARE(s.levelA, 0x40);
            QCOMPARE(s.levelB, 0x30);
            QCOMPARE(s.status, status);
        }
        QCOMPARE(s.hasHeader, hasHeader);
        if (hasHeader) {
            QCOMPARE(s.elapsed, elapsed);
            QCOMPARE(s.total, total);
        }
        // Shows an absent name as "-" to match the data column.
        QCOMPARE(s.hasFolder ? s.folder : QStringLiteral("-"), folder);
        QCOMPARE(s.hasSong ? s.song : QStringLiteral("-"), song);
        QCOMPARE(s.meterOffset, meterOffset);
    }

    // Ten filler bytes, then 56 meters valued 200 + i % 50, so each check tells which byte it
    // reads. Input 0 and 33 take their left meters from bytes 0 and 33, effect 3 from 37 and
    // output 9 from 47. Inputs 32 and 33 take their right meters from 48 and 49, effect 0 from 50,
    // and outputs 8 and 9 from 54 and 55.
    void meters()
    {
        QByteArray s(10, 0);
        for (int i = 0; i < 56; ++i)
            s.append(char(200 + (i % 50)));
        // From offset 11 the 56 meters would need 67 bytes, one more than the 66 there.
        QVERIFY(!StatusBlocks::applyMeters(s, 11)); // one byte short
        QVERIFY(StatusBlocks::applyMeters(s, 10));
        QCOMPARE(inputRecords[0].meterLeft, 200);
        QCOMPARE(inputRecords[33].meterLeft, 233);
        QCOMPARE(fxRecords[3].meterLeft, 237);
        QCOMPARE(outputRecords[9].meterLeft, 247);
        QCOMPARE(inputRecords[32].meterRight, 248);
        QCOMPARE(inputRecords[33].meterRight, 249);
        QCOMPARE(fxRecords[0].meterRight, 200);
        QCOMPARE(outputRecords[8].meterRight, 204);
        QCOMPARE(outputRecords[9].meterRight, 205);
        // Input 0 takes no right meter from the block, so it keeps 0.
        QCOMPARE(inputRecords[0].meterRight, 0); // not carried
    }
};

QTEST_GUILESS_MAIN(TestStatusBlocks)
#include "tst_statusblocks.moc"
