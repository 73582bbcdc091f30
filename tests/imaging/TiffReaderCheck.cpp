#include "TiffReaderCheck.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <vector>

#include "imaging/Tiff.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray WithMark(QByteArray bytes, char mark)
{
    if (bytes.size() >= 2)
        bytes[0] = bytes[1] = mark;
    return bytes;
}

// The same pixels, padding bits aside.
bool SamePixels(const CBitmap& a, const CBitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.BitsPixel() != 1 || b.BitsPixel() != 1)
        return false;
    const int full = a.Width() / 8, rest = a.Width() % 8;
    const BYTE mask = BYTE(0xFF00 >> rest);
    for (int y = 0; y < a.Height(); ++y) {
        if (std::memcmp(a.Row(y), b.Row(y), std::size_t(full)) != 0)
            return false;
        if (rest && ((a.Row(y)[full] ^ b.Row(y)[full]) & mask))
            return false;
    }
    return true;
}

// A 1-bit load must be the header's size and come back unchanged through the 1-bit writer.
bool MonoLoadHolds(const CTiff& header, const CBitmap& b, const QString& again)
{
    if (b.Width() != header.m_nWidth || b.Height() != header.m_nHeight)
        return false;
    CTiff tiff;
    if (!tiff.SaveMonoTiff(again, b, 600))
        return false;
    CTiff::BitmapPtr back = tiff.LoadTiff(again);
    return back && SamePixels(*back, b);
}

// A grey load shows each byte as a grey pixel; the merges of a file with itself give its bytes
// (AND) and zero (XOR).
bool GreyLoadHolds(const QString& path, const CBitmap& shown, const QString& work)
{
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) {
            const BYTE* p = shown.Row(y) + 4 * x;
            if (p[1] != p[0] || p[2] != p[0] || p[3] != 0)
                return false;
        }
    const QByteArray original = ReadFile(path);
    for (bool isAnd : {true, false}) {
        if (!WriteFile(work, original))
            return false;
        CTiff tiff;
        if (!(isAnd ? tiff.MergeTiffAnd(work, path) : tiff.MergeTiffXor(work, path)))
            return false;
        CTiff::BitmapPtr merged = tiff.LoadGreyTiff(work);
        if (!merged || merged->Width() != shown.Width() || merged->Height() != shown.Height())
            return false;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                if (merged->Row(y)[4 * x] != (isAnd ? shown.Row(y)[4 * x] : 0))
                    return false;
    }
    return true;
}

// The first directory's entry count or one of its value arrays lies over the file's first two
// bytes, the mark that tells an ordinary file from a stock image: the two readers then read a
// different number of entries, or different values, from it.
bool ReadsTheMark(const QByteArray& bytes)
{
    auto u16 = [&](qsizetype at) { return at + 2 <= bytes.size() ? unsigned(uchar(bytes[at])) | unsigned(uchar(bytes[at + 1])) << 8 : 0u; };
    auto u32 = [&](qsizetype at) { return at + 4 <= bytes.size() ? u16(at) | u16(at + 2) << 16 : 0u; };
    const qsizetype directory = qsizetype(u32(4));
    if (directory < 2)
        return true;
    const unsigned entries = u16(directory);
    for (unsigned i = 0; i < entries; ++i) {
        const qsizetype entry = directory + 2 + qsizetype(i) * 12;
        static const unsigned kTypeSize[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
        const unsigned type = u16(entry + 2);
        const unsigned long long bytesOfValues = (type < 13 ? kTypeSize[type] : 0) * (unsigned long long)u32(entry + 4);
        if (bytesOfValues > 4 && u32(entry + 8) < 2)
            return true;
    }
    return false;
}

}  // namespace

std::size_t TiffReaderAllocationLimit(std::size_t size) { return 4 * size + (std::size_t(1) << 16); }

bool TiffReaderHoldsOn(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("raw.tif")), plain = dir.filePath(QStringLiteral("plain.tif"));
    const QString stock = dir.filePath(QStringLiteral("stock.gli")), work = dir.filePath(QStringLiteral("work.tif"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!WriteFile(raw, bytes) || !WriteFile(plain, WithMark(bytes, 'I')) || !WriteFile(stock, WithMark(bytes, '\xFF')))
        return false;

    // As it is: whatever loads must agree with what its header says.
    {
        CTiff tiff;
        CTiff::BitmapPtr mono = tiff.LoadTiff(raw);
        if (mono && !MonoLoadHolds(tiff, *mono, work))
            return false;
        CTiff grey;
        CTiff::BitmapPtr shown = grey.LoadGreyTiff(raw);
        if (shown && (shown->Width() != grey.m_nWidth || shown->Height() != grey.m_nHeight))
            return false;
    }

    // The ordinary and the stock reader take the same file apart the same way, unless they read
    // the mark itself.
    CTiff ordinary, stockReader;
    const bool header = ordinary.ReadTiffHeader(plain);
    const bool markRead = ReadsTheMark(bytes);
    if ((!markRead && header != bool(stockReader.ReadStockImageHeader(stock))) || bool(ordinary.ReadTiffHeader(stock)) ||
        bool(stockReader.ReadStockImageHeader(plain)))
        return false;
    CTiff::BitmapPtr mono = ordinary.LoadTiff(plain);
    CTiff::BitmapPtr stockImage = stockReader.LoadStockImage(stock);
    if (mono && !MonoLoadHolds(ordinary, *mono, work))
        return false;
    // One bit per sample: both readers load the file or neither does (their pixels may differ where
    // a strip covers the mark itself, and their entries or values where the directory does).
    if (header && ordinary.m_nBitsPerSample == 1 && !markRead &&
        (bool(mono) != bool(stockImage) ||
         (mono && (mono->Width() != stockImage->Width() || mono->Height() != stockImage->Height()))))
        return false;

    CTiff grey;
    CTiff::BitmapPtr shown = grey.LoadGreyTiff(plain);
    return !shown || GreyLoadHolds(plain, *shown, work);
}
