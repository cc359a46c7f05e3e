// The table of the values a field may hold, seen through the checks of a
// scene and a dump: the stand-in mixer's own blocks pass, and one byte set
// to a value at the edge of its field is refused or taken. Offsets are
// those of the scene layout (input 1's block at 861, the effect channels'
// at 2255, the sub groups' at 2375, the aux buses' at 2679, the main
// output's at 3024, the effect modules' at 3165).

#include <QtTest>

#include "alldata.h"
#include "globals.h"
#include "standinmixer.h"

class TestFieldRanges : public QObject
{
    Q_OBJECT

private slots:
    void standInBlocksPass()
    {
        QVERIFY(AllData::IsScene(StandInMixer(0).buildScene()));
        QVERIFY(AllData::IsDump(StandInMixer(0).buildDump()));
        QVERIFY(AllData::IsDump(StandInMixer(1).buildDump()));
        // A scene exported from the start-up values imports again.
        AllData::InitRecords();
        QVERIFY(AllData::IsScene(AllData::PackScene()));
        // A block of another size is neither.
        QVERIFY(!AllData::IsScene(StandInMixer(0).buildScene().left(kSceneBlockSize - 1)));
        QVERIFY(!AllData::IsDump(StandInMixer(1).buildDump().left(kDumpSizeWithLinks - 1)));
    }

    void scene_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        auto row = [](const char *name, int offset, int value, bool accepted) {
            QTest::newRow(name) << offset << value << accepted;
        };
        const int in = 861, fx = 2255, group = 2375, aux = 2679, main = 3024, module = 3165;

        // Continuous values take any byte.
        row("gain 255", 0, 255, true);
        row("effect send 255", 65, 255, true);
        row("aux send 255", 201, 255, true);
        row("pan 255", 827, 255, true);
        row("fader 255", in, 255, true);
        row("EQ gain 255", in + 8, 255, true);
        row("delay 255", in + 40, 255, true);
        row("gate threshold 255", in + 30, 255, true);
        row("effect return to sub group 200", 581 + 34, 200, true);
        row("effect return to main 200", 733 + 34, 200, true);
        row("MF 255", group + 75, 255, true);
        row("main pan 255", main + 140, 255, true);
        row("preset number 255", module, 255, true);
        row("fixed algorithm of block 0", module + 1, 200, true);
        row("pitch 1/2 tone 200", module + 1 + 5 + 5 + 9 + 1, 200, true);

        // On/off bytes.
        row("48 V 127", 33, 127, true);
        row("48 V 1", 33, 1, false);
        row("pre/post 127", 391, 127, true);
        row("pre/post 64", 391, 64, true);
        row("pre/post 128", 391, 128, false);
        row("input to sub group 1", 581, 1, false);
        row("input to main L 1", 733, 1, false);
        row("input to main R 1", 780, 1, false);
        row("bus to main L 1", 733 + 38, 1, false);
        row("EQ switch 1", in + 7, 1, true);
        row("EQ switch 127", in + 7, 127, true);
        row("EQ switch 64", in + 7, 64, true);
        row("EQ switch 128", in + 7, 128, false);
        row("gate switch 200", in + 34, 200, false);
        row("compressor switch 255", in + 39, 255, false);
        row("group compressor switch 128", group + 72, 128, false);
        row("group phase 1", group + 74, 1, false);
        row("aux phase 1", aux + 68, 1, false);
        row("main phase 127", main + 139, 127, true);
        row("main phase 1", main + 139, 1, false);

        // Cut types, band shapes and Q.
        row("low-cut type 6", in + 3, 6, true);
        row("low-cut type 7", in + 3, 7, false);
        row("high-cut type 255", in + 6, 255, false);
        row("effect channel low-cut type 7", fx + 3, 7, false);
        row("main high-cut type 7", main + 6, 7, false);
        row("band 1 shape 127", in + 28, 127, true);
        row("band 1 shape 1", in + 28, 1, false);
        row("band 5 shape 152", in + 29, 152, false);
        row("Q 1", in + 13, 1, true);
        row("Q 255", in + 13, 255, true);
        row("Q 0", in + 13, 0, false);
        row("effect channel Q 0", fx + 13 + 4, 0, false);
        row("group band 15 Q 0", group + 23 + 14, 0, false);
        row("main band 31 Q 0", main + 39 + 30, 0, false);

        // The effect modules.
        row("Reverb/Delay algorithm 11", module + 1 + 3, 11, true);
        row("Reverb/Delay algorithm 12", module + 1 + 3, 12, false);
        row("Mod-Fx algorithm 7", module + 1 + 4, 7, true);
        row("Mod-Fx algorithm 8", module + 1 + 4, 8, false);
        row("Wah-Wah switch 127", module + 6, 127, true);
        row("Wah-Wah switch 64", module + 6, 64, true);
        row("Wah-Wah switch 128", module + 6, 128, false);
        row("Wah-Wah filter BPF", module + 6 + 4, 1, true);
        row("Wah-Wah filter 2", module + 6 + 4, 2, false);
        row("distortion type 6", module + 11 + 6, 6, true);
        row("distortion type 7", module + 11 + 6, 7, false);
        row("Mod-Fx switch 200", module + 38, 200, false);
        row("last module's Reverb/Delay switch 128", module + 3 * 47 + 26, 128, false);
    }
    void scene()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        QByteArray scene = StandInMixer(0).buildScene();
        scene[offset] = char(value);
        QCOMPARE(AllData::IsScene(scene), accepted);
    }

    // The preamble of the dump, and the scene part shifted behind it.
    void dump_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("mute 1") << 0 << 0 << 1 << false;
        QTest::newRow("main PFL 1") << 0 << 48 + 47 << 1 << false;
        QTest::newRow("last scene 255") << 0 << 96 << 255 << true;
        QTest::newRow("play device 9") << 0 << 97 << 9 << true;
        QTest::newRow("link byte 0x05") << 1 << 111 << 5 << true;
        QTest::newRow("input 1 low-cut type 7, 3540 bytes") << 1 << 143 + 861 + 3 << 7 << false;
        QTest::newRow("input 1 low-cut type 7, 3444 bytes") << 0 << 111 + 861 + 3 << 7 << false;
        // The 11 bytes the reader skips after each effect channel block.
        QTest::newRow("skipped byte") << 0 << 111 + 2255 + 30 << 255 << true;
    }
    void dump()
    {
        QFETCH(int, variant);
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        QByteArray dump = StandInMixer(variant).buildDump();
        dump[offset] = char(value);
        QCOMPARE(AllData::IsDump(dump), accepted);
    }
};

QTEST_GUILESS_MAIN(TestFieldRanges)
#include "tst_fieldranges.moc"
