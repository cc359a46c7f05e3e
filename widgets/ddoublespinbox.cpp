/*
 * A spin box that ignores the wheel, counts each arrow step as a finished edit, and records
 * whether the last key pressed was Return or Enter.
 */
#include "ddoublespinbox.h"

#include <QKeyEvent>
#include <QWheelEvent>

DDoubleSpinBox::DDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
}

bool DDoubleSpinBox::enterPressed() const
{
    return lastKeyWasEnter;
}

void DDoubleSpinBox::wheelEvent(QWheelEvent *event)
{
    Q_UNUSED(event);
}

void DDoubleSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Reset on every key press, so any other key clears the flag.
    lastKeyWasEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QDoubleSpinBox::keyPressEvent(event);
}

void DDoubleSpinBox::stepBy(int steps)
{
    QAbstractSpinBox::stepBy(steps);
    emit editingFinished();
}
