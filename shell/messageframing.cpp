#include "messageframing.h"

#include <QVarLengthArray>

#include <cstring>
#include <limits>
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
    // Cut, but this much of it can be decoded: a status block whose state
    // and names are whole, cut in its meters; a sync frame cut in its
    // checksum only; effect data with their 76 bytes.
    int asIs = 0;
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
            c->asIs = meters;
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
                    if (c->cut && has(5 + kFxDataBlockSize))
                        c->asIs = 5 + kFxDataBlockSize;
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
            c->asIs = length - 1;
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

constexpr int kNever = std::numeric_limits<int>::max() / 4;

// The ways the bytes from each position on can be read, worked out from the
// end back. The cost of a reading is the number of bytes it skips.
class Chains
{
public:
    Chains(const QByteArray &b, int from)
        : size(b.size())
        , from(from)
        , cands(size_t(qMax(0, size - from)))
        , chain(size_t(qMax(0, size - from)) + 1, kNever)
        , gap(size_t(qMax(0, size - from)) + 1, kNever)
    {
        for (int p = from; p < size; ++p)
            at(p) = candidatesAt(b, p);
        gap[idx(size)] = 0;
        for (int p = size - 1; p >= from; --p) {
            chain[idx(p)] = chainFrom(p);
            gap[idx(p)] = afterMessage(p);
        }
    }

    const Candidates &at(int p) const { return cands[idx(p)]; }
    bool opens(int p) const { return at(p).cut || !at(p).readings.isEmpty(); }
    // A reading is not taken where it ends the bytes without being the
    // message's full form.
    bool fits(int p, const Candidate &r) const { return r.complete || p + r.length < size; }
    // Where the start is not known: the fewest bytes skipped by whole
    // messages from p on up to the end, a message beginning at p, with at
    // most kStrayRun bytes that begin no message between two of them; the
    // last message may be cut by the end. kNever: no such messages.
    int chainCost(int p) const { return p >= size ? 0 : chain[idx(p)]; }
    // The same from a position where a message has just ended: it may be
    // followed by up to kStrayRun bytes that begin no message.
    int gapCost(int p) const { return p >= size ? 0 : gap[idx(p)]; }
    // Whether a whole message of its own length begins at p (not one that
    // takes every byte to the end), messages following it as gapCost() takes
    // them.
    bool wholeAt(int p) const
    {
        for (const Candidate &r : at(p).readings) {
            if (r.complete && !r.toEnd && gapCost(p + r.length) < kNever)
                return true;
        }
        return false;
    }

private:
    Candidates &at(int p) { return cands[idx(p)]; }
    size_t idx(int p) const { return size_t(p - from); }

    int chainFrom(int p) const
    {
        const Candidates &c = at(p);
        int best = c.cut ? 0 : kNever;
        for (const Candidate &r : c.readings) {
            if (fits(p, r))
                best = qMin(best, gap[idx(p + r.length)]);
        }
        return best;
    }
    int afterMessage(int p) const
    {
        int best = chain[idx(p)];
        for (int g = 1; g <= MessageFraming::kStrayRun && p + g <= size && !opens(p + g - 1); ++g)
            best = qMin(best, g + chainCost(p + g));
        return best;
    }

    const int size;
    const int from;
    std::vector<Candidates> cands;
    std::vector<int> chain;
    std::vector<int> gap;
};
} // namespace

MessageFraming::Split MessageFraming::split(const QByteArray &bytes, bool startKnown)
{
    const int size = bytes.size();
    const Chains chains(bytes, 0);
    // From the end back, the fewest bytes skipped from each position on,
    // where a message is known to start there (known) or not (unknown), and
    // the reading that gives it at a known start.
    constexpr int kSkip = -2, kCut = -1;
    std::vector<int> known(size_t(size) + 1, 0), unknown(size_t(size) + 1, 0), choice(size_t(size) + 1, kSkip);
    for (int p = size - 1; p >= 0; --p) {
        const Candidates &c = chains.at(p);
        int best = kNever;
        for (int i = 0; i < c.readings.size(); ++i) {
            const Candidate &r = c.readings.at(i);
            if (chains.fits(p, r) && known[size_t(p + r.length)] < best) {
                best = known[size_t(p + r.length)];
                choice[size_t(p)] = i;
            }
        }
        if (c.cut && 0 < best) {
            best = 0;
            choice[size_t(p)] = kCut;
        }
        // A message is taken where one is known to start, unless skipping
        // its first byte skips fewer: 65 82 in front of a sync frame or a
        // status block would otherwise read as a reply and take their
        // first bytes.
        if (1 + unknown[size_t(p + 1)] < best) {
            best = 1 + unknown[size_t(p + 1)];
            choice[size_t(p)] = kSkip;
        }
        known[size_t(p)] = best;
        // Where the start is not known, messages begin again at the first
        // position from which whole messages follow.
        unknown[size_t(p)] = chains.chainCost(p) < kNever ? best : 1 + unknown[size_t(p + 1)];
    }

    Split s;
    bool atStart = startKnown;
    int p = 0;
    while (p < size) {
        if (!atStart) {
            if (chains.chainCost(p) < kNever) {
                atStart = true;
            } else {
                ++s.skipped;
                ++p;
            }
            continue;
        }
        const Candidates &c = chains.at(p);
        const int k = choice[size_t(p)];
        if (k == kSkip) {
            ++s.skipped;
            ++p;
            atStart = false;
        } else if (k == kCut) {
            s.cutFrom = p;
            s.cutKind = c.kind;
            s.cutAsIs = c.asIs;
            break;
        } else {
            const int length = c.readings.at(k).length;
            s.messages.append({p, length, c.kind});
            p += length;
        }
    }
    s.endsKnown = atStart;
    return s;
}

MessageFraming::DumpEnd MessageFraming::afterDump(const QByteArray &bytes, int from)
{
    const int size = bytes.size();
    if (from >= size)
        return DumpEnd::Messages;
    const Chains chains(bytes, from);
    int q = from;
    while (q < size && q - from <= kStrayRun && !chains.opens(q))
        ++q;
    if (q == from)
        return chains.chainCost(from) < kNever ? DumpEnd::Messages : DumpEnd::NotMessages;
    if (q - from > kStrayRun)
        return DumpEnd::NotMessages;
    if (q == size)
        return DumpEnd::Undecided;
    if (chains.wholeAt(q))
        return DumpEnd::Messages;
    return chains.at(q).cut ? DumpEnd::Undecided : DumpEnd::NotMessages;
}

bool MessageFraming::wholeMessageFollows(const QByteArray &bytes, int from)
{
    return from < bytes.size() && Chains(bytes, from).wholeAt(from);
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
