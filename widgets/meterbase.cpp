#include "meterbase.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

namespace {

// The meters paint in a logical window of 100 x 540 units stretched over
// the whole widget.
constexpr int kLogicalWidth = 100;
constexpr int kLogicalHeight = 540;
// The mixer's levels are bytes, so a meter meets a bounded set of cover
// heights; the kept rows are dropped wholesale past this many (a range or
// a level stream that never repeats).
constexpr std::size_t kMaxKept = 1024;

void drawPanel(QPainter &painter, const QColor &colorBg, double roundness)
{
    painter.setPen(QPen(colorBg, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient gradient(QPointF(85, 250), QPointF(95, 250));
    gradient.setColorAt(0, colorBg.lighter(166));
    gradient.setColorAt(1, colorBg);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(10, 5, 80, 530), roundness, roundness, Qt::RelativeSize);
}

// What the caption's font leaves open comes from base, as on a painter
// opened on the widget.
void drawCaption(QPainter &painter, const QColor &colorText, const QString &text, const QRectF &rect,
                 const QFont &base)
{
    painter.setPen(QPen(colorText, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QFont font(QStringLiteral("Microsoft Yahei"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(38);
    font.setWeight(57);
    font.setItalic(false);
    painter.setFont(font.resolve(base));
    painter.drawText(rect, Qt::AlignCenter, text);
}

// A bar or its cover: a plain rectangle, or rounded in relative size.
void drawTrack(QPainter &painter, const QRectF &rect, double roundness)
{
    if (roundness > 0)
        painter.drawRoundedRect(rect, roundness, roundness, Qt::RelativeSize);
    else
        painter.drawRect(rect);
}

// The bar gradient, red at the top, from y 0 down to y end.
QLinearGradient barGradient(double end, const QColor &high, const QColor &middle, const QColor &low)
{
    QLinearGradient gradient(QPointF(50, 0), QPointF(50, end));
    gradient.setColorAt(0, high);
    gradient.setColorAt(0.3, middle);
    gradient.setColorAt(0.5, low);
    gradient.setColorAt(1, low);
    return gradient;
}

// The 14 scale lines over the bars, each from x left to x right of a span.
void drawScaleLines(QPainter &painter, const int (*spans)[2], int spanCount)
{
    if (spanCount == 0)
        return;
    painter.setPen(QPen(QColor(20, 20, 20), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int m = 2; m <= 15; ++m) {
        const int y = 500 - (445 * m) / 15;
        for (int i = 0; i < spanCount; ++i)
            painter.drawLine(spans[i][0], y, spans[i][1], y);
    }
}

} // namespace

double MeterBase::coverHeight(double v, double minValue, double maxValue, double barHeight)
{
    if (!(maxValue > minValue))
        return barHeight;
    v = qBound(minValue, v >= minValue ? v : minValue, maxValue);
    const double h = barHeight - barHeight * (v - minValue) / (maxValue - minValue);
    // Only a range too wide for a double (infinite span) gets here as NaN.
    return h == h ? h : barHeight;
}

MeterBase::MeterBase(const Design &look, const QColor &background, const QString &caption, QWidget *parent)
    : QWidget(parent)
    , colorBg(background)
    , text(caption)
    , design(look)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MeterBase::setMinValue(double value)
{
    // A minimum above the maximum swaps them.
    setRange(value > maxValue ? maxValue : value, value > maxValue ? value : maxValue);
}

void MeterBase::setMaxValue(double value)
{
    setRange(minValue > value ? value : minValue, minValue > value ? minValue : value);
}

void MeterBase::setText(QString caption)
{
    // Shown at the next repaint, which the next level update brings.
    if (caption == text)
        return;
    text = caption;
    captionPending = true;
    dropPictures();
}

void MeterBase::setColour(QColor &field, const QColor &color)
{
    if (field == color)
        return;
    field = color;
    dropPictures();
    update();
}

void MeterBase::setLevel(double &field, double value, int bar)
{
    const double v = value > maxValue ? maxValue : (value < minValue ? minValue : value);
    const bool changed = !(v == field); // a NaN always counts as a change
    field = v;
    if (captionPending) {
        captionPending = false;
        update();
    } else if (changed && bar < design.bars) {
        update(barUpdateRect(bar));
    }
}

void MeterBase::setRange(double low, double high)
{
    // The pictures do not depend on the range; the covers do.
    if (low == minValue && high == maxValue)
        return;
    minValue = low;
    maxValue = high;
    update();
}

QRect MeterBase::rows(double top, double bottom) const
{
    // The pixel rows a span of logical rows touches, and one more each side
    // (a pen thinner than a pixel is drawn a pixel wide).
    const double sy = height() / double(kLogicalHeight);
    const int y0 = int(std::floor(top * sy)) - 1;
    return QRect(0, y0, width(), int(std::ceil(bottom * sy)) + 1 - y0);
}

QRect MeterBase::barUpdateRect(int bar) const
{
    if (bar < 0 || bar >= design.bars)
        return QRect();
    // The cover with the half of its pen outside it and a pixel more, as
    // for the rows. The scale lies within.
    const QRectF c = design.cover[bar].adjusted(-0.5, -0.5, 0.5, 0.5);
    const double sx = width() / double(kLogicalWidth);
    const int x0 = int(std::floor(c.left() * sx)) - 1;
    return QRect(x0, 0, int(std::ceil(c.right() * sx)) + 1 - x0, height()) & rows(c.top(), c.bottom()) & rect();
}

QRectF MeterBase::coverAt(int bar) const
{
    QRectF c = design.cover[bar];
    c.setHeight(coverHeight(bar ? rightValue : leftValue, minValue, maxValue, c.height()));
    return c;
}

void MeterBase::dropPictures()
{
    face = lit = bare = QImage();
}

void MeterBase::beginLogical(QPainter &painter) const
{
    // The pen a painter on the widget starts with, which the bars and
    // covers are outlined with.
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    painter.setWindow(0, 0, kLogicalWidth, kLogicalHeight);
    painter.setRenderHint(QPainter::Antialiasing, true);
}

void MeterBase::beginPicture(QPainter &painter, const QRect &area) const
{
    painter.setClipRect(area);
    beginLogical(painter);
    painter.setViewport(area);
}

void MeterBase::paintCovers(QPainter &painter, bool full) const
{
    painter.setBrush(design.coverColour);
    for (int b = 0; b < design.bars; ++b)
        drawTrack(painter, full ? design.cover[b] : coverAt(b), design.trackRoundness);
    drawScaleLines(painter, design.span, design.scaleSpans);
}

void MeterBase::takePictures()
{
    // Drawn where the meter lies in its window, as on the widget itself:
    // gradients and edges round by position.
    kept.clear();
    pictureOffset = mapTo(window(), QPoint());
    const QRect area(QPoint(qMax(0, pictureOffset.x()), qMax(0, pictureOffset.y())), size());
    const qreal dpr = devicePixelRatioF();
    const QRect pixels(area.topLeft() * dpr, area.size() * dpr);
    QImage canvas(QSize(pixels.right() + 1, pixels.bottom() + 1), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(dpr);
    // Text sizes in points come out as on the widget.
    canvas.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    // What shows through the panel's corners and edges: the nearest parent
    // that paints a background, alone, and over it the widgets painted
    // before the meter where it lies (a fader's scale reaches under a strip
    // meter); where the holder does not reach, the window's colour.
    QWidget *holder = parentWidget();
    while (holder && !holder->isWindow() && !holder->autoFillBackground()
           && !holder->testAttribute(Qt::WA_StyledBackground))
        holder = holder->parentWidget();
    const QRect place(holder ? mapTo(holder, QPoint()) : QPoint(), size());
    canvas.fill(palette().color(QPalette::Window));
    if (holder)
        holder->render(&canvas, area.topLeft(), QRegion(place), QWidget::DrawWindowBackground);
    for (QWidget *w = this; holder && w != holder; w = w->parentWidget()) {
        for (QObject *child : w->parentWidget()->children()) {
            auto *below = qobject_cast<QWidget *>(child);
            if (below == w)
                break;
            if (!below || !below->isVisible() || below->isWindow())
                continue;
            const QPoint at = below->mapTo(holder, QPoint());
            const QRect under = QRect(at, below->size()) & place;
            if (!under.isEmpty())
                below->render(&canvas, area.topLeft() + under.topLeft() - place.topLeft(),
                              QRegion(under.translated(-at)), QWidget::DrawChildren);
        }
    }
    // The panel pass, then the bar pass, each with its own painter.
    {
        QPainter painter(&canvas);
        beginPicture(painter, area);
        drawPanel(painter, colorBg, design.panelRoundness);
        if (!design.caption.isNull())
            drawCaption(painter, colorText, text, design.caption, font());
    }
    QPainter painter(&canvas);
    beginPicture(painter, area);
    painter.setBrush(barGradient(design.gradientEnd, colorHigh, colorMiddle, colorLow));
    for (int b = 0; b < design.bars; ++b)
        drawTrack(painter, design.bar[b], design.trackRoundness);
    bare = canvas.copy(pixels);
    drawScaleLines(painter, design.span, design.scaleSpans);
    lit = canvas.copy(pixels);
    painter.resetTransform();
    painter.drawImage(area, bare);
    beginPicture(painter, area);
    paintCovers(painter, true);
    painter.end();
    face = canvas.copy(pixels);
    picturePen = palette().color(foregroundRole());
}

void MeterBase::blit(QPainter &painter, const QImage &picture, const QRect &part) const
{
    const qreal dpr = picture.devicePixelRatio();
    painter.drawImage(QRectF(part), picture,
                      QRectF(part.x() * dpr, part.y() * dpr, part.width() * dpr, part.height() * dpr));
}

void MeterBase::paintEvent(QPaintEvent *event)
{
    if (face.isNull() || picturePen != palette().color(foregroundRole()) || pictureOffset != mapTo(window(), QPoint()))
        takePictures();
    const QRect area = event->rect();
    QPainter painter(this);
    blit(painter, face, area);
    // Each bar lit below its cover; the rows where the cover's shape
    // depends on its height drawn afresh.
    QRegion fresh;
    for (int b = 0; b < design.bars; ++b) {
        const QRect columns = barUpdateRect(b) & area;
        if (columns.isEmpty())
            continue;
        const QRectF cover = coverAt(b);
        const double radius = design.trackRoundness / 200; // of the height, in relative size
        blit(painter, lit, columns & rows(cover.bottom(), kLogicalHeight));
        fresh += columns & rows(cover.bottom() - radius * cover.height() - 0.5, cover.bottom() + 0.5);
        if (radius > 0)
            fresh += columns & rows(cover.top() - 0.5, cover.top() + radius * design.cover[b].height() + 0.5);
    }
    // Columns both bars reach show both levels.
    if (design.bars == 2)
        fresh += barUpdateRect(0) & barUpdateRect(1) & area;
    // Each such rectangle is drawn once for its place and the covers'
    // heights, and kept: the levels come back to the same heights.
    for (const QRect &part : fresh) {
        const KeptKey key(part.x(), part.y(), part.width(), part.height(), coverAt(0).height(),
                          coverAt(design.bars - 1).height());
        // One rectangle at a time: under a clip of several, shapes are
        // filled a shade differently.
        painter.setViewTransformEnabled(false);
        painter.setClipRect(part);
        const auto found = kept.find(key);
        if (found != kept.end()) {
            painter.drawImage(part.topLeft(), found->second);
            continue;
        }
        blit(painter, bare, part);
        beginLogical(painter);
        paintCovers(painter, false);
        keepDrawn(painter, key, part, event->region());
    }
}

void MeterBase::keepDrawn(QPainter &painter, const KeptKey &key, const QRect &part, const QRegion &painted)
{
    // Read back from the picture painted on (the window's backing store),
    // where it is an image, the part covers whole pixels of it and all of
    // the part was painted: drawn anywhere else, an edge on a pixel
    // boundary would round by another place.
    const auto *device = dynamic_cast<const QImage *>(painter.paintEngine()->paintDevice());
    painter.setViewTransformEnabled(false);
    const QRectF mapped = painter.deviceTransform().mapRect(QRectF(part));
    const QRect at = mapped.toAlignedRect();
    if (!device || QRectF(at) != mapped || !device->rect().contains(at)
        || !QRegion(part).subtracted(painted).isEmpty())
        return;
    if (kept.size() >= kMaxKept)
        kept.clear();
    QImage copy = device->copy(at);
    copy.setDevicePixelRatio(devicePixelRatioF());
    kept.emplace(key, std::move(copy));
}

void MeterBase::resizeEvent(QResizeEvent *event)
{
    dropPictures();
    QWidget::resizeEvent(event);
}

void MeterBase::showEvent(QShowEvent *event)
{
    dropPictures();
    QWidget::showEvent(event);
}

void MeterBase::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ParentChange:
        // The holder's look or the pen of the covers may have changed.
        dropPictures();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}
