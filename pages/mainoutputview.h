#ifndef MAINOUTPUTVIEW_H
#define MAINOUTPUTVIEW_H

#include "chartview.h"
#include "eqpage.h"
#include "outputchannelpage.h"
#include "records.h"

class QButtonGroup;
class QSignalMapper;
class Ui_MainOutputView;

// Parameter page of the main output, channel 47 (record 9 of the output
// records): its 31-band EQ with the two cut filters, the compressor, pan,
// phase and the left and right delay. Every edit is written into the record
// first and then sent as one command pair.
class MainOutputView : public OutputChannelPage
{
    Q_OBJECT

public:
    MainOutputView(Chartview *chart, QWidget *parent = nullptr);
    ~MainOutputView() override;

    void showChannel(int channel) override;

    // The channel last loaded onto the page: -1 until showChannel(47).
    int shownChannel() const { return eq.isBound() ? kMainChannel : -1; }
    bool isReady() const { return ready; }

private slots:
    void allButtonSlot_SW(int num);
    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);
    void on_horizontalSlider_Pan_valueChanged(int value);
    void on_horizontalSlider_Delay_L_valueChanged(int value);
    void on_horizontalSlider_Delay_R_valueChanged(int value);
    // The main output follows no synchronisation entries of the mixer.
    void setSynchronized(int ch, int code, int d0, int d1 = 0, int d2 = 0, int d3 = 0, int d4 = 0);

private:
    OutputRecord &record() const;
    void sendPair(int type, int kind);
    void showSwitch(int id);
    EqPage &eqPage() override { return eq; }
    void retranslateView() override;
    // The compressor, pan and delay sliders: a move of the slider that holds
    // the focus (while ready) writes field, shows text in label and sends.
    void sliderMoved(QWidget *slider, qint32 &field, int value, QLabel *label, const QString &text, int type, int kind);

    Ui_MainOutputView *ui;
    Chartview *chart;
    int recordIndex = 9;
    bool ready = false;
    // The 31 bands and the cut filters, with the shared graph.
    EqPage eq;
};

#endif // MAINOUTPUTVIEW_H
