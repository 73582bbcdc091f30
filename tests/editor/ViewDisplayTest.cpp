// The editing view's display: the mapping of face units to pixels at each zoom, the scroll range,
// zoom steps through the command route, the first-paint rename, the caret's blink, the bars'
// refresh on paint, the cursors, the child frame and the splash window.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QAbstractButton>
#include <QTest>
#include <QToolBar>

#include <cstring>

#include "app/CommandIds.h"
#include "app/DocManager.h"
#include "app/FileDialog.h"
#include "editor/EditorStartup.h"
#include "editor/GlyphoryView.h"
#include "editor/SplashWnd.h"
#include "editor/ViewCursors.h"
#include "tests/editor/EditorFixture.h"

namespace {

struct ViewDisplay : EditorFixture {
    CGlyphoryDoc* doc = nullptr;

    void SetUp() override
    {
        EditorFixture::SetUp();
        ShowFrame();
        doc = NewDocument();
        ASSERT_TRUE(doc);
        QApplication::processEvents();
    }
    CGlyphoryView* View() const { return ActiveView(); }
    // Paints the view now, as the system would.
    void Paint() const
    {
        View()->viewport()->repaint();
    }
    QRgb Pixel(int x, int y) const
    {
        const CBitmap& pixels = View()->ClientPixels();
        const BYTE* p = pixels.Row(y) + x * 4;
        return qRgb(p[2], p[1], p[0]);
    }
};

// A view alone with a client area of exactly width x height pixels (no scroll bars to take room).
struct FixedView {
    std::unique_ptr<CGlyphoryView> view;
    FixedView(CGlyphoryDoc& doc, int width, int height) : view(std::make_unique<CGlyphoryView>(doc))
    {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->resize(width, height);
        view->show();
        view->OnInitialUpdate();
    }
};

TEST_F(ViewDisplay, MappingAndScrollRangeAtEachZoom)
{
    CStamper& face = Face(doc);
    ASSERT_EQ(face.m_nWidth, 2500);
    ASSERT_EQ(face.m_nHeight, 1100);
    ASSERT_EQ(face.m_nCanvasWidth, 3500);
    ASSERT_EQ(face.m_nCanvasHeight, 2100);
    FixedView fixed(*doc, 700, 420);
    CGlyphoryView& view = *fixed.view;
    ASSERT_EQ(view.viewport()->size(), QSize(700, 420));

    struct Case {
        int zoom;
        POINT topLeft, bottomRight;  // client pixels
    } cases[] = {
        {3, {100, 100}, {600, 320}},
        {1, {225, 155}, {475, 265}},
    };
    for (const Case& c : cases) {
        view.m_nZoom = c.zoom;
        const POINT a = view.LogicalToClient({0, 0}), b = view.LogicalToClient({2500, 1100});
        EXPECT_EQ(a.x, c.topLeft.x) << c.zoom;
        EXPECT_EQ(a.y, c.topLeft.y) << c.zoom;
        EXPECT_EQ(b.x, c.bottomRight.x) << c.zoom;
        EXPECT_EQ(b.y, c.bottomRight.y) << c.zoom;
        EXPECT_EQ(view.ClientToLogical(a).x, 0);
    }
    // Five pixels of hit tolerance shrink in face units as the zoom grows.
    view.m_nZoom = 3;
    EXPECT_EQ(view.DeviceToLogical({5, 5}).cx, 25);

    // At 2.0 the canvas scrolls: its range, and the face half the margin inside it.
    view.m_nZoom = 4;
    view.UpdateScrollSizes();
    EXPECT_EQ(view.GetTotalSize().cx, 1400);
    EXPECT_EQ(view.GetTotalSize().cy, 840);
    const POINT scroll = view.GetScrollPosition();
    EXPECT_EQ(scroll.x, (1400 - 700) / 2);
    EXPECT_EQ(scroll.y, (840 - 420) / 2);
    const POINT topLeft = view.LogicalToClient({0, 0});
    EXPECT_EQ(topLeft.x + scroll.x, 200);
    EXPECT_EQ(topLeft.y + scroll.y, 200);

    // An empty client area maps nothing and gives its input back.
    view.resize(0, 0);
    EXPECT_EQ(view.LogicalToClient({1234, 567}).x, 1234);
    EXPECT_EQ(view.DeviceToLogical({5, 5}).cx, 5);
}

TEST_F(ViewDisplay, ZoomStepsThroughTheCommandRoute)
{
    CGlyphoryView* view = View();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->m_nZoom, 3);
    EXPECT_TRUE(frame->QueryCmdUI(ID_ZOOM_IN).m_bEnabled);
    for (int i = 0; i < 3; ++i)
        frame->OnCommand(ID_ZOOM_IN);
    EXPECT_EQ(view->m_nZoom, 6);
    const SIZE range = view->GetTotalSize();
    frame->OnCommand(ID_ZOOM_IN);
    EXPECT_EQ(view->m_nZoom, 6);
    EXPECT_EQ(view->GetTotalSize().cx, range.cx);
    for (int i = 0; i < 8; ++i)
        frame->OnCommand(ID_ZOOM_OUT);
    EXPECT_EQ(view->m_nZoom, 0);
    // Below 1.0 the canvas is smaller than the window: nothing scrolls.
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);

    EXPECT_TRUE(frame->QueryCmdUI(ID_SHOW_GRID).m_nCheck);
    frame->OnCommand(ID_SHOW_GRID);
    EXPECT_FALSE(frame->QueryCmdUI(ID_SHOW_GRID).m_nCheck);
}

TEST_F(ViewDisplay, GridAndFaceOutlineArePainted)
{
    CGlyphoryView* view = View();
    Paint();
    // Count non-white pixels along a row through the face: the grid's lines cross it.
    const POINT a = view->LogicalToClient({0, 550}), b = view->LogicalToClient({2500, 550});
    auto darkAlong = [&] {
        Paint();
        int dark = 0;
        for (int x = a.x + 2; x < b.x - 2; ++x)
            if (Pixel(x, a.y) != qRgb(255, 255, 255))
                ++dark;
        return dark;
    };
    const int withGrid = darkAlong();
    EXPECT_GE(withGrid, 4);
    frame->OnCommand(ID_SHOW_GRID);
    EXPECT_LT(darkAlong(), withGrid);
    // Outside the face and its outline the canvas stays white.
    EXPECT_EQ(Pixel(2, 2), qRgb(255, 255, 255));
}

TEST_F(ViewDisplay, ADamagedFaceSizePaintsAtEveryZoom)
{
    // Faces far beyond any stamp open, paint and zoom.
    for (const char* name : kDamagedFaceSizes) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(OpenCorpusDocument(name));
        CGlyphoryView* view = View();
        ASSERT_TRUE(view);
        ASSERT_GE(std::abs(double(view->GetFace()->m_nWidth)), double(INT32_MAX));
        Paint();
        for (int i = 0; i < 3; ++i) {
            frame->OnCommand(ID_ZOOM_IN);
            Paint();
        }
        EXPECT_EQ(view->m_nZoom, 6);
    }
}

// Text of size pt in the font of the first text, boxed or sized to fit its box.
CItem* AddText(CStamper& face, const QString& text, RECT rect, double pt, BOOL autoSize)
{
    auto* item = new CItem;
    item->m_nKind = kItemText;
    item->m_nLayout = 1;
    item->m_rect = rect;
    item->m_bAutoSize = autoSize;
    for (int i = -1; i < int(text.size()); ++i) {
        auto* c = new CChar;
        c->m_nCode = i < 0 ? 0 : text.at(i).unicode();
        c->m_strFace = QStringLiteral("Arial");
        c->m_dSize = pt;
        c->m_dLeading = pt * 1.2;
        item->m_chars.AddTail(c);
    }
    face.m_items.AddTail(item);
    return item;
}

// A picture of width x height pixels over rect: grey bars, or 1-bit stripes.
CItem* AddPicture(CStamper& face, int width, int height, bool grey, RECT rect)
{
    auto* item = new CItem;
    item->m_nKind = kItemImage;
    item->m_rect = rect;
    item->m_nImageWidth = width;
    item->m_nImageHeight = height;
    item->m_bGreyImage = grey;
    const int row = int(ImageRowBytes(width, grey));
    BYTE* bits = item->AllocImage(row * height);
    for (int y = 0; y < height; ++y)
        for (int b = 0; b < row; ++b)
            bits[y * row + b] = grey ? (b % 4 == 3 ? 0 : BYTE((b / 4) * 255 / width)) : BYTE(y % 6 < 3 ? 0xC3 : 0x3C);
    face.m_items.AddTail(item);
    return item;
}

// What the text layouts leave in the face: the items' boxes and the characters' places and sizes.
QByteArray LaidOut(const CStamper& face)
{
    QByteArray bytes;
    auto add = [&](const auto& v) { bytes.append(reinterpret_cast<const char*>(&v), sizeof v); };
    for (const CItem* item : face.m_items) {
        add(item->m_rect);
        for (const CChar* c : item->m_chars) {
            add(c->m_rcBox);
            add(c->m_rcCaret);
            add(c->m_nBaseline);
            add(c->m_dSize);
        }
    }
    return bytes;
}

// The pixels in which two client areas of one size differ.
int DifferingPixels(const CBitmap& a, const CBitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return -1;
    int differ = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            differ += std::memcmp(a.Row(y) + x * 4, b.Row(y) + x * 4, 3) != 0;
    return differ;
}

TEST_F(ViewDisplay, AZoomStepShowsWhatAFreshViewShows)
{
    // Auto-size and edited text, a selected 1-bit picture and a grey one on the M54 face.
    CStamper& face = Face(doc);
    AddText(face, QStringLiteral("Quarnefold"), RECT {200, 100, 1400, 500}, 8, TRUE);
    CItem* edited = AddText(face, QStringLiteral("Inkrune 1344"), RECT {200, 600, 1400, 600}, 7, FALSE);
    edited->m_pCaret = edited->m_chars.GetTail();
    face.m_pCurrent = edited;
    AddPicture(face, 120, 80, false, RECT {1500, 100, 2000, 500})->m_bSelected = TRUE;
    AddPicture(face, 90, 60, true, RECT {1700, 550, 2400, 1000});
    frame->resize(900, 600);
    QApplication::processEvents();
    CGlyphoryView* view = View();
    view->setFocus();
    Paint();

    // Up to 4.0 and down to 0.25 with the zoom keys, the bars coming and going on the way.
    const Qt::KeyboardModifiers keypad = Qt::ControlModifier | Qt::KeypadModifier;
    const int steps[] = {1, 1, 1, -1, -1, -1, -1, -1, -1, 1, 1, 1};
    for (int step : steps) {
        const int zoom = view->m_nZoom + step;
        SCOPED_TRACE(zoom);
        // The idle moment: the steps beside are drawn ahead, and the face keeps its layout.
        const QByteArray layout = LaidOut(face);
        QTRY_VERIFY_WITH_TIMEOUT(view->ZoomStepsPrepared(), 20000);
        EXPECT_TRUE(LaidOut(face) == layout) << "the drawing ahead laid the face's own text out";
        const ViewMapping expected = view->MappingAfterStep(zoom);
        QTest::keyClick(view, step > 0 ? Qt::Key_Plus : Qt::Key_Minus, keypad);
        ASSERT_EQ(view->m_nZoom, zoom);
        QApplication::processEvents();
        Paint();
        EXPECT_TRUE(view->CurrentMapping() == expected);
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), zoom > 3);

        // A window of the same size opened at that zoom and scroll position shows the same.
        const ViewMapping now = view->CurrentMapping();
        FixedView fresh(*doc, now.client.width(), now.client.height());
        fresh.view->m_nZoom = zoom;
        fresh.view->SetScrollSizes(view->GetTotalSize());
        fresh.view->ScrollToPosition(now.scroll);
        fresh.view->viewport()->repaint();
        ASSERT_TRUE(fresh.view->CurrentMapping() == now);
        EXPECT_EQ(DifferingPixels(fresh.view->ClientPixels(), view->ClientPixels()), 0);
    }
    EXPECT_EQ(view->m_nZoom, 3);
}

TEST_F(ViewDisplay, FirstPaintGivesAPictureDocumentItsGlfName)
{
    QDir folder(program.Path());
    const QStringList recent = theApp.m_RecentFiles.Paths();
    struct Case {
        const char* name;
        const char* after;  // null: the path stays
    } cases[] = {
        {"photo.jpg", "photo.glf"},
        {"PHOTO.JPG", nullptr},
        {"scan.jpeg", "scan.glf"},
        {"logo.tif", "logo.glf"},
        {"card.bmp", "card.glf"},
    };
    for (const Case& c : cases) {
        CGlyphoryDoc* picture = NewDocument();
        ASSERT_TRUE(picture);
        picture->SetPathName(folder.filePath(QString::fromUtf8(c.name)), FALSE);
        CGlyphoryView* view = View();
        view->m_bFirstPaint = 1;
        Paint();
        const QString expected = folder.filePath(QString::fromUtf8(c.after ? c.after : c.name));
        EXPECT_EQ(picture->GetPathName(), expected) << c.name;
        EXPECT_EQ(picture->GetTitle(), QFileInfo(expected).fileName()) << c.name;
        EXPECT_EQ(frame->MDIGetActive()->windowTitle(), QFileInfo(expected).fileName()) << c.name;
        EXPECT_FALSE(view->m_bFirstPaint);
        picture->OnCloseDocument();
        Flush();
    }
    EXPECT_EQ(theApp.m_RecentFiles.Paths(), recent);
}

// Answers every save dialog with Cancel and counts them.
struct CancelFileDialogs : FileDialogRunner {
    FileDialogRunner* previous = SetFileDialogRunner(this);
    ~CancelFileDialogs() override { SetFileDialogRunner(previous); }
    int Run(CFileDialog&) override
    {
        ++shown;
        return IDCANCEL;
    }
    int shown = 0;
};

TEST_F(ViewDisplay, FirstPaintRenameNeverReplacesAnExistingDocument)
{
    program.WriteFile("photo.glf", "the shop's other face");
    doc->SetPathName(program.File("photo.jpg"), FALSE);
    View()->m_bFirstPaint = 1;
    Paint();
    EXPECT_EQ(doc->GetPathName(), program.File("photo.glf"));
    doc->SetModifiedFlag(TRUE);

    CancelFileDialogs dialogs;
    frame->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(dialogs.shown, 1);  // Save asks for a name
    EXPECT_EQ(program.ReadFile("photo.glf"), QByteArray("the shop's other face"));
    doc->SetModifiedFlag(FALSE);
}

TEST_F(ViewDisplay, CaretBlinksByInvertingItsLineBetweenPaints)
{
    CGlyphoryView* view = View();
    CItem* text = Face(doc).m_pCurrent;
    ASSERT_TRUE(text && text->IsText());
    text->m_bSelected = FALSE;
    text->m_pCaret = text->m_chars.GetHead();
    Paint();  // lays out the text and places its caret segment
    const RECT& segment = text->m_pCaret->m_rcCaret;
    const POINT a = view->LogicalToClient({segment.left, segment.top});
    const POINT b = view->LogicalToClient({segment.right, segment.bottom});
    ASSERT_LT(a.y, b.y);
    const int x = a.x, y = (a.y + b.y) / 2;
    const QRgb plain = Pixel(x, y);
    EXPECT_TRUE(view->IsCaretTimerActive());

    view->m_bCaretPhase = 1;
    view->OnTimer(1);  // to phase 0: inverted
    EXPECT_EQ(view->m_bCaretPhase, 0);
    EXPECT_EQ(Pixel(x, y), qRgb(255 - qRed(plain), 255 - qGreen(plain), 255 - qBlue(plain)));
    view->OnTimer(1);  // phase 1 leaves the pixels as they are
    EXPECT_EQ(Pixel(x, y), qRgb(255 - qRed(plain), 255 - qGreen(plain), 255 - qBlue(plain)));
    view->OnTimer(1);  // inverted again: plain
    EXPECT_EQ(Pixel(x, y), plain);
    view->OnTimer(1);
    Paint();  // a paint leaves the caret off
    EXPECT_EQ(Pixel(x, y), plain);

    // Selected characters, or a drag holding the mouse: no caret.
    view->SetCapture();
    const int phase = view->m_bCaretPhase;
    view->OnTimer(1);
    EXPECT_EQ(view->m_bCaretPhase, phase);
    EXPECT_EQ(Pixel(x, y), plain);
    view->ReleaseCapture();
    text->m_chars.GetHead()->m_bSelected = TRUE;
    view->m_bCaretPhase = 1;
    view->OnTimer(1);
    EXPECT_EQ(Pixel(x, y), plain);
    text->m_chars.GetHead()->m_bSelected = FALSE;
    // Other timers are not the caret's.
    view->OnTimer(2);
    EXPECT_EQ(view->m_bCaretPhase, 0);
}

TEST_F(ViewDisplay, BarsFollowThePaintOnlyWithFocusOrWhenAsked)
{
    CGlyphoryView* view = View();
    CItem* text = Face(doc).m_pCurrent;
    text->m_bAutoSize = FALSE;
    text->m_chars.GetHead()->m_dSize = 24;
    auto forget = [&] {
        frame->m_editFontSize->setText("10pt");
        frame->m_comboModel->setCurrentIndex(-1);
        frame->ClearToolbarItem();
    };
    forget();
    frame->m_editLeft->setFocus();
    ASSERT_FALSE(view->hasFocus());
    Paint();
    EXPECT_EQ(frame->m_editFontSize->text(), "10pt");
    EXPECT_EQ(frame->m_pToolbarItem, nullptr);
    EXPECT_EQ(frame->m_comboModel->currentIndex(), -1);

    // The main frame's request after a wheel step: the next paint refreshes them all the same.
    frame->MDIGetActive()->SetRefreshBars();
    Paint();
    EXPECT_EQ(frame->m_editFontSize->text(), "24pt");
    EXPECT_EQ(frame->m_pToolbarItem, text);
    EXPECT_TRUE(frame->m_comboModel->currentText().startsWith("M54"));
    EXPECT_FALSE(view->m_bRefreshBars);

    forget();
    view->setFocus();
    ASSERT_TRUE(view->hasFocus());
    Paint();
    EXPECT_EQ(frame->m_editFontSize->text(), "24pt");
    EXPECT_EQ(frame->m_pToolbarItem, text);
    EXPECT_TRUE(frame->m_comboModel->currentText().startsWith("M54"));

    // The view's going clears the model list.
    doc->OnCloseDocument();
    Flush();
    EXPECT_EQ(frame->m_comboModel->currentIndex(), -1);
}

TEST(ViewCursors, TableOfHitCodesAndTools)
{
    struct Case {
        int code;
        Qt::CursorShape shape;
    } cases[] = {
        {0, Qt::ArrowCursor},      {1, Qt::BitmapCursor},     {2, Qt::ArrowCursor},      {10, Qt::SizeAllCursor},
        {11, Qt::SizeHorCursor},   {12, Qt::SizeVerCursor},   {13, Qt::SizeHorCursor},   {14, Qt::SizeVerCursor},
        {15, Qt::SizeFDiagCursor}, {16, Qt::SizeBDiagCursor}, {17, Qt::SizeBDiagCursor}, {18, Qt::SizeFDiagCursor},
        {19, Qt::SizeAllCursor},   {20, Qt::SizeAllCursor},   {21, Qt::SizeAllCursor},   {22, Qt::SizeAllCursor},
        {23, Qt::SizeAllCursor},   {24, Qt::SizeAllCursor},   {25, Qt::ArrowCursor},     {99, Qt::ArrowCursor},
        {100, Qt::BitmapCursor},   {101, Qt::BitmapCursor},   {102, Qt::BitmapCursor},   {103, Qt::BitmapCursor},
        {104, Qt::BitmapCursor},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolCursor(c.code).shape(), c.shape) << c.code;
    // Each tool has a picture of its own.
    QSet<qint64> pictures;
    for (int resource : {134, 156, 157, 158, 159, 160}) {
        const QPixmap p = CursorPicture(resource);
        ASSERT_FALSE(p.isNull()) << resource;
        pictures.insert(p.toImage().cacheKey() ^ qHash(p.toImage().bits(), p.toImage().sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), 6);
    EXPECT_TRUE(CursorPicture(161).isNull());
}

TEST_F(ViewDisplay, DocumentWindowsAreMaximisedChildFrames)
{
    CMDIChildWnd* child = frame->MDIGetActive();
    ASSERT_TRUE(dynamic_cast<CChildFrame*>(child));
    EXPECT_TRUE(child->isMaximized());
    child->showNormal();
    child->ActivateFrame();
    EXPECT_TRUE(child->isMaximized());
}

// Notes the menu the frame shows while the model picker is open.
struct MenuWhilePicking : CModelPickerLink {
    CMainFrame* frame;
    UINT menu = 0;
    CModelPickerLink* previous;
    explicit MenuWhilePicking(CMainFrame* f) : frame(f), previous(SetModelPicker(this)) {}
    ~MenuWhilePicking() override { SetModelPicker(previous); }
    bool PickModel(ModelChoice& choice) override
    {
        frame->UpdateCmdUI();  // the picker's event loop runs the state pass
        menu = frame->CurrentMenuId();
        return previous->PickModel(choice);
    }
};

TEST_F(ViewDisplay, TheModelListFollowsTheActiveDocument)
{
    EXPECT_TRUE(frame->m_comboModel->currentText().startsWith("M54"));
    PickOneModel m60("M60", 40.0, 11.0);
    CGlyphoryDoc* second = NewDocument();
    ASSERT_TRUE(second);
    QApplication::processEvents();
    EXPECT_TRUE(frame->m_comboModel->currentText().startsWith("M60"));
    frame->MdiArea()->activatePreviousSubWindow();
    QApplication::processEvents();
    EXPECT_TRUE(frame->m_comboModel->currentText().startsWith("M54"));
}

TEST_F(ViewDisplay, TheDocumentMenuComesWithTheShownWindow)
{
    doc->OnCloseDocument();
    Flush();
    frame->UpdateCmdUI();
    ASSERT_EQ(frame->CurrentMenuId(), 128u);
    MenuWhilePicking picking(frame.get());
    ASSERT_TRUE(NewDocument());
    EXPECT_EQ(picking.menu, 128u);
    EXPECT_EQ(frame->CurrentMenuId(), 129u);
}

TEST_F(ViewDisplay, EnterInAFloatingPositionBarAppliesTheValue)
{
    CItem* text = Face(doc).m_pCurrent;
    text->m_bSelected = TRUE;
    frame->m_barPosition->setFloatable(true);
    frame->m_barPosition->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    frame->m_barPosition->show();
    ASSERT_TRUE(frame->m_barPosition->isWindow());
    frame->m_barPosition->activateWindow();
    QApplication::processEvents();
    const int steps = doc->m_UndoSnapshots.GetCount();

    frame->m_editLeft->setFocus();
    frame->m_editLeft->setText("3mm");
    QTest::keyClick(frame->m_editLeft, Qt::Key_Return);
    EXPECT_EQ(text->m_rect.left, 300);
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), steps + 1);
    QApplication::processEvents();
    EXPECT_TRUE(View()->hasFocus());
}

// --- the splash window -------------------------------------------------------------------------

struct Splash : ::testing::Test {
    TempProgramFolder program;
    RecordingSink sink;
    PickM54 picker;
    std::unique_ptr<CMainFrame> frame;

    void WritePicture()
    {
        QDir(program.Path()).mkpath("Bin");
        QImage picture(322, 117, QImage::Format_Indexed8);
        picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        picture.fill(0);
        ASSERT_TRUE(picture.save(program.File("Bin/Splash.bmp"), "BMP"));
    }
    BOOL Start(const QStringList& args = {})
    {
        RegisterModelClasses();
        return StartProgram(frame, program.Path() + "Glyphory", args);
    }
    void TearDown() override
    {
        if (CSplashWnd::s_pInstance)
            CSplashWnd::s_pInstance->DestroyWindow();
        StopProgram(frame);
        CSplashWnd::SetEnabled(FALSE);
        CMainFrame::FrameHooks() = {};
    }
    // The New button of the main bar.
    QWidget* NewButton() const { return frame->m_barMain->widgetForAction(frame->m_barMain->actions().first()); }
};

TEST_F(Splash, ShowsAtStartAndClosesWhenItsTimeIsUp)
{
    WritePicture();
    ASSERT_TRUE(Start());
    CSplashWnd* splash = CSplashWnd::s_pInstance;
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(322, 117));
    // Its one timer, 700 ms, closes it.
    EXPECT_TRUE(splash->m_timer.isActive());
    EXPECT_TRUE(splash->m_timer.isSingleShot());
    EXPECT_EQ(splash->m_timer.interval(), 700);
    EXPECT_TRUE(QTest::qWaitFor([] { return !CSplashWnd::s_pInstance; }, 20000));
    EditorFixture::Flush();
    // Opened at most once.
    CSplashWnd::OpenOnce(frame.get());
    EXPECT_TRUE(CSplashWnd::s_pInstance);  // while enabled a later call opens one again
}

TEST_F(Splash, TheFirstClickIsSwallowedAndTheSecondRunsNew)
{
    WritePicture();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(CSplashWnd::s_pInstance);
    QApplication::processEvents();
    QWidget* button = NewButton();
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(CSplashWnd::s_pInstance);
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 1);
}

TEST_F(Splash, ThePressClosesItAndNeitherItNorItsReleaseReachesTheButton)
{
    WritePicture();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(CSplashWnd::s_pInstance);
    QApplication::processEvents();
    auto* button = qobject_cast<QAbstractButton*>(NewButton());
    ASSERT_TRUE(button);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_FALSE(CSplashWnd::s_pInstance);  // at the press, before any release
    EXPECT_FALSE(button->isDown());
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 0);
    // The next press and release act.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 1);
}

TEST_F(Splash, AKeyClosesItWithoutRunningItsAccelerator)
{
    WritePicture();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(CSplashWnd::s_pInstance);
    frame->activateWindow();
    frame->setFocus();
    QApplication::processEvents();
    // Ctrl held since before the splash: N arrives as Ctrl+N. Its shortcut is overridden, and the
    // press closes the splash and goes no further.
    EXPECT_FALSE(qt_sendShortcutOverrideEvent(frame.get(), 0, Qt::Key_N, Qt::ControlModifier, "n"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier, "n");
    EXPECT_TRUE(QApplication::sendEvent(frame.get(), &press));
    EXPECT_FALSE(CSplashWnd::s_pInstance);
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 0);
    // The next key acts.
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(DocManager().GetOpenDocumentCount(), 1);
}

TEST_F(Splash, NoneForEmbeddingOrWithoutItsPicture)
{
    WritePicture();
    ASSERT_TRUE(Start({"/Embedding"}));
    EXPECT_FALSE(CSplashWnd::s_pInstance);
    TearDown();

    ASSERT_TRUE(QFile::remove(program.File("Bin/Splash.bmp")));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(frame);
    EXPECT_FALSE(CSplashWnd::s_pInstance);
}

}  // namespace
