#ifndef LOADFXMODEFORM_H
#define LOADFXMODEFORM_H

// Widget tree of the effect preset dialog: two framed groups of 4 x 5 preset
// buttons (factory presets above, user presets below) and the import button.
// Written by hand: the forty buttons are alike, so one routine builds them
// from a table (loadfxmodeform.cpp). Each member points to the object of the
// same name; nothing here owns anything.

#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

class Ui_LoadFxMode
{
public:
    QVBoxLayout *verticalLayout_4;
    QGroupBox *groupBox_2;
    QVBoxLayout *verticalLayout_3;
    QHBoxLayout *horizontalLayout_5;
    QPushButton *Pre_Room_1, *Pre_Room2, *Pre_Small_Room_1, *Pre_Small_Room_2, *Pre_Big_Room;
    QHBoxLayout *horizontalLayout_6;
    QPushButton *Pre_Hall_1, *Pre_Hall_2, *Pre_Hall3, *Pre_Rev_Delay_1, *Pre_Rev_Delay_2;
    QHBoxLayout *horizontalLayout_7;
    QPushButton *Pre_Rev_Delay_3, *Pre_Rev_Delay_4, *Pre_Rev_Delay_5, *Pre_Rev_Delay_6, *Pre_S_Delay_Rev_1;
    QHBoxLayout *horizontalLayout_8;
    QPushButton *Pre_S_Delay_Rev_2, *Pre_S_Delay_Rev_3, *Pre_Professional, *Pre_Strength, *Pre_Meeting;
    QGroupBox *groupBox;
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QPushButton *Mode1, *Mode2, *Mode3, *Mode4, *Mode5;
    QHBoxLayout *horizontalLayout_2;
    QPushButton *Mode6, *Mode7, *Mode8, *Mode9, *Mode10;
    QHBoxLayout *horizontalLayout_3;
    QPushButton *Mode11, *Mode12, *Mode13, *Mode14, *Mode15;
    QHBoxLayout *horizontalLayout_4;
    QPushButton *Mode16, *Mode17, *Mode18, *Mode19, *Mode20;
    QWidget *Ch4_BtnWidget_9;
    QVBoxLayout *verticalLayout_2;
    QPushButton *Mode_PC;

    void setupUi(QDialog *LoadFxMode);
    void retranslateUi(QDialog *LoadFxMode);
};

namespace Ui {
class LoadFxMode : public Ui_LoadFxMode
{
};
} // namespace Ui

#endif // LOADFXMODEFORM_H
