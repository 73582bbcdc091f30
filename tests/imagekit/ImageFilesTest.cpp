// Picture files through the kit: loading each format with its type, size and resolution, damaged
// files, and the BMP and JPEG writers.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <functional>

#include "tests/imagekit/KitTestSupport.h"

namespace {

constexpr double kMetresPerInch = 0.0254;
int PerMetre(int dpi) { return qRound(dpi / kMetresPerInch); }

struct Files : ::testing::Test {
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    Image Load(const QString& name) const
    {
        return Image(IKFileLoad(QFile::encodeName(Path(name)).constData(), 0, 0, 0, 0, "", "", ""));
    }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void WriteQt(const QString& name, QImage image, const char* format, int dpi) const
    {
        if (dpi > 0) {
            image.setDotsPerMeterX(PerMetre(dpi));
            image.setDotsPerMeterY(PerMetre(dpi));
        }
        QImageWriter writer(Path(name), format);
        ASSERT_TRUE(writer.write(image)) << name.toStdString();
    }
    // A TIFF by libtiff: rows of packed samples, resolution per unit (0: no resolution tags).
    void WriteTiff(const QString& name, int w, int h, int samples, int bits, int photometric,
                   const std::vector<std::vector<uint8_t>>& rows, float resolution, int unit) const
    {
        TIFF* t = TIFFOpen(QFile::encodeName(Path(name)).constData(), "w");
        ASSERT_NE(t, nullptr);
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, w);
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, h);
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, samples);
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, bits);
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, photometric);
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, h);
        if (resolution > 0) {
            TIFFSetField(t, TIFFTAG_XRESOLUTION, resolution);
            TIFFSetField(t, TIFFTAG_YRESOLUTION, resolution);
            TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, unit);
        }
        for (int y = 0; y < h; ++y) {
            std::vector<uint8_t> row = rows[std::size_t(y)];
            TIFFWriteScanline(t, row.data(), uint32_t(y), 0);
        }
        TIFFClose(t);
    }
};

QImage Filled(int w, int h, QImage::Format format, QRgb c)
{
    QImage image(w, h, format);
    image.fill(c);
    return image;
}

QImage GreyPalette(bool grey)
{
    QImage image(3, 1, QImage::Format_Indexed8);
    if (grey)
        image.setColorTable({qRgb(200, 200, 200), qRgb(0, 0, 0), qRgb(90, 90, 90)});
    else
        image.setColorTable({qRgb(200, 200, 200), qRgb(0, 0, 0), qRgb(90, 0, 90)});
    image.setPixel(0, 0, 2);
    image.setPixel(1, 0, 0);
    image.setPixel(2, 0, 1);
    return image;
}

TEST_F(Files, LoadsEachFormatWithTypeSizeAndResolution)
{
    QImage mono(10, 2, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.fill(1);
    mono.setPixel(0, 0, 0);
    WriteQt("colour.bmp", Filled(7, 5, QImage::Format_RGB32, qRgb(10, 20, 30)), "bmp", 300);
    WriteQt("mono.bmp", mono, "bmp", 200);
    WriteQt("grey.jpg", Filled(16, 8, QImage::Format_Grayscale8, qRgb(90, 90, 90)), "jpeg", 72);
    WriteQt("colour.png", Filled(4, 3, QImage::Format_RGB32, qRgb(1, 2, 3)), "png", 300);
    WriteQt("grey.png", Filled(4, 3, QImage::Format_Grayscale8, qRgb(7, 7, 7)), "png", 96);
    WriteQt("greypalette.png", GreyPalette(true), "png", 0);
    WriteQt("colourpalette.png", GreyPalette(false), "png", 0);
    WriteTiff("mono.tif", 10, 2, 1, 1, PHOTOMETRIC_MINISWHITE, {{0x80, 0x00}, {0x40, 0x00}}, 300, RESUNIT_INCH);
    WriteTiff("grey.tif", 3, 1, 1, 8, PHOTOMETRIC_MINISBLACK, {{0, 128, 255}}, 0, 0);
    WriteTiff("colour.tif", 2, 1, 3, 8, PHOTOMETRIC_RGB, {{255, 0, 0, 0, 0, 255}}, 59.055f, RESUNIT_CENTIMETER);

    // A JPEG whose JFIF header gives only an aspect ratio has no resolution.
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    QImageWriter(&jpeg, "jpeg").write(Filled(8, 8, QImage::Format_RGB32, qRgb(200, 30, 30)));
    QByteArray aspect = jpeg.data();
    aspect[13] = 0;
    Write("aspect.jpg", aspect);

    struct Case {
        const char* file;
        int bits, grey, width, height, dpi;
    } cases[] = {
        {"colour.bmp", 24, 0, 7, 5, 300},      {"mono.bmp", 1, 0, 10, 2, 200},
        {"grey.jpg", 8, 1, 16, 8, 72},         {"aspect.jpg", 24, 0, 8, 8, 0},
        {"colour.png", 24, 0, 4, 3, 300},      {"grey.png", 8, 1, 4, 3, 96},
        {"greypalette.png", 8, 1, 3, 1, 96},   {"colourpalette.png", 24, 0, 3, 1, 96},
        {"mono.tif", 1, 0, 10, 2, 300},        {"grey.tif", 8, 1, 3, 1, 0},
        {"colour.tif", 24, 0, 2, 1, 150},
    };
    for (const Case& c : cases) {
        Image image = Load(c.file);
        ASSERT_TRUE(image) << c.file;
        IKIMAGEINFO info = Info(image.get());
        EXPECT_EQ(info.wBitCount, c.bits) << c.file;
        EXPECT_EQ(info.wGrayScale, c.grey) << c.file;
        EXPECT_EQ(info.nWidth, c.width) << c.file;
        EXPECT_EQ(info.nHeight, c.height) << c.file;
        EXPECT_EQ(info.nXResolution, c.dpi) << c.file;
        EXPECT_EQ(info.nYResolution, c.dpi) << c.file;
    }

    // Pixels come through with their meaning: min-is-white bits, grey values, palettes.
    EXPECT_EQ(MonoRows(Load("mono.tif").get()), (std::vector<std::string>{"#.........", ".#........"}));
    EXPECT_EQ(MonoRows(Load("mono.bmp").get())[0], "#.........");
    EXPECT_EQ(GreyValues(Load("grey.tif").get()), (std::vector<int>{0, 128, 255}));
    EXPECT_EQ(GreyValues(Load("greypalette.png").get()), (std::vector<int>{90, 200, 0}));
    EXPECT_EQ(ColourPixels(Load("colour.tif").get()), (std::vector<QRgb>{qRgb(255, 0, 0), qRgb(0, 0, 255)}));
}

TEST_F(Files, TransparencyLiesOnWhite)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(0, 0, 0, 255));
    WriteQt("alpha.png", image, "png", 0);
    Image loaded = Load("alpha.png");
    EXPECT_EQ(Info(loaded.get()).wBitCount, 24);
    EXPECT_EQ(ColourPixels(loaded.get()), (std::vector<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 0)}));
}

// A BMP header with no pixels after it.
QByteArray BmpHeader(qint32 width, qint32 height)
{
    QByteArray h(54, '\0');
    auto put = [&h](int at, quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            h[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    h[0] = 'B';
    h[1] = 'M';
    put(2, 54, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, quint32(width), 4);
    put(22, quint32(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return h;
}

TEST_F(Files, DamagedMissingAndOversizedFilesGiveNoImage)
{
    WriteQt("good.png", Filled(40, 40, QImage::Format_RGB32, qRgb(5, 5, 5)), "png", 0);
    QByteArray good = ReadBytes(Path("good.png"));
    Write("empty.png", {});
    Write("garbage.jpg", QByteArray(300, 'x'));
    Write("truncated.png", good.left(40));
    Write("wide.bmp", BmpHeader(30001, 1));
    Write("large.bmp", BmpHeader(14143, 14143));  // just above 200 megapixels
    Write("short.bmp", BmpHeader(20, 20));
    for (const char* name : {"missing.png", "empty.png", "garbage.jpg", "truncated.png", "wide.bmp", "large.bmp",
                             "short.bmp"})
        EXPECT_FALSE(Load(name)) << name;
    EXPECT_FALSE(Image(IKFileLoad(nullptr, 0, 0, 0, 0, "", "", "")));
    EXPECT_FALSE(Image(IKFileLoad("", 0, 0, 0, 0, "", "", "")));
}

TEST_F(Files, JpegCarriesTheImageResolutionInItsJfifDensity)
{
    // What the JPEG export does: a 32-bit bitmap, 150 dpi, grey, quality 100.
    Image bitmap = ColourImage(20, 10, std::vector<QRgb>(200, qRgb(250, 250, 250)));
    ASSERT_EQ(IKSetDpi(bitmap.get(), 150, 150), 1);
    Image grey(IKConvertColor(bitmap.get(), IK_CONVERT_GREY, 0, 0, 0, 0, "", "", ""));
    const QByteArray path = QFile::encodeName(Path("export.jpg"));
    ASSERT_EQ(IKJpegFileSave(path.constData(), grey.get(), 0, 100, 0, "", 0, "", "", ""), 1);
    QByteArray bytes = ReadBytes(Path("export.jpg"));
    ASSERT_GE(bytes.size(), 18);
    EXPECT_EQ(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(bytes[13], 1);  // dots per inch
    EXPECT_EQ((uchar(bytes[14]) << 8) | uchar(bytes[15]), 150);
    EXPECT_EQ((uchar(bytes[16]) << 8) | uchar(bytes[17]), 150);
    Image back = Load("export.jpg");
    EXPECT_EQ(Info(back.get()).wBitCount, 8);
    EXPECT_EQ(Info(back.get()).nXResolution, 150);
    EXPECT_EQ(QImage(Path("export.jpg")).width(), 20);

    // Without a resolution the density is an aspect ratio of 1:1.
    Image plain = ColourImage(2, 2, std::vector<QRgb>(4, qRgb(0, 0, 0)));
    ASSERT_EQ(IKJpegFileSave(path.constData(), plain.get(), 0, 100, 0, "", 0, "", "", ""), 1);
    bytes = ReadBytes(Path("export.jpg"));
    EXPECT_EQ(bytes[13], 0);
    EXPECT_EQ(Info(Load("export.jpg").get()).nXResolution, 0);
}

TEST_F(Files, BmpKeepsPixelsAndResolution)
{
    const QByteArray path = QFile::encodeName(Path("out.bmp"));
    Image mono = MonoImage({"#..#", ".##."});
    ASSERT_EQ(IKBmpFileSave(path.constData(), mono.get(), 0, 0, "", "", ""), 1);
    QByteArray bytes = ReadBytes(Path("out.bmp"));
    EXPECT_EQ(bytes.mid(38, 8), QByteArray(8, '\0'));  // no resolution
    EXPECT_EQ(MonoRows(Load("out.bmp").get()), (std::vector<std::string>{"#..#", ".##."}));

    Image grey = GreyImage(3, 1, {0, 77, 255});
    IKSetDpi(grey.get(), 300, 300);
    ASSERT_EQ(IKBmpFileSave(path.constData(), grey.get(), 0, 0, "", "", ""), 1);
    QImage read(Path("out.bmp"));
    EXPECT_EQ(read.dotsPerMeterX(), PerMetre(300));
    EXPECT_EQ(qGray(read.pixel(1, 0)), 77);
    Image back = Load("out.bmp");
    EXPECT_EQ(Info(back.get()).wBitCount, 8);
    EXPECT_EQ(Info(back.get()).nXResolution, 300);
    EXPECT_EQ(GreyValues(back.get()), (std::vector<int>{0, 77, 255}));

    Image colour = ColourImage(2, 1, {qRgb(1, 2, 3), qRgb(250, 100, 0)});
    ASSERT_EQ(IKBmpFileSave(path.constData(), colour.get(), 0, 0, "", "", ""), 1);
    EXPECT_EQ(ColourPixels(Load("out.bmp").get()), (std::vector<QRgb>{qRgb(1, 2, 3), qRgb(250, 100, 0)}));

    // Nothing is written where the folder is missing, and an earlier file stays as it was.
    const QByteArray before = ReadBytes(Path("out.bmp"));
    EXPECT_EQ(IKBmpFileSave(QFile::encodeName(Path("no/such/folder.bmp")).constData(), colour.get(), 0, 0, "", "",
                            ""),
              0);
    EXPECT_EQ(IKBmpFileSave(path.constData(), nullptr, 0, 0, "", "", ""), 0);
    EXPECT_EQ(ReadBytes(Path("out.bmp")), before);
}

}  // namespace
