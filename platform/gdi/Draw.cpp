// Lines and figures of CDC.
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/gdi/DC.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Shapes.h"

namespace {

enum FigureKind { kRectangle, kEllipse, kRoundRect, kPie, kArc };

constexpr int kMaxFigure = 32767;
// Lines longer than this along either axis are cut to the target before they are drawn.
constexpr int kLongLine = 65536;
// The shortest dash or gap a wide pen's stroke takes; a user style's 0 becomes this.
constexpr double kLeastDash = 0.01;

// The part [t0, t1] of the segment from (x0, y0) by (dx, dy) inside the box (Liang-Barsky); false
// when nothing of it is.
bool ClipSegment(double left, double top, double right, double bottom, double x0, double y0, double dx,
    double dy, double& t0, double& t1)
{
    t0 = 0;
    t1 = 1;
    auto edge = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    return edge(-dx, x0 - left) && edge(dx, right - x0) && edge(-dy, y0 - top) && edge(dy, bottom - y0);
}

// The segment clipped to box, for one-pixel lines far longer than any target; false when nothing of
// it is inside.
bool ClipLong(const RECT& box, POINT& a, POINT& b)
{
    long long dx = (long long)b.x - a.x, dy = (long long)b.y - a.y;
    if (std::max(std::llabs(dx), std::llabs(dy)) <= kLongLine)
        return true;
    double x0 = a.x, y0 = a.y, t0, t1;
    if (!ClipSegment(box.left - 1, box.top - 1, box.right + 1, box.bottom + 1, x0, y0, double(dx), double(dy),
            t0, t1))
        return false;
    POINT na {LONG(std::lround(x0 + t0 * dx)), LONG(std::lround(y0 + t0 * dy))};
    POINT nb {LONG(std::lround(x0 + t1 * dx)), LONG(std::lround(y0 + t1 * dy))};
    a = na;
    b = nb;
    return true;
}

// The device values of a pattern for a target depth: monochrome patterns take the text colour for
// 0 bits and the background colour for 1 bits.
std::unique_ptr<gdi::PatternTile> MakeTile(
    const gdi::PatternBits& p, int bitsPixel, COLORREF text, COLORREF bk)
{
    auto tile = std::make_unique<gdi::PatternTile>();
    tile->width = p.width;
    tile->height = p.height;
    tile->values.resize(size_t(p.width) * size_t(p.height));
    std::uint32_t zero = gdi::DeviceValue(text, bitsPixel), one = gdi::DeviceValue(bk, bitsPixel);
    for (int y = 0; y < p.height; ++y) {
        const BYTE* row = p.bits.data() + size_t(y) * size_t(p.stride);
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t v;
            if (p.bitsPixel == 1) {
                v = (row[x >> 3] & (0x80 >> (x & 7))) ? one : zero;
            } else {
                COLORREF c = RGB(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
                v = gdi::DeviceValue(c, bitsPixel);
            }
            tile->values[size_t(y) * size_t(p.width) + size_t(x)] = v;
        }
    }
    return tile;
}

}  // namespace

struct CDC::PenState {
    bool null = false;
    bool thin = true;
    double width = 1;
    bool insideFrame = false;
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
    std::vector<double> dashes;  // wide pens: on, off, ... in device pixels, each at least kLeastDash
    double dashOffset = 0;  // wide pens: where in the pattern the stroke starts, in device pixels
    std::vector<int> thinPattern;  // one-pixel pens: on, off, ... in pixels
    gdi::Paint paint;
    std::unique_ptr<gdi::PatternTile> tile;
};

gdi::Paint CDC::BrushPaint(int bitsPixel, std::unique_ptr<gdi::PatternTile>& tile) const
{
    gdi::Paint p;
    p.rop2 = m_rop2;
    if (m_brushValue.brush.lbStyle == BS_PATTERN && m_brushValue.pattern) {
        tile = MakeTile(*m_brushValue.pattern, bitsPixel, m_textColor, m_bkColor);
        p.pattern = tile.get();
    } else {
        p.value = gdi::DeviceValue(m_brushValue.brush.lbColor, bitsPixel);
    }
    return p;
}

CDC::PenState CDC::DevicePen() const
{
    PenState s;
    const EXTLOGPEN& lp = m_penValue.pen;
    DWORD style = lp.elpPenStyle & PS_STYLE_MASK;
    if (style == PS_NULL || lp.elpBrushStyle == BS_NULL) {
        s.null = true;
        return s;
    }
    int bpp = m_bitmap ? m_bitmap->BitsPixel() : 32;
    s.paint.rop2 = m_rop2;
    if (lp.elpBrushStyle == BS_PATTERN && m_penValue.pattern) {
        s.tile = MakeTile(*m_penValue.pattern, bpp, m_textColor, m_bkColor);
        s.paint.pattern = s.tile.get();
    } else {
        s.paint.value = gdi::DeviceValue(lp.elpColor, bpp);
    }
    bool geometric = m_penValue.extended ? (lp.elpPenStyle & PS_TYPE_MASK) == PS_GEOMETRIC : lp.elpWidth > 0;
    int width = geometric ? ToDeviceWidth(int(lp.elpWidth)) : 1;
    s.thin = width <= 1;
    s.width = std::max(1, width);
    s.insideFrame = geometric && style == PS_INSIDEFRAME;
    if (m_penValue.extended) {
        DWORD cap = lp.elpPenStyle & PS_ENDCAP_MASK, join = lp.elpPenStyle & PS_JOIN_MASK;
        s.cap = cap == PS_ENDCAP_FLAT ? Qt::FlatCap : cap == PS_ENDCAP_SQUARE ? Qt::SquareCap : Qt::RoundCap;
        s.join = join == PS_JOIN_MITER ? Qt::MiterJoin
            : join == PS_JOIN_BEVEL    ? Qt::BevelJoin
                                       : Qt::RoundJoin;
    }
    // Styles: one-pixel pens count pixels; wide pens scale with their width (user styles with the
    // mapping). Pens made by CreatePen that turn out wide are solid.
    std::vector<double> unit;
    switch (style) {
    case PS_DASH: unit = {18, 6}; break;
    case PS_DOT:
    case PS_ALTERNATE: unit = {1, 1}; break;
    case PS_DASHDOT: unit = {9, 6, 3, 6}; break;
    case PS_DASHDOTDOT: unit = {9, 3, 3, 3, 3, 3}; break;
    default: break;
    }
    if (style == PS_USERSTYLE) {
        for (DWORD e : lp.elpStyleEntry) {
            if (s.thin)
                s.thinPattern.push_back(std::max(1, geometric ? ToDeviceWidth(int(e)) : int(e)));
            else
                s.dashes.push_back(std::max(kLeastDash,
                    double(e) * std::abs(double(m_viewportExt.cx)) / std::abs(double(m_windowExt.cx))));
        }
        if (!s.dashes.empty() && s.dashes.size() % 2)
            s.dashes.insert(s.dashes.end(), s.dashes.begin(), s.dashes.end());
        if (!s.thinPattern.empty() && s.thinPattern.size() % 2)
            s.thinPattern.insert(s.thinPattern.end(), s.thinPattern.begin(), s.thinPattern.end());
    } else if (!unit.empty()) {
        if (s.thin) {
            for (double u : unit)
                s.thinPattern.push_back(int(u));
        } else if (m_penValue.extended) {
            // Geometric dashes of GDI's proportions: dashes three widths, dots and gaps one.
            for (double u : unit)
                s.dashes.push_back(s.width * (u >= 9 ? 3 : 1));
        }
    }
    return s;
}

void CDC::StrokePath(const QPainterPath& path, const PenState& pen)
{
    gdi::Raster raster(Target(), Clip());
    if (!raster.Valid())
        return;
    QPainterPathStroker stroker;
    stroker.setWidth(pen.width);
    stroker.setCapStyle(pen.cap);
    stroker.setJoinStyle(pen.join);
    stroker.setMiterLimit(5);
    if (!pen.dashes.empty()) {
        QList<qreal> dashes;
        for (double d : pen.dashes)
            dashes.push_back(d / pen.width);
        stroker.setDashPattern(dashes);
        stroker.setDashOffset(pen.dashOffset / pen.width);
    }
    gdi::PolygonFill fill;
    fill.SetBounds(raster.Box());
    fill.AddPath(stroker.createStroke(path));
    raster.FillRegion(fill.ToRegion(gdi::FillRule::Winding), pen.paint);
}

void CDC::ThinOutline(const gdi::Region& region, const PenState& pen)
{
    gdi::Raster raster(Target(), Clip());
    if (pen.thinPattern.empty()) {
        raster.FillRegion(region, pen.paint);
        return;
    }
    // Curved outlines have no drawing order; the pattern follows the diagonals instead.
    int period = 0;
    for (int p : pen.thinPattern)
        period += p;
    RECT b = region.Bounds();
    for (int y = b.top; y < b.bottom; ++y) {
        int n;
        const gdi::Span* s = region.RowSpans(y, &n);
        for (int i = 0; i < n; ++i)
            for (int x = s[i].x0; x < s[i].x1; ++x) {
                int phase = ((x + y) % period + period) % period;
                bool on = true;
                for (size_t k = 0; k < pen.thinPattern.size(); ++k) {
                    if (phase < pen.thinPattern[k]) {
                        on = (k % 2) == 0;
                        break;
                    }
                    phase -= pen.thinPattern[k];
                }
                if (on)
                    raster.SetPixel(x, y, pen.paint);
            }
    }
}

// ---- lines

POINT CDC::MoveTo(int x, int y)
{
    POINT old = m_position;
    m_position = POINT {x, y};
    m_lineStyle.Reset();
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    Record("LineTo", {m_position, POINT {x, y}});
    POINT a = ToDevice(m_position.x, m_position.y), b = ToDevice(x, y);
    m_position = POINT {x, y};
    PenState pen = DevicePen();
    if (pen.null || !Target())
        return TRUE;
    if (pen.thin) {
        m_lineStyle.pattern = pen.thinPattern;
        gdi::Raster raster(Target(), Clip());
        if (ClipLong(raster.Box(), a, b))
            gdi::ThinLine(raster, a.x, a.y, b.x, b.y, pen.paint, &m_lineStyle);
        return TRUE;
    }
    QPointF from(a.x + 0.5, a.y + 0.5), to(b.x + 0.5, b.y + 0.5);
    to = SolidWhereCapsCloseTheGaps(pen, from, to);
    if (!ClipWide(gdi::Raster(Target(), Clip()).Box(), pen, from, to))
        return TRUE;
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    StrokePath(path, pen);
    return TRUE;
}

bool CDC::ClipWide(const RECT& box, PenState& pen, QPointF& from, QPointF& to)
{
    // A damaged document's line, hundreds of millions of pixels long, would stroke every dash of it.
    // Only what lies within a pen's width of the target can reach it; cut ends and their caps stay
    // outside, and the dashes keep their places through the pattern's offset.
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    if (std::max(std::abs(dx), std::abs(dy)) <= kLongLine)
        return true;
    const double margin = pen.width + 2;
    double t0, t1;
    if (!ClipSegment(box.left - margin, box.top - margin, box.right + margin, box.bottom + margin, from.x(),
            from.y(), dx, dy, t0, t1))
        return false;
    if (!pen.dashes.empty()) {
        const double period = std::accumulate(pen.dashes.begin(), pen.dashes.end(), 0.0);
        pen.dashOffset = std::fmod(pen.dashOffset + t0 * std::hypot(dx, dy), period);
    }
    const QPointF origin = from;
    from = QPointF(origin.x() + t0 * dx, origin.y() + t0 * dy);
    to = QPointF(origin.x() + t1 * dx, origin.y() + t1 * dy);
    return true;
}

QPointF CDC::SolidWhereCapsCloseTheGaps(PenState& pen, QPointF from, QPointF to)
{
    // Round caps far wider than every gap close the gaps of a long dashed line to within a hundredth
    // of a pixel: such a line (a damaged document's, hundreds of thousands of pixels wide) is drawn
    // solid from its first dash to its last, instead of flattening every dash's huge caps.
    if (pen.dashes.empty() || pen.cap != Qt::RoundCap)
        return to;
    double period = 0, widestGap = 0;
    for (size_t i = 0; i < pen.dashes.size(); ++i) {
        period += pen.dashes[i];
        if (i % 2)
            widestGap = std::max(widestGap, pen.dashes[i]);
    }
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y()), radius = pen.width / 2;
    // A scallop between two caps is gap² / (8 radius) deep.
    if (length / period < 256 || widestGap * widestGap > 0.08 * radius)
        return to;
    // The end of the last dash that starts before the line's end.
    double start = std::max(0.0, std::floor(length / period) - 1) * period, lastEnd = 0;
    for (size_t i = 0; start < length; i = (i + 1) % pen.dashes.size()) {
        if (i % 2 == 0)
            lastEnd = std::min(start + pen.dashes[i], length);
        start += pen.dashes[i];
    }
    pen.dashes.clear();
    const double t = length > 0 ? lastEnd / length : 0;
    return QPointF(from.x() + (to.x() - from.x()) * t, from.y() + (to.y() - from.y()) * t);
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    Record("Polyline", std::vector<POINT>(points, points + count));
    PenState pen = DevicePen();
    if (pen.null || !Target())
        return TRUE;
    std::vector<POINT> d(points, points + count);
    LPtoDP(d.data(), count);
    if (pen.thin) {
        gdi::LineStyle style;
        style.pattern = pen.thinPattern;
        gdi::Raster raster(Target(), Clip());
        for (int i = 0; i + 1 < count; ++i) {
            POINT a = d[size_t(i)], b = d[size_t(i) + 1];
            if (ClipLong(raster.Box(), a, b))
                gdi::ThinLine(raster, a.x, a.y, b.x, b.y, pen.paint, &style);
        }
        return TRUE;
    }
    QPainterPath path;
    path.moveTo(d[0].x + 0.5, d[0].y + 0.5);
    for (int i = 1; i < count; ++i)
        path.lineTo(d[size_t(i)].x + 0.5, d[size_t(i)].y + 0.5);
    StrokePath(path, pen);
    return TRUE;
}

// ---- figures

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    Record("Rectangle", {POINT {left, top}, POINT {right, bottom}});
    DrawFigure(kRectangle, left, top, right, bottom, 0, 0, {}, {});
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    Record("Ellipse", {POINT {left, top}, POINT {right, bottom}});
    DrawFigure(kEllipse, left, top, right, bottom, 0, 0, {}, {});
    return TRUE;
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int width, int height)
{
    Record("RoundRect", {POINT {left, top}, POINT {right, bottom}, POINT {width, height}});
    DrawFigure(kRoundRect, left, top, right, bottom, width, height, {}, {});
    return TRUE;
}

BOOL CDC::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    Record("Arc", {POINT {left, top}, POINT {right, bottom}, POINT {x1, y1}, POINT {x2, y2}});
    DrawFigure(kArc, left, top, right, bottom, 0, 0, POINT {x1, y1}, POINT {x2, y2});
    return TRUE;
}

BOOL CDC::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    Record("Pie", {POINT {left, top}, POINT {right, bottom}, POINT {x1, y1}, POINT {x2, y2}});
    DrawFigure(kPie, left, top, right, bottom, 0, 0, POINT {x1, y1}, POINT {x2, y2});
    return TRUE;
}

void CDC::DrawFigure(int kind, int l, int t, int r, int b, int ew, int eh, POINT p1, POINT p2)
{
    if (!Target())
        return;
    RECT d = ToDeviceRect(l, t, r, b);
    if (d.IsRectEmpty())
        return;
    // Figures beyond GDI's old 16-bit device range, which only damaged documents could ask for,
    // are not drawn; nor are figures that lie wholly outside the target.
    if ((long long)d.right - d.left > kMaxFigure || (long long)d.bottom - d.top > kMaxFigure)
        return;
    PenState pen = DevicePen();
    gdi::Raster raster(Target(), Clip());
    RECT reach = d, visible;
    reach.InflateRect(int(pen.width) + 2, int(pen.width) + 2);
    if (!IntersectRect(&visible, reach, raster.Box()))
        return;
    int dew = std::abs(ToDeviceWidth(ew)), deh = std::abs(ToDeviceHeight(eh));
    POINT s = ToDevice(p1.x, p1.y), e = ToDevice(p2.x, p2.y);
    auto area = [&](const RECT& box) {
        switch (kind) {
        case kEllipse: return gdi::EllipseRegion(box);
        case kRoundRect: return gdi::RoundRectRegion(box, dew, deh);
        case kPie: return gdi::PieRegion(box, s, e);
        default: return gdi::Region::FromRect(box);
        }
    };
    int bpp = raster.BitsPixel();
    std::unique_ptr<gdi::PatternTile> brushTile;
    bool brush = kind != kArc && m_brushValue.brush.lbStyle != BS_NULL;
    gdi::Paint brushPaint = brush ? BrushPaint(bpp, brushTile) : gdi::Paint {};

    if (pen.null) {
        if (brush)
            raster.FillRegion(area(RECT {d.left, d.top, d.right - 1, d.bottom - 1}), brushPaint);
        return;
    }
    if (pen.thin) {
        if (kind == kArc) {
            ThinOutline(gdi::ArcRegion(d, s, e), pen);
            return;
        }
        gdi::Region full = area(d);
        gdi::Region inner = full.Eroded();
        if (brush)
            raster.FillRegion(inner, brushPaint);
        if (kind == kRectangle && !pen.thinPattern.empty()) {
            // The outline walks clockwise from the top-left corner.
            gdi::LineStyle style;
            style.pattern = pen.thinPattern;
            int x1 = d.right - 1, y1 = d.bottom - 1;
            gdi::ThinLine(raster, d.left, d.top, x1, d.top, pen.paint, &style);
            gdi::ThinLine(raster, x1, d.top, x1, y1, pen.paint, &style);
            gdi::ThinLine(raster, x1, y1, d.left, y1, pen.paint, &style);
            gdi::ThinLine(raster, d.left, y1, d.left, d.top, pen.paint, &style);
            if (x1 == d.left || y1 == d.top)
                raster.SetPixel(x1, y1, pen.paint);
            return;
        }
        ThinOutline(full.Combine(inner, RGN_DIFF), pen);
        return;
    }

    // Wide pens stroke the centre line: inside the rectangle by half the width for inside-frame
    // pens, through the outermost pixel centres otherwise.
    double w = pen.width;
    double inset = pen.insideFrame ? w / 2 : 0.5;
    double L = d.left + inset, T = d.top + inset, R = d.right - inset, B = d.bottom - inset;
    if (R <= L || B <= T) {
        raster.FillRegion(area(d), pen.paint);
        return;
    }
    double cx = (L + R) / 2, cy = (T + B) / 2, a = (R - L) / 2, bb = (B - T) / 2;
    QPainterPath path;
    switch (kind) {
    case kEllipse: path = gdi::EllipsePath(cx, cy, a, bb); break;
    case kRoundRect:
        path = gdi::RoundRectPath(L, T, R, B, std::min<double>(dew, R - L), std::min<double>(deh, B - T));
        break;
    case kPie:
    case kArc: {
        gdi::ArcSweep sweep(d, s, e);
        path = gdi::ArcPath(cx, cy, a, bb, sweep.StartAngle(), sweep.Sweep(), kind == kPie);
        break;
    }
    default: path = gdi::RectPath(L, T, R, B); break;
    }
    if (brush) {
        gdi::PolygonFill inside;
        inside.SetBounds(raster.Box());
        inside.AddPath(path);
        raster.FillRegion(inside.ToRegion(gdi::FillRule::Winding), brushPaint);
    }
    StrokePath(path, pen);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color)
{
    if (!rect)
        return;
    Record("FillSolidRect", {POINT {rect->left, rect->top}, POINT {rect->right, rect->bottom}}, QString(),
        color);
    m_bkColor = color;
    if (!Target())
        return;
    gdi::Raster raster(Target(), Clip());
    gdi::Paint p;
    p.value = gdi::DeviceValue(color, raster.BitsPixel());
    raster.FillRect(ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom), p);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    RECT r {x, y, x + cx, y + cy};
    FillSolidRect(&r, color);
}

int CDC::FillRect(const RECT* rect, CBrush* brush)
{
    if (!rect || !brush || !brush->IsCreated())
        return 0;
    Record("FillRect", {POINT {rect->left, rect->top}, POINT {rect->right, rect->bottom}});
    if (!Target() || brush->Get().brush.lbStyle == BS_NULL)
        return 1;
    CBrush::Value saved = m_brushValue;
    int rop = m_rop2;
    m_brushValue = brush->Get();
    m_rop2 = R2_COPYPEN;
    gdi::Raster raster(Target(), Clip());
    std::unique_ptr<gdi::PatternTile> tile;
    gdi::Paint p = BrushPaint(raster.BitsPixel(), tile);
    raster.FillRect(ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom), p);
    m_brushValue = saved;
    m_rop2 = rop;
    return 1;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    Record("SetPixel", {POINT {x, y}}, QString(), color);
    if (!Target())
        return CLR_INVALID;
    gdi::Raster raster(Target(), Clip());
    POINT p = ToDevice(x, y);
    if (p.x < 0 || p.y < 0 || p.x >= raster.Width() || p.y >= raster.Height())
        return CLR_INVALID;
    gdi::Paint paint;
    paint.value = gdi::DeviceValue(color, raster.BitsPixel());
    raster.SetPixel(p.x, p.y, paint);
    return gdi::ColorOfValue(paint.value, raster.BitsPixel());
}

COLORREF CDC::GetPixel(int x, int y) const
{
    if (!m_bitmap)
        return CLR_INVALID;
    gdi::Raster raster(m_bitmap, nullptr);
    POINT p = ToDevice(x, y);
    if (p.x < 0 || p.y < 0 || p.x >= raster.Width() || p.y >= raster.Height())
        return CLR_INVALID;
    return gdi::ColorOfValue(raster.GetPixel(p.x, p.y), raster.BitsPixel());
}
