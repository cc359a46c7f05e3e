#include "networkdialog.h"
#include "ui_networkdialog.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>

#include "configvalue.h"
#include "globals.h"

NetWorkDialog::NetWorkDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::NetWorkDialog)
{
    // Window flags first: changed on a built form, they make the dialog a
    // new window and polish all of its widgets again.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    ui->label_T_IP->setText(QLabel::tr("目标IP地址："));
    ui->label_T_PORT->setText(QLabel::tr("目标端口号："));
    ui->lineEdit_net->setIP(networkIp);
    ui->lineEdit_num->setText(networkPort);
}

NetWorkDialog::~NetWorkDialog()
{
    delete ui;
}

void NetWorkDialog::changeEvent(QEvent *event)
{
    // The dialog is short-lived: it keeps the texts it was built with.
    if (event->type() == QEvent::LanguageChange)
        return;
    QDialog::changeEvent(event);
}

void NetWorkDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    // Stored as entered: a wrong address or port shows up as a failed
    // connect, which the link reports.
    networkIp = ui->lineEdit_net->getIP();
    networkPort = ui->lineEdit_num->text();
    const QString file = QStringLiteral("./translations/user.ini");
    WriteConfigValue(file, QStringLiteral("IP"), networkIp);
    WriteConfigValue(file, QStringLiteral("PORT"), networkPort);
}
