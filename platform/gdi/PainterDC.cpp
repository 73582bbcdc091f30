#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/gdi/DC.h"

namespace {

void FillWhite(CBitmap& b)
{
    std::memset(b.Bits(), 0xFF, b.ByteCount());
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.Row(y)[x * 4 + 3] = 0;
}

}  // namespace

CPainterDC::CPainterDC(QPainter* painter, int maxDpi)
    : m_painter(painter)
{
    QPaintDevice* device = painter ? painter->device() : nullptr;
    int dpi = 96, w = 1, h = 1;
    bool paged = false;
    if (device) {
        int deviceDpi = std::max(1, device->logicalDpiX());
        dpi = std::min(deviceDpi, std::max(1, maxDpi));
        w = std::max(1, int((long long)device->width() * dpi / deviceDpi));
        h = std::max(1, int((long long)device->height() * dpi / deviceDpi));
        paged = dynamic_cast<QPagedPaintDevice*>(device) != nullptr;
    }
    w = std::min(w, CBitmap::kMaxSide);
    h = std::min(h, CBitmap::kMaxSide);
    m_surface.CreateBitmap(w, h, 1, 32, nullptr);
    FillWhite(m_surface);
    AttachSurface(&m_surface, dpi, paged);
}

CPainterDC::~CPainterDC()
{
    if (m_dirty)
        Flush();
    DeleteDC();
}

void CPainterDC::Flush()
{
    m_dirty = false;
    if (!m_painter || !m_painter->isActive() || m_surface.IsNull())
        return;
    QPaintDevice* device = m_painter->device();
    QImage image(
        m_surface.Bits(), m_surface.Width(), m_surface.Height(), m_surface.Stride(), QImage::Format_RGB32);
    m_painter->save();
    m_painter->resetTransform();
    m_painter->setClipping(false);
    m_painter->drawImage(QRectF(0, 0, device->width(), device->height()), image);
    m_painter->restore();
}

BOOL CPainterDC::EndPage()
{
    Flush();
    m_pageEnded = true;
    return TRUE;
}

BOOL CPainterDC::StartPage()
{
    if (m_pageEnded) {
        auto* paged = m_painter ? dynamic_cast<QPagedPaintDevice*>(m_painter->device()) : nullptr;
        if (paged && !paged->newPage())
            return FALSE;
        FillWhite(m_surface);
    }
    m_pageEnded = false;
    m_dirty = true;
    return TRUE;
}
