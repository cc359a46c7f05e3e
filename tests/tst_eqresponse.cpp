// The EQ graph's arithmetic on its own: which response a band takes, the
// cut types' stages, the cut sum and the sample frequencies the graph's
// caches rely on.

#include <QtTest>

#include <cmath>

#include "eqresponse.h"

class TestEqResponse : public QObject
{
    Q_OBJECT

private slots:
    void bandShape_data();
    void bandShape();
    void flatBandAtZeroGain();
    void cutStages_data();
    void cutStages();
    void cutSumsPresentStages();
    void bandSamplesAreSumSamples();
};

void TestEqResponse::bandShape_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("kind"); // 0 peaking, 1 low shelf, 2 high shelf
    QTest::newRow("band 0 shelf") << 0 << 127 << 1;
    QTest::newRow("band 4 shelf") << 4 << 127 << 2;
    QTest::newRow("band 0 peaking") << 0 << 0 << 0;
    QTest::newRow("band 4, shape 126") << 4 << 126 << 0;
    QTest::newRow("band 1, shape 127") << 1 << 127 << 0;
    QTest::newRow("band 2, shape 127") << 2 << 127 << 0;
    QTest::newRow("band 14, shape 127") << 14 << 127 << 0;
}

void TestEqResponse::bandShape()
{
    QFETCH(int, band);
    QFETCH(int, shape);
    QFETCH(int, kind);
    QCOMPARE(EqResponse::isShelf(band, shape), kind != 0);
    const double a = std::pow(10.0, 9.0 / 40);
    for (double f : {20.0, 150.0, 900.0, 20000.0}) {
        const float expected = kind == 1   ? EqResponse::lowShelf(f, 300, 0.8, a)
                               : kind == 2 ? EqResponse::highShelf(f, 300, 0.8, a)
                                           : EqResponse::peaking(f, 300, 0.8, a);
        QCOMPARE(EqResponse::band(band, shape, f, 300, 0.8, a), expected);
    }
}

void TestEqResponse::flatBandAtZeroGain()
{
    for (double f : {20.0, 999.0, 1000.0, 20000.0}) {
        QCOMPARE(EqResponse::peaking(f, 1000, 2.5, 1.0), 0.0f);
        QVERIFY(std::fabs(EqResponse::lowShelf(f, 1000, 2.5, 1.0)) < 1e-6);
        QVERIFY(std::fabs(EqResponse::highShelf(f, 1000, 2.5, 1.0)) < 1e-6);
    }
}

void TestEqResponse::cutStages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QVector<float>>("stages");
    const QVector<float> before = {9, 9, 9, 9};
    QTest::newRow("bypass") << 0 << true << QVector<float>{0, 0, 0, 0};
    QTest::newRow("one stage") << 1 << true << QVector<float>{0.707f, 0, 0, 0};
    QTest::newRow("two stages") << 4 << true << QVector<float>{1.306f, 0.5412f, 0, 0};
    QTest::newRow("four stages") << 7 << true << QVector<float>{2.536f, 0.9f, 0.601f, 0.51f};
    QTest::newRow("last code") << 9 << true << QVector<float>{0.5412f, 1.306f, 0.5412f, 1.306f};
    QTest::newRow("below the codes") << -1 << false << before;
    QTest::newRow("above the codes") << 10 << false << before;
}

void TestEqResponse::cutStages()
{
    QFETCH(int, type);
    QFETCH(bool, known);
    QFETCH(QVector<float>, stages);
    // Every stage is written: none of a longer type's is left behind.
    float q[4] = {9, 9, 9, 9};
    QCOMPARE(EqResponse::cutStages(type, q), known);
    QCOMPARE(QVector<float>(q, q + 4), stages);
}

void TestEqResponse::cutSumsPresentStages()
{
    // A stage whose Q is 0 is absent, wherever it stands in the list.
    const float lowQ[4] = {0.707f, 0, 0.5f, 0};
    const float highQ[4] = {0, 0, 0, 1.306f};
    const float none[4] = {0, 0, 0, 0};
    for (double f : {20.0, 80.0, 1000.0, 9000.0}) {
        const float expected = EqResponse::highPass(f, 80, 0.707f) + EqResponse::highPass(f, 80, 0.5f)
                               + EqResponse::lowPass(f, 9000, 1.306f);
        QVERIFY(std::fabs(EqResponse::cut(f, 80, lowQ, 9000, highQ) - expected) < 1e-5);
        QCOMPARE(EqResponse::cut(f, 80, none, 9000, none), 0.0f);
    }
    // At its corner a stage gives 20 log10 Q.
    QVERIFY(std::fabs(EqResponse::cut(80, 80, lowQ, 20000, none) - 20 * std::log10(0.707 * 0.5)) < 1e-3);
}

void TestEqResponse::bandSamplesAreSumSamples()
{
    // The graph draws band sample i from the total curve's sample 3 i.
    for (int i = 0; i <= 252; ++i)
        QCOMPARE(EqResponse::bandSampleFreq(i), EqResponse::sumSampleFreq(3 * i));
    for (int i = 1; i < 757; ++i)
        QVERIFY(EqResponse::sumSampleFreq(i) >= EqResponse::sumSampleFreq(i - 1));
    QCOMPARE(EqResponse::sumSampleFreq(756), 20000.0);
}

QTEST_APPLESS_MAIN(TestEqResponse)
#include "tst_eqresponse.moc"
