#ifndef OUTPUTVIEW_H
#define OUTPUTVIEW_H

#include <QByteArray>
#include <QWidget>

#include "chartview.h"

// Parameter page of one of the sub groups 38-41. This is the page's interface for the parameter
// page container; the page's form and parameter slots fill it in.
class OutputView : public QWidget
{
    Q_OBJECT

public:
    OutputView(Chartview *chart, QWidget *parent = nullptr);
    ~OutputView() override;

    void showChannel(int ch);
    void refreshFromData();
    void selectBand(int band);
    void applyEqParam(GEQ_Param p);
    void updateCutLabels();
    void updateTitle();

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

#endif // OUTPUTVIEW_H
