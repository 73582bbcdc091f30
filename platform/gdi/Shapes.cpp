#include "platform/gdi/Shapes.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Raster.h"

namespace gdi {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Calls plot(x, y) for the pixels of the ellipse inscribed in the inclusive box [x0, x1] x [y0, y1]
// (midpoint rasterisation after A. Zingl), which touch all four sides of the box.
template <class F> void PlotEllipse(long x0, long y0, long x1, long y1, F&& plot)
{
    long a = std::labs(x1 - x0), b = std::labs(y1 - y0), b1 = b & 1;
    double dx = 4 * (1.0 - a) * double(b) * double(b), dy = 4 * (b1 + 1) * double(a) * double(a);
    double err = dx + dy + double(b1) * double(a) * double(a), e2;
    y0 += (b + 1) / 2;
    y1 = y0 - b1;
    double aa = 8.0 * double(a) * double(a), bb = 8.0 * double(b) * double(b);
    do {
        plot(x1, y0);
        plot(x0, y0);
        plot(x0, y1);
        plot(x1, y1);
        e2 = 2 * err;
        if (e2 <= dy) {
            y0++;
            y1--;
            err += dy += aa;
        }
        if (e2 >= dx || 2 * err > dy) {
            x0++;
            x1--;
            err += dx += bb;
        }
    } while (x0 <= x1);
    while (y0 - y1 < b) {
        plot(x0 - 1, y0);
        plot(x1 + 1, y0++);
        plot(x0 - 1, y1);
        plot(x1 + 1, y1--);
    }
}

// Per-row extents of the ellipse in the inclusive box, as spans.
std::vector<Span> EllipseRows(int x0, int y0, int x1, int y1)
{
    std::vector<Span> rows(size_t(y1 - y0 + 1), Span {INT_MAX, INT_MIN});
    PlotEllipse(x0, y0, x1, y1, [&](long x, long y) {
        if (y < y0 || y > y1)
            return;
        Span& s = rows[size_t(y - y0)];
        s.x0 = std::min(s.x0, int(x));
        s.x1 = std::max(s.x1, int(x) + 1);
    });
    return rows;
}

}  // namespace

ArcSweep::ArcSweep(const RECT& r, POINT start, POINT end)
{
    m_cx = (double(r.left) + double(r.right)) / 2;
    m_cy = (double(r.top) + double(r.bottom)) / 2;
    m_sx = start.x + 0.5 - m_cx;
    m_sy = m_cy - (start.y + 0.5);
    m_ex = end.x + 0.5 - m_cx;
    m_ey = m_cy - (end.y + 0.5);
    if ((m_sx == 0 && m_sy == 0) || (m_ex == 0 && m_ey == 0)) {
        m_full = true;
    } else {
        double cross = m_sx * m_ey - m_sy * m_ex;
        double dot = m_sx * m_ex + m_sy * m_ey;
        m_full = cross == 0 && dot > 0;
        m_sweep = std::atan2(cross, dot);
        if (m_sweep <= 0)
            m_sweep += 2 * kPi;
    }
    if (m_full)
        m_sweep = 2 * kPi;
    m_start = (m_sx == 0 && m_sy == 0) ? 0 : std::atan2(m_sy, m_sx);
    m_wide = m_sweep > kPi;
}

bool ArcSweep::Contains(double x, double y) const
{
    if (m_full)
        return true;
    double vx = x - m_cx, vy = m_cy - y;
    double sv = m_sx * vy - m_sy * vx;  // start x v
    double ve = vx * m_ey - vy * m_ex;  // v x end
    if (!m_wide)
        return sv >= 0 && ve >= 0;
    double ev = m_ex * vy - m_ey * vx;  // end x v
    double vs = vx * m_sy - vy * m_sx;  // v x start
    return !(ev > 0 && vs > 0);
}

Region EllipseRegion(const RECT& r)
{
    if (r.right <= r.left || r.bottom <= r.top)
        return Region();
    return Region::FromRowSpans(r.top, EllipseRows(r.left, r.top, r.right - 1, r.bottom - 1));
}

Region RoundRectRegion(const RECT& r, int ew, int eh)
{
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return Region();
    ew = std::min(std::abs(ew), w);
    eh = std::min(std::abs(eh), h);
    if (ew < 2 || eh < 2)
        return Region::FromRect(r);
    // The corner ellipse's rows, split at its middle: the upper half rounds the top corners and
    // the lower half the bottom ones.
    std::vector<Span> corner = EllipseRows(0, 0, ew - 1, eh - 1);
    int upper = (eh + 1) / 2;
    std::vector<Span> rows(static_cast<size_t>(h));
    int shift = w - ew;
    for (int y = 0; y < h; ++y) {
        Span s {r.left, r.right};
        const Span* c = y < upper ? &corner[size_t(y)] : y >= h - (eh - upper) ? &corner[size_t(y - (h - eh))] : nullptr;
        if (c && c->x0 > c->x1)
            s = Span {r.left, r.left};  // a row the corner ellipse does not reach: empty
        else if (c)
            s = Span {r.left + c->x0, r.left + c->x1 + shift};
        rows[size_t(y)] = s;
    }
    return Region::FromRowSpans(r.top, rows);
}

Region PieRegion(const RECT& r, POINT start, POINT end)
{
    Region e = EllipseRegion(r);
    ArcSweep sweep(r, start, end);
    if (sweep.Full() || e.IsEmpty())
        return e;
    RECT b = e.Bounds();
    std::vector<std::vector<Span>> rows(size_t(b.bottom - b.top));
    for (int y = b.top; y < b.bottom; ++y) {
        int n;
        const Span* s = e.RowSpans(y, &n);
        std::vector<Span>& out = rows[size_t(y - b.top)];
        for (int i = 0; i < n; ++i) {
            int runStart = 0;
            bool in = false;
            for (int x = s[i].x0; x < s[i].x1; ++x) {
                bool c = sweep.Contains(x + 0.5, y + 0.5);
                if (c && !in) {
                    runStart = x;
                    in = true;
                } else if (!c && in) {
                    out.push_back({runStart, x});
                    in = false;
                }
            }
            if (in)
                out.push_back({runStart, s[i].x1});
        }
    }
    return Region::FromRows(b.top, rows);
}

Region ArcRegion(const RECT& r, POINT start, POINT end)
{
    Region outline = EllipseRegion(r).Boundary();
    ArcSweep sweep(r, start, end);
    if (sweep.Full() || outline.IsEmpty())
        return outline;
    RECT b = outline.Bounds();
    std::vector<std::vector<Span>> rows(size_t(b.bottom - b.top));
    for (int y = b.top; y < b.bottom; ++y) {
        int n;
        const Span* s = outline.RowSpans(y, &n);
        for (int i = 0; i < n; ++i)
            for (int x = s[i].x0; x < s[i].x1; ++x)
                if (sweep.Contains(x + 0.5, y + 0.5))
                    rows[size_t(y - b.top)].push_back({x, x + 1});
    }
    return Region::FromRows(b.top, rows);
}

namespace {

int SegmentsFor(double a, double b, double sweep)
{
    double radius = std::max(std::fabs(a), std::fabs(b));
    int full = std::max(16, int(std::ceil(16 * std::sqrt(std::max(radius, 1.0)))));
    return std::max(2, int(std::ceil(full * sweep / (2 * kPi))));
}

// The point of the ellipse on the ray at angle phi (y up).
QPointF PointOnRay(double cx, double cy, double a, double b, double phi)
{
    double psi = std::atan2(a * std::sin(phi), b * std::cos(phi));
    return QPointF(cx + a * std::cos(psi), cy - b * std::sin(psi));
}

}  // namespace

QPainterPath RectPath(double l, double t, double r, double b)
{
    QPainterPath p;
    p.moveTo(l, t);
    p.lineTo(r, t);
    p.lineTo(r, b);
    p.lineTo(l, b);
    p.closeSubpath();
    return p;
}

QPainterPath EllipsePath(double cx, double cy, double a, double b)
{
    QPainterPath p;
    int n = SegmentsFor(a, b, 2 * kPi);
    for (int i = 0; i < n; ++i) {
        double psi = 2 * kPi * i / n;
        QPointF q(cx + a * std::cos(psi), cy - b * std::sin(psi));
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

QPainterPath RoundRectPath(double l, double t, double r, double b, double ew, double eh)
{
    ew = std::min(ew, r - l);
    eh = std::min(eh, b - t);
    if (ew <= 0 || eh <= 0)
        return RectPath(l, t, r, b);
    double a = ew / 2, bb = eh / 2;
    QPainterPath p;
    struct Corner {
        double cx, cy, from;
    } corners[]
        = {{r - a, t + bb, 0}, {l + a, t + bb, kPi / 2}, {l + a, b - bb, kPi}, {r - a, b - bb, 3 * kPi / 2}};
    int n = SegmentsFor(a, bb, kPi / 2);
    bool first = true;
    for (const Corner& c : corners) {
        for (int i = 0; i <= n; ++i) {
            double psi = c.from + (kPi / 2) * i / n;
            QPointF q(c.cx + a * std::cos(psi), c.cy - bb * std::sin(psi));
            if (first) {
                p.moveTo(q);
                first = false;
            } else {
                p.lineTo(q);
            }
        }
    }
    p.closeSubpath();
    return p;
}

QPainterPath ArcPath(double cx, double cy, double a, double b, double startAngle, double sweep, bool pie)
{
    QPainterPath p;
    int n = SegmentsFor(a, b, sweep);
    if (pie)
        p.moveTo(cx, cy);
    for (int i = 0; i <= n; ++i) {
        QPointF q = PointOnRay(cx, cy, a, b, startAngle + sweep * i / n);
        if (i == 0 && !pie)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    if (pie)
        p.closeSubpath();
    return p;
}

}  // namespace gdi
