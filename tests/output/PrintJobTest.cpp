// The print job against the simulated machine, in-process; the test answers the tray prompts.
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include <deque>

#include "JobTiff.h"
#include "SimulatedMachine.h"
#include "app/AppState.h"
#include "output/PrintPrompts.h"
#include "output/ThermalPrint.h"

namespace {

using Names = std::vector<std::string>;

struct Answer {
    bool ok = true;
    int ink = 0;  // label prompt: 0 black, red, blue or green; 1 purple
};

// What a prompt was shown with, and the machine as it stood then.
struct Prompt {
    std::string kind;  // "die" or "label"
    QString model;
    int usb = -1;
    uint8_t tray = 0;
    DWORD slept = 0;
};

class PrintJobTest : public SimulatedMachineTest {
protected:
    void SetUp() override
    {
        SimulatedMachineTest::SetUp();
        savedPurple = PurpleInk;
        job = folder.File(QStringLiteral("Thermal.tmp"));
        folder.WriteFile(QStringLiteral("Thermal.tmp"), JobTiff(kBlack));
        folder.WriteFile(QStringLiteral("Thermal.tmp2"), JobTiff(kPurple));
        dialogs.answer = [this](QDialog& dialog) { return AnswerPrompt(dialog); };
    }
    void TearDown() override
    {
        PurpleInk = savedPurple;
        SimulatedMachineTest::TearDown();
    }

    int AnswerPrompt(QDialog& dialog)
    {
        Prompt seen;
        if (auto* die = dynamic_cast<CStartPrintImpressionDie*>(&dialog)) {
            seen.kind = "die";
            seen.model = die->m_strModel;
            seen.usb = die->m_bUsb;
        } else if (auto* label = dynamic_cast<CStartPrintLabel*>(&dialog)) {
            seen.kind = "label";
            seen.model = label->m_strModel;
        }
        seen.tray = machine.State().tray;
        seen.slept = clock.slept;
        prompts.push_back(seen);

        Answer answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        if (atPrompt)
            atPrompt();
        if (auto* label = dynamic_cast<CStartPrintLabel*>(&dialog))
            (answer.ink == 1 ? label->m_radioInkPurple : label->m_radioInkOther)->click();
        auto* prompt = dynamic_cast<CStartPrintPrompt*>(&dialog);
        if (!prompt)
            return IDCANCEL;
        return EndsWith(dialog, [&] { (answer.ok ? prompt->m_btnOK : prompt->m_btnCancel)->click(); });
    }

    // The last raster holds the rows of spec's file, each centred in a line of 1344 bytes.
    void ExpectRasterOf(const JobTiffSpec& spec, const char* what)
    {
        std::vector<heatsim::Raster> rasters = machine.Rasters();
        ASSERT_FALSE(rasters.empty()) << what;
        const heatsim::Raster& raster = rasters.back();
        ASSERT_EQ(raster.payloadLength, uint32_t(spec.height * 1344)) << what;
        const int offset = (1344 - spec.width) / 2;
        for (int y = 0; y < spec.height; ++y)
            for (int x = 0; x < 1344; ++x) {
                const uint8_t expected = x >= offset && x < offset + spec.width ? JobPixel(x - offset, y) : 0;
                ASSERT_EQ(raster.bytes[size_t(y) * 1344 + x], expected) << what << ": row " << y << ", byte " << x;
            }
    }

    // A fresh machine: ready, the tray where asked, the adapter fitted, counter 41.
    void MachineWith(uint8_t adapter, bool trayIn)
    {
        machine.SetBehaviour(heatsim::Behaviour());
        machine.ChangeState([&](heatsim::MachineState& s) {
            s.status = heatsim::STATUS_READY;
            s.mediaAdapter = adapter;
            s.tray = trayIn ? heatsim::TRAY_IN : heatsim::TRAY_OUT;
            s.counter = 41;
            s.trayInMoves = s.trayOutMoves = 0;
        });
        machine.ClearLog();
        prompts.clear();
        messages.shown.clear();
        clock.slept = 0;
    }

    void ExpectLinkClosed(const CThermalPrint& printer, const char* what)
    {
        EXPECT_EQ(printer.m_hLink, nullptr) << what;
        heatsim::MachineState s = machine.State();
        EXPECT_EQ(s.linksClosed, s.linksOpened) << what;
    }

    static constexpr JobTiffSpec kBlack{1000, 5};
    static constexpr JobTiffSpec kPurple{700, 3};

    QString job;
    std::vector<Prompt> prompts;
    std::deque<Answer> answers;
    std::function<void()> atPrompt;
    int savedPurple = 0;
};

TEST_F(PrintJobTest, DieAndLabelJobsEndToEnd)
{
    struct Case {
        const char* what;
        BOOL label;
        const char* model;
        uint8_t adapter;
        bool network;
        bool trayIn;
        int ink;
        JobTiffSpec sent;
        const char* sentFile;
    } cases[] = {
        {"die over USB, tray in", FALSE, "M60", 1, false, true, 0, kBlack, "Thermal.tmp"},
        {"die over the network, tray already out", FALSE, "M82", 10, true, false, 0, kBlack, "Thermal.tmp"},
        {"label in black", TRUE, "M60", 19, false, true, 0, kBlack, "Thermal.tmp"},
        {"label in purple", TRUE, "M77", 20, false, false, 1, kPurple, "Thermal.tmp2"},
    };
    for (const Case& c : cases) {
        NetworkSettings = CNetworkSettings();
        BeUsbMachine(true);
        if (c.network)
            BeNetworkMachine();
        MachineWith(c.adapter, c.trayIn);
        answers = {Answer{true, c.ink}};
        PurpleInk = 7;

        CThermalPrint printer;
        EXPECT_TRUE(printer.Print(job, QString::fromLatin1(c.model), c.label)) << c.what;

        Names expected = {"tray in", "counter?", "counter=", "raster", "end"};
        if (c.trayIn)
            expected.insert(expected.begin(), "tray out");
        EXPECT_EQ(Commands(), expected) << c.what;
        ASSERT_EQ(prompts.size(), 1u) << c.what;
        EXPECT_EQ(prompts[0].kind, c.label ? "label" : "die") << c.what;
        EXPECT_EQ(prompts[0].model, QString::fromLatin1(c.model)) << c.what;
        EXPECT_EQ(prompts[0].tray, heatsim::TRAY_OUT) << c.what;
        if (!c.label) {
            EXPECT_EQ(prompts[0].usb, c.network ? 0 : 1) << c.what;
        }
        EXPECT_EQ(PurpleInk, c.label ? c.ink : 7) << c.what;
        EXPECT_EQ(printer.m_strJobPath, folder.File(QString::fromLatin1(c.sentFile))) << c.what;
        ExpectRasterOf(c.sent, c.what);
        EXPECT_EQ(machine.State().counter, 42) << c.what;
        EXPECT_EQ(machine.State().tray, heatsim::TRAY_IN) << c.what;
        ExpectLinkClosed(printer, c.what);
        EXPECT_TRUE(messages.shown.empty()) << c.what;
    }
}

TEST_F(PrintJobTest, MachineThatIsNotReady)
{
    struct Case {
        const char* what;
        WORD status;
        int readyAfterReads;
        BOOL printed;
        int statusReads;  // in the whole job
        int resets;
        DWORD slept;  // before the prompt, or in all when there is none
        QStringList shown;
    } cases[] = {
        // After the reset two more reads report 0x1000 and the third is ready; then one tray read.
        {"reset, ready at the third read", STATUS_RESET_REQUIRED, 2, TRUE, 1 + 3 + 1, 1, 2000, {}},
        {"cover open", 0x8100, 0, FALSE, 1, 0, 0, {QStringLiteral("Cover is open.(8100)")}},
        {"busy", 0x0001, 0, FALSE, 1, 0, 0, {QStringLiteral("Printer is busy.(0001)")}},
        // Last: the simulated machine stays in its reset from now on.
        {"reset, never ready", STATUS_RESET_REQUIRED, -1, FALSE, 1 + 10, 1, 9000, {QStringLiteral("Time out.")}},
    };
    for (const Case& c : cases) {
        MachineWith(1, false);
        machine.ChangeState([&](heatsim::MachineState& s) {
            s.status = c.status;
            s.resets = 0;
        });
        machine.Configure([&](heatsim::Behaviour& b) { b.resetReadyAfterReads = c.readyAfterReads; });

        CThermalPrint printer;
        EXPECT_EQ(printer.Print(job, QStringLiteral("M60"), FALSE), c.printed) << c.what;
        EXPECT_EQ(Received(heatsim::CMD_GET_STATUS), c.statusReads) << c.what;
        EXPECT_EQ(machine.State().resets, c.resets) << c.what;
        EXPECT_EQ(messages.Texts(), c.shown) << c.what;
        ExpectLinkClosed(printer, c.what);
        if (c.printed) {
            ASSERT_EQ(prompts.size(), 1u) << c.what;
            EXPECT_EQ(prompts[0].slept, c.slept) << c.what;  // reads a second apart
        } else {
            EXPECT_TRUE(prompts.empty()) << c.what;
            EXPECT_EQ(clock.slept, c.slept) << c.what;
            EXPECT_EQ(Commands(), c.resets ? Names{"reset"} : Names{}) << c.what;
        }
    }
}

TEST_F(PrintJobTest, CancelClosesTheLinkAndSendsNothingMore)
{
    for (BOOL label : {FALSE, TRUE}) {
        MachineWith(label ? 19 : 1, true);
        answers = {Answer{false, 1}};
        CThermalPrint printer;
        EXPECT_FALSE(printer.Print(job, QStringLiteral("M60"), label));
        EXPECT_EQ(prompts.size(), 1u);
        EXPECT_EQ(Commands(), Names{"tray out"});
        EXPECT_TRUE(machine.Rasters().empty());
        EXPECT_EQ(machine.State().counter, 41);
        ExpectLinkClosed(printer, label ? "label" : "die");
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(PrintJobTest, WrongAdapterOrNoMediumShowsThePromptAgain)
{
    const QString wrong = QStringLiteral("Wrong Media-adapter."), none = QStringLiteral("Media not present.");
    struct Case {
        const char* what;
        BOOL label;
        int wrongAdapterPrompts;
        int noMediumPrompts;
        std::deque<Answer> answers;
        QStringList shown;
        JobTiffSpec sent;
    } cases[] = {
        {"wrong adapter once", FALSE, 1, 0, {}, {wrong}, kBlack},
        {"no medium twice", FALSE, 0, 2, {}, {none, none}, kBlack},
        {"purple chosen twice", TRUE, 1, 0, {Answer{true, 1}, Answer{true, 1}}, {wrong}, kPurple},
        {"purple, then black", TRUE, 1, 0, {Answer{true, 1}, Answer{true, 0}}, {wrong}, kBlack},
    };
    for (const Case& c : cases) {
        MachineWith(c.label ? 19 : 1, false);
        machine.Configure([&](heatsim::Behaviour& b) {
            b.wrongAdapterPrompts = c.wrongAdapterPrompts;
            b.wrongMediaAdapter = 5;
            b.noMediumPrompts = c.noMediumPrompts;
        });
        answers = c.answers;

        CThermalPrint printer;
        EXPECT_TRUE(printer.Print(job, QStringLiteral("M60"), c.label)) << c.what;
        EXPECT_EQ(messages.Texts(), c.shown) << c.what;
        const size_t repeats = size_t(c.shown.size());
        ASSERT_EQ(prompts.size(), repeats + 1) << c.what;
        for (const Prompt& p : prompts)
            EXPECT_EQ(p.tray, heatsim::TRAY_OUT) << c.what;
        Names expected;
        for (size_t i = 0; i < repeats; ++i)
            expected.insert(expected.end(), {"tray in", "tray out"});
        expected.insert(expected.end(), {"tray in", "counter?", "counter=", "raster", "end"});
        EXPECT_EQ(Commands(), expected) << c.what;
        ExpectRasterOf(c.sent, c.what);
        EXPECT_EQ(printer.m_strJobPath, c.sent.width == kPurple.width ? job + u'2' : job) << c.what;
    }
}

TEST_F(PrintJobTest, Counter)
{
    // 0xFFFF goes back as 0.
    MachineWith(1, false);
    machine.ChangeState([](heatsim::MachineState& s) { s.counter = 0xFFFF; });
    EXPECT_TRUE(CThermalPrint().Print(job, QStringLiteral("M60"), FALSE));
    EXPECT_EQ(machine.State().counter, 0);

    // The first reply comes too late: it is queued when the second request has gone out, and the
    // second read takes it. The counter advances once.
    MachineWith(1, false);
    int requests = 0;
    machine.OnFrame([&](const heatsim::LoggedFrame& f) {
        if (!f.toMachine || f.code != heatsim::CMD_GET_COUNTER)
            return;
        if (++requests == 1) {
            machine.Configure([](heatsim::Behaviour& b) { b.noReplies = true; });
        } else if (requests == 2) {
            machine.SendRaw(heatsim::Simulator::Frame(heatsim::CMD_GET_COUNTER, 1, 0, {0x00, 0x04, 0x00, 41}));
            machine.Configure([](heatsim::Behaviour& b) { b.noReplies = false; });
        }
    });
    {
        CThermalPrint printer;
        EXPECT_TRUE(printer.Print(job, QStringLiteral("M60"), FALSE));
        EXPECT_EQ(Commands(), (Names{"tray in", "counter?", "counter?", "counter=", "raster", "end"}));
        EXPECT_EQ(machine.State().counter, 42);
        ExpectLinkClosed(printer, "late counter");
    }
    machine.OnFrame({});

    // A reply of the wrong length stays at the head of the queue: the second read meets it again,
    // and the job goes on without counting.
    MachineWith(1, false);
    machine.Configure([](heatsim::Behaviour& b) { b.replyLength[heatsim::CMD_GET_COUNTER] = 6; });
    EXPECT_TRUE(CThermalPrint().Print(job, QStringLiteral("M60"), FALSE));
    EXPECT_EQ(Commands(), (Names{"tray in", "counter?", "counter?", "raster", "end"}));
    EXPECT_EQ(machine.State().counter, 41);
    EXPECT_TRUE(messages.shown.empty());

    // A refused write is not examined: the die is still made.
    MachineWith(1, false);
    machine.Configure([](heatsim::Behaviour& b) { b.ackStatus[heatsim::CMD_SET_COUNTER] = 1; });
    EXPECT_TRUE(CThermalPrint().Print(job, QStringLiteral("M60"), FALSE));
    EXPECT_EQ(Commands(), (Names{"tray in", "counter?", "counter=", "raster", "end"}));
    EXPECT_EQ(machine.Rasters().size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PrintJobTest, PrinterNotFound)
{
    NoMachine();
    CThermalPrint printer;
    EXPECT_FALSE(printer.Print(job, QStringLiteral("M60"), FALSE));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Printer not found.")});
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(machine.State().linksOpened, 0);
}

// A job that an exchange or its file ends after the link opened says that nothing was made, and
// why; the counter has advanced when the failure came after it.
TEST_F(PrintJobTest, JobThatStopsAfterTheLinkOpenedSaysWhy)
{
    const QString lost = QStringLiteral("The link to the machine was lost."),
                  late = QStringLiteral("The machine did not answer in time."),
                  refused = QStringLiteral("The machine refused a command."),
                  unread = QStringLiteral("The machine's reply could not be read."),
                  noJob = folder.File("Thermal.tmp") + QStringLiteral(" could not be read.");
    struct Case {
        const char* what;
        std::function<void(heatsim::Behaviour&)> misbehave;
        bool fromTheStart;  // else from the prompt on
        bool removeJob;
        BOOL label;
        const char* lastSent;  // "" for none
        QString reason;
        int counter;
    } cases[] = {
        {"reset after the open reply", [](heatsim::Behaviour& b) { b.resetAfterOpenReply = true; }, true, false, FALSE,
         "", lost, 41},
        {"oversized status reply", [](heatsim::Behaviour& b) { b.oversizedReplyFor = {heatsim::CMD_GET_STATUS}; }, true,
         false, FALSE, "", lost, 41},
        {"tray in refused", [](heatsim::Behaviour& b) { b.ackStatus[heatsim::CMD_MOVE_TRAY] = 1; }, false, false, FALSE,
         "tray in", refused, 41},
        {"status lost while the tray goes in", [](heatsim::Behaviour& b) { b.replyLength[heatsim::CMD_GET_STATUS] = 3; },
         false, false, FALSE, "tray in", unread, 41},
        {"counter request refused", [](heatsim::Behaviour& b) { b.ackStatus[heatsim::CMD_GET_COUNTER] = 1; }, false,
         false, FALSE, "counter?", refused, 41},
        {"job file gone", [](heatsim::Behaviour&) {}, false, true, FALSE, "counter=", noJob, 42},
        {"raster refused", [](heatsim::Behaviour& b) { b.ackStatus[heatsim::CMD_PRINT_DATA] = 1; }, false, false, FALSE,
         "raster", refused, 42},
        {"link dropped on the raster", [](heatsim::Behaviour& b) { b.closeOnPrintData = true; }, false, false, FALSE,
         "raster", lost, 42},
        {"label's link dropped on the raster", [](heatsim::Behaviour& b) { b.closeOnPrintData = true; }, false, false,
         TRUE, "raster", lost, 42},
        {"end refused", [](heatsim::Behaviour& b) { b.ackStatus[heatsim::CMD_PRINT_END] = 1; }, false, false, FALSE, "end",
         refused, 42},
        // The machine takes no more bytes and never acknowledges the raster.
        {"raster never read", [](heatsim::Behaviour& b) { b.stopReadingOnPrintData = true; }, false, false, FALSE,
         "raster", late, 42},
    };
    for (const Case& c : cases) {
        MachineWith(c.label ? 19 : 1, false);
        folder.WriteFile(QStringLiteral("Thermal.tmp"), JobTiff(kBlack));
        if (c.fromTheStart)
            machine.Configure(c.misbehave);
        atPrompt = [&] {
            machine.Configure(c.misbehave);
            if (c.removeJob)
                QFile::remove(job);
        };
        CThermalPrint printer;
        EXPECT_FALSE(printer.Print(job, QStringLiteral("M60"), c.label)) << c.what;
        const Names sent = Commands();
        EXPECT_EQ(sent.empty() ? "" : sent.back(), c.lastSent) << c.what;
        EXPECT_EQ(prompts.size(), c.fromTheStart ? 0u : 1u) << c.what;
        EXPECT_EQ(printer.m_hLink, nullptr) << c.what;
        const QString made = c.label ? QStringLiteral("The label was not made.") : QStringLiteral("The die was not made.");
        EXPECT_EQ(messages.Texts(), QStringList {made + u'\n' + c.reason}) << c.what;
        EXPECT_EQ(machine.State().counter, c.counter) << c.what;
    }
}

}  // namespace
