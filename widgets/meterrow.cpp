#include "meterrow.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "meterbase.h"

MeterRow::MeterRow(const QVector<MeterBase *> &meters, QWidget *parent)
    : QWidget(parent)
{
    // Qt's own naming for the inner parts of a widget.
    setObjectName(QStringLiteral("qt_meter_row"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    for (MeterBase *m : meters) {
        if (!m || m->row)
            continue;
        members.append(m);
        m->row = this;
        m->installEventFilter(this);
    }
}

MeterRow::~MeterRow()
{
    for (const QPointer<MeterBase> &m : qAsConst(members))
        if (m && m->row == this)
            m->row = nullptr;
}

bool MeterRow::paints(const MeterBase *meter) const
{
    return !isHidden() && isVisible() && inRow.contains(const_cast<MeterBase *>(meter));
}

bool MeterRow::repaintFor(MeterBase *meter)
{
    if (takingUp)
        return false;
    if (isHidden() && (refused || !takeUp()))
        return false;
    if (!isVisible() || !inRow.contains(meter))
        return false;
    // The whole row: one rectangle for the window to paint and flush,
    // whichever of its meters changed. Only the bars would do, but a
    // region of many rectangles costs the window and the painter's clip
    // far more than the pixels between the bars.
    update();
    return true;
}

void MeterRow::memberChanged()
{
    if (takingUp)
        return;
    refused = false;
    leave();
}

void MeterRow::leave()
{
    // The meters paint their own bars again; hiding repaints what lies
    // under the row.
    if (!isHidden())
        hide();
    inRow.clear();
    origins.clear();
    face = QImage();
    gaps = QRegion();
}

bool MeterRow::takeUp()
{
    // Not tried again until a member changes.
    refused = true;
    QWidget *parent = parentWidget();
    if (!parent || !parent->isVisible() || devicePixelRatioF() != 1.0)
        return false;
    takingUp = true;
    QVector<QPointer<MeterBase>> painted;
    QRect rowRect;
    bool usable = true;
    for (const QPointer<MeterBase> &m : qAsConst(members)) {
        // Meters taken out of the parent, or hidden, paint themselves.
        if (!m || m->parentWidget() != parent || !m->isVisible())
            continue;
        if (!m->barRepaintsAlone(0) || !m->barRows[0]) {
            usable = false;
            break;
        }
        rowRect |= m->barsChild->geometry().translated(m->pos());
        painted.append(m);
    }
    takingUp = false;
    if (!usable || painted.isEmpty())
        return false;
    // Nothing else of the parent may lie there: the row would hide it.
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && w != this && !w->isHidden() && !w->isWindow() && w->geometry().intersects(rowRect)
            && !painted.contains(qobject_cast<MeterBase *>(w)))
            return false;
    }
    // Nor may any widget above the parent cover the row.
    const QWidget *top = window();
    const QRect windowRect(parent->mapTo(top, rowRect.topLeft()), rowRect.size());
    if (MeterBase::coveredFromAbove(parent, windowRect))
        return false;
    // Only the part the parents leave visible is shown.
    QRect shown(windowRect);
    for (const QWidget *w = parent; w && !w->isWindow(); w = w->parentWidget())
        shown &= QRect(w->parentWidget()->mapTo(top, QPoint(0, 0)), w->parentWidget()->size());
    if (shown != windowRect || windowRect.x() < 0 || windowRect.y() < 0)
        return false;
    // What the window shows there now, the row hidden, drawn where the row
    // lies in its window so that every coordinate rounds as it does there.
    QImage canvas(windowRect.right() + 1, windowRect.bottom() + 1, QImage::Format_RGB32);
    if (canvas.isNull())
        return false;
    ++MeterBase::backdropRenders;
    window()->render(&canvas, windowRect.topLeft(), QRegion(windowRect),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
    --MeterBase::backdropRenders;
    face = canvas.copy(windowRect);
    gaps = QRegion(QRect(QPoint(0, 0), rowRect.size()));
    inRow = painted;
    origins.clear();
    for (const QPointer<MeterBase> &m : qAsConst(inRow)) {
        origins.append(m->pos() - rowRect.topLeft());
        gaps -= m->barsChild->geometry().translated(origins.last());
    }
    refused = false;
    setGeometry(rowRect);
    raise();
    show();
    return true;
}

void MeterRow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRegion region = event->region();
    for (const QRect &part : region & gaps)
        painter.drawImage(part.topLeft(), face, part);
    for (int i = 0; i < inRow.size(); ++i) {
        MeterBase *m = inRow.at(i);
        if (m && m->faceFits())
            m->paintPictures(painter, origins.at(i), region);
    }
}

bool MeterRow::eventFilter(QObject *object, QEvent *event)
{
    Q_UNUSED(object);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
        memberChanged();
        break;
    default:
        break;
    }
    return false;
}

void MeterRow::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::ParentChange:
        memberChanged();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}
