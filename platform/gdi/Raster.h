// Pixel work on a 1-bit or 32-bit bitmap: spans and pixels through a clip region and a binary
// raster operation, coverage blending, scan conversion of polygons and one-pixel lines.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Region.h"

class CBitmap;

namespace gdi {

// The value a pixel of the given depth holds for a colour: 0 or 1 on 1-bit bitmaps (white when
// (R + G + B) / 3 >= 128), 0x00RRGGBB on 32-bit ones.
std::uint32_t DeviceValue(COLORREF color, int bitsPixel);
COLORREF ColorOfValue(std::uint32_t value, int bitsPixel);

// A pattern in device values of the target, repeated from the device origin.
struct PatternTile {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> values;
    std::uint32_t At(int x, int y) const
    {
        int px = x % width, py = y % height;
        if (px < 0)
            px += width;
        if (py < 0)
            py += height;
        return values[size_t(py) * size_t(width) + size_t(px)];
    }
};

struct Paint {
    std::uint32_t value = 0;
    const PatternTile* pattern = nullptr;
    int rop2 = R2_COPYPEN;
};

// The result of a binary raster operation on device values.
std::uint32_t Rop2(int rop, std::uint32_t pen, std::uint32_t dst);

class Raster {
public:
    // clip null: the whole bitmap.
    Raster(CBitmap* bitmap, const Region* clip);

    int BitsPixel() const { return m_bpp; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Valid() const { return m_bits != nullptr; }

    // Calls f(x0, x1) for the visible parts of [x0, x1) on row y.
    template <class F> void ForVisible(int y, int x0, int x1, F&& f) const
    {
        if (y < m_box.top || y >= m_box.bottom)
            return;
        if (x0 < m_box.left)
            x0 = m_box.left;
        if (x1 > m_box.right)
            x1 = m_box.right;
        if (x1 <= x0)
            return;
        if (!m_clip) {
            f(x0, x1);
            return;
        }
        int n;
        const Span* s = m_clip->RowSpans(y, &n);
        for (int i = 0; i < n; ++i) {
            int a = s[i].x0 > x0 ? s[i].x0 : x0;
            int b = s[i].x1 < x1 ? s[i].x1 : x1;
            if (a < b)
                f(a, b);
        }
    }
    bool Visible(int x, int y) const;
    // The part of the bitmap drawing can reach (the bitmap within the clip's bounds).
    RECT Box() const { return m_box; }

    void FillSpan(int y, int x0, int x1, const Paint& paint);
    void FillRegion(const Region& region, const Paint& paint);
    void FillRect(const RECT& r, const Paint& paint);
    void SetPixel(int x, int y, const Paint& paint);
    std::uint32_t GetPixel(int x, int y) const;
    // Blends value over row y from x0 with coverage 0 (nothing) to 16 (full) per pixel; on 1-bit
    // bitmaps coverage of 8 or more sets the pixel.
    void BlendSpan(int y, int x0, const std::uint8_t* coverage, int count, std::uint32_t value);

    std::uint8_t* Row(int y) { return m_bits + size_t(y) * size_t(m_stride); }
    const std::uint8_t* Row(int y) const { return m_bits + size_t(y) * size_t(m_stride); }

private:
    void WriteSpan(int y, int x0, int x1, const Paint& paint);

    std::uint8_t* m_bits = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    int m_bpp = 1;
    const Region* m_clip = nullptr;
    RECT m_box {};
};

enum class FillRule { Winding, OddEven };

// Scan conversion of polygons in continuous device coordinates (pixel (x, y) covers
// [x, x + 1) x [y, y + 1)). Aliased: a pixel is inside when its centre is. Antialiased: 4 x 4
// samples per pixel.
class PolygonFill {
public:
    void AddPolygon(const QPointF* points, int count);
    void AddPolygon(const std::vector<QPointF>& points) { AddPolygon(points.data(), int(points.size())); }
    // The path's closed subpaths after the transform, curves flattened.
    void AddPath(const QPainterPath& path, const QTransform& transform = QTransform());
    bool Empty() const { return m_edges.empty(); }
    // Only the pixels of box are produced (the target's, so that far-away shapes cost nothing).
    void SetBounds(const RECT& box) { m_bounds = box; }

    Region ToRegion(FillRule rule) const;
    // Calls span(y, x0, x1) for every run of covered pixel centres.
    void Spans(FillRule rule, const std::function<void(int, int, int)>& span) const;
    // Calls row(y, x0, coverage, count) with coverage 0 to 16 for every touched row.
    void Coverage(FillRule rule, const std::function<void(int, int, const std::uint8_t*, int)>& row) const;

private:
    struct Edge {
        double x0, y0, x1, y1;  // y0 < y1
        int winding;
    };
    // Crossing runs of the sample line y, in sample units of 1 / scale pixels.
    void Runs(const std::vector<const Edge*>& active, double y, FillRule rule, int scale,
        std::vector<std::pair<double, double>>& runs) const;
    template <class F> void Sweep(int subSamples, FillRule rule, F&& onSample) const;

    std::vector<Edge> m_edges;
    double m_minY = 0, m_maxY = 0, m_minX = 0, m_maxX = 0;
    RECT m_bounds {-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};
};

// A one-pixel line with an optional on/off pattern in pixels (empty: solid). The pattern's
// position carries over from one call to the next.
struct LineStyle {
    std::vector<int> pattern;
    int index = 0;
    int used = 0;
    bool Next();  // whether the next pixel is drawn, and advances
    void Skip(long long n);  // as n calls of Next
    void Reset()
    {
        index = 0;
        used = 0;
    }
};

// Pixels of the line from (x0, y0) towards (x1, y1), the last one left out.
void ThinLine(Raster& raster, int x0, int y0, int x1, int y1, const Paint& paint, LineStyle* style);

}  // namespace gdi
