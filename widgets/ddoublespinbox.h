#ifndef DDOUBLESPINBOX_H
#define DDOUBLESPINBOX_H

#include <QDoubleSpinBox>

// EQ Q box: the wheel never changes it, every arrow step counts as a
// finished edit, and it remembers whether the last key was Return/Enter.
class DDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit DDoubleSpinBox(QWidget *parent = nullptr);

    bool enterPressed() const;
    void stepBy(int steps) override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool lastKeyWasEnter = false;
};

#endif // DDOUBLESPINBOX_H
