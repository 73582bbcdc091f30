// TIFF files written by the kit, read back by the program's CTiff and by libtiff.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include "imaging/Tiff.h"
#include "tests/imagekit/KitTestSupport.h"

namespace {

struct TiffOutput : ::testing::Test {
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    int Save(const QString& name, HIKIMAGE image) const
    {
        return IKTiffFileSave(QFile::encodeName(Path(name)).constData(), image, 0, 0, 0, "", 1, 0, "", "", "");
    }
};

// Rows of '#' and '.' of a 1-bit CBitmap.
std::vector<std::string> Rows(const CBitmap& bitmap)
{
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x)
            row += (bitmap.Row(y)[x / 8] >> (7 - x % 8)) & 1 ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

struct LibTiff {
    explicit LibTiff(const QString& path) : tiff(TIFFOpen(QFile::encodeName(path).constData(), "r")) {}
    ~LibTiff()
    {
        if (tiff)
            TIFFClose(tiff);
    }
    template <class T>
    T Field(ttag_t tag) const
    {
        T value{};
        TIFFGetField(tiff, tag, &value);
        return value;
    }
    std::vector<uint8_t> Row(uint32_t y) const
    {
        std::vector<uint8_t> row(std::size_t(TIFFScanlineSize(tiff)));
        TIFFReadScanline(tiff, row.data(), y, 0);
        return row;
    }
    TIFF* tiff;
};

TEST_F(TiffOutput, OneBitFileReadsBackBitExactly)
{
    const std::vector<std::string> pattern = {"#.#..##.#...#####", ".................", "#...............#"};
    Image mono = MonoImage(pattern);
    IKSetDpi(mono.get(), 300, 300);
    ASSERT_EQ(Save("mono.tif", mono.get()), 1);

    CTiff tiff;
    auto bitmap = tiff.LoadTiff(Path("mono.tif"));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(Rows(*bitmap), pattern);
    EXPECT_EQ(tiff.m_nBitsPerSample, 1);
    EXPECT_EQ(tiff.m_nPhotometric, 1);
    EXPECT_EQ(tiff.GetXResolution(), 300);

    LibTiff lib(Path("mono.tif"));
    ASSERT_NE(lib.tiff, nullptr);
    EXPECT_EQ(lib.Field<uint32_t>(TIFFTAG_IMAGEWIDTH), 17u);
    EXPECT_EQ(lib.Field<uint32_t>(TIFFTAG_IMAGELENGTH), 3u);
    EXPECT_EQ(lib.Field<uint16_t>(TIFFTAG_BITSPERSAMPLE), 1);
    EXPECT_EQ(lib.Field<uint16_t>(TIFFTAG_PHOTOMETRIC), PHOTOMETRIC_MINISBLACK);
    EXPECT_EQ(lib.Field<uint16_t>(TIFFTAG_COMPRESSION), COMPRESSION_NONE);
    EXPECT_FLOAT_EQ(lib.Field<float>(TIFFTAG_XRESOLUTION), 300.0f);
    std::vector<uint8_t> row = lib.Row(0);
    EXPECT_EQ(row[0], 0x59);  // #.#..##. with 1 white
    EXPECT_EQ(row[1], 0x70);
    EXPECT_EQ(row[2] & 0x80, 0);

    // A 1-bit picture whose palette runs white, black (a min-is-white file) keeps its meaning.
    QImage inverted(3, 1, QImage::Format_Mono);
    inverted.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    inverted.setPixel(0, 0, 1);
    inverted.setPixel(1, 0, 0);
    inverted.setPixel(2, 0, 1);
    ASSERT_TRUE(QImageWriter(Path("inverted.png"), "png").write(inverted));
    Image loaded(IKFileLoad(QFile::encodeName(Path("inverted.png")).constData(), 0, 0, 0, 0, "", "", ""));
    ASSERT_EQ(Save("inverted.tif", loaded.get()), 1);
    EXPECT_EQ(Rows(*CTiff().LoadTiff(Path("inverted.tif"))), (std::vector<std::string>{"#.#"}));
}

TEST_F(TiffOutput, GreyFileReadsBackValueExactly)
{
    std::vector<int> values;
    for (int v = 0; v < 256; v += 15)
        values.push_back(v);  // 18 values
    Image grey = GreyImage(6, 3, values);
    ASSERT_EQ(Save("grey.tif", grey.get()), 1);

    CTiff tiff;
    auto bitmap = tiff.LoadGreyTiff(Path("grey.tif"));
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->Width(), 6);
    ASSERT_EQ(bitmap->Height(), 3);
    std::vector<int> read;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            read.push_back(bitmap->Row(y)[4 * x]);
    EXPECT_EQ(read, values);
    EXPECT_EQ(tiff.m_nBitsPerSample, 8);
    EXPECT_EQ(tiff.GetXResolution(), 0);  // the image has no resolution: the importer takes 600

    LibTiff lib(Path("grey.tif"));
    ASSERT_NE(lib.tiff, nullptr);
    EXPECT_EQ(lib.Field<uint16_t>(TIFFTAG_BITSPERSAMPLE), 8);
    EXPECT_EQ(lib.Field<uint16_t>(TIFFTAG_PHOTOMETRIC), PHOTOMETRIC_MINISBLACK);
    std::vector<uint8_t> row = lib.Row(2);
    EXPECT_EQ(std::vector<int>(row.begin(), row.end()), std::vector<int>(values.begin() + 12, values.end()));
}

TEST_F(TiffOutput, PictureFileBecomesTheImportWorkFile)
{
    // What the face's import does with a colour picture: load, grey, save, read back as 1 bit.
    QImage picture(4, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(255, 255, 255));
    picture.setPixel(2, 0, qRgb(200, 0, 0));  // grey 60
    picture.setPixel(3, 0, qRgb(0, 200, 0));  // grey 117
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(11811);
    ASSERT_TRUE(QImageWriter(Path("logo.png"), "png").write(picture));
    Image loaded(IKFileLoad(QFile::encodeName(Path("logo.png")).constData(), 0, 0, 0, 0, "", "", ""));
    Image grey(IKConvertColor(loaded.get(), IK_CONVERT_GREY, 0, 0, 0, 0, "", "", ""));
    ASSERT_EQ(Save("Temp.tif", grey.get()), 1);
    CTiff tiff;
    auto bitmap = tiff.LoadTiff(Path("Temp.tif"));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(Rows(*bitmap), (std::vector<std::string>{"#.##"}));
    EXPECT_EQ(tiff.GetXResolution(), 300);

    // Colour has no layout of its own: nothing is written, and an older file stays.
    const QByteArray before = ReadBytes(Path("Temp.tif"));
    EXPECT_EQ(Save("Temp.tif", loaded.get()), 0);
    EXPECT_EQ(ReadBytes(Path("Temp.tif")), before);
    EXPECT_EQ(Save("no/such/folder.tif", grey.get()), 0);
    EXPECT_EQ(Save("null.tif", nullptr), 0);
    EXPECT_FALSE(QFile::exists(Path("null.tif")));
}

}  // namespace
