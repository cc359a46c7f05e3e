#ifndef INPUTVIEW_H
#define INPUTVIEW_H

#include <QByteArray>
#include <QWidget>

#include "chartview.h"

// Parameter page of one of the mono inputs 0-31. This is the page's interface for the parameter
// page container; the page's form and parameter slots fill it in.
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

signals:
    void CommunicationWrite(QByteArray, QByteArray);
    void interfaceEnabled(bool);

public slots:
    void setSynchronized(int ch, int code, int d0, int d1, int d2, int d3, int d4);

private:
    Chartview *chart;
    int channel = -1;
    bool ready = true;
};

#endif // INPUTVIEW_H
