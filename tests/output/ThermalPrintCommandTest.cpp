// The Thermal Print command against the simulated machine, in-process; the test answers the
// print-mode dialog and the tray prompts.
#include <QCryptographicHash>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include "RasterFixtures.h"
#include "SimulatedMachine.h"
#include "output/Convert.h"
#include "output/MachineCommands.h"
#include "output/PrintPrompts.h"
#include "output/ThermalPrintCommand.h"

namespace {

using Names = std::vector<std::string>;
using Block1 = std::array<uint16_t, 31>;
using Block2 = std::array<uint16_t, 30>;
using Block3 = std::array<uint8_t, 30>;

// Blocks that keep every rule of both editions: block 1 on base 100, block 2 on c = 300 and
// s = 50 + 210.
Block1 GoodBlock1()
{
    Block1 b {};
    b[0] = 7;
    b[2] = 100;
    b[9] = 9;
    b[23] = 23;
    const std::pair<int, int> rules[] = {{1, 39}, {10, 39}, {16, 39}, {17, 39}, {3, 73}, {4, -30}, {5, 145},
                                         {6, 174}, {7, 1090}, {8, 97}, {11, 49}, {14, 49}, {12, 219}, {13, 59},
                                         {15, 59}, {18, 99}, {19, 639}, {20, -1}, {21, 60}, {24, 60}, {22, 160},
                                         {25, 30}, {26, -1}, {27, -1}, {28, -1}, {29, -1}, {30, -1}};
    for (auto [word, offset] : rules)
        b[std::size_t(word)] = uint16_t(100 + offset);
    return b;
}

Block2 GoodBlock2()
{
    Block2 b {};
    b[0] = 50;
    b[1] = 260;
    b[5] = 300;
    b[8] = 8;
    b[22] = 22;
    for (int w : {2, 3, 4, 7, 9, 10, 11, 12, 13, 15, 17, 20, 21, 23, 25, 26, 27})
        b[std::size_t(w)] = 300;
    for (int w : {6, 14, 16, 18, 19, 24})
        b[std::size_t(w)] = 260;
    b[28] = b[29] = 30;
    return b;
}

Block3 GoodBlock3()
{
    Block3 b {};
    b[8] = b[18] = b[19] = 1;
    return b;
}

class ThermalPrintCommandTest : public SimulatedMachineTest {
protected:
    void SetUp() override
    {
        SimulatedMachineTest::SetUp();
        savedPurple = PurpleInk;
        EditionScope::Use(kEditionStandard);
        machine.ChangeState([](heatsim::MachineState& s) {
            s.parameterBlock1 = GoodBlock1();
            s.parameterBlock2 = GoodBlock2();
            s.parameterBlock3 = GoodBlock3();
            s.mediaAdapter = 1;
        });
        dialogs.answer = [this](QDialog& dialog) { return Answer(dialog); };
        previousHook = SetTutorialHook([this] { ++tutorials; });
    }
    void TearDown() override
    {
        SetTutorialHook(previousHook);
        PurpleInk = savedPurple;
        EditionScope::Use(kEditionStandard);
        SimulatedMachineTest::TearDown();
    }

    int Answer(QDialog& dialog)
    {
        if (auto* mode = dynamic_cast<CSelectPrintModeDlg*>(&dialog)) {
            modeDialogs.push_back(mode->m_btnLabel->isEnabled() ? 0 : 1);
            if (atModeDialog)
                atModeDialog();
            QPushButton* button = modeAnswer == PRINT_MODE_STAMP   ? mode->m_btnStamp
                                  : modeAnswer == PRINT_MODE_LABEL ? mode->m_btnLabel
                                                                   : mode->m_btnCancel;
            const int code = EndsWith(dialog, [&] { button->click(); });
            return code == -1 ? IDCANCEL : code;
        }
        auto* prompt = dynamic_cast<CStartPrintPrompt*>(&dialog);
        if (!prompt)
            return IDCANCEL;
        trayPrompts.push_back(prompt->m_strModel);
        filesAtPrompt = WorkFiles();
        if (auto* label = dynamic_cast<CStartPrintLabel*>(&dialog))
            (ink == 1 ? label->m_radioInkPurple : label->m_radioInkOther)->click();
        return EndsWith(dialog, [&] { (trayOk ? prompt->m_btnOK : prompt->m_btnCancel)->click(); });
    }

    // The work files that exist, of Thermal.tmp, Thermal2.tmp, Thermal.tmp2 and Thermal2.tmp2.
    QStringList WorkFiles() const
    {
        QStringList present;
        for (const char* name : {"Thermal.tmp", "Thermal2.tmp", "Thermal.tmp2", "Thermal2.tmp2"})
            if (QFile::exists(folder.File(QString::fromLatin1(name))))
                present << QString::fromLatin1(name);
        return present;
    }

    void Run(CGlyphoryDoc& doc)
    {
        machine.ClearLog();
        modeDialogs.clear();
        trayPrompts.clear();
        filesAtPrompt.clear();
        messages.shown.clear();
        clock.slept = 0;
        command.OnThermalPrint(doc);
    }

    // The graded, merged job of doc as the command makes it, built apart in files of the test.
    GreyFile ExpectedJob(CGlyphoryDoc& doc, bool label, bool purple)
    {
        const QString a = folder.File("expect1.tmp"), b = folder.File("expect2.tmp");
        CConvert convert;
        convert.m_nMode = label ? 1 : 0;
        PurpleInk = purple ? 1 : 0;
        CTiff tiff;
        if (label) {
            EXPECT_TRUE(doc.RenderLabelTiff(a, 600, 0) && doc.RenderLabelTiff(b, 600, 1));
            EXPECT_TRUE(convert.Convert(a, FALSE, FALSE) && convert.Convert(b, TRUE, FALSE));
            EXPECT_TRUE(tiff.MergeTiffXor(a, b));
        } else {
            EXPECT_TRUE(doc.RenderDieTiff(a, 600, 0) && doc.RenderDieTiff(b, 600, 1));
            EXPECT_TRUE(convert.Convert(a, FALSE, FALSE) && convert.Convert(b, TRUE, FALSE));
            EXPECT_TRUE(tiff.MergeTiffAnd(a, b));
        }
        GreyFile f = ReadGrey(a);
        QFile::remove(a);
        QFile::remove(b);
        return f;
    }

    // The one raster the machine received holds the rows of f, each centred in 1344 bytes.
    void ExpectSent(const GreyFile& f, const char* what)
    {
        std::vector<heatsim::Raster> rasters = machine.Rasters();
        ASSERT_EQ(rasters.size(), 1u) << what;
        ASSERT_GT(f.width, 0) << what;
        ASSERT_EQ(rasters[0].payloadLength, uint32_t(f.height * 1344)) << what;
        const int offset = (1344 - f.width) / 2;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < 1344; ++x) {
                const uint8_t expected = x >= offset && x < offset + f.width ? f.At(x - offset, y) : 0;
                ASSERT_EQ(rasters[0].bytes[std::size_t(y) * 1344 + std::size_t(x)], expected)
                    << what << ": row " << y << ", byte " << x;
            }
    }

    int ParameterWrites() const
    {
        return Received(heatsim::CMD_SET_PARAM_BLOCK1) + Received(heatsim::CMD_SET_PARAM_TABLE);
    }

    static std::unique_ptr<CGlyphoryDoc> M60Face()
    {
        auto doc = FaceDocument("M60", 4000, 1100);
        AddPicture(*doc->m_pStamper, Block(200, 40), 400, 300);
        AddPicture(*doc->m_pStamper, Block(300, 1), 400, 1000);
        AddGreyPicture(*doc->m_pStamper, RECT {2500, 200, 3500, 900}, 100);
        return doc;
    }

    CThermalPrintCommand command;
    int modeAnswer = PRINT_MODE_STAMP;
    std::function<void()> atModeDialog;  // after the parameter check, before the render
    bool trayOk = true;
    int ink = 0;
    std::vector<int> modeDialogs;  // each one's Label button disabled
    QStringList trayPrompts;       // each one's model
    QStringList filesAtPrompt;
    int tutorials = 0;
    TutorialHook previousHook;
    int savedPurple = 0;
};

TEST_F(ThermalPrintCommandTest, DieAndLabelJobsSendTheGradedMergedPasses)
{
    auto doc = M60Face();
    struct Case {
        const char* what;
        int mode;
        int ink;
        uint8_t adapter;
    } cases[] = {
        {"die", PRINT_MODE_STAMP, 0, 1},
        {"label, black", PRINT_MODE_LABEL, 0, 19},
        {"label, purple", PRINT_MODE_LABEL, 1, 19},
    };
    for (const Case& c : cases) {
        const bool label = c.mode == PRINT_MODE_LABEL;
        const GreyFile expected = ExpectedJob(*doc, label, c.ink == 1);
        machine.ChangeState([&](heatsim::MachineState& s) { s.mediaAdapter = c.adapter; });
        modeAnswer = c.mode;
        ink = c.ink;
        Run(*doc);
        EXPECT_EQ(modeDialogs, std::vector<int> {0}) << c.what;
        EXPECT_EQ(trayPrompts, QStringList {QStringLiteral("M60")}) << c.what;
        ExpectSent(expected, c.what);
        EXPECT_EQ(machine.State().printEnds, 1 + int(&c - cases)) << c.what;
        EXPECT_EQ(ParameterWrites(), 0) << c.what;
        EXPECT_EQ(machine.State().saves, 0) << c.what;
        EXPECT_EQ(DieModelCode, QStringLiteral("M60")) << c.what;
        // At the prompt the merged job files are there, the second passes already gone.
        const QStringList merged = label ? QStringList {QStringLiteral("Thermal.tmp"), QStringLiteral("Thermal.tmp2")}
                                         : QStringList {QStringLiteral("Thermal.tmp")};
        EXPECT_EQ(filesAtPrompt, merged) << c.what;
        EXPECT_TRUE(WorkFiles().isEmpty()) << c.what;
        EXPECT_TRUE(messages.shown.empty()) << c.what;
    }
}

TEST_F(ThermalPrintCommandTest, FixedFacesReachTheMachineAsFixedRasters)
{
    // Faces of shapes and pictures only, so that no font enters them: what the machine receives
    // is held to fixed digests, and a change anywhere on the road (drawing, thickening, grading,
    // merging, sending) shows, not only one in how the steps are joined.
    auto face = [](const char* model, int w, int h) {
        auto doc = FaceDocument(model, w, h);
        CStamper& f = *doc->m_pStamper;
        f.m_nBorder = f.IsRoundModel() ? 1 : 2;
        f.m_dBorderLine = 0.3;
        f.m_dBorderWidth = w / 100.0 - 1;
        f.m_dBorderHeight = h / 100.0 - 1;
        f.m_dBorderRadiusX = f.m_dBorderRadiusY = 1.5;
        AddItem(f, kItemLine, RECT {w / 10, h / 5, w - w / 10, h / 4}, false)->m_dThickness = 0.1;
        CItem* block = AddItem(f, kItemRectangle, RECT {w / 5, h / 3, w / 2, h - h / 5}, false);
        block->m_dThickness = 0.2;
        block->m_bFill = 1;
        CItem* cut = AddItem(f, kItemEllipse, RECT {w / 4, h * 2 / 5, w * 2 / 5, h * 3 / 4}, false);
        cut->m_nMode = 1;  // reversed: cut out of the block in pass 1
        cut->m_bFill = 1;
        AddPicture(f, Block(40, 12), w * 6 / 1000, h * 6 / 1000);
        AddGreyPicture(f, RECT {w * 2 / 5, h / 3, w * 9 / 10, h * 4 / 5}, 90, 6, 5);  // over the block's end
        return doc;
    };
    struct Case {
        const char* what;
        const char* model;
        int w, h, mode, ink;
        const char* digest;
    } cases[] = {
        {"M60 die", "M60", 4000, 1100, PRINT_MODE_STAMP, 0, "063c82fef49a6986"},
        {"M60 label", "M60", 4000, 1100, PRINT_MODE_LABEL, 0, "7a149e720fd5fead"},
        {"M60 purple label", "M60", 4000, 1100, PRINT_MODE_LABEL, 1, "67243661b9677c42"},
        {"M82 die", "M82", 1400, 1400, PRINT_MODE_STAMP, 0, "dd06e7d6c3df837e"},
    };
    PrintQNumScope plain(0);  // no model code: it is text
    for (const Case& c : cases) {
        auto doc = face(c.model, c.w, c.h);
        const bool label = c.mode == PRINT_MODE_LABEL;
        machine.ChangeState([&](heatsim::MachineState& s) {
            s.mediaAdapter = uint8_t(RequiredMediaAdapter(QString::fromLatin1(c.model), label));
            s.tray = heatsim::TRAY_OUT;
        });
        modeAnswer = c.mode;
        ink = c.ink;
        Run(*doc);
        const std::vector<heatsim::Raster> rasters = machine.Rasters();
        ASSERT_EQ(rasters.size(), 1u) << c.what;
        const QByteArray bytes(reinterpret_cast<const char*>(rasters[0].bytes.data()), qsizetype(rasters[0].bytes.size()));
        const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
        EXPECT_EQ(digest.toStdString(), std::string(c.digest))
            << c.what << ", " << rasters[0].lines << " lines";
    }
}

TEST_F(ThermalPrintCommandTest, DotCheckDocumentPrintsTheStripAsALabel)
{
    CGlyphoryDoc doc;
    doc.InitDotCheckFace();
    ASSERT_EQ(doc.GetTitle(), QStringLiteral("DotCheck"));
    machine.ChangeState([](heatsim::MachineState& s) {
        s.mediaAdapter = 19;
        s.parameterBlock1 = Block1 {};  // would be repaired on the normal road
    });
    // What the print sends: the strip graded as a dot-check label.
    const QString expect = folder.File("expect.tmp");
    ASSERT_TRUE(doc.RenderDotCheckTiff(expect));
    CConvert convert;
    convert.m_nMode = 1;
    ASSERT_TRUE(convert.Convert(expect, FALSE, TRUE));
    const GreyFile strip = ReadGrey(expect);
    EXPECT_EQ(strip.height, 568);

    Run(doc);
    EXPECT_TRUE(modeDialogs.empty());
    EXPECT_EQ(trayPrompts, QStringList {QStringLiteral("DotCheck")});
    EXPECT_EQ(Received(heatsim::CMD_GET_PARAM_BLOCK1) + Received(heatsim::CMD_GET_PARAM_TABLE), 0);
    ExpectSent(strip, "dot check");
    EXPECT_TRUE(WorkFiles().isEmpty());

    // Purple: nothing was made for it, not even from a file an interrupted job left; the job says
    // that no label was made.
    folder.WriteFile("Thermal.tmp2", folder.ReadFile("expect.tmp"));
    machine.ClearLog();
    ink = 1;
    Run(doc);
    EXPECT_EQ(trayPrompts.size(), 1);
    EXPECT_EQ(Received(heatsim::CMD_PRINT_DATA), 0);
    EXPECT_EQ(messages.Texts(), QStringList {QStringLiteral("The label was not made.\n") + folder.File("Thermal.tmp2") +
                                             QStringLiteral(" could not be read.")});
    EXPECT_TRUE(WorkFiles().isEmpty());
}

TEST_F(ThermalPrintCommandTest, ShiftAndCtrlOnlyResetTheMachine)
{
    FakeKeys keys;
    keys.shift = keys.control = true;
    auto doc = M60Face();
    Run(*doc);
    EXPECT_EQ(Commands(), Names {"reset"});
    EXPECT_EQ(dialogs.shown, 0);
    EXPECT_TRUE(WorkFiles().isEmpty());
    // Shift alone, and Ctrl alone as in every Ctrl+T, are an ordinary job.
    for (bool control : {false, true}) {
        keys.shift = !control;
        keys.control = control;
        Run(*doc);
        EXPECT_EQ(machine.State().resets, 1) << "Ctrl " << control;
        EXPECT_EQ(modeDialogs.size(), 1u) << "Ctrl " << control;
        EXPECT_EQ(Received(heatsim::CMD_PRINT_END), 1) << "Ctrl " << control;
    }
}

TEST_F(ThermalPrintCommandTest, DeviatingBlocksAreRepairedAndCommittedOnce)
{
    auto doc = M60Face();
    modeAnswer = IDCANCEL;
    struct Case {
        const char* what;
        int edition;
        std::function<void(heatsim::MachineState&)> spoil;
        int writes;
        std::function<void(const heatsim::MachineState&)> check;
    } cases[] = {
        {"all compliant", kEditionStandard, [](heatsim::MachineState&) {}, 0, nullptr},
        {"block 1 word 7 one short", kEditionStandard, [](heatsim::MachineState& s) { s.parameterBlock1[7] = 1189; },
         1, [](const heatsim::MachineState& s) { EXPECT_EQ(s.parameterBlock1, GoodBlock1()); }},
        {"block 1 rows of another base", kEditionStandard,
         [](heatsim::MachineState& s) {
             s.parameterBlock1[2] = 32000;
         },
         1,
         [](const heatsim::MachineState& s) {
             EXPECT_EQ(s.parameterBlock1[7], uint16_t(32000 + 1090));  // truncated to 16 bits
             EXPECT_EQ(s.parameterBlock1[4], 32000 - 30);
             EXPECT_EQ(s.parameterBlock1[0], 7);  // words 0, 9 and 23 are left alone
             EXPECT_EQ(s.parameterBlock1[9], 9);
             EXPECT_EQ(s.parameterBlock1[23], 23);
             EXPECT_EQ(s.parameterBlock1[26], 99);  // standard edition: the PVN rows are left
         }},
        {"block 2 on another word 0", kEditionStandard, [](heatsim::MachineState& s) { s.parameterBlock2[0] = 60; }, 1,
         [](const heatsim::MachineState& s) {
             for (int w : {6, 14, 16, 18, 19, 24})
                 EXPECT_EQ(s.parameterBlock2[std::size_t(w)], 270) << w;
             EXPECT_EQ(s.parameterBlock2[1], 260);
             EXPECT_EQ(s.parameterBlock2[8], 8);
         }},
        {"block 3 entry 0 set", kEditionStandard, [](heatsim::MachineState& s) { s.parameterBlock3[0] = 1; }, 1,
         [](const heatsim::MachineState& s) { EXPECT_EQ(s.parameterBlock3, GoodBlock3()); }},
        {"PVN words in the standard edition", kEditionStandard,
         [](heatsim::MachineState& s) {
             s.parameterBlock1[27] = 5;
             s.parameterBlock2[28] = 5;
         },
         0, nullptr},
        {"PVN words in the PVN edition", kEditionPVN,
         [](heatsim::MachineState& s) {
             s.parameterBlock1[27] = 5;
             s.parameterBlock2[28] = 5;
         },
         2,
         [](const heatsim::MachineState& s) {
             EXPECT_EQ(s.parameterBlock1, GoodBlock1());
             EXPECT_EQ(s.parameterBlock2, GoodBlock2());
         }},
    };
    for (const Case& c : cases) {
        EditionScope::Use(c.edition);
        machine.ChangeState([&](heatsim::MachineState& s) {
            s.parameterBlock1 = GoodBlock1();
            s.parameterBlock2 = GoodBlock2();
            s.parameterBlock3 = GoodBlock3();
            s.saves = 0;
            c.spoil(s);
        });
        Run(*doc);
        const heatsim::MachineState s = machine.State();
        EXPECT_EQ(ParameterWrites(), c.writes) << c.what;
        EXPECT_EQ(s.saves, c.writes ? 1 : 0) << c.what;
        EXPECT_EQ(s.lastOpenFlag, 1) << c.what;
        if (c.check) {
            c.check(s);
            EXPECT_EQ(s.saved.parameterBlock1, s.parameterBlock1) << c.what;
            EXPECT_EQ(s.saved.parameterBlock2, s.parameterBlock2) << c.what;
        }
        // The mode dialog follows the check; its Cancel renders and sends nothing.
        EXPECT_EQ(modeDialogs.size(), 1u) << c.what;
        EXPECT_EQ(Received(heatsim::CMD_MOVE_TRAY) + Received(heatsim::CMD_PRINT_DATA), 0) << c.what;
        EXPECT_TRUE(WorkFiles().isEmpty()) << c.what;
    }
    // A base out of range can never comply: every check writes the block again.
    EditionScope::Use(kEditionStandard);
    machine.ChangeState([](heatsim::MachineState& s) { s.parameterBlock1[2] = 32000; });
    Run(*doc);
    Run(*doc);
    EXPECT_EQ(Received(heatsim::CMD_SET_PARAM_BLOCK1), 1);
    EXPECT_EQ(modeDialogs.size(), 1u);
}

TEST_F(ThermalPrintCommandTest, UnwrittenRepairOrUnreachableMachineEndsTheCommand)
{
    auto doc = M60Face();
    machine.ChangeState([](heatsim::MachineState& s) { s.parameterBlock3[0] = 1; });
    machine.Configure([](heatsim::Behaviour& b) { b.ackStatus[heatsim::CMD_SET_PARAM_TABLE] = 1; });
    Run(*doc);
    EXPECT_TRUE(modeDialogs.empty());
    EXPECT_EQ(machine.State().saves, 0);
    EXPECT_TRUE(messages.shown.empty());

    NoMachine();
    Run(*doc);
    EXPECT_EQ(messages.Texts(), QStringList {QStringLiteral("Printer not found.")});
    EXPECT_EQ(dialogs.shown, 0);
}

TEST_F(ThermalPrintCommandTest, LabelIsDisabledForSomeModels)
{
    modeAnswer = IDCANCEL;
    struct Case {
        int edition;
        const char* model;
        int disabled;
    } cases[] = {
        {kEditionStandard, "M60", 0},  {kEditionStandard, "MV60", 1}, {kEditionStandard, "MV61", 1},
        {kEditionStandard, "MW82", 1}, {kEditionStandard, "MW91", 1}, {kEditionStandard, "2929", 0},
        {kEditionPVN, "2929", 1},      {kEditionPVN, "3939", 1},      {kEditionPVN, "NEMBO1010", 0},
    };
    for (const Case& c : cases) {
        EditionScope::Use(c.edition);
        auto doc = FaceDocument(c.model, 1000, 1000);
        Run(*doc);
        EXPECT_EQ(modeDialogs, std::vector<int> {c.disabled}) << c.model << " in edition " << c.edition;
    }
    // A click on the disabled button does nothing.
    EditionScope::Use(kEditionStandard);
    modeAnswer = PRINT_MODE_LABEL;
    auto doc = FaceDocument("MV61", 900, 900);
    Run(*doc);
    EXPECT_TRUE(trayPrompts.isEmpty());
}

TEST_F(ThermalPrintCommandTest, WorkFilesAreDeletedWhateverTheResult)
{
    struct Case {
        const char* what;
        const char* model;
        bool trayOk;
        uint16_t status;
        int rasters;
    } cases[] = {
        {"printed", "M60", true, heatsim::STATUS_READY, 1},
        {"tray prompt cancelled", "M60", false, heatsim::STATUS_READY, 0},
        {"cover open", "M60", true, heatsim::STATUS_COVER_OPEN, 0},
        {"model in no table", "M77", true, heatsim::STATUS_READY, 0},
    };
    for (const Case& c : cases) {
        auto doc = FaceDocument(c.model, 4000, 1100);
        AddPicture(*doc->m_pStamper, Block(100, 30));
        machine.ChangeState([&](heatsim::MachineState& s) { s.status = c.status; });
        folder.WriteFile("Thermal2.tmp2", "left by an interrupted job");
        trayOk = c.trayOk;
        Run(*doc);
        EXPECT_EQ(int(machine.Rasters().size()), c.rasters) << c.what;
        EXPECT_TRUE(WorkFiles().isEmpty()) << c.what << ": " << WorkFiles().join(u' ').toStdString();
        machine.ChangeState([](heatsim::MachineState& s) {
            s.status = heatsim::STATUS_READY;
            s.tray = heatsim::TRAY_OUT;
        });
        machine.SetBehaviour(heatsim::Behaviour());
        machine.ClearLog();
    }
}

// A work file that cannot be written (here a folder in its place, which even root cannot write
// over) ends the job before the tray prompt, with the file named.
TEST_F(ThermalPrintCommandTest, WorkFileThatCannotBeWrittenIsNamed)
{
    struct Case {
        const char* what;
        bool dotCheck;
        int mode;
        const char* blocked;
        const char* made;
    } cases[] = {
        {"die, first pass", false, PRINT_MODE_STAMP, "Thermal.tmp", "The die was not made."},
        {"die, second pass", false, PRINT_MODE_STAMP, "Thermal2.tmp", "The die was not made."},
        {"label, purple", false, PRINT_MODE_LABEL, "Thermal.tmp2", "The label was not made."},
        {"dot check", true, PRINT_MODE_STAMP, "Thermal.tmp", "The label was not made."},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CGlyphoryDoc> doc = M60Face();
        if (c.dotCheck)
            doc->InitDotCheckFace();
        machine.ChangeState([&](heatsim::MachineState& s) { s.mediaAdapter = c.mode == PRINT_MODE_LABEL ? 19 : 1; });
        const QString blocked = folder.File(QString::fromLatin1(c.blocked));
        ASSERT_TRUE(QDir().mkdir(blocked)) << c.what;
        modeAnswer = c.mode;
        Run(*doc);
        EXPECT_EQ(messages.Texts(),
                  QStringList {QString::fromLatin1(c.made) + u'\n' + blocked + QStringLiteral(" could not be written.")})
            << c.what;
        EXPECT_TRUE(trayPrompts.isEmpty()) << c.what;
        EXPECT_EQ(Received(heatsim::CMD_PRINT_DATA), 0) << c.what;
        ASSERT_TRUE(QDir().rmdir(blocked)) << c.what;
        EXPECT_TRUE(WorkFiles().isEmpty()) << c.what;
    }
}

TEST_F(ThermalPrintCommandTest, M61DieHalvesWordOneAroundThePrint)
{
    // The rule of the adjustment on its own: word 1 = 310 = word 0 + 210 goes half way to word 18.
    Block2 block = GoodBlock2();
    block[0] = 100;
    block[1] = 310;
    block[18] = 200;
    machine.ChangeState([&](heatsim::MachineState& s) { s.parameterBlock2 = block; });
    command.AdjustM61Parameter();
    EXPECT_EQ(machine.State().parameterBlock2[1], 255);
    command.RestoreM61Parameter();
    EXPECT_EQ(machine.State().parameterBlock2[1], 310);
    command.RestoreM61Parameter();  // nothing to restore: no write
    EXPECT_EQ(Received(heatsim::CMD_SET_PARAM_TABLE), 2);
    EXPECT_EQ(machine.State().saves, 0);

    // On the road: word 1 off its rule is restored after the print, 3 s after the end.
    auto m60 = FaceDocument("M60", 4000, 1100);
    auto m61 = FaceDocument("M61", 4800, 1600);
    machine.ChangeState([](heatsim::MachineState& s) {
        s.parameterBlock2 = GoodBlock2();
        s.parameterBlock2[1] = 1;
    });
    Run(*m60);
    const DWORD plain = clock.slept;
    EXPECT_EQ(Received(heatsim::CMD_SET_PARAM_TABLE), 0);
    machine.ChangeState([](heatsim::MachineState& s) {
        s.mediaAdapter = 2;
        s.tray = heatsim::TRAY_OUT;
    });
    Run(*m61);
    EXPECT_EQ(clock.slept, plain + 3000);
    EXPECT_EQ(machine.Rasters().size(), 1u);
    std::vector<std::string> order;
    for (const heatsim::LoggedFrame& f : machine.Log())
        if (f.toMachine && (f.code == heatsim::CMD_SET_PARAM_TABLE || f.code == heatsim::CMD_PRINT_END))
            order.push_back(f.code == heatsim::CMD_PRINT_END ? "end" : "block 2");
    EXPECT_EQ(order, (Names {"end", "block 2"}));
    EXPECT_EQ(machine.State().parameterBlock2[1], 260);
    // A label job of M61 leaves the block alone.
    machine.ChangeState([](heatsim::MachineState& s) {
        s.parameterBlock2[1] = 1;
        s.mediaAdapter = 19;
    });
    modeAnswer = PRINT_MODE_LABEL;
    Run(*m61);
    EXPECT_EQ(Received(heatsim::CMD_SET_PARAM_TABLE), 0);
    EXPECT_EQ(machine.State().parameterBlock2[1], 1);

    // Word 1 on its rule and word 18 apart from it when the job starts (the machine's own
    // values, after the check): word 1 is half way to word 18 while the raster goes and back after.
    machine.ChangeState([](heatsim::MachineState& s) {
        s.parameterBlock2 = GoodBlock2();
        s.mediaAdapter = 2;
        s.tray = heatsim::TRAY_OUT;
    });
    atModeDialog = [&] {
        machine.ChangeState([](heatsim::MachineState& s) {
            s.parameterBlock2[0] = 100;
            s.parameterBlock2[1] = 310;
            s.parameterBlock2[18] = 200;
        });
    };
    modeAnswer = PRINT_MODE_STAMP;
    Run(*m61);
    atModeDialog = {};
    order.clear();
    for (const heatsim::LoggedFrame& f : machine.Log()) {
        if (!f.toMachine)
            continue;
        if (f.code == heatsim::CMD_SET_PARAM_TABLE && f.sub == heatsim::PARAM_TABLE2 && f.bytes.size() >= 16)
            order.push_back("word 1 = " + std::to_string(f.bytes[14] << 8 | f.bytes[15]));
        else if (f.code == heatsim::CMD_PRINT_DATA)
            order.push_back("raster");
        else if (f.code == heatsim::CMD_PRINT_END)
            order.push_back("end");
    }
    EXPECT_EQ(order, (Names {"word 1 = 255", "raster", "end", "word 1 = 310"}));
    EXPECT_EQ(machine.State().parameterBlock2[1], 310);
}

TEST_F(ThermalPrintCommandTest, TutorialFollowsAPrintedDieInLV)
{
    struct Case {
        const char* what;
        int edition;
        int mode;
        bool trayOk;
        int tutorials;
    } cases[] = {
        {"LV die printed", kEditionLV, PRINT_MODE_STAMP, true, 1},
        {"LV die cancelled at the tray", kEditionLV, PRINT_MODE_STAMP, false, 0},
        {"LV label printed", kEditionLV, PRINT_MODE_LABEL, true, 0},
        {"standard die printed", kEditionStandard, PRINT_MODE_STAMP, true, 0},
    };
    for (const Case& c : cases) {
        EditionScope::Use(c.edition);
        auto doc = FaceDocument("M60", 4000, 1100);
        machine.ChangeState([&](heatsim::MachineState& s) {
            s.mediaAdapter = c.mode == PRINT_MODE_LABEL ? 19 : 1;
            s.tray = heatsim::TRAY_OUT;
        });
        modeAnswer = c.mode;
        trayOk = c.trayOk;
        tutorials = 0;
        Run(*doc);
        EXPECT_EQ(tutorials, c.tutorials) << c.what;
    }
}

}  // namespace
