// The view's proof print, JPEG and TIFF export, text to image, and the commands that bring
// pictures onto the face through the import, editor, scan and stock image dialogs.
#include "editor/GlyphoryView.h"

BOOL CGlyphoryView::OnOutputCommand(UINT)
{
    return FALSE;
}

BOOL CGlyphoryView::OnUpdateOutputCommand(CCmdUI&)
{
    return FALSE;
}

void CGlyphoryView::DrawProofPage(CDC*) {}
