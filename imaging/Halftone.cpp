// CTiff's ordered-dither halftones: grey images screened into black and white cells.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/AppState.h"
#include "imaging/Tiff.h"

namespace {

using BitmapPtr = CTiff::BitmapPtr;

const int kM8[4][8] = {
    {14, 8, 6, 12, 17, 23, 25, 19},
    {11, 2, 0, 4, 20, 29, 31, 27},
    {10, 3, 1, 5, 21, 28, 30, 26},
    {15, 9, 7, 13, 16, 22, 24, 18},
};

const int kM10[5][10] = {
    {23, 17, 10, 15, 21, 26, 32, 39, 34, 28},
    {20, 7, 2, 5, 13, 29, 42, 47, 44, 36},
    {12, 4, 0, 1, 9, 37, 45, 49, 48, 40},
    {19, 8, 3, 6, 14, 30, 41, 46, 43, 35},
    {24, 18, 11, 16, 22, 25, 31, 38, 33, 27},
};

// A screen: cells of width x height; the level of a cell from the mean grey (integer division) of
// its pixels below `meanBelow`, 255 when there are none; the threshold of each matrix entry; and the
// grey from which a pixel stays white whatever its cell (256: none). Otherwise a pixel is white when
// the level reaches the threshold of its cell position.
struct ScreenSpec {
    int width, height;
    int meanBelow;
    int whiteFrom;
    int (*level)(int mean);
    int (*threshold)(int entry);
    const int* matrix;  // height rows of width entries
};

// Adds the greys below meanBelow of one row of cells of cw pixels, and their number, to each
// cell's sum and count. Whole cells first, so that their loops have a fixed length.
template <int cw>
void AddCellSums(const BYTE* g, int w, int meanBelow, int* sum, int* count)
{
    int k = 0, x = 0;
    for (; x + cw <= w; ++k, x += cw) {
        int cellSum = 0, cellCount = 0;
        for (int c = 0; c < cw; ++c) {
            const int counted = g[x + c] < meanBelow;
            cellSum += counted * g[x + c];
            cellCount += counted;
        }
        sum[k] += cellSum;
        count[k] += cellCount;
    }
    for (; x < w; ++x) {
        const int counted = g[x] < meanBelow;
        sum[k] += counted * g[x];
        count[k] += counted;
    }
}

// The common frame: bands of cells from the top, cells left to right, one level per cell, then each
// pixel white or black. Bands whose top row is half a matrix period down use the matrix with its two
// column halves exchanged. The result, pure black and white pixels, goes into out, a display-depth
// bitmap of the source's size, which may be the source itself: each band is read whole before it is
// written.
void ScreenInto(const CBitmap& src, CBitmap& out, const ScreenSpec& spec)
{
    const int w = src.Width(), h = src.Height(), cw = spec.width, ch = spec.height;
    // The level of each mean grey, and for each row of a cell in both arrangements of the matrix
    // the threshold of each pixel of an image row.
    std::array<BYTE, 256> levelOf {};
    for (int m = 0; m < 256; ++m)
        levelOf[std::size_t(m)] = BYTE(spec.level(m));
    std::vector<BYTE> thresholds(std::size_t(2 * ch) * std::size_t(w));
    for (int exchanged = 0; exchanged < 2; ++exchanged)
        for (int r = 0; r < ch; ++r) {
            BYTE* t = thresholds.data() + std::size_t(exchanged * ch + r) * std::size_t(w);
            for (int x = 0; x < w; ++x) {
                const int c = x % cw;
                t[x] = BYTE(spec.threshold(spec.matrix[r * cw + (exchanged ? (c + cw / 2) % cw : c)]));
            }
        }
    const int cells = (w + cw - 1) / cw;
    std::vector<int> sum(static_cast<std::size_t>(cells)), count(sum);
    std::vector<BYTE> level(static_cast<std::size_t>(cells));
    std::vector<BYTE> grey(std::size_t(w) * std::size_t(ch)), cellLevel(static_cast<std::size_t>(w));
    // Pixels of a grey of 256 or more cannot exist: no pixel is white by its own grey then.
    const unsigned whiteFrom = unsigned(std::min(spec.whiteFrom, 256));
    const int bpp = src.BitsPixel(), stride = src.Stride();
    for (int top = 0; top < h; top += ch) {
        const int rows = std::min(ch, h - top);
        std::fill(sum.begin(), sum.end(), 0);
        std::fill(count.begin(), count.end(), 0);
        for (int r = 0; r < rows; ++r) {
            BYTE* g = grey.data() + std::size_t(r) * std::size_t(w);
            const int y = top + r;
            if (bpp == 32) {
                const BYTE* p = src.Row(y);
                for (int x = 0; x < w; ++x, p += 4)
                    g[x] = BYTE((unsigned(p[0]) + p[1] + p[2]) / 3);
            } else {
                for (int x = 0; x < w; ++x)
                    g[x] = BYTE(CTiff::PixelGrey(src.Bits(), bpp, stride, x, y));
            }
            // The screens are 8 or 10 pixels wide.
            if (cw == 8)
                AddCellSums<8>(g, w, spec.meanBelow, sum.data(), count.data());
            else
                AddCellSums<10>(g, w, spec.meanBelow, sum.data(), count.data());
        }
        for (int k = 0; k < cells; ++k)
            level[std::size_t(k)] = levelOf[count[std::size_t(k)] ? std::size_t(sum[std::size_t(k)] / count[std::size_t(k)]) : 255];
        // Each pixel of a row: white when its cell's level reaches its threshold, or when its own
        // grey is at least whiteFrom.
        for (int k = 0; k < cells; ++k)
            std::fill_n(cellLevel.begin() + k * cw, std::min(cw, w - k * cw), level[std::size_t(k)]);
        const int exchanged = top % (2 * ch) == ch ? 1 : 0;
        for (int r = 0; r < rows; ++r) {
            const BYTE* __restrict g = grey.data() + std::size_t(r) * std::size_t(w);
            const BYTE* __restrict t = thresholds.data() + std::size_t(exchanged * ch + r) * std::size_t(w);
            const BYTE* __restrict l = cellLevel.data();
            std::uint32_t* __restrict pixels = reinterpret_cast<std::uint32_t*>(out.Row(top + r));
            for (int x = 0; x < w; ++x)
                pixels[x] = unsigned((l[x] >= t[x]) | (g[x] >= whiteFrom)) * 0x00FFFFFFu;
        }
    }
}

// Screens into a new display-depth bitmap.
BitmapPtr Screen(const CBitmap& src, const ScreenSpec& spec)
{
    if (src.IsNull())
        return nullptr;
    auto b = std::make_unique<CBitmap>();
    if (!b->CreateBitmap(src.Width(), src.Height(), 1, CTiff::kDisplayBitsPerPixel, nullptr))
        return nullptr;
    ScreenInto(src, *b, spec);
    return b;
}

// Screens a bitmap that is not kept: into itself when it has the display's depth.
BitmapPtr ScreenConsuming(BitmapPtr src, const ScreenSpec& spec)
{
    if (!src || src->IsNull())
        return nullptr;
    if (src->BitsPixel() != CTiff::kDisplayBitsPerPixel)
        return Screen(*src, spec);
    ScreenInto(*src, *src, spec);
    return src;
}

// The tone curve of the import preview: the factor by mean grey, highest step first.
double PreviewFactor(int m)
{
    static const struct {
        int from;
        double k;
    } steps[] = {{149, 1.6},  {145, 1.58}, {141, 1.56},  {137, 1.54}, {133, 1.52}, {129, 1.5},
                 {125, 1.475}, {121, 1.45}, {117, 1.425}, {113, 1.4},  {109, 1.35}, {105, 1.3},
                 {101, 1.2},   {97, 1.1},   {93, 1},      {89, 0.75},  {85, 0.5}};
    for (const auto& s : steps)
        if (m >= s.from)
            return s.k;
    return 0.25;
}

const ScreenSpec kOutput = {
    8, 4, 256, 256,
    [](int m) { return int((((int)(m * 200 / 255.0)) & 0xFF) / 255.0 * 31); },
    [](int e) { return e; },
    &kM8[0][0],
};

const ScreenSpec kProof = {
    8, 4, 241, 231,
    [](int m) { return int(BYTE((int)(m * 190 / 255.0) + 50)); },
    [](int e) { return e * 255 / 31; },
    &kM8[0][0],
};

const ScreenSpec kLabel = {
    10, 5, 241, 241,
    [](int m) { return int(BYTE((int)(m * 205 / 255.0) + 50)); },
    [](int e) { return e * 255 / 49; },
    &kM10[0][0],
};

const ScreenSpec kPreview = {
    8, 4, 256, 256,
    [](int mean) {
        const int m = (int)(mean * PreviewFactor(mean));
        return m < 0 ? 0 : m > 255 ? 255 : m;
    },
    [](int e) { return (int)(e * 255 / 31.0); },
    &kM8[0][0],
};

}  // namespace

int CTiff::PixelGrey(const BYTE* bits, int bitsPerPixel, int stride, int x, int y)
{
    const BYTE* row = bits + std::size_t(y) * std::size_t(stride);
    switch (bitsPerPixel) {
    case 32: {
        const BYTE* p = row + std::size_t(x) * 4;
        return (p[0] + p[1] + p[2]) / 3;
    }
    case 24: {
        const BYTE* p = row + std::size_t(x) * 3;
        return (p[0] + p[1] + p[2]) / 3;
    }
    case 16: {
        const int v = row[std::size_t(x) * 2] | (row[std::size_t(x) * 2 + 1] << 8);
        return ((v & 0x3F) + ((v >> 5) & 0x3F) + ((v >> 10) & 0x3F)) * 4 / 3;
    }
    case 1: return (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    default: return 255;
    }
}

BitmapPtr CTiff::Halftone(BitmapPtr bitmap)
{
    if (RenderForProof)
        return HalftoneProof(std::move(bitmap));
    return ScreenConsuming(std::move(bitmap), kOutput);
}

BitmapPtr CTiff::HalftoneProof(BitmapPtr bitmap) { return ScreenConsuming(std::move(bitmap), kProof); }

BitmapPtr CTiff::HalftoneLabel(BitmapPtr bitmap) { return ScreenConsuming(std::move(bitmap), kLabel); }

BitmapPtr CTiff::HalftonePreview(const CBitmap& bitmap) { return Screen(bitmap, kPreview); }
