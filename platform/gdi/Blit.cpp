// BitBlt, StretchBlt and PatBlt of CDC.
//
// Colour conversions: a monochrome source on a colour target gives the target's text colour for 0
// bits and its background colour for 1 bits; a colour source on a monochrome target gives 1 for
// pixels equal to the source context's background colour and 0 for all others. In the HALFTONE
// stretch mode colours are area-averaged, and a monochrome target gets them through an ordered
// 4 x 4 dither. Target pixels whose source lies outside the source bitmap are left alone.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi/DC.h"
#include "platform/gdi/Raster.h"

namespace {

std::uint32_t Rop3(unsigned table, std::uint32_t P, std::uint32_t S, std::uint32_t D)
{
    switch (table) {
    case 0xCC: return S;
    case 0x88: return S & D;
    case 0x66: return S ^ D;
    case 0xBB: return ~S | D;
    case 0xEE: return S | D;
    case 0x33: return ~S;
    case 0x44: return S & ~D;
    case 0xF0: return P;
    case 0x5A: return P ^ D;
    case 0x55: return ~D;
    case 0x00: return 0;
    case 0xFF: return ~0u;
    default: break;
    }
    // Bit i of the table is the result for pattern (i & 4), source (i & 2), destination (i & 1).
    std::uint32_t r = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (!(table & (1u << i)))
            continue;
        r |= ((i & 4) ? P : ~P) & ((i & 2) ? S : ~S) & ((i & 1) ? D : ~D);
    }
    return r;
}

// Larger than any bitmap by far, small enough for 64-bit products of two sizes.
constexpr long long kMaxBlit = 1 << 24;

bool UsesSource(unsigned t)
{
    return ((t >> 2) ^ t) & 0x33;
}
bool UsesPattern(unsigned t)
{
    return ((t >> 4) ^ t) & 0x0F;
}

// The ordered-dither thresholds of a 4 x 4 Bayer matrix, on 0 .. 255.
int DitherThreshold(int x, int y)
{
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return m[y & 3][x & 3] * 16 + 8;
}

std::uint32_t PixelOf(const CBitmap& b, int x, int y)
{
    const BYTE* row = b.Row(y);
    if (b.BitsPixel() == 32)
        return (std::uint32_t(row[x * 4 + 2]) << 16) | (std::uint32_t(row[x * 4 + 1]) << 8) | row[x * 4];
    return (row[x >> 3] & (0x80 >> (x & 7))) ? 1u : 0u;
}

// One row of source pixels read bit-aligned to the destination: out bit k is the source pixel
// sx + k - (dx & 7), for the bytes of destination pixels [dx, dx + n).
void AlignedBits(const CBitmap& src, int y, int sx, int dx, int n, std::vector<BYTE>& out)
{
    int firstByte = dx >> 3, lastByte = (dx + n - 1) >> 3;
    out.assign(size_t(lastByte - firstByte + 1), 0);
    const BYTE* row = src.Row(y);
    int stride = src.Stride();
    int shift = sx - dx;  // source pixel = destination pixel + shift
    for (int b = firstByte; b <= lastByte; ++b) {
        int p = b * 8 + shift;  // source pixel of the byte's first bit
        int byte = p >> 3, off = p & 7;
        if (p < 0) {
            byte = (p - 7) / 8;
            off = p - byte * 8;
        }
        unsigned hi = (byte >= 0 && byte < stride) ? row[byte] : 0;
        unsigned lo = (byte + 1 >= 0 && byte + 1 < stride) ? row[byte + 1] : 0;
        out[size_t(b - firstByte)] = BYTE(((hi << 8 | lo) << off) >> 8);
    }
}

// Sums one source row across each target column's source columns, weighted by their shares:
// the three colours of a colour source, the share of white (1) bits of a monochrome one in r.
void SumRow(const CBitmap& src, int sy, const std::vector<int>& first, const std::vector<int>& column,
    const std::vector<double>& share, std::vector<double>& r, std::vector<double>& g, std::vector<double>& b)
{
    const BYTE* row = src.Row(sy);
    if (src.BitsPixel() != 32) {
        for (size_t i = 0; i + 1 < first.size(); ++i) {
            double white = 0;
            for (int k = first[i]; k < first[i + 1]; ++k) {
                int sx = column[size_t(k)];
                if (row[sx >> 3] & (0x80 >> (sx & 7)))
                    white += share[size_t(k)];
            }
            r[i] = white;
        }
        return;
    }
    for (size_t i = 0; i + 1 < first.size(); ++i) {
        double sr = 0, sg = 0, sb = 0;
        for (int k = first[i]; k < first[i + 1]; ++k) {
            const BYTE* p = row + column[size_t(k)] * 4;
            double w = share[size_t(k)];
            sr += w * p[2];
            sg += w * p[1];
            sb += w * p[0];
        }
        r[i] = sr;
        g[i] = sg;
        b[i] = sb;
    }
}

// The colours that stretches onto colour targets computed for their visible pixels, kept with
// everything they were computed from: the source's pixels and rectangle, the target's size and
// visible part, the stretch mode and the colours a monochrome source's bits stand for. A paint
// redraws the same pictures at the same sizes again and again.
class StretchResults {
public:
    struct Key {
        int sourceWidth = 0, sourceHeight = 0, sourceBits = 0;
        RECT source {};
        long long width = 0, height = 0;  // target
        int i0 = 0, i1 = 0, j0 = 0, j1 = 0;  // its visible part
        int mode = 0;
        std::uint32_t one = 0, zero = 0;
        bool operator==(const Key&) const = default;
    };
    struct Rows {
        std::vector<std::uint32_t> values;
        std::vector<char> valid;
    };

    // The rows for key and the source's pixels, or null.
    const Rows* Find(const Key& key, const CBitmap& source)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            const Entry& e = **it;
            if (e.key == key && e.pixels.size() == source.ByteCount()
                && std::memcmp(e.pixels.data(), source.Bits(), e.pixels.size()) == 0) {
                std::rotate(m_entries.begin(), it, it + 1);
                return &m_entries.front()->rows;
            }
        }
        return nullptr;
    }
    // Rows to fill for key, or null when they would take too much room. The least recently used
    // results make room for them.
    Rows* Start(const Key& key, const CBitmap& source)
    {
        const size_t cells = size_t(key.i1 - key.i0) * size_t(key.j1 - key.j0);
        const size_t bytes = source.ByteCount() + cells * (sizeof(std::uint32_t) + 1);
        if (bytes > kMaxBytes)
            return nullptr;
        while (!m_entries.empty() && (m_entries.size() >= kKept || m_bytes + bytes > kMaxBytes)) {
            m_bytes -= m_entries.back()->bytes;
            m_entries.pop_back();
        }
        auto e = std::make_unique<Entry>();
        e->key = key;
        e->bytes = bytes;
        e->pixels.assign(source.Bits(), source.Bits() + source.ByteCount());
        e->rows.values.reserve(cells);
        e->rows.valid.reserve(cells);
        m_bytes += bytes;
        m_entries.insert(m_entries.begin(), std::move(e));
        return &m_entries.front()->rows;
    }

private:
    // Small pictures (line-end and tracker marks) come and go beside the large ones.
    static constexpr size_t kKept = 64;
    static constexpr size_t kMaxBytes = size_t(32) << 20;
    struct Entry {
        Key key;
        size_t bytes = 0;
        std::vector<BYTE> pixels;
        Rows rows;
    };
    std::vector<std::unique_ptr<Entry>> m_entries;  // the last used first
    size_t m_bytes = 0;
};

StretchResults& KeptStretches()
{
    static StretchResults results;
    return results;
}

// A rectangle in device pixels, its edges in 64 bits: a damaged document's coordinates near the
// ends of the int range, with a size added or mapped, stay exact.
struct Rect64 {
    long long left, top, right, bottom;
    long long Width() const { return right - left; }
    long long Height() const { return bottom - top; }
    bool Meets(const RECT& r) const { return left < r.right && right > r.left && top < r.bottom && bottom > r.top; }
    // Only for a rectangle that meets an int-sized box and is at most kMaxBlit wide and high.
    RECT ToRect() const { return RECT {int(left), int(top), int(right), int(bottom)}; }
};

// Logical to device along one axis as MulDiv rounds, without its 32-bit limit.
long long MapAxis(long long v, int windowOrg, int windowExt, int viewportExt, int viewportOrg)
{
    if (windowExt == 0)
        return -1LL + viewportOrg;
    const __int128 product = __int128(v - windowOrg) * viewportExt;
    const __int128 den = windowExt < 0 ? -__int128(windowExt) : __int128(windowExt);
    const __int128 magnitude = ((product < 0 ? -product : product) + den / 2) / den;
    const __int128 r = ((product < 0) != (windowExt < 0) ? -magnitude : magnitude) + viewportOrg;
    // Far beyond any bitmap either way; the caller refuses such sizes.
    return r > LLONG_MAX / 4 ? LLONG_MAX / 4 : r < LLONG_MIN / 4 ? LLONG_MIN / 4 : (long long)r;
}

// The device rectangle of the logical one at (x, y) of width x height, normalised.
Rect64 DeviceRect(const CDC& dc, int x, int y, int width, int height)
{
    const POINT wo = dc.GetWindowOrg(), vo = dc.GetViewportOrg();
    const SIZE we = dc.GetWindowExt(), ve = dc.GetViewportExt();
    auto mx = [&](long long v) { return MapAxis(v, wo.x, we.cx, ve.cx, vo.x); };
    auto my = [&](long long v) { return MapAxis(v, wo.y, we.cy, ve.cy, vo.y); };
    Rect64 r {mx(x), my(y), mx((long long)x + width), my((long long)y + height)};
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

// Of a stretch of source columns [0, sw) onto target columns [0, dw), the source columns that
// target columns [i0, i1) read in any stretch mode.
void SourceColumns(long long sw, long long dw, long long i0, long long i1, long long& first, long long& end)
{
    first = i0 * sw / dw;
    const long long last = (i1 - 1) * sw / dw;
    end = std::max((i1 * sw + dw - 1) / dw, last + 1);
}

}  // namespace

RECT CDC::StretchSourcePart(int x, int y, int width, int height, int srcWidth, int srcHeight) const
{
    CBitmap* dst = Target();
    if (!dst || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return RECT {};
    const Rect64 d = DeviceRect(*this, x, y, width, height);
    const long long dw = d.Width(), dh = d.Height();
    gdi::Raster raster(dst, Clip());
    if (dw <= 0 || dh <= 0 || !d.Meets(raster.Box()))
        return RECT {};
    const RECT box = raster.Box();
    const long long i0 = std::max<long long>(box.left, d.left) - d.left, i1 = std::min<long long>(box.right, d.right) - d.left;
    const long long j0 = std::max<long long>(box.top, d.top) - d.top, j1 = std::min<long long>(box.bottom, d.bottom) - d.top;
    long long left, right, top, bottom;
    SourceColumns(srcWidth, dw, i0, i1, left, right);
    SourceColumns(srcHeight, dh, j0, j1, top, bottom);
    return RECT {int(std::min<long long>(left, srcWidth)), int(std::min<long long>(top, srcHeight)),
        int(std::min<long long>(right, srcWidth)), int(std::min<long long>(bottom, srcHeight))};
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    if (width < 0 || height < 0)
        return FALSE;
    RecordBlit("PatBlt", {POINT {x, y}, POINT {width, height}}, nullptr, {}, rop);
    return Blit(x, y, width, height, nullptr, 0, 0, 0, 0, rop);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    if (width < 0 || height < 0)
        return FALSE;
    RecordBlit("BitBlt", {POINT {x, y}, POINT {width, height}}, source, {POINT {xSrc, ySrc}}, rop);
    return Blit(x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
    int srcHeight, DWORD rop)
{
    if (width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0)
        return FALSE;
    RecordBlit("StretchBlt", {POINT {x, y}, POINT {width, height}}, source,
        {POINT {xSrc, ySrc}, POINT {srcWidth, srcHeight}}, rop);
    return Blit(x, y, width, height, source, xSrc, ySrc, srcWidth, srcHeight, rop);
}

BOOL CDC::Blit(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
    int srcHeight, DWORD rop)
{
    unsigned table = (rop >> 16) & 0xFF;
    bool useSource = UsesSource(table);
    if (m_kind == Kind::None || (useSource && (!source || source->m_kind == Kind::None)))
        return FALSE;
    CBitmap* dst = Target();
    if (!dst)
        return TRUE;
    CBitmap* src = useSource ? source->Target() : nullptr;
    if (useSource && !src)
        return TRUE;

    const Rect64 d64 = DeviceRect(*this, x, y, width, height);
    const long long dw = d64.Width(), dh = d64.Height();
    if (dw <= 0 || dh <= 0)
        return TRUE;
    Rect64 s64 {};
    long long sw = 0, sh = 0;
    if (useSource) {
        s64 = DeviceRect(*source, xSrc, ySrc, srcWidth, srcHeight);
        sw = s64.Width();
        sh = s64.Height();
        if (sw <= 0 || sh <= 0)
            return TRUE;
    }
    // Beyond any bitmap: only damaged documents ask for such sizes.
    if (dw > kMaxBlit || dh > kMaxBlit || sw > kMaxBlit || sh > kMaxBlit)
        return FALSE;

    gdi::Raster raster(dst, Clip());
    // Only the target pixels that can change are computed; a target pixel whose source lies
    // outside the source bitmap is left alone. Both rectangles then lie within kMaxBlit of their
    // bitmaps, so their edges fit an int.
    if (!d64.Meets(raster.Box()) || (src && !s64.Meets(RECT {0, 0, src->Width(), src->Height()})))
        return TRUE;
    const RECT d = d64.ToRect(), s = s64.ToRect();
    RECT vis;
    if (!IntersectRect(&vis, d, raster.Box()))
        return TRUE;
    const int i0 = vis.left - d.left, i1 = vis.right - d.left, j0 = vis.top - d.top, j1 = vis.bottom - d.top;
    const size_t n = size_t(i1 - i0);

    // A source that is also the target is read from a copy.
    CBitmap copy;
    if (src == dst) {
        copy.CreateBitmap(src->Width(), src->Height(), 1, UINT(src->BitsPixel()), src->Bits());
        src = &copy;
    }

    int dbpp = raster.BitsPixel();
    std::uint32_t mask = dbpp == 32 ? 0x00FFFFFFu : 1u;
    std::unique_ptr<gdi::PatternTile> tile;
    gdi::Paint pat {};
    if (UsesPattern(table)) {
        if (m_brushValue.brush.lbStyle == BS_NULL)
            return TRUE;
        pat = BrushPaint(dbpp, tile);
    }
    auto patternAt = [&](int px, int py) { return pat.pattern ? pat.pattern->At(px, py) : pat.value; };

    int sbpp = src ? src->BitsPixel() : dbpp;
    bool identity = !src || (sw == dw && sh == dh);
    bool halftone = m_stretchMode == HALFTONE && src && !(identity && sbpp == dbpp);
    std::uint32_t srcBk32 = source ? gdi::DeviceValue(source->m_bkColor, 32) : 0;
    std::uint32_t text32 = gdi::DeviceValue(m_textColor, 32), bk32 = gdi::DeviceValue(m_bkColor, 32);

    // Converts a source value to the target's depth (outside the halftone mode).
    auto convert = [&](std::uint32_t v) -> std::uint32_t {
        if (sbpp == dbpp)
            return v;
        if (sbpp == 1)
            return v ? bk32 : text32;
        return v == srcBk32 ? 1u : 0u;
    };
    auto rgbOf = [&](std::uint32_t v) -> std::uint32_t {
        if (sbpp == 32)
            return v;
        if (dbpp == 1)
            return v ? 0xFFFFFFu : 0u;
        return v ? bk32 : text32;
    };
    const int srcW = src ? src->Width() : 0, srcH = src ? src->Height() : 0;

    if (identity && src && sbpp == dbpp && !UsesPattern(table)) {
        // Same size and depth: straight rows, monochrome ones whole bytes at a time.
        std::vector<BYTE> bits;
        for (int j = j0; j < j1; ++j) {
            int sy = s.top + j, dy = d.top + j;
            if (sy < 0 || sy >= srcH)
                continue;
            int dxMin = int(std::max<long long>(d.left, (long long)d.left - s.left));
            int dxMax = int(std::min<long long>(d.right, (long long)d.left + (srcW - s.left)));
            raster.ForVisible(dy, dxMin, dxMax, [&](int a, int b) {
                BYTE* row = raster.Row(dy);
                int sx = s.left + (a - d.left);
                if (dbpp == 32) {
                    std::uint32_t* dp = reinterpret_cast<std::uint32_t*>(row) + a;
                    const auto* sp = reinterpret_cast<const std::uint32_t*>(src->Row(sy)) + sx;
                    int count = b - a;
                    switch (table) {
                    case 0xCC:
                        for (int i = 0; i < count; ++i)
                            dp[i] = sp[i] & mask;
                        break;
                    case 0x88:
                        for (int i = 0; i < count; ++i)
                            dp[i] &= sp[i];
                        break;
                    default:
                        for (int i = 0; i < count; ++i)
                            dp[i] = Rop3(table, 0, sp[i] & mask, dp[i]) & mask;
                        break;
                    }
                    return;
                }
                AlignedBits(*src, sy, sx, a, b - a, bits);
                int b0 = a >> 3, b1 = (b - 1) >> 3;
                for (int k = b0; k <= b1; ++k) {
                    BYTE m = 0xFF;
                    if (k == b0)
                        m &= BYTE(0xFF >> (a & 7));
                    if (k == b1)
                        m &= BYTE(0xFF << (7 - ((b - 1) & 7)));
                    BYTE dv = row[k];
                    BYTE v = BYTE(Rop3(table, 0, bits[size_t(k - b0)], dv));
                    row[k] = BYTE((dv & ~m) | (v & m));
                }
            });
        }
        return TRUE;
    }

    // Source columns of each visible target column: [colFirst, colEnd) in source pixels, and for
    // the halftone mode the share of each source column in the target column.
    std::vector<int> colFirst(n), colEnd(n);
    std::vector<int> wFirst(n + 1, 0);
    std::vector<int> wColumn;
    std::vector<double> wShare;
    if (src) {
        for (int i = i0; i < i1; ++i) {
            size_t k = size_t(i - i0);
            long long lo = (long long)i * sw / dw, hi = (long long)(i + 1) * sw / dw;
            colFirst[k] = int(std::clamp<long long>(s.left + lo, 0, srcW));
            colEnd[k] = int(std::clamp<long long>(s.left + std::max(hi, lo + 1), 0, srcW));
            if (halftone) {
                double x0 = s.left + double(i) * double(sw) / double(dw);
                double x1 = s.left + double(i + 1) * double(sw) / double(dw);
                int first = int(std::max(std::floor(x0), 0.0)),
                    last = int(std::min(std::ceil(x1), double(srcW)));
                for (int sx = first; sx < last; ++sx) {
                    double wx = std::min(x1, double(sx + 1)) - std::max(x0, double(sx));
                    if (wx <= 0)
                        continue;
                    wColumn.push_back(sx);
                    wShare.push_back(wx);
                }
                wFirst[k + 1] = int(wColumn.size());
            }
        }
    }

    std::vector<std::uint32_t> rowVals(n);
    std::vector<char> rowValid(n);
    std::vector<double> accR(n), accG(n), accB(n), rowR(n), rowG(n), rowB(n), colWeight(n, 0.0);
    for (size_t k = 0; halftone && k < n; ++k)
        for (int w = wFirst[k]; w < wFirst[k + 1]; ++w)
            colWeight[k] += wShare[size_t(w)];
    int cachedRow = INT_MIN;
    bool firstOnly = m_stretchMode == COLORONCOLOR || m_stretchMode == HALFTONE;
    // Stretched colours on colour targets: those of an earlier stretch of the same, else kept.
    const StretchResults::Rows* kept = nullptr;
    StretchResults::Rows* keeping = nullptr;
    if (src && dbpp == 32) {
        const StretchResults::Key key {srcW, srcH, sbpp, s, dw, dh, i0, i1, j0, j1, m_stretchMode, rgbOf(1), rgbOf(0)};
        kept = KeptStretches().Find(key, *src);
        if (!kept)
            keeping = KeptStretches().Start(key, *src);
    }
    for (int j = j0; j < j1; ++j) {
        int dy = d.top + j;
        // The row's values and which of them are set.
        const std::uint32_t* vals = rowVals.data();
        const char* valid = rowValid.data();
        if (kept) {
            vals = kept->values.data() + size_t(j - j0) * n;
            valid = kept->valid.data() + size_t(j - j0) * n;
        } else {
            std::fill(rowValid.begin(), rowValid.end(), char(src ? 0 : 1));
        }
        if (kept) {
            // Taken as they are.
        } else if (src && halftone) {
            // Area average over the source rectangle the target pixel covers: each source row
            // is first summed across the target columns, then the rows are weighted.
            double y0 = s.top + double(j) * double(sh) / double(dh);
            double y1 = s.top + double(j + 1) * double(sh) / double(dh);
            std::fill(accR.begin(), accR.end(), 0.0);
            std::fill(accG.begin(), accG.end(), 0.0);
            std::fill(accB.begin(), accB.end(), 0.0);
            double rowWeight = 0;
            int first = int(std::max(std::floor(y0), 0.0)), last = int(std::min(std::ceil(y1), double(srcH)));
            for (int sy = first; sy < last; ++sy) {
                double wy = std::min(y1, double(sy + 1)) - std::max(y0, double(sy));
                if (wy <= 0)
                    continue;
                if (sy != cachedRow) {
                    SumRow(*src, sy, wFirst, wColumn, wShare, rowR, rowG, rowB);
                    cachedRow = sy;
                }
                rowWeight += wy;
                for (size_t k = 0; k < n; ++k)
                    accR[k] += wy * rowR[k];
                if (sbpp == 32)
                    for (size_t k = 0; k < n; ++k) {
                        accG[k] += wy * rowG[k];
                        accB[k] += wy * rowB[k];
                    }
            }
            for (size_t k = 0; k < n; ++k) {
                double wsum = colWeight[k] * rowWeight;
                if (wsum <= 0)
                    continue;
                // Non-negative averages: adding a half and truncating rounds them. A monochrome
                // source mixes the colours its bits stand for by the share of white.
                int r, g, b;
                if (sbpp == 32) {
                    r = int(accR[k] / wsum + 0.5);
                    g = int(accG[k] / wsum + 0.5);
                    b = int(accB[k] / wsum + 0.5);
                } else {
                    double white = accR[k] / wsum;
                    std::uint32_t one = rgbOf(1), zero = rgbOf(0);
                    auto mix = [&](int shift) {
                        return int(
                            ((one >> shift) & 0xFF) * white + ((zero >> shift) & 0xFF) * (1 - white) + 0.5);
                    };
                    r = mix(16);
                    g = mix(8);
                    b = mix(0);
                }
                std::uint32_t v;
                if (dbpp == 32)
                    v = (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
                else
                    v = (r + g + b) / 3 >= DitherThreshold(vis.left + int(k), dy) ? 1u : 0u;
                rowVals[k] = v;
                rowValid[k] = 1;
            }
        } else if (src) {
            long long lo = (long long)j * sh / dh, hi = (long long)(j + 1) * sh / dh;
            int sy0 = int(std::clamp<long long>(s.top + lo, 0, srcH));
            int sy1 = int(std::clamp<long long>(s.top + std::max(hi, lo + 1), 0, srcH));
            for (size_t k = 0; k < n; ++k) {
                bool any = false;
                std::uint32_t v = 0;
                for (int sy = sy0; sy < sy1 && !(any && firstOnly); ++sy)
                    for (int sx = colFirst[k]; sx < colEnd[k] && !(any && firstOnly); ++sx) {
                        std::uint32_t p = PixelOf(*src, sx, sy);
                        if (!any)
                            v = p;
                        else if (m_stretchMode == BLACKONWHITE)
                            v &= p;
                        else
                            v |= p;
                        any = true;
                    }
                if (!any)
                    continue;
                rowVals[k] = convert(v);
                rowValid[k] = 1;
            }
        }
        if (keeping) {
            keeping->values.insert(keeping->values.end(), rowVals.begin(), rowVals.end());
            keeping->valid.insert(keeping->valid.end(), rowValid.begin(), rowValid.end());
        }
        raster.ForVisible(dy, vis.left, vis.right, [&](int a, int b) {
            BYTE* row = raster.Row(dy);
            if (dbpp == 32 && !pat.pattern && (table == 0xCC || table == 0x88)) {
                // The common copies and masks of colour targets.
                auto* px = reinterpret_cast<std::uint32_t*>(row);
                const std::uint32_t* v = vals - vis.left;
                const char* ok = valid - vis.left;
                if (table == 0xCC) {
                    for (int xx = a; xx < b; ++xx)
                        if (ok[xx])
                            px[xx] = v[xx];
                } else {
                    for (int xx = a; xx < b; ++xx)
                        if (ok[xx])
                            px[xx] &= v[xx];
                }
                return;
            }
            if (dbpp == 1 && !pat.pattern && (table == 0xCC || table == 0x88)) {
                for (int xx = a; xx < b; ++xx) {
                    size_t k = size_t(xx - vis.left);
                    BYTE bit = BYTE(0x80 >> (xx & 7));
                    if (valid[k] && !vals[k])
                        row[xx >> 3] &= BYTE(~bit);
                    else if (valid[k] && table == 0xCC)
                        row[xx >> 3] |= bit;
                }
                return;
            }
            for (int xx = a; xx < b; ++xx) {
                size_t k = size_t(xx - vis.left);
                if (!valid[k])
                    continue;
                if (dbpp == 32) {
                    auto* px = reinterpret_cast<std::uint32_t*>(row) + xx;
                    *px = Rop3(table, patternAt(xx, dy), vals[k], *px & mask) & mask;
                } else {
                    BYTE bit = BYTE(0x80 >> (xx & 7));
                    std::uint32_t D = (row[xx >> 3] & bit) ? 1u : 0u;
                    if (Rop3(table, patternAt(xx, dy), vals[k], D) & 1u)
                        row[xx >> 3] |= bit;
                    else
                        row[xx >> 3] &= BYTE(~bit);
                }
            }
        });
    }
    return TRUE;
}
