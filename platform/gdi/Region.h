// A set of device pixels stored as sorted, disjoint spans [x0, x1) per row. Regions stand behind
// clip regions, CRgn and the areas of filled shapes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win.h"

namespace gdi {

struct Span {
    int x0;
    int x1;  // exclusive
};

class Region {
public:
    Region() = default;
    static Region FromRect(const RECT& r);
    // Rows top .. top + rows.size() - 1, each a list of spans (sorted, disjoint, non-empty).
    static Region FromRows(int top, const std::vector<std::vector<Span>>& rows);
    // One span per row (x1 <= x0 leaves the row empty).
    static Region FromRowSpans(int top, const std::vector<Span>& rows);

    bool IsEmpty() const { return m_spans.empty(); }
    bool IsRect() const;
    // Bounding box; all zero when empty.
    RECT Bounds() const { return m_bounds; }
    bool Contains(int x, int y) const;

    // The spans of row y (nullptr, 0 when the row is outside).
    const Span* RowSpans(int y, int* count) const;

    Region Combine(const Region& other, int mode) const;  // RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF
    Region Intersect(const RECT& r) const;
    void Offset(int dx, int dy);
    // Pixels of the region with a left, right, upper or lower neighbour outside it.
    Region Boundary() const;
    // Pixels of the region whose four neighbours all lie in it.
    Region Eroded() const;

    friend bool operator==(const Region& a, const Region& b)
    {
        return a.m_top == b.m_top && a.m_rowStart == b.m_rowStart && a.SpansEqual(b);
    }

private:
    bool SpansEqual(const Region& b) const;
    void Finish(int top, std::vector<std::vector<Span>>&& rows);

    int m_top = 0;
    RECT m_bounds {};
    std::vector<std::uint32_t> m_rowStart;  // index into m_spans per row, plus an end entry
    std::vector<Span> m_spans;
};

// Device coordinates regions are kept within; no target is larger.
inline RECT SaneRegionBox()
{
    return RECT {-65536, -65536, 65536, 65536};
}

// The spans of a row combined: out := a op b.
void CombineSpans(const Span* a, int na, const Span* b, int nb, int mode, std::vector<Span>& out);

}  // namespace gdi
