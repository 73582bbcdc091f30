#include <gtest/gtest.h>

#include "JobTiff.h"
#include "tests/support/TestSupport.h"
#include "output/JobRaster.h"

namespace {

class JobRasterTest : public ::testing::Test {
protected:
    QString Write(const JobTiffSpec& spec)
    {
        folder.WriteFile(QStringLiteral("Thermal.tmp"), JobTiff(spec));
        return folder.File(QStringLiteral("Thermal.tmp"));
    }
    TempProgramFolder folder;
};

TEST_F(JobRasterTest, RowsAreCentredInTheirLines)
{
    struct Case {
        int width, height, offset;
    } cases[] = {{1000, 3, 172}, {1344, 2, 0}, {1, 2, 671}, {1343, 1, 0}, {999, 2, 172}};
    for (const Case& c : cases) {
        JobGeometry g;
        ASSERT_TRUE(ReadJobGeometry(Write({c.width, c.height}), &g)) << c.width;
        EXPECT_EQ(g.width, c.width);
        EXPECT_EQ(g.height, c.height);
        EXPECT_EQ(g.stripOffset, 256);

        std::vector<BYTE> frame = AllocateRasterFrame(g.height);
        ASSERT_EQ(frame.size(), 8u + 1344u * c.height);
        const DWORD payload = 1344u * c.height;
        EXPECT_EQ((std::vector<BYTE>(frame.begin(), frame.begin() + 8)),
                  (std::vector<BYTE>{0x00, 0x12, 0x00, 0x00, BYTE(payload >> 24), BYTE(payload >> 16), BYTE(payload >> 8),
                                     BYTE(payload)}));
        std::fill(frame.begin() + 8, frame.end(), 0xAA);  // the reader must clear each line itself
        ASSERT_TRUE(ReadJobRows(folder.File(QStringLiteral("Thermal.tmp")), g, frame.data() + 8));
        for (int y = 0; y < c.height; ++y) {
            const BYTE* line = frame.data() + 8 + y * 1344;
            for (int x = 0; x < 1344; ++x) {
                int pixel = x - c.offset;
                BYTE expected = pixel >= 0 && pixel < c.width ? JobPixel(pixel, y) : 0;
                ASSERT_EQ(line[x], expected) << "width " << c.width << " row " << y << " byte " << x;
            }
        }
    }
}

TEST_F(JobRasterTest, RefusedFiles)
{
    struct Case {
        const char* what;
        JobTiffSpec spec;
    } cases[] = {
        {"big-endian mark", {1000, 2, 8, true}},
        {"1345 dots wide", {1345, 2}},
        {"0 wide", {0, 2}},
        {"0 high", {1000, 0}},
        {"20001 lines", {1, 20001}},
        {"1 bit per sample", {1000, 2, 1}},
        {"16 bits per sample", {1000, 2, 16}},
        {"strip cut short", {1000, 2, 8, false, 256, 1}},
        {"strip beyond the end", {16, 2, 8, false, 4096, 3828}},
        {"directory cut short", {4, 4, 8, false, 256, 4 * 4 + 256 - 50}},
        {"header only", {4, 4, 8, false, 256, 4 * 4 + 256 - 6}},
    };
    for (const Case& c : cases) {
        JobGeometry g;
        EXPECT_FALSE(ReadJobGeometry(Write(c.spec), &g)) << c.what;
    }
    JobGeometry g;
    EXPECT_FALSE(ReadJobGeometry(folder.File(QStringLiteral("missing.tmp")), &g));
    EXPECT_TRUE(ReadJobGeometry(Write({1, 20000}), &g));
}

TEST_F(JobRasterTest, DirectoryOffsetOutsideTheFile)
{
    QByteArray bytes = JobTiff({8, 8});
    bytes[4] = char(0xF0);
    bytes[7] = char(0x7F);
    folder.WriteFile(QStringLiteral("Thermal.tmp"), bytes);
    JobGeometry g;
    EXPECT_FALSE(ReadJobGeometry(folder.File(QStringLiteral("Thermal.tmp")), &g));
}

TEST_F(JobRasterTest, RowsCutShortAreRefused)
{
    JobGeometry g{100, 4, 256};
    Write({100, 3});
    std::vector<BYTE> lines(4 * 1344);
    EXPECT_FALSE(ReadJobRows(folder.File(QStringLiteral("Thermal.tmp")), g, lines.data()));
}

}  // namespace
