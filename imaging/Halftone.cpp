// CTiff's ordered-dither halftones: grey images screened into black and white cells.
#include <algorithm>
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

// The common frame: bands of cells from the top, cells left to right, one level per cell, then each
// pixel white or black. Bands whose top row is half a matrix period down use the matrix with its two
// column halves exchanged. The result is a display-depth bitmap of pure black and white pixels.
BitmapPtr Screen(const CBitmap& src, const ScreenSpec& spec)
{
    if (src.IsNull())
        return nullptr;
    const int w = src.Width(), h = src.Height(), cw = spec.width, ch = spec.height;
    auto b = std::make_unique<CBitmap>();
    if (!b->CreateBitmap(w, h, 1, CTiff::kDisplayBitsPerPixel, nullptr))
        return nullptr;
    // Thresholds by cell position, as laid out and with the halves exchanged.
    std::vector<int> plain(std::size_t(cw * ch)), exchanged(plain.size());
    for (int r = 0; r < ch; ++r)
        for (int c = 0; c < cw; ++c) {
            plain[std::size_t(r * cw + c)] = spec.threshold(spec.matrix[r * cw + c]);
            exchanged[std::size_t(r * cw + c)] = spec.threshold(spec.matrix[r * cw + (c + cw / 2) % cw]);
        }
    const int cells = (w + cw - 1) / cw;
    const std::size_t cellCount = static_cast<std::size_t>(cells);
    std::vector<int> sum(cellCount), count(cellCount), level(cellCount);
    std::vector<BYTE> grey(std::size_t(w) * std::size_t(ch));
    const BYTE* bits = src.Bits();
    const int bpp = src.BitsPixel(), stride = src.Stride();
    for (int top = 0; top < h; top += ch) {
        const int rows = std::min(ch, h - top);
        std::fill(sum.begin(), sum.end(), 0);
        std::fill(count.begin(), count.end(), 0);
        for (int r = 0; r < rows; ++r) {
            BYTE* g = grey.data() + std::size_t(r) * std::size_t(w);
            const int y = top + r;
            if (bpp == 32) {
                const BYTE* p = bits + std::size_t(y) * std::size_t(stride);
                for (int x = 0; x < w; ++x, p += 4)
                    g[x] = BYTE((p[0] + p[1] + p[2]) / 3);
            } else {
                for (int x = 0; x < w; ++x)
                    g[x] = BYTE(CTiff::PixelGrey(bits, bpp, stride, x, y));
            }
            for (int left = 0, k = 0; left < w; left += cw, ++k) {
                const int n = std::min(cw, w - left);
                for (int x = left; x < left + n; ++x)
                    if (g[x] < spec.meanBelow) {
                        sum[std::size_t(k)] += g[x];
                        ++count[std::size_t(k)];
                    }
            }
        }
        for (std::size_t k = 0; k < level.size(); ++k)
            level[k] = spec.level(count[k] ? sum[k] / count[k] : 255);
        const std::vector<int>& thresholds = top % (2 * ch) == ch ? exchanged : plain;
        for (int r = 0; r < rows; ++r) {
            const BYTE* g = grey.data() + std::size_t(r) * std::size_t(w);
            const int* t = thresholds.data() + r * cw;
            BYTE* out = b->Row(top + r);
            for (int left = 0, k = 0; left < w; left += cw, ++k) {
                const int n = std::min(cw, w - left);
                for (int c = 0; c < n; ++c) {
                    const int x = left + c;
                    const std::uint32_t white =
                        g[x] >= spec.whiteFrom || level[std::size_t(k)] >= t[c] ? 0x00FFFFFFu : 0u;
                    std::memcpy(out + 4 * std::size_t(x), &white, 4);
                }
            }
        }
    }
    return b;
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
    return bitmap ? Screen(*bitmap, kOutput) : nullptr;
}

BitmapPtr CTiff::HalftoneProof(BitmapPtr bitmap) { return bitmap ? Screen(*bitmap, kProof) : nullptr; }

BitmapPtr CTiff::HalftoneLabel(BitmapPtr bitmap) { return bitmap ? Screen(*bitmap, kLabel) : nullptr; }

BitmapPtr CTiff::HalftonePreview(const CBitmap& bitmap) { return Screen(bitmap, kPreview); }
