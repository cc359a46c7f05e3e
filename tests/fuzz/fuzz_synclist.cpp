// The sync list decoder.
#include "fuzzsupport.h"
#include "statusblocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QVector<StatusBlocks::SyncEntry> entries;
    int rest = -1;
    const QByteArray s = fuzzBytes(data, size);
    StatusBlocks::decodeSyncList(s, &entries, &rest);
    // The rest value must lie between 0 and the input's size, and every entry must name channel
    // 0-47 with a first data byte 0-255; anything else traps.
    if (rest < 0 || rest > s.size())
        __builtin_trap();
    for (const auto &e : entries)
        if (e.channel < 0 || e.channel > 47 || e.d[0] < 0 || e.d[0] > 255)
            __builtin_trap();
    return 0;
}
