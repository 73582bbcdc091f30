#include "app/BrowseForFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "app/FileDialog.h"
#include "platform/Dialog.h"

namespace {

class QtFolderBrowser : public FolderBrowserRunner {
public:
    QString Run(const QString& title, QWidget* owner, const QString& initialFolder) override
    {
        QFileDialog dialog(owner, title, initialFolder);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        KeepFileDialogDataLeftToRight(dialog);
        WideEnoughForCaption(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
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
