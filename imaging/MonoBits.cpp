#include "imaging/MonoBits.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

BYTE Fetch8(const BYTE* row, std::size_t bytes, std::size_t pos)
{
    const std::size_t i = pos >> 3;
    const unsigned shift = unsigned(pos & 7);
    const unsigned b0 = i < bytes ? row[i] : 0;
    const unsigned b1 = i + 1 < bytes ? row[i + 1] : 0;
    return BYTE((b0 << shift) | (b1 >> (8 - shift)));
}

// n bits of a source row from bit sPos onto a destination row from bit dPos. Whole destination bytes
// take their source bits at one constant shift, which the compiler turns into vector code.
template <class Op>
void MonoRow(BYTE* d, std::size_t dPos, const BYTE* s, std::size_t sBytes, std::size_t sPos, std::size_t n, Op op)
{
    auto partial = [&](unsigned k) {
        const std::size_t di = dPos >> 3;
        const unsigned off = unsigned(dPos & 7);
        const unsigned mask = (0xFFu >> off) & ~(0xFFu >> (off + k));
        const BYTE sv = BYTE(Fetch8(s, sBytes, sPos) >> off);
        d[di] = BYTE((d[di] & ~mask) | (unsigned(op(d[di], sv)) & mask));
        dPos += k;
        sPos += k;
        n -= k;
    };
    if (n > 0 && (dPos & 7))
        partial(unsigned(std::min<std::size_t>(8 - (dPos & 7), n)));
    if (const std::size_t full = n / 8) {
        BYTE* dp = d + (dPos >> 3);
        const BYTE* sp = s + (sPos >> 3);
        const unsigned shift = unsigned(sPos & 7);
        std::size_t i = 0;
        if (shift == 0) {
            for (; i < full; ++i)
                dp[i] = BYTE(op(dp[i], sp[i]));
        } else {
            // The byte after the last one may lie past the row.
            const std::size_t rest = sBytes - (sPos >> 3) - 1;
            const std::size_t safe = std::min(full, rest);
            // Eight bytes at a time as one big-endian word, then byte by byte.
            for (; i + 8 < safe; i += 8) {
                const std::uint64_t v = (LoadBig64(sp + i) << shift) | (sp[i + 8] >> (8 - shift));
                StoreBig64(dp + i, op(LoadBig64(dp + i), v));
            }
            for (; i < safe; ++i)
                dp[i] = BYTE(op(dp[i], BYTE((sp[i] << shift) | (sp[i + 1] >> (8 - shift)))));
            for (; i < full; ++i)
                dp[i] = BYTE(op(dp[i], Fetch8(s, sBytes, sPos + 8 * i)));
        }
        dPos += 8 * full;
        sPos += 8 * full;
        n -= 8 * full;
    }
    if (n > 0)
        partial(unsigned(n));
}

template <class Op>
void Blit(CBitmap& dst, int dx, int dy, int w, int h, const CBitmap& src, int sx, int sy, Op op)
{
    // Clip the source rectangle, then the destination, moving both together.
    auto clip = [&](int& a, int& b, int& len, int limit) {
        if (a < 0) { b -= a; len += a; a = 0; }
        if (len > limit - a) len = limit - a;
    };
    clip(sx, dx, w, src.Width());
    clip(sy, dy, h, src.Height());
    clip(dx, sx, w, dst.Width());
    clip(dy, sy, h, dst.Height());
    if (w <= 0 || h <= 0)
        return;
    for (int y = 0; y < h; ++y)
        MonoRow(dst.Row(dy + y), std::size_t(dx), src.Row(sy + y), std::size_t(src.Stride()), std::size_t(sx),
                std::size_t(w), op);
}

}  // namespace

void BlitBits(CBitmap& dst, int dx, int dy, int w, int h, const CBitmap& src, int sx, int sy, BlitOp op)
{
    if (dst.IsNull() || src.IsNull() || dst.BitsPixel() != 1 || src.BitsPixel() != 1)
        return;
    if (op == BlitOp::Copy)
        Blit(dst, dx, dy, w, h, src, sx, sy, [](auto, auto s) { return s; });
    else
        Blit(dst, dx, dy, w, h, src, sx, sy, [](auto d, auto s) { return decltype(s)(d & s); });
}

void FillMonoBits(CBitmap& b, int x0, int y0, int x1, int y1, bool white)
{
    if (b.IsNull() || b.BitsPixel() != 1)
        return;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, b.Width());
    y1 = std::min(y1, b.Height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const BYTE fill = white ? 0xFF : 0x00;
    const std::size_t first = std::size_t(x0) >> 3, last = std::size_t(x1 - 1) >> 3;
    const unsigned headMask = 0xFFu >> (x0 & 7);
    const unsigned tailMask = BYTE(0xFF00u >> (((x1 - 1) & 7) + 1));
    for (int y = y0; y < y1; ++y) {
        BYTE* row = b.Row(y);
        auto put = [&](std::size_t i, unsigned mask) { row[i] = BYTE((row[i] & ~mask) | (fill & mask)); };
        if (first == last) {
            put(first, headMask & tailMask);
            continue;
        }
        put(first, headMask);
        std::memset(row + first + 1, fill, last - first - 1);
        put(last, tailMask);
    }
}

bool MonoRowHasBlack(const CBitmap& b, int y)
{
    const BYTE* row = b.Row(y);
    const int full = b.Width() / 8;
    for (int i = 0; i < full; ++i)
        if (row[i] != 0xFF)
            return true;
    const int rest = b.Width() & 7;
    if (rest) {
        const unsigned mask = BYTE(0xFF00u >> rest);
        if ((row[full] & mask) != mask)
            return true;
    }
    return false;
}

InkPlane::InkPlane(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_words((m_width + 63) / 64),
      m_lastMask(m_width % 64 ? ~Word(0) << (64 - m_width % 64) : ~Word(0)),
      m_bits(std::size_t(m_words) * std::size_t(m_height), 0)
{
}

InkPlane::InkPlane(const CBitmap& b)
    : InkPlane(b.BitsPixel() == 1 ? b.Width() : 0, b.BitsPixel() == 1 ? b.Height() : 0)
{
    if (!m_words)
        return;
    // Whole words, then the bytes of the last one.
    const std::size_t last = std::size_t(m_words - 1) * 8, tailBytes = (std::size_t(m_width) + 7) / 8 - last;
    for (int y = 0; y < m_height; ++y) {
        const BYTE* in = b.Row(y);
        Word* out = Row(y);
        for (int k = 0; k + 1 < m_words; ++k)
            out[k] = ~LoadBig64(in + 8 * k);
        BYTE tail[8];
        std::memset(tail, 0xFF, 8);
        std::memcpy(tail, in + last, tailBytes);
        out[m_words - 1] = ~LoadBig64(tail) & m_lastMask;
    }
}

void InkPlane::StoreInto(CBitmap& b) const
{
    if (b.BitsPixel() != 1 || b.Width() != m_width || b.Height() != m_height || !m_words)
        return;
    const std::size_t last = std::size_t(m_words - 1) * 8, tailBytes = (std::size_t(m_width) + 7) / 8 - last;
    for (int y = 0; y < m_height; ++y) {
        BYTE* out = b.Row(y);
        const Word* in = Row(y);
        for (int k = 0; k + 1 < m_words; ++k)
            StoreBig64(out + 8 * k, ~in[k]);
        // The last word's pixels; the padding bits stay as they were.
        BYTE tail[8] = {};
        std::memcpy(tail, out + last, tailBytes);
        StoreBig64(tail, (LoadBig64(tail) & ~m_lastMask) | (~in[m_words - 1] & m_lastMask));
        std::memcpy(out + last, tail, tailBytes);
    }
}
