#include "editor/EditorStartup.h"

#include "acquire/StockTitleDlg.h"
#include "app/DocManager.h"
#include "editor/AboutDlg.h"
#include "editor/ChildFrame.h"
#include "editor/ConfigDlg.h"
#include "editor/MainFrame.h"
#include "editor/SplashWnd.h"
#include "editor/TutorialDlg.h"
#include "model/GlyphoryDoc.h"
#include "output/PrinterSetupDialogs.h"
#include "output/ReserveDlg.h"
#include "output/ThermalPrintCommand.h"

bool RunStockTitleBrowser(StockTitleChoice& choice)
{
    CStockTitleDlg dialog(GetMainFrame());
    if (dialog.DoModal() != IDOK)
        return false;
    choice.m_strModel = dialog.GetModel();
    choice.m_strNumber = dialog.GetNumber();
    choice.m_strPath = dialog.GetPath();
    return true;
}

void InstallEditorHooks(std::unique_ptr<CMainFrame>& frame)
{
    CGlyphoryApp::Hooks& hooks = theApp.m_hooks;
    hooks.setSplashEnabled = [](bool show) { CSplashWnd::SetEnabled(show ? TRUE : FALSE); };
    hooks.registerDocumentTemplate = [] {
        std::unique_ptr<CDocTemplate> docTemplate = MakeGlyphoryDocTemplate();
        InstallChildFrames(*docTemplate);
        DocManager().AddDocTemplate(std::move(docTemplate));
    };
    hooks.createMainFrame = [&frame] {
        frame = std::make_unique<CMainFrame>();
        if (frame->LoadFrame())
            return true;
        frame.reset();
        return false;
    };
    hooks.showMainFrame = [&frame] {
        if (frame)
            frame->showMaximized();
    };
    hooks.openDocumentFile = [](const QString& path) { DocManager().OpenDocumentFile(path); };

    // Documents open in a child frame with their view; the splash opens over the frame.
    CMainFrame::FrameHooks().createChildFrame = CreateDocumentWindow;
    CMainFrame::FrameHooks().openSplash = [](CMainFrame& f) { CSplashWnd::OpenOnce(&f); };
    // The frame owns the hidden reserve window; the LV die print shows the assembly tutorial.
    CMainFrame::FrameHooks().createReserveWindow = [](CMainFrame& f) -> std::unique_ptr<QDialog> {
        return std::make_unique<CReserveDlg>(&f);
    };
    SetTutorialHook([] { ShowAssemblyTutorial(GetMainFrame()); });

    hooks.showAboutBox = [] { CAboutDlg(GetMainFrame()).DoModal(); };
    hooks.runConfigDialog = [] { return CConfigDlg(GetMainFrame()).DoModal(); };
    hooks.runSetupNetworkPrinter = [] { CSetupNetworkPrinter(GetMainFrame()).DoModal(); };
    hooks.runStockTitle = RunStockTitleBrowser;
    hooks.refreshUnitFields = [] {
        if (CMainFrame* f = GetMainFrame()) {
            f->ResetUnitFields();
            f->FillStampModelCombo();
            f->InvalidateActiveView();
        }
    };
    hooks.reloadLanguageResources = [] {
        if (CMainFrame* f = GetMainFrame())
            f->ReloadLanguageResources();
    };
}
