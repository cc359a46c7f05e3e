/*
 * A gain slider that jumps to its 0 dB position on a double click.
 */
#include "doubleslider.h"

#include <QMouseEvent>

namespace {
const int kZeroDbPosition = 120; // gain index = dB * 10 + 120
}

DoubleSlider::DoubleSlider(QWidget *parent)
    : QSlider(parent)
{
}

void DoubleSlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // With tracking on, this also changes value().
    setSliderPosition(kZeroDbPosition);
}
