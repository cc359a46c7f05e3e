#ifndef CHANNELPAGE_H
#define CHANNELPAGE_H

#include <QByteArray>
#include <QWidget>

#include "chartview.h"

class EqPage;
class QEvent;
class QObject;

// What every parameter page offers the page container, written once: the
// command pair signal, the load and graph operations, the graph selection
// that follows the keyboard focus and the language switch. Each page has its
// EQ section in an EqPage and names it in eqPage().
class ChannelPage : public QWidget
{
    Q_OBJECT

public:
    // Loads channel ch when it is one of the page's. Another channel loads
    // nothing of its own: the page may stay inactive (ready flag down, so its
    // slots send nothing) until it is given one of its channels.
    virtual void showChannel(int ch) = 0;
    // The shown channel's EQ again from its record.
    virtual void refreshFromData();
    // What the container forwards from the shared graph.
    void selectBand(int item);
    void applyEqParam(GEQ_Param p);
    void updateCutLabels();

signals:
    void CommunicationWrite(QByteArray, QByteArray);

protected:
    explicit ChannelPage(QWidget *parent);

    virtual EqPage &eqPage() = 0;
    // Sets every text of the page in the current language.
    virtual void retranslateView() = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
};

#endif // CHANNELPAGE_H
