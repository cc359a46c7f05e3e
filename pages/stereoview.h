#ifndef STEREOVIEW_H
#define STEREOVIEW_H

#include "chartview.h"
#include "eqpage.h"
#include "inputstrippage.h"

class Ui_StereoView;

// Parameter page of the stereo input, channel 33: the mono input page's
// strip without delay, effect sends, link or copy; its 48 V button stays
// hidden for the stereo input. The EQ section is the pages' shared EqPage,
// the strip and dynamics the input pages' shared InputStrip; their slots
// are InputStripPage's.
class StereoView : public InputStripPage
{
    Q_OBJECT

public:
    StereoView(Chartview *chart, QWidget *parent = nullptr);
    ~StereoView() override;

    void showChannel(int ch) override;

    int shownChannel() const { return channel; }
    bool isReady() const { return ready; }

private slots:
    void on_horizontalSlider_Gain_valueChanged(int value);
    void on_horizontalSlider_Start_time_Gate_valueChanged(int value);
    void on_horizontalSlider_release_Gate_valueChanged(int value);
    void on_horizontalSlider_Limiter_Gate_valueChanged(int value);
    void on_horizontalSlider_Hold_valueChanged(int value);
    // Entries of the mixer's synchronisation list reach channel 33 through
    // the mono input page; this page shows them at its next load.
    void setSynchronized(int ch, int code, int d0, int d1 = 0, int d2 = 0, int d3 = 0, int d4 = 0);

private:
    EqPage &eqPage() override { return eq; }
    void retranslateView() override;

    Ui_StereoView *ui;
    Chartview *chart;
    int channel = 33;
    bool ready = false; // true once constructed
    // The channel's record is in use: from the first showChannel on.
    bool shown = false;
    EqPage eq;
};

#endif // STEREOVIEW_H
