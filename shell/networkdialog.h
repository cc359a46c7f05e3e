#ifndef NETWORKDIALOG_H
#define NETWORKDIALOG_H

#include <QDialog>

class QAbstractButton;

namespace Ui {
class NetWorkDialog;
}

// Sets the mixer's TCP address and port; OK stores both in the globals and
// in the settings file.
class NetWorkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NetWorkDialog(QWidget *parent = nullptr);
    ~NetWorkDialog() override;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::NetWorkDialog *ui;
};

#endif // NETWORKDIALOG_H
