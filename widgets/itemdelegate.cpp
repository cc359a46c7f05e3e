/*
 * Copies the style option, clears the focus flag and replaces the highlight and text brushes, then
 * lets QItemDelegate paint.
 */
#include "itemdelegate.h"

#include <QPalette>

ItemDelegate::ItemDelegate()
    : QItemDelegate()
{
}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    if (opt.state & QStyle::State_HasFocus)
        opt.state &= ~QStyle::State_HasFocus;
    // Set for all colour groups, so the selection looks the same in inactive windows.
    opt.palette.setBrush(QPalette::All, QPalette::Highlight, QBrush(QColor(0, 0, 0, 90)));
    opt.palette.setBrush(QPalette::All, QPalette::Text, QBrush(QColor(0, 0, 0)));
    QItemDelegate::paint(painter, opt, index);
}
