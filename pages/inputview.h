#ifndef INPUTVIEW_H
#define INPUTVIEW_H

#include <QByteArray>
#include <QWidget>

#include "chartview.h"
#include "eqpage.h"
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
class InputView : public QWidget
{
    Q_OBJECT

public:
    InputView(Chartview *chart, QWidget *parent = nullptr);
    ~InputView() override;

    void showChannel(int ch);
    void refreshFromData();
    void selectBand(int band);
    void applyEqParam(GEQ_Param p);
    void updateCutLabels();

    int shownChannel() const { return channel; }
    bool isReady() const { return ready; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

signals:
    void CommunicationWrite(QByteArray, QByteArray);
    void interfaceEnabled(bool);

private slots:
    void CopyMenu_slot(QAction *action);
    void on_horizontalSlider_DB1_valueChanged(int value);
    void on_horizontalSlider_DB2_valueChanged(int value);
    void on_horizontalSlider_DB3_valueChanged(int value);
    void on_horizontalSlider_DB4_valueChanged(int value);
    void on_horizontalSlider_DB5_valueChanged(int value);
    void on_lineEdit_EQ_DB1_editingFinished();
    void on_lineEdit_EQ_DB2_editingFinished();
    void on_lineEdit_EQ_DB3_editingFinished();
    void on_lineEdit_EQ_DB4_editingFinished();
    void on_lineEdit_EQ_DB5_editingFinished();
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
    void allButtonSlot_SW(int num);
    // Channel strip, sends and dynamics.
    void on_horizontalSlider_Gain_valueChanged(int value);
    void on_horizontalSlider_Pan_valueChanged(int value);
    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);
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
    void setSynchronized(int ch, int code, int first, int second = 0, int third = 0, int fourth = 0, int fifth = 0);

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
    void showSwitch(int id);
    void retranslateView();
    void buildCopyMenu();
    void mapSendSlider(QSlider *slider, QSignalMapper *mapper, int id);
    bool confirm(const char *question);
    void loadStrip();
    void loadDynamics();
    // Link or unlink the shown channel with its neighbour, to the state
    // chosen when the button was clicked.
    void setLinked(bool linked);

    Ui_InputView *ui;
    Chartview *chart;
    QButtonGroup *switchGroup;
    QSignalMapper *sendMapper;
    QMenu *copyMenu = nullptr;
    QAction *copyActions[32] = {};
    int channel = 0;
    bool ready = false;
    // Set by the first showChannel of a mono input: before it the page has
    // no channel of its own and its slots and chart hooks do nothing.
    bool loaded = false;
    EqPage eq;
};

#endif // INPUTVIEW_H
