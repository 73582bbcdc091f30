// Hit tests, handle codes, moves with snapping and handle drags.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FaceFixtures.h"
#include "model/Stamper.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr int kTol = 20;

// The view's mouse-down: the anchor and a copy of every selected item as its drag origin.
void Press(CStamper& face, POINT at)
{
    face.m_ptAnchor = at;
    for (CItem* item : face.m_items) {
        item->m_pDragOrigin = std::make_unique<CItem>();
        CopyItem(*item, *item->m_pDragOrigin);
    }
}

TEST(HitItem, LinesRectanglesAndTextByTheirOutlines)
{
    CItem line;
    line.m_nKind = kItemLine;
    line.m_dThickness = 0.2;  // half = 10: hit below 10 from the axis
    struct LineCase {
        RECT ends;
        int x, y;
        bool hit;
    } lines[] = {
        {{1000, 1000, 2000, 1000}, 1500, 1009, true},  {{1000, 1000, 2000, 1000}, 1500, 1010, false},
        {{1000, 1000, 2000, 1000}, 1500, 991, true},   {{1000, 1000, 2000, 1000}, 1000, 1000, false},
        {{1000, 1000, 2000, 1000}, 2000, 1000, false}, {{1000, 1000, 2000, 1000}, 1001, 1000, true},
        {{2000, 1000, 1000, 1000}, 1500, 1000, true},  // drawn right to left
        {{1000, 1000, 1000, 2000}, 1009, 1500, true},  {{1000, 1000, 1000, 2000}, 1010, 1500, false},
        {{1000, 1000, 1000, 2000}, 1000, 2000, false},
        {{1000, 1000, 3000, 2000}, 2000, 1500, true},  {{1000, 1000, 3000, 2000}, 2000, 1509, true},
        {{1000, 1000, 3000, 2000}, 2000, 1510, false}, {{1000, 1000, 3000, 2000}, 1000, 1000, false},
        {{1000, 1000, 1001, 900000}, 1000000, 5000, false},  // far off a steep line
    };
    for (const LineCase& c : lines) {
        line.m_rect = c.ends;
        EXPECT_EQ(line.HitTest(c.x, c.y, kTol), c.hit) << c.ends.right << "," << c.ends.bottom << " " << c.x << "," << c.y;
    }

    CItem box;
    box.m_nKind = kItemRectangle;
    box.m_rect = RECT{0, 0, 1000, 1000};
    box.m_dThickness = 0.5;
    struct BoxCase {
        BOOL fill;
        int x, y;
        bool hit;
    } boxes[] = {
        {FALSE, 49, 500, true}, {FALSE, 50, 500, false}, {FALSE, 949, 500, false}, {FALSE, 950, 500, true},
        {FALSE, 999, 500, true}, {FALSE, 1000, 500, false}, {FALSE, 500, 999, true}, {FALSE, 500, -1, false},
        {TRUE, 500, 500, true},  {TRUE, 999, 999, true},   {TRUE, 1000, 999, false},
    };
    for (const BoxCase& c : boxes) {
        box.m_bFill = c.fill;
        EXPECT_EQ(box.HitTest(c.x, c.y, kTol), c.hit) << c.fill << " " << c.x << "," << c.y;
    }

    CItem text;
    text.m_nKind = kItemText;
    text.m_rect = RECT{0, 0, 1000, 1000};
    EXPECT_TRUE(text.HitTest(-20, -20, kTol));
    EXPECT_TRUE(text.HitTest(1019, 1019, kTol));
    EXPECT_FALSE(text.HitTest(1020, 500, kTol));
    EXPECT_FALSE(text.HitTestText(1000, 500, 0));

    CItem image;
    image.m_nKind = kItemImage;
    image.m_rect = RECT{0, 0, 1000, 1000};
    EXPECT_TRUE(image.HitTest(0, 999, kTol));
    EXPECT_FALSE(image.HitTest(1000, 0, kTol));
}

TEST(HitItem, EllipsesAndCurvedTextByRingAndArc)
{
    CItem ellipse;
    ellipse.m_nKind = kItemEllipse;
    ellipse.m_rect = RECT{0, 0, 2000, 2000};
    ellipse.m_dThickness = 0.5;
    ellipse.m_dStartAngle = 45;
    ellipse.m_dEndAngle = 135;
    struct Case {
        int direction;
        BOOL fill;
        int x, y;
        bool hit;
    } cases[] = {
        {1, FALSE, 1000, 20, true},     // 90 degrees, on the outline band
        {1, FALSE, 1980, 1000, false},  // 180 degrees: off the arc
        {2, FALSE, 1000, 20, false},
        {2, FALSE, 1980, 1000, true},
        {1, FALSE, 1000, 60, false},    // inside the band
        {1, FALSE, 1000, -1, false},    // outside the ellipse
        {1, TRUE, 1000, 60, true},      // filled: anywhere inside on the arc
        {1, TRUE, 1000, 1000, false},   // the centre counts as 0 degrees
        {2, TRUE, 1000, 1000, true},
        // Filled with dots (10), or 0 from a file: hit where the pie is drawn, as direction 1.
        {10, TRUE, 1000, 60, true},
        {10, TRUE, 1980, 1000, false},
        {0, FALSE, 1000, 20, true},
        {0, FALSE, 1980, 1000, false},
    };
    for (const Case& c : cases) {
        ellipse.m_nArcDir = c.direction;
        ellipse.m_bFill = c.fill;
        EXPECT_EQ(ellipse.HitTest(c.x, c.y, kTol), c.hit) << c.direction << " " << c.x << "," << c.y;
    }
    ellipse.m_dEndAngle = 45;  // the whole ellipse
    ellipse.m_bFill = FALSE;
    EXPECT_TRUE(ellipse.HitTest(1980, 1000, kTol));
    ellipse.m_dStartAngle = 300;  // start above end: the arc runs through 0
    ellipse.m_dEndAngle = 60;
    ellipse.m_nArcDir = 1;
    EXPECT_TRUE(ellipse.HitTest(20, 1000, kTol));
    EXPECT_FALSE(ellipse.HitTest(1980, 1000, kTol));

    // Curved text on the upper half of a 40 x 20 mm ellipse, 10 pt (a ring 352 wide).
    CItem curved;
    curved.m_nKind = kItemCurvedText;
    curved.m_rect = RECT{0, 0, 4000, 2000};
    curved.m_dStartAngle = 0;
    curved.m_dEndAngle = 180;
    auto* marker = new CChar;
    marker->m_dSize = 8.0;
    curved.m_chars.AddTail(marker);
    auto* a = new CChar;
    a->m_nCode = 'A';
    a->m_dSize = 10.0;
    curved.m_chars.AddTail(a);
    struct Ring {
        int direction, x, y;
        bool hit;
    } rings[] = {
        {1, 2000, -100, true}, {1, 2000, -352, true}, {1, 2000, -353, false}, {1, 2000, 100, false},
        {1, 2000, 2100, false},  // below: off the arc
        {2, 2000, 100, false},   // inside, but the arc of direction 2 is the lower half
        {2, 2000, 1900, true},   {2, 2000, 1648, true}, {2, 2000, 1647, false}, {2, 2000, 2100, false},
        // Direction 0 from a file is drawn outside the ellipse, over the top, as 1.
        {0, 2000, -100, true},   {0, 2000, 100, false}, {0, 2000, 2100, false},
    };
    for (const Ring& r : rings) {
        curved.m_nArcDir = r.direction;
        EXPECT_EQ(curved.HitTest(r.x, r.y, kTol), r.hit) << r.direction << " " << r.x << "," << r.y;
    }
    // An empty text rings with the start marker's size.
    curved.m_chars.Delete(a);
    curved.m_nArcDir = 1;
    EXPECT_TRUE(curved.HitTest(2000, -282, kTol));
    EXPECT_FALSE(curved.HitTest(2000, -283, kTol));
}

TEST(HitHandles, CodesOfEachKind)
{
    struct Case {
        int kind;
        int x, y;
        int code;
    } cases[] = {
        // Rectangle (1000, 1000, 3000, 2000), corner radii 0.5 mm.
        {kItemRectangle, 1050, 1050, 21},
        {kItemRectangle, 1000, 1500, 11}, {kItemRectangle, 3000, 1500, 13},
        {kItemRectangle, 2000, 1000, 12}, {kItemRectangle, 2000, 2000, 14},
        {kItemRectangle, 1000, 1000, 15}, {kItemRectangle, 3000, 1000, 16},
        {kItemRectangle, 1000, 2000, 17}, {kItemRectangle, 3000, 2000, 18},
        {kItemRectangle, 3019, 2019, 18}, {kItemRectangle, 3020, 2000, 0},  // the square's far edges
        {kItemRectangle, 980, 1500, 11},  {kItemRectangle, 1000, 1019, 15},
        {kItemRectangle, 2000, 1500, 10}, {kItemRectangle, 1600, 1500, 0},
        // Image: the same sides and corners, then anywhere inside to move.
        {kItemImage, 1050, 1050, 10},     {kItemImage, 1600, 1500, 10},
        {kItemImage, 3000, 1500, 13},     {kItemImage, 3000, 2000, 18},
        {kItemImage, 3020, 1500, 0},
        // Line from (1000, 1000) to (3000, 2000), 0.2 mm.
        {kItemLine, 1000, 1000, 19},      {kItemLine, 3019, 2000, 20},
        {kItemLine, 2000, 1500, 10},      {kItemLine, 2000, 1600, 0},
        // Text box (1000, 1000, 3000, 2000), Manual size: squares in the middles of left and right.
        {kItemText, 1000, 1500, 11},      {kItemText, 3000, 1500, 13},
        {kItemText, 2000, 1000, 10},      {kItemText, 2000, 2000, 10},  // no top and bottom handles
        {kItemText, 1000, 1000, 15},      {kItemText, 3000, 2000, 18},
        {kItemText, 1000, 1200, 10},      {kItemText, 1500, 1500, 1},
        {kItemText, 3030, 1500, 0},
    };
    for (const Case& c : cases) {
        CStamper face;
        CItem* item = AddItem(face, c.kind, RECT{1000, 1000, 3000, 2000});
        item->m_dRadiusX = item->m_dRadiusY = 0.5;
        item->m_dThickness = 0.2;
        face.m_pCurrent = item;
        EXPECT_EQ(face.HitTestHandles(c.x, c.y, kTol), c.code) << c.kind << " " << c.x << "," << c.y;
    }
}

TEST(HitHandles, ArcHandlesOfEllipsesAndCurvedText)
{
    CStamper face;
    CItem* ellipse = AddItem(face, kItemEllipse, RECT{1000, 1000, 3000, 2000});
    ellipse->m_dStartAngle = 45;
    ellipse->m_dEndAngle = 135;
    face.m_pCurrent = ellipse;
    double sx, sy, ex, ey;
    CItem::GetEllipsePointAtAngle(ellipse->m_rect, 45, sx, sy);
    CItem::GetEllipsePointAtAngle(ellipse->m_rect, 135, ex, ey);
    EXPECT_EQ(face.HitTestHandles(int(sx) + 19, int(sy) - 20, kTol), 22);
    EXPECT_EQ(face.HitTestHandles(int(ex), int(ey), kTol), 23);
    EXPECT_EQ(face.HitTestHandles(1000, 1500, kTol), 11);
    EXPECT_EQ(face.HitTestHandles(3000, 2000, kTol), 18);
    EXPECT_EQ(face.HitTestHandles(2000, 1500, kTol), 10);
    EXPECT_EQ(face.HitTestHandles(1500, 1500, kTol), 0);

    CStamper text;
    CItem* curved = AddItem(text, kItemCurvedText, RECT{1000, 1000, 3000, 2000});
    curved->m_dStartAngle = 0;
    curved->m_dEndAngle = 180;
    curved->m_chars.GetHead()->m_rcCaret = RECT{1100, 1300, 1200, 1400};
    text.m_pCurrent = curved;
    EXPECT_EQ(text.HitTestHandles(1000, 1500, kTol), 22);  // 0 degrees: the left end
    EXPECT_EQ(text.HitTestHandles(3000, 1500, kTol), 23);
    EXPECT_EQ(text.HitTestHandles(1110, 1290, kTol), 24);
    EXPECT_EQ(text.HitTestHandles(2000, 1000, kTol), 12);
    EXPECT_EQ(text.HitTestHandles(3000, 1000, kTol), 16);
    EXPECT_EQ(text.HitTestHandles(2000, 1500, kTol), 10);
    EXPECT_EQ(text.HitTestHandles(2000, 900, kTol), 1);  // on the ring above the ellipse
    EXPECT_EQ(text.HitTestHandles(2000, 1200, kTol), 0);

    // Being edited: no handles, the centre to move and the ring to type.
    curved->m_bSelected = FALSE;
    curved->m_pCaret = curved->m_chars.GetHead();
    EXPECT_EQ(text.HitTestHandles(1110, 1290, kTol), 0);
    EXPECT_EQ(text.HitTestHandles(2000, 1500, kTol), 10);
    EXPECT_EQ(text.HitTestHandles(2000, 900, kTol), 1);
    EXPECT_TRUE(text.HitTestText(2000, 900));
    EXPECT_FALSE(text.HitTestText(2000, 1200));
}

TEST(HitHandles, TextBoxesBySizeModeAndSelection)
{
    CStamper face;
    CItem* text = AddItem(face, kItemText, RECT{1000, 1000, 3000, 2000});
    face.m_pCurrent = text;
    text->m_bAutoSize = TRUE;
    EXPECT_EQ(face.HitTestHandles(2000, 1000, kTol), 12);
    EXPECT_EQ(face.HitTestHandles(2000, 2000, kTol), 14);
    text->m_bAutoSize = FALSE;
    text->m_nLayout = 0;  // free layout
    EXPECT_EQ(face.HitTestHandles(2000, 1000, kTol), 12);
    text->m_nLayout = 1;

    // A second selected item: no sizing, so the body is not for typing and corners are frame.
    CItem* other = AddItem(face, kItemImage, RECT{8000, 8000, 9000, 9000});
    EXPECT_EQ(face.HitTestHandles(1500, 1500, kTol), 0);
    EXPECT_EQ(face.HitTestHandles(1000, 1500, kTol), 10);
    EXPECT_EQ(face.HitTestHandles(8500, 8500, kTol), 10);

    // Being edited, nothing selected: frame and body, no handles.
    other->m_bSelected = FALSE;
    text->m_bSelected = FALSE;
    text->m_pCaret = text->m_chars.GetHead();
    EXPECT_EQ(face.HitTestHandles(1500, 1500, kTol), 1);
    EXPECT_EQ(face.HitTestHandles(1000, 1500, kTol), 10);
    EXPECT_EQ(face.HitTestHandles(985, 985, kTol), 0);  // a selected box would give 15 here
    EXPECT_EQ(face.HitTestHandles(8500, 8500, kTol), 0);  // unselected items never answer

    face.m_pCurrent = nullptr;
    EXPECT_EQ(face.HitTestHandles(1500, 1500, kTol), 0);
}

TEST(HitHandles, TheItemLowerInTheListAnswersFirst)
{
    for (bool textFirst : {true, false}) {
        CStamper face;
        auto addText = [&] {
            CItem* t = AddItem(face, kItemText, RECT{0, 0, 3000, 3000}, false);
            t->m_pCaret = t->m_chars.GetHead();
            return t;
        };
        auto addBox = [&] { return AddItem(face, kItemRectangle, RECT{1000, 1000, 2000, 2000}); };
        CItem* first = textFirst ? addText() : addBox();
        textFirst ? addBox() : addText();
        face.m_pCurrent = first;
        // (2000, 2000) is the box's bottom-right corner and lies in the text's body.
        EXPECT_EQ(face.HitTestHandles(2000, 2000, kTol), textFirst ? 1 : 18);
    }

    CStamper face;
    AddItem(face, kItemText, RECT{0, 0, 3000, 3000}, false);
    face.m_pCurrent = AddItem(face, kItemRectangle, RECT{1000, 1000, 2000, 2000});
    EXPECT_EQ(face.HitTestText(1500, 1500), TRUE);
    EXPECT_EQ(face.HitTestText(3000, 1500), FALSE);
}

TEST(FaceMove, OneItemSnapsToTheFaceEdgesSeveralNever)
{
    struct Case {
        int dx, dy;
        RECT expected;
    } cases[] = {
        {-976, 0, {0, 1000, 1000, 1500}},       // left 0.24 mm from the edge
        {-975, 0, {25, 1000, 1025, 1500}},      // 0.25 mm: no snap
        {-1024, 0, {0, 1000, 1000, 1500}},      // 0.24 mm outside
        {7976, 0, {9000, 1000, 10000, 1500}},   // right 0.24 mm short of the face width
        {7975, 0, {8975, 1000, 9975, 1500}},
        {8024, 0, {9000, 1000, 10000, 1500}},
        {0, -976, {1000, 0, 2000, 500}},
        {0, 3476, {1000, 4500, 2000, 5000}},    // bottom on the face height
        {-990, 3490, {0, 4500, 1000, 5000}},
        {300, 200, {1300, 1200, 2300, 1700}},
    };
    for (const Case& c : cases) {
        CStamper face;
        face.m_nWidth = 10000;
        face.m_nHeight = 5000;
        CItem* item = AddItem(face, kItemRectangle, RECT{1000, 1000, 2000, 1500});
        AddItem(face, kItemRectangle, RECT{0, 0, 10, 10}, false);
        Press(face, POINT{5000, 2500});
        face.MoveSelected(5000 + c.dx, 2500 + c.dy);
        EXPECT_EQ(item->m_rect, c.expected) << c.dx << "," << c.dy;
    }

    CStamper face;
    face.m_nWidth = 10000;
    face.m_nHeight = 5000;
    CItem* a = AddItem(face, kItemRectangle, RECT{1000, 1000, 2000, 1500});
    CItem* b = AddItem(face, kItemLine, RECT{3000, 3000, 2500, 2000});
    Press(face, POINT{0, 0});
    face.MoveSelected(-990, -990);
    EXPECT_EQ(a->m_rect, (RECT{10, 10, 1010, 510}));
    EXPECT_EQ(b->m_rect, (RECT{2010, 2010, 1510, 1010}));

    RECT r{24, -24, 9976, 5024};
    face.SnapRect(r, 15);  // left and top only
    EXPECT_EQ(r, (RECT{0, 0, 9976, 5024}));
    face.SnapRect(r, 18);
    EXPECT_EQ(r, (RECT{0, 0, 10000, 5000}));
    r = RECT{25, 25, 9975, 4975};
    for (int handle = 11; handle <= 24; ++handle) {
        RECT same = r;
        face.SnapRect(same, handle);
        EXPECT_EQ(same, r) << handle;
    }
}

struct DragCase {
    const char* name;
    int kind;
    RECT rect;
    BOOL fixAspect;
    bool shift, ctrl;
    int handle;
    POINT from, to;
    RECT expected;
    int code;
};

class HandleDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(HandleDrag, ReshapesTheCurrentItem)
{
    const DragCase& c = GetParam();
    FakeKeys keys;
    keys.shift = c.shift;
    keys.control = c.ctrl;
    CStamper face;
    face.m_nWidth = 10000;
    face.m_nHeight = 5000;
    CItem* item = AddItem(face, c.kind, c.rect);
    item->m_bFixAspect = c.fixAspect;
    face.m_pCurrent = item;
    Press(face, c.from);
    EXPECT_EQ(face.DragHandle(0, c.handle, c.to.x, c.to.y), c.code);
    EXPECT_EQ(item->m_rect, c.expected);
}

constexpr RECT kBox{2000, 1000, 4000, 2000};  // 20 x 10 mm
constexpr RECT kLine{1000, 1000, 2000, 2000};

INSTANTIATE_TEST_SUITE_P(
    Drags, HandleDrag,
    ::testing::Values(
        DragCase{"RightSide", kItemRectangle, kBox, 0, false, false, 13, {4000, 1500}, {5000, 1600}, {2000, 1000, 5000, 2000}, 13},
        DragCase{"SnapsToTheFaceWidth", kItemRectangle, kBox, 0, false, false, 13, {4000, 1500}, {9980, 1500}, {2000, 1000, 10000, 2000}, 13},
        DragCase{"SnapsToZero", kItemRectangle, kBox, 0, false, false, 11, {2000, 1500}, {24, 1500}, {0, 1000, 4000, 2000}, 11},
        DragCase{"NoSnapAt25", kItemRectangle, kBox, 0, false, false, 11, {2000, 1500}, {25, 1500}, {25, 1000, 4000, 2000}, 11},
        DragCase{"LeftFlipsToRight", kItemRectangle, kBox, 0, false, false, 11, {2000, 1500}, {5000, 1500}, {4000, 1000, 5000, 2000}, 13},
        DragCase{"TopFlipsToBottom", kItemEllipse, kBox, 0, false, false, 12, {3000, 1000}, {3000, 2600}, {2000, 2000, 4000, 2600}, 14},
        DragCase{"CornerFlipsDiagonally", kItemRectangle, kBox, 0, false, false, 18, {4000, 2000}, {1000, 500}, {1000, 500, 2000, 1000}, 15},
        DragCase{"CornerFlipsSideways", kItemRectangle, kBox, 0, false, false, 16, {4000, 1000}, {1500, 1200}, {1500, 1200, 2000, 2000}, 15},
        DragCase{"ImageStopsAt1mm", kItemImage, kBox, 1, false, false, 11, {2000, 1500}, {5000, 1500}, {3900, 1475, 4000, 1525}, 11},
        DragCase{"UnfixedImageStopsAt1mm", kItemImage, kBox, 0, false, false, 11, {2000, 1500}, {5000, 1500}, {3900, 1000, 4000, 2000}, 11},
        DragCase{"CtrlStopsAt1mm", kItemRectangle, kBox, 0, false, true, 11, {2000, 1500}, {5000, 1500}, {3900, 1000, 2100, 2000}, 11},
        DragCase{"TextStopsAt1mm", kItemText, kBox, 0, false, false, 13, {4000, 1500}, {1000, 1500}, {2000, 1000, 2100, 2000}, 13},
        DragCase{"TextBottomStopsAt1mm", kItemText, kBox, 0, false, false, 14, {3000, 2000}, {3000, 0}, {2000, 1000, 4000, 1100}, 14},
        DragCase{"ShiftSquare", kItemRectangle, kBox, 0, true, false, 18, {4000, 2000}, {4000, 2000}, {2000, 1000, 4000, 3000}, 18},
        DragCase{"ShiftSquareTaller", kItemRectangle, kBox, 0, true, false, 15, {2000, 1000}, {3500, 0}, {2000, 0, 4000, 2000}, 15},
        DragCase{"CtrlShiftSquareOnTheCentre", kItemRectangle, kBox, 0, true, true, 18, {4000, 2000}, {4000, 2000}, {2000, 500, 4000, 2500}, 18},
        DragCase{"CtrlShiftTallSquareFromTheTop", kItemRectangle, kBox, 0, true, true, 15, {2000, 1000}, {2500, 0}, {1500, 0, 4500, 3000}, 15},
        DragCase{"CtrlShiftTallSquareFromTheBottom", kItemRectangle, kBox, 0, true, true, 18, {4000, 2000}, {3500, 3000}, {1500, 0, 4500, 3000}, 18},
        DragCase{"CtrlMirrors", kItemRectangle, kBox, 0, false, true, 13, {4000, 1500}, {4500, 1500}, {1500, 1000, 4500, 2000}, 13},
        DragCase{"CtrlMirrorsCorner", kItemEllipse, kBox, 0, false, true, 15, {2000, 1000}, {1500, 800}, {1500, 800, 4500, 2200}, 15},
        DragCase{"FixedSide", kItemImage, kBox, 1, false, false, 13, {4000, 1500}, {5000, 1500}, {2000, 750, 5000, 2250}, 13},
        DragCase{"FixedTopOrBottom", kItemImage, kBox, 1, false, false, 14, {3000, 2000}, {3000, 2500}, {1500, 1000, 4500, 2500}, 14},
        DragCase{"FixedCornerBelow", kItemImage, kBox, 1, false, false, 18, {4000, 2000}, {5000, 2000}, {2000, 1000, 5000, 2500}, 18},
        DragCase{"FixedCornerAbove", kItemImage, kBox, 1, false, false, 15, {2000, 1000}, {1000, 1000}, {1000, 500, 4000, 2000}, 15},
        DragCase{"FixedCtrlSide", kItemImage, kBox, 1, false, true, 13, {4000, 1500}, {5000, 1500}, {1000, 500, 5000, 2500}, 13},
        DragCase{"FixedCtrlCorner", kItemImage, kBox, 1, false, true, 18, {4000, 2000}, {5000, 2000}, {1000, 500, 5000, 2500}, 18},
        DragCase{"FixedCtrlTop", kItemImage, kBox, 1, false, true, 12, {3000, 1000}, {3000, 500}, {1000, 500, 5000, 2500}, 12},
        DragCase{"FixedNoFlip", kItemRectangle, kBox, 1, false, false, 11, {2000, 1500}, {5000, 1500}, {3900, 1475, 4000, 1525}, 11},
        DragCase{"LineEnd", kItemLine, kLine, 0, false, false, 20, {2000, 2000}, {3000, 2900}, {1000, 1000, 3000, 2900}, 20},
        DragCase{"LineStart", kItemLine, kLine, 0, false, false, 19, {1000, 1000}, {24, 900}, {24, 900, 2000, 2000}, 19},
        DragCase{"Line45", kItemLine, kLine, 0, true, false, 20, {2000, 2000}, {3000, 2900}, {1000, 1000, 2900, 2900}, 20},
        DragCase{"LineMinus45", kItemLine, kLine, 0, true, false, 20, {2000, 2000}, {-800, 2900}, {1000, 1000, -900, 2900}, 20},
        DragCase{"LineStart45", kItemLine, kLine, 0, true, false, 19, {1000, 1000}, {100, 0}, {0, 0, 2000, 2000}, 19},
        DragCase{"LineHorizontal", kItemLine, kLine, 0, true, false, 20, {2000, 2000}, {3000, 1100}, {1000, 1000, 3000, 1000}, 20},
        DragCase{"LineVertical", kItemLine, kLine, 0, true, false, 20, {2000, 2000}, {1050, 3000}, {1000, 1000, 1000, 3000}, 20},
        DragCase{"LineBetweenSteps", kItemLine, kLine, 0, true, false, 20, {2000, 2000}, {3000, 1600}, {1000, 1000, 3000, 1600}, 20},
        DragCase{"LineOntoTheOtherEnd", kItemLine, kLine, 0, true, false, 20, {2000, 2000}, {1000, 1000}, {1000, 1000, 1000, 1000}, 20}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST(HandleDragging, ContinuesOnTheFlippedHandle)
{
    CStamper face;
    face.m_nWidth = 10000;
    face.m_nHeight = 5000;
    CItem* item = AddItem(face, kItemRectangle, kBox);
    face.m_pCurrent = item;
    Press(face, POINT{2000, 1500});
    int handle = face.DragHandle(0, 11, 5000, 1500);
    ASSERT_EQ(handle, 13);
    handle = face.DragHandle(0, handle, 6000, 1500);
    EXPECT_EQ(handle, 13);
    EXPECT_EQ(item->m_rect, (RECT{4000, 1000, 6000, 2000}));
    handle = face.DragHandle(0, handle, 1000, 1500);  // back across: the left handle again
    EXPECT_EQ(handle, 11);
    EXPECT_EQ(item->m_rect, (RECT{1000, 1000, 4000, 2000}));

    // Without a current item or a drag origin nothing changes.
    item->m_pDragOrigin.reset();
    EXPECT_EQ(face.DragHandle(0, 11, 0, 0), 11);
    EXPECT_EQ(item->m_rect, (RECT{1000, 1000, 4000, 2000}));
    face.m_pCurrent = nullptr;
    EXPECT_EQ(face.DragHandle(0, 13, 0, 0), 13);
}

TEST(HandleDragging, CornerRadiusAndArcAngles)
{
    CStamper face;
    CItem* box = AddItem(face, kItemRectangle, kBox);
    box->m_dRadiusX = box->m_dRadiusY = 0.5;
    face.m_pCurrent = box;
    Press(face, POINT{2050, 1050});
    EXPECT_EQ(face.DragHandle(0, 21, 2150, 1080), 21);
    EXPECT_DOUBLE_EQ(box->m_dRadiusX, 1.5);
    EXPECT_DOUBLE_EQ(box->m_dRadiusY, 0.8);
    face.DragHandle(MK_SHIFT, 21, 2150, 1080);  // Shift: both follow the horizontal drag
    EXPECT_DOUBLE_EQ(box->m_dRadiusY, 1.5);
    face.DragHandle(0, 21, 9000, 9000);  // at most half the width and half the height
    EXPECT_DOUBLE_EQ(box->m_dRadiusX, 10.0);
    EXPECT_DOUBLE_EQ(box->m_dRadiusY, 5.0);
    face.DragHandle(0, 21, 0, 0);
    EXPECT_DOUBLE_EQ(box->m_dRadiusX, 0.0);
    EXPECT_DOUBLE_EQ(box->m_dRadiusY, 0.0);
    EXPECT_EQ(box->m_rect, kBox);

    CItem* ellipse = AddItem(face, kItemEllipse, RECT{0, 0, 2000, 2000});
    face.m_pCurrent = ellipse;
    struct Case {
        int handle;
        UINT flags;
        int x, y;
        double angle;
    } cases[] = {
        {22, 0, 0, -72, 46.9902},  // atan(1072 / 1000), left and above
        {22, MK_SHIFT, 0, -72, 45.0},
        {23, 0, 1500, 500, 135.0},
        {23, 0, 1500, 1500, 225.0},
        {23, 0, 500, 1500, 315.0},
        {22, 0, 1000, 500, 90.0},
        {22, 0, 1000, 1500, 270.0},
        {22, MK_SHIFT, 500, 1000, 45.0},   // on the horizontal axis: unchanged
        {22, 0, 1000, 1000, 45.0},         // the centre: unchanged
        {23, MK_SHIFT, 1866, 500, 145.0},  // 149.9993 truncated to steps of 5
    };
    for (const Case& c : cases) {
        ellipse->m_dStartAngle = ellipse->m_dEndAngle = 45.0;
        Press(face, POINT{0, 0});
        EXPECT_EQ(face.DragHandle(c.flags, c.handle, c.x, c.y), c.handle);
        const double angle = c.handle == 22 ? ellipse->m_dStartAngle : ellipse->m_dEndAngle;
        EXPECT_NEAR(angle, c.angle, 0.0001) << c.x << "," << c.y;
        EXPECT_EQ(ellipse->m_rect, (RECT{0, 0, 2000, 2000}));
    }
}

TEST(HandleDragging, CurvedTextSideFollowsThePoint)
{
    CStamper face;
    CItem* curved = AddItem(face, kItemCurvedText, RECT{0, 0, 4000, 2000});
    face.m_pCurrent = curved;
    Press(face, POINT{2000, -300});
    struct Case {
        int x, y, direction;
    } cases[] = {{2000, 300, 2}, {2000, -1, 1}, {2000, 0, 1}, {3990, 1000, 2}, {4001, 1000, 1}, {2000, 1000, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(face.DragHandle(0, 24, c.x, c.y), 24);
        EXPECT_EQ(curved->m_nArcDir, c.direction) << c.x << "," << c.y;
    }
    EXPECT_EQ(curved->m_rect, (RECT{0, 0, 4000, 2000}));
}

TEST(HandleDragging, FreeLayoutTextScalesItsCharacters)
{
    CStamper face;
    CItem* text = AddItem(face, kItemText, kBox);
    text->m_nLayout = 0;
    auto* c = new CChar;
    c->m_nCode = 'A';
    c->m_dSize = 12.0;
    c->m_dLeading = 14.0;
    c->m_dCharGap = 1.0;
    c->m_dWidthScale = 90.0;
    text->m_chars.AddTail(c);
    face.m_pCurrent = text;
    Press(face, POINT{4000, 2000});
    face.DragHandle(0, 18, 6000, 2500);  // twice as wide, 1.5 times as high
    EXPECT_EQ(text->m_rect, (RECT{2000, 1000, 6000, 2500}));
    EXPECT_DOUBLE_EQ(c->m_dSize, 18.0);
    EXPECT_DOUBLE_EQ(c->m_dLeading, 21.0);
    EXPECT_DOUBLE_EQ(c->m_dWidthScale, 90.0 * 2.0 / 1.5);
    EXPECT_DOUBLE_EQ(c->m_dCharGap, 2.0);
    EXPECT_DOUBLE_EQ(text->m_chars.GetHead()->m_dSize, 15.0);

    // A boxed text keeps its characters.
    text->m_nLayout = 1;
    Press(face, POINT{6000, 2500});
    face.DragHandle(0, 18, 7000, 3000);
    EXPECT_DOUBLE_EQ(c->m_dSize, 18.0);

    // An origin without width leaves them as they are.
    text->m_nLayout = 0;
    text->m_rect = RECT{2000, 1000, 2000, 2000};
    Press(face, POINT{2000, 2000});
    face.DragHandle(0, 18, 3000, 2000);
    EXPECT_DOUBLE_EQ(c->m_dSize, 18.0);
    EXPECT_EQ(text->m_rect, (RECT{2000, 1000, 3000, 2000}));
}

}  // namespace
