#include "parentbackdrop.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

ParentBackdrop::ParentBackdrop(QObject *owner)
    : QObject(owner)
{
}

void ParentBackdrop::take(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    if (!parent || backdrops.contains(widget))
        return;
    backdrops.insert(widget, QImage());
    parents.insert(widget, parent);
    widget->installEventFilter(this);
    parent->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this, widget] {
        backdrops.remove(widget);
        parents.remove(widget);
        pending.remove(widget);
    });
}

void ParentBackdrop::takeBackdropLater(QWidget *widget)
{
    if (pending.contains(widget))
        return;
    pending.insert(widget);
    QPointer<QWidget> guard(widget);
    QMetaObject::invokeMethod(this, [this, guard, widget] {
        pending.remove(widget);
        if (!guard || guard->testAttribute(Qt::WA_OpaquePaintEvent))
            return;
        auto it = backdrops.find(guard);
        if (it == backdrops.end() || (!it->isNull() && it->size() == guard->size()))
            return;
        const QImage backdrop = backdropOf(guard);
        if (backdrop.isNull()) {
            // Not over one opaque colour: left to Qt's own painting.
            release(guard);
            return;
        }
        *it = backdrop;
        // The mark changes what the parents leave out of their painting
        // from the next paint on.
        guard->setAttribute(Qt::WA_OpaquePaintEvent);
    }, Qt::QueuedConnection);
}

void ParentBackdrop::release(QWidget *widget)
{
    // Painted as Qt does it again, parents first.
    backdrops.remove(widget);
    widget->removeEventFilter(this);
    const bool alone = widget->testAttribute(Qt::WA_OpaquePaintEvent);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    QWidget *parent = parents.take(widget);
    if (parent && alone)
        parent->update(widget->geometry());
}

QImage ParentBackdrop::backdropOf(QWidget *widget)
{
    // The parent's own painting, without its children, drawn twice over
    // different grounds: where the two differ, what shows there is not the
    // parent's alone. Only a parent of a single colour is taken: that comes
    // out the same on any kind of surface and whatever part of it is
    // painted, also once the widget is left out of the parent's painting.
    QWidget *parent = widget->parentWidget();
    const QRect area = parent->rect();
    QImage pictures[2];
    const QColor grounds[2] = {Qt::black, Qt::white};
    rendering = true;
    for (int i = 0; i < 2; ++i) {
        pictures[i] = QImage(area.size(), QImage::Format_RGB32);
        pictures[i].fill(grounds[i]);
        QPainter painter(&pictures[i]);
        parent->render(&painter, QPoint(), QRegion(area), QWidget::RenderFlags());
    }
    rendering = false;
    if (pictures[0] != pictures[1] || pictures[0].isNull())
        return QImage();
    const QRgb colour = pictures[0].pixel(0, 0);
    for (int y = 0; y < pictures[0].height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(pictures[0].constScanLine(y));
        for (int x = 0; x < pictures[0].width(); ++x)
            if (line[x] != colour)
                return QImage();
    }
    return pictures[0].copy(widget->geometry());
}

bool ParentBackdrop::eventFilter(QObject *object, QEvent *event)
{
    auto *w = static_cast<QWidget *>(object);
    if (rendering)
        return false;
    switch (event->type()) {
    case QEvent::Paint: {
        auto it = backdrops.find(w);
        if (it == backdrops.end()) {
            // The parent repainted: what it shows may have changed.
            for (auto b = backdrops.begin(); b != backdrops.end(); ++b)
                if (parents.value(b.key()) == w)
                    *b = QImage();
            break;
        }
        if ((it->isNull() || it->size() != w->size()) && !w->testAttribute(Qt::WA_OpaquePaintEvent)) {
            // Painted with its parents this time, so what is under it is the
            // parent's painting already: the picture is taken once this
            // paint is over, not in the way of it (at start-up that is the
            // window's first picture).
            takeBackdropLater(w);
            break;
        }
        if (it->isNull() || it->size() != w->size()) {
            // Painted alone: the parent left this part out.
            const QImage backdrop = backdropOf(w);
            if (backdrop.isNull()) {
                // Painted alone over what was there: the parent paints it.
                release(w);
                return true;
            }
            it = backdrops.insert(w, backdrop);
        }
        QPainter painter(w);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect &part : static_cast<QPaintEvent *>(event)->region())
            painter.drawImage(part.topLeft(), *it, part);
        break;
    }
    case QEvent::Polish:
    case QEvent::StyleChange:
        // The looks may have changed: painted with the parent again until
        // the next paint has seen them.
        if (backdrops.contains(w)) {
            backdrops[w] = QImage();
            w->setAttribute(Qt::WA_OpaquePaintEvent, false);
            break;
        }
        Q_FALLTHROUGH();
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ParentChange:
        if (backdrops.contains(w)) {
            backdrops[w] = QImage();
            if (event->type() == QEvent::ParentChange)
                release(w);
        } else {
            for (auto b = backdrops.begin(); b != backdrops.end(); ++b)
                if (parents.value(b.key()) == w)
                    *b = QImage();
        }
        break;
    default:
        break;
    }
    return false;
}
