#include <gtest/gtest.h>

#include <functional>

#include "Pictures.h"
#include "app/AppState.h"
#include "imaging/Tiff.h"

namespace {

using Screen = std::function<std::unique_ptr<CBitmap>(int grey)>;

// White pixels of every cw x ch cell of a w x h result; all cells must agree.
int WhitePerCell(const CBitmap& b, int cw, int ch)
{
    int first = -1;
    for (int top = 0; top < b.Height(); top += ch)
        for (int left = 0; left < b.Width(); left += cw) {
            int n = 0;
            for (int y = top; y < top + ch; ++y)
                for (int x = left; x < left + cw; ++x)
                    n += IsWhite32(b, x, y);
            if (first < 0)
                first = n;
            EXPECT_EQ(n, first) << "cell at " << left << "," << top;
        }
    return first;
}

struct FlagGuard {
    explicit FlagGuard(int proof) : saved(RenderForProof) { RenderForProof = proof; }
    ~FlagGuard() { RenderForProof = saved; }
    int saved;
};

}  // namespace

TEST(Halftone, UniformGreysGiveTheWhiteCountsOfTheMatrices)
{
    const Screen output = [](int g) { return CTiff::Halftone(Grey(16, 16, g)); };
    const Screen proof = [](int g) { return CTiff::HalftoneProof(Grey(16, 16, g)); };
    const Screen label = [](int g) { return CTiff::HalftoneLabel(Grey(20, 20, g)); };
    const Screen preview = [](int g) { return CTiff::HalftonePreview(*Grey(16, 16, g)); };
    struct Case {
        const char* name;
        const Screen* screen;
        int cw, ch, grey, white;
    } cases[] = {
        {"output, black", &output, 8, 4, 0, 1},
        {"output, 64", &output, 8, 4, 64, 7},
        {"output, 128", &output, 8, 4, 128, 13},
        {"output, white keeps 7 black", &output, 8, 4, 255, 25},
        {"proof, black", &proof, 8, 4, 0, 7},
        {"proof, 128", &proof, 8, 4, 128, 18},
        {"proof, 230", &proof, 8, 4, 230, 27},
        {"proof, 231 is white", &proof, 8, 4, 231, 32},
        {"proof, 250", &proof, 8, 4, 250, 32},
        {"label, black", &label, 10, 5, 0, 10},
        {"label, 128", &label, 10, 5, 128, 30},
        {"label, 240", &label, 10, 5, 240, 47},
        {"label, 241 is white", &label, 10, 5, 241, 50},
        {"preview, 84 -> 21", &preview, 8, 4, 84, 3},
        {"preview, 92 -> 69", &preview, 8, 4, 92, 9},
        {"preview, 149 -> 238", &preview, 8, 4, 149, 30},
        {"preview, 255", &preview, 8, 4, 255, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = (*c.screen)(c.grey);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->BitsPixel(), 32);
        EXPECT_EQ(WhitePerCell(*b, c.cw, c.ch), c.white);
    }
}

TEST(Halftone, BandsAlternateTheMatrixHalves)
{
    // In a black image only the entry 0 of each cell is white.
    auto out = CTiff::Halftone(Grey(8, 12, 0));
    ASSERT_TRUE(out);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool zero = (x == 2 && (y == 1 || y == 9)) || (x == 6 && y == 5);
            EXPECT_EQ(IsWhite32(*out, x, y), zero) << x << "," << y;
        }
    auto label = CTiff::HalftoneLabel(Grey(10, 15, 0));
    ASSERT_TRUE(label);
    int whites = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 10; ++x)
            whites += IsWhite32(*label, x, y);
    EXPECT_EQ(whites, 3 * 10);  // entries 0 to 9 of each of the three cells
    EXPECT_TRUE(IsWhite32(*label, 2, 2));
    EXPECT_TRUE(IsWhite32(*label, 7, 7));   // second band, halves exchanged
    EXPECT_FALSE(IsWhite32(*label, 2, 7));  // entry 37 there
    EXPECT_TRUE(IsWhite32(*label, 2, 12));
}

TEST(Halftone, PartCellsAverageOnlyTheirOwnPixels)
{
    // Ten columns: the second cell is two columns of grey 128 (level 12) next to white.
    auto b = CTiff::Halftone(Colour(10, 4, [](int x, int) { return x < 8 ? RGB(255, 255, 255) : RGB(128, 128, 128); }));
    ASSERT_TRUE(b);
    // Entries of columns 0 and 1: 14 8 / 11 2 / 10 3 / 15 9; white where the entry is 12 or less.
    const bool expected[4][2] = {{false, true}, {true, true}, {true, true}, {false, true}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(IsWhite32(*b, 8 + x, y), expected[y][x]) << x << "," << y;
}

TEST(Halftone, NearWhitePixelsStayWhiteWhateverTheCellMean)
{
    // Half of each cell black, half near white: the near-white half stays white.
    auto mixed = [](int nearWhite) {
        return Colour(10, 10, [nearWhite](int x, int) { return x % 2 ? RGB(0, 0, 0) : RGB(nearWhite, nearWhite, nearWhite); });
    };
    struct Case {
        const char* name;
        std::unique_ptr<CBitmap> result;
        bool white;
    } cases[] = {
        {"proof, 231", CTiff::HalftoneProof(mixed(231)), true},
        {"label, 241", CTiff::HalftoneLabel(mixed(241)), true},
        {"label, 235", CTiff::HalftoneLabel(mixed(235)), false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.result);
        bool allWhite = true;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; x += 2)
                allWhite = allWhite && IsWhite32(*c.result, x, y);
        EXPECT_EQ(allWhite, c.white);
    }
}

TEST(Halftone, ProofAndLabelLevelsComeFromTheDarkPixelsAndMeetTheirThresholds)
{
    // One cell: column 2 dark grey m, every other pixel 241, which counts as white and is left
    // out of the mean. The level then lands on or just below the threshold of one entry:
    // proof (m x 190 / 255) + 50 against entry 7 at (2, 3), threshold 57; label
    // (m x 205 / 255) + 50 against entry 10 at (2, 0), threshold 52.
    auto cell = [](int w, int h, int m) {
        return Colour(w, h, [m](int x, int) { return x == 2 ? RGB(m, m, m) : RGB(241, 241, 241); });
    };
    struct Case {
        const char* name;
        std::unique_ptr<CBitmap> result;
        int x, y;
        bool white;
    } cases[] = {
        {"proof, level 57", CTiff::HalftoneProof(cell(8, 4, 10)), 2, 3, true},
        {"proof, level 56", CTiff::HalftoneProof(cell(8, 4, 9)), 2, 3, false},
        {"label, level 52", CTiff::HalftoneLabel(cell(10, 5, 3)), 2, 0, true},
        {"label, level 51", CTiff::HalftoneLabel(cell(10, 5, 2)), 2, 0, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.result);
        EXPECT_EQ(IsWhite32(*c.result, c.x, c.y), c.white);
        EXPECT_TRUE(IsWhite32(*c.result, 3, 1));  // a 241 pixel
    }
}

TEST(Halftone, ProofFlagHandsOverToTheProofVariant)
{
    {
        FlagGuard flag(0);
        auto b = CTiff::Halftone(Grey(8, 4, 231));
        EXPECT_EQ(WhitePerCell(*b, 8, 4), 23);  // level 22
    }
    FlagGuard flag(1);
    auto b = CTiff::Halftone(Grey(8, 4, 231));
    EXPECT_EQ(WhitePerCell(*b, 8, 4), 32);
    // The preview keeps its source.
    auto source = Grey(8, 4, 100);
    auto preview = CTiff::HalftonePreview(*source);
    EXPECT_TRUE(preview && source->Width() == 8);
}

TEST(Halftone, PixelGreyOfEachDepth)
{
    const BYTE p32[] = {30, 60, 91, 0};
    EXPECT_EQ(CTiff::PixelGrey(p32, 32, 4, 0, 0), 60);
    const BYTE p24[] = {0, 0, 0, 255, 255, 254};
    EXPECT_EQ(CTiff::PixelGrey(p24, 24, 6, 1, 0), 254);
    const BYTE p16[] = {0xFF, 0x7F};
    EXPECT_EQ(CTiff::PixelGrey(p16, 16, 2, 0, 0), (63 + 63 + 31) * 4 / 3);
    const BYTE p1[] = {0x40, 0x00};
    EXPECT_EQ(CTiff::PixelGrey(p1, 1, 2, 1, 0), 255);
    EXPECT_EQ(CTiff::PixelGrey(p1, 1, 2, 0, 0), 0);
}
