// Keeps what a drawing call changes in a device context — the selected pen, brush and font, the
// text colour, background and text alignment — and puts it back when it goes. Objects selected
// through it must outlive it (declare them before it).
#pragma once

#include "platform/gdi/Gdi.h"

class DcState {
public:
    explicit DcState(CDC* dc)
        : m_dc(dc), m_textColor(dc->GetTextColor()), m_bkColor(dc->GetBkColor()), m_bkMode(dc->GetBkMode()),
          m_textAlign(dc->GetTextAlign())
    {
    }
    ~DcState()
    {
        for (CGdiObject* old : {m_pen, m_brush, m_font})
            if (old)
                m_dc->SelectObject(old);
        m_dc->SetTextColor(m_textColor);
        m_dc->SetBkColor(m_bkColor);
        m_dc->SetBkMode(m_bkMode);
        m_dc->SetTextAlign(m_textAlign);
    }
    DcState(const DcState&) = delete;
    DcState& operator=(const DcState&) = delete;

    void Select(CGdiObject* object)
    {
        CGdiObject* old = object ? m_dc->SelectObject(object) : nullptr;
        if (!old)
            return;
        CGdiObject*& slot = object->GetObjectType() == OBJ_PEN ? m_pen : object->GetObjectType() == OBJ_BRUSH ? m_brush : m_font;
        if (!slot)
            slot = old;
    }
    void SelectStock(int index) { Select(GetStockObject(index)); }

private:
    CDC* m_dc;
    CGdiObject* m_pen = nullptr;
    CGdiObject* m_brush = nullptr;
    CGdiObject* m_font = nullptr;
    COLORREF m_textColor;
    COLORREF m_bkColor;
    int m_bkMode;
    UINT m_textAlign;
};

// The size of n device pixels in logical units, as a size (no origin).
inline SIZE PixelsToLogical(CDC* dc, int n)
{
    SIZE s{n, n};
    dc->DPtoLP(&s);
    return s;
}
