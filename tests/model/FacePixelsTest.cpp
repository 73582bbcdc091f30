// Faces of every item kind and text layout drawn as the view paints them at several zooms and as
// the die and label rasters are rendered, compared with digests of their pixels and of the laid-out
// characters recorded from the drawing code: a faster drawing must not change one pixel or one
// laid-out position. The digests hold for the fonts and Qt they were recorded with; with other ones
// the comparison is skipped (a changed font changes glyphs, not a fault of the code). What the
// drawing keeps of its fonts and measurements follows the private fonts coming and going.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "SampleFaces.h"
#include "app/AppState.h"
#include "model/Stamper.h"
#include "platform/gdi/Gdi.h"

namespace {

// Sets the render flags, the minimum size and the units for one drawing and clears them after it.
struct Flags {
    Flags(int output, int pass, int label, int units)
    {
        RenderForOutput = output;
        RenderPass = pass;
        RenderLabel = label;
        Units = units;
        MinimumFontSize = 5.5;
    }
    ~Flags()
    {
        RenderForOutput = RenderPass = RenderLabel = 0;
        Units = 0;
        MinimumFontSize = 0;
    }
};

// Characters with the attributes of the run from first to last in the item's list (the start
// marker is 0).
template <class Set>
void Style(CItem* item, int first, int last, Set&& set)
{
    int i = 0;
    for (CChar* c : item->m_chars) {
        if (i >= first && i <= last)
            set(c);
        ++i;
    }
}

CChar* At(CItem* item, int index)
{
    int i = 0;
    for (CChar* c : item->m_chars)
        if (i++ == index)
            return c;
    return nullptr;
}

CItem* AddText(CStamper& face, const QString& text, RECT rect, int kind = kItemText, double size = 7)
{
    CItem* item = MakeTextItem(text, kind);
    item->m_rect = rect;
    item->m_bDirty = 1;
    for (CChar* c : item->m_chars) {
        c->m_dSize = size;
        c->m_dLeading = size * 1.2;
        if (c->m_nCode == 13)
            c->m_dLeading = size * 1.5;
    }
    face.m_items.AddTail(item);
    return item;
}

CItem* AddShape(CStamper& face, int kind, RECT rect, double thickness)
{
    CItem* item = MakeShapeItem(kind);
    item->m_rect = rect;
    item->m_dThickness = thickness;
    face.m_items.AddTail(item);
    return item;
}

// Model M32 (its date window) with a rounded border, every item kind and every text layout, some
// items selected, edited or reversed, and the first text current.
std::unique_ptr<CStamper> EveryLayoutFace()
{
    auto face = std::make_unique<CStamper>();
    CStamper& f = *face;
    f.m_strModel = QStringLiteral("M32");
    f.m_nWidth = 5400;
    f.m_nHeight = 3400;
    f.m_nCanvasWidth = 6400;
    f.m_nCanvasHeight = 4400;
    f.m_nBorder = 2;
    f.m_dBorderLine = 0.3;
    f.m_dBorderWidth = 52;
    f.m_dBorderHeight = 32;

    // Shapes under the texts: a black box for the reversed text, a reversed box cut into it.
    CItem* box = AddShape(f, kItemRectangle, RECT {2850, 120, 5250, 950}, 0.2);
    box->m_bFill = 1;
    CItem* cut = AddShape(f, kItemRectangle, RECT {4900, 700, 5200, 900}, 0.2);
    cut->m_bFill = 1;
    cut->m_nMode = 1;

    // Boxed, character by character: a justified paragraph that wraps, then a centred one;
    // bold, italic, underlined, spaced, scaled and too small characters, some selected.
    const QString boxed = QStringLiteral("Quarnefold Stamps, Approved and Paid\rwith many thanks");
    CItem* text = AddText(f, boxed, RECT {200, 150, 2700, 150});
    At(text, 0)->m_nAlign = 4;
    Style(text, 12, 17, [](CChar* c) { c->m_bBold = 1; });
    Style(text, 20, 27, [](CChar* c) { c->m_bUnderline = 1; c->m_dCharGap = 0.8; });
    Style(text, 33, 36, [](CChar* c) { c->m_bItalic = 1; c->m_strFace = QStringLiteral("Times New Roman"); });
    Style(text, 37, 37, [](CChar* c) { c->m_nAlign = 2; });
    Style(text, 38, 41, [](CChar* c) { c->m_dSize = 5; c->m_dWidthScale = 80; });
    Style(text, 47, 52, [](CChar* c) { c->m_dHeightScale = 130; c->m_bSelected = 1; });
    text->m_bSelected = 1;
    f.m_pCurrent = text;

    // Boxed and edited (caret colour, line-end marks), right-aligned, in another face.
    CItem* edited = AddText(f, QStringLiteral("Inkrune 1344\rRubber & Die"), RECT {200, 1100, 2700, 1100}, kItemText, 6);
    for (CChar* c : edited->m_chars) {
        c->m_nAlign = 3;
        c->m_strFace = QStringLiteral("Courier New");
    }
    edited->m_pCaret = At(edited, 5);

    // Free layout while edited: the box follows the text and gets its frame.
    CItem* free = AddText(f, QStringLiteral("Free text\rsecond line"), RECT {200, 1700, 1500, 1700}, kItemText, 6);
    free->m_nLayout = 0;
    free->m_pCaret = At(free, 3);
    Style(free, 10, 16, [](CChar* c) { c->m_bUnderline = 1; });

    // Auto size, reversed, on the black box.
    CItem* autoSized = AddText(f, QStringLiteral("RUBBER\rDie Co."), RECT {2900, 150, 5200, 900});
    autoSized->m_bAutoSize = 1;
    autoSized->m_bFill = 1;

    // Right to left (Arabic, boxed, wrapping; auto size) and ligatures (boxed; Thai auto size).
    CItem* rtl = AddText(f, QStringLiteral(u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645 \u0641\u064A \u0627\u0644\u0645\u062A\u062C\u0631"),
        RECT {2900, 1000, 4200, 1000}, kItemText, 8);
    rtl->m_nMode = 1;
    for (CChar* c : rtl->m_chars)
        c->m_nAlign = 3;
    Style(rtl, 7, 9, [](CChar* c) { c->m_bSelected = 1; });
    CItem* rtlAuto = AddText(f, QStringLiteral(u"\u062E\u062A\u0645 \u0633\u0631\u064A\u0639"), RECT {4300, 1000, 5200, 1500});
    rtlAuto->m_nMode = 1;
    rtlAuto->m_bAutoSize = 1;
    CItem* ligature = AddText(f, QStringLiteral("office affluent fjord flag"), RECT {2900, 1600, 4300, 1600}, kItemText, 7);
    ligature->m_nMode = 2;
    for (CChar* c : ligature->m_chars)
        c->m_nAlign = 1;
    CItem* thai = AddText(f, QStringLiteral(u"\u0E15\u0E23\u0E32\u0E22\u0E32\u0E07\r\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35"),
        RECT {4400, 1600, 5200, 2200});
    thai->m_nMode = 2;
    thai->m_bAutoSize = 1;

    // Curved text: over the top of a circle; backwards inside an ellipse while edited, with a
    // selected character.
    CItem* arc = AddText(f, QStringLiteral("QUARNEFOLD STAMPS"), RECT {1600, 1750, 3100, 3250}, kItemCurvedText, 6);
    arc->m_dStartAngle = 0;
    arc->m_dEndAngle = 180;
    CItem* inside = AddText(f, QStringLiteral("Inkrune Co"), RECT {3200, 2300, 5200, 3200}, kItemCurvedText, 7);
    inside->m_nArcDir = 2;
    inside->m_nMode = 1;
    inside->m_dStartAngle = 200;
    inside->m_dEndAngle = 340;
    inside->m_pCaret = At(inside, 2);
    Style(inside, 4, 4, [](CChar* c) { c->m_bSelected = 1; c->m_bBold = 1; c->m_bItalic = 1; });

    // Shapes: a round-ended line, a rounded and a dashed rectangle, dot fill, an arc, a pie and a
    // selected ellipse.
    CItem* line = AddShape(f, kItemLine, RECT {200, 3250, 1500, 2300}, 0.3);
    line->m_nCornerStyle = 0;
    CItem* round = AddShape(f, kItemRectangle, RECT {200, 2300, 1500, 3250}, 0.4);
    round->m_dRadiusX = 1.5;
    round->m_dRadiusY = 1.0;
    CItem* dashed = AddShape(f, kItemRectangle, RECT {250, 2400, 1450, 3150}, 0.2);
    dashed->m_nPenStyle = 2;
    CItem* dots = AddShape(f, kItemEllipse, RECT {1650, 2450, 2350, 3150}, 0.3);
    dots->m_bFill = 1;
    dots->m_nArcDir = 10;
    CItem* arcShape = AddShape(f, kItemEllipse, RECT {2400, 2450, 3100, 3150}, 0.5);
    arcShape->m_dStartAngle = 30;
    arcShape->m_dEndAngle = 250;
    CItem* pie = AddShape(f, kItemEllipse, RECT {4300, 2250, 5100, 2800}, 0.3);
    pie->m_bFill = 1;
    pie->m_dStartAngle = 45;
    pie->m_dEndAngle = 135;
    pie->m_nArcDir = 2;
    CItem* ring = AddShape(f, kItemEllipse, RECT {3300, 2250, 4200, 2750}, 0.25);
    ring->m_bSelected = 1;

    // A selected 1-bit image and a grey one.
    CItem* mono = MakeImageItem(64, 48, false);
    mono->m_rect = RECT {1550, 1150, 2700, 1650};
    mono->m_bSelected = 1;
    f.m_items.AddTail(mono);
    CItem* grey = MakeImageItem(40, 30, true);
    grey->m_rect = RECT {2750, 1950, 3350, 2400};
    f.m_items.AddTail(grey);
    return face;
}

// The laid-out run-time fields of every character and the item boxes (which layouts refit).
void AddLayout(QCryptographicHash& hash, const CStamper& face)
{
    auto add = [&](const auto& v) { hash.addData(QByteArrayView(reinterpret_cast<const char*>(&v), sizeof v)); };
    for (const CItem* item : face.m_items) {
        add(item->m_rect);
        for (const CChar* c : item->m_chars) {
            add(c->m_rcBox);
            add(c->m_rcCaret);
            add(c->m_nBaseline);
            add(c->m_ptOut);
            add(c->m_nEscapement);
            add(c->m_dArcAngle);
            add(c->m_dLineWidth);
            add(c->m_nLineCount);
            add(c->m_bSoftBreak);
            add(c->m_dSize);
            add(c->m_dLeading);
        }
    }
}

struct Drawn {
    std::string pixels, layout;
};

Drawn Digest(const CBitmap& bitmap, const CStamper& face, const char* name)
{
    QCryptographicHash pixels(QCryptographicHash::Sha1), layout(QCryptographicHash::Sha1);
    pixels.addData(QByteArrayView(reinterpret_cast<const char*>(bitmap.Bits()), qsizetype(bitmap.ByteCount())));
    AddLayout(layout, face);
    const QByteArray dump = qgetenv("GLYPHORY_PIXELS_DUMP");
    if (!dump.isEmpty())
        ToQImage(bitmap).save(QDir(QString::fromLocal8Bit(dump)).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    return Drawn {pixels.result().toHex().left(16).toStdString(), layout.result().toHex().left(16).toStdString()};
}

// A memory context drawing into a white bitmap of its own.
struct Target {
    CDC dc;
    CBitmap bitmap;
    Target(int w, int h, int bitsPixel)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(w, h, 1, UINT(bitsPixel), nullptr);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
    }
};

// The view's paint into a client area of w x h pixels: the canvas fitted to it and multiplied by
// the zoom (above 1.0 the face in the canvas margin, scrolled to the canvas' middle; else
// centred), white fill, grid, face, date window.
Drawn PaintView(const char* name, double zoom, BOOL lines, BOOL labels, int units)
{
    Flags flags(0, 0, 0, units);
    std::unique_ptr<CStamper> face = EveryLayoutFace();
    const int w = 800, h = 500;
    Target target(w, h, 32);
    CDC& mem = target.dc;
    const double fit = std::min(double(w) / face->m_nCanvasWidth, double(h) / face->m_nCanvasHeight);
    mem.SetMapMode(MM_ANISOTROPIC);
    mem.SetViewportExt(10000, 10000);
    const int d = int(10000 / fit / zoom);
    mem.SetWindowExt(d, d);
    SIZE offset;
    POINT scroll {0, 0};
    if (zoom > 1.0) {
        offset = SIZE {(face->m_nCanvasWidth - face->m_nWidth) / 2, (face->m_nCanvasHeight - face->m_nHeight) / 2};
        SIZE canvas {face->m_nCanvasWidth, face->m_nCanvasHeight};
        mem.LPtoDP(&canvas);
        scroll = POINT {(canvas.cx - w) / 2, (canvas.cy - h) / 2};
    } else {
        SIZE client {w, h};
        mem.DPtoLP(&client);
        offset = SIZE {(client.cx - face->m_nWidth) / 2, (client.cy - face->m_nHeight) / 2};
    }
    mem.LPtoDP(&offset);
    mem.SetViewportOrg(offset.cx - scroll.x, offset.cy - scroll.y);
    face->DrawGrid(&mem, lines, labels);
    face->Draw(&mem);
    face->DrawDateArea(&mem);
    // A second paint lays the text out again from what the first one left.
    face->Draw(&mem);
    return Digest(target.bitmap, *face, name);
}

// The 600-dpi 1-bit raster of one output pass, as the die and label renderers draw it.
Drawn RenderRaster(const char* name, int pass, int label)
{
    Flags flags(1, pass, label, 0);
    std::unique_ptr<CStamper> face = EveryLayoutFace();
    Target target(1276, 804, 1);
    CDC& mem = target.dc;
    mem.SetMapMode(MM_ANISOTROPIC);
    mem.SetWindowExt(42333, 42333);
    mem.SetViewportExt(10000, 10000);
    face->Draw(&mem);
    face->DrawDateArea(&mem);
    return Digest(target.bitmap, *face, name);
}

// The fonts the faces are drawn in and the Qt that reads them.
QByteArray FontsDigest()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(qVersion()));
    const QString families[] = {gdi::MapFaceName(QStringLiteral("Arial")), gdi::MapFaceName(QStringLiteral("Times New Roman")),
        gdi::MapFaceName(QStringLiteral("Courier New")), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Arabic"),
        QStringLiteral("Loma")};
    for (const QString& family : families)
        for (bool bold : {false, true})
            for (bool italic : {false, true}) {
                const gdi::FontFace* face = gdi::FontFace::Resolve(family, bold, italic);
                hash.addData(face->family.toUtf8());
                hash.addData(face->Raw().fontTable("head"));
            }
    return hash.result().toHex().left(16);
}

struct Expected {
    const char* name;
    const char* pixels;
    const char* layout;
};

// Recorded with these fonts and Qt.
constexpr const char* kFontsDigest = "7eaa81aab2c620d1";
constexpr Expected kExpected[] = {
    {"screen-25", "6a8e414acc93e4f6", "f809e7882c29da30"},
    {"screen-100", "9f1976f53633cded", "1b55217a01a750ca"},
    {"screen-400", "2a61bdd723958987", "e1098e4658f4c592"},
    {"die-pass0", "3a5cd706f16e0218", "4d73243414dded3b"},
    {"die-pass1", "5684684365070cb1", "37a4f02905249c6a"},
    {"label-pass0", "8c76c984af32b00b", "4d73243414dded3b"},
};

TEST(FacePixels, ScreenAndOutputDrawingsKeepEveryPixel)
{
    const QByteArray fonts = FontsDigest();
    ASSERT_EQ(fonts, kFontsDigest) << "the fonts or Qt differ from those the digests were recorded with";
    const Drawn drawn[] = {
        PaintView("screen-25", 0.25, FALSE, FALSE, 1),
        PaintView("screen-100", 1.0, TRUE, TRUE, 1),
        PaintView("screen-400", 4.0, TRUE, TRUE, 2),
        RenderRaster("die-pass0", 0, 0),
        RenderRaster("die-pass1", 1, 0),
        RenderRaster("label-pass0", 0, 1),
    };
    for (size_t i = 0; i < std::size(kExpected); ++i) {
        EXPECT_EQ(drawn[i].pixels, kExpected[i].pixels) << kExpected[i].name << " pixels";
        EXPECT_EQ(drawn[i].layout, kExpected[i].layout) << kExpected[i].name << " layout";
    }
}

// What a character of a face measures and what its drawing font is, through the item and the
// context.
struct Measured {
    SIZE extent, drawn;
    LONG ascent;
    bool operator==(const Measured&) const = default;
};

Measured Measure(const QString& face)
{
    CItem item;
    CChar c;
    c.m_nCode = u'W';
    c.m_strFace = face;
    c.m_dSize = 12;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(26458, 26458);
    dc.SetViewportExt(10000, 10000);
    CItem::CharFontScope font(&dc, item, &c);
    return Measured {item.GetCharExtent(&dc, &c), dc.GetTextExtent(QStringLiteral("W")), font.Metrics().tmAscent};
}

TEST(FacePixels, MeasuringFollowsPrivateFontsComingAndGoing)
{
    QDirIterator files(QStringLiteral("/usr/share/fonts"), {QStringLiteral("Purisa.ttf")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext()) << "Purisa.ttf (fonts-thai-tlwg) is not installed: run tools/setup.sh";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QFscript-R.ttf"));
    ASSERT_TRUE(QFile::copy(files.next(), path));
    const Measured fallback = Measure(QStringLiteral("DejaVu Sans")), purisa = Measure(QStringLiteral("Purisa"));
    ASSERT_NE(fallback, purisa);
    EXPECT_EQ(Measure(QStringLiteral("QFscript-R")), fallback);
    ASSERT_GE(AddFontResourceEx(path, FR_PRIVATE, nullptr), 1);
    EXPECT_EQ(Measure(QStringLiteral("QFscript-R")), purisa);
    ASSERT_TRUE(RemoveFontResourceEx(path, FR_PRIVATE, nullptr));
    EXPECT_EQ(Measure(QStringLiteral("QFscript-R")), fallback);
}

// A grey image's screen pixels at a zoom, in a fresh context.
QByteArray GreyOnScreen(const CItem& item, double zoom)
{
    Target target(400, 300, 32);
    target.dc.SetMapMode(MM_ANISOTROPIC);
    target.dc.SetWindowExt(int(26458 / zoom), int(26458 / zoom));
    target.dc.SetViewportExt(10000, 10000);
    item.DrawImage(&target.dc);
    return QByteArray(reinterpret_cast<const char*>(target.bitmap.Bits()), qsizetype(target.bitmap.ByteCount()));
}

TEST(FacePixels, GreyImagesOnScreenFollowTheirBitsAndSize)
{
    std::unique_ptr<CItem> item(MakeImageItem(40, 30, true));
    item->m_rect = RECT {0, 0, 1000, 750};
    const QByteArray half = GreyOnScreen(*item, 0.5), whole = GreyOnScreen(*item, 1.0);
    EXPECT_EQ(GreyOnScreen(*item, 0.5), half);
    // Changed in place, the picture shows the new bits, as a copy of them does.
    for (int i = 0; i < item->m_nImageBytes; ++i)
        item->m_pImageBits[i] = i % 4 == 3 ? 0 : BYTE(255 - item->m_pImageBits[i]);
    const QByteArray changed = GreyOnScreen(*item, 1.0);
    EXPECT_NE(changed, whole);
    CItem copy;
    CopyItem(*item, copy);
    EXPECT_EQ(GreyOnScreen(copy, 1.0), changed);
}

// A 1-bit image's screen pixels (400 x 300) with the face's origin at origin pixels.
QImage OneBitOnScreen(const CItem& item, POINT origin)
{
    Target target(400, 300, 32);
    target.dc.SetMapMode(MM_ANISOTROPIC);
    target.dc.SetWindowExt(26458, 26458);
    target.dc.SetViewportExt(10000, 10000);
    target.dc.SetViewportOrg(origin);
    item.DrawImage(&target.dc);
    return ToQImage(target.bitmap);
}

TEST(FacePixels, OneBitImagesOnScreenFollowTheirBitsColoursAndPlace)
{
    // 64 x 48 pixels shrunk onto about 57 x 43 screen pixels: the halftone stretch mixes them.
    std::unique_ptr<CItem> item(MakeImageItem(64, 48, false));
    item->m_rect = RECT {0, 0, 1500, 1125};
    const QImage plain = OneBitOnScreen(*item, {0, 0});
    // Shifted up and left, the same pixels show shifted.
    const QImage shifted = OneBitOnScreen(*item, {-20, -10});
    int differ = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x)
            differ += shifted.pixel(x, y) != plain.pixel(x + 20, y + 10);
    EXPECT_EQ(differ, 0);
    // Selected, its black dots are red.
    item->m_bSelected = 1;
    const QImage selected = OneBitOnScreen(*item, {0, 0});
    int red = 0, black = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 70; ++x) {
            red += selected.pixel(x, y) == qRgb(255, 0, 0);
            black += plain.pixel(x, y) == qRgb(0, 0, 0);
        }
    EXPECT_GT(black, 0);
    EXPECT_EQ(red, black);
    // Changed in place, the picture shows the new bits, as a copy of them does.
    item->m_bSelected = 0;
    for (int i = 0; i < item->m_nImageBytes; ++i)
        item->m_pImageBits[i] = BYTE(~item->m_pImageBits[i]);
    const QImage inverted = OneBitOnScreen(*item, {0, 0});
    CItem copy;
    CopyItem(*item, copy);
    const QImage fresh = OneBitOnScreen(copy, {0, 0});
    EXPECT_NE(inverted, plain);
    EXPECT_EQ(inverted, fresh);
}

}  // namespace
