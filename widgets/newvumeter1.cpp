/*
 * A single-bar meter: one fixed design handed to MeterBase, which does all the drawing.
 */
#include "newvumeter1.h"

namespace {
// The bar and its cover share one rectangle.
const MeterBase::Design kDesign = {
    3, QRectF(20, 475, 60, 50), 1, {QRectF(17, 15, 65, 445)}, {QRectF(17, 15, 65, 445)},
    0, QColor(40, 40, 40, 225), 500, 1, {{21, 79}},
};
} // namespace

NewVumeter1::NewVumeter1(QWidget *parent)
    : MeterBase(kDesign, QColor(55, 55, 55), QStringLiteral("25"), parent)
{
}
