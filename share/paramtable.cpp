/*
 * Holds one constant table of parameter rows and the lookups over it. Outgoing frames find their
 * row by type and channel, check sub and extra against it, take its code byte and let its fill
 * write up to four value bytes. Incoming frames go from the code at byte 8 to their index-byte
 * count and action flag. Every lookup takes the first matching row in table order.
 */
#include "paramtable.h"

#include "globals.h"
#include "paramtype.h"

namespace {
using Source = ParamTable::Source;
using Values = ParamTable::Values;
using Index = ParamTable::Index;
using Frame = ParamTable::Frame;

// A set holding channel ch alone; kMp3 uses it for the channel byte '1', which is bit 49.
constexpr ParamTable::Channels one(int ch)
{
    return ParamTable::span(ch, ch);
}

// Inclusive channel spans: kInputs is 0-33 (mono, digital and stereo inputs), kInputsAndFx 0-37,
// kSubGroups 38-41, kBuses 38-46 without the main output, and kOutputs 38-47.
constexpr ParamTable::Channels kAll = ParamTable::span(0, kMainChannel);
constexpr ParamTable::Channels kMono = ParamTable::span(0, kDigitalChannel - 1);
constexpr ParamTable::Channels kInputs = ParamTable::span(0, kStereoChannel);
constexpr ParamTable::Channels kInputsAndFx = ParamTable::span(0, kFirstOutputChannel - 1);
constexpr ParamTable::Channels kFx = ParamTable::span(kFirstFxChannel, kFirstOutputChannel - 1);
constexpr ParamTable::Channels kOutputs = ParamTable::span(kFirstOutputChannel, kMainChannel);
constexpr ParamTable::Channels kSubGroups = ParamTable::span(kFirstOutputChannel, kFirstOutputChannel + 3);
constexpr ParamTable::Channels kBuses = ParamTable::span(kFirstOutputChannel, kMainChannel - 1);
constexpr ParamTable::Channels kMp3 = one(kMp3Channel);
// kAny has every bit set; inSet accepts it for any channel number, even ones of 64 and above such
// as kWholeMixer.
constexpr ParamTable::Channels kAny = ParamTable::kAnyChannel;

// A field that the input, effect and output records all have.
template <typename Get>
int either(const Source &s, Get get)
{
    // The input record is tried first, then the effect record, then the output record; Source sets
    // just one of them, so get runs on the record of the channel's kind.
    return s.in ? get(s.in) : s.fx ? get(s.fx) : get(s.out);
}

using Row = ParamTable::Row;
using Fill = ParamTable::Fill;
constexpr int kAnySub = ParamTable::kAnySub;

// A parameter whose frame carries its value bytes only.
constexpr Row value(int type, int code, ParamTable::Channels channels, Fill fill)
{
    return {type, code, 0, channels, Index::None, kAnySub, false, Frame::Param, fill};
}

// One of several parameters of a kind: byte 9 (and for a block parameter
// byte 10) names which, and sub must lie below subs.
constexpr Row indexed(int type, int code, ParamTable::Channels channels, Index index, int subs, Fill fill)
{
    return {type, code, 0, channels, index, subs, false, Frame::Param, fill};
}

// A command to carry out; a second one is a second action, never a newer
// value of the first.
constexpr Row action(int type, int code, ParamTable::Channels channels, Fill fill)
{
    return {type, code, 0, channels, Index::None, kAnySub, true, Frame::Param, fill};
}

// A frame built apart from the value rows.
constexpr Row special(int type, int code, Frame frame)
{
    // fill stays null, so only Param and Band rows have a fill to call; kAny lets find match these
    // rows whatever the channel.
    return {type, code, 0, kAny, Index::None, kAnySub, false, frame, nullptr};
}

// A type may have several rows split by channel: Delay has the mono-input row for 0-31 and the
// stereo-delay row for 38-47, and Pan has the input row for 0-33 and the MainPan row for 47.
constexpr Row kRows[] = {
    special(ParamType::Command, 0, Frame::Command),
    value(ParamType::Mute, ParamCode::Mute, kAll,
          [](const Source &s, Values &v) { v << either(s, [](auto r) { return r->mute; }); }),
    value(ParamType::Pfl, ParamCode::Pfl, kAll,
          [](const Source &s, Values &v) { v << either(s, [](auto r) { return r->pfl; }); }),
    value(ParamType::Fader, ParamCode::Fader, kAll,
          [](const Source &s, Values &v) { v << either(s, [](auto r) { return r->fader; }); }),
    // Q, gain, frequency low and high byte: the band frame sends the
    // frequency high byte first.
    {ParamType::EqBand, ParamCode::EqBand, 0, kAll, Index::Band, ParamTable::kBandsOfChannel, false, Frame::Band,
     [](const Source &s, Values &v) {
         // With sub checked by takes against the channel's band count, eqFreq[s.sub] stays inside
         // the 5-band input and effect arrays as well as the 31-band output one.
         const int freq = either(s, [&s](auto r) { return r->eqFreq[s.sub]; });
         // Values keep the low 8 bits of each int: freq 1000 (0x03E8) yields 0xE8 then 0x03, and
         // the four bytes fill Values exactly.
         v << either(s, [&s](auto r) { return r->eqQ[s.sub]; }) << either(s, [&s](auto r) { return r->eqGain[s.sub]; })
           << freq << (freq >> 8);
     }},
    value(ParamType::EqSwitch, ParamCode::EqSwitch, kAll,
          [](const Source &s, Values &v) { v << either(s, [](auto r) { return r->eqSwitch; }); }),
    value(ParamType::Gate, ParamCode::Gate, kInputs,
          [](const Source &s, Values &v) {
              v << s.in->gateThreshold << s.in->gateAttack << s.in->gateHold << s.in->gateRelease;
          }),
    value(ParamType::GateSwitch, ParamCode::GateSwitch, kInputs,
          [](const Source &s, Values &v) { v << s.in->gateSwitch; }),
    // The sub groups and the main output have a compressor of their own.
    // The aux buses have none the mixer would acknowledge: no frame rather
    // than one whose reply never comes and stalls the link.
    value(ParamType::Comp, ParamCode::Comp, kInputs | kSubGroups | one(kMainChannel),
          [](const Source &s, Values &v) {
              // Channels 0-33 have an input record, while 38-41 and 47 have an output record; the
              // same split picks the record in CompSwitch below.
              if (s.in)
                  v << s.in->compThreshold << s.in->compRatio << s.in->compAttack << s.in->compRelease;
              else
                  v << s.out->compThreshold << s.out->compRatio << s.out->compAttack << s.out->compRelease;
          }),
    value(ParamType::CompSwitch, ParamCode::CompSwitch, kInputs | kSubGroups | one(kMainChannel),
          [](const Source &s, Values &v) { v << (s.in ? s.in->compSwitch : s.out->compSwitch); }),
    value(ParamType::HighCutFreq, ParamCode::HighCutFreq, kAll,
          [](const Source &s, Values &v) { v.word(either(s, [](auto r) { return r->highCutFreq; })); }),
    value(ParamType::LowCutFreq, ParamCode::LowCutFreq, kAll,
          [](const Source &s, Values &v) { v.word(either(s, [](auto r) { return r->lowCutFreq; })); }),
    value(ParamType::HighCutType, ParamCode::HighCutType, kAll,
          [](const Source &s, Values &v) { v << either(s, [](auto r) { return r->highCutType; }); }),
    value(ParamType::LowCutType, ParamCode::LowCutType, kAll,
          [](const Source &s, Values &v) { v << either(s, [](auto r) { return r->lowCutType; }); }),
    value(ParamType::Gain, ParamCode::Gain, kMono | one(kStereoChannel),
          [](const Source &s, Values &v) { v << s.in->gain; }),
    value(ParamType::Delay, ParamCode::Delay, kMono, [](const Source &s, Values &v) { v << s.in->delay; }),
    // A bus has two delays: sub 0 the left one, any other sub the right.
    {ParamType::Delay, ParamCode::Delay, ParamCode::DelayRight, kOutputs, Index::None, kAnySub, false, Frame::Param,
     [](const Source &s, Values &v) { v << (s.sub == 0 ? s.out->delayLeft : s.out->delayRight); }},
    value(ParamType::Phase, ParamCode::Phase, kOutputs, [](const Source &s, Values &v) { v << s.out->phase; }),
    value(ParamType::Pan, ParamCode::Pan, kInputs, [](const Source &s, Values &v) { v << s.in->pan; }),
    value(ParamType::Pan, ParamCode::MainPan, one(kMainChannel),
          [](const Source &s, Values &v) { v << s.out->pan; }),
    value(ParamType::Phantom48V, ParamCode::Phantom48V, kInputs,
          [](const Source &s, Values &v) { v << s.in->phantom48V; }),
    value(ParamType::Band5Shape, ParamCode::Band5Shape, kInputsAndFx,
          [](const Source &s, Values &v) { v << (s.in ? s.in->band5Shape : s.fx->band5Shape); }),
    value(ParamType::Band1Shape, ParamCode::Band1Shape, kInputsAndFx,
          [](const Source &s, Values &v) { v << (s.in ? s.in->band1Shape : s.fx->band1Shape); }),
    // Byte 9 is 0 for the send to the left, 1 for the send to the right.
    indexed(ParamType::SendL, ParamCode::SendMain, kInputsAndFx | kBuses, Index::Send, kAnySub,
            [](const Source &s, Values &v) {
                // Sub is the byte-9 side and takes does not bound it (kAnySub); effect modules
                // have one toMain field for both sides, and SendR leaves them out, so find(SendR,
                // 34) is null.
                v << s.sub << (s.in ? s.in->toMainL : s.fx ? s.fx->toMain : s.out->toMainL);
            }),
    indexed(ParamType::SendR, ParamCode::SendMain, kInputs | kBuses, Index::Send, kAnySub,
            [](const Source &s, Values &v) { v << s.sub << (s.in ? s.in->toMainR : s.out->toMainR); }),
    indexed(ParamType::AuxSend, ParamCode::AuxSend, kInputsAndFx, Index::Bus, 5,
            [](const Source &s, Values &v) { v << s.sub << (s.in ? s.in->auxSend : s.fx->auxSend)[s.sub]; }),
    indexed(ParamType::AuxPrePost, ParamCode::AuxPrePost, kInputsAndFx, Index::Bus, 5,
            [](const Source &s, Values &v) { v << s.sub << (s.in ? s.in->auxPrePost : s.fx->auxPrePost)[s.sub]; }),
    indexed(ParamType::SubSend, ParamCode::SubSend, kInputsAndFx, Index::Bus, 4,
            [](const Source &s, Values &v) { v << s.sub << (s.in ? s.in->subSend : s.fx->subSend)[s.sub]; }),
    indexed(ParamType::FxSend, ParamCode::FxSend, kInputs, Index::Bus, 4,
            [](const Source &s, Values &v) { v << s.sub << s.in->fxSend[s.sub]; }),
    value(ParamType::Mf, ParamCode::Mf, kSubGroups, [](const Source &s, Values &v) { v << s.out->mf; }),
    value(ParamType::RecordDevice, ParamCode::RecordDevice, one(kMainChannel),
          [](const Source &, Values &v) { v << recordDevice; }),
    value(ParamType::PlayDevice, ParamCode::PlayDevice, one(kDigitalChannel),
          [](const Source &, Values &v) { v << playDevice; }),
    value(ParamType::FootSwitch, ParamCode::FootSwitch, one(kFirstFxChannel) | one(kFirstFxChannel + 2),
          [](const Source &s, Values &v) { v << (s.ch == kFirstFxChannel ? footSwitch1 : footSwitch2); }),
    value(ParamType::FxPreset, ParamCode::FxPreset, kFx, [](const Source &s, Values &v) { v << s.fx->presetId; }),
    indexed(ParamType::FxBlockType, ParamCode::FxBlockType, kFx, Index::Block, kFxBlockCount,
            [](const Source &s, Values &v) { v << s.sub << s.fx->blockType[s.sub]; }),
    indexed(ParamType::FxBlockParam, ParamCode::FxBlockParam, kFx, Index::BlockParam, kFxBlockCount,
            [](const Source &s, Values &v) { v << s.sub << s.extra << s.fx->block(s.sub)[1 + s.extra]; }),
    indexed(ParamType::FxBlockSwitch, ParamCode::FxBlockSwitch, kFx, Index::Block, kFxBlockCount,
            [](const Source &s, Values &v) { v << s.sub << s.fx->block(s.sub)[0]; }),
    // Stores the module's effect into preset slot sub.
    action(ParamType::FxStore, ParamCode::FxStore, kFx, [](const Source &s, Values &v) { v << s.sub; }),
    action(ParamType::Mp3Prev, ParamCode::Mp3Transport, kMp3, [](const Source &, Values &v) { v << 3; }),
    action(ParamType::Mp3Next, ParamCode::Mp3Transport, kMp3, [](const Source &, Values &v) { v << 2; }),
    action(ParamType::Mp3Play, ParamCode::Mp3Transport, kMp3, [](const Source &, Values &v) { v << 1; }),
    action(ParamType::Mp3Record, ParamCode::Mp3Transport, kMp3, [](const Source &, Values &v) { v << 4; }),
    value(ParamType::Mp3PlayMode, ParamCode::Mp3PlayMode, kMp3, [](const Source &, Values &v) { v << mp3PlayMode; }),
    // Entry sub of the mix edit; callers pass the bus (38 + sub) as the
    // channel, and byte 9 is the value.
    {ParamType::MixToMain, ParamCode::MixToMain, 0, kAny, Index::None, 9, false, Frame::Param,
     [](const Source &s, Values &v) { v << mixToMain[s.sub]; }},
    special(ParamType::Scene, ParamCode::Scene, Frame::Scene),
    special(ParamType::FxImport, ParamCode::FxImport, Frame::FxImport),
    value(ParamType::Link, ParamCode::Link, kMono, [](const Source &s, Values &v) { v << s.in->linkPartner; }),
};

// kAny is checked first so that numbers outside 0-63 still pass it; for any other set the range
// test comes before the shift, which would be undefined for a shift of 64 or more.
bool inSet(ParamTable::Channels channels, int ch)
{
    if (channels == kAny)
        return true;
    return ch >= 0 && ch < 64 && ((channels >> ch) & 1);
}

// Rows whose code stands at byte 8 of their frame.
bool codeAtByte8(const ParamTable::Row &row, int code)
{
    // Only Param and Band rows carry their code at byte 8; leaving out the Command, Scene and
    // FxImport rows makes 0x43 resolve to the Link row, since FxImport shares that code.
    if (row.frame != Frame::Param && row.frame != Frame::Band)
        return false;
    // The rightCode test keeps a code of 0 from matching every row without a right code; 0x2A
    // matches the outputs' Delay row.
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
    // kBandsOfChannel ties sub to the channel: channel 40 takes bands 0-14, channel 47 takes bands
    // 0-30, and a channel outside 0-47 takes none.
    if (row.subs == kBandsOfChannel && (sub < 0 || sub >= eqBandCount(ch)))
        return false;
    if (row.subs > 0 && (sub < 0 || sub >= row.subs))
        return false;
    // Sub is already below kFxBlockCount here, so blockSize is non-zero; block 3 (size 12) takes
    // extra 0-10, and the fill then reads block(3)[11], its last byte.
    if (row.index == Index::BlockParam)
        return extra >= 0 && extra < FxRecord::blockSize(sub) - 1;
    return true;
}

// Only the outputs' Delay row has a right code, so channel 40 gets 0x2A with sub 1 and 0x29 with
// sub 0; every other row returns its code whatever sub is.
int ParamTable::codeOf(const Row &row, int sub)
{
    return (row.rightCode != 0 && sub != 0) ? row.rightCode : row.code;
}

// The first matching row decides: 0x3E gives 2, EqBand or AuxSend gives 1, Fader gives 0, and
// SendL and SendR share 0x18 and both give 1; an unknown code gives 0.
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

// This looks past the first match, so a code is an action if any row with it is one: 0x51 and 0x40
// are actions, while 0x52 is not.
bool ParamTable::isAction(int code)
{
    for (const Row &row : kRows)
        if (codeAtByte8(row, code) && row.action)
            return true;
    return false;
}
