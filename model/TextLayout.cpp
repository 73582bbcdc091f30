// The layouts of text items: boxed, free and auto-size, character by character (mode 0) and as
// whole lines that the font engine shapes and orders (right-to-left, mode 1; ligature, mode 2).
// Layout and drawing are one pass: the run-time fields of the characters describe the text as
// last drawn, for the caret, the selection and the hit tests.
#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "app/AppState.h"
#include "model/Item.h"
#include "model/ModelMath.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr double kPointMm = 0.352777777;  // one point in mm
constexpr WORD kLineEnd = 13;
constexpr WORD kSpace = 32;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr UINT kAlignLeftTop = TA_LEFT | TA_TOP;
constexpr UINT kAlignRightTop = TA_RIGHT | TA_TOP;
constexpr int kAlignLeft = 1, kAlignCentre = 2, kAlignRight = 3, kAlignJustify = 4;

// Points to 0.01 mm.
double Hundredths(double points) { return points * kPointMm * 100; }

double Gap(const CChar* c) { return Hundredths(c->m_dCharGap); }

QString Unit(const CChar* c) { return QString(QChar(char16_t(c->m_nCode))); }

bool IsMarker(const CChar* c) { return c->m_nCode == 0 || c->m_nCode == kLineEnd; }

// Wrapped text: markers and soft breaks start lines; otherwise only markers do.
bool IsLineStart(const CChar* c, bool wrapped) { return IsMarker(c) || (wrapped && c->m_bSoftBreak); }

// Drawn on its line: above the space, or a space that no wrap swallowed.
bool IsVisible(const CChar* c, bool wrapped)
{
    return c->m_nCode > kSpace || (c->m_nCode == kSpace && !(wrapped && c->m_bSoftBreak));
}

// The character list as an array, for walks that step back.
class Chars {
public:
    explicit Chars(const OwnedList<CChar>& list)
    {
        m_v.reserve(size_t(list.GetCount()));
        for (CChar* c : list)
            m_v.push_back(c);
    }
    size_t size() const { return m_v.size(); }
    bool empty() const { return m_v.empty(); }
    CChar* operator[](size_t i) const { return m_v[i]; }
    CChar* back() const { return m_v.back(); }
    // Has a successor that is neither a line end nor a soft break.
    bool NextOpen(size_t i) const
    {
        return i + 1 < m_v.size() && m_v[i + 1]->m_nCode != kLineEnd && !m_v[i + 1]->m_bSoftBreak;
    }
    void ClearSoftBreaks() const
    {
        for (CChar* c : m_v)
            c->m_bSoftBreak = 0;
    }

private:
    std::vector<CChar*> m_v;
};

// Character widths (CItem::GetCharExtent) measured once per layout pass.
class CharWidths {
public:
    CharWidths(const CItem& item, CDC* dc, const Chars& chars)
        : m_item(item)
        , m_dc(dc)
        , m_chars(chars)
        , m_w(chars.size(), kUnknown)
    {
    }
    int operator()(size_t i)
    {
        if (m_w[i] == kUnknown)
            m_w[i] = m_item.GetCharExtent(m_dc, m_chars[i]).cx;
        return m_w[i];
    }

private:
    static constexpr int kUnknown = INT_MIN;  // GetCharExtent never gives it
    const CItem& m_item;
    CDC* m_dc;
    const Chars& m_chars;
    std::vector<int> m_w;
};

using FontScope = CItem::CharFontScope;

// Text colour and transparent background for one drawing, restored after it.
class InkScope {
public:
    InkScope(CDC* dc, COLORREF color)
        : m_dc(dc)
        , m_oldColor(dc->SetTextColor(color))
        , m_oldMode(dc->SetBkMode(TRANSPARENT))
    {
    }
    ~InkScope()
    {
        m_dc->SetBkMode(m_oldMode);
        m_dc->SetTextColor(m_oldColor);
    }
    InkScope(const InkScope&) = delete;
    InkScope& operator=(const InkScope&) = delete;

private:
    CDC* m_dc;
    COLORREF m_oldColor;
    int m_oldMode;
};

// The width of text in c's font on the target context itself.
int TargetExtent(const CItem& item, CDC* dc, const CChar* c, const QString& text)
{
    FontScope font(dc, item, c);
    return dc->GetTextExtent(text).cx;
}

// The box between two edges from the top y down by the font's height; the baseline at its ascent.
void SetBox(CChar* c, long long left, long long right, double y, const TEXTMETRIC& tm)
{
    int top = modelmath::TruncToInt(y);
    c->m_rcBox = RECT {modelmath::ClampToInt(left), top, modelmath::ClampToInt(right), modelmath::ClampToInt((long long)top + tm.tmAscent + tm.tmDescent)};
    c->m_nBaseline = modelmath::ClampToInt((long long)top + tm.tmAscent);
}

// The caret segment along the box's left or right edge.
void SetCaret(CChar* c, bool atLeft)
{
    LONG x = atLeft ? c->m_rcBox.left : c->m_rcBox.right;
    c->m_rcCaret = RECT {x, c->m_rcBox.top, x, c->m_rcBox.bottom};
}

// Bitmap 162, the line-end mark: a 12 x 18 return arrow, black on white.
void MakeLineEndMark(CBitmap& bitmap)
{
    bitmap.CreateBitmap(12, 18, 1, 1, nullptr);
    std::fill(bitmap.Bits(), bitmap.Bits() + bitmap.ByteCount(), BYTE(0xFF));
    auto black = [&](int x, int y) { bitmap.Row(y)[x >> 3] &= BYTE(~(0x80 >> (x & 7))); };
    for (int y = 2; y <= 12; ++y)
        black(9, y);
    for (int x = 2; x <= 8; ++x)
        black(x, 13);
    for (POINT p : {POINT {4, 11}, POINT {3, 12}, POINT {4, 12}, POINT {3, 14}, POINT {4, 14}, POINT {4, 15}})
        black(p.x, p.y);
}

// The blue return arrow behind the last character of a paragraph (its box right and top), at the
// mark's pixel size whatever the zoom.
void DrawLineEndMark(const CItem& item, CDC* dc, const CChar* lineEnd, int right, int top)
{
    int ascent = 0;
    {
        FontScope font(dc, item, lineEnd);
        ascent = font.Metrics().tmAscent;
    }
    SIZE size {12, 18};
    dc->DPtoLP(&size);
    CBitmap mark;
    MakeLineEndMark(mark);
    CDC mem;
    mem.CreateCompatibleDC(dc);
    CBitmap* old = mem.SelectObject(&mark);
    COLORREF oldText = dc->SetTextColor(kLineEndMarkColor);
    dc->StretchBlt(right, modelmath::ClampToInt((long long)top + ascent - size.cy), size.cx, size.cy, &mem, 0, 0, 12, 18, SRCAND);
    dc->SetTextColor(oldText);
    mem.SelectObject(old);
}

// The underline of c carried over the room after it, up to the next character's box left, by
// transparent spaces one device pixel apart, which draw nothing but their underline. Only an
// underlined character needs them, and only the spaces are drawn whose underline the others do
// not already cover within the target: the pixels are those of every space drawn.
void CarryUnderline(CDC* dc, const CChar* c, int nextLeft)
{
    if (!c->m_bUnderline)
        return;
    SIZE pixel {1, 1};
    dc->DPtoLP(&pixel);
    const long long p = pixel.cx;
    const long long step = std::max<long long>(1, p);  // 0 at high zoom
    const long long s = dc->GetTextExtent(QStringLiteral(" ")).cx;
    const long long x0 = c->m_rcBox.left;
    const long long bound = std::min<long long>((long long)nextLeft + p, INT_MAX) - s;  // x + s <= ...
    if (x0 > bound)
        return;
    const long long last = (bound - x0) / step;  // spaces at x0 + k * step, k = 0 ... last
    const int y = c->m_rcBox.top;
    auto device = [&](long long k) {
        POINT pt {int(x0 + k * step), y};
        dc->LPtoDP(&pt);
        return (long long)pt.x;
    };
    // The device columns of the target, and of the underline of one space (known to a pixel).
    RECT clip;
    dc->GetClipBox(&clip);
    dc->LPtoDP(&clip);
    const long long clipLeft = std::min(clip.left, clip.right), clipRight = std::max(clip.left, clip.right);
    SIZE advance {int(std::clamp<long long>(s, 0, INT_MAX)), 0};
    dc->LPtoDP(&advance);
    const long long reach = advance.cx + 1;  // never shorter than the underline
    const long long cover = advance.cx - 2;  // never longer
    // Device columns grow with k: the first space reaching into the target and the last one
    // starting inside it.
    auto firstWith = [&](auto&& holds) {
        long long lo = 0, hi = last + 1;
        while (lo < hi) {
            long long mid = lo + (hi - lo) / 2;
            if (holds(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    long long k = firstWith([&](long long i) { return device(i) + reach > clipLeft - 2; });
    const long long end = firstWith([&](long long i) { return device(i) >= clipRight + 2; }) - 1;
    const QString space = QStringLiteral(" ");
    while (k <= end) {
        dc->TextOut(int(x0 + k * step), y, space);
        if (k == end)
            break;
        if (cover < 1) {
            ++k;
            continue;
        }
        // The farthest next space whose underline still joins this one's.
        const long long limit = device(k) + cover;
        long long lo = k + 1, hi = end;
        while (lo < hi) {
            long long mid = lo + (hi - lo + 1) / 2;
            if (device(mid) <= limit)
                lo = mid;
            else
                hi = mid - 1;
        }
        k = lo;
    }
}

// The one-pixel baseline under a character of a selected item, on to the next character.
void DrawSelectedBaseline(CDC* dc, const CChar* c, int right)
{
    CPen pen(PS_SOLID, 0, kSelectedBaselineColor);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(c->m_rcBox.left, c->m_nBaseline);
    dc->LineTo(right, c->m_nBaseline);
    dc->SelectObject(old);
}

// ---- character by character (mode 0)

// The wrap of the boxed layouts: a line breaks at its last space, which starts the next line
// unseen, and a word wider than the box before its first character that does not fit; a single
// character wider than the box still gets a line of its own. Line measures the line so far.
template <class Line>
void Wrap(const Chars& t, Line& line)
{
    long long candidate = -1;
    for (size_t i = 0; i < t.size();) {
        CChar* c = t[i];
        if (c->m_nCode == kSpace)
            candidate = (long long)i;
        if (IsMarker(c)) {
            line.Clear();
            candidate = -1;
            ++i;
            continue;
        }
        if (line.Add(i)) {
            ++i;
            continue;
        }
        if (candidate >= 0) {
            // The characters behind the space are measured again on the new line.
            t[size_t(candidate)]->m_bSoftBreak = 1;
            line.Clear();
            i = size_t(candidate) + 1;
            candidate = -1;
            continue;
        }
        c->m_bSoftBreak = 1;
        line.StartWith(i);
        ++i;
    }
}

// Mode 0 measures a line as the running sum of its widths and truncated gaps.
class CharacterLine {
public:
    CharacterLine(const Chars& t, CharWidths& width, long long boxWidth)
        : m_t(t)
        , m_width(width)
        , m_box(boxWidth)
    {
    }
    void Clear() { m_run = 0; }
    // Adds character i; false when the line no longer fits.
    bool Add(size_t i)
    {
        m_run += m_width(i);
        if (m_run > m_box)
            return false;
        m_run += GapAfter(i);
        return true;
    }
    void StartWith(size_t i) { m_run = m_width(i) + GapAfter(i); }

private:
    long long GapAfter(size_t i) const { return m_t.NextOpen(i) ? modelmath::TruncToInt(Gap(m_t[i])) : 0; }
    const Chars& m_t;
    CharWidths& m_width;
    long long m_box;
    long long m_run = 0;
};

// Modes 1 and 2 measure a line as the extent of its string in the font of its last character.
class StringLine {
public:
    StringLine(const CItem& item, CDC* dc, const Chars& t, long long boxWidth)
        : m_item(item)
        , m_dc(dc)
        , m_t(t)
        , m_box(boxWidth)
    {
    }
    void Clear() { m_line.clear(); }
    bool Add(size_t i)
    {
        m_line += Unit(m_t[i]);
        return m_item.GetStringExtent(m_dc, m_t[i], m_line).cx <= m_box;
    }
    void StartWith(size_t i) { m_line = Unit(m_t[i]); }

private:
    const CItem& m_item;
    CDC* m_dc;
    const Chars& m_t;
    long long m_box;
    QString m_line;
};

// Boxed line figures: on each line start the natural width of its line, gaps between
// characters included, and its number of visible characters.
void MeasureLinesByCharacters(const Chars& t, CharWidths& width)
{
    CChar* start = nullptr;
    double w = 0;
    int n = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        CChar* c = t[i];
        if (IsLineStart(c, true)) {
            start = c;
            // A line start above the space is a character at which a word was broken.
            w = c->m_nCode > kSpace ? width(i) : 0;
            n = c->m_nCode > kSpace ? 1 : 0;
        } else if (c->m_nCode >= kSpace) {
            ++n;
            w += width(i);
            if (t.NextOpen(i))
                w += Gap(c);
        }
        if (start) {
            start->m_dLineWidth = w;
            start->m_nLineCount = n;
        }
    }
}

struct Placing {
    bool wrapped;       // soft breaks start lines
    double spread;      // free layout: extra room after every character
    double top;         // y of the start marker
    bool growBottom;    // free layout after a change: the box bottom follows the boxes
};

// Start of a line and the extra room after each of its characters, by its paragraph's alignment;
// spread is the free layout's room after every character.
void PlaceLine(int align, const RECT& r, double w, int n, double spread, double& x, double& extra)
{
    extra = 0;
    switch (align) {
    case kAlignCentre:
        x = double(((long long)r.left + r.right) / 2) - w * 0.5 - (n - 1) * spread * 0.5;
        break;
    case kAlignRight: x = r.right - w - (n - 1) * spread; break;
    case kAlignJustify:
        x = r.left;
        extra = n > 1 ? (double((long long)r.right - r.left) - w) / (n - 1) : 0;
        break;
    default: x = r.left; break;  // left, and alignments only files bring
    }
}

// Boxes, baselines and caret segments; the selection background of selected characters.
void PlaceCharacters(CItem& item, CDC* dc, const Chars& t, CharWidths& width, const Placing& rules)
{
    double x = 0, y = 0, extra = 0;
    int align = kAlignLeft;
    for (size_t i = 0; i < t.size(); ++i) {
        CChar* c = t[i];
        FontScope font(dc, item, c);
        const bool lineStart = IsLineStart(c, rules.wrapped);
        if (IsMarker(c))
            align = c->m_nAlign;
        if (lineStart)
            PlaceLine(align, item.m_rect, c->m_dLineWidth, c->m_nLineCount, rules.spread, x, extra);
        const TEXTMETRIC tm = font.Metrics();
        if (c->m_nCode == 0)
            y = rules.top;
        else if (lineStart)
            y += Hundredths(c->m_dLeading);
        const bool visible = IsVisible(c, rules.wrapped);
        const long long left = modelmath::TruncToInt(x);
        SetBox(c, left, left + (visible ? width(i) : 0), y, tm);
        SetCaret(c, false);
        if (rules.growBottom)
            item.m_rect.bottom = std::max(item.m_rect.bottom, c->m_rcBox.bottom);
        if (!visible)
            continue;
        if (c->m_bSelected && !RenderForOutput) {
            // The glyph's opaque cell; the glyph itself is drawn again in its colour.
            int oldMode = dc->SetBkMode(OPAQUE);
            COLORREF oldBack = dc->SetBkColor(kSelectedCharBackColor);
            dc->TextOut(c->m_rcBox.left, c->m_rcBox.top, Unit(c));
            dc->SetBkColor(oldBack);
            dc->SetBkMode(oldMode);
        }
        x = c->m_rcBox.right + Gap(c) + rules.spread + extra;
    }
}

struct Drawing {
    bool wrapped;       // soft breaks start lines
    bool lineEndMarks;  // the return arrows while the item is selected or edited
    bool freeColours;   // only the caret colour and black
};

void DrawCharacters(const CItem& item, CDC* dc, const Chars& t, const Drawing& rules)
{
    const bool marks = rules.lineEndMarks && !RenderForOutput && (item.m_bSelected || item.m_pCaret);
    int previousRight = 0, previousTop = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const CChar* c = t[i];
        if (marks && c->m_nCode == kLineEnd)
            DrawLineEndMark(item, dc, c, previousRight, previousTop);
        if (IsVisible(c, rules.wrapped)) {
            const bool open = t.NextOpen(i);
            {
                FontScope font(dc, item, c);
                COLORREF color = rules.freeColours ? (item.m_pCaret && !RenderForOutput ? kCaretTextColor : kBlack)
                                                   : item.CharColor(*c);
                InkScope ink(dc, color);
                dc->TextOut(c->m_rcBox.left, c->m_rcBox.top, Unit(c));
                if (open)
                    CarryUnderline(dc, c, t[i + 1]->m_rcBox.left);
            }
            if (item.m_bSelected && !RenderForOutput)
                DrawSelectedBaseline(dc, c, open ? t[i + 1]->m_rcBox.left : c->m_rcBox.right);
        }
        previousRight = c->m_rcBox.right;
        previousTop = c->m_rcBox.top;
    }
}

// ---- auto size

// Steps that the auto-size layouts of all modes share.
struct AutoSizing {
    int lines = 1;
    double pitch = 0;  // points
};

// The height of "A" in c's font at size points.
int CellHeight(const CItem& item, CDC* dc, const CChar* c, double size)
{
    CChar probe;
    CopyChar(*c, probe);
    probe.m_nEscapement = c->m_nEscapement;
    probe.m_dSize = size;
    FontScope font(dc, item, &probe);
    return dc->GetTextExtent(QStringLiteral("A")).cy;
}

// The size whose "A" cell is one line pitch high, and the pitch as every leading. FALSE, with the
// sizes as they were, when the box or the cell has no height.
bool StartAutoSize(CItem& item, CDC* dc, const Chars& t, AutoSizing& sizing)
{
    t.ClearSoftBreaks();
    if (t.empty())
        return false;
    sizing.lines = 1 + int(std::count_if(
        item.m_chars.begin(), item.m_chars.end(), [](const CChar* c) { return c->m_nCode == kLineEnd; }));
    const double height = double((long long)item.m_rect.bottom - item.m_rect.top);
    if (height <= 0)
        return false;
    sizing.pitch = height / kPointMm / 100 / sizing.lines;
    const int h = CellHeight(item, dc, t[0], sizing.pitch);
    if (h <= 0)
        return false;
    const double size = Hundredths(sizing.pitch) / h * sizing.pitch;
    for (size_t i = 0; i < t.size(); ++i) {
        t[i]->m_dLeading = sizing.pitch;
        t[i]->m_dSize = size;
    }
    return true;
}

// Shrinks every size by r (to 0.1 pt) and returns the offset that centres the block of lines.
int FinishAutoSize(CItem& item, CDC* dc, const Chars& t, double r, const AutoSizing& sizing)
{
    r = std::max(r, 0.1);
    for (size_t i = 0; i < t.size(); ++i)
        t[i]->m_dSize = modelmath::TruncToInt(t[i]->m_dSize * r * 10) / 10.0;
    const int h = CellHeight(item, dc, t[0], t[0]->m_dSize);
    const long long block = modelmath::TruncToInt((sizing.lines - 1) * sizing.pitch * kPointMm * 100 + h);
    return modelmath::ClampToInt(((long long)item.m_rect.bottom - block - item.m_rect.top) / 2);
}

// The shrink factor r gets the value q when q is below both 1 and r.
void Shrink(double& r, double q)
{
    if (q < 1 && q < r)
        r = q;
}

// ---- whole lines (modes 1 and 2)

// A soft break above the space: the character at which a word was broken, which begins its line.
bool IsBrokenWordStart(const CChar* c, bool wrapped) { return wrapped && c->m_bSoftBreak && c->m_nCode > kSpace; }

// Line widths as the target context measures the line strings. Boxed lines leave control
// characters out and keep their counts; auto-size lines take every character and count them.
void MeasureLinesByStrings(const CItem& item, CDC* dc, const Chars& t, bool wrapped)
{
    QString line;
    CChar* start = nullptr;
    for (size_t i = 0; i < t.size(); ++i) {
        CChar* c = t[i];
        if (IsLineStart(c, wrapped)) {
            start = c;
            line = IsBrokenWordStart(c, wrapped) ? Unit(c) : QString();
            c->m_dLineWidth = line.isEmpty() ? 0 : TargetExtent(item, dc, c, line);
            if (!wrapped)
                c->m_nLineCount = 0;
            continue;
        }
        if (!start || (wrapped && c->m_nCode < kSpace))
            continue;
        line += QChar(char16_t(c->m_nCode));
        start->m_dLineWidth = TargetExtent(item, dc, c, line);
        if (!wrapped)
            ++start->m_nLineCount;
    }
}

// The reference point of a line: its right end in mode 1, its left end in mode 2.
double LineOrigin(int align, const RECT& r, double w, bool rtl)
{
    const double centre = double(((long long)r.left + r.right) / 2);
    if (rtl) {
        switch (align) {
        case kAlignLeft: return r.left + w;
        case kAlignCentre: return centre + w * 0.5;
        default: return r.right;  // right, justify (as right), and alignments only files bring
        }
    }
    switch (align) {
    case kAlignCentre: return centre - w * 0.5;
    case kAlignRight: return r.right - w;
    default: return r.left;  // left, justify (as left), and alignments only files bring
    }
}

struct LineStart {
    size_t index;
    int x;  // reference point
};

// Boxes from the extents of the growing line string: in mode 1 leftwards from the line's right
// end, in mode 2 rightwards from its left end. Returns the lines with their reference points.
std::vector<LineStart> PlaceLines(CItem& item, CDC* dc, const Chars& t, bool rtl, bool wrapped, double top)
{
    std::vector<LineStart> lines;
    QString line;
    double x = 0, y = 0;
    long long edge = 0;
    int align = kAlignLeft;
    for (size_t i = 0; i < t.size(); ++i) {
        CChar* c = t[i];
        FontScope font(dc, item, c);
        const bool lineStart = IsLineStart(c, wrapped);
        if (IsMarker(c))
            align = c->m_nAlign;
        if (lineStart) {
            x = LineOrigin(align, item.m_rect, c->m_dLineWidth, rtl);
            edge = modelmath::TruncToInt(x);
            line = IsBrokenWordStart(c, wrapped) ? Unit(c) : QString();
            lines.push_back(LineStart {i, modelmath::TruncToInt(x)});
        } else {
            line += QChar(char16_t(c->m_nCode));
        }
        const TEXTMETRIC tm = font.Metrics();
        if (c->m_nCode == 0)
            y = top;
        else if (lineStart)
            y += Hundredths(c->m_dLeading);
        long long w = 0;
        if ((!lineStart && c->m_nCode >= kSpace) || IsBrokenWordStart(c, wrapped))
            w = item.GetStringExtent(dc, c, line).cx;
        long long left = edge, right = edge;
        if (w != 0) {
            if (rtl) {
                left = (long long)modelmath::TruncToInt(x) - w;
                edge = left;
            } else {
                right = (long long)modelmath::TruncToInt(x) + w;
                edge = right;
            }
        }
        SetBox(c, left, right, y, tm);
        SetCaret(c, rtl);
        if (IsVisible(c, wrapped) && c->m_bSelected && !RenderForOutput) {
            CBrush brush(kSelectedCharBackColor);
            CBrush* oldBrush = dc->SelectObject(&brush);
            CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
            dc->Rectangle(&c->m_rcBox);
            dc->SelectObject(oldPen);
            dc->SelectObject(oldBrush);
        }
    }
    return lines;
}

// Each line as one string at its reference point, in the font and colour of the character whose
// font measured the line's width (the last one its line string took; the character that ends the
// line when it took none), so that the line shows as wide and where its boxes are; mode 1 inside a
// right-to-left embedding.
void DrawLines(const CItem& item, CDC* dc, const Chars& t, const std::vector<LineStart>& lines, bool rtl,
    bool wrapped)
{
    for (size_t l = 0; l < lines.size(); ++l) {
        const size_t first = lines[l].index;
        const size_t end = l + 1 < lines.size() ? lines[l + 1].index : t.size();
        QString text;
        const CChar* measured = nullptr;
        if (IsBrokenWordStart(t[first], wrapped)) {
            text += Unit(t[first]);
            measured = t[first];
        }
        for (size_t k = first + 1; k < end; ++k) {
            if (t[k]->m_nCode >= kSpace)
                text += Unit(t[k]);
            if (!wrapped || t[k]->m_nCode >= kSpace)
                measured = t[k];
        }
        if (end < t.size() && wrapped && t[end]->m_bSoftBreak && t[end]->m_nCode == kSpace)
            text += QLatin1Char(' ');
        const CChar* styled = measured ? measured : end < t.size() ? t[end] : t.back();
        FontScope font(dc, item, styled);
        InkScope ink(dc, item.CharColor(*styled));
        if (rtl)
            text = QChar(char16_t(0x202B)) + text + QChar(char16_t(0x202C));
        dc->TextOut(lines[l].x, t[first]->m_rcBox.top, text);
    }
}

void DrawBoxTextAsLines(CItem& item, CDC* dc, bool rtl)
{
    UINT oldAlign = dc->SetTextAlign(rtl ? kAlignRightTop : kAlignLeftTop);
    Chars t(item.m_chars);
    t.ClearSoftBreaks();
    StringLine line(item, dc, t, (long long)item.m_rect.right - item.m_rect.left);
    Wrap(t, line);
    MeasureLinesByStrings(item, dc, t, true);
    std::vector<LineStart> lines = PlaceLines(item, dc, t, rtl, true, item.m_rect.top);
    DrawLines(item, dc, t, lines, rtl, true);
    dc->SetTextAlign(oldAlign);
    if (item.m_bDirty)
        item.FitBottomToText();
    item.m_bDirty = 0;
    item.PropagateLineAttributes();
}

void DrawAutoSizeTextAsLines(CItem& item, CDC* dc, bool rtl)
{
    UINT oldAlign = dc->SetTextAlign(rtl ? kAlignRightTop : kAlignLeftTop);
    Chars t(item.m_chars);
    AutoSizing sizing;
    if (StartAutoSize(item, dc, t, sizing)) {
        const double boxWidth = double((long long)item.m_rect.right - item.m_rect.left);
        double r = 1;
        QString line;
        for (size_t i = 0; i < t.size(); ++i) {
            CChar* c = t[i];
            if (IsMarker(c))
                line.clear();
            else
                line += QChar(char16_t(c->m_nCode));
            if (t.NextOpen(i) || line.isEmpty())
                continue;
            const int e = item.GetStringExtent(dc, c, line).cx;
            if (e > 0)
                Shrink(r, (boxWidth - 10) / e);
        }
        const int offset = FinishAutoSize(item, dc, t, r, sizing);
        MeasureLinesByStrings(item, dc, t, false);
        std::vector<LineStart> lines = PlaceLines(item, dc, t, rtl, false, double(item.m_rect.top) + offset);
        DrawLines(item, dc, t, lines, rtl, false);
    }
    dc->SetTextAlign(oldAlign);
}

}  // namespace

CItem::CharFontScope::CharFontScope(CDC* dc, const CItem& item, const CChar* ch)
    : m_dc(dc)
    , m_font(item.CreateCharFont(dc, ch))
{
    m_old = dc->SelectObject(m_font.get());
}

CItem::CharFontScope::~CharFontScope()
{
    if (m_old)
        m_dc->SelectObject(m_old);
}

TEXTMETRIC CItem::CharFontScope::Metrics() const
{
    TEXTMETRIC tm {};
    m_dc->GetTextMetrics(&tm);
    return tm;
}

void CItem::DrawText(CDC* dc)
{
    if (m_nLayout == 0) {
        DrawFreeText(dc);
        return;
    }
    switch (m_nMode) {
    case 0: m_bAutoSize ? DrawAutoSizeText(dc) : DrawBoxText(dc); break;
    case 1: m_bAutoSize ? DrawAutoSizeTextRightToLeft(dc) : DrawBoxTextRightToLeft(dc); break;
    case 2: m_bAutoSize ? DrawAutoSizeTextLigature(dc) : DrawBoxTextLigature(dc); break;
    default: break;  // other modes draw nothing
    }
}

void CItem::DrawBoxText(CDC* dc)
{
    UINT oldAlign = dc->SetTextAlign(kAlignLeftTop);
    Chars t(m_chars);
    t.ClearSoftBreaks();
    CharWidths width(*this, dc, t);
    CharacterLine line(t, width, (long long)m_rect.right - m_rect.left);
    Wrap(t, line);
    MeasureLinesByCharacters(t, width);
    PlaceCharacters(*this, dc, t, width, Placing {true, 0, double(m_rect.top), false});
    DrawCharacters(*this, dc, t, Drawing {true, true, false});
    dc->SetTextAlign(oldAlign);
    if (m_bDirty)
        FitBottomToText();
    m_bDirty = 0;
    PropagateLineAttributes();
}

void CItem::DrawBoxTextRightToLeft(CDC* dc) { DrawBoxTextAsLines(*this, dc, true); }

void CItem::DrawBoxTextLigature(CDC* dc) { DrawBoxTextAsLines(*this, dc, false); }

void CItem::DrawFreeText(CDC* dc)
{
    UINT oldAlign = dc->SetTextAlign(kAlignLeftTop);
    Chars t(m_chars);
    CharWidths width(*this, dc, t);

    // Line figures and the widest line (the first of equal ones).
    bool haveWidest = false;
    double widest = 0;
    int widestCount = 0, widestAlign = kAlignLeft;
    CChar* marker = nullptr;
    double w = 0;
    int n = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        CChar* c = t[i];
        if (IsMarker(c)) {
            marker = c;
            w = 0;
            n = 0;
        } else if (c->m_nCode >= kSpace) {
            ++n;
            w += width(i);
            if (t.NextOpen(i))
                w += Gap(c);
            else if (marker && (!haveWidest || w > widest)) {
                haveWidest = true;
                widest = w;
                widestCount = n;
                widestAlign = marker->m_nAlign;
            }
        }
        if (marker) {
            marker->m_dLineWidth = w;
            marker->m_nLineCount = n;
        }
    }

    // After a change the box fits the widest line sideways and grows down from its top.
    RECT& r = m_rect;
    if (m_bDirty) {
        if (haveWidest) {
            switch (widestAlign) {
            case kAlignLeft:
            case kAlignJustify: r.right = modelmath::ClampToInt((long long)r.left + modelmath::TruncToInt(widest)); break;
            case kAlignRight: r.left = modelmath::ClampToInt((long long)r.right - modelmath::TruncToInt(widest)); break;
            case kAlignCentre: {
                long long centre = ((long long)r.left + r.right) / 2;
                r.left = modelmath::ClampToInt(centre - modelmath::TruncToInt(widest * 0.5));
                r.right = modelmath::ClampToInt(centre + modelmath::TruncToInt(widest * 0.5));
                break;
            }
            default: break;
            }
        }
        r.bottom = r.top;
    }
    // A box resized without a change of the text spreads the characters so that the widest line
    // fills it.
    const double spread
        = haveWidest && widestCount > 1 ? (double((long long)r.right - r.left) - widest) / (widestCount - 1) : 0;

    PlaceCharacters(*this, dc, t, width, Placing {false, spread, double(r.top), m_bDirty != 0});
    DrawCharacters(*this, dc, t, Drawing {false, false, true});
    dc->SetTextAlign(oldAlign);
    m_bDirty = 0;
    if (!RenderForOutput && !m_bSelected && m_pCaret) {
        CPen pen(PS_SOLID, 0, kFreeTextFrameColor);
        CPen* old = dc->SelectObject(&pen);
        dc->MoveTo(r.left, r.top);
        dc->LineTo(r.right, r.top);
        dc->LineTo(r.right, r.bottom);
        dc->LineTo(r.left, r.bottom);
        dc->LineTo(r.left, r.top);
        dc->SelectObject(old);
    }
    PropagateLineAttributes();
}

void CItem::DrawAutoSizeText(CDC* dc)
{
    UINT oldAlign = dc->SetTextAlign(kAlignLeftTop);
    Chars t(m_chars);
    AutoSizing sizing;
    if (StartAutoSize(*this, dc, t, sizing)) {
        const double boxWidth = double((long long)m_rect.right - m_rect.left);
        double r = 1;
        {
            CharWidths width(*this, dc, t);
            double w = 0, gaps = 0;
            for (size_t i = 0; i < t.size(); ++i) {
                CChar* c = t[i];
                if (IsMarker(c)) {
                    w = 0;
                    gaps = 0;
                } else {
                    w += width(i);
                    if (t.NextOpen(i))
                        gaps += Gap(c);
                }
                if (!t.NextOpen(i) && w > 0)
                    Shrink(r, (boxWidth - 10 - gaps) / w);
            }
        }
        const int offset = FinishAutoSize(*this, dc, t, r, sizing);

        // Line figures of every character but the markers, control characters included.
        CharWidths width(*this, dc, t);
        CChar* marker = nullptr;
        for (size_t i = 0; i < t.size(); ++i) {
            CChar* c = t[i];
            if (IsMarker(c)) {
                marker = c;
                c->m_dLineWidth = 0;
                c->m_nLineCount = 0;
            } else if (marker) {
                ++marker->m_nLineCount;
                marker->m_dLineWidth += width(i) + (t.NextOpen(i) ? Gap(c) : 0);
            }
        }
        PlaceCharacters(*this, dc, t, width, Placing {false, 0, double(m_rect.top) + offset, false});
        DrawCharacters(*this, dc, t, Drawing {false, true, false});
    }
    dc->SetTextAlign(oldAlign);
}

void CItem::DrawAutoSizeTextRightToLeft(CDC* dc) { DrawAutoSizeTextAsLines(*this, dc, true); }

void CItem::DrawAutoSizeTextLigature(CDC* dc) { DrawAutoSizeTextAsLines(*this, dc, false); }

void CItem::PropagateLineAttributes()
{
    const CChar* start = nullptr;
    for (CChar* c : m_chars) {
        if (IsMarker(c) || c->m_bSoftBreak)
            start = c;
        else if (start) {
            c->m_nAlign = start->m_nAlign;
            c->m_dLeading = start->m_dLeading;
        }
    }
}

void CItem::FitBottomToText()
{
    if (!m_chars.IsEmpty())
        m_rect.bottom = m_chars.GetTail()->m_rcBox.bottom;
}
