/*
 * Forwards equaliser edits of the output pages to the EQ section: each slot hands eqPage() the
 * band number or the cut side together with the new value.
 */
#include "outputchannelpage.h"

#include <QSlider>

#include "eqpage.h"

void OutputChannelPage::all_Slider_DB_slot(int num)
{
    // The mapper supplies only the band number, so the slider is fetched again to read its value;
    // a band with no slider is ignored.
    if (QSlider *slider = eqPage().bandSlider(num))
        eqPage().bandSliderMoved(num, slider->value());
}

void OutputChannelPage::on_comboBox_L_currentIndexChanged(int index) { eqPage().cutTypeChosen(EqPage::LowCut, index); }
void OutputChannelPage::on_comboBox_H_currentIndexChanged(int index) { eqPage().cutTypeChosen(EqPage::HighCut, index); }
void OutputChannelPage::on_horizontalSlider_LCut_valueChanged(int value) { eqPage().cutSliderMoved(EqPage::LowCut, value); }
void OutputChannelPage::on_horizontalSlider_HCut_valueChanged(int value) { eqPage().cutSliderMoved(EqPage::HighCut, value); }
void OutputChannelPage::all_LineEdit_DB_slot(int num) { eqPage().bandGainTyped(num); }
void OutputChannelPage::all_LineEdit_Freq_slot(int num) { eqPage().bandFreqTyped(num); }
void OutputChannelPage::all_DoubleSpinBox_Q_slot(int num) { eqPage().bandQEdited(num); }
