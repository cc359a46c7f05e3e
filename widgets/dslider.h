#ifndef DSLIDER_H
#define DSLIDER_H

#include <QSlider>

// Slider of the faders and parameter pages: paints its own scale when the
// ticks are on both sides, moves one step per wheel notch, and can be held
// at or below an upper limit (the gate release follows the attack).
class DSlider : public QSlider
{
    Q_OBJECT
public:
    explicit DSlider(QWidget *parent = nullptr);

    // -1 switches the limit off. Takes effect at the next paint.
    void SetUpperLimit(int limit);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawScale(QPainter &painter);

    int upperLimit = -1;
};

#endif // DSLIDER_H
