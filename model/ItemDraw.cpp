// Item fonts, measuring, pens, and the drawing of lines, rectangles, ellipses and images, with
// the colours the render flags give them.
#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/AppState.h"
#include "imaging/Tiff.h"
#include "model/Item.h"
#include "model/ModelMath.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr double kPointMm = 0.352777777;  // one point in mm
constexpr double kDotMm = 0.042333333333333334;  // one 600-dpi dot in mm
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = 0x0000FF;

BYTE CharSetOf(const QString& face)
{
    return face == QStringLiteral("Helvetica") ? ANSI_CHARSET : DEFAULT_CHARSET;
}

// Bitmap 264, the dot pattern of "Fill with Dots": 24 x 24, 2 x 2 cells of 12 x 12, each white
// with a black disc 8 pixels across.
void MakeDotPattern(CBitmap& bitmap)
{
    bitmap.CreateBitmap(24, 24, 1, 1, nullptr);
    std::fill(bitmap.Bits(), bitmap.Bits() + bitmap.ByteCount(), BYTE(0xFF));
    struct Run {
        int row, first, last;
    } runs[] = {{2, 4, 7}, {3, 3, 8}, {4, 2, 9}, {5, 2, 9}, {6, 2, 9}, {7, 2, 9}, {8, 3, 8}, {9, 4, 7}};
    for (int cy = 0; cy < 24; cy += 12)
        for (int cx = 0; cx < 24; cx += 12)
            for (const Run& r : runs)
                for (int x = r.first; x <= r.last; ++x) {
                    int px = cx + x, py = cy + r.row;
                    bitmap.Row(py)[px >> 3] &= BYTE(~(0x80 >> (px & 7)));
                }
}

// The display's depth, which grey images are stored at.
int DisplayBitsPerPixel()
{
    DEVMODE mode;
    if (!EnumDisplaySettings(nullptr, ENUM_CURRENT_SETTINGS, &mode))
        return 32;
    return int(mode.dmBitsPerPel);
}

// The stored bits of a grey image, width x height at depth, resampled to size: only the part inside
// part, or null. The screen's cache and the output both take their dots here.
CTiff::BitmapPtr ResampledPart(const BYTE* bits, int width, int height, int depth, SIZE size, const RECT& part)
{
    auto stored = std::make_unique<CBitmap>();
    if (!stored->CreateBitmap(width, height, 1, UINT(depth), bits))
        return nullptr;
    return CTiff::StretchToDisplay(std::move(stored), size.cx, size.cy, part);
}

// Stretches sourceSize of picture, from its point from, onto size at at and ands it in: its black
// dots in ink.
void AndPicture(CDC* dc, POINT at, SIZE size, CBitmap* picture, POINT from, SIZE sourceSize, COLORREF ink)
{
    CDC mem;
    mem.CreateCompatibleDC(dc);
    CBitmap* old = mem.SelectObject(picture);
    COLORREF oldText = dc->SetTextColor(ink);
    dc->StretchBlt(at.x, at.y, size.cx, size.cy, &mem, from.x, from.y, sourceSize.cx, sourceSize.cy, SRCAND);
    dc->SetTextColor(oldText);
    mem.SelectObject(old);
}

// The screen picture of a grey image: its stored bits resampled to 600 dpi and turned into a
// black and white picture of the item's device size by the halftone stretch, both only in the part
// that lands inside the target, so that a picture far larger than the face costs what it shows.
// Making one is most of a paint's work, so the last few are kept with everything they are made
// from. The 600-dpi dots do not depend on the zoom: a zoom step whose part reads dots already
// resampled makes only the halftone stretch again.
class GreyScreenPictures {
public:
    // The part of the picture at device size, or null when the bits give none. The part starts at a
    // multiple of 4 across and down, where the halftone stretch's dither repeats.
    CBitmap* Get(CDC* dc, const BYTE* bits, size_t bytes, int width, int height, int depth, SIZE dots, SIZE device,
        const RECT& part)
    {
        Source* source = Find(bits, bytes, width, height, depth, dots);
        if (!source) {
            auto made = std::make_unique<Source>();
            made->bits.assign(bits, bits + bytes);
            made->width = width;
            made->height = height;
            made->depth = depth;
            made->dots = dots;
            m_sources.insert(m_sources.begin(), std::move(made));
            source = m_sources.front().get();
        }
        CBitmap* screen = source->ScreenAt(dc, device, part);
        Trim();
        return screen;
    }

private:
    // Sources kept, and the device sizes kept of each: the zoom shown and the steps beside it.
    static constexpr size_t kSources = 8;
    static constexpr size_t kScreens = 4;
    // Room for the sources other than the one last used.
    static constexpr size_t kMaxBytes = size_t(64) << 20;

    struct ScreenPicture {
        SIZE device;
        RECT part;
        CBitmap picture;
    };
    struct Source {
        std::vector<BYTE> bits;
        int width = 0, height = 0, depth = 0;
        SIZE dots;
        CTiff::BitmapPtr resampled;  // the dots of `covered`
        RECT covered {};
        std::vector<std::unique_ptr<ScreenPicture>> screens;  // the last used first

        size_t Bytes() const
        {
            size_t n = bits.size() + (resampled ? resampled->ByteCount() : 0);
            for (const auto& s : screens)
                n += s->picture.ByteCount();
            return n;
        }
        CBitmap* ScreenAt(CDC* dc, SIZE device, const RECT& part)
        {
            for (auto it = screens.begin(); it != screens.end(); ++it)
                if ((*it)->device.cx == device.cx && (*it)->device.cy == device.cy && (*it)->part == part) {
                    std::rotate(screens.begin(), it, it + 1);
                    return &screens.front()->picture;
                }
            auto s = std::make_unique<ScreenPicture>();
            s->device = device;
            s->part = part;
            if (!Make(dc, device, part, s->picture))
                return nullptr;
            if (screens.size() >= kScreens)
                screens.pop_back();
            screens.insert(screens.begin(), std::move(s));
            return &screens.front()->picture;
        }
        // The dots that part reads, resampled unless they are already.
        bool Resample(const RECT& read)
        {
            if (resampled && read.left >= covered.left && read.top >= covered.top && read.right <= covered.right
                && read.bottom <= covered.bottom)
                return true;
            resampled = ResampledPart(bits.data(), width, height, depth, dots, read);
            covered = read;
            return bool(resampled);
        }
        bool Make(CDC* dc, SIZE device, const RECT& part, CBitmap& screen)
        {
            if (!screen.CreateBitmap(part.right - part.left, part.bottom - part.top, 1, 1, nullptr))
                return false;
            CDC source, target;
            source.CreateCompatibleDC(dc);
            target.CreateCompatibleDC(dc);
            CBitmap* oldTarget = target.SelectObject(&screen);
            const RECT read = target.StretchSourcePart(-part.left, -part.top, device.cx, device.cy, dots.cx, dots.cy);
            if (read.IsRectEmpty() || !Resample(read)) {
                target.SelectObject(oldTarget);
                return false;
            }
            CBitmap* oldSource = source.SelectObject(resampled.get());
            target.FillSolidRect(0, 0, part.right - part.left, part.bottom - part.top, kWhite);
            target.SetStretchBltMode(HALFTONE);
            target.StretchBlt(-part.left, -part.top, device.cx, device.cy, &source, -covered.left, -covered.top, dots.cx,
                dots.cy, SRCCOPY);
            source.SelectObject(oldSource);
            target.SelectObject(oldTarget);
            return true;
        }
    };

    Source* Find(const BYTE* bits, size_t bytes, int width, int height, int depth, SIZE dots)
    {
        for (auto it = m_sources.begin(); it != m_sources.end(); ++it) {
            const Source& p = **it;
            if (p.width == width && p.height == height && p.depth == depth && p.dots.cx == dots.cx
                && p.dots.cy == dots.cy && p.bits.size() == bytes && std::memcmp(p.bits.data(), bits, bytes) == 0) {
                std::rotate(m_sources.begin(), it, it + 1);
                return m_sources.front().get();
            }
        }
        return nullptr;
    }
    // Drops the least recently used sources beyond the count or the room.
    void Trim()
    {
        size_t bytes = 0;
        for (size_t i = 0; i < m_sources.size(); ++i) {
            bytes += i == 0 ? 0 : m_sources[i]->Bytes();
            if (i >= kSources || bytes > kMaxBytes) {
                m_sources.resize(i);
                return;
            }
        }
    }

    std::vector<std::unique_ptr<Source>> m_sources;  // the last used first
};

// The brushes and pen of a rectangle or an ellipse, selected for one drawing and restored after it.
class ShapeTools {
public:
    ShapeTools(CDC* dc, const CItem& item)
        : m_dc(dc)
    {
        m_pen = item.CreateItemPen();
        m_oldPen = dc->SelectObject(m_pen.get());
        m_oldBrush = dc->SelectStockObject(NULL_BRUSH);
        if (!item.m_bFill)
            return;
        if (item.m_nArcDir == 10) {
            // Dots in the context's text colour on its background colour, and no outline.
            MakeDotPattern(m_dots);
            m_brush.CreatePatternBrush(&m_dots);
            dc->SelectStockObject(NULL_PEN);
        } else {
            m_brush.CreateSolidBrush(item.ShapeColor());
        }
        dc->SelectObject(&m_brush);
    }
    ~ShapeTools()
    {
        m_dc->SelectObject(m_oldPen);
        m_dc->SelectObject(m_oldBrush);
    }
    ShapeTools(const ShapeTools&) = delete;
    ShapeTools& operator=(const ShapeTools&) = delete;

private:
    CDC* m_dc;
    std::unique_ptr<CPen> m_pen;
    CBitmap m_dots;
    CBrush m_brush;
    CPen* m_oldPen = nullptr;
    CGdiObject* m_oldBrush = nullptr;
};

}  // namespace

// ---- colours

COLORREF CItem::ShapeColor() const
{
    if (m_bSelected && !RenderForOutput)
        return 0xA0A0FF;
    if (m_nMode != 0)
        return RenderForOutput ? kWhite : 0xFAFAFA;
    return kBlack;
}

COLORREF CItem::ImageDotColor() const
{
    return m_bSelected && !RenderForOutput ? kRed : kBlack;
}

COLORREF CItem::CharColor(const CChar& ch) const
{
    if (RenderForOutput)
        return m_bFill ? kWhite : kBlack;
    if (m_pCaret)
        return kCaretTextColor;
    if (ch.m_dSize < MinimumFontSize - 0.01)
        return m_bFill ? 0xF0F0FF : m_crWarning;
    return m_bFill ? 0xFAFAFA : kBlack;
}

// ---- fonts and measuring

std::unique_ptr<CFont> CItem::CreateCharFont(CDC* dc, const CChar* ch) const
{
    int average = GetAverageCharWidth(dc, ch);
    int height = -modelmath::TruncToInt(ch->m_dSize * kPointMm * 100 * (ch->m_dHeightScale / 100));
    int width = modelmath::TruncToInt(average * (ch->m_dWidthScale / 100));
    auto font = std::make_unique<CFont>();
    font->CreateFont(height, width, ch->m_nEscapement, 0, ch->m_bBold ? FW_BOLD : 0, ch->m_bItalic ? 1 : 0,
        ch->m_bUnderline ? 1 : 0, 0, CharSetOf(ch->m_strFace), 0, 0, PROOF_QUALITY, 0, ch->m_strFace);
    return font;
}

int CItem::GetAverageCharWidth(CDC* dc, const CChar* ch) const
{
    CDC screen;
    if (!dc) {
        screen.CreateCompatibleDC(nullptr);
        dc = &screen;
    }
    CFont font;
    font.CreateFont(modelmath::TruncToInt(ch->m_dSize * -kPointMm * 100), 0, 0, 0, ch->m_bBold ? FW_BOLD : 0,
        ch->m_bItalic ? 1 : 0, 0, 0, CharSetOf(ch->m_strFace), 0, 0, DEFAULT_QUALITY, 0, ch->m_strFace);
    CFont* old = dc->SelectObject(&font);
    TEXTMETRIC tm;
    dc->GetTextMetrics(&tm);
    dc->SelectObject(old);
    return tm.tmAveCharWidth;
}

namespace {

// The extent of text in the font of ch at 100 pt, measured in a memory context of the default
// mapping (one unit per pixel).
SIZE MeasureAt100(const CItem& item, CDC* dc, const CChar* ch, const QString& text, BYTE charSet)
{
    CChar copy;
    CopyChar(*ch, copy);
    copy.m_dSize = 100;
    CDC mem;
    mem.CreateCompatibleDC(dc);
    int average = item.GetAverageCharWidth(&mem, &copy);
    CFont font;
    font.CreateFont(-modelmath::TruncToInt(100 * kPointMm * 100 * (ch->m_dHeightScale / 100)),
        modelmath::TruncToInt(average * (ch->m_dWidthScale / 100)), ch->m_nEscapement, 0, ch->m_bBold ? FW_BOLD : 0,
        ch->m_bItalic ? 1 : 0, 0, 0, charSet, 0, 0, PROOF_QUALITY, 0, ch->m_strFace);
    CFont* old = mem.SelectObject(&font);
    SIZE s {};
    mem.GetTextExtentPoint32(text, &s);
    mem.SelectObject(old);
    return s;
}

// What decides an extent at 100 pt: the text, the font's face, scales, escapement, weight, slant
// and character set, the resolution of the measuring context and the set of fonts.
struct ExtentKey {
    QString text, face;
    double widthScale, heightScale;
    int escapement, logPixels;
    unsigned fonts;
    bool bold, italic;
    BYTE charSet;
    bool operator==(const ExtentKey&) const = default;
};

struct ExtentKeyHash {
    size_t operator()(const ExtentKey& k) const
    {
        size_t h = qHash(k.text) ^ (qHash(k.face) << 1);
        for (size_t v : {qHash(k.widthScale), qHash(k.heightScale), size_t(k.escapement), size_t(k.logPixels),
                 size_t(k.fonts), size_t(k.bold | k.italic << 1 | k.charSet << 2)})
            h = (h ^ v) * 0x100000001B3ull;
        return h;
    }
};

// Texts measured at 100 pt: the layouts measure every character at every drawing.
std::unordered_map<ExtentKey, SIZE, ExtentKeyHash>& ExtentsAt100()
{
    static std::unordered_map<ExtentKey, SIZE, ExtentKeyHash> extents;
    return extents;
}

// The extent of text in the font of ch at 100 pt, scaled to ch's size.
SIZE ExtentAt100(const CItem& item, CDC* dc, const CChar* ch, const QString& text, BYTE charSet)
{
    ExtentKey key {text, ch->m_strFace, ch->m_dWidthScale, ch->m_dHeightScale, ch->m_nEscapement,
        dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96, gdi::FontSetGeneration(), ch->m_bBold != 0, ch->m_bItalic != 0,
        charSet};
    auto& extents = ExtentsAt100();
    auto it = extents.find(key);
    if (it == extents.end()) {
        if (extents.size() >= 16384)
            extents.clear();
        it = extents.emplace(std::move(key), MeasureAt100(item, dc, ch, text, charSet)).first;
    }
    const SIZE s = it->second;
    return SIZE {modelmath::TruncToInt(s.cx * ch->m_dSize / 100), modelmath::TruncToInt(s.cy * ch->m_dSize / 100)};
}

}  // namespace

SIZE CItem::GetCharExtent(CDC* dc, const CChar* ch) const
{
    return ExtentAt100(*this, dc, ch, QString(QChar(char16_t(ch->m_nCode))), CharSetOf(ch->m_strFace));
}

SIZE CItem::GetStringExtent(CDC* dc, const CChar* ch, const QString& text) const
{
    return ExtentAt100(*this, dc, ch, text, DEFAULT_CHARSET);
}

int CItem::GetTextWidth(CDC* dc) const
{
    long long width = 0;
    for (const CChar* ch : m_chars)
        if (ch->m_nCode != 0)
            width += GetCharExtent(dc, ch).cx;
    return int(std::clamp<long long>(width, INT_MIN, INT_MAX));
}

// ---- pens and shapes

std::unique_ptr<CPen> CItem::CreateItemPen() const
{
    auto pen = std::make_unique<CPen>();
    COLORREF color = ShapeColor();
    if (m_bFill) {
        pen->CreatePen(PS_SOLID, 0, color);
        return pen;
    }
    int width = modelmath::TruncToInt(m_dThickness * 100);
    if (m_nKind == kItemRectangle || m_nKind == kItemEllipse) {
        long long w = (long long)m_rect.right - m_rect.left + 1,
                  h = (long long)m_rect.bottom - m_rect.top + 1;
        width = int(std::min<long long>(width, std::min(w, h) / 2));
    }
    width = std::max(width, 0);
    DWORD style = PS_GEOMETRIC | PS_INSIDEFRAME;
    std::vector<DWORD> entries;
    auto entry = [](double mm) { return DWORD(std::max(modelmath::TruncToInt(mm * 100), 0)); };
    if (m_nPenStyle == 2)
        entries = {entry(m_dDash), entry(m_dGap)};
    else if (m_nPenStyle == 3)
        entries = {entry(m_dDash), entry(m_dGap), entry(m_dDot), entry(m_dGap)};
    if (!entries.empty())
        style |= PS_USERSTYLE;
    if (m_nCornerStyle == 1)
        style |= PS_ENDCAP_FLAT | PS_JOIN_MITER;
    LOGBRUSH brush {BS_SOLID, color, nullptr};
    if (!pen->ExtCreatePen(
            style, DWORD(width), &brush, DWORD(entries.size()), entries.empty() ? nullptr : entries.data()))
        pen->ExtCreatePen(PS_GEOMETRIC | PS_INSIDEFRAME, DWORD(width), &brush, 0, nullptr);
    return pen;
}

void CItem::DrawLine(CDC* dc) const
{
    std::unique_ptr<CPen> pen = CreateItemPen();
    CPen* oldPen = dc->SelectObject(pen.get());
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->MoveTo(m_rect.left, m_rect.top);
    dc->LineTo(m_rect.right, m_rect.bottom);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CItem::DrawRectangle(CDC* dc) const
{
    ShapeTools tools(dc, *this);
    if (m_dThickness > m_dRadiusX || m_dThickness > m_dRadiusY)
        dc->Rectangle(&m_rect);
    else
        dc->RoundRect(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom,
            modelmath::TruncToInt((2 * m_dRadiusX - m_dThickness) * 100), modelmath::TruncToInt((2 * m_dRadiusY - m_dThickness) * 100));
}

void CItem::DrawEllipse(CDC* dc) const
{
    ShapeTools tools(dc, *this);
    if (m_dStartAngle == m_dEndAngle) {
        dc->Ellipse(&m_rect);
        return;
    }
    double sx, sy, ex, ey;
    GetEllipsePointAtAngle(m_rect, m_dStartAngle, sx, sy);
    GetEllipsePointAtAngle(m_rect, m_dEndAngle, ex, ey);
    POINT start {modelmath::TruncToInt(sx), modelmath::TruncToInt(sy)}, end {modelmath::TruncToInt(ex), modelmath::TruncToInt(ey)};
    // The system draws counter-clockwise from the first radial point to the second.
    POINT first = m_nArcDir == 2 ? start : end, second = m_nArcDir == 2 ? end : start;
    if (m_bFill)
        dc->Pie(&m_rect, first, second);
    else
        dc->Arc(&m_rect, first, second);
}

// ---- images

void CItem::DrawImage(CDC* dc) const
{
    long long width = (long long)m_rect.right - m_rect.left, height = (long long)m_rect.bottom - m_rect.top;
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX || !m_pImageBits
        || m_nImageWidth <= 0 || m_nImageHeight <= 0)
        return;
    long long need = ImageRowBytes(m_nImageWidth, m_bGreyImage != 0) * m_nImageHeight;
    if (need > m_nImageBytes || need > (long long)m_hImage.Size())
        return;
    // Where the picture is drawn, in logical units.
    const POINT at {m_rect.left, m_rect.top};
    const SIZE drawn {int(width), int(height)};

    if (!m_bGreyImage) {
        if (RenderForOutput && RenderPass != 0)
            return;
        CBitmap picture;
        if (!picture.CreateBitmap(m_nImageWidth, m_nImageHeight, 1, 1, m_pImageBits))
            return;
        int oldMode = dc->SetStretchBltMode(HALFTONE);
        AndPicture(dc, at, drawn, &picture, {0, 0}, {m_nImageWidth, m_nImageHeight}, ImageDotColor());
        dc->SetStretchBltMode(oldMode);
        return;
    }

    int depth = DisplayBitsPerPixel();
    if (depth != CTiff::kDisplayBitsPerPixel)
        return;
    SIZE size = drawn;
    dc->LPtoDP(&size);
    // Only the part of the picture that lands inside the target is made, from a multiple of
    // `period` across and down, where the dots it is made of repeat: a picture far larger than the
    // face costs what it shows.
    auto visiblePart = [&](int period) {
        RECT part = dc->StretchSourcePart(at.x, at.y, drawn.cx, drawn.cy, size.cx, size.cy);
        if (!part.IsRectEmpty())
            part = {part.left / period * period, part.top / period * period,
                int(std::min<long long>(size.cx, ((long long)part.right + period - 1) / period * period)),
                int(std::min<long long>(size.cy, ((long long)part.bottom + period - 1) / period * period))};
        return part;
    };
    if (!RenderForOutput) {
        // On screen the picture is resampled to its size at 600 dpi and turned into black and
        // white dots by the halftone stretch.
        static GreyScreenPictures pictures;
        const SIZE dots {modelmath::TruncToInt(double(width) / 100 / kDotMm), modelmath::TruncToInt(double(height) / 100 / kDotMm)};
        const RECT part = visiblePart(4);
        if (part.IsRectEmpty())
            return;
        CBitmap* screen
            = pictures.Get(dc, m_pImageBits, size_t(need), m_nImageWidth, m_nImageHeight, depth, dots, size, part);
        if (screen)
            AndPicture(dc, at, drawn, screen, {-part.left, -part.top}, size, ImageDotColor());
        return;
    }
    if (RenderPass == 0)
        return;
    // On output the picture is screened at the output's own resolution.
    const RECT part = visiblePart(CTiff::kScreenPeriod);
    if (part.IsRectEmpty())
        return;
    CTiff::BitmapPtr resampled = ResampledPart(m_pImageBits, m_nImageWidth, m_nImageHeight, depth, size, part);
    if (!resampled)
        return;
    CTiff::BitmapPtr screened
        = RenderLabel ? CTiff::HalftoneLabel(std::move(resampled)) : CTiff::Halftone(std::move(resampled));
    if (!screened)
        return;
    AndPicture(dc, at, drawn, screened.get(), {-part.left, -part.top}, size, kBlack);
}
