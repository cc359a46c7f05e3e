// Strip painting of wide fills: every pixel as one painter over the whole
// image gives it, and the 2-px pen's outline filled as the pen fills it.

#include <QtTest>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

#include "strippainter.h"

// Registers QImage::Format with the meta-type system, which QTest::addColumn and QFETCH need
// before sameAsOnePainter_data can use it as a column.
Q_DECLARE_METATYPE(QImage::Format)

namespace {

using Fill = StripPainter::Fill;

// A band-like area: along the zero line over the whole width, a bump at
// centre, closed back along the zero line.
QPainterPath area(double x0, double x1, double zero, double centre, double height, double spread)
{
    QPainterPath path;
    path.moveTo(x0, zero);
    // The step is the lesser of 7.3 px and a fifth of the span, so short areas still get at least
    // five samples: x0 = 0, x1 = 20 steps by 4 (0, 4, 8, 12, 16, 20). Y grows downward, so a
    // positive height bulges up from the zero line and a negative one bulges down.
    for (double x = x0; x <= x1; x += std::min(7.3, (x1 - x0) / 5))
        path.lineTo(float(x), zero - height * std::exp(-std::pow((x - centre) / spread, 2)));
    // Drops back to the zero line at x1. Filling closes the path from here to (x0, zero), so the
    // area lies between the curve and the zero line.
    path.lineTo(x1, zero);
    return path;
}

// Needs at least one point: first() of an empty vector is undefined.
QPainterPath polyline(const QVector<QPointF> &points)
{
    QPainterPath path;
    path.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

// One point every step from x0 while x stays at or below x1. The sine takes x / period in radians,
// so a full cycle spans 2π·period px: wave(20, 1890, 2.6, 150, 70, 200) gives 720 points swinging
// 70 px about row 150, one cycle about 1257 px long.
QVector<QPointF> wave(double x0, double x1, double step, double y, double amplitude, double period)
{
    QVector<QPointF> points;
    for (double x = x0; x <= x1; x += step)
        points.append(QPointF(x, y + amplitude * std::sin(x / period)));
    return points;
}

// Built from the same 2-px QPen that penOutlineFillsAsThePen strokes with, so width, caps and
// joins agree between the outline and the stroke.
QPainterPath outline(const QVector<QPointF> &points)
{
    return QPainterPathStroker(QPen(Qt::green, 2)).createStroke(polyline(points));
}

// Unknown names give an empty list, which sameAsOnePainter rejects. Every coordinate scales with
// size, so one set runs at 1900 x 300 and at 7 x 5 alike.
QVector<Fill> fillSet(const QString &name, QSize size)
{
    const double w = size.width();
    const double h = size.height();
    // Partly transparent and patterned. Both the blend with the background and where the pattern
    // falls on the pixel grid go into the comparison.
    const QBrush pattern(QColor(255, 0, 0, 80), Qt::Dense3Pattern);
    QVector<Fill> fills;
    if (name == QLatin1String("areas")) {
        for (int i = 0; i < 31; ++i) {
            const double centre = w * (i + 0.5) / 31;
            // Heights cycle through (i % 7 − 3) twentieths of h, so every seventh bump is flat and
            // the rest go up or down. With h = 300 the zero line sits at 120.37, off the pixel
            // grid, and heights run from −45 to 45.
            fills.append({area(w / 80, w - w / 190, h * 0.4 + 0.37, centre, (i % 7 - 3) * h / 20, w / 25), pattern});
        }
    } else if (name == QLatin1String("flat areas")) {
        // Nearly flat over the whole width: within one pixel row.
        for (int i = 0; i < 5; ++i)
            fills.append({area(0.5, w - 0.5, h / 2 + 0.1 * i, w / 3 * i, 0.15 * (i + 1), w), QBrush(QColor(255, 255, 0, 90))});
    } else if (name == QLatin1String("beyond the image")) {
        fills.append({area(-500, w + 500, h / 2, w / 2, h * 0.9, w / 3), pattern});
        fills.append({area(-1e5, w + 1e5, h / 3, -100, h * 3, w), QBrush(QColor(0, 0, 255, 120))});
        fills.append({area(w / 2, w + 300, h + 10, w, 3 * h, 40), QBrush(QColor(0, 200, 0, 200))});
    } else if (name == QLatin1String("subpaths and curves")) {
        QPainterPath two = area(10, w / 2, h / 2, w / 4, h / 3, 30);
        two.addPath(area(w / 3, w - 5, h / 2 + 3, w * 0.7, -h / 3, 50));
        fills.append({two, pattern});
        QPainterPath curved;
        curved.moveTo(-20, h / 2);
        // Control points above the top and below the bottom, with ends outside both sides. The
        // line back to (w/2, h − 1) and the implicit close finish the shape.
        curved.cubicTo(w / 3, -h, 2 * w / 3, 2 * h, w + 20, h / 2);
        curved.lineTo(w / 2, h - 1);
        fills.append({curved, QBrush(QColor(200, 200, 0, 150))});
        QPainterPath even;
        // Both subpaths run the same way. Under WindingFill their overlap is filled once, where
        // QPainterPath's default OddEvenFill would leave it empty.
        even.setFillRule(Qt::WindingFill);
        even.addPath(area(0, w, h / 2, w / 2, h / 4, w / 8));
        even.addPath(area(0, w, h / 2, w / 2, h / 5, w / 6));
        fills.append({even, QBrush(QColor(0, 255, 255, 100))});
    } else if (name == QLatin1String("near the grid")) {
        // The painter rounds coordinates to 1/64 pixel: bumps below, at and
        // just beyond that step, over zero lines on a step, halfway between
        // two steps (where the rounding turns) and anywhere.
        const double rows[] = {std::floor(h / 2), std::floor(h * 0.4) + 1.0 / 128, h * 0.4 + 0.37};
        // Three rows times nine heights give 27 fills, their centres cycling through seven places
        // across the width. The heights sit just around 1/128 and 1/64, the grid step and half of
        // it.
        const double heights[] = {0, 1e-9, -1e-9, 1.0 / 256, 1.0 / 128 - 1e-9, 1.0 / 128 + 1e-9, 1.0 / 64, -1.0 / 64, 0.3};
        int i = 0;
        for (double zero : rows) {
            for (double height : heights) {
                fills.append({area(w / 80, w - w / 190, zero, w * (i % 7 + 0.5) / 7, height, w / 25), pattern});
                ++i;
            }
        }
    } else if (name == QLatin1String("flat in places")) {
        // Narrow bumps: most strips see only the zero line.
        fills.append({area(0.5, w - 0.5, h * 0.6 + 0.2, w / 3, h / 4, w / 150 + 1), pattern});
        // Negative height: this narrow bump hangs below its zero line.
        fills.append({area(0.5, w - 0.5, h * 0.6 + 0.2, w * 0.8, -h / 5, w / 300 + 1), QBrush(QColor(0, 0, 255, 120))});
        // Flat throughout, beside a bump in a second subpath on the same row.
        QPainterPath two = area(2, w - 2, h * 0.3, w / 2, 0, w / 10);
        two.addPath(area(w / 4, w / 2, h * 0.3, w * 0.4, h / 6, w / 60 + 1));
        fills.append({two, QBrush(QColor(255, 255, 0, 100))});
        // Edges near the middle strips all level, but on two rows: a band.
        QPainterPath band;
        // With h = 300, the band spans rows 60.4 to 75.1 and its fourth edge is the implicit
        // close.
        band.moveTo(3, h * 0.2 + 0.4);
        band.lineTo(w - 3, h * 0.2 + 0.4);
        band.lineTo(w - 3, h * 0.25 + 0.1);
        band.lineTo(3, h * 0.25 + 0.1);
        fills.append({band, QBrush(QColor(0, 255, 255, 90))});
        // Only the closing edge, from the last vertex back to the first,
        // leaves the row across the middle.
        QPainterPath closing;
        closing.moveTo(w - 4, h * 0.9);
        closing.lineTo(w - 4, h * 0.7 + 0.3);
        // With h = 300 the top edge lies along row 210.3. The implicit close runs from (4, 210.3)
        // down to (w − 4, 270), crossing every middle column.
        closing.lineTo(4, h * 0.7 + 0.3);
        fills.append({closing, QBrush(QColor(255, 0, 255, 110))});
    } else if (name == QLatin1String("subpaths from one column or row")) {
        // Subpaths that start on one vertical line, or on one level, in
        // both fill rules; one of them a single point.
        QPainterPath column;
        column.addPath(area(5, w - 9, h * 0.3 + 0.2, w / 4, h / 5, w / 20 + 1));
        column.addPath(area(5, w - 3, h * 0.6 + 0.7, w * 0.6, -h / 4, w / 15 + 1));
        // An open three-point subpath starting on the same column x = 5 as the areas; filling
        // closes it.
        column.moveTo(5, h * 0.9);
        column.lineTo(w / 2, h * 0.95);
        column.lineTo(w / 2 + 40, h * 0.7);
        column.addPath(area(5, w / 2, h * 0.45, w / 3, h / 3, w / 30 + 1));
        fills.append({column, pattern});
        QPainterPath row;
        row.setFillRule(Qt::WindingFill);
        row.addPath(area(3, w / 2, h * 0.5 + 0.3, w / 5, h / 4, w / 25 + 1));
        // A lone moveTo: a subpath of one point, on the same level as the other subpaths' zero
        // lines.
        row.moveTo(w / 3, h * 0.5 + 0.3);
        row.addPath(area(w / 4, w - 2, h * 0.5 + 0.3, w * 0.7, h / 5, w / 20 + 1));
        // This subpath bulges down across the upward bumps of the others, under WindingFill.
        row.addPath(area(w / 2, w - 40, h * 0.5 + 0.3, w * 0.6, -h / 3, w / 40 + 1));
        fills.append({row, QBrush(QColor(0, 200, 255, 130))});
        // Subpaths from everywhere: these are painted as a path.
        QPainterPath scattered;
        for (int i = 0; i < 60; ++i) {
            // Multiples of odd step sizes wrapped by fmod and offset by fractions put the starts
            // off the grid and scattered. For i = 1 at 1900 x 300 the start is (100.48, 44.06).
            const double x = std::fmod(i * 97.31, w - 10) + 3.17;
            const double y = std::fmod(i * 41.77, h - 10) + 2.29;
            scattered.moveTo(x, y);
            scattered.lineTo(std::min(w - 1, x + 70.3), y + 3.1);
            // Each triangle is about 70 px wide and 10 px tall, its far vertices held inside w − 1
            // and h − 1.
            scattered.lineTo(x + 1.3, std::min(h - 1, y + 9.7));
        }
        fills.append({scattered, QBrush(QColor(255, 128, 0, 150))});
    } else if (name == QLatin1String("pen outlines")) {
        // A broad wave, then a nearly flat one (amplitude 0.2 px), then a zigzag with period 3 and
        // amplitude h that runs 40 px past both sides.
        fills.append({outline(wave(w / 90, w - w / 380, 2.6, h / 2, h / 4, w / 9)), QBrush(Qt::green)});
        fills.append({outline(wave(w / 90, w - w / 380, 0.9, h / 3 + 0.3, 0.2, w / 50)), QBrush(Qt::green)});
        fills.append({outline(wave(-40, w + 40, 0.7, h / 2, h, 3)), QBrush(QColor(0, 255, 0, 128))});
    }
    return fills;
}

QImage background(QSize size, QImage::Format format)
{
    // Every pixel is set below, so the uninitialised contents of the new image never show.
    QImage image(size, format);
    // Not a plain colour, so that a pixel painted where it should not be,
    // or with the pattern shifted, shows.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 13) & 255, (x ^ y) & 255));
    return image;
}

} // namespace

// Compares StripPainter::paint, pixel for pixel, with a single antialiased QPainter drawing the
// same fills on an identical image.
class TestStripPainter : public QObject
{
    Q_OBJECT

private slots:
    void sameAsOnePainter_data();
    void sameAsOnePainter();
    void penOutlineFillsAsThePen_data();
    void penOutlineFillsAsThePen();
    void nothingToPaint();
};

void TestStripPainter::sameAsOnePainter_data()
{
    QTest::addColumn<QString>("fills");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("stripWidth");
    QTest::addColumn<QImage::Format>("format");

    const QString sets[] = {QStringLiteral("areas"), QStringLiteral("flat areas"),
                            QStringLiteral("beyond the image"), QStringLiteral("subpaths and curves"),
                            QStringLiteral("pen outlines"), QStringLiteral("near the grid"),
                            QStringLiteral("flat in places"), QStringLiteral("subpaths from one column or row")};
    const QSize sizes[] = {QSize(1900, 300), QSize(257, 61), QSize(7, 5)};
    for (const QString &set : sets) {
        for (QSize size : sizes) {
            // Eight sets, three sizes and seven strip widths give 168 rows. The widths include
            // width − 1 (one column left over), the whole width, and widths larger than the image:
            // at 7 x 5 they are 1, 3, 64, 128, 6, 7 and 0.
            for (int strip : {1, 3, 64, 128, size.width() - 1, size.width(), 0}) {
                QTest::addRow("%s %dx%d strips %d", qPrintable(set), size.width(), size.height(), strip)
                    << set << size << strip << QImage::Format_RGB32;
            }
        }
    }
    // Two more rows with the "areas" set test two other formats, whose format the result must
    // keep.
    QTest::newRow("premultiplied alpha") << sets[0] << QSize(333, 100) << 64 << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("16-bit pixels, one painter") << sets[0] << QSize(333, 100) << 64 << QImage::Format_RGB16;
}

void TestStripPainter::sameAsOnePainter()
{
    QFETCH(QString, fills);
    QFETCH(QSize, size);
    QFETCH(int, stripWidth);
    QFETCH(QImage::Format, format);

    const QVector<Fill> set = fillSet(fills, size);
    QVERIFY(!set.isEmpty());
    QImage expected = background(size, format);
    // copy() gives actual its own pixels, equal to expected's before either is painted.
    QImage actual = expected.copy();
    {
        // The scope ends the painter, finishing its work, before the images are compared. Fills
        // are painted in list order, each with no pen, as StripPainter is given them.
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        for (const Fill &fill : set) {
            p.setBrush(fill.brush);
            p.drawPath(fill.path);
        }
    }
    StripPainter::paint(actual, set, stripWidth);
    QCOMPARE(actual.format(), expected.format());
    // Keeps the test from passing where neither painter changed a pixel.
    QVERIFY(actual != background(size, format));
    QCOMPARE(actual, expected);
}

void TestStripPainter::penOutlineFillsAsThePen_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::newRow("wave") << wave(20, 1890, 2.6, 150, 70, 200);
    QTest::newRow("nearly flat") << wave(25, 1890, 2.6, 150.37, 0.01, 30);
    QTest::newRow("steep zigzag") << wave(25, 1890, 1.1, 150, 140, 0.9);
    // Edge cases for the stroker: a single segment, a vertical one, zero-length segments from
    // repeated points, a line folding back over itself, and a wave far past the image.
    QTest::newRow("two points") << QVector<QPointF>{{30.2, 40.7}, {1800.1, 41.3}};
    QTest::newRow("vertical") << QVector<QPointF>{{300.5, 10}, {300.5, 290}};
    QTest::newRow("repeated points") << QVector<QPointF>{{30, 40}, {30, 40}, {500, 200}, {500, 200}, {900, 20}};
    QTest::newRow("turning back") << QVector<QPointF>{{100, 100}, {1500, 120}, {400, 140}, {1800, 100}};
    QTest::newRow("beyond the image") << wave(-300, 2300, 3.7, 150, 400, 150);
}

// The expected image is stroked with a 2-px pen. The actual image has the stroker's outline of the
// same polyline filled in that colour, in 64-px strips.
void TestStripPainter::penOutlineFillsAsThePen()
{
    QFETCH(QVector<QPointF>, points);
    const QColor colour(0, 255, 0);
    QImage expected = background(QSize(1900, 300), QImage::Format_RGB32);
    QImage actual = expected.copy();
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(colour, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(points.constData(), points.size());
    }
    // The colour converts to the Fill's solid brush.
    StripPainter::paint(actual, {{QPainterPathStroker(QPen(colour, 2)).createStroke(polyline(points)), colour}}, 64);
    QCOMPARE(actual, expected);
}

// Neither an empty fill list nor an empty path changes a pixel. A null image stays null.
void TestStripPainter::nothingToPaint()
{
    QImage image = background(QSize(100, 50), QImage::Format_RGB32);
    const QImage before = image.copy();
    StripPainter::paint(image, {}, 16);
    QCOMPARE(image, before);
    StripPainter::paint(image, {{QPainterPath(), Qt::red}}, 16);
    QCOMPARE(image, before);

    QImage null;
    StripPainter::paint(null, {{area(0, 100, 25, 50, 20, 10), Qt::red}}, 16);
    QVERIFY(null.isNull());
}

QTEST_MAIN(TestStripPainter)
#include "tst_strippainter.moc"
