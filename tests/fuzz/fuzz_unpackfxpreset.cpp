// The effect preset file check and reader with bytes of any size. First byte: the
// effect channel shown (34-37 or anything else).
#include "alldata.h"
#include "fuzzsupport.h"
#include "globals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzInitApp();
    if (size < 1)
        return 0;
    currentChannel = int8_t(data[0]);
    const QByteArray file = fuzzBytes(data + 1, size - 1);
    AllData::IsFxPreset(file);
    AllData::UnpackFxPreset(file);
    return 0;
}
