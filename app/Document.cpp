#include "app/Document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "app/DocManager.h"
#include "app/FileDialog.h"
#include "app/GlyphoryApp.h"
#include "app/Settings.h"
#include "platform/archive.h"
#include "platform/savefile.h"
#include "platform/sink.h"

namespace {

enum class FileFailure { notFound, badPath, accessDenied, diskFull, generic };

QString FileFailureText(FileFailure failure, const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    switch (failure) {
    case FileFailure::notFound: return name + QStringLiteral(" was not found.");
    case FileFailure::badPath: return name + QStringLiteral(" contains an invalid path.");
    case FileFailure::accessDenied: return QStringLiteral("Access to ") + name + QStringLiteral(" was denied.");
    case FileFailure::diskFull: return QStringLiteral("There is not enough space on the disk.");
    case FileFailure::generic: break;
    }
    return QStringLiteral("An unexpected error occurred while accessing ") + name + u'.';
}

void Report(const QString& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// Why a file at path could not be opened; err is the errno of the failed call.
FileFailure OpenFailure(const QString& path, bool writing, int err)
{
    QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir() || err == ENOTDIR || err == ENAMETOOLONG)
        return FileFailure::badPath;
    if (err == ENOENT)
        return writing ? FileFailure::badPath : FileFailure::notFound;
    if (err == EACCES || err == EPERM || err == EROFS || err == EISDIR || info.isDir())
        return FileFailure::accessDenied;
    if (err == ENOSPC || err == EDQUOT)
        return FileFailure::diskFull;
    return FileFailure::generic;
}

// The system error behind a failed open, read or write of file: Qt keeps its text only.
int SystemError(const QFileDevice& file)
{
    const QString text = file.errorString();
    for (int err : {EACCES, EPERM, EROFS, EISDIR, ENOENT, ENOTDIR, ENAMETOOLONG, ENOSPC, EDQUOT})
        if (text == qt_error_string(err))
            return err;
    return 0;
}

}  // namespace

QString AfxFullPath(const QString& path)
{
    if (path.isEmpty())
        return path;
    // Qt's absolute paths are cleaned by the letters, which takes ".." after a symbolic link back
    // to the link's own folder; the system goes up from the folder the link points to.
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path;
    QString full;
    for (const QString& part : absolute.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (!full.isEmpty() && QFileInfo(full).isSymLink())
                if (const QString target = QFileInfo(full).canonicalFilePath(); !target.isEmpty())
                    full = target;
            full.truncate(std::max(qsizetype(0), full.lastIndexOf(u'/')));
            continue;
        }
        full += u'/' + part;
    }
    return full.isEmpty() ? QStringLiteral("/") : full;
}

namespace {

// A path that names no file, with the links of its folder resolved, where the folder exists.
QString ResolvedMissingName(const QString& path)
{
    const QString full = AfxFullPath(path);
    const QFileInfo info(full);
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    return folder.isEmpty() ? full : folder + u'/' + info.fileName();
}

}  // namespace

BOOL AfxComparePath(const QString& path1, const QString& path2)
{
    if (path1.isEmpty() || path2.isEmpty())
        return FALSE;
    struct stat st1, st2;
    const bool exists1 = ::stat(QFile::encodeName(path1).constData(), &st1) == 0;
    const bool exists2 = ::stat(QFile::encodeName(path2).constData(), &st2) == 0;
    if (exists1 || exists2)
        return exists1 && exists2 && st1.st_dev == st2.st_dev && st1.st_ino == st2.st_ino;
    return ResolvedMissingName(path1) == ResolvedMissingName(path2);
}

QString AfxGetFileTitle(const QString& path)
{
    return QFileInfo(path).fileName();
}

CDocument::CDocument() = default;

CDocument::~CDocument() = default;

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL AfxCheckRegularFile(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return TRUE;
    Report(FileFailureText(FileFailure::accessDenied, path));
    return FALSE;
}

BOOL CDocument::OnOpenDocument(const QString& path)
{
    // Opened without waiting, so that a FIFO cannot hold the program up; only a regular file is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Report(FileFailureText(OpenFailure(path, false, errno), path));
        return FALSE;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Report(FileFailureText(FileFailure::accessDenied, path));
        return FALSE;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Report(FileFailureText(FileFailure::generic, path));
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag();  // modified while being read
    try {
        if (file.size() != 0) {
            CArchive ar(&file);
            Serialize(ar);
        }
    } catch (const CArchiveException&) {
        DeleteContents();
        Report(QString::fromUtf16(kUnexpectedFileFormat));
        return FALSE;
    } catch (const std::bad_alloc&) {
        DeleteContents();
        Report(QString::fromUtf16(kUnexpectedFileFormat));
        return FALSE;
    } catch (const std::exception&) {
        DeleteContents();
        Report(QStringLiteral("Failed to open document."));
        return FALSE;
    }
    RememberDiskState(path, file.handle());
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const QString& path)
{
    // A file that cannot be written is not replaced, as the system refuses to open it for writing.
    QFileInfo target(path);
    QSaveFile file(path);
    if (target.isDir() || (target.exists() && !target.isWritable())) {
        Report(FileFailureText(FileFailure::accessDenied, path));
        return FALSE;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        Report(FileFailureText(OpenFailure(path, true, SystemError(file)), path));
        return FALSE;
    }
    QByteArray bytes;
    try {
        CArchive ar;
        Serialize(ar);
        bytes = ar.Bytes();
    } catch (const std::exception&) {
        Report(QStringLiteral("Failed to save document."));
        return FALSE;  // the temporary file goes with file
    }
    // Another program (another edition with the same document open) may have saved it since.
    if (ChangedOnDisk(path)) {
        const QString question = QCoreApplication::translate(
            "CDocument", "%1 has changed on disk since it was opened or last saved here. Save over it?");
        if (AfxMessageBox(question.arg(QDir::toNativeSeparators(path)), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return FALSE;
    }
    if (const int err = CommitDurably(file, bytes)) {
        Report(FileFailureText(OpenFailure(path, true, err), path));
        return FALSE;
    }
    RememberDiskState(path);
    SetModifiedFlag(FALSE);
    return TRUE;
}

namespace {

CDocument::DiskState StateOf(const struct stat& st)
{
    return {true, std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::int64_t(st.st_size),
            std::int64_t(st.st_mtim.tv_sec), std::int64_t(st.st_mtim.tv_nsec)};
}

}  // namespace

void CDocument::RememberDiskState(const QString& path, int fd)
{
    struct stat st;
    const bool known = fd >= 0 ? ::fstat(fd, &st) == 0 : ::stat(QFile::encodeName(path).constData(), &st) == 0;
    m_diskState = known ? StateOf(st) : DiskState{};
    m_strDiskStatePath = known ? AfxFullPath(path) : QString();
}

BOOL CDocument::ChangedOnDisk(const QString& path) const
{
    struct stat st;
    if (!m_diskState.known || !AfxComparePath(path, m_strDiskStatePath)
        || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return FALSE;
    return StateOf(st) == m_diskState ? FALSE : TRUE;
}

void CDocument::OnCloseDocument()
{
    while (!m_views.empty()) {
        CDocumentView* view = m_views.front();
        view->DestroyFrame();
        RemoveView(view);  // in case the frame kept it
    }
    DeleteContents();
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);  // deletes the document: nothing may follow
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    QString name = m_strPathName.isEmpty() ? m_strTitle : AfxGetFileTitle(m_strPathName);
    if (name.isEmpty())
        name = QStringLiteral("Untitled");
    const QString prompt = QStringLiteral("Save changes to ") + name + u'?';
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return DoFileSave();
    case IDNO: return TRUE;
    default: return FALSE;
    }
}

BOOL CDocument::CanCloseFrame(CDocumentView* view)
{
    for (CDocumentView* other : m_views)
        if (other != view)
            return TRUE;
    return SaveModified();
}

BOOL CDocument::OnCmdMsg(UINT id)
{
    switch (id) {
    case ID_FILE_CLOSE: OnFileClose(); return TRUE;
    case ID_FILE_SAVE: OnFileSave(); return TRUE;
    case ID_FILE_SAVE_AS: OnFileSaveAs(); return TRUE;
    default: return FALSE;
    }
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(QString());
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

BOOL CDocument::DoSave(const QString& path, BOOL replace)
{
    QString newName = path;
    if (newName.isEmpty()) {
        newName = m_strPathName;
        QString ext = m_pDocTemplate ? m_pDocTemplate->GetDocString(CDocTemplate::filterExt) : QString();
        if (replace && newName.isEmpty()) {
            newName = m_strTitle;
            // A title is no place for a folder.
            if (int bad = newName.indexOf(QRegularExpression(QStringLiteral("[:/\\\\]"))); bad >= 0)
                newName.truncate(bad);
            newName += ext;
        }
        QString filter;
        if (m_pDocTemplate && !ext.isEmpty())
            filter = m_pDocTemplate->GetDocString(CDocTemplate::filterName) + u'|' + u'*' + ext + u'|';
        filter += QStringLiteral("All Files (*.*)|*.*||");
        CFileDialog dialog(FALSE, ext.mid(1), QFileInfo(newName).fileName(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           filter);
        dialog.m_strTitle = QStringLiteral("Save As");
        dialog.m_strInitialDir = m_strPathName.isEmpty() ? ProfileFolderForDialog(AppSettings.FolderGlf)
                                                         : QFileInfo(m_strPathName).absolutePath();
        if (dialog.DoModal() != IDOK)
            return FALSE;
        newName = dialog.GetPathName();
    }
    // A failed save leaves the file as it was, so there is nothing to remove.
    if (!OnSaveDocument(newName))
        return FALSE;
    if (replace)
        SetPathName(newName);
    return TRUE;
}

BOOL CDocument::DoFileSave()
{
    QFileInfo info(m_strPathName);
    if (m_strPathName.isEmpty() || !info.exists() || !info.isWritable())
        return DoSave(QString());
    return DoSave(m_strPathName);
}

void CDocument::SetTitle(const QString& title)
{
    m_strTitle = title;
    for (CDocumentView* view : m_views)
        view->OnTitleChanged();
}

void CDocument::SetPathName(const QString& path, BOOL addToMru)
{
    m_strPathName = AfxFullPath(path);
    SetTitle(AfxGetFileTitle(m_strPathName));
    if (addToMru)
        theApp.m_RecentFiles.Add(m_strPathName);
}

void CDocument::AddView(CDocumentView* view)
{
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CDocument::RemoveView(CDocumentView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CDocument::UpdateAllViews(CDocumentView* sender)
{
    for (CDocumentView* view : std::vector<CDocumentView*>(m_views))
        if (view != sender)
            view->OnUpdate(sender);
}
