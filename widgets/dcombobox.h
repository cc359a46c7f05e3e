#ifndef DCOMBOBOX_H
#define DCOMBOBOX_H

#include <QComboBox>

// Combo box that the mouse wheel cannot change.
class DComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DComboBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

#endif // DCOMBOBOX_H
