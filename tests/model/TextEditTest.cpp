// Caret, character selection, deletion, the clipboard and the attribute setters of a text item,
// on hand-set character boxes (no font involved).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

#include "app/AppState.h"
#include "model/Item.h"
#include "model/MainFrameLink.h"

namespace {

// A text item of text: '\r' is a line end, '|' makes the next character start a wrapped line.
// Boxes are 100 wide and 200 high, one row of boxes per line; line starts have no width.
std::unique_ptr<CItem> BoxedText(const char* text, int mode = 0)
{
    auto item = std::make_unique<CItem>();
    item->m_nKind = kItemText;
    item->m_nMode = mode;
    auto add = [&](char16_t code, RECT box, bool soft) {
        auto* c = new CChar;
        c->m_nCode = code;
        c->m_strFace = QStringLiteral("Liberation Sans");
        c->m_dSize = 10.0;
        c->m_dLeading = 10.0;
        c->m_dCharGap = 0.5;
        c->m_rcBox = box;
        c->m_bSoftBreak = soft;
        item->m_chars.AddTail(c);
    };
    add(0, RECT{0, 0, 0, 200}, false);
    int x = 0, top = 0;
    bool soft = false;
    for (const char* p = text; *p; ++p) {
        if (*p == '|') {
            soft = true;
            continue;
        }
        if (*p == '\r' || soft) {
            top += 200;
            x = 0;
        }
        if (*p == '\r') {
            add(13, RECT{0, top, 0, top + 200}, false);
            continue;
        }
        add(char16_t(*p), RECT{x, top, x + 100, top + 200}, soft);
        x += 100;
        soft = false;
    }
    return item;
}

// "0110...": the selected flags in list order.
std::string Flags(const CItem& item)
{
    std::string s;
    for (const CChar* c : item.m_chars)
        s += c->m_bSelected ? '1' : '0';
    return s;
}

QString Codes(const CItem& item)
{
    QString s;
    for (const CChar* c : item.m_chars)
        s += c->m_nCode == 0 ? QChar('^') : QChar(c->m_nCode);
    return s;
}

void Select(CItem& item, const char* flags)
{
    int i = 0;
    for (CChar* c : item.m_chars)
        c->m_bSelected = flags[i] && flags[i++] == '1';
}

int CaretIndex(const CItem& item) { return item.m_chars.IndexOf(item.m_pCaret); }

void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

TEST(TextCaret, FromPointFollowsTheBoxMiddlesAndLineEnds)
{
    // ^ A B | \r C D: A 0..100, B 100..200 on row 0; the line end and C, D on row 1.
    struct Case {
        int mode, x, y, caret;
        const char* text = "AB\rCD";
    } cases[] = {
        {0, 30, 50, 0},    // left half of A: before A
        {0, 130, 50, 1},   // left half of B: after A
        {0, 50, 50, 1},    // exactly A's middle decides nothing there: B decides
        {0, 170, 50, 2},   // right half of B, the last of its line: after B
        {0, 150, 50, 5},   // exactly B's middle at the line end decides nothing: nor do the rest
        {0, 900, 50, 2},   // beyond the line's end
        {0, 30, 250, 3},   // start of the second line: after the line end
        {0, 900, 250, 5},  // end of the text
        {0, 30, 900, 5},   // below everything: the last character
        {1, 130, 50, 0},   // right-to-left: the first box whose middle lies left of x
        {1, -50, 50, 5},   // no middle left of x: the last character
        // A B | C D: B is the last of its line, which wrapped before C.
        {0, 900, 50, 2, "AB|CD"},  // right of B: after B
        {0, 900, 250, 4, "AB|CD"},
    };
    for (const Case& c : cases) {
        auto item = BoxedText(c.text, c.mode);
        item->SetCaretFromPoint(c.x, c.y);
        EXPECT_EQ(CaretIndex(*item), c.caret) << c.text << " " << c.mode << " " << c.x << "," << c.y;
    }
}

TEST(TextCaret, SelectToPointSelectsBetweenAnchorAndPoint)
{
    auto item = BoxedText("AB\rCD");
    item->m_pAnchor = item->m_chars.At(1);  // after A

    item->SelectToPoint(130, 250);  // after C
    EXPECT_EQ(Flags(*item), "001110");
    EXPECT_EQ(CaretIndex(*item), 4);

    // Back to the start of the text: A is selected and the start marker with it.
    item->SelectToPoint(-50, 50);
    EXPECT_EQ(Flags(*item), "110000");
    EXPECT_EQ(CaretIndex(*item), 0);

    item->SelectToPoint(130, 50);  // back on the anchor
    EXPECT_EQ(Flags(*item), "000000");
    EXPECT_EQ(CaretIndex(*item), 1);

    // Without an anchor nothing is selected, only the caret moves.
    item->m_pAnchor = nullptr;
    item->SelectToPoint(900, 250);
    EXPECT_EQ(Flags(*item), "000000");
    EXPECT_EQ(CaretIndex(*item), 5);
}

TEST(TextCaret, MoveCaretByCharacterLineAndNearestBox)
{
    struct Case {
        const char* text;
        int mode, caret;
        bool shift;
        int dx, dy;
        int newCaret;
        const char* flags;
    } cases[] = {
        {"AB\rCD", 0, 1, false, 10, 0, 2, "000000"},
        {"AB\rCD", 0, 1, true, 10, 0, 2, "001000"},     // Shift+Right selects the new caret char
        {"AB\rCD", 0, 5, false, 10, 0, 5, "000000"},    // at the end: nothing
        {"AB\rCD", 0, 2, true, -10, 0, 1, "001000"},    // Shift+Left selects the old caret char
        {"AB\rCD", 0, 0, false, -10, 0, 0, "000000"},   // at the start: nothing
        {"AB\rCD", 1, 1, false, 10, 0, 0, "000000"},    // right-to-left: Right goes back
        {"AB\rCD", 1, 1, false, -10, 0, 2, "000000"},
        {"AB\rCD", 0, 1, false, 0, 10, 4, "000000"},    // A's right edge 100 meets C's
        {"AB\rCD", 0, 0, false, 0, 10, 3, "000000"},    // the start marker's edge 0: the line end
        {"AB\rCD", 0, 4, false, 0, -10, 1, "000000"},
        {"AB\rCD", 0, 1, false, 0, -10, 1, "000000"},   // first line: Up does nothing
        {"AB\rCD", 0, 5, false, 0, 10, 5, "000000"},    // last line: Down does nothing
        {"AB\rCD", 0, 1, true, 0, 10, 4, "001110"},     // Shift+Down: after A up to C
        {"AB|CD", 0, 2, false, 0, 10, 4, "00000"},      // wrapped line: C 0..100, D 100..200
        {"ABC\rD", 0, 3, false, 0, 10, 5, "000000"},    // C's edge 300: D's 100 is nearest
    };
    for (const Case& c : cases) {
        auto item = BoxedText(c.text, c.mode);
        item->m_pCaret = item->m_chars.At(c.caret);
        item->MoveCaret(c.shift, c.dx, c.dy);
        EXPECT_EQ(CaretIndex(*item), c.newCaret) << c.text << " " << c.caret << " " << c.dx << "," << c.dy;
        EXPECT_EQ(Flags(*item), c.flags) << c.text << " " << c.caret << " " << c.dx << "," << c.dy;
    }

    // Equal distances take the earlier character; Shift+Left then Shift+Right leaves no selection.
    auto item = BoxedText("AB\rCD");
    item->m_pCaret = item->m_chars.At(2);
    item->MoveCaret(TRUE, -10, 0);
    item->MoveCaret(TRUE, 10, 0);
    EXPECT_EQ(Flags(*item), "000000");
    EXPECT_EQ(CaretIndex(*item), 2);
    item->m_chars.At(4)->m_rcBox.right = 300;  // C now ends at 300, D at 200: both 100 from B's 200
    item->m_chars.At(5)->m_rcBox.right = 100;
    item->MoveCaret(FALSE, 0, 10);
    EXPECT_EQ(CaretIndex(*item), 4);

    // Without a caret nothing moves.
    item->m_pCaret = nullptr;
    item->MoveCaret(FALSE, 10, 0);
    EXPECT_EQ(item->m_pCaret, nullptr);
}

TEST(TextEditing, DeletionBeforeAfterAndOfTheSelection)
{
    auto item = BoxedText("AB\rCD");
    item->m_pCaret = item->m_chars.GetHead();
    item->DeleteChars(TRUE);  // Backspace on the start marker deletes nothing
    EXPECT_EQ(Codes(*item), "^AB\rCD");
    item->m_chars.GetHead()->m_bSelected = TRUE;
    item->DeleteCharBeforeCaret();  // ... and only clears its flag
    EXPECT_EQ(Flags(*item), "000000");
    EXPECT_EQ(item->m_pCaret, item->m_chars.GetHead());

    item->m_pCaret = item->m_chars.GetTail();
    item->m_bDirty = FALSE;
    item->DeleteChars(FALSE);  // Delete after the last character
    EXPECT_EQ(Codes(*item), "^AB\rCD");

    item->DeleteChars(TRUE);
    EXPECT_EQ(Codes(*item), "^AB\rC");
    EXPECT_EQ(CaretIndex(*item), 4);
    EXPECT_TRUE(item->m_bDirty);

    item->m_pCaret = item->m_chars.At(1);
    item->DeleteChars(FALSE);
    EXPECT_EQ(Codes(*item), "^A\rC");
    EXPECT_EQ(CaretIndex(*item), 1);

    // A selection from A over the line end: the caret lands before it, the anchor with it.
    item = BoxedText("AB\rCD");
    Select(*item, "011100");
    item->m_pCaret = item->m_chars.At(3);
    item->m_pAnchor = item->m_chars.At(2);
    item->DeleteChars(FALSE);
    EXPECT_EQ(Codes(*item), "^CD");
    EXPECT_EQ(CaretIndex(*item), 0);
    EXPECT_EQ(item->m_pAnchor, item->m_pCaret);

    // The start marker stays, only unflagged.
    Select(*item, "111");
    item->DeleteSelectedChars();
    EXPECT_EQ(Codes(*item), "^");
    EXPECT_EQ(Flags(*item), "0");
    EXPECT_EQ(item->m_pCaret, item->m_chars.GetHead());

    // An anchor on a character removed by Backspace follows the caret.
    item = BoxedText("AB");
    item->m_pCaret = item->m_pAnchor = item->m_chars.At(2);
    item->DeleteCharBeforeCaret();
    EXPECT_EQ(item->m_pAnchor, item->m_chars.At(1));

    // Without a caret nothing is deleted.
    item->m_pCaret = nullptr;
    item->DeleteChars(TRUE);
    EXPECT_EQ(Codes(*item), "^A");
}

TEST(TextEditing, DeletingTheToolbarCaretClearsTheRecord)
{
    auto item = BoxedText("AB");
    item->m_pCaret = item->m_chars.At(2);
    MainFrame().m_pToolbarItem = item.get();
    MainFrame().m_pToolbarCaret = item->m_pCaret;
    item->DeleteCharBeforeCaret();
    EXPECT_EQ(MainFrame().m_pToolbarItem, nullptr);
    EXPECT_EQ(MainFrame().m_pToolbarCaret, nullptr);
}

TEST(TextClipboard, PasteInsertsEveryUnitWithTheCaretsAttributes)
{
    auto item = BoxedText("XY");
    CChar* x = item->m_chars.At(1);
    x->m_strFace = QStringLiteral("DejaVu Serif");
    x->m_dSize = 14.0;
    x->m_dLeading = 16.0;
    x->m_dCharGap = -0.3;
    x->m_nAlign = 3;
    x->m_bBold = TRUE;
    x->m_bUnderline = TRUE;
    x->m_dWidthScale = 80.0;
    item->m_pCaret = x;

    SetClipboard(QStringLiteral("AB\r\nC"));
    item->PasteText();
    EXPECT_EQ(Codes(*item), QStringLiteral("^XAB\rCY"));
    EXPECT_EQ(CaretIndex(*item), 5);
    EXPECT_TRUE(item->m_bDirty);
    for (int i = 2; i <= 5; ++i) {
        const CChar* c = item->m_chars.At(i);
        EXPECT_EQ(c->m_strFace, QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(c->m_dSize, 14.0);
        EXPECT_EQ(c->m_dLeading, 16.0);
        EXPECT_EQ(c->m_dCharGap, -0.3);
        EXPECT_EQ(c->m_nAlign, 3);
        EXPECT_TRUE(c->m_bBold && c->m_bUnderline && !c->m_bItalic);
        EXPECT_EQ(c->m_dWidthScale, 100.0);  // the scales stay at 100 %
    }

    // Line ends of other programs, LF, CR LF and CR, each end one paragraph; blank lines stay.
    struct LineEnds {
        const char16_t* clipboard;
        const char16_t* pasted;
    } lineEnds[] = {
        {u"one\ntwo\nthree", u"^one\rtwo\rthree"},
        {u"one\r\ntwo\r\n", u"^one\rtwo\r"},
        {u"one\rtwo", u"^one\rtwo"},
        {u"a\n\nb\r\n\r\nc\r\rd", u"^a\r\rb\r\rc\r\rd"},
        {u"a\n\r\nb", u"^a\r\rb"},
    };
    for (const LineEnds& l : lineEnds) {
        item = BoxedText("");
        item->m_pCaret = item->m_chars.GetHead();
        SetClipboard(QString::fromUtf16(l.clipboard));
        item->PasteText();
        EXPECT_EQ(Codes(*item), QString::fromUtf16(l.pasted)) << QString::fromUtf16(l.clipboard).toStdString();
    }

    // Pasting replaces the selection; text after a 0 unit is not taken.
    item = BoxedText("ABC");
    Select(*item, "0110");
    item->m_pCaret = item->m_chars.At(2);
    SetClipboard(QStringLiteral("xy") + QChar(0) + QStringLiteral("z"));
    item->PasteText();
    EXPECT_EQ(Codes(*item), "^xyC");

    // Without text on the clipboard nothing changes.
    auto* image = new QMimeData;
    image->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
    QGuiApplication::clipboard()->setMimeData(image);
    item->m_bDirty = FALSE;
    item->PasteText();
    EXPECT_EQ(Codes(*item), "^xyC");
    EXPECT_FALSE(item->m_bDirty);
}

TEST(TextClipboard, CopyAndPasteBack)
{
    auto item = BoxedText("AB\rCD");
    Select(*item, "101110");  // the start marker, B, the line end and C
    item->CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("B\nC"));  // the platform's line end
    EXPECT_EQ(Codes(*item), "^AB\rCD");  // copying leaves the item alone

    auto other = BoxedText("");
    other->m_pCaret = other->m_chars.GetHead();
    other->PasteText();
    EXPECT_EQ(Codes(*other), "^B\rC");
}

TEST(TextAttributes, SettersTouchTheCharactersTheirRulesName)
{
    // A selection from the start includes the start marker: Font Size reaches it.
    auto item = BoxedText("ABC");
    item->m_pAnchor = item->m_chars.At(2);
    item->SelectToPoint(-50, 50);
    EXPECT_EQ(Flags(*item), "1110");
    item->SetFontSize(20.0, 0);
    EXPECT_EQ(item->m_chars.At(0)->m_dSize, 20.0);
    EXPECT_EQ(item->m_chars.At(3)->m_dSize, 10.0);
    // A selection after the first character does not.
    Select(*item, "0011");
    item->SetFontSize(0, -25.0);  // stepped below the minimum of 1 pt
    EXPECT_EQ(item->m_chars.At(0)->m_dSize, 20.0);
    EXPECT_EQ(item->m_chars.At(2)->m_dSize, 1.0);
    EXPECT_EQ(item->m_chars.At(3)->m_dSize, 1.0);

    // Character gap: the last character of a selection keeps its own.
    item = BoxedText("ABC");
    Select(*item, "0110");
    item->SetCharGap(2.0, 0);
    EXPECT_EQ(item->m_chars.At(1)->m_dCharGap, 2.0);
    EXPECT_EQ(item->m_chars.At(2)->m_dCharGap, 0.5);
    item->m_bSelected = TRUE;  // selected as a whole: every character, the start marker too
    item->SetCharGap(0, -1.0);
    for (const CChar* c : item->m_chars)
        EXPECT_LT(c->m_dCharGap, 1.01);
    EXPECT_EQ(item->m_chars.At(0)->m_dCharGap, -0.5);

    // Bold inverts each selected character on its own.
    item = BoxedText("AB");
    item->m_chars.At(1)->m_bBold = TRUE;
    Select(*item, "011");
    item->ToggleBold();
    EXPECT_FALSE(item->m_chars.At(1)->m_bBold);
    EXPECT_TRUE(item->m_chars.At(2)->m_bBold);
    EXPECT_FALSE(item->m_chars.At(0)->m_bBold);

    // Font Size on an empty text being edited sets the start marker.
    item = BoxedText("");
    item->m_pCaret = item->m_chars.GetHead();
    item->SetFontSize(0, 2.0);
    EXPECT_EQ(item->m_chars.GetHead()->m_dSize, 12.0);

    // Font name: the start marker and the selection.
    item = BoxedText("AB");
    Select(*item, "001");
    item->SetFontName(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(item->m_chars.At(0)->m_strFace, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(item->m_chars.At(1)->m_strFace, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(item->m_chars.At(2)->m_strFace, QStringLiteral("DejaVu Sans"));

    // Scales with their minimum of 1 %.
    item->SetHorizontalScale(0, -150.0);
    item->SetVerticalScale(50.0, 0);
    EXPECT_EQ(item->m_chars.At(2)->m_dWidthScale, 1.0);
    EXPECT_EQ(item->m_chars.At(2)->m_dHeightScale, 50.0);
    EXPECT_EQ(item->m_chars.At(1)->m_dHeightScale, 100.0);
}

TEST(TextAttributes, LeadingByLineAlignmentByParagraph)
{
    // ^ A B | C D \r E: the paragraph A..D wraps before C.
    auto item = BoxedText("AB|CD\rE");
    item->m_pCaret = item->m_chars.At(4);  // after D, on the wrapped line
    item->SetLeading(14.0, 0);
    for (int i = 0; i < item->m_chars.GetCount(); ++i)
        EXPECT_EQ(item->m_chars.At(i)->m_dLeading, i == 3 || i == 4 ? 14.0 : 10.0) << i;
    item->SetAlignment(4);
    EXPECT_EQ(item->m_chars.At(0)->m_nAlign, 4);  // the whole paragraph
    EXPECT_EQ(item->m_chars.At(5)->m_nAlign, 2);

    // A selection over the line end reaches both paragraphs; leading steps keep 1 pt.
    Select(*item, "0000110");
    item->m_pCaret = nullptr;
    item->SetAlignment(1);
    EXPECT_EQ(item->m_chars.At(0)->m_nAlign, 1);
    EXPECT_EQ(item->m_chars.At(5)->m_nAlign, 1);
    item->SetLeading(0, -20.0);
    EXPECT_EQ(item->m_chars.At(3)->m_dLeading, 1.0);
    EXPECT_EQ(item->m_chars.At(6)->m_dLeading, 1.0);
    EXPECT_EQ(item->m_chars.At(1)->m_dLeading, 10.0);
}

TEST(TextAttributes, LineThicknessAndWritingModes)
{
    struct Case {
        int units;
        double start, value, delta, expected;
    } cases[] = {
        {1, 0.5, 3.0, 0, 3.0}, {1, 1.0, 0, 1, 1.5}, {1, 0.99, 0, 1, 1.09}, {1, 1.0, 0, -1, 0.5},
        {1, 0.3, 0, -1, 0.2},  {1, 0.25, 0, -1, 0.2}, {2, 0.5, 0, 0.004, 0.5 + 0.004 * 25.4},
        {1, 0.1, 0.1, 0, 0.1},  // a set value has no minimum
    };
    const int units = Units;
    for (const Case& c : cases) {
        Units = c.units;
        CItem item;
        item.m_dThickness = c.start;
        item.SetLineThickness(c.value, c.delta);
        EXPECT_NEAR(item.m_dThickness, c.expected, 1e-12) << c.start << " " << c.delta;
    }
    Units = units;

    auto item = BoxedText("A\rB");
    item->ToggleRightToLeft();  // neither selected nor edited: nothing
    EXPECT_EQ(item->m_nMode, 0);
    item->m_bSelected = TRUE;
    item->ToggleRightToLeft();
    EXPECT_EQ(item->m_nMode, 1);
    EXPECT_EQ(item->m_chars.At(0)->m_nAlign, 3);
    EXPECT_EQ(item->m_chars.At(2)->m_nAlign, 3);
    EXPECT_EQ(item->m_chars.At(1)->m_nAlign, 2);
    item->ToggleLigature();
    EXPECT_EQ(item->m_nMode, 2);
    EXPECT_EQ(item->m_chars.At(2)->m_nAlign, 1);
    item->ToggleRightToLeft();
    EXPECT_EQ(item->m_nMode, 1);
    item->ToggleRightToLeft();
    EXPECT_EQ(item->m_nMode, 0);
    EXPECT_EQ(item->m_chars.At(0)->m_nAlign, 3);  // back to normal leaves the alignment
    item->ToggleLigature();
    item->ToggleLigature();
    EXPECT_EQ(item->m_nMode, 0);
}

TEST(TextQueries, AlignmentEditTargetAndFirstCharacters)
{
    auto item = BoxedText("AB\rCD");
    item->m_chars.At(0)->m_nAlign = 1;
    item->m_chars.At(3)->m_nAlign = 3;
    EXPECT_EQ(item->GetCaretLineAlignment(), 1);  // no caret: the start marker's
    item->m_pCaret = item->m_chars.At(4);
    EXPECT_EQ(item->GetCaretLineAlignment(), 3);
    item->m_pCaret = item->m_chars.At(3);
    EXPECT_EQ(item->GetCaretLineAlignment(), 3);  // the line end itself starts its paragraph
    Select(*item, "011000");
    EXPECT_EQ(item->GetCaretLineAlignment(), 1);
    EXPECT_EQ(item->GetFirstSelectedChar(), item->m_chars.At(1));
    Select(*item, "100100");  // only markers
    EXPECT_EQ(item->GetCaretLineAlignment(), 0);
    EXPECT_EQ(item->GetFirstSelectedChar(), nullptr);
    EXPECT_EQ(item->GetSelectedCharCount(), 2);
    EXPECT_EQ(item->GetFirstChar(), item->m_chars.At(1));

    // Edit targets: selected as a whole, with selected characters, or empty with a caret.
    EXPECT_TRUE(item->HasEditTarget());
    Select(*item, "000000");
    EXPECT_FALSE(item->HasEditTarget());
    item->m_bSelected = TRUE;
    EXPECT_TRUE(item->HasEditTarget());
    auto empty = BoxedText("");
    EXPECT_EQ(empty->GetFirstChar(), empty->m_chars.GetHead());
    EXPECT_FALSE(empty->HasEditTarget());
    empty->m_pCaret = empty->m_chars.GetHead();
    EXPECT_TRUE(empty->HasEditTarget());
    CItem shape;
    shape.m_nKind = kItemRectangle;
    shape.m_bSelected = TRUE;
    EXPECT_FALSE(shape.HasEditTarget());

    empty->SelectAllChars(TRUE);
    EXPECT_EQ(Flags(*empty), "1");
    EXPECT_NE(empty->m_pCaret, nullptr);
    empty->SelectAllChars(FALSE);
    EXPECT_EQ(Flags(*empty), "0");
    EXPECT_EQ(empty->m_pCaret, nullptr);
}

}  // namespace
