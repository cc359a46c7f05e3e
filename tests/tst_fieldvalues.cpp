// Every field of a scene and of a dump takes any byte: the stand-in mixer's
// own blocks pass, and one byte set to a value the program never writes
// itself (an on/off byte of 1, a cut type without an item, Q 0, an
// algorithm without an item) is taken and stored as it stands. Only the
// size tells a scene. Offsets are those of the scene layout (input 1's
// block at 861, the effect channels' at 2255, the sub groups' at 2375, the
// aux buses' at 2679, the main output's at 3024, the effect modules' at
// 3165).

#include <QtTest>

#include "alldata.h"
#include "globals.h"
#include "standinmixer.h"

class TestFieldValues : public QObject
{
    Q_OBJECT

private slots:
    void init() { AllData::InitRecords(); }

    void standInBlocksPass()
    {
        QVERIFY(AllData::IsScene(StandInMixer(0).buildScene()));
        // A scene exported from the start-up values imports again.
        QVERIFY(AllData::IsScene(AllData::PackScene()));
        // A block of another size is none.
        QVERIFY(!AllData::IsScene(StandInMixer(0).buildScene().left(kSceneBlockSize - 1)));
        QVERIFY(!AllData::IsScene(StandInMixer(0).buildScene() + '\0'));
    }

    void scene_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        auto row = [](const char *name, int offset, int value) { QTest::newRow(name) << offset << value; };
        const int in = 861, fx = 2255, group = 2375, aux = 2679, main = 3024, module = 3165;

        // Continuous values take any byte.
        row("gain 255", 0, 255);
        row("effect send 255", 65, 255);
        row("aux send 255", 201, 255);
        row("pan 255", 827, 255);
        row("fader 255", in, 255);
        row("EQ gain 255", in + 8, 255);
        row("delay 255", in + 40, 255);
        row("gate threshold 255", in + 30, 255);
        row("effect return to sub group 200", 581 + 34, 200);
        row("effect return to main 200", 733 + 34, 200);
        row("MF 255", group + 75, 255);
        row("main pan 255", main + 140, 255);
        row("preset number 255", module, 255);
        row("fixed algorithm of block 0", module + 1, 200);
        row("pitch 1/2 tone 200", module + 1 + 5 + 5 + 9 + 1, 200);

        // On/off bytes.
        row("48 V 127", 33, 127);
        row("48 V 1", 33, 1);
        row("pre/post 127", 391, 127);
        row("pre/post 64", 391, 64);
        row("pre/post 128", 391, 128);
        row("input to sub group 1", 581, 1);
        row("input to main L 1", 733, 1);
        row("input to main R 1", 780, 1);
        row("bus to main L 1", 733 + 38, 1);
        row("EQ switch 1", in + 7, 1);
        row("EQ switch 127", in + 7, 127);
        row("EQ switch 64", in + 7, 64);
        row("EQ switch 128", in + 7, 128);
        row("gate switch 200", in + 34, 200);
        row("compressor switch 255", in + 39, 255);
        row("group compressor switch 128", group + 72, 128);
        row("group phase 1", group + 74, 1);
        row("aux phase 1", aux + 68, 1);
        row("main phase 127", main + 139, 127);
        row("main phase 1", main + 139, 1);

        // Cut types, band shapes and Q.
        row("low-cut type 6", in + 3, 6);
        row("low-cut type 7", in + 3, 7);
        row("high-cut type 255", in + 6, 255);
        row("effect channel low-cut type 7", fx + 3, 7);
        row("main high-cut type 7", main + 6, 7);
        row("band 1 shape 127", in + 28, 127);
        row("band 1 shape 1", in + 28, 1);
        row("band 5 shape 152", in + 29, 152);
        row("Q 1", in + 13, 1);
        row("Q 255", in + 13, 255);
        row("Q 0", in + 13, 0);
        row("effect channel Q 0", fx + 13 + 4, 0);
        row("group band 15 Q 0", group + 23 + 14, 0);
        row("main band 31 Q 0", main + 39 + 30, 0);

        // The effect modules.
        row("Reverb/Delay algorithm 11", module + 1 + 3, 11);
        row("Reverb/Delay algorithm 12", module + 1 + 3, 12);
        row("Mod-Fx algorithm 7", module + 1 + 4, 7);
        row("Mod-Fx algorithm 8", module + 1 + 4, 8);
        row("Wah-Wah switch 127", module + 6, 127);
        row("Wah-Wah switch 64", module + 6, 64);
        row("Wah-Wah switch 128", module + 6, 128);
        row("Wah-Wah filter BPF", module + 6 + 4, 1);
        row("Wah-Wah filter 2", module + 6 + 4, 2);
        row("distortion type 6", module + 11 + 6, 6);
        row("distortion type 7", module + 11 + 6, 7);
        row("Mod-Fx switch 200", module + 38, 200);
        row("last module's Reverb/Delay switch 128", module + 3 * 47 + 26, 128);
    }
    // Taken, and written back the same: the reader stored the byte as it
    // stands.
    void scene()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QByteArray scene = StandInMixer(0).buildScene();
        scene[offset] = char(value);
        AllData::UnpackScene(scene);
        // An effect return's one routing value is written to both runs.
        if (offset >= 733 + 34 && offset < 733 + 38)
            scene[offset + 47] = char(value);
        QCOMPARE(AllData::PackScene().toHex(' '), scene.toHex(' '));
    }

    // The preamble of the dump, and the scene part shifted behind it: each
    // byte lands in its field as it stands.
    void dump_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("field"); // where the value is read back
        QTest::newRow("mute 1") << 0 << 0 << 1 << "mute of input 1";
        QTest::newRow("mute 255") << 1 << 0 << 255 << "mute of input 1";
        QTest::newRow("main PFL 1") << 0 << 48 + 47 << 1 << "PFL of the main output";
        QTest::newRow("last scene 255") << 0 << 96 << 255 << "last scene";
        QTest::newRow("play device 9") << 0 << 97 << 9 << "play device";
        QTest::newRow("link byte 0x05") << 1 << 111 << 5 << "input 1 linked";
        QTest::newRow("link byte 0xFF") << 1 << 111 << 255 << "input 1 linked";
        QTest::newRow("link byte 0x00") << 1 << 111 << 0 << "input 1 linked";
        QTest::newRow("input 1 low-cut type 7, 3540 bytes") << 1 << 143 + 861 + 3 << 7 << "scene";
        QTest::newRow("input 1 low-cut type 7, 3444 bytes") << 0 << 111 + 861 + 3 << 7 << "scene";
        QTest::newRow("input 1 Q 0") << 0 << 111 + 861 + 13 << 0 << "scene";
        // Behind the effect channel blocks, 11 bytes longer each in a dump.
        QTest::newRow("group 1 phase 1") << 1 << 143 + 2375 + 4 * 11 + 74 << 1 << "scene";
        // The 11 bytes the reader skips after each effect channel block.
        QTest::newRow("skipped byte") << 0 << 111 + 2255 + 30 << 255 << "nothing";
    }
    void dump()
    {
        QFETCH(int, variant);
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(QString, field);
        deviceVariant = variant;
        const QByteArray whole = StandInMixer(variant).buildDump();
        AllData::UnpackAllData(whole);
        const QByteArray sceneBefore = AllData::PackScene();
        QByteArray dump = whole;
        dump[offset] = char(value);
        AllData::UnpackAllData(dump);
        const int preamble = variant == 1 ? 143 : 111;
        if (field == QLatin1String("scene")) {
            QByteArray expected = sceneBefore;
            const int at = offset - preamble;
            expected[at < 2375 ? at : at - 4 * 11] = char(value);
            QCOMPARE(AllData::PackScene().toHex(' '), expected.toHex(' '));
        } else if (field == QLatin1String("nothing")) {
            QCOMPARE(AllData::PackScene(), sceneBefore);
        } else {
            const int got = field == QLatin1String("mute of input 1")          ? inputRecords[0].mute
                            : field == QLatin1String("PFL of the main output") ? outputRecords[9].pfl
                            : field == QLatin1String("last scene")             ? lastScene
                            : field == QLatin1String("play device")            ? playDevice
                                                                               : inputRecords[0].linkPartner;
            // Any link byte but 0x64 links input 1 with input 2.
            QCOMPARE(got, field == QLatin1String("input 1 linked") ? 1 : value);
        }
    }
};

QTEST_GUILESS_MAIN(TestFieldValues)
#include "tst_fieldvalues.moc"
