/*
 * Forwards the graph and load calls that every page shares to the EQ section the subclass names in
 * eqPage(), and turns a language change into retranslateView().
 */
#include "channelpage.h"

#include <QEvent>

#include "eqpage.h"

ChannelPage::ChannelPage(QWidget *parent)
    : QWidget(parent)
{
}

void ChannelPage::refreshFromData()
{
    eqPage().refresh();
}

void ChannelPage::selectBand(int item)
{
    eqPage().selectBand(item);
}

void ChannelPage::applyEqParam(GEQ_Param p)
{
    eqPage().applyEqParam(p);
}

void ChannelPage::updateCutLabels()
{
    eqPage().updateCutLabels();
}

bool ChannelPage::eventFilter(QObject *watched, QEvent *event)
{
    // Every watched event goes to the EQ section, which uses it to track focus. Returning false
    // lets the watched object still handle the event.
    eqPage().focusEvent(watched, event);
    return false;
}

void ChannelPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateView();
    else
        QWidget::changeEvent(event);
}
