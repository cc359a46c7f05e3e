/*
 * An item delegate subclass, built without a parent, that keeps QItemDelegate's behaviour.
 */
#ifndef ITEMDELEGATE_H
#define ITEMDELEGATE_H
#include <QItemDelegate>
class ItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    ItemDelegate() {}
};
#endif
