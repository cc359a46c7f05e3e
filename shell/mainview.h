#ifndef MAINVIEW_H
#define MAINVIEW_H

#include <QByteArray>
#include <QWidget>

#include "chartview.h"

class QStackedLayout;
class QToolButton;
class ChannelPage;
class InputView;
class StereoView;
class DigitalView;
class EFF_View;
class MainOutputView;
class OutputView;
class AuxOutputView;

namespace Ui {
class MainView;
}

// The parameter page: one channel page at a time around the shared EQ graph,
// with an input strip (channels 0-37) and an output strip (38-47).
class MainView : public QWidget
{
    Q_OBJECT

public:
    explicit MainView(QWidget *parent = nullptr);
    ~MainView() override;

    void showChannel(int ch);
    void refreshFromData(int ch);
    void setLevelBarA(int v);
    void setLevelBarB(int v);
    void updateMixLock();

    int inputChannel() const { return inputStripChannel; }
    int outputChannel() const { return outputStripChannel; }
    bool inputShown() const { return inputSideShown; }

signals:
    void CommunicationWrite(QByteArray, QByteArray);
    void FxModechange();
    void interfaceEnabled(bool);
    void enterSelectWindow();
    void setSynchronized_sign(int, int, int, int, int, int, int);

public slots:
    void EQ_ValueChange(GEQ_Param Param);
    void selectChang(int num);
    void EQ_ViewSizeChange();
    void on_comboBox_INCH_currentIndexChanged(int index);
    void on_toolButton_Mute_Input_clicked();
    void on_toolButton_PFL_Input_clicked();
    void on_toolButton_Mute_Output_clicked();
    void on_toolButton_PFL_Output_clicked();
    void on_horizontalSlider_Input_valueChanged(int value);
    void on_horizontalSlider_Output_valueChanged(int value);
    void on_comboBox_OUTCH_currentIndexChanged(int index);
    void on_toolButton_Input_enter_clicked();
    void on_toolButton_Output_enter_clicked();
    void on_toolButton_Reset_clicked();
    void UpdateVumeter();
    void setSynchronized(int ch, int code, int d0, int d1, int d2, int d3, int d4);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fillInputCombo();
    void fillOutputCombo();
    void setMuteStyle(QToolButton *button, int on);
    void setPflStyle(QToolButton *button, int on);
    void updateStereoMeters();
    // The parameter page of channel ch, or null.
    ChannelPage *pageOf(int ch) const;
    // Calls showChannel on the page of ch and makes it current.
    void showPage(int ch);
    // Makes page the stack's current page, each of its widgets painted once.
    void turnToPage(QWidget *page);
    void loadInputStrip();
    void loadOutputStrip();
    void sendStripCommand(int type, int ch);
    // A strip's mute or PFL button (type ParamType::Mute or Pfl): the field
    // toggled between 0 and 127, also on a linked partner, the button
    // restyled and the pair sent. Nothing while the strip shows no channel.
    void toggleStripSwitch(int type, bool outputStrip);

    Ui::MainView *ui;
    QStackedLayout *pageLayout = nullptr;
    InputView *inputView = nullptr;
    StereoView *stereoView = nullptr;
    DigitalView *digitalView = nullptr;
    EFF_View *effView = nullptr;
    MainOutputView *mainOutputView = nullptr;
    OutputView *outputView = nullptr;
    AuxOutputView *auxOutputView = nullptr;
    bool inputSideShown = false;
    bool ready = true;
    int inputStripChannel = -1;
    int outputStripChannel = -1;
};

#endif // MAINVIEW_H
