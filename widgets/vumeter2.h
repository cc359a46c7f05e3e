#ifndef VUMETER2_H
#define VUMETER2_H

#include "meterbase.h"

// Rounded single-track level meter without caption (strip meters of the
// pages). Draws the left value only; levels 0..127 by default, the value
// setters clamp into the range.
class Vumeter2 : public MeterBase
{
    Q_OBJECT
public:
    explicit Vumeter2(QWidget *parent = nullptr);
};

#endif // VUMETER2_H
