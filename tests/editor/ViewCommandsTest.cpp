// The editing view's commands through the main frame's routing: their enabled and checked
// states over one face, the text styles, item order, fill and reversal, Auto Size, the
// arrangement commands by selection count, Undo and Redo, Thermal Print and the reserve key
// against the simulated machine, the accelerator table, and the question on closing after a
// change that takes no undo step.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include <cstdlib>

#include "app/CommandIds.h"
#include "app/Settings.h"
#include "editor/BorderDlg.h"
#include "editor/GlyphoryView.h"
#include "editor/SplashWnd.h"
#include "output/PrintPrompts.h"
#include "output/ReserveDlg.h"
#include "tests/editor/EditorFixture.h"
#include "tests/model/FaceFixtures.h"
#include "tools/heatsim/HeatSim.h"

namespace {

// Appends characters to a text item; each may be selected and styled.
CChar* AddChar(CItem& item, char16_t code, bool selected = false)
{
    auto* c = new CChar;
    c->m_nCode = code;
    c->m_dSize = 10.0;
    c->m_bSelected = selected;
    item.m_chars.AddTail(c);
    return c;
}

// The characters' bold flags, start marker first: '1' bold, '0' not.
QString BoldFlags(const CItem& item)
{
    QString s;
    for (const CChar* c : item.m_chars)
        s += c->m_bBold ? u'1' : u'0';
    return s;
}

struct ViewCommands : EditorFixture {
    PickOneModel pickM60 {"M60", 40.0, 11.0};  // the size of the reserve sheet's faces
    ScriptedDialogs dialogs;
    CGlyphoryDoc* doc = nullptr;

    void SetUp() override
    {
        EditorFixture::SetUp();
        CMainFrame::FrameHooks().createReserveWindow = [](CMainFrame& f) -> std::unique_ptr<QDialog> {
            return std::make_unique<CReserveDlg>(&f);
        };
        ShowFrame();
        doc = NewDocument();
        ASSERT_TRUE(doc);
        QApplication::processEvents();
        View()->setFocus();
    }
    void TearDown() override
    {
        EditorFixture::TearDown();
        CMainFrame::FrameHooks().createReserveWindow = nullptr;
    }
    CGlyphoryView* View() const { return ActiveView(); }
    CStamper& Face() { return *doc->m_pStamper; }

    // A real key press on the view; the frame's accelerators follow the command states first, as
    // they do whenever the program waits for input.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        frame->UpdateCmdUI();
        QTest::keyClick(View(), key, modifiers);
    }
    // A click on the toolbar button of id.
    void Click(UINT id)
    {
        frame->UpdateCmdUI();
        for (QToolBar* bar : {frame->m_barMain, frame->m_barText, frame->m_barLine, frame->m_barTools,
                              frame->m_barPosition, frame->m_barAlign})
            for (QAction* action : bar->actions())
                if (action->property("commandId").toUInt() == id) {
                    QWidget* button = bar->widgetForAction(action);
                    ASSERT_TRUE(button) << id;
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
        FAIL() << "no button for " << id;
    }
    // Text "AB" (A bold), curved text "C", a line, a rectangle, an ellipse and an image, nothing
    // selected and nothing current.
    struct Items {
        CItem *text, *curved, *line, *rectangle, *ellipse, *image;
    };
    Items ResetFace()
    {
        CStamper& face = Face();
        face.DeleteAll();
        Items items {};
        items.text = AddItem(face, kItemText, {100, 100, 1500, 500}, false);
        AddChar(*items.text, 'A')->m_bBold = TRUE;
        AddChar(*items.text, 'B');
        items.curved = AddItem(face, kItemCurvedText, {1600, 100, 2600, 900}, false);
        AddChar(*items.curved, 'C');
        items.line = AddItem(face, kItemLine, {100, 600, 1000, 600}, false);
        items.rectangle = AddItem(face, kItemRectangle, {100, 700, 900, 1000}, false);
        items.ellipse = AddItem(face, kItemEllipse, {2700, 100, 3500, 900}, false);
        items.image = AddItem(face, kItemImage, {3600, 100, 3900, 400}, false);
        face.m_nAlign = 2;
        return items;
    }
    static void MakeCurrent(CStamper& face, CItem* item, bool selected = true)
    {
        face.m_pCurrent = item;
        if (item)
            item->m_bSelected = selected;
    }
};

TEST_F(ViewCommands, StatesFollowTheCurrentItemAndTheView)
{
    constexpr int kNoCheck = -1;
    struct Expect {
        UINT id;
        int enabled;
        int checked;  // kNoCheck: the command has no check state
    };
    struct Situation {
        const char* what;
        std::function<void(Items&, CStamper&, CGlyphoryView&)> set;
        std::vector<Expect> expect;
    } situations[] = {
        {"text selected as a whole, Auto Size on",
         [](Items& i, CStamper& f, CGlyphoryView&) {
             MakeCurrent(f, i.text);
             i.text->m_bAutoSize = TRUE;
         },
         {{ID_TOOL_SELECT, 1, 1},      {ID_TOOL_TEXT, 1, 0},        {ID_AUTO_SIZE, 1, 1},
          {ID_MANUAL_SIZE, 1, 0},      {ID_LABEL_FONT_SIZE, 0, kNoCheck}, {ID_LABEL_LEADING, 0, kNoCheck},
          {ID_BOLD, 1, 1},             {ID_ITALIC, 1, 0},           {ID_UNDERLINE, 1, 0},
          {ID_ALIGN_LEFT, 1, 0},       {ID_ALIGN_CENTER, 1, 1},     {ID_ALIGN_JUSTIFY, 1, 0},
          {ID_RIGHT_TO_LEFT, 1, 0},    {ID_LIGATURE, 1, 0},         {ID_FILL, 0, 0},
          {ID_FILL_DOTS, 0, 0},        {ID_FIX_ASPECT, 1, 0},       {ID_REVERSAL, 1, 0},
          {ID_BRING_TO_FRONT, 1, kNoCheck}, {ID_HALIGN_LEFT, 0, kNoCheck}, {ID_PLACE_CENTER, 1, kNoCheck},
          {ID_DISTRIBUTE_HORIZONTAL, 0, kNoCheck}, {ID_EDIT_UNDO, 0, kNoCheck}, {ID_EDIT_REDO, 0, kNoCheck},
          {ID_SHOW_GRID, 1, 1},        {ID_SCALE, 1, kNoCheck},     {ID_BORDER, 1, kNoCheck},
          {ID_FIT_DESIGN_AREA, 1, kNoCheck}, {ID_TOUCH_KEYBOARD, 1, kNoCheck}, {ID_THERMAL_PRINT, 1, kNoCheck},
          {ID_RESERVE, 1, kNoCheck},   {ID_ZOOM_IN, 1, kNoCheck}}},
        {"text being edited in right-to-left, typing italic",
         [](Items& i, CStamper& f, CGlyphoryView& v) {
             MakeCurrent(f, i.text, false);
             i.text->m_pCaret = i.text->m_chars.GetTail();
             i.text->m_nMode = 1;
             v.m_nMode = kModeTextEdit;
             v.m_bDefaultItalic = 1;
         },
         {{ID_TOOL_SELECT, 1, 1}, {ID_AUTO_SIZE, 1, 0}, {ID_MANUAL_SIZE, 1, 1}, {ID_LABEL_FONT_SIZE, 1, kNoCheck},
          {ID_LABEL_LEADING, 1, kNoCheck}, {ID_BOLD, 1, 0}, {ID_ITALIC, 1, 1}, {ID_RIGHT_TO_LEFT, 1, 1},
          {ID_LIGATURE, 1, 0}, {ID_BRING_TO_FRONT, 0, kNoCheck}, {ID_PLACE_CENTER, 0, kNoCheck}}},
        {"text with its second character selected, underlined",
         [](Items& i, CStamper& f, CGlyphoryView&) {
             MakeCurrent(f, i.text, false);
             CChar* b = i.text->m_chars.GetTail();
             b->m_bSelected = TRUE;
             b->m_bUnderline = TRUE;
             i.text->m_pCaret = b;
             i.text->m_nMode = 2;
         },
         {{ID_BOLD, 1, 0}, {ID_UNDERLINE, 1, 1}, {ID_RIGHT_TO_LEFT, 1, 0}, {ID_LIGATURE, 1, 1}}},
        {"curved text, reversed",
         [](Items& i, CStamper& f, CGlyphoryView&) {
             MakeCurrent(f, i.curved);
             i.curved->m_bFill = TRUE;
             f.m_nAlign = 4;
         },
         {{ID_ALIGN_LEFT, 0, 0},      {ID_ALIGN_CENTER, 0, 0},  {ID_ALIGN_RIGHT, 0, 0},
          {ID_ALIGN_JUSTIFY, 1, 1},   {ID_RIGHT_TO_LEFT, 0, 0}, {ID_LIGATURE, 0, 0},
          {ID_LABEL_LEADING, 0, kNoCheck}, {ID_LABEL_FONT_SIZE, 1, kNoCheck}, {ID_AUTO_SIZE, 1, 0},
          {ID_MANUAL_SIZE, 1, 1},     {ID_REVERSAL, 1, 1},      {ID_FILL, 0, 0}}},
        {"free-layout text",
         [](Items& i, CStamper& f, CGlyphoryView&) {
             MakeCurrent(f, i.text);
             i.text->m_nLayout = 0;
         },
         {{ID_AUTO_SIZE, 0, 0}, {ID_MANUAL_SIZE, 0, 1}, {ID_ALIGN_JUSTIFY, 0, 0}, {ID_ALIGN_LEFT, 1, 0}}},
        {"rectangle filled with dots, aspect fixed",
         [](Items& i, CStamper& f, CGlyphoryView&) {
             MakeCurrent(f, i.rectangle);
             i.rectangle->m_bFill = TRUE;
             i.rectangle->m_nArcDir = 10;
             i.rectangle->m_bFixAspect = TRUE;
         },
         {{ID_FILL, 1, 1}, {ID_FILL_DOTS, 1, 1}, {ID_FIX_ASPECT, 1, 1}, {ID_REVERSAL, 1, 0}, {ID_BOLD, 1, 0},
          {ID_AUTO_SIZE, 1, 1}, {ID_LABEL_FONT_SIZE, 0, kNoCheck}, {ID_ALIGN_LEFT, 1, 0}}},
        {"reversed ellipse without fill",
         [](Items& i, CStamper& f, CGlyphoryView&) {
             MakeCurrent(f, i.ellipse);
             i.ellipse->m_nMode = 1;
         },
         {{ID_FILL, 1, 0}, {ID_FILL_DOTS, 0, 0}, {ID_REVERSAL, 1, 1}}},
        {"reversed line", [](Items& i, CStamper& f, CGlyphoryView&) { MakeCurrent(f, i.line); i.line->m_nMode = 1; },
         {{ID_FILL, 0, 0}, {ID_FILL_DOTS, 0, 0}, {ID_REVERSAL, 1, 1}, {ID_FIX_ASPECT, 1, 0}}},
        {"image", [](Items& i, CStamper& f, CGlyphoryView&) { MakeCurrent(f, i.image); },
         {{ID_REVERSAL, 0, 0}, {ID_FILL, 0, 0}, {ID_FIX_ASPECT, 1, 0}, {ID_FIT_DESIGN_AREA, 1, kNoCheck}}},
        {"nothing current, Type Tool (curve), no grid, Manual by default",
         [](Items&, CStamper&, CGlyphoryView& v) {
             v.m_nMode = kModeCurveTool;
             v.m_bShowGrid = 0;
             v.m_bAutoSizeDefault = 0;
         },
         {{ID_TOOL_SELECT, 1, 0}, {ID_TOOL_CURVED_TEXT, 1, 1}, {ID_TOOL_TEXT, 1, 0}, {ID_FIX_ASPECT, 0, 0},
          {ID_REVERSAL, 0, 0}, {ID_BOLD, 1, 0}, {ID_AUTO_SIZE, 1, 0}, {ID_MANUAL_SIZE, 1, 1},
          {ID_LABEL_FONT_SIZE, 1, kNoCheck}, {ID_SHOW_GRID, 1, 0}, {ID_BRING_TO_FRONT, 0, kNoCheck}}},
        {"a handle drag is the selection tool's",
         [](Items& i, CStamper& f, CGlyphoryView& v) {
             MakeCurrent(f, i.rectangle);
             v.m_nMode = kHitBottomRight;
         },
         {{ID_TOOL_SELECT, 1, 1}, {ID_TOOL_RECTANGLE, 1, 0}}},
    };
    CGlyphoryView& view = *View();
    for (Situation& s : situations) {
        Items items = ResetFace();
        view.m_nMode = kModeSelect;
        view.m_bShowGrid = 1;
        view.m_bAutoSizeDefault = 1;
        view.m_bDefaultItalic = 0;
        s.set(items, Face(), view);
        for (const Expect& e : s.expect) {
            const CCmdUI ui = frame->QueryCmdUI(e.id);
            EXPECT_EQ(ui.m_bEnabled, e.enabled) << s.what << ": " << e.id << " enabled";
            if (e.checked == kNoCheck) {
                EXPECT_FALSE(ui.m_bCheckSet) << s.what << ": " << e.id;
            } else {
                EXPECT_TRUE(ui.m_bCheckSet) << s.what << ": " << e.id;
                EXPECT_EQ(ui.m_nCheck, e.checked) << s.what << ": " << e.id << " checked";
            }
        }
    }
    // The buttons show the states.
    frame->UpdateCmdUI();
    EXPECT_TRUE(Action(ID_TOOL_SELECT)->isChecked());
    EXPECT_FALSE(Action(ID_TOOL_RECTANGLE)->isChecked());
    EXPECT_FALSE(Action(ID_FILL_DOTS)->isEnabled());
}

TEST_F(ViewCommands, ArrangementFollowsTheSelectionCount)
{
    struct Case {
        int selected;
        bool order, align, place, distribute;
    } cases[] = {
        {0, false, false, false, false},
        {1, true, false, true, false},
        {2, false, true, true, false},
        {3, false, true, true, true},
    };
    for (const Case& c : cases) {
        Items items = ResetFace();
        CItem* order[] = {items.line, items.rectangle, items.ellipse};
        for (int i = 0; i < c.selected; ++i)
            order[i]->m_bSelected = TRUE;
        Face().m_pCurrent = items.line;
        for (UINT id : {ID_BRING_TO_FRONT, ID_SEND_TO_BACK})
            EXPECT_EQ(frame->QueryCmdUI(id).m_bEnabled, c.order) << c.selected << " " << id;
        for (UINT id : {ID_HALIGN_LEFT, ID_HALIGN_CENTER, ID_HALIGN_RIGHT, ID_VALIGN_TOP, ID_VALIGN_CENTER,
                        ID_VALIGN_BOTTOM})
            EXPECT_EQ(frame->QueryCmdUI(id).m_bEnabled, c.align) << c.selected << " " << id;
        for (UINT id : {ID_PLACE_CENTER, ID_PLACE_HCENTER, ID_PLACE_VCENTER})
            EXPECT_EQ(frame->QueryCmdUI(id).m_bEnabled, c.place) << c.selected << " " << id;
        for (UINT id : {ID_DISTRIBUTE_HORIZONTAL, ID_DISTRIBUTE_VERTICAL})
            EXPECT_EQ(frame->QueryCmdUI(id).m_bEnabled, c.distribute) << c.selected << " " << id;
    }

    // Placed in the Center: each item on its own, with Ctrl the selection as one group; one undo
    // step each.
    for (bool ctrl : {false, true}) {
        Items items = ResetFace();
        MakeCurrent(Face(), items.line);
        items.rectangle->m_bSelected = TRUE;
        keys.control = ctrl;
        const int steps = doc->m_UndoSnapshots.GetCount();
        Click(ID_PLACE_CENTER);
        keys.control = false;
        EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), steps + 1);
        // Face 4000 x 1100; the line (900 x 0) and the rectangle (800 x 300), group 900 x 400.
        const RECT line = items.line->m_rect, rect = items.rectangle->m_rect;
        if (ctrl) {
            EXPECT_EQ(line.left, 1550) << "group";
            EXPECT_EQ(rect.left, 1550) << "group";
            EXPECT_EQ(line.top, 350) << "group";
            EXPECT_EQ(rect.top, 450) << "group";
        } else {
            EXPECT_EQ(line.left, 1550);
            EXPECT_EQ(rect.left, 1600);
            EXPECT_EQ(line.top, 550);
            EXPECT_EQ(rect.top, 400);
        }
    }
}

TEST_F(ViewCommands, BoldInvertsWholeItemsAndSelectedCharactersAndTheTypingDefault)
{
    CStamper& face = Face();
    face.DeleteAll();
    CItem* whole = AddItem(face, kItemText, {100, 100, 1500, 500}, true);
    AddChar(*whole, 'A');
    AddChar(*whole, 'B')->m_bBold = TRUE;
    CItem* part = AddItem(face, kItemText, {100, 600, 1500, 1000}, false);
    AddChar(*part, 'C');
    AddChar(*part, 'D', true);
    AddChar(*part, 'E', true);
    CItem* other = AddItem(face, kItemCurvedText, {1600, 100, 2600, 900}, false);
    AddChar(*other, 'F');
    face.m_pCurrent = part;
    part->m_pCaret = part->m_chars.GetTail();
    doc->SetModifiedFlag(FALSE);
    const int steps = doc->m_UndoSnapshots.GetCount();

    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(BoldFlags(*whole), "110");  // marker, A, B: each inverted
    EXPECT_EQ(BoldFlags(*part), "0011");
    EXPECT_EQ(BoldFlags(*other), "00");
    EXPECT_EQ(View()->m_bDefaultBold, 1);
    EXPECT_TRUE(frame->QueryCmdUI(ID_BOLD).m_nCheck);  // the first selected character, D
    // An undo step of its own, and the document has changed.
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), steps + 1);
    EXPECT_TRUE(doc->IsModified());

    Click(ID_BOLD);
    EXPECT_EQ(BoldFlags(*whole), "001");
    EXPECT_EQ(BoldFlags(*part), "0000");
    EXPECT_EQ(View()->m_bDefaultBold, 0);
    EXPECT_FALSE(frame->QueryCmdUI(ID_BOLD).m_nCheck);
}

TEST_F(ViewCommands, BringToFrontAndSendToBackReorderTheDrawing)
{
    Items items = ResetFace();
    auto order = [&] {
        QString s;
        for (CItem* item : Face().m_items)
            s += item == items.text ? u'T' : item == items.curved ? u'C' : item == items.line ? u'L'
                 : item == items.rectangle ? u'R' : item == items.ellipse ? u'E' : u'I';
        return s;
    };
    ASSERT_EQ(order(), "TCLREI");
    doc->SetModifiedFlag(FALSE);
    MakeCurrent(Face(), items.text);
    Click(ID_BRING_TO_FRONT);
    EXPECT_EQ(order(), "CLREIT");
    EXPECT_TRUE(doc->IsModified());
    items.text->m_bSelected = FALSE;
    MakeCurrent(Face(), items.image);
    Click(ID_SEND_TO_BACK);
    EXPECT_EQ(order(), "ICLRET");
    // Two selected: the buttons are disabled and do nothing.
    items.line->m_bSelected = TRUE;
    Click(ID_BRING_TO_FRONT);
    EXPECT_EQ(order(), "ICLRET");
}

TEST_F(ViewCommands, ACommandWithoutASnapshotBeforeItIsAnUndoStepOfItsOwn)
{
    // The items as the history holds them, after the paint that lays out their text.
    const auto items = [this] {
        View()->viewport()->repaint();
        CStamper copy;
        CopyStamperItems(Face(), copy);
        CArchive ar;
        copy.Serialize(ar);
        return ar.Bytes();
    };
    const auto borderChanges = [this] {
        dialogs.answer = [](QDialog& d) {
            auto& border = dynamic_cast<CBorderDlg&>(d);
            border.m_radioType[2]->click();
            return EndsWith(d, [&] { border.m_btnOK->click(); });
        };
        Click(ID_BORDER);
    };
    // Each command after an edit of its own step (a move by the arrow key); one Ctrl+Z takes back
    // the command alone, Ctrl+Shift+Z brings it again.
    struct Case {
        const char* what;
        CItem* Items::*target;
        std::function<void()> command;
        bool border = false;  // the border lies outside the history
    } cases[] = {
        {"Bold by key", &Items::text, [this] { Key(Qt::Key_B, Qt::ControlModifier); }},
        {"Italic by key", &Items::text, [this] { Key(Qt::Key_I, Qt::ControlModifier); }},
        {"Underline", &Items::text, [this] { Click(ID_UNDERLINE); }},
        {"Align Right", &Items::text, [this] { Click(ID_ALIGN_RIGHT); }},
        {"Justify", &Items::text, [this] { Click(ID_ALIGN_JUSTIFY); }},
        {"Right-to-Left", &Items::text, [this] { Click(ID_RIGHT_TO_LEFT); }},
        {"Ligature", &Items::text, [this] { Click(ID_LIGATURE); }},
        {"Fill", &Items::rectangle, [this] { Click(ID_FILL); }},
        {"Fill with Dots by key", &Items::ellipse, [this] { Key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"Fix Aspect Ratio", &Items::line, [this] { Click(ID_FIX_ASPECT); }},
        {"Bring to Front", &Items::text, [this] { Click(ID_BRING_TO_FRONT); }},
        {"Send to Back", &Items::image, [this] { Click(ID_SEND_TO_BACK); }},
        {"Fit To Design Area by key", &Items::image,
         [this] { Key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier); }},
        {"Border", &Items::text, borderChanges, true},
    };
    for (const Case& c : cases) {
        Items all = ResetFace();
        all.ellipse->m_bFill = TRUE;
        MakeCurrent(Face(), all.*c.target);
        doc->m_UndoSnapshots.DeleteAll();
        doc->m_nUndoPosition = 0;
        doc->m_nLastUndoKind = 0;
        const int border = Face().m_nBorder;
        View()->setFocus();
        Key(Qt::Key_Right, {});
        const QByteArray moved = items();
        ASSERT_EQ(doc->m_nUndoPosition, 1) << c.what;
        c.command();
        const QByteArray after = items();
        if (c.border) {
            // Undo leaves the border as it is, and takes back nothing else in its place.
            EXPECT_NE(Face().m_nBorder, border);
            EXPECT_EQ(after, moved);
        } else {
            EXPECT_NE(after, moved) << c.what;
        }
        EXPECT_EQ(doc->m_nUndoPosition, 2) << c.what;
        View()->setFocus();
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(items(), moved) << c.what;
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(items(), after) << c.what;
    }

    // A command that changes nothing takes no step: Ctrl+Z then takes back the move.
    struct Idle {
        const char* what;
        std::function<void()> command;
    } idle[] = {
        {"Bold with only a line selected", [this] { Key(Qt::Key_B, Qt::ControlModifier); }},
        {"Align Left with only a line selected", [this] { Click(ID_ALIGN_LEFT); }},
        {"Border, OK as shown",
         [this] {
             dialogs.answer = [](QDialog& d) {
                 return EndsWith(d, [&] { dynamic_cast<CBorderDlg&>(d).m_btnOK->click(); });
             };
             Click(ID_BORDER);
         }},
    };
    for (const Idle& c : idle) {
        Items all = ResetFace();
        MakeCurrent(Face(), all.line);
        doc->m_UndoSnapshots.DeleteAll();
        doc->m_nUndoPosition = 0;
        doc->m_nLastUndoKind = 0;
        const QByteArray start = items();
        View()->setFocus();
        Key(Qt::Key_Right, {});
        c.command();
        EXPECT_EQ(doc->m_nUndoPosition, 1) << c.what;
        View()->setFocus();
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(items(), start) << c.what;
    }
}

TEST_F(ViewCommands, TypedThenBoldByKeyUndoesTheBoldAlone)
{
    CItem* text = Face().m_pCurrent;
    ASSERT_TRUE(text && text->m_pCaret);  // a new face's text is ready for typing
    QTest::keyClicks(View(), "5");
    Key(Qt::Key_Escape, {});
    Key(Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(Face().m_pCurrent->m_chars.GetTail()->m_bBold);
    Key(Qt::Key_Z, Qt::ControlModifier);
    const CChar* five = Face().m_pCurrent->m_chars.GetTail();
    EXPECT_EQ(five->m_nCode, u'5');
    EXPECT_FALSE(five->m_bBold);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(Face().m_pCurrent->m_chars.GetTail()->m_nCode, u'5');
}

TEST_F(ViewCommands, FillWithDotsAndReversal)
{
    Items items = ResetFace();
    CItem* rect = items.rectangle;
    MakeCurrent(Face(), rect);
    rect->m_bFill = TRUE;
    rect->m_nMode = 1;
    Key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rect->m_nArcDir, 10);
    EXPECT_EQ(rect->m_nMode, 0);
    Key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rect->m_nArcDir, 1);
    EXPECT_EQ(rect->m_nMode, 0);
    // Fill through its button; without the fill, dots are disabled, also for their key.
    Click(ID_FILL);
    EXPECT_FALSE(rect->m_bFill);
    Key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rect->m_nArcDir, 1);

    // Reversal over a mixed selection: the line and the text turn, the image and the shape filled
    // with dots do not; the unselected ellipse neither. One undo step for all.
    rect->m_bFill = TRUE;
    rect->m_nArcDir = 10;
    for (CItem* item : {items.line, items.text, items.image})
        item->m_bSelected = TRUE;
    Face().m_pCurrent = items.line;
    const int steps = doc->m_UndoSnapshots.GetCount();
    Key(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(items.line->m_nMode, 1);
    EXPECT_TRUE(items.text->m_bFill);
    EXPECT_EQ(items.text->m_nMode, 0);
    EXPECT_EQ(items.image->m_nMode, 0);
    EXPECT_FALSE(items.image->m_bFill);
    EXPECT_EQ(rect->m_nMode, 0);
    EXPECT_EQ(items.ellipse->m_nMode, 0);
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), steps + 1);
    EXPECT_TRUE(frame->QueryCmdUI(ID_REVERSAL).m_nCheck);

    // Undo and Redo through their buttons, enabled by the undo position.
    EXPECT_FALSE(frame->QueryCmdUI(ID_EDIT_REDO).m_bEnabled);
    Click(ID_EDIT_UNDO);
    ASSERT_TRUE(Face().m_pCurrent);
    EXPECT_EQ(Face().m_pCurrent->m_nKind, kItemLine);
    EXPECT_EQ(Face().m_pCurrent->m_nMode, 0);
    EXPECT_TRUE(frame->QueryCmdUI(ID_EDIT_REDO).m_bEnabled);
    Click(ID_EDIT_REDO);
    EXPECT_EQ(Face().m_pCurrent->m_nMode, 1);
    EXPECT_FALSE(frame->QueryCmdUI(ID_EDIT_REDO).m_bEnabled);
}

TEST_F(ViewCommands, EachAlignmentButtonSetsItsAlignment)
{
    struct Case {
        UINT id;
        int align, textMode;
    } cases[] = {
        {ID_ALIGN_LEFT, 1, 0},     {ID_ALIGN_CENTER, 2, 0}, {ID_ALIGN_RIGHT, 3, 0},
        {ID_ALIGN_JUSTIFY, 4, 0},  {ID_RIGHT_TO_LEFT, 3, 1}, {ID_LIGATURE, 1, 2},
    };
    for (const Case& c : cases) {
        Items items = ResetFace();
        Face().m_nAlign = 0;
        // The text being edited: its paragraph and new text take the alignment.
        MakeCurrent(Face(), items.text, false);
        items.text->m_pCaret = items.text->m_chars.GetTail();
        Click(c.id);
        EXPECT_EQ(Face().m_nAlign, c.align) << c.id;
        EXPECT_EQ(items.text->m_chars.GetHead()->m_nAlign, c.align) << c.id;
        EXPECT_EQ(items.text->m_nMode, c.textMode) << c.id;
        EXPECT_TRUE(frame->QueryCmdUI(c.id).m_nCheck) << c.id;
    }
}

TEST_F(ViewCommands, FillTurnsOnlyTheRectanglesAndEllipsesOfTheSelection)
{
    Items items = ResetFace();
    for (CItem* item : Face().m_items)
        item->m_bSelected = TRUE;
    Face().m_pCurrent = items.rectangle;
    Click(ID_FILL);
    EXPECT_TRUE(items.rectangle->m_bFill);
    EXPECT_TRUE(items.ellipse->m_bFill);
    // A text's fill flag is its reversal: it stays.
    for (const CItem* item : {items.text, items.curved, items.line, items.image})
        EXPECT_FALSE(item->m_bFill) << item->m_nKind;
}

TEST_F(ViewCommands, AutoSizeAndManualSwitchTheDefaultOrTheTextItem)
{
    Items items = ResetFace();
    CGlyphoryView& view = *View();
    // No current item: the default for the next text.
    Click(ID_MANUAL_SIZE);
    EXPECT_EQ(view.m_bAutoSizeDefault, 0);
    EXPECT_TRUE(frame->QueryCmdUI(ID_MANUAL_SIZE).m_nCheck);
    EXPECT_TRUE(frame->QueryCmdUI(ID_LABEL_FONT_SIZE).m_bEnabled);
    Click(ID_AUTO_SIZE);
    EXPECT_EQ(view.m_bAutoSizeDefault, 1);
    EXPECT_FALSE(frame->QueryCmdUI(ID_LABEL_FONT_SIZE).m_bEnabled);
    // Curved text: Manual switches the default off, Auto Size does nothing.
    MakeCurrent(Face(), items.curved);
    Click(ID_MANUAL_SIZE);
    EXPECT_EQ(view.m_bAutoSizeDefault, 0);
    const int steps = doc->m_UndoSnapshots.GetCount();
    Click(ID_AUTO_SIZE);
    EXPECT_EQ(view.m_bAutoSizeDefault, 0);
    EXPECT_FALSE(items.curved->m_bAutoSize);
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), steps);

    // A text being edited with a selection: Auto Size on, the item selected as a whole.
    items.curved->m_bSelected = FALSE;
    MakeCurrent(Face(), items.text, false);
    items.text->m_chars.GetTail()->m_bSelected = TRUE;
    items.text->m_pCaret = items.text->m_chars.GetTail();
    // The bars claim to show the item as it will be; only forgetting it makes the paint refill them.
    frame->m_pToolbarItem = items.text;
    frame->m_pToolbarCaret = nullptr;
    frame->m_editFontSize->setText("99pt");
    Click(ID_AUTO_SIZE);
    EXPECT_TRUE(items.text->m_bAutoSize);
    EXPECT_TRUE(items.text->m_bSelected);
    EXPECT_EQ(items.text->m_pCaret, nullptr);
    EXPECT_EQ(items.text->GetSelectedCharCount(), 0);
    ASSERT_TRUE(view.hasFocus());
    view.viewport()->repaint();
    EXPECT_NE(frame->m_editFontSize->text(), "99pt");
    EXPECT_EQ(frame->m_pToolbarItem, items.text);
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), steps + 1);
    // Already on: still one undo step, nothing else.
    Click(ID_AUTO_SIZE);
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), steps + 2);
    Click(ID_MANUAL_SIZE);
    EXPECT_FALSE(items.text->m_bAutoSize);
    EXPECT_EQ(view.m_bAutoSizeDefault, 0);
}

TEST_F(ViewCommands, AutoSizeOnAnAutoSizeTextStopsAfterItsStepAndManualKeepsTheCharacters)
{
    Items items = ResetFace();
    CItem* text = items.text;
    // A boxed Auto Size text being edited, B selected, its box lower than its characters.
    auto edit = [&] {
        MakeCurrent(Face(), text, false);
        text->SelectAllChars(FALSE);
        text->m_chars.GetTail()->m_bSelected = TRUE;
        text->m_pCaret = text->m_chars.GetTail();
        text->m_rect.bottom = 500;
        text->m_bDirty = FALSE;
    };
    text->m_bAutoSize = TRUE;
    edit();
    const int steps = doc->m_UndoSnapshots.GetCount();
    Click(ID_AUTO_SIZE);
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), steps + 1);
    EXPECT_TRUE(text->m_bAutoSize);
    EXPECT_FALSE(text->m_bSelected);
    EXPECT_EQ(text->m_pCaret, text->m_chars.GetTail());
    EXPECT_EQ(text->GetSelectedCharCount(), 1);
    EXPECT_EQ(text->m_rect.bottom, 500);
    EXPECT_FALSE(text->m_bDirty);

    // Manual with characters selected: the text goes on being edited with them.
    edit();
    Click(ID_MANUAL_SIZE);
    EXPECT_FALSE(text->m_bAutoSize);
    EXPECT_FALSE(text->m_bSelected);
    EXPECT_EQ(text->GetSelectedCharCount(), 1);
    EXPECT_TRUE(text->m_chars.GetTail()->m_bSelected);
    EXPECT_EQ(text->m_pCaret, text->m_chars.GetTail());
}

TEST_F(ViewCommands, ToolsSetTheModeAndTheSelectionToolEndsTextEditing)
{
    Items items = ResetFace();
    CGlyphoryView& view = *View();
    items.rectangle->m_bSelected = TRUE;
    const struct {
        UINT id;
        int mode;
    } tools[] = {{ID_TOOL_TEXT, 100}, {ID_TOOL_CURVED_TEXT, 101}, {ID_TOOL_LINE, 102},
                 {ID_TOOL_RECTANGLE, 103}, {ID_TOOL_ELLIPSE, 104}};
    for (const auto& t : tools) {
        Click(t.id);
        EXPECT_EQ(view.m_nMode, t.mode) << t.id;
    }
    // The Type Tool deselected everything first.
    EXPECT_EQ(Face().GetSelectedCount(), 0);

    MakeCurrent(Face(), items.text, false);
    items.text->m_chars.GetTail()->m_bSelected = TRUE;
    items.text->m_pCaret = items.text->m_chars.GetTail();
    view.m_nMode = kModeTextEdit;
    Click(ID_TOOL_SELECT);
    EXPECT_EQ(view.m_nMode, kModeSelect);
    EXPECT_TRUE(items.text->m_bSelected);
    EXPECT_EQ(items.text->m_pCaret, nullptr);
    EXPECT_EQ(items.text->GetSelectedCharCount(), 0);
}

TEST_F(ViewCommands, BorderWritesTheFaceAndMarksItModified)
{
    CStamper& face = Face();
    face.m_nBorder = 1;
    face.m_dBorderWidth = 38;
    face.m_dBorderHeight = 9;
    doc->SetModifiedFlag(FALSE);
    const int steps = doc->m_UndoSnapshots.GetCount();
    dialogs.answer = [](QDialog& d) {
        auto& border = dynamic_cast<CBorderDlg&>(d);
        border.m_radioType[2]->click();
        border.m_editRadius->setText("1.5");
        return EndsWith(d, [&] { border.m_btnOK->click(); });
    };
    Click(ID_BORDER);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(face.m_nBorder, 2);
    EXPECT_DOUBLE_EQ(face.m_dBorderRadiusX, 1.5);
    EXPECT_DOUBLE_EQ(face.m_dBorderRadiusY, 1.5);
    EXPECT_DOUBLE_EQ(face.m_dBorderWidth, 38);
    // A step of its own, which keeps Undo from taking back an earlier edit in its place.
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), steps + 1);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ViewCommands, ClosingAfterAChangeWithoutUndoStepAsksToSave)
{
    struct Case {
        const char* what;
        std::function<void(ViewCommands&, CStamper&)> act;
        bool asks;
    } cases[] = {
        {"Bold on the selected text",
         [](ViewCommands& t, CStamper& f) {
             f.m_pCurrent->m_bSelected = TRUE;
             t.Key(Qt::Key_B, Qt::ControlModifier);
         },
         true},
        {"Bold with nothing to make bold",
         [](ViewCommands& t, CStamper& f) {
             f.m_pCurrent = nullptr;
             t.Key(Qt::Key_B, Qt::ControlModifier);
         },
         false},
        {"Bring to Front",
         [](ViewCommands& t, CStamper& f) {
             AddItem(f, kItemRectangle, {100, 100, 500, 500}, false);
             f.m_pCurrent = f.m_items.GetHead();
             f.m_pCurrent->m_bSelected = TRUE;
             t.Click(ID_BRING_TO_FRONT);
         },
         true},
        {"Border, OK as shown",
         [](ViewCommands& t, CStamper&) {
             t.dialogs.answer = [](QDialog& d) {
                 return EndsWith(d, [&] { dynamic_cast<CBorderDlg&>(d).m_btnOK->click(); });
             };
             t.Click(ID_BORDER);
         },
         false},
    };
    for (const Case& c : cases) {
        CGlyphoryDoc* document = NewDocument();
        ASSERT_TRUE(document);
        doc = document;
        View()->setFocus();
        ASSERT_FALSE(document->IsModified()) << c.what;
        c.act(*this, *document->m_pStamper);
        sink.shown.clear();
        sink.answers = {IDNO};
        frame->MDIGetActive()->close();
        Flush();
        if (c.asks) {
            ASSERT_EQ(sink.Texts().size(), 1) << c.what;
            EXPECT_TRUE(sink.Texts()[0].startsWith("Save changes to")) << c.what;
        } else {
            EXPECT_TRUE(sink.shown.empty()) << c.what;
        }
        EXPECT_EQ(DocManager().GetOpenDocumentCount(), 1) << c.what;  // the fixture's own
    }
}

// Every command goes to a window that handles them all and records what arrives.
class RecordingView : public QWidget, public CCmdTarget {
public:
    BOOL OnCmdMsg(UINT id) override
    {
        received.push_back(id);
        return TRUE;
    }
    BOOL OnUpdateCmdUI(CCmdUI&) override { return TRUE; }
    std::vector<UINT> received;
};

TEST_F(ViewCommands, EachAcceleratorKeyReachesItsCommand)
{
    auto* recorder = new RecordingView;
    auto* child = new CMDIChildWnd(*doc, recorder);
    frame->MdiArea()->addSubWindow(child);
    child->InitialUpdateFrame();
    QApplication::processEvents();
    ASSERT_EQ(frame->MDIGetActive(), child);

    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        UINT id;
    } cases[] = {
        {Qt::Key_B, ctrl, ID_BOLD},
        {Qt::Key_T, ctrl | shift, ID_TEXT_TO_IMAGE},
        {Qt::Key_D, ctrl | shift, ID_FILL_DOTS},
        {Qt::Key_R, ctrl, ID_SCALE},
        {Qt::Key_C, ctrl, ID_EDIT_COPY},
        {Qt::Key_Insert, ctrl, ID_EDIT_COPY},
        {Qt::Key_Delete, shift, ID_EDIT_CUT},
        {Qt::Key_X, ctrl, ID_EDIT_CUT},
        {Qt::Key_V, ctrl, ID_EDIT_PASTE},
        {Qt::Key_Insert, shift, ID_EDIT_PASTE},
        {Qt::Key_T, ctrl | shift | alt, ID_TIFF_EXPORT},
        {Qt::Key_N, ctrl, ID_FILE_NEW},
        {Qt::Key_O, ctrl, ID_FILE_OPEN},
        {Qt::Key_P, ctrl, ID_FILE_PRINT},
        {Qt::Key_S, ctrl, ID_FILE_SAVE},
        {Qt::Key_F, ctrl | shift | alt, ID_FIT_DESIGN_AREA},
        {Qt::Key_G, ctrl, ID_SHOW_GRID},
        {Qt::Key_E, ctrl | shift, ID_DOT_EDITOR},
        {Qt::Key_I, ctrl | shift, ID_REVERSAL},
        {Qt::Key_I, ctrl, ID_ITALIC},
        {Qt::Key_K, ctrl, ID_TOUCH_KEYBOARD},
        {Qt::Key_F6, Qt::NoModifier, ID_NEXT_PANE},
        {Qt::Key_F6, shift, ID_PREV_PANE},
        {Qt::Key_R, ctrl | shift | alt, ID_RESERVE},
        {Qt::Key_S, ctrl | shift | alt, ID_SCAN},
        {Qt::Key_T, ctrl, ID_THERMAL_PRINT},
        {Qt::Key_Plus, ctrl | Qt::KeypadModifier, ID_ZOOM_IN},
        {Qt::Key_Minus, ctrl | Qt::KeypadModifier, ID_ZOOM_OUT},
        {Qt::Key_J, ctrl, ID_EXPORT_JPEG},
    };
    frame->UpdateCmdUI();
    for (const Case& c : cases) {
        recorder->received.clear();
        QTest::keyClick(recorder, c.key, c.modifiers);
        EXPECT_EQ(recorder->received, std::vector<UINT> {c.id})
            << QKeySequence(QKeyCombination(c.modifiers, c.key)).toString().toStdString();
    }
    // Plus and minus of the main keyboard are no zoom keys.
    recorder->received.clear();
    QTest::keyClick(recorder, Qt::Key_Plus, ctrl);
    EXPECT_TRUE(recorder->received.empty());
}

// --- the machine ------------------------------------------------------------------------------

// The simulated machine as the USB machine, the print prompts answered with Stamp and OK.
struct ViewOnTheMachine : ViewCommands {
    heatsim::Simulator machine;
    FakeSleeper clock;
    CNetworkSettings savedNetwork;

    void SetUp() override
    {
        savedNetwork = NetworkSettings;
        NetworkSettings = CNetworkSettings();
        ASSERT_TRUE(machine.Start());
        setenv("HEATLINK_USB_PEER", machine.UsbPeer().c_str(), 1);
        ViewCommands::SetUp();
        dialogs.answer = [](QDialog& d) {
            QPushButton* button = nullptr;
            if (auto* mode = dynamic_cast<CSelectPrintModeDlg*>(&d))
                button = mode->m_btnStamp;
            else if (auto* prompt = dynamic_cast<CStartPrintPrompt*>(&d))
                button = prompt->m_btnOK;
            return button ? EndsWith(d, [&] { button->click(); }) : IDCANCEL;
        };
    }
    void TearDown() override
    {
        ViewCommands::TearDown();
        unsetenv("HEATLINK_USB_PEER");
        NetworkSettings = savedNetwork;
    }
};

TEST_F(ViewOnTheMachine, CtrlTMakesTheFaceOnTheMachineOnce)
{
    AddItem(Face(), kItemRectangle, {500, 200, 3500, 900}, false)->m_bFill = TRUE;
    Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(machine.Rasters().size(), 1u);
    EXPECT_EQ(machine.State().printEnds, 1);
    EXPECT_GE(dialogs.shown, 2);  // the print mode and the tray prompt
    EXPECT_TRUE(sink.shown.empty()) << sink.Texts().join(" | ").toStdString();
    EXPECT_FALSE(QFile::exists(program.File("Thermal.tmp")));
    EXPECT_FALSE(QFile::exists(program.File("Thermal2.tmp")));
}

// The print dialogs, made without a parent of their own, open over the frame while the splash, the
// active window then, is up: over the splash they would go when it closes itself.
TEST_F(ViewOnTheMachine, ThePrintDialogsOpenOverTheFrameWhileTheSplashIsUp)
{
    WriteSplashPicture(program);
    CSplashWnd::SetEnabled(TRUE);
    CSplashWnd::OpenOnce(frame.get());
    CSplashWnd::SetEnabled(FALSE);
    QPointer<QWidget> splash = CSplashWnd::s_pInstance;
    ASSERT_TRUE(splash);
    splash->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), splash.data());

    AddItem(Face(), kItemRectangle, {500, 200, 3500, 900}, false)->m_bFill = TRUE;
    std::vector<QWidget*> parents;
    const std::function<int(QDialog&)> answer = dialogs.answer;
    dialogs.answer = [&](QDialog& d) {
        parents.push_back(d.parentWidget());
        return answer(d);
    };
    frame->UpdateCmdUI();
    frame->OnCommand(ID_THERMAL_PRINT);
    EXPECT_EQ(machine.Rasters().size(), 1u);
    ASSERT_EQ(parents.size(), 2u);  // the print mode and the tray prompt
    for (QWidget* parent : parents)
        EXPECT_EQ(parent, frame.get());
    if (splash)
        static_cast<CSplashWnd*>(splash.data())->DestroyWindow();
    Flush();
}

TEST_F(ViewOnTheMachine, ReserveKeyListsTheFacesInTheReserveWindow)
{
    auto* reserve = dynamic_cast<CReserveDlg*>(frame->m_pReserveDlg.get());
    ASSERT_TRUE(reserve);
    EXPECT_FALSE(reserve->isVisible());
    const Qt::KeyboardModifiers keys = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    Key(Qt::Key_R, keys);
    EXPECT_TRUE(reserve->isVisible());
    // The window that opened has the focus now; the frame's keys still reach the view.
    QApplication::setActiveWindow(reserve);
    ASSERT_EQ(QApplication::activeWindow(), reserve);
    for (int i = 0; i < 2; ++i) {
        frame->UpdateCmdUI();
        QTest::keyClick(reserve, Qt::Key_R, keys);
    }
    const QStringList expected {program.File("Reserve1.tmp"), program.File("Reserve2.tmp"),
                                program.File("Reserve3.tmp")};
    EXPECT_EQ(reserve->Entries().join(u' ').toStdString(), expected.join(u' ').toStdString());
    for (const QString& path : expected)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(machine.Log().empty());  // reserving talks to no machine
}

}  // namespace
