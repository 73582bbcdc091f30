#include <gtest/gtest.h>

#include "tests/platform/GdiTestUtil.h"

namespace {

void Anisotropic(CDC& dc, int window, int viewport)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(window, window);
    dc.SetViewportExt(viewport, viewport);
}

}  // namespace

TEST(GdiMapping, OutputExtentsMakeA25Point4MmLine600Dots)
{
    // 600 dpi output: window extent 42333 over viewport 10000, logical units of 0.01 mm.
    Canvas c(700, 8);
    Anisotropic(c.dc, 42333, 10000);
    POINT p {2540, 0};
    c.dc.LPtoDP(&p);
    EXPECT_EQ(p.x, 600);
    c.dc.MoveTo(0, 10);
    c.dc.LineTo(2540, 10);
    RECT ink = c.InkBox();
    EXPECT_EQ(ink, (RECT {0, 2, 600, 3}));
    EXPECT_EQ(c.Ink(), 600);
}

TEST(GdiMapping, PointsRoundToNearestAndSizesLikeMulDiv)
{
    struct Case {
        int window, viewport;
        POINT origin;  // viewport origin
        POINT logical, device;
        SIZE logicalSize, deviceSize;
    } cases[] = {
        {42333, 10000, {0, 0}, {2, 3}, {0, 1}, {2, 3}, {0, 1}},  // 0.47 -> 0, 0.71 -> 1
        {42333, 10000, {60, 57}, {0, 0}, {60, 57}, {1, 1}, {0, 0}},  // sizes can vanish
        {3, 1, {0, 0}, {-2, 1}, {-1, 0}, {-2, 1}, {-1, 0}},  // half away from zero
        {10000, 25000, {10, 0}, {3, -4}, {18, -10}, {3, 4}, {8, 10}},  // zoomed in, 7.5 -> 8
    };
    for (const Case& k : cases) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        Anisotropic(dc, k.window, k.viewport);
        dc.SetViewportOrg(k.origin);
        POINT p = k.logical;
        dc.LPtoDP(&p);
        EXPECT_EQ(p, k.device) << k.window << "/" << k.viewport;
        SIZE s = k.logicalSize;
        dc.LPtoDP(&s);
        EXPECT_EQ(s, k.deviceSize) << k.window << "/" << k.viewport;
    }
}

TEST(GdiMapping, DeviceToLogicalInvertsTheMapping)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    Anisotropic(dc, 42333, 10000);
    dc.SetViewportOrg(60, 57);
    POINT p {60 + 600, 57};
    dc.DPtoLP(&p);
    EXPECT_EQ(p, (POINT {2540, 0}));
    // One device pixel is 4 logical units (4.2333 rounded): the size the date window widens by.
    SIZE one {1, 1};
    dc.DPtoLP(&one);
    EXPECT_EQ(one, (SIZE {4, 4}));
    RECT r {0, 0, 2540, 1270};
    dc.LPtoDP(&r);
    EXPECT_EQ(r, (RECT {60, 57, 660, 357}));
}

TEST(GdiMapping, TextModeIgnoresExtentsAndZeroExtentsAreRefused)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SetWindowExt(100, 100);  // ignored in MM_TEXT
    POINT p {7, 9};
    dc.LPtoDP(&p);
    EXPECT_EQ(p, (POINT {7, 9}));
    Anisotropic(dc, 200, 100);
    dc.SetWindowExt(0, 5);  // refused: the extents stay
    EXPECT_EQ(dc.GetWindowExt(), (SIZE {200, 200}));
    EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_ANISOTROPIC);
    EXPECT_EQ(dc.GetWindowExt(), (SIZE {1, 1}));
    EXPECT_EQ(dc.GetViewportExt(), (SIZE {1, 1}));
}

TEST(GdiMapping, FiguresAndClipsFollowTheMapping)
{
    Canvas c(40, 40);
    Anisotropic(c.dc, 1000, 100);  // 10 logical units per pixel
    c.dc.SetViewportOrg(5, 5);
    c.dc.IntersectClipRect(0, 0, 200, 100);  // device (5, 5) to (25, 15)
    c.dc.SelectStockObject(NULL_PEN);
    c.dc.SelectStockObject(BLACK_BRUSH);
    c.dc.Rectangle(-50, -50, 1000, 1000);
    EXPECT_EQ(c.InkBox(), (RECT {5, 5, 25, 15}));
    RECT box;
    EXPECT_EQ(c.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT {0, 0, 200, 100}));
}
