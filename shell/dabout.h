#ifndef DABOUT_H
#define DABOUT_H

#include <QDialog>

namespace Ui {
class DAbout;
}

// The help menu's about box: version, model and build date.
class DAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DAbout(QWidget *parent = nullptr);
    ~DAbout() override;

private:
    void fitText();

    Ui::DAbout *ui;
};

#endif // DABOUT_H
