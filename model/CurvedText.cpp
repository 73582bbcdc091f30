// Curved text: characters along an arc of the ellipse inscribed in the item's rectangle, outside
// it (direction 1, growing angles) or inside it (direction 2, falling angles, turned a further
// half turn), spread evenly over the arc; and the caret and selection by angle.
#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/AppState.h"
#include "model/Item.h"
#include "model/ModelMath.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr double kPi = 3.141592654;
constexpr double kDegreesPerRadian = 57.29577950560105;  // 180 / kPi
constexpr double kLayoutStep = 0.05;   // degrees per step of the layout's walk
constexpr double kLengthStep = 0.01;   // degrees per step of an ellipse's arc length
constexpr int kLayoutSteps = 7200 + 1;  // one full turn, its first point included
constexpr int kLengthSteps = 36000;    // one full turn
constexpr COLORREF kGuideColor = RGB(196, 196, 255);


bool IsInside(const CItem& item) { return item.m_nArcDir == 2; }

struct Point {
    double x, y;
};

double Distance(Point a, Point b) { return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)); }

Point EllipsePoint(const RECT& r, double angle)
{
    Point p;
    CItem::GetEllipsePointAtAngle(r, angle, p.x, p.y);
    return p;
}

using FontScope = CItem::CharFontScope;

// The caret segment across the line at c's trailing edge, from the ascent above the text-out
// point to the descent below it, turned by theta.
void SetCurvedCaret(const FontScope& font, CChar* c, double theta, int width, bool inside)
{
    const TEXTMETRIC tm = font.Metrics();
    const double s = std::sin(theta * kPi / 180), k = std::cos(theta * kPi / 180);
    const double a = tm.tmAscent, d = tm.tmDescent, half = width / 2;
    const long long px = c->m_ptOut.x, py = c->m_ptOut.y;
    const int sign = inside ? -1 : 1;
    const long long x1 = px - sign * (long long)modelmath::TruncToInt(a * s), y1 = py - sign * (long long)modelmath::TruncToInt(a * k);
    const long long x2 = px + sign * (long long)modelmath::TruncToInt(d * s), y2 = py + sign * (long long)modelmath::TruncToInt(d * k);
    const long long dx = sign * (long long)modelmath::TruncToInt(half * k), dy = -sign * (long long)modelmath::TruncToInt(half * s);
    auto clamp = [](long long v) { return int(std::clamp<long long>(v, -INT_MAX, INT_MAX)); };
    c->m_rcCaret = RECT {clamp(x1 + dx), clamp(y1 + dy), clamp(x2 + dx), clamp(y2 + dy)};
}

// Both layouts: forwards from the start angle, or backwards from the end angle with the walked
// length and the target counted downwards.
void LayOut(CItem& item, CDC* dc, double length, double spacing, bool reversed)
{
    const RECT& r = item.m_rect;
    const bool inside = IsInside(item);
    const double sense = reversed ? -1 : 1;  // of the target and the walked length
    const double step = (inside ? -kLayoutStep : kLayoutStep) * sense;
    // Without an arc to walk every character stands at the centre.
    const bool walk = r.right != r.left && r.bottom != r.top && length > 0;
    double angle = reversed ? item.m_dEndAngle : item.m_dStartAngle;
    double walked = 0, target = 0;
    bool first = true;
    int steps = 0;
    Point p {double(((long long)r.left + r.right) / 2), double(((long long)r.top + r.bottom) / 2)};
    for (CChar* c : item.m_chars) {
        const int w = c->m_nCode == 0 ? 0 : item.GetCharExtent(dc, c).cx;
        target += sense * (w / 2);
        while (walk && steps < kLayoutSteps && (first || sense * target > sense * walked)) {
            Point next = EllipsePoint(r, angle);
            if (!first)
                walked += sense * Distance(p, next);
            p = next;
            angle += step;
            first = false;
            ++steps;
        }
        const double theta = item.GetTangentAngle(angle);
        c->m_nEscapement = modelmath::TruncToInt(theta * 10) + (inside ? 1800 : 0);
        c->m_ptOut = POINT {modelmath::TruncToInt(p.x), modelmath::TruncToInt(p.y)};
        c->m_dArcAngle = angle;
        {
            FontScope font(dc, item, c);
            SetCurvedCaret(font, c, theta, w, inside);
            if (c->m_nCode > 31 && c->m_bSelected && !RenderForOutput) {
                int oldMode = dc->SetBkMode(OPAQUE);
                COLORREF oldBack = dc->SetBkColor(kSelectedCharBackColor);
                dc->TextOut(c->m_ptOut.x, c->m_ptOut.y, QString(QChar(char16_t(c->m_nCode))));
                dc->SetBkColor(oldBack);
                dc->SetBkMode(oldMode);
            }
        }
        if (c->m_nCode != 0)
            target += sense * (w / 2 + spacing);
    }

    int oldMode = dc->SetBkMode(TRANSPARENT);
    for (const CChar* c : item.m_chars) {
        if (c->m_nCode <= 31)
            continue;
        FontScope font(dc, item, c);
        COLORREF oldColor = dc->SetTextColor(item.CharColor(*c));
        dc->TextOut(c->m_ptOut.x, c->m_ptOut.y, QString(QChar(char16_t(c->m_nCode))));
        dc->SetTextColor(oldColor);
    }
    dc->SetBkMode(oldMode);
}

}  // namespace

double CItem::GetAngleOfPoint(POINT pt) const
{
    const long long cx = ((long long)m_rect.left + m_rect.right) / 2;
    const long long cy = ((long long)m_rect.top + m_rect.bottom) / 2;
    const long long dx = std::llabs(cx - pt.x), dy = std::llabs(cy - pt.y);
    if (dx == 0 && dy == 0)
        return 0;  // the centre has no angle of its own
    if (dx == 0)
        return pt.y < cy ? 90 : 270;
    if (dy == 0)
        return pt.x < cx ? 0 : 180;
    const double r = std::atan(double(dy) / double(dx)) * kDegreesPerRadian;
    const bool left = pt.x < cx, above = pt.y < cy;
    if (left)
        return above ? r : 360 - r;
    return above ? 180 - r : 180 + r;
}

double CItem::GetTangentAngle(double angle) const
{
    const double e = modelmath::NormalisedAngle(angle);
    if (e == 0 || e == 360)
        return 90;
    if (e == 90)
        return 0;
    if (e == 180)
        return 270;
    if (e == 270)
        return 180;
    const double a = double((long long)m_rect.right - m_rect.left) * 0.5;
    const double b = double((long long)m_rect.bottom - m_rect.top) * 0.5;
    const double t = std::tan(e * kPi / 180);
    double x = 0;
    if (a != 0 && b != 0)
        x = std::sqrt(1 / (1 / (a * a) + (t / b) * (t / b)));
    double y = std::fabs(t * x);
    if (e < 90 || e > 270)
        x = -x;
    if (e < 180)
        y = -y;
    const double base = e > 0 && e < 180 ? 360 : 180;
    // A rectangle without width or height has no direction: 0 / 0 counts as level.
    const double slope = -(b * b * x) / (a * a * y);
    double result = base - (std::isnan(slope) ? 0 : std::atan(slope)) * 180 / kPi;
    while (result > 360)
        result -= 360;
    return result;
}

double CItem::GetTextPathLength() const
{
    const long long width = (long long)m_rect.right - m_rect.left;
    const long long height = (long long)m_rect.bottom - m_rect.top;
    if (width == 0 || height == 0)
        return 0;
    const bool inside = IsInside(*this);
    double from = inside ? m_dEndAngle : m_dStartAngle;
    double to = inside ? m_dStartAngle : m_dEndAngle;
    if (std::llabs(width - height) <= 1) {
        const double circumference = double(width) * kPi;
        if (m_dStartAngle == m_dEndAngle)
            return circumference;
        if (from > to)
            from -= 360;
        return (to - from) * circumference / 360;
    }
    if (from >= to)
        to += 360;
    double length = 0;
    double angle = from;
    Point p = EllipsePoint(m_rect, angle);
    for (int i = 0; i < kLengthSteps; ++i) {
        angle += kLengthStep;
        if (!(angle <= to))
            break;
        Point next = EllipsePoint(m_rect, angle);
        length += Distance(p, next);
        p = next;
    }
    return length;
}

void CItem::DrawCurvedText(CDC* dc)
{
    if (m_chars.IsEmpty())
        return;
    UINT oldAlign = dc->SetTextAlign(TA_BASELINE | TA_CENTER);
    int oldMode = dc->SetBkMode(TRANSPARENT);
    const double length = GetTextPathLength();
    const int width = GetTextWidth(dc);
    const int n = m_chars.GetCount();
    // The gaps between the n - 1 characters make the text fill the arc.
    const double spacing = n > 2 ? (length - width) / (n - 2) : 0;
    if (m_nMode == 0)
        LayoutCurvedText(dc, length, spacing);
    else
        LayoutCurvedTextReversed(dc, length, spacing);
    dc->SetTextAlign(oldAlign);
    dc->SetBkMode(oldMode);
    if (!RenderForOutput && !m_bSelected && m_pCaret) {
        CPen pen(PS_SOLID, 0, kGuideColor);
        CPen* oldPen = dc->SelectObject(&pen);
        CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
        dc->Ellipse(&m_rect);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }
}

void CItem::LayoutCurvedText(CDC* dc, double length, double spacing) { LayOut(*this, dc, length, spacing, false); }

void CItem::LayoutCurvedTextReversed(CDC* dc, double length, double spacing)
{
    LayOut(*this, dc, length, spacing, true);
}

void CItem::SetCaretFromAngle(POINT pt)
{
    const double a = GetAngleOfPoint(pt);
    const bool inside = IsInside(*this);
    CChar* previous = nullptr;
    for (CChar* c : m_chars) {
        if (previous) {
            const double p = previous->m_dArcAngle, q = c->m_dArcAngle;
            const bool between = inside ? (p > a && a > q) || (p > a - 360 && a - 360 > q)
                                        : (p < a && a < q) || (p < a + 360 && a + 360 < q);
            if (between) {
                m_pCaret = previous;
                return;
            }
        }
        previous = c;
    }
    m_pCaret = m_chars.GetTail();
}

void CItem::SelectArcRange(POINT first, POINT second)
{
    for (CChar* c : m_chars)
        c->m_bSelected = 0;
    m_pCaret = nullptr;
    SetCaretFromAngle(first);
    const CChar* a = m_pCaret;
    SetCaretFromAngle(second);
    const CChar* b = m_pCaret;
    if (a != b) {
        bool inside = false;
        for (CChar* c : m_chars) {
            const bool end = c == a || c == b;
            if (inside)
                c->m_bSelected = 1;
            if (end) {
                if (inside)
                    break;
                inside = true;
            }
        }
    }
    m_pCaret = const_cast<CChar*>(b);
}
