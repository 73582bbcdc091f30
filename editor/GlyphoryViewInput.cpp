// The view's mouse, keyboard and typing: the editing mode decides what a press does; moves and
// handle drags work from copies taken at the press; the view's own keys come before the main
// frame's accelerators; typed characters take the toolbar values; dropped pictures become images.
#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "editor/GlyphoryView.h"
#include "editor/MainFrame.h"
#include "model/GlyphoryDoc.h"
#include "model/MainFrameLink.h"
#include "platform/providers.h"

namespace {

constexpr int kTolerancePixels = 5;     // pixels of hit tolerance
constexpr int kSnapDistance = 25;      // 0.25 mm: a coordinate this near the edge becomes 0
constexpr int kPointerOffset = 100;    // 1 mm: the pointer's place after a Type Tool press
constexpr int kSmallestItem = 50;      // 0.5 mm: new items smaller than this are removed
constexpr double kSmallestSize = 1.0;  // the setters' lower limit of sizes, leading and scales

// The keyboard state as the message being handled saw it: GetKeyState answers from its
// modifiers while the handler runs.
class MessageKeys : public KeyState {
public:
    explicit MessageKeys(Qt::KeyboardModifiers modifiers) : m_modifiers(modifiers), m_previous(SetKeyState(this)) {}
    ~MessageKeys() override { SetKeyState(m_previous); }
    short GetKeyState(int virtualKey) override
    {
        const bool down = (virtualKey == VK_SHIFT && (m_modifiers & Qt::ShiftModifier)) ||
                          (virtualKey == VK_CONTROL && (m_modifiers & Qt::ControlModifier)) ||
                          (virtualKey == VK_MENU && (m_modifiers & Qt::AltModifier));
        return down ? short(-128) : short(0);
    }

private:
    Qt::KeyboardModifiers m_modifiers;
    KeyState* m_previous;
};

UINT MouseFlags(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? UINT(MK_SHIFT) : 0u) | (modifiers & Qt::ControlModifier ? UINT(MK_CONTROL) : 0u);
}

// Within 0.25 mm of the face's left or top edge a coordinate lands on it.
int SnapToEdge(int v)
{
    return std::abs(v) < kSnapDistance ? 0 : v;
}

bool IsPictureDrop(const QString& name)
{
    if (name.size() < 4)
        return false;
    const QString last = name.right(4).toLower();
    return last == QLatin1String(".tif") || last == QLatin1String(".bmp") || last == QLatin1String(".jpg") ||
           last == QLatin1String("jpeg");
}

}  // namespace

void CGlyphoryView::SnapToEdges(int& x, int& y)
{
    x = SnapToEdge(x);
    y = SnapToEdge(y);
}

int CGlyphoryView::HitTolerance() const
{
    return DeviceToLogical(SIZE {kTolerancePixels, kTolerancePixels}).cx;
}

// --- mouse -------------------------------------------------------------------------------------

void CGlyphoryView::mousePressEvent(QMouseEvent* event)
{
    const MessageKeys keys(event->modifiers());
    const QPoint p = event->position().toPoint();
    const POINT point {p.x(), p.y()};
    switch (event->button()) {
    case Qt::LeftButton: OnLButtonDown(MouseFlags(event->modifiers()), point); break;
    case Qt::RightButton: OnRButtonDown(point); break;
    default: QAbstractScrollArea::mousePressEvent(event); return;
    }
    event->accept();
}

void CGlyphoryView::mouseMoveEvent(QMouseEvent* event)
{
    const MessageKeys keys(event->modifiers());
    const QPoint p = event->position().toPoint();
    OnMouseMove(MouseFlags(event->modifiers()), POINT {p.x(), p.y()});
    event->accept();
}

void CGlyphoryView::mouseReleaseEvent(QMouseEvent* event)
{
    const MessageKeys keys(event->modifiers());
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        OnLButtonUp(MouseFlags(event->modifiers()), POINT {p.x(), p.y()});
    }
    event->accept();
}

void CGlyphoryView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The view has no double-click handling: the second press of a double click does nothing.
    event->accept();
}

void CGlyphoryView::OnLButtonDown(UINT flags, POINT client)
{
    CGlyphoryDoc* doc = GetDocument();
    CStamper* face = GetFace();
    if (!doc || !face)
        return;
    const POINT pt = ClientToLogical(client);
    int x = pt.x, y = pt.y;
    const int tol = HitTolerance();
    const bool ctrlOrShift = IsKeyDown(VK_CONTROL) || IsKeyDown(VK_SHIFT);
    bool drag = false;
    // A press into a text: the text becomes current with its caret at the point, and a drag from
    // here selects characters.
    const auto pressText = [&] {
        if (!face->HitTestText(x, y))
            return;
        face->ClickText(x, y);
        SetCapture();
        face->m_ptAnchor = POINT {x, y};
        if (CItem* current = face->m_pCurrent)
            current->m_pAnchor = current->m_pCaret;
    };

    switch (m_nMode) {
    case kModeSelect: {
        const int code = face->HitTestHandles(x, y, tol);
        m_nMode = code;
        if (code == kModeTextEdit) {
            // The body of the one selected text, pressed before a move over it switched to text
            // editing (the second click of a click-click): the press places the caret.
            pressText();
        } else if (ctrlOrShift && code == kModeMove) {
            if (face->ClickSelect(flags, x, y, tol))
                drag = true;
        } else if (code > 0) {
            CItem* current = face->m_pCurrent;
            if (code == kModeMove && face->GetSelectedCount() == 0 && current && current->IsText()) {
                // The frame band of the edited text: the text becomes selected as a whole.
                current->SelectAllChars(FALSE);
                current->m_bSelected = TRUE;
            }
            doc->SaveUndoState(0);
            drag = true;
        } else if (!face->ClickSelect(flags, x, y, tol)) {
            SetCapture();
            m_rcRubberBand = RECT {x, y, x, y};
        }
        break;
    }
    case kModeTextEdit: pressText(); break;
    case kModeTypeTool:
        doc->SaveUndoState(0);
        SnapToEdges(x, y);
        face->AddText(x, y, m_bAutoSizeDefault);
        MovePointerTo(POINT {x + kPointerOffset, y + kPointerOffset});
        m_nCreateTool = kModeTypeTool;
        drag = true;
        break;
    case kModeCurveTool:
        doc->SaveUndoState(0);
        face->AddCurvedText(x, y);
        m_nMode = 18;
        MovePointerTo(POINT {x + kPointerOffset, y + kPointerOffset});
        m_nCreateTool = kModeCurveTool;
        drag = true;
        break;
    case kModeLineTool:
        doc->SaveUndoState(0);
        SnapToEdges(x, y);
        face->AddShape(x, y, kItemLine);
        m_nMode = 20;
        m_nCreateTool = kModeLineTool;
        drag = true;
        break;
    case kModeRectangleTool:
        doc->SaveUndoState(0);
        SnapToEdges(x, y);
        face->AddShape(x, y, kItemRectangle);
        m_nCreateTool = kModeRectangleTool;
        m_nMode = 18;
        drag = true;
        break;
    case kModeEllipseTool:
        doc->SaveUndoState(0);
        face->AddShape(x, y, kItemEllipse);
        m_nCreateTool = kModeEllipseTool;
        m_nMode = 18;
        drag = true;
        break;
    default: break;
    }

    if (drag)
        StartDrag(x, y);
    SetToolCursor(m_nMode);
    if (m_nMode != kModeTypeTool)
        Invalidate();
}

void CGlyphoryView::StartDrag(int x, int y)
{
    CStamper* face = GetFace();
    SetCapture();
    face->m_ptAnchor = POINT {x, y};
    for (CItem* item : face->m_items) {
        if (!item->m_bSelected)
            continue;
        item->m_pDragOrigin = std::make_unique<CItem>();
        CopyItem(*item, *item->m_pDragOrigin);
    }
}

void CGlyphoryView::MovePointerTo(POINT facePoint)
{
    // Where the platform does not let a program move the pointer, it stays where it is.
    const POINT client = LogicalToClient(facePoint);
    QCursor::setPos(viewport()->mapToGlobal(QPoint(client.x, client.y)));
}

void CGlyphoryView::OnMouseMove(UINT flags, POINT client)
{
    CStamper* face = GetFace();
    if (!face)
        return;
    const POINT pt = ClientToLogical(client);
    const int x = pt.x, y = pt.y;
    const int tol = HitTolerance();
    const int mode = m_nMode;

    switch (m_nMode) {
    case kModeSelect:
        if (m_bCaptured) {
            m_rcRubberBand.right = x;
            m_rcRubberBand.bottom = y;
            face->SelectInRect(m_rcRubberBand);
            Invalidate();
            SetToolCursor(m_nMode);
        } else {
            const int code = face->HitTestHandles(x, y, tol);
            if (code == kModeTextEdit)
                m_nMode = kModeTextEdit;
            SetToolCursor(code);
        }
        return;
    case kModeTextEdit:
        if (m_bCaptured) {
            face->DragText(x, y);
            Invalidate();
            SetToolCursor(kModeTextEdit);
        } else {
            const int code = face->HitTestHandles(x, y, tol);
            if (code != kModeTextEdit)
                m_nMode = kModeSelect;
            SetToolCursor(code);
        }
        return;
    case kModeMove:
        if (m_bCaptured) {
            face->MoveSelected(x, y);
            // A move started with Ctrl or Shift took no undo step: the change is marked here.
            GetDocument()->SetModifiedFlag(TRUE);
            Invalidate();
        }
        SetToolCursor(kModeMove);
        return;
    case kModeTypeTool:
        if (m_bCaptured)
            m_nMode = 18;  // the new text box grows from its bottom-right corner
        SetToolCursor(kModeTypeTool);
        return;
    default: break;
    }

    if (m_nMode >= 11 && m_nMode <= 24) {
        if (m_bCaptured) {
            CItem* current = face->m_pCurrent;
            if (current)
                current->m_bDirty = FALSE;  // the layout does not refit the box while it is dragged
            // A new item follows the mouse in any direction from its press point.
            m_nMode = face->DragHandle(flags, m_nMode, x, y, IsCreating());
            current = face->m_pCurrent;
            if (current && current->m_nKind == kItemText && current->m_nLayout == 0)
                MainFrame().UpdateTextToolbar(current);
            Invalidate();
        }
        SetToolCursor(mode);
        return;
    }
    SetToolCursor(m_nMode);
}

void CGlyphoryView::OnLButtonUp(UINT, POINT)
{
    if (!m_bCaptured)
        return;
    ReleaseCapture();
    m_rcRubberBand = RECT {0, 0, 0, 0};
    CStamper* face = GetFace();
    if (!face)
        return;

    CItem* current = face->m_pCurrent;
    if (IsCreating() && current) {
        const long long width = std::llabs((long long)current->m_rect.right - current->m_rect.left);
        const long long height = std::llabs((long long)current->m_rect.bottom - current->m_rect.top);
        const bool tooSmall = current->m_nKind == kItemLine ? width < kSmallestItem && height < kSmallestItem
                                                             : width < kSmallestItem || height < kSmallestItem;
        if (tooSmall) {
            RemoveItem(current);
            m_nMode = m_nCreateTool;  // the tool stays active
            m_nCreateTool = -1;
            Invalidate();
            return;
        }
    }
    if (current && (m_nCreateTool == kModeTypeTool || m_nCreateTool == kModeCurveTool)) {
        current->m_bSelected = FALSE;
        m_nMode = kModeTextEdit;
    }
    if (current && current->m_nKind == kItemText)
        current->m_bDirty = TRUE;  // the boxed layout fits the box to the text at the next paint
    if (m_nMode != kModeTextEdit)
        m_nMode = kModeSelect;
    m_nCreateTool = -1;
    Invalidate();
}

void CGlyphoryView::OnRButtonDown(POINT client)
{
    CGlyphoryDoc* doc = GetDocument();
    CStamper* face = GetFace();
    CMainFrame* frame = GetMainFrame();
    if (!doc || !face || !face->m_pCurrent || face->m_pCurrent->m_nKind != kItemImage || !frame)
        return;
    // Menu 222 where the view was clicked; its command goes along the command route and takes its
    // undo step there, so that a menu closed unused leaves the history as it was.
    QMenu* menu = frame->LoadContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(viewport()->mapToGlobal(QPoint(client.x, client.y)));
}

// --- keys --------------------------------------------------------------------------------------

bool CGlyphoryView::IsViewKey(const QKeyEvent* event) const
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return false;  // system keys are not the view's
    const bool ctrl = mods & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Escape: return true;
    case Qt::Key_Backspace: {
        const CStamper* face = GetFace();
        return face && face->m_pCurrent && !face->m_pCurrent->m_pCaret;
    }
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_X:
    case Qt::Key_V:
    case Qt::Key_Z: return ctrl;
    default: return false;
    }
}

bool CGlyphoryView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The view's own keys come before the main frame's accelerators.
        if (IsViewKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        // Tab and Shift+Tab go through the face's items, not through the window's controls.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void CGlyphoryView::keyPressEvent(QKeyEvent* event)
{
    const MessageKeys keys(event->modifiers());
    if (PreTranslateKey(event)) {
        event->accept();
        return;
    }
    // Passed on: what the key types. As on Windows, no character comes with Ctrl, Alt or Meta held:
    // Alt with a letter is the menu bar's, Ctrl with a digit or a sign types nothing. AltGr is none
    // of these to Qt on X11 and types, as Shift and the keypad do.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    QString text = event->text();
    if (text.isEmpty() && event->key() == Qt::Key_Backspace)
        text = QString(QChar(8));
    if (text.isEmpty() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        text = QString(QChar(13));
    if (text.isEmpty()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    for (QChar ch : text)
        OnChar(ch.unicode());
    event->accept();
}

bool CGlyphoryView::PreTranslateKey(QKeyEvent* event)
{
    CGlyphoryDoc* doc = GetDocument();
    CStamper* face = GetFace();
    if (!doc || !face)
        return false;
    const bool shift = event->modifiers() & Qt::ShiftModifier;

    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const BOOL moved = shift || event->key() == Qt::Key_Backtab ? face->SelectPrevious() : face->SelectNext();
        if (moved)
            Invalidate();
        return true;
    }
    if (!IsViewKey(event))
        return false;

    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        doc->DeleteSelection();
        Invalidate();
        return true;
    case Qt::Key_Left: doc->MoveSelection(-10, 0); break;
    case Qt::Key_Right: doc->MoveSelection(10, 0); break;
    case Qt::Key_Up: doc->MoveSelection(0, -10); break;
    case Qt::Key_Down: doc->MoveSelection(0, 10); break;
    case Qt::Key_Escape: {
        CItem* current = face->m_pCurrent;
        if (current && current->IsText() && current->m_pCaret) {
            current->SelectAllChars(FALSE);
            current->m_bSelected = TRUE;
            Invalidate();
        }
        return true;
    }
    case Qt::Key_A: face->SelectAll(TRUE); break;
    case Qt::Key_C: face->Copy(); return true;
    case Qt::Key_X:
        doc->SaveUndoState(0);
        face->Cut();
        break;
    case Qt::Key_V:
        doc->SaveUndoState(0);
        face->Paste();
        break;
    case Qt::Key_Z:
        // As the Undo and Redo commands: the bars refill, the document is marked changed.
        if (shift)
            OnEditRedo();
        else
            OnEditUndo();
        return true;
    default: return false;
    }
    Invalidate();
    return true;
}

// --- typing ------------------------------------------------------------------------------------

void CGlyphoryView::OnChar(UINT ch)
{
    CGlyphoryDoc* doc = GetDocument();
    CStamper* face = GetFace();
    CItem* item = face ? face->m_pCurrent : nullptr;
    if (!doc || !item || !item->IsText() || !item->m_pCaret)
        return;
    if (ch == 8) {
        doc->SaveUndoState(0);
        item->DeleteChars(TRUE);
        Invalidate();
        return;
    }
    if (ch < 32 && ch != 13)
        return;
    if (ch == 13 && item->m_nKind == kItemCurvedText)
        return;

    doc->SaveUndoState(0);  // every typed character is an undo step of its own
    if (item->GetSelectedCharCount() > 0)
        item->DeleteSelectedChars();  // typing replaces the selection
    if (!item->m_pCaret)
        return;

    CMainFrameLink& bars = MainFrame();
    auto typed = std::make_unique<CChar>();
    typed->m_nCode = WORD(ch);
    typed->m_strFace = bars.GetFontNameValue();
    typed->m_dSize = std::max(bars.GetFontSizeValue(), kSmallestSize);
    // Curved text has no lines: its leading is kept as read, as its start marker's 0.
    typed->m_dLeading = item->m_nKind == kItemCurvedText ? bars.GetLeadingValue()
                                                         : std::max(bars.GetLeadingValue(), kSmallestSize);
    typed->m_dCharGap = bars.GetCharGapValue();
    typed->m_dWidthScale = std::max(bars.GetHorizontalScaleValue(), kSmallestSize);
    typed->m_dHeightScale = std::max(bars.GetVerticalScaleValue(), kSmallestSize);
    typed->m_nAlign = face->m_nAlign;
    typed->m_bItalic = m_bDefaultItalic;
    typed->m_bBold = m_bDefaultBold;
    typed->m_bUnderline = m_bDefaultUnderline;
    CChar* added = typed.release();
    item->m_chars.InsertAfter(item->m_pCaret, added);
    item->m_pCaret = added;
    item->m_bDirty = TRUE;
    Invalidate();
}

// --- dropped files -----------------------------------------------------------------------------

void CGlyphoryView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // A paint with the focus shows this document in the main frame's bars and model list.
    Invalidate();
}

void CGlyphoryView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CGlyphoryView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CGlyphoryView::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    OnDropFiles(paths);
    event->acceptProposedAction();
}

void CGlyphoryView::OnDropFiles(const QStringList& paths)
{
    CGlyphoryDoc* doc = GetDocument();
    CStamper* face = GetFace();
    if (!doc || !face)
        return;
    // One undo step undoes the whole drop; a picture that cannot be read is said so and adds none.
    std::unique_ptr<CStamper> before;
    bool imported = false;
    for (const QString& path : paths) {
        if (!IsPictureDrop(path))
            continue;
        if (!before)
            before = doc->TakeSnapshot();
        imported = face->ImportImageFile(path, TRUE) || imported;
    }
    if (imported)
        doc->SaveUndoState(std::move(before), 0);
    Invalidate();
}
