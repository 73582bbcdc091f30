#include "platform/imagekit/core/Files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/imagekit/core/Operations.h"

namespace imagekit {

namespace {

// Reads n bytes at an offset; false when they are not all there.
using ReadAt = std::function<bool(qint64 offset, uchar* out, qint64 n)>;

ReadAt DeviceReader(QIODevice& device)
{
    return [&device](qint64 offset, uchar* out, qint64 n) {
        return offset >= 0 && device.seek(offset) && device.read(reinterpret_cast<char*>(out), n) == n;
    };
}

ReadAt BufferReader(const QByteArray& bytes)
{
    return [&bytes](qint64 offset, uchar* out, qint64 n) {
        if (offset < 0 || n < 0 || offset > bytes.size() || n > bytes.size() - offset)
            return false;
        std::memcpy(out, bytes.constData() + offset, std::size_t(n));
        return true;
    };
}

std::uint32_t Le16(const uchar* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t Le32(const uchar* p) { return Le16(p) | Le16(p + 2) << 16; }
std::uint32_t Be16(const uchar* p) { return std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]); }
std::uint32_t Be32(const uchar* p) { return Be16(p) << 16 | Be16(p + 2); }

int Dpi(double value)
{
    if (!(value >= 0.5 && value < 100000.5))
        return 0;
    return int(std::lround(value));
}

Resolution Both(double x, double y)
{
    Resolution r{Dpi(x), Dpi(y)};
    if (r.x == 0 || r.y == 0)
        return {};
    return r;
}

constexpr double kInchesPerMetre = 0.0254;

// Resolution tags of the first directory of a TIFF structure that starts at base.
Resolution TiffResolution(const ReadAt& read, qint64 base)
{
    uchar head[8];
    if (!read(base, head, 8))
        return {};
    bool little = head[0] == 'I' && head[1] == 'I';
    if (!little && !(head[0] == 'M' && head[1] == 'M'))
        return {};
    auto u16 = [little](const uchar* p) { return little ? Le16(p) : Be16(p); };
    auto u32 = [little](const uchar* p) { return little ? Le32(p) : Be32(p); };
    if (u16(head + 2) != 42)
        return {};
    qint64 directory = base + u32(head + 4);
    uchar count[2];
    if (!read(directory, count, 2))
        return {};
    double value[2] = {0, 0};
    std::uint32_t unit = 2;  // inch when the tag is missing
    for (std::uint32_t i = 0, n = u16(count); i < n; ++i) {
        uchar e[12];
        if (!read(directory + 2 + 12 * qint64(i), e, 12))
            break;
        std::uint32_t tag = u16(e), type = u16(e + 2);
        if (tag == 296) {
            unit = type == 3 ? u16(e + 8) : u32(e + 8);
        } else if (tag == 282 || tag == 283) {
            double v = 0;
            if (type == 5) {
                uchar r[8];
                if (read(base + u32(e + 8), r, 8) && u32(r + 4) != 0)
                    v = double(u32(r)) / double(u32(r + 4));
            } else if (type == 3) {
                v = u16(e + 8);
            } else if (type == 4) {
                v = u32(e + 8);
            }
            value[tag - 282] = v;
        }
    }
    if (unit == 3)
        return Both(value[0] * 2.54, value[1] * 2.54);
    if (unit == 2)
        return Both(value[0], value[1]);
    return {};
}

Resolution BmpResolution(const ReadAt& read)
{
    uchar h[46];
    if (!read(0, h, 46) || Le32(h + 14) < 40)
        return {};
    auto metre = [](std::uint32_t v) { return double(std::int32_t(v)) * kInchesPerMetre; };
    return Both(metre(Le32(h + 38)), metre(Le32(h + 42)));
}

Resolution PngResolution(const ReadAt& read)
{
    qint64 at = 8;
    for (int chunk = 0; chunk < 100000; ++chunk) {
        uchar h[8];
        if (!read(at, h, 8))
            break;
        std::uint32_t length = Be32(h);
        if (std::memcmp(h + 4, "IDAT", 4) == 0 || std::memcmp(h + 4, "IEND", 4) == 0)
            break;
        if (std::memcmp(h + 4, "pHYs", 4) == 0 && length >= 9) {
            uchar p[9];
            if (!read(at + 8, p, 9) || p[8] != 1)
                return {};
            return Both(Be32(p) * kInchesPerMetre, Be32(p + 4) * kInchesPerMetre);
        }
        at += 12 + qint64(length);
    }
    return {};
}

Resolution JpegResolution(const ReadAt& read)
{
    Resolution exif;
    qint64 at = 2;
    for (int segment = 0; segment < 10000; ++segment) {
        uchar m[2];
        if (!read(at, m, 2) || m[0] != 0xFF)
            break;
        if (m[1] == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (m[1] == 0x01 || (m[1] >= 0xD0 && m[1] <= 0xD8))
            continue;
        if (m[1] == 0xD9 || m[1] == 0xDA)
            break;
        uchar l[2];
        if (!read(at, l, 2) || Be16(l) < 2)
            break;
        const qint64 length = Be16(l);
        if (m[1] == 0xE0 && length >= 16) {
            uchar j[12];
            if (read(at + 2, j, 12) && std::memcmp(j, "JFIF\0", 5) == 0 && (j[7] == 1 || j[7] == 2)) {
                double f = j[7] == 2 ? 2.54 : 1.0;
                return Both(Be16(j + 8) * f, Be16(j + 10) * f);
            }
        } else if (m[1] == 0xE1 && length >= 16 && exif.x == 0) {
            uchar e[6];
            if (read(at + 2, e, 6) && std::memcmp(e, "Exif\0\0", 6) == 0) {
                QByteArray body(int(length - 8), '\0');
                if (read(at + 8, reinterpret_cast<uchar*>(body.data()), body.size()))
                    exif = TiffResolution(BufferReader(body), 0);
            }
        }
        at += length;
    }
    return exif;
}

}  // namespace

Resolution FileResolution(QIODevice& file)
{
    ReadAt read = DeviceReader(file);
    uchar sig[8];
    if (!read(0, sig, 8))
        return {};
    if (sig[0] == 'B' && sig[1] == 'M')
        return BmpResolution(read);
    if (std::memcmp(sig, "\x89PNG\r\n\x1a\n", 8) == 0)
        return PngResolution(read);
    if (sig[0] == 0xFF && sig[1] == 0xD8)
        return JpegResolution(read);
    return TiffResolution(read, 0);
}

bool IsGreyPng(QIODevice& file)
{
    uchar h[26];
    if (!DeviceReader(file)(0, h, 26) || std::memcmp(h, "\x89PNG\r\n\x1a\n", 8) != 0 ||
        std::memcmp(h + 12, "IHDR", 4) != 0)
        return false;
    return h[25] == 0 || h[25] == 4;
}

HIKIMAGE LoadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const Resolution resolution = FileResolution(file);
    const bool grey = IsGreyPng(file);
    if (!file.seek(0))
        return nullptr;
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (size.isValid() && !SizeAllowed(size.width(), size.height()))
        return nullptr;
    // Room for the largest picture allowed at 4 bytes a pixel, for this read only.
    const int savedLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(int(kMaxPixels * 4 / (1024 * 1024)) + 1);
    QImage picture = reader.read();
    QImageReader::setAllocationLimit(savedLimit);
    if (picture.isNull() || !SizeAllowed(picture.width(), picture.height()))
        return nullptr;
    return NewImage(Normalise(picture, grey), resolution.x, resolution.y);
}

bool SaveBytes(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

namespace {

QByteArray Encode(const QImage& image, const char* format, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray(format));
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return buffer.data();
}

void PutLe32(QByteArray& b, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

void PutBe16(QByteArray& b, int at, std::uint32_t v)
{
    b[at] = char((v >> 8) & 0xFF);
    b[at + 1] = char(v & 0xFF);
}

}  // namespace

bool SaveBmp(const QString& path, const IKImageData& image)
{
    QByteArray bytes = Encode(image.image, "bmp", -1);
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    // Pixels per metre as the image has them, 0 when it has no resolution.
    auto perMetre = [](int dpi) { return std::uint32_t(std::lround(dpi / kInchesPerMetre)); };
    PutLe32(bytes, 38, perMetre(image.dpiX));
    PutLe32(bytes, 42, perMetre(image.dpiY));
    return SaveBytes(path, bytes);
}

bool SaveJpeg(const QString& path, const IKImageData& image, int quality)
{
    const QImage picture = KindOf(image.image) == Kind::Mono ? ToGrey(image.image) : image.image;
    QByteArray bytes = Encode(picture, "jpeg", std::clamp(quality, 0, 100));
    // The JFIF density: the image's resolution in dots per inch, or an aspect ratio of 1:1.
    if (bytes.size() < 18 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8 || uchar(bytes[2]) != 0xFF ||
        uchar(bytes[3]) != 0xE0 || std::memcmp(bytes.constData() + 6, "JFIF\0", 5) != 0)
        return false;
    const bool dpi = image.dpiX > 0 && image.dpiY > 0 && image.dpiX <= 0xFFFF && image.dpiY <= 0xFFFF;
    bytes[13] = char(dpi ? 1 : 0);
    PutBe16(bytes, 14, dpi ? std::uint32_t(image.dpiX) : 1);
    PutBe16(bytes, 16, dpi ? std::uint32_t(image.dpiY) : 1);
    return SaveBytes(path, bytes);
}

}  // namespace imagekit
