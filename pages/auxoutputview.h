#ifndef AUXOUTPUTVIEW_H
#define AUXOUTPUTVIEW_H

#include <QByteArray>
#include <QWidget>

#include "buspage.h"
#include "chartview.h"

class QButtonGroup;
class QSignalMapper;
class Ui_AuxOutputView;

// Parameter page of aux outputs 1-4 and aux 5/6, channels 42-46: the
// 15-band EQ with its cut filters, phase and routing to L and R, as on the
// sub group page but without compressor, delay, MF and copy.
class AuxOutputView : public QWidget
{
    Q_OBJECT

public:
    AuxOutputView(Chartview *chart, QWidget *parent = nullptr);
    ~AuxOutputView() override;

    // Loads bus ch (42..46); any other channel is ignored.
    void showChannel(int ch);
    void refreshFromData();
    void selectBand(int band);
    void applyEqParam(GEQ_Param p);
    void updateCutLabels();

    int shownChannel() const { return bus.isShown() ? bus.channel() : -1; }
    bool isReady() const { return ready; }

signals:
    void CommunicationWrite(QByteArray, QByteArray);
    // Declared as on the other bus pages; this page offers no copy.
    void interfaceEnabled(bool);

private slots:
    void on_comboBox_L_currentIndexChanged(int index);
    void on_comboBox_H_currentIndexChanged(int index);
    void on_horizontalSlider_LCut_valueChanged(int value);
    void on_horizontalSlider_HCut_valueChanged(int value);
    void allButtonSlot_SW(int num);
    void all_Slider_DB_slot(int num);
    void all_LineEdit_DB_slot(int num);
    void all_LineEdit_Freq_slot(int num);
    void all_DoubleSpinBox_Q_slot(int num);

public slots:
    void setSynchronized(int ch, int code, int d0, int d1 = 0, int d2 = 0, int d3 = 0, int d4 = 0);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateTitle();
    void retranslateView();

    Ui_AuxOutputView *ui;
    Chartview *chart;
    QButtonGroup *switchGroup = nullptr;
    QSignalMapper *sliderMapper = nullptr;
    QSignalMapper *gainEditMapper = nullptr;
    QSignalMapper *freqEditMapper = nullptr;
    QSignalMapper *qMapper = nullptr;
    int busIndex = -1;
    bool ready = false;
    BusPage bus;
};

#endif // AUXOUTPUTVIEW_H
