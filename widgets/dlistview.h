#ifndef DLISTVIEW_H
#define DLISTVIEW_H

#include <QListView>

// Popup list of the filter-type and channel combo boxes, with a slim
// translucent vertical scroll bar and never a horizontal one.
class DListView : public QListView
{
    Q_OBJECT
public:
    explicit DListView(QWidget *parent = nullptr);

    static const char *const scrollBarStyleSheet;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

#endif // DLISTVIEW_H
