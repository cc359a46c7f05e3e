#ifndef NEWVUMETER1_H
#define NEWVUMETER1_H

#include "meterbase.h"

// Single-bar level meter with a caption and scale lines (mono channels of the level bar).
// Shows levels 0..127 by default; the value setters clamp into the range.
class NewVumeter1 : public MeterBase
{
    Q_OBJECT
public:
    explicit NewVumeter1(QWidget *parent = nullptr);
};

#endif // NEWVUMETER1_H
