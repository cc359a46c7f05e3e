/*
 * Maps a band's frequency and gain to the pixel where the graph's handle sits, and sends single
 * mouse events straight to the graph.
 */
#include "charthandles.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <cmath>

namespace ChartHandles {

QPoint handlePos(const QSize &chartSize, const EqCurveBlock &block, int band)
{
    const double plotWidth = chartSize.width() - 40.0;
    const double plotHeight = chartSize.height() - 35.0;
    const double xScale = plotWidth / 3 / std::log(10.0);
    const double yScale = plotHeight / 36;
    // Frequency is truncated to whole Hz; on a 1200 × 260 chart, 1000 Hz at 0 dB gives x = ln 50 ×
    // 167.9 + 25 ≈ 681 and y = 12 × 6.25 + 15 = 90.
    const double x = (std::log(std::trunc(block.freq[band])) - std::log(20.0)) * xScale + 25;
    const double y = (12 - block.gain[band]) * yScale + 15;
    return QPoint(int(x), int(y));
}

void sendMouse(Chartview &chart, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, QPointF(pos), QPointF(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &ev);
}

} // namespace ChartHandles
