#ifndef EQRESPONSE_H
#define EQRESPONSE_H

// The EQ graph's arithmetic, apart from any widget: the response in dB of a
// band and of a cut filter's second-order stages (analogue prototypes), the
// stage Qs of each cut type, and the frequencies at which the graph samples
// its curves.
class EqResponse
{
public:
    // A band of gain factor a = 10^(dB / 40) at f0 (f0 the corner of a shelf).
    static float peaking(double f, double f0, double q, double a);
    static float lowShelf(double f, double f0, double q, double a);
    static float highShelf(double f, double f0, double q, double a);
    // One stage of a cut filter with corner fc.
    static float highPass(double f, double fc, double q);
    static float lowPass(double f, double fc, double q);

    // Whether band draws as a shelf: band 0 (low) or 4 (high) with shape 127.
    static bool isShelf(int band, int shape);
    // The response of band with the given shape: its shelf, else peaking.
    static float band(int band, int shape, double f, double f0, double q, double a);

    // Fills stages with the four stage Qs of cut type 0..9 (0 = no stage);
    // another type leaves stages as they were and gives false.
    static bool cutStages(int type, float stages[4]);
    // The low cut's high-pass and the high cut's low-pass stages summed,
    // each stage whose Q is not 0.
    static float cut(double f, double lowCutFreq, const float lowCutQ[4], double highCutFreq,
                     const float highCutQ[4]);

    // Sample i of the band curves (24 a octave) and of the total curve (72 a
    // octave), from 15.625 Hz and at most 20000 Hz.
    static double bandSampleFreq(int i);
    static double sumSampleFreq(int i);

private:
    EqResponse() = delete;
};

#endif // EQRESPONSE_H
