// Text of CDC: fonts realised for the context's mapping, measured in whole device pixels and
// drawn from the glyph outlines at the measured positions, so that what is drawn is as wide as
// what was measured. 1-bit targets and NONANTIALIASED_QUALITY fonts are drawn aliased.
#include <QPainterPathStroker>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/DC.h"
#include "platform/gdi/Raster.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

gdi::RealizedFont CDC::Realize() const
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
    gdi::RealizedFont f = Realize();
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
    gdi::RealizedFont f = Realize();
    gdi::TextRun run = gdi::LayoutText(f, text);
    *size = SIZE { ToLogicalWidth(run.advance), ToLogicalHeight(f.height) };
    return TRUE;
}

SIZE CDC::GetTextExtent(const QString& text) const
{
    SIZE s {};
    GetTextExtentPoint32(text, &s);
    return s;
}

BOOL CDC::TextOut(int x, int y, const QString& text)
{
    Record("TextOut", { POINT { x, y } }, text);
    if (m_kind == Kind::None)
        return FALSE;
    if (!Target())
        return TRUE;
    gdi::RealizedFont f = Realize();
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
        static const double cosines[4] = { 1, 0, -1, 0 }, sines[4] = { 0, 1, 0, -1 };
        int quarter = ((f.log.lfEscapement / 900) % 4 + 4) % 4;
        c = cosines[quarter];
        s = sines[quarter];
    }
    bool straight = c == 1 && s == 0;
    auto map = [&](double u, double v) { return QPointF(o.x + u * c + v * s, o.y - u * s + v * c); };
    auto box = [&](double u0b, double v0b, double u1b, double v1b, gdi::PolygonFill& fill) {
        QPointF q[4] = { map(u0b, v0b), map(u1b, v0b), map(u1b, v1b), map(u0b, v1b) };
        fill.AddPolygon(q, 4);
    };
    bool aliased = bpp == 1 || f.log.lfQuality == NONANTIALIASED_QUALITY;

    if (m_bkMode == OPAQUE) {
        gdi::Paint bk;
        bk.value = gdi::DeviceValue(m_bkColor, bpp);
        if (straight) {
            raster.FillRect(
                RECT { o.x + u0, o.y + v0 - f.ascent, o.x + u0 + run.advance, o.y + v0 + f.descent }, bk);
        } else {
            gdi::PolygonFill fill;
            box(u0, v0 - f.ascent, u0 + run.advance, v0 + f.descent, fill);
            raster.FillRegion(fill.ToRegion(gdi::FillRule::Winding), bk);
        }
    }

    gdi::PolygonFill glyphs;
    double sx = run.scaleX, sy = run.scaleY;
    double shear = f.synthItalic ? 0.2 : 0;
    std::vector<QPointF> pts;
    for (size_t i = 0; i < run.glyphs.size(); ++i) {
        double gu = u0 + run.positions[i].x(), gv = v0 + run.positions[i].y();
        for (const QPolygonF& poly : run.face->Outline(run.glyphs[i])) {
            pts.clear();
            pts.reserve(size_t(poly.size()));
            for (const QPointF& p : poly)
                pts.push_back(map(gu + p.x() * sx - p.y() * sy * shear, gv + p.y() * sy));
            glyphs.AddPolygon(pts);
        }
    }
    if (f.synthBold && !glyphs.Empty()) {
        // Emboldened by a line around each outline, about a 24th of the em wide.
        QPainterPath outline;
        for (size_t i = 0; i < run.glyphs.size(); ++i) {
            double gu = u0 + run.positions[i].x(), gv = v0 + run.positions[i].y();
            for (const QPolygonF& poly : run.face->Outline(run.glyphs[i])) {
                QPolygonF q;
                for (const QPointF& p : poly)
                    q << map(gu + p.x() * sx - p.y() * sy * shear, gv + p.y() * sy);
                outline.addPolygon(q);
                outline.closeSubpath();
            }
        }
        QPainterPathStroker stroker;
        stroker.setWidth(std::max(1.0, f.em / 24));
        glyphs.AddPath(stroker.createStroke(outline));
    }
    if (f.log.lfUnderline && run.advance > 0) {
        int top = int(std::lround(-run.face->underlinePosition * sy));
        int thick = std::max(1, int(std::lround(run.face->underlineThickness * sy)));
        if (straight && aliased) {
            gdi::Paint ul;
            ul.value = gdi::DeviceValue(m_textColor, bpp);
            raster.FillRect(
                RECT { o.x + u0, o.y + v0 + top, o.x + u0 + run.advance, o.y + v0 + top + thick }, ul);
        } else {
            box(u0, v0 + top, u0 + run.advance, v0 + top + thick, glyphs);
        }
    }
    std::uint32_t value = gdi::DeviceValue(m_textColor, bpp);
    if (aliased) {
        gdi::Paint p;
        p.value = value;
        glyphs.Spans(gdi::FillRule::Winding, [&](int yy, int xa, int xb) { raster.FillSpan(yy, xa, xb, p); });
    } else {
        glyphs.Coverage(gdi::FillRule::Winding,
            [&](int yy, int xa, const std::uint8_t* cov, int n) { raster.BlendSpan(yy, xa, cov, n, value); });
    }
    return TRUE;
}
