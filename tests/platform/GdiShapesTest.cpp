#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/Raster.h"
#include "tests/platform/GdiTestUtil.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

enum Figure { kRect, kEllipse, kRound, kPie };

void Draw(CDC& dc, Figure f, RECT r)
{
    switch (f) {
    case kRect: dc.Rectangle(&r); break;
    case kEllipse: dc.Ellipse(&r); break;
    case kRound: dc.RoundRect(r.left, r.top, r.right, r.bottom, 10, 8); break;
    // The lower half: counter-clockwise from the left end to the right end.
    case kPie:
        dc.Pie(r.left, r.top, r.right, r.bottom, r.left, (r.top + r.bottom) / 2, r.right,
            (r.top + r.bottom) / 2);
        break;
    }
}

const char* Name(Figure f)
{
    const char* names[] = {"Rectangle", "Ellipse", "RoundRect", "Pie"};
    return names[f];
}

struct InsideFramePen : CPen {
    InsideFramePen(int width, DWORD join)
    {
        LOGBRUSH lb {BS_SOLID, 0, nullptr};
        ExtCreatePen(PS_GEOMETRIC | PS_INSIDEFRAME | join, DWORD(width), &lb, 0, nullptr);
    }
};

}  // namespace

TEST(GdiShapes, FiguresCoverTheirRectangleAndANullPenFillsOneShort)
{
    const RECT r {3, 4, 31, 23};
    for (int bpp : {1, 32}) {
        for (Figure f : {kRect, kEllipse, kRound}) {
            Canvas outlined(40, 30, bpp);
            outlined.dc.SelectStockObject(NULL_BRUSH);
            Draw(outlined.dc, f, r);
            EXPECT_EQ(outlined.InkBox(), r) << Name(f) << " " << bpp;
            EXPECT_TRUE(outlined.White(17, 13)) << Name(f);  // no fill with the null brush

            Canvas filled(40, 30, bpp);
            filled.dc.SelectStockObject(NULL_PEN);
            filled.dc.SelectStockObject(BLACK_BRUSH);
            Draw(filled.dc, f, r);
            EXPECT_EQ(filled.InkBox(), (RECT {3, 4, 30, 22})) << Name(f) << " " << bpp;
        }
    }
    // The lower half of an ellipse: the bottom row of the rectangle, not its top.
    Canvas pie(40, 30);
    pie.dc.SelectStockObject(BLACK_BRUSH);
    Draw(pie.dc, kPie, r);
    RECT box = pie.InkBox();
    EXPECT_EQ(box.left, 3);
    EXPECT_EQ(box.right, 31);
    EXPECT_EQ(box.bottom, 23);
    EXPECT_EQ(box.top, 13);
    EXPECT_TRUE(pie.Black(17, 18));
}

TEST(GdiShapes, OnePixelPenOutlinesAndBrushFillsTheInside)
{
    Canvas c(12, 10, 32);
    CPen pen(PS_SOLID, 0, kRed);
    CBrush brush(kBlue);
    c.dc.SelectObject(&pen);
    c.dc.SelectObject(&brush);
    c.dc.Rectangle(1, 2, 9, 8);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            bool inside = x >= 1 && x < 9 && y >= 2 && y < 8;
            bool edge = inside && (x == 1 || x == 8 || y == 2 || y == 7);
            COLORREF want = !inside ? RGB(255, 255, 255) : edge ? kRed : kBlue;
            EXPECT_EQ(c.At(x, y), want) << x << "," << y;
        }
}

TEST(GdiShapes, EllipseOutlineIsThinSymmetricAndClosed)
{
    Canvas c(41, 27);
    c.dc.SelectStockObject(NULL_BRUSH);
    c.dc.Ellipse(0, 0, 41, 27);
    // Mirror symmetry about both axes of the rectangle.
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 41; ++x) {
            EXPECT_EQ(c.Black(x, y), c.Black(40 - x, y)) << x << "," << y;
            EXPECT_EQ(c.Black(x, y), c.Black(x, 26 - y)) << x << "," << y;
        }
    // Each row's outline has two runs (one at the ends), and the inside stays white.
    for (int y = 1; y < 26; ++y) {
        int runs = 0;
        for (int x = 0; x < 41; ++x)
            if (c.Black(x, y) && (x == 0 || !c.Black(x - 1, y)))
                ++runs;
        EXPECT_EQ(runs, 2) << "row " << y;
    }
    EXPECT_TRUE(c.White(20, 13));
}

TEST(GdiShapes, WideInsideFramePenLiesInsideTheRectangle)
{
    // Mitred corners: exactly a ring of the pen's width inside the rectangle.
    Canvas miter(40, 30);
    InsideFramePen square(5, PS_JOIN_MITER);
    miter.dc.SelectObject(&square);
    miter.dc.SelectStockObject(NULL_BRUSH);
    miter.dc.Rectangle(10, 5, 37, 27);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            bool outer = x >= 10 && x < 37 && y >= 5 && y < 27;
            bool inner = x >= 15 && x < 32 && y >= 10 && y < 22;
            EXPECT_EQ(miter.Black(x, y), outer && !inner) << x << "," << y;
        }
    // Round joins round the outer corners off.
    Canvas round(40, 30);
    InsideFramePen pen(5, PS_JOIN_ROUND);
    round.dc.SelectObject(&pen);
    round.dc.SelectStockObject(NULL_BRUSH);
    round.dc.Rectangle(10, 5, 37, 27);
    EXPECT_EQ(round.InkBox(), (RECT {10, 5, 37, 27}));
    EXPECT_TRUE(round.White(10, 5));
    EXPECT_TRUE(round.Black(12, 7));
    EXPECT_TRUE(round.Black(20, 5));

    // Ellipse and round rectangle: within the rectangle, touching all four sides, as thick as
    // the pen on the axes.
    for (Figure f : {kEllipse, kRound}) {
        Canvas c(60, 50);
        InsideFramePen wide(6, PS_JOIN_ROUND);
        c.dc.SelectObject(&wide);
        c.dc.SelectStockObject(NULL_BRUSH);
        Draw(c.dc, f, RECT {4, 2, 56, 47});
        EXPECT_EQ(c.InkBox(), (RECT {4, 2, 56, 47})) << Name(f);
        int run = 0;
        while (c.Black(4 + run, 24))
            ++run;
        EXPECT_EQ(run, 6) << Name(f);
        EXPECT_TRUE(c.White(30, 24)) << Name(f);
    }
}

TEST(GdiShapes, OnePixelLinesLeaveOutTheirLastPixel)
{
    Canvas c(16, 16);
    c.dc.MoveTo(2, 3);
    c.dc.LineTo(10, 3);
    EXPECT_EQ(c.InkBox(), (RECT {2, 3, 10, 4}));
    c.Clear();
    c.dc.MoveTo(1, 1);
    c.dc.LineTo(6, 6);
    EXPECT_EQ(c.Ink(), 5);
    for (int i = 1; i < 6; ++i)
        EXPECT_TRUE(c.Black(i, i));
    EXPECT_TRUE(c.White(6, 6));
    EXPECT_EQ(c.dc.GetCurrentPosition(), (POINT {6, 6}));
    // A closed polyline draws every corner.
    c.Clear();
    POINT square[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}};
    c.dc.Polyline(square, 5);
    EXPECT_EQ(c.InkBox(), (RECT {2, 2, 9, 9}));
    EXPECT_EQ(c.Ink(), 24);
}

TEST(GdiShapes, DottedPenDrawsOneOnOneOff)
{
    Canvas c(24, 12);
    CPen dot(PS_DOT, 0, RGB(0, 0, 0));
    c.dc.SelectObject(&dot);
    c.dc.MoveTo(0, 1);
    c.dc.LineTo(11, 1);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(c.Black(x, 1), x % 2 == 0 && x < 11) << x;
    // A dotted rectangle alternates along its outline.
    c.Clear();
    c.dc.SelectStockObject(NULL_BRUSH);
    c.dc.Rectangle(0, 4, 10, 9);
    EXPECT_EQ(c.InkBox(), (RECT {0, 4, 10, 9}));
    EXPECT_EQ(c.Ink(), 13);  // every other one of the 26 outline pixels
}

TEST(GdiShapes, OnePixelLinesThatLeaveTheBitmapKeepTheirPixelsAndPattern)
{
    // Each line drawn on a bitmap that holds it whole and on a 20 x 16 window of it: the window
    // shows exactly the big bitmap's pixels there, and a dotted polyline's pattern runs on
    // across segments that pass outside the window.
    struct Case {
        POINT a, b, c;
    } cases[] = {
        {{-170, 3}, {183, 9}, {-150, 60}},    // shallow, leaving on both sides
        {{5, -200}, {12, 217}, {90, -40}},    // steep
        {{-100, -100}, {119, 119}, {-61, 140}},  // diagonal
        {{150, 12}, {-77, 2}, {19, -5}},      // right to left
        {{7, 250}, {9, -120}, {7, 250}},      // upwards, back again
    };
    for (int style : {PS_SOLID, PS_DOT}) {
        for (const Case& k : cases) {
            const int ox = 300, oy = 300;
            Canvas big(640, 640), window(20, 16);
            for (Canvas* c : {&big, &window}) {
                const int dx = c == &big ? ox : 0, dy = c == &big ? oy : 0;
                CPen pen(style, 0, RGB(0, 0, 0));
                c->dc.SelectObject(&pen);
                POINT line[] = {{k.a.x + dx, k.a.y + dy}, {k.b.x + dx, k.b.y + dy}, {k.c.x + dx, k.c.y + dy}};
                c->dc.Polyline(line, 3);
                c->dc.SelectStockObject(BLACK_PEN);
            }
            ASSERT_GT(big.Ink(), 0);
            for (int y = 0; y < window.Height(); ++y)
                for (int x = 0; x < window.Width(); ++x)
                    ASSERT_EQ(window.Black(x, y), big.Black(x + ox, y + oy))
                        << style << " " << k.a.x << "," << k.a.y << " at " << x << "," << y;
        }
    }
}

TEST(GdiShapes, WideDashedLinesFarLongerThanAnyTargetKeepTheirPixelsAndDashes)
{
    // A wide dashed line from s that ends a million pixels away, or starts 28,800 steps back (a whole
    // number of dash periods), shows the pixels of the same line ending a few thousand pixels away.
    struct Case {
        POINT s, d;  // d a step of whole length
    } cases[] = {
        {{-10, 2}, {4, 3}},     // shallow, down to the right
        {{50, -8}, {-5, 12}},   // steep, down to the left
        {{-6, 40}, {24, -7}},   // shallow, upwards
        {{45, 20}, {-12, -5}},  // right to left
    };
    LOGBRUSH lb {BS_SOLID, 0, nullptr};
    for (DWORD style : {DWORD(PS_DASH | PS_ENDCAP_FLAT), DWORD(PS_DASHDOT | PS_ENDCAP_ROUND)}) {
        for (const Case& k : cases) {
            auto at = [&](long long n) {
                return POINT {LONG(k.s.x + n * k.d.x), LONG(k.s.y + n * k.d.y)};
            };
            const std::pair<POINT, POINT> lines[] = {{k.s, at(2000)}, {k.s, at(100000)}, {at(-28800), at(2000)}};
            std::vector<std::string> shown;
            for (const auto& [from, to] : lines) {
                Canvas c(40, 30);
                CPen pen;
                ASSERT_TRUE(pen.ExtCreatePen(PS_GEOMETRIC | style, 6, &lb, 0, nullptr));
                c.dc.SelectObject(&pen);
                c.dc.MoveTo(from.x, from.y);
                c.dc.LineTo(to.x, to.y);
                c.dc.SelectStockObject(BLACK_PEN);
                shown.push_back(c.Ascii());
            }
            ASSERT_NE(shown[0].find('#'), std::string::npos);
            ASSERT_NE(shown[0].find('.'), std::string::npos);
            // Dash ends and sides pass exactly through pixel centres here, where rounding may take or
            // leave a pixel: only pixels whose four neighbours share their colour count.
            auto differ = [&](const std::string& other) {
                const int w = 40, h = 30, row = w + 1;  // Ascii ends each row with '\n'
                int n = 0;
                for (int y = 1; y + 1 < h; ++y)
                    for (int x = 1; x + 1 < w; ++x) {
                        const std::string& r = shown[0];
                        char here = r[size_t(y * row + x)];
                        if (r[size_t(y * row + x - 1)] == here && r[size_t(y * row + x + 1)] == here
                            && r[size_t(y * row + x - row)] == here && r[size_t(y * row + x + row)] == here)
                            n += other[size_t(y * row + x)] != here;
                    }
                return n;
            };
            EXPECT_EQ(differ(shown[1]), 0) << style << " " << k.d.x << "," << k.d.y << ": far end cut";
            EXPECT_EQ(differ(shown[2]), 0) << style << " " << k.d.x << "," << k.d.y << ": start cut";
        }
    }
}

TEST(GdiShapes, FillsCutToTheTargetKeepEveryPixelOfIt)
{
    // Figures crossing every row far left and right of a 40 x 30 target, a hole and figures across
    // its edges: cut to the target, the fill covers exactly the pixels (and samples) it covers uncut.
    const RECT box {0, 0, 40, 30};
    auto figures = [](gdi::PolygonFill& fill, int teeth) {
        fill.AddPolygon({{-2e4, -5}, {2e4, -5}, {2e4, 35}, {-2e4, 35}});
        fill.AddPolygon({{10, 8}, {10, 20}, {25, 20}, {25, 8}});
        for (int i = 0; i < teeth; ++i) {
            const double l = -1e4 - i * 10.0, r = 1e4 + i * 10.0;
            std::vector<QPointF> left {{l, -10}, {l + 3, -10}, {l + 1003, 40}, {l + 1000, 40}};
            std::vector<QPointF> right {{r, -10}, {r - 1000, 40}, {r - 997, 40}, {r + 3, -10}};
            if (i % 2)
                std::reverse(left.begin(), left.end());
            fill.AddPolygon(left);
            fill.AddPolygon(right);
        }
        fill.AddPolygon({{-30, 2}, {15, 12.5}, {-30, 25}});
        fill.AddPolygon({{30.2, 1}, {30.2, 28}, {80, 15}});
    };
    for (int teeth : {4, 5}) {
        for (gdi::FillRule rule : {gdi::FillRule::Winding, gdi::FillRule::OddEven}) {
            gdi::PolygonFill cut, whole;
            figures(cut, teeth);
            figures(whole, teeth);
            cut.SetBounds(box);
            const gdi::Region a = cut.ToRegion(rule), b = whole.ToRegion(rule);
            int inside = 0;
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x) {
                    inside += b.Contains(x, y);
                    ASSERT_EQ(a.Contains(x, y), b.Contains(x, y)) << teeth << " teeth, " << x << "," << y;
                }
            EXPECT_GT(inside, 0);
            EXPECT_LT(inside, 40 * 30);
            std::map<std::pair<int, int>, int> samples[2];
            for (int i : {0, 1})
                (i ? whole : cut).Coverage(rule, [&](int y, int x0, const std::uint8_t* c, int n) {
                    for (int x = x0; x < x0 + n; ++x)
                        if (x >= box.left && x < box.right && y >= box.top && y < box.bottom && c[x - x0])
                            samples[i][{x, y}] = c[x - x0];
                });
            EXPECT_EQ(samples[0], samples[1]) << teeth << " teeth";
        }
    }
}

TEST(GdiShapes, FillSolidRectIsExactAndSetsTheBackgroundColour)
{
    Canvas c(20, 20, 32);
    c.dc.SetROP2(R2_XORPEN);  // FillSolidRect ignores the raster operation
    RECT r {3, 4, 10, 9};
    c.dc.FillSolidRect(&r, kBlue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(c.At(x, y), PtInRect(r, POINT {x, y}) ? kBlue : RGB(255, 255, 255));
    EXPECT_EQ(c.dc.GetBkColor(), kBlue);
    // On a 1-bit bitmap a colour is white when the mean of its components is 128 or more.
    Canvas mono(8, 1);
    mono.dc.FillSolidRect(0, 0, 1, 1, RGB(128, 128, 127));
    mono.dc.FillSolidRect(1, 0, 1, 1, RGB(128, 128, 128));
    mono.dc.FillSolidRect(2, 0, 1, 1, RGB(255, 128, 0));
    EXPECT_TRUE(mono.Black(0, 0));
    EXPECT_TRUE(mono.White(1, 0));
    EXPECT_TRUE(mono.Black(2, 0));
}

TEST(GdiShapes, CaretRasterOperationsInvertOrKeep)
{
    Canvas c(10, 10, 32);
    c.dc.FillSolidRect(0, 0, 10, 5, RGB(10, 200, 30));
    CPen caret(PS_SOLID, 3, RGB(0, 0, 0));
    c.dc.SelectObject(&caret);
    c.dc.SetROP2(R2_MERGEPENNOT);
    c.dc.MoveTo(5, 1);
    c.dc.LineTo(5, 9);
    EXPECT_EQ(c.At(5, 2), RGB(245, 55, 225));  // inverted
    EXPECT_EQ(c.At(5, 7), RGB(0, 0, 0));
    EXPECT_EQ(c.At(4, 4), RGB(245, 55, 225));  // three pixels wide
    EXPECT_EQ(c.At(1, 2), RGB(10, 200, 30));
    c.dc.SetROP2(R2_MERGEPEN);
    c.dc.MoveTo(5, 1);
    c.dc.LineTo(5, 9);
    EXPECT_EQ(c.At(5, 2), RGB(245, 55, 225));  // left as it was
    c.dc.SetROP2(R2_MERGEPENNOT);
    c.dc.MoveTo(5, 1);
    c.dc.LineTo(5, 9);
    EXPECT_EQ(c.At(5, 2), RGB(10, 200, 30));  // inverted back
    EXPECT_EQ(c.At(5, 7), RGB(255, 255, 255));
}

TEST(GdiShapes, PatternBrushTakesTextAndBackgroundColours)
{
    // A 2 x 2 checker: 0 bits at (0, 0) and (1, 1).
    CBitmap pattern;
    const BYTE bits[] = {0x40, 0x00, 0x80, 0x00};
    pattern.CreateBitmap(2, 2, 1, 1, bits);
    CBrush brush;
    ASSERT_TRUE(brush.CreatePatternBrush(&pattern));
    pattern.DeleteObject();  // the brush keeps its own copy

    for (int bpp : {32, 1}) {
        Canvas c(8, 6, bpp);
        c.dc.SetTextColor(kRed);
        c.dc.SetBkColor(RGB(0, 255, 0));
        c.dc.SelectObject(&brush);
        c.dc.SelectStockObject(NULL_PEN);
        c.dc.Rectangle(1, 1, 8, 6);
        if (bpp == 32) {
            for (int y = 1; y < 5; ++y)
                for (int x = 1; x < 7; ++x) {
                    bool zero = (x + y) % 2 == 0;  // the pattern repeats from the device origin
                    EXPECT_EQ(c.At(x, y), zero ? kRed : RGB(0, 255, 0)) << x << "," << y;
                }
        } else {
            // Red and green both come out black on a 1-bit bitmap.
            EXPECT_EQ(c.InkBox(), (RECT {1, 1, 7, 5}));
            EXPECT_EQ(c.Ink(), 24);
        }
    }
}

TEST(GdiShapes, ArcsRunCounterClockwise)
{
    const RECT r {0, 0, 41, 41};
    POINT right {41, 20}, top {20, 0};
    Canvas quarter(41, 41);
    quarter.dc.Arc(&r, right, top);  // upper right quarter
    RECT box = quarter.InkBox();
    EXPECT_GE(box.left, 19);
    EXPECT_LE(box.bottom, 22);
    EXPECT_EQ(box.right, 41);
    EXPECT_EQ(box.top, 0);
    Canvas rest(41, 41);
    rest.dc.Arc(&r, top, right);  // the other three quarters
    EXPECT_EQ(rest.InkBox(), r);
    EXPECT_TRUE(rest.White(34, 6));
    // Together they make the whole outline, as an ellipse draws it.
    Canvas whole(41, 41);
    whole.dc.SelectStockObject(NULL_BRUSH);
    whole.dc.Ellipse(&r);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            EXPECT_EQ(whole.Black(x, y), quarter.Black(x, y) || rest.Black(x, y)) << x << "," << y;
    // The same radial direction twice draws the whole ellipse.
    Canvas full(41, 41);
    full.dc.Arc(&r, right, POINT {60, 20});
    EXPECT_TRUE(full.SamePixels(whole));
}

TEST(GdiShapes, ClipRegionsLimitDrawing)
{
    Canvas c(30, 30);
    CRgn round;
    round.CreateEllipticRgn(5, 5, 25, 25);
    EXPECT_EQ(c.dc.SelectClipRgn(&round), COMPLEXREGION);
    c.dc.FillSolidRect(0, 0, 30, 30, RGB(0, 0, 0));
    // The elliptic region is what Ellipse fills with a null pen on the same rectangle.
    Canvas e(30, 30);
    e.dc.SelectStockObject(NULL_PEN);
    e.dc.SelectStockObject(BLACK_BRUSH);
    e.dc.Ellipse(5, 5, 25, 25);
    EXPECT_TRUE(c.SamePixels(e));
    EXPECT_EQ(c.InkBox(), (RECT {5, 5, 24, 24}));
    // Removing the clip lets everything through again.
    c.dc.SelectClipRgn(nullptr);
    c.dc.FillSolidRect(0, 0, 30, 30, RGB(0, 0, 0));
    EXPECT_EQ(c.Ink(), 900);
}

TEST(GdiShapes, WidePenUserStylesDashInLogicalUnits)
{
    Canvas c(60, 12);
    c.dc.SetMapMode(MM_ANISOTROPIC);
    c.dc.SetWindowExt(2, 2);
    c.dc.SetViewportExt(1, 1);  // two logical units per pixel
    CPen pen;
    LOGBRUSH lb {BS_SOLID, 0, nullptr};
    const DWORD style[] = {20, 10};  // 10 pixels on, 5 off
    ASSERT_TRUE(pen.ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 6, &lb, 2, style));
    c.dc.SelectObject(&pen);
    c.dc.MoveTo(0, 10);
    c.dc.LineTo(100, 10);
    std::string row;
    for (int x = 0; x < 50; ++x)
        row += c.Black(x, 5) ? '#' : '.';
    EXPECT_EQ(row, "##########.....##########.....##########.....#####");
    EXPECT_EQ(c.InkBox(), (RECT {0, 4, 50, 7}));  // three pixels wide, flat ends
}

TEST(GdiShapes, AbsurdSizesFromDamagedDocumentsCostNothing)
{
    // Coordinates far beyond any target: nothing hangs, allocates without bound or crashes, and
    // what does fall on the bitmap is drawn.
    const int big = 2000000000;
    Canvas c(50, 40, 32);
    c.dc.SelectStockObject(BLACK_BRUSH);
    c.dc.Rectangle(-big, -big, big, big);
    c.dc.Ellipse(-big, 10, big, 20);
    c.dc.Pie(-big, -big, big, big, 0, 0, 1, 1);
    c.dc.RoundRect(-big, -big, big, big, big, big);
    c.dc.MoveTo(-big, 5);
    c.dc.LineTo(big, 5);
    EXPECT_TRUE(c.Black(10, 5));  // the long line shows across the bitmap
    CPen wide(PS_SOLID, 5, RGB(0, 0, 0));
    c.dc.SelectObject(&wide);
    c.dc.MoveTo(-big, 30);
    c.dc.LineTo(big, -big);
    POINT zigzag[] = {{-big, -big}, {big, big}, {-big, big}};
    c.dc.Polyline(zigzag, 3);
    CFont huge;
    huge.CreateFont(-big, big, 450, 0, 0, 1, 1, 0, DEFAULT_CHARSET, 0, 0, 0, 0, QStringLiteral("Arial"));
    c.dc.SelectObject(&huge);
    c.dc.TextOut(0, 0, QStringLiteral("Wg"));
    SIZE e;
    EXPECT_TRUE(c.dc.GetTextExtentPoint32(QStringLiteral("WWWW"), &e));
    Canvas src(4, 4);
    EXPECT_FALSE(c.dc.StretchBlt(-big, -big, big, big, &src.dc, 0, 0, 4, 4, SRCCOPY));
    c.dc.SetStretchBltMode(HALFTONE);
    c.dc.StretchBlt(0, 0, 50, 40, &src.dc, -big, -big, big, big, SRCCOPY);
    c.dc.IntersectClipRect(-big, -big, big, big);
    CRgn region;
    region.CreateEllipticRgn(-big, -big, big, big);
    c.dc.SelectClipRgn(&region);
    c.dc.FillSolidRect(-big, -big, big, big, RGB(1, 2, 3));
}
