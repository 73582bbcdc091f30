// Stroke thickening on small hand-made bitmaps: '#' black, '.' white.
#include <gtest/gtest.h>

#include <random>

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

// The thickening dot by dot as the rules read, on a grid (true black), to hold the whole-byte
// implementation against.
struct Grid {
    int w, h;
    std::vector<char> black;
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && black[std::size_t(y * w + x)]; }
    void Set(int x, int y, char v = 1) { black[std::size_t(y * w + x)] = v; }
};

// Marks at the white dot after each run of exactly n black dots, walking the lines of len dots
// that dot(line, i) gives.
Grid MarkRuns(const Grid& base, int n, int lines, int len, auto dot)
{
    Grid marks {base.w, base.h, std::vector<char>(base.black.size(), 0)};
    for (int line = 0; line < lines; ++line) {
        int c = 0;
        for (int i = 0; i < len; ++i) {
            auto [x, y] = dot(line, i);
            if (base.At(x, y)) {
                ++c;
                continue;
            }
            if (c == n)
                marks.Set(x, y);
            c = 0;
        }
    }
    return marks;
}

void Filter(Grid& marks, const Grid& ref)
{
    for (int y = 0; y < marks.h; ++y)
        for (int x = 0; x < marks.w; ++x) {
            if (!marks.At(x, y))
                continue;
            int near = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near += marks.At(x + dx, y + dy);
            const int inked = ref.At(x - 1, y) + ref.At(x + 1, y) + ref.At(x, y - 1) + ref.At(x, y + 1);
            if (near < 2 && inked < 3)
                marks.Set(x, y, 0);
        }
}

// One extension pass along a line; the checked side is (dx, dy) from each dot.
void Extend(Grid& marks, const Grid& base, int len, auto dot, int dx, int dy)
{
    bool extending = false, previous = false;
    for (int i = 0; i < len; ++i) {
        auto [x, y] = dot(i);
        if (marks.At(x, y)) {
            extending = false;
            previous = true;
            continue;
        }
        if (previous)
            extending = true;
        previous = false;
        if (!extending)
            continue;
        if (!base.At(x, y) && base.At(x + dx, y + dy))
            marks.Set(x, y);
        else
            extending = false;
    }
}

void Merge(Grid& base, const Grid& marks)
{
    for (std::size_t i = 0; i < base.black.size(); ++i)
        base.black[i] |= marks.black[i];
}

Grid ReferenceStage(Grid base, int n, bool fromEnd)
{
    const int side = fromEnd ? 1 : -1, w = base.w, h = base.h;
    auto walk = [&](int len, int i) { return fromEnd ? len - 1 - i : i; };
    Grid v = MarkRuns(base, n, w, h, [&](int x, int i) { return std::pair {x, walk(h, i)}; });
    Filter(v, base);
    for (int y = 0; y < h; ++y) {
        Extend(v, base, w, [&](int i) { return std::pair {i, y}; }, 0, side);
        Extend(v, base, w, [&](int i) { return std::pair {w - 1 - i, y}; }, 0, side);
    }
    Merge(base, v);
    Grid hm = MarkRuns(base, n, h, w, [&](int y, int i) { return std::pair {walk(w, i), y}; });
    Filter(hm, base);
    for (int x = 0; x < w; ++x) {
        Extend(hm, base, h, [&](int i) { return std::pair {x, h - 1 - i}; }, side, 0);
        Extend(hm, base, h, [&](int i) { return std::pair {x, i}; }, side, 0);
    }
    Merge(base, hm);
    return base;
}

TEST(DotPlus, AgreesWithTheRulesDotByDotOnRandomStrokes)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 40; ++round) {
        const int w = 9 + int(random() % 60), h = 9 + int(random() % 40);
        Rows rows(std::size_t(h), std::string(std::size_t(w), '.'));
        // Strokes of 1 to 5 dots, across and down, and single dots.
        for (int k = 0; k < 8; ++k) {
            const int thick = 1 + int(random() % 5), x0 = int(random() % w), y0 = int(random() % h);
            const int len = 3 + int(random() % 30);
            const bool across = random() % 2;
            for (int a = 0; a < len; ++a)
                for (int t = 0; t < thick; ++t) {
                    const int x = across ? x0 + a : x0 + t, y = across ? y0 + t : y0 + a;
                    if (x < w && y < h)
                        rows[std::size_t(y)][std::size_t(x)] = '#';
                }
            rows[random() % h][random() % w] = '#';
        }
        Grid g {w, h, {}};
        for (const std::string& row : rows)
            for (char c : row)
                g.black.push_back(c == '#');
        g = ReferenceStage(ReferenceStage(ReferenceStage(g, 1, true), 2, false), 3, true);
        Rows expected;
        for (int y = 0; y < h; ++y) {
            std::string row;
            for (int x = 0; x < w; ++x)
                row += g.At(x, y) ? '#' : '.';
            expected.push_back(row);
        }
        ASSERT_EQ(Thickened(rows), expected) << "round " << round << ", " << w << " x " << h;
    }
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
