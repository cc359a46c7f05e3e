#ifndef DCOMBOBOX_H
#define DCOMBOBOX_H

#include <QComboBox>

#include <functional>

// Combo box that the mouse wheel cannot change.
//
// Its popup can also be dressed on first use: building a styled popup list
// costs more than the combo box itself, and most are never opened, so the
// dressing waits until the popup is about to open for the first time.
class DComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DComboBox(QWidget *parent = nullptr);

    // Runs dress on this combo box just before its popup first opens (every
    // way of opening it goes through showPopup()), or at once through
    // dressPopupNow(). A later call replaces a dressing not yet run.
    void setPopupDressing(std::function<void(QComboBox *)> dress);
    // Runs the pending dressing now, if there is one.
    void dressPopupNow();
    bool popupDressingPending() const { return bool(pendingDress); }

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    std::function<void(QComboBox *)> pendingDress;
};

#endif // DCOMBOBOX_H
