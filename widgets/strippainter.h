#ifndef STRIPPAINTER_H
#define STRIPPAINTER_H

#include <QBrush>
#include <QPainterPath>
#include <QPointF>
#include <QVector>

class QImage;

// Anti-aliased fills of wide paths, painted strip by strip with the same
// pixels as one painter over the whole image would give.
//
// The rasterizer keeps each pixel row's cells in a sorted list, so a long,
// nearly flat outline costs it time quadratic in the row's length. It clips
// the cells to the device: those left of it only carry their coverage on to
// the right, those right of it colour nothing. So the same outline painted
// into a narrow device over the same pixels gives the same pixels; and a run
// of its vertices that lie well left (or right) of the device is as good as
// any other way between the run's ends on that side: each crosses every
// pixel row by the same signed height. Each strip is an image over the
// pixels of the target, its painter translated by whole pixels; pattern
// brushes follow the translation and so stay aligned with the target.
class StripPainter
{
public:
    void clear();
    // Filled in the order added, without a pen.
    void addFill(const QPainterPath &path, const QBrush &brush);
    bool isEmpty() const;
    void paint(QImage &image, int stripWidth) const;

private:
    struct Fill
    {
        QPainterPath path;
        QBrush brush;
        // Without curves: the vertices, each subpath ending before the index
        // in ends. With curves the path is painted whole in every strip.
        bool curved = false;
        // All coordinates finite and near enough to be taken as they are.
        bool exact = true;
        QVector<QPointF> points;
        QVector<int> ends;
    };
    struct Part
    {
        // Nothing of the fill reaches the strip: see stripParts.
        bool empty = false;
        bool polygon = false;
        QVector<QPointF> points;
        QPainterPath path;
    };
    // The parts of a fill that matter to each strip: runs of vertices all
    // well left of a strip, or all well right of it, reduced to their ends.
    // A part whose edges near the strip all lie on one row of the
    // rasterizer's grid is empty.
    static QVector<Part> stripParts(const Fill &fill, int stripWidth, int strips);
    static bool isRectangle(const QVector<QPointF> &points);

    QVector<Fill> fills;
};

#endif // STRIPPAINTER_H
