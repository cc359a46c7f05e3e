#include "newvumeter2.h"

#include <QLinearGradient>
#include <QPainter>

#include "meterpaint.h"

NewVumeter2::NewVumeter2(QWidget *parent)
    : QWidget(parent)
{
}

QSize NewVumeter2::sizeHint() const
{
    return QSize(100, 540);
}

QSize NewVumeter2::minimumSizeHint() const
{
    return QSize(10, 54);
}

void NewVumeter2::setColorBg(QColor color)
{
    colorBg = color;
    update();
}

void NewVumeter2::setColorValue(QColor color)
{
    colorValue = color;
    update();
}

void NewVumeter2::setColorHigh(QColor color)
{
    colorHigh = color;
    update();
}

void NewVumeter2::setColorLow(QColor color)
{
    colorLow = color;
    update();
}

void NewVumeter2::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

void NewVumeter2::setLeftValue(double value)
{
    leftValue = MeterPaint::clampLevel(value, minValue, maxValue);
    update();
}

void NewVumeter2::setRightValue(double value)
{
    rightValue = MeterPaint::clampLevel(value, minValue, maxValue);
    update();
}

void NewVumeter2::setMinValue(double value)
{
    MeterPaint::setRangeMin(minValue, maxValue, value);
    update();
}

void NewVumeter2::setMaxValue(double value)
{
    MeterPaint::setRangeMax(minValue, maxValue, value);
    update();
}

void NewVumeter2::setText(QString caption)
{
    // Shown at the next repaint, which the next level update brings.
    text = caption;
}

void NewVumeter2::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    {
        QPainter painter(this);
        MeterPaint::beginLogical(painter);
        MeterPaint::drawPanel(painter, colorBg, 3);
        painter.setPen(QPen(colorText, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        QFont font(QStringLiteral("Microsoft Yahei"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSize(38);
        font.setWeight(57);
        font.setItalic(false);
        painter.setFont(font);
        painter.drawText(QRectF(20, 465, 60, 70), Qt::AlignCenter, text);
    }

    QPainter painter(this);
    MeterPaint::beginLogical(painter);
    QLinearGradient gradient(QPointF(50, 0), QPointF(50, 500));
    gradient.setColorAt(0, colorHigh);
    gradient.setColorAt(0.3, colorMiddle);
    gradient.setColorAt(0.5, colorLow);
    gradient.setColorAt(1, colorLow);
    painter.setBrush(gradient);
    painter.drawRect(QRectF(17, 15, 31, 445));
    painter.drawRect(QRectF(50, 15, 31, 445));

    painter.setBrush(QColor(40, 40, 40, 225));
    painter.drawRect(QRectF(17, 15, 30, MeterPaint::coverHeight(leftValue, minValue, maxValue, 445)));
    painter.drawRect(QRectF(50, 15, 30, MeterPaint::coverHeight(rightValue, minValue, maxValue, 445)));

    painter.setPen(QPen(QColor(20, 20, 20), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int m = 2; m <= 15; ++m) {
        const int y = 500 - (445 * m) / 15;
        painter.drawLine(21, y, 44, y);
        painter.drawLine(52, y, 79, y);
    }
}
