#include "strippainter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Whole pixels between a reduced run and the device: the rasterizer works on
// coordinates rounded to a fraction of a pixel, so a vertex this far out
// cannot reach a cell of the device.
const double kMargin = 2;

// Where a detour runs: further out than the margin.
const double kDetour = 3;

// Beyond this a coordinate is taken to reach every strip (and the strip
// numbers stay well inside an int).
const double kFar = 1.0e9;

// Within this the painter takes coordinates as they are, in a strip as in
// the whole image; further out it clips the outline first.
const double kExact = 12000;


// The rasterizer clips the cells to the device: those left of it only carry
// their coverage on to the right, those right of it colour nothing. So the
// same outline painted into a narrow device over the same pixels gives the
// same pixels; and a run of its vertices that lie well left (or right) of the
// device is as good as any other way between the run's ends on that side:
// each crosses every pixel row by the same signed height. Each strip is an
// image over the pixels of the target, its painter translated by whole
// pixels; pattern brushes follow the translation and so stay aligned with the
// target.

using Fill = StripPainter::Fill;

// A fill's vertices, read when it is painted.
struct Outline
{
    // Without curves: the vertices, each subpath ending before the index in
    // ends. With curves the path is painted whole in every strip.
    bool curved = false;
    // All coordinates finite and near enough to be taken as they are.
    bool exact = true;
    QVector<QPointF> points;
    QVector<int> ends;
};

struct Part
{
    // Nothing of the fill reaches the strip: see stripPart.
    bool empty = false;
    bool polygon = false;
    QVector<QPointF> points;
    QPainterPath path;
};

// Which strips each vertex of a fill matters to, and how its parts are
// painted.
struct Reach
{
    bool polygon = false;
    // The fill's grid rows may be compared; see stripPart.
    bool exact = false;
    std::vector<int> firstOf;
    std::vector<int> lastOf;
};


Outline outlineOf(const QPainterPath &path)
{
    Outline outline;
    const int n = path.elementCount();
    outline.points.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        if (e.isCurveTo()) {
            outline.curved = true;
            break;
        }
        if (e.isMoveTo() && i > 0)
            outline.ends.append(i);
        outline.points.append(QPointF(e.x, e.y));
        if (!(std::fabs(e.x) <= kExact && std::fabs(e.y) <= kExact))
            outline.exact = false;
    }
    if (outline.curved)
        outline.exact = false;
    outline.ends.append(n);
    return outline;
}

// The painter fills a polygon of this shape as a rectangle, with other
// pixels at its edges than the same outline filled as a path.
bool isRectangle(const QVector<QPointF> &points)
{
    // Compared exactly, as the painter compares them.
    const int n = points.size();
    if (n != 4 && !(n == 5 && points[0].x() == points[4].x() && points[0].y() == points[4].y()))
        return false;
    return points[0].x() == points[3].x() && points[1].x() == points[2].x() && points[0].y() == points[1].y()
        && points[2].y() == points[3].y() && points[0].x() < points[2].x() && points[0].y() < points[2].y();
}

Reach reachOf(const Outline &outline, int stripWidth, int strips)
{
    Reach reach;
    if (outline.curved)
        return reach;
    // A part is painted as a polygon: the same outline, without the path's
    // bookkeeping. Its subpaths follow each other, each closed explicitly
    // and joined to the next by an edge between their first vertices; the
    // polygon's own closing edge returns to the first. These joins add no
    // coverage when all of them lie on one line across the rows (every
    // vertical edge gives each row the exact opposite of its reverse, and
    // their sum around the loop is nothing) or along one row (a level edge
    // gives none).
    const QPointF *points = outline.points.constData();
    bool oneColumn = true;
    bool oneRow = true;
    for (int i = 0; i + 1 < outline.ends.size(); ++i) {
        const QPointF &next = points[outline.ends[i]];
        oneColumn = oneColumn && next.x() == points[0].x();
        oneRow = oneRow && next.y() == points[0].y();
    }
    reach.polygon = outline.ends.size() == 1 || (outline.exact && (oneColumn || oneRow));
    // The rows of the rasterizer's grid are compared only where no clipping
    // of far coordinates comes first; see stripPart.
    reach.exact = outline.exact && double(strips) * stripWidth <= kExact;
    // Strip k spans [k w, (k + 1) w). A vertex matters to it (lies inside it
    // or next to a vertex inside it, or its edges cross it) when the span
    // from its previous to its next vertex reaches within the margin of the
    // strip. Keeping more vertices than needed is always right, so the bounds
    // may be generous.
    // The first strip whose right edge (plus margin) reaches lo, and the last
    // whose left edge (less margin) reaches hi; the division only guesses,
    // the products decide.
    const auto firstStrip = [&](double lo) {
        if (!(lo > -kFar))
            return 0;
        int k = int(std::floor((lo - kMargin) / stripWidth));
        if (double(k) * stripWidth + kMargin >= lo)
            --k;
        else if (double(k + 1) * stripWidth + kMargin < lo)
            ++k;
        return std::max(0, k);
    };
    const auto lastStrip = [&](double hi) {
        if (!(hi < kFar))
            return strips - 1;
        int k = int(std::floor((hi + kMargin) / stripWidth));
        if (double(k + 1) * stripWidth - kMargin <= hi)
            ++k;
        else if (double(k) * stripWidth - kMargin > hi)
            --k;
        return std::min(strips - 1, k);
    };
    const int count = outline.points.size();
    reach.firstOf.resize(size_t(count));
    reach.lastOf.resize(size_t(count));
    int start = 0;
    for (int end : outline.ends) {
        for (int i = start; i < end; ++i) {
            // The closing edge joins the first vertex and the last.
            const double a = points[i > start ? i - 1 : end - 1].x();
            const double b = points[i].x();
            const double c = points[i < end - 1 ? i + 1 : start].x();
            int &first = reach.firstOf[size_t(i)];
            int &last = reach.lastOf[size_t(i)];
            if (std::isfinite(a) && std::isfinite(b) && std::isfinite(c)) {
                first = firstStrip(std::min(std::min(a, b), c));
                last = lastStrip(std::max(std::max(a, b), c));
            } else {
                // A vertex that is not a number matters to every strip.
                first = 0;
                last = strips - 1;
            }
        }
        start = end;
    }
    return reach;
}

// The part of a fill that matters to strip k: runs of vertices all well left
// of the strip, or all well right of it, reduced to their ends. A part whose
// edges near the strip all lie on one row of the rasterizer's grid is empty.
Part stripPart(const Fill &fill, const Outline &outline, const Reach &reach, int stripWidth, int k)
{
    Part part;
    if (outline.curved) {
        part.path = fill.path;
        return part;
    }
    const bool polygon = reach.polygon;
    part.polygon = polygon;
    if (!polygon)
        part.path.setFillRule(fill.path.fillRule());
    const QPointF *points = outline.points.constData();
    const auto matters = [&](int i) { return reach.firstOf[size_t(i)] <= k && k <= reach.lastOf[size_t(i)]; };
    // The rasterizer takes each coordinate rounded to 1/64 pixel. When every
    // edge that comes near the strip lies on one row of that grid, those
    // edges add no coverage to the strip, and all the edges beyond it come in
    // runs that leave and return to that row: each run crosses every pixel
    // row as far down as up. Such a strip gets nothing of the fill.
    // Meanwhile, how many vertices the strip takes.
    bool flat = reach.exact;
    bool rowSeen = false;
    qint32 gridRow = 0;
    int takes = 0;
    int start = 0;
    for (int end : outline.ends) {
        for (int i = start; i < end; ++i) {
            if (!matters(i))
                continue;
            if (flat) {
                const qint32 row = qRound(points[i].y() * 64);
                if (!rowSeen) {
                    rowSeen = true;
                    gridRow = row;
                } else if (row != gridRow) {
                    flat = false;
                }
            }
            if (i > start && i < end - 1)
                ++takes;
        }
        start = end;
    }
    part.empty = flat;
    if (part.empty)
        return part;
    // Each vertex taken may bring a detour of two; each subpath adds its
    // first and last vertex.
    if (polygon)
        part.points.reserve(3 * takes + 4);
    const auto moveTo = [&](const QPointF &point) {
        if (polygon)
            part.points.append(point);
        else
            part.path.moveTo(point);
    };
    const auto lineTo = [&](const QPointF &point) {
        if (polygon)
            part.points.append(point);
        else
            part.path.lineTo(point);
    };
    // The last vertex taken.
    int taken = 0;
    // Vertex i joins the part. The vertices it skipped since the last one it
    // took all lie on one side of the strip, as do the two it keeps; a long
    // edge between these would cost the rasterizer a step per pixel, so they
    // are joined by a detour that runs straight to just outside the strip,
    // along it and back: the same signed height in every row.
    const auto take = [&](int i) {
        if (taken != i - 1) {
            const double left = double(k) * stripWidth;
            const double x = points[taken].x() < left ? left - kDetour : left + stripWidth + kDetour;
            lineTo(QPointF(x, points[taken].y()));
            lineTo(QPointF(x, points[i].y()));
        }
        lineTo(points[i]);
        taken = i;
    };
    // The first vertex of the subpath before.
    int previous = -1;
    start = 0;
    for (int end : outline.ends) {
        // Each subpath keeps its first and last vertex in every strip, so
        // that its closing edge stays the same.
        if (polygon && previous >= 0)
            part.points.append(points[previous]);
        moveTo(points[start]);
        taken = start;
        for (int i = start + 1; i < end - 1; ++i) {
            if (matters(i))
                take(i);
        }
        if (end - 1 > start)
            take(end - 1);
        previous = start;
        start = end;
    }
    // The last subpath is closed explicitly too.
    if (polygon && outline.ends.size() > 1)
        part.points.append(points[previous]);
    return part;
}

} // namespace

void StripPainter::paint(QImage &image, const QVector<Fill> &fills, int stripWidth)
{
    if (fills.isEmpty() || image.isNull())
        return;
    // A strip's first pixel must be as aligned as a row's: 32-bit pixels.
    const int bytesPerPixel = 4;
    if (image.depth() != 32 || stripWidth <= 0 || stripWidth >= image.width()) {
        // One painter over the whole image.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        for (const Fill &fill : fills) {
            p.setBrush(fill.brush);
            p.drawPath(fill.path);
        }
        return;
    }
    const int strips = (image.width() + stripWidth - 1) / stripWidth;
    // First, fill by fill, which strips each vertex matters to; then, strip
    // by strip, the parts of the fills that matter to it, painted at once.
    std::vector<Outline> outlines(size_t(fills.size()));
    std::vector<Reach> reaches(size_t(fills.size()));
    for (int i = 0; i < fills.size(); ++i) {
        outlines[size_t(i)] = outlineOf(fills.at(i).path);
        reaches[size_t(i)] = reachOf(outlines[size_t(i)], stripWidth, strips);
    }
    const int bytesPerLine = image.bytesPerLine();
    uchar *bits = image.bits();
    for (int k = 0; k < strips; ++k) {
        const int left = k * stripWidth;
        const int width = std::min(stripWidth, image.width() - left);
        QImage strip(bits + left * bytesPerPixel, width, image.height(), bytesPerLine, image.format());
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.translate(-left, 0);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < fills.size(); ++i) {
            const Fill &fill = fills.at(i);
            if (fill.path.isEmpty())
                continue;
            const Part part = stripPart(fill, outlines[size_t(i)], reaches[size_t(i)], stripWidth, k);
            if (part.empty)
                continue;
            p.setBrush(fill.brush);
            if (part.polygon && !isRectangle(part.points)) {
                p.drawPolygon(part.points.constData(), part.points.size(), fill.path.fillRule());
            } else if (part.polygon) {
                QPainterPath path;
                path.setFillRule(fill.path.fillRule());
                path.addPolygon(QPolygonF(part.points));
                p.drawPath(path);
            } else {
                p.drawPath(part.path);
            }
        }
    }
}
