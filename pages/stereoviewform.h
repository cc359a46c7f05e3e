#ifndef STEREOVIEWFORM_H
#define STEREOVIEWFORM_H

// Widget tree of the stereo input page. Written by hand: the sections it
// shares with the other input forms are built by InputFormParts from tables
// of this form's names (stereoviewform.cpp). Each member points to the object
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
#include "inputformmembers.h"

class Ui_StereoView : public InputFormMembers
{
public:
    // Title row and top bar.
    QVBoxLayout *verticalLayout_24;
    QHBoxLayout *horizontalLayout_8;
    QVBoxLayout *verticalLayout_2;
    QVBoxLayout *verticalLayout_12;
    QHBoxLayout *horizontalLayout_25;
    QToolButton *toolButton_48V;
    QFrame *frame_3;
    QHBoxLayout *horizontalLayout_10;
    // Channel: gain and pan.
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_3;
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QLabel *label_T_GAIN_2, *label_Gain;
    DSlider *horizontalSlider_Gain;
    // EQ: cut filters, then the five bands.
    QLabel *label_T_EQ;
    QLabel *label_T_HPF;
    QLabel *label_T_LPF;
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;
    QHBoxLayout *horizontalLayout_40;
    QVBoxLayout *verticalLayout_29;
    QLabel *label_31;
    QHBoxLayout *horizontalLayout_41, *horizontalLayout_42;
    // Aux sends.
    QLabel *label_T_SEND;
    QHBoxLayout *horizontalLayout_37;
    QVBoxLayout *verticalLayout_13, *verticalLayout_30;
    QVBoxLayout *verticalLayout_27, *verticalLayout_28, *verticalLayout_31, *verticalLayout_32, *verticalLayout_33;
    QHBoxLayout *horizontalLayout_30, *horizontalLayout_31, *horizontalLayout_33, *horizontalLayout_34, *horizontalLayout_35;
    QLabel *label_T_AUX1, *label_T_AUX2, *label_T_AUX3, *label_T_AUX4, *label_T_AUX5_6;
    // Gate.
    QFrame *frame_Gate;
    QVBoxLayout *verticalLayout_26;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_GATE;
    QToolButton *toolButton_gate_sw;
    QVBoxLayout *verticalLayout_34, *verticalLayout_36, *verticalLayout_37, *verticalLayout_38;
    QHBoxLayout *horizontalLayout_32, *horizontalLayout_36, *horizontalLayout_38, *horizontalLayout_39;
    QLabel *label_T_ATTACK_2, *label_T_RELEASE_2, *label_T_LIMIT_2, *label_T_HOLD;
    QLabel *label_Start_time_Gate, *label_release_Gate, *label_Limiter_Gate, *label_Hold;
    DSlider *horizontalSlider_Start_time_Gate, *horizontalSlider_release_Gate, *horizontalSlider_Limiter_Gate, *horizontalSlider_Hold;
    // Compressor.
    QLabel *label_T_COMP;
    QLabel *label_T_ATTACK, *label_T_RELEASE, *label_T_LIMIT, *label_T_RATIO;

    void setupUi(QWidget *StereoView);
    void retranslateUi(QWidget *StereoView);
};

namespace Ui {
class StereoView : public Ui_StereoView
{
};
} // namespace Ui

#endif // STEREOVIEWFORM_H
