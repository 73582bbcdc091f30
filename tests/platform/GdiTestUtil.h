// A white bitmap selected into a memory context, and readers of its pixels.
#pragma once

#include <cstring>
#include <string>

#include "platform/gdi/Gdi.h"

struct Canvas {
    CDC dc;
    CBitmap bitmap;

    Canvas(int width, int height, int bitsPixel = 1)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(width, height, 1, UINT(bitsPixel), nullptr);
        Clear();
        dc.SelectObject(&bitmap);
    }
    void Clear(BYTE fill = 0xFF)
    {
        std::memset(bitmap.Bits(), fill, bitmap.ByteCount());
        if (bitmap.BitsPixel() == 32)
            for (int y = 0; y < bitmap.Height(); ++y)
                for (int x = 0; x < bitmap.Width(); ++x)
                    bitmap.Row(y)[x * 4 + 3] = 0;
    }
    int Width() const { return bitmap.Width(); }
    int Height() const { return bitmap.Height(); }
    // The pixel's colour as COLORREF.
    COLORREF At(int x, int y) const
    {
        const BYTE* row = bitmap.Row(y);
        if (bitmap.BitsPixel() == 1)
            return (row[x >> 3] & (0x80 >> (x & 7))) ? RGB(255, 255, 255) : RGB(0, 0, 0);
        return RGB(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
    }
    bool Black(int x, int y) const { return At(x, y) == RGB(0, 0, 0); }
    bool White(int x, int y) const { return At(x, y) == RGB(255, 255, 255); }
    // Pixels that are not white.
    int Ink() const
    {
        int n = 0;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                n += White(x, y) ? 0 : 1;
        return n;
    }
    // Bounding box of the pixels that are not white (all zero when there are none).
    RECT InkBox() const
    {
        RECT r {Width(), Height(), 0, 0};
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (!White(x, y)) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r.right == 0 ? RECT {} : r;
    }
    // '#' for black, '.' for white, 'o' for anything else; rows separated by '\n'.
    std::string Ascii() const
    {
        std::string s;
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x)
                s += Black(x, y) ? '#' : White(x, y) ? '.' : 'o';
            s += '\n';
        }
        return s;
    }
    bool SamePixels(const Canvas& other) const
    {
        return bitmap.ByteCount() == other.bitmap.ByteCount()
            && std::memcmp(bitmap.Bits(), other.bitmap.Bits(), bitmap.ByteCount()) == 0;
    }
};

inline std::ostream& operator<<(std::ostream& os, const RECT& r)
{
    return os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
