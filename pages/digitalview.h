#ifndef DIGITALVIEW_H
#define DIGITALVIEW_H

#include "chartview.h"
#include "eqpage.h"
#include "inputstrippage.h"

class Ui_DigitalView;

// Parameter page of the digital input, channel 32: the stereo input page
// without gain, gate or 48 V button, and with the pan in its top bar. The EQ section is the pages' shared EqPage,
// the strip and dynamics the input pages' shared InputStrip; their slots
// are InputStripPage's.
class DigitalView : public InputStripPage
{
    Q_OBJECT

public:
    DigitalView(Chartview *chart, QWidget *parent = nullptr);
    ~DigitalView() override;

    void showChannel(int ch) override;

    int shownChannel() const { return channel; }
    bool isReady() const { return ready; }

private slots:
    // Entries of the mixer's synchronisation list reach channel 32 through
    // the mono input page; this page shows them at its next load.
    void setSynchronized(int ch, int code, int d0, int d1 = 0, int d2 = 0, int d3 = 0, int d4 = 0);

private:
    EqPage &eqPage() override { return eq; }
    void retranslateView() override;

    Ui_DigitalView *ui;
    Chartview *chart;
    int channel = 32;
    bool ready = false; // true once constructed
    // The channel's record is in use: shown with 32, until shown with another.
    bool shown = false;
    EqPage eq;
};

#endif // DIGITALVIEW_H
