// Boxed, free and auto-size text layouts in all three modes, tested by relations on the installed
// fonts: every expected place is computed from the measuring operations, never from glyph shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/AppState.h"
#include "model/Item.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr double kPt = 0.352777777;

struct Flags {
    explicit Flags(int output, double minimum = 0)
    {
        RenderForOutput = output;
        RenderPass = 0;
        MinimumFontSize = minimum;
    }
    ~Flags()
    {
        RenderForOutput = RenderPass = 0;
        MinimumFontSize = 0;
    }
};

// A text item: the start marker and one character per UTF-16 unit ('\r' a line end), all in
// one font, every character with the alignment and a leading of 1.25 times the size.
std::unique_ptr<CItem> Text(const QString& text, RECT rect, int align = 1, double size = 10,
    const char* face = "Arial")
{
    auto item = std::make_unique<CItem>();
    item->m_nKind = kItemText;
    item->m_rect = rect;
    item->m_bDirty = 1;
    auto add = [&](char16_t code) {
        auto c = std::make_unique<CChar>();
        c->m_nCode = code;
        c->m_strFace = QString::fromUtf8(face);
        c->m_dSize = size;
        c->m_dLeading = size * 1.25;
        c->m_nAlign = align;
        item->m_chars.AddTail(c.release());
    };
    add(0);
    for (QChar ch : text)
        add(ch.unicode());
    return item;
}

std::vector<CChar*> List(const CItem& item)
{
    std::vector<CChar*> v;
    for (CChar* c : item.m_chars)
        v.push_back(c);
    return v;
}

// 0.01 mm on a 600-dpi 1-bit raster of 60 x 40 mm, and on a 96-dpi 32-bit screen.
class Output : public CRecordingDC {
public:
    Output()
        : CRecordingDC(1418, 945, 1)
    {
        SetMapMode(MM_ANISOTROPIC);
        SetWindowExt(42333, 42333);
        SetViewportExt(10000, 10000);
    }
};

class Screen : public CRecordingDC {
public:
    Screen()
        : CRecordingDC(800, 600, 32)
    {
        SetMapMode(MM_ANISOTROPIC);
        SetWindowExt(2646, 2646);
        SetViewportExt(100, 100);
    }
};

int W(CItem& item, CDC& dc, const CChar* c) { return item.GetCharExtent(&dc, c).cx; }

TEXTMETRIC Metrics(CItem& item, CDC& dc, const CChar* c)
{
    std::unique_ptr<CFont> font = item.CreateCharFont(&dc, c);
    CFont* old = dc.SelectObject(font.get());
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    dc.SelectObject(old);
    return tm;
}

// The width of text in c's font on dc itself.
int OnTarget(CItem& item, CDC& dc, const CChar* c, const QString& text)
{
    std::unique_ptr<CFont> font = item.CreateCharFont(&dc, c);
    CFont* old = dc.SelectObject(font.get());
    int cx = dc.GetTextExtent(text).cx;
    dc.SelectObject(old);
    return cx;
}

QStringList Texts(const std::vector<GdiRecord>& records)
{
    QStringList list;
    for (const GdiRecord& r : records)
        list << r.text;
    return list;
}

// One record as the sequence tests compare it.
std::string Describe(const GdiRecord& r)
{
    std::ostringstream s;
    s << r.op.toStdString();
    for (const POINT& p : r.points)
        s << " " << p.x << "," << p.y;
    if (r.op == "TextOut")
        s << " '" << r.text.toStdString() << "' ink " << std::hex << r.textColor << std::dec << " bk "
          << r.bkMode << " align " << r.textAlign << " h " << r.font.lfHeight;
    else if (r.op == "LineTo")
        s << " pen " << std::hex << r.pen.elpColor << std::dec;
    else if (r.op == "StretchBlt")
        s << " rop " << std::hex << r.rop << " ink " << r.textColor << std::dec;
    else if (r.op == "Rectangle")
        s << " brush " << std::hex << r.brush.lbColor << std::dec << " pen " << r.pen.elpPenStyle;
    return s.str();
}

std::vector<std::string> Sequence(const CRecordingDC& dc)
{
    std::vector<std::string> v;
    for (const GdiRecord& r : dc.Records())
        v.push_back(Describe(r));
    return v;
}

std::string TextOutAt(int x, int y, const QString& text, COLORREF ink, UINT align, LONG height, int bk = TRANSPARENT)
{
    GdiRecord r;
    r.op = QStringLiteral("TextOut");
    r.points = {POINT {x, y}};
    r.text = text;
    r.textColor = ink;
    r.bkMode = bk;
    r.textAlign = align;
    r.font.lfHeight = height;
    return Describe(r);
}

std::string LineAt(POINT from, POINT to, COLORREF color)
{
    GdiRecord r;
    r.op = QStringLiteral("LineTo");
    r.points = {from, to};
    r.pen.elpColor = color;
    return Describe(r);
}

LONG Height(double size) { return -LONG(size * kPt * 100); }

// The pixels of a bitmap, row by row.
std::vector<BYTE> Pixels(CBitmap& b) { return std::vector<BYTE>(b.Bits(), b.Bits() + b.ByteCount()); }

int Ink(CBitmap& b)
{
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            n += (b.Row(y)[x >> 3] & (0x80 >> (x & 7))) ? 0 : 1;
    return n;
}

// The first and last inked column of a 1-bit bitmap.
std::pair<int, int> InkColumns(CBitmap& b)
{
    int first = b.Width(), last = -1;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (!(b.Row(y)[x >> 3] & (0x80 >> (x & 7)))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

}  // namespace

// ---- boxed layout, mode 0

TEST(BoxText, WrapsAtTheLastSpaceThatFits)
{
    Output dc;
    auto probe = Text(QStringLiteral("AB CD"), RECT {});
    auto p = List(*probe);
    int wA = W(*probe, dc, p[1]), wB = W(*probe, dc, p[2]), wS = W(*probe, dc, p[3]), wC = W(*probe, dc, p[4]);
    int fits = wA + wB + wS + wC;  // D would end beyond the box
    for (int align : {1, 3}) {
        auto item = Text(QStringLiteral("AB CD"), RECT {1000, 500, 1000 + fits, 600}, align);
        item->DrawText(&dc);
        auto c = List(*item);
        EXPECT_FALSE(c[1]->m_bSoftBreak || c[2]->m_bSoftBreak || c[4]->m_bSoftBreak || c[5]->m_bSoftBreak);
        EXPECT_TRUE(c[3]->m_bSoftBreak);  // the space begins the second line, unseen
        EXPECT_EQ(c[0]->m_nLineCount, 2);
        EXPECT_EQ(c[0]->m_dLineWidth, wA + wB);
        EXPECT_EQ(c[3]->m_nLineCount, 2);
        EXPECT_EQ(c[3]->m_dLineWidth, wC + W(*item, dc, c[5]));
        EXPECT_EQ(c[3]->m_rcBox.left, c[3]->m_rcBox.right);
        const int top2 = int(500 + 12.5 * kPt * 100);
        EXPECT_EQ(c[4]->m_rcBox.top, top2);
        EXPECT_EQ(c[1]->m_rcBox.top, 500);
        if (align == 1) {
            EXPECT_EQ(c[1]->m_rcBox.left, 1000);
            EXPECT_EQ(c[4]->m_rcBox.left, 1000);
        } else {
            // The wrapped line takes the paragraph's alignment.
            EXPECT_EQ(c[2]->m_rcBox.right, item->m_rect.right);
            EXPECT_EQ(c[5]->m_rcBox.right, item->m_rect.right);
        }
        EXPECT_EQ(Texts(dc.RecordsOf("TextOut")), (QStringList {"A", "B", "C", "D"}));
        dc.ClearRecords();
    }
}

TEST(BoxText, BreaksWordsThatDoNotFitAndKeepsParagraphs)
{
    Output dc;
    auto probe = Text(QStringLiteral("ABCD"), RECT {});
    auto p = List(*probe);
    const int abc = W(*probe, dc, p[1]) + W(*probe, dc, p[2]) + W(*probe, dc, p[3]);

    // A paragraph that fits stays one line; a word wider than the box breaks before its first
    // character that overflows, which begins the next line.
    auto blank = Text(QStringLiteral(" "), RECT {});
    const int space = W(*blank, dc, blank->m_chars.GetTail());
    auto word = Text(QStringLiteral("AB C\rABCDAB"), RECT {0, 0, abc + space, 0});
    word->DrawText(&dc);
    auto c = List(*word);
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11})
        EXPECT_FALSE(c[size_t(i)]->m_bSoftBreak) << i;
    EXPECT_TRUE(c[9]->m_bSoftBreak);  // the D of the second paragraph
    EXPECT_EQ(c[9]->m_rcBox.left, 0);
    EXPECT_EQ(c[9]->m_nLineCount, 3);
    EXPECT_EQ(c[9]->m_dLineWidth, W(*word, dc, c[9]) + W(*word, dc, c[10]) + W(*word, dc, c[11]));
    EXPECT_GT(c[9]->m_rcBox.top, c[8]->m_rcBox.top);
    EXPECT_GT(c[6]->m_rcBox.top, c[4]->m_rcBox.top);  // the line end starts a line
    EXPECT_EQ(c[5]->m_rcBox.left, c[5]->m_rcBox.right);  // and takes no room
    const QStringList drawn = Texts(dc.RecordsOf("TextOut"));
    EXPECT_EQ(drawn, (QStringList {"A", "B", " ", "C", "A", "B", "C", "D", "A", "B"}));
    EXPECT_EQ(dc.RecordsOf("TextOut")[7].points[0].x, 0);

    // A character alone wider than the box stands on a line of its own and overhangs it.
    dc.ClearRecords();
    auto narrow = Text(QStringLiteral("WW"), RECT {100, 0, 110, 0});
    narrow->DrawText(&dc);
    auto n = List(*narrow);
    EXPECT_TRUE(n[1]->m_bSoftBreak);
    EXPECT_TRUE(n[2]->m_bSoftBreak);
    EXPECT_EQ(n[2]->m_rcBox.left, 100);
    EXPECT_GT(n[2]->m_rcBox.right, 110);
    EXPECT_GT(n[2]->m_rcBox.top, n[1]->m_rcBox.top);
}

TEST(BoxText, AlignsAndJustifies)
{
    Output dc;
    const RECT box {1000, 0, 4001, 0};
    auto probe = Text(QStringLiteral("ABCDE"), box);
    int widths = 0;
    for (CChar* c : List(*probe))
        if (c->m_nCode)
            widths += W(*probe, dc, c);
    const double extra = (3001.0 - widths) / 4;
    struct Case {
        int align;
        int firstLeft, lastRight;
    } cases[] = {
        {1, 1000, 1000 + widths},
        {2, int(2500 - widths * 0.5), int(2500 - widths * 0.5) + widths},
        {3, 4001 - widths, 4001},
        {7, 1000, 1000 + widths},  // only files bring it: as left
    };
    for (const Case& k : cases) {
        auto item = Text(QStringLiteral("ABCDE"), box, k.align);
        item->DrawText(&dc);
        auto c = List(*item);
        EXPECT_EQ(c[1]->m_rcBox.left, k.firstLeft) << k.align;
        EXPECT_EQ(c[5]->m_rcBox.right, k.lastRight) << k.align;
        for (int i = 2; i <= 5; ++i)
            EXPECT_EQ(c[size_t(i)]->m_rcBox.left, c[size_t(i) - 1]->m_rcBox.right) << k.align;
        EXPECT_EQ(c[0]->m_rcCaret.left, c[0]->m_rcBox.right);
    }

    // Justify: every visible character of every line, the last one included, is followed by the
    // extra room, so the line's edges meet the box's.
    auto item = Text(QStringLiteral("ABCDE\rA"), box, 4);
    item->DrawText(&dc);
    auto c = List(*item);
    EXPECT_EQ(c[1]->m_rcBox.left, 1000);
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(c[size_t(i)]->m_rcBox.left, c[size_t(i) - 1]->m_rcBox.right + int(extra));
    EXPECT_NEAR(c[5]->m_rcBox.right, 4001, 4);
    EXPECT_EQ(c[7]->m_rcBox.left, 1000);  // one character: no extra

    // A wrapped justified paragraph stretches its last line too.
    auto wrapped = Text(QStringLiteral("ABCDE ABC"), box, 4);
    auto w = List(*wrapped);
    const int space = W(*wrapped, dc, w[6]);
    wrapped->m_rect.right = 1000 + widths + space;
    wrapped->DrawText(&dc);
    EXPECT_TRUE(w[6]->m_bSoftBreak);
    const int line2 = W(*wrapped, dc, w[7]) + W(*wrapped, dc, w[8]) + W(*wrapped, dc, w[9]);
    const int b = widths + space;
    EXPECT_EQ(w[2]->m_rcBox.left, w[1]->m_rcBox.right + int((b - widths) / 4.0));
    EXPECT_EQ(w[7]->m_rcBox.left, 1000);
    EXPECT_EQ(w[8]->m_rcBox.left, w[7]->m_rcBox.right + int((b - line2) / 2.0));
}

TEST(BoxText, AppliesLeadingAndCharacterGap)
{
    Output dc;
    auto item = Text(QStringLiteral("AB\rCD"), RECT {500, 300, 20000, 300});
    auto c = List(*item);
    for (CChar* ch : c)
        ch->m_dCharGap = 2;  // 70.55 units after each character
    c[3]->m_dLeading = 20;   // the second paragraph's line
    item->DrawText(&dc);
    const double gap = 2 * kPt * 100;
    EXPECT_EQ(c[2]->m_rcBox.left, int(c[1]->m_rcBox.right + gap));
    EXPECT_EQ(c[5]->m_rcBox.left, int(c[4]->m_rcBox.right + gap));
    // The gap counts between characters of a line, not after its last one.
    EXPECT_DOUBLE_EQ(c[0]->m_dLineWidth, W(*item, dc, c[1]) + gap + W(*item, dc, c[2]));
    EXPECT_EQ(c[4]->m_rcBox.top, int(300 + 20 * kPt * 100));
    EXPECT_EQ(c[1]->m_rcBox.top, 300);

    // A negative gap draws characters closer.
    auto tight = Text(QStringLiteral("AB"), RECT {0, 0, 20000, 0});
    for (CChar* ch : List(*tight))
        ch->m_dCharGap = -1;
    tight->DrawText(&dc);
    auto t = List(*tight);
    EXPECT_EQ(t[2]->m_rcBox.left, int(t[1]->m_rcBox.right - kPt * 100));
}

TEST(BoxText, TheWrapCountsEachGapTruncated)
{
    // A B C D with a gap of +-1.5 pt (52.92 units, 52 truncated) after A, B and C: the box holds
    // the word exactly when it is the widths plus three truncated gaps wide.
    Output dc;
    auto probe = Text(QStringLiteral("ABCD"), RECT {});
    int widths = 0;
    for (CChar* c : List(*probe))
        widths += c->m_nCode ? W(*probe, dc, c) : 0;
    struct Case {
        double gap;
        int slack;  // box width minus the widths
        bool wraps;
    } cases[] = {{1.5, 156, false}, {1.5, 155, true}, {-1.5, -156, false}, {-1.5, -157, true}};
    for (const Case& k : cases) {
        auto item = Text(QStringLiteral("ABCD"), RECT {1000, 0, 1000 + widths + k.slack, 0});
        for (CChar* c : List(*item))
            c->m_dCharGap = k.gap;
        item->DrawText(&dc);
        auto c = List(*item);
        EXPECT_EQ(bool(c[4]->m_bSoftBreak), k.wraps) << k.gap << " " << k.slack;
        EXPECT_FALSE(c[2]->m_bSoftBreak || c[3]->m_bSoftBreak) << k.gap << " " << k.slack;
    }
}

TEST(BoxText, RunTimeFieldsAreInReadingOrderWithCaretsAtTheRightEdges)
{
    Output dc;
    auto item = Text(QStringLiteral("Stamp face\rline two"), RECT {1000, 1000, 2500, 1000}, 2, 12);
    item->DrawText(&dc);
    auto c = List(*item);
    const TEXTMETRIC tm = Metrics(*item, dc, c[0]);
    for (size_t i = 0; i < c.size(); ++i) {
        const RECT& b = c[i]->m_rcBox;
        EXPECT_EQ(b.bottom - b.top, tm.tmAscent + tm.tmDescent) << i;
        EXPECT_EQ(c[i]->m_nBaseline, b.top + tm.tmAscent) << i;
        EXPECT_EQ(c[i]->m_rcCaret.left, b.right) << i;
        EXPECT_EQ(c[i]->m_rcCaret.right, b.right) << i;
        EXPECT_EQ(c[i]->m_rcCaret.top, b.top) << i;
        EXPECT_EQ(c[i]->m_rcCaret.bottom, b.bottom) << i;
        if (i > 0 && !c[i]->m_bSoftBreak && c[i]->m_nCode != 13) {
            EXPECT_EQ(b.left, c[i - 1]->m_rcBox.right) << i;  // no gap: boxes abut
            EXPECT_EQ(b.top, c[i - 1]->m_rcBox.top) << i;
        }
        if (i > 0) {
            EXPECT_GE(b.top, c[i - 1]->m_rcBox.top) << i;
        }
    }
    // Every character of a line carries its line start's alignment and leading afterwards.
    EXPECT_TRUE(c[6]->m_bSoftBreak);  // the space after "Stamp"
    for (CChar* ch : c)
        EXPECT_EQ(ch->m_nAlign, 2);
}

TEST(BoxText, FitsTheBottomAfterAChangeOnly)
{
    Output dc;
    auto item = Text(QStringLiteral("AB\rC"), RECT {0, 100, 5000, 100});
    item->DrawText(&dc);
    EXPECT_EQ(item->m_rect.bottom, item->m_chars.GetTail()->m_rcBox.bottom);
    EXPECT_FALSE(item->m_bDirty);
    item->m_rect.bottom = 9999;  // resizing the box alone
    item->DrawText(&dc);
    EXPECT_EQ(item->m_rect.bottom, 9999);

    // Empty text: the box is the marker's font high, the caret at the alignment's x.
    dc.ClearRecords();
    auto empty = Text(QString(), RECT {1000, 100, 3001, 100}, 2);
    empty->DrawText(&dc);
    CChar* marker = empty->m_chars.GetHead();
    const TEXTMETRIC tm = Metrics(*empty, dc, marker);
    EXPECT_EQ(empty->m_rect.bottom, 100 + tm.tmAscent + tm.tmDescent);
    EXPECT_EQ(marker->m_rcCaret.left, 2000);
    EXPECT_TRUE(dc.Records().empty());
}

TEST(BoxText, SelectionWarningColoursAndLineEndMarksOnScreenOnly)
{
    auto make = [] {
        auto item = Text(QStringLiteral("AB\rC"), RECT {200, 200, 5000, 200});
        auto c = List(*item);
        c[1]->m_bSelected = 1;
        c[2]->m_dSize = 5.98;  // below 6.0 - 0.01
        c[4]->m_dSize = 5.99;
        item->m_bSelected = 1;
        return item;
    };
    {
        Flags screen(0, 6.0);
        Screen dc;
        auto item = make();
        item->DrawText(&dc);
        auto outs = dc.RecordsOf("TextOut");
        ASSERT_EQ(outs.size(), 4u);
        EXPECT_EQ(outs[0].text, "A");  // the selected cell, opaque
        EXPECT_EQ(outs[0].bkMode, OPAQUE);
        EXPECT_EQ(outs[0].bkColor, kSelectedCharBackColor);
        EXPECT_EQ(outs[1].bkMode, TRANSPARENT);
        EXPECT_EQ(outs[1].textColor, RGB(0, 0, 0));
        EXPECT_EQ(outs[2].textColor, item->m_crWarning);
        EXPECT_EQ(outs[3].textColor, RGB(0, 0, 0));
        auto marks = dc.RecordsOf("StretchBlt");
        ASSERT_EQ(marks.size(), 1u);  // behind B, the last character of the paragraph
        auto c = List(*item);
        SIZE size {12, 18};
        dc.DPtoLP(&size);
        const TEXTMETRIC tm = Metrics(*item, dc, c[3]);
        EXPECT_EQ(marks[0].points[0].x, c[2]->m_rcBox.right);
        EXPECT_EQ(marks[0].points[0].y, c[2]->m_rcBox.top + tm.tmAscent - size.cy);
        EXPECT_EQ(marks[0].points[1].x, size.cx);
        EXPECT_EQ(marks[0].rop, SRCAND);
        EXPECT_EQ(marks[0].textColor, kLineEndMarkColor);
        EXPECT_EQ(marks[0].sourceWidth, 12);
        EXPECT_EQ(marks[0].sourceHeight, 18);
        EXPECT_EQ(dc.RecordsOf("LineTo").size(), 3u);  // the selected item's baselines
        EXPECT_EQ(dc.RecordsOf("LineTo")[0].pen.elpColor, kSelectedBaselineColor);
    }
    {
        Flags output(1, 6.0);
        Output dc;
        auto item = make();
        item->DrawText(&dc);
        auto outs = dc.RecordsOf("TextOut");
        ASSERT_EQ(outs.size(), 3u);
        for (const GdiRecord& r : outs)
            EXPECT_EQ(r.textColor, RGB(0, 0, 0));
        EXPECT_TRUE(dc.RecordsOf("StretchBlt").empty());
        EXPECT_TRUE(dc.RecordsOf("LineTo").empty());
    }
    {
        // Neither selected nor edited: no marks.
        Flags screen(0, 6.0);
        Screen dc;
        auto item = make();
        item->m_bSelected = 0;
        item->DrawText(&dc);
        EXPECT_TRUE(dc.RecordsOf("StretchBlt").empty());
    }
}

TEST(BoxText, LineEndMarkPixels)
{
    // The blue return arrow: its column, its stroke and its head, at one logical unit per pixel.
    Flags screen(0);
    CRecordingDC dc(300, 200, 32);
    auto item = Text(QStringLiteral("\r"), RECT {0, 0, 1000, 0}, 1, 1);
    item->m_pCaret = item->m_chars.GetHead();
    item->DrawText(&dc);
    auto marks = dc.RecordsOf("StretchBlt");
    ASSERT_EQ(marks.size(), 1u);
    const int x0 = marks[0].points[0].x, y0 = marks[0].points[0].y;
    ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x0 + 12 <= 300 && y0 + 18 <= 200);
    auto blue = [&](int x, int y) {
        const BYTE* p = dc.Surface().Row(y0 + y) + (x0 + x) * 4;
        return p[0] == 255 && p[1] == 0 && p[2] == 0;
    };
    int count = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 12; ++x)
            count += blue(x, y) ? 1 : 0;
    EXPECT_EQ(count, 11 + 7 + 6);
    EXPECT_TRUE(blue(9, 2) && blue(9, 12) && blue(2, 13) && blue(8, 13) && blue(4, 11) && blue(3, 14) && blue(4, 15));
    EXPECT_FALSE(blue(9, 13) || blue(9, 1) || blue(1, 13));
}

TEST(BoxText, OtherModesDrawNothingAndKeepTheirResults)
{
    Output dc;
    auto item = Text(QStringLiteral("AB"), RECT {0, 0, 5000, 0});
    item->m_nMode = 3;
    for (CChar* c : List(*item))
        c->m_rcBox = RECT {1, 2, 3, 4};
    item->DrawText(&dc);
    EXPECT_TRUE(dc.Records().empty());
    for (CChar* c : List(*item))
        EXPECT_EQ(c->m_rcBox.right, 3);
    EXPECT_TRUE(item->m_bDirty);
}

TEST(BoxText, UnderlineIsCarriedWithTheSamePixelsAndFewCalls)
{
    // The layout against the carry drawn one space per device pixel, on the 600-dpi raster and
    // on the screen.
    for (bool output : {true, false}) {
        Flags flags(output ? 1 : 0);
        std::unique_ptr<CRecordingDC> dc, naive;
        if (output) {
            dc = std::make_unique<Output>();
            naive = std::make_unique<Output>();
        } else {
            dc = std::make_unique<Screen>();
            naive = std::make_unique<Screen>();
        }
        auto item = Text(QStringLiteral("ABC D"), RECT {300, 300, 20000, 300}, 1, 14);
        for (CChar* c : List(*item)) {
            c->m_bUnderline = 1;
            c->m_dCharGap = 3;
        }
        item->DrawText(dc.get());
        auto c = List(*item);

        naive->SetTextAlign(TA_LEFT | TA_TOP);
        naive->SetBkMode(TRANSPARENT);
        SIZE pixel {1, 1};
        naive->DPtoLP(&pixel);
        int naiveSpaces = 0;
        for (size_t i = 1; i < c.size(); ++i) {
            std::unique_ptr<CFont> font = item->CreateCharFont(naive.get(), c[i]);
            CFont* old = naive->SelectObject(font.get());
            naive->TextOut(c[i]->m_rcBox.left, c[i]->m_rcBox.top, QString(QChar(c[i]->m_nCode)));
            if (i + 1 < c.size()) {
                const int s = naive->GetTextExtent(QStringLiteral(" ")).cx;
                for (int x = c[i]->m_rcBox.left; x + s <= c[i + 1]->m_rcBox.left + pixel.cx; x += pixel.cx) {
                    naive->TextOut(x, c[i]->m_rcBox.top, QStringLiteral(" "));
                    ++naiveSpaces;
                }
            }
            naive->SelectObject(old);
        }
        EXPECT_EQ(Pixels(dc->Surface()), Pixels(naive->Surface())) << output;
        const int spaces = int(Texts(dc->RecordsOf("TextOut")).count(QStringLiteral(" "))) - 1;
        EXPECT_GT(spaces, 0);
        EXPECT_LT(spaces * (output ? 5 : 2), naiveSpaces) << output;
    }

    // Without an underline nothing is carried.
    Output dc;
    auto plain = Text(QStringLiteral("ABC"), RECT {300, 300, 20000, 300});
    plain->DrawText(&dc);
    EXPECT_EQ(Texts(dc.RecordsOf("TextOut")), (QStringList {"A", "B", "C"}));
}

TEST(BoxText, UnderlineCarryEndsAtHighZoom)
{
    // A hundred device pixels per unit: one pixel is 0 units, and the carry still moves on.
    CRecordingDC dc(3000, 3000, 1);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(100, 100);
    auto item = Text(QStringLiteral("AB"), RECT {0, 0, 20000, 0}, 1, 2);
    for (CChar* c : List(*item)) {
        c->m_bUnderline = 1;
        c->m_dCharGap = 1;
    }
    item->DrawText(&dc);
    EXPECT_GT(Texts(dc.RecordsOf("TextOut")).count(QStringLiteral(" ")), 0);
}

TEST(BoxText, SequenceOfPrimitives)
{
    Flags screen(0);
    Screen dc;
    auto item = Text(QStringLiteral("AB\rC"), RECT {1000, 500, 4000, 500});
    item->m_bSelected = 1;
    List(*item)[2]->m_bSelected = 1;
    item->DrawText(&dc);
    auto c = List(*item);
    const int a = W(*item, dc, c[1]), b = W(*item, dc, c[2]);
    const int top2 = int(500 + 12.5 * kPt * 100);
    const TEXTMETRIC tm = Metrics(*item, dc, c[1]);
    SIZE mark {12, 18};
    dc.DPtoLP(&mark);
    const LONG h = Height(10);
    std::ostringstream blit;
    blit << "StretchBlt " << 1000 + a + b << "," << 500 + tm.tmAscent - mark.cy << " " << mark.cx << ","
         << mark.cy << " rop " << std::hex << SRCAND << " ink " << kLineEndMarkColor;
    const std::vector<std::string> expected {
        TextOutAt(1000 + a, 500, "B", 0, 0, h, OPAQUE),
        TextOutAt(1000, 500, "A", 0, 0, h),
        LineAt({1000, 500 + tm.tmAscent}, {1000 + a, 500 + tm.tmAscent}, kSelectedBaselineColor),
        TextOutAt(1000 + a, 500, "B", 0, 0, h),
        LineAt({1000 + a, 500 + tm.tmAscent}, {1000 + a + b, 500 + tm.tmAscent}, kSelectedBaselineColor),
        blit.str(),
        TextOutAt(1000, top2, "C", 0, 0, h),
        LineAt({1000, top2 + tm.tmAscent}, {1000 + W(*item, dc, c[4]), top2 + tm.tmAscent}, kSelectedBaselineColor),
    };
    EXPECT_EQ(Sequence(dc), expected);
    EXPECT_EQ(dc.GetTextAlign(), UINT(TA_LEFT | TA_TOP));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

// ---- free layout

TEST(FreeText, FollowsItsBoxAndFitsItAfterAChange)
{
    Output dc;
    auto probe = Text(QStringLiteral("ABC"), RECT {});
    auto p = List(*probe);
    const int abc = W(*probe, dc, p[1]) + W(*probe, dc, p[2]) + W(*probe, dc, p[3]);

    // Right alignment: the left edge moves so that the widest line ends at the right edge.
    auto right = Text(QStringLiteral("ABC\rA"), RECT {1000, 700, 9000, 700}, 3);
    right->m_nLayout = 0;
    right->DrawText(&dc);
    auto c = List(*right);
    EXPECT_EQ(right->m_rect.right, 9000);
    EXPECT_EQ(right->m_rect.left, 9000 - abc);
    EXPECT_EQ(c[3]->m_rcBox.right, 9000);
    EXPECT_EQ(c[5]->m_rcBox.right, 9000);
    EXPECT_EQ(right->m_rect.bottom, c[5]->m_rcBox.bottom);
    EXPECT_FALSE(right->m_bDirty);
    for (CChar* ch : c)
        EXPECT_FALSE(ch->m_bSoftBreak);

    // No character at all: left and right stay.
    auto empty = Text(QString(), RECT {1000, 700, 9000, 700}, 3);
    empty->m_nLayout = 0;
    empty->DrawText(&dc);
    EXPECT_EQ(empty->m_rect.left, 1000);
    EXPECT_EQ(empty->m_rect.right, 9000);
    EXPECT_GT(empty->m_rect.bottom, 700);

    // Two lines of equal width: the first decides (right), not the second (left).
    auto equal = Text(QStringLiteral("AB\rBA"), RECT {1000, 0, 9000, 0}, 3);
    equal->m_nLayout = 0;
    List(*equal)[3]->m_nAlign = 1;
    equal->DrawText(&dc);
    EXPECT_EQ(equal->m_rect.right, 9000);
    EXPECT_LT(equal->m_rect.left, 9000);
}

TEST(FreeText, SpreadsTheCharactersWhenTheBoxIsWidened)
{
    Output dc;
    auto item = Text(QStringLiteral("ABCDEFGHIJK\rABC"), RECT {1000, 0, 30000, 0}, 2);
    item->m_nLayout = 0;
    item->DrawText(&dc);  // after a change: the box fits the widest line
    auto c = List(*item);
    const int widest = int(c[0]->m_dLineWidth);
    EXPECT_EQ(item->m_rect.right - item->m_rect.left, widest - (widest % 2));

    item->m_rect.left -= 500;
    item->m_rect.right += 500;
    const int width = item->m_rect.right - item->m_rect.left;
    const double s = double(width - widest) / 10;
    item->DrawText(&dc);
    EXPECT_EQ(item->m_rect.right - item->m_rect.left, width);  // no change of the text
    for (int i = 2; i <= 11; ++i)
        EXPECT_EQ(c[size_t(i)]->m_rcBox.left, c[size_t(i) - 1]->m_rcBox.right + int(s)) << i;
    // The centred shorter line starts earlier by (N - 1) x s / 2.
    const int centre = (item->m_rect.left + item->m_rect.right) / 2;
    EXPECT_EQ(c[13]->m_rcBox.left, int(centre - c[12]->m_dLineWidth * 0.5 - 2 * s * 0.5));

    // A justified line followed by a left-aligned one: the second gets the spread only.
    auto mixed = Text(QStringLiteral("ABCD\rAB"), RECT {0, 0, 30000, 0}, 4);
    mixed->m_nLayout = 0;
    List(*mixed)[5]->m_nAlign = 1;
    mixed->DrawText(&dc);
    mixed->m_rect.right += 300;
    mixed->DrawText(&dc);
    auto m = List(*mixed);
    const double spread = (mixed->m_rect.right - mixed->m_rect.left - m[0]->m_dLineWidth) / 3;
    EXPECT_EQ(m[2]->m_rcBox.left, int(m[1]->m_rcBox.right + spread + (mixed->m_rect.right - mixed->m_rect.left
                                                                           - m[0]->m_dLineWidth) / 3));
    EXPECT_EQ(m[7]->m_rcBox.left, int(m[6]->m_rcBox.right + spread));
}

TEST(FreeText, ColoursAndFrameWhileEdited)
{
    {
        Flags screen(0, 6.0);
        Screen dc;
        auto item = Text(QStringLiteral("A\rB"), RECT {1000, 1000, 3000, 1000});
        item->m_nLayout = 0;
        item->m_bDirty = 0;
        item->m_rect.bottom = 1500;
        item->m_pCaret = item->m_chars.GetTail();
        item->DrawText(&dc);
        for (const GdiRecord& r : dc.RecordsOf("TextOut"))
            EXPECT_EQ(r.textColor, kCaretTextColor);
        EXPECT_TRUE(dc.RecordsOf("StretchBlt").empty());  // no line-end marks
        const RECT& r = item->m_rect;
        const std::vector<std::string> frame {
            LineAt({r.left, r.top}, {r.right, r.top}, kFreeTextFrameColor),
            LineAt({r.right, r.top}, {r.right, r.bottom}, kFreeTextFrameColor),
            LineAt({r.right, r.bottom}, {r.left, r.bottom}, kFreeTextFrameColor),
            LineAt({r.left, r.bottom}, {r.left, r.top}, kFreeTextFrameColor),
        };
        std::vector<std::string> lines;
        for (const GdiRecord& rec : dc.RecordsOf("LineTo"))
            lines.push_back(Describe(rec));
        EXPECT_EQ(lines, frame);
    }
    {
        // On output every character is black, reversed or small.
        Flags output(1, 6.0);
        Output dc;
        auto item = Text(QStringLiteral("AB"), RECT {1000, 1000, 3000, 1000}, 1, 5);
        item->m_nLayout = 0;
        item->m_bFill = 1;
        item->m_pCaret = item->m_chars.GetTail();
        item->DrawText(&dc);
        ASSERT_EQ(dc.RecordsOf("TextOut").size(), 2u);
        for (const GdiRecord& r : dc.RecordsOf("TextOut"))
            EXPECT_EQ(r.textColor, RGB(0, 0, 0));
        EXPECT_TRUE(dc.RecordsOf("LineTo").empty());
    }
}

TEST(FreeText, SequenceOfPrimitives)
{
    Flags screen(0);
    Screen dc;
    auto item = Text(QStringLiteral("A\rB"), RECT {1000, 500, 4000, 500}, 2);
    item->m_nLayout = 0;
    item->DrawText(&dc);
    auto c = List(*item);
    const int a = W(*item, dc, c[1]), b = W(*item, dc, c[3]);
    const int centre = (item->m_rect.left + item->m_rect.right) / 2;
    const std::vector<std::string> expected {
        TextOutAt(int(centre - a * 0.5), 500, "A", 0, 0, Height(10)),
        TextOutAt(int(centre - b * 0.5), int(500 + 12.5 * kPt * 100), "B", 0, 0, Height(10)),
    };
    EXPECT_EQ(Sequence(dc), expected);
}

// ---- auto size

namespace {

// The height of the cell of "A" in c's font on dc.
int CellOfA(CItem& item, CDC& dc, const CChar* c)
{
    std::unique_ptr<CFont> font = item.CreateCharFont(&dc, c);
    CFont* old = dc.SelectObject(font.get());
    const int cy = dc.GetTextExtent(QStringLiteral("A")).cy;
    dc.SelectObject(old);
    return cy;
}

// The size the auto-size layout gives before shrinking: the cell of "A" one line pitch high.
double AutoSize(CItem& item, CDC& dc, int lines)
{
    const double pitch = double(item.m_rect.bottom - item.m_rect.top) / kPt / 100 / lines;
    CChar probe;
    CopyChar(*item.m_chars.GetHead(), probe);
    probe.m_dSize = pitch;
    return pitch * kPt * 100 / CellOfA(item, dc, &probe) * pitch;
}

double Tenths(double size) { return int(size * 10) / 10.0; }

}  // namespace

TEST(AutoSizeText, SizeFollowsTheBoxHeightAndShrinksToItsWidth)
{
    Output dc;
    // Two lines in 10.00 mm: every leading becomes the pitch.
    auto item = Text(QStringLiteral("AB\rC"), RECT {0, 0, 20000, 1000});
    item->m_bAutoSize = 1;
    const double size = AutoSize(*item, dc, 2);
    item->DrawText(&dc);
    for (CChar* c : List(*item)) {
        EXPECT_NEAR(c->m_dLeading, 14.1732, 1e-4);
        EXPECT_DOUBLE_EQ(c->m_dLeading, 1000 / kPt / 100 / 2);
        EXPECT_DOUBLE_EQ(c->m_dSize, Tenths(size));  // r = 1: truncated to 0.1 pt
    }
    EXPECT_TRUE(item->m_bDirty);  // left alone
    EXPECT_EQ(item->m_rect.bottom, 1000);

    // A line too wide by a factor shrinks every character by it; a thousand times too wide by 0.1.
    auto wide = Text(QStringLiteral("ABCD\rA"), RECT {0, 0, 0, 1000});
    wide->m_bAutoSize = 1;
    const double s = AutoSize(*wide, dc, 2);
    int widths = 0;  // of the first line
    for (int i = 1; i <= 4; ++i) {
        CChar sized;
        CopyChar(*List(*wide)[size_t(i)], sized);
        sized.m_dSize = s;
        widths += W(*wide, dc, &sized);
    }
    for (CChar* c : List(*wide))
        c->m_dCharGap = 1;  // three gaps inside the first line
    const double gaps = 3 * kPt * 100;
    wide->m_rect.right = int(10 + gaps + widths / 2);
    const double q = (wide->m_rect.right - 10 - gaps) / widths;
    wide->DrawText(&dc);
    for (CChar* c : List(*wide))
        EXPECT_DOUBLE_EQ(c->m_dSize, int(s * q * 10) / 10.0);
    EXPECT_NEAR(q, 0.5, 0.01);

    wide->m_rect.right = 10 + int(gaps) + widths / 1000;
    wide->DrawText(&dc);
    for (CChar* c : List(*wide))
        EXPECT_DOUBLE_EQ(c->m_dSize, int(s * 0.1 * 10) / 10.0);
}

TEST(AutoSizeText, CentresTheLinesAndLeavesTheBox)
{
    Output dc;
    auto item = Text(QStringLiteral("AB"), RECT {500, 1000, 20000, 3000}, 2);
    item->m_bAutoSize = 1;
    List(*item)[1]->m_nAlign = 3;  // not propagated by auto size
    List(*item)[2]->m_bSoftBreak = 1;
    item->DrawText(&dc);
    auto c = List(*item);
    const TEXTMETRIC tm = Metrics(*item, dc, c[0]);
    const int h2 = CellOfA(*item, dc, c[0]);
    const int offset = (3000 - h2 - 1000) / 2;
    EXPECT_EQ(c[0]->m_rcBox.top, 1000 + offset);
    EXPECT_EQ(c[1]->m_rcBox.bottom, 1000 + offset + tm.tmAscent + tm.tmDescent);
    EXPECT_FALSE(c[2]->m_bSoftBreak);
    EXPECT_EQ(c[1]->m_nAlign, 3);
    EXPECT_EQ(item->m_rect, (RECT {500, 1000, 20000, 3000}));
    EXPECT_EQ(c[0]->m_nLineCount, 2);
    EXPECT_EQ(c[1]->m_rcBox.left, int(10250 - c[0]->m_dLineWidth * 0.5));
}

TEST(AutoSizeText, BoxWithoutHeightLeavesSizesAndDrawsNothing)
{
    for (int mode : {0, 1, 2}) {
        Output dc;
        auto item = Text(QStringLiteral("AB"), RECT {0, 1000, 5000, 1000});
        item->m_bAutoSize = 1;
        item->m_nMode = mode;
        item->DrawText(&dc);
        EXPECT_TRUE(dc.Records().empty()) << mode;
        for (CChar* c : List(*item))
            EXPECT_EQ(c->m_dSize, 10) << mode;
        item->m_rect.bottom = 500;  // upside down
        item->DrawText(&dc);
        EXPECT_TRUE(dc.Records().empty()) << mode;
    }
}

TEST(AutoSizeText, SequenceOfPrimitives)
{
    Flags screen(0);
    Screen dc;
    auto item = Text(QStringLiteral("AB"), RECT {1000, 500, 20000, 1500});
    item->m_bAutoSize = 1;
    item->DrawText(&dc);
    auto c = List(*item);
    const int a = W(*item, dc, c[1]);
    EXPECT_EQ(Sequence(dc),
        (std::vector<std::string> {TextOutAt(1000, c[0]->m_rcBox.top, "A", 0, 0, Height(c[1]->m_dSize)),
            TextOutAt(1000 + a, c[0]->m_rcBox.top, "B", 0, 0, Height(c[1]->m_dSize))}));
}

// ---- right-to-left and ligature (modes 1 and 2)

TEST(LineText, RightToLeftLinesRunFromTheRightEdge)
{
    Output dc;
    const RECT box {1000, 200, 9000, 200};
    struct Case {
        int align;
        bool atRight;  // else at left + W
    } cases[] = {{3, true}, {4, true}, {9, true}, {1, false}, {2, false}};
    for (const Case& k : cases) {
        auto item = Text(QStringLiteral("ABC"), box, k.align);
        item->m_nMode = 1;
        item->DrawText(&dc);
        auto c = List(*item);
        const double w = OnTarget(*item, dc, c[3], QStringLiteral("ABC"));
        EXPECT_EQ(c[0]->m_dLineWidth, w);
        auto outs = dc.RecordsOf("TextOut");
        ASSERT_EQ(outs.size(), 1u);
        EXPECT_EQ(outs[0].text, QString(QChar(0x202B)) + "ABC" + QChar(0x202C));
        EXPECT_EQ(outs[0].textAlign, UINT(TA_RIGHT | TA_TOP));
        const int x = k.atRight ? 9000 : k.align == 1 ? int(1000 + w) : int(5000 + w * 0.5);
        EXPECT_EQ(outs[0].points[0].x, x) << k.align;
        // The boxes run leftwards by the extents of the growing string; the carets at their left.
        int previous = 0;
        for (int i = 1; i <= 3; ++i) {
            const int e = item->GetStringExtent(&dc, c[size_t(i)], QStringLiteral("ABC").left(i)).cx;
            EXPECT_EQ(c[size_t(i)]->m_rcBox.left, x - e) << i;
            EXPECT_EQ(c[size_t(i)]->m_rcBox.right, x - previous) << i;
            EXPECT_EQ(c[size_t(i)]->m_rcCaret.left, c[size_t(i)]->m_rcBox.left);
            previous = e;
        }
        EXPECT_EQ(c[0]->m_rcBox.left, x);
        EXPECT_EQ(c[0]->m_rcBox.right, x);
        dc.ClearRecords();
    }
}

TEST(LineText, LigatureLinesRunFromTheLeftWithoutSpreading)
{
    Output dc;
    for (int align : {1, 4}) {
        auto item = Text(QStringLiteral("ABC"), RECT {1000, 200, 9000, 200}, align);
        item->m_nMode = 2;
        item->DrawText(&dc);
        auto c = List(*item);
        auto outs = dc.RecordsOf("TextOut");
        ASSERT_EQ(outs.size(), 1u);
        EXPECT_EQ(outs[0].text, "ABC");
        EXPECT_EQ(outs[0].textAlign, UINT(TA_LEFT | TA_TOP));
        EXPECT_EQ(outs[0].points[0].x, 1000);
        int previous = 0;
        for (int i = 1; i <= 3; ++i) {
            const int e = item->GetStringExtent(&dc, c[size_t(i)], QStringLiteral("ABC").left(i)).cx;
            EXPECT_EQ(c[size_t(i)]->m_rcBox.left, 1000 + previous);
            EXPECT_EQ(c[size_t(i)]->m_rcBox.right, 1000 + e);
            EXPECT_EQ(c[size_t(i)]->m_rcCaret.left, 1000 + e);
            previous = e;
        }
        dc.ClearRecords();
    }
}

TEST(LineText, WrapsByStringExtent)
{
    Output dc;
    auto probe = Text(QStringLiteral("A"), RECT {});
    CChar* a = List(*probe)[1];
    const int three = probe->GetStringExtent(&dc, a, QStringLiteral("AAA")).cx;
    for (int mode : {1, 2}) {
        // A word longer than the box breaks before the character whose string is too wide.
        auto word = Text(QStringLiteral("AAAAAA"), RECT {0, 0, three, 0});
        word->m_nMode = mode;
        word->DrawText(&dc);
        auto c = List(*word);
        EXPECT_TRUE(c[4]->m_bSoftBreak) << mode;
        EXPECT_FALSE(c[5]->m_bSoftBreak || c[6]->m_bSoftBreak || c[2]->m_bSoftBreak) << mode;
        QStringList texts = Texts(dc.RecordsOf("TextOut"));
        if (mode == 1)
            for (QString& t : texts)
                t = t.mid(1, t.size() - 2);
        EXPECT_EQ(texts, (QStringList {"AAA", "AAA"})) << mode;
        EXPECT_GT(c[4]->m_rcBox.top, c[3]->m_rcBox.top);
        EXPECT_EQ(mode == 1 ? c[4]->m_rcBox.right : c[4]->m_rcBox.left, mode == 1 ? int(c[4]->m_dLineWidth) : 0);
        dc.ClearRecords();

        // A line wrapped at a space keeps the space at its end; the next starts after it.
        auto space = Text(QStringLiteral("AA AA"), RECT {0, 0, three + 10, 0});
        space->m_nMode = mode;
        space->DrawText(&dc);
        auto s = List(*space);
        EXPECT_TRUE(s[3]->m_bSoftBreak);
        texts = Texts(dc.RecordsOf("TextOut"));
        if (mode == 1)
            for (QString& t : texts)
                t = t.mid(1, t.size() - 2);
        EXPECT_EQ(texts, (QStringList {"AA ", "AA"})) << mode;
        EXPECT_EQ(s[3]->m_rcBox.left, s[3]->m_rcBox.right);
        dc.ClearRecords();
    }
}

TEST(LineText, LineTakesTheFontAndColourOfItsLastCharacter)
{
    Flags screen(0, 6.0);
    Screen dc;
    auto item = Text(QStringLiteral("AB\rCD\rEF"), RECT {0, 0, 20000, 0});
    item->m_nMode = 2;
    auto c = List(*item);
    c[2]->m_dSize = 5;  // the last character of the first line
    c[6]->m_dSize = 5;  // the line end before the third line
    c[2]->m_bSelected = 1;
    item->DrawText(&dc);
    auto outs = dc.RecordsOf("TextOut");
    ASSERT_EQ(outs.size(), 3u);
    EXPECT_EQ(outs[0].text, "AB");
    EXPECT_EQ(outs[0].textColor, item->m_crWarning);
    EXPECT_EQ(outs[0].font.lfHeight, Height(5));
    EXPECT_EQ(c[0]->m_dLineWidth, OnTarget(*item, dc, c[2], QStringLiteral("AB")));
    // A small line end colours nothing: the line above it is drawn as its own characters are.
    EXPECT_EQ(outs[1].text, "CD");
    EXPECT_EQ(outs[1].textColor, RGB(0, 0, 0));
    EXPECT_EQ(outs[1].font.lfHeight, Height(10));
    EXPECT_EQ(outs[1].points[0].y, c[3]->m_rcBox.top);
    EXPECT_EQ(outs[2].text, "EF");
    EXPECT_EQ(outs[2].font.lfHeight, Height(10));
    // The selected character's box is filled, without an outline.
    auto fills = dc.RecordsOf("Rectangle");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].points[0].x, c[2]->m_rcBox.left);
    EXPECT_EQ(fills[0].points[1].x, c[2]->m_rcBox.right);
    EXPECT_EQ(fills[0].brush.lbColor, kSelectedCharBackColor);
    EXPECT_EQ(fills[0].pen.elpPenStyle & PS_STYLE_MASK, PS_NULL);
    // Lines are drawn whole: no marks and no baselines, even while selected.
    item->m_bSelected = 1;
    dc.ClearRecords();
    item->DrawText(&dc);
    EXPECT_TRUE(dc.RecordsOf("StretchBlt").empty());
    EXPECT_TRUE(dc.RecordsOf("LineTo").empty());
}

TEST(LineText, ArabicAndThaiLinesRenderAsOneShapedRun)
{
    struct Case {
        int mode;
        QString text;
    } cases[] = {
        {1, QString::fromUtf8("سلام عليكم")},
        {2, QString::fromUtf8("สวัสดีครับ")},
        {2, QString::fromUtf8("مرحبا")},
    };
    for (const Case& k : cases) {
        Flags output(1);
        Output dc;
        auto item = Text(k.text, RECT {500, 500, 5500, 500}, k.mode == 1 ? 3 : 1, 14);
        item->m_nMode = k.mode;
        item->DrawText(&dc);
        auto c = List(*item);
        auto outs = dc.RecordsOf("TextOut");
        ASSERT_EQ(outs.size(), 1u);
        EXPECT_EQ(outs[0].text, k.mode == 1 ? QChar(0x202B) + k.text + QChar(0x202C) : k.text);
        // Its ink lies within the measured extent from the reference point.
        const double w = c[0]->m_dLineWidth;
        EXPECT_EQ(w, OnTarget(*item, dc, c.back(), k.text));
        EXPECT_GT(Ink(dc.Surface()), 200) << k.text.toStdString();
        POINT from {int(k.mode == 1 ? 5500 - w : 500), 0}, to {int(k.mode == 1 ? 5500 : 500 + w), 0};
        dc.LPtoDP(&from);
        dc.LPtoDP(&to);
        auto [first, last] = InkColumns(dc.Surface());
        EXPECT_GE(first, from.x - 3) << k.text.toStdString();
        EXPECT_LE(last, to.x + 3) << k.text.toStdString();
        EXPECT_GT(last - first, (to.x - from.x) * 7 / 10) << k.text.toStdString();
        // The shaped run is narrower or wider than its isolated letters: it is measured whole.
        int apart = 0;
        for (size_t i = 1; i < c.size(); ++i)
            apart += W(*item, dc, c[i]);
        EXPECT_NE(item->GetStringExtent(&dc, c.back(), k.text).cx, apart) << k.text.toStdString();
    }
}

// Bold given to the characters of one line (the line end after them not selected, as selecting a
// line leaves it) shows on that line, and the line stays centred on the boxes its characters get.
TEST(LineText, ALineIsDrawnInTheFontItsCharactersAreMeasuredIn)
{
    const QString first = QString::fromUtf8("سلام عليكم"), second = QString::fromUtf8("مرحبا");
    for (int mode : {1, 2}) {
        for (bool autoSize : {false, true}) {
            std::vector<int> inkOfFirstLine;
            for (bool bold : {false, true}) {
                Flags output(1);
                Output dc;
                auto item = Text(first + u'\r' + second, RECT {500, 200, 5500, autoSize ? 1800 : 200}, 2, 14);
                item->m_nMode = mode;
                item->m_bAutoSize = autoSize;
                auto c = List(*item);
                const size_t lineEnd = size_t(first.size()) + 1;
                for (size_t i = 1; i < lineEnd; ++i)
                    c[i]->m_bSelected = bold;
                item->ToggleBold();
                item->DrawText(&dc);
                const std::string where = "mode " + std::to_string(mode) + (autoSize ? " auto size" : " boxed")
                    + (bold ? " bold" : "");

                auto outs = dc.RecordsOf("TextOut");
                ASSERT_EQ(outs.size(), 2u) << where;
                EXPECT_EQ(outs[0].font.lfWeight, bold ? FW_BOLD : 0) << where;
                EXPECT_EQ(outs[1].font.lfWeight, 0) << where;
                // The line's boxes, its measured width and its ink agree, and it is centred.
                long long left = INT_MAX, right = INT_MIN;
                for (size_t i = 1; i < lineEnd; ++i) {
                    left = std::min<long long>(left, c[i]->m_rcBox.left);
                    right = std::max<long long>(right, c[i]->m_rcBox.right);
                }
                EXPECT_NEAR(double(right - left), c[0]->m_dLineWidth, 30) << where;
                const int centre = (500 + 5500) / 2;
                EXPECT_NEAR(double(left + right) / 2, centre, 15) << where;
                POINT top {0, c[1]->m_rcBox.top}, bottom {0, c[1]->m_rcBox.bottom};
                dc.LPtoDP(&top);
                dc.LPtoDP(&bottom);
                CBitmap& surface = dc.Surface();
                int firstInk = surface.Width(), lastInk = -1, ink = 0;
                for (int y = std::max(0, int(top.y)); y < std::min(surface.Height(), int(bottom.y)); ++y)
                    for (int x = 0; x < surface.Width(); ++x)
                        if (!(surface.Row(y)[x >> 3] & (0x80 >> (x & 7)))) {
                            firstInk = std::min(firstInk, x);
                            lastInk = std::max(lastInk, x);
                            ++ink;
                        }
                POINT from {int(left), 0}, to {int(right), 0}, middle {centre, 0};
                dc.LPtoDP(&from);
                dc.LPtoDP(&to);
                dc.LPtoDP(&middle);
                EXPECT_GE(firstInk, from.x - 4) << where;
                EXPECT_LE(lastInk, to.x + 4) << where;
                EXPECT_GT(lastInk - firstInk, (to.x - from.x) * 9 / 10) << where;
                EXPECT_NEAR((firstInk + lastInk) / 2.0, middle.x, 6) << where;
                inkOfFirstLine.push_back(ink);
            }
            // Bold is seen: the bold line holds far more ink than the plain one.
            EXPECT_GT(inkOfFirstLine[1], inkOfFirstLine[0] * 13 / 10) << "mode " << mode;
        }
    }
}

TEST(LineText, AutoSizeShrinksByTheLineString)
{
    Output dc;
    for (int mode : {1, 2}) {
        auto item = Text(QStringLiteral("ABCD\rA"), RECT {0, 0, 0, 1000});
        item->m_bAutoSize = 1;
        item->m_nMode = mode;
        const double s = AutoSize(*item, dc, 2);
        CChar sized;
        CopyChar(*List(*item)[4], sized);
        sized.m_dSize = s;
        const int e = item->GetStringExtent(&dc, &sized, QStringLiteral("ABCD")).cx;
        item->m_rect.right = 10 + e / 2;
        const double q = double(item->m_rect.right - 10) / e;
        item->DrawText(&dc);
        auto c = List(*item);
        for (CChar* ch : c)
            EXPECT_DOUBLE_EQ(ch->m_dSize, int(s * q * 10) / 10.0) << mode;
        EXPECT_EQ(c[0]->m_nLineCount, 4);
        EXPECT_EQ(c[5]->m_nLineCount, 1);
        EXPECT_EQ(c[0]->m_dLineWidth, OnTarget(*item, dc, c[4], QStringLiteral("ABCD")));
        EXPECT_TRUE(item->m_bDirty);
        auto outs = dc.RecordsOf("TextOut");
        ASSERT_EQ(outs.size(), 2u);
        EXPECT_GT(outs[1].points[0].y, outs[0].points[0].y);
        dc.ClearRecords();
    }
}

TEST(LineText, SequenceOfPrimitives)
{
    for (int mode : {1, 2}) {
        Flags screen(0);
        Screen dc;
        auto item = Text(QStringLiteral("AB\rC"), RECT {1000, 500, 4000, 500}, 3);
        item->m_nMode = mode;
        item->DrawText(&dc);
        auto c = List(*item);
        const int top2 = int(500 + 12.5 * kPt * 100);
        const UINT align = mode == 1 ? TA_RIGHT | TA_TOP : TA_LEFT | TA_TOP;
        const int ab = int(c[0]->m_dLineWidth), cw = int(c[3]->m_dLineWidth);
        auto wrap = [&](const char* s) {
            return mode == 1 ? QChar(0x202B) + QString(s) + QChar(0x202C) : QString(s);
        };
        const std::vector<std::string> expected {
            TextOutAt(mode == 1 ? 4000 : 4000 - ab, 500, wrap("AB"), 0, align, Height(10)),
            TextOutAt(mode == 1 ? 4000 : 4000 - cw, top2, wrap("C"), 0, align, Height(10)),
        };
        EXPECT_EQ(Sequence(dc), expected) << mode;
        EXPECT_EQ(dc.GetTextAlign(), UINT(TA_LEFT | TA_TOP));
    }
}
