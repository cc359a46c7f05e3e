/*
 * Reports the bounding box of the pixels where two images differ; both must be at least a's size.
 */
#include "pixeldifference.h"

#include <QImage>
#include <QRect>

QString describeDifference(const QImage &a, const QImage &b)
{
    // Each differing pixel grows the box; with no difference it stays a null QRect and prints "x
    // 0..-1, y 0..-1".
    QRect d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                d |= QRect(x, y, 1, 1);
    return QString("x %1..%2, y %3..%4").arg(d.left()).arg(d.right()).arg(d.top()).arg(d.bottom());
}
