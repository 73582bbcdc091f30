// The layout program: one source for the three editions, which the executable's name selects.
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>

#include "app/DocManager.h"
#include "app/GlyphoryApp.h"
#include "editor/SelectItemDlg.h"
#include "model/GlyphoryDoc.h"
#include "model/RuntimeClass.h"
#include "platform/sink.h"

namespace {

// Until the editor's main frame exists, a plain main window with the application title that asks
// about modified documents before it closes.
class PlainMainWindow : public QMainWindow {
protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (!DocManager().SaveAllModified()) {
            event->ignore();
            return;
        }
        DocManager().CloseAllDocuments();
        event->accept();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(kApplicationTitle));
    RegisterModelClasses();
    theApp.m_hooks.releaseItemClipboard = [] { theApp.m_ClipboardItems.RemoveAll(); };

    CSelectItemPicker modelPicker;
    SetModelPicker(&modelPicker);
    theApp.m_hooks.registerDocumentTemplate = [] { DocManager().AddDocTemplate(MakeGlyphoryDocTemplate()); };
    theApp.m_hooks.openDocumentFile = [](const QString& rawPath) { DocManager().OpenDocumentFile(rawPath); };

    QMainWindow* mainWindow = nullptr;
    theApp.m_hooks.createMainFrame = [&] {
        mainWindow = new PlainMainWindow;
        mainWindow->setWindowTitle(QString::fromUtf16(kApplicationTitle));
        mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        return true;
    };
    theApp.m_hooks.showMainFrame = [&] { mainWindow->showMaximized(); };

    int result = 0;
    if (theApp.InitInstance(QCoreApplication::arguments().mid(1)))
        result = QApplication::exec();
    DocManager().RemoveAllTemplates();
    SetModelPicker(nullptr);
    theApp.ExitInstance();
    return result;
}
