// CThermalPrint against the simulated machine, in-process: over TCP, and as the USB machine.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "JobTiff.h"
#include "app/Settings.h"
#include "output/ThermalPrint.h"
#include "tests/support/TestSupport.h"
#include "tools/heatsim/HeatSim.h"

namespace {

using Bytes = std::vector<BYTE>;

Bytes Hex(const char* text)
{
    Bytes bytes;
    QByteArray digits = QByteArray(text).replace(' ', "").replace('|', "");
    for (int i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(BYTE(digits.mid(i, 2).toUInt(nullptr, 16)));
    return bytes;
}

std::string HexText(const Bytes& bytes)
{
    std::string text;
    char hex[4];
    for (BYTE b : bytes) {
        std::snprintf(hex, sizeof hex, "%02x ", b);
        text += hex;
    }
    return text;
}

class ThermalPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedNetwork = NetworkSettings;
        NetworkSettings = CNetworkSettings();
        ASSERT_TRUE(machine.Start());
        BeUsbMachine(true);
    }
    void TearDown() override
    {
        BeUsbMachine(false);
        NetworkSettings = savedNetwork;
    }

    void BeUsbMachine(bool on)
    {
        if (on)
            setenv("HEATLINK_USB_PEER", machine.UsbPeer().c_str(), 1);
        else
            unsetenv("HEATLINK_USB_PEER");
    }
    // The machine on the network only, at the address and port of IP.ini.
    void BeNetworkMachine()
    {
        BeUsbMachine(false);
        NetworkSettings.IP1 = 127;
        NetworkSettings.IP4 = 1;
        NetworkSettings.PortNo = machine.Port();
    }
    // No machine anywhere: no USB peer, address 0 in the settings.
    void NoMachine() { BeUsbMachine(false); }

    // The program's frames as the machine received them, without the link's own.
    std::vector<Bytes> Received() const
    {
        std::vector<Bytes> frames;
        for (const heatsim::LoggedFrame& f : machine.Log())
            if (f.toMachine && f.code != heatsim::CMD_LINK_OPEN && f.code != heatsim::CMD_LINK_CLOSE &&
                f.code != heatsim::CMD_ACK)
                frames.push_back(f.bytes);
        return frames;
    }
    int Received(WORD code) const { return machine.CountReceived(code); }

    heatsim::Simulator machine;
    RecordingSink messages;
    FakeSleeper clock;
    TempProgramFolder folder;
    CNetworkSettings savedNetwork;
};

const WORD kWords1[31] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                          17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 0xFEDC};
const WORD kWords2[30] = {0x0102, 0x0304, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                          16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 0xA0B0};
const WORD kWords3[30] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x7F};

TEST_F(ThermalPrintTest, EachCommandsBytesAsTheMachineReceivesThem)
{
    NetworkSetting record;
    const BYTE address[4] = {10, 1, 2, 3}, mask[4] = {255, 255, 0, 0}, gateway[4] = {10, 1, 0, 254};
    std::memcpy(record.address, address, 4);
    std::memcpy(record.mask, mask, 4);
    std::memcpy(record.gateway, gateway, 4);
    record.port = 0x1F90;
    machine.ChangeState([](heatsim::MachineState& s) { s.counter = 0x0107; });

    struct Case {
        const char* what;
        std::function<void(CThermalPrint&)> run;
        std::vector<const char*> frames;
    } cases[] = {
        {"reset", [](CThermalPrint& p) { p.SendResetCommand(); }, {"00 00 00 00 00 00 00 00"}},
        {"status", [](CThermalPrint& p) { p.Connect(FALSE); p.GetStatus(); p.Disconnect(); },
         {"00 02 00 00 00 00 00 00", "00 01 00 00 00 00 00 00"}},
        {"tray in", [](CThermalPrint& p) { p.Connect(FALSE); p.SendCommand(CommandHeader(MachineCommand::MoveTrayIn)); p.Disconnect(); },
         {"00 10 01 01 00 00 00 00"}},
        {"tray out", [](CThermalPrint& p) { p.Connect(FALSE); p.SendCommand(CommandHeader(MachineCommand::MoveTrayOut)); p.Disconnect(); },
         {"00 10 01 02 00 00 00 00"}},
        {"print end", [](CThermalPrint& p) { p.Connect(FALSE); p.SendCommand(CommandHeader(MachineCommand::PrintEnd)); p.Disconnect(); },
         {"00 11 00 00 00 00 00 00"}},
        {"read blocks", [](CThermalPrint& p) {
             WORD w[31];
             p.Connect(TRUE); p.GetParameterBlock3(w); p.GetParameterBlock2(w); p.GetParameterBlock1(w); p.Disconnect(); },
         {"00 22 0E 00 00 00 00 00", "00 22 0F 00 00 00 00 00", "00 24 00 00 00 00 00 00"}},
        {"write blocks and save", [](CThermalPrint& p) {
             p.Connect(TRUE); p.SetParameterBlock1(kWords1); p.SetParameterBlock2(kWords2); p.SetParameterBlock3(kWords3);
             p.SaveParameters(); p.Disconnect(); },
         {"00 23 00 00 00 00 00 40 | 00 40 0001 0002 0003 0004 0005 0006 0007 0008 0009 000a 000b 000c 000d 000e 000f 0010"
          " 0011 0012 0013 0014 0015 0016 0017 0018 0019 001a 001b 001c 001d 001e fedc",
          "00 21 0F 00 00 00 00 40 | 00 40 00 00 0102 0304 0003 0004 0005 0006 0007 0008 0009 000a 000b 000c 000d 000e 000f"
          " 0010 0011 0012 0013 0014 0015 0016 0017 0018 0019 001a 001b 001c 001d a0b0",
          "00 21 0E 00 00 00 00 24 | 00 24 00 00 00 00 | 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 01 01"
          " 00 00 00 00 00 00 00 00 00 7f",
          "00 99 00 00 00 00 00 00"}},
        {"head resistance written", [](CThermalPrint& p) { p.SetHeadResistance(0x0123); },
         {"00 A2 00 00 00 00 00 0C | 00 0C 00 00 01 23 00 00 00 00 00 01", "00 99 00 00 00 00 00 00"}},
        {"head resistance measured", [](CThermalPrint& p) { p.GetHeadResistance(); },
         {"00 A3 01 00 00 00 00 00", "00 02 00 00 00 00 00 00", "00 01 00 00 00 00 00 00", "00 02 00 00 00 00 00 00",
          "00 01 00 00 00 00 00 00", "00 A4 00 00 00 00 00 00"}},
        {"network read", [&](CThermalPrint& p) { NetworkSetting r; p.GetNetworkSetting(&r); },
         {"00 A9 01 00 00 00 00 00", "00 A9 02 00 00 00 00 00"}},
        {"network written", [&](CThermalPrint& p) { p.SetNetworkSetting(&record); },
         {"00 A8 01 00 00 00 00 10 | 00 10 00 00 0a 01 02 03 ff ff 00 00 0a 01 00 fe",
          "00 A8 02 00 00 00 00 04 | 00 04 1f 90"}},
        {"counter read", [](CThermalPrint& p) { p.GetCounter(); }, {"00 AB 01 00 00 00 00 00"}},
        {"counter advanced", [](CThermalPrint& p) { p.Connect(FALSE); p.AdvanceCounter(); p.Disconnect(); },
         {"00 AB 01 00 00 00 00 00", "00 AA 01 00 00 00 00 04 | 00 04 01 08"}},
    };
    for (const Case& c : cases) {
        machine.ClearLog();
        CThermalPrint printer;
        c.run(printer);
        std::vector<Bytes> expected;
        for (const char* frame : c.frames)
            expected.push_back(Hex(frame));
        std::vector<Bytes> got = Received();
        ASSERT_EQ(got.size(), expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(HexText(got[i]), HexText(expected[i])) << c.what << ", frame " << i;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ThermalPrintTest, CommandTableMatchesTheMachines)
{
    // The machine's own codes.
    struct Pair {
        MachineCommand command;
        WORD machineCode;
    } pairs[] = {
        {MachineCommand::Reset, heatsim::CMD_RESET},
        {MachineCommand::GetStatus, heatsim::CMD_GET_STATUS},
        {MachineCommand::GetVersion, heatsim::CMD_GET_VERSION},
        {MachineCommand::MoveTrayIn, heatsim::CMD_MOVE_TRAY},
        {MachineCommand::MoveTrayOut, heatsim::CMD_MOVE_TRAY},
        {MachineCommand::PrintEnd, heatsim::CMD_PRINT_END},
        {MachineCommand::PrintData, heatsim::CMD_PRINT_DATA},
        {MachineCommand::GetParamTable2, heatsim::CMD_GET_PARAM_TABLE},
        {MachineCommand::GetParamTable3, heatsim::CMD_GET_PARAM_TABLE},
        {MachineCommand::SetParamTable2, heatsim::CMD_SET_PARAM_TABLE},
        {MachineCommand::SetParamTable3, heatsim::CMD_SET_PARAM_TABLE},
        {MachineCommand::GetParamBlock1, heatsim::CMD_GET_PARAM_BLOCK1},
        {MachineCommand::SetParamBlock1, heatsim::CMD_SET_PARAM_BLOCK1},
        {MachineCommand::SaveSettings, heatsim::CMD_SAVE_SETTINGS},
        {MachineCommand::SetHeadResistance, heatsim::CMD_SET_HEAD_RESISTANCE},
        {MachineCommand::MeasureHeadResistance, heatsim::CMD_MEASURE_HEAD_RESISTANCE},
        {MachineCommand::GetHeadResistance, heatsim::CMD_GET_HEAD_RESISTANCE},
        {MachineCommand::SetNetworkAddress, heatsim::CMD_SET_NETWORK},
        {MachineCommand::SetNetworkPort, heatsim::CMD_SET_NETWORK},
        {MachineCommand::GetNetworkAddress, heatsim::CMD_GET_NETWORK},
        {MachineCommand::GetNetworkPort, heatsim::CMD_GET_NETWORK},
        {MachineCommand::SetCounter, heatsim::CMD_SET_COUNTER},
        {MachineCommand::GetCounter, heatsim::CMD_GET_COUNTER},
    };
    ASSERT_EQ(std::size(pairs), size_t(kMachineCommandCount));
    for (const Pair& p : pairs)
        EXPECT_EQ(GetBe16(CommandHeader(p.command)), p.machineCode) << Command(p.command).name;
    EXPECT_EQ(CommandHeader(MachineCommand::MoveTrayIn)[3], heatsim::TRAY_IN);
    EXPECT_EQ(CommandHeader(MachineCommand::MoveTrayOut)[3], heatsim::TRAY_OUT);
    EXPECT_EQ(CommandHeader(MachineCommand::GetParamTable2)[2], heatsim::PARAM_TABLE2);
    EXPECT_EQ(CommandHeader(MachineCommand::GetParamTable3)[2], heatsim::PARAM_TABLE3);

    // Each row sent as it stands: the machine acknowledges it and answers exactly the rows with a
    // reply, with the reply length of the row (the status reply for firmware 1.01).
    CThermalPrint printer;
    ASSERT_TRUE(printer.Connect(FALSE));
    for (const CommandSpec& row : MachineCommands) {
        const DWORD payload = row.payloadLength == kRasterPayload ? 2 * kRasterLineBytes : row.payloadLength;
        Bytes frame(row.header.begin(), row.header.end());
        frame.resize(8 + payload, 0);
        PutBe32(frame.data() + 4, payload);
        machine.ClearLog();
        ASSERT_EQ(_QX_Send(printer.m_hLink, frame.data(), DWORD(frame.size())), 0) << row.name;
        const DWORD reply = row.replyLength == kStatusReply ? StatusReplyLength(101) : row.replyLength;
        std::vector<DWORD> replies;
        for (const heatsim::LoggedFrame& f : machine.Log())
            if (!f.toMachine && f.code == GetBe16(row.header.data()))
                replies.push_back(f.length);
        EXPECT_EQ(replies, reply ? std::vector<DWORD>{reply} : std::vector<DWORD>()) << row.name;
        if (reply) {
            Bytes buffer(reply);
            WORD code = 0;
            DWORD length = 0;
            EXPECT_EQ(_QX_Receive(printer.m_hLink, buffer.data(), reply, 3000, &code, &length), 0) << row.name;
        }
    }
    printer.Disconnect();
}

TEST_F(ThermalPrintTest, ReplyOfTheWrongLengthFailsTheOperation)
{
    struct Case {
        const char* what;
        WORD code;
        DWORD length;
        std::function<bool(CThermalPrint&)> fails;
    } cases[] = {
        {"version", CMD_GET_VERSION, 35, [](CThermalPrint& p) { return p.Connect(FALSE) && !p.GetVersion(); }},
        {"status", CMD_GET_STATUS, 8, [](CThermalPrint& p) { return p.Connect(FALSE) && !p.GetStatus(); }},
        {"counter", CMD_GET_COUNTER, 5, [](CThermalPrint& p) { return p.GetCounter() == 0; }},
        {"head resistance", CMD_GET_HEAD_RESISTANCE, 11, [](CThermalPrint& p) { return p.GetHeadResistance() == 0; }},
        {"network", CMD_GET_NETWORK, 15, [](CThermalPrint& p) { NetworkSetting r; return !p.GetNetworkSetting(&r); }},
        {"block 1", CMD_GET_PARAM_BLOCK1, 62, [](CThermalPrint& p) { WORD w[31]; return p.Connect(TRUE) && !p.GetParameterBlock1(w); }},
        {"block 2", CMD_GET_PARAM_TABLE, 36, [](CThermalPrint& p) { WORD w[30]; return p.Connect(TRUE) && !p.GetParameterBlock2(w); }},
        {"block 3", CMD_GET_PARAM_TABLE, 64, [](CThermalPrint& p) { WORD w[30]; return p.Connect(TRUE) && !p.GetParameterBlock3(w); }},
    };
    machine.ChangeState([](heatsim::MachineState& s) { s.counter = 9; });
    for (const Case& c : cases) {
        machine.SetBehaviour(heatsim::Behaviour());
        machine.Configure([&](heatsim::Behaviour& b) { b.replyLength[c.code] = c.length; });
        CThermalPrint printer;
        EXPECT_TRUE(c.fails(printer)) << c.what;
        printer.Disconnect();
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ThermalPrintTest, StatusReplyLengthFollowsTheFirmwareVersion)
{
    struct Case {
        BYTE major, minor;
        DWORD sent;  // status reply length the machine sends
        bool read;
    } cases[] = {{1, 0, 8, true}, {1, 0, 10, false}, {1, 1, 10, true}, {1, 1, 8, false}, {2, 5, 10, true}};
    for (const Case& c : cases) {
        machine.ChangeState([&](heatsim::MachineState& s) {
            s.versionMajor = c.major;
            s.versionMinor = c.minor;
            s.status = 0x8100;
            s.mediaAdapter = 7;
            s.statusValue = 5;
            s.statusExtra = 0x4242;
        });
        machine.Configure([&](heatsim::Behaviour& b) { b.replyLength[CMD_GET_STATUS] = c.sent; });
        CThermalPrint printer;
        ASSERT_TRUE(printer.Connect(FALSE));
        EXPECT_EQ(bool(printer.GetStatus()), c.read) << int(c.major) << "." << int(c.minor) << " " << c.sent;
        EXPECT_EQ(printer.m_wVersion, c.major * 100 + c.minor);
        if (c.read) {
            EXPECT_EQ(printer.m_wStatus, 0x8100);
            EXPECT_EQ(printer.m_wAdapter, 7);
            EXPECT_EQ(printer.m_wFlags, FLAG_TRAY_OUT | FLAG_MEDIA_PRESENT);
            EXPECT_EQ(printer.m_dStatusValue, 2.5);
            EXPECT_EQ(printer.m_wStatusExtra, c.sent == 10 ? 0x4242 : 0);
            EXPECT_EQ(printer.GetStatusText(), QStringLiteral("Cover is open.(8100)"));
        } else {
            EXPECT_EQ(printer.m_wStatus, 0xFFFF);
        }
        printer.Disconnect();
    }
}

TEST_F(ThermalPrintTest, WaitForFlag)
{
    // The tray arrives at the third status read.
    machine.Configure([](heatsim::Behaviour& b) { b.trayMoveReads = 2; });
    CThermalPrint printer;
    ASSERT_TRUE(printer.Connect(FALSE));
    ASSERT_TRUE(printer.SendCommand(CommandHeader(MachineCommand::MoveTrayIn)));
    clock.slept = 0;
    EXPECT_TRUE(printer.WaitForFlag(FLAG_TRAY_IN));
    EXPECT_EQ(clock.slept, 5000u + 2 * 1000u);
    EXPECT_EQ(Received(CMD_GET_STATUS), 3);
    EXPECT_TRUE(machine.Connected());  // the link stays open
    printer.Disconnect();
    EXPECT_TRUE(messages.shown.empty());

    // Emergency stop ends it even with the flag set.
    machine.ClearLog();
    machine.Configure([](heatsim::Behaviour& b) { b.statusScript = {STATUS_EMERGENCY_STOP}; });
    ASSERT_TRUE(printer.Connect(FALSE));
    EXPECT_FALSE(printer.WaitForFlag(FLAG_TRAY_IN));  // the tray is in
    EXPECT_EQ(Received(CMD_GET_STATUS), 1);
    EXPECT_EQ(machine.State().linksClosed, machine.State().linksOpened);
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Emergency Stop.")});

    // A flag that never comes: ten reads, a second apart.
    machine.ClearLog();
    messages.shown.clear();
    machine.Configure([](heatsim::Behaviour& b) { b.trayNeverArrives = true; });
    ASSERT_TRUE(printer.Connect(FALSE));
    ASSERT_TRUE(printer.SendCommand(CommandHeader(MachineCommand::MoveTrayOut)));
    clock.slept = 0;
    EXPECT_FALSE(printer.WaitForFlag(FLAG_TRAY_OUT));
    EXPECT_EQ(Received(CMD_GET_STATUS), 10);
    EXPECT_EQ(clock.slept, 5000u + 9 * 1000u);
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Time out.")});
    EXPECT_EQ(machine.State().linksClosed, machine.State().linksOpened);

    // A lost link ends it silently.
    messages.shown.clear();
    machine.SetBehaviour(heatsim::Behaviour());
    machine.Configure([](heatsim::Behaviour& b) { b.closeAfterCommands = 3; });
    ASSERT_TRUE(printer.Connect(FALSE));
    EXPECT_FALSE(printer.WaitForFlag(FLAG_TRAY_IN));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ThermalPrintTest, ResetThenReadyAtTheThirdRead)
{
    machine.ChangeState([](heatsim::MachineState& s) { s.status = STATUS_RESET_REQUIRED; });
    machine.Configure([](heatsim::Behaviour& b) { b.resetReadyAfterReads = 2; });
    CThermalPrint reset;
    reset.SendResetCommand();
    EXPECT_EQ(machine.State().resets, 1);
    EXPECT_EQ(machine.State().linksClosed, 1);

    CThermalPrint printer;
    ASSERT_TRUE(printer.Connect(FALSE));
    std::vector<WORD> words;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(printer.GetStatus());
        words.push_back(printer.m_wStatus);
    }
    printer.Disconnect();
    EXPECT_EQ(words, (std::vector<WORD>{STATUS_RESET_REQUIRED, STATUS_RESET_REQUIRED, STATUS_READY}));
}

TEST_F(ThermalPrintTest, MediaAdapterOfEachEdition)
{
    struct Case {
        const char16_t* model;
        BOOL label;
        BYTE fitted;
        bool medium;
        const char* message;  // nullptr: the check passes
    } cases[] = {
        {u"M60", FALSE, 1, true, nullptr},
        {u"M60", FALSE, 19, true, "Wrong Media-adapter."},
        {u"M60", TRUE, 19, false, "Media not present."},
        {u"M77", TRUE, 20, true, nullptr},     // LV
        {u"M77", FALSE, 20, true, "Wrong Media-adapter."},
        {u"M61", FALSE, 2, false, "Media not present."},
        {u"NEMBO1010", FALSE, 28, true, nullptr},  // PVN
        {u"2929", FALSE, 29, true, "Wrong Media-adapter."},
        {u"3939", FALSE, 29, false, "Media not present."},
        {u"ORB80", TRUE, 19, true, "Wrong Media-adapter."},
    };
    for (const Case& c : cases) {
        machine.ChangeState([&](heatsim::MachineState& s) {
            s.mediaAdapter = c.fitted;
            s.mediaPresent = c.medium;
        });
        messages.shown.clear();
        CThermalPrint printer;
        printer.m_strModel = QString::fromUtf16(c.model);
        printer.m_bLabel = c.label;
        ASSERT_TRUE(printer.Connect(FALSE));
        ASSERT_TRUE(printer.GetStatus());
        printer.Disconnect();
        EXPECT_EQ(bool(printer.CheckMediaAdapter()), c.message == nullptr) << printer.m_strModel.toStdString();
        EXPECT_EQ(messages.Texts(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList())
            << printer.m_strModel.toStdString();
    }
}

TEST_F(ThermalPrintTest, Counter)
{
    machine.ChangeState([](heatsim::MachineState& s) { s.counter = 41; });
    EXPECT_EQ(CThermalPrint().GetCounter(), 41);
    EXPECT_EQ(machine.State().linksClosed, 1);

    struct Case {
        WORD before, after;
    } cases[] = {{41, 42}, {0, 1}, {0xFFFE, 0xFFFF}, {0xFFFF, 0}};
    for (const Case& c : cases) {
        machine.ChangeState([&](heatsim::MachineState& s) { s.counter = c.before; });
        CThermalPrint printer;
        ASSERT_TRUE(printer.Connect(FALSE));
        clock.slept = 0;
        EXPECT_TRUE(printer.AdvanceCounter());
        EXPECT_EQ(clock.slept, 1000u);
        printer.Disconnect();
        EXPECT_EQ(machine.State().counter, c.after);
    }

    // A counter that cannot be read twice is left alone; a write the machine refuses is not
    // examined.
    machine.ChangeState([](heatsim::MachineState& s) { s.counter = 7; });
    machine.Configure([](heatsim::Behaviour& b) { b.replyLength[CMD_GET_COUNTER] = 6; });
    machine.ClearLog();
    {
        CThermalPrint printer;
        ASSERT_TRUE(printer.Connect(FALSE));
        clock.slept = 0;
        EXPECT_TRUE(printer.AdvanceCounter());
        EXPECT_EQ(clock.slept, 500u);
        printer.Disconnect();
        EXPECT_EQ(Received(CMD_GET_COUNTER), 2);
        EXPECT_EQ(Received(CMD_SET_COUNTER), 0);
        EXPECT_EQ(machine.State().counter, 7);
    }
    machine.SetBehaviour(heatsim::Behaviour());
    machine.Configure([](heatsim::Behaviour& b) { b.ackStatus[CMD_SET_COUNTER] = 0x0001; });
    {
        CThermalPrint printer;
        ASSERT_TRUE(printer.Connect(FALSE));
        clock.slept = 0;
        EXPECT_TRUE(printer.AdvanceCounter());
        EXPECT_EQ(clock.slept, 1000u);
        printer.Disconnect();
    }
    EXPECT_EQ(machine.State().linksClosed, machine.State().linksOpened);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ThermalPrintTest, HeadResistance)
{
    machine.ChangeState([](heatsim::MachineState& s) {
        s.headResistance = 900;
        s.measuredHeadResistance = 1234;
    });
    machine.Configure([](heatsim::Behaviour& b) { b.measureBusyReads = 2; });
    clock.slept = 0;
    EXPECT_EQ(CThermalPrint().GetHeadResistance(), 1234);
    EXPECT_EQ(Received(CMD_GET_STATUS), 3);
    EXPECT_EQ(clock.slept, 3000u);

    // A measurement that never ends: five reads a second apart, then 0.
    machine.ClearLog();
    machine.Configure([](heatsim::Behaviour& b) { b.measureBusyReads = -1; });
    clock.slept = 0;
    EXPECT_EQ(CThermalPrint().GetHeadResistance(), 0);
    EXPECT_EQ(Received(CMD_GET_STATUS), 5);
    EXPECT_EQ(Received(CMD_GET_HEAD_RESISTANCE), 0);
    EXPECT_EQ(clock.slept, 5000u);

    EXPECT_TRUE(CThermalPrint().SetHeadResistance(1111));
    EXPECT_EQ(machine.State().headResistance, 1111);
    EXPECT_EQ(machine.State().saved.headResistance, 1111);

    // Not acknowledged: FALSE, and nothing committed.
    machine.Configure([](heatsim::Behaviour& b) { b.ackStatus[CMD_SET_HEAD_RESISTANCE] = 0x0001; });
    int saves = machine.State().saves;
    EXPECT_FALSE(CThermalPrint().SetHeadResistance(2222));
    EXPECT_EQ(machine.State().saves, saves);
    EXPECT_EQ(machine.State().linksClosed, machine.State().linksOpened);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ThermalPrintTest, NetworkSettings)
{
    NetworkSetting record;
    ASSERT_TRUE(CThermalPrint().GetNetworkSetting(&record));
    heatsim::NetworkSettings defaults;
    EXPECT_TRUE(std::equal(defaults.address.begin(), defaults.address.end(), record.address));
    EXPECT_TRUE(std::equal(defaults.subnetMask.begin(), defaults.subnetMask.end(), record.mask));
    EXPECT_TRUE(std::equal(defaults.gateway.begin(), defaults.gateway.end(), record.gateway));
    EXPECT_EQ(record.port, defaults.port);

    const BYTE address[4] = {172, 16, 5, 9}, mask[4] = {255, 240, 0, 0}, gateway[4] = {172, 16, 0, 1};
    std::memcpy(record.address, address, 4);
    std::memcpy(record.mask, mask, 4);
    std::memcpy(record.gateway, gateway, 4);
    record.port = 50000;
    int links = machine.State().linksOpened;
    EXPECT_TRUE(CThermalPrint().SetNetworkSetting(&record));
    EXPECT_EQ(machine.State().linksOpened, links + 2);
    heatsim::NetworkSettings written = machine.State().network;
    EXPECT_EQ(written.address, (std::array<uint8_t, 4>{172, 16, 5, 9}));
    EXPECT_EQ(written.subnetMask, (std::array<uint8_t, 4>{255, 240, 0, 0}));
    EXPECT_EQ(written.gateway, (std::array<uint8_t, 4>{172, 16, 0, 1}));
    EXPECT_EQ(written.port, 50000);

    NetworkSetting back;
    ASSERT_TRUE(CThermalPrint().GetNetworkSetting(&back));
    EXPECT_EQ(back.port, 50000);
    EXPECT_EQ(back.address[0], 172);

    // The address is refused: the port is not written.
    machine.Configure([](heatsim::Behaviour& b) { b.ackStatus[CMD_SET_NETWORK] = 0x0001; });
    machine.ClearLog();
    EXPECT_FALSE(CThermalPrint().SetNetworkSetting(&record));
    EXPECT_EQ(Received(CMD_SET_NETWORK), 1);
    EXPECT_FALSE(CThermalPrint().SetNetworkPort(&record));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ThermalPrintTest, ParameterBlocksReadWrittenAndCommitted)
{
    machine.ChangeState([](heatsim::MachineState& s) {
        std::copy(kWords1, kWords1 + 31, s.parameterBlock1.begin());
        std::copy(kWords2, kWords2 + 30, s.parameterBlock2.begin());
        for (int i = 0; i < 30; ++i)
            s.parameterBlock3[i] = BYTE(kWords3[i]);
    });
    WORD block1[31] = {}, block2[30] = {}, block3[30] = {};
    {
        CThermalPrint printer;
        ASSERT_TRUE(printer.Connect(TRUE));
        EXPECT_TRUE(printer.GetParameterBlock3(block3));
        EXPECT_TRUE(printer.GetParameterBlock2(block2));
        EXPECT_TRUE(printer.GetParameterBlock1(block1));
        printer.Disconnect();
    }
    EXPECT_EQ(machine.State().lastOpenFlag, 1);
    EXPECT_TRUE(std::equal(kWords1, kWords1 + 31, block1));
    EXPECT_TRUE(std::equal(kWords2, kWords2 + 30, block2));
    EXPECT_TRUE(std::equal(kWords3, kWords3 + 30, block3));

    block1[7] = 1190;
    block2[6] = 310;
    block3[8] = 0x0100;  // only the low byte goes to the machine
    {
        CThermalPrint printer;
        ASSERT_TRUE(printer.Connect(TRUE));
        EXPECT_TRUE(printer.SetParameterBlock1(block1));
        EXPECT_TRUE(printer.SetParameterBlock2(block2));
        EXPECT_TRUE(printer.SetParameterBlock3(block3));
        printer.Disconnect();
    }
    heatsim::MachineState s = machine.State();
    EXPECT_EQ(s.parameterBlock1[7], 1190);
    EXPECT_EQ(s.parameterBlock2[6], 310);
    EXPECT_EQ(s.parameterBlock3[8], 0);
    EXPECT_EQ(s.saves, 0);
    {
        CThermalPrint printer;
        ASSERT_TRUE(printer.Connect(TRUE));
        EXPECT_TRUE(printer.SaveParameters());
        printer.Disconnect();
    }
    s = machine.State();
    EXPECT_EQ(s.saves, 1);
    EXPECT_EQ(s.saved.parameterBlock1, s.parameterBlock1);
    EXPECT_EQ(s.saved.parameterBlock2, s.parameterBlock2);
    EXPECT_EQ(s.saved.parameterBlock3, s.parameterBlock3);

    // Writes the machine does not acknowledge fail; the link stays for the caller to close.
    machine.Configure([](heatsim::Behaviour& b) {
        b.ackStatus[CMD_SET_PARAM_BLOCK1] = 0x0001;
        b.ackStatus[CMD_SET_PARAM_TABLE] = 0x0002;
        b.ackStatus[CMD_SAVE_SETTINGS] = 0x0001;
    });
    {
        CThermalPrint printer;
        ASSERT_TRUE(printer.Connect(TRUE));
        EXPECT_FALSE(printer.SetParameterBlock1(block1));
        EXPECT_FALSE(printer.SetParameterBlock2(block2));
        EXPECT_FALSE(printer.SetParameterBlock3(block3));
        EXPECT_TRUE(machine.Connected());
        EXPECT_FALSE(printer.SaveParameters());
        printer.Disconnect();
    }

    // A failed read leaves the link open for the caller.
    machine.SetBehaviour(heatsim::Behaviour());
    machine.Configure([](heatsim::Behaviour& b) { b.replyLength[CMD_GET_PARAM_BLOCK1] = 10; });
    {
        CThermalPrint printer;
        ASSERT_TRUE(printer.Connect(TRUE));
        int closed = machine.State().linksClosed;
        EXPECT_FALSE(printer.GetParameterBlock1(block1));
        EXPECT_EQ(machine.State().linksClosed, closed);
        printer.Disconnect();
        EXPECT_EQ(machine.State().linksClosed, closed + 1);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ThermalPrintTest, ConnectTriesUsbThenTheNetwork)
{
    {
        CThermalPrint printer;
        ASSERT_TRUE(printer.Connect(FALSE));
        printer.Disconnect();
    }
    EXPECT_EQ(machine.State().lastOpenFlag, 0);

    // Over TCP to the address and port of IP.ini.
    BeNetworkMachine();
    {
        CThermalPrint printer;
        BOOL usb = TRUE;
        ASSERT_TRUE(printer.OpenLink(&usb));
        EXPECT_FALSE(usb);
        printer.Disconnect();
        EXPECT_TRUE(printer.CheckConnection());
        EXPECT_TRUE(printer.Connect(TRUE));
        EXPECT_TRUE(printer.GetStatus());
        printer.Disconnect();
        printer.Disconnect();  // a second close has no effect
    }
    EXPECT_EQ(machine.State().lastOpenFlag, 1);
    EXPECT_EQ(machine.State().linksOpened, 4);
    EXPECT_EQ(machine.State().linksClosed, 4);

    // USB only: the network machine is not asked.
    int links = machine.State().linksOpened;
    NetworkSetting record;
    EXPECT_EQ(CThermalPrint().GetCounter(), 0);
    EXPECT_EQ(CThermalPrint().GetHeadResistance(), 0);
    EXPECT_FALSE(CThermalPrint().SetHeadResistance(1000));
    EXPECT_FALSE(CThermalPrint().GetNetworkSetting(&record));
    EXPECT_FALSE(CThermalPrint().SetNetworkAddress(&record));
    EXPECT_FALSE(CThermalPrint().SetNetworkPort(&record));
    CThermalPrint().SendResetCommand();
    EXPECT_EQ(machine.State().linksOpened, links);
    EXPECT_EQ(messages.shown.size(), 5u);
}

TEST_F(ThermalPrintTest, NoMachineAtAll)
{
    NoMachine();
    const QString notFound = QStringLiteral("Printer not found.");
    NetworkSetting record;
    struct Case {
        const char* what;
        std::function<int(CThermalPrint&)> run;
        int result;
        QStringList shown;
    } cases[] = {
        {"Connect", [](CThermalPrint& p) { return p.Connect(FALSE); }, FALSE, {notFound}},
        {"CheckConnection", [](CThermalPrint& p) { return p.CheckConnection(); }, FALSE, {notFound}},
        {"GetCounter", [](CThermalPrint& p) { return int(p.GetCounter()); }, 0, {}},
        {"GetHeadResistance", [](CThermalPrint& p) { return int(p.GetHeadResistance()); }, 0, {notFound}},
        {"SetHeadResistance", [](CThermalPrint& p) { return p.SetHeadResistance(1000); }, FALSE, {notFound}},
        {"GetNetworkSetting", [&](CThermalPrint& p) { return p.GetNetworkSetting(&record); }, FALSE, {notFound}},
        {"SetNetworkAddress", [&](CThermalPrint& p) { return p.SetNetworkAddress(&record); }, FALSE, {notFound}},
        {"SetNetworkPort", [&](CThermalPrint& p) { return p.SetNetworkPort(&record); }, FALSE, {notFound}},
        {"SetNetworkSetting", [&](CThermalPrint& p) { return p.SetNetworkSetting(&record); }, FALSE, {notFound}},
        {"SendResetCommand", [](CThermalPrint& p) { p.SendResetCommand(); return 0; }, 0, {}},
        // Operations over a link that was never opened fail without a message.
        {"GetStatus", [](CThermalPrint& p) { return p.GetStatus(); }, FALSE, {}},
        {"WaitForFlag", [](CThermalPrint& p) { return p.WaitForFlag(FLAG_TRAY_IN); }, FALSE, {}},
        {"GetParameterBlock1", [](CThermalPrint& p) { WORD w[31]; return p.GetParameterBlock1(w); }, FALSE, {}},
        {"SetParameterBlock2", [](CThermalPrint& p) { return p.SetParameterBlock2(kWords2); }, FALSE, {}},
        {"SaveParameters", [](CThermalPrint& p) { return p.SaveParameters(); }, FALSE, {}},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        CThermalPrint printer;
        EXPECT_EQ(c.run(printer), c.result) << c.what;
        EXPECT_EQ(messages.Texts(), c.shown) << c.what;
    }
    EXPECT_EQ(machine.State().linksOpened, 0);
}

TEST_F(ThermalPrintTest, FailedConnectLeavesTheOpenFlagForTheNextOpen)
{
    NoMachine();
    EXPECT_FALSE(CThermalPrint().Connect(TRUE));
    BeUsbMachine(true);
    EXPECT_TRUE(CThermalPrint().CheckConnection());
    EXPECT_EQ(machine.State().lastOpenFlag, 1);
    EXPECT_TRUE(CThermalPrint().CheckConnection());
    EXPECT_EQ(machine.State().lastOpenFlag, 0);
}

TEST_F(ThermalPrintTest, RasterIsSentInLinesOf1344Bytes)
{
    folder.WriteFile(QStringLiteral("Thermal.tmp"), JobTiff({1000, 5}));
    CThermalPrint printer;
    printer.m_strJobPath = folder.File(QStringLiteral("Thermal.tmp"));
    ASSERT_TRUE(printer.Connect(FALSE));
    EXPECT_TRUE(printer.SendImageData());
    printer.Disconnect();
    EXPECT_EQ(printer.m_nImageWidth, 1000);
    EXPECT_EQ(printer.m_nImageHeight, 5);
    EXPECT_EQ(printer.m_nStripOffset, 256);

    std::vector<heatsim::Raster> rasters = machine.Rasters();
    ASSERT_EQ(rasters.size(), 1u);
    ASSERT_EQ(rasters[0].payloadLength, 5u * 1344u);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 1344; ++x) {
            BYTE expected = x >= 172 && x < 1172 ? JobPixel(x - 172, y) : 0;
            ASSERT_EQ(rasters[0].bytes[y * 1344 + x], expected) << "row " << y << " byte " << x;
        }

    // Refused files send nothing.
    for (const JobTiffSpec& spec : {JobTiffSpec{1345, 5}, JobTiffSpec{1000, 5, 8, true}}) {
        folder.WriteFile(QStringLiteral("Thermal.tmp"), JobTiff(spec));
        ASSERT_TRUE(printer.Connect(FALSE));
        EXPECT_FALSE(printer.SendImageData());
        printer.Disconnect();
    }
    EXPECT_EQ(machine.Rasters().size(), 1u);

    // A raster the machine does not acknowledge fails.
    folder.WriteFile(QStringLiteral("Thermal.tmp"), JobTiff({1344, 2}));
    machine.Configure([](heatsim::Behaviour& b) { b.ackStatus[CMD_PRINT_DATA] = 0x0001; });
    ASSERT_TRUE(printer.Connect(FALSE));
    EXPECT_FALSE(printer.SendImageData());
    printer.Disconnect();
}

}  // namespace
