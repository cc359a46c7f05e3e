#include "dabout.h"

#include "globals.h"
#include "ui_dabout.h"

DAbout::DAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DAbout)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QString text = QCoreApplication::translate("QLabel", "版本：") + appVersion + QStringLiteral("\n\n")
                         + QCoreApplication::translate("QLabel", "型号：") + appTitle + QStringLiteral("\n\n")
                         + QCoreApplication::translate("QLabel", "日期：") + buildDate;
    ui->textBrowser->setPlainText(text);
}

DAbout::~DAbout()
{
    delete ui;
}
