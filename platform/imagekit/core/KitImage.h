// The kit's image: a picture in one of three pixel formats and its resolution. Shared by the five
// kit libraries; nothing here is exported.
#pragma once

#include <QImage>
#include <cstdint>

#include "platform/imagekit/ImageKit.h"
#include "platform/imagekit/core/Limits.h"

struct IKImageData {
    static constexpr std::uint32_t kMagic = 0x4d494b49;  // "IKIM"
    std::uint32_t magic = kMagic;
    // Format_Mono (two palette entries), Format_Grayscale8 or Format_RGB32.
    QImage image;
    int dpiX = 0;  // dots per inch; 0: none
    int dpiY = 0;
};

namespace imagekit {

enum class Kind { None, Mono, Grey, Colour };
Kind KindOf(const QImage& image);

// (299 R + 587 G + 114 B + 500) / 1000
inline int Grey(int r, int g, int b) { return (299 * r + 587 * g + 114 * b + 500) / 1000; }
inline int Grey(QRgb c) { return Grey(qRed(c), qGreen(c), qBlue(c)); }

// The live image behind a handle, or null.
IKImageData* FromHandle(HIKIMAGE handle);
inline IKImageData* FromRecord(const IKIMAGEREC* record) { return record ? FromHandle(record->hImage) : nullptr; }
// A new handle for a picture in one of the three formats; null for a null picture.
HIKIMAGE NewImage(QImage image, int dpiX, int dpiY);
inline HIKIMAGE NewImage(QImage image, const IKImageData& like) { return NewImage(std::move(image), like.dpiX, like.dpiY); }
void FreeImage(IKImageData* data);

// Any picture in one of the three formats: 1-bit stays 1-bit, a palette of greys or a grey format
// becomes grey, everything else colour; transparent pixels are laid on white. grey: the file says
// the picture is grey (a grey PNG with transparency, which Qt reads as colour).
QImage Normalise(const QImage& source, bool grey = false);
// An empty 1-bit picture whose palette is black (0), white (1).
QImage NewMono(int width, int height);

// Palette index of a 1-bit pixel.
inline int MonoBit(const uchar* line, int x) { return (line[x >> 3] >> (7 - (x & 7))) & 1; }
inline void SetMonoBit(uchar* line, int x, int bit)
{
    uchar mask = uchar(0x80 >> (x & 7));
    if (bit)
        line[x >> 3] |= mask;
    else
        line[x >> 3] &= uchar(~mask);
}

// Runs f; a thrown exception (out of memory) becomes the failure value: nothing leaves a C entry.
template <class R, class F>
R Guarded(R failure, F&& f)
{
    try {
        return f();
    } catch (...) {
        return failure;
    }
}

}  // namespace imagekit
