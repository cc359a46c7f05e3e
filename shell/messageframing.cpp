#include "messageframing.h"

#include <QVarLengthArray>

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

// What may begin at one position: the lengths of the whole messages that
// fit, and whether the read ends inside one.
struct Candidates {
    QVarLengthArray<int, 4> lengths;
    bool cut = false;
    int statusBlockLength = -1; // by its lengths, once they are in the read
};

class Reader
{
public:
    Reader(const QByteArray &b, int p) : b(b), p(p), left(b.size() - p) {}

    // Whether a message's fixed start is here; when the read ends inside
    // it, the message is cut.
    bool opens(const QByteArray &start, Candidates *c) const
    {
        if (left < start.size()) {
            if (start.startsWith(b.mid(p)))
                c->cut = true;
            return false;
        }
        return b.indexOf(start, p) == p;
    }
    int at(int i) const { return static_cast<unsigned char>(b.at(p + i)); }
    bool has(int n) const { return n <= left; }

    void statusBlock(Candidates *c) const
    {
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
        c->statusBlockLength = meters + StatusBlocks::kMeterBytes;
        // One that ends with the read inside its meters is a shorter block,
        // as the mixer may send: its state and names are all there.
        if (has(meters) && !has(c->statusBlockLength))
            c->lengths.append(left);
        else
            add(c, c->statusBlockLength);
    }

    void reply(Candidates *c) const
    {
        if (!opens(kReplyHeader, c))
            return;
        if (!present(3, c))
            return;
        // 65 82 and a command byte, or a channel and a code.
        add(c, 3);
        add(c, 4);
        if (!has(4))
            return;
        const int ch = at(2), code = at(3);
        // A new dump: all that follows is its data.
        if (ch == CommandByte::DataRequest && code == 0xFF)
            c->lengths.append(left);
        // Effect module data: a length byte, then as many bytes, or all
        // the rest for a length of 128 or more.
        if (code == ParamCode::FxPreset && ch >= kFirstFxChannel && ch < kFirstOutputChannel) {
            if (!present(5, c))
                return;
            if (at(4) >= 128)
                c->lengths.append(left);
            else
                add(c, 5 + at(4));
        }
    }

    void syncFrame(Candidates *c) const
    {
        if (!opens(kSyncHeader, c))
            return;
        const int h = kSyncHeader.size();
        if (present(h + 1, c))
            add(c, h + 1 + at(h));
    }

    void query(Candidates *c) const
    {
        if (opens(kQuery, c))
            c->lengths.append(kQuery.size());
    }

private:
    // Whether the first n bytes are in the read; if not, the message is cut.
    bool present(int n, Candidates *c) const
    {
        if (!has(n))
            c->cut = true;
        return has(n);
    }
    // A whole message of n bytes, or one the read ends inside.
    void add(Candidates *c, int n) const
    {
        if (present(n, c))
            c->lengths.append(n);
    }

    const QByteArray &b;
    const int p;
    const int left;
};

Candidates candidatesAt(const QByteArray &b, int p)
{
    Candidates c;
    const Reader r(b, p);
    r.statusBlock(&c);
    r.reply(&c);
    r.syncFrame(&c);
    r.query(&c);
    return c;
}
} // namespace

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
        if (c.cut && !(firstWhole && p == from))
            return true;
        for (int n : c.lengths) {
            char &s = seen[size_t(p + n - from)];
            if (!s) {
                s = 1;
                todo.push_back(p + n);
            }
        }
    }
    return false;
}

bool MessageFraming::isWholeStatusBlock(const QByteArray &bytes)
{
    if (!bytes.startsWith(kStatusHeader))
        return false;
    return candidatesAt(bytes, 0).statusBlockLength == bytes.size();
}
