// Moving the selection and dragging the current item's handles, always from the mouse-down point
// (m_ptAnchor) and the items' drag origins; edges snap to the face within 0.24 mm.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Stamper.h"
#include "platform/providers.h"

namespace {

// How far a moved item shifts so that its near edge lands on 0 or its far edge on size.
int SnapShift(LONG lo, LONG hi, int size)
{
    if (std::abs(lo) <= 24)
        return -lo;
    if (size - 25 < hi && hi < size + 25)
        return size - hi;
    return 0;
}

// An edge within 0.24 mm of 0 or of the face's far edge lands on it.
LONG Snapped(LONG e, int size) { return e + SnapShift(e, e, size); }

bool MovesLeft(int h) { return h == kHitLeft || h == kHitTopLeft || h == kHitBottomLeft; }
bool MovesRight(int h) { return h == kHitRight || h == kHitTopRight || h == kHitBottomRight; }
bool MovesTop(int h) { return h == kHitTop || h == kHitTopLeft || h == kHitTopRight; }
bool MovesBottom(int h) { return h == kHitBottom || h == kHitBottomLeft || h == kHitBottomRight; }
bool IsCorner(int h) { return h >= kHitTopLeft && h <= kHitBottomRight; }

int MirrorHorizontally(int h)
{
    switch (h) {
    case kHitLeft: return kHitRight;
    case kHitRight: return kHitLeft;
    case kHitTopLeft: return kHitTopRight;
    case kHitTopRight: return kHitTopLeft;
    case kHitBottomLeft: return kHitBottomRight;
    case kHitBottomRight: return kHitBottomLeft;
    default: return h;
    }
}

int MirrorVertically(int h)
{
    switch (h) {
    case kHitTop: return kHitBottom;
    case kHitBottom: return kHitTop;
    case kHitTopLeft: return kHitBottomLeft;
    case kHitBottomLeft: return kHitTopLeft;
    case kHitTopRight: return kHitBottomRight;
    case kHitBottomRight: return kHitTopRight;
    default: return h;
    }
}

// The angle of an arc handle at (x, y); on the horizontal axis through the centre (the centre
// included) it stays as it was.
double ArcHandleAngle(const CItem& item, int x, int y, double angle)
{
    return y == item.m_rect.CenterPoint().y ? angle : item.GetAngleOfPoint(POINT{x, y});
}

// A line end dragged with Shift: 45-degree diagonals, horizontal and vertical.
void SnapLineAngle(POINT& dragged, const POINT& other, const POINT& first, const POINT& second)
{
    double g;
    if (first.x == second.x) {
        if (first.y == second.y)
            return;
        g = 90;
    } else {
        g = std::atan(double(first.y - second.y) / double(first.x - second.x)) * 180 / 3.141592654;
    }
    if (40 < g && g < 50)
        dragged.x = other.x + (dragged.y - other.y);
    else if (-50 < g && g < -40)
        dragged.x = other.x - (dragged.y - other.y);
    else if (-5 < g && g < 5)
        dragged.y = other.y;
    else if (g > 85 || g < -85)
        dragged.x = other.x;
}

}  // namespace

void CStamper::MoveSelected(int x, int y)
{
    const int n = GetSelectedCount();
    const int dx = x - m_ptAnchor.x;
    const int dy = y - m_ptAnchor.y;
    for (CItem* item : m_items) {
        if (!item->m_bSelected || !item->m_pDragOrigin)
            continue;
        RECT r = item->m_pDragOrigin->m_rect;
        r.OffsetRect(dx, dy);
        if (n == 1)
            r.OffsetRect(SnapShift(r.left, r.right, m_nWidth), SnapShift(r.top, r.bottom, m_nHeight));
        item->m_rect = r;
    }
}

void CStamper::SnapRect(RECT& rect, int handle) const
{
    if (MovesLeft(handle))
        rect.left = Snapped(rect.left, m_nWidth);
    if (MovesTop(handle))
        rect.top = Snapped(rect.top, m_nHeight);
    if (MovesRight(handle))
        rect.right = Snapped(rect.right, m_nWidth);
    if (MovesBottom(handle))
        rect.bottom = Snapped(rect.bottom, m_nHeight);
}

int CStamper::DragHandle(UINT flags, int handle, int x, int y, BOOL bNewItem)
{
    CItem* c = m_pCurrent;
    if (!c || !c->m_pDragOrigin)
        return handle;
    CItem& o = *c->m_pDragOrigin;
    const int dx = x - m_ptAnchor.x;
    const int dy = y - m_ptAnchor.y;
    const bool shift = IsKeyDown(VK_SHIFT);
    const bool ctrl = IsKeyDown(VK_CONTROL);
    const bool mouseShift = (flags & MK_SHIFT) != 0;

    if (handle == kHitRadius) {
        c->m_dRadiusX = dx / 100.0 + o.m_dRadiusX;
        c->m_dRadiusY = mouseShift ? c->m_dRadiusX : dy / 100.0 + o.m_dRadiusY;
        const RECT& r = c->m_rect;
        c->m_dRadiusX = std::clamp(c->m_dRadiusX, 0.0, std::max(0.0, ((r.right - r.left) / 2) / 100.0));
        c->m_dRadiusY = std::clamp(c->m_dRadiusY, 0.0, std::max(0.0, ((r.bottom - r.top) / 2) / 100.0));
        return handle;
    }
    if (handle == kHitArcStart || handle == kHitArcEnd) {
        double& angle = handle == kHitArcStart ? c->m_dStartAngle : c->m_dEndAngle;
        const double was = angle;
        angle = ArcHandleAngle(*c, x, y, angle);
        if (mouseShift && angle != was)
            angle = int(angle / 5) * 5;
        return handle;
    }
    if (handle == kHitArcSide) {
        // Curved text goes inside the ellipse when the point lies within it.
        const POINT centre = c->m_rect.CenterPoint();
        const double d = std::hypot(double(x) - centre.x, double(y) - centre.y);
        c->m_nArcDir = d < CItem::GetEllipseRadiusAtAngle(c->m_rect, c->GetAngleOfPoint(POINT{x, y})) ? 2 : 1;
        return handle;
    }
    if (c->m_nKind == kItemLine && (handle == kHitLineStart || handle == kHitLineEnd)) {
        POINT first{o.m_rect.left, o.m_rect.top};
        POINT second{o.m_rect.right, o.m_rect.bottom};
        POINT& dragged = handle == kHitLineStart ? first : second;
        const POINT other = handle == kHitLineStart ? second : first;
        dragged.x += dx;
        dragged.y += dy;
        if (shift)
            SnapLineAngle(dragged, other, first, second);
        c->m_rect = RECT{first.x, first.y, second.x, second.y};
        return handle;
    }
    if (handle < kHitLeft || handle > kHitBottomRight)
        return handle;

    // Resizing by a side or a corner.
    const bool flips =
        (bNewItem || c->m_nKind == kItemRectangle || c->m_nKind == kItemEllipse) && !c->m_bFixAspect && !ctrl;
    RECT r = o.m_rect;
    if (MovesLeft(handle))
        r.left = o.m_rect.left + dx;
    if (MovesRight(handle))
        r.right = o.m_rect.right + dx;
    if (MovesTop(handle))
        r.top = o.m_rect.top + dy;
    if (MovesBottom(handle))
        r.bottom = o.m_rect.bottom + dy;
    if (!flips) {
        if (MovesLeft(handle) && r.right - r.left < 100)
            r.left = r.right - 100;
        if (MovesRight(handle) && r.right - r.left < 100)
            r.right = r.left + 100;
        if (MovesTop(handle) && r.bottom - r.top < 100)
            r.top = r.bottom - 100;
        if (MovesBottom(handle) && r.bottom - r.top < 100)
            r.bottom = r.top + 100;
    } else {
        if ((MovesLeft(handle) || MovesRight(handle)) && r.left > r.right) {
            std::swap(r.left, r.right);
            std::swap(o.m_rect.left, o.m_rect.right);
            handle = MirrorHorizontally(handle);
        }
        if ((MovesTop(handle) || MovesBottom(handle)) && r.top > r.bottom) {
            std::swap(r.top, r.bottom);
            std::swap(o.m_rect.top, o.m_rect.bottom);
            handle = MirrorVertically(handle);
        }
    }
    SnapRect(r, handle);

    const RECT& or_ = o.m_rect;
    const int ocx2 = ((or_.left + or_.right) / 2) * 2;
    const int ocy2 = ((or_.top + or_.bottom) / 2) * 2;
    const int ocx = ocx2 / 2;
    const int ocy = ocy2 / 2;
    const int ow = or_.right - or_.left;
    const int oh = or_.bottom - or_.top;
    if (c->m_bFixAspect) {
        if (ow != 0 && oh != 0) {
            const double ratio = double(oh) / double(ow);
            const auto centreHeight = [&] {
                const int w = r.right - r.left;
                r.top = ocy - int(w * ratio * 0.5);
                r.bottom = ocy - int(w * ratio * -0.5);
            };
            if (handle == kHitLeft || handle == kHitRight) {
                if (ctrl) {
                    if (handle == kHitLeft)
                        r.right = ocx2 - r.left;
                    else
                        r.left = ocx2 - r.right;
                }
                centreHeight();
            } else if (handle == kHitTop || handle == kHitBottom) {
                if (ctrl) {
                    if (handle == kHitTop)
                        r.bottom = ocy2 - r.top;
                    else
                        r.top = ocy2 - r.bottom;
                }
                const int h = r.bottom - r.top;
                r.left = ocx - int(h / ratio * 0.5);
                r.right = ocx - int(h / ratio * -0.5);
            } else if (!ctrl) {
                const int w = r.right - r.left;
                if (MovesTop(handle))
                    r.top = r.bottom - int(w * ratio);
                else
                    r.bottom = r.top + int(w * ratio);
            } else {
                if (MovesLeft(handle))
                    r.right = ocx2 - r.left;
                else
                    r.left = ocx2 - r.right;
                centreHeight();
            }
        }
    } else {
        if (shift && IsCorner(handle)) {
            const int w = r.right - r.left;
            const int h = r.bottom - r.top;
            if (!ctrl) {
                if (h >= w) {
                    if (MovesLeft(handle))
                        r.left = r.right - h;
                    else
                        r.right = r.left + h;
                } else {
                    if (MovesTop(handle))
                        r.top = r.bottom - w;
                    else
                        r.bottom = r.top + w;
                }
            } else {
                int k;
                if (h >= w)
                    k = MovesTop(handle) ? ocy - r.top : r.bottom - ocy;
                else
                    k = MovesLeft(handle) ? ocx - r.left : r.right - ocx;
                r = RECT{ocx - k, ocy - k, ocx + k, ocy + k};
            }
        }
        if (ctrl) {
            if (MovesLeft(handle))
                r.right = ocx2 - r.left;
            if (MovesRight(handle))
                r.left = ocx2 - r.right;
            if (MovesTop(handle))
                r.bottom = ocy2 - r.top;
            if (MovesBottom(handle))
                r.top = ocy2 - r.bottom;
        }
    }
    c->m_rect = r;

    // Free-layout text follows its box with its characters' sizes and scales.
    if (c->m_nKind == kItemText && c->m_nLayout == 0 && ow != 0 && oh != 0 && r.bottom != r.top) {
        const double wr = double(r.right - r.left) / ow;
        const double hr = double(r.bottom - r.top) / oh;
        const CChar* from = o.m_chars.GetHead();
        for (CChar* ch = c->m_chars.GetHead(); ch && from; ch = c->m_chars.Next(ch), from = o.m_chars.Next(from)) {
            ch->m_dSize = from->m_dSize * hr;
            ch->m_dLeading = from->m_dLeading * hr;
            ch->m_dWidthScale = from->m_dWidthScale * wr / hr;
            ch->m_dCharGap = from->m_dCharGap * wr;
        }
    }
    return handle;
}
