#include "platform/gdi/Bitmap.h"

#include <algorithm>
#include <cstring>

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

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32) || width <= 0 || height <= 0
        || width > kMaxSide || height > kMaxSide)
        return FALSE;
    m_width = width;
    m_height = height;
    m_bpp = int(bitsPerPixel);
    m_stride = StrideFor(width, m_bpp);
    m_bits.assign(size_t(m_stride) * size_t(height), 0);
    if (bits)
        std::memcpy(m_bits.data(), bits, m_bits.size());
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
