#include "platform/gdi/DC.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/Raster.h"

namespace {

SIZE ScreenSize()
{
    if (QGuiApplication* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        (void)app;
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            QSize size = s->geometry().size();
            if (size.width() > 0 && size.height() > 0)
                return SIZE {size.width(), size.height()};
        }
    }
    return SIZE {1920, 1080};
}

}  // namespace

BOOL EnumDisplaySettings(const QString* deviceName, DWORD modeNum, DEVMODE* devMode)
{
    if (!devMode || (deviceName && !deviceName->isEmpty()) || modeNum != ENUM_CURRENT_SETTINGS)
        return FALSE;
    SIZE s = ScreenSize();
    devMode->dmBitsPerPel = 32;
    devMode->dmPelsWidth = DWORD(s.cx);
    devMode->dmPelsHeight = DWORD(s.cy);
    return TRUE;
}

CDC::CDC() = default;

CDC::~CDC()
{
    DeleteDC();
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    DeleteDC();
    m_kind = Kind::Memory;
    m_logPixels = dc ? dc->m_logPixels : 96;
    SIZE s = dc ? SIZE {dc->m_screenWidth, dc->m_screenHeight} : ScreenSize();
    m_screenWidth = s.cx;
    m_screenHeight = s.cy;
    m_defaultBitmap.m_selectedIn = nullptr;
    if (m_defaultBitmap.IsNull()) {
        const BYTE white[2] = {0xFF, 0xFF};
        m_defaultBitmap.CreateBitmap(1, 1, 1, 1, white);
    }
    m_bitmap = &m_defaultBitmap;
    m_defaultBitmap.m_selectedIn = this;
    SelectStockObject(BLACK_PEN);
    SelectStockObject(WHITE_BRUSH);
    SelectStockObject(SYSTEM_FONT);
    return TRUE;
}

BOOL CDC::CreateDC(const QString& driver, const QString&, const QString&, const void*)
{
    if (driver.compare(QStringLiteral("DISPLAY"), Qt::CaseInsensitive) != 0)
        return FALSE;
    DeleteDC();
    m_kind = Kind::Display;
    m_logPixels = 96;
    SIZE s = ScreenSize();
    m_screenWidth = s.cx;
    m_screenHeight = s.cy;
    SelectStockObject(BLACK_PEN);
    SelectStockObject(WHITE_BRUSH);
    SelectStockObject(SYSTEM_FONT);
    return TRUE;
}

void CDC::AttachSurface(CBitmap* surface, int logPixels, bool printing)
{
    DeleteDC();
    m_kind = Kind::Surface;
    m_logPixels = logPixels;
    m_printing = printing;
    m_screenWidth = surface->Width();
    m_screenHeight = surface->Height();
    m_bitmap = surface;
    surface->m_selectedIn = this;
    SelectStockObject(BLACK_PEN);
    SelectStockObject(WHITE_BRUSH);
    SelectStockObject(SYSTEM_FONT);
}

BOOL CDC::DeleteDC()
{
    if (m_kind == Kind::None)
        return FALSE;
    if (m_bitmap)
        m_bitmap->m_selectedIn = nullptr;
    m_bitmap = nullptr;
    m_kind = Kind::None;
    m_printing = false;
    m_pen = nullptr;
    m_brush = nullptr;
    m_font = nullptr;
    m_clip.reset();
    m_mapMode = MM_TEXT;
    m_windowExt = m_viewportExt = SIZE {1, 1};
    m_windowOrg = m_viewportOrg = POINT {0, 0};
    m_textColor = RGB(0, 0, 0);
    m_bkColor = RGB(255, 255, 255);
    m_bkMode = OPAQUE;
    m_textAlign = TA_LEFT | TA_TOP;
    m_rop2 = R2_COPYPEN;
    m_stretchMode = BLACKONWHITE;
    m_position = POINT {0, 0};
    return TRUE;
}

void CDC::BitmapDestroyed(CBitmap* bitmap)
{
    if (m_bitmap != bitmap)
        return;
    m_bitmap = nullptr;
    if (m_kind == Kind::Memory && bitmap != &m_defaultBitmap) {
        m_bitmap = &m_defaultBitmap;
        m_defaultBitmap.m_selectedIn = this;
    }
}

int CDC::CompatibleBitsPixel() const
{
    if (m_kind == Kind::Memory && m_bitmap)
        return m_bitmap->BitsPixel();
    return 32;
}

int CDC::GetDeviceCaps(int index) const
{
    int w = m_screenWidth, h = m_screenHeight;
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return m_logPixels;
    case HORZRES: return w;
    case VERTRES: return h;
    case HORZSIZE: return MulDiv(w, 254, m_logPixels * 10);
    case VERTSIZE: return MulDiv(h, 254, m_logPixels * 10);
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case TECHNOLOGY: return m_printing ? DT_RASPRINTER : DT_RASDISPLAY;
    default: return 0;
    }
}

// ---- mapping

int CDC::SetMapMode(int mode)
{
    if (mode != MM_TEXT && mode != MM_ANISOTROPIC)
        return 0;
    int old = m_mapMode;
    m_mapMode = mode;
    if (mode == MM_TEXT)
        m_windowExt = m_viewportExt = SIZE {1, 1};
    return old;
}

SIZE CDC::SetWindowExt(int cx, int cy)
{
    SIZE old = m_windowExt;
    if (m_mapMode == MM_ANISOTROPIC && cx != 0 && cy != 0)
        m_windowExt = SIZE {cx, cy};
    return old;
}

SIZE CDC::SetViewportExt(int cx, int cy)
{
    SIZE old = m_viewportExt;
    if (m_mapMode == MM_ANISOTROPIC && cx != 0 && cy != 0)
        m_viewportExt = SIZE {cx, cy};
    return old;
}

POINT CDC::SetWindowOrg(int x, int y)
{
    POINT old = m_windowOrg;
    m_windowOrg = POINT {x, y};
    return old;
}

POINT CDC::SetViewportOrg(int x, int y)
{
    POINT old = m_viewportOrg;
    m_viewportOrg = POINT {x, y};
    return old;
}

POINT CDC::OffsetViewportOrg(int dx, int dy)
{
    POINT old = m_viewportOrg;
    m_viewportOrg = POINT {old.x + dx, old.y + dy};
    return old;
}

POINT CDC::OffsetWindowOrg(int dx, int dy)
{
    POINT old = m_windowOrg;
    m_windowOrg = POINT {old.x + dx, old.y + dy};
    return old;
}

POINT CDC::ToDevice(int x, int y) const
{
    return POINT {MulDiv(x - m_windowOrg.x, m_viewportExt.cx, m_windowExt.cx) + m_viewportOrg.x,
        MulDiv(y - m_windowOrg.y, m_viewportExt.cy, m_windowExt.cy) + m_viewportOrg.y};
}

RECT CDC::ToDeviceRect(int l, int t, int r, int b) const
{
    POINT a = ToDevice(l, t), c = ToDevice(r, b);
    RECT d {a.x, a.y, c.x, c.y};
    d.NormalizeRect();
    return d;
}

int CDC::ToDeviceWidth(int w) const
{
    return MulDiv(w, std::abs(m_viewportExt.cx), std::abs(m_windowExt.cx));
}

int CDC::ToDeviceHeight(int h) const
{
    return MulDiv(h, std::abs(m_viewportExt.cy), std::abs(m_windowExt.cy));
}

int CDC::ToLogicalWidth(int w) const
{
    return MulDiv(w, std::abs(m_windowExt.cx), std::abs(m_viewportExt.cx));
}

int CDC::ToLogicalHeight(int h) const
{
    return MulDiv(h, std::abs(m_windowExt.cy), std::abs(m_viewportExt.cy));
}

void CDC::LPtoDP(POINT* points, int count) const
{
    for (int i = 0; i < count; ++i)
        points[i] = ToDevice(points[i].x, points[i].y);
}

void CDC::LPtoDP(RECT* rect) const
{
    POINT a = ToDevice(rect->left, rect->top), b = ToDevice(rect->right, rect->bottom);
    *rect = RECT {a.x, a.y, b.x, b.y};
}

void CDC::LPtoDP(SIZE* size) const
{
    *size = SIZE {ToDeviceWidth(size->cx), ToDeviceHeight(size->cy)};
}

void CDC::DPtoLP(POINT* points, int count) const
{
    for (int i = 0; i < count; ++i) {
        POINT p = points[i];
        points[i] = POINT {MulDiv(p.x - m_viewportOrg.x, m_windowExt.cx, m_viewportExt.cx) + m_windowOrg.x,
            MulDiv(p.y - m_viewportOrg.y, m_windowExt.cy, m_viewportExt.cy) + m_windowOrg.y};
    }
}

void CDC::DPtoLP(RECT* rect) const
{
    POINT p[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    DPtoLP(p, 2);
    *rect = RECT {p[0].x, p[0].y, p[1].x, p[1].y};
}

void CDC::DPtoLP(SIZE* size) const
{
    *size = SIZE {ToLogicalWidth(size->cx), ToLogicalHeight(size->cy)};
}

// ---- objects

CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen || !pen->IsCreated() || m_kind == Kind::None)
        return nullptr;
    CPen* old = m_pen;
    m_pen = pen;
    m_penValue = pen->Get();
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush || !brush->IsCreated() || m_kind == Kind::None)
        return nullptr;
    CBrush* old = m_brush;
    m_brush = brush;
    m_brushValue = brush->Get();
    return old;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!font || !font->IsCreated() || m_kind == Kind::None)
        return nullptr;
    CFont* old = m_font;
    m_font = font;
    m_fontValue = font->Get();
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (m_kind != Kind::Memory || !bitmap || bitmap->IsNull())
        return nullptr;
    if (bitmap == m_bitmap)
        return bitmap;
    if (bitmap->m_selectedIn)
        return nullptr;
    CBitmap* old = m_bitmap;
    if (old)
        old->m_selectedIn = nullptr;
    m_bitmap = bitmap;
    bitmap->m_selectedIn = this;
    return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (!object)
        return nullptr;
    switch (object->GetObjectType()) {
    case OBJ_PEN: return SelectObject(static_cast<CPen*>(object));
    case OBJ_BRUSH: return SelectObject(static_cast<CBrush*>(object));
    case OBJ_FONT: return SelectObject(static_cast<CFont*>(object));
    case OBJ_BITMAP: return SelectObject(static_cast<CBitmap*>(object));
    default: return nullptr;
    }
}

CGdiObject* CDC::SelectStockObject(int index)
{
    return SelectObject(GetStockObject(index));
}

// ---- clipping

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    if (m_kind == Kind::None || mode < RGN_AND || mode > RGN_COPY)
        return RGN_ERROR;
    if (!region) {
        if (mode != RGN_COPY)
            return RGN_ERROR;
        m_clip.reset();
        return SIMPLEREGION;
    }
    if (mode == RGN_COPY || !m_clip) {
        gdi::Region base = mode == RGN_COPY || !m_bitmap
            ? gdi::Region()
            : gdi::Region::FromRect(RECT {0, 0, m_bitmap->Width(), m_bitmap->Height()});
        m_clip = std::make_unique<gdi::Region>(
            mode == RGN_COPY ? region->Get() : base.Combine(region->Get(), mode));
    } else {
        m_clip = std::make_unique<gdi::Region>(m_clip->Combine(region->Get(), mode));
    }
    return gdi::RegionKind(*m_clip);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    if (m_kind == Kind::None)
        return RGN_ERROR;
    RECT d = ToDeviceRect(left, top, right, bottom), limit = SaneRegionBox();
    IntersectRect(&d, d, limit);
    gdi::Region r = gdi::Region::FromRect(d);
    m_clip = std::make_unique<gdi::Region>(m_clip ? m_clip->Combine(r, RGN_AND) : r);
    return gdi::RegionKind(*m_clip);
}

int CDC::GetClipBox(RECT* rect) const
{
    if (!rect || m_kind == Kind::None)
        return RGN_ERROR;
    RECT box = m_bitmap ? RECT {0, 0, m_bitmap->Width(), m_bitmap->Height()}
                        : RECT {0, 0, m_screenWidth, m_screenHeight};
    int kind = SIMPLEREGION;
    if (m_clip) {
        if (!IntersectRect(&box, box, m_clip->Bounds()))
            kind = NULLREGION;
        else
            kind = gdi::RegionKind(*m_clip);
    }
    DPtoLP(&box);
    box.NormalizeRect();
    *rect = box;
    return kind;
}

// ---- attributes

COLORREF CDC::SetTextColor(COLORREF color)
{
    COLORREF old = m_textColor;
    m_textColor = color;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    COLORREF old = m_bkColor;
    m_bkColor = color;
    return old;
}

int CDC::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    int old = m_bkMode;
    m_bkMode = mode;
    return old;
}

UINT CDC::SetTextAlign(UINT flags)
{
    UINT old = m_textAlign;
    m_textAlign = flags;
    return old;
}

int CDC::SetROP2(int mode)
{
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    int old = m_rop2;
    m_rop2 = mode;
    return old;
}

int CDC::SetStretchBltMode(int mode)
{
    if (mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    int old = m_stretchMode;
    m_stretchMode = mode;
    return old;
}

// ---- recording

void CDC::Record(const char* op, std::vector<POINT> points, const QString& text, COLORREF color)
{
    if (!m_records)
        return;
    GdiRecord r;
    r.op = QString::fromLatin1(op);
    r.points = std::move(points);
    r.text = text;
    r.color = color;
    r.pen = m_penValue.pen;
    r.brush = m_brushValue.brush;
    r.brush.lbPattern = nullptr;
    r.font = m_fontValue;
    r.textColor = m_textColor;
    r.bkColor = m_bkColor;
    r.bkMode = m_bkMode;
    r.textAlign = m_textAlign;
    r.rop2 = m_rop2;
    r.stretchMode = m_stretchMode;
    m_records->push_back(std::move(r));
}

void CDC::RecordBlit(
    const char* op, std::vector<POINT> points, const CDC* source, std::vector<POINT> sourcePoints, DWORD rop)
{
    if (!m_records)
        return;
    Record(op, std::move(points));
    GdiRecord& r = m_records->back();
    r.rop = rop;
    r.source = std::move(sourcePoints);
    if (source && source->m_bitmap) {
        r.sourceWidth = source->m_bitmap->Width();
        r.sourceHeight = source->m_bitmap->Height();
        r.sourceBitsPixel = source->m_bitmap->BitsPixel();
    }
}

CRecordingDC::CRecordingDC(int width, int height, int bitsPixel)
{
    CreateCompatibleDC(nullptr);
    if (!m_surface.CreateBitmap(width, height, 1, UINT(bitsPixel == 1 ? 1 : 32), nullptr))
        m_surface.CreateBitmap(1, 1, 1, 32, nullptr);
    std::memset(m_surface.Bits(), 0xFF, m_surface.ByteCount());
    if (m_surface.BitsPixel() == 32)
        for (int y = 0; y < m_surface.Height(); ++y)
            for (int x = 0; x < m_surface.Width(); ++x)
                m_surface.Row(y)[x * 4 + 3] = 0;
    SelectObject(&m_surface);
    SetRecorder(&m_records);
}

std::vector<GdiRecord> CRecordingDC::RecordsOf(const QString& op) const
{
    std::vector<GdiRecord> out;
    for (const GdiRecord& r : m_records)
        if (r.op == op)
            out.push_back(r);
    return out;
}

QImage ToQImage(const CBitmap& bitmap)
{
    if (bitmap.IsNull())
        return QImage();
    if (bitmap.BitsPixel() == 1) {
        QImage img(bitmap.Width(), bitmap.Height(), QImage::Format_Mono);
        img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        int bytes = (bitmap.Width() + 7) / 8;
        for (int y = 0; y < bitmap.Height(); ++y)
            std::memcpy(img.scanLine(y), bitmap.Row(y), size_t(bytes));
        return img;
    }
    QImage img(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.Height(); ++y)
        std::memcpy(img.scanLine(y), bitmap.Row(y), size_t(bitmap.Width()) * 4);
    return img;
}
