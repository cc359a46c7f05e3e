/*
 * Draws an equalizer's frequency response in layers and lets the mouse drag its handles. Resizing
 * sets the geometry and draws the dB and frequency grid into gridImage. The base layer adds every
 * band's area except the selected one. The view layer adds the selected band's area, the summed
 * curve, the handles, the readout and the bypass caption, and paintEvent only blits it. Per-band
 * and cut responses are cached and keyed on their parameters. chartSelection is a namespace-scope
 * variable, so every Chartview shares one selection: -1 for none, 0 to 30 for a band, 100 for the
 * low cut and 200 for the high cut. A drag edits eqBlock, emits valueChange and redraws once after
 * the page answers.
 */
#include "chartview.h"

#include "alldata.h"
#include "eqresponse.h"
#include "strippainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QResizeEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// Shared by all instances. Code outside this class that sets it changes what each chart treats as
// selected.
int chartSelection = -1;

namespace {

const QColor areaColour(255, 0, 0, 80);
const QColor curveColour(0, 255, 0);
const QBrush areaBrush(areaColour, Qt::Dense3Pattern);
// The plot's left edge is 20 Hz, so every x is measured from ln 20.
const double kLn20 = std::log(20.0);
// The width of three decades in natural log: 20 Hz to 20 kHz is a ratio of 1000.
const double kLn1000 = std::log(1000.0);

// Below this the curve formulas divide by (nearly) zero; the stored Q is kept,
// only the drawing uses the floor.
const double kMinDrawQ = 0.1;

// Coordinates beyond this are not drawn: they only come from absurd gains the
// pages may store unchecked, and would overflow the integer hit rectangles.
const double kMaxCoordinate = 1.0e6;

bool drawable(double v)
{
    return std::isfinite(v) && std::fabs(v) < kMaxCoordinate;
}

// A NaN or infinite value becomes the fallback; anything else is clamped to lo..hi. For example,
// clampHz(50000, 20, 20000, 20) gives 20000.
float clampHz(float hz, int lo, int hi, float fallback)
{
    if (!std::isfinite(hz))
        return fallback;
    return std::min(std::max(hz, float(lo)), float(hi));
}

int truncToInt(double v)
{
    return int(std::trunc(v));
}

QFont labelFont(int pointSize, bool bold = false)
{
    QFont font(QStringLiteral("Norasi"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

QFont pixelFont(double pixels)
{
    QFont font(QStringLiteral("Norasi"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(std::max(1, truncToInt(pixels)));
    return font;
}

// Thousands are shown truncated with a K: 1000 gives "1K", 20000 gives "20K", and 500 stays "500".
QString freqLabel(int hz)
{
    if (hz > 999)
        return QString::number(hz / 1000) + QLatin1Char('K');
    return QString::number(hz);
}

// The gain as the pages show it: on the 0.1 dB step of the gain index.
float gainOnIndexStep(float db)
{
    // The index conversion truncates to int, which is undefined for NaN and
    // for values far beyond an int; a page may store any gain unchecked.
    if (!std::isfinite(db))
        return db;
    // Clamped to ±1e6 so that the index conversion stays within an int.
    const float limited = std::min(std::max(db, -1.0e6f), 1.0e6f);
    return AllData::IndexToDb(AllData::DbToIndex(limited));
}

} // namespace

Chartview::Chartview(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<GEQ_Param>("GEQ_Param");
    std::fill(std::begin(eqBlock.freq), std::end(eqBlock.freq), 0.0f);
    std::fill(std::begin(eqBlock.gain), std::end(eqBlock.gain), 0.0f);
    std::fill(std::begin(eqBlock.q), std::end(eqBlock.q), 0.0f);
    std::fill(std::begin(eqBlock.shape), std::end(eqBlock.shape), 0);
    eqBlock.lowCutFreq = 0;
    eqBlock.highCutFreq = 0;
    eqBlock.lowCutType = 0;
    eqBlock.highCutType = 0;
    // A band count of -1 means no block has been set; redrawAll then shows the grid alone.
    eqBlock.bandCount = -1;
    initBandColours();
    // widgetWidth starts unset, so no plot exists until a resize event has given the widget its
    // size.
    resize(670, 210);
}

// ---------------------------------------------------------------------------
// Block and filter types

void Chartview::setCurveBlock(EqCurveBlock block)
{
    eqBlock = block;
    // The count is clamped to -1..31, the size of the per-band arrays. Gains and Q values are
    // taken unchecked.
    eqBlock.bandCount = std::min(std::max(eqBlock.bandCount, -1), 31);
    for (int b = 0; b < eqBlock.bandCount; ++b)
        eqBlock.freq[b] = clampHz(eqBlock.freq[b], bandFreqMin, bandFreqMax, float(bandFreqMin));
    eqBlock.lowCutFreq = clampHz(eqBlock.lowCutFreq, lowCutMin, lowCutMax, float(lowCutMin));
    // A NaN high cut falls back to the top of its range, while a NaN low cut falls back to the
    // bottom. Each falls back to the end that leaves its filter at its limit.
    eqBlock.highCutFreq = clampHz(eqBlock.highCutFreq, highCutMin, highCutMax, float(highCutMax));
    // The handles of the old block are gone: a press must test afresh.
    clearHits();
    redrawAll();
}

EqCurveBlock Chartview::curveBlock() const
{
    return eqBlock;
}

void Chartview::setLowCutType(int type)
{
    eqBlock.lowCutType = type;
    // Recomputes the stage Qs that cutResponses keys its cache on, so the next draw picks up the
    // new slope.
    setCutStages(type, 0);
    redrawShown();
}

void Chartview::setHighCutType(int type)
{
    eqBlock.highCutType = type;
    setCutStages(type, 1);
    redrawShown();
}

void Chartview::setBandShape(int band, int shape)
{
    // Shapes are stored only for bands 0 to 4; other bands are ignored.
    if (band < 0 || band > 4)
        return;
    eqBlock.shape[band] = shape;
    redrawShown();
}

void Chartview::setCutStages(int type, int which)
{
    if (which == 0)
        EqResponse::cutStages(type, lowCutStageQ);
    else if (which == 1)
        EqResponse::cutStages(type, highCutStageQ);
}

// ---------------------------------------------------------------------------
// Responses (the arithmetic is EqResponse's)

float Chartview::peakingResponse(double f, double f0, double q, double a)
{
    return EqResponse::peaking(f, f0, q, a);
}

float Chartview::lowShelfResponse(double f, double f0, double q, double a)
{
    return EqResponse::lowShelf(f, f0, q, a);
}

float Chartview::highShelfResponse(double f, double f0, double q, double a)
{
    return EqResponse::highShelf(f, f0, q, a);
}

float Chartview::highPassResponse(double f, double fc, double q)
{
    return EqResponse::highPass(f, fc, q);
}

float Chartview::lowPassResponse(double f, double fc, double q)
{
    return EqResponse::lowPass(f, fc, q);
}

float Chartview::cutResponse(double f) const
{
    return EqResponse::cut(f, eqBlock.lowCutFreq, lowCutStageQ, eqBlock.highCutFreq, highCutStageQ);
}

float Chartview::bandResponse(int band, double f, double a) const
{
    // A Q below 0.1, or a NaN Q, is drawn as 0.1; eqBlock keeps the stored value.
    const double q = eqBlock.q[band] >= kMinDrawQ ? double(eqBlock.q[band]) : kMinDrawQ;
    return EqResponse::band(band, eqBlock.shape[band], f, eqBlock.freq[band], q, a);
}

double Chartview::bandSampleFreq(int i)
{
    return EqResponse::bandSampleFreq(i);
}

double Chartview::sumSampleFreq(int i)
{
    return EqResponse::sumSampleFreq(i);
}

namespace {

// The sum samples' frequencies, which never change.
const double *sampleFreqs()
{
    static const std::vector<double> table = [] {
        // There are 757 entries, indices 0 to 756, which is the highest index buildBandCurve reads
        // (3 × 252).
        std::vector<double> t(757);
        for (int i = 0; i < int(t.size()); ++i)
            t[i] = EqResponse::sumSampleFreq(i);
        return t;
    }();
    return table.data();
}

// Their natural logarithms, from which the x of a sample follows.
const double *sampleLogs()
{
    static const std::vector<double> table = [] {
        std::vector<double> t(757);
        for (int i = 0; i < int(t.size()); ++i)
            t[i] = std::log(sampleFreqs()[i]);
        return t;
    }();
    return table.data();
}

} // namespace

const float *Chartview::bandResponses(int band)
{
    // Allocated on first use: kSampleCount floats for each of the 31 bands.
    if (responseDb.isEmpty())
        responseDb.resize(31 * kSampleCount);
    float *db = responseDb.data() + band * kSampleCount;
    const bool shelf = EqResponse::isShelf(band, eqBlock.shape[band]);
    // Only the shelf flag enters the key, not the shape itself. A shape change that leaves isShelf
    // unchanged reuses the cached samples.
    const float key[4] = {eqBlock.freq[band], eqBlock.gain[band], eqBlock.q[band], shelf ? 1.0f : 0.0f};
    // Compared as bytes, so that a NaN a page stored is still the same key.
    if (responseValid[band] && std::memcmp(key, responseKey[band], sizeof key) == 0)
        return db;
    // The amplitude is 10^(gain/40). For example, +6 dB gives 10^0.15 ≈ 1.41.
    const double a = std::pow(10.0, eqBlock.gain[band] / 40.0);
    const double *freqs = sampleFreqs();
    for (int i = 0; i < kSampleCount; ++i)
        db[i] = bandResponse(band, freqs[kFirstSample + i], a);
    std::memcpy(responseKey[band], key, sizeof key);
    responseValid[band] = true;
    return db;
}

const float *Chartview::cutResponses()
{
    if (cutDb.isEmpty())
        cutDb.resize(kSumSampleCount);
    // The key is the two cut frequencies, then the low-cut stage Qs from index 2 and the high-cut
    // ones from index 6. Changing a cut type changes the key through its stage Qs.
    float key[10] = {eqBlock.lowCutFreq, eqBlock.highCutFreq};
    std::copy(std::begin(lowCutStageQ), std::end(lowCutStageQ), key + 2);
    std::copy(std::begin(highCutStageQ), std::end(highCutStageQ), key + 6);
    if (cutValid && std::memcmp(key, cutKey, sizeof key) == 0)
        return cutDb.constData();
    const double *freqs = sampleFreqs();
    for (int i = 0; i < kSumSampleCount; ++i)
        cutDb[i] = cutResponse(freqs[kFirstSumSample + i]);
    std::memcpy(cutKey, key, sizeof key);
    cutValid = true;
    return cutDb.constData();
}

void Chartview::buildBandCurve(int band)
{
    bandPoints.clear();
    const float *db = bandResponses(band);
    const double *logs = sampleLogs();
    // Takes every third sample, table indices 24 to 756, for 245 points. Samples from kFirstSample
    // through 756 must be cached for the indexing to hold.
    for (int i = 8; i <= 252; ++i) {
        const double y = yOfDb(db[3 * i - kFirstSample]);
        if (!drawable(y))
            continue;
        // Points whose y is NaN or beyond ±1e6 are dropped, so the path only joins drawable
        // points.
        bandPoints.append(QPointF(float(xOfLog(logs[3 * i])), y));
    }
}

void Chartview::buildSumCurve()
{
    sumPoints.clear();
    // Band responses are summed in dB. The sum range must lie within the per-band sample range,
    // because db[b] is indexed from kFirstSample.
    const int bands = std::min(std::max(eqBlock.bandCount, 0), 31);
    const float *db[31];
    for (int b = 0; b < bands; ++b)
        db[b] = bandResponses(b);
    const float *cut = cutResponses();
    const double *logs = sampleLogs();
    for (int i = kFirstSumSample; i < kFirstSumSample + kSumSampleCount; ++i) {
        float total = 0;
        for (int b = 0; b < bands; ++b)
            total += db[b][i - kFirstSample];
        total += cut[i - kFirstSumSample];
        const double y = yOfDb(total);
        if (!drawable(y))
            continue;
        sumPoints.append(QPointF(xOfLog(logs[i]), y));
    }
}

// ---------------------------------------------------------------------------
// Geometry

void Chartview::recomputeGeometry()
{
    plotX = marginLeft + 5;
    plotY = marginTop + 5;
    // A 5 px inset on each side inside the margins.
    plotWidth = widgetWidth - marginLeft - marginRight - 10;
    plotHeight = widgetHeight - marginTop - marginBottom - 10;
    plotRight = truncToInt(plotX + plotWidth);
    // Pixels per dB. Assuming dbTop is 12 and dbBottom is -24, a 150 px plot gives 150 / 36 ≈
    // 4.17.
    yScale = plotHeight / float(std::abs(dbTop) + std::abs(dbBottom));
    // Pixels per natural-log unit, with three decades across the width. For a 600 px plot, xScale
    // ≈ 86.9, so 200 Hz lands 86.9 × ln 10 ≈ 200 px right of plotX.
    xScale = float(plotWidth / 3 / std::log(10.0));
    // yOfDb measures from +12 dB at the top, so 0 dB lies 12 dB steps below plotY.
    zeroDbY = 12 * yScale + plotY;
    infoPos.setY(33 * yScale + plotY);
    // The grid depends on the scales just set, so it is redrawn before RangeChange tells listeners
    // the range moved.
    drawGrid();
    emit RangeChange();
}

bool Chartview::hasPlot() const
{
    // A widget never resized has a negative width. A plot too small gives a zero or negative
    // scale; in both cases nothing but the background is drawn and presses are ignored.
    return widgetWidth >= 0 && xScale > 0 && yScale > 0;
}

double Chartview::xOfFreq(double f) const
{
    return xOfLog(std::log(f));
}

double Chartview::xOfLog(double lnF) const
{
    return (lnF - kLn20) * xScale + plotX;
}

double Chartview::freqOfX(double x) const
{
    return std::exp((x - plotX) / xScale + kLn20);
}

double Chartview::yOfDb(double g) const
{
    return (12 - g) * yScale + plotY;
}

// ---------------------------------------------------------------------------
// Drawing

void Chartview::initBandColours()
{
    static const QColor first[15] = {
        QColor(170, 0, 0),   QColor(0, 85, 0),     QColor(170, 0, 127),
        QColor(0, 0, 127),   QColor(85, 0, 0),     QColor(85, 0, 255),
        QColor(170, 85, 0),  QColor(170, 85, 127), QColor(255, 85, 0),
        QColor(0, 170, 127), QColor(85, 170, 0),   QColor(85, 170, 127),
        QColor(129, 129, 0), QColor(61, 91, 45),   QColor(94, 62, 94),
    };
    // Band 15 reuses band 0's colour, band 16 band 1's, and so on.
    for (int i = 0; i < 31; ++i)
        bandColour[i] = first[i % 15];
}

void Chartview::drawGrid()
{
    // Drawn into a pixmap, as the widget's own pixels are, so that the layers
    // above it get the image format of the screen.
    QPixmap picture(std::max(0, truncToInt(widgetWidth)), std::max(0, truncToInt(widgetHeight)));
    if (picture.isNull()) {
        gridImage = QImage();
        return;
    }
    picture.fill(QColor(25, 25, 25));
    if (!hasPlot()) {
        // Too small for a plot: the background alone.
        gridImage = picture.toImage();
        return;
    }

    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(labelFont(labelFontSize));

    const QPen labelPen(Qt::white, 0.5);
    const QPen strongPen(Qt::white, 0.8);
    const QPen faintPen(QColor(255, 255, 255, 100), 0.8);
    const int left = truncToInt(plotX);
    const int right = truncToInt(plotX + plotWidth);
    const int top = truncToInt(plotY);

    float offset = 0;
    float yB = plotY;
    // One line every 3 dB from dbTop down. yB ends on the last line drawn, which becomes
    // plotBottom.
    for (int level = dbTop; level >= dbBottom; level -= 3) {
        const float y = plotY + offset;
        yB = y;
        const bool strong = level == 0 || level == 12 || level == -24;
        const bool labelled = strong || level == 6 || level == -6 || level == -12 || level == -18;
        p.setPen(strong ? strongPen : faintPen);
        p.drawLine(left, truncToInt(y), right, truncToInt(y));
        if (labelled) {
            p.setPen(labelPen);
            p.drawText(QRectF(plotX - labelWidth, y - labelFontSize, labelWidth, 2 * labelFontSize),
                       Qt::AlignHCenter | Qt::AlignTop, QString::number(level));
        }
        offset += 3 * yScale;
    }

    const int bottom = truncToInt(yB);
    const int labelTop = truncToInt(yB + 2);
    p.setPen(strongPen);
    // The 20 label sits under the left edge, which is 20 Hz.
    p.drawText(QRect(truncToInt(plotX - 15), labelTop, 30, 15), Qt::AlignCenter, QStringLiteral("20"));
    p.drawLine(left, top, left, bottom);
    plotBottom = bottom;

    static const int lines[] = {30,   40,   50,   60,   70,   80,   90,   100,  200,
                                300,  400,  500,  600,  700,  800,  900,  1000, 2000,
                                3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
    for (int hz : lines) {
        // The offset from the left edge. For example, 1000 Hz is ln 50 × xScale ≈ 3.91 × xScale.
        const int dx = truncToInt((std::log(double(hz)) - kLn20) * xScale);
        if (hz == 50 || hz == 100 || hz == 200 || hz == 500 || hz == 1000 || hz == 2000
            || hz == 5000 || hz == 10000) {
            p.setPen(strongPen);
            p.drawText(QRect(truncToInt(plotX + dx - 15), labelTop, 30, 15), Qt::AlignCenter,
                       freqLabel(hz));
        }
        p.setPen(faintPen);
        p.drawLine(truncToInt(plotX + dx), top, truncToInt(plotX + dx), bottom);
    }
    // ln 1000 × xScale equals plotWidth, so the 20K label sits under the right edge.
    const int dx = truncToInt(kLn1000 * xScale);
    p.setPen(strongPen);
    p.drawText(QRect(truncToInt(plotX + dx - 15), labelTop, 30, 15), Qt::AlignCenter, freqLabel(20000));
    p.drawLine(right, top, right, bottom);
    p.end();

    gridImage = picture.toImage();
}

// A layer starts as a copy of the one below it, into its own pixels when it
// has them at that size: a fresh image on every redraw is an allocation the
// size of the graph, which costs little in a release build but much under
// the sanitizers' allocator.
void Chartview::copyLayer(QImage &layer, const QImage &below)
{
    // The copy goes in place only when the layer owns its pixels and matches in size, format and
    // stride. Otherwise a memcpy would write into data shared with another image, or misplace
    // rows.
    if (!below.isNull() && layer.isDetached() && layer.size() == below.size() && layer.format() == below.format()
        && layer.bytesPerLine() == below.bytesPerLine()) {
        std::memcpy(layer.bits(), below.constBits(), size_t(below.sizeInBytes()));
        return;
    }
    layer = below;
}

void Chartview::redrawAll()
{
    if (!drawEnabled)
        return;
    // The stage Qs are refreshed from the stored types, so a block set with new cut types draws
    // the right slopes.
    setCutStages(eqBlock.lowCutType, 0);
    setCutStages(eqBlock.highCutType, 1);
    copyLayer(viewImage, gridImage);
    if (eqBlock.bandCount == -1 || !hasPlot() || viewImage.isNull()) {
        update();
        return;
    }
    const int bands = std::min(eqBlock.bandCount, 31);
    // Drawn in order: band areas, then the sum curve over them, then the handles, then the bypass
    // caption on top.
    drawBandAreas(viewImage, bands, -1);
    drawSumCurve(viewImage);
    QPainter p(&viewImage);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawPlainHandles(p, bands, -1);
    if (bypass)
        drawBypass(p);
    p.end();
    update();
}

void Chartview::rebuildBaseLayer(int excluded)
{
    // The base layer is the grid plus the areas of all bands except excluded. A cut selection (100
    // or 200) or -1 excludes no band.
    copyLayer(baseImage, gridImage);
    if (!hasPlot() || baseImage.isNull())
        return;
    drawBandAreas(baseImage, std::min(std::max(eqBlock.bandCount, 0), 31), excluded);
}

void Chartview::redrawShown()
{
    if (chartSelection != -1)
        redrawSelection();
    else
        redrawAll();
}

void Chartview::redrawSelection()
{
    // emitThenRedraw sets redrawDeferred while the page answers. Setters it calls in that time
    // skip their redraw, and one redraw follows.
    if (!drawEnabled || redrawDeferred)
        return;
    const int s = chartSelection;
    // The base layer is built on a press or a selection; after a resize made
    // while drawing was off it may still have the old size (or none at all).
    if (baseImage.size() != gridImage.size())
        rebuildBaseLayer(s);
    copyLayer(viewImage, baseImage);
    if (eqBlock.bandCount == -1 || !hasPlot() || viewImage.isNull()) {
        update();
        return;
    }
    const int bands = std::min(eqBlock.bandCount, 31);
    const bool isBand = bandSelected();
    if (isBand) {
        // Only the selected band's area is built afresh; the others come from the base layer.
        buildBandCurve(s);
        StripPainter::paint(viewImage, {{bandAreaPath(), areaBrush}}, kAreaStripWidth);
    }
    drawSumCurve(viewImage);

    QPainter p(&viewImage);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawPlainHandles(p, bands, s);
    // The selected handle is drawn last, ring included, so it covers any handle it overlaps.
    if (s == 100)
        drawCutHandle(p, 0, true, 2);
    else if (s == 200)
        drawCutHandle(p, 1, true, 2);
    else if (isBand)
        drawBandHandle(p, s, true, 2);
    drawInfo(p);
    if (bypass)
        drawBypass(p);
    p.end();
    update();
}

// The areas of bands 0 to count - 1 but excluded, in order.
void Chartview::drawBandAreas(QImage &image, int count, int excluded)
{
    QVector<StripPainter::Fill> fills;
    for (int band = 0; band < std::min(count, 31); ++band) {
        if (band == excluded)
            continue;
        buildBandCurve(band);
        fills.append({bandAreaPath(), areaBrush});
    }
    StripPainter::paint(image, fills, kAreaStripWidth);
}

QPainterPath Chartview::bandAreaPath() const
{
    // The area runs from the 0 dB line along the band curve and back to it at plotRight. Its fill
    // is the region between the curve and 0 dB.
    QPainterPath path;
    path.reserve(bandPoints.size() + 2);
    double px = -1;
    double lastY = zeroDbY;
    const double zero = zeroDbY;
    for (const QPointF &pt : qAsConst(bandPoints)) {
        const double x = pt.x();
        const double y = pt.y();
        lastY = y;
        // px starts at -1, so the first point always opens the path. If that point lies off 0 dB,
        // the path starts on the 0 dB line at plotX and joins it.
        if (px <= plotX) {
            if (y == zero) {
                path.moveTo(x, y);
            } else {
                path.moveTo(plotX, zero);
                path.lineTo(x, y);
            }
            px = x;
        } else if (x <= px) {
            continue;
        } else {
            // Later points are clamped to the plot's height, so a large gain fills up to the edge
            // instead of beyond it.
            path.lineTo(x, std::min(std::max(y, double(plotY)), double(plotBottom)));
            px = x;
        }
    }
    if (!bandPoints.isEmpty() && lastY != zero)
        path.lineTo(plotRight, zero);
    return path;
}

// The total curve within the plot, as the polylines the 2-px pen draws.
void Chartview::buildSumPolylines()
{
    // The curve is cut into pieces that stay within plotY..plotBottom. A piece leaving the plot
    // ends on the edge at that sample's x. A piece re-entering starts on the edge it left from, at
    // the x of the last sample outside.
    sumPolylines.clear();
    QPolygonF segment;
    const auto endSegment = [&] {
        sumPolylines.append(segment);
        segment.clear();
    };
    bool hasPending = false;
    float pendingX = 0;
    bool below = true;
    double px = -1;
    const double top = plotY;
    const double bottom = plotBottom;
    for (const QPointF &pt : qAsConst(sumPoints)) {
        const double x = pt.x();
        const double y = pt.y();
        // Until a first point inside the plot is found, points above or below it only record where
        // the curve was.
        if (px <= plotX) {
            if (y > bottom) {
                pendingX = float(x);
                hasPending = true;
                below = true;
            } else if (y < top) {
                pendingX = float(x);
                hasPending = true;
                below = false;
            } else {
                segment.clear();
                if (hasPending)
                    segment.append(QPointF(pendingX, below ? bottom : top));
                segment.append(QPointF(x, y));
                px = x;
                hasPending = false;
            }
            continue;
        }
        if (y >= bottom) {
            pendingX = float(x);
            hasPending = true;
            if (!segment.isEmpty()) {
                segment.append(QPointF(x, bottom));
                endSegment();
            }
            below = true;
        } else if (y <= top) {
            pendingX = float(x);
            hasPending = true;
            if (!segment.isEmpty()) {
                segment.append(QPointF(x, top));
                endSegment();
            }
            below = false;
        } else {
            if (segment.isEmpty() && hasPending) {
                segment.append(QPointF(pendingX, below ? bottom : top));
                hasPending = false;
            } else {
                segment.append(QPointF(x, y));
            }
            // Points past the right edge are not drawn.
            if (x >= plotRight)
                break;
        }
    }
    if (!segment.isEmpty())
        endSegment();
}

// The total curve, filled as the outline its 2-px pen fills.
void Chartview::drawSumCurve(QImage &image)
{
    buildSumCurve();
    buildSumPolylines();
    QVector<StripPainter::Fill> fills;
    // The 2 px stroke becomes an outline path, so StripPainter fills it the same way it fills the
    // band areas.
    QPainterPathStroker stroker(QPen(curveColour, 2));
    for (const QPolygonF &polyline : qAsConst(sumPolylines)) {
        QPainterPath path;
        path.addPolygon(polyline);
        fills.append({stroker.createStroke(path), curveColour});
    }
    StripPainter::paint(image, fills, kCurveStripWidth);
}

bool Chartview::bandHandleCentre(int band, float &x, double &y) const
{
    // The frequency is truncated first, so the handle sits at the whole-hertz value the readout
    // shows. A frequency of 0 gives -infinity, which makes the handle undrawable.
    x = float((std::log(std::trunc(double(eqBlock.freq[band]))) - kLn20) * xScale + plotX);
    y = (12 - double(eqBlock.gain[band])) * yScale + plotY;
    return drawable(x) && drawable(y);
}

bool Chartview::cutHandleCentre(int which, float &x, double &y) const
{
    // The handle sits dbTop dB steps below the top. When dbTop is 12, that is the 0 dB line.
    y = dbTop * yScale + plotY;
    const float freq = which == 0 ? eqBlock.lowCutFreq : eqBlock.highCutFreq;
    x = float((std::log(double(freq)) - kLn20) * xScale + plotX);
    return drawable(x) && drawable(y);
}

// Every unselected handle, bands 0 to count - 1, then the low and the high
// cut; selected is the item drawn later as selected, or -1.
void Chartview::drawPlainHandles(QPainter &p, int count, int selected)
{
    for (int b = 0; b < std::min(count, 31); ++b) {
        if (b != selected)
            drawBandHandle(p, b, false, 2);
    }
    for (int which = 0; which < 2; ++which) {
        // Selection 100 skips the low cut (which 0) and 200 skips the high cut (which 1).
        if (selected != 100 * (which + 1))
            drawCutHandle(p, which, false, 2);
    }
}

void Chartview::drawBandHandle(QPainter &p, int band, bool selected, int ringWidth)
{
    float x;
    double y;
    if (!bandHandleCentre(band, x, y)) {
        // An undrawable handle also gets an empty hit rectangle, so a press cannot land on it.
        bandRect[band] = QRectF();
        return;
    }
    // A 22 px hit square on whole pixels, matching the ring of a selected handle.
    bandRect[band] = QRectF(truncToInt(x) - 11, truncToInt(y) - 11, 22, 22);
    if (selected) {
        p.setPen(QPen(QColor(0, 255, 0), ringWidth));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(x - 11, y - 11, 22, 22));
    }
    const QRectF disc(x - 8, y - 8, 16, 16);
    p.setPen(QPen(Qt::white));
    p.setBrush(bandColour[band]);
    p.drawEllipse(disc);
    p.setFont(labelFont(8));
    p.setPen(QPen(Qt::white));
    p.drawText(disc, Qt::AlignCenter, QString::number(band + 1));
}

void Chartview::drawCutHandle(QPainter &p, int which, bool selected, int ringWidth)
{
    QRectF &rect = which == 0 ? lowCutRect : highCutRect;
    float x;
    double y;
    const bool visible = which == 0 ? lowCutVisible : highCutVisible;
    // A hidden cut handle, or one for a block without enough bands, is also unhittable. A count of
    // -1 hides both cut handles, and a count of 0 hides only the high cut.
    if (!visible || eqBlock.bandCount < which || !cutHandleCentre(which, x, y)) {
        // A handle that is not on screen must not be hit either.
        rect = QRectF();
        return;
    }
    const QPointF centre(x, y);
    QRadialGradient gradient(centre, 8);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(0.895735, which == 0 ? QColor(Qt::red) : QColor(0, 255, 0));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    if (selected) {
        p.setPen(QPen(QColor(0, 255, 0), ringWidth));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(x - 11, y - 11, 22, 22));
    }
    p.setPen(QPen(Qt::white));
    p.setBrush(gradient);
    p.drawEllipse(QRectF(x - 8, y - 8, 16, 16));
    // The hit square is 20 px, slightly inside the selected ring.
    rect = QRectF(x - 10, y - 10, 20, 20);
}

QString Chartview::infoText() const
{
    const int s = chartSelection;
    if (bandSelected()) {
        // The gain is shown on the 0.1 dB index step, the value the pages display. The frequency
        // is shown truncated to whole hertz.
        return QStringLiteral("F:") + QString::number(truncToInt(eqBlock.freq[s]))
            + QStringLiteral("  G:") + QString::number(gainOnIndexStep(eqBlock.gain[s]), 'f', 1)
            + QStringLiteral("  Q:") + QString::number(eqBlock.q[s], 'f', 1);
    }
    if (s == 100)
        return QStringLiteral("F:") + QString::number(truncToInt(eqBlock.lowCutFreq));
    if (s == 200)
        return QStringLiteral("F:") + QString::number(truncToInt(eqBlock.highCutFreq));
    return QString();
}

void Chartview::drawInfo(QPainter &p)
{
    if (chartSelection < 0)
        return;
    const QString text = infoText();
    if (text.isEmpty())
        return;
    // The x of 25 Hz; the text is 3 dB steps tall, 33 dB steps below the top.
    infoPos.setX(std::log(1.25) * xScale + plotX);
    p.setFont(pixelFont(3 * yScale));
    p.setPen(QPen(Qt::white));
    p.drawText(infoPos, text);
}

void Chartview::drawBypass(QPainter &p)
{
    // The caption is 12 dB steps tall, centred in the plot.
    p.setFont(pixelFont(12 * yScale));
    p.setPen(QPen(Qt::white));
    p.drawText(QRectF(plotX, plotY, plotWidth, plotHeight), Qt::AlignCenter, QStringLiteral("EQ BYPASS"));
}

void Chartview::paintEvent(QPaintEvent *)
{
    if (viewImage.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, viewImage);
}

void Chartview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    widgetWidth = event->size().width();
    widgetHeight = event->size().height();
    // Handle rectangles move with the geometry, so cached hit candidates would point at old
    // positions.
    clearHits();
    recomputeGeometry();
    redrawAll();
    // redrawAll has drawn the unselected view. With a selection, the base layer is rebuilt at the
    // new size and the selection is drawn over it.
    if (chartSelection != -1 && drawEnabled) {
        rebuildBaseLayer(chartSelection);
        redrawSelection();
    }
    emit sizeChange();
}

// ---------------------------------------------------------------------------
// Page interface

bool Chartview::bandSelected() const
{
    // A selection counts as a band only below both the band count and 31. Values 100 and 200 never
    // match.
    return chartSelection >= 0 && chartSelection < eqBlock.bandCount && chartSelection < 31;
}

int Chartview::selectedItem() const
{
    return chartSelection;
}

void Chartview::selectItem(int item)
{
    chartSelection = item;
    // With drawing off, only the selection is stored; it is drawn when drawing resumes.
    if (!drawEnabled)
        return;
    if (item == -1) {
        redrawAll();
    } else {
        rebuildBaseLayer(item);
        redrawSelection();
    }
}

void Chartview::setSelectedFreq(float hz)
{
    if (!bandSelected())
        return;
    // Limit before truncating: the conversion of a huge or NaN value to int is undefined.
    setBandFreq(chartSelection, truncToInt(clampHz(hz, bandFreqMin, bandFreqMax, float(bandFreqMin))));
    redrawSelection();
}

void Chartview::setSelectedGain(float db)
{
    if (!bandSelected())
        return;
    eqBlock.gain[chartSelection] = db;
    redrawSelection();
}

void Chartview::setSelectedQ(float value)
{
    if (!bandSelected())
        return;
    eqBlock.q[chartSelection] = value;
    redrawSelection();
}

void Chartview::setCutFrequency(int which, float hz)
{
    if (which != 0 && which != 1)
        return;
    // Clamped to the plot's 20..20000 Hz first, then to the cut's own limits in setCutFreq.
    setCutFreq(which, truncToInt(clampHz(hz, 20, 20000, 20.0f)));
    redrawShown();
}

void Chartview::setCutHandlesEnabled(bool on)
{
    cutHandlesEnabled = on;
}

void Chartview::setLowCutVisible(bool on)
{
    lowCutVisible = on;
}

void Chartview::setHighCutVisible(bool on)
{
    highCutVisible = on;
}

void Chartview::setDrawEnabled(bool on)
{
    if (!on) {
        drawEnabled = false;
        return;
    }
    drawEnabled = true;
    // Enabling resets the selection and hit state. It redraws only once a resize has given the
    // widget a size.
    chartSelection = -1;
    clearHits();
    if (widgetWidth != -1)
        redrawAll();
}

void Chartview::setBypass(bool on)
{
    bypass = on;
    redrawShown();
}

int Chartview::setCutFromSlider(int which, int pos)
{
    // Ignored unless the selection lies between 100 and 200. which, not the selection, picks the
    // cut that moves.
    if (chartSelection < 100 || chartSelection > 200)
        return 0;
    if (which != 0 && which != 1)
        return 0;
    // The slider spans the three decades of the plot; the mapping needs no
    // geometry, so it also works before the graph has been laid out.
    pos = std::min(std::max(pos, 0), 1000);
    int hz;
    if (pos == 0)
        hz = 20;
    else if (pos == 1000)
        hz = 20000;
    else
        hz = truncToInt(20.0 * std::pow(1000.0, pos / 1000.0));
    setCutFreq(which, hz);
    redrawSelection();
    // The stored value is returned after clamping to the cut's limits, which may differ from hz.
    return truncToInt(which == 0 ? eqBlock.lowCutFreq : eqBlock.highCutFreq);
}

int Chartview::cutHandlePos(int which) const
{
    if (which != 0 && which != 1)
        return 0;
    const double f = which == 0 ? eqBlock.lowCutFreq : eqBlock.highCutFreq;
    // Frequencies at or below 20 Hz, and NaN, give 0.
    if (!(f > 20))
        return 0;
    // ln(f / 20) rather than ln f - ln 20, so that 20 kHz gives exactly 1000.
    const double pos = 1000.0 * std::log(f / 20.0) / kLn1000;
    // The value is truncated. 632 Hz gives 1000 × ln 31.6 / ln 1000 ≈ 499.9, so 499: slider and
    // handle need not round-trip exactly.
    return std::min(truncToInt(std::min(pos, 1000.0)), 1000);
}

void Chartview::setBandFreq(int band, int hz)
{
    if (band < 0 || band >= eqBlock.bandCount || band >= 31)
        return;
    eqBlock.freq[band] = float(std::min(std::max(hz, bandFreqMin), bandFreqMax));
}

void Chartview::setCutFreq(int which, int hz)
{
    if (which == 0)
        eqBlock.lowCutFreq = float(std::min(std::max(hz, lowCutMin), lowCutMax));
    else if (which == 1)
        eqBlock.highCutFreq = float(std::min(std::max(hz, highCutMin), highCutMax));
}

// ---------------------------------------------------------------------------
// Mouse

void Chartview::clearHits()
{
    hitCandidates.clear();
    hitUnion = QRectF();
}

int Chartview::hitTest(const QPointF &p)
{
    hitCandidates.clear();
    // Clearing the width makes growHitRect restart the union from the first hit rectangle.
    if (hitUnion.width() > 0 && hitUnion.height() > 0)
        hitUnion.setWidth(0);
    const int bands = std::min(std::max(eqBlock.bandCount, 0), 31);
    for (int b = 0; b < bands; ++b) {
        // Candidates collect in drawing order: bands, then the low cut, then the high cut. The
        // last one, drawn on top, is returned, and the rest stay in hitCandidates.
        if (bandRect[b].contains(p)) {
            hitCandidates.append(b);
            growHitRect(bandRect[b]);
        }
    }
    if (cutHandlesEnabled) {
        if (lowCutRect.contains(p)) {
            hitCandidates.append(100);
            growHitRect(lowCutRect);
        }
        if (highCutRect.contains(p)) {
            hitCandidates.append(200);
            growHitRect(highCutRect);
        }
    }
    if (hitCandidates.isEmpty())
        return -1;
    return hitCandidates.takeLast();
}

void Chartview::growHitRect(const QRectF &r)
{
    // An empty union simply takes the first rectangle.
    if (hitUnion.width() <= 0 || hitUnion.height() <= 0) {
        hitUnion = r;
        return;
    }
    if (r.left() < hitUnion.left())
        hitUnion.setLeft(r.left());
    else if (r.top() < hitUnion.top())
        hitUnion.setTop(r.top());
    else if (r.right() > hitUnion.right())
        hitUnion.setRight(r.right());
    else if (r.bottom() > hitUnion.bottom())
        hitUnion.setBottom(r.bottom());
}

void Chartview::mousePressEvent(QMouseEvent *event)
{
    // Without a plot there is nothing to hit or to drag.
    if (!hasPlot())
        return;
    pressed = true;
    pressPos = event->localPos().toPoint();
    const QPointF p(pressPos);
    // A press inside the last union, while candidates remain, takes the next handle under the
    // first press. Repeated presses cycle down through overlapping handles without a new hit test.
    if (!hitCandidates.isEmpty() && hitUnion.contains(p))
        chartSelection = hitCandidates.takeLast();
    else
        chartSelection = hitTest(p);
    // The base layer must leave out the newly selected band before redrawSelection draws it on
    // top.
    rebuildBaseLayer(chartSelection);
    emit selectChang(chartSelection);
    if (chartSelection == -1) {
        redrawAll();
        handleGrabbed = false;
        setFocus(Qt::OtherFocusReason);
    } else {
        handleGrabbed = true;
        float centreX = 0;
        double centreY = 0;
        bool onHandle = false;
        if (bandSelected()) {
            // The press values let a move along only one axis restore the other exactly, and let a
            // right drag scale Q from its starting value.
            pressQ = eqBlock.q[chartSelection];
            pressFreq = eqBlock.freq[chartSelection];
            pressGain = eqBlock.gain[chartSelection];
            onHandle = bandHandleCentre(chartSelection, centreX, centreY);
        } else if (chartSelection == 100 || chartSelection == 200) {
            const int which = chartSelection == 100 ? 0 : 1;
            pressFreq = which == 0 ? eqBlock.lowCutFreq : eqBlock.highCutFreq;
            onHandle = cutHandleCentre(which, centreX, centreY);
        }
        // A handle that is not drawn has no centre: the pointer stands for it.
        grabOffset = onHandle ? QPointF(centreX, centreY) - p : QPointF();
        redrawSelection();
    }
}

void Chartview::mouseReleaseEvent(QMouseEvent *)
{
    pressed = false;
}

void Chartview::mouseMoveEvent(QMouseEvent *event)
{
    const int s = chartSelection;
    if (!pressed || !handleGrabbed || s == -1 || !hasPlot())
        return;
    const QPoint pos = event->localPos().toPoint();
    const Qt::MouseButtons buttons = event->buttons();
    // The handle follows the pointer's movement from the press and keeps the
    // offset at which it was grabbed; an axis the pointer has not moved along
    // keeps the press's value exactly.
    const int dx = pos.x() - pressPos.x();
    const int dy = pos.y() - pressPos.y();
    const QPointF handle = QPointF(pos) + grabOffset;
    const double hx = handle.x();

    if (buttons == Qt::LeftButton) {
        if (bandSelected()) {
            if (dx == 0) {
                eqBlock.freq[s] = pressFreq;
            } else {
                int hz;
                // A pointer at or past either edge pins the band to 20 Hz or 20 kHz. setBandFreq
                // then clamps that to bandFreqMin..bandFreqMax.
                if (hx <= plotX)
                    hz = 20;
                else if (hx >= plotX + plotWidth)
                    hz = 20000;
                else
                    hz = truncToInt(freqOfX(hx));
                setBandFreq(s, hz);
            }
            if (dy == 0) {
                eqBlock.gain[s] = pressGain;
            } else {
                // The inverse of yOfDb. A handle at plotY + 6 × yScale gives 12 - 6 = 6 dB; the
                // result is clamped to ±12 dB.
                const float g = 12 - (float(handle.y()) - plotY) / yScale;
                eqBlock.gain[s] = std::min(std::max(g, -12.0f), 12.0f);
            }
            emitThenRedraw(GEQ_Param{eqBlock.gain[s], eqBlock.q[s], qint16(truncToInt(eqBlock.freq[s])), qint16(s)});
        } else if (s == 100 || s == 200) {
            const int which = s == 200 ? 1 : 0;
            float &current = which == 0 ? eqBlock.lowCutFreq : eqBlock.highCutFreq;
            if (dx == 0) {
                current = pressFreq;
            } else if (hx <= plotX) {
                // Already pinned at the edge: nothing is emitted or redrawn.
                if (current == 20)
                    return;
                setCutFreq(which, 20);
            } else if (hx >= plotX + plotWidth) {
                if (current == 20000)
                    return;
                setCutFreq(which, 20000);
            } else {
                setCutFreq(which, truncToInt(freqOfX(hx)));
            }
            const float stored = which == 0 ? eqBlock.lowCutFreq : eqBlock.highCutFreq;
            emitThenRedraw(GEQ_Param{0, 0, qint16(truncToInt(stored)), qint16(s)});
        }
    } else if (buttons == Qt::RightButton) {
        if (!bandSelected())
            return;
        if (std::abs(dx) > 1) {
            // A Q stored unchecked by a page may be NaN; the drag still ends in range.
            const float q = pressQ + dx / 10.0f;
            // Moves of at most one pixel either way keep Q, but the current values are still
            // emitted.
            eqBlock.q[s] = q >= 0.3f ? std::min(q, 15.0f) : 0.3f;
        }
        emitThenRedraw(GEQ_Param{eqBlock.gain[s], eqBlock.q[s], qint16(truncToInt(eqBlock.freq[s])), qint16(s)});
    }
}

void Chartview::emitThenRedraw(const GEQ_Param &param)
{
    // The page stores the edit and puts back what it stored (a frequency on
    // the mixer's steps, say) through the setters: drawn once, afterwards.
    {
        // The flag reverts when the block closes, before the single redraw.
        const QScopedValueRollback<bool> deferring(redrawDeferred, true);
        emit valueChange(param);
    }
    redrawSelection();
}
