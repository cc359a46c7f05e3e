/*
 * Declares the widget tree of the stereo input page as a class of bare pointers, grouped by
 * section: page, title row and top bar, then channel gain and pan, EQ with cut filters and five
 * bands, aux sends, gate and compressor. setupUi and retranslateUi both take the page widget.
 * Ui::StereoView adds nothing of its own; it only gives the class its namespaced name. The only
 * non-pointer member is a private FormKit::Texts.
 */
#ifndef UI_STEREOVIEW_H
#define UI_STEREOVIEW_H

// Widget tree of the stereo input page. Written by hand: the sections it
// shares with the other input forms are built by InputFormParts from tables
// of this form's names (ui_stereoview.cpp). Each member points to the object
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

// Has no constructor and no member initialisers, so every pointer is indeterminate until setupUi
// runs; nothing may read a member before that call.
class Ui_StereoView
{
public:
    // Page, title row and top bar.
    QVBoxLayout *verticalLayout_24;
    QHBoxLayout *horizontalLayout_8;
    QVBoxLayout *verticalLayout_2;
    QFrame *line_3, *line_4, *line_5;
    QLabel *label_title;
    QVBoxLayout *verticalLayout_12;
    QFrame *line_6, *line_7, *line_8;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_25;
    QToolButton *toolButton_48V;
    QFrame *frame_3;
    QHBoxLayout *horizontalLayout_10;
    // One button per destination the names give: L, R and SUB1 to SUB4.
    QToolButton *toolButton_to_L, *toolButton_to_R, *toolButton_to_SUB1, *toolButton_to_SUB2, *toolButton_to_SUB3,
        *toolButton_to_SUB4;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // Channel: gain and pan.
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_3;
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QLabel *label_T_GAIN_2, *label_Gain;
    DSlider *horizontalSlider_Gain;
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_T_PAN, *label_PAN;
    DSlider *horizontalSlider_Pan;

    // EQ: cut filters, then the five bands.
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QVBoxLayout *verticalLayout_16;
    QHBoxLayout *horizontalLayout_21;
    QLabel *label_T_HPF, *label_LCut;
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QVBoxLayout *verticalLayout_17;
    QHBoxLayout *horizontalLayout_22;
    QLabel *label_T_LPF, *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QHBoxLayout *horizontalLayout_23;
    QVBoxLayout *verticalLayout_14;
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;
    // Band members carry the band number 1 to 5 in their suffix; lists without numbers, such as
    // these layouts and label_18 to label_31, are declared in the same order as these frames.
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    QHBoxLayout *horizontalLayout_17, *horizontalLayout_5, *horizontalLayout_6, *horizontalLayout_20,
        *horizontalLayout_40;
    QVBoxLayout *verticalLayout_7, *verticalLayout_8, *verticalLayout_9, *verticalLayout_10, *verticalLayout_29;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_31;
    QHBoxLayout *horizontalLayout_7, *horizontalLayout_4, *horizontalLayout_41, *horizontalLayout_42;
    // Only bands 1 and 5 have the pass and ls buttons; bands 2 to 4 have none.
    QToolButton *toolButton_pass1, *toolButton_ls1, *toolButton_pass5, *toolButton_ls5;
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4, *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4, *doubleSpinBox_Q5;
    // The band gain sliders are DoubleSlider, while every other slider on the page is a DSlider.
    DoubleSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5;

    // Aux sends.
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_35;
    QLabel *label_T_SEND;
    QHBoxLayout *horizontalLayout_37;
    QVBoxLayout *verticalLayout_13, *verticalLayout_30;
    QVBoxLayout *verticalLayout_27, *verticalLayout_28, *verticalLayout_31, *verticalLayout_32, *verticalLayout_33;
    QHBoxLayout *horizontalLayout_30, *horizontalLayout_31, *horizontalLayout_33, *horizontalLayout_34,
        *horizontalLayout_35;
    // label_T_AUX5_6 takes the fifth place, beside the AUX5 members of the lists below.
    QLabel *label_T_AUX1, *label_T_AUX2, *label_T_AUX3, *label_T_AUX4, *label_T_AUX5_6;
    QLabel *label_AUX1_VOL, *label_AUX2_VOL, *label_AUX3_VOL, *label_AUX4_VOL, *label_AUX5_VOL;
    QToolButton *toolButton_auxiliary_Fader1, *toolButton_auxiliary_Fader2, *toolButton_auxiliary_Fader3,
        *toolButton_auxiliary_Fader4, *toolButton_auxiliary_Fader5;
    DSlider *horizontalSlider_AUX1_VOL_SEND, *horizontalSlider_AUX2_VOL_SEND, *horizontalSlider_AUX3_VOL_SEND,
        *horizontalSlider_AUX4_VOL_SEND, *horizontalSlider_AUX5_VOL_SEND;

    // Gate.
    QFrame *frame_Gate;
    QVBoxLayout *verticalLayout_26;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_GATE;
    QToolButton *toolButton_gate_sw;
    QVBoxLayout *verticalLayout_34, *verticalLayout_36, *verticalLayout_37, *verticalLayout_38;
    QHBoxLayout *horizontalLayout_32, *horizontalLayout_36, *horizontalLayout_38, *horizontalLayout_39;
    // The gate's title, value and slider lists are declared in the same row order; the
    // compressor's lists below follow the same pattern.
    QLabel *label_T_ATTACK_2, *label_T_RELEASE_2, *label_T_LIMIT_2, *label_T_HOLD;
    QLabel *label_Start_time_Gate, *label_release_Gate, *label_Limiter_Gate, *label_Hold;
    DSlider *horizontalSlider_Start_time_Gate, *horizontalSlider_release_Gate, *horizontalSlider_Limiter_Gate,
        *horizontalSlider_Hold;

    // Compressor.
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_23;
    QHBoxLayout *horizontalLayout_26;
    QLabel *label_T_COMP;
    QToolButton *toolButton_comp_sw;
    QVBoxLayout *verticalLayout_19, *verticalLayout_20, *verticalLayout_21, *verticalLayout_22;
    QHBoxLayout *horizontalLayout_13, *horizontalLayout_14, *horizontalLayout_15, *horizontalLayout_16;
    QLabel *label_T_ATTACK, *label_T_RELEASE, *label_T_LIMIT, *label_T_RATIO;
    QLabel *label_Start_time, *label_release, *label_Limiter, *label_ratio;
    DSlider *horizontalSlider_Start_time, *horizontalSlider_release, *horizontalSlider_Limiter, *horizontalSlider_ratio;

    // Takes the page widget the form is built on; retranslateUi is given the same widget.
    void setupUi(QWidget *StereoView);
    void retranslateUi(QWidget *StereoView);

private:
    // Private, so only this class's own setupUi and retranslateUi can reach it.
    FormKit::Texts texts;
};

namespace Ui {
// Adds no members, so Ui::StereoView is exactly Ui_StereoView under its namespaced name.
class StereoView : public Ui_StereoView
{
};
} // namespace Ui

#endif // UI_STEREOVIEW_H
