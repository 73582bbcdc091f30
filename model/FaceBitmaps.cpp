#include "model/FaceBitmaps.h"

#include <cstring>
#include <functional>

#include "imaging/Tiff.h"
#include "platform/gdi/Bitmap.h"
#include "platform/win.h"

namespace {

// A white 1-bit bitmap with black wherever black(x, y) holds.
std::unique_ptr<CBitmap> Mono(int width, int height, const std::function<bool(int, int)>& black)
{
    auto b = std::make_unique<CBitmap>();
    if (!b->CreateBitmap(width, height, 1, 1, nullptr))
        return nullptr;
    std::memset(b->Bits(), 0xFF, b->ByteCount());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (black(x, y))
                CTiff::SetMonoPixel(b->Bits(), width, height, b->Stride(), x, y, 0);
    return b;
}

bool In(int v, int from, int to) { return v >= from && v < to; }

// Grey diagonals on white: two grey pixels per row, four apart, one pixel further left on each
// lower row.
std::unique_ptr<CBitmap> TextFrame()
{
    auto b = std::make_unique<CBitmap>();
    if (!b->CreateBitmap(8, 8, 1, 32, nullptr))
        return nullptr;
    for (int y = 0; y < 8; ++y) {
        BYTE* p = b->Row(y);
        for (int x = 0; x < 8; ++x, p += 4) {
            const BYTE v = (x + y) % 4 == 0 ? 192 : 255;
            p[0] = p[1] = p[2] = v;
            p[3] = 0;
        }
    }
    return b;
}

// A cross with arrow heads and bars, black columns by row.
std::unique_ptr<CBitmap> CentreMark()
{
    static const char* const kRows[13] = {
        "......#......", ".....###.....", "....#####....", "......#......", "..#...#...#..",
        ".##..###..##.", "#############", ".##..###..##.", "..#...#...#..", "......#......",
        "....#####....", ".....###.....", "......#......",
    };
    return Mono(13, 13, [](int x, int y) { return kRows[y][x] == '#'; });
}

// The dot-check strip: a two-dot frame and six test fields side by side — solid black, a one-dot
// checkerboard, vertical one-dot lines, horizontal one-dot lines, single dots on a four-dot grid
// and a two-dot checkerboard. Fields 200 x 386 dots, 16 apart, 32 from the edges.
std::unique_ptr<CBitmap> DotCheck()
{
    return Mono(1344, 450, [](int x, int y) {
        if (x < 2 || y < 2 || x >= 1342 || y >= 448)
            return true;
        if (!In(y, 32, 418))
            return false;
        const int field = (x - 32) / 216;
        const int fx = (x - 32) % 216;
        if (x < 32 || field > 5 || fx >= 200)
            return false;
        switch (field) {
        case 0: return true;
        case 1: return (x + y) % 2 == 0;
        case 2: return x % 2 == 0;
        case 3: return y % 2 == 0;
        case 4: return x % 4 == 0 && y % 4 == 0;
        default: return (x / 2 + y / 2) % 2 == 0;
        }
    });
}

// The M77 preset: a frame 24 dots wide along the edges and a 6-dot inner frame 48 dots inside it.
std::unique_ptr<CBitmap> PresetM77()
{
    const int w = 2048, h = 946;
    return Mono(w, h, [=](int x, int y) {
        const auto ring = [&](int inset, int width) {
            const bool inOuter = In(x, inset, w - inset) && In(y, inset, h - inset);
            const bool inInner =
                In(x, inset + width, w - inset - width) && In(y, inset + width, h - inset - width);
            return inOuter && !inInner;
        };
        return ring(0, 24) || ring(72, 6);
    });
}

}  // namespace

std::unique_ptr<CBitmap> LoadFaceBitmap(int id)
{
    switch (id) {
    case kBitmapTextFrame: return TextFrame();
    case kBitmapCentreMark: return CentreMark();
    case kBitmapDotCheck: return DotCheck();
    case kBitmapPresetM77: return PresetM77();
    default: return nullptr;
    }
}
