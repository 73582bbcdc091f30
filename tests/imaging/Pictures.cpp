#include "Pictures.h"

#include <cstring>
#include <gtest/gtest.h>

std::unique_ptr<CBitmap> Mono(const Rows& rows, bool padding)
{
    const int h = int(rows.size()), w = h ? int(rows[0].size()) : 0;
    auto b = std::make_unique<CBitmap>();
    EXPECT_TRUE(b->CreateBitmap(w, h, 1, 1, nullptr));
    if (padding)
        std::memset(b->Bits(), 0xFF, b->ByteCount());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            BYTE& byte = b->Row(y)[x / 8];
            const BYTE mask = BYTE(0x80 >> (x % 8));
            byte = rows[y][x] == '#' ? BYTE(byte & ~mask) : BYTE(byte | mask);
        }
    return b;
}

std::unique_ptr<CBitmap> Plain(int w, int h, bool white)
{
    auto b = std::make_unique<CBitmap>();
    EXPECT_TRUE(b->CreateBitmap(w, h, 1, 1, nullptr));
    std::memset(b->Bits(), white ? 0xFF : 0x00, b->ByteCount());
    return b;
}

Rows Text(const CBitmap& b)
{
    Rows rows;
    for (int y = 0; y < b.Height(); ++y) {
        std::string row;
        for (int x = 0; x < b.Width(); ++x)
            row += (b.Row(y)[x / 8] & (0x80 >> (x % 8))) ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

std::unique_ptr<CBitmap> Grey(int w, int h, int grey)
{
    return Colour(w, h, [grey](int, int) { return RGB(grey, grey, grey); });
}

bool IsWhite32(const CBitmap& b, int x, int y)
{
    const BYTE* p = b.Row(y) + 4 * x;
    const bool white = p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF && p[3] == 0;
    const bool black = p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 0;
    EXPECT_TRUE(white || black) << "pixel " << x << "," << y;
    return white;
}

std::unique_ptr<CBitmap> Noise(int w, int h, unsigned seed)
{
    auto b = std::make_unique<CBitmap>();
    EXPECT_TRUE(b->CreateBitmap(w, h, 1, 1, nullptr));
    unsigned s = seed;
    for (std::size_t i = 0; i < b->ByteCount(); ++i) {
        s = s * 1103515245u + 12345u;
        b->Bits()[i] = BYTE(s >> 16);
    }
    return b;
}
