/*
 * Renders the EQ graph in a few states on one off-screen Chartview, resized between shots, and
 * writes each state as a PNG through save. inputBlock and the blocks built in renderChartGallery
 * start from ChartBlocks::flat and fill only their own bands and cuts. The wide block is reused
 * for the last shots, which add a high cut and drive a band drag with ChartHandles mouse events.
 * The global chartSelection is saved at the start and restored at the end.
 */
#include "chartgallery.h"

#include <QDir>
#include <QPixmap>

#include <cmath>

#include "chartblocks.h"
#include "charthandles.h"
#include "chartview.h"

namespace {

EqCurveBlock inputBlock()
{
    EqCurveBlock b = ChartBlocks::flat(5);
    const float freq[5] = {120, 400, 1000, 3500, 9000};
    const float gain[5] = {4, -6, 3.14f, 7, -3};
    const float q[5] = {0.7f, 2, 2, 1.2f, 0.7f};
    for (int i = 0; i < 5; ++i) {
        b.freq[i] = freq[i];
        b.gain[i] = gain[i];
        b.q[i] = q[i];
    }
    b.shape[0] = 127;
    b.shape[4] = 127;
    b.lowCutFreq = 60;
    b.lowCutType = 1;
    b.highCutFreq = 14000;
    b.highCutType = 4;
    return b;
}

void save(Chartview &chart, const QDir &dir, const QString &name)
{
    // A failed write only logs a warning, so the other images are still rendered.
    if (!chart.grab().save(dir.filePath(name), "PNG"))
        qWarning("[chartgallery] cannot write %s", qPrintable(dir.filePath(name)));
}

} // namespace

void renderChartGallery(const QString &outDir)
{
    QDir dir(outDir);
    if (!dir.mkpath(QStringLiteral("."))) {
        qWarning("[chartgallery] cannot create %s", qPrintable(outDir));
        return;
    }
    const int savedSelection = chartSelection;

    Chartview chart;
    // The widget counts as shown but never appears on screen, so grab() can render it without a
    // visible window.
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.resize(670, 210);
    chart.show();
    chart.setCutHandlesEnabled(true);

    // The five-band block is set while drawing is held off and drawn when drawing is switched back
    // on.
    chart.setDrawEnabled(false);
    chart.setCurveBlock(inputBlock());
    chart.setDrawEnabled(true);
    chart.selectItem(2);
    save(chart, dir, QStringLiteral("chart_5bands_selected.png"));

    chart.selectItem(-1);
    chart.setBypass(true);
    save(chart, dir, QStringLiteral("chart_bypass.png"));
    chart.setBypass(false);

    EqCurveBlock wide = ChartBlocks::flat(31);
    for (int i = 0; i < 31; ++i) {
        // Log spacing over the centres of 31 equal slices of 20 Hz to 20 kHz: band 0 is 20 ×
        // 1000^(0.5/31) ≈ 22.4 Hz, and band 30 is 20 × 1000^(30.5/31) ≈ 17.9 kHz.
        wide.freq[i] = float(20 * std::pow(1000.0, (i + 0.5) / 31));
        wide.gain[i] = float(6 * std::sin(i * 0.7));
        wide.q[i] = 4.3f;
    }
    wide.lowCutFreq = 45;
    wide.lowCutType = 7;
    chart.resize(1200, 300);
    chart.setCurveBlock(wide);
    save(chart, dir, QStringLiteral("chart_31bands_lowcut.png"));

    EqCurveBlock bus = ChartBlocks::flat(15);
    for (int i = 0; i < 15; ++i) {
        // Half-octave-plus steps from 25 Hz: band 14 is 25 × 2^9.1 ≈ 13.7 kHz, above the 8 kHz
        // high cut set below.
        bus.freq[i] = float(25 * std::pow(2.0, i * 0.65));
        // Gains cycle -4.5, 0 and +4.5 dB over i % 3.
        bus.gain[i] = float((i % 3 - 1) * 4.5);
        bus.q[i] = 1.4f;
    }
    bus.lowCutFreq = 35;
    bus.lowCutType = 3;
    bus.highCutFreq = 8000;
    bus.highCutType = 6;
    chart.resize(670, 210);
    chart.setCurveBlock(bus);
    chart.selectItem(200);
    save(chart, dir, QStringLiteral("chart_15bands_highcut.png"));

    // The wide page: a full redraw, then a band dragged and let go.
    const QSize wideSize(1900, 300);
    chart.selectItem(-1);
    chart.resize(wideSize);
    // This is the 31-band block from above, with the shapes of bands 1 and 5 changed and a 16 kHz
    // high cut added.
    wide.shape[0] = 127;
    wide.shape[4] = 127;
    wide.highCutFreq = 16000;
    wide.highCutType = 4;
    chart.setCurveBlock(wide);
    save(chart, dir, QStringLiteral("chart_wide_31bands.png"));
    // The handle is computed for wideSize, the size the chart was just given, so the press lands
    // on band 16.
    const QPoint start = ChartHandles::handlePos(wideSize, wide, 15);
    ChartHandles::sendMouse(chart, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Each move is measured from the press point rather than the last move, so step 3 is at +120,
    // -45 pixels.
    for (int step = 1; step <= 3; ++step) {
        ChartHandles::sendMouse(chart, QEvent::MouseMove, start + QPoint(40 * step, -15 * step), Qt::NoButton,
                                Qt::LeftButton);
        save(chart, dir, QStringLiteral("chart_wide_drag%1.png").arg(step));
    }
    ChartHandles::sendMouse(chart, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    chart.selectItem(-1);
    save(chart, dir, QStringLiteral("chart_wide_dropped.png"));

    chartSelection = savedSelection;
}
