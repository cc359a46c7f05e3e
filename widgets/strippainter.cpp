#include "strippainter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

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
    }
    fill.ends.append(n);
    fills.append(fill);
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
    // One subpath is painted as a polygon: the same outline, without the
    // path's bookkeeping.
    const bool polygon = fill.ends.size() == 1;
    for (Part &part : parts) {
        part.polygon = polygon;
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
    const QPointF *points = fill.points.constData();
    // The last vertex each part has taken.
    QVector<int> taken(strips);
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
    int start = 0;
    for (int end : fill.ends) {
        // Each subpath keeps its first and last vertex in every strip, so
        // that its closing edge stays the same.
        for (int k = 0; k < strips; ++k) {
            moveTo(k, points[start]);
            taken[k] = start;
        }
        for (int i = start + 1; i < end - 1; ++i) {
            const double a = points[i - 1].x();
            const double b = points[i].x();
            const double c = points[i + 1].x();
            const bool finite = std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
            // A vertex that is not a number matters to every strip.
            const int first = finite ? firstStrip(std::min(std::min(a, b), c)) : 0;
            const int last = finite ? lastStrip(std::max(std::max(a, b), c)) : strips - 1;
            for (int k = first; k <= last; ++k)
                take(k, i);
        }
        if (end - 1 > start) {
            for (int k = 0; k < strips; ++k)
                take(k, end - 1);
        }
        start = end;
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
            p.setBrush(fill.brush);
            if (part.polygon)
                p.drawPolygon(part.points.constData(), part.points.size(), fill.path.fillRule());
            else
                p.drawPath(part.path);
        }
    }
}
