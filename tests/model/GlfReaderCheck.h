// What the reader must hold to on any input: no crash and no read outside the data (the
// sanitizers watch that), the same result from memory and through a device, and a file that loads
// writes bytes that load and write again unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

// False when the input broke the round trip.
bool GlfReaderHoldsOn(const std::uint8_t* data, std::size_t size);
