// Pens, brushes, fonts and regions. Each holds the description it was created with; a context
// copies it when the object is selected, so drawing never reads a deleted object.
#pragma once

#include <QString>
#include <memory>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Region.h"

class CDC;

namespace gdi {
// The pixels of a pattern brush: a copy of the bitmap it was made from.
struct PatternBits {
    int width = 0;
    int height = 0;
    int bitsPixel = 1;
    int stride = 0;
    std::vector<BYTE> bits;
};
}  // namespace gdi

class CPen : public CGdiObject {
public:
    CPen();
    CPen(int style, int width, COLORREF color);

    // Width 0 is one device pixel whatever the mapping; other widths are logical units.
    BOOL CreatePen(int style, int width, COLORREF color);
    // PS_COSMETIC (width 1) or PS_GEOMETRIC with a solid, null or pattern brush; styleCount
    // entries of PS_USERSTYLE lengths (logical units for geometric pens, pixels for cosmetic ones).
    BOOL ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles);
    BOOL DeleteObject() override;
    bool IsCreated() const { return m_created; }

    int GetExtLogPen(EXTLOGPEN* pen) const;
    // The description a context draws with.
    struct Value {
        EXTLOGPEN pen;
        bool extended = false;  // made by ExtCreatePen
        std::shared_ptr<const gdi::PatternBits> pattern;
    };
    const Value& Get() const { return m_value; }

private:
    Value m_value;
    bool m_created = false;
};

class CBrush : public CGdiObject {
public:
    CBrush();
    explicit CBrush(COLORREF color);

    BOOL CreateSolidBrush(COLORREF color);
    // The bitmap is copied: monochrome patterns take the context's text colour for 0 bits and its
    // background colour for 1 bits; 32-bit patterns keep their colours.
    BOOL CreatePatternBrush(const CBitmap* bitmap);
    BOOL CreateBrushIndirect(const LOGBRUSH* brush);
    BOOL DeleteObject() override;
    bool IsCreated() const { return m_created; }

    int GetLogBrush(LOGBRUSH* brush) const;
    struct Value {
        LOGBRUSH brush {BS_NULL, 0, nullptr};
        std::shared_ptr<const gdi::PatternBits> pattern;
    };
    const Value& Get() const { return m_value; }

private:
    Value m_value;
    bool m_created = false;
};

class CFont : public CGdiObject {
public:
    CFont();

    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
        BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
        BYTE pitchAndFamily, const QString& faceName);
    BOOL CreateFontIndirect(const LOGFONT* font);
    // pointSize in tenths of a point; the height follows the context's vertical resolution and
    // mapping (the screen when dc is null), as the class library converts it.
    BOOL CreatePointFont(int pointSize, const QString& faceName, CDC* dc = nullptr);
    BOOL DeleteObject() override;
    bool IsCreated() const { return m_created; }

    int GetLogFont(LOGFONT* font) const;
    const LOGFONT& Get() const { return m_font; }

private:
    LOGFONT m_font;
    bool m_created = false;
};

// A region in device pixels.
class CRgn : public CGdiObject {
public:
    CRgn();

    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(const RECT* rect);
    // The pixels that Ellipse fills on the same rectangle with a null pen: one pixel short on the
    // right and bottom, like a rectangular region.
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
    BOOL CreateEllipticRgnIndirect(const RECT* rect);
    // this := a op b (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY); returns the region's kind.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    int OffsetRgn(int dx, int dy);
    BOOL PtInRegion(int x, int y) const;
    int GetRgnBox(RECT* rect) const;
    BOOL DeleteObject() override;
    bool IsCreated() const { return m_created; }

    const gdi::Region& Get() const { return m_region; }
    void Set(gdi::Region region);

private:
    gdi::Region m_region;
    bool m_created = false;
};

namespace gdi {
// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int RegionKind(const Region& r);
// The copy of a bitmap that a pattern brush keeps.
std::shared_ptr<const PatternBits> CopyPattern(const CBitmap* bitmap);
}  // namespace gdi
