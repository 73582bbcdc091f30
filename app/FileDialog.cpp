#include "app/FileDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include "app/Language.h"
#include "platform/Dialog.h"
#include "platform/sink.h"

namespace {

class QtFileDialogRunner : public FileDialogRunner {
public:
    int Run(CFileDialog& d) override
    {
        const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(d);
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return IDCANCEL;
        d.m_strPathName = QDir::cleanPath(dialog->selectedFiles().constFirst());
        return IDOK;
    }
};

QtFileDialogRunner g_qtRunner;
FileDialogRunner* g_runner = &g_qtRunner;

}  // namespace

void PrepareFileDialog(QFileDialog& dialog, const CFileDialog& d)
{
    dialog.setAcceptMode(d.m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(d.m_bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!d.m_strTitle.isEmpty())
        dialog.setWindowTitle(d.m_strTitle);
    if (!d.m_strDefExt.isEmpty())
        dialog.setDefaultSuffix(d.m_strDefExt);
    if (!(d.m_dwFlags & OFN_OVERWRITEPROMPT))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The description is shown as the filter text gives it (it names its patterns itself); the
    // patterns in parentheses are Qt's to filter by.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(d.NameFilters());
    if (!d.m_strInitialDir.isEmpty())
        dialog.setDirectory(d.m_strInitialDir);
    if (!d.m_strFileName.isEmpty())
        dialog.selectFile(d.m_strFileName);
}

std::unique_ptr<QFileDialog> MakeFileDialog(const CFileDialog& d)
{
    auto dialog = std::make_unique<QFileDialog>(DialogParent());
    PrepareFileDialog(*dialog, d);
    KeepFileDialogDataLeftToRight(*dialog);
    WideEnoughForCaption(*dialog);
    return dialog;
}

FileDialogRunner* SetFileDialogRunner(FileDialogRunner* runner)
{
    FileDialogRunner* previous = g_runner;
    g_runner = runner ? runner : &g_qtRunner;
    return previous;
}

CFileDialog::CFileDialog(BOOL openFileDialog, const QString& defaultExt, const QString& fileName, DWORD flags,
                         const QString& filter)
    : m_bOpenFileDialog(openFileDialog), m_strDefExt(defaultExt), m_strFileName(fileName), m_dwFlags(flags),
      m_strFilter(filter)
{
}

int CFileDialog::DoModal()
{
    m_strPathName.clear();
    return g_runner->Run(*this);
}

QStringList CFileDialog::NameFilters() const
{
    QStringList parts = m_strFilter.split(u'|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters << parts[i] + QStringLiteral(" (") + patterns + u')';
    }
    return filters;
}

void KeepFileDialogDataLeftToRight(QFileDialog& dialog)
{
    for (const char* name : {"lookInCombo", "listView", "treeView"})
        if (QWidget* widget = dialog.findChild<QWidget*>(QLatin1String(name)))
            DrawTextsLeftToRight(*widget);
    if (const auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); edit && edit->completer())
        DrawTextsLeftToRight(*edit->completer()->popup());
}
