/*
 * Checks that each named field of the input, effect and output records lies at four bytes times
 * the field number the pages use, and that the fields() view reads and writes those same fields by
 * number. It also checks that the view refuses numbers outside the record and that the globals
 * start empty. fieldNumbers_data feeds one row per field into fieldNumbers.
 */
#include <QtTest>

#include "globals.h"

// The pages address record fields by number; these pin the numbers they use.
class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void fieldNumbers_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("field");
        QTest::newRow("in.fader") << int(offsetof(InputRecord, fader)) << 4;
        QTest::newRow("in.band1Shape") << int(offsetof(InputRecord, band1Shape)) << 25;
        QTest::newRow("in.compSwitch") << int(offsetof(InputRecord, compSwitch)) << 39;
        QTest::newRow("in.delay") << int(offsetof(InputRecord, delay)) << 40;
        QTest::newRow("in.subSend") << int(offsetof(InputRecord, subSend)) << 59;
        QTest::newRow("in.meterLeft") << int(offsetof(InputRecord, meterLeft)) << 63;
        QTest::newRow("fx.fader") << int(offsetof(FxRecord, fader)) << 2;
        QTest::newRow("fx.subSend") << int(offsetof(FxRecord, subSend)) << 36;
        QTest::newRow("out.pan") << int(offsetof(OutputRecord, pan)) << 3;
        QTest::newRow("out.eqSwitch") << int(offsetof(OutputRecord, eqSwitch)) << 10;
        QTest::newRow("out.eqGain") << int(offsetof(OutputRecord, eqGain)) << 11;
        QTest::newRow("out.compSwitch") << int(offsetof(OutputRecord, compSwitch)) << 111;
        QTest::newRow("out.toMainR") << int(offsetof(OutputRecord, toMainR)) << 114;
    }
    void fieldNumbers()
    {
        QFETCH(int, offset);
        QFETCH(int, field);
        // Field n starts at byte 4n, so "in.delay", field 40, must sit at byte 160.
        QCOMPARE(offset, field * 4);
    }
    // Fields by number are the named fields; a number past the record's
    // last field reaches nothing, not the next record.
    void fieldView()
    {
        InputRecord in[2] = {};
        in[0].eqFreq[2] = 77;
        // Field 3 is gain, and eqFreq[2] is field 22.
        in[0].fields()[3] = 12;
        QCOMPARE(in[0].fields()[22], 77);
        QCOMPARE(in[0].gain, 12);
        QCOMPARE(in[0].fields().numberOf(&in[0].eqFreq[2]), 22);
        // A pointer into the neighbouring record gives -1.
        QCOMPARE(in[0].fields().numberOf(&in[1].mute), -1);
        // Writes at kFieldCount and at -1 are dropped, so in[1] stays zero and reading kFieldCount
        // yields 0.
        in[0].fields()[InputRecord::kFieldCount] = 5;
        in[0].fields()[-1] = 5;
        QCOMPARE(in[1].mute, 0);
        QCOMPARE(in[0].fields()[InputRecord::kFieldCount], 0);

        // The effect record's byte area counts four bytes a field.
        FxRecord fx = {};
        // The low byte 0x01 landing in blockType[0] holds only where ints are stored
        // little-endian.
        fx.fields()[40] = 0x04030201;
        QCOMPARE(int(fx.blockType[0]), 1);
        QCOMPARE(int(fx.blockType[3]), 4);
        // The const overload must see the same field.
        const FxRecord &shown = fx;
        QCOMPARE(shown.fields()[40], 0x04030201);
        QCOMPARE(OutputRecord().fields().size(), OutputRecord::kFieldCount);
    }

    void programLoadState()
    {
        // Before any load, copyTarget is -1 and every record is zero.
        QCOMPARE(copyTarget, -1);
        QCOMPARE(inputRecords[0].fader, 0);
        QCOMPARE(outputRecords[9].eqGain[30], 0);
    }
};

QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"
