#ifndef SELECTVIEW_H
#define SELECTVIEW_H

#include <QByteArray>
#include <QWidget>

class QButtonGroup;
class QEvent;
class QFrame;
class QLabel;
class QProgressBar;
class QSignalMapper;
class QSlider;
class QToolButton;
class Ui_SelectView;
class Vumeter2;

// The mixer overview page: one strip per channel (32 inputs in 16 link
// frames, stereo, digital, four effects) and beside it one output strip at a
// time (main or one of the nine buses). Every control carries the
// ChannelNumber of its strip; user edits go into the state records and out
// as one command pair each, values from the mixer and meter levels come in
// without anything being sent back.
class SelectView : public QWidget
{
    Q_OBJECT

public:
    explicit SelectView(QWidget *parent = nullptr);
    ~SelectView() override;

    // Widget lookups by strip identifier (ChannelNumber); null outside the
    // range a lookup serves.
    QToolButton *getMuteButtonObj(int ch) const;
    QToolButton *getPflButtonObj(int ch) const;
    QToolButton *get48VButtonObj(int ch) const;
    // kind 0 L, 1 R, 2-5 SUB1-SUB4 (channels 0-33); kind 0 or 1 on the
    // bus pages (channels 38-46).
    QToolButton *getSendButtonObj(int kind, int ch) const;
    // Meter index: 0-31 inputs, 32 stereo strip, 33 digital strip, 34-37
    // effects (the stereo and digital indices are swapped against their
    // channel numbers).
    Vumeter2 *getInputVumeterObj(int index) const;
    // 0-8 bus pages AUX1-AUX9, 9 main page.
    Vumeter2 *getOutputVumeterObj(int index) const;
    QFrame *getLinkFrameObj(int pair) const;
    QLabel *getLinkLabelObj(int pair) const;

signals:
    void enterInterface(int ch);
    // Reply pattern first, command frame second.
    void CommunicationWrite(QByteArray reply, QByteArray frame);

public slots:
    void refreshFromData();
    void updateMixLabels();
    void setLevelBarA(int level);
    void setLevelBarB(int level);
    void UpdateVumeter();
    void setSynchronized(int ch, int code, int d0, int d1 = 0, int d2 = 0, int d3 = 0, int d4 = 0);

protected:
    void changeEvent(QEvent *e) override;

protected slots:
    void all_Button_allOut_slot(int num);
    void all_Button_enter_slot(int num);
    void all_Button_mute_slot(int num);
    void all_Button_PFL_slot(int num);
    void all_Button_48V_slot(int num);
    void all_Slider_Fader_slot(int num);
    void all_Slider_PAN_slot(int num);
    void all_Button_send_L_slot(int num);
    void all_Button_send_R_slot(int num);
    void all_Button_send_SUB1_slot(int num);
    void all_Button_send_SUB2_slot(int num);
    void all_Button_send_SUB3_slot(int num);
    void all_Button_send_SUB4_slot(int num);

private slots:
    QSlider *getVolumeSliderObj(int num);
    QSlider *getPanSliderObj(int num);
    QLabel *getPanLabelObj(int num);

private:
    // The widgets of one strip, gathered once from the form so that every
    // lookup is a bounds check and an array read.
    struct Strip {
        QToolButton *enter = nullptr;
        QToolButton *mute = nullptr;
        QToolButton *pfl = nullptr;
        QToolButton *phantom = nullptr;
        QSlider *fader = nullptr;
        QLabel *level = nullptr;
        QSlider *pan = nullptr;
        QLabel *panLabel = nullptr;
        QToolButton *send[6] = {};
    };

    void collectWidgets();
    void collectInputStrips();
    void collectOutputStrips();
    void retranslateView();

    void sendPair(int type, int ch, int sub);
    int faderField(int ch) const;
    int *faderFieldPtr(int ch);
    int *switchFieldPtr(int ch, int field);
    void toggleSwitch(int ch, int field, int type);
    void setSwitchTo(int ch, int field, int type, int target);

    void storeFaderValue(int ch);
    void setFaderFromRecord(int ch, int value);
    void applySyncFader(int ch, int value);
    void applySyncSwitch(int ch, int field, int value);
    void setSwitchStyle(int ch, int field, int value);
    void setMuteStyle(QToolButton *button, int value);
    void setPflStyle(QToolButton *button, int value);
    void set48VStyle(QToolButton *button, int value);
    void setSendStyle(int kind, int ch);
    void setBusSendStyle(int kind, int ch);
    void toggleSend(int kind, int ch);
    void toggleBusSend(int kind, int ch);
    void subSendSlot(int m, int ch);
    void setAllOutStyle(int num, bool selected);
    void setMixLock(int bus, bool mixed);
    void setLevelBar(QProgressBar *green, QProgressBar *yellow, QProgressBar *red, int level);

    Ui_SelectView *ui;
    QButtonGroup *buttonGroup_enter;
    QButtonGroup *buttonGroup_mute;
    QButtonGroup *buttonGroup_PFL;
    QButtonGroup *buttonGroup_48V;
    QButtonGroup *buttonGroup_send_L;
    QButtonGroup *buttonGroup_send_R;
    QButtonGroup *buttonGroup_allOut;
    QSignalMapper *signalMapper_Fader;
    QSignalMapper *signalMapper_PAN;
    int selectedOut;
    bool ready;

    Strip strips[48];
    Vumeter2 *inMeters[38] = {};
    Vumeter2 *outMeters[10] = {};
    QFrame *linkFrames[16] = {};
    QLabel *linkLabels[16] = {};
    QToolButton *outSelect[10] = {};
    QWidget *outPages[10] = {};
    QLabel *busTitles[9] = {};
};

#endif // SELECTVIEW_H
