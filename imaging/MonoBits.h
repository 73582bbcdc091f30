// Bit work on the 1-bit layout of CBitmap: the raster operations of blits and fills, done on whole
// bytes and 64-bit words rather than pixels, and the 8 x 8 bit transposition of the rotations.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gdi/Bitmap.h"

enum class BlitOp {
    Copy,  // SRCCOPY
    And,   // SRCAND
};

// w x h pixels of the 1-bit src from (sx, sy) onto the 1-bit dst at (dx, dy), clipped to both
// bitmaps; pixels whose source lies outside src are left alone.
void BlitBits(CBitmap& dst, int dx, int dy, int w, int h, const CBitmap& src, int sx, int sy, BlitOp op);

// Sets (white) or clears (black) every pixel of [x0, x1) x [y0, y1) of a 1-bit bitmap, clipped.
void FillMonoBits(CBitmap& b, int x0, int y0, int x1, int y1, bool white);

// The 8 x 8 bit block of the eight bytes of x (first byte in the top 8 bits, most significant bit
// leftmost) turned about its diagonal: byte i of the result holds column i, first row in its
// most significant bit.
constexpr std::uint64_t TransposeBlock(std::uint64_t x)
{
    std::uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
    x = x ^ t ^ (t << 7);
    t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
    x = x ^ t ^ (t << 14);
    t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
    return x ^ t ^ (t << 28);
}

// Whether any pixel of row y (padding bits excluded) is black.
bool MonoRowHasBlack(const CBitmap& b, int y);
