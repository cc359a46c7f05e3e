#include "dabout.h"

#include "globals.h"
#include "ui_dabout.h"

DAbout::DAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DAbout)
{
    // Window flags first: changed on a built form, they make the dialog a
    // new window and polish all of its widgets again.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    const QString text = QCoreApplication::translate("QLabel", "版本：") + appVersion + QStringLiteral("\n\n")
                         + QCoreApplication::translate("QLabel", "型号：") + appTitle + QStringLiteral("\n\n")
                         + QCoreApplication::translate("QLabel", "日期：") + buildDate;
    ui->textBrowser->setPlainText(text);
}

DAbout::~DAbout()
{
    delete ui;
}
