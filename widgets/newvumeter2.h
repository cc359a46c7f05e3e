#ifndef NEWVUMETER2_H
#define NEWVUMETER2_H

#include "meterbase.h"

// Two-bar level meter (left and right) with a caption and scale lines
// (stereo channels of the level bar). Shows levels 0..127 by default; the
// value setters clamp into the range.
class NewVumeter2 : public MeterBase
{
    Q_OBJECT
public:
    explicit NewVumeter2(QWidget *parent = nullptr);

protected:
    QRectF captionRect() const override { return QRectF(20, 465, 60, 70); }
    void paintBars(QPainter &painter) const override;
    void paintCovers(QPainter &painter, double left, double right) const override;
    int barCount() const override { return 2; }
    QRectF barArea(int bar) const override { return bar == 0 ? QRectF(17, 15, 31, 445) : QRectF(50, 15, 31, 445); }
};

#endif // NEWVUMETER2_H
