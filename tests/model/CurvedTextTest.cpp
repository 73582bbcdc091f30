// Curved text: the ellipse geometry against the ellipse itself, the layout's places, angles and
// rotations in both directions and both text orders, the caret by angle, and the drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "app/AppState.h"
#include "model/Item.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr double kPi = 3.141592654;

struct Flags {
    explicit Flags(int output)
    {
        RenderForOutput = output;
        RenderPass = 0;
    }
    ~Flags() { RenderForOutput = RenderPass = 0; }
};

std::unique_ptr<CItem> Curved(const QString& text, RECT rect, double start = 0, double end = 180, int dir = 1,
    double size = 10)
{
    auto item = std::make_unique<CItem>();
    item->m_nKind = kItemCurvedText;
    item->m_rect = rect;
    item->m_dStartAngle = start;
    item->m_dEndAngle = end;
    item->m_nArcDir = dir;
    auto add = [&](char16_t code) {
        auto c = std::make_unique<CChar>();
        c->m_nCode = code;
        c->m_strFace = QStringLiteral("Arial");
        c->m_dSize = size;
        item->m_chars.AddTail(c.release());
    };
    add(0);
    for (QChar ch : text)
        add(ch.unicode());
    return item;
}

std::vector<CChar*> List(const CItem& item)
{
    std::vector<CChar*> v;
    for (CChar* c : item.m_chars)
        v.push_back(c);
    return v;
}

class Output : public CRecordingDC {
public:
    Output()
        : CRecordingDC(1418, 1418, 1)
    {
        SetMapMode(MM_ANISOTROPIC);
        SetWindowExt(42333, 42333);
        SetViewportExt(10000, 10000);
    }
};

// The length of the ellipse inscribed in r between two parameters (radians, 0 at the right end,
// anticlockwise on paper), by Simpson's rule.
double ArcLength(const RECT& r, double t0, double t1)
{
    const double a = (r.right - r.left) / 2.0, b = (r.bottom - r.top) / 2.0;
    const int n = 200000;
    const double h = (t1 - t0) / n;
    auto f = [&](double t) { return std::sqrt(a * a * std::sin(t) * std::sin(t) + b * b * std::cos(t) * std::cos(t)); };
    double sum = f(t0) + f(t1);
    for (int i = 1; i < n; ++i)
        sum += f(t0 + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

// The difference of two directions in degrees, whatever their turns.
double AngleDiff(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return std::fabs(d);
}

double Radius(const CItem& item, POINT p)
{
    const double cx = (item.m_rect.left + item.m_rect.right) / 2, cy = (item.m_rect.top + item.m_rect.bottom) / 2;
    return std::hypot(p.x - cx, p.y - cy);
}

// The arc length of the circle of item between two angles (degrees, growing).
double CircleArc(const CItem& item, double from, double to)
{
    return (to - from) * (item.m_rect.right - item.m_rect.left) * kPi / 360;
}

// The walk stops at the first 0.05-degree step that reaches its target: on a circle of radius
// 2000 at most 1.75 beyond it.
void ExpectReached(double arc, double target, const std::string& what)
{
    EXPECT_GE(arc, target - 1e-6) << what;
    EXPECT_LE(arc, target + 1.75) << what;
}

}  // namespace

TEST(CurvedGeometry, AngleOfPoint)
{
    CItem item;
    item.m_rect = RECT {0, 0, 2000, 1000};
    struct Case {
        POINT p;
        double angle;
    } cases[] = {
        {{0, 500}, 0},
        {{1000, 0}, 90},
        {{2000, 500}, 180},
        {{1000, 1000}, 270},
        {{500, 0}, 45},
        {{1500, 0}, 135},
        {{1500, 1000}, 225},
        {{500, 1000}, 315},
        {{1000, 500}, 0},  // the centre
        {{0, 500 - 289}, std::atan(289.0 / 1000) * 57.29577950560105},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(item.GetAngleOfPoint(k.p), k.angle, 1e-7) << k.p.x << "," << k.p.y;
}

TEST(CurvedGeometry, PathLengthAgreesWithTheEllipse)
{
    CItem circle;
    circle.m_rect = RECT {1000, 1000, 5000, 5000};
    struct Case {
        double start, end;
        int dir;
        double length;
    } circles[] = {
        {0, 180, 1, 6283.185308},
        {0, 180, 2, 6283.185308},
        {45, 45, 1, 12566.370616},
        {0, 270, 1, 9424.777962},
        {0, 270, 2, 3141.592654},
        {300, 60, 1, 4188.790205},
    };
    for (const Case& k : circles) {
        circle.m_dStartAngle = k.start;
        circle.m_dEndAngle = k.end;
        circle.m_nArcDir = k.dir;
        EXPECT_NEAR(circle.GetTextPathLength(), k.length, 1e-5) << k.start << " " << k.end << " " << k.dir;
    }

    // An ellipse is walked in 0.01-degree steps: within 0.2 units of its true length.
    CItem ellipse;
    ellipse.m_rect = RECT {0, 0, 6000, 3000};
    ellipse.m_dStartAngle = 0;
    ellipse.m_dEndAngle = 180;
    EXPECT_NEAR(ellipse.GetTextPathLength(), ArcLength(ellipse.m_rect, 0, M_PI), 0.2);  // the upper half
    // The steps add up to a little more than 90 here, so the walk ends one step (0.26) short.
    ellipse.m_dEndAngle = 90;
    EXPECT_NEAR(ellipse.GetTextPathLength(), ArcLength(ellipse.m_rect, M_PI / 2, M_PI), 0.3);
    ellipse.m_dEndAngle = 0;
    EXPECT_NEAR(ellipse.GetTextPathLength(), ArcLength(ellipse.m_rect, 0, 2 * M_PI), 0.2);
    ellipse.m_dStartAngle = 90;
    ellipse.m_dEndAngle = 90;
    EXPECT_NEAR(ellipse.GetTextPathLength(), ArcLength(ellipse.m_rect, 0, 2 * M_PI), 0.2);

    // No width or no height: no length. Angles of any size end after one turn.
    ellipse.m_rect = RECT {0, 0, 0, 3000};
    EXPECT_EQ(ellipse.GetTextPathLength(), 0);
    ellipse.m_rect = RECT {0, 0, 6000, 3000};
    ellipse.m_dStartAngle = -1e12;
    ellipse.m_dEndAngle = 1e12;
    EXPECT_LE(ellipse.GetTextPathLength(), ArcLength(ellipse.m_rect, 0, 2 * M_PI) * 1.01);
}

TEST(CurvedGeometry, TangentAgreesWithTheEllipse)
{
    CItem circle;
    circle.m_rect = RECT {0, 0, 4000, 4000};
    struct Case {
        double angle, tangent;
    } exact[] = {{0, 90}, {90, 0}, {180, 270}, {270, 180}, {360, 90}, {450, 0}, {-90, 180}};
    for (const Case& k : exact)
        EXPECT_EQ(circle.GetTangentAngle(k.angle), k.tangent) << k.angle;
    EXPECT_NEAR(circle.GetTangentAngle(45), 45, 1e-6);
    EXPECT_NEAR(circle.GetTangentAngle(135), 315, 1e-6);

    // Against the direction in which the point moves as the angle grows, on an ellipse.
    CItem ellipse;
    ellipse.m_rect = RECT {500, 200, 6500, 3200};
    for (double a : {1.0, 10.0, 30.0, 60.0, 89.0, 100.0, 150.0, 200.0, 250.0, 300.0, 340.0, 359.0, 1000.0, -75.0}) {
        double x1, y1, x2, y2;
        CItem::GetEllipsePointAtAngle(ellipse.m_rect, a - 0.001, x1, y1);
        CItem::GetEllipsePointAtAngle(ellipse.m_rect, a + 0.001, x2, y2);
        const double travel = std::atan2(-(y2 - y1), x2 - x1) * 180 / M_PI;
        const double t = ellipse.GetTangentAngle(a);
        EXPECT_LT(AngleDiff(t, travel), 0.2) << a;
        EXPECT_GE(t, 0) << a;
        EXPECT_LE(t, 360) << a;
    }
}

TEST(CurvedText, CharactersLieOnTheArcAtTheirAngles)
{
    Output dc;
    for (int dir : {1, 2}) {
        auto item = Curved(QStringLiteral("AAAAA"), RECT {1000, 1000, 5000, 5000}, 0, 180, dir);
        item->DrawCurvedText(&dc);
        auto c = List(*item);
        const double length = item->GetTextPathLength();
        const int w = item->GetCharExtent(&dc, c[1]).cx, half = w / 2;
        const double spacing = (length - 5 * w) / 4;
        for (size_t i = 1; i < c.size(); ++i) {
            EXPECT_NEAR(Radius(*item, c[i]->m_ptOut), 2000, 2) << dir << " " << i;
            // At its share of the arc (halves of widths truncated), at the angle before the last
            // step of the walk.
            const double along = (i - 1) * (2 * half + spacing) + half;
            const double placed = dir == 1 ? c[i]->m_dArcAngle - 0.05 : -(c[i]->m_dArcAngle + 0.05);
            ExpectReached(CircleArc(*item, 0, placed), along, std::to_string(dir) + " " + std::to_string(i));
            EXPECT_NEAR(item->GetAngleOfPoint(c[i]->m_ptOut), dir == 1 ? placed : 360 - placed, 0.1);
            // Turned by the tangent, and a half turn more inside the ellipse.
            EXPECT_EQ(c[i]->m_nEscapement, int(item->GetTangentAngle(c[i]->m_dArcAngle) * 10) + (dir == 2 ? 1800 : 0));
            if (i > 1) {
                EXPECT_GT(c[i]->m_ptOut.x, c[i - 1]->m_ptOut.x);  // left to right, over the top or the bottom
            }
            EXPECT_TRUE(dir == 1 ? c[i]->m_ptOut.y < 3000 : c[i]->m_ptOut.y > 3000);
        }
        // The middle one stands upright at the top, or upright at the bottom inside.
        const int e = c[3]->m_nEscapement % 3600;
        EXPECT_TRUE(e < 20 || e > 3580) << dir << " " << c[3]->m_nEscapement;
        // The last character ends within the arc: half its width before the end, less the
        // truncated halves of the others.
        EXPECT_LE(CircleArc(*item, 0, dir == 1 ? c[5]->m_dArcAngle - 0.05 : -(c[5]->m_dArcAngle + 0.05)),
            length - half);
    }
}

TEST(CurvedText, ReversedOrderWholeEllipseAndASingleCharacter)
{
    Output dc;
    // Mode 1 lays the first character at the end of the arc and runs back to the start.
    auto back = Curved(QStringLiteral("AAA"), RECT {1000, 1000, 5000, 5000});
    back->m_nMode = 1;
    back->DrawCurvedText(&dc);
    auto b = List(*back);
    const int w = back->GetCharExtent(&dc, b[1]).cx, half = w / 2;
    ExpectReached(CircleArc(*back, b[1]->m_dArcAngle + 0.05, 180), half, "first");
    EXPECT_GT(b[1]->m_ptOut.x, b[2]->m_ptOut.x);
    EXPECT_GT(b[2]->m_ptOut.x, b[3]->m_ptOut.x);
    const double spacing = (back->GetTextPathLength() - 3 * w) / 2;
    ExpectReached(CircleArc(*back, b[3]->m_dArcAngle + 0.05, 180), 2 * (2 * half + spacing) + half, "last");

    // Equal angles: the text goes round the whole ellipse.
    auto whole = Curved(QStringLiteral("AAAA"), RECT {1000, 1000, 5000, 5000}, 30, 30);
    whole->DrawCurvedText(&dc);
    auto h = List(*whole);
    const double around = (whole->GetTextPathLength() - 4 * w) / 3;
    ExpectReached(CircleArc(*whole, 30, h[4]->m_dArcAngle - 0.05), 3 * (2 * half + around) + half, "whole");

    // One character: no spacing, half its width from the start.
    auto one = Curved(QStringLiteral("A"), RECT {1000, 1000, 5000, 5000}, 10, 170);
    one->DrawCurvedText(&dc);
    ExpectReached(CircleArc(*one, 10, List(*one)[1]->m_dArcAngle - 0.05), half, "one");
}

TEST(CurvedText, DegenerateArcsPlaceCharactersAtTheCentreWithoutHanging)
{
    Output dc;
    struct Case {
        RECT rect;
        double start, end;
    } cases[] = {
        {{1000, 1000, 1000, 5000}, 0, 180},   // no width
        {{1000, 3000, 5000, 3000}, 0, 180},   // no height
        {{1000, 1000, 5000, 5000}, 400, 10},  // a negative length
        {{1000, 1000, 5000, 2000}, 1e15, -1e15},
        {{1000, 1000, 5000, 5000}, NAN, 180},
    };
    for (const Case& k : cases) {
        auto item = Curved(QStringLiteral("ABCDEFGH"), k.rect, k.start, k.end, 1);
        item->DrawCurvedText(&dc);
        item->m_nArcDir = 2;
        item->m_nMode = 1;
        item->DrawCurvedText(&dc);
        const double length = item->GetTextPathLength();
        if (length > 0)
            continue;
        for (CChar* c : List(*item))
            EXPECT_EQ(c->m_ptOut, (POINT {(k.rect.left + k.rect.right) / 2, (k.rect.top + k.rect.bottom) / 2}));
    }
}

TEST(CurvedText, CaretSegmentsStandAcrossTheLineAtTheTrailingEdge)
{
    Output dc;
    for (int dir : {1, 2}) {
        auto item = Curved(QStringLiteral("AAAAA"), RECT {1000, 1000, 5000, 5000}, 0, 180, dir);
        item->DrawCurvedText(&dc);
        CChar* mid = List(*item)[3];  // at the top, or at the bottom
        std::unique_ptr<CFont> font = item->CreateCharFont(&dc, mid);
        CFont* old = dc.SelectObject(font.get());
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        dc.SelectObject(old);
        const int half = item->GetCharExtent(&dc, mid).cx / 2;
        const RECT& k = mid->m_rcCaret;
        EXPECT_NEAR(k.left, mid->m_ptOut.x + half, 3) << dir;
        EXPECT_NEAR(k.right, mid->m_ptOut.x + half, 3) << dir;
        EXPECT_NEAR(k.top, mid->m_ptOut.y - tm.tmAscent, 3) << dir;
        EXPECT_NEAR(k.bottom, mid->m_ptOut.y + tm.tmDescent, 3) << dir;
    }
}

TEST(CurvedText, CaretAndSelectionByAngle)
{
    Output dc;
    for (int dir : {1, 2}) {
        auto item = Curved(QStringLiteral("ABCDE"), RECT {1000, 1000, 5000, 5000}, 0, 180, dir);
        item->DrawCurvedText(&dc);
        auto c = List(*item);
        auto between = [&](size_t i) {
            double x, y;
            CItem::GetEllipsePointAtAngle(item->m_rect, (c[i]->m_dArcAngle + c[i + 1]->m_dArcAngle) / 2, x, y);
            return POINT {int(x), int(y)};
        };
        item->SetCaretFromAngle(between(2));
        EXPECT_EQ(item->m_pCaret, c[2]) << dir;
        item->SetCaretFromAngle(between(0));
        EXPECT_EQ(item->m_pCaret, c[0]) << dir;
        // No pair holds the angle: the caret goes after the last character.
        double x, y;
        CItem::GetEllipsePointAtAngle(item->m_rect, dir == 1 ? 200 : 160, x, y);
        item->SetCaretFromAngle(POINT {int(x), int(y)});
        EXPECT_EQ(item->m_pCaret, c[5]) << dir;

        c[5]->m_bSelected = 1;
        item->SelectArcRange(between(1), between(3));
        std::vector<int> selected;
        for (size_t i = 0; i < c.size(); ++i)
            selected.push_back(c[i]->m_bSelected);
        EXPECT_EQ(selected, (std::vector<int> {0, 0, 1, 1, 0, 0})) << dir;
        EXPECT_EQ(item->m_pCaret, c[3]);
        item->SelectArcRange(between(3), between(1));  // dragged backwards
        selected.clear();
        for (size_t i = 0; i < c.size(); ++i)
            selected.push_back(c[i]->m_bSelected);
        EXPECT_EQ(selected, (std::vector<int> {0, 0, 1, 1, 0, 0})) << dir;
        EXPECT_EQ(item->m_pCaret, c[1]);
        item->SelectArcRange(between(2), between(2));
        for (CChar* ch : c)
            EXPECT_FALSE(ch->m_bSelected);
    }
}

TEST(CurvedText, ColoursSelectionAndGuide)
{
    auto make = [] {
        auto item = Curved(QStringLiteral("AB"), RECT {1000, 1000, 5000, 5000});
        List(*item)[1]->m_bSelected = 1;
        item->m_pCaret = item->m_chars.GetTail();
        item->m_bFill = 1;
        return item;
    };
    {
        Flags screen(0);
        CRecordingDC dc(600, 600, 32);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(2646, 2646);
        dc.SetViewportExt(100, 100);
        auto item = make();
        item->DrawCurvedText(&dc);
        auto c = List(*item);
        auto outs = dc.RecordsOf("TextOut");
        ASSERT_EQ(outs.size(), 3u);
        EXPECT_EQ(outs[0].bkMode, OPAQUE);  // the selected character's cell
        EXPECT_EQ(outs[0].bkColor, kSelectedCharBackColor);
        EXPECT_EQ(outs[0].text, "A");
        for (size_t i = 1; i < 3; ++i) {
            EXPECT_EQ(outs[i].textColor, kCaretTextColor);
            EXPECT_EQ(outs[i].bkMode, TRANSPARENT);
            EXPECT_EQ(outs[i].textAlign, UINT(TA_BASELINE | TA_CENTER));
            EXPECT_EQ(outs[i].points[0], c[i]->m_ptOut);
            EXPECT_EQ(outs[i].font.lfEscapement, c[i]->m_nEscapement);
        }
        auto guide = dc.RecordsOf("Ellipse");
        ASSERT_EQ(guide.size(), 1u);
        EXPECT_EQ(guide[0].pen.elpColor, RGB(196, 196, 255));
        EXPECT_EQ(guide[0].brush.lbStyle, BS_NULL);
        EXPECT_EQ(guide[0].points[1], (POINT {5000, 5000}));
        EXPECT_EQ(dc.Records().back().op, "Ellipse");
        EXPECT_EQ(dc.GetTextAlign(), UINT(TA_LEFT | TA_TOP));
        EXPECT_EQ(dc.GetBkMode(), OPAQUE);

        // Selected as a whole: no guide.
        dc.ClearRecords();
        item->m_bSelected = 1;
        item->DrawCurvedText(&dc);
        EXPECT_TRUE(dc.RecordsOf("Ellipse").empty());
    }
    {
        Flags output(1);
        Output dc;
        auto item = make();
        item->DrawCurvedText(&dc);
        auto outs = dc.RecordsOf("TextOut");
        ASSERT_EQ(outs.size(), 2u);
        for (const GdiRecord& r : outs)
            EXPECT_EQ(r.textColor, RGB(255, 255, 255));  // reversed
        EXPECT_TRUE(dc.RecordsOf("Ellipse").empty());
    }
    {
        // Only the start marker: nothing but the guide while edited; no characters: nothing.
        Flags screen(0);
        CRecordingDC dc(600, 600, 32);
        auto empty = Curved(QString(), RECT {10, 10, 500, 500});
        empty->m_pCaret = empty->m_chars.GetHead();
        empty->DrawCurvedText(&dc);
        ASSERT_EQ(dc.Records().size(), 1u);
        EXPECT_EQ(dc.Records()[0].op, "Ellipse");
        empty->m_chars.DeleteAll();
        dc.ClearRecords();
        empty->DrawCurvedText(&dc);
        EXPECT_TRUE(dc.Records().empty());
    }
}

TEST(CurvedText, SequenceOfPrimitives)
{
    Output dc;
    auto item = Curved(QStringLiteral("AB"), RECT {1000, 1000, 5000, 5000}, 0, 180, 2);
    item->DrawCurvedText(&dc);
    auto c = List(*item);
    std::vector<std::string> seen;
    for (const GdiRecord& r : dc.Records())
        seen.push_back(r.op.toStdString() + " " + std::to_string(r.points[0].x) + "," + std::to_string(r.points[0].y)
            + " " + r.text.toStdString() + " " + std::to_string(r.font.lfEscapement) + " " + std::to_string(r.textAlign));
    // The bottom of the circle, inside, left to right: A before B, both nearly upright.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "TextOut " + std::to_string(c[1]->m_ptOut.x) + "," + std::to_string(c[1]->m_ptOut.y) + " A "
            + std::to_string(c[1]->m_nEscapement) + " 30");
    EXPECT_EQ(seen[1], "TextOut " + std::to_string(c[2]->m_ptOut.x) + "," + std::to_string(c[2]->m_ptOut.y) + " B "
            + std::to_string(c[2]->m_nEscapement) + " 30");
    const double length = item->GetTextPathLength();
    const int wa = item->GetCharExtent(&dc, c[1]).cx, wb = item->GetCharExtent(&dc, c[2]).cx;
    // A at half its width from the start (angle 0, walking down), B half its width before the end.
    ExpectReached(CircleArc(*item, 0, -(c[1]->m_dArcAngle + 0.05)), wa / 2, "A");
    ExpectReached(CircleArc(*item, 0, -(c[2]->m_dArcAngle + 0.05)), 2 * (wa / 2) + (length - wa - wb) + wb / 2, "B");
    // Inside and walking down from the left: A leans back to the right, B forward up to the right.
    EXPECT_GT(c[1]->m_nEscapement, 2700);
    EXPECT_LT(c[1]->m_nEscapement, 3600);
    EXPECT_GT(c[2]->m_nEscapement, 3600);
    EXPECT_LT(c[2]->m_nEscapement, 4500);
}
