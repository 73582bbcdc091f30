// libFuzzer entry for CTiff's readers.
#include <cstdlib>

#include "TiffReaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!TiffReaderHoldsOn(data, size))
        std::abort();
    return 0;
}
