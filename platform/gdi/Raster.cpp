#include "platform/gdi/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/Bitmap.h"

namespace gdi {

std::uint32_t DeviceValue(COLORREF color, int bitsPixel)
{
    int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    if (bitsPixel == 1)
        return (r + g + b) / 3 >= 128 ? 1u : 0u;
    return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

COLORREF ColorOfValue(std::uint32_t value, int bitsPixel)
{
    if (bitsPixel == 1)
        return value ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

std::uint32_t Rop2(int rop, std::uint32_t pen, std::uint32_t dst)
{
    switch (rop) {
    case R2_COPYPEN: return pen;
    case R2_NOP: return dst;
    case R2_MERGEPEN: return pen | dst;
    case R2_MASKPEN: return pen & dst;
    case R2_XORPEN: return pen ^ dst;
    default: break;
    }
    // The code less one is the truth table indexed by (pen bit << 1) | destination bit.
    unsigned t = unsigned(rop - 1) & 0xF;
    std::uint32_t r = 0;
    if (t & 1)
        r |= ~pen & ~dst;
    if (t & 2)
        r |= ~pen & dst;
    if (t & 4)
        r |= pen & ~dst;
    if (t & 8)
        r |= pen & dst;
    return r;
}

// ---- Raster

Raster::Raster(CBitmap* bitmap, const Region* clip)
{
    if (!bitmap || bitmap->IsNull())
        return;
    m_bits = bitmap->Bits();
    m_width = bitmap->Width();
    m_height = bitmap->Height();
    m_stride = bitmap->Stride();
    m_bpp = bitmap->BitsPixel();
    m_box = RECT {0, 0, m_width, m_height};
    if (clip) {
        m_clip = clip;
        IntersectRect(&m_box, m_box, clip->Bounds());
    }
}

bool Raster::Visible(int x, int y) const
{
    if (x < m_box.left || x >= m_box.right || y < m_box.top || y >= m_box.bottom)
        return false;
    return !m_clip || m_clip->Contains(x, y);
}

void Raster::WriteSpan(int y, int x0, int x1, const Paint& paint)
{
    std::uint8_t* row = Row(y);
    if (m_bpp == 32) {
        auto* px = reinterpret_cast<std::uint32_t*>(row);
        if (!paint.pattern && paint.rop2 == R2_COPYPEN) {
            std::fill(px + x0, px + x1, paint.value);
            return;
        }
        for (int x = x0; x < x1; ++x) {
            std::uint32_t pen = paint.pattern ? paint.pattern->At(x, y) : paint.value;
            px[x] = Rop2(paint.rop2, pen, px[x]) & 0x00FFFFFFu;
        }
        return;
    }
    if (!paint.pattern) {
        std::uint8_t pen = paint.value ? 0xFF : 0x00;
        int b0 = x0 >> 3, b1 = (x1 - 1) >> 3;
        for (int b = b0; b <= b1; ++b) {
            std::uint8_t mask = 0xFF;
            if (b == b0)
                mask &= std::uint8_t(0xFF >> (x0 & 7));
            if (b == b1)
                mask &= std::uint8_t(0xFF << (7 - ((x1 - 1) & 7)));
            std::uint8_t d = row[b];
            std::uint8_t v = std::uint8_t(Rop2(paint.rop2, pen, d));
            row[b] = std::uint8_t((d & ~mask) | (v & mask));
        }
        return;
    }
    for (int x = x0; x < x1; ++x) {
        std::uint8_t bit = std::uint8_t(0x80 >> (x & 7));
        std::uint32_t d = (row[x >> 3] & bit) ? 1u : 0u;
        std::uint32_t v = Rop2(paint.rop2, paint.pattern->At(x, y), d) & 1u;
        if (v)
            row[x >> 3] |= bit;
        else
            row[x >> 3] &= std::uint8_t(~bit);
    }
}

void Raster::FillSpan(int y, int x0, int x1, const Paint& paint)
{
    if (!m_bits)
        return;
    ForVisible(y, x0, x1, [&](int a, int b) { WriteSpan(y, a, b, paint); });
}

void Raster::FillRegion(const Region& region, const Paint& paint)
{
    if (!m_bits || region.IsEmpty())
        return;
    RECT b = region.Bounds();
    int y0 = std::max<int>(b.top, m_box.top), y1 = std::min<int>(b.bottom, m_box.bottom);
    for (int y = y0; y < y1; ++y) {
        int n;
        const Span* s = region.RowSpans(y, &n);
        for (int i = 0; i < n; ++i)
            FillSpan(y, s[i].x0, s[i].x1, paint);
    }
}

void Raster::FillRect(const RECT& r, const Paint& paint)
{
    if (!m_bits)
        return;
    int y0 = std::max<int>(r.top, m_box.top), y1 = std::min<int>(r.bottom, m_box.bottom);
    for (int y = y0; y < y1; ++y)
        FillSpan(y, r.left, r.right, paint);
}

void Raster::SetPixel(int x, int y, const Paint& paint)
{
    if (m_bits && Visible(x, y))
        WriteSpan(y, x, x + 1, paint);
}

std::uint32_t Raster::GetPixel(int x, int y) const
{
    if (!m_bits || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    const std::uint8_t* row = Row(y);
    if (m_bpp == 32)
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0x00FFFFFFu;
    return (row[x >> 3] & (0x80 >> (x & 7))) ? 1u : 0u;
}

void Raster::BlendSpan(int y, int x0, const std::uint8_t* coverage, int count, std::uint32_t value)
{
    if (!m_bits)
        return;
    ForVisible(y, x0, x0 + count, [&](int a, int b) {
        std::uint8_t* row = Row(y);
        for (int x = a; x < b; ++x) {
            int c = coverage[x - x0];
            if (c == 0)
                continue;
            if (m_bpp == 1) {
                if (c < 8)
                    continue;
                std::uint8_t bit = std::uint8_t(0x80 >> (x & 7));
                if (value)
                    row[x >> 3] |= bit;
                else
                    row[x >> 3] &= std::uint8_t(~bit);
                continue;
            }
            auto* px = reinterpret_cast<std::uint32_t*>(row) + x;
            if (c >= 16) {
                *px = value;
                continue;
            }
            std::uint32_t d = *px, out = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                int dc = int((d >> shift) & 0xFF), vc = int((value >> shift) & 0xFF);
                int mixed = (dc * (16 - c) + vc * c + 8) / 16;
                out |= std::uint32_t(mixed) << shift;
            }
            *px = out;
        }
    });
}

// ---- PolygonFill

void PolygonFill::AddPolygon(const QPointF* points, int count)
{
    if (count < 2)
        return;
    for (int i = 0; i < count; ++i) {
        QPointF a = points[i], b = points[(i + 1) % count];
        if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
            continue;
        if (a.y() == b.y())
            continue;
        Edge e;
        if (a.y() < b.y())
            e = Edge {a.x(), a.y(), b.x(), b.y(), 1};
        else
            e = Edge {b.x(), b.y(), a.x(), a.y(), -1};
        double lo = std::min(e.x0, e.x1), hi = std::max(e.x0, e.x1);
        if (m_edges.empty()) {
            m_minY = e.y0;
            m_maxY = e.y1;
            m_minX = lo;
            m_maxX = hi;
        } else {
            m_minY = std::min(m_minY, e.y0);
            m_maxY = std::max(m_maxY, e.y1);
            m_minX = std::min(m_minX, lo);
            m_maxX = std::max(m_maxX, hi);
        }
        m_edges.push_back(e);
    }
}

void PolygonFill::AddPath(const QPainterPath& path, const QTransform& transform)
{
    const QList<QPolygonF> polys = path.toSubpathPolygons(transform);
    for (const QPolygonF& p : polys)
        AddPolygon(p.constData(), int(p.size()));
}

void PolygonFill::Runs(const std::vector<const Edge*>& active, double y, FillRule rule, int scale,
    std::vector<std::pair<double, double>>& runs) const
{
    struct Cross {
        double x;
        int w;
    };
    // Whatever lies beyond the bounds (with the margins the readers of the runs take) is cut: the
    // crossings before them only count towards the winding, those after them not at all. A
    // damaged document's figure can cross every row tens of thousands of times far outside.
    const double first = (double(m_bounds.left) - 2) * scale, last = (double(m_bounds.right) + 3) * scale;
    auto inside = [rule](int wind) { return rule == FillRule::Winding ? wind != 0 : (wind & 1) != 0; };
    thread_local std::vector<Cross> xs;
    xs.clear();
    int wind = 0;
    for (const Edge* e : active) {
        if (y < e->y0 || y >= e->y1)
            continue;
        double x = (e->x0 + (y - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0)) * scale;
        if (x < first)
            wind += e->winding;
        else if (x < last)
            xs.push_back({x, e->winding});
    }
    std::sort(xs.begin(), xs.end(), [](const Cross& a, const Cross& b) { return a.x < b.x; });
    runs.clear();
    double start = first;
    for (const Cross& c : xs) {
        bool before = inside(wind);
        wind += c.w;
        bool after = inside(wind);
        if (!before && after)
            start = c.x;
        else if (before && !after)
            runs.emplace_back(start, c.x);
    }
    if (inside(wind))
        runs.emplace_back(start, last);
}

template <class F> void PolygonFill::Sweep(int subSamples, FillRule rule, F&& onSample) const
{
    if (m_edges.empty())
        return;
    std::vector<const Edge*> sorted;
    sorted.reserve(m_edges.size());
    for (const Edge& e : m_edges)
        sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(), [](const Edge* a, const Edge* b) { return a->y0 < b->y0; });
    std::vector<const Edge*> active;
    std::vector<std::pair<double, double>> runs;
    size_t next = 0;
    // Sample lines at (k + 0.5) / subSamples within each pixel row.
    double minY = std::max(m_minY, double(m_bounds.top)), maxY = std::min(m_maxY, double(m_bounds.bottom));
    if (maxY < minY)
        return;
    long long firstSample = (long long)std::floor(minY * subSamples - 0.5) - 1;
    long long lastSample = (long long)std::ceil(maxY * subSamples - 0.5) + 1;
    for (long long k = firstSample; k <= lastSample; ++k) {
        double y = (double(k) + 0.5) / subSamples;
        while (next < sorted.size() && sorted[next]->y0 <= y)
            active.push_back(sorted[next++]);
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return e->y1 <= y; }),
            active.end());
        if (active.empty()) {
            if (next >= sorted.size())
                break;
            continue;
        }
        Runs(active, y, rule, subSamples, runs);
        if (!runs.empty())
            onSample(k, runs);
    }
}

void PolygonFill::Spans(FillRule rule, const std::function<void(int, int, int)>& span) const
{
    Sweep(1, rule, [&](long long k, const std::vector<std::pair<double, double>>& runs) {
        int y = int(k);
        for (const auto& r : runs) {
            // Pixel x is covered when its centre x + 0.5 lies in [start, end).
            double lo = std::max(r.first, double(m_bounds.left)),
                   hi = std::min(r.second, double(m_bounds.right));
            int x0 = int(std::ceil(lo - 0.5));
            int x1 = int(std::ceil(hi - 0.5));
            if (x1 > x0)
                span(y, x0, x1);
        }
    });
}

Region PolygonFill::ToRegion(FillRule rule) const
{
    if (m_edges.empty())
        return Region();
    int top = int(std::max(std::floor(m_minY), double(m_bounds.top))) - 1;
    int bottom = int(std::min(std::ceil(m_maxY), double(m_bounds.bottom))) + 1;
    if (bottom < top)
        return Region();
    std::vector<std::vector<Span>> rows(size_t(bottom - top + 1));
    Spans(rule, [&](int y, int x0, int x1) {
        if (y >= top && y <= bottom)
            rows[size_t(y - top)].push_back({x0, x1});
    });
    return Region::FromRows(top, rows);
}

void PolygonFill::Coverage(
    FillRule rule, const std::function<void(int, int, const std::uint8_t*, int)>& row) const
{
    constexpr int S = 4;
    if (m_edges.empty())
        return;
    // One buffer over the fill's whole width; each row clears what it touched.
    int left = int(std::max(std::floor(m_minX), double(m_bounds.left))) - 1;
    int right = int(std::min(std::ceil(m_maxX), double(m_bounds.right))) + 2;
    if (right <= left)
        return;
    std::vector<std::uint8_t> cov(static_cast<size_t>(right - left), 0);
    int curRow = 0;
    bool have = false;
    int minX = 0, maxX = 0;
    auto flush = [&]() {
        if (!have)
            return;
        if (maxX > minX)
            row(curRow, minX, cov.data() + (minX - left), maxX - minX);
        std::fill(cov.begin() + (minX - left), cov.begin() + (maxX - left), std::uint8_t(0));
        have = false;
    };
    Sweep(S, rule, [&](long long k, const std::vector<std::pair<double, double>>& runs) {
        int y = int(std::floor(double(k) / S));
        if (have && y != curRow)
            flush();
        for (const auto& r : runs) {
            // Sub-sample j (x in units of 1 / S) is covered when (j + 0.5) lies in [start, end).
            long long j0 = (long long)std::ceil(r.first - 0.5);
            long long j1 = (long long)std::ceil(r.second - 0.5);
            j0 = std::max<long long>(j0, (long long)left * S);
            j1 = std::min<long long>(j1, (long long)right * S);
            if (j1 <= j0)
                continue;
            int px0 = int(j0 >> 2), px1 = int((j1 - 1) >> 2) + 1;
            if (!have) {
                curRow = y;
                have = true;
                minX = px0;
                maxX = px1;
            }
            minX = std::min(minX, px0);
            maxX = std::max(maxX, px1);
            std::uint8_t* c = cov.data() - left;
            if (px0 == px1 - 1) {
                c[px0] = std::uint8_t(c[px0] + (j1 - j0));
                continue;
            }
            c[px0] = std::uint8_t(c[px0] + ((long long)(px0 + 1) * S - j0));
            for (int px = px0 + 1; px < px1 - 1; ++px)
                c[px] = std::uint8_t(c[px] + S);
            c[px1 - 1] = std::uint8_t(c[px1 - 1] + (j1 - (long long)(px1 - 1) * S));
        }
    });
    flush();
}

// ---- lines

bool LineStyle::Next()
{
    if (pattern.empty())
        return true;
    bool on = (index % 2) == 0;
    if (++used >= pattern[size_t(index)]) {
        used = 0;
        index = (index + 1) % int(pattern.size());
    }
    return on;
}

void LineStyle::Skip(long long n)
{
    if (pattern.empty() || n <= 0)
        return;
    // Each entry lasts at least one pixel.
    long long period = 0;
    for (int p : pattern)
        period += std::max(p, 1);
    n %= period;
    while (n > 0) {
        const long long left = std::max(pattern[size_t(index)], 1) - used;
        if (n < left) {
            used += int(n);
            return;
        }
        n -= left;
        used = 0;
        index = (index + 1) % int(pattern.size());
    }
}

void ThinLine(Raster& raster, int x0, int y0, int x1, int y1, const Paint& paint, LineStyle* style)
{
    const long long dx = std::llabs((long long)x1 - x0), dy = std::llabs((long long)y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool solid = !style || style->pattern.empty();
    if (solid && (dx == 0 || dy == 0)) {
        // A solid level or upright line: only the part the target can show, its far end left out.
        const RECT box = raster.Box();
        const long long lo = dy == 0 ? (sx > 0 ? x0 : (long long)x1 + 1) : (sy > 0 ? y0 : (long long)y1 + 1);
        const long long hi = dy == 0 ? (sx > 0 ? x1 : (long long)x0 + 1) : (sy > 0 ? y1 : (long long)y0 + 1);
        const long long min = dy == 0 ? box.left : box.top, max = dy == 0 ? box.right : box.bottom;
        const int first = int(std::clamp(lo, min, max)), end = int(std::clamp(hi, min, max));
        if (dy == 0) {
            if (first < end)
                raster.FillSpan(y0, first, end, paint);
        } else if (x0 >= box.left && x0 < box.right) {
            for (int y = first; y < end; ++y)
                raster.SetPixel(x0, y, paint);
        }
        return;
    }
    const long long steps = std::max(dx, dy);
    // The major axis moves at every step; only the steps whose major coordinate lies on the
    // raster are walked. The error term after k steps is (start - k x minor) mod major, and the
    // minor axis has moved once for each wrap.
    const bool xMajor = dx > dy;
    const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const long long start = major / 2;
    const long long from = xMajor ? x0 : y0, size = xMajor ? raster.Width() : raster.Height();
    const int sMajor = xMajor ? sx : sy;
    // Steps k with 0 <= from + k * sMajor < size.
    long long first = 0, last = steps;  // [first, last)
    if (sMajor > 0) {
        first = std::max(first, -from);
        last = std::min(last, size - from);
    } else {
        first = std::max(first, from - size + 1);
        last = std::min(last, from + 1);
    }
    if (first >= last) {
        if (style)
            style->Skip(steps);
        return;
    }
    if (style)
        style->Skip(first);
    long long u = start;
    long long moved = 0;  // minor-axis moves in the first `first` steps
    if (major > 0 && first > 0) {
        const long long down = (__int128)first * minor % major;
        u = start - down;
        if (u < 0)
            u += major;
        moved = (long long)(((__int128)first * minor - start + u) / major);
    }
    long long x = xMajor ? x0 + first * sx : x0 + moved * sx;
    long long y = xMajor ? y0 + moved * sy : y0 + first * sy;
    for (long long k = first; k < last; ++k) {
        if (!style || style->Next())
            raster.SetPixel(int(x), int(y), paint);
        const bool wraps = u < minor;
        u = wraps ? u - minor + major : u - minor;
        if (xMajor) {
            x += sx;
            if (wraps)
                y += sy;
        } else {
            y += sy;
            if (wraps)
                x += sx;
        }
    }
    if (style)
        style->Skip(steps - last);
}

}  // namespace gdi
