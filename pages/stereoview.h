#ifndef STEREOVIEW_H
#define STEREOVIEW_H

#include <QByteArray>
#include <QWidget>

#include "chartview.h"

// Parameter page of the stereo input, channel 33. This is the page's interface for the parameter
// page container; the page's form and parameter slots fill it in.
class StereoView : public QWidget
{
    Q_OBJECT

public:
    StereoView(Chartview *chart, QWidget *parent = nullptr);
    ~StereoView() override;

    void showChannel(int ch);
    void refreshFromData();
    void selectBand(int band);
    void applyEqParam(GEQ_Param p);
    void updateCutLabels();

    int shownChannel() const { return channel; }

signals:
    void CommunicationWrite(QByteArray, QByteArray);

public slots:
    void setSynchronized(int ch, int code, int d0, int d1, int d2, int d3, int d4);

private:
    Chartview *chart;
    int channel = -1;
    bool ready = true;
};

#endif // STEREOVIEW_H
