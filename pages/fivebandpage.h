#ifndef FIVEBANDPAGE_H
#define FIVEBANDPAGE_H

#include "channelpage.h"

// A parameter page with the five-band EQ form (the input and effect
// pages): the slots of the band and cut filter widgets, connected by name,
// written once.
class FiveBandPage : public ChannelPage
{
    Q_OBJECT

protected:
    using ChannelPage::ChannelPage;

    // The captions of the aux send rows and the band rows, which the mono
    // input, stereo and effect forms name alike (a form without them keeps
    // its own).
    void retranslateSendAndBandCaptions();

private slots:
    void on_horizontalSlider_DB1_valueChanged(int value);
    void on_horizontalSlider_DB2_valueChanged(int value);
    void on_horizontalSlider_DB3_valueChanged(int value);
    void on_horizontalSlider_DB4_valueChanged(int value);
    void on_horizontalSlider_DB5_valueChanged(int value);
    void on_lineEdit_EQ_DB1_editingFinished();
    void on_lineEdit_EQ_DB2_editingFinished();
    void on_lineEdit_EQ_DB3_editingFinished();
    void on_lineEdit_EQ_DB4_editingFinished();
    // The effect page logs this one too.
    virtual void on_lineEdit_EQ_DB5_editingFinished();
    void on_lineEdit_EQ_Freq1_editingFinished();
    void on_lineEdit_EQ_Freq2_editingFinished();
    void on_lineEdit_EQ_Freq3_editingFinished();
    void on_lineEdit_EQ_Freq4_editingFinished();
    void on_lineEdit_EQ_Freq5_editingFinished();
    void on_doubleSpinBox_Q1_editingFinished();
    void on_doubleSpinBox_Q2_editingFinished();
    void on_doubleSpinBox_Q3_editingFinished();
    void on_doubleSpinBox_Q4_editingFinished();
    void on_doubleSpinBox_Q5_editingFinished();
    void on_comboBox_L_currentIndexChanged(int index);
    void on_comboBox_H_currentIndexChanged(int index);
    void on_horizontalSlider_LCut_valueChanged(int value);
    void on_horizontalSlider_HCut_valueChanged(int value);
};

#endif // FIVEBANDPAGE_H
