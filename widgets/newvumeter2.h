#ifndef NEWVUMETER2_H
#define NEWVUMETER2_H

#include "meterbase.h"

// Two-bar level meter (left and right) with a caption and scale lines
// (stereo channels of the level bar). Shows levels 0..127 by default; the
// value setters clamp into the range.
class NewVumeter2 : public MeterBase
{
    Q_OBJECT
public:
    explicit NewVumeter2(QWidget *parent = nullptr);
};

#endif // NEWVUMETER2_H
