// The document template and the document manager of the document framework: File New, File Open
// (the command-line quote rule, an open document activated instead of read again), the
// recent-file list, and closing every document at exit.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/Document.h"

// One kind of document with its frame and view. The frame hooks are the editor's; without them
// documents live without a window.
class CDocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;

    // The parts of the template string, separated by '\n'.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
    enum Confidence { noAttempt, maybeAttemptForeign, maybeAttemptNative, yesAttemptForeign, yesAttemptNative,
                      yesAlreadyOpen };

    CDocTemplate(UINT resourceId, const QString& docStrings, DocumentFactory createDocument);
    virtual ~CDocTemplate();
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    // Creates the frame and view of a new document before it is made or read; false when none
    // could be made. Null: no frame.
    std::function<bool(CDocument&)> createFrame;
    // Shows the frame of a document that was made or read.
    std::function<void(CDocument&)> initialUpdateFrame;

    UINT GetResourceId() const { return m_nIDResource; }
    QString GetDocString(DocStringIndex index) const;

    // A new document (path empty: OnNewDocument under a default title) or the document read from
    // path, which then becomes its path. Null when it could not be made or read; nothing of it
    // is left then.
    CDocument* OpenDocumentFile(const QString& path, BOOL addToMru = TRUE);
    // yesAlreadyOpen with match set when a document of this template has the file of that path
    // (AfxComparePath).
    Confidence MatchDocType(const QString& path, CDocument*& match) const;

    std::vector<CDocument*> GetDocuments() const;
    // Takes the document out of the template and deletes it.
    void RemoveDocument(CDocument* document);

private:
    CDocument* AddDocument(std::unique_ptr<CDocument> document);
    void Discard(CDocument* document);

    UINT m_nIDResource;
    QString m_strDocStrings;
    DocumentFactory m_createDocument;
    int m_nUntitledCount = 0;
    std::vector<std::unique_ptr<CDocument>> m_documents;
};

using CMultiDocTemplate = CDocTemplate;

class CDocManager {
public:
    CDocManager();
    ~CDocManager();

    void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
    // Closes every document without asking and removes the templates.
    void RemoveAllTemplates();
    CDocTemplate* GetFirstTemplate() const { return m_templates.empty() ? nullptr : m_templates.front().get(); }

    // File New with the first template.
    CDocument* OnFileNew();
    // Opens the path as it is, made absolute (double quotes are part of the name); a document
    // already open on that file, by whatever path, is activated and returned. Null when nothing
    // opened.
    CDocument* OpenDocumentFile(const QString& pathName, BOOL addToMru = TRUE);
    // Opens entry index of the recent-file list; an entry that does not open leaves the list.
    CDocument* OnOpenRecentFile(int index);

    // Asks about every modified document in turn; FALSE when one answer keeps the program open.
    BOOL SaveAllModified();
    // Closes every document without asking.
    void CloseAllDocuments();
    std::vector<CDocument*> GetDocuments() const;
    int GetOpenDocumentCount() const { return int(GetDocuments().size()); }

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

// The program's document manager.
CDocManager& DocManager();
