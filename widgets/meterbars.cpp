#include "meterbars.h"

#include <QPaintEvent>

#include "meterbase.h"

MeterBars::MeterBars(MeterBase *owner)
    : QWidget(owner)
    , meter(owner)
{
    // Qt's own naming for the inner parts of a widget.
    setObjectName(QStringLiteral("qt_meter_bars"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void MeterBars::paintEvent(QPaintEvent *event)
{
    meter->paintBarOn(this, event->region());
}
