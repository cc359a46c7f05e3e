#include "dcombobox.h"

#include <QWheelEvent>

DComboBox::DComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void DComboBox::setPopupDressing(std::function<void(QComboBox *)> dress)
{
    pendingDress = std::move(dress);
}

void DComboBox::dressPopupNow()
{
    if (!pendingDress)
        return;
    // Taken first: the dressing may open nothing, but must run only once.
    const std::function<void(QComboBox *)> dress = std::move(pendingDress);
    pendingDress = nullptr;
    dress(this);
}

void DComboBox::showPopup()
{
    dressPopupNow();
    QComboBox::showPopup();
}

void DComboBox::wheelEvent(QWheelEvent *event)
{
    Q_UNUSED(event);
}
