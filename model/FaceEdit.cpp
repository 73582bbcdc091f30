// The face's editing operations: new items, pictures, deleting, selecting and arranging.
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/AppState.h"
#include "app/ImageKitBinding.h"
#include "imaging/Tiff.h"
#include "model/FaceBitmaps.h"
#include "model/MainFrameLink.h"
#include "model/Stamper.h"
#include "platform/gdi/Bitmap.h"
#include "platform/sink.h"

namespace {

constexpr double kDotMm = 0.042333333333333334;  // one dot at 600 dpi

CItem* NewItem(int kind, int x, int y)
{
    auto* item = new CItem;
    item->m_nKind = kind;
    item->m_bSelected = TRUE;
    item->m_rect = RECT{x, y, x, y};
    return item;
}

CChar* NewStartMarker(double leading, int align)
{
    auto* marker = new CChar;
    marker->m_nCode = 0;
    marker->m_dSize = 10.0;
    marker->m_dLeading = leading;
    marker->m_dCharGap = MainFrame().GetCharGapValue();
    marker->m_nAlign = align;
    return marker;
}

// An image item of the bitmap's bytes with width and height in 0.01 mm, at (x, y); null when the
// bitmap is empty.
CItem* NewImageItem(const CBitmap& bitmap, BOOL grey, int x, int y, int width, int height)
{
    BITMAP bm;
    bitmap.GetBitmap(&bm);
    const std::int64_t bytes = std::int64_t(bm.bmHeight) * bm.bmWidthBytes;
    if (bitmap.IsNull() || bytes <= 0 || bytes > 0x7FFFFFFF)
        return nullptr;
    auto* item = new CItem;
    if (!item->AllocImage(int(bytes))) {
        delete item;
        return nullptr;
    }
    bitmap.GetBitmapBits(DWORD(bytes), item->m_pImageBits);
    item->m_nKind = kItemImage;
    item->m_bSelected = TRUE;
    item->m_bFixAspect = TRUE;
    item->m_bGreyImage = grey;
    item->m_nImageWidth = bm.bmWidth;
    item->m_nImageHeight = bm.bmHeight;
    item->m_rect = RECT{x, y, x + width, y + height};
    return item;
}

bool FileExists(const QString& path) { return QFileInfo::exists(path) && QFileInfo(path).isFile(); }

std::vector<CItem*> SelectedItems(const OwnedList<CItem>& items)
{
    std::vector<CItem*> selected;
    for (CItem* item : items)
        if (item->m_bSelected)
            selected.push_back(item);
    return selected;
}

}  // namespace

BOOL CStamper::IsRoundModel() const { return ::IsRoundModel(m_strModel); }

void CStamper::AddText(int x, int y, BOOL bAutoSize)
{
    SelectAll(FALSE);
    CItem* item = NewItem(kItemText, x, y);
    item->m_bAutoSize = bAutoSize;
    CChar* marker = NewStartMarker(10.0, m_nAlign);
    marker->m_strFace = MainFrame().GetFontNameValue();
    item->m_chars.AddTail(marker);
    item->m_pCaret = marker;
    m_items.AddTail(item);
    m_pCurrent = item;
}

void CStamper::AddCurvedText(int x, int y)
{
    SelectAll(FALSE);
    CItem* item = NewItem(kItemCurvedText, x, y);
    item->m_dStartAngle = 0.0;
    item->m_dEndAngle = 180.0;
    item->m_bAutoSize = FALSE;
    CChar* marker = NewStartMarker(0.0, 4);
    item->m_chars.AddTail(marker);
    item->m_pCaret = marker;
    m_items.AddTail(item);
    m_pCurrent = item;
    m_nAlign = 4;
}

void CStamper::AddShape(int x, int y, int kind)
{
    SelectAll(FALSE);
    CItem* item = NewItem(kind, x, y);
    item->m_dThickness = MainFrame().GetLineThicknessValue();
    m_items.AddTail(item);
    m_pCurrent = item;
}

BOOL CStamper::AddBitmapItem(const CBitmap* bitmap, int dpi, int x, int y)
{
    if (!bitmap || bitmap->BitsPixel() != 1)
        return FALSE;
    const int resolution = dpi > 0 ? dpi : 600;
    CItem* item = NewImageItem(*bitmap, FALSE, x, y, int(bitmap->Width() * 25.4 / resolution * 100),
                               int(bitmap->Height() * 25.4 / resolution * 100));
    if (!item)
        return FALSE;
    m_items.AddTail(item);
    m_pCurrent = item;
    return TRUE;
}

BOOL CStamper::AddResourceBitmap(int id)
{
    std::unique_ptr<CBitmap> bitmap = LoadFaceBitmap(id);
    if (!bitmap || bitmap->BitsPixel() != 1)
        return FALSE;
    CItem* item = NewImageItem(*bitmap, FALSE, 0, 0, int(bitmap->Width() * kDotMm * 100),
                               int(bitmap->Height() * kDotMm * 100));
    if (!item)
        return FALSE;
    item->m_bSelected = FALSE;
    m_items.AddTail(item);
    m_pCurrent = item;
    return TRUE;
}

BOOL CStamper::AddDotCheckPattern() { return AddResourceBitmap(kBitmapDotCheck); }

void ReportNotImported()
{
    AfxMessageBox(QStringLiteral("This file cannot be imported!"), MB_OK);
}

namespace {

// The image item of a TIFF file at its own resolution (600 dpi when it has none), or null with
// the message when the file cannot be read as a picture.
CItem* ImageItemFromTiff(const QString& path, BOOL grey)
{
    CTiff tiff;
    std::unique_ptr<CBitmap> bitmap = grey ? tiff.LoadGreyTiff(path) : tiff.LoadTiff(path);
    CItem* item = nullptr;
    if (bitmap) {
        const int resolution = tiff.GetXResolution() > 0 ? tiff.GetXResolution() : 600;
        const double mmPerPixel = 25.4 / resolution;
        item = NewImageItem(*bitmap, grey, 0, 0, int(bitmap->Width() * mmPerPixel * 100),
                            int(bitmap->Height() * mmPerPixel * 100));
    }
    if (!item)
        ReportNotImported();
    return item;
}

// Everything deselected, the work file's picture added on top as the current item, the file
// deleted.
bool AddWorkFile(CStamper& face, const QString& path, BOOL grey)
{
    face.SelectAll(FALSE);
    CItem* item = ImageItemFromTiff(path, grey);
    if (!item)
        return false;
    face.m_items.AddTail(item);
    face.m_pCurrent = item;
    QFile::remove(path);
    return true;
}

}  // namespace

BOOL CStamper::ImportImage(const QString& path, BOOL bGrey)
{
    if (!FileExists(path) || !AddWorkFile(*this, path, bGrey))
        return FALSE;
    if (bGrey)
        FitImage();
    return TRUE;
}

QString CStamper::ConvertedWorkFile() { return WorkFile(QStringLiteral("Temp.tif")); }

BOOL CStamper::ConvertToWorkFile(const QString& path)
{
    HIKIMAGE image = IKFileLoad(path, 0, 0, 0, 0, "", "", "");
    if (!image)
        return FALSE;
    // A picture left by an earlier import or probe must never stand in for this one.
    const QString work = ConvertedWorkFile();
    QFile::remove(work);
    IKIMAGEINFO info {};
    IKGetImageType(image, &info);
    BOOL saved = FALSE;
    if (info.wBitCount == 8) {
        saved = IKTiffFileSave(work, image, 0, 0, 0, "", 1, 0, "", "", "");
    } else if (HIKIMAGE grey = IKConvertColor(image, IK_CONVERT_GREY, 0, 0, 0, 0, "", "", "")) {
        saved = IKTiffFileSave(work, grey, 0, 0, 0, "", 1, 0, "", "", "");
        IKFreeMemory(grey);
    }
    IKFreeMemory(image);
    return saved && FileExists(work);
}

BOOL CStamper::ImportImageFile(const QString& path, BOOL bReport)
{
    if (!ConvertToWorkFile(path)) {
        if (bReport)
            ReportNotImported();
        return FALSE;
    }
    return AddWorkFile(*this, ConvertedWorkFile(), FALSE);
}

void CStamper::FitImage()
{
    if (!m_pCurrent || m_pCurrent->m_nKind != kItemImage)
        return;
    RECT& r = m_pCurrent->m_rect;
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    if (w == 0 || h == 0)
        return;
    const double s = std::min(double(m_nHeight) / h, double(m_nWidth) / w);
    r.right = r.left + int(w * s);
    r.bottom = r.top + int(h * s);
    CenterEach(TRUE, TRUE);
}

BOOL CStamper::HasSelection() const
{
    for (const CItem* item : m_items) {
        if (item->m_bSelected)
            return TRUE;
        if (item->IsText() &&
            (item->GetSelectedCharCount() > 0 || (item->m_pCaret && item->m_chars.Next(item->m_pCaret))))
            return TRUE;
    }
    return FALSE;
}

int CStamper::GetSelectedCount() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](const CItem* item) { return item->m_bSelected; }));
}

void CStamper::DeleteSelected()
{
    bool deleted = false;
    for (CItem* item = m_items.GetHead(); item;) {
        CItem* next = m_items.Next(item);
        if (item->m_bSelected) {
            if (item == m_pCurrent) {
                item->m_pCaret = nullptr;
                m_pCurrent = nullptr;
            }
            m_items.Delete(item);
            deleted = true;
        } else if (item->IsText() && item->m_pCaret) {
            item->DeleteChars(FALSE);
        }
        item = next;
    }
    if (deleted)
        MainFrame().ClearToolbarItem();
}

void CStamper::DeleteAll()
{
    m_items.DeleteAll();
    m_pCurrent = nullptr;
    MainFrame().ClearToolbarItem();
}

void CStamper::SelectAll(BOOL bSelect)
{
    for (CItem* item : m_items) {
        item->m_bSelected = bSelect;
        if (!bSelect) {
            item->SelectAllChars(FALSE);
            if (item == m_pCurrent)
                m_pCurrent = nullptr;
        }
    }
    if (bSelect && !m_pCurrent)
        m_pCurrent = m_items.GetHead();
    MainFrame().ClearToolbarItem();
}

void CStamper::SelectInRect(RECT rect)
{
    rect.NormalizeRect();
    for (CItem* item : m_items) {
        bool hit;
        if (item->m_nKind == kItemLine) {
            const RECT& r = item->m_rect;
            hit = PtInRect(rect, POINT{r.left, r.top}) || PtInRect(rect, POINT{r.right, r.bottom});
        } else {
            RECT common;
            hit = IntersectRect(&common, rect, item->m_rect);
        }
        if (hit) {
            if (!item->m_bSelected) {
                item->m_bSelected = TRUE;
                m_pCurrent = item;
            }
        } else {
            item->m_bSelected = FALSE;
            if (item == m_pCurrent)
                m_pCurrent = nullptr;
        }
    }
    if (!m_pCurrent)
        for (CItem* item : m_items)
            if (item->m_bSelected)
                m_pCurrent = item;
}

BOOL CStamper::ClickSelect(UINT flags, int x, int y, int tol)
{
    if (flags & (MK_SHIFT | MK_CONTROL)) {
        for (CItem* item : m_items) {
            if (item->IsText() && item->m_pCaret) {
                item->SelectAllChars(FALSE);
                item->m_bSelected = TRUE;
            }
        }
    } else {
        SelectAll(FALSE);
    }
    for (CItem* item = m_items.GetTail(); item; item = m_items.Prev(item)) {
        if (!item->HitTest(x, y, tol))
            continue;
        if (item->m_bSelected) {
            item->m_bSelected = FALSE;
            FindFirstSelected();
        } else {
            m_pCurrent = item;
            item->m_bSelected = TRUE;
            if (item->IsText())
                m_nAlign = item->GetCaretLineAlignment();
        }
        return TRUE;
    }
    return FALSE;
}

void CStamper::ClickText(int x, int y)
{
    CItem* previous = m_pCurrent;
    SelectAll(FALSE);
    for (CItem* item = m_items.GetTail(); item; item = m_items.Prev(item)) {
        if ((item->m_nKind == kItemText && item->HitTestText(x, y, 0)) ||
            (item->m_nKind == kItemCurvedText && item->HitTestCurvedText(x, y))) {
            item->SelectAllChars(FALSE);
            m_pCurrent = item;
            if (item == previous)
                MainFrame().m_pToolbarItem = item;
            break;
        }
    }
    if (!m_pCurrent)
        return;
    if (m_pCurrent->m_nKind == kItemText)
        m_pCurrent->SetCaretFromPoint(x, y);
    else if (m_pCurrent->m_nKind == kItemCurvedText)
        m_pCurrent->SetCaretFromAngle(POINT{x, y});
}

void CStamper::DragText(int x, int y)
{
    if (!m_pCurrent)
        return;
    if (m_pCurrent->m_nKind == kItemText)
        m_pCurrent->SelectToPoint(x, y);
    else if (m_pCurrent->m_nKind == kItemCurvedText)
        m_pCurrent->SelectArcRange(m_ptAnchor, POINT{x, y});
}

namespace {

// Tab and Shift+Tab: the item after (before) the current one, round the list, alone selected; the
// head, added to the selection, when nothing is current.
BOOL SelectStep(CStamper& face, bool forward)
{
    OwnedList<CItem>& items = face.m_items;
    if (items.IsEmpty())
        return FALSE;
    CItem* item = items.GetHead();
    if (face.m_pCurrent) {
        CItem* next = forward ? items.Next(face.m_pCurrent) : items.Prev(face.m_pCurrent);
        item = next ? next : forward ? items.GetHead() : items.GetTail();
        face.SelectAll(FALSE);
    }
    face.m_pCurrent = item;
    item->m_bSelected = TRUE;
    return TRUE;
}

}  // namespace

BOOL CStamper::SelectNext() { return SelectStep(*this, true); }
BOOL CStamper::SelectPrevious() { return SelectStep(*this, false); }

void CStamper::FindFirstSelected()
{
    m_pCurrent = nullptr;
    for (CItem* item : m_items) {
        if (item->m_bSelected) {
            m_pCurrent = item;
            return;
        }
    }
}

BOOL CStamper::IsTextSelected() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const CItem* item) { return item->HasEditTarget(); });
}

void CStamper::AlignSelected(int type)
{
    const RECT ref = m_pCurrent ? m_pCurrent->m_rect : RECT {};
    for (CItem* item : m_items) {
        if (!item->m_bSelected || item == m_pCurrent)
            continue;
        RECT& r = item->m_rect;
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        switch (type) {
        case 1: r.left = ref.left; break;
        case 2: r.left = (ref.left + ref.right) / 2 - w / 2; break;
        case 3: r.left = ref.right - w; break;
        case 4: r.top = ref.top; break;
        case 5: r.top = (ref.top + ref.bottom) / 2 - h / 2; break;
        case 6: r.top = ref.bottom - h; break;
        default: continue;
        }
        r.right = r.left + w;
        r.bottom = r.top + h;
    }
}

namespace {

// Equal gaps between the selected items along one axis: lo and hi pick an item's left and right
// (or top and bottom). The outermost two stay.
void Distribute(const OwnedList<CItem>& items, LONG RECT::*lo, LONG RECT::*hi)
{
    std::vector<CItem*> v = SelectedItems(items);
    const std::size_t n = v.size();
    if (n < 3)
        return;
    int minLo = v[0]->m_rect.*lo, maxHi = v[0]->m_rect.*hi, sum = 0;
    for (const CItem* item : v) {
        minLo = std::min(minLo, int(item->m_rect.*lo));
        maxHi = std::max(maxHi, int(item->m_rect.*hi));
        sum += item->m_rect.*hi - item->m_rect.*lo;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t least = i;
        for (std::size_t j = i + 1; j < n; ++j)
            if (v[j]->m_rect.*lo < v[least]->m_rect.*lo)
                least = j;
        std::swap(v[i], v[least]);
    }
    const double gap = double(maxHi - minLo - sum) / double(n - 1);
    double at = v[0]->m_rect.*hi + gap;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        RECT& r = v[i]->m_rect;
        const int size = r.*hi - r.*lo;
        r.*lo = int(at);
        r.*hi = r.*lo + size;
        at = r.*hi + gap;
    }
}

}  // namespace

void CStamper::DistributeHorizontally() { Distribute(m_items, &RECT::left, &RECT::right); }
void CStamper::DistributeVertically() { Distribute(m_items, &RECT::top, &RECT::bottom); }

void CStamper::CenterEach(BOOL bH, BOOL bV)
{
    for (CItem* item : SelectedItems(m_items)) {
        RECT& r = item->m_rect;
        const int dx = bH ? (m_nWidth + r.left - r.right) / 2 - r.left : 0;
        const int dy = bV ? (m_nHeight + r.top - r.bottom) / 2 - r.top : 0;
        r.OffsetRect(dx, dy);
    }
}

void CStamper::CenterGroup(BOOL bH, BOOL bV)
{
    std::vector<CItem*> v = SelectedItems(m_items);
    if (v.empty())
        return;
    RECT box = v[0]->m_rect;
    for (const CItem* item : v) {
        box.left = std::min(box.left, item->m_rect.left);
        box.top = std::min(box.top, item->m_rect.top);
        box.right = std::max(box.right, item->m_rect.right);
        box.bottom = std::max(box.bottom, item->m_rect.bottom);
    }
    const int dx = bH ? (m_nWidth + box.left - box.right) / 2 - box.left : 0;
    const int dy = bV ? (m_nHeight + box.top - box.bottom) / 2 - box.top : 0;
    for (CItem* item : v)
        item->m_rect.OffsetRect(dx, dy);
}
