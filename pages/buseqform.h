#ifndef BUSEQFORM_H
#define BUSEQFORM_H

// What the sub group form (Ui_OutputView) and the aux output form
// (Ui_AuxOutputView) have in common: the title row, the tool row, the
// scrolling strip and in it the 15-band EQ frame with its cut filters. The
// two forms are this tree plus the frames of their own, so the common part
// is declared and built once, here. Written by hand: the 15 band columns
// come from one routine and a table (buseqform.cpp).
//
// Each member points to the object of the same name; nothing here owns
// anything (every widget belongs to the page through its parent chain).

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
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

class Ui_BusEqForm : public Ui_TitleRowForm
{
public:
    enum { BandCount = 15 };

    // The tool row (in frame).
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_Phase;
    QSpacerItem *horizontalSpacer_tools;
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;

    // The scrolling strip.
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // The EQ frame: the switch and cut filter column, the row captions and
    // the band columns.
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_5;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_4;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QSpacerItem *verticalSpacer_eq;
    QVBoxLayout *verticalLayout_16;
    QHBoxLayout *horizontalLayout_21;
    QLabel *label_T_HPF;
    QLabel *label_LCut;
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QVBoxLayout *verticalLayout_17;
    QHBoxLayout *horizontalLayout_22;
    QLabel *label_T_LPF;
    QLabel *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QSpacerItem *horizontalSpacer_eq;
    QVBoxLayout *verticalLayout_12;
    QSpacerItem *verticalSpacer_captions;
    QLabel *label_T_GAIN;
    QLabel *label_T_FREQ;
    QLabel *label_T_Q;

    // The band columns, band 1 to 15 (frame_2 ... frame_16).
    QFrame *frame_2, *frame_3, *frame_4, *frame_5, *frame_6, *frame_7, *frame_8, *frame_9;
    QFrame *frame_10, *frame_11, *frame_12, *frame_13, *frame_14, *frame_15, *frame_16;
    QVBoxLayout *verticalLayout_5, *verticalLayout_6, *verticalLayout_7, *verticalLayout_8, *verticalLayout_9;
    QVBoxLayout *verticalLayout_10, *verticalLayout_11, *verticalLayout_13, *verticalLayout_14, *verticalLayout_15;
    QVBoxLayout *verticalLayout_24, *verticalLayout_25, *verticalLayout_26, *verticalLayout_27, *verticalLayout_28;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_27, *label_28, *label_29, *label_30;
    QLabel *label_31, *label_32, *label_33, *label_34, *label_35, *label_36, *label_37;
    DoubleSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5, *horizontalSlider_DB6, *horizontalSlider_DB7, *horizontalSlider_DB8,
        *horizontalSlider_DB9, *horizontalSlider_DB10, *horizontalSlider_DB11, *horizontalSlider_DB12,
        *horizontalSlider_DB13, *horizontalSlider_DB14, *horizontalSlider_DB15;
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5,
        *lineEdit_EQ_DB6, *lineEdit_EQ_DB7, *lineEdit_EQ_DB8, *lineEdit_EQ_DB9, *lineEdit_EQ_DB10,
        *lineEdit_EQ_DB11, *lineEdit_EQ_DB12, *lineEdit_EQ_DB13, *lineEdit_EQ_DB14, *lineEdit_EQ_DB15;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4, *lineEdit_EQ_Freq5,
        *lineEdit_EQ_Freq6, *lineEdit_EQ_Freq7, *lineEdit_EQ_Freq8, *lineEdit_EQ_Freq9, *lineEdit_EQ_Freq10,
        *lineEdit_EQ_Freq11, *lineEdit_EQ_Freq12, *lineEdit_EQ_Freq13, *lineEdit_EQ_Freq14, *lineEdit_EQ_Freq15;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4, *doubleSpinBox_Q5,
        *doubleSpinBox_Q6, *doubleSpinBox_Q7, *doubleSpinBox_Q8, *doubleSpinBox_Q9, *doubleSpinBox_Q10,
        *doubleSpinBox_Q11, *doubleSpinBox_Q12, *doubleSpinBox_Q13, *doubleSpinBox_Q14, *doubleSpinBox_Q15;

    // The band widgets by band index 0..14 (null outside).
    DoubleSlider *bandSlider(int band) const;
    QLineEdit *bandGainEdit(int band) const;
    QLineEdit *bandFreqEdit(int band) const;
    DDoubleSpinBox *bandQSpinBox(int band) const;

protected:
    // Where the two forms differ in the common tree.
    struct Variant {
        const char *pageName;
        int width;              // the page's design width (height 380)
        // The aux form also lets its EQ frame grow in
        // height, gives its Q boxes a base size and size increment and the
        // filter combos an empty sheet, and sets three more properties on
        // the low-cut combo.
        bool auxDetails;
    };

    // The page, its layout, the title and tool rows and the empty scroll
    // area contents with their layout.
    void setupHead(QWidget *page, const Variant &variant);
    // The EQ frame, added to the contents' layout.
    void setupEqFrame(const Variant &variant);
    // The contents into the scroll area, the scroll area into the page.
    void setupTail();

    // Every text the tree sets, in creation order, for retranslateUi.
    FormKit::Texts texts;

private:
    DoubleSlider *bandSliders[BandCount] = {};
    QLineEdit *bandGainEdits[BandCount] = {};
    QLineEdit *bandFreqEdits[BandCount] = {};
    DDoubleSpinBox *bandQSpinBoxes[BandCount] = {};
};

#endif // BUSEQFORM_H
