#include <QtTest>

#include <cstring>

#include "alldata.h"
#include "fxblocksection.h"
#include "fxparamrows.h"

// The effect block tables, without a page: which slider holds which
// parameter, how its value reads, the algorithm defaults and which sliders
// each algorithm uses. Expected values are written out here and in
// fxparamrows.cpp, apart from the section's own tables.
namespace {

using Section = FxBlockSection;

QByteArray blockBytes(const FxRecord &r, int block)
{
    return QByteArray(reinterpret_cast<const char *>(r.block(block)), FxRecord::blockSize(block));
}

// Every byte of every block and the algorithm entries set to a pattern no
// default uses.
void fillPattern(FxRecord &r)
{
    for (int b = 0; b < kFxBlockCount; ++b)
        std::memset(r.block(b), 0xEE, size_t(FxRecord::blockSize(b)));
    std::memset(r.blockType, 0xDD, sizeof r.blockType);
    r.presetId = 0xCC;
}

} // namespace

class TestFxBlockSection : public QObject
{
    Q_OBJECT

private slots:
    // Each slider row: found by its block and mapper id, in loading order,
    // with the label texts of its lowest, a middle and its highest value,
    // and the fallback for bytes above 127 (the mixer may send any byte).
    void sliderRows_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < 32; ++i)
            QTest::newRow(kFxParamRows[i].slider) << i;
    }
    void sliderRows()
    {
        QFETCH(int, row);
        const FxParamRow &want = kFxParamRows[row];
        const Section::Param *p = Section::find(want.block, want.mapperId);
        QVERIFY(p);
        QCOMPARE(p, &Section::kParams[row]);
        QCOMPARE(p->block, want.block);
        QCOMPARE(p->index, want.mapperId - 1);
        QCOMPARE(QString::fromLatin1(p->slider), QString::fromLatin1(want.slider));
        QCOMPARE(QString::fromLatin1(p->label), QString::fromLatin1(want.label));
        QCOMPARE(Section::labelText(p->rule, want.low), QString::fromUtf8(want.lowText));
        QCOMPARE(Section::labelText(p->rule, want.middle), QString::fromUtf8(want.middleText));
        QCOMPARE(Section::labelText(p->rule, want.high), QString::fromUtf8(want.highText));
        QCOMPARE(Section::labelText(p->rule, 200), QString::fromUtf8(want.fallbackText));
        if (p->rule != Section::Number) {
            // The table texts (Tone, Rate) index 128 entries: every byte
            // past them reads as the fallback, never as memory past the table.
            for (int v : {128, 255})
                QCOMPARE(Section::labelText(p->rule, v), QString::fromUtf8(want.fallbackText));
        }
    }

    void lookupOutsideTheBlocks_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("sliders");
        QTest::newRow("wah") << 0 << 3;
        QTest::newRow("distortion") << 1 << 5;
        QTest::newRow("pitch") << 2 << 5;
        QTest::newRow("reverb/delay") << 3 << 11;
        QTest::newRow("mod") << 4 << 8;
        QTest::newRow("block 5") << 5 << 0;
        QTest::newRow("block -1") << -1 << 0;
    }
    void lookupOutsideTheBlocks()
    {
        QFETCH(int, block);
        QFETCH(int, sliders);
        QCOMPARE(Section::paramCount(block), sliders);
        QVERIFY(!Section::find(block, 0));
        QVERIFY(!Section::find(block, sliders + 1));
        QVERIFY(!Section::find(block, -1));
        if (sliders > 0)
            QVERIFY(Section::find(block, sliders));
    }

    // Values between the table rows: the integer division comes first, and
    // the 1/2 Tone reads 0 outside its 25 steps.
    void labelTexts_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("percent 1") << int(Section::Percent) << 1 << "0.00 %";
        QTest::newRow("percent 100") << int(Section::Percent) << 100 << "78.00 %";
        QTest::newRow("delay time 100") << int(Section::Ms1200) << 100 << "944 ms";
        QTest::newRow("semitone 51") << int(Section::Semitone) << 51 << "0";
        QTest::newRow("semitone 77") << int(Section::Semitone) << 77 << "0";
        QTest::newRow("semitone 0") << int(Section::Semitone) << 0 << "0";
        QTest::newRow("number 255") << int(Section::Number) << 255 << "255";
        QTest::newRow("tone -1") << int(Section::DbTable) << -1 << "-12 dB";
        QTest::newRow("rate -1") << int(Section::SlowHzTable) << -1 << "0 Hz";
    }
    void labelTexts()
    {
        QFETCH(int, rule);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(Section::labelText(Section::LabelRule(rule), value), text);
    }

    // Each algorithm's defaults land in its block's parameters and nowhere
    // else: not the switch, not the algorithm entries, not another block.
    void defaults_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < 20; ++i)
            QTest::newRow(kFxAlgorithmRows[i].name) << i;
    }
    void defaults()
    {
        QFETCH(int, row);
        const FxAlgorithmRow &want = kFxAlgorithmRows[row];
        const int block = want.block;
        QByteArray params;
        for (int i = 0; i < Section::paramCount(block); ++i)
            params.append(char(want.params[i]));
        FxRecord r{};
        fillPattern(r);
        FxRecord before = r;
        QVERIFY(Section::writeDefaults(r, block, want.algorithm));
        QCOMPARE(blockBytes(r, block), QByteArray(1, char(0xEE)) + params);
        for (int b = 0; b < kFxBlockCount; ++b)
            if (b != block)
                QCOMPARE(blockBytes(r, b), blockBytes(before, b));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.blockType), 6),
                 QByteArray(reinterpret_cast<const char *>(before.blockType), 6));
    }

    void defaultsOnlyForKnownAlgorithms_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("algorithm");
        QTest::newRow("reverb 12") << 3 << 12;
        QTest::newRow("reverb 255") << 3 << 255;
        QTest::newRow("reverb -1") << 3 << -1;
        QTest::newRow("mod 8") << 4 << 8;
        QTest::newRow("pitch 0") << 2 << 0;
        QTest::newRow("wah 0") << 0 << 0;
        QTest::newRow("block 5") << 5 << 0;
    }
    void defaultsOnlyForKnownAlgorithms()
    {
        QFETCH(int, block);
        QFETCH(int, algorithm);
        FxRecord r{};
        fillPattern(r);
        const FxRecord before = r;
        QVERIFY(!Section::writeDefaults(r, block, algorithm));
        QCOMPARE(std::memcmp(&r, &before, sizeof r), 0);
    }

    // One character per slider of the block in parameter order: 1 enabled,
    // 0 disabled, - left as it is.
    void enabling_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<QString>("states");
        for (const FxAlgorithmRow &row : kFxAlgorithmRows)
            QTest::newRow(row.name) << row.block << row.algorithm << QString::fromLatin1(row.enabled);
        QTest::newRow("reverb 12") << 3 << 12 << "-----------";
        QTest::newRow("reverb -1") << 3 << -1 << "-----------";
        QTest::newRow("mod 9") << 4 << 9 << "--------";
        QTest::newRow("mod 255") << 4 << 255 << "--------";
        QTest::newRow("pitch 0") << 2 << 0 << "-----";
    }
    void enabling()
    {
        QFETCH(int, block);
        QFETCH(int, algorithm);
        QFETCH(QString, states);
        QString got;
        for (int p = 0; p < Section::paramCount(block); ++p) {
            const int e = Section::sliderEnabled(block, algorithm, p);
            got += e < 0 ? QLatin1Char('-') : QLatin1Char(e ? '1' : '0');
        }
        QCOMPARE(got, states);
        QCOMPARE(Section::sliderEnabled(block, algorithm, Section::paramCount(block)), -1);
    }

    void typeBytes()
    {
        QCOMPARE(Section::typeParam(0), 3);
        QCOMPARE(Section::typeParam(1), 5);
        for (int b : {2, 3, 4, 5, -1})
            QCOMPARE(Section::typeParam(b), -1);
    }
};

QTEST_MAIN(TestFxBlockSection)
#include "tst_fxblocksection.moc"
