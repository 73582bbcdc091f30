// The layout program: one source for the three editions, which the executable's name selects.
#include <QApplication>

#include <memory>

#include "app/DocManager.h"
#include "app/GlyphoryApp.h"
#include "editor/EditorStartup.h"
#include "editor/MainFrame.h"
#include "editor/SelectItemDlg.h"
#include "model/ModelPicker.h"
#include "model/RuntimeClass.h"
#include "platform/sink.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(kApplicationTitle));
    RegisterModelClasses();
    theApp.m_hooks.releaseItemClipboard = [] { theApp.m_ClipboardItems.RemoveAll(); };

    CSelectItemPicker modelPicker;
    SetModelPicker(&modelPicker);
    std::unique_ptr<CMainFrame> mainFrame;
    InstallEditorHooks(mainFrame);

    int result = 0;
    if (theApp.InitInstance(QCoreApplication::arguments().mid(1)))
        result = QApplication::exec();
    // Closing the main frame has closed the documents; what start-up left open goes here.
    DocManager().RemoveAllTemplates();
    mainFrame.reset();
    SetModelPicker(nullptr);
    theApp.ExitInstance();
    return result;
}
