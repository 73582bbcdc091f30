// What lies under a point: items by their outlines, and the handles of selected items as hit
// codes. Points on a rectangle's right or bottom edge lie outside it.
#include <cmath>
#include <cstdlib>

#include "model/Stamper.h"

namespace {

bool In(const RECT& r, int x, int y) { return PtInRect(r, POINT{x, y}); }

RECT Square(int x, int y, int tol) { return RECT{x - tol, y - tol, x + tol, y + tol}; }

// |(int)d| < half, also for distances beyond the int range.
bool Near(double d, int half) { return std::fabs(std::trunc(d)) < half; }

bool Between(int v, int a, int b) { return (a < v && v < b) || (b < v && v < a); }

// The bands along the sides between the corner squares, in the order 11, 13, 12, 14.
int SideBand(const RECT& r, int x, int y, int tol)
{
    if (In(RECT{r.left - tol, r.top + tol, r.left + tol, r.bottom - tol}, x, y))
        return kHitLeft;
    if (In(RECT{r.right - tol, r.top + tol, r.right + tol, r.bottom - tol}, x, y))
        return kHitRight;
    if (In(RECT{r.left + tol, r.top - tol, r.right - tol, r.top + tol}, x, y))
        return kHitTop;
    if (In(RECT{r.left + tol, r.bottom - tol, r.right - tol, r.bottom + tol}, x, y))
        return kHitBottom;
    return kHitNothing;
}

int Corner(const RECT& r, int x, int y, int tol)
{
    if (In(Square(r.left, r.top, tol), x, y))
        return kHitTopLeft;
    if (In(Square(r.right, r.top, tol), x, y))
        return kHitTopRight;
    if (In(Square(r.left, r.bottom, tol), x, y))
        return kHitBottomLeft;
    if (In(Square(r.right, r.bottom, tol), x, y))
        return kHitBottomRight;
    return kHitNothing;
}

int SideBandOrCorner(const RECT& r, int x, int y, int tol)
{
    const int side = SideBand(r, x, y, tol);
    return side ? side : Corner(r, x, y, tol);
}

double DistanceFromCentre(const RECT& r, int x, int y)
{
    const POINT c = r.CenterPoint();
    return std::hypot(double(x) - c.x, double(y) - c.y);
}

// Whether angle a lies on the arc from s to e: direction 2 the part outside the growing angles,
// any other (1, 10 of a dot fill, 0 from a file) as the drawing takes it, through growing angles;
// equal ends are the whole ellipse.
bool OnArc(double s, double e, double a, int direction)
{
    if (s == e)
        return true;
    if (direction != 2)
        return s < e ? s < a && a < e : a < e || a > s;
    return s < e ? a < s || a > e : e < a && a < s;
}

// The square at the point of the item's ellipse at angle, coordinates truncated.
RECT ArcSquare(const RECT& r, double angle, int tol)
{
    double x, y;
    CItem::GetEllipsePointAtAngle(r, angle, x, y);
    return Square(int(x), int(y), tol);
}

bool OnCentre(const RECT& r, int x, int y, int tol)
{
    const POINT c = r.CenterPoint();
    return In(Square(c.x, c.y, tol), x, y);
}

}  // namespace

BOOL CItem::HitTestText(int x, int y, int tol) const
{
    RECT r = m_rect;
    r.InflateRect(tol, tol);
    return In(r, x, y);
}

BOOL CItem::HitTestLine(int x, int y) const
{
    const int half = int(m_dThickness * 100) / 2;
    const int x1 = m_rect.left, y1 = m_rect.top, x2 = m_rect.right, y2 = m_rect.bottom;
    if (x1 == x2)
        return std::abs(x - x1) < half && Between(y, y1, y2);
    if (y1 == y2)
        return std::abs(y - y1) < half && Between(x, x1, x2);
    const double m = double(y1 - y2) / double(x1 - x2);
    const double c = y1 - x1 * m;
    return (Near(x - (y - c) / m, half) && Between(y, y1, y2)) || (Near(y - (x * m + c), half) && Between(x, x1, x2));
}

BOOL CItem::HitTestRectangle(int x, int y) const
{
    if (!In(m_rect, x, y))
        return FALSE;
    if (m_bFill)
        return TRUE;
    const int t = int(m_dThickness * 100);
    RECT inner = m_rect;
    inner.InflateRect(-t, -t);
    return !In(inner, x, y);
}

BOOL CItem::HitTestEllipse(int x, int y) const
{
    const double a = GetAngleOfPoint(POINT{x, y});
    const double d = DistanceFromCentre(m_rect, x, y);
    if (!m_bFill) {
        const int t = int(m_dThickness * 100);
        RECT inner = m_rect;
        inner.InflateRect(-t, -t);
        if (d < GetEllipseRadiusAtAngle(inner, a))
            return FALSE;
    }
    if (d > GetEllipseRadiusAtAngle(m_rect, a))
        return FALSE;
    return OnArc(m_dStartAngle, m_dEndAngle, a, m_nArcDir);
}

BOOL CItem::HitTestCurvedText(int x, int y) const
{
    const CChar* first = GetFirstChar();
    if (!first)
        return FALSE;
    // The font height: text outside the ellipse lies on a ring that high around it, text inside
    // on a ring that high within it.
    const int e = int(first->m_dSize * 0.352777777 * 100);
    RECT inner = m_rect, outer = m_rect;
    if (m_nArcDir != 2)  // every direction but 2 is drawn outside
        outer.InflateRect(e, e);
    else
        inner.InflateRect(-e, -e);
    const double a = GetAngleOfPoint(POINT{x, y});
    const double d = DistanceFromCentre(m_rect, x, y);
    return GetEllipseRadiusAtAngle(inner, a) <= d && d <= GetEllipseRadiusAtAngle(outer, a) &&
           OnArc(m_dStartAngle, m_dEndAngle, a, m_nArcDir);
}

BOOL CItem::HitTest(int x, int y, int tol) const
{
    switch (m_nKind) {
    case kItemText: return HitTestText(x, y, tol);
    case kItemCurvedText: return HitTestCurvedText(x, y);
    case kItemEllipse: return HitTestEllipse(x, y);
    case kItemLine: return HitTestLine(x, y);
    case kItemRectangle: return HitTestRectangle(x, y);
    case kItemImage: return In(m_rect, x, y);
    default: return FALSE;
    }
}

int CItem::HitTestHandleText(int x, int y, int tol, BOOL sizing, BOOL isCurrent) const
{
    const RECT& r = m_rect;
    const POINT c = r.CenterPoint();
    if (sizing && m_bSelected) {
        if (In(Square(r.left, c.y, tol), x, y))
            return kHitLeft;
        if (In(Square(r.right, c.y, tol), x, y))
            return kHitRight;
        if (m_bAutoSize || m_nLayout == 0) {
            if (In(Square(c.x, r.top, tol), x, y))
                return kHitTop;
            if (In(Square(c.x, r.bottom, tol), x, y))
                return kHitBottom;
        }
        if (int corner = Corner(r, x, y, tol))
            return corner;
    }
    if ((m_bSelected || isCurrent) && SideBand(r, x, y, tol))
        return kHitMove;
    if (sizing && In(r, x, y))
        return kHitText;
    return kHitNothing;
}

int CItem::HitTestHandleCurvedText(int x, int y, int tol, BOOL sizing, BOOL isCurrent) const
{
    if (sizing && m_bSelected) {
        if (In(ArcSquare(m_rect, m_dStartAngle, tol), x, y))
            return kHitArcStart;
        if (In(ArcSquare(m_rect, m_dEndAngle, tol), x, y))
            return kHitArcEnd;
        if (const CChar* marker = m_chars.GetHead())
            if (In(Square(marker->m_rcCaret.left, marker->m_rcCaret.top, tol), x, y))
                return kHitArcSide;
        if (int handle = SideBandOrCorner(m_rect, x, y, tol))
            return handle;
    }
    if ((m_bSelected || isCurrent) && OnCentre(m_rect, x, y, tol))
        return kHitMove;
    if (sizing && HitTestCurvedText(x, y))
        return kHitText;
    return kHitNothing;
}

int CItem::HitTestHandleEllipse(int x, int y, int tol, BOOL sizing) const
{
    if (sizing) {
        if (In(ArcSquare(m_rect, m_dStartAngle, tol), x, y))
            return kHitArcStart;
        if (In(ArcSquare(m_rect, m_dEndAngle, tol), x, y))
            return kHitArcEnd;
        if (int handle = SideBandOrCorner(m_rect, x, y, tol))
            return handle;
    }
    return OnCentre(m_rect, x, y, tol) ? kHitMove : kHitNothing;
}

int CItem::HitTestHandleLine(int x, int y, int tol, BOOL sizing) const
{
    if (sizing) {
        if (In(Square(m_rect.left, m_rect.top, tol), x, y))
            return kHitLineStart;
        if (In(Square(m_rect.right, m_rect.bottom, tol), x, y))
            return kHitLineEnd;
    }
    return HitTestLine(x, y) ? kHitMove : kHitNothing;
}

int CItem::HitTestHandleRectangle(int x, int y, int tol, BOOL sizing) const
{
    if (sizing) {
        if (In(Square(m_rect.left + int(m_dRadiusX * 100), m_rect.top + int(m_dRadiusY * 100), tol), x, y))
            return kHitRadius;
        if (int handle = SideBandOrCorner(m_rect, x, y, tol))
            return handle;
    }
    return OnCentre(m_rect, x, y, tol) ? kHitMove : kHitNothing;
}

int CItem::HitTestHandleImage(int x, int y, int tol, BOOL sizing) const
{
    if (sizing)
        if (int handle = SideBandOrCorner(m_rect, x, y, tol))
            return handle;
    return In(m_rect, x, y) ? kHitMove : kHitNothing;
}

BOOL CStamper::HitTestText(int x, int y) const
{
    for (const CItem* item = m_items.GetTail(); item; item = m_items.Prev(item))
        if ((item->m_nKind == kItemText && item->HitTestText(x, y, 0)) ||
            (item->m_nKind == kItemCurvedText && item->HitTestCurvedText(x, y)))
            return TRUE;
    return FALSE;
}

int CStamper::HitTestHandles(int x, int y, int tol) const
{
    if (!m_pCurrent)
        return kHitNothing;
    const int selected = GetSelectedCount();
    const BOOL sizing = selected == 1 || (selected == 0 && m_pCurrent->IsText());
    for (const CItem* item : m_items) {
        if (!item->m_bSelected && !(item->IsText() && item->m_pCaret))
            continue;
        int code = kHitNothing;
        switch (item->m_nKind) {
        case kItemText: code = item->HitTestHandleText(x, y, tol, sizing, item == m_pCurrent); break;
        case kItemCurvedText: code = item->HitTestHandleCurvedText(x, y, tol, sizing, item == m_pCurrent); break;
        case kItemEllipse: code = item->HitTestHandleEllipse(x, y, tol, sizing); break;
        case kItemLine: code = item->HitTestHandleLine(x, y, tol, sizing); break;
        case kItemRectangle: code = item->HitTestHandleRectangle(x, y, tol, sizing); break;
        case kItemImage: code = item->HitTestHandleImage(x, y, tol, sizing); break;
        default: break;
        }
        if (code)
            return code;
    }
    return kHitNothing;
}
