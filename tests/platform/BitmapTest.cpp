#include <gtest/gtest.h>

#include "platform/gdi/Bitmap.h"

TEST(Bitmap, StridesAndBitsOfBothLayouts)
{
    struct Case {
        int width, bpp, stride;
    } cases[] = {{1, 1, 2}, {16, 1, 2}, {17, 1, 4}, {1344, 1, 168}, {3, 32, 12}};
    for (const Case& c : cases) {
        CBitmap b;
        ASSERT_TRUE(b.CreateBitmap(c.width, 3, 1, c.bpp, nullptr));
        BITMAP bm;
        ASSERT_EQ(b.GetBitmap(&bm), int(sizeof(BITMAP)));
        EXPECT_EQ(bm.bmWidthBytes, c.stride) << c.width;
        EXPECT_EQ(bm.bmBitsPixel, c.bpp);
        EXPECT_EQ(b.ByteCount(), size_t(c.stride) * 3);
    }
    CBitmap b;
    const BYTE rows[] = {0x80, 0x01, 0xFF, 0xFE};
    ASSERT_TRUE(b.CreateBitmap(16, 2, 1, 1, rows));
    BYTE out[8] = {};
    EXPECT_EQ(b.GetBitmapBits(sizeof out, out), 4u);
    EXPECT_EQ(out[3], 0xFE);
    const BYTE one[] = {0x00};
    EXPECT_EQ(b.SetBitmapBits(1, one), 1u);
    EXPECT_EQ(b.Row(0)[0], 0x00);
    EXPECT_EQ(b.Row(1)[1], 0xFE);
}

TEST(Bitmap, RefusesImpossibleSizesAndDepths)
{
    CBitmap b;
    EXPECT_FALSE(b.CreateBitmap(0, 5, 1, 1, nullptr));
    EXPECT_FALSE(b.CreateBitmap(5, -1, 1, 1, nullptr));
    EXPECT_FALSE(b.CreateBitmap(30001, 5, 1, 1, nullptr));
    EXPECT_FALSE(b.CreateBitmap(5, 5, 1, 8, nullptr));
    EXPECT_FALSE(b.CreateBitmap(5, 5, 2, 1, nullptr));
    EXPECT_TRUE(b.IsNull());
    EXPECT_EQ(b.GetBitmapBits(10, nullptr), 0u);
}
