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
    const BYTE fill = white ? 0xFF : 0x00;
    const int w = bitmap->Width(), h = bitmap->Height();
    if (left != 0 || right != 0) {
        BitmapPtr b = NewMono(left + w + right, top + h + bottom, fill);
        if (b)
            BlitBits(*b, left, top, w, h, *bitmap, 0, 0, BlitOp::Copy);
        return b;
    }
    // Margins above and below only: the rows keep their stride, so each is copied whole, its bits
    // past the width set to the margins' colour as the fill under a blit would leave them.
    BitmapPtr b = NewMono(w, top + h + bottom, 0x00);
    if (!b)
        return nullptr;
    const std::size_t stride = std::size_t(b->Stride()), full = std::size_t(w) / 8;
    const BYTE pixelBits = BYTE(0xFF00u >> (w % 8));
    if (fill)
        std::memset(b->Bits(), fill, std::size_t(top) * stride);
    for (int y = 0; y < h; ++y) {
        const BYTE* in = bitmap->Row(y);
        BYTE* out = b->Row(top + y);
        std::memcpy(out, in, full);
        std::size_t i = full;
        if (w % 8) {
            out[i] = BYTE((in[i] & pixelBits) | (fill & ~pixelBits));
            ++i;
        }
        std::memset(out + i, fill, stride - i);
    }
    if (fill)
        std::memset(b->Row(top + h), fill, std::size_t(bottom) * stride);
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

// The dilations work in place: the bitmap given is the one returned. Only pixels change; the bits
// past the width stay as they were.
BitmapPtr CTiff::DilateHorizontal(BitmapPtr bitmap)
{
    if (!IsMono(bitmap.get()))
        return nullptr;
    const int w = bitmap->Width(), h = bitmap->Height();
    const std::size_t bytes = (std::size_t(w) + 7) / 8;
    const BYTE pixelBits = w % 8 ? BYTE(0xFF00u >> (w % 8)) : BYTE(0xFF);
    // A copy of the row between two white bytes, the bits past the width white too: every pixel
    // takes the AND of itself and its two neighbours (black is 0).
    // Byte i of the row is line[i + 1].
    std::vector<BYTE> line(bytes + 2, 0xFF);
    const BYTE* __restrict const s = line.data();
    for (int y = 0; y < h; ++y) {
        BYTE* __restrict row = bitmap->Row(y);
        std::memcpy(line.data() + 1, row, bytes);
        const BYTE lastByte = row[bytes - 1];
        line[bytes] |= BYTE(~pixelBits);
        for (std::size_t i = 0; i < bytes; ++i) {
            const unsigned left = unsigned(s[i + 1] >> 1) | unsigned(s[i] << 7);
            const unsigned right = unsigned(s[i + 1] << 1) | unsigned(s[i + 2] >> 7);
            row[i] = BYTE(s[i + 1] & left & right);
        }
        row[bytes - 1] = BYTE((row[bytes - 1] & pixelBits) | (lastByte & ~pixelBits));
    }
    return bitmap;
}

BitmapPtr CTiff::DilateDown(BitmapPtr bitmap)
{
    if (!IsMono(bitmap.get()))
        return nullptr;
    const int w = bitmap->Width();
    const std::size_t bytes = (std::size_t(w) + 7) / 8;
    const BYTE notPixels = w % 8 ? BYTE(0xFF >> (w % 8)) : BYTE(0);
    // From the bottom up, so that each row takes the row above as it was.
    for (int y = bitmap->Height() - 1; y > 0; --y) {
        BYTE* row = bitmap->Row(y);
        const BYTE* above = bitmap->Row(y - 1);
        for (std::size_t i = 0; i + 1 < bytes; ++i)
            row[i] &= above[i];
        row[bytes - 1] &= BYTE(above[bytes - 1] | notPixels);
    }
    return bitmap;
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

// One step of the transposition below: the words j apart exchange the bits that mask m selects in
// the first and m << j in the second.
template <int j>
void TransposeStep(std::uint64_t a[64], std::uint64_t m)
{
    for (int base = 0; base < 64; base += 2 * j)
        for (int k = base; k < base + j; ++k) {
            const std::uint64_t t = (a[k] ^ (a[k + j] >> j)) & m;
            a[k] ^= t;
            a[k + j] ^= t << j;
        }
}

// The 64 x 64 bit block of 64 words (row i in word i, its first pixel in the most significant bit)
// turned about its diagonal: word j then holds column j, row 0 in its most significant bit. Each
// step exchanges the off-diagonal quarters of blocks half the size of the step before.
void Transpose64(std::uint64_t a[64])
{
    TransposeStep<32>(a, 0x00000000FFFFFFFFull);
    TransposeStep<16>(a, 0x0000FFFF0000FFFFull);
    TransposeStep<8>(a, 0x00FF00FF00FF00FFull);
    TransposeStep<4>(a, 0x0F0F0F0F0F0F0F0Full);
    TransposeStep<2>(a, 0x3333333333333333ull);
    TransposeStep<1>(a, 0x5555555555555555ull);
}

// Up to 8 bytes from p as a number in the machine's order, n of them there; the rest read as 0.
std::uint64_t LoadPart(const BYTE* p, std::size_t n)
{
    std::uint64_t v = 0;
    if (n >= 8)
        std::memcpy(&v, p, 8);
    else
        std::memcpy(&v, p, n);
    return v;
}

void StorePart(BYTE* p, std::size_t n, std::uint64_t v)
{
    if (n >= 8)
        std::memcpy(p, &v, 8);
    else
        std::memcpy(p, &v, n);
}

// Turns a 1-bit bitmap by a quarter, 64 x 64 pixels at a time: the block of 64 source rows and 64
// columns becomes, transposed, 64 destination rows of 64 pixels. `left` selects counter-clockwise.
// Source rows past the bitmap read as 0, which also fills the destination's bits past its width.
// Eight bytes read as a little-endian number hold pixel p at bit p ^ 7 rather than 63 - p; taking
// row i into slot i ^ 56 and destination row j from slot j ^ 56 makes the transposition come out in
// that same order, so no bytes are swapped on the way in or out.
BitmapPtr Rotate(const CBitmap& src, bool left)
{
    static_assert(std::endian::native == std::endian::little);
    const int w = src.Width(), h = src.Height();
    BitmapPtr b = NewMono(h, w, 0x00);
    if (!b)
        return nullptr;
    const std::ptrdiff_t srcStride = src.Stride(), dstStride = b->Stride();
    // Source rows in the order of the destination's columns, and destination rows in the order of
    // the source's columns.
    const BYTE* const firstSource = left ? src.Row(0) : src.Row(h - 1);
    const std::ptrdiff_t sourceStep = left ? srcStride : -srcStride;
    BYTE* const firstDestination = left ? b->Row(w - 1) : b->Row(0);
    const std::ptrdiff_t destinationStep = left ? -dstStride : dstStride;
    std::uint64_t block[64];
    // Along each band of 64 source columns, so that the 64 destination rows it becomes fill up one
    // after the other.
    for (int k = 0; k < (w + 63) / 64; ++k) {
        const std::size_t from = 8 * std::size_t(k), loadBytes = std::size_t(srcStride) - from;
        const int columns = std::min(64, w - 64 * k);
        for (int t = 0; t < (h + 63) / 64; ++t) {
            // Destination columns 64 t to 64 t + 63 come from these source rows; past h they read
            // as 0.
            const int rows = std::min(64, h - 64 * t);
            const BYTE* in = firstSource + (64 * t) * sourceStep + std::ptrdiff_t(from);
            if (rows < 64)
                std::fill(block, block + 64, 0);
            std::uint64_t all = ~std::uint64_t(0), any = 0;
            for (int i = 0; i < rows; ++i, in += sourceStep) {
                block[i ^ 56] = LoadPart(in, loadBytes);
                all &= block[i ^ 56];
                any |= block[i ^ 56];
            }
            // A block of one colour (white background, black margins) is its own transposition.
            if ((all != ~std::uint64_t(0) || rows < 64) && any != 0)
                Transpose64(block);
            // Slot j ^ 56 is source column 64 k + j.
            const std::size_t at = 8 * std::size_t(t), storeBytes = std::size_t(dstStride) - at;
            BYTE* out = firstDestination + (64 * k) * destinationStep + std::ptrdiff_t(at);
            for (int j = 0; j < columns; ++j, out += destinationStep)
                StorePart(out, storeBytes, block[j ^ 56]);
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

// The spans of destination cells [first, end) of the `to` cells.
std::vector<Span> AreaSpans(int from, int to, int first, int end)
{
    std::vector<Span> spans(static_cast<std::size_t>(end - first));
    for (int j = first; j < end; ++j) {
        const std::int64_t lo = std::int64_t(j) * from, hi = lo + from;
        Span& s = spans[std::size_t(j - first)];
        s.first = int(lo / to);
        for (std::int64_t i = s.first; i * to < hi; ++i)
            s.weights.push_back(std::uint32_t(std::min(hi, (i + 1) * to) - std::max(lo, i * to)));
    }
    return spans;
}

}  // namespace

BitmapPtr CTiff::StretchToDisplay(BitmapPtr bitmap, int width, int height)
{
    return StretchToDisplay(std::move(bitmap), width, height, RECT {0, 0, width, height});
}

BitmapPtr CTiff::StretchToDisplay(BitmapPtr bitmap, int width, int height, const RECT& part)
{
    if (!bitmap || bitmap->IsNull() || width <= 0 || height <= 0 || part.left < 0 || part.top < 0
        || part.right > width || part.bottom > height)
        return nullptr;
    const int x0 = part.left, y0 = part.top;
    const int partWidth = part.right - part.left, partHeight = part.bottom - part.top;
    auto b = std::make_unique<CBitmap>();
    if (!b->CreateBitmap(partWidth, partHeight, 1, kDisplayBitsPerPixel, nullptr))
        return nullptr;
    const CBitmap& src = *bitmap;
    const int sw = src.Width(), sh = src.Height();
    const bool mono = src.BitsPixel() == 1;
    const std::vector<Span> columns = AreaSpans(sw, width, x0, part.right), rows = AreaSpans(sh, height, y0, part.bottom);
    const std::uint64_t area = std::uint64_t(sw) * std::uint64_t(sh);

    // Horizontal sums of one source row per destination column and channel, kept for the last row.
    std::vector<std::uint64_t> across(std::size_t(partWidth) * 3), sums(std::size_t(partWidth) * 3);
    int acrossRow = -1;
    auto sumRow = [&](int y) {
        if (y == acrossRow)
            return;
        acrossRow = y;
        const BYTE* in = src.Row(y);
        for (int j = 0; j < partWidth; ++j) {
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
    for (int yOut = 0; yOut < partHeight; ++yOut) {
        const Span& s = rows[std::size_t(yOut)];
        std::fill(sums.begin(), sums.end(), 0);
        for (std::size_t k = 0; k < s.weights.size(); ++k) {
            sumRow(s.first + int(k));
            for (std::size_t i = 0; i < sums.size(); ++i)
                sums[i] += across[i] * s.weights[k];
        }
        BYTE* out = b->Row(yOut);
        for (int j = 0; j < partWidth; ++j)
            for (int ch = 0; ch < 3; ++ch)
                out[std::size_t(j) * 4 + std::size_t(ch)] = BYTE((sums[std::size_t(j) * 3 + std::size_t(ch)] + area / 2) / area);
    }
    return b;
}
