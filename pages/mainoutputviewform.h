/*
 * Holds pointers to the widgets of the main output page once setupUi has built them. Besides the
 * title row inherited from Ui_TitleRowForm, there is a top row with the phase button and the pan
 * and two delay sliders. Below it, a scroll area carries the equaliser (a low and a high cut
 * filter plus 31 identical band columns) followed by the compressor. Page code reads controls
 * through these members. The on_ slots of OutputChannelPage find theirs by object name, so
 * renaming such an object silently breaks those connections rather than failing to compile.
 */
#ifndef MAINOUTPUTVIEWFORM_H
#define MAINOUTPUTVIEWFORM_H

// Widget tree of the main output page. Written by hand rather than from a
// designer file: 31 band columns of one design, built with the form kit from
// a table of their names (mainoutputviewform.cpp). Each member points to the
// object of the same name, declared in the order the objects are made.
// Nothing here owns anything: every widget belongs to the page through its
// parent chain.

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "doubleslider.h"
#include "dslider.h"
#include "formkit.h"
#include "titlerowform.h"

// No member has an initialiser, so setupUi must run before any pointer here is read; the class
// adds no behaviour beyond its two form methods.
class Ui_MainOutputView : public Ui_TitleRowForm
{
public:
    // phase, pan and delays (in frame)
    QToolButton *toolButton_Phase;
    QSpacerItem *horizontalSpacer;
    QVBoxLayout *verticalLayout_29;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_T_PAN, *label_PAN;
    // Pan uses the project's DSlider while both delay sliders are plain QSlider, so a lookup such
    // as findChild<DSlider *> reaches only the pan slider of the three.
    DSlider *horizontalSlider_Pan;
    QVBoxLayout *verticalLayout_30;
    QHBoxLayout *horizontalLayout_28;
    QLabel *label_T_DELAY_L, *label_Delay_L;
    QSlider *horizontalSlider_Delay_L;
    QVBoxLayout *verticalLayout_31;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_DELAY_R, *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;
    // the scrolling row: equaliser and compressor
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_4;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QSpacerItem *verticalSpacer;
    QVBoxLayout *verticalLayout_16;
    QHBoxLayout *horizontalLayout_21;
    QLabel *label_T_HPF, *label_LCut;
    // comboBox_L, comboBox_H, horizontalSlider_LCut and horizontalSlider_HCut are bound by name to
    // OutputChannelPage's on_ slots, which pass low-cut and high-cut changes to the EQ section, so
    // these object names must stay as they are.
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QVBoxLayout *verticalLayout_17;
    QHBoxLayout *horizontalLayout_22;
    QLabel *label_T_LPF, *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QSpacerItem *horizontalSpacer_2;
    QVBoxLayout *verticalLayout_12;
    QSpacerItem *verticalSpacer_2;
    // Caption column made just before band 1; the gain, frequency and Q captions follow the order
    // of the controls inside each band column.
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;
    // band columns 1 to 31: frame, layout, number label, then the controls
    QFrame *frame_2; QVBoxLayout *verticalLayout_5; QLabel *label_18;
    // Band N uses frame_(N+1), and its controls carry N as suffix: horizontalSlider_DBN for gain,
    // lineEdit_EQ_DBN for typed gain, lineEdit_EQ_FreqN for frequency and doubleSpinBox_QN for Q.
    // Layouts and number labels do not follow the band number, so they cannot be derived from it.
    DoubleSlider *horizontalSlider_DB1; QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_Freq1; DDoubleSpinBox *doubleSpinBox_Q1;
    QFrame *frame_3; QVBoxLayout *verticalLayout_6; QLabel *label_19;
    DoubleSlider *horizontalSlider_DB2; QLineEdit *lineEdit_EQ_DB2, *lineEdit_EQ_Freq2; DDoubleSpinBox *doubleSpinBox_Q2;
    QFrame *frame_4; QVBoxLayout *verticalLayout_7; QLabel *label_20;
    DoubleSlider *horizontalSlider_DB3; QLineEdit *lineEdit_EQ_DB3, *lineEdit_EQ_Freq3; DDoubleSpinBox *doubleSpinBox_Q3;
    QFrame *frame_5; QVBoxLayout *verticalLayout_8; QLabel *label_21;
    DoubleSlider *horizontalSlider_DB4; QLineEdit *lineEdit_EQ_DB4, *lineEdit_EQ_Freq4; DDoubleSpinBox *doubleSpinBox_Q4;
    // Number labels jump here: bands 1 to 4 use label_18 to label_21, bands 5 to 15 use label_27
    // to label_37.
    QFrame *frame_6; QVBoxLayout *verticalLayout_9; QLabel *label_27;
    DoubleSlider *horizontalSlider_DB5; QLineEdit *lineEdit_EQ_DB5, *lineEdit_EQ_Freq5; DDoubleSpinBox *doubleSpinBox_Q5;
    QFrame *frame_7; QVBoxLayout *verticalLayout_10; QLabel *label_28;
    DoubleSlider *horizontalSlider_DB6; QLineEdit *lineEdit_EQ_DB6, *lineEdit_EQ_Freq6; DDoubleSpinBox *doubleSpinBox_Q6;
    QFrame *frame_8; QVBoxLayout *verticalLayout_11; QLabel *label_29;
    DoubleSlider *horizontalSlider_DB7; QLineEdit *lineEdit_EQ_DB7, *lineEdit_EQ_Freq7; DDoubleSpinBox *doubleSpinBox_Q7;
    // Layout numbers skip 12, the caption column's: bands 1 to 7 use verticalLayout_5 to _11,
    // bands 8 to 10 use _13 to _15, bands 11 to 15 use _24 to _28 and bands 16 to 31 use _32 to
    // _47. The cut filter, compressor and top-row layouts take the gaps.
    QFrame *frame_9; QVBoxLayout *verticalLayout_13; QLabel *label_30;
    DoubleSlider *horizontalSlider_DB8; QLineEdit *lineEdit_EQ_DB8, *lineEdit_EQ_Freq8; DDoubleSpinBox *doubleSpinBox_Q8;
    QFrame *frame_10; QVBoxLayout *verticalLayout_14; QLabel *label_31;
    DoubleSlider *horizontalSlider_DB9; QLineEdit *lineEdit_EQ_DB9, *lineEdit_EQ_Freq9; DDoubleSpinBox *doubleSpinBox_Q9;
    QFrame *frame_11; QVBoxLayout *verticalLayout_15; QLabel *label_32;
    DoubleSlider *horizontalSlider_DB10; QLineEdit *lineEdit_EQ_DB10, *lineEdit_EQ_Freq10; DDoubleSpinBox *doubleSpinBox_Q10;
    QFrame *frame_12; QVBoxLayout *verticalLayout_24; QLabel *label_33;
    DoubleSlider *horizontalSlider_DB11; QLineEdit *lineEdit_EQ_DB11, *lineEdit_EQ_Freq11; DDoubleSpinBox *doubleSpinBox_Q11;
    QFrame *frame_13; QVBoxLayout *verticalLayout_25; QLabel *label_34;
    DoubleSlider *horizontalSlider_DB12; QLineEdit *lineEdit_EQ_DB12, *lineEdit_EQ_Freq12; DDoubleSpinBox *doubleSpinBox_Q12;
    QFrame *frame_14; QVBoxLayout *verticalLayout_26; QLabel *label_35;
    DoubleSlider *horizontalSlider_DB13; QLineEdit *lineEdit_EQ_DB13, *lineEdit_EQ_Freq13; DDoubleSpinBox *doubleSpinBox_Q13;
    QFrame *frame_15; QVBoxLayout *verticalLayout_27; QLabel *label_36;
    DoubleSlider *horizontalSlider_DB14; QLineEdit *lineEdit_EQ_DB14, *lineEdit_EQ_Freq14; DDoubleSpinBox *doubleSpinBox_Q14;
    QFrame *frame_16; QVBoxLayout *verticalLayout_28; QLabel *label_37;
    DoubleSlider *horizontalSlider_DB15; QLineEdit *lineEdit_EQ_DB15, *lineEdit_EQ_Freq15; DDoubleSpinBox *doubleSpinBox_Q15;
    // Bands 16 to 20 go back to label_22 to label_26, and bands 21 to 31 then use label_38 to
    // label_48.
    QFrame *frame_17; QVBoxLayout *verticalLayout_32; QLabel *label_22;
    DoubleSlider *horizontalSlider_DB16; QLineEdit *lineEdit_EQ_DB16, *lineEdit_EQ_Freq16; DDoubleSpinBox *doubleSpinBox_Q16;
    QFrame *frame_18; QVBoxLayout *verticalLayout_33; QLabel *label_23;
    DoubleSlider *horizontalSlider_DB17; QLineEdit *lineEdit_EQ_DB17, *lineEdit_EQ_Freq17; DDoubleSpinBox *doubleSpinBox_Q17;
    QFrame *frame_19; QVBoxLayout *verticalLayout_34; QLabel *label_24;
    DoubleSlider *horizontalSlider_DB18; QLineEdit *lineEdit_EQ_DB18, *lineEdit_EQ_Freq18; DDoubleSpinBox *doubleSpinBox_Q18;
    QFrame *frame_20; QVBoxLayout *verticalLayout_35; QLabel *label_25;
    DoubleSlider *horizontalSlider_DB19; QLineEdit *lineEdit_EQ_DB19, *lineEdit_EQ_Freq19; DDoubleSpinBox *doubleSpinBox_Q19;
    QFrame *frame_21; QVBoxLayout *verticalLayout_36; QLabel *label_26;
    DoubleSlider *horizontalSlider_DB20; QLineEdit *lineEdit_EQ_DB20, *lineEdit_EQ_Freq20; DDoubleSpinBox *doubleSpinBox_Q20;
    QFrame *frame_22; QVBoxLayout *verticalLayout_37; QLabel *label_38;
    DoubleSlider *horizontalSlider_DB21; QLineEdit *lineEdit_EQ_DB21, *lineEdit_EQ_Freq21; DDoubleSpinBox *doubleSpinBox_Q21;
    QFrame *frame_23; QVBoxLayout *verticalLayout_38; QLabel *label_39;
    DoubleSlider *horizontalSlider_DB22; QLineEdit *lineEdit_EQ_DB22, *lineEdit_EQ_Freq22; DDoubleSpinBox *doubleSpinBox_Q22;
    QFrame *frame_24; QVBoxLayout *verticalLayout_39; QLabel *label_40;
    DoubleSlider *horizontalSlider_DB23; QLineEdit *lineEdit_EQ_DB23, *lineEdit_EQ_Freq23; DDoubleSpinBox *doubleSpinBox_Q23;
    QFrame *frame_25; QVBoxLayout *verticalLayout_40; QLabel *label_41;
    DoubleSlider *horizontalSlider_DB24; QLineEdit *lineEdit_EQ_DB24, *lineEdit_EQ_Freq24; DDoubleSpinBox *doubleSpinBox_Q24;
    QFrame *frame_26; QVBoxLayout *verticalLayout_41; QLabel *label_42;
    DoubleSlider *horizontalSlider_DB25; QLineEdit *lineEdit_EQ_DB25, *lineEdit_EQ_Freq25; DDoubleSpinBox *doubleSpinBox_Q25;
    QFrame *frame_27; QVBoxLayout *verticalLayout_42; QLabel *label_43;
    DoubleSlider *horizontalSlider_DB26; QLineEdit *lineEdit_EQ_DB26, *lineEdit_EQ_Freq26; DDoubleSpinBox *doubleSpinBox_Q26;
    QFrame *frame_28; QVBoxLayout *verticalLayout_43; QLabel *label_44;
    DoubleSlider *horizontalSlider_DB27; QLineEdit *lineEdit_EQ_DB27, *lineEdit_EQ_Freq27; DDoubleSpinBox *doubleSpinBox_Q27;
    QFrame *frame_29; QVBoxLayout *verticalLayout_44; QLabel *label_45;
    DoubleSlider *horizontalSlider_DB28; QLineEdit *lineEdit_EQ_DB28, *lineEdit_EQ_Freq28; DDoubleSpinBox *doubleSpinBox_Q28;
    QFrame *frame_30; QVBoxLayout *verticalLayout_45; QLabel *label_46;
    DoubleSlider *horizontalSlider_DB29; QLineEdit *lineEdit_EQ_DB29, *lineEdit_EQ_Freq29; DDoubleSpinBox *doubleSpinBox_Q29;
    QFrame *frame_31; QVBoxLayout *verticalLayout_46; QLabel *label_47;
    DoubleSlider *horizontalSlider_DB30; QLineEdit *lineEdit_EQ_DB30, *lineEdit_EQ_Freq30; DDoubleSpinBox *doubleSpinBox_Q30;
    QFrame *frame_32; QVBoxLayout *verticalLayout_47; QLabel *label_48;
    DoubleSlider *horizontalSlider_DB31; QLineEdit *lineEdit_EQ_DB31, *lineEdit_EQ_Freq31; DDoubleSpinBox *doubleSpinBox_Q31;
    // compressor
    QFrame *frame_limiter;
    // Compressor column: switch row, then attack, release, threshold and ratio groups named
    // horizontalSlider_Start_time, _release, _Limiter and _ratio, the same object names
    // OutputView's slider table and on_ slots use on its own form.
    QVBoxLayout *verticalLayout_23;
    QHBoxLayout *horizontalLayout_26;
    QLabel *label_T_COMP;
    QToolButton *toolButton_comp_sw;
    QSpacerItem *verticalSpacer_3;
    QVBoxLayout *verticalLayout_19;
    QHBoxLayout *horizontalLayout_13;
    QLabel *label_T_ATTACK, *label_Start_time;
    DSlider *horizontalSlider_Start_time;
    QVBoxLayout *verticalLayout_20;
    QHBoxLayout *horizontalLayout_14;
    QLabel *label_T_RELEASE, *label_release;
    DSlider *horizontalSlider_release;
    QVBoxLayout *verticalLayout_21;
    QHBoxLayout *horizontalLayout_15;
    QLabel *label_T_LIMIT, *label_Limiter;
    DSlider *horizontalSlider_Limiter;
    QVBoxLayout *verticalLayout_22;
    QHBoxLayout *horizontalLayout_16;
    QLabel *label_T_RATIO, *label_ratio;
    DSlider *horizontalSlider_ratio;

    // The form's texts, in the order retranslateUi sets them.
    FormKit::Texts texts;

    // Builds the tree on the page widget, names its texts and connects the
    // page's slots by name.
    void setupUi(QWidget *MainOutputView);
    // The form's own texts, in context "MainOutputView"; called by setupUi.
    void retranslateUi(QWidget *MainOutputView);
};

namespace Ui {
// Empty subclass so page code can write Ui::MainOutputView, as with uic-made forms; it adds no
// members.
class MainOutputView : public Ui_MainOutputView {};
} // namespace Ui

#endif // MAINOUTPUTVIEWFORM_H
