#ifndef DEFERREDPOLISH_H
#define DEFERREDPOLISH_H

#include <QObject>
#include <QPointer>
#include <QVector>

class QMetaObject;
class QWidget;

// Holds back the style polish of a part of a window that is hidden at
// start-up (the parameter view behind the overview) until the window has
// painted once, so that the first picture comes sooner.
//
// Qt polishes every widget of a window before its first paint, hidden or
// not: the show of the window polishes all its children, and each new
// widget also posts itself a polish request. With style sheets on thousands
// of widgets that is most of the time between show and paint. Here the
// polish events of the part's widgets are caught and kept in the order Qt
// sent them; finish() sends them again, then a style change to each (as Qt
// does after any change of style), so that every size and look computed
// meanwhile from the unpolished widgets is computed anew. The part is
// constructed and works as before; only its looks wait.
//
// finish() runs by itself just after the window's first paint, and must be
// called before the part is shown (the window does so on every way into
// it). Widgets that are windows themselves (dialogs, popups) and their
// children are not held: they are polished when they are shown, as always.
class DeferredPolish : public QObject
{
    Q_OBJECT

public:
    // The part is the child of container whose class is partType (it may
    // not exist yet).
    DeferredPolish(QWidget *window, QWidget *container, const QMetaObject *partType);
    ~DeferredPolish() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Polishes every held widget now; nothing is held afterwards.
    void finish();
    bool finished() const { return done; }
    int heldCount() const { return held.size(); }

private:
    bool inPart(const QWidget *widget) const;

    QWidget *window;
    QWidget *container;
    const QMetaObject *partType;
    QVector<QPointer<QWidget>> held;
    bool done = false;
};

#endif // DEFERREDPOLISH_H
