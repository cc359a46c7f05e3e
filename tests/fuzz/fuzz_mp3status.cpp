// The MP3 status block decoder and its meter section.
#include "fuzzsupport.h"
#include "statusblocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray s = fuzzBytes(data, size);
    const StatusBlocks::Mp3Status m = StatusBlocks::decodeMp3Status(s);
    if (m.meterOffset >= 0 && !StatusBlocks::applyMeters(s, m.meterOffset))
        __builtin_trap();
    StatusBlocks::applyMeters(s, int(size) - 56);
    return 0;
}
