#ifndef STRIPPAINTER_H
#define STRIPPAINTER_H

#include <QBrush>
#include <QPainterPath>
#include <QPointF>
#include <QVector>

#include <vector>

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
    };
    // A fill's vertices, read when it is painted.
    struct Outline
    {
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
    static Outline outlineOf(const QPainterPath &path);
    static Reach reachOf(const Outline &outline, int stripWidth, int strips);
    // The part of a fill that matters to strip k: runs of vertices all well
    // left of the strip, or all well right of it, reduced to their ends. A
    // part whose edges near the strip all lie on one row of the rasterizer's
    // grid is empty.
    static Part stripPart(const Fill &fill, const Outline &outline, const Reach &reach, int stripWidth, int k);
    static bool isRectangle(const QVector<QPointF> &points);

    QVector<Fill> fills;
};

#endif // STRIPPAINTER_H
