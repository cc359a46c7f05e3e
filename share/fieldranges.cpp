#include "fieldranges.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "globals.h"

namespace {
enum class Rule {
    Toggle,          // routing, phantom power, phase, mute, PFL: 0 off, 127 on
    Switch,          // EQ, gate, compressor and effect block switches, pre/post: any
                     // non-zero data byte is on, so a mixer's 1 or 64 is as good as 127
    CutType,         // the cut filter combo: items 0..6
    BandShape,       // 127 shelving, 0 peaking
    Q,               // Q times ten: a band of Q 0 has no width
    ReverbAlgorithm, // the Reverb/Delay combo: items 0..11
    ModAlgorithm,    // the Mod-Fx combo: items 0..7
    WahType,         // the Wah-Wah filter radios: LPF 0, BPF 1
    DistortionType   // the distortion type radios: 0..6
};

bool ruleAllows(Rule rule, int v)
{
    switch (rule) {
    case Rule::Toggle:
    case Rule::BandShape:
        return v == 0 || v == 127;
    case Rule::Switch:
        return v >= 0 && v <= 127;
    case Rule::CutType:
    case Rule::DistortionType:
        return v >= 0 && v <= 6;
    case Rule::Q:
        return v > 0;
    case Rule::ReverbAlgorithm:
        return v >= 0 && v <= 11;
    case Rule::ModAlgorithm:
        return v >= 0 && v <= 7;
    case Rule::WahType:
        return v == 0 || v == 1;
    }
    return true;
}

using Kind = FieldRanges::Record;

struct Entry {
    Kind kind;
    int offset; // of the first entry, in bytes from the start of the record
    int count;  // entries of an array field
    int stride; // bytes from one entry to the next
    Rule rule;
};

constexpr int kInt = int(sizeof(int32_t));

#define FIELD(R, f) Kind::R, int(offsetof(R##Record, f)), 1, kInt
#define ARRAY(R, f, n) Kind::R, int(offsetof(R##Record, f)), n, kInt
// Byte b of effect block n.
#define FXBLOCK(n, b) Kind::Fx, int(offsetof(FxRecord, blocks)) + FxRecord::blockOffset(n) + (b), 1, 1

const Entry kTable[] = {
    {FIELD(Input, mute), Rule::Toggle},
    {FIELD(Input, pfl), Rule::Toggle},
    {FIELD(Input, phantom48V), Rule::Toggle},
    {FIELD(Input, lowCutType), Rule::CutType},
    {FIELD(Input, highCutType), Rule::CutType},
    {FIELD(Input, eqSwitch), Rule::Switch},
    {ARRAY(Input, eqQ, 5), Rule::Q},
    {FIELD(Input, band1Shape), Rule::BandShape},
    {FIELD(Input, band5Shape), Rule::BandShape},
    {FIELD(Input, gateSwitch), Rule::Switch},
    {FIELD(Input, compSwitch), Rule::Switch},
    {ARRAY(Input, auxPrePost, 5), Rule::Switch},
    {FIELD(Input, toMainL), Rule::Toggle},
    {FIELD(Input, toMainR), Rule::Toggle},
    {ARRAY(Input, subSend, 4), Rule::Toggle},

    // The effect returns' sends to main and to the sub groups are levels.
    {FIELD(Fx, mute), Rule::Toggle},
    {FIELD(Fx, pfl), Rule::Toggle},
    {FIELD(Fx, lowCutType), Rule::CutType},
    {FIELD(Fx, highCutType), Rule::CutType},
    {FIELD(Fx, eqSwitch), Rule::Switch},
    {ARRAY(Fx, eqQ, 5), Rule::Q},
    {FIELD(Fx, band1Shape), Rule::BandShape},
    {FIELD(Fx, band5Shape), Rule::BandShape},
    {ARRAY(Fx, auxPrePost, 5), Rule::Switch},
    // The algorithms of blocks 0-2 are fixed and not given here.
    {Kind::Fx, int(offsetof(FxRecord, blockType)) + 3, 1, 1, Rule::ReverbAlgorithm},
    {Kind::Fx, int(offsetof(FxRecord, blockType)) + 4, 1, 1, Rule::ModAlgorithm},
    {FXBLOCK(0, 0), Rule::Switch},
    {FXBLOCK(1, 0), Rule::Switch},
    {FXBLOCK(2, 0), Rule::Switch},
    {FXBLOCK(3, 0), Rule::Switch},
    {FXBLOCK(4, 0), Rule::Switch},
    {FXBLOCK(0, 1 + 3), Rule::WahType},
    {FXBLOCK(1, 1 + 5), Rule::DistortionType},

    {FIELD(Output, mute), Rule::Toggle},
    {FIELD(Output, pfl), Rule::Toggle},
    {FIELD(Output, lowCutType), Rule::CutType},
    {FIELD(Output, highCutType), Rule::CutType},
    {FIELD(Output, eqSwitch), Rule::Switch},
    {ARRAY(Output, eqQ, 31), Rule::Q},
    {FIELD(Output, phase), Rule::Toggle},
    {FIELD(Output, compSwitch), Rule::Switch},
    {FIELD(Output, toMainL), Rule::Toggle},
    {FIELD(Output, toMainR), Rule::Toggle},
};

#undef FIELD
#undef ARRAY
#undef FXBLOCK

// The record of the global arrays that holds p, as a kind and the byte
// offset of p within it.
template <class R>
bool within(const R *records, int count, const void *p, int *offset)
{
    const auto first = reinterpret_cast<std::uintptr_t>(records);
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    if (at < first || at >= first + count * sizeof(R))
        return false;
    *offset = int((at - first) % sizeof(R));
    return true;
}

int readField(const unsigned char *record, const Entry &e, int i)
{
    const unsigned char *p = record + e.offset + i * e.stride;
    if (e.stride == 1)
        return *p;
    int32_t v;
    memcpy(&v, p, sizeof v);
    return v;
}
} // namespace

bool FieldRanges::allows(Record kind, int offset, int value)
{
    for (const Entry &e : kTable) {
        if (e.kind != kind || offset < e.offset)
            continue;
        const int rel = offset - e.offset;
        if (rel < e.count * e.stride && rel % e.stride == 0)
            return ruleAllows(e.rule, value);
    }
    return true;
}

bool FieldRanges::allowsAt(const void *field, int value)
{
    int offset = 0;
    if (within(inputRecords, kInputChannels, field, &offset))
        return allows(Record::Input, offset, value);
    if (within(fxRecords, kFxChannels, field, &offset))
        return allows(Record::Fx, offset, value);
    if (within(outputRecords, kOutputChannels, field, &offset))
        return allows(Record::Output, offset, value);
    return true;
}

bool FieldRanges::allows(const FxRecord &record)
{
    const auto *base = reinterpret_cast<const unsigned char *>(&record);
    for (const Entry &e : kTable) {
        if (e.kind != Record::Fx)
            continue;
        for (int i = 0; i < e.count; ++i)
            if (!ruleAllows(e.rule, readField(base, e, i)))
                return false;
    }
    return true;
}
