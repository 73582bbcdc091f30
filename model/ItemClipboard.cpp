// Copy, Cut and Paste of the face: selected text through the system clipboard, whole items through
// the application's item clipboard, which every open face shares.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "app/GlyphoryApp.h"
#include "model/Stamper.h"

namespace {

constexpr int kPasteStep = 100;  // 1 mm

// The current item when it is a text with selected characters: what Copy and Cut take as text.
CItem* TextSelection(const CStamper& face)
{
    CItem* item = face.m_pCurrent;
    return item && item->IsText() && item->GetSelectedCharCount() > 0 ? item : nullptr;
}

// The item clipboard emptied and refilled with a copy of every selected item, in list order.
void CopySelectedItems(const CStamper& face)
{
    CItemClipboard& clipboard = theApp.m_ClipboardItems;
    clipboard.RemoveAll();
    for (const CItem* item : face.m_items) {
        if (!item->m_bSelected)
            continue;
        auto copy = std::make_unique<CItem>();
        CopyItem(*item, *copy);
        clipboard.AddTail(std::move(copy));
    }
}

// A coordinate moved by the paste offset, held within the int range.
LONG Shifted(LONG v, int by) { return LONG(std::clamp<std::int64_t>(std::int64_t(v) + by, INT_MIN, INT_MAX)); }

}  // namespace

void CStamper::Copy()
{
    if (CItem* text = TextSelection(*this)) {
        text->CopyToClipboard();
        return;
    }
    CopySelectedItems(*this);
    m_nPasteOffset = kPasteStep;
}

void CStamper::Cut()
{
    if (CItem* text = TextSelection(*this)) {
        text->CopyToClipboard();
        text->DeleteSelectedChars();
        return;
    }
    // The paste offset stays, so that cut items can come back where they were.
    CopySelectedItems(*this);
    DeleteSelected();
}

void CStamper::Paste()
{
    if (m_pCurrent && m_pCurrent->IsText() && m_pCurrent->m_pCaret) {
        m_pCurrent->PasteText();
        return;
    }
    SelectAll(FALSE);
    for (const CItemClipboard::Entry& source : theApp.m_ClipboardItems) {
        auto* item = new CItem;
        m_items.AddTail(item);
        m_pCurrent = item;
        CopyItem(*source, *item);
        RECT& r = item->m_rect;
        const int d = m_nPasteOffset;
        r = RECT{Shifted(r.left, d), Shifted(r.top, d), Shifted(r.right, d), Shifted(r.bottom, d)};
    }
    m_nPasteOffset += kPasteStep;
}
