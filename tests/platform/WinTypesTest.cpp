#include <gtest/gtest.h>

#include "platform/win.h"

TEST(WinTypes, MulDivRoundsHalfAwayFromZero)
{
    struct Case {
        int n, num, den, expected;
    } cases[] = {
        {1, 1, 2, 1},   {-1, 1, 2, -1},        {3, 10000, 42333, 1}, {1, 10000, 42333, 0},
        {5, 1, 0, -1},  {0x7FFFFFFF, 2, 1, -1}, {7, -1, 2, -4},       {10, 3, -4, -8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.n, c.num, c.den), c.expected) << c.n << "*" << c.num << "/" << c.den;
}

TEST(WinTypes, RectanglesExcludeRightAndBottom)
{
    RECT r{10, 20, 30, 40};
    EXPECT_TRUE(PtInRect(r, {10, 20}));
    EXPECT_TRUE(PtInRect(r, {29, 39}));
    EXPECT_FALSE(PtInRect(r, {30, 25}));
    EXPECT_FALSE(PtInRect(r, {15, 40}));
    RECT out;
    EXPECT_FALSE(IntersectRect(&out, r, RECT{30, 20, 40, 40}));
    EXPECT_EQ(out, RECT{});
    EXPECT_TRUE(IntersectRect(&out, r, RECT{25, 0, 100, 25}));
    EXPECT_EQ(out, (RECT{25, 20, 30, 25}));
    EXPECT_EQ(RGB(1, 2, 3), 0x00030201u);
}
