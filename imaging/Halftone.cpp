// CTiff's ordered-dither halftones: grey images screened into black and white cells.
#include <cstring>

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

constexpr int kMaxCell = 50;

// One cell as the screens see it: the grey of each of its pixels inside the image.
struct Cell {
    int width = 0, height = 0;  // the part inside the image
    int grey[kMaxCell];
    int At(int r, int c) const { return grey[r * width + c]; }
};

// The common frame: cells of cw x ch from the top-left, bands from the top, cells left to right; one
// level per cell (level(cell)), then each pixel white when white(level, grey, r, c, top) holds. The
// result is a display-depth bitmap of pure black and white pixels.
template <class Level, class White>
BitmapPtr Screen(const CBitmap& src, int cw, int ch, Level level, White white)
{
    if (src.IsNull())
        return nullptr;
    const int w = src.Width(), h = src.Height();
    auto b = std::make_unique<CBitmap>();
    if (!b->CreateBitmap(w, h, 1, CTiff::kDisplayBitsPerPixel, nullptr))
        return nullptr;
    const BYTE* bits = src.Bits();
    const int bpp = src.BitsPixel(), stride = src.Stride();
    Cell cell;
    for (int top = 0; top < h; top += ch) {
        cell.height = h - top < ch ? h - top : ch;
        for (int left = 0; left < w; left += cw) {
            cell.width = w - left < cw ? w - left : cw;
            for (int r = 0; r < cell.height; ++r) {
                const int y = top + r;
                if (bpp == 32) {
                    const BYTE* p = bits + std::size_t(y) * std::size_t(stride) + std::size_t(left) * 4;
                    for (int c = 0; c < cell.width; ++c, p += 4)
                        cell.grey[r * cell.width + c] = (p[0] + p[1] + p[2]) / 3;
                } else {
                    for (int c = 0; c < cell.width; ++c)
                        cell.grey[r * cell.width + c] = CTiff::PixelGrey(bits, bpp, stride, left + c, y);
                }
            }
            const int lv = level(cell);
            for (int r = 0; r < cell.height; ++r) {
                BYTE* out = b->Row(top + r) + std::size_t(left) * 4;
                for (int c = 0; c < cell.width; ++c, out += 4) {
                    const BYTE v = white(lv, cell.At(r, c), r, c, top) ? 0xFF : 0x00;
                    out[0] = out[1] = out[2] = v;
                }
            }
        }
    }
    return b;
}

// Mean grey of the cell's pixels below `below` (integer division), 255 when there are none.
int MeanBelow(const Cell& cell, int below)
{
    int sum = 0, n = 0;
    for (int i = 0; i < cell.width * cell.height; ++i)
        if (cell.grey[i] < below) {
            sum += cell.grey[i];
            ++n;
        }
    return n ? sum / n : 255;
}

// The matrix entry of a cell position; bands whose top row is half a period down use the matrix with
// its two column halves exchanged.
int M8(int r, int c, int top) { return kM8[r][top % 8 == 4 ? (c + 4) % 8 : c]; }
int M10(int r, int c, int top) { return kM10[r][top % 10 == 5 ? (c + 5) % 10 : c]; }

// The tone curve of the import preview: factors by mean grey, lowest mean of each step first.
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
    if (!bitmap)
        return nullptr;
    return Screen(
        *bitmap, 8, 4,
        [](const Cell& cell) {
            const int m = MeanBelow(cell, 256);
            return int((((int)(m * 200 / 255.0)) & 0xFF) / 255.0 * 31);
        },
        [](int level, int, int r, int c, int top) { return level >= M8(r, c, top); });
}

BitmapPtr CTiff::HalftoneProof(BitmapPtr bitmap)
{
    if (!bitmap)
        return nullptr;
    return Screen(
        *bitmap, 8, 4,
        [](const Cell& cell) { return int(BYTE((int)(MeanBelow(cell, 241) * 190 / 255.0) + 50)); },
        [](int level, int grey, int r, int c, int top) {
            return grey >= 231 || level >= (M8(r, c, top) * 255) / 31;
        });
}

BitmapPtr CTiff::HalftoneLabel(BitmapPtr bitmap)
{
    if (!bitmap)
        return nullptr;
    return Screen(
        *bitmap, 10, 5,
        [](const Cell& cell) { return int(BYTE((int)(MeanBelow(cell, 241) * 205 / 255.0) + 50)); },
        [](int level, int grey, int r, int c, int top) {
            return grey >= 241 || level >= (M10(r, c, top) * 255) / 49;
        });
}

BitmapPtr CTiff::HalftonePreview(const CBitmap& bitmap)
{
    return Screen(
        bitmap, 8, 4,
        [](const Cell& cell) {
            const int mean = MeanBelow(cell, 256);
            const int m = (int)(mean * PreviewFactor(mean));
            return m < 0 ? 0 : m > 255 ? 255 : m;
        },
        [](int m, int, int r, int c, int top) { return m >= (int)(M8(r, c, top) * 255 / 31.0); });
}
