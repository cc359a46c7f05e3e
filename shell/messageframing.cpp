#include "messageframing.h"

#include <QVarLengthArray>

#include <cstring>
#include <vector>

#include "alldata.h"
#include "commandbyte.h"
#include "devicecheck.h"
#include "paramtype.h"
#include "statusblocks.h"

namespace {
const QByteArray kStatusHeader("\x39\xB5\x00", 3);
const QByteArray kReplyHeader("\x65\x82", 2);
const QByteArray kSyncHeader(frameHeader, kFrameHeaderSize);
const QByteArray kQuery(reinterpret_cast<const char *>(DeviceCheck::kDeviceQuery), 3);

// The byte after 65 82 whose reply means something only with the byte
// after it: the connect answer's value, the data request's FF, the EQ
// reset's channel, a channel's or the whole mixer's code.
bool needsFourthByte(int x)
{
    return x < kChannelCount || x == CommandByte::Connect || x == CommandByte::DataRequest
        || x == CommandByte::EqReset || x == kWholeMixer;
}

// One reading of the message at a position.
struct Candidate {
    int length = 0;
    // Not the message's full form (three bytes of a reply that needs its
    // fourth, a reply with effect data read without them): taken only in
    // the middle of the bytes, never where they end.
    bool complete = true;
    // The message takes all the bytes that follow (the dump, effect data
    // of a length of 128 or more).
    bool toEnd = false;
};

// What may begin at one position: its readings in the order the split
// prefers them, and whether the bytes end inside the message.
struct Candidates {
    MessageFraming::Kind kind = MessageFraming::Kind::Reply;
    QVarLengthArray<Candidate, 4> readings;
    bool cut = false;
    // A status block whose state and names are whole, cut in its meters.
    bool statusInMeters = false;
    // Cut, but what is there can be decoded: such a status block, a sync
    // frame cut in its checksum only, effect data with their 76 bytes.
    bool takenAsIs = false;
};

class Reader
{
public:
    Reader(const QByteArray &b, int p) : b(b), p(p), left(b.size() - p) {}

    // Whether a message's fixed start is here; when the bytes end inside
    // it, the message is cut.
    bool opens(const QByteArray &start, Candidates *c) const
    {
        const int n = qMin(left, int(start.size()));
        if (std::memcmp(b.constData() + p, start.constData(), size_t(n)) != 0)
            return false;
        if (n < start.size()) {
            c->cut = true;
            return false;
        }
        return true;
    }
    int at(int i) const { return static_cast<unsigned char>(b.at(p + i)); }
    bool has(int n) const { return n <= left; }

    void statusBlock(Candidates *c) const
    {
        c->kind = MessageFraming::Kind::StatusBlock;
        if (!opens(kStatusHeader, c))
            return;
        const int h = kStatusHeader.size();
        if (!present(h + 4, c)) // up to the status byte
            return;
        const int folder = h + StatusBlocks::namesOffset(at(h + 3));
        if (!present(folder + 1, c))
            return;
        const int song = folder + 1 + at(folder);
        if (!present(song + 1, c))
            return;
        const int meters = song + 1 + at(song);
        if (has(meters) && !has(meters + StatusBlocks::kMeterBytes))
            c->statusInMeters = c->takenAsIs = true;
        add(c, {meters + StatusBlocks::kMeterBytes});
    }

    void reply(Candidates *c) const
    {
        c->kind = MessageFraming::Kind::Reply;
        if (!opens(kReplyHeader, c))
            return;
        if (!present(3, c))
            return;
        const int x = at(2);
        // A reply of 65 82 and a command byte, or with a channel and a code.
        if (!has(4)) {
            add(c, {3, !needsFourthByte(x)});
            c->cut = true;
            return;
        }
        const int y = at(3);
        // A new dump: all that follows is its data.
        if (x == CommandByte::DataRequest && y == 0xFF) {
            c->kind = MessageFraming::Kind::Dump;
            c->readings.append({left, true, true});
            return;
        }
        // Effect module data: a length byte, then as many bytes, or all
        // the rest for a length of 128 or more.
        if (y == ParamCode::FxPreset && x >= kFirstFxChannel && x < kFirstOutputChannel) {
            if (present(5, c)) {
                if (at(4) >= 128) {
                    c->readings.append({left, true, true});
                } else {
                    add(c, {5 + at(4)});
                    c->takenAsIs = c->cut && has(5 + kFxDataBlockSize);
                }
            }
            add(c, {4, false});
            add(c, {3, false});
            return;
        }
        add(c, {3, !needsFourthByte(x)});
        add(c, {4});
    }

    void syncFrame(Candidates *c) const
    {
        c->kind = MessageFraming::Kind::SyncFrame;
        if (!opens(kSyncHeader, c))
            return;
        const int h = kSyncHeader.size();
        if (!present(h + 1, c))
            return;
        const int length = h + 1 + at(h);
        // The entry ends before the checksum.
        if (has(length - 1) && !has(length))
            c->takenAsIs = true;
        add(c, {length});
    }

    void query(Candidates *c) const
    {
        c->kind = MessageFraming::Kind::Query;
        if (opens(kQuery, c))
            c->readings.append({int(kQuery.size())});
    }

private:
    // Whether the first n bytes are here; if not, the message is cut.
    bool present(int n, Candidates *c) const
    {
        if (!has(n))
            c->cut = true;
        return has(n);
    }
    // A reading of n bytes, when they are all here.
    void add(Candidates *c, Candidate r) const
    {
        if (present(r.length, c))
            c->readings.append(r);
    }

    const QByteArray &b;
    const int p;
    const int left;
};

// Message kinds begin with different bytes, so at most one fits a position.
Candidates candidatesAt(const QByteArray &b, int p)
{
    const Reader r(b, p);
    Candidates c;
    switch (static_cast<unsigned char>(b.at(p))) {
    case 0x39:
        r.statusBlock(&c);
        break;
    case 0x65:
        r.reply(&c);
        break;
    default:
        if (b.at(p) == kSyncHeader.at(0))
            r.syncFrame(&c);
        else if (b.at(p) == kQuery.at(0))
            r.query(&c);
        break;
    }
    return c;
}
} // namespace

MessageFraming::Split MessageFraming::split(const QByteArray &bytes)
{
    const int size = bytes.size();
    // From the end back: whether whole messages follow from each position
    // to the end (the last perhaps cut), and by which reading.
    constexpr int kNotGood = -1, kCut = 0;
    std::vector<int> choice(size_t(size) + 1, kNotGood);
    choice[size_t(size)] = kCut;
    for (int p = size - 1; p >= 0; --p) {
        const Candidates c = candidatesAt(bytes, p);
        for (const Candidate &r : c.readings) {
            if (!r.complete && p + r.length == size)
                continue;
            if (choice[size_t(p + r.length)] != kNotGood) {
                choice[size_t(p)] = r.length;
                break;
            }
        }
        if (choice[size_t(p)] == kNotGood && c.cut)
            choice[size_t(p)] = kCut;
    }

    Split s;
    s.fromFirstByte = choice[0] != kNotGood;
    int p = 0;
    while (p < size) {
        if (choice[size_t(p)] == kNotGood) {
            const int from = p;
            while (choice[size_t(p)] == kNotGood)
                ++p;
            s.skipped += p - from;
            continue;
        }
        const Candidates c = candidatesAt(bytes, p);
        if (choice[size_t(p)] == kCut) {
            s.cutFrom = p;
            s.cutKind = c.kind;
            s.cutTakenAsIs = c.takenAsIs;
            break;
        }
        s.messages.append({p, choice[size_t(p)], c.kind});
        p += choice[size_t(p)];
    }
    return s;
}

bool MessageFraming::messagesOnly(const QByteArray &bytes, int from, bool firstWhole)
{
    const int size = bytes.size();
    if (from >= size)
        return !firstWhole;
    // Replies of 3 or 4 bytes make more than one reading possible: every
    // position reachable from `from` is tried once.
    std::vector<char> seen(size_t(size - from) + 1, 0);
    std::vector<int> todo{from};
    seen[0] = 1;
    while (!todo.empty()) {
        const int p = todo.back();
        todo.pop_back();
        if (p == size)
            return true;
        const Candidates c = candidatesAt(bytes, p);
        if (c.statusInMeters)
            return true; // a status block the read ends inside its meters
        if (c.cut && !(firstWhole && p == from))
            return true;
        for (const Candidate &r : c.readings) {
            char &s = seen[size_t(p + r.length - from)];
            if (!s) {
                s = 1;
                todo.push_back(p + r.length);
            }
        }
    }
    return false;
}

bool MessageFraming::wholeMessagesOnly(const QByteArray &bytes, int from)
{
    const int size = bytes.size();
    if (from >= size)
        return false;
    std::vector<char> whole(size_t(size - from) + 1, 0);
    whole[size_t(size - from)] = 1;
    for (int p = size - 1; p >= from; --p) {
        const Candidates c = candidatesAt(bytes, p);
        for (const Candidate &r : c.readings) {
            if (r.complete && !r.toEnd && whole[size_t(p + r.length - from)]) {
                whole[size_t(p - from)] = 1;
                break;
            }
        }
    }
    return whole[0];
}
