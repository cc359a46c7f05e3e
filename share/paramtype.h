#ifndef PARAMTYPE_H
#define PARAMTYPE_H

// What a command carries. The pages pass these as ints, so the values are
// an unscoped enum inside a namespace: ParamType::Mute is usable wherever an
// int is expected.
namespace ParamType {
enum Type : int {
    Command = -1,
    Mute = 0,
    Pfl = 1,
    Fader = 2,
    EqBand = 3,
    EqSwitch = 4,
    Gate = 5,
    GateSwitch = 6,
    Comp = 7,
    CompSwitch = 8,
    HighCutFreq = 9,
    LowCutFreq = 10,
    HighCutType = 11,
    LowCutType = 13,
    Gain = 15,
    Delay = 16,
    Phase = 17,
    Pan = 18,
    Phantom48V = 19,
    Band5Shape = 20,
    Band1Shape = 21,
    SendL = 22,
    SendR = 23,
    AuxSend = 24,
    AuxPrePost = 25,
    SubSend = 26,
    FxSend = 27,
    Mf = 28,
    RecordDevice = 29,
    PlayDevice = 30,
    FootSwitch = 31,
    FxPreset = 32,
    FxBlockType = 33,
    FxBlockParam = 34,
    FxBlockSwitch = 35,
    FxStore = 36,
    Mp3Prev = 37,
    Mp3Next = 38,
    Mp3Play = 39,
    Mp3Record = 40,
    Mp3PlayMode = 41,
    MixToMain = 42,
    Scene = 43,
    FxImport = 44,
    Link = 67
};
} // namespace ParamType

// The code byte of a parameter inside a frame, and in the mixer's
// acknowledgement and synchronisation messages.
namespace ParamCode {
enum Code : int {
    Fader = 0x01,
    Mute = 0x02,
    Pfl = 0x03,
    LowCutFreq = 0x04,
    HighCutFreq = 0x05,
    LowCutType = 0x06,
    HighCutType = 0x07,
    EqSwitch = 0x0A,
    EqBand = 0x0B,
    Band1Shape = 0x0C,
    Band5Shape = 0x0D,
    CompSwitch = 0x0E,
    Comp = 0x0F,
    GateSwitch = 0x10,
    Gate = 0x11,
    Phase = 0x13,
    Gain = 0x14,
    Pan = 0x15,
    FxSend = 0x16,
    SendMain = 0x18,
    SubSend = 0x19,
    AuxSend = 0x1A,
    AuxPrePost = 0x1B,
    Phantom48V = 0x27,
    MainPan = 0x28,
    Delay = 0x29,
    DelayRight = 0x2A,
    Mf = 0x2B,
    PlayDevice = 0x2C,
    RecordDevice = 0x2D,
    FootSwitch = 0x2E,
    MixToMain = 0x2F,
    Scene = 0x32,
    FxPreset = 0x3C,
    FxBlockType = 0x3D,
    FxBlockParam = 0x3E,
    FxBlockSwitch = 0x3F,
    FxStore = 0x40,
    FxImport = 0x43,
    Link = 0x43,
    Mp3Transport = 0x51,
    Mp3PlayMode = 0x52
};
} // namespace ParamCode

#endif // PARAMTYPE_H
