#include "meterbase.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "meterbars.h"
#include "meterpaint.h"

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
} // namespace

MeterBase::MeterBase(const QColor &background, const QString &caption, double panelRoundness, QWidget *parent)
    : QWidget(parent)
    , colorBg(background)
    , text(caption)
    , roundness(panelRoundness)
{
}

MeterBase::~MeterBase() = default;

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
    const double old = field;
    const bool changed = !(v == field); // a NaN always counts as a change
    field = v;
    if (captionPending) {
        captionPending = false;
        update();
    } else if (changed && bar < barCount()) {
        repaintBar(bar, old, v);
    }
}

void MeterBase::lookChanged()
{
    dropFace();
    update();
}

void MeterBase::repaintBar(int bar, double from, double to)
{
    if (!barRepaintsAlone(bar)) {
        update(barUpdateRect(bar));
        return;
    }
    // Only the rows between the old and the new edge of the cover change
    // (and, where the cover's corners follow its height, those from the
    // top): a band of the bar, with a pen's width, a pixel of antialiasing
    // and the rounding outwards.
    const QRectF area = barArea(bar);
    const double h1 = MeterPaint::coverHeight(from, minValue, maxValue, area.height());
    const double h2 = MeterPaint::coverHeight(to, minValue, maxValue, area.height());
    const double top = coverCornersFollowHeight() ? area.top() - 2 : area.top() + std::min(h1, h2) - 2;
    const double bottom = area.top() + std::max(h1, h2) + 2;
    const double sy = height() / double(MeterPaint::kLogicalHeight);
    const QRect child = barsChild->geometry();
    const QRect band(QPoint(child.left(), int(std::floor(top * sy)) - 2),
                     QPoint(child.right(), int(std::ceil(bottom * sy)) + 2));
    barsChild->update((band & child).translated(-child.topLeft()));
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
    if (bar < 0 || bar >= barCount() || !isVisible())
        return false;
    if (!faceFits())
        buildFace();
    return faceFits() && barsChild && barsChild->isVisible();
}

void MeterBase::dropFace()
{
    faceValid = false;
    face = QImage();
    if (barsChild)
        barsChild->hide();
}

bool MeterBase::faceFits() const
{
    return faceValid && faceOffset == mapTo(window(), QPoint(0, 0));
}

void MeterBase::beginLogical(QPainter &painter, const QRect &viewport) const
{
    // What a painter on the meter starts with, and its logical window.
    painter.setPen(palette().color(foregroundRole()));
    MeterPaint::beginLogical(painter);
    painter.setViewport(viewport);
}

QImage MeterBase::renderFace(const QPoint &offset, const QColor &fill, const double *levels) const
{
    // Drawn where the meter lies in its window, so that every coordinate
    // takes the same rounding as on the window itself. Only the meter's
    // rows of the canvas are ever touched.
    QImage canvas(offset.x() + width(), offset.y() + height(), QImage::Format_RGB32);
    if (canvas.isNull())
        return canvas;
    const QRect area(offset, size());
    {
        QPainter painter(&canvas);
        painter.setClipRect(area);
        painter.fillRect(area, fill);
        beginLogical(painter, area);
        MeterPaint::drawPanel(painter, colorBg, roundness);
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

void MeterBase::buildFace()
{
    dropFace();
    // High-density pixels have no such simple place: no cache there.
    if (size().isEmpty() || devicePixelRatioF() != 1.0)
        return;
    faceOffset = mapTo(window(), QPoint(0, 0));
    if (faceOffset.x() < 0 || faceOffset.y() < 0)
        return;
    face = renderFace(faceOffset, Qt::black);
    const QImage onWhite = renderFace(faceOffset, Qt::white);
    if (face.isNull() || onWhite.isNull())
        return;
    faceValid = true;
    // The pixels a level can change: where the bar full, nearly full, half
    // and nearly empty differs from the empty bar. Every cover lies inside
    // the empty bar's, so these take in the pixels of any level.
    const double low = minValue, high = maxValue, span = high - low;
    const double empty[2] = {low, low};
    const QImage atLow = renderFace(faceOffset, Qt::black, empty);
    QRect r;
    for (double v : {high, high - span / 100, low + span / 2, low + span / 100}) {
        const double levels[2] = {v, v};
        r |= differingPixels(atLow, renderFace(faceOffset, Qt::black, levels));
    }
    // Only where the face covers whatever lies under the meter.
    if (r.isEmpty() || face.copy(r) != onWhite.copy(r))
        return;
    if (!barsChild)
        barsChild = new MeterBars(this);
    barsChild->setGeometry(r);
    barsChild->show();
}

void MeterBase::paintBarOn(QWidget *child, const QRegion &region)
{
    const QRect r = child->geometry();
    QPainter painter(child);
    // The painter clips to the region anyway; said outright, the scale
    // lines can tell which of them it leaves out.
    painter.setClipRegion(region);
    if (faceFits()) {
        for (const QRect &part : region)
            painter.drawImage(part.topLeft(), face, part.translated(r.topLeft()));
    } else {
        // The meter has moved in its window since the face was taken (a
        // scroll): the full picture until the next level change takes a
        // new face.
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
