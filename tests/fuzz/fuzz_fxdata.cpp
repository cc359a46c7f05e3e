// The effect module data decoder. First byte: the module number.
#include "fuzzsupport.h"
#include "statusblocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    StatusBlocks::parseFxData(int8_t(data[0]), fuzzBytes(data + 1, size - 1));
    return 0;
}
