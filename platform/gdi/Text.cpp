// Text of CDC: fonts realised for the context's mapping, measured in whole device pixels and
// drawn from the glyph outlines at the measured positions, so that what is drawn is as wide as
// what was measured. 1-bit targets and NONANTIALIASED_QUALITY fonts are drawn aliased.
#include <QPainterPathStroker>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

#include "platform/gdi/DC.h"
#include "platform/gdi/Raster.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Glyphs up to this em size are kept as coverage masks; larger ones are filled where they show.
constexpr double kMaxCachedEm = 1024;

}  // namespace

std::shared_ptr<const gdi::RealizedFont> CDC::Realize() const
{
    int h = m_fontValue.lfHeight, w = m_fontValue.lfWidth;
    int hd = 0, wd = 0;
    if (h != 0) {
        hd = std::max(1, ToDeviceHeight(std::abs(h)));
        if (h < 0)
            hd = -hd;
    }
    if (w != 0)
        wd = std::max(1, ToDeviceWidth(std::abs(w)));
    return gdi::RealizeFont(m_fontValue, hd, wd, m_logPixels);
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const
{
    if (!tm || m_kind == Kind::None)
        return FALSE;
    const std::shared_ptr<const gdi::RealizedFont> font = Realize();
    const gdi::RealizedFont& f = *font;
    *tm = TEXTMETRIC {};
    tm->tmHeight = ToLogicalHeight(f.height);
    tm->tmAscent = ToLogicalHeight(f.ascent);
    tm->tmDescent = ToLogicalHeight(f.descent);
    tm->tmInternalLeading = ToLogicalHeight(f.internalLeading);
    tm->tmAveCharWidth = ToLogicalWidth(f.aveCharWidth);
    tm->tmMaxCharWidth = ToLogicalWidth(f.maxCharWidth);
    tm->tmWeight = f.weight;
    tm->tmItalic = f.log.lfItalic ? 1 : 0;
    tm->tmUnderlined = f.log.lfUnderline ? 1 : 0;
    tm->tmStruckOut = f.log.lfStrikeOut ? 1 : 0;
    tm->tmCharSet = f.log.lfCharSet;
    return TRUE;
}

BOOL CDC::GetTextExtentPoint32(const QString& text, SIZE* size) const
{
    if (!size || m_kind == Kind::None)
        return FALSE;
    const std::shared_ptr<const gdi::RealizedFont> font = Realize();
    *size = SIZE {ToLogicalWidth(gdi::TextAdvance(*font, text)), ToLogicalHeight(font->height)};
    return TRUE;
}

SIZE CDC::GetTextExtent(const QString& text) const
{
    SIZE s {};
    GetTextExtentPoint32(text, &s);
    return s;
}

namespace {

// A glyph's coverage (0 to 16 per pixel) for text on whole-pixel positions, relative to its origin
// on the baseline.
struct GlyphMask {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

struct GlyphKey {
    const gdi::FontFace* face;
    quint32 glyph;
    double scaleX, scaleY, shear, bold;
    bool smooth;
    bool operator<(const GlyphKey& o) const
    {
        return std::tie(face, glyph, scaleX, scaleY, shear, bold, smooth)
            < std::tie(o.face, o.glyph, o.scaleX, o.scaleY, o.shear, o.bold, o.smooth);
    }
};

// Adds the glyph's outline, placed by map from run coordinates (font units scaled) to device.
template <class Map>
void AddGlyph(gdi::PolygonFill& fill, const gdi::FontFace& face, quint32 glyph, double sx, double sy,
    double shear, double bold, Map&& map)
{
    const std::vector<QPolygonF>& outline = face.Outline(glyph);
    QPainterPath path;
    std::vector<QPointF> pts;
    for (const QPolygonF& poly : outline) {
        pts.clear();
        pts.reserve(size_t(poly.size()));
        for (const QPointF& p : poly)
            pts.push_back(map(p.x() * sx - p.y() * sy * shear, p.y() * sy));
        fill.AddPolygon(pts);
        if (bold > 0) {
            path.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
            path.closeSubpath();
        }
    }
    if (bold > 0 && !outline.empty()) {
        // Emboldened by a line around the outline.
        QPainterPathStroker stroker;
        stroker.setWidth(bold);
        fill.AddPath(stroker.createStroke(path));
    }
}

const GlyphMask& CachedGlyph(const GlyphKey& key)
{
    static std::map<GlyphKey, GlyphMask> cache;
    static size_t bytes = 0;
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    if (bytes > (size_t(64) << 20)) {
        cache.clear();
        bytes = 0;
    }
    gdi::PolygonFill fill;
    AddGlyph(fill, *key.face, key.glyph, key.scaleX, key.scaleY, key.shear, key.bold,
        [](double u, double v) { return QPointF(u, v); });
    GlyphMask mask;
    if (!fill.Empty()) {
        struct Run {
            int y, x0;
            std::vector<std::uint8_t> cov;
        };
        std::vector<Run> runs;
        if (key.smooth) {
            fill.Coverage(gdi::FillRule::Winding, [&](int y, int x0, const std::uint8_t* cov, int n) {
                runs.push_back(Run {y, x0, std::vector<std::uint8_t>(cov, cov + n)});
            });
        } else {
            fill.Spans(gdi::FillRule::Winding, [&](int y, int x0, int x1) {
                runs.push_back(Run {y, x0, std::vector<std::uint8_t>(size_t(x1 - x0), 16)});
            });
        }
        if (!runs.empty()) {
            int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
            for (const Run& run : runs) {
                l = std::min(l, run.x0);
                r = std::max(r, run.x0 + int(run.cov.size()));
                t = std::min(t, run.y);
                b = std::max(b, run.y + 1);
            }
            mask.left = l;
            mask.top = t;
            mask.width = r - l;
            mask.height = b - t;
            mask.coverage.assign(size_t(mask.width) * size_t(mask.height), 0);
            for (const Run& run : runs)
                for (size_t i = 0; i < run.cov.size(); ++i) {
                    std::uint8_t& c
                        = mask.coverage[size_t(run.y - t) * size_t(mask.width) + size_t(run.x0 - l) + i];
                    c = std::uint8_t(std::min(16, c + run.cov[i]));
                }
        }
    }
    bytes += mask.coverage.size() + sizeof(GlyphMask) + sizeof(GlyphKey);
    return cache.emplace(key, std::move(mask)).first->second;
}

}  // namespace

BOOL CDC::TextOut(int x, int y, const QString& text)
{
    Record("TextOut", {POINT {x, y}}, text);
    if (m_kind == Kind::None)
        return FALSE;
    if (!Target())
        return TRUE;
    const std::shared_ptr<const gdi::RealizedFont> font = Realize();
    const gdi::RealizedFont& f = *font;
    gdi::TextRun run = gdi::LayoutText(f, text);
    gdi::Raster raster(Target(), Clip());
    int bpp = raster.BitsPixel();
    POINT o = ToDevice(x, y);

    // Run coordinates: u along the baseline, v downwards from it, both in device pixels.
    int u0 = 0;
    switch (m_textAlign & TA_CENTER) {
    case TA_CENTER: u0 = -(run.advance / 2); break;
    case TA_RIGHT: u0 = -run.advance; break;
    default: break;
    }
    int v0 = 0;
    switch (m_textAlign & TA_BASELINE) {
    case TA_BASELINE: v0 = 0; break;
    case TA_BOTTOM: v0 = -f.descent; break;
    default: v0 = f.ascent; break;
    }
    double angle = f.log.lfEscapement / 10.0 * kPi / 180.0;
    double c = std::cos(angle), s = std::sin(angle);
    if (f.log.lfEscapement % 900 == 0) {
        // Quarter turns map pixel centres onto pixel centres exactly.
        static const double cosines[4] = {1, 0, -1, 0}, sines[4] = {0, 1, 0, -1};
        int quarter = ((f.log.lfEscapement / 900) % 4 + 4) % 4;
        c = cosines[quarter];
        s = sines[quarter];
    }
    bool straight = c == 1 && s == 0;
    auto map = [&](double u, double v) { return QPointF(o.x + u * c + v * s, o.y - u * s + v * c); };
    auto box = [&](double u0b, double v0b, double u1b, double v1b, gdi::PolygonFill& fill) {
        QPointF q[4] = {map(u0b, v0b), map(u1b, v0b), map(u1b, v1b), map(u0b, v1b)};
        fill.AddPolygon(q, 4);
    };
    bool smooth = bpp == 32 && f.log.lfQuality != NONANTIALIASED_QUALITY;
    std::uint32_t value = gdi::DeviceValue(m_textColor, bpp);
    gdi::Paint ink;
    ink.value = value;
    auto fill = [&](const gdi::PolygonFill& shape) {
        if (smooth)
            shape.Coverage(gdi::FillRule::Winding, [&](int yy, int xa, const std::uint8_t* cov, int n) {
                raster.BlendSpan(yy, xa, cov, n, value);
            });
        else
            shape.Spans(
                gdi::FillRule::Winding, [&](int yy, int xa, int xb) { raster.FillSpan(yy, xa, xb, ink); });
    };

    if (m_bkMode == OPAQUE) {
        gdi::Paint bk;
        bk.value = gdi::DeviceValue(m_bkColor, bpp);
        if (straight) {
            raster.FillRect(
                RECT {o.x + u0, o.y + v0 - f.ascent, o.x + u0 + run.advance, o.y + v0 + f.descent}, bk);
        } else {
            gdi::PolygonFill cell;
            cell.SetBounds(raster.Box());
            box(u0, v0 - f.ascent, u0 + run.advance, v0 + f.descent, cell);
            raster.FillRegion(cell.ToRegion(gdi::FillRule::Winding), bk);
        }
    }

    double sx = run.scaleX, sy = run.scaleY;
    double shear = f.synthItalic ? 0.2 : 0;
    double bold = f.synthBold ? std::max(1.0, f.em / 24) : 0;
    for (size_t i = 0; i < run.glyphs.size(); ++i) {
        double gu = u0 + run.positions[i].x(), gv = v0 + run.positions[i].y();
        if (straight && f.em <= kMaxCachedEm) {
            const GlyphMask& m = CachedGlyph(GlyphKey {run.face, run.glyphs[i], sx, sy, shear, bold, smooth});
            int gx = o.x + int(gu) + m.left, gy = o.y + int(gv) + m.top;
            for (int row = 0; row < m.height; ++row) {
                const std::uint8_t* cov = m.coverage.data() + size_t(row) * size_t(m.width);
                if (smooth) {
                    raster.BlendSpan(gy + row, gx, cov, m.width, value);
                    continue;
                }
                for (int a = 0; a < m.width;) {
                    if (!cov[a]) {
                        ++a;
                        continue;
                    }
                    int b = a;
                    while (b < m.width && cov[b])
                        ++b;
                    raster.FillSpan(gy + row, gx + a, gx + b, ink);
                    a = b;
                }
            }
            continue;
        }
        gdi::PolygonFill glyph;
        glyph.SetBounds(raster.Box());
        AddGlyph(glyph, *run.face, run.glyphs[i], sx, sy, shear, bold,
            [&](double u, double v) { return map(gu + u, gv + v); });
        fill(glyph);
    }
    if (f.log.lfUnderline && run.advance > 0) {
        int top = int(std::lround(-run.face->underlinePosition * sy));
        int thick = std::max(1, int(std::lround(run.face->underlineThickness * sy)));
        if (straight) {
            raster.FillRect(
                RECT {o.x + u0, o.y + v0 + top, o.x + u0 + run.advance, o.y + v0 + top + thick}, ink);
        } else {
            gdi::PolygonFill line;
            line.SetBounds(raster.Box());
            box(u0, v0 + top, u0 + run.advance, v0 + top + thick, line);
            fill(line);
        }
    }
    return TRUE;
}
