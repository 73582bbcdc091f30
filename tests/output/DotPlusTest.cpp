// Stroke thickening on small hand-made bitmaps: '#' black, '.' white.
#include <gtest/gtest.h>

#include "RasterFixtures.h"
#include "output/DotPlus.h"

namespace {

using Rows = std::vector<std::string>;

Rows Thickened(const Rows& rows)
{
    std::unique_ptr<CBitmap> b = BitmapFromRows(rows);
    CDotPlus().Process(b.get());
    return RowsOf(*b);
}

TEST(DotPlus, ThickensThinStrokesToFourDots)
{
    struct Case {
        const char* what;
        Rows in, out;
    } cases[] = {
        {"a horizontal line gains a row above, below and above again",
         {"............",
          "............",
          "............",
          "............",
          "..########..",
          "............",
          "............",
          "............"},
         {"............",
          "............",
          "..########..",
          "..########..",
          "..########..",
          "..########..",
          "............",
          "............"}},
        {"a vertical line gains a column left, right and left again",
         {"..........",
          ".....#....",
          ".....#....",
          ".....#....",
          ".....#....",
          ".....#....",
          ".........."},
         {"..........",
          "...####...",
          "...####...",
          "...####...",
          "...####...",
          "...####...",
          ".........."}},
        {"a line four dots thick stays as it is",
         {"..........",
          "..######..",
          "..######..",
          "..######..",
          "..######..",
          ".........."},
         {"..........",
          "..######..",
          "..######..",
          "..######..",
          "..######..",
          ".........."}},
        {"an isolated dot does not grow",
         {".......", ".......", "...#...", ".......", "......."},
         {".......", ".......", "...#...", ".......", "......."}},
        {"a line on the top row gets no mark above it",
         {"..######..", "..........", "..........", ".........."},
         {"..######..", "..........", "..........", ".........."}},
        {"marks spread along a thicker stroke's edge as far as it goes",
         {"..............",
          "..............",
          "..............",
          "..............",
          "..............",
          "..##########..",
          "......######..",
          "......######..",
          "......######..",
          "......######..",
          "..............",
          ".............."},
         {"..............",
          "..............",
          "..............",
          "..##########..",
          "..##########..",
          "..##########..",
          "..##########..",
          "......######..",
          "......######..",
          "......######..",
          "..............",
          ".............."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Thickened(c.in), c.out) << c.what;
}

TEST(DotPlus, FilterKeepsMarksWithCompanyOrInkOnThreeSides)
{
    // Marks: a lone one with one inked neighbour (removed), a pair (kept), a lone one in a notch
    // inked on three sides (kept).
    std::unique_ptr<CBitmap> marks = BitmapFromRows({
        "#......",
        ".......",
        "...##..",
        "......#",
        ".......",
    });
    std::unique_ptr<CBitmap> ink = BitmapFromRows({
        ".#.....",
        ".......",
        "......#",
        ".....#.",
        "......#",
    });
    CDotPlus::FilterMarks(marks.get(), ink.get());
    EXPECT_EQ(RowsOf(*marks), (Rows {".......", ".......", "...##..", "......#", "......."}));
}

}  // namespace
