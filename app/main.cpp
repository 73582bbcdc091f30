// The layout program: one source for the three editions, which the executable's name selects.
#include <QApplication>
#include <QMainWindow>

#include "app/GlyphoryApp.h"
#include "model/Item.h"
#include "model/RuntimeClass.h"
#include "platform/sink.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(kApplicationTitle));
    RegisterModelClasses();
    theApp.m_hooks.releaseItemClipboard = [] {
        qDeleteAll(theApp.m_ClipboardItems);
        theApp.m_ClipboardItems.clear();
    };

    // Until the editor's main frame exists, a plain main window with the application title.
    QMainWindow* mainWindow = nullptr;
    theApp.m_hooks.createMainFrame = [&] {
        mainWindow = new QMainWindow;
        mainWindow->setWindowTitle(QString::fromUtf16(kApplicationTitle));
        mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        return true;
    };
    theApp.m_hooks.showMainFrame = [&] { mainWindow->showMaximized(); };

    if (!theApp.InitInstance(QCoreApplication::arguments().mid(1))) {
        theApp.ExitInstance();
        return 0;
    }
    int result = QApplication::exec();
    theApp.ExitInstance();
    return result;
}
