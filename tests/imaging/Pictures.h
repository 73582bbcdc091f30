// Small hand-made bitmaps for the imaging tests: rows of text, '#' black and '.' white.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/Bitmap.h"

using Rows = std::vector<std::string>;

// A 1-bit bitmap drawn by rows; padding bits are set to `padding` so tests see that they carry no
// meaning.
std::unique_ptr<CBitmap> Mono(const Rows& rows, bool padding = false);
// A w x h 1-bit bitmap of one colour.
std::unique_ptr<CBitmap> Plain(int w, int h, bool white);
// The pixels of a 1-bit bitmap as rows (padding bits ignored).
Rows Text(const CBitmap& b);
// A 32-bit bitmap whose every pixel has blue, green and red `grey`.
std::unique_ptr<CBitmap> Grey(int w, int h, int grey);
// A 32-bit bitmap from a function of the pixel position.
template <class F>
std::unique_ptr<CBitmap> Colour(int w, int h, F pixel)
{
    auto b = std::make_unique<CBitmap>();
    b->CreateBitmap(w, h, 1, 32, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const COLORREF c = pixel(x, y);
            BYTE* p = b->Row(y) + 4 * x;
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
            p[3] = 0;
        }
    return b;
}
// Whether the 32-bit pixel (x, y) is white (FF FF FF 00); it must be white or black (00 00 00 00).
bool IsWhite32(const CBitmap& b, int x, int y);
// A 1-bit bitmap with a fixed pseudo-random pattern.
std::unique_ptr<CBitmap> Noise(int w, int h, unsigned seed);
