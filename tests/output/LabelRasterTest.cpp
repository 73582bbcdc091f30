// The index label raster: sizes and turning by label kind, the two passes, the model code and
// the M32 marks.
#include <gtest/gtest.h>

#include "RasterFixtures.h"
#include "output/LabelRaster.h"
#include "tests/support/TestSupport.h"

namespace {

class LabelRasterTest : public ::testing::Test {
protected:
    std::unique_ptr<CBitmap> Label(CGlyphoryDoc& doc, int pass)
    {
        return Rendered(folder.File("label.tif"),
                        [&](const QString& path) { return doc.RenderLabelTiff(path, 600, pass); });
    }

    TempProgramFolder folder;
};

TEST_F(LabelRasterTest, SizeAndTurnFollowTheLabelKind)
{
    struct Case {
        const char* model;
        int width, height;  // face, 0.01 mm
        int fileWidth, fileHeight;
    } cases[] = {
        {"M55", 6000, 400, 1311, 682},   // A, landscape: not turned
        {"M55", 400, 6000, 1311, 682},   // A, portrait: drawn 682 x 1311 and turned
        {"M54", 2500, 1100, 684, 682},   // B: 35 columns of margin
        {"M60", 4000, 1100, 1311, 677},  // C
        {"M74", 2800, 7800, 1311, 677},  // D, portrait
        {"M82", 1400, 1400, 566, 673},   // E: a square face counts as landscape; never turned
        {"M03", 3800, 3800, 731, 682},   // F
        {"M77", 10000, 4000, 696, 1688}, // G, landscape: turned
        {"M77", 4000, 10000, 696, 1688}, // G, portrait: not turned
    };
    for (const Case& c : cases) {
        auto doc = FaceDocument(c.model, c.width, c.height);
        for (int pass : {0, 1}) {
            std::unique_ptr<CBitmap> label = Label(*doc, pass);
            ASSERT_TRUE(label) << c.model;
            EXPECT_EQ(label->Width(), c.fileWidth) << c.model << " " << c.width << " pass " << pass;
            EXPECT_EQ(label->Height(), c.fileHeight) << c.model << " " << c.width << " pass " << pass;
        }
    }
    // Models without a label kind get no label.
    for (const char* model : {"NEMBO1010", "2929", "DotCheck"}) {
        auto doc = FaceDocument(model, 1000, 1000);
        EXPECT_FALSE(Label(*doc, 0)) << model;
    }
}

TEST_F(LabelRasterTest, FaceIsDrawnAtTheModelsScale)
{
    // A grey image 100 dots wide (pass 1: not widened) comes out at the model's scale.
    struct Case {
        const char* model;
        int printQNum;
        int width;  // dots
    } cases[] = {
        {"M54", 0, 100}, {"M54", 1, 82}, {"M61", 0, 96}, {"M61", 1, 86},
    };
    for (const Case& c : cases) {
        PrintQNumScope scope(c.printQNum);
        auto doc = FaceDocument(c.model, 2000, 1000);
        AddGreyPicture(*doc->m_pStamper, RECT {500, 300, 923, 512}, 0);
        std::unique_ptr<CBitmap> label = Label(*doc, 1);
        ASSERT_TRUE(label) << c.model;
        const RECT ink = BlackBounds(*label, 0, 0, label->Width(), label->Height());
        EXPECT_EQ(ink.right - ink.left, c.width) << c.model << " PrintQNum " << c.printQNum;
    }
}

TEST_F(LabelRasterTest, SquareFaceIsLandscape)
{
    // M54 at scale 1: a square face of 472 dots is drawn on the landscape label (649 x 682) at
    // (88, 105), not on the other one turned; 35 columns of margin follow.
    PrintQNumScope plain(0);
    auto doc = FaceDocument("M54", 2000, 2000);
    AddGreyPicture(*doc->m_pStamper, RECT {0, 0, 423, 212}, 0);
    std::unique_ptr<CBitmap> label = Label(*doc, 1);
    ASSERT_TRUE(label);
    EXPECT_EQ(BlackBounds(*label, 0, 0, label->Width(), label->Height()), (RECT {35 + 88, 105, 35 + 188, 155}));
}

TEST_F(LabelRasterTest, PassZeroIsWidenedPassOneHasTheSecondPassItems)
{
    // M60 on the C label, scale 1: 1311 x 677 with the face of 944 x 259 dots at (183, 209).
    PrintQNumScope plain(0);
    auto doc = FaceDocument("M60", 4000, 1100);
    AddPicture(*doc->m_pStamper, Block(1, 20));
    AddGreyPicture(*doc->m_pStamper, RECT {2000, 200, 3000, 800}, 0);
    std::unique_ptr<CBitmap> first = Label(*doc, 0);
    std::unique_ptr<CBitmap> second = Label(*doc, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(BlackBounds(*first, 0, 0, 1311, 677), (RECT {182, 209, 185, 229}));
    EXPECT_EQ(CountBlack(*first, 182, 209, 185, 229), 3 * 20);
    EXPECT_EQ(BlackBounds(*second, 0, 0, 1311, 677), (RECT {655, 256, 892, 398}));
}

TEST_F(LabelRasterTest, ModelCodeOnPassZeroWhenTheSettingAsks)
{
    // The C label's code position for a landscape face: 51.7 mm, 6.4 mm (1221, 151 dots); the
    // text runs upwards, ending there, and lies left of it. The face ends at column 1127.
    auto doc = FaceDocument("M60", 4000, 1100);
    for (int setting : {0, 1}) {
        PrintQNumScope scope(setting);
        for (int pass : {0, 1}) {
            std::unique_ptr<CBitmap> label = Label(*doc, pass);
            ASSERT_TRUE(label);
            const RECT ink = BlackBounds(*label, 1135, 0, 1311, 677);
            if (setting == 0 || pass == 1) {
                EXPECT_EQ(ink, RECT {}) << setting << " " << pass;
                continue;
            }
            EXPECT_GT(ink.bottom - ink.top, ink.right - ink.left);
            EXPECT_LE(ink.right, 1222);
            EXPECT_GE(ink.left, 1221 - 60);
            EXPECT_GE(ink.top, 151 - 1);
        }
    }
}

TEST_F(LabelRasterTest, M32GetsEdgeMarksOnPassZero)
{
    // F label at scale 0.41: 696 x 682 drawn, 35 white columns added on the left. The marks are 1 mm
    // (24 dots) long at mid-height (row 341), 3 dots thick, on both edges.
    PrintQNumScope plain(0);
    auto doc = FaceDocument("M32", 5400, 3400);
    std::unique_ptr<CBitmap> first = Label(*doc, 0);
    std::unique_ptr<CBitmap> second = Label(*doc, 1);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->Width(), 731);
    EXPECT_EQ(CountBlack(*first, 0, 0, 34, 682), 0);  // the mark widened into the margin by one
    const RECT left = BlackBounds(*first, 0, 0, 300, 682);
    EXPECT_EQ(left.top, 340);
    EXPECT_EQ(left.bottom, 343);
    EXPECT_GE(left.right, 35 + 24);
    EXPECT_LE(left.right, 35 + 27);
    const RECT right = BlackBounds(*first, 400, 0, 731, 682);
    EXPECT_EQ(right.top, 340);
    EXPECT_EQ(right.bottom, 343);
    EXPECT_EQ(right.right, 731);
    EXPECT_LE(right.left, 35 + 673);
    EXPECT_EQ(CountBlack(*second, 0, 0, 731, 682), 0);
}

}  // namespace
