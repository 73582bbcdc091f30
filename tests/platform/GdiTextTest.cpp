// Text on the installed Liberation, DejaVu, Noto and TLWG fonts, tested by relations.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "tests/platform/GdiTestUtil.h"

namespace {

LOGFONT Font(int height, const QString& face = QStringLiteral("Arial"))
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfFaceName = face;
    return lf;
}

struct Text {
    CFont font;
    explicit Text(const LOGFONT& lf) { font.CreateFontIndirect(&lf); }
};

SIZE Extent(CDC& dc, const QString& s)
{
    SIZE size {};
    dc.GetTextExtentPoint32(s, &size);
    return size;
}

QString SystemFontFile(const QString& name)
{
    QDirIterator it(QStringLiteral("/usr/share/fonts"), {name}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

}  // namespace

TEST(GdiText, FaceNamesMapToInstalledFamilies)
{
    struct Case {
        const char* face;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"ARIAL", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"DejaVu Serif", "DejaVu Serif"},
        {"No Such Face", "DejaVu Sans"},
        {"QFgothic-R", "DejaVu Sans"},
        {"", "DejaVu Sans"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(gdi::MapFaceName(QString::fromUtf8(k.face)), QString::fromUtf8(k.family)) << k.face;
}

TEST(GdiText, PrivateFontsAreKnownByTheirFileName)
{
    QString source = SystemFontFile(QStringLiteral("Purisa.ttf"));
    ASSERT_FALSE(source.isEmpty()) << "Purisa.ttf (fonts-thai-tlwg) is not installed: run tools/setup.sh";
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("QFroman-R.ttf"));
    ASSERT_TRUE(QFile::copy(source, path));
    EXPECT_EQ(AddFontResourceEx(dir.filePath(QStringLiteral("missing.ttf")), FR_PRIVATE, nullptr), 0);
    EXPECT_EQ(gdi::MapFaceName(QStringLiteral("QFroman-R")), QStringLiteral("DejaVu Sans"));
    EXPECT_GE(AddFontResourceEx(path, FR_PRIVATE, nullptr), 1);
    EXPECT_EQ(gdi::MapFaceName(QStringLiteral("QFroman-R")), QStringLiteral("Purisa"));
    EXPECT_EQ(gdi::MapFaceName(QStringLiteral("qfroman-r")), QStringLiteral("Purisa"));
    EXPECT_TRUE(RemoveFontResourceEx(path, FR_PRIVATE, nullptr));
    EXPECT_EQ(gdi::MapFaceName(QStringLiteral("QFroman-R")), QStringLiteral("DejaVu Sans"));
}

TEST(GdiText, NegativeHeightsAreEmSizesAndPositiveOnesCellHeights)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    for (const char* face : {"Arial", "DejaVu Sans", "Times New Roman"}) {
        for (int h : {12, 100, 3527}) {
            TEXTMETRIC tm;
            Text em(Font(-h, QString::fromUtf8(face)));
            dc.SelectObject(&em.font);
            dc.GetTextMetrics(&tm);
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, h) << face << " " << h;
            EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
            EXPECT_GT(tm.tmInternalLeading, 0);
            Text cell(Font(h, QString::fromUtf8(face)));
            dc.SelectObject(&cell.font);
            dc.GetTextMetrics(&tm);
            EXPECT_EQ(tm.tmHeight, h) << face << " " << h;
            EXPECT_EQ(Extent(dc, QStringLiteral("x")).cy, h);
        }
    }
    // Height 0 is the default size: a 16-pixel cell at 96 dpi.
    TEXTMETRIC tm;
    Text zero(Font(0));
    dc.SelectObject(&zero.font);
    dc.GetTextMetrics(&tm);
    EXPECT_EQ(tm.tmHeight, 16);
}

TEST(GdiText, PointFontsFollowTheContextsResolutionAndMapping)
{
    // 9 pt at 96 dpi is 12 pixels, in logical units of the context.
    CDC screen, mapped;
    screen.CreateCompatibleDC(nullptr);
    mapped.CreateCompatibleDC(nullptr);
    mapped.SetMapMode(MM_ANISOTROPIC);
    mapped.SetWindowExt(1000, 1000);
    mapped.SetViewportExt(100, 100);
    CFont a, b, c;
    a.CreatePointFont(90, QStringLiteral("Arial"), &screen);
    b.CreatePointFont(90, QStringLiteral("Arial"), &mapped);
    c.CreatePointFont(90, QStringLiteral("Arial"));
    EXPECT_EQ(a.Get().lfHeight, -12);
    EXPECT_EQ(b.Get().lfHeight, -120);
    EXPECT_EQ(c.Get().lfHeight, -12);
    EXPECT_EQ(b.Get().lfFaceName, QStringLiteral("Arial"));
    // The same size on screen at any zoom.
    mapped.SelectObject(&b);
    screen.SelectObject(&a);
    EXPECT_EQ(MulDiv(Extent(mapped, QStringLiteral("10")).cx, 1, 10), Extent(screen, QStringLiteral("10")).cx);
}

TEST(GdiText, MetricsAndExtentsFollowTheMapping)
{
    // A 100-unit font at 42333 / 10000 is 24 device pixels; metrics come back in logical units.
    CDC plain, mapped;
    plain.CreateCompatibleDC(nullptr);
    mapped.CreateCompatibleDC(nullptr);
    mapped.SetMapMode(MM_ANISOTROPIC);
    mapped.SetWindowExt(42333, 42333);
    mapped.SetViewportExt(10000, 10000);
    Text device(Font(-24)), logical(Font(-100));
    plain.SelectObject(&device.font);
    mapped.SelectObject(&logical.font);
    TEXTMETRIC a, b;
    plain.GetTextMetrics(&a);
    mapped.GetTextMetrics(&b);
    EXPECT_EQ(b.tmHeight, MulDiv(a.tmHeight, 42333, 10000));
    EXPECT_EQ(b.tmAscent, MulDiv(a.tmAscent, 42333, 10000));
    EXPECT_EQ(b.tmAveCharWidth, MulDiv(a.tmAveCharWidth, 42333, 10000));
    SIZE sa = Extent(plain, QStringLiteral("Stamp")), sb = Extent(mapped, QStringLiteral("Stamp"));
    EXPECT_EQ(sb.cx, MulDiv(sa.cx, 42333, 10000));
    EXPECT_EQ(sb.cy, MulDiv(sa.cy, 42333, 10000));
}

TEST(GdiText, ExtentsAreTheAdvancesTextIsDrawnWith)
{
    Text t(Font(-40));
    for (const char* s : {"AVATAR", "Wolf 1", "ij.,;"}) {
        QString str = QString::fromUtf8(s);
        Canvas whole(400, 60), pieces(400, 60);
        whole.dc.SelectObject(&t.font);
        pieces.dc.SelectObject(&t.font);
        whole.dc.SetBkMode(TRANSPARENT);
        pieces.dc.SetBkMode(TRANSPARENT);
        whole.dc.TextOut(10, 5, str);
        int x = 10, sum = 0;
        for (QChar ch : str) {
            pieces.dc.TextOut(x, 5, QString(ch));
            int w = Extent(pieces.dc, QString(ch)).cx;
            x += w;
            sum += w;
        }
        // No kerning: the string is as wide as its characters, and drawn where they are.
        EXPECT_EQ(Extent(whole.dc, str).cx, sum) << s;
        EXPECT_TRUE(whole.SamePixels(pieces)) << s;
    }
}

TEST(GdiText, AlignmentMovesTheReferencePoint)
{
    Text t(Font(-30));
    const QString s = QStringLiteral("Rg");
    Canvas ref(200, 100);
    ref.dc.SelectObject(&t.font);
    ref.dc.SetBkMode(TRANSPARENT);
    SIZE e = Extent(ref.dc, s);
    TEXTMETRIC tm;
    ref.dc.GetTextMetrics(&tm);
    ref.dc.TextOut(20, 10, s);
    struct Case {
        UINT align;
        int x, y;
    } cases[] = {
        {TA_RIGHT | TA_BOTTOM, 20 + e.cx, 10 + e.cy},
        {TA_CENTER | TA_BASELINE, 20 + e.cx / 2, 10 + tm.tmAscent},
        {TA_LEFT | TA_BOTTOM, 20, 10 + tm.tmHeight},
    };
    for (const Case& k : cases) {
        Canvas c(200, 100);
        c.dc.SelectObject(&t.font);
        c.dc.SetBkMode(TRANSPARENT);
        c.dc.SetTextAlign(k.align);
        c.dc.TextOut(k.x, k.y, s);
        EXPECT_TRUE(c.SamePixels(ref)) << k.align;
    }
}

TEST(GdiText, OpaqueBackgroundFillsTheCell)
{
    Text t(Font(-30));
    Canvas c(200, 60, 32);
    c.dc.SelectObject(&t.font);
    c.dc.SetBkColor(RGB(220, 220, 255));
    c.dc.SetTextColor(RGB(0, 0, 0));
    c.dc.TextOut(10, 5, QStringLiteral("Hi"));
    SIZE e = Extent(c.dc, QStringLiteral("Hi"));
    EXPECT_EQ(c.InkBox(), (RECT {10, 5, 10 + e.cx, 5 + e.cy}));
    EXPECT_EQ(c.At(10, 5), RGB(220, 220, 255));
    // Transparent: only the glyphs.
    Canvas t2(200, 60, 32);
    t2.dc.SelectObject(&t.font);
    t2.dc.SetBkMode(TRANSPARENT);
    t2.dc.TextOut(10, 5, QStringLiteral("Hi"));
    EXPECT_TRUE(t2.White(10, 5));
}

TEST(GdiText, OneBitTextIsAliasedAndMatchesUnsmoothedColourText)
{
    // Large rotated glyphs, which are the ones smoothing would touch.
    for (int escapement : {0, 450, 900}) {
        LOGFONT lf = Font(-120);
        lf.lfEscapement = escapement;
        Text t(lf);
        Canvas mono(300, 300, 1);
        mono.dc.SelectObject(&t.font);
        mono.dc.SetBkMode(TRANSPARENT);
        mono.dc.TextOut(80, 220, QStringLiteral("Sg"));
        LOGFONT sharp = lf;
        sharp.lfQuality = NONANTIALIASED_QUALITY;
        Text s(sharp);
        Canvas colour(300, 300, 32);
        colour.dc.SelectObject(&s.font);
        colour.dc.SetBkMode(TRANSPARENT);
        colour.dc.TextOut(80, 220, QStringLiteral("Sg"));
        int grey = 0, differ = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) {
                grey += (!colour.Black(x, y) && !colour.White(x, y)) ? 1 : 0;
                differ += colour.Black(x, y) != mono.Black(x, y) ? 1 : 0;
            }
        EXPECT_EQ(grey, 0) << escapement;
        EXPECT_EQ(differ, 0) << escapement;
        EXPECT_GT(mono.Ink(), 1000) << escapement;
    }
    // Smoothed colour text has grey edges.
    Text soft(Font(-60));
    Canvas colour(200, 100, 32);
    colour.dc.SelectObject(&soft.font);
    colour.dc.SetBkMode(TRANSPARENT);
    colour.dc.TextOut(10, 10, QStringLiteral("S"));
    EXPECT_GT(colour.Ink(), 0);
    bool anyGrey = false;
    for (int y = 0; y < 100 && !anyGrey; ++y)
        for (int x = 0; x < 200 && !anyGrey; ++x)
            anyGrey = !colour.Black(x, y) && !colour.White(x, y);
    EXPECT_TRUE(anyGrey);
}

TEST(GdiText, EscapementNineHundredTurnsTextAQuarterCounterClockwise)
{
    LOGFONT lf = Font(-40);
    Text flat(lf);
    lf.lfEscapement = 900;
    Text up(lf);
    const QString s = QStringLiteral("LONGER TEXT");
    Canvas a(400, 400), b(400, 400);
    a.dc.SelectObject(&flat.font);
    b.dc.SelectObject(&up.font);
    a.dc.SetBkMode(TRANSPARENT);
    b.dc.SetBkMode(TRANSPARENT);
    a.dc.SetTextAlign(TA_BASELINE);
    b.dc.SetTextAlign(TA_BASELINE);
    a.dc.TextOut(20, 200, s);
    b.dc.TextOut(200, 380, s);
    RECT ra = a.InkBox(), rb = b.InkBox();
    // The text runs upwards from the reference point with its tops to the left.
    EXPECT_NEAR(rb.right - rb.left, ra.bottom - ra.top, 1);
    EXPECT_NEAR(rb.bottom - rb.top, ra.right - ra.left, 1);
    EXPECT_LE(rb.bottom, 380 - (ra.left - 20) + 1);
    EXPECT_LE(rb.right, 200 + (ra.bottom - 200) + 1);
    EXPECT_LT(rb.left, 200 - 20);
    // The extent does not turn.
    EXPECT_EQ(Extent(b.dc, s).cx, Extent(a.dc, s).cx);
}

TEST(GdiText, WidthScalesTheNaturalAverageWidth)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    Text natural(Font(-100));
    dc.SelectObject(&natural.font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const QString s = QStringLiteral("Stamp Shop");
    int base = Extent(dc, s).cx;
    for (int percent : {50, 100, 150, 200}) {
        LOGFONT lf = Font(-100);
        lf.lfWidth = tm.tmAveCharWidth * percent / 100;
        Text scaled(lf);
        dc.SelectObject(&scaled.font);
        int w = Extent(dc, s).cx;
        // Every advance is rounded to whole pixels on its own.
        EXPECT_NEAR(w, base * percent / 100.0, s.size() + 1) << percent;
        TEXTMETRIC st;
        dc.GetTextMetrics(&st);
        EXPECT_NEAR(st.tmAveCharWidth, lf.lfWidth, 1) << percent;
        EXPECT_EQ(st.tmHeight, tm.tmHeight) << percent;
    }
}

TEST(GdiText, UnderlineAndStylesDraw)
{
    LOGFONT lf = Font(-40);
    lf.lfUnderline = 1;
    Text under(lf);
    Canvas c(100, 60);
    c.dc.SelectObject(&under.font);
    c.dc.SetBkMode(TRANSPARENT);
    // A transparent space shows nothing but its underline.
    c.dc.TextOut(10, 5, QStringLiteral(" "));
    RECT box = c.InkBox();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.right, 10 + Extent(c.dc, QStringLiteral(" ")).cx);
    EXPECT_LE(box.bottom - box.top, 4);
    Text plain(Font(-40));
    Canvas p(100, 60);
    p.dc.SelectObject(&plain.font);
    p.dc.SetBkMode(TRANSPARENT);
    p.dc.TextOut(10, 5, QStringLiteral(" "));
    EXPECT_EQ(p.Ink(), 0);
    // Bold glyphs carry more ink and advance further.
    Canvas regular(300, 60), heavy(300, 60);
    LOGFONT b = Font(-40);
    b.lfWeight = FW_BOLD;
    Text bold(b);
    regular.dc.SelectObject(&plain.font);
    heavy.dc.SelectObject(&bold.font);
    regular.dc.TextOut(5, 5, QStringLiteral("Rubber"));
    heavy.dc.TextOut(5, 5, QStringLiteral("Rubber"));
    EXPECT_GT(heavy.Ink(), regular.Ink() * 11 / 10);
    EXPECT_GT(Extent(heavy.dc, QStringLiteral("Rubber")).cx, Extent(regular.dc, QStringLiteral("Rubber")).cx);
}

TEST(GdiText, ArabicAndThaiAreShapedInTheirCompanionFaces)
{
    Text t(Font(-40));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&t.font);
    // Joined Arabic letters are not their isolated forms side by side.
    const QString arabic = QString::fromUtf8("تحسين");
    int joined = Extent(dc, arabic).cx, apart = 0;
    for (QChar ch : arabic)
        apart += Extent(dc, QString(ch)).cx;
    EXPECT_GT(joined, 0);
    EXPECT_NE(joined, apart);
    // Thai marks sit on their consonants and take no room of their own.
    const QString base = QString::fromUtf8("กร"), marked = QString::fromUtf8("กิร");
    EXPECT_GT(Extent(dc, base).cx, 0);
    EXPECT_EQ(Extent(dc, marked).cx, Extent(dc, base).cx);
    for (const QString& s :
        {arabic, marked, QString::fromUtf8("\u202B") + arabic + QString::fromUtf8("\u202C")}) {
        Canvas c(300, 80);
        c.dc.SelectObject(&t.font);
        c.dc.SetBkMode(TRANSPARENT);
        c.dc.TextOut(10, 10, s);
        EXPECT_GT(c.Ink(), 100);
        RECT box = c.InkBox();
        EXPECT_LE(box.right, 10 + Extent(c.dc, s).cx + 4);
    }
}
