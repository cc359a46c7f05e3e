/*
 * Pure helpers that compute cover heights and range ends, and draw the panel, caption and scale
 * lines in a 100 x 540 logical window. beginLogical opens that window, so it must run on the
 * painter before any drawing call. The range setters swap the ends rather than leave the minimum
 * above the maximum. coverHeight clamps on its own, since a stored level may predate a range
 * change.
 */
#include "meterpaint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QString>

namespace MeterPaint {

// Example: v 63.5 in 0..127 over a 445-high bar leaves 445 - 445 * 0.5 = 222.5 covered; v at or
// above the maximum gives 0.
double coverHeight(double v, double minValue, double maxValue, double barHeight)
{
    if (!(maxValue > minValue))
        return barHeight;
    // Written as a negated comparison so that a NaN value is also pulled to the minimum, which
    // leaves the bar fully covered.
    if (!(v >= minValue))
        v = minValue;
    if (v > maxValue)
        v = maxValue;
    const double h = barHeight - barHeight * (v - minValue) / (maxValue - minValue);
    // Only a range too wide for a double (infinite span) gets here as NaN.
    return h == h ? h : barHeight;
}

void beginLogical(QPainter &painter)
{
    painter.setWindow(0, 0, kLogicalWidth, kLogicalHeight);
    painter.setRenderHint(QPainter::Antialiasing, true);
}

void drawPanel(QPainter &painter, const QColor &colorBg, double roundness)
{
    painter.setPen(QPen(colorBg, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient gradient(QPointF(85, 250), QPointF(95, 250));
    gradient.setColorAt(0, colorBg.lighter(166));
    gradient.setColorAt(1, colorBg);
    painter.setBrush(gradient);
    // In relative mode the roundness is a percentage of half the rectangle's width and height.
    painter.drawRoundedRect(QRectF(10, 5, 80, 530), roundness, roundness, Qt::RelativeSize);
}

void drawCaption(QPainter &painter, const QColor &colorText, const QString &text, const QRectF &rect)
{
    painter.setPen(QPen(colorText, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QFont font(QStringLiteral("Microsoft Yahei"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(38);
    font.setWeight(57);
    font.setItalic(false);
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignCenter, text);
}

QLinearGradient barGradient(double end, const QColor &high, const QColor &middle, const QColor &low)
{
    QLinearGradient gradient(QPointF(50, 0), QPointF(50, end));
    gradient.setColorAt(0, high);
    gradient.setColorAt(0.3, middle);
    gradient.setColorAt(0.5, low);
    gradient.setColorAt(1, low);
    return gradient;
}

void drawScaleLines(QPainter &painter, const int (*spans)[2], int spanCount)
{
    painter.setPen(QPen(QColor(20, 20, 20), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Under a clip, lines that cannot reach it are left out: half the pen
    // and two pixels of antialiasing and rounding away.
    double clipTop = -1e9, clipBottom = 1e9;
    const double pixel = painter.deviceTransform().m22();
    // m22 is the vertical scale from logical units to device pixels; on a 540-pixel-high widget it
    // is 1, so the margin is 3.5 units.
    if (painter.hasClipping() && pixel > 0) {
        const QRectF clip = painter.clipBoundingRect();
        const double margin = 1.5 + 2 / pixel;
        clipTop = clip.top() - margin;
        clipBottom = clip.bottom() + margin;
    }
    // Integer division places the marks: m 2 gives y 441 and m 15 gives y 55.
    for (int m = 2; m <= 15; ++m) {
        const int y = 500 - (445 * m) / 15;
        if (y < clipTop || y > clipBottom)
            continue;
        for (int i = 0; i < spanCount; ++i)
            painter.drawLine(spans[i][0], y, spans[i][1], y);
    }
}

double clampLevel(double v, double minValue, double maxValue)
{
    return v > maxValue ? maxValue : (v < minValue ? minValue : v);
}

void setRangeMin(double &minValue, double &maxValue, double value)
{
    // Example: with the range 0..127, a new minimum of 200 makes the range 127..200.
    if (value > maxValue) {
        minValue = maxValue;
        maxValue = value;
    } else {
        minValue = value;
    }
}

void setRangeMax(double &minValue, double &maxValue, double value)
{
    if (minValue > value) {
        maxValue = minValue;
        minValue = value;
    } else {
        maxValue = value;
    }
}

} // namespace MeterPaint
