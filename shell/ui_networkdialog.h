/*
 * Builds the network dialog: an address row and a port row, each a small caption beside a larger
 * centred line edit, above OK and Cancel buttons. setupUi creates and lays out the widgets, sets
 * the texts through retranslateUi, then wires the buttons to the dialog's accept and reject.
 */
#ifndef UI_NETWORKDIALOG_H
#define UI_NETWORKDIALOG_H

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Least form of the network dialog; the address editor with its octet fields
// replaces the plain line edit when it is built.
class Ui_NetWorkDialog
{
public:
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QLabel *label_T_IP;
    QLineEdit *lineEdit_net;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label_T_PORT;
    QLineEdit *lineEdit_num;
    QDialogButtonBox *buttonBox;

    void setupUi(QDialog *NetWorkDialog)
    {
        if (NetWorkDialog->objectName().isEmpty())
            NetWorkDialog->setObjectName(QString::fromUtf8("NetWorkDialog"));
        // Equal minimum and maximum sizes fix the dialog at 255x120, so it cannot be resized.
        NetWorkDialog->resize(255, 120);
        NetWorkDialog->setMinimumSize(QSize(255, 120));
        NetWorkDialog->setMaximumSize(QSize(255, 120));
        // Both captions take the 9 pt font and both edits the 12 pt one.
        QFont small;
        small.setPointSize(9);
        QFont large;
        large.setPointSize(12);
        verticalLayout = new QVBoxLayout(NetWorkDialog);
        horizontalLayout = new QHBoxLayout();
        label_T_IP = new QLabel(NetWorkDialog);
        label_T_IP->setObjectName(QString::fromUtf8("label_T_IP"));
        label_T_IP->setFont(small);
        horizontalLayout->addWidget(label_T_IP);
        lineEdit_net = new QLineEdit(NetWorkDialog);
        lineEdit_net->setObjectName(QString::fromUtf8("lineEdit_net"));
        lineEdit_net->setFont(large);
        // The address row is added before the port row, so it appears above it.
        lineEdit_net->setAlignment(Qt::AlignCenter);
        horizontalLayout->addWidget(lineEdit_net);
        verticalLayout->addLayout(horizontalLayout);
        horizontalLayout_2 = new QHBoxLayout();
        label_T_PORT = new QLabel(NetWorkDialog);
        label_T_PORT->setObjectName(QString::fromUtf8("label_T_PORT"));
        label_T_PORT->setFont(small);
        horizontalLayout_2->addWidget(label_T_PORT);
        lineEdit_num = new QLineEdit(NetWorkDialog);
        lineEdit_num->setObjectName(QString::fromUtf8("lineEdit_num"));
        lineEdit_num->setFont(large);
        // The port field takes at most six characters.
        lineEdit_num->setMaxLength(6);
        lineEdit_num->setAlignment(Qt::AlignCenter);
        horizontalLayout_2->addWidget(lineEdit_num);
        verticalLayout->addLayout(horizontalLayout_2);
        buttonBox = new QDialogButtonBox(NetWorkDialog);
        buttonBox->setObjectName(QString::fromUtf8("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
        verticalLayout->addWidget(buttonBox);

        retranslateUi(NetWorkDialog);
        // String-based SIGNAL/SLOT connections are resolved at run time: OK closes the dialog with
        // Accepted, Cancel with Rejected.
        QObject::connect(buttonBox, SIGNAL(accepted()), NetWorkDialog, SLOT(accept()));
        QObject::connect(buttonBox, SIGNAL(rejected()), NetWorkDialog, SLOT(reject()));

        QMetaObject::connectSlotsByName(NetWorkDialog);
    }

    // Sets the window title and both captions in the "NetWorkDialog" translation context; the
    // edits and buttons keep their own texts.
    void retranslateUi(QDialog *NetWorkDialog)
    {
        NetWorkDialog->setWindowTitle(QCoreApplication::translate("NetWorkDialog", "网络设置", nullptr));
        label_T_IP->setText(QCoreApplication::translate("NetWorkDialog", "连接目标ID地址：", nullptr));
        label_T_PORT->setText(QCoreApplication::translate("NetWorkDialog", "连接目标端口号：", nullptr));
    }
};

namespace Ui {
class NetWorkDialog : public Ui_NetWorkDialog {};
} // namespace Ui

#endif // UI_NETWORKDIALOG_H
