// The print-mode dialog and the tray prompts: results, picture families, the animation and its
// timer, what they paint, the LV edition's differences.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <utility>

#include "SimulatedMachine.h"
#include "app/AppState.h"
#include "output/PrintPrompts.h"
#include "output/PromptArt.h"

namespace {

using Steps = std::vector<std::pair<int, int>>;  // frame, timer interval

class PrintPromptsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedEdition = Edition;
        savedLanguage = LanguageIndex;
        Edition = kEditionStandard;
        LanguageIndex = 0;
    }
    void TearDown() override
    {
        Edition = savedEdition;
        LanguageIndex = savedLanguage;
    }
    // The pictures that the build drew into the program folder.
    static void UseProgramPictures() { BaseFolder = QStringLiteral(GLYPHORY_PROGRAM_DIR "/"); }

    // Runs the dialog through DoModal, doing look to it while it is open; Cancel ends it.
    template <class Dialog>
    int Show(Dialog& dialog, const std::function<void(Dialog&)>& look)
    {
        dialogs.answer = [&](QDialog&) {
            look(dialog);
            return IDCANCEL;
        };
        return dialog.DoModal();
    }

    TempProgramFolder folder;  // no pictures in its Bin/
    ScriptedDialogs dialogs;
    RecordingSink messages;
    int savedEdition = 0;
    int savedLanguage = 0;
};

bool IsPromptBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 80 && qGreen(pixel) < 80;
}

int BluePixels(const QImage& image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.rect().contains(x, y) && IsPromptBlue(image.pixel(x, y));
    return count;
}

bool AllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return false;
    return true;
}

TEST_F(PrintPromptsTest, DiePictureFamilyByModel)
{
    struct Case {
        const char* model;
        const char* family;
    } cases[] = {
        {"M82", "SR"}, {"M13", "SR"}, {"MV61", "SR"}, {"MW82", "SR"},  // round
        {"MW91", "SY"}, {"MV60", "SY"}, {"K60", "SY"}, {"ORB80", "SY"}, {"M54", "SY"},
        {"M64", "ST"}, {"M77", "ST"}, {"NEMBO2020", "ST"}, {"m60", "ST"},
    };
    for (const Case& c : cases) {
        CStartPrintImpressionDie prompt;
        prompt.m_strModel = QString::fromLatin1(c.model);
        QString file;
        Show<CStartPrintImpressionDie>(prompt, [&](CStartPrintImpressionDie& d) { file = d.FrameFile(); });
        EXPECT_EQ(file, folder.File(QStringLiteral("Bin/") + QLatin1String(c.family) + QStringLiteral("01.bin"))) << c.model;
        EXPECT_EQ(DiePictureFamily(prompt.m_strModel), QLatin1String(c.family)) << c.model;
    }
    CStartPrintLabel label;
    QString file;
    Show<CStartPrintLabel>(label, [&](CStartPrintLabel& d) { file = d.FrameFile(); });
    EXPECT_EQ(file, folder.File(QStringLiteral("Bin/L01.bin")));
}

TEST_F(PrintPromptsTest, AnimationFramesAndTimerSteps)
{
    auto record = [](CStartPrintPrompt& d, int ticks) {
        Steps steps{{d.Frame(), d.TimerInterval()}};
        for (int i = 0; i < ticks; ++i) {
            d.OnTimer();
            steps.emplace_back(d.Frame(), d.TimerInterval());
        }
        return steps;
    };

    // Die: frame 1 for a second, then every frame 0.65 s, 9 back to 1. The first tick comes from
    // the dialog's own timer.
    CStartPrintImpressionDie die;
    die.m_strModel = QStringLiteral("M60");
    Steps dieSteps;
    int frameAfterASecond = 0;
    Show<CStartPrintImpressionDie>(die, [&](CStartPrintImpressionDie& d) {
        QEventLoop loop;
        QTimer::singleShot(1200, &loop, &QEventLoop::quit);
        loop.exec();
        frameAfterASecond = d.Frame();
        dieSteps = record(d, 9);
    });
    EXPECT_EQ(frameAfterASecond, 2);
    EXPECT_EQ(dieSteps, (Steps{{2, 650}, {3, 650}, {4, 650}, {5, 650}, {6, 650}, {7, 650}, {8, 650}, {9, 650},
                               {1, 650}, {2, 650}}));
    EXPECT_EQ(die.TimerInterval(), 0);  // stopped with the dialog

    CStartPrintImpressionDie fresh;
    Steps first;
    Show<CStartPrintImpressionDie>(fresh, [&](CStartPrintImpressionDie& d) { first = record(d, 0); });
    EXPECT_EQ(first, (Steps{{1, 1000}}));

    // Label: frame 2 for 1.5 s, the others 0.65 s, 12 back to 1.
    CStartPrintLabel label;
    Steps labelSteps;
    Show<CStartPrintLabel>(label, [&](CStartPrintLabel& d) { labelSteps = record(d, 13); });
    EXPECT_EQ(labelSteps, (Steps{{1, 1000}, {2, 1500}, {3, 650}, {4, 650}, {5, 650}, {6, 650}, {7, 650}, {8, 650},
                                 {9, 650}, {10, 650}, {11, 650}, {12, 650}, {1, 650}, {2, 1500}}));
    EXPECT_EQ(label.TimerInterval(), 0);
}

TEST_F(PrintPromptsTest, PaintsTheFrameWithTheModelCodeOrTrayName)
{
    UseProgramPictures();
    struct Case {
        bool label;
        const char* model;
        QPoint textAt;  // from the picture frame's corner
        bool text;
    } cases[] = {
        {false, "M60", {20, 20}, true},
        {false, "M82", {20, 20}, true},
        {true, "M60", {0, 20}, true},   // "C-Label"
        {true, "M77", {0, 20}, true},   // "G-Label"
        {true, "K68", {0, 20}, false},  // no tray name
        {true, "M13", {0, 20}, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CStartPrintPrompt> prompt;
        if (c.label)
            prompt = std::make_unique<CStartPrintLabel>();
        else
            prompt = std::make_unique<CStartPrintImpressionDie>();
        prompt->m_strModel = QString::fromLatin1(c.model);
        QImage client, picture;
        QPoint corner;
        dialogs.answer = [&](QDialog&) {
            prompt->OnTimer();  // frame 2
            client = prompt->RenderClient();
            corner = prompt->PictureCorner();
            const QString file = c.label ? static_cast<CStartPrintLabel&>(*prompt).FrameFile()
                                         : static_cast<CStartPrintImpressionDie&>(*prompt).FrameFile();
            picture.load(file, "BMP");
            return IDCANCEL;
        };
        prompt->DoModal();
        ASSERT_FALSE(picture.isNull()) << c.model;
        EXPECT_EQ(picture.size(), QSize(kPromptPictureWidth, kPromptPictureHeight));

        // The picture at its own size in the frame's corner; the text in blue at its place.
        const QRect textArea(corner + c.textAt, QSize(110, 28));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (!textArea.contains(corner + QPoint(x, y))) {
                    ASSERT_EQ(client.pixel(corner + QPoint(x, y)), picture.pixel(x, y)) << c.model << " " << x << "," << y;
                }
        EXPECT_EQ(BluePixels(client, textArea) > 20, c.text) << c.model;
        EXPECT_EQ(BluePixels(client, client.rect()), BluePixels(client, textArea)) << c.model;
    }
}

TEST_F(PrintPromptsTest, MissingPictureDrawsNothingAndTheAnimationGoesOn)
{
    for (bool label : {false, true}) {
        std::unique_ptr<CStartPrintPrompt> prompt;
        if (label)
            prompt = std::make_unique<CStartPrintLabel>();
        else
            prompt = std::make_unique<CStartPrintImpressionDie>();
        prompt->m_strModel = QStringLiteral("M60");
        bool white = false;
        int frame = 0;
        dialogs.answer = [&](QDialog&) {
            white = AllWhite(prompt->RenderClient());
            prompt->grab();  // the widget's own paint
            prompt->OnTimer();
            frame = prompt->Frame();
            white = white && AllWhite(prompt->RenderClient());
            return IDCANCEL;
        };
        EXPECT_EQ(prompt->DoModal(), IDCANCEL);
        EXPECT_TRUE(white) << label;
        EXPECT_EQ(frame, 2) << label;
    }
    // An unreadable file is a missing one.
    folder.WriteFile(QStringLiteral("Bin/ST01.bin"), QByteArray("BM not a bitmap"));
    CStartPrintImpressionDie prompt;
    prompt.m_strModel = QStringLiteral("M64");
    bool white = false;
    Show<CStartPrintImpressionDie>(prompt, [&](CStartPrintImpressionDie& d) { white = AllWhite(d.RenderClient()); });
    EXPECT_TRUE(white);
}

TEST_F(PrintPromptsTest, TextsLinkMarkAndInkChoice)
{
    for (int usb : {1, 0}) {
        CStartPrintImpressionDie prompt;
        prompt.m_bUsb = usb;
        Show<CStartPrintImpressionDie>(prompt, [&](CStartPrintImpressionDie& d) {
            EXPECT_EQ(d.m_usbMark->isHidden(), usb != 1);
            EXPECT_EQ(d.m_networkMark->isHidden(), usb == 1);
            EXPECT_EQ(d.m_text->text(), QStringLiteral("Place the impression die on the tray, \nand click [OK]."));
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Print"));
        });
    }

    struct Case {
        const char* model;
        const char* text;
    } cases[] = {
        {"M60", "Place the label on the \"Label\" tray, \nand click [OK]."},
        {"M77", "Place the label on the \"G-Label\" tray, \nand click [OK]."},
    };
    for (const Case& c : cases) {
        CStartPrintLabel prompt;
        prompt.m_strModel = QString::fromLatin1(c.model);
        int inkAfterPurple = -1, inkAfterOther = -1;
        Show<CStartPrintLabel>(prompt, [&](CStartPrintLabel& d) {
            EXPECT_EQ(d.m_text->text(), QString::fromLatin1(c.text));
            EXPECT_TRUE(d.m_radioInkOther->isChecked());
            EXPECT_FALSE(d.m_groupInk->isHidden());
            d.m_radioInkPurple->click();
            inkAfterPurple = d.m_nInkColor;
            d.m_radioInkOther->click();
            inkAfterOther = d.m_nInkColor;
            d.m_radioInkPurple->click();
        });
        EXPECT_EQ(inkAfterPurple, 1);
        EXPECT_EQ(inkAfterOther, 0);
        EXPECT_EQ(prompt.m_nInkColor, 1);  // read by the caller after the dialog
    }

    // Another language's copy; the G-Label text stays English.
    LanguageIndex = 6;
    CStartPrintLabel german;
    german.m_strModel = QStringLiteral("M60");
    Show<CStartPrintLabel>(german, [&](CStartPrintLabel& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Drucken"));
        EXPECT_EQ(d.m_text->text(),
                  QStringLiteral("Platzieren Sie die Etikette auf der Ablage\n“Etikette” und klicken Sie auf [OK]."));
        EXPECT_EQ(d.m_groupInk->title(), QStringLiteral("Tintenfarbe"));
        EXPECT_EQ(d.m_radioInkPurple->text(), QStringLiteral("Violett"));
    });
    CStartPrintLabel gLabel;
    gLabel.m_strModel = QStringLiteral("M77");
    Show<CStartPrintLabel>(gLabel, [&](CStartPrintLabel& d) {
        EXPECT_EQ(d.m_text->text(), QStringLiteral("Place the label on the \"G-Label\" tray, \nand click [OK]."));
    });
}

TEST_F(PrintPromptsTest, LvLabelPrompt)
{
    UseProgramPictures();
    CStartPrintLabel standard;
    const int standardHeight = standard.height();

    Edition = kEditionLV;
    for (const char* model : {"M77", "M60"}) {
        CStartPrintLabel prompt;
        prompt.m_strModel = QString::fromLatin1(model);
        const QImage mark = DrawLvTrayMark(prompt.m_strModel == QStringLiteral("M77"));
        struct Shot {
            int frame;
            QImage client, picture;
        };
        std::vector<Shot> shots;
        Show<CStartPrintLabel>(prompt, [&](CStartPrintLabel& d) {
            EXPECT_EQ(d.height(), standardHeight - 70);
            EXPECT_TRUE(d.m_groupInk->isHidden());
            EXPECT_TRUE(d.m_radioInkOther->isHidden());
            EXPECT_TRUE(d.m_radioInkPurple->isHidden());
            for (int frame = 2; frame <= 9; ++frame) {
                d.OnTimer();
                QImage picture;
                picture.load(d.FrameFile(), "BMP");
                shots.push_back({d.Frame(), d.RenderClient(), picture});
            }
        });
        EXPECT_EQ(prompt.m_nInkColor, 0) << model;

        const QPoint corner = prompt.PictureCorner();
        for (const Shot& shot : shots) {
            if (shot.frame != 2 && shot.frame != 3 && shot.frame != 9)
                continue;
            // The mark where frames 2 to 8 carry it, combined with the picture by AND.
            const QPoint at = shot.frame == 2 ? QPoint(15, 215) : QPoint(45, 195);
            for (int y = 0; y < mark.height(); ++y)
                for (int x = 0; x < mark.width(); ++x) {
                    const QPoint p = at + QPoint(x, y);
                    const QPoint inPicture = p - corner;
                    const QRgb under = shot.picture.rect().contains(inPicture) ? shot.picture.pixel(inPicture) : 0xFFFFFFFF;
                    const QRgb expected = shot.frame == 9 ? under : (under & mark.pixel(x, y));
                    if (!shot.client.rect().contains(p))
                        continue;
                    ASSERT_EQ(shot.client.pixel(p) & 0xFFFFFF, expected & 0xFFFFFF)
                        << model << " frame " << shot.frame << " at " << p.x() << "," << p.y();
                }
        }
    }
}

TEST_F(PrintPromptsTest, PrintModeDialog)
{
    auto press = [](int key) {
        return [key](CSelectPrintModeDlg& d) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &event);
        };
    };
    struct Case {
        const char* what;
        int disableLabel;
        std::function<void(CSelectPrintModeDlg&)> act;
        int ended;  // -1: still open
    } cases[] = {
        {"Stamp", 0, [](CSelectPrintModeDlg& d) { d.m_btnStamp->click(); }, PRINT_MODE_STAMP},
        {"Label", 0, [](CSelectPrintModeDlg& d) { d.m_btnLabel->click(); }, PRINT_MODE_LABEL},
        {"Cancel", 0, [](CSelectPrintModeDlg& d) { d.m_btnCancel->click(); }, IDCANCEL},
        {"Esc", 0, press(Qt::Key_Escape), IDCANCEL},
        {"Enter", 0, press(Qt::Key_Return), -1},
        {"Enter on the keypad", 0, press(Qt::Key_Enter), -1},
        {"disabled Label", 1, [](CSelectPrintModeDlg& d) { d.m_btnLabel->click(); }, -1},
        {"Stamp with Label disabled", 1, [](CSelectPrintModeDlg& d) { d.m_btnStamp->click(); }, PRINT_MODE_STAMP},
    };
    for (const Case& c : cases) {
        CSelectPrintModeDlg dialog;
        dialog.m_bDisableLabel = c.disableLabel;
        int ended = -2;
        dialogs.answer = [&](QDialog&) {
            EXPECT_EQ(dialog.m_btnLabel->isEnabled(), !c.disableLabel) << c.what;
            EXPECT_FALSE(dialog.m_btnStamp->icon().isNull()) << c.what;
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print"));
            ended = EndsWith(dialog, [&] { c.act(dialog); });
            return ended == -1 ? IDCANCEL : ended;
        };
        const int result = dialog.DoModal();
        EXPECT_EQ(ended, c.ended) << c.what;
        EXPECT_EQ(result, c.ended == -1 ? IDCANCEL : c.ended) << c.what;
    }
}

}  // namespace
