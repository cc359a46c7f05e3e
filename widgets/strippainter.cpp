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

} // namespace

void StripPainter::clear()
{
    fills.clear();
}

void StripPainter::addFill(const QPainterPath &path, const QBrush &brush)
{
    if (path.isEmpty())
        return;
    Fill fill;
    fill.path = path;
    fill.brush = brush;
    const int n = path.elementCount();
    fill.points.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        if (e.isCurveTo()) {
            fill.curved = true;
            break;
        }
        if (e.isMoveTo() && i > 0)
            fill.ends.append(i);
        fill.points.append(QPointF(e.x, e.y));
        if (!(std::fabs(e.x) <= kExact && std::fabs(e.y) <= kExact))
            fill.exact = false;
    }
    if (fill.curved)
        fill.exact = false;
    fill.ends.append(n);
    fills.append(fill);
}

// The painter fills a polygon of this shape as a rectangle, with other
// pixels at its edges than the same outline filled as a path.
bool StripPainter::isRectangle(const QVector<QPointF> &points)
{
    // Compared exactly, as the painter compares them.
    const int n = points.size();
    if (n != 4 && !(n == 5 && points[0].x() == points[4].x() && points[0].y() == points[4].y()))
        return false;
    return points[0].x() == points[3].x() && points[1].x() == points[2].x() && points[0].y() == points[1].y()
        && points[2].y() == points[3].y() && points[0].x() < points[2].x() && points[0].y() < points[2].y();
}

bool StripPainter::isEmpty() const
{
    return fills.isEmpty();
}

QVector<StripPainter::Part> StripPainter::stripParts(const Fill &fill, int stripWidth, int strips)
{
    QVector<Part> parts(strips);
    if (fill.curved) {
        for (Part &part : parts)
            part.path = fill.path;
        return parts;
    }
    // A part is painted as a polygon: the same outline, without the path's
    // bookkeeping. Its subpaths follow each other, each closed explicitly
    // and joined to the next by an edge between their first vertices; the
    // polygon's own closing edge returns to the first. These joins add no
    // coverage when all of them lie on one line across the rows (every
    // vertical edge gives each row the exact opposite of its reverse, and
    // their sum around the loop is nothing) or along one row (a level edge
    // gives none).
    const QPointF *points = fill.points.constData();
    bool oneColumn = true;
    bool oneRow = true;
    for (int i = 0; i + 1 < fill.ends.size(); ++i) {
        const QPointF &next = points[fill.ends[i]];
        oneColumn = oneColumn && next.x() == points[0].x();
        oneRow = oneRow && next.y() == points[0].y();
    }
    const bool polygon = fill.ends.size() == 1 || (fill.exact && (oneColumn || oneRow));
    for (Part &part : parts) {
        part.polygon = polygon;
        if (!polygon)
            part.path.setFillRule(fill.path.fillRule());
    }
    const auto moveTo = [&](int k, const QPointF &point) {
        if (polygon)
            parts[k].points.append(point);
        else
            parts[k].path.moveTo(point);
    };
    const auto lineTo = [&](int k, const QPointF &point) {
        if (polygon)
            parts[k].points.append(point);
        else
            parts[k].path.lineTo(point);
    };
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
    // The strips that vertex i matters to, from its neighbours p and n.
    const auto reach = [&](int p, int i, int n, int &first, int &last) {
        const double a = points[p].x();
        const double b = points[i].x();
        const double c = points[n].x();
        if (std::isfinite(a) && std::isfinite(b) && std::isfinite(c)) {
            first = firstStrip(std::min(std::min(a, b), c));
            last = lastStrip(std::max(std::max(a, b), c));
        } else {
            // A vertex that is not a number matters to every strip.
            first = 0;
            last = strips - 1;
        }
    };
    // The rasterizer takes each coordinate rounded to 1/64 pixel. When every
    // edge that comes near a strip lies on one row of that grid, those edges
    // add no coverage to the strip, and all the edges beyond it come in runs
    // that leave and return to that row: each run crosses every pixel row
    // as far down as up. Such a strip gets nothing of the fill. The rows are
    // compared only where no clipping of far coordinates comes first.
    std::vector<qint32> gridRow(strips);
    std::vector<char> rowSeen(strips, 0);
    const bool exact = fill.exact && double(strips) * stripWidth <= kExact;
    std::vector<char> rowFlat(strips, exact ? 1 : 0);
    int flatStrips = exact ? strips : 0;
    const auto note = [&](int k, int i) {
        if (!rowFlat[k])
            return;
        const qint32 row = qRound(points[i].y() * 64);
        if (!rowSeen[k]) {
            rowSeen[k] = 1;
            gridRow[k] = row;
        } else if (row != gridRow[k]) {
            rowFlat[k] = 0;
            --flatStrips;
        }
    };
    // First the strips each vertex matters to, which strips the fill leaves
    // empty and how many vertices each of the others takes.
    const int count = fill.points.size();
    // Plain arrays: these loops run for every vertex.
    std::vector<int> firstOf(count);
    std::vector<int> lastOf(count);
    std::vector<int> takes(strips, 0);
    int start = 0;
    for (int end : fill.ends) {
        for (int i = start; i < end; ++i) {
            // The closing edge joins the first vertex and the last.
            const int previous = i > start ? i - 1 : end - 1;
            const int next = i < end - 1 ? i + 1 : start;
            reach(previous, i, next, firstOf[i], lastOf[i]);
            for (int k = firstOf[i]; k <= lastOf[i] && flatStrips > 0; ++k)
                note(k, i);
        }
        for (int i = start + 1; i < end - 1; ++i) {
            for (int k = firstOf[i]; k <= lastOf[i]; ++k)
                ++takes[k];
        }
        start = end;
    }
    for (int k = 0; k < strips; ++k) {
        parts[k].empty = rowFlat[k] != 0;
        // Each vertex taken may bring a detour of two; each subpath adds its
        // first and last vertex.
        if (polygon && !parts[k].empty)
            parts[k].points.reserve(3 * takes[k] + 4);
    }
    // The last vertex each part has taken.
    std::vector<int> taken(strips);
    // Vertex i joins part k. The vertices it skipped since the last one it
    // took all lie on one side of the strip, as do the two it keeps; a long
    // edge between these would cost the rasterizer a step per pixel, so they
    // are joined by a detour that runs straight to just outside the strip,
    // along it and back: the same signed height in every row.
    const auto take = [&](int k, int i) {
        const int last = taken[k];
        if (last != i - 1) {
            const double left = double(k) * stripWidth;
            const double x = points[last].x() < left ? left - kDetour : left + stripWidth + kDetour;
            lineTo(k, QPointF(x, points[last].y()));
            lineTo(k, QPointF(x, points[i].y()));
        }
        lineTo(k, points[i]);
        taken[k] = i;
    };
    // The first vertex of the subpath before.
    int previous = -1;
    start = 0;
    for (int end : fill.ends) {
        // Each subpath keeps its first and last vertex in every strip, so
        // that its closing edge stays the same.
        for (int k = 0; k < strips; ++k) {
            if (parts[k].empty)
                continue;
            if (polygon && previous >= 0)
                parts[k].points.append(points[previous]);
            moveTo(k, points[start]);
            taken[k] = start;
        }
        for (int i = start + 1; i < end - 1; ++i) {
            for (int k = firstOf[i]; k <= lastOf[i]; ++k) {
                if (!parts[k].empty)
                    take(k, i);
            }
        }
        if (end - 1 > start) {
            for (int k = 0; k < strips; ++k) {
                if (!parts[k].empty)
                    take(k, end - 1);
            }
        }
        previous = start;
        start = end;
    }
    if (polygon && fill.ends.size() > 1) {
        // The last subpath is closed explicitly too.
        for (Part &part : parts) {
            if (!part.empty)
                part.points.append(points[previous]);
        }
    }
    return parts;
}

void StripPainter::paint(QImage &image, int stripWidth) const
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
    QVector<QVector<Part>> parts;
    parts.reserve(fills.size());
    for (const Fill &fill : fills)
        parts.append(stripParts(fill, stripWidth, strips));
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
            const Part &part = parts.at(i).at(k);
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
