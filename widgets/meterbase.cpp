#include "meterbase.h"

#include <QEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>

#include "meterbars.h"
#include "meterpaint.h"
#include "meterrow.h"

namespace {

// The bounding rectangle of the pixels in which two images of one size differ.
QRect differingPixels(const QImage &a, const QImage &b)
{
    QRect bounds;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (pa[x] != pb[x])
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Whether two images hold the same bytes, alpha included.
bool sameBytes(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    const int bytes = a.width() * a.depth() / 8;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), bytes) != 0)
            return false;
    }
    return true;
}

uint hashBytes(const QImage &image, uint seed)
{
    const int bytes = image.width() * image.depth() / 8;
    for (int y = 0; y < image.height(); ++y)
        seed = qHashBits(image.constScanLine(y), size_t(bytes), seed);
    return seed;
}
} // namespace

// What a single bar shows at a level follows from the pixels under its
// covers and from how the covers are drawn: the meter's kind, size, range
// and pen. Meters alike in all of these (the strips of a row) share what
// their bars show at every level, so that a level is drawn once for all of
// them. Drawing at
// another place in the window gives the same pixels: the meters lie at whole
// pixels, and the covers are solid.
struct MeterBase::RowSet {
    const QMetaObject *kind = nullptr;
    QSize size;
    QRect bars;
    double minValue = 0;
    double maxValue = 0;
    QRgb pen = 0;
    QImage under; // the face where the bars are
    QImage low, high; // the bars at the ends of the range
    QHash<QPair<quint64, quint64>, QImage> levels; // by the levels' bits
    uint hash = 0; // its key in rowSetsInUse()

    // Out of the list with the last meter that held it: faces taken at
    // every size a window is dragged through would otherwise each leave an
    // entry behind for as long as the program runs.
    ~RowSet()
    {
        auto &sets = rowSetsInUse();
        for (auto it = sets.find(hash); it != sets.end() && it.key() == hash;)
            it = it->isNull() ? sets.erase(it) : std::next(it);
    }

    bool sameAs(const RowSet &other) const
    {
        return kind == other.kind && size == other.size && bars == other.bars
            && std::memcmp(&minValue, &other.minValue, sizeof minValue) == 0
            && std::memcmp(&maxValue, &other.maxValue, sizeof maxValue) == 0 && pen == other.pen
            && sameBytes(under, other.under) && sameBytes(low, other.low) && sameBytes(high, other.high);
    }
};

QMultiHash<uint, QWeakPointer<MeterBase::RowSet>> &MeterBase::rowSetsInUse()
{
    // The row sets in use, by hash; a set lives while a meter holds it.
    static QMultiHash<uint, QWeakPointer<RowSet>> sets;
    return sets;
}

int MeterBase::sharedRowSets()
{
    return rowSetsInUse().size();
}

int MeterBase::backdropRenders = 0;

MeterBase::MeterBase(const QColor &background, const QString &caption, double panelRoundness, QWidget *parent)
    : QWidget(parent)
    , colorBg(background)
    , text(caption)
    , roundness(panelRoundness)
{
}

MeterBase::~MeterBase()
{
    // The row shows this meter's bars no longer.
    if (row)
        row->memberChanged();
}

MeterRow *MeterBase::meterRow() const
{
    return row;
}

QSize MeterBase::sizeHint() const
{
    return QSize(100, 540);
}

QSize MeterBase::minimumSizeHint() const
{
    return QSize(10, 54);
}

void MeterBase::setColorBg(QColor color)
{
    setColour(colorBg, color);
}

void MeterBase::setColorValue(QColor color)
{
    // Stored only: no drawing reads it.
    colorValue = color;
}

void MeterBase::setColorHigh(QColor color)
{
    setColour(colorHigh, color);
}

void MeterBase::setColorLow(QColor color)
{
    setColour(colorLow, color);
}

void MeterBase::setValueDim(int dim)
{
    // Stored only: no drawing reads it.
    valueDim = dim;
}

void MeterBase::setLeftValue(double value)
{
    setLevel(leftValue, value, 0);
}

void MeterBase::setRightValue(double value)
{
    setLevel(rightValue, value, 1);
}

void MeterBase::setMinValue(double value)
{
    const double oldMin = minValue, oldMax = maxValue;
    MeterPaint::setRangeMin(minValue, maxValue, value);
    if (!(minValue == oldMin && maxValue == oldMax))
        lookChanged();
}

void MeterBase::setMaxValue(double value)
{
    const double oldMin = minValue, oldMax = maxValue;
    MeterPaint::setRangeMax(minValue, maxValue, value);
    if (!(minValue == oldMin && maxValue == oldMax))
        lookChanged();
}

void MeterBase::setText(QString caption)
{
    // Shown at the next repaint, which the next level update brings.
    if (caption == text)
        return;
    text = caption;
    captionPending = true;
}

void MeterBase::paintCaption(QPainter &painter) const
{
    const QRectF r = captionRect();
    if (!r.isNull())
        MeterPaint::drawCaption(painter, colorText, text, r);
}

void MeterBase::setColour(QColor &field, const QColor &color)
{
    if (field == color)
        return;
    field = color;
    lookChanged();
}

void MeterBase::setLevel(double &field, double value, int bar)
{
    const double v = MeterPaint::clampLevel(value, minValue, maxValue);
    const bool changed = !(v == field); // a NaN always counts as a change
    field = v;
    if (captionPending) {
        // The caption may lie in the face.
        captionPending = false;
        lookChanged();
    } else if (changed && bar < barCount()) {
        repaintBar(bar);
    }
}

void MeterBase::lookChanged()
{
    dropFace();
    update();
}

void MeterBase::repaintBar(int bar)
{
    if (!barRepaintsAlone(bar)) {
        update(barUpdateRect(bar));
        return;
    }
    // The whole of the bars' child, although only the rows between the old
    // and the new edge of the cover change: the meters of a row then all
    // repaint the same rows, which the window joins into one band of
    // rectangles, where bands of differing heights would cost it far more
    // than the rows they spare. Where a row painter lies over the meters
    // of a row, it repaints them all as one widget.
    if (row && row->repaintFor(this))
        return;
    barsChild->update();
}

QRect MeterBase::barUpdateRect(int bar) const
{
    if (bar < 0 || bar >= barCount())
        return QRect();
    if (faceFits() && barsChild && barsChild->isVisible())
        return barsChild->geometry();
    // The bar and what its cover and scale lines draw beyond it: the pen
    // of the cover outline (one unit, or a pixel where that is thinner)
    // and a pixel of antialiasing, rounded outwards.
    const QRectF area = barArea(bar).adjusted(-1, -1, 1, 1);
    const double sx = width() / double(MeterPaint::kLogicalWidth);
    const double sy = height() / double(MeterPaint::kLogicalHeight);
    const QRect pixels(QPoint(int(std::floor(area.left() * sx)) - 2, int(std::floor(area.top() * sy)) - 2),
                       QPoint(int(std::ceil(area.right() * sx)) + 2, int(std::ceil(area.bottom() * sy)) + 2));
    return pixels & rect();
}

bool MeterBase::barRepaintsAlone(int bar)
{
    // A hidden meter draws nothing; it is painted in full when it shows.
    if (bar < 0 || bar >= barCount() || !isVisible() || wholePaintDue)
        return false;
    if (!faceFits() && !faceRefused)
        buildFace();
    return faceFits() && barsChild && barsChild->isVisible();
}

void MeterBase::dropFace()
{
    // Whatever dropped the face repaints the meter as a whole; a face taken
    // before that paint would see it as a change around the bars.
    wholePaintDue = true;
    faceValid = false;
    faceRefused = false;
    face = QImage();
    for (QSharedPointer<RowSet> &set : barRows)
        set.reset();
    unwatchSurroundings();
    if (barsChild)
        barsChild->hide();
    if (row)
        row->memberChanged();
}

bool MeterBase::faceFits() const
{
    // A valid face is still at its place: a move of the meter or of any of
    // its parents drops it.
    return faceValid;
}

void MeterBase::beginLogical(QPainter &painter, const QRect &viewport) const
{
    // What a painter on the meter starts with, and its logical window.
    painter.setPen(palette().color(foregroundRole()));
    MeterPaint::beginLogical(painter);
    painter.setViewport(viewport);
}

QImage MeterBase::renderBackdrop(const QPoint &offset)
{
    // What the window shows under the meter's own painting: its parents,
    // the widgets below it and its style-sheet background, without its
    // paint event and without the bars' child. Drawn where the meter lies
    // in its window, so that every coordinate takes the same rounding as
    // on the window itself. Only the meter's rows of the canvas are ever
    // touched.
    QImage canvas(offset.x() + width(), offset.y() + height(), QImage::Format_RGB32);
    if (canvas.isNull())
        return canvas;
    const QRect area(offset, size());
    const bool childShown = barsChild && barsChild->isVisible();
    if (childShown) // rendered through, with nothing painted on it
        barsChild->setAttribute(Qt::WA_OpaquePaintEvent, false);
    renderingBackdrop = true;
    ++backdropRenders;
    window()->render(&canvas, offset, QRegion(area), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    --backdropRenders;
    renderingBackdrop = false;
    if (childShown)
        barsChild->setAttribute(Qt::WA_OpaquePaintEvent, true);
    return canvas;
}

QImage MeterBase::renderFace(QImage &canvas, const QImage &backdrop, const QPoint &offset, const double *levels) const
{
    // The meter's two painting passes as its paint event does them, over
    // what lies under it.
    const QRect area(offset, size());
    {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(offset, backdrop);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setClipRect(area);
        beginLogical(painter, area);
        MeterPaint::drawPanel(painter, colorBg, roundness);
        paintCaption(painter);
    }
    QPainter painter(&canvas);
    painter.setClipRect(area);
    beginLogical(painter, area);
    paintBars(painter);
    if (levels)
        paintCovers(painter, levels[0], levels[1]);
    painter.end();
    return canvas.copy(area);
}

QRect MeterBase::shownPart() const
{
    // The meter's rectangle as each parent up to the window clips it.
    QRect shown = rect();
    QPoint offset(0, 0); // of the meter in the parent below
    for (const QWidget *w = this; w && !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        shown &= QRect(QPoint(0, 0), w->parentWidget() ? w->parentWidget()->size() : w->size()).translated(-offset);
    }
    return shown;
}

bool MeterBase::coveredFromAbove(const QWidget *from, const QRect &windowRect, const QWidget *except)
{
    // Widgets above paint over it; a picture of it alone would hide them.
    const QWidget *top = from->window();
    for (const QWidget *w = from; w && w != top; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent)
            break;
        const QObjectList &siblings = parent->children();
        for (int i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
            const QWidget *s = qobject_cast<const QWidget *>(siblings.at(i));
            if (s && s != except && s->isVisible() && !s->isWindow()
                && QRect(s->mapTo(top, QPoint(0, 0)), s->size()).intersects(windowRect))
                return true;
        }
    }
    return false;
}

void MeterBase::buildFace()
{
    dropFace();
    wholePaintDue = false; // nothing has been dropped that was shown
    // Not tried again until the meter or its place changes.
    faceRefused = true;
    watchSurroundings();
    // High-density pixels have no such simple place: no cache there.
    if (size().isEmpty() || devicePixelRatioF() != 1.0)
        return;
    faceOffset = mapTo(window(), QPoint(0, 0));
    if (faceOffset.x() < 0 || faceOffset.y() < 0)
        return;
    QImage canvas = renderBackdrop(faceOffset);
    if (canvas.isNull())
        return;
    const QImage backdrop = canvas.copy(QRect(faceOffset, size()));
    // The pixels a level can change: where the bar full, nearly full, half
    // and nearly empty differs from the empty bar. Every cover lies inside
    // the empty bar's, so these take in the pixels of any level.
    const double low = minValue, high = maxValue, span = high - low;
    const double empty[2] = {low, low};
    const QImage atLow = renderFace(canvas, backdrop, faceOffset, empty);
    QRect r;
    for (double v : {high, high - span / 100, low + span / 2, low + span / 100}) {
        const double levels[2] = {v, v};
        r |= differingPixels(atLow, renderFace(canvas, backdrop, faceOffset, levels));
    }
    // Only the part its parents leave visible is ever shown: the bars'
    // child keeps inside it, clear of widgets beside a scrolled strip.
    r &= shownPart();
    // The row painter over this meter paints what the meter would.
    if (r.isEmpty() || coveredFromAbove(this, r.translated(faceOffset), row))
        return;
    face = renderFace(canvas, backdrop, faceOffset);
    // The columns each bar's level changes. Where the bars of a two-bar
    // meter keep apart, each one's rows are kept for its own columns, the
    // part between the bars going with the left one.
    QRect columns[3] = {r, QRect(), QRect()};
    if (barCount() == 2) {
        QRect left, right;
        for (double v : {high, high - span / 100, low + span / 2, low + span / 100}) {
            const double leftOnly[2] = {v, low};
            left |= differingPixels(atLow, renderFace(canvas, backdrop, faceOffset, leftOnly));
            const double rightOnly[2] = {low, v};
            right |= differingPixels(atLow, renderFace(canvas, backdrop, faceOffset, rightOnly));
        }
        if (!left.isEmpty() && !right.isEmpty() && left.right() < right.left()) {
            columns[0] = QRect(QPoint(r.left(), r.top()), QPoint(right.left() - 1, r.bottom()));
            columns[1] = QRect(QPoint(right.left(), r.top()), r.bottomRight());
        } else if (!left.isEmpty() && !right.isEmpty() && left.left() < right.left() && left.right() < right.right()) {
            // Bars so narrow that their edges share a column or two: those
            // columns show both levels and are kept for each pair of them.
            columns[0] = QRect(QPoint(r.left(), r.top()), QPoint(right.left() - 1, r.bottom()));
            columns[2] = QRect(QPoint(right.left(), r.top()), QPoint(left.right(), r.bottom()));
            columns[1] = QRect(QPoint(left.right() + 1, r.top()), r.bottomRight());
        } else {
            columns[0] = QRect();
        }
    }
    if (!columns[0].isEmpty()) {
        // The rows of the bars at the ends of the range, which most rows of
        // any level repeat.
        const double full[2] = {high, high};
        const QImage atHigh = renderFace(canvas, backdrop, faceOffset, full);
        for (int slot = 0; slot < 3; ++slot)
            if (!columns[slot].isEmpty())
                joinRowSet(slot, columns[slot], atLow.copy(columns[slot]), atHigh.copy(columns[slot]));
    }
    faceValid = true;
    faceRefused = false;
    faceWindowRect = r.translated(faceOffset);
    if (!barsChild)
        barsChild = new MeterBars(this);
    barsChild->setGeometry(r);
    barsChild->show();
    watchWidgetsBelow(QRect(faceOffset, size()));
}

void MeterBase::watchSurroundings()
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        w->installEventFilter(this);
        watched.append(w);
        if (w->isWindow())
            break;
    }
}

void MeterBase::watchWidgetsBelow(const QRect &windowRect)
{
    // What is painted before the meter where it lies: the widgets before it
    // (and before each of its parents) and theirs, down to the smallest.
    const QWidget *top = window();
    std::function<void(QWidget *)> watchTree = [&](QWidget *w) {
        if (!w->isVisible() || w->isWindow() || !QRect(w->mapTo(top, QPoint(0, 0)), w->size()).intersects(windowRect))
            return;
        w->installEventFilter(this);
        watched.append(w);
        for (QObject *child : w->children())
            if (child->isWidgetType())
                watchTree(static_cast<QWidget *>(child));
    };
    for (QWidget *w = this; w && w != top; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent)
            break;
        const QObjectList &siblings = parent->children();
        const int index = siblings.indexOf(w);
        for (int i = 0; i < index; ++i)
            if (siblings.at(i)->isWidgetType())
                watchTree(static_cast<QWidget *>(siblings.at(i)));
    }
}

void MeterBase::unwatchSurroundings()
{
    for (const QPointer<QWidget> &w : qAsConst(watched))
        if (w)
            w->removeEventFilter(this);
    watched.clear();
}

void MeterBase::faceOutdated(bool whilePainting)
{
    if (faceRefused) {
        dropFace();
        return;
    }
    if (!faceValid)
        return;
    if (!whilePainting) {
        lookChanged();
        return;
    }
    // The paint under way may still use the face (it may be a picture taken
    // of the window, in which nothing has changed); once it is over the
    // meter is painted afresh as a whole.
    if (outdatePending)
        return;
    outdatePending = true;
    QMetaObject::invokeMethod(this, [this] {
        outdatePending = false;
        if (faceValid)
            lookChanged();
    }, Qt::QueuedConnection);
}

bool MeterBase::eventFilter(QObject *object, QEvent *event)
{
    // The paint events of a backdrop being taken show nothing new.
    if (!(faceValid || faceRefused) || backdropRenders > 0 || !object->isWidgetType())
        return false;
    const bool isWindow = static_cast<QWidget *>(object)->isWindow();
    switch (event->type()) {
    case QEvent::Paint:
        // Every repaint but an opaque widget's alone passes through the
        // window; those of opaque widgets under the meter come to them. One
        // beside or under the bars' child has repainted what the face shows
        // through (Qt leaves out the opaque child itself).
        if (faceValid) {
            auto *widget = static_cast<QWidget *>(object);
            const QPoint offset = isWindow ? QPoint(0, 0) : widget->mapTo(widget->window(), QPoint(0, 0));
            const QRect near = faceWindowRect.adjusted(-1, -1, 1, 1).translated(-offset);
            for (const QRect &part : static_cast<QPaintEvent *>(event)->region()) {
                if (part.intersects(near)) {
                    faceOutdated(true);
                    break;
                }
            }
        }
        break;
    case QEvent::Move:
        if (!isWindow) // a parent moved, or scrolled: the meter has moved in its window
            faceOutdated(false);
        break;
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
        faceOutdated(false);
        break;
    default:
        break;
    }
    return false;
}

QImage &MeterBase::sharedCanvas(const QSize &atLeast)
{
    // One picture of window size for every meter: a level's rows are drawn
    // on it where the meter lies in its window, as the face was.
    static QImage canvas;
    if (canvas.width() < atLeast.width() || canvas.height() < atLeast.height())
        canvas = QImage(canvas.size().expandedTo(atLeast), QImage::Format_RGB32);
    return canvas;
}

void MeterBase::joinRowSet(int bar, const QRect &bars, const QImage &atLow, const QImage &atHigh)
{
    auto set = QSharedPointer<RowSet>::create();
    set->kind = metaObject();
    set->size = size();
    set->bars = bars;
    set->minValue = minValue;
    set->maxValue = maxValue;
    set->pen = palette().color(foregroundRole()).rgba();
    set->under = face.copy(bars);
    set->low = atLow;
    set->high = atHigh;
    uint hash = qHash(QByteArray(set->kind->className())) ^ qHash(bars.width() * 65536 + bars.height());
    hash = qHashBits(&set->minValue, sizeof set->minValue, hash);
    hash = qHashBits(&set->maxValue, sizeof set->maxValue, hash);
    hash = hashBytes(set->under, hashBytes(set->low, hashBytes(set->high, hash)));
    auto &sets = rowSetsInUse();
    for (auto it = sets.find(hash); it != sets.end() && it.key() == hash; ++it) {
        const QSharedPointer<RowSet> other = it->toStrongRef();
        if (other && other->sameAs(*set)) {
            barRows[bar] = other;
            return;
        }
    }
    set->hash = hash;
    sets.insert(hash, set.toWeakRef());
    barRows[bar] = set;
}

const QImage &MeterBase::levelPicture(int slot, double left, double right)
{
    // Every pair of doubles its own key.
    QPair<quint64, quint64> key;
    static_assert(sizeof key.first == sizeof left, "a level's bits make its key");
    std::memcpy(&key.first, &left, sizeof left);
    std::memcpy(&key.second, &right, sizeof right);
    RowSet &set = *barRows[slot];
    auto it = set.levels.constFind(key);
    if (it != set.levels.constEnd())
        return *it;
    // A bounded cache: the levels of a link are whole numbers, but a host
    // may set any. The columns both bars share are a few pixels wide, and
    // keep more of the pairs they are drawn for.
    if (set.levels.size() >= (slot == kSharedColumns ? 4096 : 512))
        set.levels.clear();
    // Drawn where the meter lies in its window, as its face was; the cover
    // of a bar that does not reach these columns stays outside them.
    const QRect columns = set.bars.translated(faceOffset);
    const QRect area(faceOffset, size());
    QImage &canvas = sharedCanvas(QSize(area.right() + 1, area.bottom() + 1));
    {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(columns.topLeft(), set.under);
    }
    {
        QPainter painter(&canvas);
        painter.setClipRect(columns);
        beginLogical(painter, area);
        paintCovers(painter, left, right);
    }
    return *set.levels.insert(key, canvas.copy(columns));
}

void MeterBase::paintPictures(QPainter &painter, const QPoint &origin, const QRegion &region)
{
    for (int slot = 0; slot < 3; ++slot) {
        if (!barRows[slot])
            continue;
        const QImage &picture = slot == kSharedColumns ? levelPicture(slot, leftValue, rightValue)
                                                       : slot == 0 ? levelPicture(slot, leftValue, leftValue)
                                                                   : levelPicture(slot, rightValue, rightValue);
        const QRect columns = barRows[slot]->bars.translated(origin);
        for (const QRect &part : region) {
            const QRect shown = part & columns;
            if (!shown.isEmpty())
                painter.drawImage(shown.topLeft(), picture, shown.translated(-columns.topLeft()));
        }
    }
}

void MeterBase::paintBarOn(QWidget *child, const QRegion &region)
{
    if (renderingBackdrop)
        return;
    const QRect r = child->geometry();
    if (faceFits() && barRows[0]) {
        // Each bar as it shows at its level, kept from the first time.
        QPainter painter(child);
        paintPictures(painter, -r.topLeft(), region);
        return;
    }
    QPainter painter(child);
    // The painter clips to the region anyway; said outright, the scale
    // lines can tell which of them it leaves out.
    painter.setClipRegion(region);
    if (faceFits()) {
        for (const QRect &part : region)
            painter.drawImage(part.topLeft(), face, part.translated(r.topLeft()));
    } else {
        // The child shows only with a valid face; should it be painted
        // without one, the panel and bars are drawn over whatever is there.
        beginLogical(painter, QRect(-r.topLeft(), size()));
        MeterPaint::drawPanel(painter, colorBg, roundness);
        painter.end();
        painter.begin(child);
        painter.setClipRegion(region);
        beginLogical(painter, QRect(-r.topLeft(), size()));
        paintBars(painter);
    }
    // The logical window of the meter, shifted to the child's corner: the
    // device transform comes out the same as on the meter.
    beginLogical(painter, QRect(-r.topLeft(), size()));
    paintCovers(painter, leftValue, rightValue);
}

void MeterBase::resizeEvent(QResizeEvent *event)
{
    dropFace();
    QWidget::resizeEvent(event);
}

void MeterBase::moveEvent(QMoveEvent *event)
{
    dropFace();
    QWidget::moveEvent(event);
}

void MeterBase::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::ParentChange:
        // The pen of the bars comes from the palette's current group.
        dropFace();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void MeterBase::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (renderingBackdrop)
        return;
    wholePaintDue = false;
    // The panel pass, then the bar pass, each with its own painter. A level
    // change repaints its bar's rectangle only, to which the painters clip.
    {
        QPainter painter(this);
        MeterPaint::beginLogical(painter);
        MeterPaint::drawPanel(painter, colorBg, roundness);
        paintCaption(painter);
    }
    QPainter painter(this);
    MeterPaint::beginLogical(painter);
    paintBars(painter);
    paintCovers(painter, leftValue, rightValue);
}
