#ifndef OUTPUTVIEWFORM_H
#define OUTPUTVIEWFORM_H

// Widget tree of the sub group page: the tree both bus forms share
// (Ui_BusEqForm), with the channel frame (delay and MF) before the EQ frame
// and the compressor frame after it.

#include <QtWidgets/QSlider>

#include "buseqform.h"

class Ui_OutputView : public Ui_BusEqForm
{
public:
    // The channel frame: delay right (hidden on every group), delay, MF.
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_33;
    QSpacerItem *verticalSpacer_channel;
    QVBoxLayout *verticalLayout_34;
    QHBoxLayout *horizontalLayout_30;
    QLabel *label_T_DELAY_R;
    QLabel *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;
    QVBoxLayout *verticalLayout_30;
    QHBoxLayout *horizontalLayout_28;
    QLabel *label_T_DELAY;
    QLabel *label_Delay;
    QSlider *horizontalSlider_Delay;
    QVBoxLayout *verticalLayout_31;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_MF;
    QLabel *label_MF;
    QSlider *horizontalSlider_MF;

    // The compressor frame.
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_23;
    QHBoxLayout *horizontalLayout_26;
    QLabel *label_T_COMP;
    QToolButton *toolButton_comp_sw;
    QSpacerItem *verticalSpacer_comp;
    QVBoxLayout *verticalLayout_19;
    QHBoxLayout *horizontalLayout_13;
    QLabel *label_T_ATTACK;
    QLabel *label_Start_time;
    DSlider *horizontalSlider_Start_time;
    QVBoxLayout *verticalLayout_20;
    QHBoxLayout *horizontalLayout_14;
    QLabel *label_T_RELEASE;
    QLabel *label_release;
    DSlider *horizontalSlider_release;
    QVBoxLayout *verticalLayout_21;
    QHBoxLayout *horizontalLayout_15;
    QLabel *label_T_LIMIT;
    QLabel *label_Limiter;
    DSlider *horizontalSlider_Limiter;
    QVBoxLayout *verticalLayout_22;
    QHBoxLayout *horizontalLayout_16;
    QLabel *label_T_RATIO;
    QLabel *label_ratio;
    DSlider *horizontalSlider_ratio;

    void setupUi(QWidget *OutputView);
    void retranslateUi(QWidget *OutputView);

private:
    void setupChannelFrame();
    void setupCompressorFrame();
};

#endif // OUTPUTVIEWFORM_H
