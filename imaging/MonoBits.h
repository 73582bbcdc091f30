// Bit work on the 1-bit layout of CBitmap: the raster operations of blits and fills, done on whole
// bytes and 64-bit words rather than pixels, and the 8 x 8 bit transposition of the rotations.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// The black pixels of a 1-bit raster as 64-bit words, the form the whole-word algorithms work in:
// each row is Words() words, its leftmost pixel in the most significant bit of its first word, 1
// for black; bits past the width are 0.
class InkPlane {
public:
    using Word = std::uint64_t;

    InkPlane() = default;
    InkPlane(int width, int height);  // all white
    explicit InkPlane(const CBitmap& bitmap);  // a 1-bit bitmap's black pixels

    // Writes the plane's pixels into a 1-bit bitmap of the same size; its padding bits are kept.
    void StoreInto(CBitmap& bitmap) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Words() const { return m_words; }
    Word* Row(int y) { return m_bits.data() + std::size_t(y) * std::size_t(m_words); }
    const Word* Row(int y) const { return m_bits.data() + std::size_t(y) * std::size_t(m_words); }
    // The pixel bits of a row's last word.
    Word LastMask() const { return m_lastMask; }

private:
    int m_width = 0, m_height = 0, m_words = 0;
    Word m_lastMask = 0;
    std::vector<Word> m_bits;
};

// Word k of a row with every pixel moved one place to the right (the pixel on its left in its
// place) or to the left; pixels shifted in from outside the row are 0.
inline InkPlane::Word FromLeft(const InkPlane::Word* row, int k)
{
    return (row[k] >> 1) | (k > 0 ? row[k - 1] << 63 : 0);
}
inline InkPlane::Word FromRight(const InkPlane::Word* row, int k, int words)
{
    return (row[k] << 1) | (k + 1 < words ? row[k + 1] >> 63 : 0);
}

// Big-endian 64-bit loads and stores: the first byte in the most significant bits.
inline std::uint64_t LoadBig64(const BYTE* p)
{
    std::uint64_t v;
    __builtin_memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap64(v);
    return v;
}
inline void StoreBig64(BYTE* p, std::uint64_t v)
{
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap64(v);
    __builtin_memcpy(p, &v, 8);
}
