/*
 * A list view for combo popups. The constructor styles only its vertical scroll bar, with a
 * translucent track and handle and room for the step arrows. That bar shows only when the list
 * overflows, and a horizontal bar never shows.
 */
#include "dlistview.h"

#include <QScrollBar>

// The arrow images come from the resource tree; without them the sheet still
// applies and the step buttons simply show nothing.
const char *const DListView::scrollBarStyleSheet =
    "QScrollBar:vertical    {        width:14px;        background:rgba(68,68,68,0%);        margin:0px 0px 0px 0px ;        padding-top:14px;        padding-bottom:14px;    }"
    "    QScrollBar::handle:vertical    {        width:10px;        background:rgba(0,0,0,25%);        margin:0px 2px;        border-radius:4px;        min-height:20;    }"
    "    QScrollBar::handle:vertical:hover    {        background:rgba(0,0,0,50%);     }"
    "    QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical    {        border:2px solid rgba(255,255,255,0);        background-color: rgba(255,255,255,0);    }"
    "    QScrollBar::add-line:vertical:hover,QScrollBar::sub-line:vertical:hover    {        border:1px solid rgba(255,255,255,0);    }"
    "    QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical    {        background:rgba(0,0,0,0%);        border-radius:5px;    }"
    "    QScrollBar::handle:vertical:pressed    {         background:rgba(0,0,0,50%)    }"
    "    QScrollBar::up-arrow:vertical    {        border-image: url(:/new/prefix1/image/up.png);        subcontrol-position:top;    }"
    "    QScrollBar::down-arrow:vertical    {        border-image: url(:/new/prefix1/image/down.png);        subcontrol-position:bottom;     }";

DListView::DListView(QWidget *parent)
    : QListView(parent)
{
    // The sheet goes on the scroll bar alone, so the view keeps its own style. The 14px top and
    // bottom padding keeps the handle clear of the arrow areas.
    verticalScrollBar()->setStyleSheet(QString::fromLatin1(scrollBarStyleSheet));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With the horizontal bar off, items wider than the view cannot be scrolled sideways into
    // sight.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void DListView::resizeEvent(QResizeEvent *event)
{
    // Only hands the event to QListView.
    QListView::resizeEvent(event);
}
