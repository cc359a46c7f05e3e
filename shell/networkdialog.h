#ifndef NETWORKDIALOG_H
#define NETWORKDIALOG_H

#include <QDialog>

class QAbstractButton;
class QEvent;

namespace Ui {
class NetWorkDialog;
}

// Edits the mixer's TCP endpoint (address and port). OK stores both in the
// globals and in the settings file; they are used at the next TCP connect.
class NetWorkDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NetWorkDialog(QWidget *parent = nullptr);
    ~NetWorkDialog() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    Ui::NetWorkDialog *ui;
};

#endif // NETWORKDIALOG_H
