// libVi8Rar.so: image information, resolution, copies, freeing, and the exchange with the
// program's bitmaps.
#include <cstdlib>
#include <cstring>

#include "platform/imagekit/KitExports.h"
#include "platform/imagekit/core/KitImage.h"

using namespace imagekit;

namespace {

int MonoStride(int width) { return ((width + 15) / 16) * 2; }

// One block: the bitmap's record, then its bits.
IKBITMAP* NewBitmap(int width, int height, int bitsPixel)
{
    const int stride = bitsPixel == 1 ? MonoStride(width) : width * 4;
    const std::size_t bytes = std::size_t(stride) * std::size_t(height);
    void* block = std::calloc(1, sizeof(IKBITMAP) + bytes);
    if (!block)
        return nullptr;
    auto* bitmap = static_cast<IKBITMAP*>(block);
    bitmap->nWidth = width;
    bitmap->nHeight = height;
    bitmap->nBitsPixel = bitsPixel;
    bitmap->nWidthBytes = stride;
    bitmap->pBits = reinterpret_cast<uint8_t*>(bitmap + 1);
    return bitmap;
}

}  // namespace

extern "C" {

int IKGetImageType(HIKIMAGE handle, IKIMAGEINFO* info)
{
    IKImageData* image = FromHandle(handle);
    if (!image || !info)
        return 0;
    *info = IKIMAGEINFO{};
    switch (KindOf(image->image)) {
    case Kind::Mono:
        info->wBitCount = 1;
        info->dwColors = 2;
        break;
    case Kind::Grey:
        info->wBitCount = 8;
        info->wGrayScale = 1;
        info->dwColors = 256;
        break;
    default:
        info->wBitCount = 24;
        break;
    }
    info->nXResolution = image->dpiX;
    info->nYResolution = image->dpiY;
    info->nWidth = image->image.width();
    info->nHeight = image->image.height();
    return 1;
}

HIKIMAGE IKDibFromBitmap(const IKBITMAP* bitmap, const void*)
{
    return Guarded<HIKIMAGE>(nullptr, [&]() -> HIKIMAGE {
        if (!bitmap || !bitmap->pBits || !SizeAllowed(bitmap->nWidth, bitmap->nHeight))
            return nullptr;
        const int w = bitmap->nWidth, h = bitmap->nHeight;
        if (bitmap->nBitsPixel == 1) {
            if (bitmap->nWidthBytes < (w + 7) / 8)
                return nullptr;
            // Bit 1 is white in both layouts.
            QImage mono = NewMono(w, h);
            if (mono.isNull())
                return nullptr;
            for (int y = 0; y < h; ++y)
                std::memcpy(mono.scanLine(y), bitmap->pBits + std::size_t(y) * std::size_t(bitmap->nWidthBytes),
                            std::size_t((w + 7) / 8));
            return NewImage(std::move(mono), 0, 0);
        }
        if (bitmap->nBitsPixel != 32 || bitmap->nWidthBytes < w * 4)
            return nullptr;
        QImage colour(w, h, QImage::Format_RGB32);
        if (colour.isNull())
            return nullptr;
        for (int y = 0; y < h; ++y) {
            const uint8_t* in = bitmap->pBits + std::size_t(y) * std::size_t(bitmap->nWidthBytes);
            QRgb* out = reinterpret_cast<QRgb*>(colour.scanLine(y));
            for (int x = 0; x < w; ++x, in += 4)
                out[x] = qRgb(in[2], in[1], in[0]);
        }
        return NewImage(std::move(colour), 0, 0);
    });
}

IKBITMAP* IKBitmapFromDib(HIKIMAGE handle)
{
    IKImageData* image = FromHandle(handle);
    if (!image)
        return nullptr;
    const QImage& picture = image->image;
    const int w = picture.width(), h = picture.height();
    const Kind kind = KindOf(picture);
    IKBITMAP* bitmap = NewBitmap(w, h, kind == Kind::Mono ? 1 : 32);
    if (!bitmap)
        return nullptr;
    if (kind == Kind::Mono) {
        // The bit of each palette entry: 1 where the entry is light.
        int bit[2];
        for (int i = 0; i < 2; ++i)
            bit[i] = Grey(picture.color(i)) >= 128 ? 1 : 0;
        for (int y = 0; y < h; ++y) {
            const uchar* in = picture.constScanLine(y);
            uint8_t* out = bitmap->pBits + std::size_t(y) * std::size_t(bitmap->nWidthBytes);
            if (bit[0] == 0 && bit[1] == 1) {
                std::memcpy(out, in, std::size_t((w + 7) / 8));
                continue;
            }
            for (int x = 0; x < w; ++x)
                SetMonoBit(out, x, bit[MonoBit(in, x)]);
        }
        return bitmap;
    }
    for (int y = 0; y < h; ++y) {
        const uchar* in = picture.constScanLine(y);
        uint8_t* out = bitmap->pBits + std::size_t(y) * std::size_t(bitmap->nWidthBytes);
        for (int x = 0; x < w; ++x, out += 4) {
            QRgb c = kind == Kind::Grey ? qRgb(in[x], in[x], in[x]) : reinterpret_cast<const QRgb*>(in)[x];
            out[0] = uint8_t(qBlue(c));
            out[1] = uint8_t(qGreen(c));
            out[2] = uint8_t(qRed(c));
            out[3] = 0;
        }
    }
    return bitmap;
}

int IKDeleteBitmapObject(IKBITMAP* bitmap)
{
    if (!bitmap)
        return 0;
    std::free(bitmap);
    return 1;
}

int IKSetDpi(HIKIMAGE handle, int xDpi, int yDpi)
{
    IKImageData* image = FromHandle(handle);
    if (!image || xDpi < 0 || yDpi < 0 || xDpi > 100000 || yDpi > 100000)
        return 0;
    image->dpiX = xDpi;
    image->dpiY = yDpi;
    return 1;
}

HIKIMAGE IKCopyImage(HIKIMAGE handle)
{
    return Guarded<HIKIMAGE>(nullptr, [&]() -> HIKIMAGE {
        IKImageData* image = FromHandle(handle);
        return image ? NewImage(image->image.copy(), *image) : nullptr;
    });
}

int IKFreeMemory(HIKIMAGE handle)
{
    IKImageData* image = FromHandle(handle);
    if (!image)
        return 0;
    FreeImage(image);
    return 1;
}

}  // extern "C"
