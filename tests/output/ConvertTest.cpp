// Die and label grading of 1-bit files, and the merges of graded passes.
#include <gtest/gtest.h>

#include <random>

#include "RasterFixtures.h"
#include "output/Convert.h"
#include "output/FaceRaster.h"
#include "tests/support/TestSupport.h"

namespace {

using Rows = std::vector<std::string>;

class ConvertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = {DieFaceHeightDots, DieBitmapHeight, PurpleInk};
        savedModel = DieModelCode;
        // M60's die geometry.
        DieFaceHeightDots = 259;
        DieBitmapHeight = 374;
        DieModelCode = QStringLiteral("M60");
        PurpleInk = 0;
    }
    void TearDown() override
    {
        DieFaceHeightDots = saved[0];
        DieBitmapHeight = saved[1];
        PurpleInk = saved[2];
        DieModelCode = savedModel;
    }

    // Writes rows as a 1-bit file and converts it; the graded file.
    GreyFile Converted(const Rows& rows, int mode, BOOL secondPass, BOOL dotCheck = FALSE,
                       const char* name = "Thermal.tmp")
    {
        const QString path = folder.File(QString::fromLatin1(name));
        std::unique_ptr<CBitmap> b = BitmapFromRows(rows);
        CTiff tiff;
        EXPECT_TRUE(tiff.SaveMonoTiff(path, *b, 600));
        CConvert convert;
        convert.m_nMode = mode;
        EXPECT_TRUE(convert.Convert(path, secondPass, dotCheck));
        return ReadGrey(path);
    }

    // 13 x 13 with one black dot at (6, 6): levels 0 to 5 lie at (6 + k, 6).
    static Rows OneDot()
    {
        Rows rows(13, std::string(13, '.'));
        rows[6][6] = '#';
        return rows;
    }

    TempProgramFolder folder;
    std::array<int, 3> saved {};
    QString savedModel;
};

TEST_F(ConvertTest, GreyOfEachLevelByModePassAndInk)
{
    struct Case {
        const char* what;
        int mode, purple;
        BOOL second, dotCheck;
        std::array<int, 6> grey;  // levels 0 to 5
    } cases[] = {
        {"die, second pass", 0, 0, TRUE, FALSE, {0, 140, 255, 255, 255, 255}},
        {"label, dot-check strip", 1, 1, TRUE, TRUE, {255, 80, 0, 0, 0, 0}},
        {"label, purple, first pass", 1, 1, FALSE, FALSE, {128, 0, 0, 0, 0, 0}},
        {"label, purple, second pass", 1, 1, TRUE, FALSE, {96, 0, 0, 0, 0, 0}},
        {"label, ordinary, first pass", 1, 0, FALSE, FALSE, {255, 128, 0, 0, 0, 0}},
        {"label, ordinary, second pass", 1, 0, TRUE, FALSE, {255, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        PurpleInk = c.purple;
        const GreyFile f = Converted(OneDot(), c.mode, c.second, c.dotCheck);
        ASSERT_EQ(f.width, 13) << c.what;
        ASSERT_EQ(f.height, 13) << c.what;
        EXPECT_EQ(f.dpi, 600) << c.what;
        for (int level = 0; level <= 5; ++level) {
            // Die rows are mirrored: the dot's row reads right to left.
            const int x = c.mode == 0 ? 6 - level : 6 + level;
            EXPECT_EQ(f.At(x, 6), c.grey[std::size_t(level)]) << c.what << ", level " << level;
        }
    }
}

TEST_F(ConvertTest, FirstDiePassRampsRingsTwoToFour)
{
    // One dot on row 45 and one on row 308 of a 7 x 320 raster: their second rings reach rows 47
    // and 306, where the face of an M60 die begins and ends. A third one near the top.
    Rows rows(320, std::string(7, '.'));
    rows[2][3] = '#';
    rows[45][3] = '#';
    rows[308][3] = '#';
    const GreyFile f = Converted(rows, 0, FALSE);
    EXPECT_EQ(f.At(3, 45), 0);
    EXPECT_EQ(f.At(3, 46), 48);
    EXPECT_EQ(f.At(3, 47), 96);
    EXPECT_EQ(f.At(3, 306), 64);
    EXPECT_EQ(f.At(3, 48), 96 - int(1 * (32.0 / 259)));  // ring 3
    EXPECT_EQ(f.At(3, 4), 101);                          // ring 2 above the face: 96 - (-5)
    EXPECT_EQ(f.At(3, 100), 255);                        // beyond ring 4

    struct Case {
        int bitmapHeight, faceHeight;
        const char* model;
        int row;
        int grey;
    } ramps[] = {
        {374, 259, "M60", 47, 96},
        {374, 259, "M60", 306, 64},
        {374, 259, "M60", 2000, 111},  // 96 - 241, low 8 bits
        {544, 400, "MV70", 62 + 1819, 96},
        {448, 300, "MV66", 64 + 875, 96},
        {780, 600, "MV80", 80 + 926, 96},
        {448, 300, "MW82", 64 + 920, 96},
        {374, 0, "M60", 10, 96},  // no face height: no slope
        // A face of 32 rows makes one grey per row, so a row more or less in the model's offset
        // shows: e = (544 - 32) / 2 - 10 = 246 (448: 198; 780: 364), five rows into the face.
        {544, 32, "MV70", 246 + 1819 + 5, 91},
        {448, 32, "MV66", 198 + 875 + 5, 91},
        {780, 32, "MV80", 364 + 926 + 5, 91},
        {448, 32, "MW82", 198 + 920 + 5, 91},
        {448, 32, "M60", 198 + 5, 91},
    };
    for (const auto& r : ramps) {
        DieBitmapHeight = r.bitmapHeight;
        DieFaceHeightDots = r.faceHeight;
        DieModelCode = QString::fromLatin1(r.model);
        EXPECT_EQ(CConvert::DieRampValue(r.row), r.grey) << r.model << " row " << r.row;
    }
}

TEST_F(ConvertTest, RingsStopAtTheBorderAndDieRowsAreMirrored)
{
    // A black dot on the outermost row keeps its neighbours there unreached.
    GreyFile f = Converted({"...#...", ".......", ".......", "......."}, 1, FALSE);
    EXPECT_EQ(f.At(3, 0), 255);  // level 0
    EXPECT_EQ(f.At(2, 0), 0);    // level 5
    EXPECT_EQ(f.At(4, 0), 0);
    EXPECT_EQ(f.At(3, 1), 128);  // level 1, inside the border
    // Levels 0, 1, 5 across a die row of width 3 are written 255, 48, 0.
    f = Converted({"...", "#..", "..."}, 0, FALSE);
    EXPECT_EQ(f.At(0, 1), 255);
    EXPECT_EQ(f.At(1, 1), 48);
    EXPECT_EQ(f.At(2, 1), 0);
    // Second die pass: mirrored, no ramp.
    f = Converted(OneDot(), 0, TRUE);
    EXPECT_EQ(f.At(6 - 2, 6), 255);
}

TEST_F(ConvertTest, MergesCombineThePassesDotByDot)
{
    // Die: first pass levels 1 and 5 against second pass levels 2 and 1.
    GreyFile first = Converted({".....", ".#...", ".....", "....."}, 0, FALSE, FALSE, "a.tmp");
    Converted({"....#", ".....", "..#..", "....."}, 0, TRUE, FALSE, "b.tmp");
    CTiff tiff;
    ASSERT_TRUE(tiff.MergeTiffAnd(folder.File("a.tmp"), folder.File("b.tmp")));
    GreyFile die = ReadGrey(folder.File("a.tmp"));
    ASSERT_EQ(die.width, 5);
    // Mirrored column 4 - x. (2, 2): first level 1 (48), second level 0 (0) -> 0.
    EXPECT_EQ(die.At(4 - 2, 2), 48 & 0);
    // (1, 2): first level 1 (48), second level 1 (140) -> 0.
    EXPECT_EQ(die.At(4 - 1, 2), 48 & 140);
    // (3, 1): first level 2 (ramp), second level 1 (140).
    EXPECT_EQ(die.At(4 - 3, 1), first.At(4 - 3, 1) & 140);

    // Label with purple ink: a black dot gives 128 and 96, together 224.
    PurpleInk = 1;
    Converted({"...", ".#.", "..."}, 1, FALSE, FALSE, "c.tmp");
    Converted({"...", ".#.", "..."}, 1, TRUE, FALSE, "d.tmp");
    ASSERT_TRUE(tiff.MergeTiffXor(folder.File("c.tmp"), folder.File("d.tmp")));
    EXPECT_EQ(ReadGrey(folder.File("c.tmp")).At(1, 1), 224);
}

TEST_F(ConvertTest, LevelsAreTheSweepsOfTheRules)
{
    // Each sweep, dot by dot: the unreached neighbours inside the border of the level's dots.
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        const int w = 3 + int(random() % 140), h = 3 + int(random() % 40);
        Rows rows(std::size_t(h), std::string(std::size_t(w), '.'));
        for (int k = int(random() % 12); k > 0; --k)
            rows[random() % h][random() % w] = '#';
        std::vector<int> level(std::size_t(w * h), 5);
        auto at = [&](int x, int y) -> int& { return level[std::size_t(y * w + x)]; };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rows[std::size_t(y)][std::size_t(x)] == '#')
                    at(x, y) = 0;
        for (int l = 0; l < 4; ++l)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (at(x, y) != l)
                        continue;
                    for (int ny = std::max(y - 1, 1); ny <= std::min(y + 1, h - 2); ++ny)
                        for (int nx = std::max(x - 1, 1); nx <= std::min(x + 1, w - 2); ++nx)
                            if (at(nx, ny) == 5)
                                at(nx, ny) = l + 1;
                }
        const QString path = folder.File("random.tmp");
        CTiff tiff;
        ASSERT_TRUE(tiff.SaveMonoTiff(path, *BitmapFromRows(rows), 600));
        CConvert convert;
        convert.m_nMode = 1;
        ASSERT_TRUE(convert.Convert(path, FALSE, FALSE));
        ASSERT_EQ(convert.m_levels.size(), level.size());
        for (std::size_t i = 0; i < level.size(); ++i)
            ASSERT_EQ(convert.m_levels[i], level[i]) << "round " << round << ", dot " << i % w << ", " << i / w;
    }
}

TEST_F(ConvertTest, UnreadableFilesAreLeftAsTheyWere)
{
    CConvert convert;
    EXPECT_FALSE(convert.Convert(folder.File("missing.tmp"), FALSE, FALSE));
    EXPECT_FALSE(QFile::exists(folder.File("missing.tmp")));
    folder.WriteFile("garbage.tmp", "II*\0 not a tiff at all");
    EXPECT_FALSE(convert.Convert(folder.File("garbage.tmp"), FALSE, FALSE));
    EXPECT_EQ(folder.ReadFile("garbage.tmp"), QByteArray("II*\0 not a tiff at all"));
}

}  // namespace
