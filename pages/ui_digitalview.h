/*
 * Declares the pointers to every widget and layout of the digital input page, grouped by page
 * section: the title row and top bar, the EQ with its cut filters and five bands, the aux sends
 * and the compressor. setupUi creates the objects and stores them in these members, and
 * retranslateUi sets their texts, so every pointer is unset until setupUi has run. The texts
 * member is private, kept for the form's own use. Ui::DigitalView only renames the class for the
 * page code.
 */
#ifndef UI_DIGITALVIEW_H
#define UI_DIGITALVIEW_H

// Widget tree of the digital input page. Written by hand: the sections it
// shares with the other input forms are built by InputFormParts from tables
// of this form's names (ui_digitalview.cpp). Each member points to the object
// of the same name; nothing here owns anything.

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "doubleslider.h"
#include "dslider.h"
#include "formkit.h"

// The members have no initialisers, so reading any of them before setupUi is undefined.
class Ui_DigitalView
{
public:
    // Page, title row and top bar (pan and the routing strip).
    QVBoxLayout *verticalLayout_3;
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout;
    QFrame *line_3, *line_4, *line_5;
    QLabel *label_title;
    QVBoxLayout *verticalLayout_2;
    QFrame *line_6, *line_7, *line_8;
    // The top bar under the title row.
    QFrame *frame;
    QHBoxLayout *horizontalLayout_8;
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_T_PAN, *label_PAN;
    DSlider *horizontalSlider_Pan;
    QFrame *frame_send_2;
    QHBoxLayout *horizontalLayout_11;
    // Six routing buttons: L, R and sub groups 1 to 4.
    QToolButton *toolButton_to_L, *toolButton_to_R, *toolButton_to_SUB1, *toolButton_to_SUB2, *toolButton_to_SUB3,
        *toolButton_to_SUB4;
    QScrollArea *scrollArea;
    // The widget inside scrollArea that holds the EQ, send and compressor sections side by side.
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // EQ: cut filters, then the five bands.
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label_EQ_T;
    QToolButton *toolButton_eq_sw;
    QVBoxLayout *verticalLayout_16;
    QHBoxLayout *horizontalLayout_21;
    QLabel *label_HPF_T, *label_LCut;
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QVBoxLayout *verticalLayout_17;
    QHBoxLayout *horizontalLayout_22;
    QLabel *label_LPF_T, *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QHBoxLayout *horizontalLayout_23;
    QVBoxLayout *verticalLayout_14;
    QLabel *label_GAIN_T, *label_FREQ_T, *label_Q_T;
    // One frame per EQ band, frame_EQ1 for band 1 through frame_EQ5 for band 5.
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    QHBoxLayout *horizontalLayout_17, *horizontalLayout_5, *horizontalLayout_6, *horizontalLayout_20,
        *horizontalLayout_25;
    QVBoxLayout *verticalLayout_7, *verticalLayout_8, *verticalLayout_9, *verticalLayout_10, *verticalLayout_12;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_22;
    QHBoxLayout *horizontalLayout_7, *horizontalLayout_4, *horizontalLayout_28, *horizontalLayout_29;
    // Pass and ls buttons exist only for bands 1 and 5; bands 2 to 4 have none.
    QToolButton *toolButton_pass1, *toolButton_ls1, *toolButton_pass5, *toolButton_ls5;
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4, *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4, *doubleSpinBox_Q5;
    // The gain sliders are DoubleSlider while every other slider on the page is DSlider.
    DoubleSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5;

    // Aux sends.
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_35;
    QLabel *label_SEND_T;
    QHBoxLayout *horizontalLayout_38;
    QVBoxLayout *verticalLayout_36, *verticalLayout_41;
    QVBoxLayout *verticalLayout_39, *verticalLayout_40, *verticalLayout_42, *verticalLayout_43, *verticalLayout_44;
    QHBoxLayout *horizontalLayout_41, *horizontalLayout_42, *horizontalLayout_43, *horizontalLayout_44,
        *horizontalLayout_45;
    // Five caption labels for the five send columns; the fifth keeps its name label_AUX5_6_T.
    QLabel *label_AUX1_T, *label_AUX2_T, *label_AUX3_T, *label_AUX4_T, *label_AUX5_6_T;
    QLabel *label_AUX1_VOL, *label_AUX2_VOL, *label_AUX3_VOL, *label_AUX4_VOL, *label_AUX5_VOL;
    QToolButton *toolButton_auxiliary_Fader1, *toolButton_auxiliary_Fader2, *toolButton_auxiliary_Fader3,
        *toolButton_auxiliary_Fader4, *toolButton_auxiliary_Fader5;
    // The five send level sliders, one per column, with label_AUX1_VOL to label_AUX5_VOL as their
    // read-outs.
    DSlider *horizontalSlider_AUX1_VOL_SEND, *horizontalSlider_AUX2_VOL_SEND, *horizontalSlider_AUX3_VOL_SEND,
        *horizontalSlider_AUX4_VOL_SEND, *horizontalSlider_AUX5_VOL_SEND;

    // Compressor.
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_23;
    QHBoxLayout *horizontalLayout_26;
    QLabel *label_COMP_T;
    QToolButton *toolButton_comp_sw;
    QVBoxLayout *verticalLayout_19, *verticalLayout_20, *verticalLayout_21, *verticalLayout_22;
    QHBoxLayout *horizontalLayout_13, *horizontalLayout_14, *horizontalLayout_15, *horizontalLayout_16;
    QLabel *label_Attack_T, *label_Release_T, *label_Limit_T, *label_Ratio_T;
    QLabel *label_Start_time, *label_release, *label_Limiter, *label_ratio;
    // The four compressor sliders, each paired with the read-out named before it in the line
    // above.
    DSlider *horizontalSlider_Start_time, *horizontalSlider_release, *horizontalSlider_Limiter, *horizontalSlider_ratio;

    // Fills every member above under the given page; must precede retranslateUi.
    void setupUi(QWidget *DigitalView);
    void retranslateUi(QWidget *DigitalView);

private:
    // Passed to the FormKit builders so texts set during setup can be set again later.
    FormKit::Texts texts;
};

namespace Ui {
// Adds nothing to Ui_DigitalView; it only gives the form its usual Ui:: name.
class DigitalView : public Ui_DigitalView
{
};
} // namespace Ui

#endif // UI_DIGITALVIEW_H
