// The toolbar fields as values: reading their texts, spin and wheel steps with and without a
// selection, Enter and Tab applying a value with its undo step, and refilling from an item.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

#include "app/CommandIds.h"
#include "editor/FontList.h"
#include "editor/GlyphoryView.h"
#include "tests/editor/EditorFixture.h"

namespace {

TEST(ToolbarNumbers, ParseNumberAndTheDecimalRule)
{
    struct Case {
        const char* text;
        double parsed;   // ParseNumber
        double decimal;  // ReadDecimal of the whole text
    } cases[] = {
        {"1.5mm", 1.5, 1.5},   {"5 / 8", 0.625, 5},   {" -2pt", -2, -2},   {"abc", 0, 0},
        {"1e1", 10, 10},       {"1 2.5", 12.5, 1},    {"1/4", 0.25, 1},    {"\t12.5pt", 12.5, 12.5},
        {".5in", 0.5, 0.5},    {"5.", 5, 5},          {"1e", 1, 1},        {"2e+x", 2, 2},
        {"+3%", 3, 3},         {"-.5e1", -5, -5},     {"0x10", 0, 0},      {"inf", 0, 0},
        {"nan", 0, 0},         {"1,5", 1, 1},         {"", 0, 0},          {"-", 0, 0},
        {"1e-400", 0, 0},      {"3/4/5", 0.75, 3},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(CMainFrame::ParseNumber(QString::fromUtf8(c.text)), c.parsed) << c.text;
        EXPECT_DOUBLE_EQ(CMainFrame::ReadDecimal(QString::fromUtf8(c.text)), c.decimal) << c.text;
    }
    // A fraction over 0, and a number too large for a double, give no finite number.
    EXPECT_FALSE(std::isfinite(CMainFrame::ParseNumber("1/0")));
    EXPECT_FALSE(std::isfinite(CMainFrame::ParseNumber("3/")));
    EXPECT_TRUE(std::isinf(CMainFrame::ReadDecimal("1e400")));
    EXPECT_LT(CMainFrame::ReadDecimal("-1e400"), 0);
}

struct ToolbarValues : EditorFixture {
    CGlyphoryDoc* doc = nullptr;
    CItem* text = nullptr;

    void SetUp() override
    {
        EditorFixture::SetUp();
        MakeFrame();
        frame->resize(1800, 1000);  // every field on its bar, none in an overflow menu
        frame->show();
        frame->activateWindow();
        QApplication::processEvents();
    }
    // A document whose first text item is selected as a whole.
    void OpenWithSelectedText()
    {
        doc = NewDocument();
        ASSERT_TRUE(doc);
        text = Face(doc).m_pCurrent;
        ASSERT_TRUE(text);
        text->m_bSelected = TRUE;
    }
    CItem* AddSelectedLine()
    {
        Face(doc).AddShape(100, 100, kItemLine);
        CItem* line = Face(doc).m_pCurrent;
        line->m_rect = {100, 200, 600, 700};
        line->m_bSelected = TRUE;
        return line;
    }
    int Steps() const { return doc->m_UndoSnapshots.GetCount(); }
    static void Key(QWidget* to, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(to, &press);
    }
    void Wheel(QWidget* over, int delta)
    {
        QWheelEvent wheel(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    }
    // A wheel notch from the mouse over a widget, as the window system delivers it: Qt hands the
    // focus to a widget that takes it by the wheel before the widget sees the event.
    static void MouseWheel(QWidget* over, int delta)
    {
        QWheelEvent wheel(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(over, &wheel);
    }
    QWidget* View() const { return frame->MDIGetActive()->GetActiveView(); }
};

TEST_F(ToolbarValues, SpinsStepTheEditTextsWithoutASelection)
{
    struct Case {
        const char* name;
        void (CMainFrame::*spin)(int);
        QLineEdit* CMainFrame::*edit;
        int units;
        bool shift;
        const char* before;
        int delta;  // -1 the upper arrow
        const char* after;
    } cases[] = {
        {"size up", &CMainFrame::OnDeltaposFontSizeSpin, &CMainFrame::m_editFontSize, 1, false, "10pt", -1, "11pt"},
        {"size shift", &CMainFrame::OnDeltaposFontSizeSpin, &CMainFrame::m_editFontSize, 1, true, "10pt", -1, "10.1pt"},
        {"size floor", &CMainFrame::OnDeltaposFontSizeSpin, &CMainFrame::m_editFontSize, 1, false, "1.5pt", 1, "1pt"},
        {"leading down", &CMainFrame::OnDeltaposLeadingSpin, &CMainFrame::m_editLeading, 1, false, "10pt", 1, "9pt"},
        {"leading floor", &CMainFrame::OnDeltaposLeadingSpin, &CMainFrame::m_editLeading, 1, false, "1pt", 1, "1pt"},
        {"gap below 0", &CMainFrame::OnDeltaposCharGapSpin, &CMainFrame::m_editCharGap, 1, false, "0pt", 1, "-0.1pt"},
        {"gap up", &CMainFrame::OnDeltaposCharGapSpin, &CMainFrame::m_editCharGap, 1, false, "0.25pt", -1, "0.35pt"},
        {"h scale", &CMainFrame::OnDeltaposHorizontalScaleSpin, &CMainFrame::m_editHScale, 1, false, "100%", -1, "101%"},
        {"v scale", &CMainFrame::OnDeltaposVerticalScaleSpin, &CMainFrame::m_editVScale, 1, false, "0%", 1, "-1%"},
        {"mm small", &CMainFrame::OnDeltaposLineThicknessSpin, &CMainFrame::m_editThickness, 1, false, "0.5mm", -1, "0.6mm"},
        {"mm large", &CMainFrame::OnDeltaposLineThicknessSpin, &CMainFrame::m_editThickness, 1, false, "1mm", -1, "1.5mm"},
        {"mm down", &CMainFrame::OnDeltaposLineThicknessSpin, &CMainFrame::m_editThickness, 1, false, "1mm", 1, "0.5mm"},
        {"mm floor", &CMainFrame::OnDeltaposLineThicknessSpin, &CMainFrame::m_editThickness, 1, false, "0.2mm", 1, "0.2mm"},
        {"inch up", &CMainFrame::OnDeltaposLineThicknessSpin, &CMainFrame::m_editThickness, 2, false, "0.02in", -1, "0.024in"},
        {"inch floor", &CMainFrame::OnDeltaposLineThicknessSpin, &CMainFrame::m_editThickness, 2, false, "0.01in", 1, "0.008in"},
        {"inch fraction", &CMainFrame::OnDeltaposLineThicknessSpin, &CMainFrame::m_editThickness, 2, false, "1/8", -1, "0.129in"},
    };
    for (const Case& c : cases) {
        Units = c.units;
        keys.shift = c.shift;
        frame->m_editLeading->setText("10pt");
        (frame.get()->*c.edit)->setText(QString::fromUtf8(c.before));
        (frame.get()->*c.spin)(c.delta);
        EXPECT_EQ((frame.get()->*c.edit)->text(), QString::fromUtf8(c.after)) << c.name;
    }
    // The size spin steps the leading with the size.
    keys.shift = false;
    frame->m_editFontSize->setText("10pt");
    frame->m_editLeading->setText("10pt");
    frame->OnDeltaposFontSizeSpin(-1);
    EXPECT_EQ(frame->m_editLeading->text(), "11pt");
}

TEST_F(ToolbarValues, TheWheelStepsTheFocusedEditAndThicknessAlwaysByATenth)
{
    frame->m_editThickness->setText("1mm");
    frame->m_editThickness->setFocus();
    ASSERT_TRUE(frame->m_editThickness->hasFocus());
    Wheel(frame->m_editThickness, 120);
    EXPECT_EQ(frame->m_editThickness->text(), "1.1mm");
    Wheel(frame->m_barMain, -240);  // one step per message, wherever the pointer is
    EXPECT_EQ(frame->m_editThickness->text(), "1mm");
    EXPECT_TRUE(frame->m_editThickness->hasFocus());

    frame->m_editVScale->setFocus();
    Wheel(frame->m_editVScale, 120);
    EXPECT_EQ(frame->m_editVScale->text(), "101%");

    // Outside the six edits the wheel is not the bars'.
    frame->m_editLeft->setText("1mm");
    frame->m_editLeft->setFocus();
    EXPECT_FALSE(frame->OnMouseWheel(120));
    EXPECT_EQ(frame->m_editLeft->text(), "1mm");
}

TEST_F(ToolbarValues, SpinsOnASelectionApplyWithOneUndoStepPerControl)
{
    OpenWithSelectedText();
    CChar* marker = text->m_chars.GetHead();
    const double size = marker->m_dSize;
    const double leading = marker->m_dLeading;
    frame->m_pToolbarItem = text;
    const int steps = Steps();

    frame->OnDeltaposFontSizeSpin(-1);
    frame->OnDeltaposFontSizeSpin(-1);
    EXPECT_DOUBLE_EQ(marker->m_dSize, size + 2);
    EXPECT_DOUBLE_EQ(marker->m_dLeading, leading + 2);  // no characters selected: the leading follows
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(frame->m_pToolbarItem, nullptr);
    EXPECT_EQ(frame->m_editFontSize->text(), "10pt");  // the view's refresh shows the new value
    EXPECT_TRUE(View()->hasFocus());

    frame->OnDeltaposHorizontalScaleSpin(1);
    EXPECT_DOUBLE_EQ(marker->m_dWidthScale, 99);
    EXPECT_EQ(Steps(), steps + 2);

    // The thickness spin acts on the selected shapes and keeps the bars' record.
    CItem* line = AddSelectedLine();
    const double thickness = line->m_dThickness;
    frame->m_pToolbarItem = line;
    frame->OnDeltaposLineThicknessSpin(-1);
    EXPECT_DOUBLE_EQ(line->m_dThickness, thickness + 0.1);
    EXPECT_EQ(frame->m_pToolbarItem, line);
    EXPECT_EQ(Steps(), steps + 3);

    // The wheel in the size edit: its own undo kind, then the setter and a cleared record.
    text->m_bSelected = TRUE;
    frame->m_editFontSize->setFocus();
    frame->m_pToolbarItem = text;
    Wheel(frame->m_editFontSize, 120);
    Wheel(frame->m_editFontSize, 120);
    EXPECT_DOUBLE_EQ(marker->m_dSize, size + 4);
    EXPECT_EQ(Steps(), steps + 4);
    EXPECT_EQ(frame->m_pToolbarItem, nullptr);
    EXPECT_TRUE(frame->m_editFontSize->hasFocus());
}

TEST_F(ToolbarValues, EnterAndTabApplyTheTypedValueToTheSelection)
{
    OpenWithSelectedText();
    CItem* line = AddSelectedLine();
    text->m_bSelected = FALSE;
    const int steps = Steps();

    // Enter in Left moves the line, the focus goes to the view.
    frame->m_editLeft->setText("3mm");
    frame->m_editLeft->setFocus();
    frame->m_pToolbarItem = line;
    Key(frame->m_editLeft, Qt::Key_Return);
    EXPECT_EQ(line->m_rect.left, 300);
    EXPECT_EQ(line->m_rect.right, 800);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(View()->hasFocus());
    EXPECT_EQ(frame->m_pToolbarItem, nullptr);

    // Tab applies and leaves the focus; every Enter is an undo step of its own (kind 0).
    Units = 2;
    frame->m_editWidth->setText("1/4");
    frame->m_editWidth->setFocus();
    Key(frame->m_editWidth, Qt::Key_Tab);
    EXPECT_EQ(line->m_rect.right, 300 + 635);
    EXPECT_EQ(Steps(), steps + 2);
    EXPECT_FALSE(View()->hasFocus());

    // The thickness is raised to its least value, 0.004 inch in the inch unit.
    frame->m_editThickness->setText("0.001in");
    frame->m_editThickness->setFocus();
    Key(frame->m_editThickness, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(line->m_dThickness, 0.1016);
    Units = 1;
    frame->m_editThickness->setText("0.05mm");
    frame->m_editThickness->setFocus();
    Key(frame->m_editThickness, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(line->m_dThickness, 0.1);

    // A fraction over 0 or an absurd number is no value: nothing moves, no undo step.
    const RECT before = line->m_rect;
    const int stepsBefore = Steps();
    for (const char* typed : {"1/0", "0/0", "1e300"}) {
        frame->m_editTop->setText(typed);
        frame->m_editTop->setFocus();
        Key(frame->m_editTop, Qt::Key_Return);
        EXPECT_EQ(line->m_rect.top, before.top) << typed;
    }
    EXPECT_EQ(Steps(), stepsBefore);

    // Text attributes go to the selected text; the undo step only when the current item is text.
    text->m_bSelected = TRUE;
    line->m_bSelected = FALSE;
    Face(doc).m_pCurrent = text;
    frame->m_editFontSize->setText("14.5pt");
    frame->m_editFontSize->setFocus();
    Key(frame->m_editFontSize, Qt::Key_Enter);
    EXPECT_DOUBLE_EQ(text->m_chars.GetHead()->m_dSize, 14.5);
    EXPECT_EQ(Steps(), stepsBefore + 1);
}

TEST_F(ToolbarValues, EnterKeepsTheBarsRecordWhileTypingIntoATextOrFromTheFontList)
{
    OpenWithSelectedText();
    text->m_bSelected = FALSE;
    text->m_pCaret = text->m_chars.GetHead();
    frame->m_editLeading->setFocus();
    frame->m_pToolbarItem = text;
    Key(frame->m_editLeading, Qt::Key_Return);
    EXPECT_EQ(frame->m_pToolbarItem, text);

    text->m_pCaret = nullptr;
    frame->m_comboFont->setFocus();
    Key(frame->m_comboFont, Qt::Key_Return);
    EXPECT_EQ(frame->m_pToolbarItem, text);
    EXPECT_TRUE(View()->hasFocus());

    // In the view itself Enter is the view's.
    View()->setFocus();
    frame->m_editLeading->setText("30pt");
    Key(View(), Qt::Key_Return);
    EXPECT_EQ(frame->m_pToolbarItem, text);
}

TEST_F(ToolbarValues, TheFontListChangesTheSelectionsFontInOneUndoStep)
{
    OpenWithSelectedText();
    const int steps = Steps();
    text->m_bAutoSize = TRUE;
    frame->m_pToolbarItem = text;
    for (int i : {1, 2}) {
        frame->m_comboFont->setCurrentIndex(i);
        frame->OnSelchangeFontCombo();
        EXPECT_EQ(text->m_chars.GetHead()->m_strFace, frame->m_comboFont->itemText(i));
    }
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(frame->m_pToolbarItem, nullptr);
}

TEST_F(ToolbarValues, RefillingFromAnItem)
{
    OpenWithSelectedText();
    CChar* marker = text->m_chars.GetHead();
    marker->m_dSize = 12.26;
    marker->m_dLeading = 14;
    marker->m_dCharGap = -0.001;
    marker->m_dWidthScale = 87.5;
    marker->m_dHeightScale = 100;
    marker->m_strFace = QStringLiteral("dejavu");
    frame->UpdateTextToolbar(text);
    EXPECT_EQ(frame->m_editFontSize->text(), "12.3pt");
    EXPECT_EQ(frame->m_editLeading->text(), "14pt");
    EXPECT_EQ(frame->m_editCharGap->text(), "0pt");
    EXPECT_EQ(frame->m_editHScale->text(), "87.5%");
    EXPECT_EQ(frame->m_editVScale->text(), "100%");
    EXPECT_TRUE(frame->m_comboFont->currentText().startsWith("DejaVu")) << qPrintable(frame->m_comboFont->currentText());
    // A face name that no entry begins with leaves the selection.
    const int selected = frame->m_comboFont->currentIndex();
    marker->m_strFace = QStringLiteral("No Such Face");
    frame->UpdateTextToolbar(text);
    EXPECT_EQ(frame->m_comboFont->currentIndex(), selected);

    // Shapes fill the thickness, two decimals in mm, three in inch; the position bar in both units.
    CItem* line = AddSelectedLine();
    line->m_dThickness = 0.75;
    line->m_rect = {100, 250, 351, 0};
    struct Case {
        int units;
        const char* thickness;
        const char* fields[8];  // left, top, right, bottom, centre x, centre y, width, height
    } cases[] = {
        {1, "0.75mm", {"1mm", "2.5mm", "3.51mm", "0mm", "2.25mm", "1.25mm", "2.51mm", "-2.5mm"}},
        {2, "0.03in", {"0.04in", "0.1in", "0.14in", "0in", "0.09in", "0.05in", "0.1in", "-0.1in"}},
    };
    for (const Case& c : cases) {
        Units = c.units;
        frame->UpdateTextToolbar(line);
        frame->UpdatePositionToolbar(line);
        EXPECT_EQ(frame->m_editThickness->text(), c.thickness);
        QLineEdit* edits[] = {frame->m_editLeft,    frame->m_editTop,     frame->m_editRight, frame->m_editBottom,
                              frame->m_editCenterX, frame->m_editCenterY, frame->m_editWidth, frame->m_editHeight};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(edits[i]->text(), c.fields[i]) << c.units << " field " << i;
        // What the face model reads back, in mm.
        EXPECT_NEAR(frame->GetLineThicknessValue(), c.units == 2 ? 0.762 : 0.75, 1e-9);
        EXPECT_NEAR(frame->GetLeftValue(), c.units == 2 ? 1.016 : 1.0, 1e-9);
    }
}

// With every document closed the bars show no item's values: the fields and the font list as
// the frame made them, and no button pressed for a face that is gone.
TEST_F(ToolbarValues, ClosingTheLastDocumentLeavesTheBarsWithoutItsValues)
{
    const QString defaultFont = frame->m_comboFont->currentText();
    OpenWithSelectedText();
    text->m_bAutoSize = FALSE;
    for (CChar* c : text->m_chars) {
        c->m_dSize = 24;
        c->m_dCharGap = 1.5;
        c->m_dWidthScale = 80;
        c->m_strFace = QStringLiteral("DejaVu Sans Mono");
    }
    CItem* line = AddSelectedLine();
    line->m_dThickness = 1.25;
    line->m_bFixAspect = TRUE;

    // The view refills the bars as it paints: the text's values, then the line's.
    auto paintWith = [&](CItem* current) {
        Face(doc).m_pCurrent = current;
        View()->setFocus();
        static_cast<CGlyphoryView*>(View())->viewport()->repaint();
        frame->UpdateCmdUI();
    };
    paintWith(text);
    ASSERT_EQ(frame->m_editFontSize->text(), "24pt");
    ASSERT_EQ(frame->m_comboFont->currentText(), "DejaVu Sans Mono");
    paintWith(line);
    ASSERT_EQ(frame->m_editThickness->text(), "1.25mm");
    ASSERT_EQ(frame->m_editLeft->text(), "1mm");
    QAction* fixAspect = Action(ID_FIX_ASPECT);
    ASSERT_TRUE(fixAspect->isChecked());

    // File > Close, the last window: the values of a fresh start.
    doc->SetModifiedFlag(FALSE);
    frame->OnCommand(ID_FILE_CLOSE);
    Flush();
    frame->UpdateCmdUI();
    ASSERT_EQ(frame->MDIGetActive(), nullptr);
    ExpectTheFieldsAsMade(*frame);
    EXPECT_EQ(frame->m_comboFont->currentText(), defaultFont);
    EXPECT_EQ(frame->m_pToolbarItem, nullptr);
    EXPECT_FALSE(fixAspect->isEnabled());
    for (QAction* a : frame->m_barLine->actions())
        EXPECT_FALSE(a->isChecked()) << a->toolTip().toStdString();
    for (QAction* a : frame->m_barText->actions())
        EXPECT_FALSE(a->isChecked()) << a->toolTip().toStdString();
    for (QAction* a : frame->m_barTools->actions())
        EXPECT_FALSE(a->isChecked()) << a->toolTip().toStdString();

    // What is typed with no document stays for the next one.
    frame->m_editFontSize->setText("14pt");
    frame->UpdateCmdUI();
    EXPECT_EQ(frame->m_editFontSize->text(), "14pt");
}

// --- the model list, the wheel over the lists, Tab, the values the face reads -----------------

TEST_F(ToolbarValues, AnotherModelIsAChangeThatClosingAsksAbout)
{
    // A saved M54 face, opened again: nothing to save.
    doc = NewDocument();
    ASSERT_TRUE(doc);
    const QString path = program.File("Badge.glf");
    ASSERT_TRUE(doc->OnSaveDocument(path));
    doc->OnCloseDocument();
    Flush();
    doc = dynamic_cast<CGlyphoryDoc*>(DocManager().OpenDocumentFile(path));
    ASSERT_TRUE(doc);
    QApplication::processEvents();
    frame->SelectStampModel(Face(doc).m_strModel);  // as the view's paint does
    ASSERT_EQ(frame->m_comboModel->currentIndex(), 0);
    ASSERT_FALSE(doc->IsModified());

    // The model already chosen, picked again from the list's pop-up: no change.
    QComboBox* models = frame->m_comboModel;
    models->setFocus();
    models->showPopup();
    QApplication::processEvents();
    const QRect chosen = models->view()->visualRect(models->model()->index(0, 0));
    QTest::mouseClick(models->view()->viewport(), Qt::LeftButton, {}, chosen.center());
    QApplication::processEvents();
    EXPECT_EQ(Face(doc).m_strModel, "M54");
    EXPECT_FALSE(doc->IsModified());

    // M60 by the keyboard in the focused list: the face grows, the document is modified, no undo step.
    const int steps = Steps();
    models->setFocus();
    QTest::keyClick(models, Qt::Key_Down);
    QTest::keyClick(models, Qt::Key_Down);
    EXPECT_EQ(Face(doc).m_strModel, "M60");
    EXPECT_EQ(Face(doc).m_nWidth, 4000);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Steps(), steps);

    // File > Close asks; No closes without saving, and the file still holds M54.
    sink.answers = {IDNO};
    frame->OnCommand(ID_FILE_CLOSE);
    Flush();
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "Save changes to Badge.glf?");
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 0);
    doc = dynamic_cast<CGlyphoryDoc*>(DocManager().OpenDocumentFile(path));
    ASSERT_TRUE(doc);
    EXPECT_EQ(Face(doc).m_strModel, "M54");
}

TEST_F(ToolbarValues, TheWheelOverAListActsOnlyWhileTheListHasTheFocus)
{
    OpenWithSelectedText();
    frame->SelectStampModel("M54");
    const QString font = text->m_chars.GetHead()->m_strFace;
    const int fontEntry = frame->m_comboFont->currentIndex();
    const int steps = Steps();

    // The face has the focus: notches over either list change neither list nor face.
    View()->setFocus();
    for (QComboBox* list : {frame->m_comboModel, frame->m_comboFont})
        for (int delta : {-120, -120, 120})
            MouseWheel(list, delta);
    EXPECT_TRUE(View()->hasFocus());
    EXPECT_EQ(frame->m_comboModel->currentIndex(), 0);
    EXPECT_EQ(Face(doc).m_strModel, "M54");
    EXPECT_EQ(Face(doc).m_nWidth, 2500);
    EXPECT_EQ(frame->m_comboFont->currentIndex(), fontEntry);
    EXPECT_EQ(text->m_chars.GetHead()->m_strFace, font);
    EXPECT_EQ(Steps(), steps);

    // A list the operator clicked into takes the wheel: the next model.
    QTest::mouseClick(frame->m_comboModel, Qt::LeftButton);
    frame->m_comboModel->hidePopup();
    ASSERT_TRUE(frame->m_comboModel->hasFocus());
    MouseWheel(frame->m_comboModel, -120);
    EXPECT_EQ(frame->m_comboModel->currentIndex(), 1);
    EXPECT_EQ(Face(doc).m_strModel, frame->m_comboModel->currentText().section(u' ', 0, 0));
}

TEST_F(ToolbarValues, TabAndShiftTabApplyTheFieldAndKeepTheFocusInIt)
{
    OpenWithSelectedText();
    text->m_bSelected = FALSE;
    CItem* line = AddSelectedLine();  // 1 to 6 mm across, 2 to 7 mm down
    frame->UpdatePositionToolbar(line);
    auto type = [](QLineEdit* edit, const char* value, int key, Qt::KeyboardModifiers modifiers = {}) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(value));
        QTest::keyClick(edit, Qt::Key(key), modifiers);
    };

    // Tab applies Left and the focus stays; a second Tab applies Left again, not a stale field.
    type(frame->m_editLeft, "0.1", Qt::Key_Tab);
    EXPECT_EQ(line->m_rect.left, 10);
    EXPECT_EQ(line->m_rect.right, 510);
    EXPECT_TRUE(frame->m_editLeft->hasFocus());
    QTest::keyClick(frame->m_editLeft, Qt::Key_Tab);
    EXPECT_EQ(line->m_rect.left, 10);
    EXPECT_EQ(line->m_rect.right, 510);

    // Shift+Tab applies as well.
    type(frame->m_editLeft, "0.2", Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(line->m_rect.left, 20);
    EXPECT_TRUE(frame->m_editLeft->hasFocus());

    // The repaint refills every field from the item, so Tab in another field moves nothing back.
    QApplication::processEvents();
    EXPECT_EQ(frame->m_editLeft->text(), "0.2mm");
    EXPECT_EQ(frame->m_editRight->text(), "5.2mm");
    frame->m_editRight->setFocus();
    QTest::keyClick(frame->m_editRight, Qt::Key_Tab);
    EXPECT_EQ(line->m_rect.left, 20);
    EXPECT_EQ(line->m_rect.right, 520);

    // The text and line bars' fields keep the focus too.
    for (QLineEdit* edit : {frame->m_editFontSize, frame->m_editThickness}) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_TRUE(edit->hasFocus()) << edit->property("commandId").toUInt();
    }
}

TEST_F(ToolbarValues, TheFaceReadsEveryFieldWithinTheLimit)
{
    using Getter = double (CMainFrame::*)();
    const std::pair<QLineEdit* CMainFrame::*, Getter> fields[] = {
        {&CMainFrame::m_editFontSize, &CMainFrame::GetFontSizeValue},
        {&CMainFrame::m_editLeading, &CMainFrame::GetLeadingValue},
        {&CMainFrame::m_editCharGap, &CMainFrame::GetCharGapValue},
        {&CMainFrame::m_editHScale, &CMainFrame::GetHorizontalScaleValue},
        {&CMainFrame::m_editVScale, &CMainFrame::GetVerticalScaleValue},
        {&CMainFrame::m_editThickness, &CMainFrame::GetLineThicknessValue},
        {&CMainFrame::m_editLeft, &CMainFrame::GetLeftValue},
        {&CMainFrame::m_editTop, &CMainFrame::GetTopValue},
        {&CMainFrame::m_editRight, &CMainFrame::GetRightValue},
        {&CMainFrame::m_editBottom, &CMainFrame::GetBottomValue},
        {&CMainFrame::m_editCenterX, &CMainFrame::GetCenterXValue},
        {&CMainFrame::m_editCenterY, &CMainFrame::GetCenterYValue},
        {&CMainFrame::m_editWidth, &CMainFrame::GetWidthValue},
        {&CMainFrame::m_editHeight, &CMainFrame::GetHeightValue},
    };
    const std::pair<const char*, double> texts[] = {
        {"1e9", 100000}, {"-1e9", -100000}, {"1e400", 100000}, {"99999.5", 99999.5}, {"x", 0},
    };
    for (const auto& [edit, getter] : fields)
        for (const auto& [typed, read] : texts) {
            (frame.get()->*edit)->setText(QString::fromLatin1(typed));
            EXPECT_DOUBLE_EQ((frame.get()->*getter)(), read)
                << (frame.get()->*edit)->property("commandId").toUInt() << " " << typed;
        }
    // A position fraction over 0 reads as the limit, and 0 over 0 as no number.
    frame->m_editTop->setText("1/0");
    EXPECT_DOUBLE_EQ(frame->GetTopValue(), 100000);
    frame->m_editTop->setText("0/0");
    EXPECT_DOUBLE_EQ(frame->GetTopValue(), 0);
}

}  // namespace
