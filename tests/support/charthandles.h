#ifndef CHARTHANDLES_H
#define CHARTHANDLES_H

#include <QEvent>
#include <QPoint>
#include <QSize>

#include "chartview.h"

// Driving the EQ graph's mouse handling from tests and benchmarks.
namespace ChartHandles {

// Where the graph of this size draws the handle of band (plot from x 25,
// y 15, 40 and 35 pixels narrower and lower than the widget, 36 dB high).
QPoint handlePos(const QSize &chartSize, const EqCurveBlock &block, int band);

// One mouse event straight to the graph.
void sendMouse(Chartview &chart, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons);

} // namespace ChartHandles

#endif // CHARTHANDLES_H
