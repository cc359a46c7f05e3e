#ifndef ITEMDELEGATE_H
#define ITEMDELEGATE_H

#include <QItemDelegate>

// Paints the items of the blue combo popups: no focus frame, black text and
// a translucent dark band for the selected item.
class ItemDelegate : public QItemDelegate
{
public:
    ItemDelegate();

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

#endif // ITEMDELEGATE_H
