#include "model/Char.h"

namespace {

CObject* CreateChar() { return new CChar; }
const CRuntimeClass kCharClass{"CChar", 1, CreateChar};

}  // namespace

CChar::CChar() = default;
CChar::~CChar() = default;

const CRuntimeClass* CChar::GetThisClass() { return &kCharClass; }

void CChar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nCode << m_strFace << m_dSize << m_dWidthScale << m_dHeightScale << m_dLeading
           << m_dCharGap << m_nAlign << m_bItalic << m_bBold << m_bUnderline << m_dReserved;
    } else {
        ar >> m_nCode >> m_strFace >> m_dSize >> m_dWidthScale >> m_dHeightScale >> m_dLeading
           >> m_dCharGap >> m_nAlign >> m_bItalic >> m_bBold >> m_bUnderline >> m_dReserved;
    }
}

void CopyChar(const CChar& src, CChar& dst)
{
    dst.m_nCode = src.m_nCode;
    dst.m_strFace = src.m_strFace;
    dst.m_dSize = src.m_dSize;
    dst.m_dWidthScale = src.m_dWidthScale;
    dst.m_dHeightScale = src.m_dHeightScale;
    dst.m_dLeading = src.m_dLeading;
    dst.m_dCharGap = src.m_dCharGap;
    dst.m_nAlign = src.m_nAlign;
    dst.m_bItalic = src.m_bItalic;
    dst.m_bBold = src.m_bBold;
    dst.m_bUnderline = src.m_bUnderline;
    dst.m_bSelected = src.m_bSelected;
    dst.m_rcBox = src.m_rcBox;
    dst.m_nBaseline = src.m_nBaseline;
    dst.m_dLineWidth = src.m_dLineWidth;
}
