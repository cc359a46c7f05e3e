// The scene block check and reader with bytes of any size.
#include "alldata.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzInitApp();
    const QByteArray block = fuzzBytes(data, size);
    AllData::IsScene(block);
    AllData::UnpackScene(block);
    return 0;
}
