#include "platform/gdi/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <malloc.h>

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"

CBitmap::CBitmap()
    : CGdiObject(OBJ_BITMAP)
{
}

CBitmap::~CBitmap()
{
    if (m_selectedIn)
        m_selectedIn->BitmapDestroyed(this);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    int bpp = dc ? dc->CompatibleBitsPixel() : 32;
    return CreateBitmap(width, height, 1, UINT(bpp), nullptr);
}

int CBitmap::StrideFor(int width, int bitsPerPixel)
{
    if (bitsPerPixel == 1)
        return ((width + 15) / 16) * 2;
    return width * 4;
}

namespace {

// Bitmaps of a few megabytes come and go many times per paint and per print job. Left to itself,
// glibc gives each back to the system when it is freed, and the next one faults all its pages in
// again, which costs many times more than clearing them: freed memory stays for the next instead.
void KeepFreedMemoryForReuse()
{
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        return true;
    }();
    (void)kept;
}

}  // namespace

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    KeepFreedMemoryForReuse();
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32) || width <= 0 || height <= 0
        || width > kMaxSide || height > kMaxSide)
        return FALSE;
    m_width = width;
    m_height = height;
    m_bpp = int(bitsPerPixel);
    m_stride = StrideFor(width, m_bpp);
    const size_t bytes = size_t(m_stride) * size_t(height);
    if (bits)
        m_bits.assign(static_cast<const BYTE*>(bits), static_cast<const BYTE*>(bits) + bytes);
    else
        m_bits.assign(bytes, 0);
    return TRUE;
}

BOOL CBitmap::CreateBitmapIndirect(const BITMAP* bm)
{
    if (!bm)
        return FALSE;
    return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

BOOL CBitmap::DeleteObject()
{
    if (m_selectedIn)
        return FALSE;
    bool had = !IsNull();
    m_width = m_height = m_bpp = m_stride = 0;
    m_bits.clear();
    m_bits.shrink_to_fit();
    return had ? TRUE : FALSE;
}

int CBitmap::GetBitmap(BITMAP* bm) const
{
    if (!bm || IsNull())
        return 0;
    *bm = BITMAP {};
    bm->bmWidth = m_width;
    bm->bmHeight = m_height;
    bm->bmWidthBytes = m_stride;
    bm->bmPlanes = 1;
    bm->bmBitsPixel = WORD(m_bpp);
    return int(sizeof(BITMAP));
}

DWORD CBitmap::GetBitmapBits(DWORD count, void* bits) const
{
    if (!bits || IsNull())
        return 0;
    size_t n = std::min<size_t>(count, m_bits.size());
    std::memcpy(bits, m_bits.data(), n);
    return DWORD(n);
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits)
{
    if (!bits || IsNull())
        return 0;
    size_t n = std::min<size_t>(count, m_bits.size());
    std::memcpy(m_bits.data(), bits, n);
    return DWORD(n);
}
