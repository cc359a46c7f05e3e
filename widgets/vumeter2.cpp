#include "vumeter2.h"

#include <QLinearGradient>
#include <QPainter>

#include "meterpaint.h"

Vumeter2::Vumeter2(QWidget *parent)
    : QWidget(parent)
{
}

QSize Vumeter2::sizeHint() const
{
    return QSize(100, 540);
}

QSize Vumeter2::minimumSizeHint() const
{
    return QSize(10, 54);
}

void Vumeter2::setColorBg(QColor color)
{
    colorBg = color;
    update();
}

void Vumeter2::setColorValue(QColor color)
{
    colorValue = color;
    update();
}

void Vumeter2::setColorHigh(QColor color)
{
    colorHigh = color;
    update();
}

void Vumeter2::setColorLow(QColor color)
{
    colorLow = color;
    update();
}

void Vumeter2::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

void Vumeter2::setLeftValue(double value)
{
    leftValue = MeterPaint::clampLevel(value, minValue, maxValue);
    update();
}

void Vumeter2::setRightValue(double value)
{
    rightValue = MeterPaint::clampLevel(value, minValue, maxValue);
    update();
}

void Vumeter2::setMinValue(double value)
{
    MeterPaint::setRangeMin(minValue, maxValue, value);
    update();
}

void Vumeter2::setMaxValue(double value)
{
    MeterPaint::setRangeMax(minValue, maxValue, value);
    update();
}

void Vumeter2::setText(QString caption)
{
    // Shown at the next repaint, which the next level update brings.
    text = caption;
}

void Vumeter2::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    {
        QPainter painter(this);
        MeterPaint::beginLogical(painter);
        MeterPaint::drawPanel(painter, colorBg, 5);
    }

    QPainter painter(this);
    MeterPaint::beginLogical(painter);
    QLinearGradient gradient(QPointF(50, 0), QPointF(50, 520));
    gradient.setColorAt(0, colorHigh);
    gradient.setColorAt(0.3, colorMiddle);
    gradient.setColorAt(0.5, colorLow);
    gradient.setColorAt(1, colorLow);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(20, 10, 60, 520), 5, 5, Qt::RelativeSize);

    painter.setBrush(QColor(30, 30, 30));
    painter.drawRoundedRect(QRectF(20, 10, 60, MeterPaint::coverHeight(leftValue, minValue, maxValue, 520)),
                            5, 5, Qt::RelativeSize);
}
