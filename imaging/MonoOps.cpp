// CTiff's monochrome bitmap operations: margins, trimming, cropping, speck removal, fills, dilation,
// rotation, conversion to 1 bit and stretching to the display depth.
#include <algorithm>
#include <cstring>
#include <vector>

#include "imaging/MonoBits.h"
#include "imaging/Tiff.h"

namespace {

using BitmapPtr = CTiff::BitmapPtr;

BitmapPtr NewMono(int width, int height, BYTE fill)
{
    auto b = std::make_unique<CBitmap>();
    if (!b->CreateBitmap(width, height, 1, 1, nullptr))
        return nullptr;
    if (fill)
        std::memset(b->Bits(), fill, b->ByteCount());
    return b;
}

BitmapPtr CopyOf(const CBitmap& source)
{
    auto b = std::make_unique<CBitmap>();
    if (!b->CreateBitmap(source.Width(), source.Height(), 1, UINT(source.BitsPixel()), source.Bits()))
        return nullptr;
    return b;
}

bool IsMono(const CBitmap* b) { return b && !b->IsNull() && b->BitsPixel() == 1; }

// The AND of every row: a column holds a black pixel exactly where its bit is 0 here.
std::vector<BYTE> ColumnAnd(const CBitmap& b)
{
    std::vector<BYTE> acc(std::size_t(b.Stride()), 0xFF);
    for (int y = 0; y < b.Height(); ++y) {
        const BYTE* row = b.Row(y);
        for (std::size_t i = 0; i < acc.size(); ++i)
            acc[i] &= row[i];
    }
    return acc;
}

bool ColumnHasBlack(const std::vector<BYTE>& acc, int x) { return !(acc[std::size_t(x) >> 3] & (0x80 >> (x & 7))); }

}  // namespace

int CTiff::GetMonoPixel(const BYTE* bits, int width, int height, int stride, int x, int y)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 1;
    return (bits[std::size_t(y) * std::size_t(stride) + std::size_t(x >> 3)] >> (7 - (x & 7))) & 1;
}

void CTiff::SetMonoPixel(BYTE* bits, int width, int height, int stride, int x, int y, int white)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    BYTE& byte = bits[std::size_t(y) * std::size_t(stride) + std::size_t(x >> 3)];
    const BYTE mask = BYTE(0x80 >> (x & 7));
    byte = white == 1 ? BYTE(byte | mask) : BYTE(byte & ~mask);
}

BitmapPtr CTiff::AddMargins(BitmapPtr bitmap, int left, int right, int top, int bottom, BOOL white)
{
    if (!IsMono(bitmap.get()))
        return nullptr;
    BitmapPtr b = NewMono(left + bitmap->Width() + right, top + bitmap->Height() + bottom, white ? 0xFF : 0x00);
    if (b)
        BlitBits(*b, left, top, bitmap->Width(), bitmap->Height(), *bitmap, 0, 0, BlitOp::Copy);
    return b;
}

BitmapPtr CTiff::AddTopBottomMargins(BitmapPtr bitmap, int top, int bottom, BOOL white)
{
    if (!IsMono(bitmap.get()))
        return nullptr;
    return AddMargins(std::move(bitmap), 0, 0, top, bottom, white);
}

BitmapPtr CTiff::CropMono(const CBitmap& bitmap, int x0, int y0, int x1, int y1)
{
    if (!IsMono(&bitmap))
        return nullptr;
    BitmapPtr b = NewMono(x1 - x0, y1 - y0, 0x00);
    if (b)
        BlitBits(*b, 0, 0, x1 - x0, y1 - y0, bitmap, x0, y0, BlitOp::Copy);
    return b;
}

BitmapPtr CTiff::CropMono(BitmapPtr bitmap, int x0, int y0, int x1, int y1)
{
    if (!bitmap)
        return nullptr;
    return CropMono(*bitmap, x0, y0, x1, y1);
}

BitmapPtr CTiff::TrimToContent(BitmapPtr bitmap)
{
    if (!IsMono(bitmap.get()))
        return nullptr;
    const int w = bitmap->Width(), h = bitmap->Height();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int y = 0; y < h; ++y)
        if (MonoRowHasBlack(*bitmap, y)) { y0 = y; break; }
    for (int y = h - 1; y >= 0; --y)
        if (MonoRowHasBlack(*bitmap, y)) { y1 = y; break; }
    const std::vector<BYTE> columns = ColumnAnd(*bitmap);
    for (int x = 0; x < w; ++x)
        if (ColumnHasBlack(columns, x)) { x0 = x; break; }
    for (int x = w - 1; x >= 0; --x)
        if (ColumnHasBlack(columns, x)) { x1 = x; break; }
    return CropMono(std::move(bitmap), x0, y0, x1 + 1, y1 + 1);
}

BitmapPtr CTiff::TrimRight(BitmapPtr bitmap, int minimumColumn)
{
    if (!IsMono(bitmap.get()))
        return nullptr;
    const int w = bitmap->Width();
    // A negative minimum column would leave no column at all.
    minimumColumn = std::max(minimumColumn, 0);
    int x = w - 1;
    if (minimumColumn <= w - 1) {
        const std::vector<BYTE> columns = ColumnAnd(*bitmap);
        x = minimumColumn;
        for (int c = w - 1; c >= minimumColumn; --c)
            if (ColumnHasBlack(columns, c)) { x = c; break; }
    }
    const int h = bitmap->Height();
    return CropMono(std::move(bitmap), 0, 0, x + 1, h);
}

namespace {

// The speck test of RemoveSpecks on copies of the bits: the image and a scratch copy that equals the
// image between tests.
class SpeckCleaner {
public:
    SpeckCleaner(CBitmap& b)
        : m_w(b.Width()), m_h(b.Height()), m_stride(b.Stride()), m_image(b.Bits(), b.Bits() + b.ByteCount()),
          m_scratch(m_image)
    {
    }

    int Pixel(int x, int y) const { return CTiff::GetMonoPixel(m_image.data(), m_w, m_h, m_stride, x, y); }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_w && y < m_h; }

    // Recolours the 8-connected component of colour c at (x, y) when it holds fewer than 10 pixels.
    void Test(int x, int y, int c)
    {
        int counter = 0;
        m_painted.clear();
        if (BoundedFill(x, y, c, counter) && counter < 10)
            Fill(x, y, c);
        // Bring the scratch copy back to the image.
        for (auto [px, py] : m_painted)
            CTiff::SetMonoPixel(m_scratch.data(), m_w, m_h, m_stride, px, py, Pixel(px, py));
    }

    // Runs of colour c along the rows: a run of 1 to 9 pixels ended by the other colour is tested at
    // its last pixel. Outside pixels count as white.
    void Scan(int x0, int y0, int x1, int y1, int c)
    {
        // Rows outside the bitmap hold no black pixel, so no run there is ever tested.
        y0 = std::max(y0, 0);
        y1 = std::min(y1, m_h);
        for (int y = y0; y < y1; ++y) {
            int run = 0;
            for (int x = x0; x < x1; ++x) {
                const bool inRun = c == 0 ? Inside(x, y) && Pixel(x, y) == 0 : !Inside(x, y) || Pixel(x, y) == 1;
                if (inRun) {
                    ++run;
                    continue;
                }
                if (run >= 1 && run <= 9)
                    Test(x - 1, y, c);
                run = 0;
            }
        }
    }

    void WriteBack(CBitmap& b) const { b.SetBitmapBits(DWORD(m_image.size()), m_image.data()); }

private:
    bool BoundedFill(int x, int y, int c, int& counter)
    {
        if (counter > 9)
            return false;
        if (Inside(x, y)) {
            CTiff::SetMonoPixel(m_scratch.data(), m_w, m_h, m_stride, x, y, 1 - c);
            m_painted.push_back({x, y});
        }
        ++counter;
        for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx)
                if ((nx != x || ny != y) && Inside(nx, ny) &&
                    CTiff::GetMonoPixel(m_scratch.data(), m_w, m_h, m_stride, nx, ny) == c &&
                    !BoundedFill(nx, ny, c, counter))
                    return false;
        return true;
    }

    void Fill(int x, int y, int c)
    {
        CTiff::SetMonoPixel(m_image.data(), m_w, m_h, m_stride, x, y, 1 - c);
        for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx)
                if ((nx != x || ny != y) && Inside(nx, ny) && Pixel(nx, ny) == c)
                    Fill(nx, ny, c);
    }

    int m_w, m_h, m_stride;
    std::vector<BYTE> m_image, m_scratch;
    std::vector<std::pair<int, int>> m_painted;
};

}  // namespace

void CTiff::RemoveSpecks(CBitmap& bitmap, int x0, int y0, int x1, int y1)
{
    if (!IsMono(&bitmap))
        return;
    SpeckCleaner cleaner(bitmap);
    cleaner.Scan(x0, y0, x1, y1, 0);
    cleaner.Scan(x0, y0, x1, y1, 1);
    cleaner.WriteBack(bitmap);
}

void CTiff::FillRectMono(CBitmap& bitmap, int x0, int y0, int x1, int y1, BOOL black)
{
    FillMonoBits(bitmap, x0, y0, x1, y1, !black);
}

BitmapPtr CTiff::DilateHorizontal(BitmapPtr bitmap)
{
    if (!IsMono(bitmap.get()))
        return nullptr;
    BitmapPtr b = CopyOf(*bitmap);
    const int w = bitmap->Width(), h = bitmap->Height();
    BlitBits(*b, 1, 0, w, h, *bitmap, 0, 0, BlitOp::And);
    BlitBits(*b, -1, 0, w, h, *bitmap, 0, 0, BlitOp::And);
    return b;
}

BitmapPtr CTiff::DilateDown(BitmapPtr bitmap)
{
    if (!IsMono(bitmap.get()))
        return nullptr;
    BitmapPtr b = CopyOf(*bitmap);
    BlitBits(*b, 0, 1, bitmap->Width(), bitmap->Height(), *bitmap, 0, 0, BlitOp::And);
    return b;
}

namespace {

// The 8 x 8 block of eight bytes turned about its diagonal, as one word (see TransposeBlock).
std::uint64_t TransposeBytes(const BYTE in[8])
{
    std::uint64_t x = 0;
    for (int k = 0; k < 8; ++k)
        x = (x << 8) | in[k];
    return TransposeBlock(x);
}

}  // namespace

void CTiff::Transpose8x8(const BYTE in[8], BYTE out[8])
{
    const std::uint64_t x = TransposeBytes(in);
    for (int i = 0; i < 8; ++i)
        out[7 - i] = BYTE(x >> (56 - 8 * i));
}

void CTiff::Transpose8x8Reverse(const BYTE in[8], BYTE out[8])
{
    const std::uint64_t x = TransposeBytes(in);
    for (int i = 0; i < 8; ++i)
        out[i] = BYTE(x >> (56 - 8 * i));
}

namespace {

// Turns a 1-bit bitmap by a quarter. Each 8 x 8 block of source pixels (8 rows of one byte column)
// is transposed at once; `left` selects counter-clockwise.
BitmapPtr Rotate(const CBitmap& src, bool left)
{
    const int w = src.Width(), h = src.Height();
    BitmapPtr b = NewMono(h, w, 0x00);
    if (!b)
        return nullptr;
    const int byteColumns = (w + 7) / 8, groups = (h + 7) / 8;
    const std::ptrdiff_t dstStride = b->Stride();
    for (int g = 0; g < groups; ++g) {
        // Rows of the block: from the top for a left turn, from the bottom for a right turn; rows
        // past the bitmap read as 0.
        const int firstRow = left ? 8 * g : h - 1 - 8 * g;
        const int step = left ? 1 : -1;  // through the source rows; the destination rows run the other way
        const int rows = std::min(8, h - 8 * g);
        const BYTE* rowStart[8];
        for (int k = 0; k < 8; ++k)
            rowStart[k] = k < rows ? src.Row(firstRow + step * k) : nullptr;
        for (int bc = byteColumns - 1; bc >= 0; --bc) {
            std::uint64_t x = 0;
            if (rows == 8) {
                for (int k = 0; k < 8; ++k)
                    x = (x << 8) | rowStart[k][bc];
            } else {
                for (int k = 0; k < 8; ++k)
                    x = (x << 8) | (rowStart[k] ? rowStart[k][bc] : 0);
            }
            x = TransposeBlock(x);
            // Byte i of the result is source column 8 bc + i, which becomes destination row
            // w - 1 - (8 bc + i) (left) or 8 bc + i (right); columns past the width are padding.
            BYTE* out = b->Row(left ? w - 1 - 8 * bc : 8 * bc) + g;
            const std::ptrdiff_t next = -step * dstStride;
            const int columns = std::min(8, w - 8 * bc);
            if (columns == 8) {
                for (int i = 0; i < 8; ++i)
                    out[i * next] = BYTE(x >> (56 - 8 * i));
            } else {
                for (int i = 0; i < columns; ++i)
                    out[i * next] = BYTE(x >> (56 - 8 * i));
            }
        }
    }
    return b;
}

}  // namespace

BitmapPtr CTiff::RotateLeft(BitmapPtr bitmap)
{
    if (!IsMono(bitmap.get()))
        return nullptr;
    return Rotate(*bitmap, true);
}

BitmapPtr CTiff::RotateRight(BitmapPtr bitmap)
{
    if (!IsMono(bitmap.get()))
        return nullptr;
    return Rotate(*bitmap, false);
}

BitmapPtr CTiff::ToMonoBitmap(const CBitmap& bitmap)
{
    if (bitmap.IsNull())
        return nullptr;
    if (bitmap.BitsPixel() == 1)
        return CopyOf(bitmap);
    BitmapPtr b = NewMono(bitmap.Width(), bitmap.Height(), 0x00);
    if (!b)
        return nullptr;
    // Pixels of the background colour (white) become 1, every other pixel 0.
    for (int y = 0; y < bitmap.Height(); ++y) {
        const BYTE* in = bitmap.Row(y);
        BYTE* out = b->Row(y);
        for (int x = 0; x < bitmap.Width(); ++x, in += 4)
            if (in[0] == 0xFF && in[1] == 0xFF && in[2] == 0xFF)
                out[x >> 3] |= BYTE(0x80 >> (x & 7));
    }
    return b;
}

namespace {

// Overlaps of destination cells with source cells along one axis, for an area average: source
// cell i covers [i * to, (i + 1) * to), destination cell j covers [j * from, (j + 1) * from).
struct Span {
    int first;
    std::vector<std::uint32_t> weights;
};

std::vector<Span> AreaSpans(int from, int to)
{
    std::vector<Span> spans(static_cast<std::size_t>(to));
    for (int j = 0; j < to; ++j) {
        const std::int64_t lo = std::int64_t(j) * from, hi = lo + from;
        Span& s = spans[std::size_t(j)];
        s.first = int(lo / to);
        for (std::int64_t i = s.first; i * to < hi; ++i)
            s.weights.push_back(std::uint32_t(std::min(hi, (i + 1) * to) - std::max(lo, i * to)));
    }
    return spans;
}

}  // namespace

BitmapPtr CTiff::StretchToDisplay(BitmapPtr bitmap, int width, int height)
{
    if (!bitmap || bitmap->IsNull())
        return nullptr;
    auto b = std::make_unique<CBitmap>();
    if (!b->CreateBitmap(width, height, 1, kDisplayBitsPerPixel, nullptr))
        return nullptr;
    const CBitmap& src = *bitmap;
    const int sw = src.Width(), sh = src.Height();
    const bool mono = src.BitsPixel() == 1;
    const std::vector<Span> columns = AreaSpans(sw, width), rows = AreaSpans(sh, height);
    const std::uint64_t area = std::uint64_t(sw) * std::uint64_t(sh);

    // Horizontal sums of one source row per destination column and channel, kept for the last row.
    std::vector<std::uint64_t> across(std::size_t(width) * 3), sums(std::size_t(width) * 3);
    int acrossRow = -1;
    auto sumRow = [&](int y) {
        if (y == acrossRow)
            return;
        acrossRow = y;
        const BYTE* in = src.Row(y);
        for (int j = 0; j < width; ++j) {
            const Span& s = columns[std::size_t(j)];
            std::uint64_t c[3] = {0, 0, 0};
            for (std::size_t k = 0; k < s.weights.size(); ++k) {
                const int x = s.first + int(k);
                if (mono) {
                    const std::uint64_t v = (in[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                    c[0] += v * s.weights[k];
                } else {
                    for (int ch = 0; ch < 3; ++ch)
                        c[ch] += std::uint64_t(in[std::size_t(x) * 4 + std::size_t(ch)]) * s.weights[k];
                }
            }
            if (mono)
                c[1] = c[2] = c[0];
            for (int ch = 0; ch < 3; ++ch)
                across[std::size_t(j) * 3 + std::size_t(ch)] = c[ch];
        }
    };
    for (int yOut = 0; yOut < height; ++yOut) {
        const Span& s = rows[std::size_t(yOut)];
        std::fill(sums.begin(), sums.end(), 0);
        for (std::size_t k = 0; k < s.weights.size(); ++k) {
            sumRow(s.first + int(k));
            for (std::size_t i = 0; i < sums.size(); ++i)
                sums[i] += across[i] * s.weights[k];
        }
        BYTE* out = b->Row(yOut);
        for (int j = 0; j < width; ++j)
            for (int ch = 0; ch < 3; ++ch)
                out[std::size_t(j) * 4 + std::size_t(ch)] = BYTE((sums[std::size_t(j) * 3 + std::size_t(ch)] + area / 2) / area);
    }
    return b;
}
