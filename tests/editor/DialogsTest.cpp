// The Configuration dialog (the profile, IP.ini, the head resistance against the simulated
// machine, the folder buttons) and the About box.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include "platform/Dialog.h"
#include "acquire/StockTitleDlg.h"
#include "app/AppState.h"
#include "app/BrowseForFolder.h"
#include "app/CommandIds.h"
#include "app/Settings.h"
#include "editor/AboutDlg.h"
#include "editor/ConfigDlg.h"
#include "editor/EditorStartup.h"
#include "output/PrinterSetupDialogs.h"
#include "platform/ini.h"
#include "platform/profile.h"
#include "tests/editor/EditorFixture.h"
#include "tests/output/SimulatedMachine.h"

namespace {

class ChosenFolder : public FolderBrowserRunner {
public:
    ChosenFolder() : m_previous(SetFolderBrowserRunner(this)) {}
    ~ChosenFolder() override { SetFolderBrowserRunner(m_previous); }
    QString Run(const QString& title, QWidget*, const QString& initialFolder) override
    {
        titles << title;
        initial << initialFolder;
        return answer;
    }
    QString answer;
    QStringList titles, initial;

private:
    FolderBrowserRunner* m_previous;
};

struct ConfigDialog : SimulatedMachineTest {
    void SetUp() override
    {
        SimulatedMachineTest::SetUp();
        AppSettings.FolderGlf = "/work/glf";
        AppSettings.FolderImage = "/work/image";
        AppSettings.FolderJPEG = "/work/jpeg";
        AppSettings.UNIT = 1;
        AppSettings.PrintQNum = 1;
        NetworkSettings.IP1 = 192;
        NetworkSettings.IP2 = 168;
        NetworkSettings.IP3 = 0;
        NetworkSettings.IP4 = 7;
        NetworkSettings.PortNo = 9100;
    }
    // Runs the dialog; action plays the operator. The code it ended with (-1: still open).
    int Run(const std::function<void(CConfigDlg&)>& action)
    {
        int code = -1;
        dialogs.answer = [&](QDialog& d) {
            auto& config = static_cast<CConfigDlg&>(d);
            code = EndsWith(config, [&] { action(config); });
            return code == -1 ? IDCANCEL : code;
        };
        CConfigDlg dialog;
        dialog.DoModal();
        return code;
    }
    QString IpIni(const char* key) const
    {
        return ini::GetPrivateProfileString("Settings", key, "(none)", folder.File("IP.ini"));
    }
};

TEST_F(ConfigDialog, ShowsTheSettingsAndWritesThemOnOk)
{
    const int code = Run([](CConfigDlg& d) {
        EXPECT_EQ(d.m_editFolderGlf->text(), "/work/glf");
        EXPECT_EQ(d.m_editFolderJPEG->text(), "/work/jpeg");
        EXPECT_TRUE(d.m_radioMm->isChecked());
        EXPECT_TRUE(d.m_checkPrintQNum->isChecked());
        EXPECT_EQ(d.m_editIP[0]->text(), "192");
        EXPECT_EQ(d.m_editIP[3]->text(), "7");
        EXPECT_EQ(d.m_editPort->text(), "9100");
        EXPECT_EQ(d.m_editHeadResistance->text(), "2000");
        EXPECT_FALSE(d.m_editHeadResistance->isEnabled());
        EXPECT_FALSE(d.m_btnUpdate->isEnabled());
        EXPECT_GT(d.m_comboFont->count(), 0);
        EXPECT_EQ(d.m_comboFont->currentText(), "Arial");

        d.m_editFolderImage->setText("/srv/pictures");
        d.m_radioInch->setChecked(true);
        d.m_checkPrintQNum->setChecked(false);
        d.m_editIP[0]->setText(" 10");
        d.m_editIP[3]->setText("200");
        d.m_editPort->setText("65535");
        d.m_comboFont->setCurrentIndex(d.m_comboFont->findText("DejaVu Sans"));
        d.m_btnOK->click();
    });
    EXPECT_EQ(code, IDOK);
    EXPECT_EQ(Profile().GetProfileString("Settings", "FolderGlf", ""), "/work/glf");
    EXPECT_EQ(Profile().GetProfileString("Settings", "FolderImage", ""), "/srv/pictures");
    EXPECT_EQ(Profile().GetProfileInt("Settings", "UNIT", 0), 2);
    EXPECT_EQ(Profile().GetProfileInt("Settings", "PrintQNum", -1), 0);
    EXPECT_EQ(Profile().GetProfileString("Settings", "DefaultFont", ""), "DejaVu Sans");
    EXPECT_EQ(IpIni("IP1"), "10");
    EXPECT_EQ(IpIni("IP2"), "168");
    EXPECT_EQ(IpIni("IP3"), "0");
    EXPECT_EQ(IpIni("IP4"), "200");
    EXPECT_EQ(IpIni("PortNo"), "65535");
}

TEST_F(ConfigDialog, AWrongEntryIsReportedAndNothingIsWritten)
{
    struct Case {
        const char* name;
        std::function<void(CConfigDlg&)> type;
        const char* message;
    } cases[] = {
        {"port", [](CConfigDlg& d) { d.m_editPort->setText("65536"); }, "Enter an integer between 0 and 65535."},
        {"octet", [](CConfigDlg& d) { d.m_editIP[1]->setText("256"); }, "Enter an integer between 0 and 255."},
        {"letters", [](CConfigDlg& d) { d.m_editIP[2]->setText("1x"); }, "Enter an integer."},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        const int code = Run([&](CConfigDlg& d) {
            c.type(d);
            d.m_btnOK->click();
        });
        EXPECT_EQ(code, -1) << c.name;
        EXPECT_EQ(messages.Texts(), QStringList{c.message}) << c.name;
        EXPECT_FALSE(QFile::exists(folder.File("IP.ini"))) << c.name;
        EXPECT_EQ(Profile().GetProfileString("Settings", "FolderGlf", "(none)"), "(none)") << c.name;
    }
}

TEST_F(ConfigDialog, HeadResistanceIsReadAndWrittenAtOnceWithinItsRange)
{
    machine.ChangeState([](heatsim::MachineState& s) { s.measuredHeadResistance = 2000; });
    Run([&](CConfigDlg& d) {
        d.m_btnGet->click();
        EXPECT_EQ(d.m_editHeadResistance->text(), "2000");
        EXPECT_TRUE(d.m_btnUpdate->isEnabled());

        // Out of range: the range message, the value read shown again, nothing sent.
        d.m_editHeadResistance->setText("2700");
        d.m_btnUpdate->click();
        EXPECT_EQ(messages.Texts(), QStringList{"Enter an integer between 1760 and 2640."});
        EXPECT_EQ(d.m_editHeadResistance->text(), "2000");
        EXPECT_EQ(Received(heatsim::CMD_SET_HEAD_RESISTANCE), 0);

        messages.shown.clear();
        d.m_editHeadResistance->setText("2100");
        d.m_btnUpdate->click();
        EXPECT_EQ(messages.Texts(), QStringList{"result : successful"});
        EXPECT_EQ(machine.State().headResistance, 2100);
        EXPECT_FALSE(d.m_editHeadResistance->isEnabled());
        EXPECT_FALSE(d.m_btnUpdate->isEnabled());
    });
}

TEST_F(ConfigDialog, AGetWithoutAMachineLeavesOkWorking)
{
    NoMachine();
    const int code = Run([&](CConfigDlg& d) {
        d.m_btnGet->click();
        EXPECT_EQ(messages.Texts(), QStringList{"Printer not found."});
        EXPECT_EQ(d.m_editHeadResistance->text(), "0");
        EXPECT_FALSE(d.m_editHeadResistance->isEnabled());
        d.m_btnOK->click();
    });
    EXPECT_EQ(code, IDOK);
    EXPECT_EQ(messages.Texts(), QStringList{"Printer not found."});
}

TEST_F(ConfigDialog, ASecondGetThatReadsNothingLeavesNoValueToCheck)
{
    machine.ChangeState([](heatsim::MachineState& s) { s.measuredHeadResistance = 2000; });
    const int code = Run([&](CConfigDlg& d) {
        d.m_btnGet->click();
        ASSERT_TRUE(d.m_editHeadResistance->isEnabled());
        // The machine goes: the next Get reads nothing, the edit shows 0 and is disabled again.
        BeUsbMachine(false);
        d.m_btnGet->click();
        EXPECT_EQ(d.m_editHeadResistance->text(), "0");
        EXPECT_FALSE(d.m_editHeadResistance->isEnabled());
        EXPECT_FALSE(d.m_btnUpdate->isEnabled());
        d.m_btnOK->click();
    });
    EXPECT_EQ(code, IDOK);
    EXPECT_EQ(messages.Texts(), QStringList{"Printer not found."});
    EXPECT_EQ(IpIni("PortNo"), "9100");
}

TEST_F(ConfigDialog, UpdateSendsNothingWhileAnotherEntryIsWrong)
{
    machine.ChangeState([](heatsim::MachineState& s) { s.measuredHeadResistance = 2000; });
    Run([&](CConfigDlg& d) {
        d.m_btnGet->click();
        d.m_editHeadResistance->setText("2100");
        d.m_editPort->setText("65536");
        d.m_btnUpdate->click();
        EXPECT_EQ(messages.Texts(), QStringList{"Enter an integer between 0 and 65535."});
        EXPECT_EQ(Received(heatsim::CMD_SET_HEAD_RESISTANCE), 0);
        // The value stays to be sent once the port is mended.
        EXPECT_TRUE(d.m_btnUpdate->isEnabled());
        d.m_editPort->setText("9100");
        d.m_btnUpdate->click();
    });
    EXPECT_EQ(Received(heatsim::CMD_SET_HEAD_RESISTANCE), 1);
    EXPECT_EQ(machine.State().headResistance, 2100);
}

TEST_F(ConfigDialog, TheFontListTakesTheWheelOnlyWithTheFocus)
{
    Run([&](CConfigDlg& d) {
        d.show();
        d.m_editPort->setFocus();
        const int chosen = d.m_comboFont->currentIndex();
        QWheelEvent wheel(QPointF(5, 5), d.m_comboFont->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(d.m_comboFont, &wheel);
        EXPECT_EQ(d.m_comboFont->currentIndex(), chosen);
        EXPECT_EQ(d.focusWidget(), d.m_editPort);
        d.m_btnCancel->click();
    });
}

// A folder chosen with "..." replaces its own edit only: what the operator typed into the other
// fields stays, and OK writes it. So does a Get of the head resistance.
TEST_F(ConfigDialog, AFolderChosenReplacesItsEditAndKeepsEveryTypedField)
{
    machine.ChangeState([](heatsim::MachineState& s) { s.measuredHeadResistance = 2000; });
    ChosenFolder browser;
    const int code = Run([&](CConfigDlg& d) {
        d.show();
        QList<QPushButton*> browse;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "...")
                browse << b;
        ASSERT_EQ(browse.size(), 3);
        std::sort(browse.begin(), browse.end(), [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
        auto type = [](QLineEdit* edit, const QString& text) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
        };
        type(d.m_editPort, "9999");
        type(d.m_editIP[3], "42");
        type(d.m_editFolderImage, "/typed/image");
        QTest::mouseClick(d.m_checkPrintQNum, Qt::LeftButton);
        ASSERT_FALSE(d.m_checkPrintQNum->isChecked());

        browser.answer = "/chosen/glf";
        QTest::mouseClick(browse[0], Qt::LeftButton);
        EXPECT_EQ(d.m_editFolderGlf->text(), "/chosen/glf");
        EXPECT_EQ(d.m_editPort->text(), "9999");
        EXPECT_EQ(d.m_editIP[3]->text(), "42");
        EXPECT_EQ(d.m_editFolderImage->text(), "/typed/image");
        EXPECT_FALSE(d.m_checkPrintQNum->isChecked());

        // Cancelled: nothing changes.
        type(d.m_editFolderJPEG, "/typed/jpeg");
        browser.answer.clear();
        QTest::mouseClick(browse[2], Qt::LeftButton);
        EXPECT_EQ(d.m_editFolderJPEG->text(), "/typed/jpeg");

        // A Get shows the value read and leaves the typed fields.
        QTest::mouseClick(d.m_btnGet, Qt::LeftButton);
        EXPECT_EQ(d.m_editHeadResistance->text(), "2000");
        EXPECT_EQ(d.m_editPort->text(), "9999");
        EXPECT_EQ(d.m_editFolderJPEG->text(), "/typed/jpeg");
        // An Update out of range shows the value read again, the typed fields stay.
        type(d.m_editHeadResistance, "2700");
        QTest::mouseClick(d.m_btnUpdate, Qt::LeftButton);
        EXPECT_EQ(d.m_editHeadResistance->text(), "2000");
        EXPECT_EQ(d.m_editFolderJPEG->text(), "/typed/jpeg");
        EXPECT_FALSE(d.m_checkPrintQNum->isChecked());

        QTest::mouseClick(d.m_btnOK, Qt::LeftButton);
    });
    EXPECT_EQ(code, IDOK);
    EXPECT_EQ(browser.titles, (QStringList{"Glf", "JPEG"}));
    // The browser opens at the folder last confirmed or chosen.
    EXPECT_EQ(browser.initial, (QStringList{"/work/glf", "/work/jpeg"}));
    EXPECT_EQ(IpIni("PortNo"), "9999");
    EXPECT_EQ(IpIni("IP4"), "42");
    EXPECT_EQ(Profile().GetProfileString("Settings", "FolderGlf", ""), "/chosen/glf");
    EXPECT_EQ(Profile().GetProfileString("Settings", "FolderImage", ""), "/typed/image");
    EXPECT_EQ(Profile().GetProfileString("Settings", "FolderJPEG", ""), "/typed/jpeg");
    EXPECT_EQ(Profile().GetProfileInt("Settings", "PrintQNum", -1), 0);
}

TEST_F(ConfigDialog, AboutBoxShowsTheEditionAndOpensThePrinterInformationOnCtrlDoubleClick)
{
    EXPECT_EQ(AboutVersionText(kEditionStandard), "Inkrune Thermal Machine Ver.1.09");
    EXPECT_EQ(AboutVersionText(kEditionLV), "Inkrune Thermal Machine Ver.1.09 (LV)");
    EXPECT_EQ(AboutVersionText(kEditionPVN), "Inkrune Thermal Machine Ver.1.09a (PVN)");

    const int savedEdition = Edition;
    Edition = kEditionLV;
    QStringList shown;
    dialogs.answer = [&](QDialog& d) {
        shown << d.metaObject()->className();
        if (auto* about = qobject_cast<CAboutDlg*>(&d)) {
            EXPECT_EQ(about->m_staticVersion->text(), "Inkrune Thermal Machine Ver.1.09 (LV)");
            for (Qt::KeyboardModifiers keys : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
                QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 40), QPointF(5, 40), Qt::LeftButton,
                                  Qt::LeftButton, keys);
                QApplication::sendEvent(about, &click);
            }
        }
        return IDOK;
    };
    CAboutDlg().DoModal();
    Edition = savedEdition;
    EXPECT_EQ(shown, (QStringList{"CAboutDlg", "CPrinterInformationDlg"}));
}

// The program's message boxes show their caption whole: the caption in a bold title font and the
// title bar's icon and three buttons fit, however short the text.
TEST(MessageBoxes, AreAsWideAsTheirCaption)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const struct {
        const char* caption;
        const char* text;
        UINT type;
    } boxes[] = {
        {"Inkrune Thermal Machine", "OK", MB_OK},
        {"Export TIFF", "Completed.", MB_OK | MB_ICONINFORMATION},
        {"Inkrune Thermal Machine", "Save changes to M54?", MB_YESNOCANCEL | MB_ICONQUESTION},
    };
    for (const auto& b : boxes) {
        const std::unique_ptr<QMessageBox> box =
            MakeMessageBox(QString::fromLatin1(b.text), b.type, QString::fromLatin1(b.caption), nullptr);
        box->show();
        QApplication::processEvents();
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(QString::fromLatin1(b.caption)) + 100)
            << b.caption << " / " << b.text;
        EXPECT_EQ(box->windowTitle(), QString::fromLatin1(b.caption));
        box->hide();
    }
    // A box its text makes wider keeps Qt's width.
    const QString line(60, u'W');
    const std::unique_ptr<QMessageBox> wide = MakeMessageBox(line, MB_OK, QStringLiteral("Export TIFF"), nullptr);
    wide->show();
    QApplication::processEvents();
    EXPECT_GT(wide->width(), MessageBoxWidthForCaption(QStringLiteral("Export TIFF")));
}

// The Stock Title command's browser returns the chosen title's model, number and file.
TEST(StockTitleBrowser, ReturnsTheChoiceOfTheDialog)
{
    TempProgramFolder program;
    QDir().mkpath(program.File("Bin/Glt/Eng/M61"));
    program.WriteFile("Bin/Glt/Eng/M61/0042_Paid.glt", "not even a picture");
    struct Operator : DialogRunner {
        Operator() : previous(SetDialogRunner(this)) {}
        ~Operator() override { SetDialogRunner(previous); }
        int Run(QDialog& d) override
        {
            auto& titles = static_cast<CStockTitleDlg&>(d);
            if (cancel)
                return IDCANCEL;
            titles.m_list->setCurrentItem(titles.m_list->topLevelItem(0));
            titles.OnOK();
            return titles.result();
        }
        DialogRunner* previous;
        bool cancel = false;
    } player;
    StockTitleChoice choice;
    ASSERT_TRUE(RunStockTitleBrowser(choice));
    EXPECT_EQ(choice.m_strModel, "M61");
    EXPECT_EQ(choice.m_strNumber, "0042");
    EXPECT_EQ(choice.m_strPath, program.File("Bin/Glt/Eng/M61/0042_Paid.glt"));
    player.cancel = true;
    EXPECT_FALSE(RunStockTitleBrowser(choice));
}

// --- the Configuration command with the main frame ---------------------------------------------

struct ConfigurationCommand : EditorFixture {
    ScriptedDialogs dialogs;
    std::unique_ptr<CMainFrame> unused;

    void SetUp() override
    {
        EditorFixture::SetUp();
        MakeFrame();
        theApp.m_hooks = {};
        InstallEditorHooks(unused);
    }
    void TearDown() override
    {
        theApp.m_hooks = {};
        EditorFixture::TearDown();
    }
};

TEST_F(ConfigurationCommand, TheUnitFollowsAtOnceInTheBarsAndTheModelList)
{
    frame->m_editTop->setText("2mm");
    dialogs.answer = [](QDialog& d) {
        auto& config = static_cast<CConfigDlg&>(d);
        config.m_radioInch->setChecked(true);
        config.OnOK();
        return config.result();
    };
    frame->OnCommand(ID_CONFIGURATION);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(AppSettings.UNIT, 2);
    EXPECT_EQ(Units, 2);
    EXPECT_EQ(frame->m_editThickness->text(), "0.02in");
    EXPECT_TRUE(frame->m_editTop->text().isEmpty());
    EXPECT_EQ(frame->m_comboModel->itemText(0), "M54 (7/16\" x 15/16\")");

    // Cancel changes nothing.
    dialogs.answer = [](QDialog&) { return IDCANCEL; };
    Profile().WriteProfileInt("Settings", "UNIT", 1);
    frame->OnCommand(ID_CONFIGURATION);
    EXPECT_EQ(Units, 2);
}

}  // namespace
