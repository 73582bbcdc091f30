#include "editor/MDIChildWnd.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMdiArea>

#include "app/CommandIds.h"
#include "app/Language.h"
#include "model/GlyphoryDoc.h"

CMDIChildWnd::CMDIChildWnd(CDocument& document, QWidget* view) : m_pDocument(&document)
{
    // The frame's Ctrl+F4 closes a document window wherever the keyboard is, as on Windows; the
    // window's own close key (Ctrl+W under X11) would shadow it inside the window.
    if (QMenu* menu = systemMenu())
        for (QAction* action : menu->actions())
            if (!action->shortcuts().isEmpty() && action->shortcuts() == QKeySequence::keyBindings(QKeySequence::Close))
                action->setShortcuts({});
    setWidget(view);
    view->setFocusPolicy(Qt::StrongFocus);
    m_pDocumentView = dynamic_cast<CDocumentView*>(view);
    document.AddView(DocumentView());
    OnTitleChanged();
}

CMDIChildWnd::~CMDIChildWnd()
{
    if (m_pDocument)
        m_pDocument->RemoveView(DocumentView());
}

CGlyphoryDoc* CMDIChildWnd::GetGlyphoryDoc() const
{
    return dynamic_cast<CGlyphoryDoc*>(m_pDocument);
}

void CMDIChildWnd::InvalidateView()
{
    if (QWidget* view = GetActiveView())
        view->update();
}

BOOL CMDIChildWnd::OnCmdMsg(UINT id)
{
    if (auto* view = dynamic_cast<CCmdTarget*>(GetActiveView()); view && view->OnCmdMsg(id))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(id);
}

BOOL CMDIChildWnd::OnUpdateCmdUI(CCmdUI& ui)
{
    if (auto* view = dynamic_cast<CCmdTarget*>(GetActiveView()); view && view->OnUpdateCmdUI(ui))
        return TRUE;
    // The document's own commands.
    switch (ui.m_nID) {
    case ID_FILE_CLOSE:
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS: return m_pDocument != nullptr;
    default: return FALSE;
    }
}

void CMDIChildWnd::InitialUpdateFrame()
{
    ActivateFrame();
}

void CMDIChildWnd::OnUpdate(CDocumentView*)
{
    InvalidateView();
}

void CMDIChildWnd::OnTitleChanged()
{
    if (m_pDocument)
        setWindowTitle(LeftToRightText(m_pDocument->GetTitle()));
}

void CMDIChildWnd::ActivateFrame()
{
    showMaximized();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
    if (QWidget* view = GetActiveView())
        view->setFocus();
}

void CMDIChildWnd::DestroyFrame()
{
    if (m_pDocument) {
        m_pDocument->RemoveView(DocumentView());
        m_pDocument = nullptr;
    }
    // Out of the MDI area at once, deleted when control is back in the event loop: this may run
    // inside the window's own handlers. The window that becomes active in its place takes over
    // the maximised state, as the document windows share it, and the keyboard for its view.
    const bool maximised = isMaximized() && isVisible();
    hide();
    if (QMdiArea* area = mdiArea()) {
        area->removeSubWindow(this);
        if (auto* next = dynamic_cast<CMDIChildWnd*>(area->currentSubWindow()); next && next->isVisible()) {
            if (maximised)
                next->showMaximized();
            if (QWidget* view = next->GetActiveView())
                view->setFocus();
        }
    }
    deleteLater();
}

void CMDIChildWnd::closeEvent(QCloseEvent* event)
{
    if (!m_pDocument) {
        event->accept();
        return;
    }
    if (!m_pDocument->CanCloseFrame(DocumentView())) {
        event->ignore();
        return;
    }
    if (m_pDocument->GetViews().size() <= 1)
        m_pDocument->OnCloseDocument();  // destroys this window's frame on its way
    else
        DestroyFrame();
    event->accept();
}

CMDIChildWnd* FrameOfView(CDocumentView* view)
{
    if (auto* frame = dynamic_cast<CMDIChildWnd*>(view))
        return frame;
    auto* widget = dynamic_cast<QWidget*>(view);
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* frame = dynamic_cast<CMDIChildWnd*>(w))
            return frame;
    return nullptr;
}
