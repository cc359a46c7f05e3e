#ifndef EFF_VIEW_H
#define EFF_VIEW_H

#include <QByteArray>
#include <QWidget>

#include "chartview.h"

// Parameter page of one of the effect modules 34-37. This is the page's interface for the parameter
// page container; the page's form and parameter slots fill it in.
class EFF_View : public QWidget
{
    Q_OBJECT

public:
    EFF_View(Chartview *chart, QWidget *parent = nullptr);
    ~EFF_View() override;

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
    void onParamInit();

private:
    Chartview *chart;
    int channel = -1;
    bool ready = true;
};

#endif // EFF_VIEW_H
