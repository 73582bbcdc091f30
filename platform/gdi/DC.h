// The device context: mapping, selected objects, attributes and every drawing call the face
// drawing, the view, the proof page and the renderers make, named after the GDI calls.
//
// Pixel rules (device pixels, right and bottom edges outside):
//  - Rectangle, Ellipse, RoundRect (corner sizes are diameters) and Pie cover [left, right) x
//    [top, bottom) with a one-pixel pen, which draws their outermost pixels; with a null pen the
//    fill stops one pixel short on the right and bottom. Wide PS_INSIDEFRAME pens shrink the figure
//    so that the line lies inside the rectangle.
//  - One-pixel lines leave out their last pixel; arcs and pies run counter-clockwise on the screen.
//  - FillSolidRect fills exactly its rectangle.
//  - Colours on 1-bit targets are white when (R + G + B) / 3 >= 128.
#pragma once

#include <QString>
#include <QPointF>
#include <memory>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/FontEngine.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Raster.h"

class QImage;
class QPainter;

// One logged primitive of a recording context: its arguments in logical units and the objects
// and attributes it was drawn with.
struct GdiRecord {
    QString op;  // the call: "Rectangle", "TextOut", "StretchBlt", ...
    std::vector<POINT> points;  // its coordinates as given (logical units)
    QString text;  // TextOut
    COLORREF color = 0;  // FillSolidRect, SetPixel
    EXTLOGPEN pen;  // the selected pen
    LOGBRUSH brush;  // the selected brush (lbPattern not kept)
    LOGFONT font;  // the selected font
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    int bkMode = OPAQUE;
    UINT textAlign = 0;
    int rop2 = R2_COPYPEN;
    int stretchMode = BLACKONWHITE;
    DWORD rop = 0;  // blits
    std::vector<POINT> source;  // blits: source origin and size (source logical units)
    int sourceWidth = 0, sourceHeight = 0, sourceBitsPixel = 0;  // blits: the source bitmap
};

class CDC {
public:
    CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    // A memory context holding a 1 x 1 monochrome bitmap until another is selected; it takes the
    // resolution of dc (the screen when null).
    BOOL CreateCompatibleDC(CDC* dc);
    // Only "DISPLAY": a context for the screen, for measuring and for making compatible bitmaps
    // and contexts; drawing on it shows nothing.
    BOOL CreateDC(const QString& driver, const QString& device, const QString& output, const void* initData);
    BOOL DeleteDC();
    bool IsCreated() const { return m_kind != Kind::None; }
    BOOL IsPrinting() const { return m_printing ? TRUE : FALSE; }
    int GetDeviceCaps(int index) const;
    // The depth CreateCompatibleBitmap gives for this context.
    int CompatibleBitsPixel() const;

    // Mapping.
    int SetMapMode(int mode);
    int GetMapMode() const { return m_mapMode; }
    SIZE SetWindowExt(int cx, int cy);
    SIZE SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    SIZE SetViewportExt(int cx, int cy);
    SIZE SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    POINT SetWindowOrg(int x, int y);
    POINT SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
    POINT SetViewportOrg(int x, int y);
    POINT SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
    POINT OffsetViewportOrg(int dx, int dy);
    POINT OffsetWindowOrg(int dx, int dy);
    SIZE GetWindowExt() const { return m_windowExt; }
    SIZE GetViewportExt() const { return m_viewportExt; }
    POINT GetWindowOrg() const { return m_windowOrg; }
    POINT GetViewportOrg() const { return m_viewportOrg; }
    // Points to nearest; sizes like MulDiv with the absolute extents (which can give 0).
    void LPtoDP(POINT* points, int count = 1) const;
    void LPtoDP(RECT* rect) const;
    void LPtoDP(SIZE* size) const;
    void DPtoLP(POINT* points, int count = 1) const;
    void DPtoLP(RECT* rect) const;
    void DPtoLP(SIZE* size) const;

    // Objects. Each returns the object selected before (a stock object at first).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    // Memory contexts only; nullptr when the bitmap cannot be selected.
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    CBitmap* GetCurrentBitmap() const { return m_bitmap; }

    // Clipping, in device pixels for regions and logical units for rectangles.
    int SelectClipRgn(CRgn* region, int mode = RGN_COPY);  // nullptr removes the clip
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const RECT* rect)
    {
        return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
    }
    int GetClipBox(RECT* rect) const;

    // Attributes.
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const { return m_textAlign; }
    int SetROP2(int mode);
    int GetROP2() const { return m_rop2; }
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const { return m_stretchMode; }

    // Lines and figures.
    POINT MoveTo(int x, int y);
    POINT MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    POINT GetCurrentPosition() const { return m_position; }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    BOOL Polyline(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const RECT* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(const RECT* rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL RoundRect(int left, int top, int right, int bottom, int width, int height);
    BOOL RoundRect(const RECT* rect, POINT corner)
    {
        return RoundRect(rect->left, rect->top, rect->right, rect->bottom, corner.x, corner.y);
    }
    BOOL Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    BOOL Arc(const RECT* rect, POINT start, POINT end)
    {
        return Arc(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
    }
    BOOL Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    BOOL Pie(const RECT* rect, POINT start, POINT end)
    {
        return Pie(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
    }
    // Exactly the rectangle in one colour, whatever the raster operation; the background colour
    // becomes that colour, as the class library's call leaves it.
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    int FillRect(const RECT* rect, CBrush* brush);
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;

    // Text.
    BOOL TextOut(int x, int y, const QString& text);
    BOOL GetTextExtentPoint32(const QString& text, SIZE* size) const;
    SIZE GetTextExtent(const QString& text) const;
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    // Blits. Contexts and rectangles in logical units of each context; the source is stretched
    // when the two sizes differ in device pixels. Negative sizes are refused.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
        int srcHeight, DWORD rop);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    // The pixels [left, right) x [top, bottom) of a source of srcWidth x srcHeight pixels, drawn from
    // its origin, that a StretchBlt of it onto (x, y, width, height) reads for the target pixels
    // inside the bitmap and the clip; empty when none of them is visible.
    RECT StretchSourcePart(int x, int y, int width, int height, int srcWidth, int srcHeight) const;

    // Called by a bitmap that is destroyed while selected here.
    void BitmapDestroyed(CBitmap* bitmap);

protected:
    enum class Kind { None, Display, Memory, Surface };
    // Makes this a context drawing into surface (owned elsewhere), e.g. a page raster.
    void AttachSurface(CBitmap* surface, int logPixels, bool printing);
    // Starts logging every primitive into records.
    void SetRecorder(std::vector<GdiRecord>* records) { m_records = records; }

private:
    struct PenState;
    // The bitmap drawn into, or nullptr.
    CBitmap* Target() const { return m_bitmap; }
    const gdi::Region* Clip() const { return m_clip ? m_clip.get() : nullptr; }
    POINT ToDevice(int x, int y) const;
    static RECT SaneRegionBox() { return gdi::SaneRegionBox(); }
    RECT ToDeviceRect(int l, int t, int r, int b) const;
    int ToDeviceWidth(int w) const;
    int ToDeviceHeight(int h) const;
    int ToLogicalWidth(int w) const;
    int ToLogicalHeight(int h) const;
    std::shared_ptr<const gdi::RealizedFont> Realize() const;

    gdi::Paint BrushPaint(int bitsPixel, std::unique_ptr<gdi::PatternTile>& tile) const;
    gdi::Paint PenPaint(int bitsPixel, std::unique_ptr<gdi::PatternTile>& tile) const;
    PenState DevicePen() const;
    void StrokePath(const QPainterPath& path, const PenState& pen);
    // Where a wide pen's straight line from `from` to `to` ends when it is drawn solid (its dashes
    // then cleared), else `to`.
    static QPointF SolidWhereCapsCloseTheGaps(PenState& pen, QPointF from, QPointF to);
    // A wide pen's line far longer than any target cut to the part that can reach box; false when
    // none can.
    static bool ClipWide(const RECT& box, PenState& pen, QPointF& from, QPointF& to);
    void ThinOutline(const gdi::Region& region, const PenState& pen);
    BOOL Blit(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
        int srcHeight, DWORD rop);
    void DrawFigure(int kind, int l, int t, int r, int b, int ew, int eh, POINT p1, POINT p2);
    void Record(
        const char* op, std::vector<POINT> points, const QString& text = QString(), COLORREF color = 0);
    void RecordBlit(const char* op, std::vector<POINT> points, const CDC* source,
        std::vector<POINT> sourcePoints, DWORD rop);

    Kind m_kind = Kind::None;
    bool m_printing = false;
    int m_logPixels = 96;
    int m_screenWidth = 1920, m_screenHeight = 1080;

    CBitmap m_defaultBitmap;  // the 1 x 1 monochrome bitmap of a memory context
    CBitmap* m_bitmap = nullptr;
    CPen* m_pen = nullptr;
    CBrush* m_brush = nullptr;
    CFont* m_font = nullptr;
    CPen::Value m_penValue;
    CBrush::Value m_brushValue;
    LOGFONT m_fontValue;

    int m_mapMode = MM_TEXT;
    SIZE m_windowExt {1, 1}, m_viewportExt {1, 1};
    POINT m_windowOrg {0, 0}, m_viewportOrg {0, 0};
    std::unique_ptr<gdi::Region> m_clip;

    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    UINT m_textAlign = TA_LEFT | TA_TOP;
    int m_rop2 = R2_COPYPEN;
    int m_stretchMode = BLACKONWHITE;
    POINT m_position {0, 0};
    gdi::LineStyle m_lineStyle;

    std::vector<GdiRecord>* m_records = nullptr;
};

// A memory context over a bitmap of its own that logs every primitive it draws.
class CRecordingDC : public CDC {
public:
    // bitsPixel 1 or 32; the bitmap starts white.
    CRecordingDC(int width = 1, int height = 1, int bitsPixel = 32);
    const std::vector<GdiRecord>& Records() const { return m_records; }
    // The records of one call, in order.
    std::vector<GdiRecord> RecordsOf(const QString& op) const;
    void ClearRecords() { m_records.clear(); }
    CBitmap& Surface() { return m_surface; }

private:
    CBitmap m_surface;
    std::vector<GdiRecord> m_records;
};

// A context drawing into a bitmap kept by its owner: a window's client area, whose pixels the
// window shows. The bitmap must outlive the context.
class CWindowDC : public CDC {
public:
    explicit CWindowDC(CBitmap* surface, int logPixels = 96) { AttachSurface(surface, logPixels, false); }
    ~CWindowDC() override { DeleteDC(); }
};

// A context over a QPainter's device (a widget, QPrinter, QPdfWriter): it draws into a 32-bit page
// raster at the device's resolution, at most maxDpi, which is painted onto the device by EndPage
// and, when drawn on since, by the destructor. It counts as printing on paged devices.
class CPainterDC : public CDC {
public:
    explicit CPainterDC(QPainter* painter, int maxDpi = 300);
    ~CPainterDC() override;
    // A page after an ended one starts a new page of the device, white.
    BOOL StartPage();
    // Paints the page raster onto the device.
    BOOL EndPage();
    void Flush();
    CBitmap& Surface() { return m_surface; }

private:
    QPainter* m_painter;
    CBitmap m_surface;
    bool m_dirty = true;
    bool m_pageEnded = false;
};

// The bitmap's pixels as a QImage copy (1-bit bitmaps as black and white).
QImage ToQImage(const CBitmap& bitmap);
