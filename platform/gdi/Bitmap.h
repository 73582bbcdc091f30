// Bitmaps in the two layouts the drawing code relies on:
//  - 1 bit per pixel: bit 1 white, bit 0 black, most significant bit leftmost, rows padded to
//    16 bits (stride ((width + 15) / 16) * 2), top row first;
//  - 32 bits per pixel: bytes blue, green, red, 0, rows without padding, top row first.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/gdi/GdiObject.h"
#include "platform/win.h"

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};

class CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;

    // bitsPerPixel 1 or 32, one plane; bits (may be null: all zero) are rows of the stride of
    // that depth. Sizes of 0 or less, or above 30000, fail.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateBitmapIndirect(const BITMAP* bm);
    // A bitmap of the depth the context draws in: 1 bit for a memory context holding a
    // monochrome bitmap, 32 bits for the display, a page or a memory context holding a 32-bit one.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Fails (FALSE, nothing freed) while the bitmap is selected into a context.
    BOOL DeleteObject() override;

    int GetBitmap(BITMAP* bm) const;
    // Copies at most count bytes of the bits out or in; returns the bytes copied.
    DWORD GetBitmapBits(DWORD count, void* bits) const;
    DWORD SetBitmapBits(DWORD count, const void* bits);

    bool IsNull() const { return m_width == 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BitsPixel() const { return m_bpp; }
    int Stride() const { return m_stride; }
    BYTE* Bits() { return m_bits.data(); }
    const BYTE* Bits() const { return m_bits.data(); }
    BYTE* Row(int y) { return m_bits.data() + std::size_t(y) * std::size_t(m_stride); }
    const BYTE* Row(int y) const { return m_bits.data() + std::size_t(y) * std::size_t(m_stride); }
    std::size_t ByteCount() const { return m_bits.size(); }

    static int StrideFor(int width, int bitsPerPixel);
    static constexpr int kMaxSide = 30000;

    // The memory context the bitmap is selected into, if any.
    CDC* SelectedInto() const { return m_selectedIn; }

private:
    friend class CDC;
    CDC* m_selectedIn = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_bpp = 0;
    int m_stride = 0;
    std::vector<BYTE> m_bits;
};
