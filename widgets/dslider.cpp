#include "dslider.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>

DSlider::DSlider(QWidget *parent)
    : QSlider(parent)
{
}

void DSlider::SetUpperLimit(int limit)
{
    upperLimit = limit;
}

void DSlider::wheelEvent(QWheelEvent *event)
{
    // Tilt wheels and the begin/end phases of touchpad scrolling deliver
    // events without a vertical delta: those must not move a fader.
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    event->accept();
    setValue(delta > 0 ? value() + 1 : value() - 1);
}

void DSlider::drawScale(QPainter &painter)
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt,
                                                 QStyle::SC_SliderGroove, this);
    const int w = width();
    const float step = float(height() - 40) * 0.125f;

    painter.setPen(QPen(QColor(150, 150, 150), 1));
    for (int j = 0; j <= 8; ++j) {
        const int y = int(20 + j * step);
        painter.drawLine(1, y, w - 1, y);
    }
    painter.setPen(QPen(QColor(100, 100, 100), 1));
    const int leftEnd = groove.left() - 10;
    const int rightStart = groove.right() + 11;
    for (int j = 0; j < 8; ++j) {
        for (int i = 1; i <= 3; ++i) {
            const int y = int(20 + j * step + i * step * 0.25f);
            painter.drawLine(1, y, leftEnd, y);
            painter.drawLine(rightStart, y, w - 1, y);
        }
    }
}

void DSlider::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (tickPosition() == QSlider::TicksBothSides)
        drawScale(painter);

    if (upperLimit != -1 && upperLimit < value()) {
        setValue(upperLimit);
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        // value() rather than the limit itself: a limit below the minimum
        // has been raised to the minimum by setValue.
        opt.sliderPosition = value();
        opt.sliderValue = value();
        style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
        return;
    }
    // The base class opens its own painter on the widget.
    painter.end();
    QSlider::paintEvent(event);
}
