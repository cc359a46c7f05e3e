#ifndef OUTPUTVIEW_H
#define OUTPUTVIEW_H

#include <QByteArray>
#include <QWidget>

#include "chartview.h"
#include "records.h"

class QLabel;

// Parameter page of one of the sub groups 38-41. For now the page carries what the
// parameter page container drives: loading a channel and its EQ onto the
// shared graph, the graph's edits written into the record and sent, and the
// synchronisation entries. Its form and parameter slots come on top.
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
    bool isReady() const { return ready; }

signals:
    void CommunicationWrite(QByteArray, QByteArray);
    void interfaceEnabled(bool);

public slots:
    void setSynchronized(int ch, int code, int d0, int d1, int d2, int d3, int d4);

private:
    OutputRecord *record() const;
    int bandCount() const;
    void loadEq();
    void sendPair(int type, int sub);

    Chartview *chart;
    int channel = -1;
    bool ready = true;
    QLabel *titleLabel = nullptr;
};

#endif // OUTPUTVIEW_H
