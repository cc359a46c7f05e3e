#ifndef METERBARS_H
#define METERBARS_H

#include <QWidget>

class MeterBase;

// An opaque child of a level meter over the pixels its bars can change. A level change repaints only this child, so neither the meter's
// panel and caption nor the style-sheet backgrounds of its parents are
// drawn again. The meter does the drawing; the child takes no input.
class MeterBars : public QWidget
{
    Q_OBJECT
public:
    explicit MeterBars(MeterBase *meter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MeterBase *const meter;
};

#endif // METERBARS_H
