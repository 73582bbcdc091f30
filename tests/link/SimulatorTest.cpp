// The simulated machine's command set, driven through the library as the program drives it.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/link/LinkTestSupport.h"
#include "tools/heatsim/SimSettings.h"

using namespace heatsim;

namespace {

class MachineTest : public LinkTest {
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        ASSERT_EQ(Open(), QX_OK);
    }
    // Sends a command and receives its reply of the given length.
    Bytes Ask(const Bytes& command, uint32_t length)
    {
        Bytes reply;
        EXPECT_EQ(Send(command), QX_OK);
        EXPECT_EQ(Receive(&reply, length), QX_OK);
        return reply;
    }
    Bytes Status(uint32_t length = 10) { return Ask(Cmd(CMD_GET_STATUS), length); }
};

Bytes Words16(size_t offset, size_t count, size_t total, uint16_t first)
{
    Bytes payload(total, 0);
    payload[1] = uint8_t(total);
    for (size_t i = 0; i < count; ++i) {
        payload[offset + 2 * i] = uint8_t((first + i) >> 8);
        payload[offset + 2 * i + 1] = uint8_t(first + i);
    }
    return payload;
}

}  // namespace

TEST_F(MachineTest, VersionDecidesTheStatusReplyLength)
{
    sim.ChangeState([](MachineState& s) {
        s.versionMajor = 1, s.versionMinor = 0;
        s.mediaAdapter = 8, s.statusValue = 0x0102, s.statusExtra = 0x0304;
    });
    Bytes version = Ask(Cmd(CMD_GET_VERSION), 36);
    EXPECT_EQ(version[8] * 100 + version[9], 100);
    EXPECT_EQ(Status(8), (Bytes{0, 0, 0, 0, 8, FLAG_TRAY_OUT | FLAG_MEDIA_PRESENT, 1, 2}));
    sim.ChangeState([](MachineState& s) { s.versionMinor = 1; });
    EXPECT_EQ(Status(10), (Bytes{0, 0, 0, 0, 8, FLAG_TRAY_OUT | FLAG_MEDIA_PRESENT, 1, 2, 3, 4}));
}

TEST_F(MachineTest, SettingsAreWrittenReadAndCommitted)
{
    // Counter, head resistance and network settings.
    EXPECT_EQ(Send(Cmd(CMD_SET_COUNTER, 1, 0, {0x00, 0x04, 0x01, 0x02})), QX_OK);
    EXPECT_EQ(Ask(Cmd(CMD_GET_COUNTER, 1), 4), (Bytes{0x00, 0x04, 0x01, 0x02}));
    EXPECT_EQ(Send(Cmd(CMD_SET_HEAD_RESISTANCE, 0, 0, {0x00, 0x0C, 0, 0, 0x04, 0xD2, 0, 0, 0, 0, 0, 1})), QX_OK);
    EXPECT_EQ(Ask(Cmd(CMD_GET_HEAD_RESISTANCE), 12), (Bytes{0x00, 0x0C, 0, 0, 0x04, 0xD2, 0, 0, 0, 0, 0, 1}));
    const Bytes addresses{0x00, 0x10, 0, 0, 10, 0, 0, 7, 255, 255, 0, 0, 10, 0, 0, 1};
    EXPECT_EQ(Send(Cmd(CMD_SET_NETWORK, 1, 0, addresses)), QX_OK);
    EXPECT_EQ(Send(Cmd(CMD_SET_NETWORK, 2, 0, {0x00, 0x04, 0x23, 0x8C})), QX_OK);
    EXPECT_EQ(Ask(Cmd(CMD_GET_NETWORK, 1), 16), addresses);
    EXPECT_EQ(Ask(Cmd(CMD_GET_NETWORK, 2), 4), (Bytes{0x00, 0x04, 0x23, 0x8C}));

    // The three parameter blocks, then the commit.
    const Bytes block1 = Words16(2, 31, 64, 100), block2 = Words16(4, 30, 64, 200);
    Bytes block3(36, 0);
    block3[1] = 0x24;
    for (size_t i = 0; i < 30; ++i)
        block3[6 + i] = uint8_t(i + 1);
    EXPECT_EQ(Send(Cmd(CMD_SET_PARAM_BLOCK1, 0, 0, block1)), QX_OK);
    EXPECT_EQ(Send(Cmd(CMD_SET_PARAM_TABLE, PARAM_TABLE2, 0, block2)), QX_OK);
    EXPECT_EQ(Send(Cmd(CMD_SET_PARAM_TABLE, PARAM_TABLE3, 0, block3)), QX_OK);
    EXPECT_EQ(Ask(Cmd(CMD_GET_PARAM_BLOCK1), 64), block1);
    EXPECT_EQ(Ask(Cmd(CMD_GET_PARAM_TABLE, PARAM_TABLE2), 64), block2);
    EXPECT_EQ(Ask(Cmd(CMD_GET_PARAM_TABLE, PARAM_TABLE3), 36), block3);
    EXPECT_EQ(sim.State().saves, 0);
    EXPECT_EQ(Send(Cmd(CMD_SAVE_SETTINGS)), QX_OK);

    MachineState s = sim.State();
    EXPECT_EQ(s.counter, 0x0102);
    EXPECT_EQ(s.network.address, (std::array<uint8_t, 4>{10, 0, 0, 7}));
    EXPECT_EQ(s.network.port, 0x238C);
    EXPECT_EQ(s.saves, 1);
    EXPECT_EQ(s.saved.headResistance, 1234);
    EXPECT_EQ(s.saved.parameterBlock1[30], 130);
    EXPECT_EQ(s.saved.parameterBlock2[0], 200);
    EXPECT_EQ(s.saved.parameterBlock3[29], 30);
}

TEST_F(MachineTest, ResetMeasurementAndStatusScript)
{
    sim.ChangeState([](MachineState& s) { s.status = STATUS_RESET_REQUIRED, s.measuredHeadResistance = 987; });
    sim.Configure([](Behaviour& b) {
        b.resetReadyAfterReads = 2;
        b.measureBusyReads = 2;
    });
    EXPECT_EQ(Status()[0], 0x10);
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_OK);
    EXPECT_EQ(Status()[0], 0x10);
    EXPECT_EQ(Status()[0], 0x10);
    EXPECT_EQ(Status()[0], 0x00);  // ready at the third read after the reset

    EXPECT_EQ(Send(Cmd(CMD_MEASURE_HEAD_RESISTANCE, 1)), QX_OK);
    EXPECT_EQ(Status()[1], STATUS_BUSY);
    EXPECT_EQ(Status()[1], STATUS_BUSY);
    EXPECT_EQ(Status()[1], 0);
    EXPECT_EQ(Ask(Cmd(CMD_GET_HEAD_RESISTANCE), 12)[5], 987 & 0xFF);

    sim.Configure([](Behaviour& b) { b.statusScript = {STATUS_COVER_OPEN, STATUS_EMERGENCY_STOP}; });
    EXPECT_EQ(Status()[0], 0x81);
    EXPECT_EQ(Status()[0], 0x87);
    EXPECT_EQ(Status()[0], 0x00);
    EXPECT_EQ(sim.State().resets, 1);
}

TEST_F(MachineTest, TrayPromptsAdapterAndMedium)
{
    sim.ChangeState([](MachineState& s) { s.mediaAdapter = 8; });
    sim.Configure([](Behaviour& b) {
        b.trayMoveReads = 1;
        b.wrongAdapterPrompts = 1;
        b.wrongMediaAdapter = 3;
        b.noMediumPrompts = 2;
    });
    const uint8_t both = FLAG_TRAY_IN | FLAG_TRAY_OUT;
    EXPECT_EQ(Send(Cmd(CMD_MOVE_TRAY, 1, TRAY_IN)), QX_OK);
    Bytes s = Status();
    EXPECT_EQ(s[5] & both, 0);  // moving
    s = Status();
    EXPECT_EQ(s[5], FLAG_TRAY_IN);  // first prompt: wrong adapter, no medium
    EXPECT_EQ(s[4], 3);
    EXPECT_EQ(Send(Cmd(CMD_MOVE_TRAY, 1, TRAY_OUT)), QX_OK);
    Status();
    EXPECT_EQ(Status()[5] & both, FLAG_TRAY_OUT);
    EXPECT_EQ(Send(Cmd(CMD_MOVE_TRAY, 1, TRAY_IN)), QX_OK);
    Status();
    s = Status();
    EXPECT_EQ(s[4], 8);             // second prompt: right adapter
    EXPECT_EQ(s[5], FLAG_TRAY_IN);  // still no medium
    EXPECT_EQ(Send(Cmd(CMD_MOVE_TRAY, 1, TRAY_IN)), QX_OK);
    Status();
    EXPECT_EQ(Status()[5], FLAG_TRAY_IN | FLAG_MEDIA_PRESENT);
    EXPECT_EQ(sim.State().trayInMoves, 3);

    sim.Configure([](Behaviour& b) { b.trayNeverArrives = true; });
    EXPECT_EQ(Send(Cmd(CMD_MOVE_TRAY, 1, TRAY_OUT)), QX_OK);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Status()[5] & both, 0);
}

TEST_F(MachineTest, RasterAndEndOfJob)
{
    Bytes raster(2 * kRasterLineBytes, 0x40);
    EXPECT_EQ(Send(Cmd(CMD_PRINT_DATA, 0, 0, raster)), QX_OK);
    EXPECT_EQ(Send(Cmd(CMD_PRINT_END)), QX_OK);
    std::vector<Raster> rasters = sim.Rasters();
    ASSERT_EQ(rasters.size(), 1u);
    EXPECT_EQ(rasters[0].lines, 2u);
    EXPECT_EQ(rasters[0].bytes, raster);
    EXPECT_EQ(sim.State().printEnds, 1);
}

TEST_F(MachineTest, WrongReplyLengthsAndMissingReplies)
{
    sim.Configure([](Behaviour& b) { b.replyLength[CMD_GET_COUNTER] = 6; });
    Bytes reply;
    uint16_t code = 0;
    uint32_t length = 0;
    EXPECT_EQ(Send(Cmd(CMD_GET_COUNTER, 1)), QX_OK);
    EXPECT_EQ(Receive(&reply, 4, 3000, &code, &length), QX_REJECTED);
    EXPECT_EQ(length, 6u);
    EXPECT_EQ(Receive(&reply, 6), QX_OK);
    sim.Configure([](Behaviour& b) { b.noReplies = true; });
    EXPECT_EQ(Send(Cmd(CMD_GET_COUNTER, 1)), QX_OK);
    EXPECT_EQ(Receive(&reply, 4, 200), QX_TIMEOUT);
}

TEST(SimSettingsTest, JsonSettingsAndTheirErrors)
{
    SimSettings settings;
    QString error;
    ASSERT_TRUE(ParseSimSettings(R"({"port": 9123,
        "state": {"status": "0x1000", "tray": "in", "counter": 41, "address": "10.1.2.3", "parameterBlock3": [1, 2]},
        "behaviour": {"ackStatus": {"0x0012": "0x0001"}, "dropAckFor": ["0x0001"], "writeChunks": [3, 9],
                      "statusScript": ["0x8100", 0], "trayNeverArrives": true, "openResult": 2,
                      "eventAfter": {"0x0011": ["0x0042", 5]}, "oversizedReplyFor": [171]}})",
                                 &settings, &error))
        << error.toStdString();
    EXPECT_EQ(settings.port, 9123);
    EXPECT_EQ(settings.state.status, 0x1000);
    EXPECT_EQ(settings.state.tray, TRAY_IN);
    EXPECT_EQ(settings.state.counter, 41);
    EXPECT_EQ(settings.state.network.address, (std::array<uint8_t, 4>{10, 1, 2, 3}));
    EXPECT_EQ(settings.state.parameterBlock3[1], 2);
    EXPECT_EQ(settings.behaviour.ackStatus.at(0x0012), 0x0001);
    EXPECT_EQ(settings.behaviour.dropAckFor, std::vector<uint16_t>{1});
    EXPECT_EQ(settings.behaviour.writeChunks, (std::vector<size_t>{3, 9}));
    EXPECT_EQ(settings.behaviour.statusScript.size(), 2u);
    EXPECT_TRUE(settings.behaviour.trayNeverArrives);
    EXPECT_EQ(settings.behaviour.openResult, 2);
    EXPECT_EQ(settings.behaviour.eventAfter.at(0x0011).code, 0x0042);
    EXPECT_EQ(settings.behaviour.eventAfter.at(0x0011).status, 5);
    EXPECT_EQ(settings.behaviour.oversizedReplyFor, std::vector<uint16_t>{0x00AB});

    const char* bad[] = {
        "[1]", "{", R"({"prot": 1})", R"({"state": {"counter": 70000}})", R"({"state": {"tray": "up"}})",
        R"({"behaviour": {"dropAcks": true}})", R"({"behaviour": {"openNoReply": 1}})",
        R"({"state": {"address": "1.2.3"}})", R"({"behaviour": {"eventAfter": {"0x0011": [1]}}})",
    };
    for (const char* json : bad) {
        SCOPED_TRACE(json);
        SimSettings ignored;
        error.clear();
        EXPECT_FALSE(ParseSimSettings(json, &ignored, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(HeatsimPeerTest, CommandLinePeerServesALinkAndPrintsTheFrameLog)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("machine.json");
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"state": {"counter": 300}})");
    file.close();

    QProcess peer;
    peer.start(QStringLiteral(GLYPHORY_PROGRAM_DIR "/heatsim"), {"--settings", settings, "--port", "0"});
    ASSERT_TRUE(peer.waitForStarted());
    QByteArray out;
    QRegularExpression listening("listening on 127\\.0\\.0\\.1:(\\d+)");
    QRegularExpressionMatch match;
    for (int i = 0; i < 50 && !(match = listening.match(QString::fromUtf8(out))).hasMatch(); ++i) {
        peer.waitForReadyRead(100);
        out += peer.readAllStandardOutput();
    }
    ASSERT_TRUE(match.hasMatch()) << out.toStdString();
    PrinterLink* link = nullptr;
    ASSERT_EQ(_QX_Open(0x7F000001, match.captured(1).toUInt(), &link), QX_OK);
    const Bytes ask = Cmd(CMD_GET_COUNTER, 1);
    ASSERT_EQ(_QX_Send(link, ask.data(), 8), QX_OK);
    uint8_t reply[4];
    uint16_t code;
    uint32_t length;
    ASSERT_EQ(_QX_Receive(link, reply, 4, 3000, &code, &length), QX_OK);
    EXPECT_EQ(reply[2] << 8 | reply[3], 300);
    _QX_Close(link);
    peer.terminate();
    ASSERT_TRUE(peer.waitForFinished(5000));
    out += peer.readAllStandardOutput();
    EXPECT_EQ(peer.exitCode(), 0);
    EXPECT_TRUE(out.contains("-> 00ab 01 00 len=0")) << out.toStdString();
    EXPECT_TRUE(out.contains("<- 00ab 01 00 len=4 | 00 04 01 2c")) << out.toStdString();
    EXPECT_TRUE(out.contains("-> 9000 00 00 len=4 | 00 ab 00 00")) << out.toStdString();
}
