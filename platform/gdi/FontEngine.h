// Fonts as the drawing layer realises them: face names mapped to installed families, metrics read
// from the font's own tables as GDI reads them, glyph advances in whole device pixels, no kerning,
// and glyph outlines filled by the layer itself.
#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gdi/GdiTypes.h"

namespace gdi {

// One installed face (family, weight, slant) with its design metrics (font units).
class FontFace {
public:
    // The face for an installed family (after MapFaceName); never null.
    static const FontFace* Resolve(const QString& family, bool bold, bool italic);

    QString family;
    double unitsPerEm = 2048;
    double winAscent = 0, winDescent = 0;
    double avgCharWidth = 0, maxAdvance = 0;
    double underlinePosition = 0, underlineThickness = 0;  // position: top, y up
    int weightClass = 400;
    bool boldFace = false, italicFace = false;

    struct Glyph {
        quint32 index = 0;
        double advance = 0;  // font units
    };
    Glyph GlyphFor(char16_t code) const;
    double AdvanceOf(quint32 index) const;
    bool Covers(char16_t code) const { return GlyphFor(code).index != 0; }
    // Closed polygons of the outline in font units, y down, origin on the baseline.
    const std::vector<QPolygonF>& Outline(quint32 index) const;
    const QRawFont& Raw() const { return m_raw; }

private:
    QRawFont m_raw;  // at a pixel size of one em in font units
    mutable std::unordered_map<char16_t, Glyph> m_glyphs;
    mutable std::unordered_map<quint32, double> m_advances;
    mutable std::unordered_map<quint32, std::vector<QPolygonF>> m_outlines;
};

// The installed family that a face name stands for: "Arial" and "Helvetica" Liberation Sans, "Times
// New Roman" Liberation Serif, "Courier New" Liberation Mono, a private font by its file's family,
// an installed family by its name, anything else DejaVu Sans. Case-insensitive, as face names are.
QString MapFaceName(const QString& faceName);

// A font made for one context: sizes in device pixels.
struct RealizedFont {
    const FontFace* face = nullptr;
    LOGFONT log;
    double em = 16;  // pixels per em
    double widthScale = 1;  // horizontal stretch from the requested width
    bool synthBold = false, synthItalic = false;
    // Metrics in device pixels.
    int height = 0, ascent = 0, descent = 0, internalLeading = 0, aveCharWidth = 0, maxCharWidth = 0;
    int weight = FW_NORMAL;
    double ScaleX() const { return em / face->unitsPerEm * widthScale; }
    double ScaleY() const { return em / face->unitsPerEm; }
};

// heightDevice: the font height converted to device pixels with its sign (0: the default size);
// widthDevice: the requested average width in device pixels (0: natural). Each font is realised
// once for its arguments and kept while the set of fonts stays the same.
std::shared_ptr<const RealizedFont> RealizeFont(const LOGFONT& font, int heightDevice, int widthDevice, int logPixelsY);

// Changes whenever the set of fonts does (a private font added or removed), so that what was
// measured with the fonts before can be told from what is measured now.
unsigned FontSetGeneration();

// Glyphs of a string in one face, in visual order, at device-pixel positions relative to the start
// of the baseline (before rotation).
struct TextRun {
    const FontFace* face = nullptr;
    double scaleX = 1, scaleY = 1;
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;
    int advance = 0;
};
// Strings of simple scripts take each UTF-16 unit's glyph and its advance rounded to whole pixels;
// strings that need shaping (Arabic, Thai, marks, direction controls, surrogates) are shaped as one
// run. A string the face cannot show wholly is shown in the Arabic or Thai companion face when that
// one can.
TextRun LayoutText(const RealizedFont& font, const QString& text);
// The advance of LayoutText's run, without its glyphs.
int TextAdvance(const RealizedFont& font, const QString& text);

}  // namespace gdi

// Makes the fonts of a file available to this process only (flags FR_PRIVATE); returns the
// number of faces added, 0 when the file is missing or not a font.
int AddFontResourceEx(const QString& path, DWORD flags, void* reserved);
BOOL RemoveFontResourceEx(const QString& path, DWORD flags, void* reserved);
