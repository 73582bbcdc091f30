#include "model/GlyphoryDoc.h"

#include "model/FaceFile.h"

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
