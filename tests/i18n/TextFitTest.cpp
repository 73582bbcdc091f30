// Every text of the main frame and of the dialogs fits the widget that shows it, in each of the
// seven languages; Arabic mirrors the multilingual dialogs, and the English-only dialogs keep
// left to right. GLYPHORY_SCREENSHOTS=<folder> keeps a picture of each window.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>

#include "acquire/ImageEditorDlg.h"
#include "acquire/ImageImportDlg.h"
#include "acquire/InputPhotoNoDlg.h"
#include "acquire/ScanUtilityDlg.h"
#include "acquire/StockImageDlg.h"
#include "app/CommandIds.h"
#include "editor/AboutDlg.h"
#include "editor/BorderDlg.h"
#include "editor/SelectItemDlg.h"
#include "editor/ToolbarImages.h"
#include "editor/TutorialDlg.h"
#include "output/PrintPrompts.h"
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

TEST_P(TextsFit, TheDialogsOfTheCommandsFitTheirTexts)
{
    LookAtCommand(ID_CONFIGURATION, "configuration");
    LookAtCommand(ID_SETUP_NETWORK_PRINTER, "network");
    LookAtCommand(ID_STOCK_TITLE, "stock_title");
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

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
