#include "tests/imagekit/KitTestSupport.h"

#include <QFile>
#include <cstring>

Image MonoImage(const std::vector<std::string>& rows)
{
    const int h = int(rows.size()), w = h ? int(rows[0].size()) : 0;
    const int stride = ((w + 15) / 16) * 2;
    std::vector<uint8_t> bits(std::size_t(stride) * std::size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[std::size_t(y)][std::size_t(x)] != '#')
                bits[std::size_t(y) * stride + std::size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
    IKBITMAP bm{w, h, 1, stride, bits.data()};
    return Image(IKDibFromBitmap(&bm, nullptr));
}

Image ColourImage(int width, int height, const std::vector<QRgb>& pixels)
{
    std::vector<uint8_t> bits(std::size_t(width) * std::size_t(height) * 4, 0);
    for (std::size_t i = 0; i < pixels.size() && i * 4 < bits.size(); ++i) {
        bits[i * 4] = uint8_t(qBlue(pixels[i]));
        bits[i * 4 + 1] = uint8_t(qGreen(pixels[i]));
        bits[i * 4 + 2] = uint8_t(qRed(pixels[i]));
    }
    IKBITMAP bm{width, height, 32, width * 4, bits.data()};
    return Image(IKDibFromBitmap(&bm, nullptr));
}

Image GreyImage(int width, int height, const std::vector<int>& values)
{
    std::vector<QRgb> pixels;
    for (int v : values)
        pixels.push_back(qRgb(v, v, v));
    Image colour = ColourImage(width, height, pixels);
    return Image(IKConvertColor(colour.get(), IK_CONVERT_GREY, 0, 0, 0, 0, "", "", ""));
}

IKIMAGEINFO Info(HIKIMAGE image)
{
    IKIMAGEINFO info{};
    IKGetImageType(image, &info);
    return info;
}

namespace {

template <class F>
void EachPixel(HIKIMAGE image, F f)
{
    IKBITMAP* bm = IKBitmapFromDib(image);
    if (!bm)
        return;
    for (int y = 0; y < bm->nHeight; ++y) {
        const uint8_t* row = bm->pBits + std::size_t(y) * std::size_t(bm->nWidthBytes);
        for (int x = 0; x < bm->nWidth; ++x) {
            if (bm->nBitsPixel == 1)
                f(x, y, (row[x / 8] >> (7 - x % 8)) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
            else
                f(x, y, qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]));
        }
    }
    IKDeleteBitmapObject(bm);
}

}  // namespace

std::vector<std::string> MonoRows(HIKIMAGE image)
{
    std::vector<std::string> rows;
    EachPixel(image, [&](int x, int y, QRgb c) {
        if (x == 0)
            rows.emplace_back();
        rows[std::size_t(y)] += qRed(c) ? '.' : '#';
    });
    return rows;
}

std::vector<QRgb> ColourPixels(HIKIMAGE image)
{
    std::vector<QRgb> pixels;
    EachPixel(image, [&](int, int, QRgb c) { pixels.push_back(c); });
    return pixels;
}

std::vector<int> GreyValues(HIKIMAGE image)
{
    std::vector<int> values;
    EachPixel(image, [&](int, int, QRgb c) { values.push_back(qRed(c)); });
    return values;
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
