/*
 * Gives the closed-form magnitudes in dB of analogue biquads at s = j f/f0, with no stored state.
 * band picks a shelf or a peaking curve through isShelf, and cut adds up the non-zero stages that
 * cutStages supplies.
 */
#include "eqresponse.h"

#include <algorithm>
#include <cmath>
#include <iterator>

float EqResponse::peaking(double f, double f0, double q, double a)
{
    // H(s) = (s^2 + s A/Q + 1) / (s^2 + s/(A Q) + 1), s = j f/f0
    const double w = f / f0;
    const double re = 1.0 - w * w;
    const double numIm = w * a / q;
    const double denIm = w / (a * q);
    // The numerator and denominator share the real part 1 - w^2. At w = 1 the ratio is a^4, so the
    // peak is exactly the band's dB, since a = 10^(dB/40).
    return float(10.0 * std::log10((re * re + numIm * numIm) / (re * re + denIm * denIm)));
}

float EqResponse::lowShelf(double f, double f0, double q, double a)
{
    // H(s) = A (s^2 + (sqrt A / Q) s + A) / (A s^2 + (sqrt A / Q) s + 1)
    const double w = f / f0;
    const double im = std::sqrt(a) / q * w;
    const double numRe = a - w * w;
    const double denRe = 1.0 - a * w * w;
    // At f = 0 the ratio is a^2, so the total is 40 log10 a, which is the band's full dB.
    return float(20.0 * std::log10(a)
                 + 10.0 * std::log10((numRe * numRe + im * im) / (denRe * denRe + im * im)));
}

float EqResponse::highShelf(double f, double f0, double q, double a)
{
    // H(s) = A (A s^2 + (sqrt A / Q) s + 1) / (s^2 + (sqrt A / Q) s + A)
    const double w = f / f0;
    const double im = std::sqrt(a) / q * w;
    const double numRe = 1.0 - a * w * w;
    const double denRe = a - w * w;
    // This mirrors lowShelf. At f = 0 the result is 0 dB, and as f grows the ratio tends to a^2,
    // giving the full dB.
    return float(20.0 * std::log10(a)
                 + 10.0 * std::log10((numRe * numRe + im * im) / (denRe * denRe + im * im)));
}

float EqResponse::highPass(double f, double fc, double q)
{
    // w = fc/f turns the low-pass form into a high-pass. At f = fc the magnitude is q, so q =
    // 0.707 gives about -3 dB.
    const double w = fc / f;
    const double re = 1.0 - w * w;
    const double im = w / q;
    return float(20.0 * std::log10(1.0 / std::sqrt(re * re + im * im)));
}

float EqResponse::lowPass(double f, double fc, double q)
{
    const double w = f / fc;
    const double re = 1.0 - w * w;
    const double im = w / q;
    return float(20.0 * std::log10(1.0 / std::sqrt(re * re + im * im)));
}

bool EqResponse::isShelf(int band, int shape)
{
    return (band == 0 || band == 4) && shape == 127;
}

float EqResponse::band(int band, int shape, double f, double f0, double q, double a)
{
    if (!isShelf(band, shape))
        return peaking(f, f0, q, a);
    return band == 0 ? lowShelf(f, f0, q, a) : highShelf(f, f0, q, a);
}

bool EqResponse::cutStages(int type, float stages[4])
{
    static const float table[10][4] = {
        {0, 0, 0, 0},
        {0.707f, 0, 0, 0},
        {0.577f, 0, 0, 0},
        {0.5f, 0, 0, 0},
        {1.306f, 0.5412f, 0, 0},
        {0.577f, 0.577f, 0, 0},
        {0.707f, 0.707f, 0, 0},
        {2.536f, 0.9f, 0.601f, 0.51f},
        {0.577f, 0.577f, 0.577f, 0.577f},
        {0.5412f, 1.306f, 0.5412f, 1.306f},
    };
    if (type < 0 || type > 9)
        return false;
    std::copy(std::begin(table[type]), std::end(table[type]), stages);
    return true;
}

float EqResponse::cut(double f, double lowCutFreq, const float lowCutQ[4], double highCutFreq,
                      const float highCutQ[4])
{
    float total = 0;
    // Stage amplitudes multiply, so their dB add. A zero Q is skipped, which also avoids dividing
    // by it.
    for (int k = 0; k < 4; ++k) {
        if (lowCutQ[k] != 0)
            total += highPass(f, lowCutFreq, lowCutQ[k]);
        if (highCutQ[k] != 0)
            total += lowPass(f, highCutFreq, highCutQ[k]);
    }
    return total;
}

double EqResponse::bandSampleFreq(int i)
{
    // ldexp adds i/24 whole octaves and the power adds the fraction within the octave. So i = 24
    // gives 31.25 Hz and i = 30 about 37.2 Hz.
    const double f = std::ldexp(15.625, i / 24) * std::pow(2.0, (i % 24) / 24.0);
    return std::min(f, 20000.0);
}

double EqResponse::sumSampleFreq(int i)
{
    // Sum sample 3i equals band sample i; for example, i = 72 gives 31.25 Hz.
    const double f = std::ldexp(15.625, i / 72) * std::pow(2.0, (i % 72) / 72.0);
    return std::min(f, 20000.0);
}
