// The full data dump reader with bytes of any size. First byte: the variant.
#include "alldata.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzInitApp();
    if (size < 1)
        return 0;
    deviceVariant = data[0] & 1;
    const QByteArray dump = fuzzBytes(data + 1, size - 1);
    AllData::UnpackAllData(dump);
    return 0;
}
