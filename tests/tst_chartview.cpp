// The EQ response graph: response curves, plot geometry, the page interface
// and the mouse editing.

#include <QtTest>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include <QRandomGenerator>

#include <cmath>

#include "chartblocks.h"
#include "charthandles.h"
#include "chartview.h"
#include "languageswitch.h"
#include "resources.h"

namespace {

// Five bands spread over the range, as an input page loads them.
EqCurveBlock fiveBands()
{
    // Starts from a flat five-band block and sets only the frequencies and the cut corners. Gains,
    // Qs, shapes and cut types stay as flat() gives them. Later tests rely on band 2 sitting at
    // 1000 Hz with 0 dB and Q 1.
    EqCurveBlock b = ChartBlocks::flat(5);
    const float freqs[5] = {100, 300, 1000, 3000, 10000};
    for (int i = 0; i < 5; ++i)
        b.freq[i] = freqs[i];
    b.lowCutFreq = 40;
    b.highCutFreq = 15000;
    return b;
}

using ChartHandles::sendMouse;

// The pressed button is both the event's button and the only held button, as a real press reports
// it.
void press(Chartview &w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, button, button);
}

// A move event names no button of its own and carries only the held buttons. This lets
// releaseEndsDrag hold both buttons at once.
void move(Chartview &w, QPoint pos, Qt::MouseButtons buttons)
{
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

// A release reports the released button with no buttons left held.
void release(Chartview &w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

} // namespace

// Each private slot is run by QtTest in the order declared, with init() called before each one.
// The static helpers read and call Chartview's private members, so the tests can check its
// geometry, cached curves and images directly.
class TestChartview : public QObject
{
    Q_OBJECT

    // Private members, for the tests only.
    static float plotX(const Chartview &w) { return w.plotX; }
    static float plotY(const Chartview &w) { return w.plotY; }
    static float yScale(const Chartview &w) { return w.yScale; }
    // Rounds the centre of the hit rectangle to a whole pixel, so the press point can lie a
    // fraction of a pixel off the drawn centre. leftDragBand and cutHandleHitAndDrag measure that
    // offset through the exact helpers.
    static QPoint bandCentre(const Chartview &w, int band) { return w.bandRect[band].center().toPoint(); }
    // Where a handle is drawn (its hit rectangle starts at whole pixels).
    static QPointF exactBandCentre(const Chartview &w, int band)
    {
        // bandHandleCentre fills its out-parameters; x is a float and y a double, and both are
        // kept unrounded.
        float x;
        double y;
        w.bandHandleCentre(band, x, y);
        return {x, y};
    }
    static QPointF exactLowCutCentre(const Chartview &w)
    {
        // Index 0 asks for the low cut's handle, matching cutHandlePos(0) and setCutFromSlider(0,
        // ...) for the low cut below.
        float x;
        double y;
        w.cutHandleCentre(0, x, y);
        return {x, y};
    }
    static QPoint lowCutCentre(const Chartview &w) { return w.lowCutRect.center().toPoint(); }
    static QPoint highCutCentre(const Chartview &w) { return w.highCutRect.center().toPoint(); }
    static QImage view(const Chartview &w) { return w.viewImage; }
    // Every curve the graph draws for its first bands, in one list.
    static QVector<QPointF> allCurves(Chartview &w, int bands)
    {
        // buildBandCurve overwrites bandPoints on each call, so each band's points are appended
        // before the next band is built. The sum curve comes last.
        QVector<QPointF> all;
        for (int b = 0; b < bands; ++b) {
            w.buildBandCurve(b);
            all += w.bandPoints;
        }
        w.buildSumCurve();
        return all + w.sumPoints;
    }
    static QImage grid(const Chartview &w) { return w.gridImage; }
    // reference paints the expected image with one painter from the graph's own geometry.
    // freshView builds a separate graph in the same state, so cached state in w can be checked
    // against a first drawing.
    static QImage reference(Chartview &w, bool selectionDrawn);
    static QImage freshView(const Chartview &w, bool selectionDrawn);

private slots:
    void init();

    // Responses
    void peakingAtCentre_data();
    void peakingAtCentre();
    void peakingFarFromCentre();
    void shelfAtCorner_data();
    void shelfAtCorner();
    void shelfShapeOnlyOnBands0And4();
    void cutAtCutoff_data();
    void cutAtCutoff();
    void unknownCutTypeKeepsStages();
    void sampleFrequencies();
    void bandsSumInDb();
    void responsesFollowEveryChange_data();
    void responsesFollowEveryChange();
    void emptyBlockIsFlat();
    void zeroQDrawsFinitePoints();
    void absurdGainDrawsNoHandle();

    // Geometry and block
    void geometryAtInitialSize();
    void sliderMapping_data();
    void sliderMapping();
    void sliderMappingNeedsNoGeometry();
    void cutSliderOnlyWithCutSelected();
    void setCurveBlockClamps();
    void tinyChartDrawsOnlyBackground();

    // Drawing
    void noBlockShowsOnlyGrid();
    void layersAsOnePainterDrawsThem_data();
    void layersAsOnePainterDrawsThem();
    void bandAreaSide_data();
    void bandAreaSide();
    void curveLeavesTheBorderClean();
    void bypassDrawsNotice();
    void highCutHandleNeedsABand();
    void infoText_data();
    void infoText();
    void overlappingHandlesKeepTheirOrder_data();
    void overlappingHandlesKeepTheirOrder();
    void redrawMatchesFreshGraph_data();
    void redrawMatchesFreshGraph();
    void randomDragsMatchFreshGraph();

    // Interaction
    void pressOnEmptySpace();
    void overlappingHandlesCycle();
    void hitListClearedByBlockChangeAndResize();
    void leftDragBand_data();
    void leftDragBand();
    void pageWriteBackIsDrawn();
    void rightDragQ_data();
    void rightDragQ();
    void cutHandleHitAndDrag();
    void hiddenCutHandleIsNotHit();
    void releaseEndsDrag();
    void pageInterface();
    void metatypeRegistered();
};

// chartSelection belongs to no single graph; the static helpers read it directly. A selection left
// by one test would otherwise carry into the next test's graphs.
void TestChartview::init()
{
    chartSelection = -1;
}

// ---------------------------------------------------------------------------

void TestChartview::peakingAtCentre_data()
{
    // Twenty rows: five gains, including a small cut and both ±12 dB ends, times four Qs from
    // broad to very narrow.
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");
    for (double g : {-12.0, -6.0, -0.5, 3.0, 12.0}) {
        for (double q : {0.3, 1.0, 4.5, 15.0})
            QTest::addRow("G%g Q%g", g, q) << g << q;
    }
}

void TestChartview::peakingAtCentre()
{
    QFETCH(double, gain);
    QFETCH(double, q);
    // a is the square root of the linear amplitude gain. For example, 12 dB gives 10^(12/40) =
    // 10^0.3 ≈ 1.995.
    const double a = std::pow(10.0, gain / 40);
    // At its own centre frequency a peaking band must return the full gain to within 1e-4 dB for
    // every Q. This is checked at the bottom, middle and top of the range.
    for (double f0 : {20.0, 1000.0, 20000.0})
        QVERIFY(std::fabs(Chartview::peakingResponse(f0, f0, q, a) - gain) < 1e-4);
}

void TestChartview::peakingFarFromCentre()
{
    // A +6 dB, Q 1 band at 1000 Hz must read under 0.1 dB about five octaves away on either side.
    // Just above the centre it must already read below the peak.
    const double a = std::pow(10.0, 6.0 / 40);
    QVERIFY(std::fabs(Chartview::peakingResponse(20, 1000, 1, a)) < 0.1);
    QVERIFY(std::fabs(Chartview::peakingResponse(20000, 1000, 1, a)) < 0.1);
    QVERIFY(Chartview::peakingResponse(1100, 1000, 1, a) < 6);
}

void TestChartview::shelfAtCorner_data()
{
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");
    for (double g : {-12.0, -3.0, 6.0, 12.0}) {
        for (double q : {0.5, 0.7, 2.0})
            QTest::addRow("G%g Q%g", g, q) << g << q;
    }
}

void TestChartview::shelfAtCorner()
{
    QFETCH(double, gain);
    QFETCH(double, q);
    const double a = std::pow(10.0, gain / 40);
    // At its corner a shelf gives half its gain in dB; for example, 12 dB reads 6 dB at 200 Hz for
    // the low shelf and at 5000 Hz for the high shelf.
    QVERIFY(std::fabs(Chartview::lowShelfResponse(200, 200, q, a) - gain / 2) < 1e-4);
    QVERIFY(std::fabs(Chartview::highShelfResponse(5000, 5000, q, a) - gain / 2) < 1e-4);
    // The full gain on the far side of the corner, nothing on the other side.
    QVERIFY(std::fabs(Chartview::lowShelfResponse(2, 200, q, a) - gain) < 0.05);
    // Two decades above a 200 Hz low shelf, and two below a 5000 Hz high shelf, the response is
    // within 0.05 dB of zero.
    QVERIFY(std::fabs(Chartview::lowShelfResponse(20000, 200, q, a)) < 0.05);
    QVERIFY(std::fabs(Chartview::highShelfResponse(500000, 5000, q, a) - gain) < 0.05);
    QVERIFY(std::fabs(Chartview::highShelfResponse(50, 5000, q, a)) < 0.05);
}

void TestChartview::shelfShapeOnlyOnBands0And4()
{
    // Every band gets shape 127 at 200 Hz with 12 dB, so any band that became a shelf would show
    // its full gain at 20 Hz.
    Chartview w;
    EqCurveBlock b = ChartBlocks::flat(5);
    for (int i = 0; i < 5; ++i) {
        b.freq[i] = 200;
        b.gain[i] = 12;
        b.q[i] = 0.7f;
        b.shape[i] = 127;
    }
    w.setCurveBlock(b);
    const double a = std::pow(10.0, 12.0 / 40);
    // Only band 0 turns shape 127 into a low shelf and only band 4 into a high shelf. Band 2 with
    // the same shape stays a peaking band.
    QCOMPARE(w.bandResponse(0, 20, a), Chartview::lowShelfResponse(20, 200, 0.7f, a));
    QVERIFY(w.bandResponse(0, 20, a) > 11.5);
    QVERIFY(std::fabs(w.bandResponse(0, 20000, a)) < 0.1);
    QCOMPARE(w.bandResponse(4, 20, a), Chartview::highShelfResponse(20, 200, 0.7f, a));
    QCOMPARE(w.bandResponse(2, 20, a), Chartview::peakingResponse(20, 200, 0.7f, a));

    // Shape 0 puts band 0 back to the peaking response.
    w.setBandShape(0, 0);
    QCOMPARE(w.bandResponse(0, 20, a), Chartview::peakingResponse(20, 200, 0.7f, a));
    // Band 7 lies beyond the block's five bands, so the call must leave its shape at the 0 flat()
    // gave it.
    w.setBandShape(7, 127); // ignored
    QCOMPARE(w.curveBlock().shape[7], 0);
}

void TestChartview::cutAtCutoff_data()
{
    // Each expected value is the cut's gain at its corner. For example, one 0.707 stage gives
    // 20·log10(0.707) ≈ -3.01 dB, one 0.5 stage gives -6.02 dB, and two 0.707 stages give twice
    // -3.01, about -6.02 dB.
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("expected");
    // 20 log10 of the product of the stage Qs.
    QTest::newRow("bypass") << 0 << 0.0;
    QTest::newRow("butterworth 12") << 1 << -3.0116;
    QTest::newRow("bessel 12") << 2 << 20 * std::log10(0.577);
    QTest::newRow("linkwitz 12") << 3 << -6.0206;
    QTest::newRow("butterworth 24") << 4 << 20 * std::log10(1.306 * 0.5412);
    QTest::newRow("bessel 24") << 5 << 40 * std::log10(0.577);
    QTest::newRow("linkwitz 24") << 6 << -6.0232;
    QTest::newRow("code 7") << 7 << 20 * std::log10(2.536 * 0.9 * 0.601 * 0.51);
    QTest::newRow("code 8") << 8 << 80 * std::log10(0.577);
    QTest::newRow("code 9") << 9 << 40 * std::log10(0.5412 * 1.306);
}

void TestChartview::cutAtCutoff()
{
    QFETCH(int, type);
    QFETCH(double, expected);
    // A block with no bands, so cutResponse holds only the cut stages. The high cut at 20000 Hz
    // keeps the type flat() gave it.
    Chartview w;
    EqCurveBlock b = ChartBlocks::flat(0);
    b.lowCutFreq = 100;
    b.highCutFreq = 20000;
    w.setCurveBlock(b);
    w.setLowCutType(type);
    QVERIFY(std::fabs(w.cutResponse(100) - expected) < 2e-3);
    // Two decades above a 100 Hz low cut the stages pass within 0.01 dB.
    QVERIFY(std::fabs(w.cutResponse(20000)) < 0.01); // far above: passes

    // The same stages as a high cut.
    w.setLowCutType(0);
    b.lowCutType = 0;
    b.highCutFreq = 5000;
    w.setCurveBlock(b);
    w.setHighCutType(type);
    QVERIFY(std::fabs(w.cutResponse(5000) - expected) < 2e-3);
    // Far below a 5000 Hz high cut the response is again within 0.01 dB of zero.
    QVERIFY(std::fabs(w.cutResponse(20)) < 0.01);
}

void TestChartview::unknownCutTypeKeepsStages()
{
    Chartview w;
    // Type 6 sets two stages of 0.707. Types 10 and -1 lie outside the table's 0 to 9 and must
    // leave those stages as they were.
    w.setLowCutType(6);
    w.setLowCutType(10);
    w.setLowCutType(-1);
    QCOMPARE(w.lowCutStageQ[0], 0.707f);
    QCOMPARE(w.lowCutStageQ[1], 0.707f);
    // The stage set asked for here is not in the table, so the high cut's first stage keeps its
    // starting Q of 0.
    w.setCutStages(4, 2); // no such filter
    QCOMPARE(w.highCutStageQ[0], 0.0f);
}

void TestChartview::sampleFrequencies()
{
    // Band-curve sample 8 falls just below 20 Hz, and samples 248 to 252 are held at exactly 20000
    // Hz while 247 is still below it.
    QVERIFY(std::fabs(Chartview::bandSampleFreq(8) - 19.686) < 0.01);
    QCOMPARE(Chartview::bandSampleFreq(24), 31.25);
    for (int i = 248; i <= 252; ++i)
        QCOMPARE(Chartview::bandSampleFreq(i), 20000.0);
    QVERIFY(Chartview::bandSampleFreq(247) < 20000);
    // The sum curve's samples 27 to 743 run from about 20.26 Hz to about 19965.6 Hz; sample 72
    // lands exactly on 31.25 Hz.
    QVERIFY(std::fabs(Chartview::sumSampleFreq(27) - 20.26) < 0.01);
    QVERIFY(std::fabs(Chartview::sumSampleFreq(743) - 19965.6) < 0.1);
    QCOMPARE(Chartview::sumSampleFreq(72), 31.25);
}

void TestChartview::bandsSumInDb()
{
    Chartview w;
    w.show();
    // Mixed boosts and cuts with a low shelf on band 0 and both cut filters active, so every kind
    // of term enters the sum.
    EqCurveBlock b = fiveBands();
    const float gains[5] = {6, -3, 12, -12, 4.5};
    for (int i = 0; i < 5; ++i)
        b.gain[i] = gains[i];
    b.shape[0] = 127;
    b.lowCutType = 1;
    b.highCutType = 6;
    w.setCurveBlock(b);
    w.buildSumCurve();
    // 717 points are samples 27 through 743 inclusive, the same indices the loop below reads.
    QCOMPARE(w.sumPoints.size(), 717);
    // Every 37th sample from 27 is checked: 27, 64, …, 730, twenty frequencies in all.
    for (int i = 27; i <= 743; i += 37) {
        const double f = Chartview::sumSampleFreq(i);
        double expected = w.cutResponse(f);
        for (int band = 0; band < 5; ++band)
            expected += w.bandResponse(band, f, std::pow(10.0, gains[band] / 40.0));
        // Turns a pixel row back into dB: the plot's top row is +12 dB and yScale is pixels per
        // dB. At 670×210, y = 73.333 gives 12 - (73.333 - 15) / 4.861 = 0 dB.
        const double db = 12 - (w.sumPoints[i - 27].y() - plotY(w)) / yScale(w);
        QVERIFY2(std::fabs(db - expected) < 1e-3, qPrintable(QString::number(f)));
    }
}

namespace {

// Each kind of change after which the graph's drawn curves must differ from before. They must also
// equal the curves worked out again from scratch.
enum class CurveChange {
    SelectedGain,
    SelectedFreq,
    SelectedQ,
    NaNQ,
    LowShelfOn,
    HighShelfOff,
    NewBlock,
    Drag,
    LowCutType,
    HighCutType,
    CutDrag,
    NewCutFreq
};

} // namespace

// Needed so that QTest can hold the enum in a data column and QFETCH can read it back.
Q_DECLARE_METATYPE(CurveChange)

void TestChartview::responsesFollowEveryChange_data()
{
    QTest::addColumn<CurveChange>("change");
    QTest::newRow("selected gain") << CurveChange::SelectedGain;
    QTest::newRow("selected frequency") << CurveChange::SelectedFreq;
    QTest::newRow("selected Q") << CurveChange::SelectedQ;
    QTest::newRow("NaN Q") << CurveChange::NaNQ;
    QTest::newRow("low shelf on") << CurveChange::LowShelfOn;
    QTest::newRow("high shelf off") << CurveChange::HighShelfOff;
    QTest::newRow("new block") << CurveChange::NewBlock;
    QTest::newRow("drag") << CurveChange::Drag;
    QTest::newRow("low cut type") << CurveChange::LowCutType;
    QTest::newRow("high cut type") << CurveChange::HighCutType;
    QTest::newRow("cut handle dragged") << CurveChange::CutDrag;
    QTest::newRow("new block, other cut frequency") << CurveChange::NewCutFreq;
}

void TestChartview::responsesFollowEveryChange()
{
    QFETCH(CurveChange, change);
    Chartview w;
    w.show();
    EqCurveBlock b = fiveBands();
    for (int i = 0; i < 5; ++i)
        b.gain[i] = 3.0f + i;
    b.shape[4] = 127;
    b.lowCutType = 2;
    b.highCutType = 4;
    w.setCurveBlock(b);
    w.setCutHandlesEnabled(true);
    // The high-shelf case selects band 4, whose shape it changes; every other case works on band 0
    // or a handle.
    w.selectItem(change == CurveChange::HighShelfOff ? 4 : 0);
    // Taken after the graph has drawn the block, so its cached responses are filled before the
    // change.
    const QVector<QPointF> before = allCurves(w, 5);
    switch (change) {
    case CurveChange::SelectedGain: w.setSelectedGain(-7.5f); break;
    case CurveChange::SelectedFreq: w.setSelectedFreq(3000); break;
    case CurveChange::SelectedQ: w.setSelectedQ(9); break;
    // A NaN Q must still reach the curves rather than leave the old ones standing.
    case CurveChange::NaNQ: w.setSelectedQ(std::nanf("")); break;
    case CurveChange::LowShelfOn: w.setBandShape(0, 127); break;
    case CurveChange::HighShelfOff: w.setBandShape(4, 0); break;
    case CurveChange::NewBlock: {
        EqCurveBlock other = b;
        other.gain[2] = -9;
        w.setCurveBlock(other);
        break;
    }
    case CurveChange::Drag: {
        const QPoint start = bandCentre(w, 2);
        press(w, start);
        move(w, start + QPoint(30, -20), Qt::LeftButton);
        release(w, start + QPoint(30, -20));
        break;
    }
    case CurveChange::LowCutType: w.setLowCutType(7); break;
    case CurveChange::HighCutType: w.setHighCutType(9); break;
    case CurveChange::CutDrag: {
        const QPoint start = lowCutCentre(w);
        press(w, start);
        QCOMPARE(w.selectedItem(), 100);
        // Forty pixels to the right moves the low cut from 40 Hz to a higher frequency.
        move(w, start + QPoint(40, 0), Qt::LeftButton);
        release(w, start + QPoint(40, 0));
        break;
    }
    case CurveChange::NewCutFreq: {
        EqCurveBlock other = b;
        other.highCutFreq = 6000;
        w.setCurveBlock(other);
        break;
    }
    }
    const QVector<QPointF> after = allCurves(w, 5);
    // A change that left the curves as they were would mean the graph kept stale responses.
    QVERIFY(after != before);
    // Evaluated afresh, nothing kept from before the change.
    std::fill(std::begin(w.responseValid), std::end(w.responseValid), false);
    // The cut stages have their own validity flag apart from the per-band flags.
    w.cutValid = false;
    QCOMPARE(allCurves(w, 5), after);
}

void TestChartview::emptyBlockIsFlat()
{
    Chartview w;
    w.show();
    // No bands, and cut types as flat() gives them, so every one of the 717 samples must lie on
    // the 0 dB row.
    w.setCurveBlock(ChartBlocks::flat(0));
    w.buildSumCurve();
    QCOMPARE(w.sumPoints.size(), 717);
    for (const QPointF &p : qAsConst(w.sumPoints))
        QVERIFY(std::fabs(p.y() - w.zeroDbY) < 1e-3);
}

void TestChartview::zeroQDrawsFinitePoints()
{
    Chartview w;
    w.show();
    EqCurveBlock b = fiveBands();
    // A Q of 0 is stored as given rather than clamped, as the check below shows.
    b.q[2] = 0;
    b.gain[2] = 6;
    b.freq[2] = 1000; // the centre is a sample of the band curve
    w.setCurveBlock(b);
    QCOMPARE(w.curveBlock().q[2], 0.0f);
    w.buildBandCurve(2);
    w.buildSumCurve();
    // The band curve has 245 samples and the sum 717. All of them must be finite in both x and y
    // despite the zero Q.
    QCOMPARE(w.bandPoints.size(), 245);
    QCOMPARE(w.sumPoints.size(), 717);
    for (const QPointF &p : qAsConst(w.bandPoints))
        QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
    for (const QPointF &p : qAsConst(w.sumPoints))
        QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));

    // An unclamped Q from a page, stored as given.
    w.selectItem(1);
    w.setSelectedQ(0);
    QCOMPARE(w.curveBlock().q[1], 0.0f);
    w.setSelectedQ(-3);
    QCOMPARE(w.curveBlock().q[1], -3.0f);
    w.buildBandCurve(1);
    for (const QPointF &p : qAsConst(w.bandPoints))
        QVERIFY(std::isfinite(p.y()));
}

void TestChartview::absurdGainDrawsNoHandle()
{
    Chartview w;
    w.show();
    w.setCurveBlock(fiveBands());
    w.selectItem(3);
    // Infinite, huge and NaN gains leave band 3 without a hit rectangle, so no handle can be drawn
    // or pressed there. The sum curve must still stay finite.
    w.setSelectedGain(std::numeric_limits<float>::infinity());
    QVERIFY(w.bandRect[3].isEmpty());
    w.setSelectedGain(1e30f);
    QVERIFY(w.bandRect[3].isEmpty());
    w.setSelectedGain(std::nanf(""));
    QVERIFY(w.bandRect[3].isEmpty());
    for (const QPointF &p : qAsConst(w.sumPoints))
        QVERIFY(std::isfinite(p.y()));
    // A normal gain gives the band its handle back.
    w.setSelectedGain(3);
    QVERIFY(!w.bandRect[3].isEmpty());
}

// ---------------------------------------------------------------------------

void TestChartview::geometryAtInitialSize()
{
    // Default size is 670×210, and widgetWidth stays -1 until the first resize sets up the
    // geometry.
    Chartview w;
    QCOMPARE(w.size(), QSize(670, 210));
    QCOMPARE(w.widgetWidth, -1.0f);
    // Showing the widget resizes it once, which must emit exactly one RangeChange and one
    // sizeChange.
    QSignalSpy range(&w, SIGNAL(RangeChange()));
    QSignalSpy size(&w, SIGNAL(sizeChange()));
    w.show();
    QCOMPARE(range.count(), 1);
    QCOMPARE(size.count(), 1);
    // Worked geometry at 670×210: the plot starts at (25, 15), is 630 wide, so it ends at 655, and
    // is 175 tall.
    QCOMPARE(w.plotX, 25.0f);
    QCOMPARE(w.plotY, 15.0f);
    QCOMPARE(w.plotWidth, 630.0f);
    QCOMPARE(w.plotHeight, 175.0f);
    QCOMPARE(w.plotRight, 655);
    // The plot spans 36 dB over 175 pixels. With +12 at the top row, 0 dB sits at 15 + 12·4.861 ≈
    // 73.333.
    QCOMPARE(w.yScale, 175.0f / 36);
    // Three decades, 20 Hz to 20 kHz, across 630 pixels, so x = 25 + xScale·ln(f/20).
    QCOMPARE(w.xScale, float(630 / 3 / std::log(10.0)));
    QVERIFY(std::fabs(w.zeroDbY - 73.333) < 0.01);
    // The info text sits 33 dB below the plot's top.
    QVERIFY(std::fabs(w.infoPos.y() - (33 * 175.0 / 36 + 15)) < 0.01);
    // 15 + 175 = 190; either whole pixel next to it is accepted.
    QVERIFY(w.plotBottom == 189 || w.plotBottom == 190);
    QVERIFY(std::fabs(w.xOfFreq(20) - 25) < 1e-4);
    QVERIFY(std::fabs(w.xOfFreq(20000) - 655) < 1e-3);
    QVERIFY(std::fabs(w.yOfDb(0) - w.zeroDbY) < 1e-4);
    // freqOfX must undo xOfFreq to within 1e-6 Hz.
    QVERIFY(std::fabs(w.freqOfX(w.xOfFreq(1234)) - 1234) < 1e-6);
    QCOMPARE(w.gridImage.size(), QSize(670, 210));
}

void TestChartview::sliderMapping_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("back"); // cutHandlePos of the stored frequency
    // Several widget sizes, including odd ones, show that the slider mapping does not depend on
    // the plot's width.
    const QList<QSize> sizes = {QSize(670, 210), QSize(1900, 300), QSize(671, 210), QSize(997, 400)};
    for (const QSize &s : sizes) {
        const QString n = QStringLiteral("%1x%2 ").arg(s.width()).arg(s.height());
        // Slider 0 to 1000 maps to 20·1000^(pos/1000) Hz. For example, 500 gives 632.5, stored as
        // 632, and 333 gives 199.08, stored as 199.
        QTest::newRow(qPrintable(n + "0")) << s << 0 << 20 << 0;
        QTest::newRow(qPrintable(n + "1000")) << s << 1000 << 20000 << 1000;
        // back is cutHandlePos of the stored whole-hertz value, truncated: 632 Hz gives
        // 1000·log10(31.6)/3 ≈ 499.9, so 499.
        QTest::newRow(qPrintable(n + "500")) << s << 500 << 632 << 499;
        QTest::newRow(qPrintable(n + "333")) << s << 333 << 199 << 332;
        // 999 gives 20000·10^-0.003 ≈ 19862 Hz, which maps back to 998.
        QTest::newRow(qPrintable(n + "999")) << s << 999 << 19862 << 998;
        // Positions outside 0 to 1000 clamp to the range ends of 20 and 20000 Hz.
        QTest::newRow(qPrintable(n + "below")) << s << -50 << 20 << 0;
        QTest::newRow(qPrintable(n + "above")) << s << 5000 << 20000 << 1000;
    }
}

void TestChartview::sliderMapping()
{
    QFETCH(QSize, size);
    QFETCH(int, pos);
    QFETCH(int, hz);
    QFETCH(int, back);
    Chartview w;
    w.resize(size);
    w.show();
    w.setCurveBlock(fiveBands());
    // The slider moves a cut only while a cut is selected; 100 is the low cut and 200 the high
    // cut.
    w.selectItem(100);
    QCOMPARE(w.setCutFromSlider(0, pos), hz);
    QCOMPARE(int(w.curveBlock().lowCutFreq), hz);
    QCOMPARE(w.cutHandlePos(0), back);
    w.selectItem(200);
    QCOMPARE(w.setCutFromSlider(1, pos), hz);
    QCOMPARE(int(w.curveBlock().highCutFreq), hz);
    QCOMPARE(w.cutHandlePos(1), back);

    EqCurveBlock b = w.curveBlock();
    b.lowCutFreq = 200;
    b.highCutFreq = 20000;
    w.setCurveBlock(b);
    // 200 Hz is one decade above 20 Hz, a third of the three decades, so position 333.
    QCOMPARE(w.cutHandlePos(0), 333);
    QCOMPARE(w.cutHandlePos(1), 1000);
}

void TestChartview::sliderMappingNeedsNoGeometry()
{
    // The pages load a channel before the container is shown.
    Chartview w;
    EqCurveBlock b = fiveBands();
    b.lowCutFreq = 200;
    b.highCutFreq = 20000;
    w.setCurveBlock(b);
    QCOMPARE(w.cutHandlePos(0), 333);
    QCOMPARE(w.cutHandlePos(1), 1000);
    w.selectItem(100);
    QCOMPARE(w.setCutFromSlider(0, 500), 632);
    QCOMPARE(w.cutHandlePos(0), 499);
    // The cut values were set before any show, and nothing has been drawn yet.
    QVERIFY(w.viewImage.isNull());
}

void TestChartview::cutSliderOnlyWithCutSelected()
{
    Chartview w;
    w.show();
    w.setCurveBlock(fiveBands());
    // No selection, bands, a number just below 100 and one just above 200: none of them counts as
    // a cut selection.
    for (int sel : {-1, 0, 4, 99, 201}) {
        w.selectItem(sel);
        // A zero return means the slider was ignored, and both cut frequencies must stay where
        // fiveBands put them.
        QCOMPARE(w.setCutFromSlider(0, 500), 0);
        QCOMPARE(w.setCutFromSlider(1, 500), 0);
        QCOMPARE(w.curveBlock().lowCutFreq, 40.0f);
        QCOMPARE(w.curveBlock().highCutFreq, 15000.0f);
    }
    w.selectItem(150); // anywhere in 100..200
    QCOMPARE(w.setCutFromSlider(0, 500), 632);
    // Channels other than 0 and 1 are ignored even with a cut selected.
    QCOMPARE(w.setCutFromSlider(7, 500), 0);
}

void TestChartview::setCurveBlockClamps()
{
    Chartview w;
    w.show();
    EqCurveBlock b = fiveBands();
    // Out-of-range and NaN band frequencies are clamped into 20 to 20000 Hz, with NaN going to 20.
    b.freq[0] = 10;
    b.freq[1] = 30000;
    b.freq[2] = std::nanf("");
    b.freq[6] = 5; // beyond the band count: carried along unchanged
    b.lowCutFreq = 5;
    b.highCutFreq = 1e9f;
    w.setCurveBlock(b);
    EqCurveBlock got = w.curveBlock();
    QCOMPARE(got.freq[0], 20.0f);
    QCOMPARE(got.freq[1], 20000.0f);
    QCOMPARE(got.freq[2], 20.0f);
    QCOMPARE(got.freq[6], 5.0f);
    QCOMPARE(got.lowCutFreq, 20.0f);
    QCOMPARE(got.highCutFreq, 20000.0f);

    // A band count above 31 clamps to 31. That brings band 6 within the count, so its 5 Hz is now
    // clamped to 20.
    b.bandCount = 40;
    b.lowCutFreq = std::nanf("");
    b.highCutFreq = -4;
    w.setCurveBlock(b);
    got = w.curveBlock();
    QCOMPARE(got.bandCount, 31);
    QCOMPARE(got.freq[6], 20.0f);
    // Both a NaN cut frequency and a negative one end at 20 Hz.
    QCOMPARE(got.lowCutFreq, 20.0f);
    QCOMPARE(got.highCutFreq, 20.0f);

    // Any negative band count becomes -1, the no-block state that noBlockShowsOnlyGrid shows
    // drawing only the grid.
    b.bandCount = -7;
    w.setCurveBlock(b);
    QCOMPARE(w.curveBlock().bandCount, -1);
}

void TestChartview::tinyChartDrawsOnlyBackground()
{
    Chartview w;
    QSignalSpy select(&w, SIGNAL(selectChang(int)));
    // Operations before the first resize paint nothing and do not crash.
    w.setCurveBlock(fiveBands());
    w.selectItem(2);
    w.setSelectedGain(5);
    w.setBypass(true);
    // Until the first resize there is no view image and a press selects nothing.
    QVERIFY(w.viewImage.isNull());
    press(w, QPoint(100, 70));
    QCOMPARE(select.count(), 0);

    // With drawing on, sizes too small for a plot, including 0×0, must paint only the background
    // colour. Presses, drags and the slider must emit no selection.
    w.setDrawEnabled(true);
    for (QSize s : {QSize(30, 20), QSize(40, 300), QSize(300, 35), QSize(0, 0)}) {
        w.resize(s);
        w.show();
        const QImage img = view(w);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QCOMPARE(img.pixel(x, y), qRgb(25, 25, 25));
        press(w, QPoint(1, 1));
        move(w, QPoint(2, 2), Qt::LeftButton);
        release(w, QPoint(2, 2));
        QCOMPARE(select.count(), 0);
        w.selectItem(100);
        w.setCutFromSlider(0, 300);
        w.selectItem(-1);
    }
}

// ---------------------------------------------------------------------------

void TestChartview::noBlockShowsOnlyGrid()
{
    Chartview w;
    w.show();
    EqCurveBlock b = fiveBands();
    // bandCount -1 must hide the block entirely, even with a 12 dB band in it.
    b.gain[2] = 12;
    b.bandCount = -1;
    w.setCurveBlock(b);
    QCOMPARE(view(w), grid(w));

    b.bandCount = 5;
    w.setCurveBlock(b);
    QVERIFY(view(w) != grid(w));
}

// What the graph shows, drawn the straightforward way: every band area and
// the total curve's polylines with one painter over the grid, then the
// handles and texts as the graph draws them (the graph's own geometry is
// used: only the way its layers are painted is under test).
QImage TestChartview::reference(Chartview &w, bool selectionDrawn)
{
    QImage image = w.gridImage.copy();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The selection the graph draws is the one held in chartSelection.
    const int s = chartSelection;
    // At most 31 bands are drawn; a band count of -1 draws none.
    const int bands = std::min(w.eqBlock.bandCount, 31);
    const bool isBand = selectionDrawn && w.bandSelected();
    // Unselected bands come first in index order and the selected band last, so its area lies over
    // the others.
    QVector<int> order;
    for (int b = 0; b < bands; ++b) {
        if (!(isBand && b == s))
            order.append(b);
    }
    if (isBand)
        order.append(s);
    for (int b : order) {
        w.buildBandCurve(b);
        // Areas are filled with a translucent red dot pattern and no outline.
        p.setPen(Qt::transparent);
        p.setBrush(QBrush(QColor(255, 0, 0, 80), Qt::Dense3Pattern));
        p.drawPath(w.bandAreaPath());
    }
    w.buildSumCurve();
    // The total curve is drawn as the polylines the graph splits it into, in green two pixels
    // wide.
    w.buildSumPolylines();
    p.setPen(QPen(QColor(0, 255, 0), 2));
    p.setBrush(Qt::NoBrush);
    for (const QPolygonF &polyline : qAsConst(w.sumPolylines))
        p.drawPolyline(polyline);
    // Unselected band handles go under both cut handles.
    for (int b = 0; b < bands; ++b) {
        if (!(isBand && b == s))
            w.drawBandHandle(p, b, false, 2);
    }
    // A selected low cut (100) is drawn second so it lies over the high cut. Otherwise the low cut
    // goes first.
    const int cutFirst = selectionDrawn && s == 100 ? 1 : 0;
    w.drawCutHandle(p, cutFirst, false, 2);
    // The second cut handle gets the selected look only when a cut is selected, and then it is the
    // selected one.
    w.drawCutHandle(p, 1 - cutFirst, selectionDrawn && (s == 100 || s == 200), 2);
    // A selected band's handle goes on top of everything but the info text and the bypass notice.
    if (isBand)
        w.drawBandHandle(p, s, true, 2);
    if (selectionDrawn)
        w.drawInfo(p);
    if (w.bypass)
        w.drawBypass(p);
    return image;
}

void TestChartview::layersAsOnePainterDrawsThem_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bands");
    // gain offset, Q, frequency spread: see below
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("q");
    QTest::addColumn<bool>("edges");
    QTest::addColumn<int>("lowCut");
    QTest::addColumn<int>("highCut");
    QTest::addColumn<bool>("bypass");
    // -1 none; a band or a cut handle, selected and then dragged
    QTest::addColumn<int>("selected");

    const QSize wide(1900, 300);
    // Columns, in order: widget size, band count, gain scale, base Q, band spread to the edges,
    // low and high cut types, bypass, and the item selected and dragged.
    QTest::newRow("5 bands") << QSize(670, 210) << 5 << 4.0f << 1.0f << false << 0 << 0 << false << -1;
    QTest::newRow("15 bands odd size") << QSize(671, 211) << 15 << 6.0f << 2.5f << false << 2 << 5 << false << -1;
    QTest::newRow("31 bands wide") << wide << 31 << 6.0f << 4.3f << false << 7 << 4 << false << -1;
    QTest::newRow("31 bands wide, odd") << QSize(1901, 301) << 31 << 3.0f << 4.3f << false << 9 << 8 << false << -1;
    QTest::newRow("peaks at the edges") << wide << 15 << 12.0f << 0.7f << true << 0 << 0 << false << -1;
    // Gains of up to 30 dB run far past the ±12 dB plot. A Q of 0 stays 0 for every band, because
    // the spread below is multiplied by q > 0.
    QTest::newRow("extreme gains, tiny Q") << wide << 31 << 30.0f << 0.0f << false << 3 << 6 << false << -1;
    QTest::newRow("extreme Q") << QSize(1033, 257) << 31 << 12.0f << 15.0f << true << 1 << 1 << false << -1;
    QTest::newRow("flat") << wide << 31 << 0.0f << 1.0f << false << 0 << 0 << false << -1;
    // Gains whose areas lie within 1/64 pixel of the 0 dB line in most strips
    // or in some, with the line at a fraction of a pixel.
    QTest::newRow("tiny gains") << wide << 31 << 0.003f << 4.3f << false << 0 << 0 << false << -1;
    QTest::newRow("gains near the rounding step") << QSize(1333, 277) << 31 << 0.0011f << 2.0f << true << 0 << 0 << false << -1;
    QTest::newRow("gains below the rounding step") << QSize(1901, 299) << 15 << 0.0002f << 0.5f << false << 0 << 0 << false << -1;
    QTest::newRow("tiny gain dragged") << QSize(1777, 313) << 31 << 0.004f << 8.0f << true << 3 << 2 << false << 7;
    QTest::newRow("bypass") << QSize(800, 240) << 5 << 5.0f << 1.0f << false << 4 << 7 << true << -1;
    QTest::newRow("small") << QSize(90, 60) << 5 << 8.0f << 1.0f << false << 1 << 2 << false << -1;
    // A widget just big enough to hold a plot.
    QTest::newRow("very small") << QSize(48, 45) << 5 << 8.0f << 1.0f << true << 0 << 0 << false << -1;
    QTest::newRow("band dragged") << wide << 31 << 6.0f << 4.3f << false << 7 << 4 << false << 15;
    QTest::newRow("shelf dragged") << QSize(999, 233) << 5 << 9.0f << 0.9f << false << 2 << 3 << false << 0;
    QTest::newRow("low cut dragged") << wide << 15 << 6.0f << 2.0f << false << 5 << 6 << false << 100;
    QTest::newRow("high cut dragged, bypass") << wide << 31 << 6.0f << 4.3f << true << 8 << 9 << true << 200;
}

void TestChartview::layersAsOnePainterDrawsThem()
{
    QFETCH(QSize, size);
    QFETCH(int, bands);
    QFETCH(float, gain);
    QFETCH(float, q);
    QFETCH(bool, edges);
    QFETCH(int, lowCut);
    QFETCH(int, highCut);
    QFETCH(bool, bypass);
    QFETCH(int, selected);

    EqCurveBlock b = ChartBlocks::flat(bands);
    for (int i = 0; i < bands; ++i) {
        // Spread over the range; with edges the outer bands sit on the ends.
        const double t = edges ? double(i) / std::max(1, bands - 1) : (i + 0.5) / bands;
        b.freq[i] = float(20 * std::pow(1000.0, t));
        // The sine spreads the gains unevenly, and every third band flips sign, so boosts and cuts
        // lie side by side.
        b.gain[i] = gain * float(std::sin(i * 1.7 + 0.3)) * (i % 3 == 1 ? -1 : 1);
        // Qs step up by 0.3 over groups of four bands.
        b.q[i] = q + 0.3f * (i % 4) * (q > 0);
    }
    // Shape 127 makes band 0 a low shelf and band 4 a high shelf, so every set-up draws shelves
    // too.
    b.shape[0] = 127;
    b.shape[4] = 127;
    b.lowCutFreq = 90;
    b.highCutFreq = 9000;
    b.lowCutType = lowCut;
    b.highCutType = highCut;

    Chartview w;
    w.resize(size);
    w.show();
    w.setCutHandlesEnabled(true);
    w.setBypass(bypass);
    w.setCurveBlock(b);
    // First without a selection, then with it, then after each drag step. Each image must match
    // one painter drawing it all.
    QCOMPARE(view(w), reference(w, false));

    if (selected == -1)
        return;
    w.selectItem(selected);
    QCOMPARE(view(w), reference(w, true));
    // Cut items are pressed at their handles, and bands at their own handle.
    const QPoint start = selected >= 100 ? (selected == 100 ? lowCutCentre(w) : highCutCentre(w))
                                         : bandCentre(w, selected);
    press(w, start);
    QCOMPARE(w.selectedItem(), selected);
    // The last step runs far past the plot's right edge at most sizes.
    for (const QPoint step : {QPoint(31, -17), QPoint(-240, 40), QPoint(700, 90)}) {
        move(w, start + step, Qt::LeftButton);
        QCOMPARE(view(w), reference(w, true));
    }
    release(w, start);
}

void TestChartview::bandAreaSide_data()
{
    QTest::addColumn<float>("gain");
    QTest::newRow("boost") << 12.0f;
    QTest::newRow("cut") << -12.0f;
}

void TestChartview::bandAreaSide()
{
    QFETCH(float, gain);
    Chartview w;
    w.show();
    // Cut handles are hidden so that only the band's area and handle add red pixels.
    w.setLowCutVisible(false);
    w.setHighCutVisible(false);
    EqCurveBlock b = ChartBlocks::flat(1);
    b.gain[0] = gain;
    w.setCurveBlock(b);
    const QImage img = view(w);
    const QImage bg = grid(w);
    // Red dots between the 0 dB line and the curve, a little beside the
    // handle, on the side of the gain only.
    const int x0 = int(w.xOfFreq(1000));
    const int zero = int(w.zeroDbY);
    int above = 0;
    int below = 0;
    for (int x = x0 - 30; x <= x0 + 30; ++x) {
        // Columns within 13 pixels of the handle's centre are skipped, so the handle's own pixels
        // do not count.
        if (std::abs(x - x0) < 14)
            continue; // the handle
        for (int y = int(w.plotY) + 1; y < w.plotBottom; ++y) {
            // Rows next to the 0 dB line and pixels the grid already had are skipped.
            if (std::abs(y - zero) <= 1 || img.pixel(x, y) == bg.pixel(x, y))
                continue;
            const QColor c(img.pixel(x, y));
            if (c.red() > c.green() + 40 && c.red() > c.blue() + 40)
                (y < zero ? above : below)++;
        }
    }
    // More than 50 red pixels must lie on the gain's side of the line, and none on the other side.
    if (gain > 0) {
        QVERIFY(above > 50);
        QCOMPARE(below, 0);
    } else {
        QVERIFY(below > 50);
        QCOMPARE(above, 0);
    }
}

void TestChartview::curveLeavesTheBorderClean()
{
    Chartview w;
    w.show();
    w.setLowCutVisible(false);
    EqCurveBlock b = ChartBlocks::flat(0);
    b.lowCutFreq = 45;
    // At 20 Hz this cut puts the total curve below the plot's bottom edge.
    b.lowCutType = 7; // far below -24 dB at 20 Hz
    w.setCurveBlock(b);
    w.buildSumCurve();
    // entry is the first x at which the sum curve rises above the bottom border into the plot.
    double entry = -1;
    for (const QPointF &p : qAsConst(w.sumPoints)) {
        if (p.y() < w.plotBottom) {
            entry = p.x();
            break;
        }
    }
    // The curve must come in at least 10 pixels right of the plot's left edge, leaving a stretch
    // of border to check.
    QVERIFY(entry > w.plotX + 10);
    const QImage img = view(w);
    const QImage bg = grid(w);
    // Nothing drawn along the bottom border before the curve comes in.
    for (int y = w.plotBottom - 1; y <= w.plotBottom + 1; ++y)
        for (int x = int(w.plotX) + 2; x < int(entry) - 4; ++x)
            QCOMPARE(img.pixel(x, y), bg.pixel(x, y));
    // And the curve does come in from that border.
    int green = 0;
    // Near entry, on the row just above the border, some pixel must be green.
    for (int x = int(entry) - 4; x < int(entry) + 4; ++x) {
        const QColor c(img.pixel(x, w.plotBottom - 2));
        if (c.green() > 150 && c.red() < 100)
            ++green;
    }
    QVERIFY(green > 0);
}

void TestChartview::bypassDrawsNotice()
{
    Chartview w;
    w.show();
    w.setCurveBlock(fiveBands());
    const QImage plain = view(w);
    w.setBypass(true);
    const QImage bypassed = view(w);
    QVERIFY(plain != bypassed);
    // The handles stay where they were.
    const QPoint c = bandCentre(w, 0);
    // The notice must not cover or move band 0's handle.
    QCOMPARE(bypassed.pixel(c), plain.pixel(c));
    w.setBypass(false);
    // Turning bypass off must give back exactly the earlier image.
    QCOMPARE(view(w), plain);
}

void TestChartview::highCutHandleNeedsABand()
{
    Chartview w;
    w.show();
    w.setCutHandlesEnabled(true);
    // With no bands the low cut's handle is still placed but the high cut's is not.
    w.setCurveBlock(ChartBlocks::flat(0));
    QVERIFY(!w.lowCutRect.isEmpty());
    QVERIFY(w.highCutRect.isEmpty());
    w.setCurveBlock(ChartBlocks::flat(1));
    QVERIFY(!w.highCutRect.isEmpty());
}

void TestChartview::infoText_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("text");
    // Frequencies are shown as whole hertz (1000.7 shows as 1000), and gain and Q with one decimal
    // (3.14 shows as 3.1, and 2 as 2.0).
    QTest::newRow("band") << 2 << "F:1000  G:3.1  Q:2.0";
    // -0.05f is slightly beyond -0.05, so one decimal gives -0.1.
    QTest::newRow("negative gain") << 1 << "F:250  G:-0.1  Q:0.7";
    // 0.7f is stored just below 0.7 and still shows as 0.7.
    QTest::newRow("on a step") << 3 << "F:3000  G:0.7  Q:1.0";
    // A cut selection shows only its frequency.
    QTest::newRow("low cut") << 100 << "F:40";
    QTest::newRow("high cut") << 200 << "F:15000";
    QTest::newRow("none") << -1 << "";
    // A selection past the block's five bands shows nothing.
    QTest::newRow("beyond the bands") << 7 << "";
}

void TestChartview::infoText()
{
    QFETCH(int, selection);
    QFETCH(QString, text);
    // infoText works without the widget ever being shown.
    Chartview w;
    EqCurveBlock b = fiveBands();
    b.freq[2] = 1000.7f;
    b.gain[2] = 3.14f;
    b.q[2] = 2;
    b.freq[1] = 250;
    b.gain[1] = -0.05f;
    b.q[1] = 0.7f;
    b.gain[3] = 0.7f;
    w.setCurveBlock(b);
    w.selectItem(selection);
    QCOMPARE(w.infoText(), text);
}

// A new graph in the state of w, drawn once: whatever w remembers from its
// earlier drawings, it must show the same pixels.
QImage TestChartview::freshView(const Chartview &w, bool selectionDrawn)
{
    Chartview fresh;
    fresh.resize(w.size());
    fresh.show();
    fresh.setCutHandlesEnabled(w.cutHandlesEnabled);
    fresh.setLowCutVisible(w.lowCutVisible);
    fresh.setHighCutVisible(w.highCutVisible);
    // chartSelection is cleared while the fresh graph takes the settings and block, so they load
    // without a selection. It is then put back for selectItem to apply.
    const int selection = chartSelection;
    chartSelection = -1;
    fresh.setBypass(w.bypass);
    fresh.setCurveBlock(w.eqBlock);
    chartSelection = selection;
    if (selectionDrawn)
        fresh.selectItem(selection);
    return fresh.viewImage;
}

namespace {

EqCurveBlock spreadBands(int bands, float gain)
{
    EqCurveBlock b = ChartBlocks::flat(bands);
    for (int i = 0; i < bands; ++i) {
        // Each band takes the middle of its share of the three decades; Qs cycle through 3, 3.5
        // and 4.
        b.freq[i] = float(20 * std::pow(1000.0, (i + 0.5) / bands));
        b.gain[i] = gain * float(std::sin(i * 0.7 + 0.2));
        b.q[i] = 3.0f + 0.5f * (i % 3);
    }
    b.shape[0] = 127;
    b.shape[4] = 127;
    b.lowCutFreq = 45;
    b.highCutFreq = 16000;
    b.lowCutType = 7;
    b.highCutType = 4;
    return b;
}

} // namespace

// Handles that overlap are drawn in band order and the cuts last. Offsets
// are in pixels from the first handle, at 0 dB unless a gain is given.
void TestChartview::overlappingHandlesKeepTheirOrder_data()
{
    QTest::addColumn<QVector<double>>("offsets");
    QTest::addColumn<QVector<double>>("gains");
    QTest::addColumn<int>("selected");
    // Eight handles 6 pixels apart, each overlapping the next.
    QTest::newRow("chain") << QVector<double>{0, 6, 12, 18, 24, 30, 36, 42} << QVector<double>{} << -1;
    // The third joins the first two, which did not meet.
    QTest::newRow("bridge") << QVector<double>{0, 30, 15, 200, 230, 215} << QVector<double>{} << -1;
    QTest::newRow("bridge, its middle selected")
        << QVector<double>{0, 30, 15, 200, 230, 215} << QVector<double>{} << 2;
    // Band 0 lies right of bands 1 and 2 and takes no part in their drawing order.
    QTest::newRow("later band under earlier")
        << QVector<double>{12, 0, 6} << QVector<double>{0, 1, -1} << -1;
    // Band 0 sits where the low cut's handle is, on the top line.
    QTest::newRow("band under the cut") << QVector<double>{0, 8} << QVector<double>{12, 11} << -1;
}

void TestChartview::overlappingHandlesKeepTheirOrder()
{
    QFETCH(QVector<double>, offsets);
    QFETCH(QVector<double>, gains);
    QFETCH(int, selected);
    Chartview w;
    w.resize(1900, 300);
    w.show();
    w.setCutHandlesEnabled(true);
    const int bands = offsets.size();
    EqCurveBlock b = ChartBlocks::flat(bands);
    const double first = 400;
    for (int i = 0; i < bands; ++i) {
        // x = plotX + xScale·ln(f/20), so multiplying 400 Hz by e^(offset/xScale) puts the handle
        // exactly offset pixels right of the first one.
        b.freq[i] = float(first * std::exp(offsets[i] / w.xScale));
        b.gain[i] = i < gains.size() ? float(gains[i]) : 0.0f;
        b.q[i] = 2;
    }
    // The low cut sits at 400 Hz, in the same column as band 0. Type 3 is a single 0.5-Q stage per
    // the cut table above.
    b.lowCutFreq = float(first);
    b.lowCutType = 3;
    w.setCurveBlock(b);
    QCOMPARE(view(w), reference(w, false));
    if (selected < 0)
        return;
    w.selectItem(selected);
    QCOMPARE(view(w), reference(w, true));
}

void TestChartview::redrawMatchesFreshGraph_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : {"band moved", "band moved under its neighbour's handle", "band count changed",
                               "resized", "bypass", "language", "selection", "drag across handles",
                               "cut dragged", "cut handle hidden", "cut type"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// Each change is made to a graph that has drawn the same block twice before,
// so that it holds that block's responses.
void TestChartview::redrawMatchesFreshGraph()
{
    QFETCH(QString, change);
    Chartview w;
    w.resize(1900, 300);
    w.show();
    w.setCutHandlesEnabled(true);
    EqCurveBlock b = spreadBands(31, 6);
    w.setCurveBlock(b);
    // Drawing the block a second time lets the graph take any shortcut it has for an unchanged
    // block before the change is made.
    w.setCurveBlock(b);
    QCOMPARE(view(w), freshView(w, false));

    if (change == "band moved") {
        // Both moving and raising the band change its area, its handle and the total curve.
        b.freq[9] *= 1.3f;
        b.gain[9] += 2;
        w.setCurveBlock(b);
        QCOMPARE(view(w), freshView(w, false));
    } else if (change == "band moved under its neighbour's handle") {
        // Band 9's area and the total curve now run under handle 10.
        b.freq[9] = b.freq[10];
        b.gain[9] = b.gain[10];
        b.q[9] = 0.8f;
        w.setCurveBlock(b);
        QCOMPARE(view(w), freshView(w, false));
    } else if (change == "band count changed") {
        for (int count : {12, 0, 31}) {
            b.bandCount = count;
            w.setCurveBlock(b);
            QCOMPARE(view(w), freshView(w, false));
        }
    } else if (change == "resized") {
        for (const QSize size : {QSize(1937, 311), QSize(1900, 300), QSize(670, 210)}) {
            w.resize(size);
            QCOMPARE(view(w), freshView(w, false));
        }
    } else if (change == "bypass") {
        for (bool on : {true, false}) {
            w.setBypass(on);
            QCOMPARE(view(w), freshView(w, false));
        }
    } else if (change == "language") {
        // The block is loaded again after each language switch. The image must match a graph built
        // while that language is set.
        initShellResources();
        LanguageSwitch language;
        QVERIFY(language.setEnglish(true));
        w.setCurveBlock(b);
        QCOMPARE(view(w), freshView(w, false));
        QVERIFY(language.setEnglish(false));
        w.setCurveBlock(b);
        QCOMPARE(view(w), freshView(w, false));
    } else if (change == "selection") {
        // Bands, both cuts and then band 7 a second time, compared with the selection drawn.
        for (int item : {7, 8, 100, 200, 7}) {
            w.selectItem(item);
            QCOMPARE(view(w), freshView(w, true));
        }
        w.selectItem(-1);
        QCOMPARE(view(w), freshView(w, false));
    } else if (change == "drag across handles") {
        // Band 15 dragged over the handles of 14 and 16 and back: theirs are
        // drawn over other pixels, then over the first ones again.
        const QPoint start = bandCentre(w, 15);
        const QPoint left = bandCentre(w, 14);
        const QPoint right = bandCentre(w, 16);
        press(w, start);
        QCOMPARE(w.selectedItem(), 15);
        // The same point twice and a move straight up check that repeated and small moves redraw
        // correctly too.
        for (const QPoint to : {left, left + QPoint(3, 2), right, start, start, QPoint(start.x(), 40)}) {
            move(w, to, Qt::LeftButton);
            QCOMPARE(view(w), freshView(w, true));
        }
        release(w, start);
        w.selectItem(-1);
        QCOMPARE(view(w), freshView(w, false));
    } else if (change == "cut dragged") {
        const QPoint start = lowCutCentre(w);
        press(w, start);
        QCOMPARE(w.selectedItem(), 100);
        // Right, back to the start, then farther right.
        for (const QPoint to : {start + QPoint(120, 0), start, start + QPoint(400, 0)}) {
            move(w, to, Qt::LeftButton);
            QCOMPARE(view(w), freshView(w, true));
        }
        release(w, start);
    } else if (change == "cut handle hidden") {
        w.setLowCutVisible(false);
        w.setCurveBlock(b);
        QCOMPARE(view(w), freshView(w, false));
        w.setLowCutVisible(true);
        w.setHighCutVisible(false);
        w.setCurveBlock(b);
        QCOMPARE(view(w), freshView(w, false));
    } else if (change == "cut type") {
        for (int type : {1, 9, 7}) {
            // The cut type changes without a new block, so only the cut response must be redone.
            w.setLowCutType(type);
            QCOMPARE(view(w), freshView(w, false));
        }
    } else {
        QFAIL("unknown change");
    }
}

// Random set-ups, each drawn, selected and dragged step by step; every step
// against a fresh graph and against one painter drawing it all.
void TestChartview::randomDragsMatchFreshGraph()
{
    // Fixed seeds make every run repeat the same twelve set-ups.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QRandomGenerator random(seed);
        const auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * random.generateDouble(); };
        // 0 to 31 bands; with 0 the graph is only compared once, not dragged.
        const int bands = random.bounded(32);
        EqCurveBlock b = ChartBlocks::flat(bands);
        for (int i = 0; i < bands; ++i) {
            b.freq[i] = float(20 * std::pow(1000.0, random.generateDouble()));
            b.gain[i] = float(uniform(-12, 12));
            b.q[i] = float(uniform(0.3, 15));
        }
        b.shape[0] = random.bounded(2) ? 127 : 0;
        b.shape[4] = random.bounded(2) ? 127 : 0;
        // t from 0 to 0.5 puts the low cut between 20 Hz and about 632 Hz, and the high cut
        // between about 632 Hz and 20 kHz.
        b.lowCutFreq = float(20 * std::pow(1000.0, uniform(0, 0.5)));
        b.highCutFreq = float(20 * std::pow(1000.0, uniform(0.5, 1)));
        // Every cut type from 0 to 9 can occur.
        b.lowCutType = random.bounded(10);
        b.highCutType = random.bounded(10);
        const QSize sizes[] = {QSize(1900, 300), QSize(670, 210), QSize(1333, 277)};
        const QSize size = sizes[random.bounded(3)];

        Chartview w;
        w.resize(size);
        w.show();
        w.setCutHandlesEnabled(true);
        // About one set-up in four has bypass on.
        w.setBypass(random.bounded(4) == 0);
        w.setCurveBlock(b);
        w.setCurveBlock(b);
        const QByteArray where = "seed " + QByteArray::number(seed);
        QVERIFY2(view(w) == freshView(w, false), where);
        if (bands == 0)
            continue;

        // Each band has the same chance as a cut handle, and the cut handle is the low or the high
        // one at even odds.
        const int item = random.bounded(bands + 1) == bands ? (random.bounded(2) ? 100 : 200)
                                                             : random.bounded(bands);
        const QPoint start = item == 100 ? lowCutCentre(w) : item == 200 ? highCutCentre(w) : bandCentre(w, item);
        press(w, start);
        if (w.selectedItem() != item)
            continue; // another handle lies on top there
        QPoint at = start;
        for (int step = 0; step < 6; ++step) {
            // Steps of up to 30 pixels sideways and 12 up or down.
            at += QPoint(random.bounded(-30, 31), random.bounded(-12, 13));
            move(w, at, Qt::LeftButton);
            const QByteArray stepWhere = where + " step " + QByteArray::number(step);
            QVERIFY2(view(w) == freshView(w, true), stepWhere);
            QVERIFY2(view(w) == reference(w, true), stepWhere);
        }
        release(w, at);
    }
}

// ---------------------------------------------------------------------------

void TestChartview::pressOnEmptySpace()
{
    Chartview w;
    w.show();
    // Activating the window lets the press give the graph focus, which is checked below.
    QApplication::setActiveWindow(&w);
    w.setCurveBlock(fiveBands());
    w.selectItem(2);
    QSignalSpy select(&w, SIGNAL(selectChang(int)));
    QSignalSpy value(&w, SIGNAL(valueChange(GEQ_Param)));
    // No handle lies at this point, so the press clears the selection with one selectChang(-1).
    press(w, QPoint(40, 180));
    QCOMPARE(select.count(), 1);
    QCOMPARE(select.at(0).at(0).toInt(), -1);
    QCOMPARE(w.selectedItem(), -1);
    QCOMPARE(w.focusWidget(), &w);
    // With nothing selected, neither a left nor a right drag emits valueChange.
    move(w, QPoint(200, 30), Qt::LeftButton);
    move(w, QPoint(210, 30), Qt::RightButton);
    QCOMPARE(value.count(), 0);
}

void TestChartview::overlappingHandlesCycle()
{
    Chartview w;
    w.show();
    EqCurveBlock b = fiveBands();
    b.freq[1] = 1000;
    b.freq[3] = 1000; // bands 1, 2 and 3 share one spot
    w.setCurveBlock(b);
    QSignalSpy select(&w, SIGNAL(selectChang(int)));
    const QPoint spot = bandCentre(w, 2);
    // The first press picks the highest band under the point, 3, which is drawn on top. Each
    // further press steps one band down and wraps back to 3 after 1.
    const QList<int> expected = {3, 2, 1, 3, 2};
    for (int sel : expected) {
        press(w, spot);
        release(w, spot);
        QCOMPARE(w.selectedItem(), sel);
    }
    // Every press emits selectChang.
    QCOMPARE(select.count(), expected.size());
    QCOMPARE(select.last().at(0).toInt(), 2);

    // A press elsewhere starts afresh.
    press(w, bandCentre(w, 4));
    // Pressing elsewhere ends the cycle, so the next press on the spot starts again at the top
    // band.
    QCOMPARE(w.selectedItem(), 4);
    press(w, spot);
    QCOMPARE(w.selectedItem(), 3);
}

void TestChartview::hitListClearedByBlockChangeAndResize()
{
    Chartview w;
    w.show();
    EqCurveBlock b = fiveBands();
    b.freq[1] = 1000;
    w.setCurveBlock(b);
    const QPoint spot = bandCentre(w, 2);
    press(w, spot);
    // Band 1 also lies under the spot, and a second press would pick it.
    QCOMPARE(w.selectedItem(), 2); // band 1 is still waiting below

    // The bands move away: a press on the old spot finds nothing.
    b.freq[1] = 100;
    b.freq[2] = 100;
    // A new block drops the list of handles under the last press, so nothing waits under the old
    // spot.
    w.setCurveBlock(b);
    press(w, spot);
    QCOMPARE(w.selectedItem(), -1);

    b = fiveBands();
    b.freq[1] = 1000;
    w.setCurveBlock(b);
    press(w, spot);
    QCOMPARE(w.selectedItem(), 2);
    // A resize moves every handle and also drops the list. The old spot is now empty.
    w.resize(1200, 400);
    press(w, spot);
    QCOMPARE(w.selectedItem(), -1);

    // Reloading a page with the same bands starts the cycle afresh.
    w.resize(670, 210);
    press(w, spot);
    QCOMPARE(w.selectedItem(), 2);
    // Turning drawing off and on clears the selection and the list, so the press picks band 2
    // again rather than band 1.
    w.setDrawEnabled(false);
    w.setDrawEnabled(true);
    press(w, spot);
    QCOMPARE(w.selectedItem(), 2);
}

void TestChartview::leftDragBand_data()
{
    QTest::addColumn<QPoint>("grab"); // press point less the handle's centre pixel
    QTest::addColumn<QPoint>("moved"); // pointer movement from the press
    QTest::addColumn<float>("gain"); // -1: the level of the handle's new place
    QTest::addColumn<int>("freq"); // -1: the frequency of the handle's new place
    // 120 pixels up from 0 dB lies above the plot, so the gain clamps to +12.
    QTest::newRow("above the plot") << QPoint(0, 0) << QPoint(-80, -120) << 12.0f << -1;
    // 140 pixels down lies below the plot, so the gain clamps to -12.
    QTest::newRow("below the plot") << QPoint(5, 6) << QPoint(-80, 140) << -12.0f << -1;
    // No movement up or down keeps the band's level (0 dB) exactly.
    QTest::newRow("left of the plot") << QPoint(-8, 3) << QPoint(-400, 0) << 0.0f << 20;
    // From 1000 Hz (x 381.8) onto the plot's left edge (x 25), the lowest frequency.
    QTest::newRow("on the left edge") << QPoint(0, 0) << QPoint(-357, 0) << 0.0f << 20;
    QTest::newRow("right of the plot") << QPoint(8, -3) << QPoint(400, 0) << 0.0f << 20000;
    // -1 asks the test to work the value out from where the handle's exact centre ends up.
    QTest::newRow("inside") << QPoint(0, 0) << QPoint(18, 27) << -1.0f << -1;
    QTest::newRow("inside, grabbed off centre") << QPoint(-7, 6) << QPoint(18, 27) << -1.0f << -1;
    // No movement sideways keeps the band's 1000 Hz, wherever it was grabbed.
    QTest::newRow("straight up") << QPoint(4, 0) << QPoint(0, -30) << -1.0f << 1000;
    QTest::newRow("straight down") << QPoint(8, -8) << QPoint(0, 50) << -1.0f << 1000;
    QTest::newRow("back to the press") << QPoint(-5, 5) << QPoint(0, 0) << 0.0f << 1000;
    // Grabbed off centre, one pixel sideways: the frequency moves by one
    // pixel's worth, not to the pointer's column.
    QTest::newRow("4 px right, 1 px along") << QPoint(4, 0) << QPoint(1, -12) << -1.0f << -1;
    QTest::newRow("8 px right, 1 px back") << QPoint(8, 0) << QPoint(-1, -12) << -1.0f << -1;
    QTest::newRow("2 px above, 12 px down") << QPoint(0, -2) << QPoint(0, 12) << -1.0f << 1000;
}

// A drag moves the handle by the pointer's movement from the press: the
// handle keeps the offset at which it was grabbed.
void TestChartview::leftDragBand()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, moved);
    QFETCH(float, gain);
    QFETCH(int, freq);
    Chartview w;
    w.show();
    w.setCurveBlock(fiveBands());
    QSignalSpy value(&w, SIGNAL(valueChange(GEQ_Param)));
    // At 1000 Hz and 0 dB before the drag.
    const QPointF centre = exactBandCentre(w, 2);
    // Centre x is 25 + 630/(3·ln 10)·ln(50) ≈ 381.8 at the default size, and y is 15 + 12·yScale ≈
    // 73.333, the 0 dB row.
    QVERIFY(std::abs(centre.x() - (std::log(1000.0 / 20) * w.plotWidth / 3 / std::log(10.0) + 25)) < 1e-3);
    QVERIFY(std::abs(centre.y() - (12 * w.yScale + 15)) < 1e-3);
    const QPoint start = bandCentre(w, 2) + grab;
    press(w, start);
    QCOMPARE(w.selectedItem(), 2);
    // Away and back: only the movement from the press counts.
    move(w, start + QPoint(40, 20), Qt::LeftButton);
    move(w, start + moved, Qt::LeftButton);
    QCOMPARE(value.count(), 2);
    const GEQ_Param p = value.at(1).at(0).value<GEQ_Param>();
    // The handle's new centre is its exact old centre plus the pointer's movement; the grab offset
    // does not enter.
    const QPointF handle = centre + QPointF(moved);
    const float expectedGain = gain != -1.0f
        ? gain : std::min(std::max(12 - (float(handle.y()) - w.plotY) / w.yScale, -12.0f), 12.0f);
    const int expectedFreq = freq != -1 ? freq : int(w.freqOfX(handle.x()));
    QCOMPARE(p.band, qint16(2));
    QCOMPARE(p.gain, expectedGain);
    // A left drag leaves Q at the 1 the band had.
    QCOMPARE(p.q, 1.0f);
    QCOMPARE(int(p.freq), expectedFreq);
    QCOMPARE(w.curveBlock().gain[2], expectedGain);
    QCOMPARE(int(w.curveBlock().freq[2]), expectedFreq);
    release(w, start + moved);
}

// What a page puts back while valueChange is out is what the graph shows.
void TestChartview::pageWriteBackIsDrawn()
{
    Chartview w;
    w.show();
    w.setCutHandlesEnabled(true);
    w.setCurveBlock(fiveBands());
    // The lambda runs inside the graph's move handling, while valueChange is out. It writes back a
    // value of its own for the dragged item.
    connect(&w, &Chartview::valueChange, &w, [&w](GEQ_Param p) {
        if (p.band == 100) {
            w.setCutFrequency(0, 333);
        } else {
            w.setSelectedFreq(p.freq - 3);
            w.setSelectedGain(-4.5f);
            w.setSelectedQ(2.2f);
        }
    });
    const QPoint start = bandCentre(w, 2);
    press(w, start);
    move(w, start + QPoint(30, 10), Qt::LeftButton);
    const EqCurveBlock b = w.curveBlock();
    QCOMPARE(b.gain[2], -4.5f);
    QCOMPARE(b.q[2], 2.2f);
    // The frequency written back is shown in whole hertz, with the gain and Q the lambda set.
    QCOMPARE(w.infoText(), QStringLiteral("F:%1  G:-4.5  Q:2.2").arg(int(b.freq[2])));
    QCOMPARE(view(w), freshView(w, true));
    release(w, start);

    press(w, lowCutCentre(w));
    QCOMPARE(w.selectedItem(), 100);
    move(w, lowCutCentre(w) + QPoint(60, 0), Qt::LeftButton);
    // The page's 333 Hz replaces the frequency the drag asked for.
    QCOMPARE(w.curveBlock().lowCutFreq, 333.0f);
    QCOMPARE(view(w), freshView(w, true));
}

void TestChartview::rightDragQ_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<float>("q");
    // Wider right drags raise Q and leftward ones lower it. It stops at 0.3 below and at 15 above.
    QTest::newRow("+25") << 25 << 3.5f;
    QTest::newRow("-100") << -100 << 0.3f;
    // A one-pixel move either way leaves Q at 1.
    QTest::newRow("+1") << 1 << 1.0f;
    QTest::newRow("-1") << -1 << 1.0f;
    QTest::newRow("-5") << -5 << 0.5f;
    QTest::newRow("+300") << 300 << 15.0f;
}

void TestChartview::rightDragQ()
{
    QFETCH(int, dx);
    QFETCH(float, q);
    Chartview w;
    w.show();
    w.setCurveBlock(fiveBands());
    QSignalSpy value(&w, SIGNAL(valueChange(GEQ_Param)));
    const QPoint start = bandCentre(w, 2);
    press(w, start, Qt::RightButton);
    QCOMPARE(w.selectedItem(), 2);
    // The 17 pixels down do not change the gain in a right drag.
    move(w, start + QPoint(dx, 17), Qt::RightButton);
    QCOMPARE(value.count(), 1);
    const GEQ_Param p = value.at(0).at(0).value<GEQ_Param>();
    QCOMPARE(p.q, q);
    QCOMPARE(p.band, qint16(2));
    QCOMPARE(p.gain, 0.0f); // the level does not follow a right drag
    QCOMPARE(int(p.freq), 1000);
    QCOMPARE(w.curveBlock().q[2], q);

    // A Q a page stored unchecked still ends in range when dragged.
    w.setSelectedQ(std::nanf(""));
    press(w, start, Qt::RightButton);
    move(w, start + QPoint(dx, 0), Qt::RightButton);
    const float after = w.curveBlock().q[2];
    QVERIFY(std::abs(dx) <= 1 || (after >= 0.3f && after <= 15.0f));
}

void TestChartview::cutHandleHitAndDrag()
{
    Chartview w;
    w.show();
    EqCurveBlock b = fiveBands();
    // At 20 Hz the low cut's handle sits on the plot's left edge.
    b.lowCutFreq = 20;
    w.setCurveBlock(b);
    QSignalSpy value(&w, SIGNAL(valueChange(GEQ_Param)));

    // Not hit while cut handles take no part.
    press(w, lowCutCentre(w));
    QCOMPARE(w.selectedItem(), -1);
    press(w, highCutCentre(w));
    QCOMPARE(w.selectedItem(), -1);

    w.setCutHandlesEnabled(true);
    // The fraction of a pixel by which the rounded press point misses the handle's exact centre.
    const QPointF grabbed = exactLowCutCentre(w) - QPointF(lowCutCentre(w));
    press(w, lowCutCentre(w));
    QCOMPARE(w.selectedItem(), 100);
    // Left of and below the edge, the cut is still 20 Hz, so nothing is emitted.
    move(w, QPoint(5, 73), Qt::LeftButton); // already at 20 Hz
    QCOMPARE(value.count(), 0);
    // A right drag of a cut handle changes nothing and emits nothing.
    move(w, QPoint(100, 20), Qt::RightButton); // right drag of a cut: nothing
    QCOMPARE(value.count(), 0);
    QCOMPARE(w.curveBlock().lowCutFreq, 20.0f);
    move(w, QPoint(100, 20), Qt::LeftButton);
    QCOMPARE(value.count(), 1);
    GEQ_Param p = value.last().at(0).value<GEQ_Param>();
    QCOMPARE(p.band, qint16(100));
    // The handle moved as far as the pointer: it keeps its offset.
    const double handleX = 100 + grabbed.x();
    QCOMPARE(int(p.freq), int(w.freqOfX(handleX)));
    QCOMPARE(int(w.curveBlock().lowCutFreq), int(w.freqOfX(handleX)));
    release(w, QPoint(100, 20));

    press(w, highCutCentre(w));
    QCOMPARE(w.selectedItem(), 200);
    // x 669 lies past the plot's right end at 655, so the high cut clamps to 20000 Hz.
    move(w, QPoint(669, 73), Qt::LeftButton);
    p = value.last().at(0).value<GEQ_Param>();
    QCOMPARE(p.band, qint16(200));
    QCOMPARE(int(p.freq), 20000);
    const int count = value.count();
    // Still beyond the top of the range, so no new signal.
    move(w, QPoint(660, 90), Qt::LeftButton); // already at 20 kHz
    QCOMPARE(value.count(), count);
}

void TestChartview::hiddenCutHandleIsNotHit()
{
    Chartview w;
    w.show();
    w.setCutHandlesEnabled(true);
    w.setCurveBlock(fiveBands());
    // The handles' positions are taken while they are still shown.
    const QPoint low = lowCutCentre(w);
    const QPoint high = highCutCentre(w);
    w.setLowCutVisible(false);
    w.setHighCutVisible(false);
    // The block is loaded again so the hidden handles lose their hit rectangles.
    w.setCurveBlock(fiveBands());
    press(w, low);
    QCOMPARE(w.selectedItem(), -1);
    press(w, high);
    QCOMPARE(w.selectedItem(), -1);

    w.setLowCutVisible(true);
    w.setHighCutVisible(true);
    // With no bands the high cut's handle is not placed even when it is visible, while the low
    // cut's still is.
    w.setCurveBlock(ChartBlocks::flat(0)); // no bands: the high cut is not drawn
    press(w, high);
    QCOMPARE(w.selectedItem(), -1);
    press(w, lowCutCentre(w));
    QCOMPARE(w.selectedItem(), 100);
}

void TestChartview::releaseEndsDrag()
{
    Chartview w;
    w.show();
    w.setCurveBlock(fiveBands());
    QSignalSpy value(&w, SIGNAL(valueChange(GEQ_Param)));
    press(w, bandCentre(w, 0));
    // A press and release only selects the band; after the release a move with the left button
    // held emits nothing.
    release(w, bandCentre(w, 0));
    QCOMPARE(w.selectedItem(), 0);
    move(w, QPoint(300, 30), Qt::LeftButton);
    QCOMPARE(value.count(), 0);
    // Both buttons held: not a drag.
    press(w, bandCentre(w, 0));
    // A move with both buttons held is ignored.
    move(w, QPoint(300, 30), Qt::LeftButton | Qt::RightButton);
    QCOMPARE(value.count(), 0);
}

void TestChartview::pageInterface()
{
    Chartview w;
    w.show();
    w.setCurveBlock(fiveBands());
    QSignalSpy select(&w, SIGNAL(selectChang(int)));

    w.selectItem(2);
    QCOMPARE(w.selectedItem(), 2);
    const QImage before = view(w);
    w.setSelectedGain(6);
    QCOMPARE(w.curveBlock().gain[2], 6.0f);
    QVERIFY(view(w) != before);
    // Frequencies clamp to 20000 Hz and are stored as whole hertz: 440.9 becomes 440.
    w.setSelectedFreq(31234.9f);
    QCOMPARE(w.curveBlock().freq[2], 20000.0f);
    w.setSelectedFreq(440.9f);
    QCOMPARE(w.curveBlock().freq[2], 440.0f);
    // A Q of 20 is stored as given, above the 15 a right drag stops at.
    w.setSelectedQ(20);
    QCOMPARE(w.curveBlock().q[2], 20.0f);
    // Setters never emit selectChang.
    QCOMPARE(select.count(), 0);

    // Without a band selected they do nothing.
    for (int sel : {-1, 5, 100, 200}) {
        w.selectItem(sel);
        w.setSelectedGain(-9);
        w.setSelectedFreq(50);
        w.setSelectedQ(3);
    }
    for (int b = 0; b < 5; ++b) {
        QVERIFY(w.curveBlock().gain[b] != -9.0f);
        QVERIFY(w.curveBlock().freq[b] != 50.0f);
    }

    // Loading a page: drawing off, then on again clears the selection.
    w.selectItem(3);
    // With drawing off, the view keeps its last image even after a new block. A selection made
    // meanwhile is still recorded.
    w.setDrawEnabled(false);
    const QImage frozen = view(w);
    EqCurveBlock b = fiveBands();
    b.gain[0] = 9;
    w.setCurveBlock(b);
    QCOMPARE(view(w), frozen);
    w.selectItem(1);
    QCOMPARE(w.selectedItem(), 1);
    // Turning drawing back on clears the selection and draws the new block.
    w.setDrawEnabled(true);
    QCOMPARE(w.selectedItem(), -1);
    QVERIFY(view(w) != frozen);
}

void TestChartview::metatypeRegistered()
{
    Chartview w;
    // The type must be registered once a Chartview exists.
    QVERIFY(QMetaType::type("GEQ_Param") != QMetaType::UnknownType);
    // The page container forwards the signal; a queued hop must carry it.
    QSignalSpy value(&w, SIGNAL(valueChange(GEQ_Param)));
    QVERIFY(value.isValid());
    // Each signal must exist under this exact signature, because connections here are made by
    // these strings.
    QVERIFY(w.metaObject()->indexOfSignal("valueChange(GEQ_Param)") >= 0);
    QVERIFY(w.metaObject()->indexOfSignal("selectChang(int)") >= 0);
    QVERIFY(w.metaObject()->indexOfSignal("RangeChange()") >= 0);
    QVERIFY(w.metaObject()->indexOfSignal("sizeChange()") >= 0);
}

// QTEST_MAIN creates the application object and runs every private slot. The moc file is included
// because the Q_OBJECT class lives in this file.
QTEST_MAIN(TestChartview)
#include "tst_chartview.moc"
