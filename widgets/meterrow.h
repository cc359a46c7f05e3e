#ifndef METERROW_H
#define METERROW_H

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QVector>
#include <QWidget>

class MeterBase;

// One opaque widget over the bars of a row of meters that share a parent,
// as the level bar's groups do. A status block changes every meter of the
// row; repainting them as one widget costs Qt's fixed work per painted
// widget once instead of once a meter. It lies over the meters' own bars
// children and paints what they would: each meter's level pictures, and
// between them a picture of what lies under the row, taken when the row
// is put to use. The meters keep their own painting: the row is hidden
// whenever any of them drops its face, is hidden, moves or leaves the
// parent, and is used again once all of them have faces anew. Where it
// cannot be used (a meter without cached pictures, another widget under
// it), the meters paint their bars themselves. It takes no input.
class MeterRow : public QWidget
{
    Q_OBJECT
public:
    // The meters, children of parent; the row lies over them all.
    MeterRow(const QVector<MeterBase *> &meters, QWidget *parent);
    ~MeterRow() override;

    // Whether it now paints that meter's bars.
    bool paints(const MeterBase *meter) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class MeterBase;
    // From a member: true when the row repaints the meter's bars.
    bool repaintFor(MeterBase *meter);
    // From a member whose face is gone or whose place changed.
    void memberChanged();
    bool takeUp();
    void leave();

    QVector<QPointer<MeterBase>> members;
    QVector<QPointer<MeterBase>> inRow; // painted now
    QVector<QPoint> origins; // of each painted meter, in row pixels
    QImage face;  // what lies under the row
    QRegion gaps; // of the row, where no meter's bars lie
    bool refused = false; // until a member changes
    bool takingUp = false;
};

#endif // METERROW_H
