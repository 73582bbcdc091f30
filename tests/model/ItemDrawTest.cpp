// Item fonts, measuring, pens, shape and image drawing and the colour table, through the recording
// context (what is asked of the drawing layer) and through pixels (what it draws).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "app/AppState.h"
#include "imaging/Tiff.h"
#include "model/Item.h"
#include "platform/gdi/Gdi.h"

namespace {

// Sets the render flags for one test and clears them afterwards.
struct Flags {
    Flags(int output, int pass, int label = 0, int proof = 0)
    {
        RenderForOutput = output;
        RenderPass = pass;
        RenderLabel = label;
        RenderForProof = proof;
    }
    ~Flags() { RenderForOutput = RenderPass = RenderLabel = RenderForProof = 0; }
};

std::unique_ptr<CChar> Char(WORD code, double size, const char* face = "Arial")
{
    auto c = std::make_unique<CChar>();
    c->m_nCode = code;
    c->m_dSize = size;
    c->m_strFace = QString::fromUtf8(face);
    return c;
}

std::unique_ptr<CItem> Shape(int kind, RECT r)
{
    auto item = std::make_unique<CItem>();
    item->m_nKind = kind;
    item->m_rect = r;
    return item;
}

// Logical units of 0.01 mm on a 600-dpi raster.
void OutputMapping(CDC& dc)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(42333, 42333);
    dc.SetViewportExt(10000, 10000);
}

// Ten logical units per pixel.
void TenthMapping(CDC& dc)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(1, 1);
}

COLORREF At(CBitmap& b, int x, int y)
{
    const BYTE* row = b.Row(y);
    if (b.BitsPixel() == 1)
        return (row[x >> 3] & (0x80 >> (x & 7))) ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return RGB(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
}

int Count(CBitmap& b, COLORREF c)
{
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            n += At(b, x, y) == c ? 1 : 0;
    return n;
}

// A 1-bit image item: black where black(x, y).
template <class F> std::unique_ptr<CItem> MonoImage(RECT r, int w, int h, F&& black)
{
    auto item = Shape(kItemImage, r);
    item->m_nImageWidth = w;
    item->m_nImageHeight = h;
    int stride = int(ImageRowBytes(w, false));
    BYTE* bits = item->AllocImage(stride * h);
    std::memset(bits, 0xFF, size_t(stride * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (black(x, y))
                bits[y * stride + x / 8] &= BYTE(~(0x80 >> (x % 8)));
    return item;
}

std::unique_ptr<CItem> GreyImage(RECT r, int w, int h, BYTE level)
{
    auto item = Shape(kItemImage, r);
    item->m_bGreyImage = 1;
    item->m_nImageWidth = w;
    item->m_nImageHeight = h;
    BYTE* bits = item->AllocImage(w * h * 4);
    for (int i = 0; i < w * h; ++i) {
        bits[i * 4] = bits[i * 4 + 1] = bits[i * 4 + 2] = level;
        bits[i * 4 + 3] = 0;
    }
    return item;
}

}  // namespace

TEST(ItemFonts, CreateCharFontFollowsTheCharacter)
{
    CItem item;
    CRecordingDC dc;
    struct Case {
        const char* face;
        double size, heightScale, widthScale;
        BOOL bold, italic, underline;
        int escapement;
        LONG height;
        BYTE charSet;
    } cases[] = {
        {"Arial", 10, 100, 100, 0, 0, 0, 0, -352, DEFAULT_CHARSET},
        {"Arial", 10, 50, 100, 1, 0, 0, 0, -176, DEFAULT_CHARSET},
        {"Helvetica", 12, 100, 150, 0, 1, 1, 0, -423, ANSI_CHARSET},
        {"helvetica", 12, 100, 100, 0, 0, 0, 0, -423, DEFAULT_CHARSET},
        {"DejaVu Sans", 8, 120, 80, 1, 1, 0, 2700, -338, DEFAULT_CHARSET},
    };
    for (const Case& k : cases) {
        auto c = Char('A', k.size, k.face);
        c->m_dHeightScale = k.heightScale;
        c->m_dWidthScale = k.widthScale;
        c->m_bBold = k.bold;
        c->m_bItalic = k.italic;
        c->m_bUnderline = k.underline;
        c->m_nEscapement = k.escapement;
        std::unique_ptr<CFont> font = item.CreateCharFont(&dc, c.get());
        ASSERT_TRUE(font);
        LOGFONT lf = font->Get();
        EXPECT_EQ(lf.lfHeight, k.height) << k.face << " " << k.size;
        EXPECT_EQ(lf.lfWidth, int(item.GetAverageCharWidth(&dc, c.get()) * (k.widthScale / 100))) << k.face;
        EXPECT_EQ(lf.lfEscapement, k.escapement);
        EXPECT_EQ(lf.lfWeight, k.bold ? FW_BOLD : 0);
        EXPECT_EQ(lf.lfItalic, k.italic ? 1 : 0);
        EXPECT_EQ(lf.lfUnderline, k.underline ? 1 : 0);
        EXPECT_EQ(lf.lfCharSet, k.charSet) << k.face;
        EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
        EXPECT_EQ(lf.lfFaceName, QString::fromUtf8(k.face));
    }
    // The average width is the face's, unscaled, in the context's logical units.
    auto c = Char('A', 10);
    c->m_dWidthScale = 300;
    c->m_dHeightScale = 300;
    TEXTMETRIC tm;
    CFont plain;
    plain.CreateFont(-352, 0, 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, QStringLiteral("Arial"));
    dc.SelectObject(&plain);
    dc.GetTextMetrics(&tm);
    EXPECT_EQ(item.GetAverageCharWidth(&dc, c.get()), tm.tmAveCharWidth);
}

TEST(ItemFonts, ExtentsAreMeasuredAt100PointsAndScaled)
{
    CItem item;
    CRecordingDC dc;
    OutputMapping(dc);  // the reference context's mapping plays no part
    auto big = Char('W', 100), small = Char('W', 10), odd = Char('W', 7.5);
    SIZE e100 = item.GetCharExtent(&dc, big.get());
    EXPECT_GT(e100.cx, 2000);
    EXPECT_EQ(item.GetCharExtent(&dc, small.get()).cx, e100.cx * 10 / 100);
    EXPECT_EQ(item.GetCharExtent(&dc, small.get()).cy, e100.cy * 10 / 100);
    EXPECT_EQ(item.GetCharExtent(&dc, odd.get()).cx, int(e100.cx * 7.5 / 100));
    EXPECT_TRUE(dc.Records().empty());  // measuring draws nothing

    // A doubled width scale doubles the width; the height scale sets the height.
    auto wide = Char('W', 100);
    wide->m_dWidthScale = 200;
    EXPECT_NEAR(item.GetCharExtent(&dc, wide.get()).cx, 2 * e100.cx, 2);
    auto tall = Char('W', 100);
    tall->m_dHeightScale = 50;
    EXPECT_NEAR(item.GetCharExtent(&dc, tall.get()).cy, e100.cy / 2, 2);

    // A string is as wide as its characters (no kerning), to within their truncations.
    auto a = Char('A', 20), v = Char('V', 20);
    int apart = item.GetCharExtent(&dc, a.get()).cx + item.GetCharExtent(&dc, v.get()).cx;
    EXPECT_NEAR(item.GetStringExtent(&dc, a.get(), QStringLiteral("AV")).cx, apart, 1);
    EXPECT_GT(item.GetStringExtent(&dc, a.get(), QString::fromUtf8("سلام")).cx, 0);
}

TEST(ItemFonts, TextWidthSumsEveryCharacterButTheStartMarker)
{
    CItem item;
    item.m_nKind = kItemCurvedText;
    CRecordingDC dc;
    int sum = 0;
    for (WORD code : {WORD(0), WORD('S'), WORD('t'), WORD(13), WORD('m')}) {
        auto c = Char(code, 14);
        if (code != 0)
            sum += item.GetCharExtent(&dc, c.get()).cx;
        item.m_chars.AddTail(c.release());
    }
    EXPECT_EQ(item.GetTextWidth(&dc), sum);
    EXPECT_GT(sum, 0);
}

TEST(ItemPens, WidthStyleCornersAndColour)
{
    struct Case {
        int kind;
        RECT rect;
        double thickness;
        int penStyle, corner;
        BOOL fill;
        DWORD style;
        DWORD width;
        std::vector<DWORD> entries;
    } cases[] = {
        // A 3.00 x 1.00 mm rectangle caps a 2 mm pen at min(301, 101) / 2.
        {kItemRectangle, {0, 0, 300, 100}, 2.0, 1, 1, 0,
            PS_GEOMETRIC | PS_INSIDEFRAME | PS_ENDCAP_FLAT | PS_JOIN_MITER, 50, {}},
        {kItemEllipse, {0, 0, 300, 100}, 0.3, 1, 0, 0, PS_GEOMETRIC | PS_INSIDEFRAME, 30, {}},
        // Lines keep their full thickness.
        {kItemLine, {0, 0, 300, 0}, 2.0, 1, 1, 0,
            PS_GEOMETRIC | PS_INSIDEFRAME | PS_ENDCAP_FLAT | PS_JOIN_MITER, 200, {}},
        {kItemLine, {0, 0, 900, 900}, 0.5, 2, 0, 0, PS_GEOMETRIC | PS_USERSTYLE, 50, {100, 50}},
        {kItemRectangle, {0, 0, 900, 900}, 0.5, 3, 0, 0, PS_GEOMETRIC | PS_USERSTYLE, 50, {100, 50, 20, 50}},
        // Styles only files bring are solid.
        {kItemLine, {0, 0, 900, 900}, 0.5, 9, 0, 0, PS_GEOMETRIC | PS_INSIDEFRAME, 50, {}},
        // A negative width (only from a damaged file) becomes 0.
        {kItemLine, {0, 0, 900, 900}, -1.0, 1, 0, 0, PS_GEOMETRIC | PS_INSIDEFRAME, 0, {}},
        {kItemRectangle, {900, 900, 0, 0}, 0.5, 1, 0, 0, PS_GEOMETRIC | PS_INSIDEFRAME, 0, {}},
        // Filled shapes take a one-pixel pen.
        {kItemRectangle, {0, 0, 900, 900}, 2.0, 2, 1, 1, PS_SOLID, 0, {}},
    };
    for (const Case& k : cases) {
        auto item = Shape(k.kind, k.rect);
        item->m_dThickness = k.thickness;
        item->m_nPenStyle = k.penStyle;
        item->m_nCornerStyle = k.corner;
        item->m_bFill = k.fill;
        std::unique_ptr<CPen> pen = item->CreateItemPen();
        ASSERT_TRUE(pen && pen->IsCreated());
        EXTLOGPEN lp;
        pen->GetExtLogPen(&lp);
        EXPECT_EQ(lp.elpPenStyle, k.style) << k.kind << " " << k.thickness;
        EXPECT_EQ(lp.elpWidth, k.width) << k.kind << " " << k.thickness;
        EXPECT_EQ(lp.elpStyleEntry, k.entries);
        EXPECT_EQ(lp.elpColor, RGB(0, 0, 0));
    }
}

TEST(ItemColours, ShapesAndImagesThroughTheRecordingContext)
{
    struct Case {
        BOOL selected;
        int mode, output;
        COLORREF shape, dots;
    } cases[] = {
        {1, 0, 0, 0xA0A0FF, 0x0000FF},
        {1, 1, 0, 0xA0A0FF, 0x0000FF},
        {1, 1, 1, 0xFFFFFF, 0},
        {0, 1, 1, 0xFFFFFF, 0},
        {0, 1, 0, 0xFAFAFA, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 1, 0, 0},
        {1, 0, 1, 0, 0},
    };
    for (const Case& k : cases) {
        Flags flags(k.output, 0);
        CRecordingDC dc(20, 20, 32);
        auto outline = Shape(kItemRectangle, {10, 10, 100, 100});
        outline->m_bSelected = k.selected;
        outline->m_nMode = k.mode;
        outline->DrawRectangle(&dc);
        auto filled = Shape(kItemEllipse, {10, 10, 100, 100});
        filled->m_bSelected = k.selected;
        filled->m_nMode = k.mode;
        filled->m_bFill = 1;
        filled->DrawEllipse(&dc);
        auto line = Shape(kItemLine, {0, 0, 100, 100});
        line->m_bSelected = k.selected;
        line->m_nMode = k.mode;
        line->DrawLine(&dc);
        auto image = MonoImage({0, 0, 50, 50}, 4, 4, [](int x, int) { return x == 1; });
        image->m_bSelected = k.selected;
        image->DrawImage(&dc);

        const auto& r = dc.Records();
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(r[0].op, QStringLiteral("Rectangle"));
        EXPECT_EQ(r[0].pen.elpColor, k.shape) << k.selected << k.mode << k.output;
        EXPECT_EQ(r[0].brush.lbStyle, BS_NULL);
        EXPECT_EQ(r[1].op, QStringLiteral("Ellipse"));
        EXPECT_EQ(r[1].pen.elpColor, k.shape);
        EXPECT_EQ(r[1].pen.elpPenStyle, PS_SOLID);
        EXPECT_EQ(r[1].brush.lbStyle, BS_SOLID);
        EXPECT_EQ(r[1].brush.lbColor, k.shape);
        EXPECT_EQ(r[2].op, QStringLiteral("LineTo"));
        EXPECT_EQ(r[2].pen.elpColor, k.shape);
        EXPECT_EQ(r[2].points, (std::vector<POINT> {{0, 0}, {100, 100}}));
        EXPECT_EQ(r[3].op, QStringLiteral("StretchBlt"));
        EXPECT_EQ(r[3].textColor, k.dots) << k.selected << k.output;
        EXPECT_EQ(r[3].rop, SRCAND);
        EXPECT_EQ(r[3].stretchMode, HALFTONE);
        EXPECT_EQ(r[3].points, (std::vector<POINT> {{0, 0}, {50, 50}}));
        EXPECT_EQ(r[3].source, (std::vector<POINT> {{0, 0}, {4, 4}}));
        EXPECT_EQ(r[3].sourceBitsPixel, 1);
        // Everything set for the drawing is restored.
        EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
        EXPECT_EQ(dc.GetStretchBltMode(), BLACKONWHITE);
    }
}

TEST(ItemColours, CharactersByTheRenderFlags)
{
    MinimumFontSize = 6.0;
    struct Case {
        int output;
        BOOL fill, caret;
        double size;
        COLORREF want;
    } cases[] = {
        {1, 0, 1, 5.0, 0x000000},
        {1, 1, 0, 12, 0xFFFFFF},
        {0, 0, 1, 5.0, 0xA04040},
        {0, 1, 1, 12, 0xA04040},
        {0, 0, 0, 5.98, RGB(200, 0, 0)},
        {0, 1, 0, 5.98, 0xF0F0FF},
        {0, 0, 0, 5.99, 0x000000},
        {0, 1, 0, 5.99, 0xFAFAFA},
    };
    for (const Case& k : cases) {
        Flags flags(k.output, 0);
        CItem item;
        item.m_nKind = kItemText;
        item.m_bFill = k.fill;
        auto c = Char('A', k.size);
        item.m_pCaret = k.caret ? c.get() : nullptr;
        EXPECT_EQ(item.CharColor(*c), k.want) << k.output << k.fill << k.caret << " " << k.size;
    }
    MinimumFontSize = 0.0;
}

TEST(ItemShapes, RectanglesRoundTheirCornersOnlyWhenThePenFits)
{
    struct Case {
        double thickness, rx, ry;
        const char* op;
        POINT corner;
    } cases[] = {
        {0.5, 1.0, 1.0, "RoundRect", {150, 150}},
        {0.5, 1.0, 2.0, "RoundRect", {150, 350}},
        {0.5, 0.4, 1.0, "Rectangle", {}},
        {0.5, 1.0, 0.4, "Rectangle", {}},
        {0.5, 0.0, 0.0, "Rectangle", {}},
    };
    for (const Case& k : cases) {
        CRecordingDC dc;
        auto item = Shape(kItemRectangle, {100, 200, 1100, 900});
        item->m_dThickness = k.thickness;
        item->m_dRadiusX = k.rx;
        item->m_dRadiusY = k.ry;
        item->DrawRectangle(&dc);
        ASSERT_EQ(dc.Records().size(), 1u);
        const GdiRecord& r = dc.Records()[0];
        EXPECT_EQ(r.op, QString::fromUtf8(k.op)) << k.rx << " " << k.ry;
        if (r.op == QStringLiteral("RoundRect")) {
            EXPECT_EQ(r.points[2], k.corner);
        }
        EXPECT_EQ(r.points[0], (POINT {100, 200}));
        EXPECT_EQ(r.points[1], (POINT {1100, 900}));
    }
}

TEST(ItemShapes, EllipsesArcsAndPies)
{
    const RECT r {0, 0, 1000, 1000};
    auto point = [&](double angle) {
        double x, y;
        CItem::GetEllipsePointAtAngle(r, angle, x, y);
        return POINT {int(x), int(y)};
    };
    struct Case {
        double start, end;
        int dir;
        BOOL fill;
        const char* op;
        POINT first, second;
    } cases[] = {
        {45, 45, 1, 0, "Ellipse", {}, {}},
        {45, 135, 1, 0, "Arc", point(135), point(45)},
        {45, 135, 2, 0, "Arc", point(45), point(135)},
        {45, 135, 1, 1, "Pie", point(135), point(45)},
        {45, 135, 10, 1, "Pie", point(135), point(45)},
        {45, 135, 10, 0, "Arc", point(135), point(45)},
    };
    for (const Case& k : cases) {
        CRecordingDC dc(100, 100, 32);
        TenthMapping(dc);
        auto item = Shape(kItemEllipse, r);
        item->m_dStartAngle = k.start;
        item->m_dEndAngle = k.end;
        item->m_nArcDir = k.dir;
        item->m_bFill = k.fill;
        item->DrawEllipse(&dc);
        ASSERT_EQ(dc.Records().size(), 1u);
        const GdiRecord& rec = dc.Records()[0];
        EXPECT_EQ(rec.op, QString::fromUtf8(k.op)) << k.dir << k.fill;
        if (rec.points.size() == 4) {
            EXPECT_EQ(rec.points[2], k.first) << k.dir << k.fill;
            EXPECT_EQ(rec.points[3], k.second) << k.dir << k.fill;
        } else {
            EXPECT_EQ(rec.points.size(), 2u);
        }
        bool dots = k.dir == 10 && k.fill;
        EXPECT_EQ(rec.brush.lbStyle, dots ? BS_PATTERN : k.fill ? BS_SOLID : BS_NULL);
        EXPECT_EQ(rec.pen.elpPenStyle == PS_NULL, dots);
    }

    // Direction 1 draws the top quarter from 45 to 135 degrees, direction 2 the other three.
    auto ink = [&](int dir) {
        CRecordingDC dc(100, 100, 1);
        TenthMapping(dc);
        auto item = Shape(kItemEllipse, r);
        item->m_dThickness = 0.1;
        item->m_dStartAngle = 45;
        item->m_dEndAngle = 135;
        item->m_nArcDir = dir;
        item->DrawEllipse(&dc);
        int top = 0, rest = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (At(dc.Surface(), x, y) == RGB(0, 0, 0))
                    (y < 30 && std::abs(x - 50) < 37 ? top : rest)++;
        return std::make_pair(top, rest);
    };
    auto quarter = ink(1), others = ink(2);
    EXPECT_GT(quarter.first, 40);
    EXPECT_EQ(quarter.second, 0);
    EXPECT_LE(others.first, 4);  // only where the arcs meet
    EXPECT_GT(others.second, 5 * quarter.first / 2);
}

TEST(ItemShapes, DotFillShowsThePatternWithoutOutline)
{
    CRecordingDC dc(48, 48, 1);
    auto item = Shape(kItemRectangle, {0, 0, 48, 48});
    item->m_bFill = 1;
    item->m_nArcDir = 10;
    item->DrawRectangle(&dc);
    // Bitmap 264 repeated from the device origin: discs of 8 pixels in 12 x 12 cells.
    EXPECT_EQ(At(dc.Surface(), 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(At(dc.Surface(), 5, 2), RGB(0, 0, 0));
    EXPECT_EQ(At(dc.Surface(), 3, 2), RGB(255, 255, 255));
    EXPECT_EQ(At(dc.Surface(), 2, 5), RGB(0, 0, 0));
    EXPECT_EQ(At(dc.Surface(), 17, 29), RGB(0, 0, 0));
    // 52 black pixels per cell, 16 cells (the null pen leaves the last row and column out).
    int black = 0;
    for (int y = 0; y < 47; ++y)
        for (int x = 0; x < 47; ++x)
            black += At(dc.Surface(), x, y) == RGB(0, 0, 0) ? 1 : 0;
    EXPECT_EQ(black, 16 * 52);
}

TEST(ItemImages, OneBitImagesOnScreenAndOnOutput)
{
    // A 12 x 12 image with a black left half, drawn 1:1 at 600 dpi (12 dots are 0.51 mm).
    auto item = MonoImage({0, 0, 51, 51}, 12, 12, [](int x, int) { return x < 6; });
    for (int pass : {0, 1}) {
        Flags flags(1, pass);
        CRecordingDC dc(20, 20, 1);
        OutputMapping(dc);
        item->DrawImage(&dc);
        EXPECT_EQ(Count(dc.Surface(), RGB(0, 0, 0)), pass == 0 ? 72 : 0) << pass;
    }
    // Selected on screen: the black dots show red.
    item->m_bSelected = 1;
    CRecordingDC screen(12, 12, 32);
    TenthMapping(screen);
    item->m_rect = RECT {0, 0, 120, 120};
    item->DrawImage(&screen);
    EXPECT_EQ(At(screen.Surface(), 2, 5), RGB(255, 0, 0));
    EXPECT_EQ(At(screen.Surface(), 8, 5), RGB(255, 255, 255));
    EXPECT_EQ(Count(screen.Surface(), RGB(255, 0, 0)), 72);
}

TEST(ItemImages, GreyImagesAreScreenedOnScreenAndOnOutput)
{
    // A mid grey 25.40 x 25.40 mm image: 600 x 600 dots.
    auto item = GreyImage({0, 0, 2540, 2540}, 60, 60, 128);
    {
        // On screen at 600 dpi the halftone stretch dithers the grey: black and white, no grey,
        // half of each.
        Flags flags(0, 0);
        CRecordingDC dc(600, 600, 32);
        OutputMapping(dc);
        item->DrawImage(&dc);
        int black = Count(dc.Surface(), RGB(0, 0, 0)), white = Count(dc.Surface(), RGB(255, 255, 255));
        EXPECT_EQ(black + white, 600 * 600);
        EXPECT_EQ(black, 600 * 600 / 2);
    }
    for (int pass : {0, 1}) {
        for (int label : {0, 1}) {
            Flags flags(1, pass, label);
            CRecordingDC dc(600, 600, 1);
            OutputMapping(dc);
            item->DrawImage(&dc);
            if (pass == 0) {
                EXPECT_EQ(Count(dc.Surface(), RGB(0, 0, 0)), 0);
                continue;
            }
            // The program's halftone of the picture at the output's resolution.
            auto stored = std::make_unique<CBitmap>();
            stored->CreateBitmap(60, 60, 1, 32, item->m_pImageBits);
            auto want = CTiff::StretchToDisplay(std::move(stored), 600, 600);
            want = label ? CTiff::HalftoneLabel(std::move(want)) : CTiff::Halftone(std::move(want));
            ASSERT_TRUE(want);
            int differ = 0, black = 0;
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 600; ++x) {
                    bool b = At(dc.Surface(), x, y) == RGB(0, 0, 0);
                    black += b ? 1 : 0;
                    differ += b != (At(*want, x, y) == RGB(0, 0, 0)) ? 1 : 0;
                }
            EXPECT_EQ(differ, 0) << "label " << label;
            EXPECT_GT(black, 0);
        }
    }
}

TEST(ItemImages, AGreyImageIsScreenedWhereItLandsWithTheDotsOfTheWhole)
{
    // 25.40 mm square, 600 x 600 dots, with greys that change across and down. Drawn into a small
    // target over part of it (and past its edges), each pixel is the one the whole drawing has.
    auto item = GreyImage({0, 0, 2540, 2540}, 60, 60, 0);
    for (int i = 0; i < 60 * 60; ++i)
        item->m_pImageBits[i * 4] = item->m_pImageBits[i * 4 + 1] = item->m_pImageBits[i * 4 + 2]
            = BYTE((i % 60) * 3 + (i / 60) * 1);
    struct Road {
        int output, label, bits;
    } roads[] = {{0, 0, 32}, {1, 0, 1}, {1, 1, 1}};
    const POINT origins[] = {{137, 61}, {0, 0}, {3, 2}, {530, 555}, {-40, 287}};
    for (const Road& road : roads) {
        Flags flags(road.output, 1, road.label);
        CRecordingDC whole(600, 600, road.bits);
        OutputMapping(whole);
        item->DrawImage(&whole);
        for (POINT o : origins) {
            CRecordingDC part(101, 83, road.bits);
            OutputMapping(part);
            part.SetViewportOrg(-o.x, -o.y);
            item->DrawImage(&part);
            int differ = 0, white = 0;
            for (int y = 0; y < 83; ++y)
                for (int x = 0; x < 101; ++x) {
                    const bool inside = x + o.x >= 0 && x + o.x < 600 && y + o.y >= 0 && y + o.y < 600;
                    const COLORREF want = inside ? At(whole.Surface(), x + o.x, y + o.y) : RGB(255, 255, 255);
                    differ += At(part.Surface(), x, y) != want;
                    white += want == RGB(255, 255, 255);
                }
            EXPECT_EQ(differ, 0) << "output " << road.output << " label " << road.label << " at " << o.x << ", " << o.y;
            EXPECT_LT(white, 101 * 83) << o.x << ", " << o.y;
        }
    }
}

TEST(ItemImages, ImagesWithoutSizeOrBytesDrawNothing)
{
    struct Case {
        RECT rect;
        int bytesShort;
        BOOL grey;
    } cases[] = {
        {{0, 0, 0, 100}, 0, 0},
        {{0, 100, 100, 0}, 0, 1},
        {{0, 0, 100, 100}, 1, 0},
        {{0, 0, 100, 100}, 4, 1},
    };
    for (const Case& k : cases) {
        auto item
            = k.grey ? GreyImage(k.rect, 8, 8, 0) : MonoImage(k.rect, 8, 8, [](int, int) { return true; });
        item->m_nImageBytes -= k.bytesShort;
        for (int output : {0, 1}) {
            Flags flags(output, 1);
            CRecordingDC dc(20, 20, 32);
            item->DrawImage(&dc);
            EXPECT_TRUE(dc.Records().empty()) << k.grey << " " << k.bytesShort;
            EXPECT_EQ(Count(dc.Surface(), RGB(255, 255, 255)), 400);
        }
    }
}
