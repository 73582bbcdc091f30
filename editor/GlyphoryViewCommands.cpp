// The view's editing commands and their states: tools, text styles and alignment, Auto Size and
// Manual, grid, scale and zoom, item order, alignment, centring and distribution, fill, reversal
// and aspect lock, the border, undo and redo, and the key-only commands.
#include "editor/GlyphoryView.h"

#include "app/CommandIds.h"

BOOL CGlyphoryView::OnEditCommand(UINT id)
{
    switch (id) {
    case ID_ZOOM_IN: OnZoomIn(); return TRUE;
    case ID_ZOOM_OUT: OnZoomOut(); return TRUE;
    case ID_SHOW_GRID:
        m_bShowGrid = m_bShowGrid ? 0 : 1;
        Invalidate();
        return TRUE;
    case ID_SCALE:
        m_bShowScale = m_bShowScale ? 0 : 1;
        Invalidate();
        return TRUE;
    default: return FALSE;
    }
}

BOOL CGlyphoryView::OnUpdateEditCommand(CCmdUI& ui)
{
    switch (ui.m_nID) {
    case ID_ZOOM_IN:
    case ID_ZOOM_OUT:
    case ID_SCALE: return TRUE;
    case ID_SHOW_GRID: ui.SetCheck(m_bShowGrid ? 1 : 0); return TRUE;
    default: return FALSE;
    }
}
