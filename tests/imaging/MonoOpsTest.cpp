#include <gtest/gtest.h>

#include <cstring>

#include "Pictures.h"
#include "imaging/MonoBits.h"
#include "imaging/Tiff.h"

namespace {

Rows Filled(int w, int h, char c) { return Rows(std::size_t(h), std::string(std::size_t(w), c)); }

// Pixel (x, y) of a rows picture.
char At(const Rows& r, int x, int y) { return r[std::size_t(y)][std::size_t(x)]; }

}  // namespace

TEST(MonoOps, MarginsFrameTheSource)
{
    Rows source = Filled(10, 10, '.');
    source[0][0] = '#';
    auto framed = CTiff::AddMargins(Mono(source), 2, 3, 4, 5, FALSE);
    ASSERT_TRUE(framed);
    ASSERT_EQ(framed->Width(), 15);
    ASSERT_EQ(framed->Height(), 19);
    const Rows r = Text(*framed);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 15; ++x) {
            const bool inside = x >= 2 && x < 12 && y >= 4 && y < 14;
            const bool sourceBlack = x == 2 && y == 4;
            EXPECT_EQ(At(r, x, y), inside && !sourceBlack ? '.' : '#') << x << "," << y;
        }

    auto tall = CTiff::AddTopBottomMargins(Mono({"#..", ".#."}, true), 2, 1, TRUE);
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->Stride(), 2);
    EXPECT_EQ(Text(*tall), (Rows{"...", "...", "#..", ".#.", "..."}));
    EXPECT_FALSE(CTiff::AddMargins(Mono({"#"}), -1, 0, 0, 0, TRUE));  // no width left
}

TEST(MonoOps, TrimToContentCutsToTheBlackPixels)
{
    // Padding bits are left black: they must not count as content.
    auto white = CTiff::TrimToContent(Mono(Filled(13, 4, '.'), false));
    ASSERT_TRUE(white);
    EXPECT_EQ(Text(*white), (Rows{"."}));

    Rows one = Filled(13, 6, '.');
    one[3][7] = '#';
    auto single = CTiff::TrimToContent(Mono(one));
    ASSERT_TRUE(single);
    EXPECT_EQ(Text(*single), (Rows{"#"}));

    auto shape = CTiff::TrimToContent(Mono({"..........", "...#......", ".....##...", "....#.....", ".........."}));
    ASSERT_TRUE(shape);
    EXPECT_EQ(Text(*shape), (Rows{"#...", "..##", ".#.."}));
}

TEST(MonoOps, TrimRightKeepsHeightAndAMinimumWidth)
{
    const Rows picture = {"#.........", ".....#....", "..........", ".........."};
    struct Case {
        int minimum, width;
    } cases[] = {{2, 6}, {5, 6}, {6, 7}, {9, 10}, {25, 10}, {-3, 6}};
    for (const Case& c : cases) {
        auto b = CTiff::TrimRight(Mono(picture), c.minimum);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->Width(), c.width) << c.minimum;
        EXPECT_EQ(b->Height(), 4);
        EXPECT_EQ(Text(*b)[1], picture[1].substr(0, std::size_t(c.width)));
    }
    auto blank = CTiff::TrimRight(Plain(10, 2, true), -3);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->Width(), 1);
}

TEST(MonoOps, CropTakesARectangleAndKeepsTheSourceWhenAsked)
{
    auto source = Mono({"#.#.#.#.#.#.#.#.#.", ".##..##..##..##..#", "#################."});
    auto kept = CTiff::CropMono(*source, 7, 1, 17, 3);
    ASSERT_TRUE(kept);
    EXPECT_EQ(Text(*kept), (Rows{"..##..##..", "##########"}));
    EXPECT_EQ(source->Width(), 18);

    // Beyond the source the new bitmap stays black.
    auto past = CTiff::CropMono(std::move(source), 16, 2, 20, 4);
    ASSERT_TRUE(past);
    EXPECT_EQ(Text(*past), (Rows{"#.##", "####"}));
    EXPECT_FALSE(CTiff::CropMono(Mono({"#"}), 1, 0, 1, 1));
}

TEST(MonoOps, RemoveSpecksRecoloursComponentsOfFewerThanTenPixels)
{
    struct Case {
        const char* name;
        Rows before, after;
        int x0, y0, x1, y1;
    } cases[] = {
        {"a 3 x 3 speck goes, a 10-pixel line stays",
         {"............", ".###......#.", ".###......#.", ".###......#.", "..........#.", "..........#.",
          "..........#.", "..........#.", "..........#.", "..........#.", "..........#.", "............"},
         {"............", "..........#.", "..........#.", "..........#.", "..........#.", "..........#.",
          "..........#.", "..........#.", "..........#.", "..........#.", "..........#.", "............"},
         0, 0, 12, 12},
        {"diagonal neighbours make one component of 10",
         {"#.........", ".#........", "..#.......", "...#......", "....#.....", ".....#....", "......#...",
          ".......#..", "........#.", ".........#"},
         {"#.........", ".#........", "..#.......", "...#......", "....#.....", ".....#....", "......#...",
          ".......#..", "........#.", ".........#"},
         0, 0, 10, 10},
        {"a white hole of 9 is filled, one of 10 is not",
         {"##########", "#...######", "#...##..##", "#...##..##", "######..##", "######..##", "######..##",
          "##########"},
         {"##########", "##########", "######..##", "######..##", "######..##", "######..##", "######..##",
          "##########"},
         0, 0, 10, 8},
        {"a run still open at the right edge is not tested",
         {"......", "...##.", "......"},
         {"......", "...##.", "......"},
         0, 0, 5, 3},
        {"only specks whose runs end inside the rectangle",
         {"#.......#.", "..........", "....#....."},
         {"#.........", "..........", "....#....."},
         2, 0, 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Mono(c.before, true);
        CTiff::RemoveSpecks(*b, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(Text(*b), c.after);
    }
}

TEST(MonoOps, FillRectIsClippedAndCrossesBytes)
{
    auto b = Mono(Filled(20, 3, '.'));
    CTiff::FillRectMono(*b, 3, 1, 13, 2, TRUE);
    CTiff::FillRectMono(*b, 18, -5, 40, 1, TRUE);
    EXPECT_EQ(Text(*b), (Rows{"..................##", "...##########.......", "...................."}));
    CTiff::FillRectMono(*b, 4, 0, 6, 3, FALSE);
    EXPECT_EQ(Text(*b), (Rows{"..................##", "...#..#######.......", "...................."}));
}

TEST(MonoOps, DilationSpreadsBlackWithinTheBitmap)
{
    auto h = CTiff::DilateHorizontal(Mono({".....", "..#..", "#....", "....#"}));
    ASSERT_TRUE(h);
    EXPECT_EQ(Text(*h), (Rows{".....", ".###.", "##...", "...##"}));

    // Black padding bits are not pixels: nothing spreads from them.
    auto whiteRows = CTiff::DilateHorizontal(Mono(Filled(9, 2, '.'), false));
    EXPECT_EQ(Text(*whiteRows), Filled(9, 2, '.'));

    auto down = CTiff::DilateDown(Mono({"#...#", "..#..", ".....", "....."}));
    ASSERT_TRUE(down);
    EXPECT_EQ(Text(*down), (Rows{"#...#", "#.#.#", "..#..", "....."}));

    // A wide row, past the 64-bit words.
    Rows wide = Filled(150, 1, '.');
    wide[0][0] = wide[0][63] = wide[0][64] = wide[0][149] = '#';
    Rows expected = Filled(150, 1, '.');
    for (int x : {0, 1, 62, 63, 64, 65, 148, 149})
        expected[0][std::size_t(x)] = '#';
    EXPECT_EQ(Text(*CTiff::DilateHorizontal(Mono(wide, true))), expected);
}

TEST(MonoOps, RotationsTurnEveryPixel)
{
    // The top-left pixel goes to the bottom-left (left turn) or the top-right (right turn).
    auto left = CTiff::RotateLeft(Mono({"#..", "..."}));
    ASSERT_TRUE(left);
    EXPECT_EQ(Text(*left), (Rows{"..", "..", "#."}));
    auto right = CTiff::RotateRight(Mono({"#..", "..."}));
    ASSERT_TRUE(right);
    EXPECT_EQ(Text(*right), (Rows{".#", "..", ".."}));

    for (auto [w, h] : {std::pair{1, 1}, {13, 21}, {37, 5}, {16, 8}, {17, 9}, {8, 16}, {64, 3}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const Rows picture = Text(*Noise(w, h, unsigned(w * 31 + h)));
        auto l = CTiff::RotateLeft(Mono(picture));
        auto r = CTiff::RotateRight(Mono(picture));
        ASSERT_TRUE(l && r);
        ASSERT_EQ(l->Width(), h);
        ASSERT_EQ(l->Height(), w);
        const Rows lt = Text(*l), rt = Text(*r);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                ASSERT_EQ(At(lt, y, w - 1 - x), At(picture, x, y));
                ASSERT_EQ(At(rt, h - 1 - y, x), At(picture, x, y));
            }
        EXPECT_EQ(Text(*CTiff::RotateRight(CTiff::RotateLeft(Mono(picture, true)))), picture);
        auto b = Mono(picture, true);
        for (int i = 0; i < 4; ++i)
            b = CTiff::RotateLeft(std::move(b));
        EXPECT_EQ(Text(*b), picture);
    }
}

TEST(MonoOps, TranspositionsPackTheBitsOfEachMask)
{
    const BYTE in[8] = {0x81, 0x42, 0x24, 0x18, 0xF0, 0x0F, 0xAA, 0x01};
    BYTE forward[8], reverse[8];
    CTiff::Transpose8x8(in, forward);
    CTiff::Transpose8x8Reverse(in, reverse);
    for (int i = 0; i < 8; ++i) {
        auto pack = [&](int mask) {
            auto has = [&](int k) { return (in[k] & mask) ? 1 : 0; };
            return CTiff::PackNibble(has(0), has(1), has(2), has(3)) * 16 + CTiff::PackNibble(has(4), has(5), has(6), has(7));
        };
        EXPECT_EQ(forward[i], pack(0x01 << i)) << i;
        EXPECT_EQ(reverse[i], pack(0x80 >> i)) << i;
    }
}

TEST(MonoOps, ToMonoKeepsOnlyWhiteAsWhite)
{
    auto colour = Colour(10, 1, [](int x, int) {
        const COLORREF c[] = {RGB(255, 255, 255), RGB(254, 255, 255), RGB(255, 255, 254), RGB(0, 0, 0),
                              RGB(128, 128, 128)};
        return c[x % 5];
    });
    auto mono = CTiff::ToMonoBitmap(*colour);
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->BitsPixel(), 1);
    EXPECT_EQ(Text(*mono), (Rows{".####.####"}));
    EXPECT_EQ(colour->Width(), 10);  // kept

    auto source = Mono({"#.#.#.#.#.#.#.#.#"});
    auto copy = CTiff::ToMonoBitmap(*source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(Text(*copy), Text(*source));
}

TEST(MonoOps, StretchToDisplayAveragesAreas)
{
    auto grey2x2 = Colour(2, 2, [](int x, int y) { return RGB(10 * (x + 2 * y), 100, 40 + 80 * x); });
    auto one = CTiff::StretchToDisplay(std::move(grey2x2), 1, 1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->BitsPixel(), 32);
    const BYTE average[] = {80, 100, 15, 0};  // B, G, R: (40+120+40+120)/4, 100, (0+10+20+30)/4
    EXPECT_EQ(std::memcmp(one->Row(0), average, 4), 0);

    auto halves = CTiff::StretchToDisplay(Mono({"#."}), 1, 1);
    ASSERT_TRUE(halves);
    EXPECT_EQ(halves->Row(0)[0], 128);  // 127.5 rounded

    // Three columns to two: each output column covers one and a half input columns.
    auto thirds = CTiff::StretchToDisplay(Mono({"#.#"}), 2, 1);
    ASSERT_TRUE(thirds);
    EXPECT_EQ(thirds->Row(0)[0], 85);
    EXPECT_EQ(thirds->Row(0)[4], 85);

    auto up = CTiff::StretchToDisplay(Mono({"#.", ".."}), 4, 4);
    ASSERT_TRUE(up);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const BYTE* p = up->Row(y) + 4 * x;
            EXPECT_EQ(p[0], x < 2 && y < 2 ? 0 : 255);
            EXPECT_TRUE(p[0] == p[1] && p[1] == p[2] && p[3] == 0);
        }
    EXPECT_FALSE(CTiff::StretchToDisplay(Mono({"#"}), 0, 5));
}

TEST(MonoOps, PixelAccessOutsideTheBitmap)
{
    auto b = Mono({"#.#", "..."});
    const Rows before = Text(*b);
    EXPECT_EQ(CTiff::GetMonoPixel(b->Bits(), 3, 2, b->Stride(), -1, 0), 1);
    EXPECT_EQ(CTiff::GetMonoPixel(b->Bits(), 3, 2, b->Stride(), 3, 0), 1);
    EXPECT_EQ(CTiff::GetMonoPixel(b->Bits(), 3, 2, b->Stride(), 0, 0), 0);
    EXPECT_EQ(CTiff::GetMonoPixel(b->Bits(), 3, 2, b->Stride(), 1, 0), 1);
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}})
        CTiff::SetMonoPixel(b->Bits(), 3, 2, b->Stride(), x, y, 0);
    EXPECT_EQ(Text(*b), before);
    CTiff::SetMonoPixel(b->Bits(), 3, 2, b->Stride(), 1, 1, 0);
    CTiff::SetMonoPixel(b->Bits(), 3, 2, b->Stride(), 0, 0, 1);
    EXPECT_EQ(Text(*b), (Rows{"..#", ".#."}));
}

TEST(MonoOps, BlitsMatchPixelByPixelAtEveryBitOffset)
{
    const auto src = Noise(203, 3, 11);
    const Rows s = Text(*src);
    for (BlitOp op : {BlitOp::Copy, BlitOp::And})
        for (int dx = -9; dx <= 9; ++dx)
            for (int sx : {0, 1, 5, 8, 13}) {
                SCOPED_TRACE(testing::Message() << "dx " << dx << " sx " << sx);
                auto dst = Noise(190, 3, 12);
                Rows expected = Text(*dst);
                const int w = 200;  // clipped by both bitmaps
                for (int y = 0; y < 3; ++y)
                    for (int i = 0; i < w; ++i) {
                        const int x = dx + i, from = sx + i;
                        if (x < 0 || x >= 190 || from >= 203)
                            continue;
                        char& d = expected[std::size_t(y)][std::size_t(x)];
                        const char v = At(s, from, y);
                        d = op == BlitOp::Copy ? v : (d == '#' || v == '#' ? '#' : '.');
                    }
                BlitBits(*dst, dx, 0, w, 3, *src, sx, 0, op);
                ASSERT_EQ(Text(*dst), expected);
            }
}
