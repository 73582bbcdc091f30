#include "platform/imagekit/core/Tiff.h"

#include <QFile>
#include <cstring>

#include "imaging/TiffFormat.h"

namespace imagekit {

bool SaveTiff(const QString& path, const IKImageData& image)
{
    const QImage& picture = image.image;
    const QByteArray file = QFile::encodeName(path);
    const int w = picture.width(), h = picture.height();
    switch (KindOf(picture)) {
    case Kind::Grey:
        return WriteGreyTiffFile(file.constData(), w, h, picture.constBits(), std::size_t(picture.bytesPerLine()),
                                 image.dpiX);
    case Kind::Mono: {
        // Bit 1 white: each palette entry becomes 1 where it is light.
        const int bit[2] = {Grey(picture.color(0)) >= 128 ? 1 : 0, Grey(picture.color(1)) >= 128 ? 1 : 0};
        const std::size_t rowBytes = MonoTiffRowBytes(w);
        return WriteTiffFile(file.constData(), BuildMonoTiffHeader(w, h, image.dpiX), h, rowBytes,
                             [&](int y, BYTE* row) {
                                 const uchar* in = picture.constScanLine(y);
                                 if (bit[0] == 0 && bit[1] == 1) {
                                     std::memcpy(row, in, rowBytes);
                                     return;
                                 }
                                 std::memset(row, 0, rowBytes);
                                 for (int x = 0; x < w; ++x)
                                     SetMonoBit(row, x, bit[MonoBit(in, x)]);
                             });
    }
    default:
        return false;
    }
}

}  // namespace imagekit
