#ifndef FXPARAMROWS_H
#define FXPARAMROWS_H

// What each of the effect page's 32 block parameter sliders is, written out
// for the tests by hand, apart from the page's own tables: its block, its
// mapper id (parameter index + 1), slider and value label names, its lowest,
// a middle and its highest value with the label text of each, and the
// fallback text its label shows for a byte no slider can set.
struct FxParamRow {
    int block;
    int mapperId;
    const char *slider;
    const char *label;
    int low, middle, high;
    const char *lowText;
    const char *middleText;
    const char *highText;
    const char *fallbackText; // for the byte 200
};

extern const FxParamRow kFxParamRows[32];

// Each algorithm of the Reverb/Delay block (3) and the Mod-Fx block (4): its
// combo text, its default parameters (11 or 8) and which sliders it uses,
// one character per slider in parameter order (1 enabled, 0 disabled).
struct FxAlgorithmRow {
    int block;
    int algorithm;
    const char *name;
    int params[11];
    const char *enabled;
};

extern const FxAlgorithmRow kFxAlgorithmRows[20];

#endif // FXPARAMROWS_H
