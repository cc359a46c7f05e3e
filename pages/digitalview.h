#ifndef DIGITALVIEW_H
#define DIGITALVIEW_H

#include <QByteArray>
#include <QWidget>

#include <memory>

#include "chartview.h"
#include "eqpage.h"
#include "inputstrip.h"

class QAbstractSlider;
class QButtonGroup;
class QSignalMapper;
class Ui_DigitalView;

// Parameter page of the digital input, channel 32: the stereo input page
// without gain, gate or 48 V button, and with the pan in its top bar. The EQ section is the pages' shared EqPage,
// the strip and dynamics the input pages' shared InputStrip; the slots
// below forward to them.
class DigitalView : public QWidget
{
    Q_OBJECT

public:
    DigitalView(Chartview *chart, QWidget *parent = nullptr);
    ~DigitalView() override;

    void showChannel(int ch);
    void refreshFromData();
    void selectBand(int item);
    void applyEqParam(GEQ_Param p);
    void updateCutLabels();

    int shownChannel() const { return channel; }
    bool isReady() const { return ready; }

signals:
    void CommunicationWrite(QByteArray, QByteArray);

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
    void on_horizontalSlider_Pan_valueChanged(int value);
    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);
    // Entries of the mixer's synchronisation list reach channel 32 through
    // the mono input page; this page shows them at its next load.
    void setSynchronized(int ch, int code, int first, int second = 0, int third = 0, int fourth = 0, int fifth = 0);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showSwitch(int id);
    void retranslateView();
    void mapSendSlider(QAbstractSlider *slider, QSignalMapper *mapper, int id);

    Ui_DigitalView *ui;
    Chartview *chart;
    QButtonGroup *switchGroup;
    QSignalMapper *sendMapper;
    int channel = 32;
    bool ready = false; // true once constructed
    // The channel's record is in use: shown with 32, until shown with another.
    bool shown = false;
    EqPage eq;
    std::unique_ptr<InputStrip> strip;
};

#endif // DIGITALVIEW_H
