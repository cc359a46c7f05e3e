/*
 * Walks up from each visible, enabled control to top, moving its rectangle into each ancestor's
 * coordinates, and reports the first ancestor that clips it; a scroll area first scrolls the
 * rectangle into its viewport.
 */
#include "reachcheck.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace {

bool isControl(const QWidget *w)
{
    // Only these widget kinds count as controls a user must reach.
    return qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w);
}

// The scroll area whose contents widget w is, or null.
QAbstractScrollArea *areaShowing(const QWidget *w)
{
    const QWidget *viewport = w->parentWidget();
    if (!viewport)
        return nullptr;
    // w is a scroll area's contents only when its parent is that area's viewport; any other widget
    // under the area is treated as an ordinary child.
    auto *area = qobject_cast<QAbstractScrollArea *>(viewport->parentWidget());
    return area && area->viewport() == viewport ? area : nullptr;
}

// Whether a scroll bar lets the contents move by `needed` pixels.
bool scrolls(const QScrollBar *bar, int needed)
{
    // needed <= 0 means the contents fit without scrolling; otherwise the bar must be shown,
    // enabled and span needed pixels, e.g. 200 for contents 500 high in a 300 viewport.
    return needed <= 0 || (bar && bar->isVisible() && bar->isEnabled() && bar->maximum() - bar->minimum() >= needed);
}

QString describe(const QWidget *w)
{
    // Unnamed widgets are named by their class.
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

// Where r (in contents coordinates) shows in the viewport once the area is
// scrolled to it; false when the scroll bars cannot bring it fully in.
bool scrollInto(const QAbstractScrollArea *area, const QWidget *contents, QRect &r)
{
    const QWidget *viewport = area->viewport();
    // A rectangle reaching outside the contents is clipped by the contents widget itself.
    if (!contents->rect().contains(r))
        return false;
    const int extraW = contents->width() - viewport->width();
    const int extraH = contents->height() - viewport->height();
    // A rectangle wider or taller than the viewport can never be shown whole, however far it
    // scrolls.
    if (r.width() > viewport->width() || r.height() > viewport->height())
        return false;
    if (!scrolls(area->horizontalScrollBar(), extraW) || !scrolls(area->verticalScrollBar(), extraH))
        return false;
    // Scrolled as far as needed: the contents' offset that shows r.
    const int dx = qBound(0, r.right() + 1 - viewport->width(), qMax(0, extraW));
    const int dy = qBound(0, r.bottom() + 1 - viewport->height(), qMax(0, extraH));
    // Moves r by the scroll offset into viewport coordinates; in the example it lands at x
    // 250..299.
    r.translate(-qMin(dx, r.left()), -qMin(dy, r.top()));
    return true;
}

} // namespace

QStringList ReachCheck::unreachable(QWidget *top)
{
    QStringList found;
    const QList<QWidget *> all = top->findChildren<QWidget *>();
    for (QWidget *w : all) {
        // Visibility and enabling are judged relative to top, so controls of a hidden page are
        // skipped.
        if (!isControl(w) || !w->isVisibleTo(top) || !w->isEnabledTo(top))
            continue;
        QRect r = w->rect();
        const QWidget *at = w;
        QString cutBy;
        // r is always in the coordinates of at; each step either scrolls it through an area or
        // moves it into the parent and tests it there.
        while (at != top && cutBy.isEmpty()) {
            const QWidget *parent = at->parentWidget();
            if (!parent)
                break;
            if (QAbstractScrollArea *area = areaShowing(at)) {
                QRect inView = r;
                if (!scrollInto(area, at, inView)) {
                    cutBy = describe(area);
                    break;
                }
                // Viewport coordinates plus the viewport's position give the area's coordinates,
                // and the walk goes on from the area.
                r = inView.translated(area->viewport()->pos());
                at = area;
                continue;
            }
            r.translate(at->pos());
            // The first ancestor not containing r cuts it, which ends the walk.
            if (!parent->rect().contains(r))
                cutBy = describe(parent);
            at = parent;
        }
        // The walk can end at top after a scroll area step, which does not test top's rectangle,
        // so top is tested here.
        if (cutBy.isEmpty() && !top->rect().contains(r))
            cutBy = describe(top);
        if (!cutBy.isEmpty()) {
            // The reported rectangle is where the control sits now in top, unscrolled, for
            // locating it in a screenshot.
            const QRect inTop(w->mapTo(top, QPoint(0, 0)), w->size());
            found << QStringLiteral("%1 %2,%3 %4x%5 cut by %6")
                         .arg(describe(w))
                         .arg(inTop.x())
                         .arg(inTop.y())
                         .arg(inTop.width())
                         .arg(inTop.height())
                         .arg(cutBy);
        }
    }
    return found;
}
