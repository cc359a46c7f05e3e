#include "networkdialog.h"

#include <QAbstractButton>
#include <QEvent>

#include "configvalue.h"
#include "globals.h"
#include "ui_networkdialog.h"

NetWorkDialog::NetWorkDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::NetWorkDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->label_T_IP->setText(QCoreApplication::translate("QLabel", "目标IP地址："));
    ui->label_T_PORT->setText(QCoreApplication::translate("QLabel", "目标端口号："));
    ui->lineEdit_net->setText(networkIp);
    ui->lineEdit_num->setText(networkPort);
}

NetWorkDialog::~NetWorkDialog()
{
    delete ui;
}

void NetWorkDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    networkIp = ui->lineEdit_net->text().remove(QLatin1Char(' '));
    networkPort = ui->lineEdit_num->text();
    WriteConfigValue(QStringLiteral("./translations/user.ini"), QStringLiteral("IP"), networkIp);
    WriteConfigValue(QStringLiteral("./translations/user.ini"), QStringLiteral("PORT"), networkPort);
}

void NetWorkDialog::changeEvent(QEvent *event)
{
    // The open dialog keeps the texts it was built with.
    if (event->type() == QEvent::LanguageChange)
        return;
    QDialog::changeEvent(event);
}
