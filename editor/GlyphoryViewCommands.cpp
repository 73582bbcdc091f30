// The view's editing commands and their states: tools, text styles and alignment, Auto Size and
// Manual, grid, scale and zoom, item order, alignment, centring and distribution, fill, reversal
// and aspect lock, the border, undo and redo, and the key-only commands.
#include "editor/GlyphoryView.h"

#include <functional>

#include "app/CommandIds.h"
#include "app/TouchKeyboard.h"
#include "editor/BorderDlg.h"
#include "editor/MainFrame.h"
#include "model/GlyphoryDoc.h"
#include "model/MainFrameLink.h"
#include "output/ReserveDlg.h"
#include "platform/providers.h"

namespace {

bool IsKind(const CItem* item, int kind)
{
    return item && item->m_nKind == kind;
}

bool IsRectangleOrEllipse(const CItem* item)
{
    return IsKind(item, kItemRectangle) || IsKind(item, kItemEllipse);
}

bool IsFreeText(const CItem* item)
{
    return IsKind(item, kItemText) && item->m_nLayout == 0;
}

constexpr int kDotFill = 10;  // CItem::m_nArcDir of a rectangle or ellipse filled with dots

// The face as its file holds it.
QByteArray FaceBytes(CStamper& face)
{
    CArchive ar;
    face.Serialize(ar);
    return ar.Bytes();
}

// Runs change on the document's face; the document is modified when the file would change. A
// change that takes no undo step itself gets one of its own then, so that Undo takes back this
// change alone and never an earlier edit with it.
void ChangeFace(CGlyphoryDoc& doc, const std::function<void(CStamper&)>& change, bool ownStep = false)
{
    CStamper& face = *doc.m_pStamper;
    const QByteArray before = FaceBytes(face);
    std::unique_ptr<CStamper> snapshot = ownStep ? doc.TakeSnapshot() : nullptr;
    change(face);
    if (FaceBytes(face) == before)
        return;
    if (snapshot)
        doc.SaveUndoState(std::move(snapshot), 0);
    doc.SetModifiedFlag();
}

struct ToolCommand {
    UINT id;
    int mode;
};
constexpr ToolCommand kTools[] = {
    {ID_TOOL_TEXT, kModeTypeTool},         {ID_TOOL_CURVED_TEXT, kModeCurveTool},
    {ID_TOOL_LINE, kModeLineTool},         {ID_TOOL_RECTANGLE, kModeRectangleTool},
    {ID_TOOL_ELLIPSE, kModeEllipseTool},
};

// Alignment of new text and of the edited paragraphs.
constexpr UINT kTextAlignments[] = {ID_ALIGN_LEFT, ID_ALIGN_CENTER, ID_ALIGN_RIGHT, ID_ALIGN_JUSTIFY};
// Alignment of the selection to the current item, types 1 to 6.
constexpr UINT kSelectionAlignments[] = {ID_HALIGN_LEFT, ID_HALIGN_CENTER, ID_HALIGN_RIGHT,
                                         ID_VALIGN_TOP,  ID_VALIGN_CENTER, ID_VALIGN_BOTTOM};

template <std::size_t N>
int IndexIn(const UINT (&ids)[N], UINT id)
{
    for (std::size_t i = 0; i < N; ++i)
        if (ids[i] == id)
            return int(i);
    return -1;
}

struct CharStyle {
    UINT id;
    BOOL CChar::*flag;
    int CGlyphoryView::*viewDefault;
    void (CItem::*toggle)();
};
constexpr CharStyle kStyles[] = {
    {ID_BOLD, &CChar::m_bBold, &CGlyphoryView::m_bDefaultBold, &CItem::ToggleBold},
    {ID_ITALIC, &CChar::m_bItalic, &CGlyphoryView::m_bDefaultItalic, &CItem::ToggleItalic},
    {ID_UNDERLINE, &CChar::m_bUnderline, &CGlyphoryView::m_bDefaultUnderline, &CItem::ToggleUnderline},
};

const CharStyle* StyleOf(UINT id)
{
    for (const CharStyle& s : kStyles)
        if (s.id == id)
            return &s;
    return nullptr;
}

// The character whose style the button shows: the first selected visible one, or for an item
// selected as a whole its first character; null while the caret decides.
const CChar* StyleSource(const CItem& item)
{
    const CChar* c = item.GetSelectedCharCount() > 0 ? item.GetFirstSelectedChar() : nullptr;
    if (!c && !item.m_pCaret)
        c = item.GetFirstChar();
    return c;
}

void AutoSize(CGlyphoryDoc& doc, CStamper& face, int& autoSizeDefault)
{
    CItem* item = face.m_pCurrent;
    if (!item || !item->IsText()) {
        autoSizeDefault = 1;
        return;
    }
    if (item->m_nKind != kItemText)
        return;
    MainFrame().ClearToolbarItem();
    doc.SaveUndoState(0);
    if (item->m_nLayout != 0 && item->m_bAutoSize)
        return;
    item->m_bAutoSize = TRUE;
    item->SelectAllChars(FALSE);
    item->m_bSelected = TRUE;
    item->FitBottomToText();
    item->m_bDirty = TRUE;
}

void ManualSize(CGlyphoryDoc& doc, CStamper& face, int& autoSizeDefault)
{
    CItem* item = face.m_pCurrent;
    if (!IsKind(item, kItemText)) {
        autoSizeDefault = 0;
        return;
    }
    MainFrame().ClearToolbarItem();
    doc.SaveUndoState(0);
    if (item->m_nLayout != 0 && !item->m_bAutoSize)
        return;
    item->m_bAutoSize = FALSE;
    if (item->GetSelectedCharCount() == 0) {
        item->SelectAllChars(FALSE);
        item->m_bSelected = TRUE;
    }
    item->FitBottomToText();
    item->m_bDirty = TRUE;
}

void FillWithDots(CStamper& face)
{
    CItem* item = face.m_pCurrent;
    if (!IsRectangleOrEllipse(item))
        return;
    item->m_nArcDir = item->m_nArcDir == kDotFill ? 1 : kDotFill;
    item->m_nMode = 0;
}

void Reversal(CGlyphoryDoc& doc, CStamper& face)
{
    doc.SaveUndoState(0);
    for (CItem* item : face.m_items) {
        if (!item->m_bSelected)
            continue;
        if (item->IsShape() && item->m_nArcDir != kDotFill)
            item->m_nMode = item->m_nMode ? 0 : 1;
        else if (item->IsText())
            item->m_bFill = item->m_bFill ? FALSE : TRUE;
    }
}

// The current item drawn last (on top) or first.
void Reorder(CStamper& face, bool toFront)
{
    std::unique_ptr<CItem> item = face.m_items.Detach(face.m_pCurrent);
    if (!item)
        return;
    if (toFront)
        face.m_items.AddTail(item.release());
    else
        face.m_items.AddHead(item.release());
}

// Every selected item that applies gets flag inverted.
template <class Flag>
void InvertOnSelected(CStamper& face, Flag CItem::*flag, bool (*applies)(const CItem*))
{
    for (CItem* item : face.m_items)
        if (item->m_bSelected && applies(item))
            item->*flag = item->*flag ? 0 : 1;
}

}  // namespace

BOOL CGlyphoryView::OnEditCommand(UINT id)
{
    CStamper* face = GetFace();
    if (!face)
        return FALSE;

    // Commands of the view alone.
    switch (id) {
    case ID_ZOOM_IN: OnZoomIn(); return TRUE;
    case ID_ZOOM_OUT: OnZoomOut(); return TRUE;
    case ID_SHOW_GRID:
        m_bShowGrid = m_bShowGrid ? 0 : 1;
        Invalidate();
        return TRUE;
    case ID_SCALE:
        m_bShowScale = m_bShowScale ? 0 : 1;
        Invalidate();
        return TRUE;
    case ID_TOOL_SELECT:
        // Text editing ends; the text stays selected as a whole.
        m_nMode = kModeSelect;
        if (CItem* item = face->m_pCurrent; item && item->IsText()) {
            item->SelectAllChars(FALSE);
            item->m_bSelected = TRUE;
        }
        Invalidate();
        return TRUE;
    case ID_TOUCH_KEYBOARD: StartTouchKeyboard(); return TRUE;
    case ID_THERMAL_PRINT: OnThermalPrint(); return TRUE;
    case ID_RESERVE: OnReserve(); return TRUE;
    case ID_EDIT_UNDO: OnEditUndo(); return TRUE;
    case ID_EDIT_REDO: OnEditRedo(); return TRUE;
    default: break;
    }
    for (const ToolCommand& tool : kTools) {
        if (tool.id != id)
            continue;
        // The next press cannot hit a selection handle.
        if (id == ID_TOOL_TEXT)
            face->SelectAll(FALSE);
        m_nMode = tool.mode;
        Invalidate();
        return TRUE;
    }

    // Commands that change the face. Those that take no undo step before they run get one of
    // their own when they change something.
    CGlyphoryDoc& doc = *m_pDocument;
    std::function<void(CStamper&)> change;
    bool ownStep = true;
    if (const CharStyle* style = StyleOf(id)) {
        change = [this, style](CStamper& f) {
            for (CItem* item : f.m_items)
                if (item->IsText())
                    (item->*style->toggle)();
            this->*style->viewDefault = this->*style->viewDefault ? 0 : 1;
        };
    } else if (const int align = IndexIn(kTextAlignments, id); align >= 0) {
        change = [align](CStamper& f) { f.SetAlignment(align + 1); };
    } else if (const int type = IndexIn(kSelectionAlignments, id); type >= 0) {
        ownStep = false;
        change = [&doc, type](CStamper& f) {
            doc.SaveUndoState(0);
            f.AlignSelected(type + 1);
        };
    } else {
        switch (id) {
        case ID_AUTO_SIZE:
            ownStep = false;
            change = [&](CStamper& f) { AutoSize(doc, f, m_bAutoSizeDefault); };
            break;
        case ID_MANUAL_SIZE:
            ownStep = false;
            change = [&](CStamper& f) { ManualSize(doc, f, m_bAutoSizeDefault); };
            break;
        case ID_RIGHT_TO_LEFT:
            change = [](CStamper& f) {
                f.ToggleRightToLeft();
                f.SetAlignment(3);
            };
            break;
        case ID_LIGATURE:
            change = [](CStamper& f) {
                f.ToggleLigature();
                f.SetAlignment(1);
            };
            break;
        case ID_BORDER: OnBorder(); return TRUE;
        case ID_FILL: change = [](CStamper& f) { InvertOnSelected(f, &CItem::m_bFill, IsRectangleOrEllipse); }; break;
        case ID_FILL_DOTS: change = FillWithDots; break;
        case ID_FIX_ASPECT:
            change = [](CStamper& f) { InvertOnSelected(f, &CItem::m_bFixAspect, [](const CItem*) { return true; }); };
            break;
        case ID_REVERSAL:
            ownStep = false;
            change = [&doc](CStamper& f) { Reversal(doc, f); };
            break;
        case ID_BRING_TO_FRONT: change = [](CStamper& f) { Reorder(f, true); }; break;
        case ID_SEND_TO_BACK: change = [](CStamper& f) { Reorder(f, false); }; break;
        case ID_PLACE_CENTER:
        case ID_PLACE_HCENTER:
        case ID_PLACE_VCENTER:
            ownStep = false;
            change = [&doc, id](CStamper& f) {
                const BOOL h = id != ID_PLACE_VCENTER, v = id != ID_PLACE_HCENTER;
                doc.SaveUndoState(0);
                // With Ctrl the selection moves as one group.
                if (IsKeyDown(VK_CONTROL))
                    f.CenterGroup(h, v);
                else
                    f.CenterEach(h, v);
            };
            break;
        case ID_DISTRIBUTE_HORIZONTAL:
        case ID_DISTRIBUTE_VERTICAL:
            ownStep = false;
            change = [&doc, id](CStamper& f) {
                doc.SaveUndoState(0);
                if (id == ID_DISTRIBUTE_HORIZONTAL)
                    f.DistributeHorizontally();
                else
                    f.DistributeVertically();
            };
            break;
        case ID_FIT_DESIGN_AREA:
            // From the image's menu or by key alike: its own undo step when the image changes.
            change = [](CStamper& f) {
                if (IsKind(f.m_pCurrent, kItemImage))
                    f.FitImage();
            };
            break;
        default: return FALSE;
        }
    }
    ChangeFace(doc, change, ownStep);
    Invalidate();
    return TRUE;
}

BOOL CGlyphoryView::OnUpdateEditCommand(CCmdUI& ui)
{
    const CStamper* face = GetFace();
    if (!face)
        return FALSE;
    const CItem* item = face->m_pCurrent;
    const UINT id = ui.m_nID;
    const bool curved = IsKind(item, kItemCurvedText);
    const bool autoSize = item && item->IsText() ? item->m_bAutoSize != 0 : m_bAutoSizeDefault != 0;

    for (const ToolCommand& tool : kTools)
        if (tool.id == id) {
            ui.SetCheck(m_nMode == tool.mode);
            return TRUE;
        }
    if (const CharStyle* style = StyleOf(id)) {
        int check = 0;
        if (item && item->IsText()) {
            const CChar* c = StyleSource(*item);
            check = c ? c->*style->flag : this->*style->viewDefault;
        }
        ui.SetCheck(check ? 1 : 0);
        return TRUE;
    }
    if (const int align = IndexIn(kTextAlignments, id); align >= 0) {
        ui.Enable(id == ID_ALIGN_JUSTIFY ? !IsFreeText(item) : !curved);
        ui.SetCheck(face->m_nAlign == align + 1);
        return TRUE;
    }
    const int selected = face->GetSelectedCount();
    if (IndexIn(kSelectionAlignments, id) >= 0) {
        ui.Enable(selected > 1);
        return TRUE;
    }

    switch (id) {
    case ID_TOOL_SELECT: ui.SetCheck(m_nMode >= kModeSelect && m_nMode < kModeTypeTool); return TRUE;
    case ID_AUTO_SIZE:
    case ID_MANUAL_SIZE:
        ui.Enable(!IsFreeText(item));
        ui.SetCheck((id == ID_AUTO_SIZE) == autoSize);
        return TRUE;
    // The size and leading edits and spins sit in slots: only their label buttons show the state.
    case ID_LABEL_FONT_SIZE:
    case ID_EDIT_FONT_SIZE:
    case ID_SPIN_FONT_SIZE: ui.Enable(!autoSize); return TRUE;
    case ID_LABEL_LEADING:
    case ID_EDIT_LEADING:
    case ID_SPIN_LEADING: ui.Enable(!curved && !autoSize); return TRUE;
    case ID_RIGHT_TO_LEFT:
    case ID_LIGATURE:
        ui.Enable(IsKind(item, kItemText));
        ui.SetCheck(IsKind(item, kItemText) && item->m_nMode == (id == ID_RIGHT_TO_LEFT ? 1 : 2));
        return TRUE;
    case ID_SHOW_GRID: ui.SetCheck(m_bShowGrid ? 1 : 0); return TRUE;
    case ID_FILL:
        ui.Enable(IsRectangleOrEllipse(item));
        ui.SetCheck(IsRectangleOrEllipse(item) && item->m_bFill);
        return TRUE;
    case ID_FILL_DOTS:
        ui.Enable(IsRectangleOrEllipse(item) && item->m_bFill);
        ui.SetCheck(IsRectangleOrEllipse(item) && item->m_nArcDir == kDotFill);
        return TRUE;
    case ID_FIX_ASPECT:
        ui.Enable(item != nullptr);
        ui.SetCheck(item && item->m_bFixAspect);
        return TRUE;
    case ID_REVERSAL:
        ui.Enable(item && !IsKind(item, kItemImage));
        ui.SetCheck(item && (item->IsText() ? item->m_bFill != 0 : item->IsShape() && item->m_nMode != 0));
        return TRUE;
    case ID_BRING_TO_FRONT:
    case ID_SEND_TO_BACK: ui.Enable(selected == 1); return TRUE;
    case ID_PLACE_CENTER:
    case ID_PLACE_HCENTER:
    case ID_PLACE_VCENTER: ui.Enable(selected >= 1); return TRUE;
    case ID_DISTRIBUTE_HORIZONTAL:
    case ID_DISTRIBUTE_VERTICAL: ui.Enable(selected > 2); return TRUE;
    case ID_EDIT_UNDO: ui.Enable(m_pDocument->CanUndo()); return TRUE;
    case ID_EDIT_REDO: ui.Enable(m_pDocument->CanRedo()); return TRUE;
    case ID_ZOOM_IN:
    case ID_ZOOM_OUT:
    case ID_SCALE:
    case ID_BORDER:
    case ID_FIT_DESIGN_AREA:
    case ID_TOUCH_KEYBOARD:
    case ID_THERMAL_PRINT:
    case ID_RESERVE: return TRUE;
    default: return FALSE;
    }
}

void CGlyphoryView::OnEditUndo()
{
    StepHistory(false);
}

void CGlyphoryView::OnEditRedo()
{
    StepHistory(true);
}

void CGlyphoryView::StepHistory(bool redo)
{
    CGlyphoryDoc* doc = m_pDocument;
    if (!doc)
        return;
    // A drag under way ends here: the items it moves or makes are replaced, and its release must
    // not act on the restored ones (a tool's release removes its current item when small).
    if (m_bCaptured) {
        ReleaseCapture();
        m_rcRubberBand = RECT {0, 0, 0, 0};
        if (IsCreating())
            m_nMode = m_nCreateTool;  // the tool stays for the next item
        else if (m_nMode >= kModeMove && m_nMode < kModeTypeTool)
            m_nMode = kModeSelect;
        m_nCreateTool = -1;
    }
    ChangeFace(*doc, [doc, redo](CStamper&) { redo ? doc->Redo() : doc->Undo(); });
    // The restored items are new: the bars refill from them at the next paint, also when the view
    // has not the focus; with no current item the position bar shows nothing.
    MainFrame().ClearToolbarItem();
    if (!doc->m_pStamper->m_pCurrent)
        MainFrame().UpdatePositionToolbar(nullptr);
    m_bRefreshBars = 1;
    Invalidate();
}

void CGlyphoryView::OnThermalPrint()
{
    if (!m_pDocument)
        return;
    m_thermalPrint.OnThermalPrint(*m_pDocument);
}

void CGlyphoryView::OnReserve()
{
    CMainFrame* frame = GetMainFrame();
    auto* reserve = frame ? dynamic_cast<CReserveDlg*>(frame->m_pReserveDlg.get()) : nullptr;
    if (reserve && m_pDocument)
        ::OnReserve(*reserve, *m_pDocument);
}

void CGlyphoryView::OnBorder()
{
    if (!m_pDocument)
        return;
    // Undo does not take the border back, but its step keeps Undo from taking back an earlier
    // edit in its place.
    ChangeFace(*m_pDocument, [this](CStamper& face) { EditFaceBorder(this, face); }, true);
    Invalidate();
}
