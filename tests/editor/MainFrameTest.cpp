// The main frame: start-up with it, its two menus, the six toolbars with their controls, the
// status bar, the font and model lists, the command states, the languages, closing and drops.
#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>
#include <QDropEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include "app/CommandIds.h"
#include "app/Settings.h"
#include "editor/EditorStartup.h"
#include "editor/FontList.h"
#include "editor/SpinButton.h"
#include "platform/ini.h"
#include "platform/profile.h"
#include "output/ReserveDlg.h"
#include "output/ThermalPrintCommand.h"
#include "tests/editor/EditorFixture.h"

namespace {

using Ids = std::vector<UINT>;

const QStringList kMenuNoDocFile = {"&New\tCtrl+N", "&Open\tCtrl+O", "-", "Configuration", "-",
                                    "Setup Network Printer", "-", "Recent File", "-", "E&xit"};
const QStringList kMenuDocFile = {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...",
                                  "-", "Export to JPEG\tCtrl+J", "-", "&Print...\tCtrl+P", "Thermal Print\tCtrl+T",
                                  "-", "Configuration", "-", "Recent File", "-", "E&xit"};
const QStringList kLanguages = {"English", "Spanish, Español", "Italian, Italiano", "German, Deutsch",
                                "French, Français", "Arabic, العربية", "Thai, ภาษาไทย"};

// Start-up as the program runs it, for an executable of the given name.
struct StartupWithFrame : ::testing::Test {
    TempProgramFolder program;
    RecordingSink sink;
    PickM54 picker;
    std::unique_ptr<CMainFrame> frame;

    BOOL Start(const QString& exeName, const QStringList& args = {})
    {
        return StartProgram(frame, program.Path() + exeName, args);
    }
    void TearDown() override { StopProgram(frame); }
    QStringList Captions() const
    {
        QStringList captions;
        for (QAction* a : frame->menuBar()->actions())
            captions << a->text();
        return captions;
    }
};

TEST_F(StartupWithFrame, ShowsTheFrameMaximisedWithTheMenuForNoDocument)
{
    ASSERT_TRUE(Start("Glyphory"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(GetMainFrame(), frame.get());
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(frame->windowTitle(), "Inkrune Thermal Machine");
    EXPECT_EQ(frame->CurrentMenuId(), 128u);
    EXPECT_EQ(Captions(), (QStringList{"&File", "&Help", "Language "}));
    EXPECT_EQ(EditorFixture::Entries(frame->menuBar()->actions()[0]->menu()), kMenuNoDocFile);
    EXPECT_EQ(EditorFixture::Entries(frame->menuBar()->actions()[1]->menu()), QStringList{"&Version Info"});
    EXPECT_EQ(EditorFixture::Entries(frame->menuBar()->actions()[2]->menu()), kLanguages);

    // A document window brings menu 129, without the Language menu; closing it brings 128 back.
    CDocument* document = DocManager().OnFileNew();
    ASSERT_TRUE(document);
    frame->UpdateCmdUI();
    EXPECT_EQ(frame->CurrentMenuId(), 129u);
    EXPECT_EQ(Captions(), (QStringList{"&File", "&Window", "&Help"}));
    EXPECT_EQ(EditorFixture::Entries(frame->menuBar()->actions()[0]->menu()), kMenuDocFile);
    EXPECT_EQ(EditorFixture::Entries(frame->menuBar()->actions()[1]->menu()), (QStringList{"&Cascade", "&Tile"}));
    // The maximised window's title joins the frame's, as in every MDI frame.
    EXPECT_EQ(frame->windowTitle(), "Inkrune Thermal Machine - [M54]");
    ASSERT_EQ(frame->MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(frame->MdiArea()->subWindowList()[0]->windowTitle(), "M54");

    document->OnCloseDocument();
    frame->UpdateCmdUI();
    EXPECT_EQ(frame->CurrentMenuId(), 128u);
    EXPECT_TRUE(frame->MdiArea()->subWindowList().isEmpty());
}

TEST_F(StartupWithFrame, BuildsTheSixBarsWithTheirControlsInOrder)
{
    ASSERT_TRUE(Start("Glyphory"));
    const Ids main = {ID_FILE_NEW, 0, ID_FILE_OPEN, 0, ID_COMBO_MODEL, 0, ID_FILE_SAVE, 0, ID_STOCK_TITLE, 0,
                      ID_EDIT_UNDO, ID_EDIT_REDO, 0, ID_THERMAL_PRINT};
    const Ids text = {ID_COMBO_FONT, 0, ID_AUTO_SIZE, ID_MANUAL_SIZE, 0, ID_LABEL_FONT_SIZE, ID_EDIT_FONT_SIZE,
                      ID_SPIN_FONT_SIZE, 0, ID_LABEL_LEADING, ID_EDIT_LEADING, ID_SPIN_LEADING, 0,
                      ID_LABEL_CHAR_GAP, ID_EDIT_CHAR_GAP, ID_SPIN_CHAR_GAP, 0, ID_LABEL_HSCALE, ID_EDIT_HSCALE,
                      ID_SPIN_HSCALE, 0, ID_LABEL_VSCALE, ID_EDIT_VSCALE, ID_SPIN_VSCALE, 0, ID_BOLD, ID_ITALIC,
                      ID_UNDERLINE, 0, ID_ALIGN_LEFT, ID_ALIGN_CENTER, ID_ALIGN_RIGHT, ID_ALIGN_JUSTIFY, 0,
                      ID_RIGHT_TO_LEFT, 0, ID_LIGATURE};
    const Ids line = {ID_LABEL_THICKNESS, ID_EDIT_THICKNESS, ID_SPIN_THICKNESS, 0, ID_FILL, ID_FILL_DOTS, 0,
                      ID_FIX_ASPECT, 0, ID_REVERSAL, 0, ID_BRING_TO_FRONT, ID_SEND_TO_BACK};
    const Ids tools = {ID_TOOL_SELECT, 0, ID_TOOL_TEXT, ID_TOOL_CURVED_TEXT, ID_TOOL_LINE, ID_TOOL_RECTANGLE,
                       ID_TOOL_ELLIPSE, ID_IMPORT_IMAGE, 0, ID_ZOOM_IN, ID_ZOOM_OUT, 0, ID_SHOW_GRID, 0, ID_SCALE, 0,
                       ID_BORDER, 0, ID_STOCK_IMAGE};
    const Ids position = {ID_LABEL_LEFT, ID_EDIT_LEFT, 0, ID_LABEL_TOP, ID_EDIT_TOP, 0, ID_LABEL_RIGHT,
                          ID_EDIT_RIGHT, 0, ID_LABEL_BOTTOM, ID_EDIT_BOTTOM, 0, ID_LABEL_CENTER_X, ID_EDIT_CENTER_X,
                          0, ID_LABEL_CENTER_Y, ID_EDIT_CENTER_Y, 0, ID_LABEL_WIDTH, ID_EDIT_WIDTH, 0,
                          ID_LABEL_HEIGHT, ID_EDIT_HEIGHT};
    const Ids align = {ID_HALIGN_LEFT, ID_HALIGN_CENTER, ID_HALIGN_RIGHT, 0, ID_VALIGN_TOP, ID_VALIGN_CENTER,
                       ID_VALIGN_BOTTOM, 0, ID_PLACE_CENTER, ID_PLACE_HCENTER, ID_PLACE_VCENTER, 0,
                       ID_DISTRIBUTE_VERTICAL, ID_DISTRIBUTE_HORIZONTAL};
    EXPECT_EQ(EditorFixture::BarIds(frame->m_barMain), main);
    EXPECT_EQ(EditorFixture::BarIds(frame->m_barText), text);
    EXPECT_EQ(EditorFixture::BarIds(frame->m_barLine), line);
    EXPECT_EQ(EditorFixture::BarIds(frame->m_barTools), tools);
    EXPECT_EQ(EditorFixture::BarIds(frame->m_barPosition), position);
    EXPECT_EQ(EditorFixture::BarIds(frame->m_barAlign), align);

    // Slot widths and controls; the first texts. The gap, scale and position fields are wider,
    // for the widest values they show whole.
    struct Slot {
        QWidget* control;
        int width;
    } places[] = {{frame->m_comboModel, 369},  {frame->m_comboFont, 185},   {frame->m_editFontSize, 55},
                 {frame->m_spinFontSize, 16}, {frame->m_editCharGap, 60},  {frame->m_editHScale, 55},
                 {frame->m_editVScale, 55},   {frame->m_editThickness, 70}, {frame->m_editLeft, 65},
                 {frame->m_editHeight, 65}};
    for (const Slot& s : places)
        EXPECT_EQ(s.control->width(), s.width) << s.control->property("commandId").toUInt();
    ExpectTheFieldsAsMade(*frame);
    EXPECT_EQ(frame->m_comboModel->currentIndex(), -1);
    EXPECT_EQ(frame->m_comboModel->count(), 24);
    EXPECT_EQ(frame->m_pToolbarItem, nullptr);
    EXPECT_EQ(frame->m_barPosition->iconSize(), QSize(43, 14));

    // Tooltips and status prompts of the buttons; the position labels have no tooltip.
    QAction* leading = nullptr;
    for (QAction* a : frame->m_barText->actions())
        if (a->property("commandId").toUInt() == ID_LABEL_LEADING)
            leading = a;
    ASSERT_TRUE(leading);
    EXPECT_EQ(leading->toolTip(), "Leading");
    EXPECT_EQ(leading->statusTip(), "Laeding");
    EXPECT_TRUE(frame->m_barPosition->actions()[0]->statusTip().isEmpty());

    // Docking: the three top bars stay, the others go anywhere.
    EXPECT_EQ(frame->toolBarArea(frame->m_barMain), Qt::TopToolBarArea);
    EXPECT_FALSE(frame->m_barText->isMovable());
    EXPECT_EQ(frame->toolBarArea(frame->m_barTools), Qt::LeftToolBarArea);
    EXPECT_EQ(frame->toolBarArea(frame->m_barPosition), Qt::BottomToolBarArea);
    EXPECT_EQ(frame->toolBarArea(frame->m_barAlign), Qt::BottomToolBarArea);
    EXPECT_TRUE(frame->m_barAlign->isMovable());
    // The align bar docked first, the position bar below it at the frame's edge.
    EXPECT_LT(frame->m_barAlign->geometry().bottom(), frame->m_barPosition->geometry().top());

    // The status bar: the message pane and the three indicators.
    EXPECT_EQ(frame->m_statusMessage->text(), "Ready");
    EXPECT_EQ(frame->m_statusIndicators[0]->text(), "CAP");
    EXPECT_EQ(frame->m_statusIndicators[1]->text(), "NUM");
    EXPECT_EQ(frame->m_statusIndicators[2]->text(), "SCRL");
}

TEST_F(StartupWithFrame, TheLvTextBarHasNoRightToLeftNorLigature)
{
    ASSERT_TRUE(Start("GlyphoryLV"));
    ASSERT_EQ(Edition, kEditionLV);
    auto check = [&] {
        const Ids ids = EditorFixture::BarIds(frame->m_barText);
        EXPECT_EQ(ids.size(), 33u);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), UINT(ID_RIGHT_TO_LEFT)), 0);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), UINT(ID_LIGATURE)), 0);
        EXPECT_EQ(ids.back(), UINT(ID_ALIGN_JUSTIFY));
    };
    check();
    EXPECT_EQ(frame->m_comboModel->count(), 6);
    EXPECT_EQ(frame->m_editThickness->text(), "0.02in");  // LV works in inches
    theApp.SetLanguage(6);
    check();
}

// --- the frame alone ---------------------------------------------------------------------------

struct MainFrameTest : EditorFixture {
    void SetUp() override
    {
        EditorFixture::SetUp();
        MakeFrame();
    }
};

TEST_F(MainFrameTest, CommandsWithoutAHandlerAreDisabledAndDoNotRun)
{
    frame->UpdateCmdUI();
    EXPECT_TRUE(Action(ID_FILE_NEW)->isEnabled());
    EXPECT_TRUE(Action(ID_FILE_OPEN)->isEnabled());
    EXPECT_TRUE(Action(ID_LABEL_LEFT)->isEnabled());
    EXPECT_FALSE(Action(ID_FILE_SAVE)->isEnabled());
    EXPECT_FALSE(Action(ID_BOLD)->isEnabled());
    EXPECT_FALSE(Action(ID_THERMAL_PRINT)->isEnabled());
    // The accelerators follow their commands, so the keys reach the widgets while disabled.
    for (QAction* a : frame->CommandActions(ID_EDIT_COPY))
        EXPECT_FALSE(a->isEnabled());

    CGlyphoryDoc* doc = NewDocument();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(Action(ID_FILE_SAVE)->isEnabled());
    EXPECT_TRUE(Action(ID_FILE_CLOSE)->isEnabled());
    EXPECT_TRUE(Action(ID_WINDOW_CASCADE)->isEnabled());

    // Character Gap's label (the frame's) and Leading's (the view's) are disabled while the
    // current item is curved text.
    EXPECT_TRUE(Action(ID_LABEL_CHAR_GAP)->isEnabled());
    Face(doc).AddCurvedText(500, 500);
    frame->UpdateCmdUI();
    EXPECT_FALSE(Action(ID_LABEL_CHAR_GAP)->isEnabled());
    EXPECT_FALSE(Action(ID_LABEL_LEADING)->isEnabled());

    // Close through the menu command: the document goes with its window.
    frame->OnCommand(ID_FILE_CLOSE);
    Flush();
    frame->UpdateCmdUI();
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 0);
    EXPECT_EQ(frame->CurrentMenuId(), 128u);
}

TEST_F(MainFrameTest, LabelButtonsPutTheFocusIntoTheirEdit)
{
    frame->show();
    frame->activateWindow();
    QApplication::processEvents();
    frame->m_editTop->setText("12.5mm");
    frame->OnCommand(ID_LABEL_TOP);
    EXPECT_TRUE(frame->m_editTop->hasFocus());
    EXPECT_EQ(frame->m_editTop->selectedText(), "12.5mm");
    frame->OnCommand(ID_LABEL_THICKNESS);
    EXPECT_TRUE(frame->m_editThickness->hasFocus());
}

TEST_F(MainFrameTest, ModelListShowsSizesInTheWorkingUnitAndFollowsTheFace)
{
    struct Case {
        int units;
        int row;
        const char* entry;
    } cases[] = {
        {1, 0, "M54 (11mm x 25mm)"},
        {1, 11, "M82 (14mmφ)"},
        {2, 2, "M60 (7/16\" x 1-9/16\")"},
        {2, 11, "M82 (17/32\"φ)"},
    };
    for (const Case& c : cases) {
        Units = c.units;
        frame->FillStampModelCombo();
        EXPECT_EQ(frame->m_comboModel->itemText(c.row), QString::fromUtf8(c.entry));
        EXPECT_EQ(frame->m_comboModel->currentIndex(), -1);
    }
    frame->SelectStampModel("M60");
    EXPECT_EQ(frame->m_comboModel->currentIndex(), 2);
    for (const char* code : {"", "m60", "M6", "M99"}) {
        frame->SelectStampModel("M60");
        frame->SelectStampModel(code);
        EXPECT_EQ(frame->m_comboModel->currentIndex(), -1) << code;
    }

    // Choosing an entry changes the active document's model without an undo step.
    CGlyphoryDoc* doc = NewDocument();
    ASSERT_TRUE(doc);
    const int steps = doc->m_UndoSnapshots.GetCount();
    frame->m_comboModel->setCurrentIndex(2);
    frame->OnSelchangeStampModelCombo();
    EXPECT_EQ(Face(doc).m_strModel, "M60");
    EXPECT_EQ(Face(doc).m_nWidth, 4000);
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), steps);
}

TEST_F(MainFrameTest, ResetUnitFieldsFollowsTheWorkingUnit)
{
    frame->m_editLeft->setText("3mm");
    frame->m_editHeight->setText("1in");
    Units = 2;
    frame->ResetUnitFields();
    EXPECT_EQ(frame->m_editThickness->text(), "0.02in");
    EXPECT_TRUE(frame->m_editLeft->text().isEmpty());
    EXPECT_TRUE(frame->m_editHeight->text().isEmpty());
    Units = 1;
    frame->ResetUnitFields();
    EXPECT_EQ(frame->m_editThickness->text(), "0.5mm");
}

TEST_F(MainFrameTest, ClosingWritesTheFontAndAsksAboutModifiedDocuments)
{
    frame->show();
    CGlyphoryDoc* doc = NewDocument();
    ASSERT_TRUE(doc);
    doc->SetModifiedFlag();
    const QString font = frame->m_comboFont->currentText();
    ASSERT_FALSE(font.isEmpty());

    sink.answers = {IDCANCEL};
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 1);
    EXPECT_EQ(Profile().GetProfileString("Settings", "Font", ""), font);
    ASSERT_FALSE(sink.shown.empty());
    EXPECT_TRUE(sink.shown.back().text.startsWith("Save changes to"));

    sink.answers = {IDNO};
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 0);
}

TEST_F(MainFrameTest, DroppedFilesOpenAsDocuments)
{
    CGlyphoryDoc* doc = NewDocument();
    ASSERT_TRUE(doc);
    const QString path = program.File("dropped.glf");
    ASSERT_TRUE(doc->OnSaveDocument(path));
    doc->OnCloseDocument();
    Flush();

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);
    EXPECT_TRUE(sink.shown.empty());
    ASSERT_EQ(DocManager().GetOpenDocumentCount(), 1);
    EXPECT_EQ(DocManager().GetDocuments()[0]->GetPathName(), path);
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), 1);
}

TEST_F(MainFrameTest, TheWindowMenuListsTheDocumentWindowsAndActivatesTheChosenOne)
{
    frame->resize(1200, 800);
    frame->show();
    CGlyphoryDoc* first = NewDocument();
    ASSERT_TRUE(first);
    CGlyphoryDoc* second = NewDocument();
    ASSERT_TRUE(second);
    second->SetTitle("Tom & Jerry.glf");
    QMenu* window = Popup(1);
    auto open = [&] {
        window->popup(QPoint(10, 10));
        QApplication::processEvents();
    };
    auto checked = [&] {
        QStringList on;
        for (QAction* a : window->actions())
            if (a->isChecked())
                on << a->text();
        return on;
    };

    // Numbered in the order they were opened, the active one checked.
    open();
    ASSERT_EQ(Entries(window), (QStringList{"&Cascade", "&Tile", "-", "&1 M54", "&2 Tom && Jerry.glf"}));
    EXPECT_EQ(checked(), QStringList{"&2 Tom && Jerry.glf"});

    // Choosing the first activates its window.
    window->actions().at(3)->trigger();
    window->hide();
    Flush();
    EXPECT_EQ(frame->GetActiveDocument(), first);
    EXPECT_EQ(frame->windowTitle(), "Inkrune Thermal Machine - [M54]");
    open();
    EXPECT_EQ(checked(), QStringList{"&1 M54"});
    window->hide();

    // A closed window leaves the list.
    first->OnCloseDocument();
    Flush();
    frame->UpdateCmdUI();
    open();
    EXPECT_EQ(Entries(window), (QStringList{"&Cascade", "&Tile", "-", "&1 Tom && Jerry.glf"}));
    EXPECT_EQ(checked(), QStringList{"&1 Tom && Jerry.glf"});
    window->hide();
}

// The document windows share the maximised state: closing the active one, by the File menu or by
// Ctrl+F4, leaves the next one maximised, filling the frame, with its name in the frame's title.
TEST_F(MainFrameTest, ClosingTheMaximisedWindowLeavesTheNextOneMaximised)
{
    frame->resize(1200, 800);
    frame->show();
    frame->activateWindow();
    const char* const names[] = {"first.glf", "second.glf", "third.glf", "fourth.glf"};
    for (const char* name : names) {
        CGlyphoryDoc* doc = NewDocument();
        ASSERT_TRUE(doc);
        doc->SetTitle(QString::fromLatin1(name));
    }
    QApplication::processEvents();
    auto expectMaximised = [&](const char* name) {
        CMDIChildWnd* active = frame->MDIGetActive();
        ASSERT_TRUE(active);
        EXPECT_EQ(active->GetDocument()->GetTitle().toStdString(), name);
        EXPECT_TRUE(active->isMaximized()) << name;
        EXPECT_EQ(active->size(), frame->MdiArea()->viewport()->size()) << name;
        EXPECT_EQ(frame->windowTitle().toStdString(), std::string("Inkrune Thermal Machine - [") + name + "]");
        EXPECT_TRUE(active->GetActiveView()->hasFocus()) << name;
    };
    expectMaximised("fourth.glf");

    // File > Close, as the menu's entry runs it.
    QAction* close = nullptr;
    for (QAction* a : Popup(0)->actions())
        if (a->property("commandId").toUInt() == ID_FILE_CLOSE)
            close = a;
    ASSERT_TRUE(close);
    close->trigger();
    Flush();
    QApplication::processEvents();
    expectMaximised("third.glf");

    // Ctrl+F4 in the view, which has the keyboard, closes its window.
    QTest::keyClick(frame->MDIGetActive()->GetActiveView(), Qt::Key_F4, Qt::ControlModifier);
    Flush();
    QApplication::processEvents();
    expectMaximised("second.glf");

    // So does Ctrl+F4 while a bar's list has the keyboard, as the MDI frame takes it anywhere.
    frame->m_comboModel->setFocus();
    QTest::keyClick(frame->m_comboModel, Qt::Key_F4, Qt::ControlModifier);
    Flush();
    QApplication::processEvents();
    expectMaximised("first.glf");

    close->trigger();
    Flush();
    frame->UpdateCmdUI();
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_EQ(frame->windowTitle(), "Inkrune Thermal Machine");
}

// Ctrl+F6 and Ctrl+Shift+F6 go on to the next document window and back, from the view or while a
// bar's list has the keyboard.
TEST_F(MainFrameTest, CtrlF6GoesOnToTheNextDocumentWindowFromAnywhereInTheFrame)
{
    frame->show();
    frame->activateWindow();
    for (const char* name : {"first.glf", "second.glf", "third.glf"}) {
        CGlyphoryDoc* doc = NewDocument();
        ASSERT_TRUE(doc);
        doc->SetTitle(QString::fromLatin1(name));
    }
    QApplication::processEvents();
    const auto active = [&] {
        CMDIChildWnd* window = frame->MDIGetActive();
        return window ? window->GetDocument()->GetTitle().toStdString() : std::string();
    };
    ASSERT_EQ(active(), "third.glf");
    QTest::keyClick(frame->MDIGetActive()->GetActiveView(), Qt::Key_F6, Qt::ControlModifier);
    QApplication::processEvents();
    const std::string next = active();
    EXPECT_NE(next, "third.glf");
    EXPECT_FALSE(next.empty());
    frame->m_comboModel->setFocus();
    QTest::keyClick(frame->m_comboModel, Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(active(), "third.glf");
    frame->m_comboModel->setFocus();
    QTest::keyClick(frame->m_comboModel, Qt::Key_F6, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_NE(active(), "third.glf");
    EXPECT_FALSE(active().empty());
}

// While the model picker runs for File New, the face is not there yet: no button shows its state.
TEST_F(MainFrameTest, WhileTheModelPickerRunsNoButtonShowsAFacesState)
{
    frame->show();
    struct Looking : PickM54 {
        std::function<void()> look;
        bool PickModel(ModelChoice& choice) override
        {
            look();
            return PickM54::PickModel(choice);
        }
    } picking;
    QStringList pressed;
    picking.look = [&] {
        frame->UpdateCmdUI();
        for (QToolBar* bar : {frame->m_barText, frame->m_barLine, frame->m_barTools, frame->m_barAlign})
            for (QAction* a : bar->actions())
                if (a->isChecked() || (a->isEnabled() && a->property("commandId").toUInt() == ID_TOOL_SELECT))
                    pressed << a->toolTip();
    };
    ASSERT_TRUE(NewDocument());
    EXPECT_EQ(pressed, QStringList());
    // Once its window shows, the face's states do.
    frame->UpdateCmdUI();
    EXPECT_TRUE(Action(ID_TOOL_SELECT)->isChecked());
}

TEST_F(MainFrameTest, TheListsDropDownSixteenEntriesBelowTheirField)
{
    frame->resize(1400, 900);
    frame->show();
    QApplication::processEvents();
    for (QComboBox* list : {frame->m_comboModel, frame->m_comboFont}) {
        ASSERT_GT(list->count(), 16);
        list->showPopup();
        QApplication::processEvents();
        const QAbstractItemView* entries = list->view();
        const QWidget* dropDown = entries->window();
        EXPECT_TRUE(dropDown->isVisible());
        EXPECT_EQ(entries->viewport()->height() / entries->sizeHintForRow(0), 16) << list->count();
        EXPECT_GE(dropDown->geometry().top(), list->mapToGlobal(QPoint(0, list->height())).y() - 1);
        EXPECT_TRUE(entries->verticalScrollBar()->isVisible()) << entries->verticalScrollBarPolicy();
        list->hidePopup();
    }
}

// --- the font list -----------------------------------------------------------------------------

struct FontListTest : EditorFixture {
    void CopyPrivateFonts()
    {
        QDir().mkpath(program.File("fonts"));
        const char* sources[] = {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                                 "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
        int i = 0;
        for (const char* name : kPrivateFontNames)
            ASSERT_TRUE(QFile::copy(QLatin1String(sources[i++]),
                                    program.File(QStringLiteral("fonts/") + QLatin1String(name) + ".ttf")));
    }
    QStringList Entries() const
    {
        QStringList entries;
        for (int i = 0; i < frame->m_comboFont->count(); ++i)
            entries << frame->m_comboFont->itemText(i);
        return entries;
    }
};

TEST_F(FontListTest, PrivateFontsHeadTheListAndTheDefaultIsSelected)
{
    CopyPrivateFonts();
    MakeFrame();
    const QStringList entries = Entries();
    ASSERT_GE(entries.size(), 4);
    EXPECT_EQ(entries.mid(0, 3), (QStringList{"QFgothicR-R", "QFgothic-R", "QFroman-R"}));
    EXPECT_EQ(frame->m_comboFont->currentText(), "QFgothic-R");
    EXPECT_EQ(frame->GetFontNameValue(), "QFgothic-R");
    // The rest is sorted without regard to case, each name once, none beginning with "@".
    const QStringList rest = entries.mid(3);
    for (int i = 1; i < rest.size(); ++i)
        EXPECT_LT(rest[i - 1].compare(rest[i], Qt::CaseInsensitive), 0) << qPrintable(rest[i - 1] + " " + rest[i]);
    EXPECT_EQ(entries.count("DejaVu Sans"), 1);
    EXPECT_EQ(entries.count("Arial"), 1);
    for (const QString& e : entries)
        EXPECT_FALSE(e.startsWith(u'@'));

    // The profile's default font, by the beginning of its name in any case.
    Profile().WriteProfileString("Settings", "DefaultFont", "qfroman");
    frame->SelectDefaultFont();
    EXPECT_EQ(frame->m_comboFont->currentText(), "QFroman-R");
}

TEST_F(FontListTest, WithoutPrivateFontsArialThenTheFirstEntryIsTheDefault)
{
    MakeFrame();
    const QStringList entries = Entries();
    for (const char* name : kPrivateFontNames)
        EXPECT_FALSE(entries.contains(QLatin1String(name)));
    EXPECT_EQ(frame->m_comboFont->currentText(), "Arial");

    frame->m_comboFont->removeItem(frame->m_comboFont->findText("Arial"));
    frame->SelectDefaultFont();
    EXPECT_EQ(frame->m_comboFont->currentIndex(), 0);
    frame->m_comboFont->clear();
    frame->SelectDefaultFont();
    EXPECT_EQ(frame->m_comboFont->currentIndex(), -1);
    EXPECT_TRUE(frame->GetFontNameValue().isEmpty());
}

// A family that two foundries make: two copies of one font file under a family name of their
// own, each with another maker in its OS/2 table. Qt lists such a family once per foundry,
// tagged "Glyphtest X [maker]".
struct TwoFoundries : FontListTest {
    static constexpr char kFamily[] = "Glyphtest X";  // as long as "DejaVu Sans"
    std::vector<int> fonts;

    static QByteArray Copy(const char* vendor)
    {
        QFile source("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        if (!source.open(QIODevice::ReadOnly))
            return {};
        QByteArray font = source.readAll();
        // The family in the name records, in UTF-16 and in single bytes.
        const QString from = QStringLiteral("DejaVu Sans"), to = QLatin1String(kFamily);
        QByteArray wideFrom, wideTo;
        for (int i = 0; i < from.size(); ++i) {
            wideFrom += '\0';
            wideFrom += char(from[i].unicode());
            wideTo += '\0';
            wideTo += char(to[i].unicode());
        }
        font.replace(wideFrom, wideTo);
        font.replace(from.toLatin1(), to.toLatin1());
        // The maker: achVendID at byte 58 of the OS/2 table.
        const auto u16 = [&](int at) { return (uchar(font[at]) << 8) | uchar(font[at + 1]); };
        const auto u32 = [&](int at) { return (u16(at) << 16) | u16(at + 2); };
        for (int table = 0; table < u16(4); ++table) {
            const int record = 12 + 16 * table;
            if (font.mid(record, 4) == "OS/2")
                font.replace(u32(record + 8) + 58, 4, QByteArray(vendor, 4));
        }
        return font;
    }
    void SetUp() override
    {
        FontListTest::SetUp();
        for (const char* vendor : {"GTAA", "GTBB"}) {
            const int id = QFontDatabase::addApplicationFontFromData(Copy(vendor));
            ASSERT_GE(id, 0) << vendor;
            fonts.push_back(id);
        }
        bool tagged = false;
        for (const QString& family : QFontDatabase::families())
            tagged = tagged || family.startsWith(QLatin1String(kFamily) + QStringLiteral(" ["));
        ASSERT_TRUE(tagged) << "Qt lists the family once per foundry";
    }
    void TearDown() override
    {
        FontListTest::TearDown();
        for (int id : fonts)
            QFontDatabase::removeApplicationFont(id);
    }
};

TEST_F(TwoFoundries, TheFontListsHoldTheFamilyOnceUnderItsPlainNameAndStoreIt)
{
    ShowFrame();
    const QString family = QLatin1String(kFamily);
    const QStringList entries = Entries();
    EXPECT_EQ(entries.count(family), 1);
    for (const QString& e : entries)
        EXPECT_FALSE(e.endsWith(u']') && e.contains(QStringLiteral(" ["))) << qPrintable(e);

    // Chosen from the list's pop-up for the selected text, the face keeps the plain name.
    CGlyphoryDoc* doc = NewDocument();
    ASSERT_TRUE(doc);
    CItem* text = Face(doc).m_pCurrent;
    text->m_bSelected = TRUE;
    QComboBox* list = frame->m_comboFont;
    list->showPopup();
    QApplication::processEvents();
    const QModelIndex entry = list->model()->index(list->findText(family), 0);
    list->view()->scrollTo(entry);
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, list->view()->visualRect(entry).center());
    EXPECT_EQ(text->m_chars.GetHead()->m_strFace, family);
    EXPECT_EQ(frame->GetFontNameValue(), family);

    // The profile's default font: a name stored with its tag still finds the family.
    Profile().WriteProfileString("Settings", "DefaultFont", family + " [GTBB]");
    frame->SelectDefaultFont();
    EXPECT_EQ(frame->m_comboFont->currentText(), family);
}

// --- languages ---------------------------------------------------------------------------------

struct LanguageTest : EditorFixture {
    void SetUp() override
    {
        EditorFixture::SetUp();
        MakeFrame();
        theApp.m_hooks = {};
        theApp.m_hooks.reloadLanguageResources = [this] { frame->ReloadLanguageResources(); };
    }
    void TearDown() override
    {
        theApp.m_hooks = {};
        EditorFixture::TearDown();
    }
    std::vector<UINT> Checked() const
    {
        std::vector<UINT> checked;
        for (UINT id : {ID_LANGUAGE_ENGLISH, ID_LANGUAGE_SPANISH, ID_LANGUAGE_ITALIAN, ID_LANGUAGE_FRENCH,
                        ID_LANGUAGE_ARABIC, ID_LANGUAGE_THAI, ID_LANGUAGE_GERMAN})
            if (Action(id)->isChecked())
                checked.push_back(id);
        return checked;
    }
};

TEST_F(LanguageTest, GermanIsStoredCheckedAndRetranslatesTheMenusAtOnce)
{
    frame->UpdateCmdUI();
    EXPECT_EQ(Checked(), std::vector<UINT>{ID_LANGUAGE_ENGLISH});
    frame->m_editFontSize->setText("12pt");
    frame->m_editLeft->setText("3mm");
    frame->m_editHeight->setText("1/4");
    frame->m_editThickness->setText("0.7mm");
    frame->m_comboModel->setCurrentIndex(3);
    const QString font = frame->m_comboFont->currentText();

    // Chosen from the Language menu, whose menu is made again while its entry runs.
    QAction* german = Popup(2)->actions().at(3);
    ASSERT_EQ(german->text(), "German, Deutsch");
    german->trigger();
    Flush();
    EXPECT_EQ(LanguageIndex, 6);
    EXPECT_EQ(ini::GetPrivateProfileString("Settings", "Language", "", program.File("Language.ini")), "6");
    EXPECT_EQ(MenuCaptions(), (QStringList{"Datei", "Hilfe", "Sprache"}));
    const QStringList file = Entries(Popup(0));
    EXPECT_EQ(file[0], "Neu\tCtrl+N");
    EXPECT_EQ(file[1], "Öffnen\tCtrl+O");
    EXPECT_EQ(file[3], "Konfiguration");
    EXPECT_EQ(file[5], "Netzwerkdrucker konfigurieren");
    EXPECT_EQ(Entries(Popup(1)), QStringList{"Versionsinfo"});
    EXPECT_EQ(Entries(Popup(2)), kLanguages);  // the same in every language
    frame->UpdateCmdUI();
    EXPECT_EQ(Checked(), std::vector<UINT>{ID_LANGUAGE_GERMAN});

    // The controls keep their texts and selections; the document menu follows the language.
    EXPECT_EQ(frame->m_editFontSize->text(), "12pt");
    EXPECT_EQ(frame->m_editLeft->text(), "3mm");
    EXPECT_EQ(frame->m_editHeight->text(), "1/4");
    EXPECT_EQ(frame->m_editThickness->text(), "0.7mm");
    EXPECT_EQ(frame->m_comboModel->currentIndex(), 3);
    EXPECT_EQ(frame->m_comboFont->currentText(), font);
    ASSERT_TRUE(NewDocument());
    EXPECT_EQ(MenuCaptions(), (QStringList{"Datei", "Fenster", "Hilfe"}));
    EXPECT_EQ(Entries(Popup(0))[1], "Öffnen\tCtrl+O");

    // Messages loaded afterwards come in the new language too.
    EXPECT_EQ(QCoreApplication::translate("CThermalPrint", "Printer not found."), "Drucker nicht gefunden.");
}

TEST_F(LanguageTest, EveryLanguageTranslatesItsMenuAndArabicTurnsTheLayout)
{
    struct Case {
        UINT id;
        int index;
        const char* file;
        const char* open;
        Qt::LayoutDirection direction;
    } cases[] = {
        {ID_LANGUAGE_SPANISH, 1, "Archivo", "Abrir\tCtrl+O", Qt::LeftToRight},
        {ID_LANGUAGE_ITALIAN, 2, "&File", "Apri\tCtrl+O", Qt::LeftToRight},
        {ID_LANGUAGE_FRENCH, 3, "Fichier", "Ouvrir\tCtrl+O", Qt::LeftToRight},
        {ID_LANGUAGE_ARABIC, 4, "ملف", "فتح\tCtrl+O", Qt::RightToLeft},
        {ID_LANGUAGE_THAI, 5, "แฟ้ม", "เปิด\tCtrl+O", Qt::LeftToRight},
        {ID_LANGUAGE_ENGLISH, 0, "&File", "&Open\tCtrl+O", Qt::LeftToRight},
    };
    for (const Case& c : cases) {
        frame->OnCommand(c.id);
        EXPECT_EQ(LanguageIndex, c.index);
        EXPECT_EQ(MenuCaptions()[0], QString::fromUtf8(c.file)) << c.index;
        EXPECT_EQ(Entries(Popup(0))[1], QString::fromUtf8(c.open)) << c.index;
        EXPECT_EQ(QApplication::layoutDirection(), c.direction) << c.index;
        EXPECT_EQ(frame->layoutDirection(), c.direction) << c.index;
    }
}

TEST_F(LanguageTest, AnUnknownIndexChecksNoLanguage)
{
    LanguageIndex = 9;
    frame->UpdateCmdUI();
    EXPECT_TRUE(Checked().empty());
}

}  // namespace

namespace {

// The program's start-up gives the frame its hidden reserve window and the LV print its tutorial.
TEST_F(StartupWithFrame, OwnsAHiddenReserveWindowAndInstallsTheTutorial)
{
    SetTutorialHook({});
    ASSERT_TRUE(Start("GlyphoryLV"));
    ASSERT_TRUE(frame);
    ASSERT_TRUE(frame->m_pReserveDlg);
    EXPECT_TRUE(dynamic_cast<CReserveDlg*>(frame->m_pReserveDlg.get()));
    EXPECT_FALSE(frame->m_pReserveDlg->isVisible());
    EXPECT_TRUE(bool(SetTutorialHook({})));
}

}  // namespace
