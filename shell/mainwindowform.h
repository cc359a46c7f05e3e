/*
 * Builds the main window's widgets in code. setupUi creates every action, a central grid holding
 * the TitelAllLevel bar in row 0 above an empty host widget in row 1, the menu bar with its nested
 * submenus, and the status bar. It then calls retranslateUi for all visible texts and connects
 * slots by object name. Every pointer member stays unset until setupUi runs, so setupUi must come
 * first and run once. All created objects are parented to the window or its children, so Qt
 * deletes them with the window and Ui_MainWindow owns nothing itself.
 */
#ifndef MAINWINDOWFORM_H
#define MAINWINDOWFORM_H

// The main window's form: menu bar, the 48-meter level bar above the page
// host, and the status bar. Written by hand in the shape of a generated form.

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>

#include "titelalllevel.h"

class Ui_MainWindow
{
public:
    // Plain pointers into the window's object tree. They are not initialised before setupUi, so
    // reading them earlier is undefined.
    QAction *action_C;
    QAction *action_D;
    QAction *action_E;
    QAction *action_load;
    QAction *action_Save;
    QAction *action_network;
    QAction *action_MP3_P;
    QAction *action_USB_P;
    QAction *action_MP3_R;
    QAction *action_USB_R;
    QAction *action_FX1;
    QAction *action_FX2;
    QAction *action_FX1_FX2;
    QAction *action_FX3;
    QAction *action_FX4;
    QAction *action_FX3_FX4;
    QAction *action_SUB1;
    QAction *action_SUB2;
    QAction *action_SUB3;
    QAction *action_SUB4;
    QAction *action_AUX1;
    QAction *action_AUX2;
    QAction *action_AUX3;
    QAction *action_AUX4;
    QAction *action_AUX5_6;
    QAction *action_Select;
    QAction *action_Param;
    QAction *action_Chinese;
    QAction *action_English;
    QAction *action_about;
    QWidget *centralwidget;
    QGridLayout *gridLayout;
    TitelAllLevel *widget_titelLevel;
    QWidget *widget_mainView;
    QMenuBar *menubar;
    QMenu *menu_device;
    QMenu *menu_LoadSave;
    QMenu *menu_System;
    QMenu *menu_playDevice;
    QMenu *menu_RecordDevice;
    QMenu *menu_FootSW;
    QMenu *menu_FootSW_2;
    QMenu *menu_MixEdit;
    QMenu *menu_interface;
    QMenu *menu_help;
    QMenu *menu_language;
    QStatusBar *statusbar;

    void setupUi(QMainWindow *MainWindow)
    {
        // A name the caller has already set is kept; only an unnamed window gets "MainWindow".
        if (MainWindow->objectName().isEmpty())
            MainWindow->setObjectName(QString::fromUtf8("MainWindow"));
        // The minimum equals the starting size, so the window can be enlarged but never shrunk
        // below 1050 by 700.
        MainWindow->resize(1050, 700);
        MainWindow->setMinimumSize(QSize(1050, 700));
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        MainWindow->setSizePolicy(policy);
        MainWindow->setFocusPolicy(Qt::WheelFocus);
        // Set on the window, these rules cascade to every descendant. The first rule matches the
        // central widget only through the object name given further down, so renaming that widget
        // loses the black background.
        MainWindow->setStyleSheet(QString::fromUtf8(
            "QWidget#centralwidget{background-color: rgb(0, 0, 0);color: rgb(255, 255, 255);}\n"
            "QMenuBar{spacing:8px;background-color:rgb(40,40,40);color:white;border-bottom:1px solid rgb(80,80,80);}\n"
            "QMenuBar::item{spacing:3px;padding:1px 4px;background:transparent;border-radius:0px;}\n"
            "QMenuBar::item:selected,QMenuBar::item:pressed{background:rgb(106, 95, 92);color:white;}\n"
            "QStatusBar{background-color:rgb(40,40,40);border-top:1px solid rgb(80,80,80);}\n"
            "QStatusBar::item{spacing:10px;padding:1px 10px;background:transparent;border-radius:0px;}\n"
            "QLineEdit,QDoubleSpinBox{border:1px solid rgb(194, 194, 194);border-radius:2px;}\n"
            "QLineEdit:hover,QLineEdit:focus,QDoubleSpinBox:hover,QDoubleSpinBox:focus{border:1px solid rgb(0, 179, 255);}\n"
            "QMenu{background-color:rgb(40, 40, 40);border:1px solid rgb(80,80,80);color:white;}\n"
            "QMenu::item{padding:2px 25px 2px 20px;border:1px solid transparent;}\n"
            "QMenu::item:!enabled{color:rgb(80,80,80);}\n"
            "QMenu::item:selected{background-color:rgb(106, 95, 92);}\n"
            "QMenu::separator{height:2px;background:lightblue;margin-left:10px;margin-right:5px;}\n"
            "QMenu::indicator{width:13px;height:13px;}"));

        // Each action is parented to the window so Qt deletes it with the window. Only the
        // checkable ones toggle a check mark when triggered.
        auto action = [MainWindow](const char *name, bool checkable) {
            QAction *a = new QAction(MainWindow);
            a->setObjectName(QString::fromUtf8(name));
            a->setCheckable(checkable);
            return a;
        };
        // The object names repeat the member names because connectSlotsByName matches slots of the
        // form on_<objectName>_<signal> against them.
        action_C = action("action_C", false);
        action_D = action("action_D", false);
        action_E = action("action_E", false);
        action_load = action("action_load", false);
        action_Save = action("action_Save", false);
        action_network = action("action_network", false);
        action_MP3_P = action("action_MP3_P", true);
        action_USB_P = action("action_USB_P", true);
        action_MP3_R = action("action_MP3_R", true);
        action_USB_R = action("action_USB_R", true);
        action_FX1 = action("action_FX1", true);
        action_FX2 = action("action_FX2", true);
        action_FX1_FX2 = action("action_FX1_FX2", true);
        action_FX3 = action("action_FX3", true);
        action_FX4 = action("action_FX4", true);
        action_FX3_FX4 = action("action_FX3_FX4", true);
        action_SUB1 = action("action_SUB1", true);
        action_SUB2 = action("action_SUB2", true);
        action_SUB3 = action("action_SUB3", true);
        action_SUB4 = action("action_SUB4", true);
        action_AUX1 = action("action_AUX1", true);
        action_AUX2 = action("action_AUX2", true);
        action_AUX3 = action("action_AUX3", true);
        action_AUX4 = action("action_AUX4", true);
        action_AUX5_6 = action("action_AUX5_6", true);
        action_Select = action("action_Select", false);
        action_Param = action("action_Param", false);
        action_Chinese = action("action_Chinese", true);
        action_English = action("action_English", true);
        action_about = action("action_about", false);

        centralwidget = new QWidget(MainWindow);
        centralwidget->setObjectName(QString::fromUtf8("centralwidget"));
        // Zero spacing and zero margins let the level bar and the page host touch each other and
        // the window edges.
        gridLayout = new QGridLayout(centralwidget);
        gridLayout->setSpacing(0);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        widget_titelLevel = new TitelAllLevel(centralwidget);
        widget_titelLevel->setObjectName(QString::fromUtf8("widget_titelLevel"));
        gridLayout->addWidget(widget_titelLevel, 0, 0, 1, 1);
        widget_mainView = new QWidget(centralwidget);
        widget_mainView->setObjectName(QString::fromUtf8("widget_mainView"));
        gridLayout->addWidget(widget_mainView, 1, 0, 1, 1);
        // Extra height is shared between the rows in the ratio 1 to 6, as far as each widget's
        // size limits allow. For example, 560 spare pixels give about 80 to the level bar and 480
        // to the page host.
        gridLayout->setRowStretch(0, 1);
        gridLayout->setRowStretch(1, 6);
        MainWindow->setCentralWidget(centralwidget);

        menubar = new QMenuBar(MainWindow);
        menubar->setObjectName(QString::fromUtf8("menubar"));
        menubar->setGeometry(QRect(0, 0, 1050, 20));
        // Top menus take the menu bar as parent and submenus take their parent menu, so each menu
        // is deleted with the menu that holds it.
        auto menu = [](QWidget *parent, const char *name) {
            QMenu *m = new QMenu(parent);
            m->setObjectName(QString::fromUtf8(name));
            return m;
        };
        menu_device = menu(menubar, "menu_device");
        // This sheet replaces the window's QMenu rules for this menu. It draws no top border, so
        // the menu joins the bar seamlessly, and it has no rule for disabled items.
        menu_device->setStyleSheet(QString::fromUtf8(
            "QMenu{background-color:rgb(40, 40, 40);border-bottom:1px solid rgb(80,80,80);"
            "border-right:1px solid rgb(80,80,80);border-left:1px solid rgb(80,80,80);color:white;}\n"
            "QMenu::item{padding:2px 25px 2px 20px;border:1px solid transparent;}\n"
            "QMenu::item:selected{background-color:rgb(106, 95, 92);}\n"
            "QMenu::separator{height:2px;background:lightblue;margin-left:10px;margin-right:5px;}\n"
            "QMenu::indicator{width:13px;height:13px;}"));
        menu_LoadSave = menu(menubar, "menu_LoadSave");
        menu_System = menu(menubar, "menu_System");
        menu_playDevice = menu(menu_System, "menu_playDevice");
        menu_RecordDevice = menu(menu_System, "menu_RecordDevice");
        menu_FootSW = menu(menu_System, "menu_FootSW");
        menu_FootSW_2 = menu(menu_System, "menu_FootSW_2");
        menu_MixEdit = menu(menu_System, "menu_MixEdit");
        menu_interface = menu(menubar, "menu_interface");
        // An empty sheet leaves the window-wide QMenu rules in force for this menu.
        menu_interface->setStyleSheet(QString());
        menu_help = menu(menubar, "menu_help");
        menu_language = menu(menu_help, "menu_language");
        MainWindow->setMenuBar(menubar);

        statusbar = new QStatusBar(MainWindow);
        statusbar->setObjectName(QString::fromUtf8("statusbar"));
        MainWindow->setStatusBar(statusbar);

        // The order of addAction calls fixes the left-to-right order in the bar and the
        // top-to-bottom order inside each menu. A submenu appears through its menuAction().
        menubar->addAction(menu_device->menuAction());
        menubar->addAction(menu_LoadSave->menuAction());
        menubar->addAction(menu_System->menuAction());
        menubar->addAction(menu_interface->menuAction());
        menubar->addAction(menu_help->menuAction());
        menu_device->addAction(action_C);
        menu_device->addAction(action_D);
        menu_device->addAction(action_E);
        menu_LoadSave->addAction(action_load);
        menu_LoadSave->addAction(action_Save);
        menu_System->addAction(action_network);
        menu_System->addAction(menu_playDevice->menuAction());
        menu_System->addAction(menu_RecordDevice->menuAction());
        menu_System->addAction(menu_FootSW->menuAction());
        menu_System->addAction(menu_FootSW_2->menuAction());
        menu_System->addAction(menu_MixEdit->menuAction());
        menu_playDevice->addAction(action_MP3_P);
        menu_playDevice->addAction(action_USB_P);
        menu_RecordDevice->addAction(action_MP3_R);
        menu_RecordDevice->addAction(action_USB_R);
        menu_FootSW->addAction(action_FX1);
        menu_FootSW->addAction(action_FX2);
        menu_FootSW->addAction(action_FX1_FX2);
        menu_FootSW_2->addAction(action_FX3);
        menu_FootSW_2->addAction(action_FX4);
        menu_FootSW_2->addAction(action_FX3_FX4);
        menu_MixEdit->addAction(action_SUB1);
        menu_MixEdit->addAction(action_SUB2);
        menu_MixEdit->addAction(action_SUB3);
        menu_MixEdit->addAction(action_SUB4);
        menu_MixEdit->addAction(action_AUX1);
        menu_MixEdit->addAction(action_AUX2);
        menu_MixEdit->addAction(action_AUX3);
        menu_MixEdit->addAction(action_AUX4);
        menu_MixEdit->addAction(action_AUX5_6);
        menu_interface->addAction(action_Select);
        menu_interface->addAction(action_Param);
        menu_help->addAction(menu_language->menuAction());
        menu_help->addAction(action_about);
        menu_language->addAction(action_Chinese);
        menu_language->addAction(action_English);

        // Runs only after every action and menu exists, because retranslateUi dereferences all of
        // them.
        retranslateUi(MainWindow);

        // Comes last so that every child already carries the object name its slot name depends on.
        QMetaObject::connectSlotsByName(MainWindow);
    }

    // Can be called again at any time, for example after a translator is installed. Each text goes
    // through translate with the "MainWindow" context: a loaded translation replaces the source
    // string, and without one the source string itself is shown.
    void retranslateUi(QMainWindow *MainWindow)
    {
        // Only a placeholder title; the window's own code sets its title again later.
        MainWindow->setWindowTitle(QCoreApplication::translate("MainWindow", "MainWindow", nullptr));
        action_C->setText(QCoreApplication::translate("MainWindow", "连接", nullptr));
        action_D->setText(QCoreApplication::translate("MainWindow", "断开", nullptr));
        // The ampersand marks the next letter as the keyboard mnemonic and is not drawn. The same
        // applies to the menu titles below.
        action_E->setText(QCoreApplication::translate("MainWindow", "退出(&E)", nullptr));
        action_load->setText(QCoreApplication::translate("MainWindow", "模式调用", nullptr));
        action_Save->setText(QCoreApplication::translate("MainWindow", "模式保存", nullptr));
        // Save is the only action given a tooltip.
        action_Save->setToolTip(QCoreApplication::translate("MainWindow", "模式保存", nullptr));
        action_network->setText(QCoreApplication::translate("MainWindow", "网络设置", nullptr));
        action_MP3_P->setText(QCoreApplication::translate("MainWindow", "MP3", nullptr));
        action_USB_P->setText(QCoreApplication::translate("MainWindow", "USB", nullptr));
        // The record menu's MP3 and USB entries are separate actions from the play menu's entries,
        // so their check states are independent even though their texts are the same.
        action_MP3_R->setText(QCoreApplication::translate("MainWindow", "MP3", nullptr));
        action_USB_R->setText(QCoreApplication::translate("MainWindow", "USB", nullptr));
        action_FX1->setText(QCoreApplication::translate("MainWindow", "Fx1", nullptr));
        action_FX2->setText(QCoreApplication::translate("MainWindow", "Fx2", nullptr));
        action_FX1_FX2->setText(QCoreApplication::translate("MainWindow", "Fx1+Fx2", nullptr));
        action_FX3->setText(QCoreApplication::translate("MainWindow", "Fx3", nullptr));
        action_FX4->setText(QCoreApplication::translate("MainWindow", "Fx4", nullptr));
        action_FX3_FX4->setText(QCoreApplication::translate("MainWindow", "Fx3+Fx4", nullptr));
        action_SUB1->setText(QCoreApplication::translate("MainWindow", "SUB1", nullptr));
        action_SUB2->setText(QCoreApplication::translate("MainWindow", "SUB2", nullptr));
        action_SUB3->setText(QCoreApplication::translate("MainWindow", "SUB3", nullptr));
        action_SUB4->setText(QCoreApplication::translate("MainWindow", "SUB4", nullptr));
        action_AUX1->setText(QCoreApplication::translate("MainWindow", "AUX1", nullptr));
        action_AUX2->setText(QCoreApplication::translate("MainWindow", "AUX2", nullptr));
        action_AUX3->setText(QCoreApplication::translate("MainWindow", "AUX3", nullptr));
        action_AUX4->setText(QCoreApplication::translate("MainWindow", "AUX4", nullptr));
        action_AUX5_6->setText(QCoreApplication::translate("MainWindow", "AUX5/6", nullptr));
        action_Select->setText(QCoreApplication::translate("MainWindow", "选择界面", nullptr));
        action_Param->setText(QCoreApplication::translate("MainWindow", "参数界面", nullptr));
        action_Chinese->setText(QCoreApplication::translate("MainWindow", "中文", nullptr));
        action_English->setText(QCoreApplication::translate("MainWindow", "英文", nullptr));
        action_about->setText(QCoreApplication::translate("MainWindow", "关于", nullptr));
        menu_device->setTitle(QCoreApplication::translate("MainWindow", "控制(&C)", nullptr));
        menu_LoadSave->setTitle(QCoreApplication::translate("MainWindow", "保存/调用(&M)", nullptr));
        menu_System->setTitle(QCoreApplication::translate("MainWindow", "系统设定(&S)", nullptr));
        menu_playDevice->setTitle(QCoreApplication::translate("MainWindow", "播放设备", nullptr));
        menu_RecordDevice->setTitle(QCoreApplication::translate("MainWindow", "录音设备", nullptr));
        menu_FootSW->setTitle(QCoreApplication::translate("MainWindow", "脚踏开关", nullptr));
        menu_FootSW_2->setTitle(QCoreApplication::translate("MainWindow", "脚踏开关2", nullptr));
        menu_MixEdit->setTitle(QCoreApplication::translate("MainWindow", "混合编辑", nullptr));
        menu_interface->setTitle(QCoreApplication::translate("MainWindow", "界面(&I)", nullptr));
        menu_help->setTitle(QCoreApplication::translate("MainWindow", "帮助(&H)", nullptr));
        menu_language->setTitle(QCoreApplication::translate("MainWindow", "语言", nullptr));
    }
};

namespace Ui {
// An empty subclass that gives the form the conventional Ui::MainWindow name without adding
// anything.
class MainWindow : public Ui_MainWindow {};
} // namespace Ui

#endif // MAINWINDOWFORM_H
