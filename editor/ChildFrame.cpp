#include "editor/ChildFrame.h"

#include "editor/GlyphoryView.h"
#include "editor/ToolbarImages.h"
#include "model/GlyphoryDoc.h"

CChildFrame::CChildFrame(CDocument& document, CGlyphoryView* view) : CMDIChildWnd(document, view)
{
    setWindowIcon(QIcon(ProgramIcon(16)));
}

CGlyphoryView* CChildFrame::GetView() const
{
    return qobject_cast<CGlyphoryView*>(widget());
}

void CChildFrame::InitialUpdateFrame()
{
    if (CGlyphoryView* view = GetView())
        view->OnInitialUpdate();
    ActivateFrame();
}

void CChildFrame::DestroyFrame()
{
    CMDIChildWnd::DestroyFrame();
    if (CGlyphoryView* view = GetView())
        view->DetachDocument();
}

void CChildFrame::SetRefreshBars()
{
    if (CGlyphoryView* view = GetView())
        view->m_bRefreshBars = 1;
}

void CChildFrame::InvalidateView()
{
    if (CGlyphoryView* view = GetView())
        view->Invalidate();
}

CMDIChildWnd* CreateDocumentWindow(CDocument& document)
{
    auto* doc = dynamic_cast<CGlyphoryDoc*>(&document);
    if (!doc)
        return nullptr;
    return new CChildFrame(document, new CGlyphoryView(*doc));
}
