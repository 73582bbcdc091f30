#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <tiffio.h>

#include "AllocationLimit.h"
#include "Pictures.h"
#include "imaging/Tiff.h"

namespace {

// A temporary folder holding the test's files.
class TiffFiles : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.path() + "/" + name; }
    QByteArray Read(const QString& name) const
    {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return f.readAll();
    }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QTemporaryDir m_dir;
};

QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }

void Put32(QByteArray& b, int at, std::uint32_t v)
{
    if (b.size() < at + 4)
        b.resize(at + 4, '\0');
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(BYTE(v >> (8 * i)));
}

void Put16(QByteArray& b, int at, unsigned v)
{
    b[at] = char(BYTE(v));
    b[at + 1] = char(BYTE(v >> 8));
}

// Entry `index` (0-based) of the directory at 8.
void SetEntry(QByteArray& b, int index, unsigned type, std::uint32_t count, std::uint32_t value)
{
    const int at = 10 + 12 * index;
    Put16(b, at + 2, type);
    Put32(b, at + 4, count);
    Put32(b, at + 8, value);
}

void SetTag(QByteArray& b, int index, unsigned tag) { Put16(b, 10 + 12 * index, tag); }

// Entries of the 1-bit layout.
enum { kWidth = 1, kHeight = 2, kBits = 3, kPhotometric = 5, kStrips = 7, kRowsPerStrip = 8, kXRes = 10 };
// Entries of the 8-bit layout.
enum { kGreyBits = 2 };

struct LibtiffImage {
    uint32_t width = 0, height = 0;
    uint16_t bits = 0, photometric = 0, samples = 0;
    float xres = 0, yres = 0;
    std::vector<std::vector<BYTE>> rows;
};

LibtiffImage ReadWithLibtiff(const QString& path)
{
    LibtiffImage im;
    TIFF* t = TIFFOpen(QFile::encodeName(path).constData(), "r");
    EXPECT_TRUE(t);
    if (!t)
        return im;
    TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &im.width);
    TIFFGetField(t, TIFFTAG_IMAGELENGTH, &im.height);
    TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &im.bits);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &im.samples);
    TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &im.photometric);
    TIFFGetField(t, TIFFTAG_XRESOLUTION, &im.xres);
    TIFFGetField(t, TIFFTAG_YRESOLUTION, &im.yres);
    for (uint32_t y = 0; y < im.height; ++y) {
        std::vector<BYTE> row(std::size_t(TIFFScanlineSize(t)));
        EXPECT_EQ(TIFFReadScanline(t, row.data(), y, 0), 1);
        im.rows.push_back(row);
    }
    TIFFClose(t);
    return im;
}

void WriteWithLibtiff(const QString& path, uint32_t width, uint32_t height, uint16_t bits, uint16_t photometric,
                      uint32_t rowsPerStrip, float dpi, const std::vector<std::vector<BYTE>>& rows)
{
    TIFF* t = TIFFOpen(QFile::encodeName(path).constData(), "wl");
    ASSERT_TRUE(t);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    TIFFSetField(t, TIFFTAG_XRESOLUTION, dpi);
    TIFFSetField(t, TIFFTAG_YRESOLUTION, dpi);
    TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    for (uint32_t y = 0; y < height; ++y)
        ASSERT_EQ(TIFFWriteScanline(t, const_cast<BYTE*>(rows[y].data()), y, 0), 1);
    TIFFClose(t);
}

// The grey rows of a 32-bit bitmap (the blue bytes).
std::vector<std::vector<BYTE>> BlueRows(const CBitmap& b)
{
    std::vector<std::vector<BYTE>> rows;
    for (int y = 0; y < b.Height(); ++y) {
        std::vector<BYTE> row;
        for (int x = 0; x < b.Width(); ++x)
            row.push_back(b.Row(y)[4 * x]);
        rows.push_back(row);
    }
    return rows;
}

std::unique_ptr<CBitmap> GreyRamp(int w, int h)
{
    return Colour(w, h, [](int x, int y) {
        const int v = (x * 37 + y * 11) & 0xFF;
        return RGB(v, v / 2, 255 - v);  // blue carries v
    });
}

}  // namespace

TEST_F(TiffFiles, MonoFileHasTheExactHeaderAndRowsFrom256)
{
    auto b = Mono({"#........", ".#......#", "########."}, true);
    CTiff tiff;
    ASSERT_TRUE(tiff.SaveMonoTiff(Path("m.tif"), *b, 600));
    const QByteArray f = Read("m.tif");
    ASSERT_EQ(f.size(), 256 + 3 * 2);
    QByteArray expected(256, '\0');
    expected.replace(0, 166,
                     Hex("49492a0008000000"
                         "0d00"
                         "fe00040001000000" "00000000"
                         "0001030001000000" "09000000"
                         "0101030001000000" "03000000"
                         "0201030001000000" "01000000"
                         "0301030001000000" "01000000"
                         "0601030001000000" "01000000"
                         "0f0102000c000000" "c0000000"
                         "1101040001000000" "00010000"
                         "1601040001000000" "03000000"
                         "1701040001000000" "06000000"
                         "1a01050001000000" "b0000000"
                         "1b01050001000000" "b8000000"
                         "2801030001000000" "02000000"));
    expected.replace(176, 16, Hex("808d5b0010270000808d5b0010270000"));
    expected.replace(192, 6, "Quarne");
    EXPECT_EQ(f.left(256).toHex(), expected.toHex());
    // Rows of two bytes; the bits after the ninth pixel carry no meaning.
    const BYTE masks[] = {0xFF, 0x80};
    const BYTE rows[3][2] = {{0x7F, 0x80}, {0xBF, 0x00}, {0x00, 0x80}};
    for (int y = 0; y < 3; ++y)
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(BYTE(f[256 + 2 * y + i]) & masks[i], rows[y][i]) << y << "," << i;
}

TEST_F(TiffFiles, GreyFileHasTheExactHeaderAndRowsFrom256)
{
    auto b = Colour(9, 3, [](int x, int y) { return RGB(1, 2, 10 * y + x); });
    CTiff tiff;
    ASSERT_TRUE(tiff.SaveGreyTiff(Path("g.tif"), *b, 300));
    const QByteArray f = Read("g.tif");
    ASSERT_EQ(f.size(), 256 + 27);
    QByteArray expected(256, '\0');
    expected.replace(0, 142,
                     Hex("49492a0008000000"
                         "0b00"
                         "0001030001000000" "09000000"
                         "0101030001000000" "03000000"
                         "0201030001000000" "08000000"
                         "0301030001000000" "01000000"
                         "0601030001000000" "01000000"
                         "1101040001000000" "00010000"
                         "1601040001000000" "03000000"
                         "1701040001000000" "1b000000"
                         "1a01050001000000" "b0000000"
                         "1b01050001000000" "b8000000"
                         "2801030001000000" "02000000"));
    expected.replace(176, 16, Hex("c0c62d0010270000c0c62d0010270000"));
    EXPECT_EQ(f.left(256).toHex(), expected.toHex());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(BYTE(f[256 + 9 * y + x]), 10 * y + x);  // the blue byte
}

TEST_F(TiffFiles, FaceSizedFileAndRowBytes)
{
    CTiff tiff;
    ASSERT_TRUE(tiff.SaveMonoTiff(Path("face.tif"), *Plain(1064, 374, true), 600));
    const QByteArray f = Read("face.tif");
    EXPECT_EQ(f.size(), 256 + 49742);
    EXPECT_EQ(BYTE(f[118 + 8]) | (BYTE(f[118 + 9]) << 8), 49742);  // StripByteCounts
    EXPECT_EQ(MonoTiffRowBytes(8), 1u);
    EXPECT_EQ(MonoTiffRowBytes(9), 2u);
    EXPECT_EQ(MonoTiffRowBytes(16), 2u);
    ASSERT_TRUE(tiff.ReadTiffHeader(Path("face.tif")));
    EXPECT_EQ(tiff.m_nWidth, 1064);
    EXPECT_EQ(tiff.m_nHeight, 374);
    EXPECT_EQ(tiff.GetXResolution(), 600);
    EXPECT_EQ(tiff.m_nYResolution, 600);
    EXPECT_EQ(tiff.m_nBitsPerSample, 1);
    EXPECT_EQ(tiff.m_nPhotometric, 1);
    EXPECT_EQ(tiff.m_nStripCount, 1);
    EXPECT_EQ(tiff.m_nStripOffset, 256);
    EXPECT_EQ(tiff.m_nRowsPerStrip, 374);
}

TEST_F(TiffFiles, RoundTripsKeepEveryPixelAtEveryWidth)
{
    for (int w : {1, 7, 8, 9, 15, 16, 17, 1500}) {
        SCOPED_TRACE(w);
        auto mono = Noise(w, 5, unsigned(w));
        CTiff tiff;
        ASSERT_TRUE(tiff.SaveMonoTiff(Path("m.tif"), *mono, 600));
        auto back = tiff.LoadTiff(Path("m.tif"));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->BitsPixel(), 1);
        EXPECT_EQ(Text(*back), Text(*mono));

        auto grey = GreyRamp(w, 4);
        ASSERT_TRUE(tiff.SaveGreyTiff(Path("g.tif"), *grey, 600));
        auto shown = tiff.LoadGreyTiff(Path("g.tif"));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->BitsPixel(), 32);
        EXPECT_EQ(BlueRows(*shown), BlueRows(*grey));
        for (int x = 0; x < w; ++x) {
            const BYTE* p = shown->Row(3) + 4 * x;
            EXPECT_TRUE(p[0] == p[1] && p[1] == p[2] && p[3] == 0);
        }
    }
}

TEST_F(TiffFiles, LibtiffReadsWhatCTiffWrites)
{
    CTiff tiff;
    auto mono = Noise(17, 6, 3);
    ASSERT_TRUE(tiff.SaveMonoTiff(Path("m.tif"), *mono, 600));
    LibtiffImage m = ReadWithLibtiff(Path("m.tif"));
    EXPECT_EQ(m.width, 17u);
    EXPECT_EQ(m.height, 6u);
    EXPECT_EQ(m.bits, 1);
    EXPECT_EQ(m.samples, 1);
    EXPECT_EQ(m.photometric, PHOTOMETRIC_MINISBLACK);
    EXPECT_FLOAT_EQ(m.xres, 600);
    EXPECT_FLOAT_EQ(m.yres, 600);
    ASSERT_EQ(m.rows.size(), 6u);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 17; ++x)
            EXPECT_EQ((m.rows[y][x / 8] >> (7 - x % 8)) & 1, (mono->Row(y)[x / 8] >> (7 - x % 8)) & 1);

    auto grey = GreyRamp(1500, 3);
    ASSERT_TRUE(tiff.SaveGreyTiff(Path("g.tif"), *grey, 254));
    LibtiffImage g = ReadWithLibtiff(Path("g.tif"));
    EXPECT_EQ(g.width, 1500u);
    EXPECT_EQ(g.height, 3u);
    EXPECT_EQ(g.bits, 8);
    EXPECT_EQ(g.photometric, PHOTOMETRIC_MINISBLACK);
    EXPECT_FLOAT_EQ(g.xres, 254);
    EXPECT_EQ(g.rows, BlueRows(*grey));
}

TEST_F(TiffFiles, CTiffReadsWhatLibtiffWrites)
{
    const Rows picture = {"#..#......#", ".#.........", "..###...#..", "...........", "##########.",
                          "#.........#", ".#.#.#.#.#."};
    auto expected = Mono(picture);
    std::vector<std::vector<BYTE>> blackIsZero, whiteIsZero, greyRows;
    for (int y = 0; y < 7; ++y) {
        blackIsZero.push_back({expected->Row(y)[0], expected->Row(y)[1]});
        whiteIsZero.push_back({BYTE(~expected->Row(y)[0]), BYTE(~expected->Row(y)[1])});
        std::vector<BYTE> g;
        for (char c : picture[y])
            g.push_back(c == '#' ? 20 : 230);
        greyRows.push_back(g);
    }
    struct Case {
        const char* name;
        uint16_t bits, photometric;
        uint32_t rowsPerStrip;
        const std::vector<std::vector<BYTE>>* rows;
    } cases[] = {
        {"one strip, black is zero", 1, PHOTOMETRIC_MINISBLACK, 7, &blackIsZero},
        {"strips of 3 rows, white is zero", 1, PHOTOMETRIC_MINISWHITE, 3, &whiteIsZero},
        {"8 bits, strips of 2 rows", 8, PHOTOMETRIC_MINISBLACK, 2, &greyRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWithLibtiff(Path("lib.tif"), 11, 7, c.bits, c.photometric, c.rowsPerStrip, 300, *c.rows);
        CTiff tiff;
        auto b = tiff.LoadTiff(Path("lib.tif"));
        ASSERT_TRUE(b);
        EXPECT_EQ(Text(*b), picture);
        EXPECT_EQ(tiff.GetXResolution(), 300);
        EXPECT_EQ(tiff.m_nStripCount, int((7 + c.rowsPerStrip - 1) / c.rowsPerStrip));
    }
    // The grey file shown as grey, across its strips.
    CTiff tiff;
    auto shown = tiff.LoadGreyTiff(Path("lib.tif"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(BlueRows(*shown), greyRows);
}

TEST_F(TiffFiles, ReaderRulesOnMarksDepthsPhotometricAndStrips)
{
    CTiff writer;
    auto picture = Mono({"#.#.#.#.#", "..#####.."});
    ASSERT_TRUE(writer.SaveMonoTiff(Path("base.tif"), *picture, 600));
    const QByteArray base = Read("base.tif");

    // "MM" is refused; the stock mark only by the stock reader.
    QByteArray mm = base;
    mm[0] = mm[1] = 'M';
    Write("mm.tif", mm);
    QByteArray stock = base;
    stock[0] = stock[1] = char(0xFF);
    Write("stock.gli", stock);
    CTiff tiff;
    EXPECT_FALSE(tiff.ReadTiffHeader(Path("mm.tif")));
    EXPECT_FALSE(tiff.LoadTiff(Path("stock.gli")));
    EXPECT_FALSE(tiff.ReadStockImageHeader(Path("base.tif")));
    EXPECT_TRUE(tiff.ReadStockImageHeader(Path("stock.gli")));
    auto fromStock = tiff.LoadStockImage(Path("stock.gli"));
    ASSERT_TRUE(fromStock);
    EXPECT_EQ(Text(*fromStock), Text(*picture));

    // Photometric 0 exchanges black and white.
    QByteArray inverted = base;
    SetEntry(inverted, kPhotometric, 3, 1, 0);
    Write("inv.tif", inverted);
    auto inv = tiff.LoadTiff(Path("inv.tif"));
    ASSERT_TRUE(inv);
    EXPECT_EQ(Text(*inv), (Rows{".#.#.#.#.", "##.....##"}));

    // Two strips as SHORT offsets in the value field, stored bottom row first.
    QByteArray twoStrips = base;
    twoStrips.replace(256, 4, Hex("c1805500"));  // row 1, then row 0
    SetEntry(twoStrips, kStrips, 3, 2, (256 + 2) | (256u << 16));
    SetEntry(twoStrips, kRowsPerStrip, 4, 1, 1);
    Write("two.tif", twoStrips);
    auto two = tiff.LoadTiff(Path("two.tif"));
    ASSERT_TRUE(two);
    EXPECT_EQ(tiff.m_nStripCount, 2);
    EXPECT_EQ(Text(*two), (Rows{"#.#.#.#.#", "..#####.."}));

    // BitsPerSample 8,8,8 outside the entry reads as 24 and is refused.
    auto grey = Grey(4, 2, 100);
    ASSERT_TRUE(writer.SaveGreyTiff(Path("grey.tif"), *grey, 600));
    QByteArray rgb = Read("grey.tif");
    const int at = rgb.size();
    rgb.append(Hex("080008000800"));
    SetEntry(rgb, kGreyBits, 3, 3, std::uint32_t(at));
    Write("rgb.tif", rgb);
    EXPECT_FALSE(tiff.ReadTiffHeader(Path("rgb.tif")));
    EXPECT_EQ(tiff.m_nBitsPerSample, 24);

    // A tag that the file lacks leaves the field of the last read.
    QByteArray noResolution = base;
    SetTag(noResolution, kXRes, 999);
    Write("nores.tif", noResolution);
    CTiff fresh;
    ASSERT_TRUE(fresh.ReadTiffHeader(Path("nores.tif")));
    EXPECT_EQ(fresh.GetXResolution(), 0);
    ASSERT_TRUE(fresh.ReadTiffHeader(Path("base.tif")));
    ASSERT_TRUE(fresh.ReadTiffHeader(Path("nores.tif")));
    EXPECT_EQ(fresh.GetXResolution(), 600);

    // A zero denominator is no resolution.
    QByteArray zero = base;
    Put32(zero, 180, 0);
    Write("zero.tif", zero);
    ASSERT_TRUE(fresh.ReadTiffHeader(Path("zero.tif")));
    EXPECT_EQ(fresh.GetXResolution(), 0);
    EXPECT_EQ(fresh.m_nYResolution, 600);
}

TEST_F(TiffFiles, FiveHundredStripsLoadAndFiveHundredAndOneAreRefused)
{
    for (int strips : {500, 501}) {
        SCOPED_TRACE(strips);
        auto picture = Noise(8, strips, 7);
        CTiff tiff;
        ASSERT_TRUE(tiff.SaveMonoTiff(Path("s.tif"), *picture, 600));
        QByteArray f = Read("s.tif");
        // One row per strip, the strips listed in reverse order of their rows in the file.
        const int table = f.size();
        for (int i = 0; i < strips; ++i)
            Put32(f, table + 4 * i, std::uint32_t(256 + (strips - 1 - i)));
        SetEntry(f, kStrips, 4, std::uint32_t(strips), std::uint32_t(table));
        SetEntry(f, kRowsPerStrip, 4, 1, 1);
        Write("s.tif", f);
        auto b = tiff.LoadTiff(Path("s.tif"));
        if (strips == 501) {
            EXPECT_FALSE(b);
            continue;
        }
        ASSERT_TRUE(b);
        Rows expected = Text(*picture);
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(Text(*b), expected);
    }
}

TEST_F(TiffFiles, GreyToMonoThresholdAndGreyDisplay)
{
    auto grey = Colour(4, 1, [](int x, int) {
        const int v[] = {127, 128, 0, 255};
        return RGB(0, 0, v[x]);
    });
    CTiff tiff;
    ASSERT_TRUE(tiff.SaveGreyTiff(Path("g.tif"), *grey, 600));
    auto mono = tiff.LoadTiff(Path("g.tif"));
    ASSERT_TRUE(mono);
    EXPECT_EQ(Text(*mono), (Rows{"#.#."}));
    auto shown = tiff.LoadGreyTiff(Path("g.tif"));
    ASSERT_TRUE(shown);
    const BYTE first[] = {127, 127, 127, 0};
    EXPECT_EQ(std::memcmp(shown->Row(0), first, 4), 0);

    // A 1-bit bitmap saved as grey gives 0 and 255.
    ASSERT_TRUE(tiff.SaveGreyTiff(Path("m.tif"), *Mono({"#.#"}), 600));
    EXPECT_EQ(Read("m.tif").mid(256).toHex(), "00ff00");
}

TEST_F(TiffFiles, MergesCombineTheBytesOfTwoPasses)
{
    CTiff tiff;
    ASSERT_TRUE(tiff.SaveGreyTiff(Path("b.tif"), *Grey(3, 2, 0x30), 300));
    const QByteArray second = Read("b.tif");
    for (bool isAnd : {true, false}) {
        ASSERT_TRUE(tiff.SaveGreyTiff(Path("a.tif"), *Grey(3, 2, 0x80), 300));
        ASSERT_TRUE(isAnd ? tiff.MergeTiffAnd(Path("a.tif"), Path("b.tif"))
                          : tiff.MergeTiffXor(Path("a.tif"), Path("b.tif")));
        const QByteArray merged = Read("a.tif");
        ASSERT_EQ(merged.size(), 256 + 6);
        EXPECT_EQ(merged.mid(256), QByteArray(6, char(isAnd ? 0x00 : 0xB0)));
        ASSERT_TRUE(tiff.ReadTiffHeader(Path("a.tif")));
        EXPECT_EQ(tiff.GetXResolution(), 600);
        EXPECT_EQ(Read("b.tif"), second);
    }
    // Nothing is written when a file cannot be loaded.
    const QByteArray before = Read("a.tif");
    EXPECT_FALSE(tiff.MergeTiffAnd(Path("a.tif"), Path("missing.tif")));
    EXPECT_FALSE(tiff.MergeTiffXor(Path("missing.tif"), Path("a.tif")));
    EXPECT_EQ(Read("a.tif"), before);
}

TEST_F(TiffFiles, FailedWritesReportFailureAndLeaveNoTrace)
{
    CTiff tiff;
    auto b = Plain(8, 2, true);
    EXPECT_FALSE(tiff.SaveMonoTiff(Path("no/such/folder/x.tif"), *b, 600));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    EXPECT_FALSE(tiff.SaveMonoTiff(Path("folder"), *b, 600));
    EXPECT_FALSE(tiff.SaveGreyTiff(Path("folder"), *Grey(2, 2, 9), 600));
    EXPECT_FALSE(tiff.SaveMonoTiff(Path("x.tif"), *Grey(2, 2, 9), 600));  // not 1-bit
    EXPECT_FALSE(tiff.SaveMonoTiff(Path("x.tif"), CBitmap(), 600));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(tiff.LoadTiff(Path("missing.tif")));
    EXPECT_FALSE(tiff.LoadGreyTiff(Path("missing.tif")));
    EXPECT_FALSE(tiff.LoadStockImage(Path("missing.tif")));
}

TEST_F(TiffFiles, DamagedFilesAreRefusedWithoutACrash)
{
    CTiff writer;
    ASSERT_TRUE(writer.SaveMonoTiff(Path("base.tif"), *Noise(16, 4, 1), 600));
    const QByteArray base = Read("base.tif");
    auto changed = [&](auto change) {
        QByteArray f = base;
        change(f);
        return f;
    };
    const std::uint32_t huge = 0xFFFFFFF0u;
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"seven bytes", base.left(7)},
        {"cut inside the directory", base.left(100)},
        {"cut before the resolution", base.left(170)},
        {"rows missing", base.left(256 + 5)},
        {"directory past the end", changed([&](QByteArray& f) { Put32(f, 4, huge); })},
        {"entry count past the end", changed([](QByteArray& f) { Put16(f, 8, 0xFFFF); })},
        {"zero width", changed([](QByteArray& f) { SetEntry(f, kWidth, 3, 1, 0); })},
        {"zero height", changed([](QByteArray& f) { SetEntry(f, kHeight, 3, 1, 0); })},
        {"width 30001", changed([](QByteArray& f) { SetEntry(f, kWidth, 4, 1, 30001); })},
        {"negative height", changed([](QByteArray& f) { SetEntry(f, kHeight, 4, 1, 0x80000000u); })},
        {"strip past the end", changed([&](QByteArray& f) { SetEntry(f, kStrips, 4, 1, huge); })},
        {"strip runs past the end", changed([](QByteArray& f) { SetEntry(f, kStrips, 4, 1, 260); })},
        {"no strip offsets", changed([](QByteArray& f) { SetTag(f, kStrips, 999); })},
        {"zero strips", changed([](QByteArray& f) { SetEntry(f, kStrips, 4, 0, 256); })},
        {"absurd strip count", changed([](QByteArray& f) { SetEntry(f, kStrips, 4, 0x7FFFFFFF, 256); })},
        {"strip table past the end", changed([&](QByteArray& f) { SetEntry(f, kStrips, 4, 3, huge); })},
        {"strips of zero rows", changed([](QByteArray& f) {
             SetEntry(f, kStrips, 3, 2, 256 | (264u << 16));
             SetEntry(f, kRowsPerStrip, 4, 1, 0);
         })},
        {"strips too short for the rows", changed([](QByteArray& f) {
             SetEntry(f, kStrips, 3, 2, 256 | (258u << 16));
             SetEntry(f, kRowsPerStrip, 4, 1, 1);
         })},
        {"absurd bits-per-sample count", changed([](QByteArray& f) { SetEntry(f, kBits, 3, 0x40000000, 8); })},
        {"bits-per-sample sum that wraps", changed([](QByteArray& f) {
             Put32(f, 200, 0x0009FFFF);
             SetEntry(f, kBits, 3, 2, 200);
         })},
        {"bits per sample 0xFFFF", changed([](QByteArray& f) { SetEntry(f, kBits, 3, 1, 0xFFFF); })},
        {"bits per sample 0x10008", changed([](QByteArray& f) { SetEntry(f, kBits, 4, 1, 0x10008); })},
        {"resolution past the end", changed([&](QByteArray& f) { SetEntry(f, kXRes, 5, 1, huge); })},
        {"compressed", changed([](QByteArray& f) { SetEntry(f, 4, 3, 1, 5); })},
        {"16 bits per sample", changed([](QByteArray& f) { SetEntry(f, kBits, 3, 1, 16); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("bad.tif", c.bytes);
        QByteArray stock = c.bytes;
        if (stock.size() >= 2)
            stock[0] = stock[1] = char(0xFF);
        Write("bad.gli", stock);
        CTiff tiff;
        EXPECT_FALSE(tiff.LoadTiff(Path("bad.tif")));
        EXPECT_FALSE(tiff.LoadGreyTiff(Path("bad.tif")));
        EXPECT_FALSE(tiff.LoadStockImage(Path("bad.gli")));
        EXPECT_FALSE(tiff.MergeTiffAnd(Path("bad.tif"), Path("base.tif")));
        EXPECT_EQ(Read("bad.tif"), c.bytes);
    }
}

namespace {

struct RawEntry {
    unsigned tag, type;
    std::uint32_t count, value;
};

// A little-endian file with one directory at 8 holding entries, grown to size bytes of fill.
QByteArray RawTiff(const std::vector<RawEntry>& entries, int size, char fill = '\0')
{
    QByteArray f(size, fill);
    f[0] = f[1] = 'I';
    Put16(f, 2, 42);
    Put32(f, 4, 8);
    Put16(f, 8, unsigned(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SetTag(f, int(i), entries[i].tag);
        SetEntry(f, int(i), entries[i].type, entries[i].count, entries[i].value);
    }
    Put32(f, 10 + 12 * int(entries.size()), 0);
    return f;
}

std::vector<RawEntry> GreyEntries(std::uint32_t width, std::uint32_t height, std::uint32_t strips,
                                  std::uint32_t stripValue, std::uint32_t rowsPerStrip)
{
    return {{256, 4, 1, width}, {257, 4, 1, height}, {258, 3, 1, 8},
            {259, 3, 1, 1},     {262, 3, 1, 1},      {273, 4, strips, stripValue},
            {278, 4, 1, rowsPerStrip}};
}

}  // namespace

// Memory and time follow the file, not the numbers in its header: files that declare more than
// they hold are refused before anything of that size is allocated or read.
TEST_F(TiffFiles, HostileHeadersAreRefusedWithMemoryAndTimeOfTheFileItself)
{
    // 30000 x 30000 grey dots in one strip, in 300 bytes.
    const QByteArray oneStrip = RawTiff(GreyEntries(30000, 30000, 1, 256, 30000), 300);
    // 500 strips of 60 rows that all point at the same 60 rows: 1.8 MB declaring 900 MB.
    QByteArray shared = RawTiff(GreyEntries(30000, 30000, 500, 200, 60), 2304 + 60 * 30000, '\x55');
    for (int i = 0; i < 500; ++i)
        Put32(shared, 200 + 4 * i, 2304);
    // 65535 BitsPerSample entries, each with a value array over the whole file.
    const int entries = 65535, size = 10 + 12 * entries + 4 + (1 << 20);
    QByteArray manyArrays =
        RawTiff(std::vector<RawEntry>(entries, RawEntry{258, 3, std::uint32_t((size - 8) / 2), 8}), size, '\x01');
    struct Case {
        const char* name;
        const QByteArray* bytes;
        std::size_t limit;  // the largest allocation allowed
    } cases[] = {
        {"one strip past the end", &oneStrip, 1 << 20},
        {"strips sharing their rows", &shared, 4 * std::size_t(shared.size()) + (1 << 20)},
        {"value arrays over the file", &manyArrays, 1 << 20},
    };
    CTiff writer;
    ASSERT_TRUE(writer.SaveGreyTiff(Path("good.tif"), *Grey(4, 2, 9), 600));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("bad.tif", *c.bytes);
        QByteArray stock = *c.bytes;
        stock[0] = stock[1] = char(0xFF);
        Write("bad.gli", stock);
        AllocationLimit limit(c.limit);
        CTiff tiff;
        EXPECT_NO_THROW(EXPECT_FALSE(tiff.LoadTiff(Path("bad.tif"))));
        EXPECT_NO_THROW(EXPECT_FALSE(tiff.LoadGreyTiff(Path("bad.tif"))));
        EXPECT_NO_THROW(EXPECT_FALSE(tiff.LoadStockImage(Path("bad.gli"))));
        EXPECT_NO_THROW(EXPECT_FALSE(tiff.MergeTiffAnd(Path("bad.tif"), Path("good.tif"))));
        EXPECT_NO_THROW(EXPECT_FALSE(tiff.MergeTiffXor(Path("good.tif"), Path("bad.tif"))));
    }
}
