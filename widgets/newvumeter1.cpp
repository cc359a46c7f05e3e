#include "newvumeter1.h"

#include <QPainter>

#include "meterpaint.h"

NewVumeter1::NewVumeter1(QWidget *parent)
    : MeterBase(QColor(55, 55, 55), QStringLiteral("25"), 3, parent)
{
}

void NewVumeter1::paintBars(QPainter &painter) const
{
    painter.setBrush(MeterPaint::barGradient(500, colorHigh, colorMiddle, colorLow));
    painter.drawRect(QRectF(17, 15, 65, 445));
}

void NewVumeter1::paintCovers(QPainter &painter, double left, double) const
{
    painter.setBrush(QColor(40, 40, 40, 225));
    painter.drawRect(QRectF(17, 15, 65, MeterPaint::coverHeight(left, minValue, maxValue, 445)));
    static const int spans[][2] = {{21, 79}};
    MeterPaint::drawScaleLines(painter, spans, 1);
}
