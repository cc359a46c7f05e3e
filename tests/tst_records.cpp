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
        QCOMPARE(offset, field * 4);
    }
    void programLoadState()
    {
        QCOMPARE(copyTarget, -1);
        QCOMPARE(inputRecords[0].fader, 0);
        QCOMPARE(outputRecords[9].eqGain[30], 0);
    }
};

QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"
