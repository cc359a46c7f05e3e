/*
 * A slider subclass that adds nothing to QSlider's behaviour.
 */
#ifndef DSLIDER_H
#define DSLIDER_H
#include <QSlider>
class DSlider : public QSlider
{
    Q_OBJECT
public:
    explicit DSlider(QWidget *parent = nullptr) : QSlider(parent) {}
};
#endif
