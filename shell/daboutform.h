/*
 * Builds the about dialog's form: one text browser with a 12-point font, a transparent background
 * and no border, placed in a vertical layout. setupUi creates and names the widgets, then
 * retranslateUi sets the window title, and connectSlotsByName wires up any of the dialog's slots
 * that follow the on_<object>_<signal> naming.
 */
#ifndef DABOUTFORM_H
#define DABOUTFORM_H

#include <QApplication>
#include <QDialog>
#include <QTextBrowser>
#include <QVBoxLayout>

class Ui_DAbout
{
public:
    QVBoxLayout *verticalLayout;
    QTextBrowser *textBrowser;

    void setupUi(QDialog *DAbout)
    {
        if (DAbout->objectName().isEmpty())
            DAbout->setObjectName(QString::fromUtf8("DAbout"));
        // Equal minimum and maximum sizes hold the dialog at 255 by 120 unless setFixedSize later
        // changes it.
        DAbout->resize(255, 120);
        DAbout->setMinimumSize(QSize(255, 120));
        DAbout->setMaximumSize(QSize(255, 120));
        verticalLayout = new QVBoxLayout(DAbout);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        textBrowser = new QTextBrowser(DAbout);
        textBrowser->setObjectName(QString::fromUtf8("textBrowser"));
        QFont font;
        font.setPointSize(12);
        font.setBold(false);
        font.setWeight(50);
        font.setKerning(true);
        textBrowser->setFont(font);
        textBrowser->setStyleSheet(QString::fromUtf8("background-color: rgba(255, 255, 255,0);border:0px;"));
        verticalLayout->addWidget(textBrowser);

        retranslateUi(DAbout);

        QMetaObject::connectSlotsByName(DAbout);
    }

    void retranslateUi(QDialog *DAbout)
    {
        DAbout->setWindowTitle(QCoreApplication::translate("DAbout", "Dialog", nullptr));
    }
};

namespace Ui {
class DAbout : public Ui_DAbout {};
} // namespace Ui

#endif // DABOUTFORM_H
