#ifndef PARAMTABLE_H
#define PARAMTABLE_H

#include <cstdint>

#include "records.h"

// One row for each parameter: its code, the channels that take it, what
// byte 9 of its frame names, whether it is an action, and how its value
// bytes are made. The frame builder, the reply code and the send queue's
// same-parameter rule all read these rows.
class ParamTable
{
public:
    // The layout of the frame a row builds.
    enum class Frame { Param, Band, Command, Scene, FxImport };

    // What the byte after the code names: nothing (it is the value), an EQ
    // band, a bus, the left or right send, an effect block; or an effect
    // block and then (byte 10) one of its parameters.
    enum class Index { None, Band, Bus, Send, Block, BlockParam };

    // Where a row's value bytes come from: the channel's record (the one
    // that exists, the others null) and the call's arguments.
    struct Source {
        InputRecord *in;
        FxRecord *fx;
        OutputRecord *out;
        int ch;
        int sub;
        int extra;
    };

    // The value bytes of one frame, low 8 bits of each; at most four. A
    // byte past the fourth is not stored: it marks the values overfull, and
    // no frame is built from them.
    class Values
    {
    public:
        static constexpr int kCapacity = 4;
        Values &operator<<(int v)
        {
            if (n < kCapacity)
                bytes[n++] = char(v & 0xFF);
            else
                overfull = true;
            return *this;
        }
        Values &word(int v) // 16 bits, high byte first
        {
            return *this << (v >> 8) << v;
        }
        const char *data() const { return bytes; }
        int size() const { return n; }
        bool isOverfull() const { return overfull; }

    private:
        char bytes[kCapacity] = {};
        int n = 0;
        bool overfull = false;
    };

    using Fill = void (*)(const Source &, Values &);

    // Channel sets, one bit a channel byte below 64.
    using Channels = uint64_t;
    static constexpr Channels span(int first, int last)
    {
        return ((Channels(1) << (last + 1)) - 1) & ~((Channels(1) << first) - 1);
    }
    static constexpr Channels kAnyChannel = ~Channels(0);

    // A sub range of kBandsOfChannel means the channel's EQ band count.
    enum : int { kAnySub = 0, kBandsOfChannel = -1 };

    struct Row {
        int type;        // ParamType
        int code;        // ParamCode, in the frame and in the reply
        int rightCode;   // the code while sub is not 0 (a stereo delay's right side), else 0
        Channels channels;
        Index index;
        int subs;        // how many sub values the row takes (from 0), or kAnySub, kBandsOfChannel
        bool action;     // a command to carry out, never merged with a waiting one
        Frame frame;
        Fill fill;       // the value bytes (Param and Band rows)
    };

    // The row of type that takes channel ch, or null.
    static const Row *find(int type, int ch);
    // The first row of type whatever the channel, or null.
    static const Row *first(int type);
    // Whether the row takes this sub (and extra, for a block parameter).
    static bool takes(const Row &row, int ch, int sub, int extra);
    // The code byte the row's frame carries for sub.
    static int codeOf(const Row &row, int sub);

    // For a code byte found at byte 8 of a frame: how many bytes after it
    // say which band, bus, send, block or parameter is meant (0-2), and
    // whether the code is an action.
    static int indexBytes(int code);
    static bool isAction(int code);

private:
    ParamTable() = delete;
};

#endif // PARAMTABLE_H
