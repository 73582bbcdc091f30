// The largest pictures the kit takes; plain C++, shared with the scanning helper.
#pragma once

#include <cstdint>

namespace imagekit {

constexpr int kMaxSide = 30000;
constexpr std::int64_t kMaxPixels = 200000000;

inline bool SizeAllowed(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

}  // namespace imagekit
