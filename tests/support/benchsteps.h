#ifndef BENCHSTEPS_H
#define BENCHSTEPS_H

class QSlider;

// Inside a benchmark function: times single steps of slider between 120 and
// 121 (one band gain step each, whatever page the slider is on) and returns
// how many steps ran.
int benchSliderSteps(QSlider *slider);

#endif // BENCHSTEPS_H
