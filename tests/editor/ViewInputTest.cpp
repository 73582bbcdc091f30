// The editing view's mouse, keys and typing, driven with real mouse and key events sent to the
// view in its document window: the tools, selecting, moving and dragging, text editing and
// typing with the toolbar values, the view's own keys before the accelerators, the right-click
// menu of an image, and dropped files.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include <functional>

#include "app/CommandIds.h"
#include "app/ImageKitBinding.h"
#include "editor/GlyphoryView.h"
#include "editor/SpinButton.h"
#include "tests/editor/EditorFixture.h"

namespace {

struct ViewInput : EditorFixture {
    CGlyphoryDoc* doc = nullptr;

    void SetUp() override
    {
        EditorFixture::SetUp();
        ShowFrame();
        doc = NewDocument();
        ASSERT_TRUE(doc);
        // The face starts without items: each test adds what it needs.
        Face(doc).DeleteAll();
        View()->setFocus();
        QApplication::processEvents();
    }
    CGlyphoryView* View() const { return ActiveView(); }
    CStamper& face() { return Face(doc); }
    QWidget* Port() const { return View()->viewport(); }
    QPoint At(POINT facePoint) const
    {
        const POINT p = View()->LogicalToClient(facePoint);
        return QPoint(p.x, p.y);
    }
    void Press(POINT at, Qt::KeyboardModifiers mods = {}) { QTest::mousePress(Port(), Qt::LeftButton, mods, At(at)); }
    void Move(POINT to, Qt::KeyboardModifiers mods = {})
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(At(to)), Port()->mapToGlobal(QPointF(At(to))),
                         Qt::NoButton, View()->HasCapture() ? Qt::LeftButton : Qt::NoButton, mods);
        QApplication::sendEvent(Port(), &move);
    }
    void Release(POINT at, Qt::KeyboardModifiers mods = {}) { QTest::mouseRelease(Port(), Qt::LeftButton, mods, At(at)); }
    void Drag(POINT from, POINT to, Qt::KeyboardModifiers mods = {})
    {
        Press(from, mods);
        Move(POINT {(from.x + to.x) / 2, (from.y + to.y) / 2}, mods);
        Move(to, mods);
        Release(to, mods);
    }
    void Key(int key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(View(), Qt::Key(key), mods); }
    void Type(const QString& text) { QTest::keyClicks(View(), text); }
    // Undo steps taken since the history was last cleared (the history keeps five at most).
    int Steps() const { return doc->m_nUndoPosition; }
    void ClearHistory()
    {
        doc->m_UndoSnapshots.DeleteAll();
        doc->m_nUndoPosition = 0;
        doc->m_nLastUndoKind = 0;
    }
    static QString TextOf(const CItem* item)
    {
        QString text;
        for (const CChar* c : item->m_chars)
            if (c->m_nCode != 0)
                text += QChar(c->m_nCode);
        return text;
    }
    // A text made with the Type Tool from one corner to the other and typed, being edited.
    CItem* TypeText(POINT from, POINT to, const QString& text)
    {
        View()->m_nMode = kModeTypeTool;
        Drag(from, to);
        Type(text);
        return face().m_pCurrent;
    }
    // Files of the program folder dragged onto the view and dropped there.
    void DropFiles(const QStringList& names)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& name : names)
            urls << QUrl::fromLocalFile(program.File(name));
        data.setUrls(urls);
        QDragEnterEvent enter(At({500, 500}), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Port(), &enter);
        QDropEvent drop(QPointF(At({500, 500})), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Port(), &drop);
    }
    CItem* AddShape(int kind, RECT rect, bool selected)
    {
        face().AddShape(rect.left, rect.top, kind);
        CItem* item = face().m_pCurrent;
        item->m_rect = rect;
        item->m_bSelected = selected ? TRUE : FALSE;
        return item;
    }
};

TEST_F(ViewInput, ToolsCreateItemsAndRemoveThoseTooSmall)
{
    CGlyphoryView* view = View();
    // A press and release at one point adds nothing, and the tool stays.
    view->m_nMode = kModeRectangleTool;
    Press({1000, 500});
    Release({1000, 500});
    EXPECT_EQ(face().m_items.GetCount(), 0);
    EXPECT_EQ(view->m_nMode, kModeRectangleTool);
    EXPECT_EQ(face().m_pCurrent, nullptr);

    // A 10 mm line drawn along a row keeps its height of 0.
    view->m_nMode = kModeLineTool;
    Drag({500, 600}, {1500, 600});
    ASSERT_EQ(face().m_items.GetCount(), 1);
    const CItem* line = face().m_items.GetTail();
    EXPECT_EQ(line->m_nKind, kItemLine);
    EXPECT_EQ(line->m_rect.top, line->m_rect.bottom);
    EXPECT_NEAR(line->m_rect.right - line->m_rect.left, 1000, 4);
    EXPECT_EQ(view->m_nMode, kModeSelect);

    // 0.4 x 0.4 mm is too small for an ellipse; the tool stays for the next try.
    view->m_nMode = kModeEllipseTool;
    Drag({500, 200}, {540, 240});
    EXPECT_EQ(face().m_items.GetCount(), 1);
    EXPECT_EQ(view->m_nMode, kModeEllipseTool);
    EXPECT_EQ(frame->m_pToolbarItem, nullptr);

    // Pressed 0.2 mm right of the left edge, a rectangle starts on it; an ellipse and curved text
    // do not snap.
    struct Case {
        int mode;
        int kind;
        bool snaps;
    } cases[] = {{kModeRectangleTool, kItemRectangle, true}, {kModeEllipseTool, kItemEllipse, false},
                 {kModeCurveTool, kItemCurvedText, false}};
    for (const Case& c : cases) {
        view->m_nMode = c.mode;
        Drag({20, 300}, {900, 900});
        const CItem* item = face().m_items.GetTail();
        ASSERT_EQ(item->m_nKind, c.kind) << c.mode;
        if (c.snaps)
            EXPECT_EQ(item->m_rect.left, 0) << c.mode;
        else
            EXPECT_GT(item->m_rect.left, 5) << c.mode;
    }
    // A new item takes its undo step at its press, also one that is removed again.
    ClearHistory();
    view->m_nMode = kModeRectangleTool;
    Drag({500, 500}, {510, 510});
    EXPECT_EQ(Steps(), 1);
}

TEST_F(ViewInput, EveryToolDrawsItsItemInEveryDirection)
{
    CGlyphoryView* view = View();
    const POINT from {1250, 550};
    struct Tool {
        int mode, kind;
    } tools[] = {{kModeTypeTool, kItemText}, {kModeCurveTool, kItemCurvedText}, {kModeLineTool, kItemLine},
                 {kModeRectangleTool, kItemRectangle}, {kModeEllipseTool, kItemEllipse}};
    const POINT directions[] = {{700, 400}, {-700, 400}, {700, -400}, {-700, -400}};
    for (const Tool& tool : tools)
        for (const POINT& d : directions) {
            face().DeleteAll();
            face().m_pCurrent = nullptr;
            view->m_nMode = tool.mode;
            const POINT to {from.x + d.x, from.y + d.y};
            Drag(from, to);
            ASSERT_EQ(face().m_items.GetCount(), 1) << tool.mode << " " << d.x << "," << d.y;
            const CItem* item = face().m_items.GetTail();
            EXPECT_EQ(item->m_nKind, tool.kind);
            // A line keeps its ends as drawn; every other item spans the press and the release.
            const RECT expected = tool.kind == kItemLine
                                      ? RECT {from.x, from.y, to.x, to.y}
                                      : RECT {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                                              std::max(from.y, to.y)};
            const RECT& r = item->m_rect;
            EXPECT_NEAR(r.left, expected.left, 6) << tool.mode << " " << d.x << "," << d.y;
            EXPECT_NEAR(r.top, expected.top, 6) << tool.mode << " " << d.x << "," << d.y;
            EXPECT_NEAR(r.right, expected.right, 6) << tool.mode << " " << d.x << "," << d.y;
            EXPECT_NEAR(r.bottom, expected.bottom, 6) << tool.mode << " " << d.x << "," << d.y;
        }
}

TEST_F(ViewInput, TypeToolThenTypingTakesTheBarsValues)
{
    CGlyphoryView* view = View();
    view->m_nMode = kModeTypeTool;
    // The press puts the pointer 1 mm right of and below it; the box then grows with the mouse.
    Press({300, 200});
    const POINT pressed = view->ClientToLogical(POINT {At({300, 200}).x(), At({300, 200}).y()});
    EXPECT_EQ(QCursor::pos(), Port()->mapToGlobal(At({pressed.x + 100, pressed.y + 100})));
    EXPECT_EQ(view->m_nMode, kModeTypeTool);
    Move({1200, 500});
    EXPECT_EQ(view->m_nMode, 18);
    Move({2200, 900});
    Release({2200, 900});
    CItem* text = face().m_pCurrent;
    ASSERT_TRUE(text && text->m_nKind == kItemText);
    EXPECT_EQ(view->m_nMode, kModeTextEdit);
    EXPECT_FALSE(text->m_bSelected);
    ASSERT_TRUE(text->m_pCaret);
    QApplication::processEvents();

    frame->m_editFontSize->setText("12pt");
    frame->m_editLeading->setText("14pt");
    frame->m_editCharGap->setText("0.5pt");
    frame->m_editHScale->setText("90%");
    frame->m_editVScale->setText("110%");
    const int font = frame->m_comboFont->findText("Times New Roman");
    ASSERT_GE(font, 0);
    frame->m_comboFont->setCurrentIndex(font);
    view->m_bDefaultBold = 1;
    face().m_nAlign = 3;
    ClearHistory();
    const int steps = Steps();
    Type("x");
    ASSERT_EQ(TextOf(text), "x");
    const CChar* x = text->m_chars.GetTail();
    EXPECT_EQ(text->m_pCaret, x);
    EXPECT_EQ(x->m_strFace, "Times New Roman");
    EXPECT_DOUBLE_EQ(x->m_dSize, 12);
    EXPECT_DOUBLE_EQ(x->m_dLeading, 14);
    EXPECT_DOUBLE_EQ(x->m_dCharGap, 0.5);
    EXPECT_DOUBLE_EQ(x->m_dWidthScale, 90);
    EXPECT_DOUBLE_EQ(x->m_dHeightScale, 110);
    EXPECT_TRUE(x->m_bBold);
    EXPECT_FALSE(x->m_bItalic);
    EXPECT_EQ(x->m_nAlign, 3);
    EXPECT_EQ(Steps(), steps + 1);

    // Values below the setters' limits are held at them.
    frame->m_editFontSize->setText("0pt");
    frame->m_editLeading->setText("0pt");
    frame->m_editHScale->setText("-5%");
    frame->m_editVScale->setText("0%");
    Type("a");
    EXPECT_DOUBLE_EQ(text->m_chars.GetTail()->m_dSize, 1);
    EXPECT_DOUBLE_EQ(text->m_chars.GetTail()->m_dLeading, 1);
    EXPECT_DOUBLE_EQ(text->m_chars.GetTail()->m_dWidthScale, 1);
    EXPECT_DOUBLE_EQ(text->m_chars.GetTail()->m_dHeightScale, 1);
    frame->m_editFontSize->setText("12pt");
    frame->m_editLeading->setText("14pt");
    frame->m_editHScale->setText("100%");
    frame->m_editVScale->setText("100%");

    // Three characters selected with Shift+Left and replaced by one, in one undo step.
    Type("bc");
    ASSERT_EQ(TextOf(text), "xabc");
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(text->GetSelectedCharCount(), 3);
    ClearHistory();
    const int before = Steps();
    Type("y");
    EXPECT_EQ(TextOf(text), "xy");
    EXPECT_EQ(Steps(), before + 1);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TextOf(face().m_items.GetTail()), "xabc");

    // Backspace as a typed character deletes before the caret.
    text = face().m_items.GetTail();
    text->SelectAllChars(FALSE);
    text->m_pCaret = text->m_chars.GetTail();
    face().m_pCurrent = text;
    text->m_bSelected = FALSE;
    Key(Qt::Key_Backspace);
    EXPECT_EQ(TextOf(text), "xab");
}

TEST_F(ViewInput, EnterTypesALineEndExceptInCurvedText)
{
    CGlyphoryView* view = View();
    view->m_nMode = kModeCurveTool;
    Drag({300, 200}, {2200, 1000});
    CItem* curve = face().m_pCurrent;
    ASSERT_TRUE(curve && curve->m_nKind == kItemCurvedText);
    ASSERT_TRUE(curve->m_pCaret);
    // Curved text has no lines: the leading its start marker shows in the bar, 0, is what its
    // characters take, while size and scales keep their limits.
    QApplication::processEvents();
    View()->repaint();
    EXPECT_EQ(frame->m_editLeading->text(), "0pt");
    frame->m_editFontSize->setText("0pt");
    Type("ab");
    Key(Qt::Key_Return);
    EXPECT_EQ(TextOf(curve), "ab");
    EXPECT_DOUBLE_EQ(curve->m_chars.GetTail()->m_dLeading, 0);
    EXPECT_DOUBLE_EQ(curve->m_chars.GetTail()->m_dSize, 1);
    frame->m_editFontSize->setText("10pt");

    view->m_nMode = kModeTypeTool;
    Drag({300, 200}, {2200, 900});
    CItem* text = face().m_pCurrent;
    Type("a");
    Key(Qt::Key_Return);
    Type("b");
    EXPECT_EQ(TextOf(text), QString("a\rb"));
    // Control characters type nothing.
    Key(Qt::Key_A, Qt::ControlModifier);  // the view's own key: selects all
    EXPECT_EQ(TextOf(text), QString("a\rb"));
}

TEST_F(ViewInput, OnlyKeysThatGiveACharacterTypeIntoTheText)
{
    CItem* text = TypeText({300, 200}, {3800, 900}, "Stempel");
    ASSERT_EQ(TextOf(text), "Stempel");
    // Each key as X11 delivers it: its text, and the modifiers Qt reports.
    struct Case {
        const char* what;
        Qt::Key key;
        const char16_t* text;
        Qt::KeyboardModifiers mods;
        bool types;
    } cases[] = {
        {"Alt+Q", Qt::Key_Q, u"q", Qt::AltModifier, false},
        {"Alt+E", Qt::Key_E, u"e", Qt::AltModifier, false},
        {"Alt+Shift+Q", Qt::Key_Q, u"Q", Qt::AltModifier | Qt::ShiftModifier, false},
        {"Ctrl+1", Qt::Key_1, u"1", Qt::ControlModifier, false},
        {"Ctrl+.", Qt::Key_Period, u".", Qt::ControlModifier, false},
        {"Ctrl+- of the main keys", Qt::Key_Minus, u"-", Qt::ControlModifier, false},
        {"Ctrl++", Qt::Key_Plus, u"+", Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Ctrl+=", Qt::Key_Equal, u"=", Qt::ControlModifier, false},
        {"Ctrl+Space", Qt::Key_Space, u" ", Qt::ControlModifier, false},
        {"Ctrl+Q, a control character", Qt::Key_Q, u"\x11", Qt::ControlModifier, false},
        {"Ctrl+Enter", Qt::Key_Return, u"\r", Qt::ControlModifier, false},
        {"Ctrl+Alt+E", Qt::Key_E, u"e", Qt::ControlModifier | Qt::AltModifier, false},
        {"Meta+E", Qt::Key_E, u"e", Qt::MetaModifier, false},
        {"Ctrl with keypad 5", Qt::Key_5, u"5", Qt::ControlModifier | Qt::KeypadModifier, false},
        {"Alt+Backspace", Qt::Key_Backspace, u"\b", Qt::AltModifier, false},
        {"Ctrl+Backspace", Qt::Key_Backspace, u"\b", Qt::ControlModifier, false},
        {"a letter", Qt::Key_X, u"x", {}, true},
        {"Shift with a letter", Qt::Key_A, u"A", Qt::ShiftModifier, true},
        {"Shift with a digit", Qt::Key_Exclam, u"!", Qt::ShiftModifier, true},
        {"keypad 7", Qt::Key_7, u"7", Qt::KeypadModifier, true},
        {"keypad point", Qt::Key_Period, u".", Qt::KeypadModifier, true},
        {"AltGr+Q of a German keyboard", Qt::Key_At, u"@", Qt::GroupSwitchModifier, true},
        {"AltGr+E of a German keyboard", Qt::Key(0x20ac), u"\u20ac", Qt::GroupSwitchModifier, true},
        {"an Arabic letter", Qt::Key(0x0628), u"\u0628", {}, true},
        {"Space", Qt::Key_Space, u" ", {}, true},
    };
    for (const Case& c : cases) {
        const QString before = TextOf(face().m_pCurrent);
        const QString typed = QString::fromUtf16(c.text);
        frame->UpdateCmdUI();
        QTest::sendKeyEvent(QTest::Click, View(), c.key, typed, c.mods);
        ASSERT_EQ(face().m_pCurrent, text) << c.what;
        EXPECT_EQ(TextOf(text).toStdString(), (c.types ? before + typed : before).toStdString()) << c.what;
        EXPECT_TRUE(text->m_pCaret) << c.what;
        EXPECT_FALSE(QApplication::activePopupWidget()) << c.what;
    }
    EXPECT_EQ(TextOf(text).toStdString(), QString::fromUtf16(u"StempelxA!7.@\u20ac\u0628 ").toStdString());

    // Alt with a menu's letter opens that menu and types nothing; Esc closes the menu alone, the
    // text stays in editing.
    const QString before = TextOf(text);
    const QStringList captions = MenuCaptions();
    for (const char* caption : {"&File", "&Window"}) {
        const QChar letter = QChar::fromLatin1(caption[1]).toLower();
        QTest::sendKeyEvent(QTest::Click, View(), Qt::Key(letter.toUpper().unicode()), QString(letter),
                            Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << caption;
        EXPECT_EQ(menu, Popup(int(captions.indexOf(QLatin1String(caption))))) << caption;
        EXPECT_EQ(TextOf(text), before) << caption;
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_FALSE(QApplication::activePopupWidget()) << caption;
        EXPECT_TRUE(text->m_pCaret) << caption;
        EXPECT_FALSE(text->m_bSelected) << caption;
    }
}

TEST_F(ViewInput, OneControlOnAnotherSelectionIsAnUndoStepOfItsOwn)
{
    // Texts of manual size, whose size the bar sets.
    View()->m_bAutoSizeDefault = 0;
    TypeText({200, 100}, {2300, 450}, "AAAA");
    Key(Qt::Key_Escape);
    TypeText({200, 600}, {2300, 1000}, "BBBB");
    Key(Qt::Key_Escape);
    Port()->repaint();
    // The texts' characters as the bars set them: size, leading, width scale and font.
    const auto state = [&] {
        QString s;
        for (const CItem* item : face().m_items) {
            for (const CChar* c : item->m_chars)
                s += QStringLiteral("%1/%2/%3/%4 ").arg(c->m_dSize).arg(c->m_dLeading).arg(c->m_dWidthScale).arg(c->m_strFace);
            s += u'|';
        }
        return s.toStdString();
    };
    const auto centre = [](const CItem* item) {
        return POINT {(item->m_rect.left + item->m_rect.right) / 2, (item->m_rect.top + item->m_rect.bottom) / 2};
    };
    // A click on empty canvas, then one on the text selects it as a whole; a second click puts
    // the caret into it, and Shift+Left selects the two characters before the caret.
    const auto choose = [&](CItem* item, bool byCaret) {
        Move({2450, 1080});
        QTest::mouseClick(Port(), Qt::LeftButton, {}, At({2450, 1080}));
        QTest::mouseClick(Port(), Qt::LeftButton, {}, At(centre(item)));
        ASSERT_TRUE(item->m_bSelected);
        if (byCaret) {
            QTest::mouseClick(Port(), Qt::LeftButton, {}, At(centre(item)));
            for (int i = 0; i < 2; ++i)
                Key(Qt::Key_Left, Qt::ShiftModifier);
            ASSERT_EQ(item->GetSelectedCharCount(), 2);
        }
        ASSERT_EQ(face().m_pCurrent, item);
    };
    const auto spin = [this](CSpinButtonCtrl* CMainFrame::*control) {
        return [this, control] { QTest::mouseClick((frame.get()->*control)->UpArrow(), Qt::LeftButton); };
    };
    struct Case {
        const char* what;
        std::function<void()> step;
        bool byCaret;
    } cases[] = {
        {"size spin", spin(&CMainFrame::m_spinFontSize), false},
        {"size spin on selected characters", spin(&CMainFrame::m_spinFontSize), true},
        {"leading spin", spin(&CMainFrame::m_spinLeading), false},
        {"width scale spin", spin(&CMainFrame::m_spinHScale), false},
        {"wheel in the size field",
         [this] {
             frame->m_editFontSize->setFocus();
             QWheelEvent wheel(QPointF(5, 5), frame->m_editFontSize->mapToGlobal(QPointF(5, 5)), QPoint(),
                               QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(frame->m_editFontSize, &wheel);
         },
         false},
        {"font list",
         [this] {
             QComboBox* list = frame->m_comboFont;
             const int next = (list->currentIndex() + 1) % list->count();
             list->setCurrentIndex(next);
             emit list->activated(next);
         },
         false},
    };
    for (const Case& c : cases) {
        ClearHistory();
        CItem* a = face().m_items.GetHead();
        CItem* b = face().m_items.GetTail();
        const std::string start = state();
        choose(b, c.byCaret);
        c.step();
        c.step();
        const std::string changedB = state();
        EXPECT_NE(changedB, start) << c.what;
        choose(a, c.byCaret);
        c.step();
        doc->SetModifiedFlag(FALSE);  // saved between two steps
        c.step();
        EXPECT_TRUE(doc->IsModified()) << c.what;
        EXPECT_NE(state(), changedB) << c.what;
        EXPECT_EQ(Steps(), 2) << c.what;
        // One Ctrl+Z takes back the steps on A, the next those on B.
        View()->setFocus();
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(state(), changedB) << c.what;
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(state(), start) << c.what;
    }
}

TEST_F(ViewInput, SelectMoveAndRubberBand)
{
    CGlyphoryView* view = View();
    CItem* a = AddShape(kItemRectangle, {300, 300, 900, 700}, false);
    CItem* b = AddShape(kItemRectangle, {1500, 300, 2100, 700}, false);
    face().SelectAll(FALSE);

    // A click on its outline selects it without moving it; a press on the selected item's move
    // area then moves it.
    Press({600, 320});
    Release({600, 320});
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_EQ(a->m_rect.left, 300);
    EXPECT_FALSE(view->HasCapture());
    ClearHistory();
    const int steps = Steps();
    Press({600, 500});
    EXPECT_EQ(view->m_nMode, kModeMove);
    EXPECT_TRUE(view->HasCapture());
    Move({800, 600});
    Release({800, 600});
    EXPECT_NEAR(a->m_rect.left, 500, 6);
    EXPECT_NEAR(a->m_rect.top, 400, 6);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(view->m_nMode, kModeSelect);

    // A band from empty canvas selects what it covers.
    Press({-300, -300});
    EXPECT_TRUE(view->HasCapture());
    Move({2400, 1000});
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_TRUE(b->m_bSelected);
    Release({2400, 1000});
    EXPECT_EQ(view->m_rcRubberBand.left, 0);
    EXPECT_EQ(view->m_rcRubberBand.right, 0);

    // Ctrl with a press on a move area takes that item out of the selection and drags the rest,
    // without an undo step; the change is still marked.
    b->m_bFill = TRUE;  // a filled rectangle is hit at its centre
    doc->SetModifiedFlag(FALSE);
    ClearHistory();
    const LONG leftA = a->m_rect.left, leftB = b->m_rect.left;
    Press({1800, 500}, Qt::ControlModifier);
    EXPECT_FALSE(b->m_bSelected);
    Move({1900, 500}, Qt::ControlModifier);
    Release({1900, 500}, Qt::ControlModifier);
    EXPECT_EQ(Steps(), 0);
    EXPECT_NEAR(a->m_rect.left, leftA + 100, 6);
    EXPECT_EQ(b->m_rect.left, leftB);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ViewInput, HandleDragsAndTheCursorsOverHandles)
{
    CGlyphoryView* view = View();
    CItem* r = AddShape(kItemRectangle, {400, 300, 1400, 800}, true);
    // Hovering shows each handle's cursor.
    struct Case {
        POINT at;
        Qt::CursorShape shape;
    } cases[] = {
        {{900, 550}, Qt::SizeAllCursor},   // the centre moves
        {{410, 550}, Qt::SizeHorCursor},   {{1390, 550}, Qt::SizeHorCursor},  {{900, 310}, Qt::SizeVerCursor},
        {{900, 790}, Qt::SizeVerCursor},   {{1390, 790}, Qt::SizeFDiagCursor},
        {{1390, 310}, Qt::SizeBDiagCursor}, {{410, 790}, Qt::SizeBDiagCursor}, {{2300, 1000}, Qt::ArrowCursor},
        {{410, 310}, Qt::SizeAllCursor},   // the corner radius handle lies on the square corner
    };
    for (const Case& c : cases) {
        Move(c.at);
        EXPECT_EQ(Port()->cursor().shape(), c.shape) << c.at.x << "," << c.at.y;
    }
    // The bottom-right corner dragged out.
    Press({1395, 795});
    EXPECT_EQ(view->m_nMode, 18);
    Move({1700, 900});
    Release({1700, 900});
    EXPECT_NEAR(r->m_rect.right, 1700, 6);
    EXPECT_NEAR(r->m_rect.bottom, 900, 6);
    EXPECT_EQ(view->m_nMode, kModeSelect);
}

TEST_F(ViewInput, TextEditingByMouse)
{
    CGlyphoryView* view = View();
    view->m_nMode = kModeTypeTool;
    Drag({300, 200}, {2200, 900});
    Type("abcdef");
    CItem* text = face().m_pCurrent;
    Key(Qt::Key_Escape);
    EXPECT_EQ(text->m_pCaret, nullptr);
    EXPECT_TRUE(text->m_bSelected);
    QApplication::processEvents();
    View()->viewport()->repaint();  // the layout places the characters

    // Over the text box the view goes into text editing; a press places the caret and a drag
    // selects characters.
    const CChar* first = text->m_chars.Next(text->m_chars.GetHead());
    const POINT left {first->m_rcCaret.left - 5, (first->m_rcCaret.top + first->m_rcCaret.bottom) / 2};
    const CChar* last = text->m_chars.GetTail();
    const POINT right {last->m_rcCaret.left, left.y};
    Move(left);
    EXPECT_EQ(view->m_nMode, kModeTextEdit);
    EXPECT_EQ(Port()->cursor().shape(), Qt::BitmapCursor);
    Press(left);
    EXPECT_TRUE(view->HasCapture());
    EXPECT_TRUE(text->m_pCaret);
    Move(right);
    Release(right);
    EXPECT_GE(text->GetSelectedCharCount(), 4);
    // Leaving the box with the mouse ends text editing mode.
    Move({2400, 1050});
    EXPECT_EQ(view->m_nMode, kModeSelect);
}

TEST_F(ViewInput, TheSecondClickIntoATextPlacesTheCaretForTyping)
{
    CGlyphoryView* view = View();
    CItem* text = TypeText({300, 200}, {2200, 900}, "ab");
    // Editing ends with a click on empty canvas: nothing is selected, nothing current.
    Key(Qt::Key_Escape);
    Move({2400, 1050});
    Press({2400, 1050});
    Release({2400, 1050});
    ASSERT_EQ(face().m_pCurrent, nullptr);
    ASSERT_FALSE(text->m_bSelected);
    View()->viewport()->repaint();  // the layout places the characters
    const POINT in {(text->m_rect.left + text->m_rect.right) / 2, (text->m_rect.top + text->m_rect.bottom) / 2};

    // Two clicks without a move between them, then typing; and a quick double click.
    struct Road {
        const char* what;
        bool doubleClick;
    } roads[] = {{"click, click", false}, {"double click", true}};
    for (const Road& road : roads) {
        face().SelectAll(FALSE);
        view->m_nMode = kModeSelect;
        const QString before = TextOf(text);
        QTest::mouseClick(Port(), Qt::LeftButton, {}, At(in));
        EXPECT_TRUE(text->m_bSelected) << road.what;
        if (road.doubleClick) {
            QTest::mousePress(Port(), Qt::LeftButton, {}, At(in));
            QTest::mouseDClick(Port(), Qt::LeftButton, {}, At(in));
            QTest::mouseRelease(Port(), Qt::LeftButton, {}, At(in));
        } else {
            QTest::mouseClick(Port(), Qt::LeftButton, {}, At(in));
        }
        EXPECT_EQ(face().m_pCurrent, text) << road.what;
        EXPECT_TRUE(text->m_pCaret) << road.what;
        EXPECT_EQ(view->m_nMode, kModeTextEdit) << road.what;
        Type("z");
        EXPECT_EQ(TextOf(text).size(), before.size() + 1) << road.what;
        EXPECT_TRUE(TextOf(text).contains(u'z')) << road.what;
    }
}

TEST_F(ViewInput, BackspaceInsideATextDeletesBeforeTheCaretAndTypingGoesOnThere)
{
    CItem* text = TypeText({300, 200}, {2200, 900}, "abc");
    Key(Qt::Key_Left);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(TextOf(text), "ac");
    Type("x");
    EXPECT_EQ(TextOf(text), "axc");
}

TEST_F(ViewInput, TextCopiedAndPastedByKeysUsesTheSystemsLineEnds)
{
    CItem* text = TypeText({300, 200}, {2200, 900}, "ab");
    Key(Qt::Key_Return);
    Type("cd");
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Left, Qt::ShiftModifier);  // b, the line end, c, d
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "b\ncd");
    // Pasted back over the selection: the same paragraphs.
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TextOf(text), QString("ab\rcd"));

    // Lines from another program, with LF, CR LF or CR, become paragraphs.
    QGuiApplication::clipboard()->setText("one\ntwo\r\nthree\rfour");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TextOf(text), QString("ab\rcdone\rtwo\rthree\rfour"));
}

TEST_F(ViewInput, ArrowKeysMoveTheSelectionATenthOfAMillimetre)
{
    CItem* r = AddShape(kItemRectangle, {1000, 500, 1500, 800}, true);
    struct Arrow {
        int key;
        LONG dx, dy;
    } arrows[] = {{Qt::Key_Left, -10, 0}, {Qt::Key_Right, 10, 0}, {Qt::Key_Up, 0, -10}, {Qt::Key_Down, 0, 10}};
    for (const Arrow& a : arrows) {
        r->m_rect = RECT {1000, 500, 1500, 800};
        Key(a.key);
        EXPECT_EQ(r->m_rect, (RECT {1000 + a.dx, 500 + a.dy, 1500 + a.dx, 800 + a.dy})) << a.key;
    }
}

TEST_F(ViewInput, APressOnTheEditedTextsFrameSelectsAndMovesIt)
{
    CGlyphoryView* view = View();
    CItem* text = TypeText({300, 200}, {1300, 700}, "ab");
    ASSERT_TRUE(text->m_pCaret);
    ASSERT_FALSE(text->m_bSelected);
    View()->viewport()->repaint();
    view->m_nMode = kModeSelect;
    const RECT before = text->m_rect;
    ClearHistory();

    // The left side of its frame, half way down.
    const POINT band {before.left, (before.top + before.bottom) / 2};
    Press(band);
    EXPECT_EQ(view->m_nMode, kModeMove);
    EXPECT_TRUE(text->m_bSelected);
    EXPECT_EQ(text->m_pCaret, nullptr);
    Move({band.x + 300, band.y + 200});
    Release({band.x + 300, band.y + 200});
    EXPECT_NEAR(text->m_rect.left, before.left + 300, 6);
    EXPECT_NEAR(text->m_rect.top, before.top + 200, 6);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(ViewInput, TextBoxDragsRefitAfterwardsAndFreeTextShowsItsScaleMeanwhile)
{
    CGlyphoryView* view = View();
    // A boxed text dragged by its corner: the box fits its text again after the release. (Manual
    // size: an Auto Size text keeps the box it is dragged to and sizes its text into it.)
    view->m_bAutoSizeDefault = 0;
    CItem* boxed = TypeText({300, 200}, {1300, 700}, "ab");
    view->m_bAutoSizeDefault = 1;
    ASSERT_FALSE(boxed->m_bAutoSize);
    Key(Qt::Key_Escape);
    View()->viewport()->repaint();
    view->m_nMode = kModeSelect;
    const RECT r = boxed->m_rect;
    Press({r.right, r.bottom});
    ASSERT_EQ(view->m_nMode, 18);
    Move({r.right + 400, r.bottom + 300});
    EXPECT_FALSE(boxed->m_bDirty);  // no refit while it is dragged
    Release({r.right + 400, r.bottom + 300});
    EXPECT_TRUE(boxed->m_bDirty);
    View()->viewport()->repaint();
    EXPECT_EQ(boxed->m_rect.bottom, boxed->m_chars.GetTail()->m_rcBox.bottom);

    // A free-layout text: during a corner drag and a side drag the bars show its characters' size
    // and scale as they follow the box.
    face().DeleteAll();
    face().AddText(500, 300, FALSE);
    CItem* text = face().m_pCurrent;
    text->m_rect = RECT {500, 300, 1500, 700};
    text->m_nLayout = 0;
    text->SelectAllChars(FALSE);
    text->m_bSelected = TRUE;
    auto reset = [&] {
        text->m_rect = RECT {500, 300, 1500, 700};
        for (CChar* c : text->m_chars) {
            c->m_dSize = 10;
            c->m_dWidthScale = 100;
        }
        frame->m_editFontSize->setText("99pt");
        frame->m_editHScale->setText("99%");
    };
    // The number an edit shows.
    auto shown = [](const QLineEdit* edit) { return edit->text().remove(QRegularExpression("[a-z%]")).toDouble(); };
    const CChar* c = text->m_chars.GetHead();
    reset();
    Press({1500, 700});
    ASSERT_EQ(view->m_nMode, 18);
    Move({2000, 1000});  // 1.5 times as wide, 1.75 times as high
    EXPECT_NEAR(c->m_dSize, 17.5, 0.3);
    EXPECT_NEAR(c->m_dWidthScale, 85.7, 1);
    EXPECT_NEAR(shown(frame->m_editFontSize), c->m_dSize, 0.05);
    EXPECT_NEAR(shown(frame->m_editHScale), c->m_dWidthScale, 0.05);
    Release({2000, 1000});
    reset();
    Press({1500, 500});
    ASSERT_EQ(view->m_nMode, 13);
    Move({2000, 500});  // 1.5 times as wide
    EXPECT_NEAR(c->m_dWidthScale, 150, 1.5);
    EXPECT_NEAR(shown(frame->m_editHScale), c->m_dWidthScale, 0.05);
    EXPECT_NEAR(shown(frame->m_editFontSize), 10, 0.05);
    Release({2000, 500});
}

TEST_F(ViewInput, ADotFilledPieIsHitWhereItIsDrawn)
{
    // The upper quarter of an ellipse, filled, then filled with dots by its key.
    CItem* pie = AddShape(kItemEllipse, {500, 100, 2000, 1000}, true);
    pie->m_bFill = TRUE;
    pie->m_dStartAngle = 45;
    pie->m_dEndAngle = 135;
    frame->UpdateCmdUI();
    Key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(pie->m_nArcDir, 10);
    View()->viewport()->repaint();

    // Drawn above the centre, empty below it.
    const POINT drawn {1250, 300}, empty {1250, 800};
    auto blackNear = [&](POINT at) {
        const QPoint c = At(at);
        const CBitmap& pixels = View()->ClientPixels();
        for (int y = c.y() - 6; y <= c.y() + 6; ++y)
            for (int x = c.x() - 6; x <= c.x() + 6; ++x) {
                const BYTE* p = pixels.Row(y) + x * 4;
                if (p[0] == 0 && p[1] == 0 && p[2] == 0)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(blackNear(drawn));
    EXPECT_FALSE(blackNear(empty));
    face().SelectAll(FALSE);
    Press(empty);
    Release(empty);
    EXPECT_FALSE(pie->m_bSelected);
    Press(drawn);
    Release(drawn);
    EXPECT_TRUE(pie->m_bSelected);
}

TEST_F(ViewInput, TheViewsOwnKeys)
{
    CGlyphoryView* view = View();
    view->m_nMode = kModeTypeTool;
    Drag({300, 200}, {2200, 900});
    Type("ab");
    CItem* text = face().m_pCurrent;
    // Esc leaves editing with the text selected as a whole; Delete then removes it.
    Key(Qt::Key_Escape);
    EXPECT_TRUE(text->m_bSelected);
    EXPECT_FALSE(text->m_pCaret);
    const int count = face().m_items.GetCount();
    Key(Qt::Key_Delete);
    EXPECT_EQ(face().m_items.GetCount(), count - 1);

    // Backspace on a selected image deletes it; with no current item it does nothing.
    CBitmap bits;
    ASSERT_TRUE(bits.CreateBitmap(32, 32, 1, 1, nullptr));
    ASSERT_TRUE(face().AddBitmapItem(&bits, 600, 100, 100));
    ASSERT_TRUE(face().m_pCurrent && face().m_pCurrent->m_nKind == kItemImage);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(face().m_items.GetCount(), count - 1);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(face().m_items.GetCount(), count - 1);

    // Arrows move two selected items 0.1 mm in one undo step; Ctrl+Z and Ctrl+Shift+Z.
    CItem* a = AddShape(kItemRectangle, {300, 300, 900, 700}, true);
    CItem* b = AddShape(kItemEllipse, {1000, 300, 1600, 700}, true);
    a->m_bSelected = TRUE;
    ClearHistory();
    const int steps = Steps();
    Key(Qt::Key_Right);
    EXPECT_EQ(a->m_rect.left, 310);
    EXPECT_EQ(b->m_rect.left, 1010);
    EXPECT_EQ(Steps(), steps + 1);
    Key(Qt::Key_Down);
    Key(Qt::Key_Z, Qt::ControlModifier);
    const CItem* a1 = face().m_items.FindIndex(face().m_items.GetCount() - 2) ? face().m_items.GetAt(face().m_items.FindIndex(face().m_items.GetCount() - 2)) : nullptr;
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->m_rect.top, 300);
    EXPECT_EQ(a1->m_rect.left, 310);
    doc->SetModifiedFlag(FALSE);  // as after a save
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(doc->IsModified());
    const CItem* a2 = face().m_items.GetAt(face().m_items.FindIndex(face().m_items.GetCount() - 2));
    EXPECT_EQ(a2->m_rect.top, 310);
    // Undo made the bars forget what they showed, so they refill.
    EXPECT_EQ(frame->m_pToolbarItem, nullptr);

    // Ctrl+A selects everything; Tab walks the items.
    face().SelectAll(FALSE);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(face().GetSelectedCount(), face().m_items.GetCount());
    Key(Qt::Key_Tab);
    EXPECT_EQ(face().GetSelectedCount(), 1);
    EXPECT_TRUE(View()->hasFocus());  // Tab stays in the view
}

TEST_F(ViewInput, UndoDuringADragEndsTheDrag)
{
    // A thin bar, current, then a rectangle being drawn: Ctrl+Z before the release takes the new
    // rectangle back, and the release leaves the bar alone although it is smaller than a new item
    // may be.
    AddShape(kItemRectangle, {300, 300, 2000, 330}, true);
    ClearHistory();
    View()->m_nMode = kModeRectangleTool;
    Press({1000, 500});
    Move({1300, 700});
    Move({1600, 900});
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(face().m_items.GetCount(), 1);
    Release({1600, 900});
    ASSERT_EQ(face().m_items.GetCount(), 1);
    EXPECT_EQ(face().m_items.GetHead()->m_rect.bottom, 330);
    EXPECT_EQ(View()->m_nMode, kModeRectangleTool);
    EXPECT_FALSE(View()->HasCapture());
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(face().m_items.GetCount(), 2);

    // A move of the new rectangle: the restored one stays where the history had it, later moves
    // move nothing.
    View()->m_nMode = kModeSelect;
    face().SelectAll(FALSE);
    CItem* drawn = face().m_items.GetTail();
    const RECT before = drawn->m_rect;
    drawn->m_bSelected = TRUE;
    face().m_pCurrent = drawn;
    const POINT middle {(before.left + before.right) / 2, (before.top + before.bottom) / 2};
    Press(middle);
    ASSERT_EQ(View()->m_nMode, kModeMove);
    Move({middle.x + 200, middle.y + 100});
    Key(Qt::Key_Z, Qt::ControlModifier);
    Move({middle.x + 400, middle.y + 150});
    Release({middle.x + 400, middle.y + 150});
    EXPECT_EQ(face().m_items.GetTail()->m_rect.left, before.left);
    EXPECT_EQ(View()->m_nMode, kModeSelect);
}

TEST_F(ViewInput, RightClickOnAnImageOpensItsMenu)
{
    CBitmap bits;
    ASSERT_TRUE(bits.CreateBitmap(32, 32, 1, 1, nullptr));
    // Not on an image: nothing.
    AddShape(kItemRectangle, {300, 300, 900, 700}, true);
    QTest::mouseClick(Port(), Qt::RightButton, {}, At({600, 500}));
    EXPECT_FALSE(QApplication::activePopupWidget());
    ASSERT_TRUE(face().AddBitmapItem(&bits, 600, 100, 100));
    ClearHistory();
    const int steps = Steps();
    QTest::mouseClick(Port(), Qt::RightButton, {}, At({2000, 900}));  // anywhere in the view
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), "Fit To Design Area");
    // Closed unused, the menu leaves the history as it was.
    EXPECT_EQ(Steps(), steps);
    menu->close();
    // Its command fits the picture in one undo step, which Ctrl+Z takes back.
    const RECT placed = face().m_pCurrent->m_rect;
    QTest::mouseClick(Port(), Qt::RightButton, {}, At({2000, 900}));
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    menu->actions().first()->trigger();
    menu->close();
    EXPECT_NE(face().m_pCurrent->m_rect.right, placed.right);
    EXPECT_EQ(Steps(), steps + 1);
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(face().m_pCurrent);
    EXPECT_EQ(face().m_pCurrent->m_rect.right, placed.right);
}

TEST_F(ViewInput, DroppedPicturesBecomeImagesInOneUndoStep)
{
    LoadImageKitLibraries(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/"));
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(program.File("a.JPG"), "JPEG"));
    ASSERT_TRUE(picture.save(program.File("B.JPEG"), "JPEG"));
    program.WriteFile("b.txt", "not a picture");
    program.WriteFile("x", "short");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(program.File("a.JPG")), QUrl::fromLocalFile(program.File("b.txt")),
                  QUrl::fromLocalFile(program.File("x")), QUrl::fromLocalFile(program.File("B.JPEG"))});
    doc->SetModifiedFlag(FALSE);
    ClearHistory();
    const int steps = Steps();
    QDragEnterEvent enter(At({500, 500}), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Port(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(At({500, 500})), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Port(), &drop);
    EXPECT_EQ(face().m_items.GetCount(), 2);
    for (const CItem* item : face().m_items)
        EXPECT_EQ(item->m_nKind, kItemImage);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(doc->IsModified());
    // The drop stays in the view: no document was opened for it.
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 1);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(face().m_items.GetCount(), 0);
    FreeImageKitLibraries();
}

// A dropped picture that cannot be read is said so; a drop of nothing readable takes no undo step,
// and one readable picture among damaged ones is still the drop's one step.
TEST_F(ViewInput, ADroppedPictureThatCannotBeReadIsSaidSoAndAddsNoUndoStep)
{
    LoadImageKitLibraries(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/"));
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(program.File("good.jpg"), "JPEG"));
    program.WriteFile("page.jpg", "<html>not a picture</html>");
    program.WriteFile("empty.bmp", "");
    struct Case {
        QStringList names;
        int messages, items, steps;
    } cases[] = {
        {{"page.jpg"}, 1, 0, 0},
        {{"page.jpg", "empty.bmp"}, 2, 0, 0},
        {{"page.jpg", "good.jpg"}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(u' ').toStdString());
        face().DeleteAll();
        doc->SetModifiedFlag(FALSE);
        ClearHistory();
        sink.shown.clear();
        const int steps = Steps();
        DropFiles(c.names);
        EXPECT_EQ(int(sink.shown.size()), c.messages);
        for (const auto& shown : sink.shown)
            EXPECT_EQ(shown.text, QStringLiteral("This file cannot be imported!"));
        EXPECT_EQ(int(face().m_items.GetCount()), c.items);
        EXPECT_EQ(Steps(), steps + c.steps);
        EXPECT_EQ(bool(doc->IsModified()), c.items > 0);
    }
    FreeImageKitLibraries();
}

TEST_F(ViewInput, AfterUndoAndRedoThePositionBarShowsTheCurrentItemOrNothing)
{
    LoadImageKitLibraries(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/"));
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(program.File("logo.jpg"), "JPEG"));
    QLineEdit* const fields[] = {frame->m_editLeft,  frame->m_editTop,     frame->m_editRight,
                                 frame->m_editBottom, frame->m_editCenterX, frame->m_editCenterY,
                                 frame->m_editWidth, frame->m_editHeight};
    const auto bar = [&] {
        Port()->repaint();
        QStringList texts;
        for (QLineEdit* field : fields)
            texts << field->text();
        return texts.join(u' ').toStdString();
    };
    // The Undo and Redo buttons of the main bar, clicked while the focus is in a bar's field.
    const auto button = [&](UINT id) {
        frame->UpdateCmdUI();
        frame->m_editLeft->setFocus();
        for (QAction* action : frame->m_barMain->actions())
            if (action->property("commandId").toUInt() == id)
                QTest::mouseClick(frame->m_barMain->widgetForAction(action), Qt::LeftButton);
    };

    // A picture dropped on an empty face, taken back and brought again.
    DropFiles({"logo.jpg"});
    ASSERT_TRUE(face().m_pCurrent && face().m_pCurrent->m_nKind == kItemImage);
    const std::string image = bar();
    EXPECT_EQ(frame->m_editLeft->text(), "0mm");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(face().m_items.GetCount(), 0);
    EXPECT_EQ(bar(), "       ");  // nothing current: the bar shows nothing
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(face().m_items.GetCount(), 1);
    EXPECT_EQ(bar(), image);

    // Over a rectangle, by the buttons: the bar shows the rectangle again, then the picture.
    View()->m_nMode = kModeRectangleTool;
    Drag({1000, 300}, {1600, 700});
    ASSERT_TRUE(face().m_pCurrent && face().m_pCurrent->m_nKind == kItemRectangle);
    View()->setFocus();
    const std::string rectangle = bar();
    DropFiles({"logo.jpg"});
    ASSERT_EQ(bar(), image);
    button(ID_EDIT_UNDO);
    ASSERT_TRUE(face().m_pCurrent && face().m_pCurrent->m_nKind == kItemRectangle);
    EXPECT_EQ(bar(), rectangle);
    button(ID_EDIT_REDO);
    ASSERT_TRUE(face().m_pCurrent && face().m_pCurrent->m_nKind == kItemImage);
    EXPECT_EQ(bar(), image);
    FreeImageKitLibraries();
}

}  // namespace
