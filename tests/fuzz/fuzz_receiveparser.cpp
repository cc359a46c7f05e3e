// The receive parser fed what the mixer sends, cut into blocks at random
// points as the reads of the link cut it. Input: four set-up bytes (variant,
// current channel, copy target, whether a scene was sent), two bytes that
// seed the cuts, then the bytes the mixer sent. Now and then the link goes
// down between two blocks.

#include "alldata.h"
#include "commandqueue.h"
#include "fuzzsupport.h"
#include "globals.h"
#include "receiveparser.h"
#include "receiveparserhost.h"

namespace {
class QuietHost : public ReceiveParserHost
{
public:
    ReceiveParser *parser = nullptr;
    void writeRaw(const QByteArray &) override {}
    void connectionConfirmed(bool) override {}
    void disconnectReport() override { parser->reset(); }
    void dumpApplied(bool) override {}
    void dumpOverrun() override {}
    void reread() override {}
    void sceneStored() override {}
    void sceneRecallDone() override {}
    void copyDone() override {}
    bool copyAwaited() const override { return true; }
    void eqReset(int) override {}
    void fxDataApplied(int) override {}
    void fxStored() override {}
    void dspReady() override {}
    void syncEntry(const StatusBlocks::SyncEntry &e) override
    {
        if (e.channel < 0 || e.channel > 47)
            __builtin_trap(); // the decoder must never deliver this
    }
    void mp3Status(const StatusBlocks::Mp3Status &, bool) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzInitApp();
    static bool once = [] {
        AllData::InitRecords();
        CommandQueue::shared().open(true);
        return true;
    }();
    (void)once;
    if (size < 4)
        return 0;
    deviceVariant = data[0] & 1;
    currentChannel = int8_t(data[1]);
    copyTarget = int8_t(data[2]);
    sceneBuffer = (data[3] & 1) ? QByteArray(kSceneBlockSize, char(data[3])) : QByteArray(data[3] & 0x7F, 'x');
    QuietHost host;
    ReceiveParser parser(&host);
    host.parser = &parser;
    if (size < 6)
        return 0;
    uint32_t state = (uint32_t(data[4]) << 8 | data[5]) * 2654435761u + 1;
    auto next = [&state] { // xorshift32
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    size_t pos = 6;
    while (pos < size) {
        const uint32_t r = next();
        // Mostly reads of up to a few hundred bytes, often a few bytes only,
        // so that boundaries fall inside replies and headers.
        const size_t n = (r & 3) == 0 ? 1 + (r >> 2) % 4 : 1 + (r >> 2) % 700;
        const size_t take = n < size - pos ? n : size - pos;
        parser.parse(fuzzBytes(data + pos, take));
        pos += take;
        if ((r >> 24) == 0)
            parser.reset(); // the link went down
    }
    return 0;
}
