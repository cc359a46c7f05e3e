#ifndef OUTPUTCHANNELPAGE_H
#define OUTPUTCHANNELPAGE_H

#include "channelpage.h"

class QButtonGroup;
class QSignalMapper;

// The sub group, aux and main output pages: their bands reach the EQ
// section through four signal mappers, one for each kind of band widget
// (gain slider, gain field, frequency field, Q box), which the page's
// constructor makes and connects to the slots below, written here once with
// the cut filter slots.
class OutputChannelPage : public ChannelPage
{
    Q_OBJECT

protected:
    using ChannelPage::ChannelPage;

    QButtonGroup *switchGroup = nullptr;
    QSignalMapper *sliderMapper = nullptr;
    QSignalMapper *gainEditMapper = nullptr;
    QSignalMapper *freqEditMapper = nullptr;
    QSignalMapper *qMapper = nullptr;

private slots:
    void on_comboBox_L_currentIndexChanged(int index);
    void on_comboBox_H_currentIndexChanged(int index);
    void on_horizontalSlider_LCut_valueChanged(int value);
    void on_horizontalSlider_HCut_valueChanged(int value);
    // The band's gain slider moved: its value to the EQ section.
    void all_Slider_DB_slot(int num);
    void all_LineEdit_DB_slot(int num);
    void all_LineEdit_Freq_slot(int num);
    void all_DoubleSpinBox_Q_slot(int num);
};

#endif // OUTPUTCHANNELPAGE_H
