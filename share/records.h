#ifndef RECORDS_H
#define RECORDS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The mixer state lives in fixed per-channel records of 32-bit fields. The
// pages (and the block builders) address fields by their number within the
// record, so each named field sits at a fixed position, with reserved fields
// filling the gaps. Records stay plain data: the stereo-link copy and the
// block functions copy whole records.

// ChannelNumber: 0-31 mono inputs, 32 digital input, 33 stereo input,
// 34-37 effect modules, 38-41 sub groups, 42-45 aux 1-4, 46 aux 5/6, 47 main.
enum : int {
    kInputChannels = 34,
    kFxChannels = 4,
    kOutputChannels = 10,
    kChannelCount = 48,
    kMonoInputs = 32,
    kDigitalChannel = 32,
    kStereoChannel = 33,
    kFirstFxChannel = 34,
    kLastFxChannel = 37,
    kFirstOutputChannel = 38, // the first sub group
    kFirstAuxChannel = 42,
    kStereoAuxChannel = 46,   // aux 5/6
    kMainChannel = 47,
    kWholeMixer = 0xFF,
    kMp3Channel = '1'         // the channel byte of the MP3 transport's commands
};

// A record's fields by number, 0 up to the record's field count: field n
// is the 32-bit value in bytes 4n to 4n + 3 of the record, whatever the
// record calls it (the effect record's byte area too). The view reads and
// writes the record's bytes, which a plain record may be copied through;
// a number outside the record reads as 0 and takes no value.
class ConstFieldView
{
public:
    template <typename Record>
    explicit ConstFieldView(const Record &r)
        : ConstFieldView(reinterpret_cast<const unsigned char *>(&r), Record::kFieldCount)
    {
        static_assert(std::is_trivially_copyable<Record>::value && sizeof(Record) == 4 * Record::kFieldCount,
                      "a record is its fields");
    }
    int size() const { return count; }
    int32_t operator[](int n) const
    {
        int32_t v = 0;
        if (n >= 0 && n < count)
            std::memcpy(&v, bytes + 4 * n, sizeof v);
        return v;
    }
    // The number of the field that field points at, or -1 when it points
    // at none of this record's fields.
    int numberOf(const int32_t *field) const
    {
        const auto at = reinterpret_cast<std::uintptr_t>(field);
        const auto first = reinterpret_cast<std::uintptr_t>(bytes);
        if (at < first || at - first >= std::uintptr_t(4) * unsigned(count) || (at - first) % 4 != 0)
            return -1;
        return int((at - first) / 4);
    }

protected:
    ConstFieldView(const unsigned char *first, int n) : bytes(first), count(n) {}
    const unsigned char *bytes;
    int count;
};

class FieldView : public ConstFieldView
{
public:
    // One field: reads as its value, takes a value by assignment.
    class Field
    {
    public:
        Field(const Field &) = default;
        operator int32_t() const
        {
            int32_t v = 0;
            if (at)
                std::memcpy(&v, at, sizeof v);
            return v;
        }
        Field &operator=(int32_t v)
        {
            if (at)
                std::memcpy(at, &v, sizeof v);
            return *this;
        }
        Field &operator=(const Field &other) { return *this = int32_t(other); }

    private:
        friend class FieldView;
        explicit Field(unsigned char *place) : at(place) {}
        unsigned char *at; // null outside the record
    };

    template <typename Record>
    explicit FieldView(Record &r)
        : ConstFieldView(r)
    {
    }
    Field operator[](int n) const
    {
        return Field(n >= 0 && n < count ? const_cast<unsigned char *>(bytes) + 4 * n : nullptr);
    }
};

struct InputRecord {
    int32_t mute;            // 0
    int32_t pfl;             // 1
    int32_t phantom48V;      // 2
    int32_t gain;            // 3
    int32_t fader;           // 4
    int32_t lowCutFreq;      // 5
    int32_t highCutFreq;     // 6
    int32_t lowCutType;      // 7
    int32_t highCutType;     // 8
    int32_t eqSwitch;        // 9
    int32_t eqGain[5];       // 10-14
    int32_t eqQ[5];          // 15-19
    int32_t eqFreq[5];       // 20-24
    int32_t band1Shape;      // 25
    int32_t band5Shape;      // 26
    int32_t reserved27[3];   // 27-29
    int32_t gateThreshold;   // 30
    int32_t gateAttack;      // 31
    int32_t gateHold;        // 32
    int32_t gateRelease;     // 33
    int32_t gateSwitch;      // 34
    int32_t compThreshold;   // 35
    int32_t compRatio;       // 36
    int32_t compAttack;      // 37
    int32_t compRelease;     // 38
    int32_t compSwitch;      // 39
    int32_t delay;           // 40
    int32_t reserved41;      // 41
    int32_t pan;             // 42
    int32_t fxSend[4];       // 43-46
    int32_t auxPrePost[5];   // 47-51
    int32_t auxSend[5];      // 52-56
    int32_t toMainL;         // 57
    int32_t toMainR;         // 58
    int32_t subSend[4];      // 59-62
    int32_t meterLeft;       // 63
    int32_t meterRight;      // 64
    int32_t linkPartner;     // 65

    FieldView fields() { return FieldView(*this); }
    ConstFieldView fields() const { return ConstFieldView(*this); }
    static constexpr int kFieldCount = 66;
};

// Effect block sizes: a switch byte followed by the block's parameter bytes.
enum : int {
    kFxBlockCount = 5,
    kFxBlocksBytes = 41
};

struct FxRecord {
    int32_t mute;            // 0
    int32_t pfl;             // 1
    int32_t fader;           // 2
    int32_t lowCutFreq;      // 3
    int32_t highCutFreq;     // 4
    int32_t lowCutType;      // 5
    int32_t highCutType;     // 6
    int32_t eqSwitch;        // 7
    int32_t eqGain[5];       // 8-12
    int32_t eqQ[5];          // 13-17
    int32_t eqFreq[5];       // 18-22
    int32_t band1Shape;      // 23
    int32_t band5Shape;      // 24
    int32_t auxSend[5];      // 25-29
    int32_t auxPrePost[5];   // 30-34
    int32_t toMain;          // 35
    int32_t subSend[4];      // 36-39
    // Byte area (fields 40-55): algorithm per block, preset number, then the
    // five effect blocks stored WahWah, Pitch, Mod, Distortion, ReverbDelay.
    uint8_t blockType[5];
    uint8_t presetId;
    uint8_t blocks[kFxBlocksBytes];
    uint8_t reservedBytes[64 - 5 - 1 - kFxBlocksBytes];
    int32_t meterLeft;       // 56
    int32_t meterRight;      // 57

    FieldView fields() { return FieldView(*this); }
    ConstFieldView fields() const { return ConstFieldView(*this); }
    static constexpr int kFieldCount = 58;

    // Effect block n by block number (0 WahWah, 1 Distortion, 2 Pitch,
    // 3 ReverbDelay, 4 Mod): a switch byte, then blockSize(n) - 1
    // parameters. Commands and files use block numbers; the storage order
    // inside `blocks` differs, so go through these. Null / 0 for another n.
    static constexpr int blockSize(int n)
    {
        return n == 0 ? 5 : n == 1 ? 9 : n == 2 ? 6 : n == 3 ? 12 : n == 4 ? 9 : 0;
    }
    static constexpr int blockOffset(int n)
    {
        return n == 0 ? 0 : n == 1 ? 20 : n == 2 ? 5 : n == 3 ? 29 : n == 4 ? 11 : -1;
    }
    uint8_t *block(int n) { return blockSize(n) ? blocks + blockOffset(n) : nullptr; }
    const uint8_t *block(int n) const { return blockSize(n) ? blocks + blockOffset(n) : nullptr; }
};

struct OutputRecord {
    int32_t mute;            // 0
    int32_t pfl;             // 1
    int32_t reserved2;       // 2
    int32_t pan;             // 3
    int32_t reserved4;       // 4
    int32_t fader;           // 5
    int32_t lowCutFreq;      // 6
    int32_t highCutFreq;     // 7
    int32_t lowCutType;      // 8
    int32_t highCutType;     // 9
    int32_t eqSwitch;        // 10
    int32_t eqGain[31];      // 11-41
    int32_t eqQ[31];         // 42-72
    int32_t eqFreq[31];      // 73-103
    int32_t phase;           // 104
    int32_t delayLeft;       // 105
    int32_t delayRight;      // 106
    int32_t compThreshold;   // 107
    int32_t compRatio;       // 108
    int32_t compAttack;      // 109
    int32_t compRelease;     // 110
    int32_t compSwitch;      // 111
    int32_t mf;              // 112
    int32_t toMainL;         // 113
    int32_t toMainR;         // 114
    int32_t meterLeft;       // 115
    int32_t meterRight;      // 116

    FieldView fields() { return FieldView(*this); }
    ConstFieldView fields() const { return ConstFieldView(*this); }
    static constexpr int kFieldCount = 117;
};

static_assert(std::is_trivially_copyable<InputRecord>::value && std::is_trivially_copyable<FxRecord>::value
                  && std::is_trivially_copyable<OutputRecord>::value,
              "records are copied whole");
static_assert(sizeof(InputRecord) == 264, "InputRecord is 66 fields");
static_assert(sizeof(FxRecord) == 232, "FxRecord is 58 fields");
static_assert(sizeof(OutputRecord) == 468, "OutputRecord is 117 fields");
static_assert(offsetof(InputRecord, gateThreshold) == 30 * 4, "field 30");
static_assert(offsetof(InputRecord, pan) == 42 * 4, "field 42");
static_assert(offsetof(InputRecord, linkPartner) == 65 * 4, "field 65");
static_assert(offsetof(FxRecord, blockType) == 40 * 4, "byte area at field 40");
static_assert(offsetof(FxRecord, meterLeft) == 56 * 4, "field 56");
static_assert(FxRecord::blockOffset(3) + FxRecord::blockSize(3) == kFxBlocksBytes, "effect blocks fill 41 bytes");
static_assert(offsetof(OutputRecord, fader) == 5 * 4, "field 5");
static_assert(offsetof(OutputRecord, eqQ) == 42 * 4, "field 42");
static_assert(offsetof(OutputRecord, eqFreq) == 73 * 4, "field 73");
static_assert(offsetof(OutputRecord, phase) == 104 * 4, "field 104");
static_assert(offsetof(OutputRecord, meterRight) == 116 * 4, "field 116");

// EQ bands a channel uses: 5 (inputs and effect modules), 15 (sub groups and
// aux buses), 31 (main), 0 for any other number.
constexpr int eqBandCount(int ch)
{
    return ch >= 0 && ch < kFirstOutputChannel ? 5
         : ch >= kFirstOutputChannel && ch < kMainChannel ? 15
         : ch == kMainChannel ? 31
         : 0;
}

// Mute (field 0) or PFL (field 1), which every record kind has first.
template <typename Record>
int32_t &muteOrPfl(Record &r, int field)
{
    return field == 0 ? r.mute : r.pfl;
}

// The number of a record's field from its byte offset:
// fieldNumber(offsetof(InputRecord, gain)) is 3.
constexpr int fieldNumber(std::size_t offset)
{
    return int(offset / sizeof(int32_t));
}

#endif // RECORDS_H
