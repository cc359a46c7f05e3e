/*
 * Numbers that name each parameter kind. Command is -1, so its low byte reads as 0xFF when replies
 * are built.
 */
#ifndef PARAMTYPE_H
#define PARAMTYPE_H
namespace ParamType {
enum Type : int {
    Command = -1, Mute = 0, Pfl = 1, Fader = 2, EqBand = 3, EqSwitch = 4,
    HighCutFreq = 9, LowCutFreq = 10,
    RecordDevice = 29, PlayDevice = 30, FootSwitch = 31,
    Mp3Prev = 37, Mp3Next = 38, Mp3Play = 39, Mp3Record = 40, Mp3PlayMode = 41,
    MixToMain = 42, Scene = 43, FxImport = 44, Link = 67
};
}
#endif
