#include "model/GlyphoryDoc.h"

#include <QFileInfo>
#include <QGuiApplication>

#include "app/AppState.h"
#include "app/FileDialog.h"
#include "app/Language.h"
#include "app/Settings.h"
#include "model/FaceFile.h"
#include "platform/sink.h"

CGlyphoryDoc::CGlyphoryDoc() : m_pStamper(std::make_unique<CStamper>()) {}

CGlyphoryDoc::~CGlyphoryDoc() = default;

void CGlyphoryDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        m_nFileVersion = kGlfFileVersion;
        StoreFaceFile(ar, *m_pStamper);
        return;
    }
    if (std::unique_ptr<CStamper> face = LoadFaceFile(ar, m_nFileVersion))
        m_pStamper = std::move(face);
}

std::unique_ptr<CDocTemplate> MakeGlyphoryDocTemplate()
{
    return std::make_unique<CMultiDocTemplate>(kGlyphoryDocResource, QString::fromUtf16(kGlyphoryDocStrings),
                                               [] { return std::make_unique<CGlyphoryDoc>(); });
}

void SetFaceSizeMm(CStamper& face, double widthMm, double heightMm)
{
    face.m_nWidth = int(widthMm * 100);
    face.m_nHeight = int(heightMm * 100);
    face.m_dBorderWidth = widthMm;
    face.m_dBorderHeight = heightMm;
    face.m_nCanvasWidth = face.m_nWidth + 1000;
    face.m_nCanvasHeight = face.m_nHeight + 1000;
}

void CGlyphoryDoc::ChangeModel(const QString& code)
{
    const CStampModel* model = FindStampModel(code);
    if (!model)
        return;
    CStamper& face = *m_pStamper;
    face.m_strModel = code;
    if (face.m_nWidth >= face.m_nHeight)
        SetFaceSizeMm(face, model->m_dWidthMm, model->m_dHeightMm);
    else
        SetFaceSizeMm(face, model->m_dHeightMm, model->m_dWidthMm);
    UpdateAllViews(nullptr);
}

// --- Saving -------------------------------------------------------------------------------------

BOOL CGlyphoryDoc::MustAskName() const
{
    return m_bAskNameOnSave || (!m_strPathName.isEmpty() && !m_diskState.known && QFileInfo::exists(m_strPathName));
}

void CGlyphoryDoc::OnFileSave()
{
    if (m_strPathName.isEmpty() || !m_strPathName.endsWith(QStringLiteral("glf"), Qt::CaseSensitive) ||
        MustAskName()) {
        OnFileSaveAs();
        return;
    }
    OnSaveDocument(m_strPathName);
}

void CGlyphoryDoc::OnFileSaveAs()
{
    SaveAsChosenPath();
}

BOOL CGlyphoryDoc::DoFileSave()
{
    if (IsPictureFileName(m_strPathName) || MustAskName())
        return SaveAsChosenPath();
    return CDocument::DoFileSave();
}

BOOL CGlyphoryDoc::DoSave(const QString& path, BOOL replace)
{
    if (path.isEmpty() && replace)
        return SaveAsChosenPath();
    return CDocument::DoSave(path, replace);
}

BOOL CGlyphoryDoc::SaveAsChosenPath()
{
    QString name = m_strTitle;
    if (int dot = name.lastIndexOf(u'.'); dot >= 0)
        name.truncate(dot);
    CFileDialog dialog(FALSE, QStringLiteral("glf"), name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       QStringLiteral("GLF file(*.glf)|*.glf||"));
    dialog.m_strInitialDir = ProfileFolderForDialog(AppSettings.FolderGlf);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    const QString path = dialog.GetPathName();
    if (!OnSaveDocument(path))
        return FALSE;
    SetPathName(path, TRUE);
    m_bAskNameOnSave = FALSE;
    return TRUE;
}

QString SaveChangesQuestion(int languageIndex, const QString& title)
{
    QString text;
    switch (languageIndex) {
    case 1: text = QStringLiteral("¿Guardar cambios en %s?"); break;
    case 2: text = QStringLiteral("Salvare le modifiche su %s?"); break;
    case 3: text = QStringLiteral("Enregistrer les modifications sur %s\u00A0?"); break;
    case 4: {
        // Written to read from the left, as the system's message box shows it: so kept in a
        // right-to-left interface, where marks on both sides keep the title between its parts.
        const QString mark = QGuiApplication::isRightToLeft() ? QString(QChar(char16_t(0x200E))) : QString();
        return LeftToRightText(QStringLiteral("؟") + mark + title + mark + QStringLiteral(" هل تريد حفظ التغييرات إلى"));
    }
    case 5: text = QStringLiteral("บันทึกการเปลี่ยนแปลง %s หรือไม่?"); break;
    case 6: text = QStringLiteral("Änderungen an %s speichern?"); break;
    default: return QString();
    }
    // The title goes in as it is, whatever it holds.
    const int at = text.indexOf(QStringLiteral("%s"));
    return text.left(at) + title + text.mid(at + 2);
}

BOOL CGlyphoryDoc::SaveModified()
{
    const QString question = IsModified() ? SaveChangesQuestion(LanguageIndex, m_strTitle) : QString();
    if (question.isEmpty())
        return CDocument::SaveModified();
    switch (AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return DoFileSave();
    case IDNO: return TRUE;
    default: return FALSE;
    }
}
