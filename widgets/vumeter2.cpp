#include "vumeter2.h"

namespace {
// An opaque cover, rounded as the track.
const MeterBase::Design kDesign = {
    5, QRectF(), 1, {QRectF(20, 10, 60, 520)}, {QRectF(20, 10, 60, 520)}, 5, QColor(30, 30, 30), 520, 0, {},
};
} // namespace

Vumeter2::Vumeter2(QWidget *parent)
    : MeterBase(kDesign, QColor(60, 60, 60), QStringLiteral("Text"), parent)
{
}
