#include "model/Stamper.h"

namespace {

CObject* CreateStamper() { return new CStamper; }
const CRuntimeClass kStamperClass{"CStamper", 1, CreateStamper};

}  // namespace

CStamper::CStamper() = default;
CStamper::~CStamper() = default;

const CRuntimeClass* CStamper::GetThisClass() { return &kStamperClass; }

QString ModernModelCode(const QString& code)
{
    static const char16_t* const kLegacy[] = {u"K60", u"K61", u"K64", u"K68", u"K74", u"K77"};
    for (const char16_t* legacy : kLegacy) {
        if (code == legacy) {
            QString modern = code;
            modern[0] = u'M';
            return modern;
        }
    }
    return code;
}

void CStamper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strModel << m_nWidth << m_nHeight << m_nCanvasWidth << m_nCanvasHeight << m_nBorder
           << m_dBorderLine << m_dBorderWidth << m_dBorderHeight << m_dBorderRadiusX << m_dBorderRadiusY;
    } else {
        ar >> m_strModel;
        m_strModel = ModernModelCode(m_strModel);
        ar >> m_nWidth >> m_nHeight >> m_nCanvasWidth >> m_nCanvasHeight >> m_nBorder >> m_dBorderLine
           >> m_dBorderWidth >> m_dBorderHeight >> m_dBorderRadiusX >> m_dBorderRadiusY;
    }
    SerializeObjectList(ar, m_items);
}

void CopyStamperItems(const CStamper& src, CStamper& dst)
{
    dst.m_pCurrent = nullptr;
    for (const CItem* item : src.m_items) {
        auto* copy = new CItem;
        dst.m_items.AddTail(copy);
        CopyItem(*item, *copy);
        if (item == src.m_pCurrent)
            dst.m_pCurrent = copy;
    }
}
