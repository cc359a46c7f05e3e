/*
 * Holds hand-written expectations for the effect page: one row per block parameter slider and one
 * row per Reverb/Delay or Mod-Fx algorithm. The 32 slider rows are grouped by block 0 to 4 (3, 5,
 * 5, 11 and 8 rows), with mapper ids counting from 1 within each block. Worked middles: the Hz8000
 * formula at 64 gives 64*8000/127 = 4031.5, shown whole as 4031 Hz; Hz1500To8000 gives 64*6500/127
 * + 1500 = 4775.6, shown as 4775 Hz; ShortMs gives 64*19.34/127 + 0.66 = 10.41 ms; Hz1200 gives
 * 604.72, truncated to 604.00 Hz.
 */
#include "fxparamrows.h"

// Texts: percent v*100/127 truncated, two decimals; Hz8000 v*8000/127 whole;
// Hz1500To8000 v*6500/127 + 1500; Hz1200 v*1200/127 truncated, two
// decimals; ShortMs v*19.34/127 + 0.66; the Tone and Rate tables from their
// anchors (-12, 0, +6 dB and 0.02, 0.89, 5.80 Hz).
const FxParamRow kFxParamRows[32] = {
    {0, 1, "horizontalSlider_WahWah_Filter", "label_WahWah_Filter_V", 0, 64, 127, "0 Hz", "4031 Hz", "8000 Hz", "0 Hz"},
    {0, 2, "horizontalSlider_WahWah_AutoWah", "label_WahWah_AutoWah_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},
    {0, 3, "horizontalSlider_WahWah_Resonance", "label_WahWah_Resonance_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},

    {1, 1, "horizontalSlider_Distortion_PreGain", "label_Distortion_PreGain_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},
    {1, 2, "horizontalSlider_Distortion_Filter", "label_Distortion_Filter_V", 0, 64, 127, "0 Hz", "4031 Hz", "8000 Hz", "0 Hz"},
    {1, 3, "horizontalSlider_Distortion_Resonance", "label_Distortion_Resonance_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},
    {1, 4, "horizontalSlider_Distortion_RC_LPF", "label_Distortion_RC_LPF_V", 0, 64, 127, "1500 Hz", "4775 Hz", "8000 Hz", "1500 Hz"},
    {1, 5, "horizontalSlider_Distortion_PostGain", "label_Distortion_PostGain_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},

    {2, 1, "horizontalSlider_Pitch_Tone", "label_Pitch_Tone_V", 52, 64, 76, "-12", "0", "12", "0"},
    {2, 2, "horizontalSlider_Pitch_FineOne", "label_Pitch_FineOne_V", 0, 64, 127, "0", "64", "127", "200"},
    {2, 3, "horizontalSlider_Pitch_Filter", "label_Pitch_Filter_V", 0, 64, 127, "0 Hz", "4031 Hz", "8000 Hz", "0 Hz"},
    {2, 4, "horizontalSlider_Pitch_Resonance", "label_Pitch_Resonance_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},
    {2, 5, "horizontalSlider_Pitch_Dry_Wat_Mix", "label_Pitch_Dry_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},

    {3, 1, "horizontalSlider_Reverb_LevelRev", "label_Reverb_LevelRev_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},
    {3, 2, "horizontalSlider_Reverb_PreHP", "label_Reverb_PreHP_V", 0, 64, 127, "0.00 Hz", "604.00 Hz", "1200.00 Hz", "0 Hz"},
    {3, 3, "horizontalSlider_Reverb_PreDelay", "label_Reverb_PreDelay_V", 0, 64, 127, "0 ms", "64 ms", "127 ms", "0 ms"},
    {3, 4, "horizontalSlider_Reverb_TimeRev", "label_Reverb_TimeRev_V", 0, 64, 127, "0 %", "100 %", "200 %", "0 %"},
    {3, 5, "horizontalSlider_Reverb_HDamp", "label_Reverb_HDamp_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},
    {3, 6, "horizontalSlider_Reverb_Tone", "label_Reverb_Tone_V", 0, 64, 127, "-12.00 dB", "0.00 dB", "6.00 dB", "-12 dB"},
    {3, 7, "horizontalSlider_Reverb_ToneFreq", "label_Reverb_ToneFreq_V", 0, 64, 127, "0", "64", "127", "200"},
    {3, 8, "horizontalSlider_Reverb_LevelDel", "label_Reverb_LevelDel_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},
    {3, 9, "horizontalSlider_Reverb_PreLP", "label_Reverb_PreLP_V", 0, 64, 127, "1500 Hz", "4775 Hz", "8000 Hz", "1500 Hz"},
    {3, 10, "horizontalSlider_Reverb_TimeDel", "label_Reverb_TimeDel_V", 0, 64, 127, "0 ms", "604 ms", "1200 ms", "0 ms"},
    {3, 11, "horizontalSlider_Reverb_Feedback", "label_Reverb_Feedback_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},

    {4, 1, "horizontalSlider_Mod_Level", "label_Mode_Level_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},
    {4, 2, "horizontalSlider_Mod_DelTime", "label_Mode_DelTime_V", 0, 64, 127, "0.66 ms", "10.41 ms", "20.00 ms", "0 ms"},
    {4, 3, "horizontalSlider_Mod_Feedback", "label_Mode_Feedback_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},
    {4, 4, "horizontalSlider_Mod_PreHP", "label_Mode_PreHP_V", 0, 64, 127, "0.00 Hz", "604.00 Hz", "1200.00 Hz", "0 Hz"},
    {4, 5, "horizontalSlider_Mod_HDamp", "label_Mode_HDamp_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},
    {4, 6, "horizontalSlider_Mod_Rate", "label_Mode_Rate_V", 0, 64, 127, "0.02 Hz", "0.89 Hz", "5.80 Hz", "0 Hz"},
    {4, 7, "horizontalSlider_Mod_Depth", "label_Mode_Depth_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},
    {4, 8, "horizontalSlider_Mod_TremShape", "label_Mode_TremShape_V", 0, 64, 127, "0.00 %", "50.00 %", "100.00 %", "0 %"},
};

// Twenty rows: block 3 algorithms 0 to 11, each with 11 parameters and an 11-character enabled
// string, then block 4 algorithms 0 to 7, each with 8 parameters and an 8-character string; in
// block 4 rows the last three params slots are zero from aggregate initialisation. Character i
// belongs to parameter index i, which is mapper id i+1. So Tape Delay's "00000001111" enables only
// mapper ids 8 to 11 of block 3, the LevelDel, PreLP, TimeDel and Feedback rows above.
const FxAlgorithmRow kFxAlgorithmRows[20] = {
    {3, 0, "Small Hall", {64, 0, 60, 65, 64, 100, 64, 64, 0, 64, 0}, "11111110000"},
    {3, 1, "Large Hall", {64, 0, 39, 65, 64, 113, 83, 64, 0, 64, 0}, "11111110000"},
    {3, 2, "Small Room", {64, 1, 68, 78, 64, 113, 83, 64, 0, 64, 0}, "11111110000"},
    {3, 3, "Large Room", {64, 1, 68, 89, 64, 113, 83, 64, 0, 64, 0}, "11111110000"},
    {3, 4, "Small Plate", {81, 1, 68, 68, 64, 113, 83, 64, 0, 64, 0}, "11111110000"},
    {3, 5, "Spring 65", {61, 1, 59, 68, 64, 113, 83, 64, 0, 64, 0}, "11111110000"},
    {3, 6, "ping-pong Delay", {61, 1, 59, 68, 64, 113, 83, 64, 88, 30, 65}, "00000001111"},
    {3, 7, "Tape Delay", {61, 1, 59, 68, 64, 113, 83, 25, 88, 15, 65}, "00000001111"},
    {3, 8, "Delay+Reverb", {61, 1, 59, 68, 64, 113, 83, 25, 88, 23, 65}, "11111111111"},
    {3, 9, "Stereo Delay+Reverb", {61, 1, 59, 68, 64, 113, 83, 25, 88, 37, 74}, "11111111111"},
    {3, 10, "Long Delay", {61, 1, 59, 68, 64, 113, 83, 64, 88, 68, 65}, "00000001111"},
    {3, 11, "Short Delay", {61, 1, 59, 68, 64, 113, 83, 64, 88, 6, 82}, "00000001111"},
    {4, 0, "Chorus", {70, 41, 18, 45, 44, 65, 64, 0}, "11111110"},
    {4, 1, "Flanger", {104, 20, 64, 0, 0, 14, 63, 0}, "11111110"},
    {4, 2, "Paning", {127, 20, 69, 0, 0, 76, 127, 64}, "00000111"},
    {4, 3, "Phaser", {127, 20, 64, 0, 0, 111, 64, 0}, "00100110"},
    {4, 4, "SineChorus", {70, 127, 39, 11, 0, 39, 26, 0}, "11111110"},
    {4, 5, "Tremolo", {127, 20, 69, 0, 0, 60, 90, 64}, "00000111"},
    {4, 6, "StepPhaser", {127, 20, 117, 0, 0, 28, 113, 0}, "00100110"},
    {4, 7, "Vibrato", {71, 20, 42, 1, 0, 17, 39, 0}, "00000110"},
};
