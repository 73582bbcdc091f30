// The document of the document framework: its title, path and modified flag, its reading and
// writing through Serialize, the question to save changes, and the views shown of it. The
// editor's frames and views plug in through CDocumentView; without them a document works
// headless, which is how the tests drive it.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/win.h"

class CArchive;
class CDocTemplate;
class CDocument;

// Command identifiers of the framework's file commands.
enum : UINT {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_MRU_FILE1 = 57616,  // to 57619
};

// A view of a document in its frame, as the document sees it.
class CDocumentView {
public:
    virtual ~CDocumentView() = default;
    // The document changed; sender is the view that made the change, or null.
    virtual void OnUpdate(CDocumentView* sender) = 0;
    // The title changed; the frame's caption follows it.
    virtual void OnTitleChanged() {}
    // Brings the view's frame to the front.
    virtual void ActivateFrame() {}
    // Destroys the view's frame and the view, which leaves the document (RemoveView) on its way.
    virtual void DestroyFrame() = 0;
};

class CDocument {
public:
    CDocument();
    virtual ~CDocument();
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    virtual void Serialize(CArchive& ar);
    virtual void DeleteContents() {}

    // The framework's steps of File New, File Open, saving and closing.
    virtual BOOL OnNewDocument();
    // Reads path through Serialize (an empty file is not read at all); a file that cannot be read
    // or throws is reported and gives FALSE.
    virtual BOOL OnOpenDocument(const QString& path);
    // Writes the document through Serialize to a temporary file beside path that replaces path only
    // when it is complete; a failure is reported, gives FALSE and leaves an older file as it was.
    virtual BOOL OnSaveDocument(const QString& path);
    // Destroys every frame of the document, then the document itself (through its template).
    virtual void OnCloseDocument();
    // Asks "Save changes to %1?" when the document is modified: Yes saves (FALSE when the save
    // fails), No goes on, Cancel gives FALSE.
    virtual BOOL SaveModified();
    // A frame may close when another view remains or when SaveModified agrees.
    virtual BOOL CanCloseFrame(CDocumentView* view);

    // Commands routed to the document; TRUE when the document handles id.
    virtual BOOL OnCmdMsg(UINT id);
    virtual void OnFileSave();    // DoFileSave
    virtual void OnFileSaveAs();  // DoSave with no path
    void OnFileClose();           // SaveModified, then OnCloseDocument

    // Saves to path, or to a path the operator chooses when path is empty; replace makes the path
    // the document's own (SetPathName) after the save succeeded.
    virtual BOOL DoSave(const QString& path, BOOL replace = TRUE);
    // Saves to the document's path, or through DoSave's dialog when it has none, the file is gone
    // or cannot be written. The Yes of SaveModified comes here.
    virtual BOOL DoFileSave();

    const QString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const QString& title);
    const QString& GetPathName() const { return m_strPathName; }
    // Stores the absolute path, takes the file name as title and, with addToMru, puts the path on
    // the recent-file list.
    virtual void SetPathName(const QString& path, BOOL addToMru = TRUE);
    BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified ? TRUE : FALSE; }

    void AddView(CDocumentView* view);
    void RemoveView(CDocumentView* view);
    const std::vector<CDocumentView*>& GetViews() const { return m_views; }
    CDocumentView* GetFirstView() const { return m_views.empty() ? nullptr : m_views.front(); }
    void UpdateAllViews(CDocumentView* sender);

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // The file as this document last read or wrote it: a save over a file that has changed since
    // asks first.
    struct DiskState {
        bool known = false;
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = 0, mtimeSeconds = 0, mtimeNanoseconds = 0;
        bool operator==(const DiskState&) const = default;
    };
    // Takes the state of the file at path (through fd when it is open) as the one this document holds.
    void RememberDiskState(const QString& path, int fd = -1);
    // TRUE when path is the file of the remembered state and is no longer in that state.
    BOOL ChangedOnDisk(const QString& path) const;

protected:
    QString m_strTitle;
    QString m_strPathName;
    BOOL m_bModified = FALSE;
    DiskState m_diskState;
    QString m_strDiskStatePath;

private:
    friend class CDocTemplate;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CDocumentView*> m_views;
};

// FALSE, after the framework's report "Access to <path> was denied.", when path names something
// other than a regular file (a folder, a FIFO, a device), which reading could block on; TRUE for a
// regular file and for a path that names nothing.
BOOL AfxCheckRegularFile(const QString& path);
// The path made absolute and clean, as the framework stores document paths; empty stays empty.
// A ".." goes up from the folder the system reaches, also where that is a link; other links stay
// as written.
QString AfxFullPath(const QString& path);
// TRUE when both paths name one file: the same device and inode, however the paths reach it
// (links, ".."); for names of no file yet, the same name in the same folder. Empty names none.
BOOL AfxComparePath(const QString& path1, const QString& path2);
// The file name of a path, extension included: a document's title.
QString AfxGetFileTitle(const QString& path);
