// Editing inside a text or curved-text item: the caret, the character selection, deletion, the
// system clipboard and the attribute setters.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/AppState.h"
#include "model/Item.h"
#include "model/MainFrameLink.h"

namespace {

bool IsLineEnd(const CChar* c) { return c->m_nCode == 13; }
bool IsMarker(const CChar* c) { return c->m_nCode == 0 || c->m_nCode == 13; }

double Stepped(double current, double value, double delta, double minimum)
{
    return std::max(delta == 0 ? value : current + delta, minimum);
}

// The characters split into lines: the start marker, every line end and every soft break begins
// a line and belongs to it.
std::vector<std::vector<CChar*>> Lines(const OwnedList<CChar>& chars)
{
    std::vector<std::vector<CChar*>> lines;
    for (CChar* c : chars) {
        if (lines.empty() || IsLineEnd(c) || c->m_bSoftBreak)
            lines.emplace_back();
        lines.back().push_back(c);
    }
    return lines;
}

}  // namespace

int CItem::GetSelectedCharCount() const
{
    return int(std::count_if(m_chars.begin(), m_chars.end(), [](const CChar* c) { return c->m_bSelected; }));
}

CChar* CItem::GetFirstChar() const
{
    return m_chars.GetCount() > 1 ? m_chars.At(1) : m_chars.GetHead();
}

CChar* CItem::GetFirstSelectedChar() const
{
    for (CChar* c : m_chars)
        if (c->m_bSelected && !IsMarker(c))
            return c;
    return nullptr;
}

int CItem::GetCaretLineAlignment() const
{
    const CChar* from = m_pCaret;
    if (GetSelectedCharCount() > 0) {
        from = GetFirstSelectedChar();
        if (!from)
            return 0;
    } else if (!from) {
        return m_chars.IsEmpty() ? 0 : m_chars.GetHead()->m_nAlign;
    }
    for (const CChar* c = from; c; c = m_chars.Prev(c))
        if (IsMarker(c))
            return c->m_nAlign;
    return 0;
}

BOOL CItem::HasEditTarget() const
{
    if (!IsText())
        return FALSE;
    return m_bSelected || GetSelectedCharCount() > 0 || (m_pCaret && m_chars.GetCount() == 1);
}

void CItem::SelectAllChars(BOOL select)
{
    for (CChar* c : m_chars)
        c->m_bSelected = select;
    if (!select)
        m_pCaret = nullptr;
}

void CItem::SetCaretFromPoint(int x, int y)
{
    CChar* previous = m_chars.GetHead();
    for (CChar* c : m_chars) {
        const int mid = (c->m_rcBox.left + c->m_rcBox.right) / 2;
        const bool above = y < c->m_rcBox.bottom;
        if (m_nMode == 1) {
            if (x > mid && above) {
                m_pCaret = previous;
                return;
            }
        } else {
            const CChar* next = m_chars.Next(c);
            const bool lastOfLine = !next || IsLineEnd(next) || next->m_bSoftBreak;
            if (x < mid && above) {
                m_pCaret = previous;
                return;
            }
            if (lastOfLine && x > mid && above) {
                m_pCaret = c;
                return;
            }
        }
        previous = c;
    }
    m_pCaret = m_chars.GetTail();
}

void CItem::SelectToPoint(int x, int y)
{
    SelectAllChars(FALSE);
    SetCaretFromPoint(x, y);
    // Without an anchor in the list there is no other end: nothing is selected.
    if (m_pCaret != m_pAnchor && m_chars.Find(m_pAnchor)) {
        bool inside = false;
        for (CChar* c : m_chars) {
            const bool end = c == m_pCaret || c == m_pAnchor;
            if (inside)
                c->m_bSelected = TRUE;
            if (end) {
                if (inside)
                    break;
                inside = true;
            }
        }
    }
    if (m_chars.GetCount() >= 2)
        m_chars.GetHead()->m_bSelected = m_chars.At(1)->m_bSelected;
}

void CItem::MoveCaret(BOOL shift, int dx, int dy)
{
    if (!m_chars.Find(m_pCaret))
        return;
    const bool rtl = m_nMode == 1;
    if ((dx > 0 && !rtl) || (dx < 0 && rtl)) {
        if (CChar* next = m_chars.Next(m_pCaret)) {
            m_pCaret = next;
            if (shift)
                next->m_bSelected = !next->m_bSelected;
        }
        return;
    }
    if (dx != 0) {
        if (CChar* previous = m_chars.Prev(m_pCaret)) {
            if (shift)
                m_pCaret->m_bSelected = !m_pCaret->m_bSelected;
            m_pCaret = previous;
        }
        return;
    }
    if (dy == 0)
        return;

    const auto lines = Lines(m_chars);
    int line = 0;
    for (int i = 0; i < int(lines.size()); ++i)
        if (std::find(lines[std::size_t(i)].begin(), lines[std::size_t(i)].end(), m_pCaret) !=
            lines[std::size_t(i)].end())
            line = i;
    const int target = line + (dy < 0 ? -1 : 1);
    if (target < 0 || target >= int(lines.size()))
        return;
    const LONG right = m_pCaret->m_rcBox.right;
    CChar* best = nullptr;
    for (CChar* c : lines[std::size_t(target)])
        if (!best || std::labs(long(c->m_rcBox.right) - right) < std::labs(long(best->m_rcBox.right) - right))
            best = c;
    CChar* old = m_pCaret;
    m_pCaret = best;
    if (shift) {
        const bool down = m_chars.IndexOf(best) > m_chars.IndexOf(old);
        CChar* first = down ? old : best;
        CChar* last = down ? best : old;
        for (CChar* c = m_chars.Next(first); c; c = m_chars.Next(c)) {
            c->m_bSelected = !c->m_bSelected;
            if (c == last)
                break;
        }
    }
}

namespace {

// Takes c out of item's list and deletes it; the anchor and the main frame's caret record never
// keep naming it.
void RemoveChar(CItem& item, CChar* c, bool& anchorGone)
{
    if (c == item.m_pAnchor)
        anchorGone = true;
    if (MainFrame().m_pToolbarCaret == c)
        MainFrame().ClearToolbarItem();
    item.m_chars.Delete(c);
    item.m_bDirty = TRUE;
}

}  // namespace

void CItem::DeleteChars(BOOL backspace)
{
    if (GetSelectedCharCount() > 0) {
        DeleteSelectedChars();
    } else {
        if (!m_pCaret)
            return;
        if (backspace)
            DeleteCharBeforeCaret();
        else
            DeleteCharAfterCaret();
    }
    m_bDirty = TRUE;
}

void CItem::DeleteCharBeforeCaret()
{
    if (!m_chars.Find(m_pCaret))
        return;
    if (m_pCaret == m_chars.GetHead()) {
        m_pCaret->m_bSelected = FALSE;
        return;
    }
    CChar* gone = m_pCaret;
    m_pCaret = m_chars.Prev(gone);
    bool anchorGone = false;
    RemoveChar(*this, gone, anchorGone);
    if (anchorGone)
        m_pAnchor = m_pCaret;
}

void CItem::DeleteCharAfterCaret()
{
    if (!m_chars.Find(m_pCaret))
        return;
    if (CChar* next = m_chars.Next(m_pCaret)) {
        bool anchorGone = false;
        RemoveChar(*this, next, anchorGone);
        if (anchorGone)
            m_pAnchor = m_pCaret;
    }
}

void CItem::DeleteSelectedChars()
{
    if (GetSelectedCharCount() == 0)
        return;
    CChar* head = m_chars.GetHead();
    bool removed = false;
    bool anchorGone = false;
    CChar* caret = head;
    for (CChar* c = m_chars.GetTail(); c;) {
        CChar* previous = m_chars.Prev(c);
        if (c->m_bSelected) {
            if (c == head) {
                c->m_bSelected = FALSE;
            } else {
                RemoveChar(*this, c, anchorGone);
                removed = true;
            }
        } else if (removed) {
            caret = c;
            break;
        }
        c = previous;
    }
    m_pCaret = caret;
    if (anchorGone)
        m_pAnchor = m_pCaret;
}

void CItem::CopyToClipboard() const
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QString text;
    for (const CChar* c : m_chars)
        if (c != m_chars.GetHead() && c->m_bSelected)
            text.append(IsLineEnd(c) ? QChar(u'\n') : QChar(c->m_nCode));  // the platform's line end
    QGuiApplication::clipboard()->setText(text);
}

void CItem::PasteText()
{
    if (!m_chars.Find(m_pCaret) || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    QString text = data->text();
    // The clipboard's text ends at its first 0 unit; a 0 would be a second start marker.
    if (int end = text.indexOf(QChar(0)); end >= 0)
        text.truncate(end);
    // Each line end of other programs, LF, CR LF or CR, is one paragraph end.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    if (GetSelectedCharCount() > 0)
        DeleteSelectedChars();
    for (QChar unit : text) {
        const CChar* from = m_pCaret;
        auto* c = new CChar;
        c->m_nCode = unit.unicode();
        c->m_strFace = from->m_strFace;
        c->m_dSize = from->m_dSize;
        c->m_dLeading = from->m_dLeading;
        c->m_dCharGap = from->m_dCharGap;
        c->m_nAlign = from->m_nAlign;
        c->m_bItalic = from->m_bItalic;
        c->m_bBold = from->m_bBold;
        c->m_bUnderline = from->m_bUnderline;
        m_chars.InsertAfter(m_pCaret, c);
        m_pCaret = c;
    }
    m_bDirty = TRUE;
}

namespace {

// Inverts one style flag on every character of an item selected as a whole, else on each selected
// character.
template <class Flag>
void ToggleFlag(CItem& item, Flag flag)
{
    for (CChar* c : item.m_chars)
        if (item.m_bSelected || c->m_bSelected)
            c->*flag = !(c->*flag);
}

// Applies f to every character of an item selected as a whole, else to those that pick allows.
template <class Pick, class F>
void ForChars(CItem& item, Pick pick, F f)
{
    for (CChar* c : item.m_chars)
        if (item.m_bSelected || pick(c))
            f(c);
}

bool Selected(const CChar* c) { return c->m_bSelected; }

}  // namespace

void CItem::ToggleBold() { ToggleFlag(*this, &CChar::m_bBold); }
void CItem::ToggleItalic() { ToggleFlag(*this, &CChar::m_bItalic); }
void CItem::ToggleUnderline() { ToggleFlag(*this, &CChar::m_bUnderline); }

void CItem::SetFontName(const QString& name)
{
    const CChar* head = m_chars.GetHead();
    ForChars(*this, [head](const CChar* c) { return c == head || c->m_bSelected; },
             [&name](CChar* c) { c->m_strFace = name; });
    m_bDirty = TRUE;
}

void CItem::SetFontSize(double value, double delta)
{
    const CChar* lone = m_pCaret && m_chars.GetCount() == 1 ? m_chars.GetHead() : nullptr;
    ForChars(*this, [lone](const CChar* c) { return c->m_bSelected || c == lone; },
             [=](CChar* c) { c->m_dSize = Stepped(c->m_dSize, value, delta, 1.0); });
    m_bDirty = TRUE;
}

void CItem::SetCharGap(double value, double delta)
{
    // The gap lies after a character: the last one of a selection keeps its own.
    const OwnedList<CChar>& chars = m_chars;
    ForChars(*this,
             [&chars](const CChar* c) {
                 const CChar* next = chars.Next(c);
                 return c->m_bSelected && next && !IsLineEnd(next) && next->m_bSelected;
             },
             [=](CChar* c) { c->m_dCharGap = delta == 0 ? value : c->m_dCharGap + delta; });
    m_bDirty = TRUE;
}

void CItem::SetHorizontalScale(double value, double delta)
{
    ForChars(*this, Selected, [=](CChar* c) { c->m_dWidthScale = Stepped(c->m_dWidthScale, value, delta, 1.0); });
    m_bDirty = TRUE;
}

void CItem::SetVerticalScale(double value, double delta)
{
    ForChars(*this, Selected, [=](CChar* c) { c->m_dHeightScale = Stepped(c->m_dHeightScale, value, delta, 1.0); });
    m_bDirty = TRUE;
}

void CItem::SetLeading(double value, double delta)
{
    for (const auto& line : Lines(m_chars)) {
        const bool touched = m_bSelected || std::any_of(line.begin(), line.end(), [this](const CChar* c) {
                                 return c->m_bSelected || c == m_pCaret;
                             });
        if (touched)
            for (CChar* c : line)
                c->m_dLeading = Stepped(c->m_dLeading, value, delta, 1.0);
    }
    m_bDirty = TRUE;
}

void CItem::SetAlignment(int align)
{
    bool pending = false;
    for (CChar* c = m_chars.GetTail(); c; c = m_chars.Prev(c)) {
        pending = pending || m_bSelected || c->m_bSelected || c == m_pCaret;
        if (IsMarker(c) && pending) {
            c->m_nAlign = align;
            pending = false;
        }
    }
}

void CItem::SetLineThickness(double value, double delta)
{
    if (delta == 0) {
        m_dThickness = value;
        return;
    }
    if (Units == 2)
        m_dThickness += delta * 25.4;
    else
        m_dThickness += (delta > 0 ? 1 : -1) * (m_dThickness > 0.99 ? 0.5 : 0.1);
    m_dThickness = std::max(m_dThickness, 0.2);
}

namespace {

void AlignParagraphs(CItem& item, int align)
{
    for (CChar* c : item.m_chars)
        if (IsMarker(c))
            c->m_nAlign = align;
}

}  // namespace

void CItem::ToggleRightToLeft()
{
    if (!m_bSelected && !m_pCaret)
        return;
    if (m_nMode == 0 || m_nMode == 2)
        m_nMode = 1;
    else if (m_nMode == 1)
        m_nMode = 0;
    if (m_nMode != 0)
        AlignParagraphs(*this, 3);
}

void CItem::ToggleLigature()
{
    if (!m_bSelected && !m_pCaret)
        return;
    m_nMode = m_nMode == 2 ? 0 : 2;
    if (m_nMode != 0)
        AlignParagraphs(*this, 1);
}
