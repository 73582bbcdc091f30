// The editing commands that live on the document: the Delete key and the arrow keys.
#include "model/GlyphoryDoc.h"
#include "platform/providers.h"

void CGlyphoryDoc::DeleteSelection()
{
    if (!m_pStamper->HasSelection())
        return;
    SaveUndoState(0);
    m_pStamper->DeleteSelected();
}

void CGlyphoryDoc::MoveSelection(int dx, int dy)
{
    const BOOL shift = IsKeyDown(VK_SHIFT) ? TRUE : FALSE;
    bool snapshot = false;
    for (CItem* item : m_pStamper->m_items) {
        if (item->IsText() && item->m_pCaret) {
            if (shift || item->GetSelectedCharCount() == 0) {
                item->MoveCaret(shift, dx, dy);
                continue;
            }
            // An arrow without Shift ends the character selection where the caret is.
            CChar* caret = item->m_pCaret;
            item->SelectAllChars(FALSE);
            item->m_pCaret = caret;
            return;
        }
        if (!item->m_bSelected)
            continue;
        // One snapshot before the first item moves, so that one Undo puts them all back.
        if (!snapshot) {
            SaveUndoState(0);
            snapshot = true;
        }
        item->m_rect.OffsetRect(dx, dy);
    }
}
