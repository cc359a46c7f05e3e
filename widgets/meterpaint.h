#ifndef METERPAINT_H
#define METERPAINT_H

#include <QColor>
#include <QLinearGradient>

class QPainter;
class QRectF;
class QString;

// Drawing shared by the three level meters. They paint in a logical window
// of 100 x 540 units stretched over the whole widget.
namespace MeterPaint {

constexpr int kLogicalWidth = 100;
constexpr int kLogicalHeight = 540;

// Height of the unlit cover over a bar of height barHeight showing value v
// in [minValue, maxValue]. The value is clamped into the range here because
// the range may have changed after the value was stored; an empty or
// inverted range (or a NaN) shows the bar fully covered.
double coverHeight(double v, double minValue, double maxValue, double barHeight);

// A level limited to [minValue, maxValue], as the setters store it.
double clampLevel(double v, double minValue, double maxValue);

// New range ends; a minimum above the maximum (or the reverse) swaps them.
void setRangeMin(double &minValue, double &maxValue, double value);
void setRangeMax(double &minValue, double &maxValue, double value);

// Opens the logical window and antialiasing on a fresh painter.
void beginLogical(QPainter &painter);

// The rounded panel behind the bar(s); roundness in percent (relative).
void drawPanel(QPainter &painter, const QColor &colorBg, double roundness);

// The caption under the bars, centred in its rectangle.
void drawCaption(QPainter &painter, const QColor &colorText, const QString &text, const QRectF &rect);

// The bar gradient, red at the top, from y 0 down to y end.
QLinearGradient barGradient(double end, const QColor &high, const QColor &middle, const QColor &low);

// The 14 scale lines over the bars, each from x left to x right of one span.
void drawScaleLines(QPainter &painter, const int (*spans)[2], int spanCount);

} // namespace MeterPaint

#endif // METERPAINT_H
