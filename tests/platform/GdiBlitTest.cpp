#include <gtest/gtest.h>

#include "tests/platform/GdiTestUtil.h"

namespace {

// A 1-bit canvas whose pixel (x, y) is white when pixel(x, y) is true.
template <class F> void Paint(Canvas& c, F&& white)
{
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            c.dc.SetPixel(x, y, white(x, y) ? RGB(255, 255, 255) : RGB(0, 0, 0));
}

}  // namespace

TEST(GdiBlit, MonochromeRasterOperationsAtAnyBitOffset)
{
    struct Case {
        DWORD rop;
        bool (*f)(bool s, bool d);
        const char* name;
    } cases[] = {
        {SRCCOPY, [](bool s, bool) { return s; }, "SRCCOPY"},
        {SRCAND, [](bool s, bool d) { return s && d; }, "SRCAND"},
        {SRCINVERT, [](bool s, bool d) { return s != d; }, "SRCINVERT"},
        {MERGEPAINT, [](bool s, bool d) { return !s || d; }, "MERGEPAINT"},
        {SRCPAINT, [](bool s, bool d) { return s || d; }, "SRCPAINT"},
        {NOTSRCCOPY, [](bool s, bool) { return !s; }, "NOTSRCCOPY"},
    };
    auto srcWhite = [](int x, int y) { return ((x * 7 + y * 3) % 5) < 2; };
    auto dstWhite = [](int x, int y) { return ((x + y * 2) % 3) == 0; };
    for (const Case& k : cases) {
        for (int offset : {0, 3, 11}) {
            Canvas src(40, 6), dst(40, 6);
            Paint(src, srcWhite);
            Paint(dst, dstWhite);
            // 25 pixels from source column 2 to target column offset.
            dst.dc.BitBlt(offset, 1, 25, 4, &src.dc, 2, 1, k.rop);
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 40; ++x) {
                    bool inside = x >= offset && x < offset + 25 && y >= 1 && y < 5;
                    bool want = inside ? k.f(srcWhite(x - offset + 2, y), dstWhite(x, y)) : dstWhite(x, y);
                    ASSERT_EQ(dst.White(x, y), want)
                        << k.name << " offset " << offset << " at " << x << "," << y;
                }
        }
    }
}

TEST(GdiBlit, ColourConversionsBetweenMonochromeAndColour)
{
    Canvas mono(4, 1);
    mono.dc.SetPixel(1, 0, RGB(0, 0, 0));  // 1 0 1 1
    // Monochrome onto colour: 0 bits take the target's text colour, 1 bits its background.
    Canvas colour(4, 1, 32);
    colour.dc.SetTextColor(RGB(255, 0, 0));
    colour.dc.SetBkColor(RGB(0, 0, 255));
    colour.dc.BitBlt(0, 0, 4, 1, &mono.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(colour.At(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(colour.At(1, 0), RGB(255, 0, 0));
    // SRCAND with a red text colour on white: black dots turn red, white dots leave the target.
    Canvas face(4, 1, 32);
    face.dc.SetTextColor(RGB(255, 0, 0));
    face.dc.BitBlt(0, 0, 4, 1, &mono.dc, 0, 0, SRCAND);
    EXPECT_EQ(face.At(1, 0), RGB(255, 0, 0));
    EXPECT_EQ(face.At(2, 0), RGB(255, 255, 255));
    // Colour onto monochrome: pixels of the source's background colour become white, others black.
    Canvas back(4, 1);
    colour.dc.SetBkColor(RGB(0, 0, 255));
    back.dc.BitBlt(0, 0, 4, 1, &colour.dc, 0, 0, SRCCOPY);
    EXPECT_TRUE(back.White(0, 0));
    EXPECT_TRUE(back.Black(1, 0));
    colour.dc.SetBkColor(RGB(255, 0, 0));
    back.dc.BitBlt(0, 0, 4, 1, &colour.dc, 0, 0, SRCCOPY);
    EXPECT_TRUE(back.Black(0, 0));
    EXPECT_TRUE(back.White(1, 0));
}

TEST(GdiBlit, ColourRasterOperationsCombineTheBytes)
{
    Canvas a(1, 1, 32), b(1, 1, 32);
    a.dc.SetPixel(0, 0, RGB(0x80, 0x30, 0xF0));
    struct Case {
        DWORD rop;
        COLORREF want;
    } cases[] = {
        {SRCCOPY, RGB(0x80, 0x30, 0xF0)},
        {SRCAND, RGB(0x80 & 0x30, 0x30 & 0x30, 0xF0 & 0x0F)},
        {SRCINVERT, RGB(0x80 ^ 0x30, 0x30 ^ 0x30, 0xF0 ^ 0x0F)},
        {MERGEPAINT, RGB((~0x80 | 0x30) & 0xFF, (~0x30 | 0x30) & 0xFF, (~0xF0 | 0x0F) & 0xFF)},
    };
    for (const Case& k : cases) {
        b.dc.SetPixel(0, 0, RGB(0x30, 0x30, 0x0F));
        b.dc.BitBlt(0, 0, 1, 1, &a.dc, 0, 0, k.rop);
        EXPECT_EQ(b.At(0, 0), k.want) << std::hex << k.rop;
    }
}

TEST(GdiBlit, SourceOutsideItsBitmapLeavesTheTargetAlone)
{
    // Blitting a bitmap one row down with SRCAND spreads black downwards and keeps the top row.
    Canvas src(8, 4), dst(8, 4);
    src.dc.SetPixel(3, 0, RGB(0, 0, 0));
    src.dc.SetPixel(5, 3, RGB(0, 0, 0));
    dst.dc.BitBlt(0, 0, 8, 4, &src.dc, 0, 0, SRCCOPY);
    dst.dc.BitBlt(0, 1, 8, 4, &src.dc, 0, 0, SRCAND);
    EXPECT_TRUE(dst.Black(3, 0));
    EXPECT_TRUE(dst.Black(3, 1));
    EXPECT_TRUE(dst.Black(5, 3));
    EXPECT_EQ(dst.Ink(), 3);
    // A source rectangle reaching left of the bitmap: the uncovered target columns stay.
    Canvas wide(8, 1);
    wide.dc.BitBlt(0, 0, 8, 1, &src.dc, -2, 3, NOTSRCCOPY);
    EXPECT_TRUE(wide.White(0, 0));
    EXPECT_TRUE(wide.White(1, 0));
    EXPECT_TRUE(wide.Black(2, 0));
    EXPECT_TRUE(wide.White(7, 0));  // source column 5 is black
}

TEST(GdiBlit, StretchModesEnlargeAndShrink)
{
    // 4 x 1 source: black, white, white, black.
    Canvas src(4, 1);
    src.dc.SetPixel(0, 0, RGB(0, 0, 0));
    src.dc.SetPixel(3, 0, RGB(0, 0, 0));
    Canvas big(8, 2);
    big.dc.StretchBlt(0, 0, 8, 2, &src.dc, 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(big.Ascii(), "##....##\n##....##\n");
    // Halving: black wins in BLACKONWHITE (the default), white in WHITEONBLACK.
    struct Case {
        int mode;
        const char* want;
    } cases[] = {{BLACKONWHITE, "##\n"}, {WHITEONBLACK, "..\n"}, {COLORONCOLOR, "#.\n"}};
    for (const Case& k : cases) {
        Canvas half(2, 1);
        half.dc.SetStretchBltMode(k.mode);
        half.dc.StretchBlt(0, 0, 2, 1, &src.dc, 0, 0, 4, 1, SRCCOPY);
        EXPECT_EQ(half.Ascii(), k.want) << k.mode;
    }
}

TEST(GdiBlit, HalftoneAveragesColourAndDithersOntoMonochrome)
{
    // A 4 x 4 colour checker of black and white halves to an even grey.
    Canvas checker(4, 4, 32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker.dc.SetPixel(x, y, (x + y) % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0));
    Canvas grey(2, 2, 32);
    grey.dc.SetStretchBltMode(HALFTONE);
    grey.dc.StretchBlt(0, 0, 2, 2, &checker.dc, 0, 0, 4, 4, SRCCOPY);
    EXPECT_EQ(grey.At(0, 0), RGB(128, 128, 128));
    EXPECT_EQ(grey.At(1, 1), RGB(128, 128, 128));

    // Uniform greys onto a 1-bit bitmap: the ordered 4 x 4 dither whitens grey / 16 of each
    // block, rounded to the thresholds.
    struct Case {
        int level, white;
    } cases[] = {{0, 0}, {64, 4}, {128, 8}, {200, 13}, {255, 16}};
    for (const Case& k : cases) {
        Canvas flat(2, 2, 32);
        flat.dc.FillSolidRect(0, 0, 2, 2, RGB(k.level, k.level, k.level));
        Canvas mono(8, 8);
        mono.dc.SetStretchBltMode(HALFTONE);
        mono.dc.StretchBlt(0, 0, 8, 8, &flat.dc, 0, 0, 2, 2, SRCCOPY);
        int white = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                white += mono.White(x, y) ? 1 : 0;
        EXPECT_EQ(white, k.white) << k.level;
        EXPECT_EQ(mono.Ink(), 4 * (16 - k.white)) << k.level;
    }

    // At the same size a monochrome picture passes unchanged.
    Canvas pic(13, 5), copy(13, 5);
    Paint(pic, [](int x, int y) { return (x * y) % 3 != 1; });
    copy.dc.SetStretchBltMode(HALFTONE);
    copy.dc.StretchBlt(0, 0, 13, 5, &pic.dc, 0, 0, 13, 5, SRCCOPY);
    EXPECT_TRUE(copy.SamePixels(pic));
}

TEST(GdiBlit, MemoryContextsAndTheirBitmaps)
{
    CDC display;
    ASSERT_TRUE(display.CreateDC(QStringLiteral("DISPLAY"), QString(), QString(), nullptr));
    CDC mem;
    mem.CreateCompatibleDC(&display);
    CBitmap fromDisplay, fromMemory;
    fromDisplay.CreateCompatibleBitmap(&display, 4, 4);
    fromMemory.CreateCompatibleBitmap(&mem, 4, 4);  // the 1 x 1 monochrome bitmap decides
    EXPECT_EQ(fromDisplay.BitsPixel(), 32);
    EXPECT_EQ(fromMemory.BitsPixel(), 1);

    CBitmap* old = mem.SelectObject(&fromDisplay);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->Width(), 1);
    EXPECT_FALSE(fromDisplay.DeleteObject());  // selected bitmaps cannot be deleted
    CDC other;
    other.CreateCompatibleDC(nullptr);
    EXPECT_EQ(other.SelectObject(&fromDisplay), nullptr);  // nor selected twice
    mem.SelectObject(old);
    EXPECT_TRUE(fromDisplay.DeleteObject());

    // A bitmap destroyed while selected leaves the context drawing into its own 1 x 1 bitmap.
    {
        CBitmap temp;
        temp.CreateBitmap(8, 8, 1, 1, nullptr);
        mem.SelectObject(&temp);
    }
    EXPECT_EQ(mem.GetCurrentBitmap()->Width(), 1);
    mem.Rectangle(0, 0, 10, 10);
    mem.BitBlt(0, 0, 4, 4, &mem, 0, 0, SRCCOPY);
}
