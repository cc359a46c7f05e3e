/*
 * Builds the parameter frames the shell sends and the replies it expects back, and resets every
 * channel record to its start-up values. ParamCommand and ExpectedReply are paired through
 * ReplyCode, so the reply for a type is matched on the same code that its frame carries.
 * ForceForeground only asks the window system to show, raise and activate the window.
 */
#include "alldata.h"
#include <QWidget>

static const char kHeader[6] = {char(0xC5), 'g', '5', '1', '1', '0'};

void AllData::InitRecords()
{
    // These are the start frequencies of the five EQ bands, shared by inputs and effect returns.
    // Outputs set only the gain and Q of their 31 bands.
    static const int inFreq[5] = {50, 550, 1050, 1550, 2050};
    for (auto &r : inputRecords) {
        r = InputRecord{};
        r.mute = r.pfl = 127; r.lowCutFreq = 20; r.highCutFreq = 2855;
        r.lowCutType = r.highCutType = 1; r.band1Shape = r.band5Shape = 127;
        r.pan = 100; r.linkPartner = 100;
        for (int b = 0; b < 5; ++b) { r.eqGain[b] = 120; r.eqQ[b] = 3; r.eqFreq[b] = inFreq[b]; }
    }
    for (auto &r : fxRecords) {
        r = FxRecord{};
        r.mute = r.pfl = 127; r.lowCutFreq = 20; r.highCutFreq = 2855;
        r.lowCutType = r.highCutType = 1; r.band1Shape = r.band5Shape = 127;
        for (int b = 0; b < 5; ++b) { r.eqGain[b] = 120; r.eqQ[b] = 3; r.eqFreq[b] = inFreq[b]; }
    }
    for (auto &r : outputRecords) {
        r = OutputRecord{};
        r.mute = r.pfl = 127; r.pan = 100; r.lowCutFreq = 20; r.highCutFreq = 2855;
        r.lowCutType = r.highCutType = 1;
        for (int b = 0; b < 31; ++b) { r.eqGain[b] = 120; r.eqQ[b] = 3; }
    }
    for (int &m : mixToMain) m = 0;
}

QByteArray AllData::ParamCommand(int type, int ch, int sub, int)
{
    QByteArray f(kHeader, 6);
    // A value frame holds length 4, channel, code and value, then a checksum that is the low byte
    // of their sum. For example, channel 0, code 0x2C and value 2 give a checksum of 0x2E. Each
    // call appends to f and returns the result.
    auto param = [&](int code, int value) {
        f.append(char(4)); f.append(char(ch)); f.append(char(code)); f.append(char(value));
        f.append(char((ch + code + value) & 0xFF));
        return f;
    };
    switch (type) {
    // A command frame holds length 2, the channel and sub, with no checksum.
    case ParamType::Command: f.append(char(2)); f.append(char(ch)); f.append(char(sub)); return f;
    case ParamType::PlayDevice: return param(0x2C, playDevice);
    case ParamType::RecordDevice: return param(0x2D, recordDevice);
    case ParamType::FootSwitch: return param(0x2E, ch == 36 ? footSwitch2 : footSwitch1);
    // A slot outside 0-8 sends value 0 instead of reading the array.
    case ParamType::MixToMain: return param(0x2F, (sub >= 0 && sub < 9) ? mixToMain[sub] : 0);
    case ParamType::Mp3Prev: return param(0x51, 3);
    case ParamType::Mp3Next: return param(0x51, 2);
    case ParamType::Mp3Play: return param(0x51, 1);
    case ParamType::Mp3Record: return param(0x51, 4);
    case ParamType::Mp3PlayMode: return param(0x52, mp3PlayMode);
    default: return QByteArray();
    }
}

int AllData::ReplyCode(int type, int ch, int sub)
{
    switch (type) {
    case ParamType::PlayDevice: return 0x2C;
    case ParamType::RecordDevice: return 0x2D;
    case ParamType::FootSwitch: return 0x2E;
    case ParamType::MixToMain: return 0x2F;
    case ParamType::Mp3Prev: case ParamType::Mp3Next: case ParamType::Mp3Play: case ParamType::Mp3Record: return 0x51;
    case ParamType::Mp3PlayMode: return 0x52;
    case ParamType::Command: return (ch == '0' || ch == '1' || ch == 'C') ? sub : 0;
    default: return 0;
    }
}

QByteArray AllData::ExpectedReply(int ch, int type, int sub, int)
{
    QByteArray r;
    r.append(char(0x65)); r.append(char(0x82)); r.append(char(ch));
    // Command is -1, so its low byte is 0xFF. A command reply therefore carries sub only after '1'
    // or 'C' and ends after the channel for any other command. For example, channel '1' with sub 5
    // gives four bytes ending in 5.
    if ((type & 0xFF) != 0xFF)
        r.append(char(ReplyCode(type, ch, sub)));
    else if (ch == '1' || ch == 'C')
        r.append(char(sub));
    return r;
}

void AllData::ForceForeground(QWidget *window)
{
    if (!window) return;
    window->show(); window->raise(); window->activateWindow();
}
