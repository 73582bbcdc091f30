// The undo history of a document: snapshots of the face's items, oldest first.
#include "model/GlyphoryDoc.h"

namespace {

// What a control's steps act on: the current item, the selected items, and each text's caret and
// selected characters.
std::vector<const void*> SelectionOf(const CStamper& face)
{
    std::vector<const void*> mark {face.m_pCurrent};
    for (const CItem* item : face.m_items) {
        if (item->m_bSelected)
            mark.push_back(item);
        if (item->m_pCaret) {
            mark.push_back(item);
            mark.push_back(item->m_pCaret);
        }
        for (const CChar* c : item->m_chars)
            if (c->m_bSelected)
                mark.push_back(c);
    }
    return mark;
}

}  // namespace

void CGlyphoryDoc::SaveUndoState(int kind)
{
    // Repeated steps of one control on one selection share the snapshot taken before the first of
    // them; another selection starts a step of its own.
    if (kind != 0 && kind == m_nLastUndoKind && SelectionOf(*m_pStamper) == m_lastUndoSelection) {
        SetModifiedFlag();  // the step changes the face again, also when it was saved meanwhile
        return;
    }
    SaveUndoState(TakeSnapshot(), kind);
}

std::unique_ptr<CStamper> CGlyphoryDoc::TakeSnapshot() const
{
    auto snapshot = std::make_unique<CStamper>();
    CopyStamperItems(*m_pStamper, *snapshot);
    return snapshot;
}

void CGlyphoryDoc::SaveUndoState(std::unique_ptr<CStamper> snapshot, int kind)
{
    while (m_UndoSnapshots.GetCount() > m_nUndoPosition)
        m_UndoSnapshots.DeleteAt(m_UndoSnapshots.GetTailPosition());
    m_UndoSnapshots.AddTail(snapshot.release());
    if (++m_nUndoPosition > kUndoSnapshots) {
        m_UndoSnapshots.DeleteAt(m_UndoSnapshots.GetHeadPosition());
        --m_nUndoPosition;
    }
    m_nLastUndoKind = kind;
    m_lastUndoSelection = SelectionOf(*m_pStamper);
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
