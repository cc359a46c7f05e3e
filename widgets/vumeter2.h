#ifndef VUMETER2_H
#define VUMETER2_H

#include "meterbase.h"

// Rounded single-track level meter without caption (strip meters of the
// pages). Draws the left value only; levels 0..127 by default, the value
// setters clamp into the range.
class Vumeter2 : public MeterBase
{
    Q_OBJECT
public:
    explicit Vumeter2(QWidget *parent = nullptr);

protected:
    void paintBars(QPainter &painter) const override;
    void paintCovers(QPainter &painter, double left, double right) const override;
    int barCount() const override { return 1; }
    QRectF barArea(int) const override { return QRectF(20, 10, 60, 520); }
};

#endif // VUMETER2_H
