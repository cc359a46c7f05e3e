// The scene block reader with bytes of any size.
#include "alldata.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzInitApp();
    AllData::UnpackScene(fuzzBytes(data, size));
    return 0;
}
