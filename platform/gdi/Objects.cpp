#include "platform/gdi/Objects.h"

#include <cstdlib>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Shapes.h"

namespace gdi {

int RegionKind(const Region& r)
{
    if (r.IsEmpty())
        return NULLREGION;
    return r.IsRect() ? SIMPLEREGION : COMPLEXREGION;
}

std::shared_ptr<const PatternBits> CopyPattern(const CBitmap* bitmap)
{
    if (!bitmap || bitmap->IsNull())
        return nullptr;
    auto p = std::make_shared<PatternBits>();
    p->width = bitmap->Width();
    p->height = bitmap->Height();
    p->bitsPixel = bitmap->BitsPixel();
    p->stride = bitmap->Stride();
    p->bits.assign(bitmap->Bits(), bitmap->Bits() + bitmap->ByteCount());
    return p;
}

}  // namespace gdi

// ---- CPen

CPen::CPen()
    : CGdiObject(OBJ_PEN)
{
}

CPen::CPen(int style, int width, COLORREF color)
    : CPen()
{
    CreatePen(style, width, color);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    DWORD s = DWORD(style) & PS_STYLE_MASK;
    if (s > PS_INSIDEFRAME || width < 0)
        return FALSE;
    m_value = Value {};
    m_value.pen.elpPenStyle = s;
    m_value.pen.elpWidth = DWORD(width);
    m_value.pen.elpBrushStyle = s == PS_NULL ? BS_NULL : BS_SOLID;
    m_value.pen.elpColor = color;
    m_created = true;
    return TRUE;
}

BOOL CPen::ExtCreatePen(
    DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles)
{
    if (!brush)
        return FALSE;
    DWORD kind = style & PS_STYLE_MASK;
    DWORD type = style & PS_TYPE_MASK;
    if (kind > PS_ALTERNATE || (type != PS_COSMETIC && type != PS_GEOMETRIC))
        return FALSE;
    if (type == PS_COSMETIC && width != 1)
        return FALSE;
    if (kind == PS_USERSTYLE ? (styleCount == 0 || styleCount > 16 || !styles) : styleCount != 0)
        return FALSE;
    if (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL && brush->lbStyle != BS_PATTERN)
        return FALSE;
    Value v;
    v.extended = true;
    v.pen.elpPenStyle = style;
    v.pen.elpWidth = type == PS_COSMETIC ? 1 : width;
    v.pen.elpBrushStyle = brush->lbStyle;
    v.pen.elpColor = brush->lbColor;
    if (kind == PS_USERSTYLE)
        v.pen.elpStyleEntry.assign(styles, styles + styleCount);
    if (brush->lbStyle == BS_PATTERN) {
        v.pattern = gdi::CopyPattern(brush->lbPattern);
        if (!v.pattern)
            return FALSE;
    }
    m_value = std::move(v);
    m_created = true;
    return TRUE;
}

BOOL CPen::DeleteObject()
{
    if (IsStock() || !m_created)
        return FALSE;
    m_value = Value {};
    m_created = false;
    return TRUE;
}

int CPen::GetExtLogPen(EXTLOGPEN* pen) const
{
    if (!m_created || !pen)
        return 0;
    *pen = m_value.pen;
    return int(sizeof(EXTLOGPEN));
}

// ---- CBrush

CBrush::CBrush()
    : CGdiObject(OBJ_BRUSH)
{
}

CBrush::CBrush(COLORREF color)
    : CBrush()
{
    CreateSolidBrush(color);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    m_value = Value {};
    m_value.brush = LOGBRUSH {BS_SOLID, color, nullptr};
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreatePatternBrush(const CBitmap* bitmap)
{
    auto pattern = gdi::CopyPattern(bitmap);
    if (!pattern)
        return FALSE;
    m_value = Value {};
    m_value.brush = LOGBRUSH {BS_PATTERN, 0, nullptr};
    m_value.pattern = std::move(pattern);
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush)
        return FALSE;
    switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_NULL:
        m_value = Value {};
        m_created = true;
        return TRUE;
    case BS_PATTERN: return CreatePatternBrush(brush->lbPattern);
    default: return FALSE;
    }
}

BOOL CBrush::DeleteObject()
{
    if (IsStock() || !m_created)
        return FALSE;
    m_value = Value {};
    m_created = false;
    return TRUE;
}

int CBrush::GetLogBrush(LOGBRUSH* brush) const
{
    if (!m_created || !brush)
        return 0;
    *brush = m_value.brush;
    return int(sizeof(LOGBRUSH));
}

// ---- CFont

CFont::CFont()
    : CGdiObject(OBJ_FONT)
{
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
    BYTE pitchAndFamily, const QString& faceName)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    lf.lfFaceName = faceName;
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font)
{
    if (!font)
        return FALSE;
    m_font = *font;
    if (m_font.lfFaceName.size() > LF_FACESIZE - 1)
        m_font.lfFaceName.truncate(LF_FACESIZE - 1);
    m_created = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, const QString& faceName, CDC* dc)
{
    CDC screen;
    CDC* ref = dc;
    if (!ref) {
        screen.CreateCompatibleDC(nullptr);
        ref = &screen;
    }
    POINT pt {0, MulDiv(ref->GetDeviceCaps(LOGPIXELSY), pointSize, 720)};
    ref->DPtoLP(&pt);
    POINT org {0, 0};
    ref->DPtoLP(&org);
    LOGFONT lf;
    lf.lfHeight = -std::abs(pt.y - org.y);
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfFaceName = faceName;
    return CreateFontIndirect(&lf);
}

BOOL CFont::DeleteObject()
{
    if (IsStock() || !m_created)
        return FALSE;
    m_font = LOGFONT {};
    m_created = false;
    return TRUE;
}

int CFont::GetLogFont(LOGFONT* font) const
{
    if (!m_created || !font)
        return 0;
    *font = m_font;
    return int(sizeof(LOGFONT));
}

// ---- CRgn

CRgn::CRgn()
    : CGdiObject(OBJ_REGION)
{
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    RECT r {left, top, right, bottom};
    r.NormalizeRect();
    IntersectRect(&r, r, gdi::SaneRegionBox());
    m_region = gdi::Region::FromRect(r);
    m_created = true;
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    RECT r {left, top, right, bottom};
    r.NormalizeRect();
    RECT limit = gdi::SaneRegionBox();
    if (r.left < limit.left || r.top < limit.top || r.right > limit.right || r.bottom > limit.bottom)
        r = RECT {};
    m_region = gdi::EllipseRegion(RECT {r.left, r.top, r.right - 1, r.bottom - 1});
    m_created = true;
    return TRUE;
}

BOOL CRgn::CreateEllipticRgnIndirect(const RECT* rect)
{
    return rect ? CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    if (!a || (mode != RGN_COPY && !b) || mode < RGN_AND || mode > RGN_COPY)
        return RGN_ERROR;
    gdi::Region result = mode == RGN_COPY ? a->m_region : a->m_region.Combine(b->m_region, mode);
    m_region = std::move(result);
    m_created = true;
    return gdi::RegionKind(m_region);
}

int CRgn::OffsetRgn(int dx, int dy)
{
    if (!m_created)
        return RGN_ERROR;
    m_region.Offset(dx, dy);
    return gdi::RegionKind(m_region);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return m_region.Contains(x, y) ? TRUE : FALSE;
}

int CRgn::GetRgnBox(RECT* rect) const
{
    if (!m_created || !rect)
        return RGN_ERROR;
    *rect = m_region.Bounds();
    return gdi::RegionKind(m_region);
}

BOOL CRgn::DeleteObject()
{
    if (!m_created)
        return FALSE;
    m_region = gdi::Region();
    m_created = false;
    return TRUE;
}

void CRgn::Set(gdi::Region region)
{
    m_region = std::move(region);
    m_created = true;
}

// ---- stock objects

namespace gdi {
struct StockObjects {
    CBrush brushes[6];
    CPen pens[3];
    CFont systemFont;
    CFont guiFont;
    static void Mark(CGdiObject& o) { o.MarkStock(); }
    StockObjects()
    {
        const COLORREF shades[]
            = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64), RGB(0, 0, 0)};
        for (int i = 0; i < 5; ++i)
            brushes[i].CreateSolidBrush(shades[i]);
        LOGBRUSH none {BS_NULL, 0, nullptr};
        brushes[5].CreateBrushIndirect(&none);
        pens[0].CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
        pens[1].CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        pens[2].CreatePen(PS_NULL, 0, 0);
        LOGFONT sys;
        sys.lfHeight = 16;
        sys.lfWeight = FW_BOLD;
        sys.lfFaceName = QStringLiteral("System");
        systemFont.CreateFontIndirect(&sys);
        LOGFONT gui;
        gui.lfHeight = -11;
        gui.lfCharSet = DEFAULT_CHARSET;
        gui.lfFaceName = QStringLiteral("MS Shell Dlg");
        guiFont.CreateFontIndirect(&gui);
        for (CBrush& b : brushes)
            Mark(b);
        for (CPen& p : pens)
            Mark(p);
        Mark(systemFont);
        Mark(guiFont);
    }
};
}  // namespace gdi

CGdiObject* GetStockObject(int index)
{
    static gdi::StockObjects stock;
    if (index >= WHITE_BRUSH && index <= NULL_BRUSH)
        return &stock.brushes[index];
    if (index >= WHITE_PEN && index <= NULL_PEN)
        return &stock.pens[index - WHITE_PEN];
    if (index == SYSTEM_FONT)
        return &stock.systemFont;
    if (index == DEFAULT_GUI_FONT)
        return &stock.guiFont;
    return nullptr;
}
