// The receive parser fed a sequence of blocks. Input: four set-up bytes
// (variant, current channel, copy target, whether a scene was sent), then
// blocks, each a two-byte length (high byte first) and that many bytes; a
// length of 0 stands for the link going down.
#include <QMutexLocker>

#include "alldata.h"
#include "communicationthread.h"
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
    void connectionConfirmed(bool) override { parser->resetDump(); }
    void disconnectReport() override { parser->resetDump(); }
    void dumpApplied(bool) override {}
    void reread() override {}
    void sceneStored() override {}
    void sceneRecallDone() override {}
    void copyDone() override {}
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
        QMutexLocker locker(&queueMutex);
        linkConnected = true;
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
    size_t pos = 4;
    while (pos + 2 <= size) {
        const size_t n = size_t(data[pos]) << 8 | data[pos + 1];
        pos += 2;
        if (n == 0) {
            parser.resetDump();
            continue;
        }
        const size_t take = n < size - pos ? n : size - pos;
        parser.parse(fuzzBytes(data + pos, take));
        pos += take;
    }
    return 0;
}
