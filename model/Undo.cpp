// The undo history of a document: snapshots of the face's items, oldest first.
#include "model/GlyphoryDoc.h"

void CGlyphoryDoc::SaveUndoState(int kind)
{
    // Repeated steps of one control share the snapshot taken before the first of them.
    if (kind != 0 && kind == m_nLastUndoKind)
        return;
    while (m_UndoSnapshots.GetCount() > m_nUndoPosition)
        m_UndoSnapshots.DeleteAt(m_UndoSnapshots.GetTailPosition());
    auto* snapshot = new CStamper;
    m_UndoSnapshots.AddTail(snapshot);
    CopyStamperItems(*m_pStamper, *snapshot);
    if (++m_nUndoPosition > kUndoSnapshots) {
        m_UndoSnapshots.DeleteAt(m_UndoSnapshots.GetHeadPosition());
        --m_nUndoPosition;
    }
    m_nLastUndoKind = kind;
    SetModifiedFlag();
}

void CGlyphoryDoc::Undo()
{
    if (m_nUndoPosition == 0)
        return;
    if (m_nUndoPosition == m_UndoSnapshots.GetCount()) {
        // The state shown gets its snapshot, so that Redo comes back to it.
        SaveUndoState(0);
        m_nUndoPosition -= 2;
    } else {
        m_nUndoPosition -= 1;
    }
    RestoreSnapshot(m_nUndoPosition);
}

void CGlyphoryDoc::Redo()
{
    if (m_nUndoPosition >= m_UndoSnapshots.GetCount() - 1)
        return;
    ++m_nUndoPosition;
    RestoreSnapshot(m_nUndoPosition);
}

void CGlyphoryDoc::RestoreSnapshot(int index)
{
    const CStamper* snapshot = m_UndoSnapshots.At(index);
    if (!snapshot)
        return;
    m_pStamper->DeleteAll();
    CopyStamperItems(*snapshot, *m_pStamper);
}
