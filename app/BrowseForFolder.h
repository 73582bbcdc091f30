// The folder browser of the Configuration dialog and the image import: a folder picker with a
// title, opening at a folder. The program shows QFileDialog; tests install a runner that answers
// for the operator.
#pragma once

#include <QString>

class QWidget;

// Shows the folder browser owned by owner (none when null) at initialFolder. Returns the chosen
// folder, or an empty string when the browser was cancelled; displayName, when given, receives
// the chosen folder's own name.
QString BrowseForFolder(const QString& title, QString* displayName, QWidget* owner, const QString& initialFolder);

class FolderBrowserRunner {
public:
    virtual ~FolderBrowserRunner() = default;
    // The chosen folder, or an empty string for Cancel.
    virtual QString Run(const QString& title, QWidget* owner, const QString& initialFolder) = 0;
};

// Installs runner (nullptr restores QFileDialog); returns the previous one.
FolderBrowserRunner* SetFolderBrowserRunner(FolderBrowserRunner* runner);
