// The whole output road of a set of faces (render, thicken, grade, merge; die and label) held to
// fixed hashes of every file it writes, so that a change in any step that alters one dot shows.
// The faces hold every item kind, curved text both ways, 1-bit and grey pictures, and each
// edition's largest and smallest model. Text draws with the installed Liberation fonts.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include "RasterFixtures.h"
#include "output/Convert.h"
#include "tests/support/TestSupport.h"

namespace {

struct FaceSpec {
    const char* name;
    int edition;
    const char* model;
    int width, height;  // face, 0.01 mm
    int printQNum;
    bool maskOutside;
};

CChar* Letter(char16_t code, double size, bool bold = false, bool italic = false)
{
    auto* c = new CChar;
    c->m_nCode = code;
    c->m_strFace = QStringLiteral("Liberation Sans");
    c->m_dSize = c->m_dLeading = size;
    c->m_bBold = bold;
    c->m_bItalic = italic;
    return c;
}

CItem* Text(const QString& text, RECT rect, double size, int align, bool reversed = false)
{
    auto* item = new CItem;
    item->m_nKind = kItemText;
    item->m_rect = rect;
    item->m_bFill = reversed;
    item->m_chars.AddTail(Letter(0, size));
    for (int i = 0; i < text.size(); ++i) {
        CChar* c = Letter(text[i].unicode(), size, i % 5 == 1, i % 7 == 3);
        c->m_nAlign = align;
        item->m_chars.AddTail(c);
    }
    return item;
}

CItem* Curved(const QString& text, RECT rect, double size, int mode, int side)
{
    auto* item = new CItem;
    item->m_nKind = kItemCurvedText;
    item->m_rect = rect;
    item->m_nMode = mode;
    item->m_nArcDir = side;
    item->m_dStartAngle = mode ? 200.0 : 20.0;
    item->m_dEndAngle = mode ? 340.0 : 160.0;
    item->m_chars.AddTail(Letter(0, size));
    for (QChar ch : text)
        item->m_chars.AddTail(Letter(ch.unicode(), size));
    return item;
}

CItem* Shape(int kind, RECT rect, double thickness, int reversed = 0, bool fill = false, int penStyle = 1)
{
    auto* item = new CItem;
    item->m_nKind = kind;
    item->m_rect = rect;
    item->m_dThickness = thickness;
    item->m_nMode = reversed;
    item->m_bFill = fill;
    item->m_nPenStyle = penStyle;
    return item;
}

// A grey picture with a diagonal ramp and a dark spot, so every halftone level is met.
CItem* GreyRamp(RECT rect, int w, int h)
{
    CItem* item = NewGreyImageItem(rect, w, h);
    BYTE* bits = item->m_pImageBits;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            BYTE* p = bits + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
            const int grey = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < 9 ? 0 : (x * 255) / (w - 1);
            p[0] = BYTE(grey);
            p[1] = BYTE(std::min(255, grey + y));
            p[2] = BYTE(std::max(0, grey - y));
        }
    return item;
}

// The face's items laid out over its own size, positions in thousandths of it.
std::unique_ptr<CGlyphoryDoc> RoadFace(const FaceSpec& spec)
{
    auto doc = FaceDocument(spec.model, spec.width, spec.height);
    doc->m_bMaskOutsideFace = spec.maskOutside ? 1 : 0;
    CStamper& face = *doc->m_pStamper;
    const int w = spec.width, h = spec.height;
    auto at = [&](int fx0, int fy0, int fx1, int fy1) {
        return RECT {LONG(w * fx0 / 1000), LONG(h * fy0 / 1000), LONG(w * fx1 / 1000), LONG(h * fy1 / 1000)};
    };
    const double big = std::max(6.0, std::min(w, h) / 100.0 * 0.9), small = std::max(6.0, big * 0.5);
    face.m_nBorder = face.IsRoundModel() ? 1 : 2;
    face.m_dBorderLine = 0.3;
    face.m_dBorderWidth = w / 100.0 - 1.0;
    face.m_dBorderHeight = h / 100.0 - 1.0;
    face.m_dBorderRadiusX = 1.5;
    face.m_dBorderRadiusY = 1.0;

    face.m_items.AddTail(Text(QStringLiteral("Quarnefold 0123\rHarbour Road"), at(80, 80, 920, 450), small, 2));
        face.m_items.AddTail(Curved(QStringLiteral("AROUND THE TOP"), at(60, 60, 940, 940), small, 0, 1));
    face.m_items.AddTail(Curved(QStringLiteral("and back below"), at(120, 120, 880, 880), small, 1, 2));
    face.m_items.AddTail(Shape(kItemLine, at(50, 620, 950, 620), 0.042));   // one dot
    face.m_items.AddTail(Shape(kItemLine, at(50, 660, 950, 700), 0.09));    // two dots, slanted
    face.m_items.AddTail(Shape(kItemLine, at(500, 50, 500, 950), 0.13, 0, false, 2));  // dashed
    CItem* rounded = Shape(kItemRectangle, at(620, 460, 950, 600), 0.2, 0, true);
    rounded->m_dRadiusX = rounded->m_dRadiusY = 0.5;
    face.m_items.AddTail(rounded);
    face.m_items.AddTail(Text(QStringLiteral("REVERSED"), at(630, 470, 940, 590), small, 1, true));
    face.m_items.AddTail(Shape(kItemRectangle, at(650, 480, 920, 580), 0.1, 1));  // cut in pass 1
    face.m_items.AddTail(Shape(kItemEllipse, at(60, 720, 300, 950), 0.15));
    face.m_items.AddTail(Shape(kItemEllipse, at(100, 760, 260, 910), 0.1, 1, true));
    CItem* arc = Shape(kItemEllipse, at(320, 720, 480, 950), 0.12);
    arc->m_dStartAngle = 30;
    arc->m_dEndAngle = 250;
    face.m_items.AddTail(arc);
    face.m_items.AddTail(GreyRamp(at(520, 720, 760, 950), 37, 23));
    // A 1-bit picture of diagonal stripes and single dots, dot for dot at 600 dpi.
    std::vector<std::string> rows(60, std::string(90, '.'));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 90; ++x)
            if ((x + y) % 9 < 2 || (x % 11 == 0 && y % 7 == 0) || (y > 40 && x > 70))
                rows[std::size_t(y)][std::size_t(x)] = '#';
    AddPicture(face, rows, w * 780 / 1000, h * 720 / 1000);
    return doc;
}

std::string FileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "missing";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().left(16).toStdString();
}

class DieRoadIdentityTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EditionScope::Use(kEditionStandard);
        PurpleInk = 0;
    }

    // The die road of the print command: both passes rendered, graded and merged by AND.
    std::vector<std::string> DieRoad(CGlyphoryDoc& doc)
    {
        const QString first = folder.File("Thermal.tmp"), second = folder.File("Thermal2.tmp");
        std::vector<std::string> hashes;
        EXPECT_TRUE(doc.RenderDieTiff(first, 600, 0));
        EXPECT_TRUE(doc.RenderDieTiff(second, 600, 1));
        hashes.push_back(FileHash(first));
        hashes.push_back(FileHash(second));
        PurpleInk = 0;
        CConvert convert;
        EXPECT_TRUE(convert.Convert(first, FALSE, FALSE));
        EXPECT_TRUE(convert.Convert(second, TRUE, FALSE));
        hashes.push_back(FileHash(first));
        hashes.push_back(FileHash(second));
        CTiff tiff;
        EXPECT_TRUE(tiff.MergeTiffAnd(first, second));
        hashes.push_back(FileHash(first));
        return hashes;
    }

    // The label road: both passes for ordinary and purple ink, graded and merged by XOR.
    std::vector<std::string> LabelRoad(CGlyphoryDoc& doc)
    {
        const QString first = folder.File("Thermal.tmp"), second = folder.File("Thermal2.tmp");
        const QString purpleFirst = folder.File("Thermal.tmp2"), purpleSecond = folder.File("Thermal2.tmp2");
        std::vector<std::string> hashes;
        EXPECT_TRUE(doc.RenderLabelTiff(first, 600, 0));
        EXPECT_TRUE(doc.RenderLabelTiff(second, 600, 1));
        EXPECT_TRUE(doc.RenderLabelTiff(purpleFirst, 600, 0));
        EXPECT_TRUE(doc.RenderLabelTiff(purpleSecond, 600, 1));
        hashes.push_back(FileHash(first));
        hashes.push_back(FileHash(second));
        CConvert convert;
        convert.m_nMode = 1;
        PurpleInk = 0;
        EXPECT_TRUE(convert.Convert(first, FALSE, FALSE));
        EXPECT_TRUE(convert.Convert(second, TRUE, FALSE));
        PurpleInk = 1;
        EXPECT_TRUE(convert.Convert(purpleFirst, FALSE, FALSE));
        EXPECT_TRUE(convert.Convert(purpleSecond, TRUE, FALSE));
        PurpleInk = 0;
        CTiff tiff;
        EXPECT_TRUE(tiff.MergeTiffXor(first, second));
        EXPECT_TRUE(tiff.MergeTiffXor(purpleFirst, purpleSecond));
        hashes.push_back(FileHash(first));
        hashes.push_back(FileHash(purpleFirst));
        return hashes;
    }

    TempProgramFolder folder;
};

std::string Joined(const std::vector<std::string>& hashes)
{
    std::string all;
    for (const std::string& h : hashes)
        all += (all.empty() ? "" : " ") + h;
    return all;
}

// Hashes: die pass 0, pass 1 (1-bit), both graded, the merged job; label pass 0 and pass 1
// (1-bit), the merged ordinary and purple jobs.
TEST_F(DieRoadIdentityTest, EveryFileOfTheRoadKeepsItsBytes)
{
    struct Case {
        FaceSpec face;
        const char* die;
        const char* label;  // null: the model has no label
    } cases[] = {
        {{"largest standard, turned", kEditionStandard, "M74", 7800, 2800, 0, false},
         "51785f152f9cc1e9 7f3ccaa9748e7bf3 e89e5650e35d62f6 2dd509782c42d2b5 7037b3adde3849c9",
         "5cd342140f01926b 9258662fd338e081 c0b7039baa58d17b 33f0c08673b6ff2b"},
        {{"smallest standard, round", kEditionStandard, "MV61", 900, 900, 0, false},
         "38c035f87d3e004b befdd983fa2ce23e 06408a94ba05c718 3036b36dac8ffd87 7faff3c108b1df09",
         nullptr},
        {{"largest LV, portrait, code", kEditionLV, "M77", 4000, 10000, 1, false},
         "bff69d5a6a8037d0 2ef0b6f0879ed0b3 8ff2e36f72e7b308 0b7310854b741983 1cab59e3c3b30c0c",
         "2cd154e22421420f d230566a4089a022 ea82159d202f1141 cfb72938dbf4ee6c"},
        {{"smallest LV, masked, code", kEditionLV, "M60", 4000, 1100, 1, true},
         "643b99687a49e595 cbfd57416de22131 87a3e6930f352c29 31a467e3d81bd8c6 80bc3cfe19ee3d86",
         "3f38cf52de7131ae 75475cfdafdaf449 da698156b5f085a6 710458f9546f9aaa"},
        {{"largest PVN, portrait", kEditionPVN, "M74", 2800, 7800, 0, false},
         "87673639c01518ea 54b30730e8b956c6 8afac10364740b6a 2a08b77e127901a8 4739a16b0d3e9744",
         "75198ce724af604d 644dae9465417e85 a7a7f64447889257 ce32dc5e47cdd383"},
        {{"smallest PVN, round, narrower face", kEditionPVN, "MV61", 850, 900, 1, false},
         "b20255a9afb47dec dbdc119647c8dfb2 c246ea95149b46b0 748bb1b7511194c6 59b166f5afd81f59",
         nullptr},
        {{"date window, code and marks", kEditionStandard, "M32", 5400, 3400, 1, false},
         "565311cf58f1b825 99abc751e16f9d10 7248637fd955329d 60738fa196c9ece3 d8ddeb13e13d5e20",
         "3e1101a6b352d50c 7c6e2f28c3d0657d 60841ce86459ff00 ae405f0a0ec8c89b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face.name);
        EditionScope::Use(c.face.edition);
        PrintQNumScope code(c.face.printQNum);
        auto doc = RoadFace(c.face);
        EXPECT_EQ(Joined(DieRoad(*doc)), std::string(c.die));
        if (c.label) {
            EXPECT_EQ(Joined(LabelRoad(*doc)), std::string(c.label));
        }
    }
}

// The dot-check strip: rendered, graded as a label strip, not merged.
TEST_F(DieRoadIdentityTest, DotCheckStripKeepsItsBytes)
{
    auto doc = RoadFace({"dot check", kEditionStandard, "M60", 4000, 1100, 0, false});
    const QString path = folder.File("Thermal.tmp");
    ASSERT_TRUE(doc->RenderDotCheckTiff(path));
    const std::string rendered = FileHash(path);
    CConvert convert;
    convert.m_nMode = 1;
    ASSERT_TRUE(convert.Convert(path, FALSE, TRUE));
    EXPECT_EQ(rendered + " " + FileHash(path), std::string("116b2a3d3f0fbe7f 5f886676f894e2a1"));
}

}  // namespace
