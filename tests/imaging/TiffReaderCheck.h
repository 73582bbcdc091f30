// What CTiff's readers must hold to on any file: no crash and no access outside their memory (the
// sanitizers watch that), memory that follows the file's size (the fuzzer's malloc limit or the
// tests' allocation limit watch that), and loads that agree with each other and with the writers.
#pragma once

#include <cstddef>
#include <cstdint>

// The most memory one allocation may take while a file of `size` bytes is read.
std::size_t TiffReaderAllocationLimit(std::size_t size);

// False when a load broke one of the rules; the file is tried as it is, as an ordinary file ("II")
// and as a stock image (0xFF 0xFF).
bool TiffReaderHoldsOn(const std::uint8_t* data, std::size_t size);
