#include "meterpaint.h"

#include <QLinearGradient>
#include <QPainter>

namespace MeterPaint {

double coverHeight(double v, double minValue, double maxValue, double barHeight)
{
    if (!(maxValue > minValue))
        return barHeight;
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
    painter.drawRoundedRect(QRectF(10, 5, 80, 530), roundness, roundness, Qt::RelativeSize);
}

double clampLevel(double v, double minValue, double maxValue)
{
    return v > maxValue ? maxValue : (v < minValue ? minValue : v);
}

void setRangeMin(double &minValue, double &maxValue, double value)
{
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
