// libFuzzer entry for the .glf reader.
#include <cstdlib>

#include "GlfReaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!GlfReaderHoldsOn(data, size))
        std::abort();
    return 0;
}
