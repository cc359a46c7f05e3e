#ifndef PARENTBACKDROP_H
#define PARENTBACKDROP_H

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

class QWidget;

// Lets a widget that is drawn over its parent's opaque background repaint
// on its own. Qt repaints a widget that is not opaque together with every
// parent up to the window, style sheets and all, and walks the whole tree
// to do so; a widget marked opaque is repainted alone. Before the widget's
// own paint, this draws under it what the parent paints there, kept as a
// picture until the parent repaints or the widget, the parent or their
// looks change. Only a parent painted in a single opaque colour is drawn
// so; the widget is marked opaque once its first paint (with the parents)
// has shown that. Under any other parent it stays as it was.
class ParentBackdrop : public QObject
{
    Q_OBJECT
public:
    explicit ParentBackdrop(QObject *owner);

    // Starts drawing the parent's background under the widget.
    void take(QWidget *widget);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // The parent's painting under the widget; null where it is not opaque.
    QImage backdropOf(QWidget *widget);
    void release(QWidget *widget);
    // Takes the backdrop and marks the widget opaque once the paint under
    // way is over.
    void takeBackdropLater(QWidget *widget);

    QHash<QWidget *, QImage> backdrops; // taken widgets; null: not drawn yet
    QHash<QWidget *, QWidget *> parents;
    QSet<QWidget *> pending; // backdrops to take after the paint under way
    bool rendering = false; // the parent's paint events show nothing new
};

#endif // PARENTBACKDROP_H
