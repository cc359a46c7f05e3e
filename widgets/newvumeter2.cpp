#include "newvumeter2.h"

namespace {
// The covers are a unit narrower than the bars.
const MeterBase::Design kDesign = {
    3, QRectF(20, 465, 60, 70), 2, {QRectF(17, 15, 31, 445), QRectF(50, 15, 31, 445)},
    {QRectF(17, 15, 30, 445), QRectF(50, 15, 30, 445)}, 0, QColor(40, 40, 40, 225), 500, 2, {{21, 44}, {52, 79}},
};
} // namespace

NewVumeter2::NewVumeter2(QWidget *parent)
    : MeterBase(kDesign, QColor(55, 55, 55), QStringLiteral("25"), parent)
{
}
