// The die raster, the dot-check strip and the exported face, read back from their files. Pictures
// at 600 dpi map dot for dot onto the raster, so their pixels are checked exactly; text only by
// where its ink lies.
#include <gtest/gtest.h>

#include "RasterFixtures.h"
#include "model/FaceBitmaps.h"
#include "output/FaceRaster.h"
#include "tests/support/TestSupport.h"

namespace {

class FaceRasterTest : public ::testing::Test {
protected:
    void SetUp() override { EditionScope::Use(kEditionStandard); }
    void TearDown() override { EditionScope::Use(kEditionStandard); }

    // The die of doc for pass, read back; null when nothing was written.
    std::unique_ptr<CBitmap> Die(CGlyphoryDoc& doc, int pass)
    {
        return Rendered(folder.File("die.tif"),
                        [&](const QString& path) { return doc.RenderDieTiff(path, 600, pass); });
    }

    // An M60 face with a 20 x 12 black picture at its origin, drawn at (60, 57) of the die, and a
    // black grey image over [532, 769) x [104, 246).
    static std::unique_ptr<CGlyphoryDoc> PictureFace()
    {
        auto doc = FaceDocument("M60", 4000, 1100);
        AddPicture(*doc->m_pStamper, Block(20, 12));
        AddGreyPicture(*doc->m_pStamper, RECT {2000, 200, 3000, 800}, 0);
        return doc;
    }

    TempProgramFolder folder;
};

TEST_F(FaceRasterTest, DieSizeOrientationAndMarginsFollowTheModel)
{
    struct Case {
        int edition;
        const char* model;
        int width, height;              // face, 0.01 mm
        int fileWidth, fileHeight;      // with the margins
        int faceW, faceH, dieW, dieH;   // the globals afterwards
        int topBlack, bottomBlack;      // margin rows
    } cases[] = {
        {kEditionStandard, "M60", 4000, 1100, 1064, 610, 944, 259, 1064, 374, 0, 236},
        {kEditionStandard, "M60", 1100, 4000, 1064, 610, 944, 259, 1064, 374, 0, 236},  // turned
        {kEditionStandard, "M64", 6000, 1400, 440, 1654, 330, 1417, 440, 1513, 0, 141},  // portrait die
        {kEditionStandard, "M54", 2500, 1100, 708, 562, 590, 259, 708, 374, 0, 188},
        {kEditionStandard, "MW91", 4600, 950, 1204, 582, 1086, 224, 1204, 346, 0, 236},
        {kEditionStandard, "M82", 1400, 1400, 446, 587, 330, 330, 446, 446, 0, 141},  // square: as portrait
        {kEditionStandard, "MV70", 1800, 1800, 544, 2364, 425, 425, 544, 544, 1702, 118},  // always turned
        {kEditionLV, "M77", 10000, 4000, 1086, 2484, 944, 2362, 1086, 2484, 0, 0},  // no bottom margin
    };
    for (const Case& c : cases) {
        EditionScope::Use(c.edition);
        auto doc = FaceDocument(c.model, c.width, c.height);
        DieModelCode.clear();
        std::unique_ptr<CBitmap> die = Die(*doc, 0);
        ASSERT_TRUE(die) << c.model;
        EXPECT_EQ(die->Width(), c.fileWidth) << c.model << " " << c.width;
        EXPECT_EQ(die->Height(), c.fileHeight) << c.model << " " << c.width;
        EXPECT_EQ((std::array<int, 4> {DieFaceWidthDots, DieFaceHeightDots, DieBitmapWidth, DieBitmapHeight}),
                  (std::array<int, 4> {c.faceW, c.faceH, c.dieW, c.dieH}))
            << c.model << " " << c.width;
        EXPECT_EQ(DieModelCode, QString::fromLatin1(c.model));
        const int w = die->Width(), h = die->Height();
        EXPECT_EQ(CountBlack(*die, 0, 0, w, c.topBlack), w * c.topBlack) << c.model;
        EXPECT_EQ(CountBlack(*die, 0, h - c.bottomBlack, w, h), w * c.bottomBlack) << c.model;
        // The rows between are the face's own: white for a rectangular model without items.
        if (!IsRoundModel(QString::fromLatin1(c.model))) {
            EXPECT_EQ(CountBlack(*die, 0, c.topBlack, w, h - c.bottomBlack), 0) << c.model;
        }
    }
}

TEST_F(FaceRasterTest, ModelsInNoTableWriteNothing)
{
    for (const char* model : {"M77", "DotCheck", ""}) {
        auto doc = FaceDocument(model, 4000, 1100);
        DieBitmapWidth = -1;
        EXPECT_FALSE(Die(*doc, 0)) << model;
        EXPECT_EQ(DieBitmapWidth, -1) << model;
        EXPECT_FALSE(doc->RenderFaceTiff(folder.File("face.tif"), 600)) << model;
        EXPECT_FALSE(QFile::exists(folder.File("face.tif")));
    }
}

TEST_F(FaceRasterTest, PassZeroDrawsTheFacePassOneOnlyItsSecondPassItems)
{
    // M60: 1064 x 374, the face of 944 x 259 dots at (60, 57).
    auto doc = PictureFace();
    CStamper& face = *doc->m_pStamper;
    CItem* text = AddItem(face, kItemText, RECT {200, 500, 1800, 1000}, false);
    for (char16_t code : {u'H', u'I'}) {
        auto* c = new CChar;
        c->m_nCode = code;
        c->m_strFace = QStringLiteral("Liberation Sans");
        c->m_dSize = c->m_dLeading = 12.0;
        text->m_chars.AddTail(c);
    }
    const RECT textDots {60 + 47, 57 + 118, 60 + 425, 57 + 236};

    std::unique_ptr<CBitmap> first = Die(*doc, 0);
    std::unique_ptr<CBitmap> second = Die(*doc, 1);
    ASSERT_TRUE(first && second);
    // The picture, one row longer by the dilation; nothing of the grey image.
    EXPECT_EQ(BlackBounds(*first, 0, 0, 100, 100), (RECT {60, 57, 80, 70}));
    EXPECT_EQ(CountBlack(*first, 60, 57, 80, 70), 20 * 13);
    EXPECT_EQ(CountBlack(*first, 500, 90, 800, 260), 0);
    // The text: ink inside its box only.
    const RECT ink = BlackBounds(*first, 100, 100, 500, 374);
    EXPECT_GT(ink.right, ink.left);
    EXPECT_GE(ink.left, textDots.left);
    EXPECT_LE(ink.right, textDots.right);
    EXPECT_GE(ink.top, textDots.top);
    EXPECT_LE(ink.bottom, textDots.bottom + 1);
    // Pass 1: the grey image halftoned in its rectangle, neither picture nor text.
    EXPECT_EQ(BlackBounds(*second, 0, 0, 1064, 374), (RECT {532, 104, 769, 246}));
    EXPECT_GT(CountBlack(*second, 532, 104, 769, 246), (769 - 532) * (246 - 104) * 9 / 10);
}

TEST_F(FaceRasterTest, PassZeroIsDilatedAndThickened)
{
    // A one-dot line across and one down, at (60, 57) and (560, 57) of the M60 die.
    auto doc = FaceDocument("M60", 4000, 1100);
    AddPicture(*doc->m_pStamper, Block(40, 1));
    AddPicture(*doc->m_pStamper, Block(1, 40), 2117);  // 500 dots to the right
    std::unique_ptr<CBitmap> first = Die(*doc, 0);
    std::unique_ptr<CBitmap> second = Die(*doc, 1);
    ASSERT_TRUE(first && second);
    // Down by the dilation, then a row above, below and above: four rows.
    EXPECT_EQ(BlackBounds(*first, 0, 0, 300, 374), (RECT {60, 56, 100, 60}));
    EXPECT_EQ(CountBlack(*first, 60, 56, 100, 60), 40 * 4);
    // One row longer, then a column left, right and left: four columns.
    EXPECT_EQ(BlackBounds(*first, 400, 0, 800, 374), (RECT {558, 57, 562, 98}));
    EXPECT_EQ(CountBlack(*first, 558, 57, 562, 98), 4 * 41);
    EXPECT_EQ(CountBlack(*second, 0, 0, 1064, 374), 0);
}

TEST_F(FaceRasterTest, PortraitFaceIsTurnedClockwise)
{
    // Drawn 374 x 1064 with the face at (57, 60), then turned: the face's top-left corner goes to
    // the top-right.
    auto doc = FaceDocument("M60", 1100, 4000);
    AddPicture(*doc->m_pStamper, Block(20, 12));
    std::unique_ptr<CBitmap> first = Die(*doc, 0);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->Width(), 1064);
    // Unturned [57, 77) x [60, 72): turned x = 1064 - 1 - y, y = x; then dilated down.
    EXPECT_EQ(BlackBounds(*first, 0, 0, 1064, 374), (RECT {992, 57, 1004, 78}));
}

TEST_F(FaceRasterTest, RoundModelsOfTheListAreAlwaysTurned)
{
    // Square dies, so only the drawing shows the turn: a block at the top centre of the face goes
    // to the right of the centre, at mid-height. M82, round but not listed, keeps it on top.
    struct Case {
        const char* model;
        int size;  // the face's side, 0.01 mm
        bool turned;
    } cases[] = {
        {"MV61", 900, true}, {"MV66", 1400, true}, {"MV70", 1800, true},
        {"MV80", 2800, true}, {"MW82", 1300, true}, {"M82", 1400, false},
    };
    for (const Case& c : cases) {
        auto doc = FaceDocument(c.model, c.size, c.size);
        AddPicture(*doc->m_pStamper, Block(12, 12), c.size / 2 - 25, c.size / 4 - 25);
        std::unique_ptr<CBitmap> die = Die(*doc, 0);
        ASSERT_TRUE(die) << c.model;
        const int n = DieBitmapWidth, top = DieTopMarginRows(QString::fromLatin1(c.model));
        ASSERT_EQ(n, DieBitmapHeight) << c.model;
        // The middle square of the die lies inside its ellipse: white but for the block.
        const RECT block = BlackBounds(*die, n / 4, top + n / 4, 3 * n / 4, top + 3 * n / 4);
        ASSERT_GE(block.right - block.left, 12) << c.model;  // thickened by a few dots
        ASSERT_LE(block.right - block.left, 16) << c.model;
        const int x = (block.left + block.right) / 2 - n / 2, y = (block.top + block.bottom) / 2 - top - n / 2;
        const int quarter = DieFaceWidthDots / 4;
        if (c.turned) {
            EXPECT_NEAR(x, quarter, 3) << c.model;
            EXPECT_NEAR(y, 0, 3) << c.model;
        } else {
            EXPECT_NEAR(x, 0, 3) << c.model;
            EXPECT_NEAR(y, -quarter, 3) << c.model;
        }
    }
}

TEST_F(FaceRasterTest, RoundDieIsBlackOutsideTheEllipse)
{
    auto doc = FaceDocument("M82", 1400, 1400);
    // A picture over the whole face's square: only its inscribed disc shows.
    AddPicture(*doc->m_pStamper, Block(331, 331));
    std::unique_ptr<CBitmap> empty = Die(*FaceDocument("M82", 1400, 1400), 1);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(IsBlack(*empty, 0, 0));
    EXPECT_TRUE(IsBlack(*empty, 445, 445));
    EXPECT_FALSE(IsBlack(*empty, 223, 223));
    EXPECT_FALSE(IsBlack(*empty, 1, 223));  // the ellipse reaches the sides
    std::unique_ptr<CBitmap> first = Die(*doc, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(IsBlack(*first, 223, 223));
    EXPECT_TRUE(IsBlack(*first, 223, 70));
    // The face's disc of 331 dots at (58, 58) clips the picture: white inside the die's
    // ellipse but outside the face's.
    EXPECT_FALSE(IsBlack(*first, 100, 100));
}

TEST_F(FaceRasterTest, ShiftPresetIsMaskedOutsideTheFace)
{
    EditionScope lv(kEditionLV);
    CGlyphoryDoc doc;
    doc.InitPresetFace();
    ASSERT_EQ(doc.m_bMaskOutsideFace, 1);
    // Pass 1 draws nothing of the 1-bit picture. The face [61, 2423) x [71, 1016) of the 2484 x
    // 1086 bitmap is white, then turned to x in [70, 1015), y in [61, 2423).
    std::unique_ptr<CBitmap> masked = Die(doc, 1);
    ASSERT_TRUE(masked);
    ASSERT_EQ(masked->Width(), 1086);
    ASSERT_EQ(masked->Height(), 2484);
    EXPECT_EQ(CountBlack(*masked, 70, 61, 1015, 2423), 0);
    EXPECT_EQ(CountBlack(*masked, 0, 0, 1086, 2484), 1086 * 2484 - (1015 - 70) * (2423 - 61));
    doc.m_bMaskOutsideFace = 0;
    std::unique_ptr<CBitmap> plain = Die(doc, 1);
    ASSERT_TRUE(plain);
    EXPECT_EQ(CountBlack(*plain, 0, 0, 1086, 2484), 0);
}

TEST_F(FaceRasterTest, DotCheckStripAndExportedFace)
{
    CGlyphoryDoc check;
    check.InitDotCheckFace();
    const QString strip = folder.File("check.tif");
    ASSERT_TRUE(check.RenderDotCheckTiff(strip));
    std::unique_ptr<CBitmap> raster = LoadRaster(strip);
    ASSERT_TRUE(raster);
    EXPECT_EQ(raster->Width(), 1344);
    EXPECT_EQ(raster->Height(), 568);
    EXPECT_EQ(CountBlack(*raster, 0, 0, 1344, 118), 0);
    std::unique_ptr<CBitmap> pattern = LoadFaceBitmap(kBitmapDotCheck);
    ASSERT_TRUE(pattern);
    std::unique_ptr<CBitmap> drawn = CTiff::CropMono(*raster, 0, 118, 1344, 568);
    EXPECT_EQ(RowsOf(*drawn), RowsOf(*pattern));

    // The export: both passes, the date window, no dilation, margin or turn.
    auto doc = PictureFace();
    const QString path = folder.File("face.tif");
    ASSERT_TRUE(doc->RenderFaceTiff(path, 600));
    std::unique_ptr<CBitmap> face = LoadRaster(path);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->Width(), 1064);
    EXPECT_EQ(face->Height(), 374);
    EXPECT_EQ(BlackBounds(*face, 0, 0, 100, 100), (RECT {60, 57, 80, 69}));
    EXPECT_EQ(BlackBounds(*face, 500, 90, 800, 260), (RECT {532, 104, 769, 246}));
}

TEST_F(FaceRasterTest, DateWindowOfM32IsWhiteWithABlackBox)
{
    // M32 (orientation 2): 1394 x 920 drawn, turned to 920 x 1394. A black picture over the whole
    // face shows the 30 x 16 mm window white and the 23 x 9 mm box in it black.
    auto doc = FaceDocument("M32", 5400, 3400);
    AddPicture(*doc->m_pStamper, Block(1276, 804));
    std::unique_ptr<CBitmap> die = Die(*doc, 0);
    ASSERT_TRUE(die);
    ASSERT_EQ(die->Width(), 920);
    // Unturned centre (697, 460): the window's white ring lies between the box and the window's
    // edge, 3.5 mm (about 83 dots) beside the box.
    EXPECT_TRUE(IsBlack(*die, 920 - 1 - 460, 697));          // inside the box
    EXPECT_FALSE(IsBlack(*die, 920 - 1 - 460, 697 - 300));   // between box and window edge
    EXPECT_TRUE(IsBlack(*die, 920 - 1 - 460, 697 - 400));    // outside the window
}

TEST_F(FaceRasterTest, DamagedFaceSizesDrawWithoutOverflow)
{
    // A document that reads cleanly with a face width of -2^31: every raster is written at the
    // model's size, the face lying far outside it.
    CGlyphoryDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(QStringLiteral(GLYPHORY_SOURCE_DIR "/tests/fuzz/corpus/glf/m32-width-int-min.glf")));
    ASSERT_EQ(doc.m_pStamper->m_nWidth, INT32_MIN);
    std::unique_ptr<CBitmap> die = Die(doc, 0);
    ASSERT_TRUE(die);
    EXPECT_EQ(die->Width(), 920);
    EXPECT_EQ(die->Height(), 1394 + 141);
    EXPECT_EQ(CountBlack(*die, 0, 0, 920, 1394), 0);
    EXPECT_TRUE(Die(doc, 1));
    for (int pass : {0, 1})
        EXPECT_TRUE(Rendered(folder.File("label.tif"),
                             [&](const QString& path) { return doc.RenderLabelTiff(path, 600, pass); }));
    EXPECT_TRUE(Rendered(folder.File("face.tif"), [&](const QString& path) { return doc.RenderFaceTiff(path, 600); }));
}

}  // namespace
