#include "app/DocManager.h"

#include <QFileInfo>
#include <algorithm>

#include "app/GlyphoryApp.h"
#include "platform/sink.h"

CDocTemplate::CDocTemplate(UINT resourceId, const QString& docStrings, DocumentFactory createDocument)
    : m_nIDResource(resourceId), m_strDocStrings(docStrings), m_createDocument(std::move(createDocument))
{
}

CDocTemplate::~CDocTemplate() = default;

QString CDocTemplate::GetDocString(DocStringIndex index) const
{
    QStringList parts = m_strDocStrings.split(u'\n');
    return int(index) < parts.size() ? parts[int(index)] : QString();
}

CDocument* CDocTemplate::AddDocument(std::unique_ptr<CDocument> document)
{
    document->m_pDocTemplate = this;
    m_documents.push_back(std::move(document));
    return m_documents.back().get();
}

void CDocTemplate::RemoveDocument(CDocument* document)
{
    auto it = std::find_if(m_documents.begin(), m_documents.end(),
                           [&](const std::unique_ptr<CDocument>& d) { return d.get() == document; });
    if (it == m_documents.end())
        return;
    std::unique_ptr<CDocument> gone = std::move(*it);
    m_documents.erase(it);
}

void CDocTemplate::Discard(CDocument* document)
{
    while (CDocumentView* view = document->GetFirstView()) {
        view->DestroyFrame();
        document->RemoveView(view);
    }
    RemoveDocument(document);
}

std::vector<CDocument*> CDocTemplate::GetDocuments() const
{
    std::vector<CDocument*> documents;
    for (const std::unique_ptr<CDocument>& d : m_documents)
        documents.push_back(d.get());
    return documents;
}

CDocument* CDocTemplate::OpenDocumentFile(const QString& path, BOOL addToMru)
{
    std::unique_ptr<CDocument> made = m_createDocument ? m_createDocument() : nullptr;
    if (!made) {
        AfxMessageBox(QStringLiteral("Failed to create empty document."), MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    CDocument* document = AddDocument(std::move(made));
    if (createFrame && !createFrame(*document)) {
        AfxMessageBox(QStringLiteral("Failed to create empty document."), MB_OK | MB_ICONEXCLAMATION);
        Discard(document);
        return nullptr;
    }
    if (path.isEmpty()) {
        document->SetTitle(GetDocString(docName) + QString::number(m_nUntitledCount + 1));
        if (!document->OnNewDocument()) {
            Discard(document);
            return nullptr;
        }
        ++m_nUntitledCount;
    } else {
        if (!document->OnOpenDocument(path)) {
            Discard(document);
            return nullptr;
        }
        document->SetPathName(path, addToMru);
    }
    if (initialUpdateFrame)
        initialUpdateFrame(*document);
    return document;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(const QString& path, CDocument*& match) const
{
    match = nullptr;
    for (const std::unique_ptr<CDocument>& d : m_documents) {
        if (AfxComparePath(d->GetPathName(), path)) {
            match = d.get();
            return yesAlreadyOpen;
        }
    }
    QString ext = GetDocString(filterExt);
    if (!ext.isEmpty() && path.endsWith(ext, Qt::CaseInsensitive))
        return yesAttemptNative;
    return yesAttemptForeign;
}

CDocManager::CDocManager() = default;

CDocManager::~CDocManager()
{
    RemoveAllTemplates();
}

void CDocManager::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate)
{
    if (docTemplate)
        m_templates.push_back(std::move(docTemplate));
}

void CDocManager::RemoveAllTemplates()
{
    CloseAllDocuments();
    m_templates.clear();
}

CDocument* CDocManager::OnFileNew()
{
    CDocTemplate* docTemplate = GetFirstTemplate();
    return docTemplate ? docTemplate->OpenDocumentFile(QString()) : nullptr;
}

CDocument* CDocManager::OpenDocumentFile(const QString& pathName, BOOL addToMru)
{
    const QString path = AfxFullPath(pathName);
    if (path.isEmpty())
        return nullptr;

    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* open = nullptr;
    for (const std::unique_ptr<CDocTemplate>& t : m_templates) {
        CDocTemplate::Confidence match = t->MatchDocType(path, open);
        if (match > bestMatch) {
            bestMatch = match;
            best = t.get();
        }
        if (match == CDocTemplate::yesAlreadyOpen)
            break;
    }
    if (open) {
        if (CDocumentView* view = open->GetFirstView())
            view->ActivateFrame();
        return open;
    }
    if (!best) {
        AfxMessageBox(QStringLiteral("Failed to open document."), MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    return best->OpenDocumentFile(path, addToMru);
}

CDocument* CDocManager::OnOpenRecentFile(int index)
{
    const QStringList& paths = theApp.m_RecentFiles.Paths();
    if (index < 0 || index >= paths.size())
        return nullptr;
    CDocument* document = OpenDocumentFile(paths[index]);
    if (!document)
        theApp.m_RecentFiles.Remove(index);
    return document;
}

BOOL CDocManager::SaveAllModified()
{
    for (CDocument* document : GetDocuments())
        if (!document->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocManager::CloseAllDocuments()
{
    for (CDocument* document : GetDocuments())
        document->OnCloseDocument();
}

std::vector<CDocument*> CDocManager::GetDocuments() const
{
    std::vector<CDocument*> documents;
    for (const std::unique_ptr<CDocTemplate>& t : m_templates)
        for (CDocument* d : t->GetDocuments())
            documents.push_back(d);
    return documents;
}

CDocManager& DocManager()
{
    static CDocManager manager;
    return manager;
}
