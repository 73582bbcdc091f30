// Selection trackers: the frames, guides and handle squares of selected items and of text being
// edited, at a fixed size in screen pixels.
#include "app/AppState.h"
#include "model/DcState.h"
#include "model/FaceBitmaps.h"
#include "model/Item.h"
#include "model/ModelMath.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kHandleBlue = RGB(64, 64, 255);
constexpr COLORREF kPaleBlue = RGB(196, 196, 255);
constexpr COLORREF kGrey = RGB(196, 196, 196);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Handle squares reach a pixels before a point and e pixels after it.
struct HandleSize {
    SIZE a, e;
};

// Coordinates beside an item's, held within the int range (damaged documents reach its ends).
int At(long long v) { return modelmath::ClampToInt(v); }

void Box(CDC* dc, long long l, long long t, long long r, long long b) { dc->Rectangle(At(l), At(t), At(r), At(b)); }

void Square(CDC* dc, POINT p, const HandleSize& s)
{
    Box(dc, (long long)p.x - s.a.cx, (long long)p.y - s.a.cy, (long long)p.x + s.e.cx, (long long)p.y + s.e.cy);
}

void ClosedOutline(CDC* dc, const RECT& r)
{
    const POINT points[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
    dc->Polyline(points, 5);
}

// Bitmap 182 over the centre of r: its black pixels red, its white ones leaving the face as it is.
void CentreMark(CDC* dc, const RECT& r)
{
    std::unique_ptr<CBitmap> mark = LoadFaceBitmap(kBitmapCentreMark);
    CDC memory;
    if (!mark || !memory.CreateCompatibleDC(dc))
        return;
    CBitmap* old = memory.SelectObject(mark.get());
    const SIZE size = PixelsToLogical(dc, 13);
    const POINT c = r.CenterPoint();
    const COLORREF text = dc->SetTextColor(kBlack);
    const int x = At((long long)c.x - size.cx / 2), y = At((long long)c.y - size.cy / 2);
    dc->StretchBlt(x, y, size.cx, size.cy, &memory, 0, 0, 13, 13, MERGEPAINT);
    dc->SetTextColor(kRed);
    dc->StretchBlt(x, y, size.cx, size.cy, &memory, 0, 0, 13, 13, SRCAND);
    dc->SetTextColor(text);
    if (old)
        memory.SelectObject(old);
}

void TextTracker(CDC* dc, const CItem& item, const HandleSize& s)
{
    const RECT& r = item.m_rect;
    const long long ax = s.a.cx, ay = s.a.cy, ex = s.e.cx, ey = s.e.cy;
    std::unique_ptr<CBitmap> hatch = LoadFaceBitmap(kBitmapTextFrame);
    const LOGBRUSH pattern{BS_PATTERN, 0, hatch.get()};
    CPen framePen;
    framePen.ExtCreatePen(PS_GEOMETRIC, DWORD(ax), &pattern, 0, nullptr);
    CPen outlinePen(PS_SOLID, 0, item.m_nLayout != 0 ? kBlue : kMagenta);
    CBrush fill(item.m_bAutoSize && item.m_nLayout != 0 ? kHandleBlue : kWhite);
    DcState state(dc);
    dc->SetBkMode(TRANSPARENT);

    state.Select(&framePen);
    const int fl = At(r.left - ax), ft = At(r.top - ay), fr = At(r.right + ax), fb = At(r.bottom + ay);
    const POINT frame[5] = {{fl, ft}, {fr, ft}, {fr, fb}, {fl, fb}, {fl, ft}};
    dc->Polyline(frame, 5);
    state.Select(&outlinePen);
    ClosedOutline(dc, r);
    if (item.m_pCaret)
        return;

    state.Select(&fill);
    const POINT c = r.CenterPoint();
    Box(dc, r.left - 2 * ax, r.top - 2 * ay, r.left - ax + ex, r.top - ay + ey);
    Box(dc, r.right, r.top - 2 * ay, r.right + ax + ex, r.top - ay + ey);
    Box(dc, r.left - 2 * ax, r.bottom, r.left - ax + ex, r.bottom + ay + ey);
    Box(dc, r.right, r.bottom, r.right + ax + ex, r.bottom + ay + ey);
    if (item.m_bAutoSize || item.m_nLayout == 0) {
        Box(dc, c.x - ax, r.top - 2 * ay, c.x + ex, r.top - ay + ey);
        Box(dc, c.x - ax, r.bottom, c.x + ex, r.bottom + ay + ey);
    }
    Box(dc, r.left - 2 * ax, c.y - ay, r.left - ax + ex, c.y + ey);
    Box(dc, r.right, c.y - ay, r.right + ax + ex, c.y + ey);
}

void LineTracker(CDC* dc, const CItem& item, const HandleSize& s)
{
    CPen pen(PS_SOLID, 0, kRed);
    CBrush brush(kRed);
    DcState state(dc);
    state.Select(&pen);
    state.Select(&brush);
    Square(dc, POINT{item.m_rect.left, item.m_rect.top}, s);
    Square(dc, POINT{item.m_rect.right, item.m_rect.bottom}, s);
}

void RectangleTracker(CDC* dc, const CItem& item, const HandleSize& s)
{
    const RECT& r = item.m_rect;
    const POINT radius{modelmath::ClampToInt((long long)r.left + modelmath::TruncToInt(100 * item.m_dRadiusX)),
                       modelmath::ClampToInt((long long)r.top + modelmath::TruncToInt(100 * item.m_dRadiusY))};
    CPen guide(PS_DOT, 0, kGrey);
    CPen black(PS_SOLID, 0, kBlack);
    CBrush green(kGreen);
    DcState state(dc);
    dc->SetBkMode(TRANSPARENT);
    state.Select(&guide);
    dc->MoveTo(radius.x, r.top);
    dc->LineTo(radius);
    dc->MoveTo(r.left, radius.y);
    dc->LineTo(radius);
    state.Select(&black);
    state.Select(&green);
    Square(dc, radius, s);
    CentreMark(dc, r);
}

POINT EllipsePoint(const RECT& r, double angle)
{
    double x, y;
    CItem::GetEllipsePointAtAngle(r, angle, x, y);
    return POINT{modelmath::TruncToInt(x), modelmath::TruncToInt(y)};
}

void CurvedTextTracker(CDC* dc, const CItem& item, const HandleSize& s)
{
    const RECT& r = item.m_rect;
    const POINT start = EllipsePoint(r, item.m_dStartAngle);
    const POINT end = EllipsePoint(r, item.m_dEndAngle);
    const CChar* marker = item.m_chars.GetHead();
    const POINT caret = marker ? POINT{marker->m_rcCaret.left, marker->m_rcCaret.top} : r.CenterPoint();
    CPen guide(PS_SOLID, 0, kPaleBlue);
    CPen dotted(PS_DOT, 0, kPaleBlue);
    CPen black(PS_SOLID, 0, kBlack);
    CPen blue(PS_SOLID, 0, kBlue);
    CBrush green(kGreen);
    CBrush white(kWhite);
    DcState state(dc);
    dc->SetBkMode(TRANSPARENT);
    state.Select(&guide);
    state.SelectStock(NULL_BRUSH);
    dc->Ellipse(&r);
    if (item.m_bSelected) {
        state.Select(&dotted);
        dc->Rectangle(&r);
        state.Select(&guide);
        dc->MoveTo(item.m_nMode != 0 ? end : start);
        dc->LineTo(caret);
        state.Select(&black);
        state.Select(&green);
        for (POINT p : {start, end, caret})
            Square(dc, p, s);
        state.Select(&blue);
        state.Select(&white);
        for (POINT p : {POINT{r.left, r.top}, POINT{r.right, r.top}, POINT{r.left, r.bottom}, POINT{r.right, r.bottom}})
            Square(dc, p, s);
    }
    CentreMark(dc, r);
}

void EllipseTracker(CDC* dc, const CItem& item, const HandleSize& s)
{
    CPen dotted(PS_DOT, 0, kRed);
    CPen black(PS_SOLID, 0, kBlack);
    CBrush green(kGreen);
    DcState state(dc);
    dc->SetBkMode(TRANSPARENT);
    state.Select(&dotted);
    ClosedOutline(dc, item.m_rect);
    state.Select(&black);
    state.Select(&green);
    Square(dc, EllipsePoint(item.m_rect, item.m_dStartAngle), s);
    Square(dc, EllipsePoint(item.m_rect, item.m_dEndAngle), s);
    CentreMark(dc, item.m_rect);
}

void ImageTracker(CDC* dc, const CItem& item)
{
    CPen pen(PS_SOLID, 0, kRed);
    DcState state(dc);
    state.Select(&pen);
    ClosedOutline(dc, item.m_rect);
}

}  // namespace

void CItem::DrawTracker(CDC* dc) const
{
    if (RenderForOutput)
        return;
    if (!(m_bSelected || (IsText() && m_pCaret)))
        return;
    const int a = m_nKind == kItemText ? 3 : 2;
    const HandleSize size{PixelsToLogical(dc, a), PixelsToLogical(dc, a + 1)};
    switch (m_nKind) {
    case kItemText: TextTracker(dc, *this, size); break;
    case kItemCurvedText: CurvedTextTracker(dc, *this, size); break;
    case kItemEllipse: EllipseTracker(dc, *this, size); break;
    case kItemLine: LineTracker(dc, *this, size); break;
    case kItemRectangle: RectangleTracker(dc, *this, size); break;
    case kItemImage: ImageTracker(dc, *this); break;
    default: break;
    }
}
