// Face drawing and selection trackers through the recording context and on 600-dpi rasters.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AppState.h"
#include "model/DcState.h"
#include "model/FaceBitmaps.h"
#include "model/Stamper.h"
#include "platform/gdi/Gdi.h"

namespace {

// A recording context mapped like the output (600 dpi) or like the screen at 96 dpi and a zoom.
void MapOutput(CDC& dc)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(42333, 42333);
    dc.SetViewportExt(10000, 10000);
}

// 96 pixels per inch at zoom 1: one pixel is 26.46 units.
void MapScreen(CDC& dc, double zoom)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(int(264583 / zoom), int(264583 / zoom));
    dc.SetViewportExt(10000, 10000);
}

// Sets and clears the render flags around one drawing.
struct RenderFlags {
    RenderFlags(int output, int pass, int label, int proof)
    {
        RenderForOutput = output;
        RenderPass = pass;
        RenderLabel = label;
        RenderForProof = proof;
    }
    ~RenderFlags() { RenderForOutput = RenderPass = RenderLabel = RenderForProof = 0; }
};

std::vector<GdiRecord> Of(const CRecordingDC& dc, const char* op) { return dc.RecordsOf(QString::fromLatin1(op)); }

QStringList Texts(const CRecordingDC& dc)
{
    QStringList texts;
    for (const GdiRecord& r : Of(dc, "TextOut"))
        texts << r.text;
    return texts;
}

TEST(FaceBorder, KindAndModelChooseTheFigure)
{
    struct Case {
        const char* model;
        int border;
        const char* op;
    } cases[] = {{"M82", 1, "Ellipse"}, {"M32", 1, "Rectangle"}, {"M82", 2, "RoundRect"}, {"M32", 3, nullptr}};
    for (const Case& c : cases) {
        CStamper face;
        face.m_strModel = QString::fromLatin1(c.model);
        face.m_nWidth = 5400;
        face.m_nHeight = 3401;
        face.m_nBorder = c.border;
        face.m_dBorderLine = 0.75;
        face.m_dBorderWidth = 50.0;
        face.m_dBorderHeight = 30.0;
        CRecordingDC dc;
        MapOutput(dc);
        face.DrawBorder(&dc);
        dc.Rectangle(0, 0, 1, 1);  // what the context holds afterwards
        if (!c.op) {
            EXPECT_EQ(dc.Records().size(), 1u);
            continue;
        }
        ASSERT_EQ(dc.Records().size(), 2u) << c.model << c.border;
        const GdiRecord& figure = dc.Records()[0];
        EXPECT_EQ(figure.op, QString::fromLatin1(c.op));
        EXPECT_EQ(figure.points[0], (POINT{200, 200}));  // (5400 - 5000) / 2, (3401 - 3000) / 2
        EXPECT_EQ(figure.points[1], (POINT{5200, 3200}));
        if (c.border == 2) {
            EXPECT_EQ(figure.points[2], (POINT{400, 400}));
        }
        EXPECT_EQ(figure.pen.elpPenStyle, 0x12006u);
        EXPECT_EQ(figure.pen.elpWidth, 75u);
        EXPECT_EQ(figure.pen.elpColor, RGB(0, 0, 0));
        EXPECT_EQ(figure.brush.lbStyle, BS_NULL);
        const GdiRecord& after = dc.Records()[1];
        EXPECT_EQ(after.pen.elpPenStyle, PS_SOLID);
        EXPECT_EQ(after.brush.lbStyle, BS_SOLID);
    }
}

TEST(FaceGrid, MillimetreLinesLabelsAndOutline)
{
    CStamper face;
    face.m_strModel = QStringLiteral("M32");
    face.m_nWidth = 4600;
    face.m_nHeight = 950;
    const int units = Units;
    Units = 1;
    CRecordingDC dc;
    MapScreen(dc, 1.0);
    face.DrawGrid(&dc, TRUE, TRUE);
    Units = units;

    std::vector<int> fineX, coarseX, coarseY;
    int outline = 0;
    for (const GdiRecord& r : Of(dc, "LineTo")) {
        if (r.pen.elpColor == RGB(240, 240, 240) && r.points[0].y == 0)
            fineX.push_back(r.points[0].x);
        if (r.pen.elpColor == RGB(220, 220, 220)) {
            EXPECT_EQ(r.pen.elpWidth, 0u);
            (r.points[0].y == 0 ? coarseX : coarseY).push_back(r.points[0].y == 0 ? r.points[0].x : r.points[0].y);
        }
        outline += r.pen.elpColor == RGB(128, 128, 128);
    }
    EXPECT_EQ(fineX.size(), 45u);  // 1 .. 45 mm, none on the edges
    EXPECT_EQ(fineX.back(), 4500);
    EXPECT_EQ(coarseX, (std::vector<int>{1000, 2000, 3000, 4000}));
    EXPECT_TRUE(coarseY.empty());  // 9.5 mm high: no 10 mm line
    EXPECT_EQ(outline, 4);
    EXPECT_EQ(Texts(dc), (QStringList{"10", "20", "30", "40", "0", "46", "9"}));
    const auto texts = Of(dc, "TextOut");
    EXPECT_EQ(texts[0].points[0], (POINT{1000, -10}));
    EXPECT_EQ(texts[0].textAlign, TA_BOTTOM | TA_CENTER);
    EXPECT_EQ(texts[0].textColor, RGB(160, 160, 160));
    EXPECT_EQ(texts[0].font.lfFaceName, QStringLiteral("Arial"));
    EXPECT_EQ(texts[4].points[0], (POINT{-15, -10}));
    EXPECT_EQ(texts[4].textAlign, TA_BOTTOM | TA_RIGHT);
    EXPECT_EQ(texts[5].points[0], (POINT{4600, -10}));
    EXPECT_EQ(texts[5].textAlign, TA_BOTTOM | TA_LEFT);
    EXPECT_EQ(texts[6].points[0], (POINT{-15, 950}));
    EXPECT_EQ(texts[6].textAlign, TA_TOP | TA_RIGHT);

    // The context is as it was; labels only come with lines; the outline always.
    dc.ClearRecords();
    dc.TextOut(0, 0, QStringLiteral("x"));
    EXPECT_EQ(dc.Records()[0].textAlign, TA_LEFT | TA_TOP);
    EXPECT_EQ(dc.Records()[0].textColor, RGB(0, 0, 0));
    for (BOOL labels : {FALSE, TRUE}) {
        dc.ClearRecords();
        face.DrawGrid(&dc, FALSE, labels);
        EXPECT_TRUE(Of(dc, "TextOut").empty());
        EXPECT_EQ(Of(dc, "LineTo").size(), 4u);
    }
}

TEST(FaceGrid, InchStepsAndTheLabelsOfTheFace)
{
    CStamper face;
    face.m_nWidth = 4000;
    face.m_nHeight = 2600;
    const int units = Units;
    Units = 2;
    CRecordingDC dc;
    MapScreen(dc, 1.0);
    face.DrawGrid(&dc, TRUE, TRUE);
    Units = units;
    std::vector<int> fineX, coarseX;
    for (const GdiRecord& r : Of(dc, "LineTo")) {
        if (r.points[0].y != 0)
            continue;
        if (r.pen.elpColor == RGB(240, 240, 240))
            fineX.push_back(r.points[0].x);
        if (r.pen.elpColor == RGB(220, 220, 220))
            coarseX.push_back(r.points[0].x);
    }
    ASSERT_EQ(fineX.size(), 15u);  // 254 .. 3810
    EXPECT_EQ(fineX[1], 508);
    EXPECT_EQ(coarseX, (std::vector<int>{2540}));
    EXPECT_EQ(Texts(dc), (QStringList{"1\"", "1\"", "0", "1.57\"", "1.02\""}));
}

TEST(FaceGrid, OutlinesOfRoundAndCapsuleModels)
{
    for (const char* model : {"M82", "MW91", "M32"}) {
        CStamper face;
        face.m_strModel = QString::fromLatin1(model);
        face.m_nWidth = 4600;
        face.m_nHeight = 1150;
        CRecordingDC dc;
        MapOutput(dc);
        face.DrawGrid(&dc, FALSE, FALSE);
        const auto ellipses = Of(dc, "Ellipse");
        const auto capsules = Of(dc, "RoundRect");
        EXPECT_EQ(ellipses.size(), model[1] == '8' ? 1u : 0u) << model;
        EXPECT_EQ(capsules.size(), model[1] == 'W' ? 1u : 0u) << model;
        if (!capsules.empty()) {
            // One device pixel at 600 dpi is 4 units: (0, 0, W + 4, H + 4), corners 1150.
            EXPECT_EQ(capsules[0].points, (std::vector<POINT>{{0, 0}, {4604, 1154}, {1150, 1150}}));
            EXPECT_EQ(capsules[0].brush.lbStyle, BS_NULL);
            EXPECT_EQ(capsules[0].pen.elpColor, RGB(128, 128, 128));
        }
    }
}

TEST(FaceDateArea, WindowAndBoxByRenderTarget)
{
    CStamper face;
    face.m_strModel = QStringLiteral("M32");
    face.m_nWidth = 5400;
    face.m_nHeight = 3400;
    struct Case {
        int output, label, proof;
        COLORREF fill;
        bool box, text;
    } cases[] = {
        {0, 0, 0, RGB(68, 138, 202), false, true},   // screen
        {1, 0, 0, RGB(255, 255, 255), true, false},  // die raster and TIFF export
        {1, 1, 0, RGB(255, 255, 255), false, false}, // index label
        {1, 0, 1, RGB(195, 195, 195), false, false}, // proof page
        {0, 0, 1, RGB(195, 195, 195), false, true},
    };
    for (const Case& c : cases) {
        RenderFlags flags(c.output, 0, c.label, c.proof);
        CRecordingDC dc;
        MapOutput(dc);
        face.DrawDateArea(&dc);
        const auto rects = Of(dc, "Rectangle");
        ASSERT_EQ(rects.size(), c.box ? 2u : 1u);
        EXPECT_EQ(rects[0].points, (std::vector<POINT>{{1200, 900}, {4208, 2508}}));  // + 2 pixels of 4
        EXPECT_EQ(rects[0].pen.elpPenStyle, PS_NULL);
        EXPECT_EQ(rects[0].brush.lbColor, c.fill);
        if (c.box) {
            EXPECT_EQ(rects[1].points, (std::vector<POINT>{{1550, 1250}, {3850, 2150}}));
            EXPECT_EQ(rects[1].brush.lbColor, RGB(0, 0, 0));
            EXPECT_EQ(rects[1].pen.elpPenStyle, PS_NULL);
        }
        const auto texts = Of(dc, "TextOut");
        ASSERT_EQ(texts.size(), c.text ? 1u : 0u);
        if (c.text) {
            EXPECT_EQ(texts[0].text, QStringLiteral("DATE"));
            EXPECT_EQ(texts[0].textColor, RGB(255, 255, 255));
            EXPECT_EQ(texts[0].bkMode, TRANSPARENT);
            EXPECT_EQ(texts[0].textAlign, TA_BOTTOM | TA_CENTER);
            EXPECT_EQ(texts[0].font.lfHeight, -450);
            EXPECT_EQ(texts[0].font.lfCharSet, DEFAULT_CHARSET);
            EXPECT_EQ(texts[0].points[0].x, 2704);
        }
    }

    face.m_strModel = QStringLiteral("M33");
    CRecordingDC dc;
    face.DrawDateArea(&dc);
    EXPECT_TRUE(dc.Records().empty());
}

TEST(FaceDateArea, DieRasterHasAWhiteWindowAndABlackBox)
{
    CStamper face;
    face.m_strModel = QStringLiteral("M32");
    face.m_nWidth = 5400;
    face.m_nHeight = 3400;
    const int w = 1276, h = 804;  // the face at 600 dpi
    CRecordingDC dc(w, h, 1);
    std::fill(dc.Surface().Bits(), dc.Surface().Bits() + dc.Surface().ByteCount(), BYTE(0));  // all black
    MapOutput(dc);
    RenderFlags flags(1, 0, 0, 0);
    face.DrawDateArea(&dc);
    auto white = [&](int x, int y) { return (dc.Surface().Row(y)[x / 8] >> (7 - x % 8)) & 1; };
    // Window 12.00 .. 42.00 mm wide: dots 283 .. 992 (30 mm is 708.7 dots); box 15.50 .. 38.50 mm.
    const int windowLeft = 284, windowRight = 991, windowTop = 213, windowBottom = 591;
    const int boxLeft = 367, boxRight = 908, boxTop = 296, boxBottom = 507;
    EXPECT_FALSE(white(windowLeft - 3, 400));
    EXPECT_FALSE(white(windowRight + 3, 400));
    EXPECT_FALSE(white(640, windowTop - 3));
    EXPECT_FALSE(white(640, windowBottom + 3));
    for (int x : {windowLeft + 1, boxLeft - 2, boxRight + 2, windowRight - 1})
        EXPECT_TRUE(white(x, 400)) << x;
    for (int y : {windowTop + 1, boxTop - 2, boxBottom + 2, windowBottom - 1})
        EXPECT_TRUE(white(640, y)) << y;
    for (int x : {boxLeft + 2, 640, boxRight - 2})
        for (int y : {boxTop + 2, 400, boxBottom - 2})
            EXPECT_FALSE(white(x, y)) << x << "," << y;
    // 23 x 9 mm of black: 543 x 212 dots.
    int blackInRow = 0;
    for (int x = windowLeft; x <= windowRight; ++x)
        blackInRow += !white(x, 400);
    EXPECT_NEAR(blackInRow, 543, 2);
}

// A face of every kind but curved text, with a border; the rectangle is current.
struct DrawnFace {
    CStamper face;
    CItem *line, *image, *text, *box, *reversed, *ellipse;
    DrawnFace()
    {
        face.m_strModel = QStringLiteral("M32");
        face.m_nWidth = 5400;
        face.m_nHeight = 3400;
        face.m_nBorder = 2;
        face.m_dBorderWidth = 54.0;
        face.m_dBorderHeight = 34.0;
        line = Add(kItemLine, RECT{100, 100, 2000, 200}, true);
        image = Add(kItemImage, RECT{300, 300, 700, 700}, false);
        image->m_nImageWidth = image->m_nImageHeight = 16;
        image->AllocImage(32);
        text = Add(kItemText, RECT{1000, 1000, 4000, 2000}, false);
        for (char16_t code : {u'\0', u'A', u'B'}) {
            auto* c = new CChar;
            c->m_nCode = code;
            c->m_strFace = QStringLiteral("Liberation Sans");
            c->m_dSize = 12.0;
            c->m_dLeading = 12.0;
            text->m_chars.AddTail(c);
        }
        box = Add(kItemRectangle, RECT{200, 2000, 1200, 3000}, true);
        reversed = Add(kItemRectangle, RECT{1500, 2000, 2500, 3000}, false);
        reversed->m_nMode = 1;
        ellipse = Add(kItemEllipse, RECT{3000, 2000, 5000, 3000}, true);
        face.m_pCurrent = box;
    }
    CItem* Add(int kind, RECT rect, bool selected)
    {
        auto* item = new CItem;
        item->m_nKind = kind;
        item->m_rect = rect;
        item->m_bSelected = selected;
        face.m_items.AddTail(item);
        return item;
    }
};

// The calls of a drawing, each run of text outs as one.
QStringList Ops(const CRecordingDC& dc)
{
    QStringList ops;
    for (const GdiRecord& r : dc.Records())
        if (r.op != QStringLiteral("TextOut") || ops.isEmpty() || ops.back() != r.op)
            ops << r.op;
    return ops;
}

TEST(FaceDraw, BorderItemsInOrderAndTheCurrentTrackerLast)
{
    DrawnFace f;
    CRecordingDC dc;
    MapScreen(dc, 1.0);
    f.face.Draw(&dc);
    EXPECT_EQ(Ops(dc), (QStringList{
                           "RoundRect",                                       // border
                           "LineTo", "Rectangle", "Rectangle",                // line and its tracker
                           "StretchBlt",                                      // image
                           "TextOut",                                         // text
                           "Rectangle",                                       // current rectangle
                           "Rectangle",                                       // reversed rectangle
                           "Ellipse", "Polyline", "Rectangle", "Rectangle",   // ellipse and tracker
                           "StretchBlt", "StretchBlt",                        // its centre mark
                           "LineTo", "LineTo", "Rectangle", "StretchBlt", "StretchBlt",  // current's
                       }));
    const auto rects = Of(dc, "Rectangle");
    EXPECT_EQ(rects[0].brush.lbColor, RGB(255, 0, 0));  // the line's tracker squares are red
    EXPECT_EQ(rects[2].points[0], (POINT{200, 2000}));
    EXPECT_EQ(rects[3].pen.elpColor, 0xFAFAFAu);        // reversed on screen
    EXPECT_EQ(Of(dc, "LineTo").back().pen.elpPenStyle, PS_DOT);

    // The view draws the date window over the items; no output path draws the grid.
    dc.ClearRecords();
    f.face.DrawDateArea(&dc);
    EXPECT_EQ(Ops(dc), (QStringList{"Rectangle", "TextOut"}));
}

TEST(FaceDraw, OutputPassesAndNoTrackers)
{
    DrawnFace f;
    {
        RenderFlags flags(1, 0, 0, 0);  // pass 0: everything, without trackers
        CRecordingDC dc;
        MapOutput(dc);
        f.face.Draw(&dc);
        EXPECT_EQ(Ops(dc), (QStringList{"RoundRect", "LineTo", "StretchBlt", "TextOut", "Rectangle", "Rectangle", "Ellipse"}));
        EXPECT_EQ(Of(dc, "Rectangle")[1].pen.elpColor, RGB(255, 255, 255));  // reversed: white
    }
    {
        RenderFlags flags(1, 1, 0, 0);  // pass 1: only images and reversed shapes
        CRecordingDC dc;
        MapOutput(dc);
        f.face.Draw(&dc);
        EXPECT_TRUE(Of(dc, "StretchBlt").empty());  // a 1-bit image applies its own rule: not in pass 1
        EXPECT_EQ(Ops(dc), (QStringList{"Rectangle"}));
        EXPECT_EQ(Of(dc, "Rectangle")[0].points[0], (POINT{1500, 2000}));
        f.line->m_nMode = 1;
        dc.ClearRecords();
        f.face.Draw(&dc);
        EXPECT_EQ(Ops(dc), (QStringList{"LineTo", "Rectangle"}));
    }
    // On screen the pass does not matter.
    RenderPass = 1;
    CRecordingDC dc;
    MapScreen(dc, 1.0);
    f.face.Draw(&dc);
    RenderPass = 0;
    EXPECT_EQ(Ops(dc).first(), QStringLiteral("RoundRect"));
    EXPECT_TRUE(Ops(dc).contains(QStringLiteral("TextOut")));
}

TEST(FaceDraw, CurvedTextIsLeftOutOfOutputPassOne)
{
    // Curved text laid out forwards and backwards, plain and reversed: drawn in pass 0 only.
    struct Case {
        int mode;
        BOOL fill;
    } cases[] = {{0, FALSE}, {1, FALSE}, {0, TRUE}, {1, TRUE}};
    for (const Case& c : cases) {
        CStamper face;
        face.m_nWidth = 5400;
        face.m_nHeight = 3400;
        auto* curved = new CItem;
        curved->m_nKind = kItemCurvedText;
        curved->m_rect = RECT {500, 500, 4500, 3000};
        curved->m_dStartAngle = 0;
        curved->m_dEndAngle = 180;
        curved->m_nMode = c.mode;
        curved->m_bFill = c.fill;
        for (char16_t code : {u'\0', u'A', u'B'}) {
            auto* ch = new CChar;
            ch->m_nCode = code;
            ch->m_strFace = QStringLiteral("Liberation Sans");
            ch->m_dSize = 12.0;
            curved->m_chars.AddTail(ch);
        }
        face.m_items.AddTail(curved);
        for (int pass : {0, 1}) {
            RenderFlags flags(1, pass, 0, 0);
            CRecordingDC dc;
            MapOutput(dc);
            face.Draw(&dc);
            EXPECT_EQ(Of(dc, "TextOut").size(), pass ? 0u : 2u) << "mode " << c.mode << " fill " << c.fill << " pass " << pass;
        }
    }
}

struct TrackerCase {
    const char* name;
    int kind;
    BOOL autoSize;
    int layout;
    bool caret;
    int squares;  // Rectangle calls
    COLORREF outline, fill;
};

class Tracker : public ::testing::TestWithParam<TrackerCase> {};

TEST_P(Tracker, TextTrackerByState)
{
    const TrackerCase& c = GetParam();
    CItem item;
    item.m_nKind = c.kind;
    item.m_rect = RECT{1000, 1000, 3000, 2000};
    item.m_bAutoSize = c.autoSize;
    item.m_nLayout = c.layout;
    item.m_bSelected = !c.caret;
    auto* marker = new CChar;
    item.m_chars.AddTail(marker);
    if (c.caret)
        item.m_pCaret = marker;
    CRecordingDC dc;
    MapScreen(dc, 1.0);
    item.DrawTracker(&dc);
    const auto lines = Of(dc, "Polyline");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.elpPenStyle & PS_TYPE_MASK, PS_GEOMETRIC);
    EXPECT_EQ(lines[0].pen.elpBrushStyle, BS_PATTERN);
    EXPECT_EQ(lines[0].bkMode, TRANSPARENT);
    const SIZE a = PixelsToLogical(&dc, 3);
    EXPECT_EQ(lines[0].pen.elpWidth, DWORD(a.cx));
    EXPECT_EQ(lines[0].points.front(), (POINT{1000 - a.cx, 1000 - a.cy}));
    EXPECT_EQ(lines[0].points.size(), 5u);
    EXPECT_EQ(lines[1].points, (std::vector<POINT>{{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 2000}, {1000, 1000}}));
    EXPECT_EQ(lines[1].pen.elpColor, c.outline);
    const auto squares = Of(dc, "Rectangle");
    ASSERT_EQ(int(squares.size()), c.squares);
    for (const GdiRecord& s : squares) {
        EXPECT_EQ(s.brush.lbColor, c.fill);
        EXPECT_EQ(s.pen.elpColor, c.outline);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Tracker,
    ::testing::Values(TrackerCase{"ManualSize", kItemText, FALSE, 1, false, 6, RGB(0, 0, 255), RGB(255, 255, 255)},
                      TrackerCase{"AutoSize", kItemText, TRUE, 1, false, 8, RGB(0, 0, 255), RGB(64, 64, 255)},
                      TrackerCase{"FreeLayout", kItemText, FALSE, 0, false, 8, RGB(255, 0, 255), RGB(255, 255, 255)},
                      TrackerCase{"BeingEdited", kItemText, TRUE, 1, true, 0, RGB(0, 0, 255), 0}),
    [](const ::testing::TestParamInfo<TrackerCase>& info) { return std::string(info.param.name); });

// The device size of a recorded figure.
SIZE DeviceSize(const CDC& dc, const GdiRecord& r)
{
    RECT box{r.points[0].x, r.points[0].y, r.points[1].x, r.points[1].y};
    dc.LPtoDP(&box);
    return SIZE{box.right - box.left, box.bottom - box.top};
}

TEST(Trackers, HandlesKeepTheirScreenSizeAtEveryZoom)
{
    CItem item;
    item.m_nKind = kItemText;
    item.m_rect = RECT{1000, 1000, 3000, 2000};
    item.m_bSelected = TRUE;
    item.m_chars.AddTail(new CChar);
    for (double zoom : {0.25, 1.0, 4.0}) {
        CRecordingDC dc;
        MapScreen(dc, zoom);
        item.DrawTracker(&dc);
        const auto squares = Of(dc, "Rectangle");
        ASSERT_FALSE(squares.empty());
        for (const GdiRecord& s : squares)
            EXPECT_NEAR(DeviceSize(dc, s).cx, 7, 1) << zoom;  // a + e = 3 + 4 pixels
    }

    CItem line;
    line.m_nKind = kItemLine;
    line.m_rect = RECT{100, 200, 3000, 2500};
    line.m_bSelected = TRUE;
    for (double zoom : {0.25, 4.0}) {
        CRecordingDC dc;
        MapScreen(dc, zoom);
        line.DrawTracker(&dc);
        const auto squares = Of(dc, "Rectangle");
        ASSERT_EQ(squares.size(), 2u);
        EXPECT_NEAR(DeviceSize(dc, squares[0]).cx, 5, 1) << zoom;  // 2 + 3 pixels
        EXPECT_EQ(squares[0].brush.lbColor, RGB(255, 0, 0));
        EXPECT_EQ(squares[0].pen.elpColor, RGB(255, 0, 0));
        const SIZE a = PixelsToLogical(&dc, 2);
        EXPECT_EQ(squares[1].points[0], (POINT{3000 - a.cx, 2500 - a.cy}));
    }
}

TEST(Trackers, WhoGetsOneAndNothingOnOutput)
{
    for (int kind : {kItemText, kItemLine, kItemRectangle, kItemImage}) {
        CItem item;
        item.m_nKind = kind;
        item.m_rect = RECT{1000, 1000, 3000, 2000};
        if (kind == kItemText)
            item.m_chars.AddTail(new CChar);
        CRecordingDC dc;
        MapScreen(dc, 1.0);
        item.DrawTracker(&dc);
        EXPECT_TRUE(dc.Records().empty()) << kind;  // not selected
        item.m_bSelected = TRUE;
        {
            RenderFlags flags(1, 0, 0, 0);
            item.DrawTracker(&dc);
            EXPECT_TRUE(dc.Records().empty()) << kind;
        }
        item.DrawTracker(&dc);
        EXPECT_FALSE(dc.Records().empty()) << kind;
        // The context is left as it was.
        dc.ClearRecords();
        dc.Rectangle(0, 0, 1, 1);
        EXPECT_EQ(dc.Records()[0].pen.elpPenStyle, PS_SOLID);
        EXPECT_EQ(dc.Records()[0].pen.elpColor, RGB(0, 0, 0));
        EXPECT_EQ(dc.Records()[0].brush.lbColor, RGB(255, 255, 255));
        EXPECT_EQ(dc.Records()[0].bkMode, OPAQUE);
        EXPECT_EQ(dc.Records()[0].textColor, RGB(0, 0, 0));
    }
}

TEST(Trackers, RectangleGuidesRadiusHandleAndCentreMark)
{
    CItem box;
    box.m_nKind = kItemRectangle;
    box.m_rect = RECT{20, 30, 121, 91};
    box.m_dRadiusX = 0.157;
    box.m_dRadiusY = 0.2;
    box.m_bSelected = TRUE;
    CRecordingDC dc(160, 120, 32);  // one unit per pixel
    box.DrawTracker(&dc);
    const auto guides = Of(dc, "LineTo");
    ASSERT_EQ(guides.size(), 2u);
    EXPECT_EQ(guides[0].points, (std::vector<POINT>{{35, 30}, {35, 50}}));  // R = (20 + 15, 30 + 20)
    EXPECT_EQ(guides[1].points, (std::vector<POINT>{{20, 50}, {35, 50}}));
    EXPECT_EQ(guides[0].pen.elpPenStyle, PS_DOT);
    EXPECT_EQ(guides[0].pen.elpColor, RGB(196, 196, 196));
    EXPECT_EQ(guides[0].bkMode, TRANSPARENT);
    const auto squares = Of(dc, "Rectangle");
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_EQ(squares[0].points, (std::vector<POINT>{{33, 48}, {38, 53}}));
    EXPECT_EQ(squares[0].brush.lbColor, RGB(0, 255, 0));
    EXPECT_EQ(squares[0].pen.elpColor, RGB(0, 0, 0));
    const auto blits = Of(dc, "StretchBlt");
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0].rop, MERGEPAINT);
    EXPECT_EQ(blits[0].textColor, RGB(0, 0, 0));
    EXPECT_EQ(blits[1].rop, SRCAND);
    EXPECT_EQ(blits[1].textColor, RGB(255, 0, 0));
    EXPECT_EQ(blits[1].points, (std::vector<POINT>{{64, 54}, {13, 13}}));  // centre (70, 60)

    // The mark's black pixels come out red, its white ones leave the face white.
    auto mark = LoadFaceBitmap(kBitmapCentreMark);
    const CBitmap& out = dc.Surface();
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 13; ++x) {
            const bool black = !((mark->Row(y)[x / 8] >> (7 - x % 8)) & 1);
            const BYTE* p = out.Row(54 + y) + (64 + x) * 4;
            const COLORREF seen = RGB(p[2], p[1], p[0]);
            EXPECT_EQ(seen, black ? RGB(255, 0, 0) : RGB(255, 255, 255)) << x << "," << y;
        }
    }
    int blackCount = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            blackCount += !((mark->Row(y)[x / 8] >> (7 - x % 8)) & 1);
    EXPECT_EQ(blackCount, 1 + 3 + 5 + 1 + 3 + 7 + 13 + 7 + 3 + 1 + 5 + 3 + 1);
}

TEST(Trackers, CurvedTextAndEllipseArcs)
{
    CItem curved;
    curved.m_nKind = kItemCurvedText;
    curved.m_rect = RECT{1000, 1000, 3000, 2000};
    curved.m_dStartAngle = 0;
    curved.m_dEndAngle = 180;
    auto* marker = new CChar;
    marker->m_rcCaret = RECT{1100, 1400, 1150, 1300};
    curved.m_chars.AddTail(marker);
    curved.m_pCaret = marker;

    // Being edited: the guide ellipse and the centre mark only.
    CRecordingDC dc;
    MapScreen(dc, 1.0);
    curved.DrawTracker(&dc);
    QStringList ops;
    for (const GdiRecord& r : dc.Records())
        ops << r.op;
    EXPECT_EQ(ops, (QStringList{"Ellipse", "StretchBlt", "StretchBlt"}));
    EXPECT_EQ(dc.Records()[0].pen.elpColor, RGB(196, 196, 255));
    EXPECT_EQ(dc.Records()[0].brush.lbStyle, BS_NULL);

    // Selected: the dotted box, the line from the arc's start to the caret point, three green and
    // four white squares.
    for (int mode : {0, 1}) {
        curved.m_nMode = mode;
        curved.m_bSelected = TRUE;
        dc.ClearRecords();
        curved.DrawTracker(&dc);
        ops.clear();
        for (const GdiRecord& r : dc.Records())
            ops << r.op;
        EXPECT_EQ(ops, (QStringList{"Ellipse", "Rectangle", "LineTo", "Rectangle", "Rectangle", "Rectangle",
                                    "Rectangle", "Rectangle", "Rectangle", "Rectangle", "StretchBlt", "StretchBlt"}));
        const GdiRecord& box = dc.Records()[1];
        EXPECT_EQ(box.pen.elpPenStyle, PS_DOT);
        EXPECT_EQ(box.brush.lbStyle, BS_NULL);
        const GdiRecord& line = dc.Records()[2];
        EXPECT_EQ(line.points, (std::vector<POINT>{{mode ? 3000 : 1000, 1500}, {1100, 1400}}));
        const SIZE a = PixelsToLogical(&dc, 2);
        EXPECT_EQ(dc.Records()[5].points[0], (POINT{1100 - a.cx, 1400 - a.cy}));
        EXPECT_EQ(dc.Records()[5].brush.lbColor, RGB(0, 255, 0));
        EXPECT_EQ(dc.Records()[6].brush.lbColor, RGB(255, 255, 255));
        EXPECT_EQ(dc.Records()[6].pen.elpColor, RGB(0, 0, 255));
        EXPECT_EQ(dc.Records()[9].points[0], (POINT{3000 - a.cx, 2000 - a.cy}));
    }

    CItem ellipse;
    ellipse.m_nKind = kItemEllipse;
    ellipse.m_rect = RECT{1000, 1000, 3000, 2000};
    ellipse.m_dStartAngle = 90;
    ellipse.m_dEndAngle = 270;
    ellipse.m_bSelected = TRUE;
    dc.ClearRecords();
    ellipse.DrawTracker(&dc);
    ops.clear();
    for (const GdiRecord& r : dc.Records())
        ops << r.op;
    EXPECT_EQ(ops, (QStringList{"Polyline", "Rectangle", "Rectangle", "StretchBlt", "StretchBlt"}));
    EXPECT_EQ(dc.Records()[0].pen.elpPenStyle, PS_DOT);
    EXPECT_EQ(dc.Records()[0].pen.elpColor, RGB(255, 0, 0));
    const SIZE a = PixelsToLogical(&dc, 2);
    EXPECT_EQ(dc.Records()[1].points[0], (POINT{2000 - a.cx, 1000 - a.cy}));
    EXPECT_EQ(dc.Records()[2].points[0], (POINT{2000 - a.cx, 2000 - a.cy}));
    EXPECT_EQ(dc.Records()[2].brush.lbColor, RGB(0, 255, 0));
}

TEST(Trackers, ImageOutlineAndTheTextFrameBitmap)
{
    CItem image;
    image.m_nKind = kItemImage;
    image.m_rect = RECT{10, 20, 300, 400};
    image.m_bSelected = TRUE;
    CRecordingDC dc;
    image.DrawTracker(&dc);
    ASSERT_EQ(dc.Records().size(), 1u);
    EXPECT_EQ(dc.Records()[0].op, QStringLiteral("Polyline"));
    EXPECT_EQ(dc.Records()[0].pen.elpColor, RGB(255, 0, 0));
    EXPECT_EQ(dc.Records()[0].points.size(), 5u);

    auto hatch = LoadFaceBitmap(kBitmapTextFrame);
    ASSERT_EQ(hatch->BitsPixel(), 32);
    for (int y = 0; y < 8; ++y) {
        int grey = 0;
        for (int x = 0; x < 8; ++x)
            grey += hatch->Row(y)[x * 4] == 192;
        EXPECT_EQ(grey, 2) << y;
        EXPECT_EQ(hatch->Row(y)[((8 - y) % 4) * 4], 192) << y;  // one pixel further left each row
    }
}

}  // namespace
