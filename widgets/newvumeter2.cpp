#include "newvumeter2.h"

#include <QPainter>

#include "meterpaint.h"

NewVumeter2::NewVumeter2(QWidget *parent)
    : MeterBase(QColor(55, 55, 55), QStringLiteral("25"), 3, parent)
{
}

void NewVumeter2::paintBars(QPainter &painter) const
{
    painter.setBrush(MeterPaint::barGradient(500, colorHigh, colorMiddle, colorLow));
    painter.drawRect(QRectF(17, 15, 31, 445));
    painter.drawRect(QRectF(50, 15, 31, 445));
}

void NewVumeter2::paintCovers(QPainter &painter, double left, double right) const
{
    painter.setBrush(QColor(40, 40, 40, 225));
    painter.drawRect(QRectF(17, 15, 30, MeterPaint::coverHeight(left, minValue, maxValue, 445)));
    painter.drawRect(QRectF(50, 15, 30, MeterPaint::coverHeight(right, minValue, maxValue, 445)));
    static const int spans[][2] = {{21, 44}, {52, 79}};
    MeterPaint::drawScaleLines(painter, spans, 2);
}
