#include "platform/gdi/Region.h"

#include <algorithm>
#include <climits>

#include "platform/gdi/GdiTypes.h"

namespace gdi {

namespace {

bool Keep(bool inA, bool inB, int mode)
{
    switch (mode) {
    case RGN_AND: return inA && inB;
    case RGN_OR: return inA || inB;
    case RGN_XOR: return inA != inB;
    case RGN_DIFF: return inA && !inB;
    default: return inA;
    }
}

}  // namespace

void CombineSpans(const Span* a, int na, const Span* b, int nb, int mode, std::vector<Span>& out)
{
    out.clear();
    int ia = 0, ib = 0;
    bool inA = false, inB = false;
    bool inside = false;
    int start = 0;
    // Walk the edges of both lists in order; the state between edges decides membership.
    while (ia < 2 * na || ib < 2 * nb) {
        int ea = ia < 2 * na ? ((ia & 1) ? a[ia / 2].x1 : a[ia / 2].x0) : INT_MAX;
        int eb = ib < 2 * nb ? ((ib & 1) ? b[ib / 2].x1 : b[ib / 2].x0) : INT_MAX;
        int x = std::min(ea, eb);
        if (ea == x) {
            inA = !(ia & 1);
            ++ia;
        }
        if (eb == x) {
            inB = !(ib & 1);
            ++ib;
        }
        bool now = Keep(inA, inB, mode);
        if (now && !inside) {
            start = x;
            inside = true;
        } else if (!now && inside) {
            if (x > start) {
                if (!out.empty() && out.back().x1 == start)
                    out.back().x1 = x;
                else
                    out.push_back({start, x});
            }
            inside = false;
        }
    }
}

Region Region::FromRect(const RECT& r)
{
    // Built directly: one span a row, without a list per row.
    Region g;
    if (r.right <= r.left || r.bottom <= r.top)
        return g;
    const size_t rows = size_t((long long)r.bottom - r.top);
    g.m_top = r.top;
    g.m_bounds = r;
    g.m_spans.assign(rows, Span {r.left, r.right});
    g.m_rowStart.resize(rows + 1);
    for (size_t i = 0; i <= rows; ++i)
        g.m_rowStart[i] = std::uint32_t(i);
    return g;
}

Region Region::FromRows(int top, const std::vector<std::vector<Span>>& rows)
{
    Region g;
    std::vector<std::vector<Span>> copy = rows;
    g.Finish(top, std::move(copy));
    return g;
}

Region Region::FromRowSpans(int top, const std::vector<Span>& rows)
{
    std::vector<std::vector<Span>> r(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].x1 > rows[i].x0)
            r[i].push_back(rows[i]);
    Region g;
    g.Finish(top, std::move(r));
    return g;
}

void Region::Finish(int top, std::vector<std::vector<Span>>&& rows)
{
    for (std::vector<Span>& row : rows)
        row.erase(
            std::remove_if(row.begin(), row.end(), [](const Span& s) { return s.x1 <= s.x0; }), row.end());
    // Drop empty rows at both ends so that the bounds are tight.
    size_t first = 0, last = rows.size();
    while (first < last && rows[first].empty())
        ++first;
    while (last > first && rows[last - 1].empty())
        --last;
    m_spans.clear();
    m_rowStart.clear();
    m_bounds = RECT {};
    if (first == last) {
        m_top = 0;
        return;
    }
    m_top = top + int(first);
    int minX = INT_MAX, maxX = INT_MIN;
    for (size_t i = first; i < last; ++i) {
        m_rowStart.push_back(std::uint32_t(m_spans.size()));
        std::vector<Span>& row = rows[i];
        if (!std::is_sorted(row.begin(), row.end(), [](const Span& a, const Span& b) { return a.x0 < b.x0; }))
            std::sort(row.begin(), row.end(), [](const Span& a, const Span& b) { return a.x0 < b.x0; });
        size_t rowFirst = m_spans.size();
        for (const Span& s : row) {
            if (m_spans.size() > rowFirst && m_spans.back().x1 >= s.x0) {
                m_spans.back().x1 = std::max(m_spans.back().x1, s.x1);
                continue;
            }
            m_spans.push_back(s);
        }
        for (size_t k = rowFirst; k < m_spans.size(); ++k) {
            minX = std::min(minX, m_spans[k].x0);
            maxX = std::max(maxX, m_spans[k].x1);
        }
    }
    m_rowStart.push_back(std::uint32_t(m_spans.size()));
    m_bounds = RECT {minX, m_top, maxX, m_top + int(last - first)};
}

bool Region::IsRect() const
{
    if (IsEmpty())
        return false;
    for (size_t i = 0; i + 1 < m_rowStart.size(); ++i) {
        if (m_rowStart[i + 1] - m_rowStart[i] != 1)
            return false;
        const Span& s = m_spans[m_rowStart[i]];
        if (s.x0 != m_bounds.left || s.x1 != m_bounds.right)
            return false;
    }
    return true;
}

const Span* Region::RowSpans(int y, int* count) const
{
    if (IsEmpty() || y < m_bounds.top || y >= m_bounds.bottom) {
        *count = 0;
        return nullptr;
    }
    size_t i = size_t(y - m_top);
    *count = int(m_rowStart[i + 1] - m_rowStart[i]);
    return m_spans.data() + m_rowStart[i];
}

bool Region::Contains(int x, int y) const
{
    int n;
    const Span* s = RowSpans(y, &n);
    for (int i = 0; i < n; ++i)
        if (x >= s[i].x0 && x < s[i].x1)
            return true;
    return false;
}

bool Region::SpansEqual(const Region& b) const
{
    if (m_spans.size() != b.m_spans.size())
        return false;
    for (size_t i = 0; i < m_spans.size(); ++i)
        if (m_spans[i].x0 != b.m_spans[i].x0 || m_spans[i].x1 != b.m_spans[i].x1)
            return false;
    return true;
}

Region Region::Combine(const Region& other, int mode) const
{
    if (mode == RGN_COPY)
        return *this;
    int top, bottom;
    if (IsEmpty() && other.IsEmpty())
        return Region();
    if (IsEmpty()) {
        top = other.m_bounds.top;
        bottom = other.m_bounds.bottom;
    } else if (other.IsEmpty()) {
        top = m_bounds.top;
        bottom = m_bounds.bottom;
    } else {
        top = std::min(m_bounds.top, other.m_bounds.top);
        bottom = std::max(m_bounds.bottom, other.m_bounds.bottom);
    }
    std::vector<std::vector<Span>> rows(size_t(bottom - top));
    for (int y = top; y < bottom; ++y) {
        int na, nb;
        const Span* a = RowSpans(y, &na);
        const Span* b = other.RowSpans(y, &nb);
        CombineSpans(a, na, b, nb, mode, rows[size_t(y - top)]);
    }
    Region g;
    g.Finish(top, std::move(rows));
    return g;
}

Region Region::Intersect(const RECT& r) const
{
    return Combine(FromRect(r), RGN_AND);
}

void Region::Offset(int dx, int dy)
{
    if (IsEmpty())
        return;
    m_top += dy;
    m_bounds.OffsetRect(dx, dy);
    for (Span& s : m_spans) {
        s.x0 += dx;
        s.x1 += dx;
    }
}

Region Region::Eroded() const
{
    if (IsEmpty())
        return Region();
    std::vector<std::vector<Span>> rows(size_t(m_bounds.bottom - m_bounds.top));
    std::vector<Span> shrunk, tmp;
    for (int y = m_bounds.top; y < m_bounds.bottom; ++y) {
        int n, nu, nd;
        const Span* s = RowSpans(y, &n);
        const Span* up = RowSpans(y - 1, &nu);
        const Span* dn = RowSpans(y + 1, &nd);
        shrunk.clear();
        for (int i = 0; i < n; ++i)
            if (s[i].x1 - s[i].x0 > 2)
                shrunk.push_back({s[i].x0 + 1, s[i].x1 - 1});
        CombineSpans(shrunk.data(), int(shrunk.size()), up, nu, RGN_AND, tmp);
        CombineSpans(tmp.data(), int(tmp.size()), dn, nd, RGN_AND, rows[size_t(y - m_bounds.top)]);
    }
    Region g;
    g.Finish(m_bounds.top, std::move(rows));
    return g;
}

Region Region::Boundary() const
{
    return Combine(Eroded(), RGN_DIFF);
}

}  // namespace gdi
