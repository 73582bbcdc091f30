// File open and save dialogs as the framework's CFileDialog: the caller fills in what the dialog
// proposes, DoModal shows it, GetPathName gives the choice. The program shows QFileDialog; tests
// install a runner that answers for the operator.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/win.h"

class QFileDialog;

enum : DWORD {
    OFN_OVERWRITEPROMPT = 0x00000002,
    OFN_HIDEREADONLY = 0x00000004,
    OFN_PATHMUSTEXIST = 0x00000800,
    OFN_FILEMUSTEXIST = 0x00001000,
};

class CFileDialog {
public:
    // filter: pairs of description and patterns, each part ended by '|' ("GLF file(*.glf)|*.glf||").
    CFileDialog(BOOL openFileDialog, const QString& defaultExt, const QString& fileName, DWORD flags,
                const QString& filter);

    int DoModal();  // IDOK or IDCANCEL
    QString GetPathName() const { return m_strPathName; }

    // Qt's name filters of the filter text, one per pair, patterns in parentheses.
    QStringList NameFilters() const;

    BOOL m_bOpenFileDialog;
    QString m_strDefExt;       // without the dot
    QString m_strFileName;     // proposed name
    DWORD m_dwFlags;
    QString m_strFilter;
    QString m_strInitialDir;   // empty: the dialog's own choice
    QString m_strTitle;        // empty: "Open" or "Save As"
    QString m_strPathName;     // the chosen path after IDOK
};

// In a right-to-left interface, Qt's file dialog shows its paths and its lists of names, sizes,
// types and dates as left-to-right data (LeftToRightText); nothing changes otherwise.
void KeepFileDialogDataLeftToRight(QFileDialog& dialog);

// Shows a file dialog; returns IDOK after setting dialog.m_strPathName, or IDCANCEL.
class FileDialogRunner {
public:
    virtual ~FileDialogRunner() = default;
    virtual int Run(CFileDialog& dialog) = 0;
};

// Installs runner (nullptr restores QFileDialog); returns the previous one.
FileDialogRunner* SetFileDialogRunner(FileDialogRunner* runner);

// Gives Qt's dialog what d proposes: mode, title, default extension, overwrite question, the
// filter (each description shown as written), the folder and the name.
void PrepareFileDialog(QFileDialog& dialog, const CFileDialog& d);
// Qt's dialog for d as the program shows it, over DialogParent(), not yet shown.
std::unique_ptr<QFileDialog> MakeFileDialog(const CFileDialog& d);
