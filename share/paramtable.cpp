#include "paramtable.h"

#include "alldata.h"
#include "globals.h"
#include "paramtype.h"

namespace {
using Source = ParamTable::Source;
using Values = ParamTable::Values;
using Index = ParamTable::Index;
using Frame = ParamTable::Frame;

constexpr ParamTable::Channels one(int ch)
{
    return ParamTable::span(ch, ch);
}

constexpr ParamTable::Channels kAll = ParamTable::span(0, kMainChannel);
constexpr ParamTable::Channels kMono = ParamTable::span(0, kDigitalChannel - 1);
constexpr ParamTable::Channels kInputs = ParamTable::span(0, kStereoChannel);
constexpr ParamTable::Channels kInputsAndFx = ParamTable::span(0, kFirstOutputChannel - 1);
constexpr ParamTable::Channels kFx = ParamTable::span(kFirstFxChannel, kFirstOutputChannel - 1);
constexpr ParamTable::Channels kOutputs = ParamTable::span(kFirstOutputChannel, kMainChannel);
constexpr ParamTable::Channels kSubGroups = ParamTable::span(kFirstOutputChannel, kFirstOutputChannel + 3);
constexpr ParamTable::Channels kBuses = ParamTable::span(kFirstOutputChannel, kMainChannel - 1);
constexpr ParamTable::Channels kMp3 = one('1');
constexpr ParamTable::Channels kAny = ParamTable::kAnyChannel;

// A field that the input, effect and output records all have.
template <typename Get>
int either(const Source &s, Get get)
{
    return s.in ? get(s.in) : s.fx ? get(s.fx) : get(s.out);
}

constexpr int kAnySub = ParamTable::kAnySub;

// clang-format off
const ParamTable::Row kRows[] = {
// type, code, right code, channels, byte 9, subs, action, frame; then the value bytes
{ParamType::Command,         0, 0, kAny, Index::None, kAnySub, false, Frame::Command, nullptr},
{ParamType::Mute,            ParamCode::Mute, 0, kAll, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << either(s, [](auto r) { return r->mute; }); }},
{ParamType::Pfl,             ParamCode::Pfl, 0, kAll, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << either(s, [](auto r) { return r->pfl; }); }},
{ParamType::Fader,           ParamCode::Fader, 0, kAll, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << either(s, [](auto r) { return r->fader; }); }},
// Q, gain, frequency low and high byte: the band frame puts the frequency high byte first.
{ParamType::EqBand,          ParamCode::EqBand, 0, kAll, Index::Band, ParamTable::kBandsOfChannel, false, Frame::Band,
 [](const Source &s, Values &v) {
     const int freq = either(s, [&s](auto r) { return r->eqFreq[s.sub]; });
     v << either(s, [&s](auto r) { return r->eqQ[s.sub]; }) << either(s, [&s](auto r) { return r->eqGain[s.sub]; })
       << freq << (freq >> 8);
 }},
{ParamType::EqSwitch,        ParamCode::EqSwitch, 0, kAll, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << either(s, [](auto r) { return r->eqSwitch; }); }},
{ParamType::Gate,            ParamCode::Gate, 0, kInputs, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) {
     v << s.in->gateThreshold << s.in->gateAttack << s.in->gateHold << s.in->gateRelease;
 }},
{ParamType::GateSwitch,      ParamCode::GateSwitch, 0, kInputs, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.in->gateSwitch; }},
// The sub groups and the main output have a compressor of their own. The
// aux buses have none the mixer would acknowledge: no frame rather than one
// whose reply never comes and stalls the link.
{ParamType::Comp,            ParamCode::Comp, 0, kInputs | kSubGroups | one(kMainChannel), Index::None, kAnySub, false,
 Frame::Param, [](const Source &s, Values &v) {
     if (s.in)
         v << s.in->compThreshold << s.in->compRatio << s.in->compAttack << s.in->compRelease;
     else
         v << s.out->compThreshold << s.out->compRatio << s.out->compAttack << s.out->compRelease;
 }},
{ParamType::CompSwitch,      ParamCode::CompSwitch, 0, kInputs | kSubGroups | one(kMainChannel), Index::None, kAnySub,
 false, Frame::Param, [](const Source &s, Values &v) { v << (s.in ? s.in->compSwitch : s.out->compSwitch); }},
{ParamType::HighCutFreq,     ParamCode::HighCutFreq, 0, kAll, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v.word(either(s, [](auto r) { return r->highCutFreq; })); }},
{ParamType::LowCutFreq,      ParamCode::LowCutFreq, 0, kAll, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v.word(either(s, [](auto r) { return r->lowCutFreq; })); }},
{ParamType::HighCutType,     ParamCode::HighCutType, 0, kAll, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << either(s, [](auto r) { return r->highCutType; }); }},
{ParamType::LowCutType,      ParamCode::LowCutType, 0, kAll, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << either(s, [](auto r) { return r->lowCutType; }); }},
{ParamType::Gain,            ParamCode::Gain, 0, kMono | one(kStereoChannel), Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.in->gain; }},
{ParamType::Delay,           ParamCode::Delay, 0, kMono, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.in->delay; }},
// A stereo bus: sub 0 the left side, any other sub the right.
{ParamType::Delay,           ParamCode::Delay, ParamCode::DelayRight, kOutputs, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << (s.sub == 0 ? s.out->delayLeft : s.out->delayRight); }},
{ParamType::Phase,           ParamCode::Phase, 0, kOutputs, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.out->phase; }},
{ParamType::Pan,             ParamCode::Pan, 0, kInputs, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.in->pan; }},
{ParamType::Pan,             ParamCode::MainPan, 0, one(kMainChannel), Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.out->pan; }},
{ParamType::Phantom48V,      ParamCode::Phantom48V, 0, kInputs, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.in->phantom48V; }},
{ParamType::Band5Shape,      ParamCode::Band5Shape, 0, kInputsAndFx, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << (s.in ? s.in->band5Shape : s.fx->band5Shape); }},
{ParamType::Band1Shape,      ParamCode::Band1Shape, 0, kInputsAndFx, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << (s.in ? s.in->band1Shape : s.fx->band1Shape); }},
{ParamType::SendL,           ParamCode::SendMain, 0, kInputsAndFx | kBuses, Index::Send, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.sub << (s.in ? s.in->toMainL : s.fx ? s.fx->toMain : s.out->toMainL); }},
{ParamType::SendR,           ParamCode::SendMain, 0, kInputs | kBuses, Index::Send, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.sub << (s.in ? s.in->toMainR : s.out->toMainR); }},
{ParamType::AuxSend,         ParamCode::AuxSend, 0, kInputsAndFx, Index::Bus, 5, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.sub << (s.in ? s.in->auxSend : s.fx->auxSend)[s.sub]; }},
{ParamType::AuxPrePost,      ParamCode::AuxPrePost, 0, kInputsAndFx, Index::Bus, 5, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.sub << (s.in ? s.in->auxPrePost : s.fx->auxPrePost)[s.sub]; }},
{ParamType::SubSend,         ParamCode::SubSend, 0, kInputsAndFx, Index::Bus, 4, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.sub << (s.in ? s.in->subSend : s.fx->subSend)[s.sub]; }},
{ParamType::FxSend,          ParamCode::FxSend, 0, kInputs, Index::Bus, 4, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.sub << s.in->fxSend[s.sub]; }},
{ParamType::Mf,              ParamCode::Mf, 0, kSubGroups, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.out->mf; }},
{ParamType::RecordDevice,    ParamCode::RecordDevice, 0, one(kMainChannel), Index::None, kAnySub, false, Frame::Param,
 [](const Source &, Values &v) { v << recordDevice; }},
{ParamType::PlayDevice,      ParamCode::PlayDevice, 0, one(kDigitalChannel), Index::None, kAnySub, false, Frame::Param,
 [](const Source &, Values &v) { v << playDevice; }},
{ParamType::FootSwitch,      ParamCode::FootSwitch, 0, one(kFirstFxChannel) | one(kFirstFxChannel + 2), Index::None,
 kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << (s.ch == kFirstFxChannel ? footSwitch1 : footSwitch2); }},
{ParamType::FxPreset,        ParamCode::FxPreset, 0, kFx, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.fx->presetId; }},
{ParamType::FxBlockType,     ParamCode::FxBlockType, 0, kFx, Index::Block, kFxBlockCount, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.sub << s.fx->blockType[s.sub]; }},
{ParamType::FxBlockParam,    ParamCode::FxBlockParam, 0, kFx, Index::BlockParam, kFxBlockCount, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.sub << s.extra << s.fx->block(s.sub)[1 + s.extra]; }},
{ParamType::FxBlockSwitch,   ParamCode::FxBlockSwitch, 0, kFx, Index::Block, kFxBlockCount, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.sub << s.fx->block(s.sub)[0]; }},
// Stores the module's effect into preset slot sub.
{ParamType::FxStore,         ParamCode::FxStore, 0, kFx, Index::None, kAnySub, true, Frame::Param,
 [](const Source &s, Values &v) { v << s.sub; }},
{ParamType::Mp3Prev,         ParamCode::Mp3Transport, 0, kMp3, Index::None, kAnySub, true, Frame::Param,
 [](const Source &, Values &v) { v << 3; }},
{ParamType::Mp3Next,         ParamCode::Mp3Transport, 0, kMp3, Index::None, kAnySub, true, Frame::Param,
 [](const Source &, Values &v) { v << 2; }},
{ParamType::Mp3Play,         ParamCode::Mp3Transport, 0, kMp3, Index::None, kAnySub, true, Frame::Param,
 [](const Source &, Values &v) { v << 1; }},
{ParamType::Mp3Record,       ParamCode::Mp3Transport, 0, kMp3, Index::None, kAnySub, true, Frame::Param,
 [](const Source &, Values &v) { v << 4; }},
{ParamType::Mp3PlayMode,     ParamCode::Mp3PlayMode, 0, kMp3, Index::None, kAnySub, false, Frame::Param,
 [](const Source &, Values &v) { v << mp3PlayMode; }},
// Callers pass the bus (38 + sub) as the channel.
{ParamType::MixToMain,       ParamCode::MixToMain, 0, kAny, Index::None, 9, false, Frame::Param,
 [](const Source &s, Values &v) { v << mixToMain[s.sub]; }},
{ParamType::Scene,           ParamCode::Scene, 0, kAny, Index::None, kAnySub, false, Frame::Scene, nullptr},
{ParamType::FxImport,        ParamCode::FxImport, 0, kAny, Index::None, kAnySub, false, Frame::FxImport, nullptr},
{ParamType::Link,            ParamCode::Link, 0, kMono, Index::None, kAnySub, false, Frame::Param,
 [](const Source &s, Values &v) { v << s.in->linkPartner; }},
};
// clang-format on

bool inSet(ParamTable::Channels channels, int ch)
{
    if (channels == kAny)
        return true;
    return ch >= 0 && ch < 64 && ((channels >> ch) & 1);
}

// Rows whose code stands at byte 8 of their frame.
bool codeAtByte8(const ParamTable::Row &row, int code)
{
    if (row.frame != Frame::Param && row.frame != Frame::Band)
        return false;
    return code == row.code || (row.rightCode != 0 && code == row.rightCode);
}
} // namespace

const ParamTable::Row *ParamTable::find(int type, int ch)
{
    for (const Row &row : kRows)
        if (row.type == type && inSet(row.channels, ch))
            return &row;
    return nullptr;
}

const ParamTable::Row *ParamTable::first(int type)
{
    for (const Row &row : kRows)
        if (row.type == type)
            return &row;
    return nullptr;
}

bool ParamTable::takes(const Row &row, int ch, int sub, int extra)
{
    if (!inSet(row.channels, ch))
        return false;
    if (row.subs == kBandsOfChannel && (sub < 0 || sub >= AllData::EqBandCount(ch)))
        return false;
    if (row.subs > 0 && (sub < 0 || sub >= row.subs))
        return false;
    if (row.index == Index::BlockParam)
        return extra >= 0 && extra < FxRecord::blockSize(sub) - 1;
    return true;
}

int ParamTable::codeOf(const Row &row, int sub)
{
    return (row.rightCode != 0 && sub != 0) ? row.rightCode : row.code;
}

int ParamTable::indexBytes(int code)
{
    for (const Row &row : kRows) {
        if (!codeAtByte8(row, code))
            continue;
        switch (row.index) {
        case Index::None: return 0;
        case Index::BlockParam: return 2;
        default: return 1;
        }
    }
    return 0;
}

bool ParamTable::isAction(int code)
{
    for (const Row &row : kRows)
        if (codeAtByte8(row, code) && row.action)
            return true;
    return false;
}
