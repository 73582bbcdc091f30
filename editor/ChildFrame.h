// The frame of every document window: its view is shown maximised in the main frame (as every
// document window activates, CMDIChildWnd::ActivateFrame), and the
// main frame's requests (refresh the bars, repaint) reach the view through it.
#pragma once

#include "editor/MDIChildWnd.h"

class CGlyphoryView;

class CChildFrame : public CMDIChildWnd {
    Q_OBJECT
public:
    CChildFrame(CDocument& document, CGlyphoryView* view);

    CGlyphoryView* GetView() const;

    // The view's initial update, then the window shown.
    void InitialUpdateFrame() override;
    void DestroyFrame() override;
    void SetRefreshBars() override;
    void InvalidateView() override;
};

// The window and view of a new document; null when document is no stamp-face document.
CMDIChildWnd* CreateDocumentWindow(CDocument& document);
