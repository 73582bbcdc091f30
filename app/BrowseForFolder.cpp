#include "app/BrowseForFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

class QtFolderBrowser : public FolderBrowserRunner {
public:
    QString Run(const QString& title, QWidget* owner, const QString& initialFolder) override
    {
        return QFileDialog::getExistingDirectory(owner, title, initialFolder, QFileDialog::ShowDirsOnly);
    }
};

QtFolderBrowser g_qtBrowser;
FolderBrowserRunner* g_browser = &g_qtBrowser;

}  // namespace

FolderBrowserRunner* SetFolderBrowserRunner(FolderBrowserRunner* runner)
{
    FolderBrowserRunner* previous = g_browser;
    g_browser = runner ? runner : &g_qtBrowser;
    return previous;
}

QString BrowseForFolder(const QString& title, QString* displayName, QWidget* owner, const QString& initialFolder)
{
    const QString chosen = g_browser->Run(title, owner, initialFolder);
    if (chosen.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(chosen);
    if (displayName)
        *displayName = folder == QStringLiteral("/") ? folder : QFileInfo(folder).fileName();
    return folder;
}
