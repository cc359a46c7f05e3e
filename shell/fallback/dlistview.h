/*
 * A list view subclass that adds nothing to QListView's behaviour.
 */
#ifndef DLISTVIEW_H
#define DLISTVIEW_H
#include <QListView>
class DListView : public QListView
{
    Q_OBJECT
public:
    explicit DListView(QWidget *parent = nullptr) : QListView(parent) {}
};
#endif
