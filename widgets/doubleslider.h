#ifndef DOUBLESLIDER_H
#define DOUBLESLIDER_H

#include <QSlider>

// EQ gain slider: a double click returns it to 0 dB (gain index 120).
class DoubleSlider : public QSlider
{
    Q_OBJECT
public:
    explicit DoubleSlider(QWidget *parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

#endif // DOUBLESLIDER_H
