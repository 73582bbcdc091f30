// Every text of the main frame and of the dialogs fits the widget that shows it, in each of the
// seven languages; Arabic mirrors the multilingual dialogs, and the English-only dialogs keep
// left to right. GLYPHORY_SCREENSHOTS=<folder> keeps a picture of each window.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "acquire/ImageEditorDlg.h"
#include "acquire/ImageImportDlg.h"
#include "acquire/InputPhotoNoDlg.h"
#include "acquire/ScanSettingsDlg.h"
#include "acquire/ScanUtilityDlg.h"
#include "acquire/StockTitleDlg.h"
#include "acquire/StockImageDlg.h"
#include "app/CommandIds.h"
#include "app/Settings.h"
#include "editor/AboutDlg.h"
#include "editor/BorderDlg.h"
#include "editor/ConfigDlg.h"
#include "editor/SelectItemDlg.h"
#include "editor/ToolbarImages.h"
#include "editor/TutorialDlg.h"
#include "output/PrintPrompts.h"
#include "output/PromptArt.h"
#include "output/PrinterSetupDialogs.h"
#include "output/ReserveDlg.h"
#include "platform/gdi/Bitmap.h"
#include "tests/i18n/ProgramInLanguage.h"
#include "tests/i18n/TextFit.h"

namespace {

struct TextsFit : ProgramInLanguage {
    // The dialog as the operator sees it: its texts fit, and its picture for the screenshots.
    void Look(QWidget& dialog, const char* name)
    {
        dialog.ensurePolished();
        for (QWidget* w : dialog.findChildren<QWidget*>())
            w->ensurePolished();
        EXPECT_EQ(TextsThatDoNotFit(dialog), QStringList()) << name;
        SaveScreenshot(dialog, QString::fromLatin1(GetParam().code) + u'_' + QString::fromLatin1(name));
    }
    // A dialog of the CDialog kind, looked at while it is open.
    template <class Dialog>
    void LookWhileOpen(Dialog& dialog, const char* name)
    {
        dialogs.answer = [&](QDialog& shown) {
            Look(shown, name);
            return IDCANCEL;
        };
        dialog.DoModal();
        dialogs.answer = {};
    }
    // The dialog that command opens, looked at while it is open.
    void LookAtCommand(UINT command, const char* name)
    {
        int looked = 0;
        dialogs.answer = [&](QDialog& shown) {
            Look(shown, name);
            ++looked;
            return IDCANCEL;
        };
        frame->OnCommand(command);
        dialogs.answer = {};
        EXPECT_EQ(looked, 1) << name;
    }
};

TEST_P(TextsFit, TheMainFramesTextsFitTheirPlaces)
{
    frame->resize(1280, 1000);
    EXPECT_EQ(TextsThatDoNotFit(*frame->statusBar()), QStringList());
    // The position bar's labels are words drawn into pictures of the bar's size.
    for (UINT id : {ID_LABEL_LEFT, ID_LABEL_TOP, ID_LABEL_RIGHT, ID_LABEL_BOTTOM, ID_LABEL_CENTER_X,
                    ID_LABEL_CENTER_Y, ID_LABEL_WIDTH, ID_LABEL_HEIGHT}) {
        const QSize picture = frame->m_barPosition->iconSize();
        const QString word = PositionLabelText(id);
        const int wide = QFontMetrics(PositionLabelFont(word, picture)).horizontalAdvance(word);
        EXPECT_LE(wide, picture.width()) << word.toStdString();
    }
    SaveScreenshot(*frame, QString::fromLatin1(GetParam().code) + QStringLiteral("_main"));
}

// The edits of the text, line and position bars show the widest values they hold whole, from
// their first character to their unit, once the focus is elsewhere: sizes and leadings of three
// digits, negative gaps of two, scales of three, thicknesses in both units, and positions of
// three digits and a sign in millimetres and in inches. A longer value shows from its start.
TEST_P(TextsFit, TheBarEditsShowTheirValuesWhole)
{
    const char* const sizes[] = {"999.9pt", "107.7pt", "0.1pt"};
    const char* const gaps[] = {"-99.99pt", "-10.25pt", "10.75pt", "0pt"};
    const char* const scales[] = {"999.9%", "100.5%", "100%"};
    const char* const thicknesses[] = {"99.99mm", "10.5mm", "3.937in", "0.024in"};
    const char* const positions[] = {"-999.99mm", "-107.56mm", "107.56mm", "-10.25mm", "-39.37in", "-4.24in", "0mm"};
    struct Field {
        QLineEdit* edit;
        std::vector<const char*> values;
    };
    auto all = [](const auto& values) { return std::vector<const char*>(std::begin(values), std::end(values)); };
    const Field fields[] = {
        {frame->m_editFontSize, all(sizes)},      {frame->m_editLeading, all(sizes)},
        {frame->m_editCharGap, all(gaps)},        {frame->m_editHScale, all(scales)},
        {frame->m_editVScale, all(scales)},       {frame->m_editThickness, all(thicknesses)},
        {frame->m_editLeft, all(positions)},      {frame->m_editTop, all(positions)},
        {frame->m_editRight, all(positions)},     {frame->m_editBottom, all(positions)},
        {frame->m_editCenterX, all(positions)},   {frame->m_editCenterY, all(positions)},
        {frame->m_editWidth, all(positions)},     {frame->m_editHeight, all(positions)},
    };
    frame->showNormal();
    frame->resize(1600, 1000);
    QCoreApplication::processEvents();
    frame->setFocus();
    for (const Field& field : fields) {
        ASSERT_TRUE(field.edit->isVisible());
        ASSERT_FALSE(field.edit->hasFocus());
        for (const char* value : field.values) {
            field.edit->setText(QString::fromLatin1(value));
            EXPECT_EQ(EditTextNotShownWhole(*field.edit), QString());
        }
        // Typed with the focus in the edit, it shows whole once the focus goes on.
        field.edit->setFocus();
        field.edit->clear();
        QTest::keyClicks(field.edit, QString::fromLatin1(field.values.front()));
        frame->setFocus();
        EXPECT_EQ(EditTextNotShownWhole(*field.edit), QString());
        // Beyond what a face holds, the value shows from its start, written or typed.
        field.edit->setText(QStringLiteral("-123456.78mm"));
        EXPECT_EQ(EditTextNotShownFromItsStart(*field.edit), QString());
        field.edit->setFocus();
        field.edit->clear();
        QTest::keyClicks(field.edit, QStringLiteral("-123456.78"));
        frame->setFocus();
        EXPECT_EQ(EditTextNotShownFromItsStart(*field.edit), QString());
    }
    SaveScreenshot(*frame, QString::fromLatin1(GetParam().code) + QStringLiteral("_bar_values"));
}

// As the operator moves an item by its fields: the sign and the hundreds of its new place show.
TEST_P(TextsFit, AnItemMovedByItsFieldsShowsItsPlaceWhole)
{
    frame->showNormal();
    frame->resize(1600, 1000);
    CGlyphoryDoc* doc = dynamic_cast<CGlyphoryDoc*>(DocManager().OnFileNew());
    ASSERT_TRUE(doc);
    frame->UpdateCmdUI();
    QCoreApplication::processEvents();
    CStamper& face = *doc->m_pStamper;
    for (CItem* item : face.m_items)
        item->m_bSelected = FALSE;
    face.AddShape(100, 100, kItemRectangle);
    CItem* box = face.m_pCurrent;
    box->m_rect = {100, 100, 100 + 2201, 600};
    box->m_bSelected = TRUE;
    auto* view = qobject_cast<CGlyphoryView*>(frame->MDIGetActive()->GetActiveView());
    ASSERT_TRUE(view);
    struct Case {
        QLineEdit* edit;
        const char* typed;
        QLineEdit* shown;
        const char* text;
    } cases[] = {
        {frame->m_editLeft, "-10.25", frame->m_editLeft, "-10.25mm"},
        {frame->m_editLeft, "85.55", frame->m_editRight, "107.56mm"},
        {frame->m_editCenterX, "-99.99", frame->m_editLeft, "-110.99mm"},
    };
    for (const Case& c : cases) {
        c.edit->setFocus();
        c.edit->selectAll();
        QTest::keyClicks(c.edit, QString::fromLatin1(c.typed));
        QTest::keyClick(c.edit, Qt::Key_Return);
        ASSERT_TRUE(view->hasFocus());
        view->viewport()->repaint();
        EXPECT_EQ(c.shown->text().toStdString(), c.text);
        EXPECT_EQ(EditTextNotShownWhole(*c.shown), QString());
        EXPECT_EQ(EditTextNotShownWhole(*c.edit), QString());
    }
    SaveScreenshot(*frame, QString::fromLatin1(GetParam().code) + QStringLiteral("_moved_item"));
}

TEST_P(TextsFit, TheDialogsOfTheCommandsFitTheirTexts)
{
    LookAtCommand(ID_CONFIGURATION, "configuration");
    LookAtCommand(ID_SETUP_NETWORK_PRINTER, "network");
    LookAtCommand(ID_STOCK_TITLE, "stock_title");
}

// The number fields of the Configuration and network dialogs show their widest values whole.
TEST_P(TextsFit, TheNumberFieldsOfTheSettingsDialogsShowTheirValuesWhole)
{
    auto check = [](QLineEdit* edit, const char* value) {
        edit->setText(QString::fromLatin1(value));
        EXPECT_EQ(EditTextNotShownWhole(*edit), QString());
    };
    CConfigDlg config;
    config.show();
    for (QLineEdit* octet : config.m_editIP)
        check(octet, "255");
    check(config.m_editPort, "65535");
    check(config.m_editHeadResistance, "2640");
    CSetupNetworkPrinter network;
    network.show();
    for (QLineEdit* octet : network.m_editBytes)
        check(octet, "255");
    check(network.m_editPort, "65535");
    CPrinterInformationDlg information;
    information.show();
    check(information.m_editCounter, "65535");  // a 16-bit count
}

TEST_P(TextsFit, TheDialogsOfTheFaceAndThePrintFitTheirTexts)
{
    CSelectItemDlg picker;
    picker.OnInitDialog();
    Look(picker, "select_item");

    for (bool round : {false, true}) {
        CBorderDlg border;
        border.m_bRound = round;
        border.m_nType = 2;
        LookWhileOpen(border, round ? "border_round" : "border");
    }

    CSelectPrintModeDlg mode;
    LookWhileOpen(mode, "print_mode");
    CStartPrintImpressionDie die;
    die.m_strModel = QStringLiteral("M60");
    LookWhileOpen(die, "place_die");
    CStartPrintLabel label;
    label.m_strModel = QStringLiteral("M60");
    LookWhileOpen(label, "place_label");
}

// Every dialog that the program shows is wide enough for the window manager to show its caption
// whole, as the class library's dialogs are: those of the face, the print, the printer, the images,
// scanning and the settings, the reserve window, and Qt's print and file dialogs.
TEST_P(TextsFit, EveryDialogShowsItsCaptionWhole)
{
    std::vector<std::pair<std::string, int>> narrow;
    QStringList seen;
    // As the dialog shows: one that is not on the screen yet is shown for the look.
    auto check = [&](QWidget& dialog) {
        const bool wasVisible = dialog.isVisible();
        if (!wasVisible) {
            dialog.show();
            QCoreApplication::processEvents();
        }
        const int width = dialog.width();
        if (!wasVisible)
            dialog.hide();
        seen << QString::fromLatin1(dialog.metaObject()->className());
        if (width < MessageBoxWidthForCaption(dialog.windowTitle()))
            narrow.emplace_back(dialog.windowTitle().toStdString(), width);
    };
    dialogs.answer = [&](QDialog& shown) {
        check(shown);
        return IDCANCEL;
    };
    {
        CSelectItemDlg picker;
        picker.DoModal();
        for (bool round : {false, true}) {
            CBorderDlg border;
            border.m_bRound = round;
            border.DoModal();
        }
        CConfigDlg config;
        config.DoModal();
        CAboutDlg about;
        about.DoModal();
        CTutorialDlg tutorial;
        tutorial.DoModal();
        CSelectPrintModeDlg mode;
        mode.DoModal();
        CStartPrintImpressionDie die;
        die.m_strModel = QStringLiteral("M60");
        die.DoModal();
        CStartPrintLabel label;
        label.m_strModel = QStringLiteral("M60");
        label.DoModal();
        CPrinterInformationDlg information;
        information.DoModal();
        CSetupNetworkPrinter network;
        network.DoModal();
        CStockTitleDlg titles;
        titles.DoModal();
        CStockImageDlg stock;
        stock.DoModal();
        CImageImportDlg import;
        import.DoModal();
        CImageEditorDlg editor;
        auto picture = std::make_unique<CBitmap>();
        picture->CreateBitmap(64, 32, 1, 1, nullptr);
        editor.SetPicture(std::move(picture));
        editor.DoModal();
        CScanUtilityDlg scan;
        scan.DoModal();
        CScanSettingsDlg settings(0, QByteArray(), QStringLiteral("test:0"));
        settings.DoModal();
    }
    // The proof page's print and preview dialogs, through their commands.
    ASSERT_TRUE(DocManager().OnFileNew());
    frame->UpdateCmdUI();
    frame->OnCommand(ID_FILE_PRINT);
    frame->OnCommand(ID_FILE_PRINT_PREVIEW);
    dialogs.answer = {};

    // The receipt number of the photo download, through its own runner.
    struct ReceiptLook : ReceiptDialogRunner {
        std::function<void(QWidget&)> look;
        int Run(CInputPhotoNoDlg& dialog) override
        {
            look(dialog);
            return IDCANCEL;
        }
    } receipt;
    receipt.look = check;
    ReceiptDialogRunner* previous = SetReceiptDialogRunner(&receipt);
    {
        CInputPhotoNoDlg dialog;
        dialog.DoModal();
    }
    SetReceiptDialogRunner(previous);

    ASSERT_TRUE(frame->m_pReserveDlg);
    check(*frame->m_pReserveDlg);
    LookAtFileOpen([&](QFileDialog& dialog, QAbstractItemView&) { check(dialog); });

    EXPECT_EQ(seen.size(), 22) << seen.join(u' ').toStdString();
    EXPECT_EQ(narrow, (std::vector<std::pair<std::string, int>>()));
}

// Right to left the keyboard's underlines are hidden, as Windows hides them until Alt is pressed:
// Qt draws an underlined letter as a run of its own, which breaks the joining of Arabic letters
// ("&لا" would show two loose letters). The buttons and menu entries are then drawn as their texts
// without the '&', and Alt with the letter still presses the button. Left to right the underlines
// show.
TEST_P(TextsFit, MnemonicUnderlinesShowOnlyLeftToRight)
{
    const bool rightToLeft = GetParam().index == 4;
    ASSERT_EQ(QGuiApplication::isRightToLeft(), rightToLeft);
    auto withoutMnemonic = [](QString text) { return text.remove(u'&'); };

    // The buttons of the program's own questions, Qt's texts in the language.
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(
        QStringLiteral("?"), MB_YESNO | MB_ICONQUESTION, QString::fromUtf16(kApplicationTitle), nullptr);
    for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No}) {
        box->show();
        box->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
        QAbstractButton* button = box->button(which);
        const QString text = button->text();
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        ASSERT_EQ(mnemonic.count(), 1) << text.toStdString();
        const QImage drawn = button->grab().toImage();
        button->setText(withoutMnemonic(text));
        const QImage plain = button->grab().toImage();
        button->setText(text);
        if (rightToLeft)
            EXPECT_TRUE(drawn == plain) << text.toStdString() << " is not drawn as " << withoutMnemonic(text).toStdString();
        else
            EXPECT_FALSE(drawn == plain) << text.toStdString() << " shows no underline";
        // The shortcut clicks the button the way a click looks, a moment later.
        const Qt::Key key = mnemonic[0].key();
        const QString typed(QChar(char16_t(key)).toLower());
        QTest::sendKeyEvent(QTest::Press, box.get(), key, typed, mnemonic[0].keyboardModifiers());
        QTest::sendKeyEvent(QTest::Release, box.get(), key, typed, mnemonic[0].keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box->isVisible(); })) << text.toStdString();
        EXPECT_EQ(box->clickedButton(), button) << text.toStdString();
    }

    // The entries of the frame's File menu.
    QMenu& file = *frame->menuBar()->actions().at(0)->menu();
    emit file.aboutToShow();
    file.adjustSize();
    QStringList texts;
    bool mnemonics = false;
    for (QAction* entry : file.actions()) {
        texts << entry->text();
        mnemonics = mnemonics || !QKeySequence::mnemonic(entry->text()).isEmpty();
    }
    ASSERT_TRUE(mnemonics);
    const QImage drawn = file.grab().toImage();
    for (QAction* entry : file.actions())
        entry->setText(withoutMnemonic(entry->text()));
    const QImage plain = file.grab().toImage();
    for (qsizetype i = 0; i < texts.size(); ++i)
        file.actions().at(i)->setText(texts[i]);
    ASSERT_EQ(drawn.size(), plain.size());
    EXPECT_EQ(drawn == plain, rightToLeft);
}

// The captions that the print-mode buttons carry in their pictures stand whole in the band under
// the drawing: a caption cut at the band's edges would touch them.
TEST_P(TextsFit, ThePrintModePicturesShowTheirCaptionsWhole)
{
    CSelectPrintModeDlg mode;
    const std::pair<QImage (*)(const QString&), QString> buttons[] = {
        {DrawStampButtonPicture, mode.m_btnStamp->accessibleName()},
        {DrawLabelButtonPicture, mode.m_btnLabel->accessibleName()},
    };
    for (const auto& [draw, caption] : buttons) {
        const QImage with = draw(caption), without = draw(QString());
        QRect ink;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << caption.toStdString();
        // The band is 26 pixels from y 108, the picture 160 wide.
        EXPECT_GT(ink.top(), 108) << caption.toStdString();
        EXPECT_LT(ink.bottom(), 133) << caption.toStdString();
        EXPECT_GT(ink.left(), 0) << caption.toStdString();
        EXPECT_LT(ink.right(), 159) << caption.toStdString();
    }
}

TEST_P(TextsFit, TheImageDialogsFitTheirTexts)
{
    CImageImportDlg import;
    import.OnInitDialog();
    // Both adjustment groups take their turn in the same place.
    Look(import, "import_image");
    for (QWidget* w : QWidgetList{import.m_groupBrightness, import.m_btnDarker, import.m_editBrightness,
                                  import.m_btnBrighter})
        w->show();
    for (QWidget* w : QWidgetList{import.m_groupThreshold, import.m_sliderThreshold, import.m_editThreshold})
        w->hide();
    Look(import, "import_image_halftone");

    CInputPhotoNoDlg receipt;
    Look(receipt, "receipt_number");

    CStockImageDlg stock;
    LookWhileOpen(stock, "stock_image");
}

// The dialogs that exist in English only read left to right in every language.
TEST_P(TextsFit, TheEnglishDialogsStayLeftToRightAndFitTheirTexts)
{
    CAboutDlg about;
    LookWhileOpen(about, "about");
    CPrinterInformationDlg information;
    LookWhileOpen(information, "printer_information");
    CTutorialDlg tutorial;
    LookWhileOpen(tutorial, "tutorial");
    CImageEditorDlg editor;
    auto picture = std::make_unique<CBitmap>();
    picture->CreateBitmap(64, 32, 1, 1, nullptr);
    editor.SetPicture(std::move(picture));
    LookWhileOpen(editor, "image_editor");
    CScanUtilityDlg scan;  // as made, before it asks the scanners
    Look(scan, "scan");
    ASSERT_TRUE(frame->m_pReserveDlg);
    Look(*frame->m_pReserveDlg, "reserve");
    for (QWidget* dialog : QWidgetList{&about, &information, &tutorial, &editor, &scan, frame->m_pReserveDlg.get()})
        EXPECT_EQ(dialog->layoutDirection(), Qt::LeftToRight) << dialog->metaObject()->className();
}

// Sizes, paths and names read in their own order in every language, also right to left: as they
// are painted, their parts stand from the left in the order they are written.
TEST_P(TextsFit, SizesPathsAndNamesReadInTheirOwnOrder)
{
    // The model picker's size column, in millimetres and in inches.
    for (int unit : {1, 2}) {
        Units = unit;
        CSelectItemDlg picker;
        picker.OnInitDialog();
        picker.show();
        QTableWidget& list = *picker.m_listShown;
        ASSERT_EQ(list.item(0, 0)->text(), QStringLiteral("M54"));
        const QString size = unit == 1 ? QStringLiteral("11 x 25") : StampModelTable[0].m_strHeightInch
                + QStringLiteral(" x ") + StampModelTable[0].m_strWidthInch;
        EXPECT_EQ(PaintedText(*list.viewport(), list.visualItemRect(list.item(0, 1))), size) << unit;
        SaveScreenshot(picker, QString::fromLatin1(GetParam().code) + QStringLiteral("_select_item_unit%1").arg(unit));
    }
    Units = 1;

    // A recent file in the File menu.
    const QString path = QStringLiteral("/tmp/1 order.glf");
    theApp.m_RecentFiles.Add(path);
    QMenu& file = *frame->menuBar()->actions().at(0)->menu();
    emit file.aboutToShow();
    QAction* entry = nullptr;
    for (QAction* action : file.actions())
        if (action->text().contains(QStringLiteral("order")))
            entry = action;
    ASSERT_TRUE(entry);
    file.adjustSize();
    EXPECT_TRUE(PaintedText(file, file.actionGeometry(entry)).contains(path))
        << PaintedText(file, file.actionGeometry(entry)).toStdString();
    SaveScreenshot(file, QString::fromLatin1(GetParam().code) + QStringLiteral("_file_menu"));

    // The document's name in its window's title bar.
    CDocument* document = DocManager().OnFileNew();
    ASSERT_TRUE(document);
    frame->UpdateCmdUI();
    document->SetPathName(path, FALSE);
    CMDIChildWnd* child = frame->MDIGetActive();
    ASSERT_TRUE(child);
    child->showNormal();
    child->resize(400, 300);
    QCoreApplication::processEvents();
    const int titleHeight = child->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child);
    EXPECT_TRUE(PaintedText(*child, QRect(0, 0, child->width(), titleHeight + 4)).contains(QStringLiteral("1 order.glf")))
        << PaintedText(*child, QRect(0, 0, child->width(), titleHeight + 4)).toStdString();

    // A picture's name in the image import's file list.
    const QString pictures = program.Path() + QStringLiteral("Image 2");
    ASSERT_TRUE(QDir().mkpath(pictures));
    QFile picture(pictures + QStringLiteral("/1 logo.bmp"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    AppSettings.FolderImage = pictures;
    {
        CImageImportDlg import;
        import.OnInitDialog();
        import.show();
        ASSERT_EQ(import.m_listFiles->count(), 1);
        EXPECT_EQ(import.m_listFiles->item(0)->text(), QStringLiteral("1 logo.bmp"));
        EXPECT_EQ(PaintedText(*import.m_listFiles->viewport()), QStringLiteral("1 logo.bmp"));
    }

    // The question to save it, as a message box shows it.
    document->SetModifiedFlag(TRUE);
    sink.answers.push_back(IDNO);
    document->SaveModified();
    ASSERT_EQ(sink.shown.size(), 1u);
    QString question = sink.shown[0].text;
    QMessageBox box(QMessageBox::Question, sink.shown[0].caption, question,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.show();
    QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_TRUE(label);
    question.removeIf([](QChar c) { return c == QChar(0x200E) || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069); });
    EXPECT_TRUE(question.contains(QStringLiteral("1 order.glf"))) << question.toStdString();
    EXPECT_EQ(PaintedText(*label), question);
    SaveScreenshot(box, QString::fromLatin1(GetParam().code) + QStringLiteral("_save_question"));
}

// Qt's file dialog, opened by File > Open, shows the folder and the file names in their order.
TEST_P(TextsFit, TheFileDialogShowsThePathAndTheNamesInTheirOwnOrder)
{
    LookAtFileOpen([&](QFileDialog& dialog, QAbstractItemView& files) {
        QWidget* combo = dialog.findChild<QWidget*>(QStringLiteral("lookInCombo"));
        ASSERT_TRUE(combo);
        EXPECT_TRUE(PaintedText(*combo).contains(QDir::cleanPath(FileOpenFolder())))
            << PaintedText(*combo).toStdString();
        EXPECT_TRUE(PaintedText(*files.viewport()).contains(QStringLiteral("1 order.glf")))
            << PaintedText(*files.viewport()).toStdString();
        SaveScreenshot(dialog, QString::fromLatin1(GetParam().code) + QStringLiteral("_file_open"));
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
