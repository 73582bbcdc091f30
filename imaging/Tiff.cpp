// CTiff's files: the readers and writers of the 1-bit and 8-bit layouts and the merge of two passes.
#include "imaging/Tiff.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace {

QByteArray NativePath(const QString& path) { return QFile::encodeName(path); }

std::unique_ptr<CBitmap> NewBitmap(int width, int height, int bitsPerPixel)
{
    auto b = std::make_unique<CBitmap>();
    if (!b->CreateBitmap(width, height, 1, UINT(bitsPerPixel), nullptr))
        return nullptr;
    return b;
}

bool HeaderSizeUsable(const TiffHeader& h)
{
    return h.m_nWidth >= 1 && h.m_nWidth <= kTiffMaxSide && h.m_nHeight >= 1 && h.m_nHeight <= kTiffMaxSide;
}

}  // namespace

BOOL CTiff::ReadTiffHeader(const QString& path)
{
    return ReadTiffHeaderFile(NativePath(path).constData(), kTiffMarkIntel, *this) ? TRUE : FALSE;
}

BOOL CTiff::ReadStockImageHeader(const QString& path)
{
    return ReadTiffHeaderFile(NativePath(path).constData(), kTiffMarkStock, *this) ? TRUE : FALSE;
}

CTiff::BitmapPtr CTiff::LoadTiff(const QString& path)
{
    if (!ReadTiffHeader(path))
        return nullptr;
    return m_nBitsPerSample == 1 ? LoadMonoTiff(path) : LoadGreyTiffAsMono(path);
}

CTiff::BitmapPtr CTiff::LoadMonoTiff(const QString& path)
{
    TiffRowSource source;
    if (!HeaderSizeUsable(*this) || !source.Open(NativePath(path).constData(), *this, MonoTiffRowBytes(m_nWidth)))
        return nullptr;
    BitmapPtr b = NewBitmap(m_nWidth, m_nHeight, 1);
    if (!b || !source.Read(b->Bits(), std::size_t(b->Stride())))
        return nullptr;
    if (m_nPhotometric == 0) {
        BYTE* bits = b->Bits();
        for (std::size_t i = 0; i < b->ByteCount(); ++i)
            bits[i] = BYTE(~bits[i]);
    }
    return b;
}

CTiff::BitmapPtr CTiff::LoadGreyTiffAsMono(const QString& path)
{
    const TiffPixels plane =
        HeaderSizeUsable(*this) ? ReadTiffPixels(NativePath(path).constData(), *this, std::size_t(m_nWidth)) : nullptr;
    if (!plane)
        return nullptr;
    BitmapPtr b = NewBitmap(m_nWidth, m_nHeight, 1);
    if (!b)
        return nullptr;
    std::memset(b->Bits(), 0xFF, b->ByteCount());
    const int width = m_nWidth;
    // One byte per pixel; 128 and above white. The last byte's pixels start in its top bit.
    for (int y = 0; y < m_nHeight; ++y) {
        const BYTE* row = plane.get() + std::size_t(y) * std::size_t(width);
        BYTE* out = b->Row(y);
        for (int x = 0; x < width; x += 8) {
            const int n = width - x < 8 ? width - x : 8;
            unsigned v = 0;
            for (int k = 0; k < n; ++k)
                v = (v << 1) | (row[x + k] >= 128 ? 1u : 0u);
            out[x / 8] = BYTE(v << (8 - n));
        }
    }
    return b;
}

TiffPixels CTiff::ReadGreyPlane(const QString& path)
{
    return ReadTiffHeader(path) ? ReadTiffPixels(NativePath(path).constData(), *this, std::size_t(m_nWidth)) : nullptr;
}

CTiff::BitmapPtr CTiff::LoadGreyTiff(const QString& path)
{
    const TiffPixels plane = ReadGreyPlane(path);
    if (!plane)
        return nullptr;
    BitmapPtr b = NewBitmap(m_nWidth, m_nHeight, kDisplayBitsPerPixel);
    if (!b)
        return nullptr;
    const BYTE* in = plane.get();
    for (int y = 0; y < m_nHeight; ++y) {
        BYTE* out = b->Row(y);
        for (int x = 0; x < m_nWidth; ++x, out += 4)
            out[0] = out[1] = out[2] = *in++;
    }
    return b;
}

CTiff::BitmapPtr CTiff::LoadStockImage(const QString& path)
{
    if (!ReadStockImageHeader(path))
        return nullptr;
    return LoadMonoTiff(path);
}

BOOL CTiff::SaveMonoTiff(const QString& path, const CBitmap& bitmap, int dpi)
{
    if (bitmap.IsNull() || bitmap.BitsPixel() != 1)
        return FALSE;
    return WriteMonoTiffFile(NativePath(path).constData(), bitmap.Width(), bitmap.Height(), bitmap.Bits(),
                             std::size_t(bitmap.Stride()), dpi)
               ? TRUE
               : FALSE;
}

BOOL CTiff::SaveGreyTiff(const QString& path, const CBitmap& bitmap, int dpi)
{
    if (bitmap.IsNull())
        return FALSE;
    const int width = bitmap.Width();
    const bool mono = bitmap.BitsPixel() == 1;
    // The blue byte of each pixel; a 1-bit bitmap gives 0 and 255.
    auto fill = [&](int y, BYTE* row) {
        const BYTE* in = bitmap.Row(y);
        if (mono) {
            for (int x = 0; x < width; ++x)
                row[x] = (in[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        } else {
            for (int x = 0; x < width; ++x)
                row[x] = in[std::size_t(x) * 4];
        }
    };
    return WriteTiffFile(NativePath(path).constData(), BuildGreyTiffHeader(width, bitmap.Height(), dpi),
                         bitmap.Height(), std::size_t(width), fill)
               ? TRUE
               : FALSE;
}

// The bytes of the two files combined where they overlap (as the blit of the second image onto the
// first would), written over path1 at 600 dpi.
template <class Op>
BOOL CTiff::MergeGrey(const QString& path1, const QString& path2, Op op)
{
    const TiffPixels first = ReadGreyPlane(path1);
    if (!first)
        return FALSE;
    const int width = m_nWidth, height = m_nHeight;
    const TiffPixels second = ReadGreyPlane(path2);
    if (!second)
        return FALSE;
    const int overlapWidth = std::min(width, m_nWidth), overlapHeight = std::min(height, m_nHeight);
    for (int y = 0; y < overlapHeight; ++y) {
        BYTE* __restrict a = first.get() + std::size_t(y) * std::size_t(width);
        const BYTE* __restrict b = second.get() + std::size_t(y) * std::size_t(m_nWidth);
        for (int x = 0; x < overlapWidth; ++x)
            a[x] = BYTE(op(a[x], b[x]));
    }
    return WriteGreyTiffFile(NativePath(path1).constData(), width, height, first.get(), std::size_t(width), 600)
               ? TRUE
               : FALSE;
}

BOOL CTiff::MergeTiffAnd(const QString& path1, const QString& path2)
{
    return MergeGrey(path1, path2, [](BYTE a, BYTE b) { return a & b; });
}

BOOL CTiff::MergeTiffXor(const QString& path1, const QString& path2)
{
    return MergeGrey(path1, path2, [](BYTE a, BYTE b) { return a ^ b; });
}
