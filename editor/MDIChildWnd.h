// A document window in the main frame's MDI area: the framework's part of a child frame. It shows
// one view of its document, keeps its caption on the document's title, routes commands to the view
// and the document, and closes the document with its last window. A view that is a document view
// of its own stands in the document's list for the window; otherwise the window does.
#pragma once

#include <QMdiSubWindow>

#include "app/CmdTarget.h"
#include "app/Document.h"

class CGlyphoryDoc;

class CMDIChildWnd : public QMdiSubWindow, public CDocumentView, public CCmdTarget {
    Q_OBJECT
public:
    // view becomes the window's widget; the window joins the document's views unless view is a
    // CDocumentView, which joins them itself.
    CMDIChildWnd(CDocument& document, QWidget* view);
    ~CMDIChildWnd() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CGlyphoryDoc* GetGlyphoryDoc() const;
    // The view: the target of the keyboard focus and of repaints.
    QWidget* GetActiveView() const { return widget(); }

    // What the main frame asks of the view: refresh the toolbars on the next paint, and repaint
    // without erasing.
    virtual void SetRefreshBars() {}
    virtual void InvalidateView();

    // Commands go to the view when it is a CCmdTarget, then to the document.
    BOOL OnCmdMsg(UINT id) override;
    BOOL OnUpdateCmdUI(CCmdUI& ui) override;

    // The template's last step for a new window: shown maximised, active, the view focused.
    virtual void InitialUpdateFrame();

    // CDocumentView
    void OnUpdate(CDocumentView* sender) override;
    void OnTitleChanged() override;
    void ActivateFrame() override;
    void DestroyFrame() override;

protected:
    // The window's close button: the document may refuse (Cancel of its question).
    void closeEvent(QCloseEvent* event) override;

    // What stands for this window in the document's list: the view or the window itself.
    CDocumentView* DocumentView() { return m_pDocumentView ? m_pDocumentView : this; }

private:
    CDocument* m_pDocument;
    CDocumentView* m_pDocumentView = nullptr;
};

// The window that shows view: view itself when it is a window, else the window around the widget.
CMDIChildWnd* FrameOfView(CDocumentView* view);
