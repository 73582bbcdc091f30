// The kit's image operations on small pictures whose results are written out pixel by pixel.
#include <gtest/gtest.h>

#include "tests/imagekit/KitTestSupport.h"

namespace {

using Rows = std::vector<std::string>;

const QRgb A = qRgb(10, 0, 0), B = qRgb(20, 0, 0), C = qRgb(30, 0, 0), D = qRgb(40, 0, 0), E = qRgb(50, 0, 0),
           F = qRgb(60, 0, 0);

TEST(KitRotation, QuarterTurnsAreExactAndPositiveAnglesTurnCounterClockwise)
{
    // A B C
    // D E F
    struct Case {
        int angle;
        int width, height;
        std::vector<QRgb> pixels;
    } cases[] = {
        {9000, 2, 3, {C, F, B, E, A, D}},           // counter-clockwise: the right column goes up
        {-9000, 2, 3, {D, A, E, B, F, C}},          // what the callers pass for 90 degrees clockwise
        {27000, 2, 3, {D, A, E, B, F, C}},
        {18000, 3, 2, {F, E, D, C, B, A}},
        {-18000, 3, 2, {F, E, D, C, B, A}},
        {36000, 3, 2, {A, B, C, D, E, F}},
        {0, 3, 2, {A, B, C, D, E, F}},
    };
    for (const Case& c : cases) {
        Image source = ColourImage(3, 2, {A, B, C, D, E, F});
        IKSetDpi(source.get(), 300, 150);
        Image turned(IKRotation(source.record(), c.angle, 0, 0, 1, 0, 0, 0, 0, 0, "", "", ""));
        ASSERT_TRUE(turned) << c.angle;
        IKIMAGEINFO info = Info(turned.get());
        EXPECT_EQ(info.nWidth, c.width) << c.angle;
        EXPECT_EQ(info.nHeight, c.height) << c.angle;
        EXPECT_EQ(ColourPixels(turned.get()), c.pixels) << c.angle;
        // A quarter turn exchanges the axes' resolutions.
        bool quarter = c.width == 2;
        EXPECT_EQ(info.nXResolution, quarter ? 150 : 300) << c.angle;
        EXPECT_EQ(info.nYResolution, quarter ? 300 : 150) << c.angle;
    }
}

TEST(KitRotation, OneBitPictureTurnsOnItsBoundingBoxWithTheFillColour)
{
    Image mono = MonoImage({"##..", "##..", "....", "...."});
    // Clockwise quarter turn: the black corner moves from top-left to top-right; still 1-bit.
    Image clockwise(IKRotation(mono.record(), -9000, 0, 0, 1, 255, 255, 255, 0, 0, "", "", ""));
    EXPECT_EQ(Info(clockwise.get()).wBitCount, 1);
    EXPECT_EQ(MonoRows(clockwise.get()), (Rows{"..##", "..##", "....", "...."}));

    // 45 degrees: the canvas is the bounding box, ceil(10 sqrt 2) = 15; its corners lie outside the
    // turned picture and take the fill, its centre comes from the picture.
    Image white = MonoImage(Rows(10, std::string(10, '.')));
    for (int fill : {0, 255}) {
        Image turned(IKRotation(white.record(), 4500, 0, 0, 1, fill, fill, fill, 0, 0, "", "", ""));
        ASSERT_TRUE(turned);
        IKIMAGEINFO info = Info(turned.get());
        EXPECT_EQ(info.wBitCount, 1);
        EXPECT_EQ(info.nWidth, 15);
        EXPECT_EQ(info.nHeight, 15);
        Rows rows = MonoRows(turned.get());
        const char corner = fill ? '.' : '#';
        EXPECT_EQ(rows[0][0], corner);
        EXPECT_EQ(rows[0][14], corner);
        EXPECT_EQ(rows[14][0], corner);
        EXPECT_EQ(rows[14][14], corner);
        EXPECT_EQ(rows[7][7], '.');
        EXPECT_EQ(rows[0][7], '.');  // the top corner of the turned square
    }

    // A grey picture turned by a small angle keeps its format and fills with the grey of the colour.
    Image grey = GreyImage(4, 4, std::vector<int>(16, 200));
    Image tilted(IKRotation(grey.record(), 1000, 0, 0, 1, 255, 0, 0, 0, 0, "", "", ""));
    IKIMAGEINFO info = Info(tilted.get());
    EXPECT_EQ(info.wBitCount, 8);
    EXPECT_EQ(GreyValues(tilted.get())[0], 76);  // red as grey
}

TEST(KitResize, AreaAverageKeepsTheFormat)
{
    // Halving averages each 2 x 2 block; doubling repeats each pixel.
    Image grey = GreyImage(4, 2, {0, 100, 200, 250, 20, 60, 100, 50});
    Image half(IKResize(grey.record(), 2, 1, 1, 0, "", "", ""));
    EXPECT_EQ(Info(half.get()).wBitCount, 8);
    EXPECT_EQ(GreyValues(half.get()), (std::vector<int>{45, 150}));

    Image small = GreyImage(2, 1, {10, 90});
    Image twice(IKResize(small.record(), 4, 2, 1, 0, "", "", ""));
    EXPECT_EQ(GreyValues(twice.get()), (std::vector<int>{10, 10, 90, 90, 10, 10, 90, 90}));

    // Three pixels into two: each takes one whole pixel and half of the middle one.
    Image three = GreyImage(3, 1, {30, 90, 210});
    Image two(IKResize(three.record(), 2, 1, 1, 0, "", "", ""));
    EXPECT_EQ(GreyValues(two.get()), (std::vector<int>{50, 170}));

    Image colour = ColourImage(2, 1, {qRgb(0, 100, 200), qRgb(100, 200, 0)});
    Image one(IKResize(colour.record(), 1, 1, 1, 0, "", "", ""));
    EXPECT_EQ(Info(one.get()).wBitCount, 24);
    EXPECT_EQ(ColourPixels(one.get()), (std::vector<QRgb>{qRgb(50, 150, 100)}));

    // 1-bit pictures are averaged as grey and cut again at 128.
    Image mono = MonoImage({"#...", "###."});
    Image reduced(IKResize(mono.record(), 1, 2, 1, 0, "", "", ""));
    EXPECT_EQ(Info(reduced.get()).wBitCount, 1);
    EXPECT_EQ(MonoRows(reduced.get()), (Rows{".", "#"}));

    EXPECT_FALSE(Image(IKResize(grey.record(), 0, 1, 1, 0, "", "", "")));
    EXPECT_FALSE(Image(IKResize(grey.record(), 30001, 1, 1, 0, "", "", "")));
    EXPECT_FALSE(Image(IKResize(nullptr, 2, 2, 1, 0, "", "", "")));
}

TEST(KitCut, RectangleExcludesRightAndBottomAndIsClippedToThePicture)
{
    Image mono = MonoImage({"#.#.", ".#.#", "##.."});
    struct Case {
        IKRECT rect;
        Rows expected;
    } cases[] = {
        {{1, 1, 3, 3}, {"#.", "#."}},
        {{0, 0, 4, 3}, {"#.#.", ".#.#", "##.."}},
        {{-5, 2, 2, 9}, {"##"}},
        {{3, 0, 4, 1}, {"."}},
        {{2, 2, 2, 3}, {}},  // empty
        {{4, 0, 6, 3}, {}},  // outside
        {{3, 2, 1, 0}, {}},  // upside down
    };
    for (const Case& c : cases) {
        Image part(IKCutRectImage(mono.get(), &c.rect, 0, "", "", ""));
        EXPECT_EQ(bool(part), !c.expected.empty()) << c.rect.left << "," << c.rect.top;
        if (part) {
            EXPECT_EQ(Info(part.get()).wBitCount, 1);
            EXPECT_EQ(MonoRows(part.get()), c.expected) << c.rect.left << "," << c.rect.top;
        }
    }
    Image colour = ColourImage(3, 2, {A, B, C, D, E, F});
    IKRECT r{1, 0, 3, 2};
    Image part(IKCutRectImage(colour.get(), &r, 0, "", "", ""));
    EXPECT_EQ(ColourPixels(part.get()), (std::vector<QRgb>{B, C, E, F}));
    EXPECT_FALSE(Image(IKCutRectImage(colour.get(), nullptr, 0, "", "", "")));
}

TEST(KitConvert, GreyByLuminanceAndOneBitByThreshold)
{
    Image colour = ColourImage(6, 1,
                               {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(10, 20, 30),
                                qRgb(127, 127, 127), qRgb(128, 128, 128)});
    IKSetDpi(colour.get(), 200, 200);
    Image grey(IKConvertColor(colour.get(), IK_CONVERT_GREY, 0, 0, 0, 0, "", "", ""));
    IKIMAGEINFO info = Info(grey.get());
    EXPECT_EQ(info.wBitCount, 8);
    EXPECT_EQ(info.wGrayScale, 1);
    EXPECT_EQ(info.nXResolution, 200);
    EXPECT_EQ(GreyValues(grey.get()), (std::vector<int>{76, 150, 29, 18, 127, 128}));

    Image mono(IKConvertColor(colour.get(), IK_CONVERT_MONO, 0, 0, 128, 0, "", "", ""));
    info = Info(mono.get());
    EXPECT_EQ(info.wBitCount, 1);
    EXPECT_EQ(info.wGrayScale, 0);
    EXPECT_EQ(info.nXResolution, 200);
    EXPECT_EQ(MonoRows(mono.get()), (Rows{"#.###."}));
    Image low(IKConvertColor(colour.get(), IK_CONVERT_MONO, 0, 0, 29, 0, "", "", ""));
    EXPECT_EQ(MonoRows(low.get()), (Rows{"...#.."}));
    Image fromGrey(IKConvertColor(grey.get(), IK_CONVERT_MONO, 0, 0, 77, 0, "", "", ""));
    EXPECT_EQ(MonoRows(fromGrey.get()), (Rows{"#.##.."}));

    // A 1-bit picture becomes 0 and 255.
    Image bw = MonoImage({"#."});
    Image bwGrey(IKConvertColor(bw.get(), IK_CONVERT_GREY, 0, 0, 0, 0, "", "", ""));
    EXPECT_EQ(GreyValues(bwGrey.get()), (std::vector<int>{0, 255}));

    EXPECT_FALSE(Image(IKConvertColor(colour.get(), 24, 0, 0, 0, 0, "", "", "")));
    EXPECT_FALSE(Image(IKConvertColor(nullptr, IK_CONVERT_GREY, 0, 0, 0, 0, "", "", "")));
}

TEST(KitLevel, MovesLuminanceByLevelTimes255Over100)
{
    Image grey = GreyImage(4, 1, {0, 100, 200, 255});
    struct Case {
        int level;
        std::vector<int> expected;
    } cases[] = {
        {0, {0, 100, 200, 255}},
        {10, {26, 126, 226, 255}},
        {-10, {0, 74, 174, 229}},
        {50, {128, 228, 255, 255}},
        {-50, {0, 0, 72, 127}},
    };
    for (const Case& c : cases) {
        Image level(IKYCCLevel(grey.record(), 1, 0, 0, 0, 0, c.level, 0, 0, 0, "", "", ""));
        EXPECT_EQ(Info(level.get()).wBitCount, 8);
        EXPECT_EQ(GreyValues(level.get()), c.expected) << c.level;
    }
    // Colour moves every channel by the same amount, which moves luminance alone.
    Image colour = ColourImage(1, 1, {qRgb(10, 100, 250)});
    Image brighter(IKYCCLevel(colour.record(), 1, 0, 0, 0, 0, 20, 0, 0, 0, "", "", ""));
    EXPECT_EQ(ColourPixels(brighter.get()), (std::vector<QRgb>{qRgb(61, 151, 255)}));
}

TEST(KitImages, InformationCopiesResolutionAndBitmaps)
{
    Image colour = ColourImage(3, 2, {A, B, C, D, E, F});
    IKIMAGEINFO info = Info(colour.get());
    EXPECT_EQ(info.wBitCount, 24);
    EXPECT_EQ(info.wGrayScale, 0);
    EXPECT_EQ(info.dwColors, 0u);
    EXPECT_EQ(info.nWidth, 3);
    EXPECT_EQ(info.nHeight, 2);
    EXPECT_EQ(info.nXResolution, 0);  // a bitmap has no resolution

    EXPECT_EQ(IKSetDpi(colour.get(), 150, 150), 1);
    Image copy(IKCopyImage(colour.get()));
    EXPECT_EQ(IKSetDpi(colour.get(), 600, 600), 1);
    EXPECT_EQ(Info(copy.get()).nXResolution, 150);
    EXPECT_EQ(ColourPixels(copy.get()), ColourPixels(colour.get()));

    // A 1-bit bitmap comes back with the program's row padding (16 bits) and bit 1 white.
    Image mono = MonoImage({"#.#.#.#.#.#.#.#.#", "................#"});
    IKBITMAP* bm = IKBitmapFromDib(mono.get());
    ASSERT_NE(bm, nullptr);
    EXPECT_EQ(bm->nBitsPixel, 1);
    EXPECT_EQ(bm->nWidthBytes, 4);
    EXPECT_EQ(bm->pBits[0], 0x55);
    EXPECT_EQ(bm->pBits[2] & 0x80, 0);
    EXPECT_EQ(bm->pBits[4], 0xFF);
    EXPECT_EQ(bm->pBits[6] & 0x80, 0);
    EXPECT_EQ(IKDeleteBitmapObject(bm), 1);

    // Bitmaps the kit cannot take.
    std::vector<uint8_t> bits(64, 0);
    const IKBITMAP bad[] = {
        {8, 2, 1, 0, bits.data()},       // rows shorter than the width
        {8, 2, 32, 16, bits.data()},     // likewise
        {8, 2, 24, 32, bits.data()},     // depth
        {0, 2, 32, 0, bits.data()},      // size
        {30001, 1, 1, 4000, bits.data()},
        {8, 2, 32, 32, nullptr},
    };
    for (const IKBITMAP& b : bad)
        EXPECT_FALSE(Image(IKDibFromBitmap(&b, nullptr))) << b.nWidth << " " << b.nBitsPixel;

    EXPECT_EQ(IKFreeMemory(nullptr), 0);
    EXPECT_EQ(IKGetImageType(nullptr, &info), 0);
    EXPECT_EQ(IKGetImageType(colour.get(), nullptr), 0);
    EXPECT_EQ(IKSetDpi(colour.get(), -1, 10), 0);
    EXPECT_EQ(IKBitmapFromDib(nullptr), nullptr);
    EXPECT_FALSE(Image(IKCopyImage(nullptr)));
}

}  // namespace
