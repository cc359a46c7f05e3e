/*
 * A combo box subclass that adds nothing to QComboBox's behaviour.
 */
#ifndef DCOMBOBOX_H
#define DCOMBOBOX_H
#include <QComboBox>
class DComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DComboBox(QWidget *parent = nullptr) : QComboBox(parent) {}
};
#endif
