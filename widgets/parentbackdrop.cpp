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
    connect(widget, &QObject::destroyed, this, [this, widget] { backdrops.remove(widget); parents.remove(widget); });
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

void ParentBackdrop::release(QWidget *widget)
{
    // Painted as Qt does it again, parents first.
    backdrops.remove(widget);
    widget->removeEventFilter(this);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (QWidget *parent = parents.take(widget))
        parent->update(widget->geometry());
}

QImage ParentBackdrop::backdropOf(QWidget *widget)
{
    // The parent's own painting where the widget lies, without its
    // children, drawn twice over different grounds: where the two differ,
    // what shows there is not the parent's alone.
    QWidget *parent = widget->parentWidget();
    const QRect area = widget->geometry();
    QImage pictures[2];
    const QColor grounds[2] = {Qt::black, Qt::white};
    rendering = true;
    for (int i = 0; i < 2; ++i) {
        pictures[i] = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        pictures[i].fill(grounds[i]);
        parent->render(&pictures[i], QPoint(), QRegion(area), QWidget::RenderFlags());
    }
    rendering = false;
    if (pictures[0] != pictures[1])
        return QImage();
    return pictures[0];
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
        if (it->isNull() || it->size() != w->size()) {
            const QImage backdrop = backdropOf(w);
            if (backdrop.isNull()) {
                release(w);
                return true; // painted with the parent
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
        // A style sheet's polish takes the mark away from a widget whose
        // background is not opaque: it is set again once the polish (which
        // follows this event) is over.
        if (backdrops.contains(w)) {
            backdrops[w] = QImage();
            QPointer<QWidget> guard(w);
            QMetaObject::invokeMethod(this, [this, guard] {
                if (guard && backdrops.contains(guard))
                    guard->setAttribute(Qt::WA_OpaquePaintEvent);
            }, Qt::QueuedConnection);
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
