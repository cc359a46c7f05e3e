#include "vumeter2.h"

#include <QPainter>

#include "meterpaint.h"

Vumeter2::Vumeter2(QWidget *parent)
    : MeterBase(QColor(60, 60, 60), QStringLiteral("Text"), 5, parent)
{
}

void Vumeter2::paintBars(QPainter &painter) const
{
    painter.setBrush(MeterPaint::barGradient(520, colorHigh, colorMiddle, colorLow));
    painter.drawRoundedRect(QRectF(20, 10, 60, 520), 5, 5, Qt::RelativeSize);
}

void Vumeter2::paintCovers(QPainter &painter, double left, double) const
{
    painter.setBrush(QColor(30, 30, 30));
    painter.drawRoundedRect(QRectF(20, 10, 60, MeterPaint::coverHeight(left, minValue, maxValue, 520)), 5, 5,
                            Qt::RelativeSize);
}
