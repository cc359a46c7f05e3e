#ifndef STRIPPAINTER_H
#define STRIPPAINTER_H

#include <QBrush>
#include <QPainterPath>
#include <QVector>

class QImage;

// Fills wide paths antialiased and without a pen, with the same pixels as one
// painter over the whole image, but strip by strip: Qt's rasterizer keeps each
// pixel row's cells in a sorted list, so a long, nearly flat outline (a band's
// area, the total curve's outline) costs it time quadratic in the row's
// length, while in a narrow strip only the vertices near it count.
class StripPainter
{
public:
    struct Fill
    {
        QPainterPath path;
        QBrush brush;
    };
    // Fills in the order given; one painter over the whole image when the
    // strips would not be narrower than it or its pixels are not 32 bits.
    static void paint(QImage &image, const QVector<Fill> &fills, int stripWidth);
};

#endif // STRIPPAINTER_H
