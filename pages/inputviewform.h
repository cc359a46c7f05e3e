/*
 * Declares the form object of the mono input page as plain pointers to its widgets, layouts and
 * spacers, grouped in the order the page shows them: title row, button bar, then the scrolled
 * sections for the channel strip, EQ, sends, gate and compressor. setupUi fills every pointer and
 * then sets the texts. The private section builders split that work. setupUi ends by calling
 * QMetaObject::connectSlotsByName, so the object names given here decide which on_<name>_<signal>
 * slots of the page get connected. Renaming a widget therefore silently drops its auto-connected
 * handler.
 */
#ifndef INPUTVIEWFORM_H
#define INPUTVIEWFORM_H

// Widget tree of the mono input page. Written by hand from the form kit
// (formkit.h) rather than from a designer file: the band columns and the
// slider rows are each one design built from a small table
// (inputviewform.cpp). Each member points to the object of the same name;
// nothing here owns anything, every object belongs to the page through its
// parent chain.

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "doubleslider.h"
#include "dslider.h"
#include "formkit.h"

// An aggregate of raw pointers with no constructor or initializers. Every member is indeterminate
// until setupUi has run, so no member may be read before then.
class Ui_InputView
{
public:
    QVBoxLayout *verticalLayout_root;

    // Title row
    QHBoxLayout *horizontalLayout_title;
    QVBoxLayout *verticalLayout_linesLeft;
    QFrame *line_3, *line_4, *line_5;
    QLabel *label_title;
    QVBoxLayout *verticalLayout_linesRight;
    QFrame *line_6, *line_7, *line_8;

    // Button bar
    QFrame *frame;
    QHBoxLayout *horizontalLayout_bar;
    QToolButton *toolButton_Copy, *toolButton_48V, *toolButton_Link;
    QSpacerItem *horizontalSpacer_bar;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_routing;
    QToolButton *toolButton_to_L, *toolButton_to_R;
    QToolButton *toolButton_to_SUB1, *toolButton_to_SUB2, *toolButton_to_SUB3, *toolButton_to_SUB4;

    // Scroll area and its sections
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_sections;

    // Channel strip: gain, delay, pan
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_CH;
    QSpacerItem *verticalSpacer_CH;
    QVBoxLayout *verticalLayout_Gain;
    QHBoxLayout *horizontalLayout_Gain;
    // The _2 suffix keeps the strip's gain caption apart from label_T_GAIN, the EQ caption of the
    // same text.
    QLabel *label_T_GAIN_2, *label_Gain;
    DSlider *horizontalSlider_Gain;
    QVBoxLayout *verticalLayout_Delay;
    QHBoxLayout *horizontalLayout_Delay;
    QLabel *label_T_Delay, *label_Delay;
    DSlider *horizontalSlider_Delay;
    QVBoxLayout *verticalLayout_Pan;
    QHBoxLayout *horizontalLayout_Pan;
    QLabel *label_T_PAN, *label_PAN;
    DSlider *horizontalSlider_Pan;

    // EQ: switch, cut filters, five bands
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_EQ;
    QVBoxLayout *verticalLayout_EQ_left;
    QHBoxLayout *horizontalLayout_EQ_title;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QSpacerItem *verticalSpacer_EQ;
    QVBoxLayout *verticalLayout_HPF;
    QHBoxLayout *horizontalLayout_HPF;
    QLabel *label_T_HPF, *label_LCut;
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QVBoxLayout *verticalLayout_LPF;
    QHBoxLayout *horizontalLayout_LPF;
    QLabel *label_T_LPF, *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QSpacerItem *horizontalSpacer_EQ;
    QHBoxLayout *horizontalLayout_bands;
    QVBoxLayout *verticalLayout_bandCaptions;
    QSpacerItem *verticalSpacer_bandCaptions;
    // One caption column for gain, frequency and Q stands beside the five band frames. The bands
    // carry no captions of their own.
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;
    // band 1
    QFrame *frame_EQ1;
    QHBoxLayout *horizontalLayout_EQ1;
    QVBoxLayout *verticalLayout_EQ1;
    // Band title labels are numbered 18, 19, 20, 21 and 26, not by band, so find them by the band
    // group they sit in.
    QLabel *label_18;
    QHBoxLayout *horizontalLayout_pass1;
    // Only bands 1 and 5 have the pass and ls buttons and their row layouts. Code that loops over
    // all five bands must not expect these members for bands 2 to 4.
    QToolButton *toolButton_pass1;
    QHBoxLayout *horizontalLayout_ls1;
    QToolButton *toolButton_ls1;
    // Gain and frequency are plain text fields, so readers must parse and check the text. Only Q
    // has a numeric spin box.
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_Freq1;
    DDoubleSpinBox *doubleSpinBox_Q1;
    // Band gain uses DoubleSlider, while every other slider on the page is a DSlider. The two
    // types must not be swapped when editing a band.
    DoubleSlider *horizontalSlider_DB1;
    // band 2
    QFrame *frame_EQ2;
    QHBoxLayout *horizontalLayout_EQ2;
    QVBoxLayout *verticalLayout_EQ2;
    QLabel *label_19;
    QLineEdit *lineEdit_EQ_DB2, *lineEdit_EQ_Freq2;
    DDoubleSpinBox *doubleSpinBox_Q2;
    DoubleSlider *horizontalSlider_DB2;
    // band 3
    QFrame *frame_EQ3;
    QHBoxLayout *horizontalLayout_EQ3;
    QVBoxLayout *verticalLayout_EQ3;
    QLabel *label_20;
    QLineEdit *lineEdit_EQ_DB3, *lineEdit_EQ_Freq3;
    DDoubleSpinBox *doubleSpinBox_Q3;
    DoubleSlider *horizontalSlider_DB3;
    // band 4
    QFrame *frame_EQ4;
    QHBoxLayout *horizontalLayout_EQ4;
    QVBoxLayout *verticalLayout_EQ4;
    QLabel *label_21;
    QLineEdit *lineEdit_EQ_DB4, *lineEdit_EQ_Freq4;
    DDoubleSpinBox *doubleSpinBox_Q4;
    DoubleSlider *horizontalSlider_DB4;
    // band 5
    QFrame *frame_EQ5;
    QHBoxLayout *horizontalLayout_EQ5;
    QVBoxLayout *verticalLayout_EQ5;
    QLabel *label_26;
    QHBoxLayout *horizontalLayout_pass5;
    QToolButton *toolButton_pass5;
    QHBoxLayout *horizontalLayout_ls5;
    QToolButton *toolButton_ls5;
    QLineEdit *lineEdit_EQ_DB5, *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q5;
    DoubleSlider *horizontalSlider_DB5;

    // Sends
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_send;
    QLabel *label_T_SEND;
    QSpacerItem *verticalSpacer_send;
    QHBoxLayout *horizontalLayout_sendColumns;
    // Three send columns: one for the four effect sends, one for aux 1 to 4, and one for the aux
    // 5/6 row with its own spacer.
    QVBoxLayout *verticalLayout_sendFx, *verticalLayout_sendAux, *verticalLayout_sendAux56;
    QLabel *label_T_Fx1, *label_EFF_VOL_SEND;
    DSlider *horizontalSlider_EFF1_VOL_SEND;
    QLabel *label_T_Fx2, *label_EFF2_VOL_SEND;
    DSlider *horizontalSlider_EFF2_VOL_SEND;
    QLabel *label_T_Fx3, *label_EFF3_VOL_SEND;
    DSlider *horizontalSlider_EFF3_VOL_SEND;
    QLabel *label_T_Fx4, *label_EFF4_VOL_SEND;
    DSlider *horizontalSlider_EFF4_VOL_SEND;
    QLabel *label_T_AUX1, *label_AUX1_VOL;
    QToolButton *toolButton_auxiliary_Fader1;
    DSlider *horizontalSlider_AUX1_VOL_SEND;
    QLabel *label_T_AUX2, *label_AUX2_VOL;
    QToolButton *toolButton_auxiliary_Fader2;
    DSlider *horizontalSlider_AUX2_VOL_SEND;
    QLabel *label_T_AUX3, *label_AUX3_VOL;
    QToolButton *toolButton_auxiliary_Fader3;
    DSlider *horizontalSlider_AUX3_VOL_SEND;
    QLabel *label_T_AUX4, *label_AUX4_VOL;
    QToolButton *toolButton_auxiliary_Fader4;
    DSlider *horizontalSlider_AUX4_VOL_SEND;
    QSpacerItem *verticalSpacer_sendAux56;
    QLabel *label_T_AUX5_6, *label_AUX5_VOL;
    QToolButton *toolButton_auxiliary_Fader5;
    DSlider *horizontalSlider_AUX5_VOL_SEND;

    // Gate
    QFrame *frame_Gate;
    QVBoxLayout *verticalLayout_Gate;
    QHBoxLayout *horizontalLayout_Gate_title;
    QLabel *label_T_GATE;
    QToolButton *toolButton_gate_sw;
    QSpacerItem *verticalSpacer_Gate;
    QLabel *label_T_ATTACK, *label_Start_time_Gate;
    DSlider *horizontalSlider_Start_time_Gate;
    QLabel *label_T_RELEASE, *label_release_Gate;
    DSlider *horizontalSlider_release_Gate;
    QLabel *label_T_LIMIT, *label_Limiter_Gate;
    DSlider *horizontalSlider_Limiter_Gate;
    QLabel *label_T_HOLD, *label_Hold;
    DSlider *horizontalSlider_Hold;

    // Compressor
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_limiter;
    QHBoxLayout *horizontalLayout_limiter_title;
    QLabel *label_T_COMP;
    QToolButton *toolButton_comp_sw;
    QSpacerItem *verticalSpacer_limiter;
    // The _2 captions are the compressor's copies of the gate's attack, release and limit
    // captions. The compressor's sliders carry no suffix, so horizontalSlider_release belongs to
    // the compressor, and the gate's matching slider is horizontalSlider_release_Gate.
    QLabel *label_T_ATTACK_2, *label_Start_time_Comp;
    DSlider *horizontalSlider_Start_time;
    QLabel *label_T_RELEASE_2, *label_release_Comp;
    DSlider *horizontalSlider_release;
    QLabel *label_T_LIMIT_2, *label_Limiter_Comp;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_T_RATIO, *label_ratio_Comp;
    DSlider *horizontalSlider_ratio;

    // Builds the tree on page, then retranslateUi and connectSlotsByName.
    void setupUi(QWidget *page);
    // The form's own texts, in the context "InputView".
    void retranslateUi(QWidget *page);

private:
    // Only setupTitleAndBar receives the page. The other builders take no argument, so any parent
    // they use must come from members set before they run.
    void setupTitleAndBar(QWidget *page);
    void setupStrip();
    void setupEq();
    void setupSends();
    void setupDynamics();

    FormKit::Texts texts;
};

namespace Ui {
// Adds nothing to Ui_InputView, so the page may use either name for the form.
class InputView : public Ui_InputView
{
};
} // namespace Ui

#endif // INPUTVIEWFORM_H
