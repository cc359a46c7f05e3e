/*
 * Declares the widget pointers that the stereo and digital input forms share, so one set of
 * form-building code can fill either form by name. inputformparts.cpp passes each member together
 * with its name to FormKit through UI_SLOT, so a member's name is also the object name string
 * handed over with it, and renaming one changes both.
 */
#ifndef INPUTFORMMEMBERS_H
#define INPUTFORMMEMBERS_H

// The objects that the stereo and digital input forms both have under the
// same names: the title row, the routing strip, pan, the EQ section (its
// bands 1 to 4 whole), the aux sends and the compressor. Ui_StereoView and
// Ui_DigitalView add the objects of their own names to it.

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

// The pointers carry no initialisers here, so their values are indeterminate unless the containing
// object is value-initialised or the form-building code sets them.
struct InputFormMembers {
    QFrame *line_3, *line_4, *line_5, *line_6, *line_7, *line_8;
    QLabel *label_title;
    QFrame *frame;
    QToolButton *toolButton_to_L, *toolButton_to_R, *toolButton_to_SUB1, *toolButton_to_SUB2, *toolButton_to_SUB3,
        *toolButton_to_SUB4;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_T_PAN, *label_PAN;
    DSlider *horizontalSlider_Pan;

    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_2;
    QToolButton *toolButton_eq_sw;
    QVBoxLayout *verticalLayout_16;
    QHBoxLayout *horizontalLayout_21;
    QLabel *label_LCut;
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QVBoxLayout *verticalLayout_17;
    QHBoxLayout *horizontalLayout_22;
    QLabel *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QHBoxLayout *horizontalLayout_23;
    QVBoxLayout *verticalLayout_14;
    // Five band frames but only four of each band layout and number label: commonEq uses these for
    // bands 1 to 4, and band 5 gets just its frame, gain, frequency and Q widgets and its pass and
    // shelf buttons.
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    QHBoxLayout *horizontalLayout_17, *horizontalLayout_5, *horizontalLayout_6, *horizontalLayout_20;
    QVBoxLayout *verticalLayout_7, *verticalLayout_8, *verticalLayout_9, *verticalLayout_10;
    QLabel *label_18, *label_19, *label_20, *label_21;
    QHBoxLayout *horizontalLayout_7, *horizontalLayout_4;
    // Only bands 1 and 5 have pass and shelf buttons; commonEq gives band 1's shelf the LS text
    // and band 5's the HS text.
    QToolButton *toolButton_pass1, *toolButton_ls1, *toolButton_pass5, *toolButton_ls5;
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4, *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4, *doubleSpinBox_Q5;
    // Band gain sliders are DoubleSlider, unlike the DSlider used for pan, cuts, sends and
    // compressor.
    DoubleSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5;

    QFrame *frame_send;
    QVBoxLayout *verticalLayout_35;
    // Five aux sends, each with a label, a fader button and a slider; sendSection lays out five
    // slider rows, four in its left column and one in its right.
    QLabel *label_AUX1_VOL, *label_AUX2_VOL, *label_AUX3_VOL, *label_AUX4_VOL, *label_AUX5_VOL;
    QToolButton *toolButton_auxiliary_Fader1, *toolButton_auxiliary_Fader2, *toolButton_auxiliary_Fader3,
        *toolButton_auxiliary_Fader4, *toolButton_auxiliary_Fader5;
    DSlider *horizontalSlider_AUX1_VOL_SEND, *horizontalSlider_AUX2_VOL_SEND, *horizontalSlider_AUX3_VOL_SEND,
        *horizontalSlider_AUX4_VOL_SEND, *horizontalSlider_AUX5_VOL_SEND;

    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_23;
    QHBoxLayout *horizontalLayout_26;
    QToolButton *toolButton_comp_sw;
    QVBoxLayout *verticalLayout_19, *verticalLayout_20, *verticalLayout_21, *verticalLayout_22;
    QHBoxLayout *horizontalLayout_13, *horizontalLayout_14, *horizontalLayout_15, *horizontalLayout_16;
    QLabel *label_Start_time, *label_release, *label_Limiter, *label_ratio;
    DSlider *horizontalSlider_Start_time, *horizontalSlider_release, *horizontalSlider_Limiter, *horizontalSlider_ratio;

protected:
    // Protected, unlike the widget members, so only code in the forms derived from this struct
    // reaches it.
    FormKit::Texts texts;
};

#endif // INPUTFORMMEMBERS_H
