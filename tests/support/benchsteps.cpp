/*
 * Each benchmark iteration toggles the slider between 120 and 121 and is counted; the count is
 * returned.
 */
#include "benchsteps.h"

#include <QSlider>
#include <QtTest>

int benchSliderSteps(QSlider *slider)
{
    int steps = 0;
    QBENCHMARK {
        slider->setValue(slider->value() == 120 ? 121 : 120);
        ++steps;
    }
    return steps;
}
