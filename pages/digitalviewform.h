#ifndef DIGITALVIEWFORM_H
#define DIGITALVIEWFORM_H

// Widget tree of the digital input page. Written by hand: the sections it
// shares with the other input forms are built by InputFormParts from tables
// of this form's names (digitalviewform.cpp). Each member points to the object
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

class Ui_DigitalView : public InputFormMembers
{
public:
    // Title row and top bar.
    QVBoxLayout *verticalLayout_3;
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout;
    QVBoxLayout *verticalLayout_2;
    QHBoxLayout *horizontalLayout_8;
    QFrame *frame_send_2;
    QHBoxLayout *horizontalLayout_11;
    // EQ: cut filters, then the five bands.
    QLabel *label_EQ_T;
    QLabel *label_HPF_T;
    QLabel *label_LPF_T;
    QLabel *label_GAIN_T, *label_FREQ_T, *label_Q_T;
    QHBoxLayout *horizontalLayout_25;
    QVBoxLayout *verticalLayout_12;
    QLabel *label_22;
    QHBoxLayout *horizontalLayout_28, *horizontalLayout_29;
    // Aux sends.
    QLabel *label_SEND_T;
    QHBoxLayout *horizontalLayout_38;
    QVBoxLayout *verticalLayout_36, *verticalLayout_41;
    QVBoxLayout *verticalLayout_39, *verticalLayout_40, *verticalLayout_42, *verticalLayout_43, *verticalLayout_44;
    QHBoxLayout *horizontalLayout_41, *horizontalLayout_42, *horizontalLayout_43, *horizontalLayout_44, *horizontalLayout_45;
    QLabel *label_AUX1_T, *label_AUX2_T, *label_AUX3_T, *label_AUX4_T, *label_AUX5_6_T;
    // Compressor.
    QLabel *label_COMP_T;
    QLabel *label_Attack_T, *label_Release_T, *label_Limit_T, *label_Ratio_T;

    void setupUi(QWidget *DigitalView);
    void retranslateUi(QWidget *DigitalView);
};

namespace Ui {
class DigitalView : public Ui_DigitalView
{
};
} // namespace Ui

#endif // DIGITALVIEWFORM_H
