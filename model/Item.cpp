#include "model/Item.h"

#include <algorithm>
#include <cstring>

#include "app/AppState.h"

namespace {

CObject* CreateItem() { return new CItem; }
const CRuntimeClass kItemClass{"CItem", 1, CreateItem};

constexpr double kDash = 1.0;
constexpr double kGap = 0.5;
constexpr double kDot = 0.2;

bool IsTextKind(int kind) { return kind == kItemText || kind == kItemCurvedText; }

}  // namespace

CItem::CItem() = default;
CItem::~CItem() = default;

const CRuntimeClass* CItem::GetThisClass() { return &kItemClass; }

BYTE* CItem::AllocImage(int bytes)
{
    FreeImage();
    if (bytes <= 0 || !m_hImage.Allocate(std::size_t(bytes)))
        return nullptr;
    m_pImageBits = m_hImage.Data();
    m_nImageBytes = bytes;
    return m_pImageBits;
}

void CItem::FreeImage()
{
    m_hImage.Free();
    m_pImageBits = nullptr;
    m_nImageBytes = 0;
}

void CItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nKind << int(m_rect.left) << int(m_rect.top) << int(m_rect.right) << int(m_rect.bottom)
           << m_nLayout << m_bAutoSize << m_bFill << m_nPenStyle << m_nCornerStyle << m_nMode
           << m_dThickness << m_dStartAngle << m_dStartAngle << m_dEndAngle << m_nArcDir << m_dRadiusX
           << m_dRadiusY << m_nImageWidth << m_nImageHeight << m_bFixAspect << m_bGreyImage;
        // The bytes the block holds, never more.
        int bytes = m_nImageBytes > 0 && m_pImageBits ? int(std::min(std::size_t(m_nImageBytes), m_hImage.Size())) : 0;
        ar << bytes;
        ar.Write(m_pImageBits, std::size_t(bytes));
        SerializeObjectList(ar, m_chars);
        return;
    }

    ar >> m_nKind;
    if (m_nKind < kItemText || m_nKind > kItemImage)
        throw CArchiveException(CArchiveException::generic);
    ar >> m_rect.left >> m_rect.top >> m_rect.right >> m_rect.bottom >> m_nLayout >> m_bAutoSize >> m_bFill
       >> m_nPenStyle >> m_nCornerStyle >> m_nMode >> m_dThickness;
    ar >> m_dStartAngle >> m_dStartAngle;  // the second copy is the one that stays
    ar >> m_dEndAngle >> m_nArcDir >> m_dRadiusX >> m_dRadiusY >> m_nImageWidth >> m_nImageHeight >> m_bFixAspect;
    if (LoadedFileVersion >= 102)
        ar >> m_bGreyImage;
    int bytes;
    ar >> bytes;
    if (bytes < 0)
        throw CArchiveException(CArchiveException::generic);
    if (m_nKind == kItemImage) {
        // Below 2^33 times below 2^31: the product fits in 64 unsigned bits.
        if (m_nImageWidth <= 0 || m_nImageHeight <= 0 ||
            std::uint64_t(bytes) < std::uint64_t(ImageRowBytes(m_nImageWidth, m_bGreyImage != 0)) *
                                       std::uint64_t(m_nImageHeight))
            throw CArchiveException(CArchiveException::generic);
    }
    if (bytes > 0) {
        ar.Need(std::size_t(bytes));
        if (!m_hImage.AllocateForOverwrite(std::size_t(bytes)))
            throw CArchiveException(CArchiveException::noMemory);
        m_pImageBits = m_hImage.Data();
        m_nImageBytes = bytes;
        ar.Read(m_pImageBits, std::size_t(bytes));
    }
    SerializeObjectList(ar, m_chars);
    if (IsTextKind(m_nKind) && (m_chars.IsEmpty() || m_chars.GetHead()->m_nCode != 0))
        throw CArchiveException(CArchiveException::generic);
}

void CopyItem(const CItem& src, CItem& dst)
{
    dst.m_bSelected = src.m_bSelected;
    dst.m_nKind = src.m_nKind;
    dst.m_rect = src.m_rect;
    dst.m_nLayout = src.m_nLayout;
    dst.m_bAutoSize = src.m_bAutoSize;
    dst.m_bFill = src.m_bFill;
    dst.m_nPenStyle = src.m_nPenStyle;
    dst.m_nCornerStyle = src.m_nCornerStyle;
    dst.m_nMode = src.m_nMode;
    dst.m_dThickness = src.m_dThickness;
    dst.m_dStartAngle = src.m_dStartAngle;
    dst.m_dEndAngle = src.m_dEndAngle;
    dst.m_nArcDir = src.m_nArcDir;
    dst.m_dRadiusX = src.m_dRadiusX;
    dst.m_dRadiusY = src.m_dRadiusY;
    dst.m_nImageWidth = src.m_nImageWidth;
    dst.m_nImageHeight = src.m_nImageHeight;
    dst.m_bFixAspect = src.m_bFixAspect;
    dst.m_bGreyImage = src.m_bGreyImage;
    dst.m_dDash = kDash;
    dst.m_dGap = kGap;
    dst.m_dDot = kDot;

    dst.FreeImage();
    if (src.m_nImageBytes > 0 && dst.AllocImage(src.m_nImageBytes) && src.m_pImageBits) {
        std::size_t held = std::min(std::size_t(src.m_nImageBytes), src.m_hImage.Size());
        std::memcpy(dst.m_pImageBits, src.m_pImageBits, held);
    }

    for (const CChar* c : src.m_chars) {
        auto* copy = new CChar;
        dst.m_chars.AddTail(copy);
        CopyChar(*c, *copy);
        if (c == src.m_pCaret)
            dst.m_pCaret = copy;
    }
}
