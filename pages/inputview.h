#ifndef INPUTVIEW_H
#define INPUTVIEW_H

#include "chartview.h"
#include "eqpage.h"
#include "inputstrippage.h"
#include "records.h"

class QAction;
class QButtonGroup;
class QEvent;
class QMenu;
class QSignalMapper;
class QSlider;
class Ui_InputView;

// Parameter page of the mono inputs 0-31: one page serves all of them and
// shows one channel at a time. Every edit is written into the channel's
// record, shown, sent as one command pair and, for a linked pair, copied
// into the partner's record; loading a channel sends nothing.
class InputView : public InputStripPage
{
    Q_OBJECT

public:
    InputView(Chartview *chart, QWidget *parent = nullptr);
    ~InputView() override;

    void showChannel(int ch) override;

    int shownChannel() const { return channel; }
    bool isReady() const { return ready; }

signals:
    void interfaceEnabled(bool);

private slots:
    void CopyMenu_slot(QAction *action);
    // Channel strip, sends and dynamics.
    void on_horizontalSlider_Gain_valueChanged(int value);
    void on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int value);
    void on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int value);
    void on_horizontalSlider_Start_time_Gate_valueChanged(int value);
    void on_horizontalSlider_release_Gate_valueChanged(int value);
    void on_horizontalSlider_Limiter_Gate_valueChanged(int value);
    void on_horizontalSlider_Hold_valueChanged(int value);
    void on_horizontalSlider_EFF3_VOL_SEND_valueChanged(int value);
    void on_horizontalSlider_EFF4_VOL_SEND_valueChanged(int value);
    void on_horizontalSlider_Delay_valueChanged(int value);

public slots:
    // One entry of the mixer's synchronisation list.
    void setSynchronized(int ch, int code, int d0, int d1 = 0, int d2 = 0, int d3 = 0, int d4 = 0);

private:
    InputRecord *record() const;
    // The record of the shown channel's link partner: another mono input
    // named by field 65, else null.
    InputRecord *linkPartner() const;
    static InputRecord *partnerOf(int ch);
    void sendPair(int type, int kind);
    // Copies the field at the same place of the partner's record, when linked.
    void mirror(const qint32 *field);
    void mirrorField(int field);
    EqPage &eqPage() override { return eq; }
    void retranslateView() override;
    void buildCopyMenu();
    void loadStrip();
    void loadDynamics();

    Ui_InputView *ui;
    Chartview *chart;
    int channel = 0;
    bool ready = false;
    // Set by the first showChannel of a mono input: before it the page has
    // no channel of its own and its slots and chart hooks do nothing.
    bool loaded = false;
    EqPage eq;
};

#endif // INPUTVIEW_H
