#ifndef OUTPUTVIEW_H
#define OUTPUTVIEW_H

#include "buspage.h"
#include "chartview.h"
#include "outputchannelpage.h"

class QAction;
class QButtonGroup;
class QMenu;
class QSignalMapper;
class Ui_OutputView;

// Parameter page of the four sub groups, channels 38-41: the 15-band EQ with
// its cut filters, the compressor, the delay, MF, phase, routing to L and R
// and copying a group to another. Every edit is written into the group's
// record and sent as one command pair; loading a group sends nothing.
class OutputView : public OutputChannelPage
{
    Q_OBJECT

public:
    OutputView(Chartview *chart, QWidget *parent = nullptr);
    ~OutputView() override;

    // Loads group ch (38..41); any other channel is ignored.
    void showChannel(int ch) override;
    void updateTitle();

    int shownChannel() const { return bus.isShown() ? bus.channel() : -1; }
    bool isReady() const { return ready; }

signals:
    void interfaceEnabled(bool);

private slots:
    void CopyMenu_slot(QAction *action);
    void allButtonSlot_SW(int num);
    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);
    void on_horizontalSlider_Delay_valueChanged(int value);
    void on_horizontalSlider_MF_valueChanged(int value);
    void on_horizontalSlider_Delay_R_valueChanged(int value);

public slots:
    void setSynchronized(int ch, int code, int d0, int d1 = 0, int d2 = 0, int d3 = 0, int d4 = 0);

private:
    void buildCopyMenu();
    EqPage &eqPage() override { return bus.eq; }
    void retranslateView() override;
    // The delay, MF and compressor sliders: act only while the slider has
    // the keyboard focus (the user is on it), never while it is set by code.
    void channelSliderMoved(int row, int value);
    void showChannelSlider(int row);

    Ui_OutputView *ui;
    Chartview *chart;
    QMenu *copyMenu = nullptr;
    QAction *copyActions[4] = {};
    int busIndex = -1;
    bool ready = false;
    BusPage bus;
};

#endif // OUTPUTVIEW_H
