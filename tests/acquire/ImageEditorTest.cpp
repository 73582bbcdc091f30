// The dot-level image editor on small hand-made pictures: every tool, the selection, rotation,
// zoom and scrolling, the pen width, undo and the dialog's keys, with the pixels written out.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "AcquireTestSupport.h"
#include "acquire/ImageEditorDlg.h"
#include "app/ImageKitBinding.h"
#include "imaging/Tiff.h"

namespace {

using Rows = std::vector<std::string>;

// '#' black, '.' white.
std::unique_ptr<CBitmap> Picture(const Rows& rows)
{
    auto b = std::make_unique<CBitmap>();
    const int w = int(rows[0].size()), h = int(rows.size());
    EXPECT_TRUE(b->CreateBitmap(w, h, 1, 1, nullptr));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            CTiff::SetMonoPixel(b->Bits(), w, h, b->Stride(), x, y, rows[size_t(y)][size_t(x)] == '#' ? 0 : 1);
    return b;
}

std::unique_ptr<CBitmap> White(int w, int h) { return Picture(Rows(size_t(h), std::string(size_t(w), '.'))); }

Rows Text(const CBitmap* b)
{
    Rows rows;
    if (!b)
        return rows;
    for (int y = 0; y < b->Height(); ++y) {
        std::string row;
        for (int x = 0; x < b->Width(); ++x)
            row += CTiff::GetMonoPixel(b->Bits(), b->Width(), b->Height(), b->Stride(), x, y) ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

bool Equal(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class Editor : public ::testing::Test {
protected:
    CImageEditorDlg& Open(std::unique_ptr<CBitmap> picture)
    {
        dlg = std::make_unique<CImageEditorDlg>();
        dlg->SetPicture(std::move(picture));
        dlg->OnInitDialog();
        return *dlg;
    }
    CImageEditorDlg& Open(const Rows& rows) { return Open(Picture(rows)); }
    // The client point at the centre of picture pixel (x, y).
    POINT At(int x, int y) const
    {
        const int zoom = dlg->Zoom();
        const POINT offset = dlg->m_ptOffset;
        return POINT {dlg->m_rcView.left + offset.x - dlg->m_nScrollX + x * zoom / 100 + zoom / 200,
                      dlg->m_rcView.top + offset.y - dlg->m_nScrollY + y * zoom / 100 + zoom / 200};
    }
    void Drag(POINT from, POINT to, UINT flags = 0)
    {
        dlg->OnLButtonDown(flags, from);
        dlg->OnMouseMove(flags, to);
        dlg->OnLButtonUp(flags, to);
    }
    void Select(int x0, int y0, int x1, int y1) { Drag(At(x0, y0), At(x1, y1)); }
    void PenMode(int width = 1)
    {
        dlg->m_btnPenMode->setChecked(true);
        dlg->m_editPenWidth->setText(QString::number(width));
        dlg->OnPenMode();
    }
    Rows Pixels() const { return Text(dlg->Picture()); }

    RecordingSink messages;
    FakeKeys keys;
    std::unique_ptr<CImageEditorDlg> dlg;
};

TEST_F(Editor, OpensAtFullZoomWithThePictureCentredAndTheViewBesideTheScrollBars)
{
    Open(White(12, 8));
    EXPECT_EQ(dlg->Zoom(), 100);
    EXPECT_EQ(dlg->m_editZoom->text(), "100%");
    EXPECT_EQ(dlg->m_editAngle->text(), "0");
    EXPECT_EQ(dlg->m_editPenWidth->text(), "1");
    const QRect frame = dlg->m_frameView->geometry();
    EXPECT_EQ(frame.left() + frame.width(), dlg->width() - 30);
    EXPECT_EQ(frame.top() + frame.height(), dlg->height() - 30);
    EXPECT_EQ(dlg->m_scrollV->geometry(), QRect(frame.left() + frame.width(), frame.top(), 16, frame.height()));
    EXPECT_EQ(dlg->m_scrollH->geometry(), QRect(frame.left(), frame.top() + frame.height(), frame.width(), 16));
    EXPECT_TRUE(Equal(dlg->m_rcView, RECT {frame.left() + 2, frame.top() + 2, frame.left() + frame.width() - 2,
                                           frame.top() + frame.height() - 2}));

    // Smaller than the view: centred, nothing to scroll.
    dlg->DrawView();
    EXPECT_EQ(dlg->m_ptOffset.x, (dlg->m_rcView.Width() - 12) / 2);
    EXPECT_EQ(dlg->m_ptOffset.y, (dlg->m_rcView.Height() - 8) / 2);
    EXPECT_EQ(dlg->m_nScrollMaxX, 0);
    EXPECT_EQ(dlg->m_nScrollMaxY, 0);
    dlg->OnVScroll(SB_LINEDOWN, 0);
    dlg->OnMouseWheel(0, -120);
    EXPECT_EQ(dlg->m_nScrollY, 0);
    const QImage& view = dlg->m_imgView;
    EXPECT_EQ(view.pixel(0, 0), qRgb(128, 128, 128));
    EXPECT_EQ(view.pixel(dlg->m_ptOffset.x, dlg->m_ptOffset.y), qRgb(255, 255, 255));
    EXPECT_EQ(view.pixel(dlg->m_ptOffset.x - 1, dlg->m_ptOffset.y), qRgb(128, 128, 128));
    EXPECT_EQ(view.pixel(dlg->m_ptOffset.x + 12, dlg->m_ptOffset.y + 7), qRgb(128, 128, 128));
}

TEST_F(Editor, TheWindowFrameIncludedTakesTheWorkArea)
{
    ScriptedDialogs operatorLooks([](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        auto& editor = static_cast<CImageEditorDlg&>(dialog);
        const QRect work = editor.screen()->availableGeometry();
        EXPECT_EQ(editor.frameGeometry(), work);
        EXPECT_NE(editor.frameGeometry().size(), editor.size());  // the platform gives the window a frame
        // The view and both scroll bars lie on the screen, 30 pixels from the client's edges.
        const QRect bar(editor.m_scrollH->mapToGlobal(QPoint(0, 0)), editor.m_scrollH->size());
        EXPECT_TRUE(work.contains(bar)) << bar.bottom() << " below " << work.bottom();
        EXPECT_EQ(editor.m_frameView->geometry().bottom() + 1, editor.height() - 30);
        return IDCANCEL;
    });
    CImageEditorDlg editor;
    editor.SetPicture(White(12, 8));
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_EQ(operatorLooks.shown, 1);
}

TEST_F(Editor, PenDotsStrokesAndErasesWithASquarePen)
{
    Open(White(12, 9));
    PenMode(3);
    dlg->OnLButtonDown(0, At(2, 2));
    dlg->OnLButtonUp(0, At(2, 2));
    EXPECT_EQ(Pixels(), (Rows {"............", ".###........", ".###........", ".###........", "............",
                               "............", "............", "............", "............"}));
    // A stroke with square ends covers half the width beyond both points.
    Drag(At(6, 6), At(9, 6));
    EXPECT_EQ(Pixels(), (Rows {"............", ".###........", ".###........", ".###........", "............",
                               ".....######.", ".....######.", ".....######.", "............"}));
    // The white pen (a click on the pen picture) erases; a one-pixel pen covers both ends.
    dlg->OnLButtonDown(0, POINT {dlg->m_picPenBlack->x() + 2, dlg->m_picPenBlack->y() + 2});
    EXPECT_EQ(dlg->m_nPenColour, 0);
    dlg->UpdateControls();
    EXPECT_TRUE(dlg->m_picPenWhite->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->m_picPenBlack->isVisibleTo(dlg.get()));
    PenMode(1);
    Drag(At(0, 1), At(7, 1));
    EXPECT_EQ(Pixels(), (Rows {"............", "............", ".###........", ".###........", "............",
                               ".....######.", ".....######.", ".....######.", "............"}));
    // Ctrl+Z takes the last stroke back, once.
    dlg->Undo();
    EXPECT_EQ(Pixels()[1], ".###........");
    dlg->Undo();
    EXPECT_EQ(Pixels()[1], ".###........");
}

TEST_F(Editor, ShiftLocksTheStrokeToTheAxisItFirstMovesAlong)
{
    Open(White(9, 9));
    PenMode(1);
    // First more down than across: the stroke stays in the start column, Shift or not.
    dlg->OnLButtonDown(MK_SHIFT, At(4, 1));
    dlg->OnMouseMove(MK_SHIFT | 1, At(5, 4));
    dlg->OnMouseMove(0, At(8, 6));
    dlg->OnLButtonUp(0, At(8, 6));
    EXPECT_EQ(Pixels(), (Rows {".........", "....#....", "....#....", "....#....", "....#....", "....#....",
                               "....#....", ".........", "........."}));
    // First more across: the stroke keeps its row.
    dlg->OnLButtonDown(MK_SHIFT, At(1, 8));
    dlg->OnMouseMove(MK_SHIFT, At(3, 7));
    dlg->OnMouseMove(MK_SHIFT, At(6, 2));
    dlg->OnLButtonUp(MK_SHIFT, At(6, 2));
    EXPECT_EQ(Pixels()[8], ".######..");
    EXPECT_EQ(Pixels()[7], ".........");
}

TEST_F(Editor, SelectionIsNormalisedKeptOnThePictureAndMovedAsAFrame)
{
    Open(Rows {"##......", "##......", "........", "........", "........"});
    // Dragged up and to the left, past the picture's edge.
    Drag(At(5, 3), At(-4, -3));
    EXPECT_TRUE(Equal(dlg->m_rcSelection, RECT {0, 0, 5, 3}));
    // A press inside the selection moves the frame, not the pixels, and never off the picture.
    dlg->OnMouseMove(0, At(1, 1));
    EXPECT_TRUE(dlg->m_bMoveMode);
    dlg->OnLButtonDown(0, At(1, 1));
    dlg->OnMouseMove(0, At(3, 2));
    EXPECT_TRUE(Equal(dlg->m_rcSelection, RECT {2, 1, 7, 4}));
    dlg->OnMouseMove(0, At(30, 30));
    EXPECT_TRUE(Equal(dlg->m_rcSelection, RECT {3, 2, 8, 5}));
    dlg->OnMouseMove(0, At(-30, -30));
    EXPECT_TRUE(Equal(dlg->m_rcSelection, RECT {0, 0, 5, 3}));
    dlg->OnLButtonUp(0, At(-30, -30));
    EXPECT_EQ(Pixels()[0], "##......");
    // Outside the selection a press starts a new one.
    dlg->OnMouseMove(0, At(6, 4));
    EXPECT_FALSE(dlg->m_bMoveMode);
    dlg->SelectAll();
    EXPECT_TRUE(Equal(dlg->m_rcSelection, RECT {0, 0, 8, 5}));
}

TEST_F(Editor, DeleteFillsTheSelectionWithThePensOppositeColourOrWithShiftItsOwn)
{
    struct Case {
        int penColour;
        bool shift;
        const char* row;
    } cases[] = {
        {1, false, "#....#"},  // black pen: white
        {1, true, "######"},   // Shift: black
        {0, false, "######"},  // white pen: black
        {0, true, "#....#"},
    };
    for (const Case& c : cases) {
        Open(Rows {"##..##", "##..##"});
        dlg->m_nPenColour = c.penColour;
        dlg->m_rcSelection = RECT {1, 0, 5, 1};
        ASSERT_TRUE(dlg->PreTranslateMessage(Qt::Key_Delete, c.shift ? Qt::ShiftModifier : Qt::NoModifier));
        EXPECT_EQ(Pixels()[0], c.row) << c.penColour << c.shift;
        EXPECT_EQ(Pixels()[1], "##..##");
    }
    // Nothing selected: nothing changes.
    Open(Rows {"##..##"});
    dlg->PreTranslateMessage(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(Pixels()[0], "##..##");
}

TEST_F(Editor, CropAndAutoCropReplaceThePictureAndUndoGivesItBackOnce)
{
    Open(Rows {"........", "..##....", "..#.....", "........", ".......#"});
    dlg->UpdateControls();
    EXPECT_FALSE(dlg->m_btnCrop->isEnabled());
    EXPECT_FALSE(dlg->m_btnClean->isEnabled());
    Select(1, 1, 5, 3);
    dlg->UpdateControls();
    EXPECT_TRUE(dlg->m_btnCrop->isEnabled());
    EXPECT_TRUE(dlg->m_btnClean->isEnabled());
    dlg->OnCrop();
    EXPECT_EQ(Pixels(), (Rows {".##.", ".#.."}));
    EXPECT_TRUE(dlg->m_rcSelection.IsRectEmpty());
    EXPECT_EQ(dlg->m_nWidth, 4);
    dlg->Undo();
    EXPECT_EQ(Pixels().size(), 5u);
    EXPECT_EQ(Pixels()[4], ".......#");
    dlg->Undo();
    EXPECT_EQ(Pixels().size(), 5u);

    dlg->OnAutoCrop();
    EXPECT_EQ(Pixels(), (Rows {"##....", "#.....", "......", ".....#"}));
    Open(White(5, 4));
    dlg->OnAutoCrop();
    EXPECT_EQ(Pixels(), (Rows {"."}));
}

TEST_F(Editor, CtrlZTakesBackOnlyTheLastChangeAndOnlyOnce)
{
    const Rows source {"##....", "#.....", "......"};
    Open(source);
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    Select(0, 0, 3, 2);
    dlg->m_btnCrop->click();
    ASSERT_EQ(Pixels(), (Rows {"##.", "#.."}));
    QTest::keyClick(dlg.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Pixels(), source);
    // A turn is no undoable change: the next Ctrl+Z has nothing left to take back.
    dlg->m_btnRight->click();
    const Rows turned {".##", "..#", "...", "...", "...", "..."};
    ASSERT_EQ(Pixels(), turned);
    QTest::keyClick(dlg.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Pixels(), turned);
}

TEST_F(Editor, CleanRemovesSpecksInsideTheSelectionOnly)
{
    Open(Rows {"###.........##", "###.##########", "###...........", "..............", "##............"});
    Select(0, 0, 14, 3);
    dlg->OnClean();
    // The 3 x 3 block goes, the line of 10 (with the two above it) stays; so does the speck outside
    // the selection.
    EXPECT_EQ(Pixels(), (Rows {"............##", "....##########", "..............", "..............",
                               "##............"}));
}

TEST_F(Editor, RotationsTurnTheSourceByTheAngleAndNeverAddUp)
{
    const Rows source {"##...", "#....", "....."};
    Open(source);
    dlg->OnAngleLeft();
    EXPECT_EQ(dlg->m_editAngle->text(), "-90");
    EXPECT_EQ(Pixels(), (Rows {"...", "...", "...", "#..", "##."}));
    for (int i = 0; i < 4; ++i)
        dlg->OnAngleRight();
    EXPECT_EQ(dlg->m_editAngle->text(), "270");
    dlg->OnAngleRight();
    EXPECT_EQ(dlg->m_editAngle->text(), "0");
    EXPECT_EQ(Pixels(), source);
    // Shift turns by single degrees; Left wraps below -359.
    keys.shift = true;
    dlg->OnAngleLeft();
    EXPECT_EQ(dlg->m_nAngle, -1);
    keys.shift = false;
    for (int i = 0; i < 4; ++i)
        dlg->OnAngleLeft();
    EXPECT_EQ(dlg->m_nAngle, -1);

    // A free angle typed and entered: not wrapped, always from the source.
    Open(Picture(Rows(40, std::string(60, '#'))));
    dlg->m_editAngle->setFocus();
    dlg->m_editAngle->setText(QStringLiteral("30"));
    ASSERT_TRUE(dlg->PreTranslateMessage(Qt::Key_Return, Qt::NoModifier));
    const Rows once = Pixels();
    EXPECT_GT(once[0].size(), 60u);
    EXPECT_EQ(once[0][0], '.');  // the uncovered corner is white
    ASSERT_TRUE(dlg->PreTranslateMessage(Qt::Key_Return, Qt::NoModifier));
    EXPECT_EQ(Pixels(), once);
    dlg->m_editAngle->setText(QStringLiteral("450"));
    dlg->PreTranslateMessage(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dlg->m_nAngle, 450);
    EXPECT_EQ(Pixels().size(), 60u);

    // A change that is not a rotation makes a new source at angle 0.
    Open(source);
    dlg->OnAngleRight();
    dlg->SelectAll();
    dlg->OnClean();
    EXPECT_EQ(dlg->m_editAngle->text(), "0");
    dlg->OnAngleLeft();
    EXPECT_EQ(Pixels(), source);
}

TEST_F(Editor, LeftAndRightShowTheTurnTheyMake)
{
    // Left turns the picture counter-clockwise, Right clockwise.
    const Rows source {"#.", ".."};
    struct Case {
        bool right;
        Rows turned;
        int turn;
    } cases[] = {{false, {"..", "#."}, -1}, {true, {".#", ".."}, 1}};
    for (const Case& c : cases) {
        Open(source);
        QPushButton* button = c.right ? dlg->m_btnRight : dlg->m_btnLeft;
        button->click();
        EXPECT_EQ(Pixels(), c.turned);
        EXPECT_EQ(TurnOfPicture(button->icon().pixmap(24, 24)), c.turn) << c.right;
    }
}

TEST_F(Editor, RotationWithoutTheKitLeavesThePicture)
{
    Open(Rows {"##.", "..."});
    FreeImageKitLibraries();
    dlg->OnAngleRight();
    LoadImageKitLibraries(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/"));
    EXPECT_EQ(Pixels(), (Rows {"##.", "..."}));
    EXPECT_EQ(dlg->m_nAngle, 90);
}

TEST_F(Editor, ZoomStepsAndScrollingFollowTheZoom)
{
    Open(White(1000, 800));
    dlg->OnZoomOut();
    dlg->OnZoomOut();
    EXPECT_EQ(dlg->Zoom(), 25);
    dlg->OnZoomOut();
    EXPECT_EQ(dlg->Zoom(), 25);
    dlg->UpdateControls();
    EXPECT_FALSE(dlg->m_btnZoomOut->isEnabled());
    for (int i = 0; i < 2; ++i)
        dlg->OnZoomIn();
    dlg->OnVScroll(SB_LINEDOWN, 0);
    EXPECT_EQ(dlg->m_nScrollY, 10);
    for (int i = 0; i < 3; ++i)
        dlg->OnZoomIn();
    EXPECT_EQ(dlg->Zoom(), 400);
    EXPECT_EQ(dlg->m_editZoom->text(), "400%");
    // The same picture point stays at the view's top-left.
    EXPECT_EQ(dlg->m_nScrollY, 40);
    dlg->UpdateControls();
    EXPECT_FALSE(dlg->m_btnZoomIn->isEnabled());
    EXPECT_EQ(dlg->m_nScrollMaxX, 4000 - dlg->m_rcView.Width());

    dlg->OnZoomOut();
    EXPECT_EQ(dlg->Zoom(), 300);
    EXPECT_EQ(dlg->m_nScrollY, 30);
    struct Step {
        int code, thumb, expected;
    } steps[] = {
        {SB_LINEDOWN, 0, 60}, {SB_PAGEDOWN, 0, 210}, {SB_LINEUP, 0, 180}, {SB_PAGEUP, 0, 30},
        {SB_PAGEUP, 0, 0},    {SB_THUMBTRACK, 500, 500}, {SB_THUMBPOSITION, 90, 500}, {SB_TOP, 0, 500},
        {SB_THUMBTRACK, 99999, 2400 - dlg->m_rcView.Height()},
    };
    for (const Step& s : steps) {
        dlg->OnVScroll(s.code, s.thumb);
        EXPECT_EQ(dlg->m_nScrollY, s.expected) << s.code;
        EXPECT_EQ(dlg->m_scrollV->value(), s.expected);
    }
    // The wheel: 50 pixels towards the start for a positive delta, Shift for the other bar.
    dlg->OnVScroll(SB_THUMBTRACK, 500);
    dlg->OnMouseWheel(0, 120);
    EXPECT_EQ(dlg->m_nScrollY, 450);
    dlg->OnMouseWheel(MK_SHIFT, -120);
    EXPECT_EQ(dlg->m_nScrollX, 50);
    // The scroll bar's own arrows go the same way.
    dlg->m_scrollH->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(dlg->m_nScrollX, 80);
    EXPECT_EQ(dlg->m_scrollH->value(), 80);

    // Mouse positions follow the zoom and the scroll position.
    const POINT p = dlg->ClientToImage(POINT {dlg->m_rcView.left + 31, dlg->m_rcView.top + 2});
    EXPECT_EQ(p.x, (31 + 80) / 3);
    EXPECT_EQ(p.y, (2 + 450) / 3);
}

TEST_F(Editor, PenWidthStepsByTwoAndTypedWidthsAreChecked)
{
    Open(White(4, 4));
    PenMode(1);
    dlg->UpdateControls();
    EXPECT_TRUE(dlg->m_btnPenUp->isEnabled());
    QStringList widths;
    for (int i = 0; i < 6; ++i) {
        dlg->m_btnPenUp->click();
        widths << dlg->m_editPenWidth->text();
    }
    EXPECT_EQ(widths, QStringList({"3", "5", "7", "9", "9", "9"}));
    widths.clear();
    for (int i = 0; i < 6; ++i) {
        dlg->OnDeltaPosPenWidth(1);
        widths << dlg->m_editPenWidth->text();
    }
    EXPECT_EQ(widths, QStringList({"7", "5", "3", "1", "1", "1"}));

    struct Entry {
        const char* text;
        bool accepted;
        const char* message;
    } entries[] = {
        {"11", false, "Please enter an integer between 1 and 10."},
        {"0", false, "Please enter an integer between 1 and 10."},
        {"x", false, "Please enter an integer."},
        {" 10 ", true, nullptr},
    };
    for (const Entry& e : entries) {
        messages.shown.clear();
        dlg->setResult(0);
        dlg->m_editPenWidth->setText(QString::fromLatin1(e.text));
        dlg->OnOK();
        EXPECT_EQ(dlg->result() == IDOK, e.accepted) << e.text;
        EXPECT_EQ(messages.Texts(), e.message ? QStringList {QString::fromLatin1(e.message)} : QStringList {}) << e.text;
    }
    EXPECT_EQ(dlg->m_nPenWidth, 10);
    // Out of pen mode the width cannot be changed.
    dlg->m_btnPenMode->setChecked(false);
    dlg->OnPenMode();
    dlg->UpdateControls();
    EXPECT_FALSE(dlg->m_editPenWidth->isEnabled());
    EXPECT_FALSE(dlg->m_btnPenDown->isEnabled());
}

TEST_F(Editor, KeysActBeforeTheEditWithTheFocus)
{
    Open(Rows {"####", "####"});
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    dlg->m_editPenWidth->setFocus();
    QTest::keyClick(dlg->m_editPenWidth, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(Equal(dlg->m_rcSelection, RECT {0, 0, 4, 2}));
    // Delete fills the selection instead of deleting a character.
    dlg->m_editPenWidth->setCursorPosition(0);
    QTest::keyClick(dlg->m_editPenWidth, Qt::Key_Delete);
    EXPECT_EQ(dlg->m_editPenWidth->text(), "1");
    EXPECT_EQ(Pixels(), (Rows {"....", "...."}));
    QTest::keyClick(dlg->m_editAngle, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Pixels(), (Rows {"####", "####"}));
    QTest::keyClick(dlg->m_editAngle, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(dlg->m_bGrid);
    EXPECT_TRUE(dlg->m_btnGrid->isChecked());
    QTest::keyClick(dlg->m_editAngle, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(dlg->Zoom(), 200);
    QTest::keyClick(dlg.get(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(dlg->Zoom(), 100);
    // Ctrl with the main keyboard's plus is not a zoom; other keys reach the edit.
    QTest::keyClick(dlg->m_editAngle, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(dlg->Zoom(), 100);
    dlg->m_editAngle->setText(QString());
    QTest::keyClicks(dlg->m_editAngle, QStringLiteral("-7"));
    EXPECT_EQ(dlg->m_editAngle->text(), "-7");
    // Enter outside the angle edit is OK.
    QTest::keyClick(dlg->m_editPenWidth, Qt::Key_Return);
    EXPECT_EQ(dlg->result(), IDOK);
}

TEST_F(Editor, DrawsSelectionGridAndPenCursorOverThePicture)
{
    Open(White(120, 60));
    dlg->m_rcSelection = RECT {10, 10, 20, 15};
    dlg->m_bGrid = true;
    dlg->DrawView();
    const QImage& v = dlg->m_imgView;
    const int ox = dlg->m_ptOffset.x, oy = dlg->m_ptOffset.y;
    const QRgb red = qRgb(255, 0, 0), grid = qRgb(196, 196, 196), white = qRgb(255, 255, 255);
    // A dotted red frame: its corner and every other pixel along its top.
    EXPECT_EQ(v.pixel(ox + 10, oy + 10), red);
    EXPECT_NE(v.pixel(ox + 11, oy + 10), red);
    EXPECT_EQ(v.pixel(ox + 12, oy + 10), red);
    EXPECT_EQ(v.pixel(ox + 15, oy + 12), white);
    // Grid lines at 50 and 100 across, 50 down, dotted.
    int gridDots = 0;
    for (int y = 0; y < 60; ++y)
        gridDots += v.pixel(ox + 50, oy + y) == grid;
    EXPECT_GT(gridDots, 20);
    EXPECT_LT(gridDots, 40);
    EXPECT_EQ(v.pixel(ox + 49, oy + 1), white);
    EXPECT_TRUE(v.pixel(ox + 100, oy) == grid || v.pixel(ox + 100, oy + 1) == grid);

    // The pen cursor: a red square of the pen width at the pointer, only while not drawing.
    dlg->m_bGrid = false;
    dlg->m_rcSelection = RECT {};
    PenMode(5);
    dlg->OnMouseMove(0, At(60, 30));
    dlg->DrawView();
    for (int d : {-2, 0, 2})
        EXPECT_EQ(dlg->m_imgView.pixel(ox + 60 + d, oy + 30 + d), red) << d;
    EXPECT_EQ(dlg->m_imgView.pixel(ox + 63, oy + 30), white);
    dlg->OnLButtonDown(0, At(60, 30));
    dlg->DrawView();
    EXPECT_EQ(dlg->m_imgView.pixel(ox + 60, oy + 30), qRgb(0, 0, 0));
}

TEST_F(Editor, TheDialogHandsBackTheEditedPictureAfterOk)
{
    struct Runner : DialogRunner {
        int Run(QDialog& dialog) override
        {
            auto& editor = static_cast<CImageEditorDlg&>(dialog);
            editor.SelectAll();
            editor.FillSelection(true);
            editor.OnOK();
            return editor.result();
        }
    } runner;
    DialogRunner* previous = SetDialogRunner(&runner);
    CImageEditorDlg editor;
    editor.SetPicture(White(3, 2));
    EXPECT_EQ(editor.DoModal(), IDOK);
    SetDialogRunner(previous);
    const auto result = editor.TakePicture();
    EXPECT_EQ(Text(result.get()), (Rows {"###", "###"}));
    EXPECT_EQ(editor.Picture(), nullptr);

    // A colour picture is taken as black and white.
    auto colour = std::make_unique<CBitmap>();
    ASSERT_TRUE(colour->CreateBitmap(2, 1, 1, 32, nullptr));
    reinterpret_cast<std::uint32_t*>(colour->Bits())[1] = 0x00FFFFFF;
    editor.SetPicture(std::move(colour));
    EXPECT_EQ(Text(editor.Picture()), (Rows {"#."}));
}

}  // namespace
