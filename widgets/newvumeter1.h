#ifndef NEWVUMETER1_H
#define NEWVUMETER1_H

#include "meterbase.h"

// Single-bar level meter with a caption and scale lines (mono channels of the level bar).
// Shows levels 0..127 by default; the value setters clamp into the range.
class NewVumeter1 : public MeterBase
{
    Q_OBJECT
public:
    explicit NewVumeter1(QWidget *parent = nullptr);

protected:
    QRectF captionRect() const override { return QRectF(20, 475, 60, 50); }
    void paintBars(QPainter &painter) const override;
    void paintCovers(QPainter &painter, double left, double right) const override;
    int barCount() const override { return 1; }
    QRectF barArea(int) const override { return QRectF(17, 15, 65, 445); }
};

#endif // NEWVUMETER1_H
