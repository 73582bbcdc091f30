// The printer information and network set-up dialogs against the simulated USB machine.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "SimulatedMachine.h"
#include "output/PrinterSetupDialogs.h"

namespace {

class PrinterSetupDialogsTest : public SimulatedMachineTest {
protected:
    // Runs the dialog through DoModal, doing act to it while it is open; the code it ended with.
    template <class Dialog>
    int Show(Dialog& dialog, const std::function<void(Dialog&)>& act)
    {
        dialogs.answer = [&](QDialog&) {
            int ended = EndsWith(dialog, [&] { act(dialog); });
            return ended == -1 ? IDCANCEL : ended;
        };
        return dialog.DoModal();
    }

    static QStringList EditTexts(const CSetupNetworkPrinter& d)
    {
        QStringList texts;
        for (QLineEdit* edit : d.m_editBytes)
            texts << edit->text();
        texts << d.m_editPort->text();
        return texts;
    }
    static void Type(CSetupNetworkPrinter& d, const QStringList& texts)
    {
        for (int i = 0; i < 12; ++i)
            d.m_editBytes[i]->setText(texts[i]);
        d.m_editPort->setText(texts[12]);
    }
    static void PressEnter(QDialog& d)
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&d, &event);
    }

    const QStringList kMachineDefaults = {"192", "168", "0", "100", "255", "255", "255", "0", "192", "168", "0", "1", "9100"};
    const QStringList kNewSettings = {"10", "1", "2", "3", "255", "255", "0", "0", "10", "1", "0", "254", "50000"};
};

TEST_F(PrinterSetupDialogsTest, PrinterInformationShowsTheCounter)
{
    machine.ChangeState([](heatsim::MachineState& s) { s.counter = 1234; });
    CPrinterInformationDlg shown;
    QString text;
    EXPECT_EQ(Show<CPrinterInformationDlg>(shown, [&](CPrinterInformationDlg& d) {
                  text = d.m_editCounter->text();
                  d.m_btnOK->click();
              }),
              IDOK);
    EXPECT_EQ(text, QStringLiteral("1234"));
    EXPECT_EQ(shown.m_nCounter, 1234);
    EXPECT_EQ(machine.State().linksClosed, machine.State().linksOpened);

    // A counter of 0 is a counter.
    machine.ChangeState([](heatsim::MachineState& s) { s.counter = 0; });
    CPrinterInformationDlg zero;
    Show<CPrinterInformationDlg>(zero, [&](CPrinterInformationDlg& d) { text = d.m_editCounter->text(); });
    EXPECT_EQ(text, QStringLiteral("0"));
    EXPECT_TRUE(messages.shown.empty());

    // OK checks the edit as an integer.
    CPrinterInformationDlg typed;
    int endedOnWrongEntry = 0;
    Show<CPrinterInformationDlg>(typed, [&](CPrinterInformationDlg& d) {
        d.m_editCounter->setText(QStringLiteral("12x"));
        endedOnWrongEntry = EndsWith(d, [&] { d.m_btnOK->click(); });
    });
    EXPECT_EQ(endedOnWrongEntry, -1);
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Please enter an integer.")});
}

// A counter that could not be read shows no number: the field stays empty, the operator is told
// once, and OK closes the dialog with the field left empty.
TEST_F(PrinterSetupDialogsTest, PrinterInformationWithoutACounterShowsNone)
{
    const QString unread = QStringLiteral("The counter could not be read from the machine.");
    const std::pair<const char*, std::function<void()>> machines[] = {
        {"no USB machine", [&] { NoMachine(); }},
        {"a reply of the wrong length",
         [&] {
             BeUsbMachine(true);
             machine.Configure([](heatsim::Behaviour& b) { b.replyLength[heatsim::CMD_GET_COUNTER] = 5; });
         }},
    };
    for (const auto& [what, make] : machines) {
        make();
        messages.shown.clear();
        CPrinterInformationDlg shown;
        QString text = QStringLiteral("not shown");
        QStringList saidBefore;
        const int ended = Show<CPrinterInformationDlg>(shown, [&](CPrinterInformationDlg& d) {
            text = d.m_editCounter->text();
            saidBefore = messages.Texts();
            d.m_btnOK->click();
        });
        EXPECT_EQ(text, QString()) << what;
        EXPECT_EQ(saidBefore, QStringList {unread}) << what;
        EXPECT_EQ(ended, IDOK) << what;
        EXPECT_EQ(messages.Texts(), QStringList {unread}) << what;
        EXPECT_EQ(shown.m_bCounterRead, 0) << what;
    }
}

TEST_F(PrinterSetupDialogsTest, NetworkSettingsReadAndWritten)
{
    const CNetworkSettings ours = NetworkSettings;
    CSetupNetworkPrinter dialog;
    QStringList shown;
    bool disabledBefore = false, enabledAfter = false;
    int linksForUpdate = 0;
    Show<CSetupNetworkPrinter>(dialog, [&](CSetupNetworkPrinter& d) {
        disabledBefore = !d.m_btnUpdate->isEnabled() && !d.m_editPort->isEnabled() &&
                         std::none_of(std::begin(d.m_editBytes), std::end(d.m_editBytes),
                                      [](QLineEdit* e) { return e->isEnabled(); }) &&
                         d.m_btnGetCurrentSetting->isEnabled() && d.m_btnExit->isEnabled();
        // Nothing read yet: no address shows.
        EXPECT_EQ(EditTexts(d), QStringList(13, QString()));
        d.m_btnGetCurrentSetting->click();
        shown = EditTexts(d);
        enabledAfter = d.m_btnUpdate->isEnabled() && d.m_editPort->isEnabled() && d.m_editBytes[11]->isEnabled();
        EXPECT_EQ(d.m_editBytes[0]->alignment(), Qt::AlignCenter);

        Type(d, kNewSettings);
        const int links = machine.State().linksOpened;
        d.m_btnUpdate->click();
        linksForUpdate = machine.State().linksOpened - links;
        d.m_btnExit->click();
    });
    EXPECT_TRUE(disabledBefore);
    EXPECT_EQ(shown, kMachineDefaults);
    EXPECT_TRUE(enabledAfter);
    EXPECT_EQ(dialog.m_bSettingRead, 1);

    // Written over two USB links, the port as entered; the program's own settings stay.
    EXPECT_EQ(linksForUpdate, 2);
    heatsim::NetworkSettings written = machine.State().network;
    EXPECT_EQ(written.address, (std::array<uint8_t, 4>{10, 1, 2, 3}));
    EXPECT_EQ(written.subnetMask, (std::array<uint8_t, 4>{255, 255, 0, 0}));
    EXPECT_EQ(written.gateway, (std::array<uint8_t, 4>{10, 1, 0, 254}));
    EXPECT_EQ(written.port, 50000);
    EXPECT_EQ(NetworkSettings.PortNo, ours.PortNo);
    EXPECT_EQ(NetworkSettings.IP1, ours.IP1);
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("IP.ini"))));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(machine.State().linksClosed, machine.State().linksOpened);
}

TEST_F(PrinterSetupDialogsTest, WrongEntriesAreRefusedAndNothingIsWritten)
{
    const QString byteRange = QStringLiteral("Please enter an integer between 0 and 255.");
    const QString portRange = QStringLiteral("Please enter an integer between 0 and 65535.");
    struct Case {
        int edit;  // 0 to 11 the address bytes, 12 the port
        const char* text;
        QString message;
    } cases[] = {
        {12, "65536", portRange}, {12, "-1", portRange}, {12, "port", QStringLiteral("Please enter an integer.")},
        {0, "256", byteRange},    {5, "-1", byteRange},  {11, "", byteRange},
        {3, "1.5", byteRange},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        machine.ClearLog();
        CSetupNetworkPrinter dialog;
        int endedOnEnter = 0;
        bool focused = false;
        Show<CSetupNetworkPrinter>(dialog, [&](CSetupNetworkPrinter& d) {
            d.m_btnGetCurrentSetting->click();
            QStringList texts = kNewSettings;
            texts[c.edit] = QString::fromLatin1(c.text);
            Type(d, texts);
            d.m_btnUpdate->click();
            QLineEdit* wrong = c.edit < 12 ? d.m_editBytes[c.edit] : d.m_editPort;
            focused = wrong->hasFocus() || d.focusWidget() == wrong;
            endedOnEnter = EndsWith(d, [&] { PressEnter(d); });
        });
        EXPECT_EQ(messages.Texts(), (QStringList{c.message, c.message})) << c.text;
        EXPECT_EQ(Received(heatsim::CMD_SET_NETWORK), 0) << c.text;
        EXPECT_EQ(endedOnEnter, -1) << c.text;
        EXPECT_TRUE(focused) << c.text;
        EXPECT_EQ(machine.State().network, heatsim::NetworkSettings()) << c.text;
    }

    // Entries at the ends of their ranges pass; Enter then closes without writing.
    CSetupNetworkPrinter dialog;
    int ended = 0;
    Show<CSetupNetworkPrinter>(dialog, [&](CSetupNetworkPrinter& d) {
        d.m_btnGetCurrentSetting->click();
        Type(d, {"0", "255", " 7 ", "+8", "0", "0", "0", "0", "255", "255", "255", "255", "65535"});
        ended = EndsWith(d, [&] { PressEnter(d); });
    });
    EXPECT_EQ(ended, IDOK);
    EXPECT_EQ(dialog.m_nPort, 65535);
    EXPECT_EQ(dialog.m_byAddress[2], 7);
    EXPECT_EQ(dialog.m_byAddress[3], 8);
    EXPECT_EQ(Received(heatsim::CMD_SET_NETWORK), 0);
}

TEST_F(PrinterSetupDialogsTest, NetworkDialogWithoutAMachine)
{
    NoMachine();
    CSetupNetworkPrinter dialog;
    bool stillDisabled = false;
    Show<CSetupNetworkPrinter>(dialog, [&](CSetupNetworkPrinter& d) {
        d.m_btnGetCurrentSetting->click();
        stillDisabled = !d.m_btnUpdate->isEnabled() && !d.m_editBytes[0]->isEnabled();
    });
    EXPECT_TRUE(stillDisabled);
    EXPECT_EQ(dialog.m_bSettingRead, 0);
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Printer not found.")});

    // Enter with nothing read has nothing to check: the dialog closes, silent and writing nothing.
    messages.shown.clear();
    CSetupNetworkPrinter unread;
    int ended = 0;
    Show<CSetupNetworkPrinter>(unread, [&](CSetupNetworkPrinter& d) { ended = EndsWith(d, [&] { PressEnter(d); }); });
    EXPECT_EQ(ended, IDOK);
    EXPECT_TRUE(messages.shown.empty());

    // A machine that answers wrongly: nothing changes, and no message.
    BeUsbMachine(true);
    messages.shown.clear();
    machine.Configure([](heatsim::Behaviour& b) { b.replyLength[heatsim::CMD_GET_NETWORK] = 5; });
    CSetupNetworkPrinter garbled;
    QStringList texts;
    Show<CSetupNetworkPrinter>(garbled, [&](CSetupNetworkPrinter& d) {
        d.m_btnGetCurrentSetting->click();
        texts = EditTexts(d);
    });
    EXPECT_EQ(texts, QStringList(13, QString()));
    EXPECT_EQ(garbled.m_bSettingRead, 0);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
