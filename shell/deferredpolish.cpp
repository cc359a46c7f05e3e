#include "deferredpolish.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QWidget>

DeferredPolish::DeferredPolish(QWidget *w, QWidget *c, const QMetaObject *type)
    : QObject(w)
    , window(w)
    , container(c)
    , partType(type)
{
    // Polish events are sent straight to each widget: only a filter on the
    // application sees those of widgets that do not exist yet.
    qApp->installEventFilter(this);
}

DeferredPolish::~DeferredPolish()
{
    if (!done)
        qApp->removeEventFilter(this);
}

bool DeferredPolish::inPart(const QWidget *w) const
{
    for (; w; w = w->parentWidget()) {
        if (w->isWindow())
            return false;
        if (w->parentWidget() == container)
            return w->metaObject() == partType;
    }
    return false;
}

bool DeferredPolish::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::Polish:
        if (inPart(static_cast<QWidget *>(watched))) {
            held.append(static_cast<QWidget *>(watched));
            return true;
        }
        break;
    case QEvent::Paint:
        // The window paints itself before its children; the queued call
        // comes after the whole picture has gone to the screen.
        if (watched == window)
            QMetaObject::invokeMethod(this, &DeferredPolish::finish, Qt::QueuedConnection);
        break;
    case QEvent::Show:
        // A way into the part that did not call finish() first.
        if (static_cast<QWidget *>(watched)->parentWidget() == container && inPart(static_cast<QWidget *>(watched)))
            finish();
        break;
    default:
        break;
    }
    return false;
}

void DeferredPolish::finish()
{
    if (done)
        return;
    done = true;
    qApp->removeEventFilter(this);
    const QVector<QPointer<QWidget>> widgets = held;
    held.clear();
    for (const QPointer<QWidget> &w : widgets) {
        if (!w)
            continue;
        QEvent polish(QEvent::Polish);
        QCoreApplication::sendEvent(w, &polish);
    }
    for (const QPointer<QWidget> &w : widgets) {
        if (!w)
            continue;
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(w, &change);
        if (QLayout *layout = w->layout())
            layout->invalidate();
        w->updateGeometry();
    }
}
