// The editor's part of start-up: the document template whose documents open in windows of the
// main frame, the main frame itself (created at start-up step 15, shown maximised at step 16),
// and the dialogs and main-frame requests of the application's commands.
#pragma once

#include <memory>

#include "app/GlyphoryApp.h"

class CMainFrame;

// Sets the start-up and command hooks of theApp; frame receives the main frame when start-up
// creates it, and keeps it until the caller lets it go after the message loop.
void InstallEditorHooks(std::unique_ptr<CMainFrame>& frame);

// The stock-title browser of the Stock Title command: false when it was cancelled.
bool RunStockTitleBrowser(StockTitleChoice& choice);
