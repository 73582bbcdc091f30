// The six exports against the simulated machine over TCP: every result code, the library's own
// frames, reassembly, events and a peer that misbehaves.
#include <dirent.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "tests/link/LinkTestSupport.h"

using namespace heatsim;
using Clock = std::chrono::steady_clock;

namespace {

// Entries of a /proc folder: open descriptors, threads.
int CountEntries(const char* folder)
{
    int count = 0;
    if (DIR* dir = opendir(folder)) {
        while (readdir(dir))
            ++count;
        closedir(dir);
    }
    return count;
}
int OpenDescriptors() { return CountEntries("/proc/self/fd"); }
int Threads() { return CountEntries("/proc/self/task"); }

// A port on which nobody listens.
uint16_t DeadPort()
{
    Simulator gone;
    EXPECT_TRUE(gone.Start());
    uint16_t port = gone.Port();
    gone.Stop();
    return port;
}

struct EventRecord {
    uint32_t code, status;
    Bytes data;
    bool dataNull;
};
std::mutex g_eventMutex;
std::condition_variable g_eventArrived;
std::vector<EventRecord> g_events;
std::atomic<int> g_callbackOpen{99};

void ClearEvents()
{
    std::lock_guard lock(g_eventMutex);
    g_events.clear();
}

void RecordEvent(uint32_t code, uint32_t status, const uint8_t* data, uint32_t length)
{
    std::lock_guard lock(g_eventMutex);
    g_events.push_back({code, status, data ? Bytes(data, data + length) : Bytes(), data == nullptr});
    g_eventArrived.notify_all();
}

bool WaitForEvents(size_t count)
{
    std::unique_lock lock(g_eventMutex);
    return g_eventArrived.wait_for(lock, std::chrono::seconds(5), [&] { return g_events.size() >= count; });
}

}  // namespace

struct OpenCase {
    const char* name;
    void (*configure)(Behaviour&);
    int result;
};

TEST_F(LinkTest, OpenResultsAndANewOpenAfterEachFailure)
{
    const OpenCase cases[] = {
        {"accepted", [](Behaviour&) {}, QX_OK},
        {"refused with 1", [](Behaviour& b) { b.openResult = 1; }, QX_LINK_FAILED},
        {"refused with 2", [](Behaviour& b) { b.openResult = 2; }, QX_REFUSED},
        {"unknown result", [](Behaviour& b) { b.openResult = 7; }, QX_BAD_ARGUMENT},
        {"payload length 6", [](Behaviour& b) { b.openGarbled = true; }, QX_BAD_ARGUMENT},
        {"responses before the reply", [](Behaviour& b) { b.responsesBeforeOpenReply = 2; }, QX_OK},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Behaviour b;
        c.configure(b);
        sim.SetBehaviour(b);
        link = nullptr;
        EXPECT_EQ(Open(), c.result);
        EXPECT_EQ(link != nullptr, c.result == QX_OK);
        _QX_Close(link);
        sim.SetBehaviour(Behaviour());
        ASSERT_EQ(Open(), QX_OK);
        EXPECT_EQ(Send(Cmd(CMD_GET_STATUS)), QX_OK);
        _QX_Close(link);
        link = nullptr;
    }
    // Responses that came before the open reply were dropped without an acknowledgement.
    EXPECT_TRUE(sim.AcksReceived().empty());
}

TEST_F(LinkTest, OpenWithoutReplyFailsAfterThreeSeconds)
{
    sim.Configure([](Behaviour& b) { b.openNoReply = true; });
    auto start = Clock::now();
    EXPECT_EQ(Open(), QX_LINK_FAILED);
    EXPECT_GE(MsSince(start), 2900);
    EXPECT_LT(MsSince(start), 4500);
    sim.SetBehaviour(Behaviour());
    EXPECT_EQ(Open(), QX_OK);
}

TEST_F(LinkTest, OpenEndsEarlyWhenThePeerCloses)
{
    sim.Configure([](Behaviour& b) { b.openNoReply = true; });
    std::thread closer([&] {
        if (sim.WaitForReceived(CMD_LINK_OPEN, 2000))
            sim.Disconnect();
    });
    auto start = Clock::now();
    EXPECT_EQ(Open(), QX_LINK_FAILED);
    EXPECT_LT(MsSince(start), 2000);
    closer.join();
}

TEST_F(LinkTest, OpenRefusesSecondLinkNullOutAndMissingListener)
{
    PrinterLink* other = nullptr;
    EXPECT_EQ(_QX_Open(sim.Address(), sim.Port(), nullptr), QX_BAD_ARGUMENT);
    EXPECT_EQ(_QX_Open(0x7F000001, DeadPort(), &other), QX_LINK_FAILED);
    ASSERT_EQ(Open(), QX_OK);
    EXPECT_EQ(_QX_Open(sim.Address(), sim.Port(), &other), QX_LINK_FAILED);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(Send(Cmd(CMD_GET_STATUS)), QX_OK);  // the first link is untouched
    EXPECT_EQ(sim.State().linksOpened, 1);
}

TEST_F(LinkTest, FramesOfTheLibraryItself)
{
    ASSERT_EQ(Open(), QX_OK);
    ASSERT_EQ(Send(Cmd(CMD_GET_VERSION)), QX_OK);
    Bytes reply;
    ASSERT_EQ(Receive(&reply, 36), QX_OK);
    _QX_Close(link);
    _QX_SetOption(QX_OPTION_OPEN_FLAG, 1);
    ASSERT_EQ(Open(), QX_OK);
    _QX_Close(link);
    _QX_SetOption(QX_OPTION_OPEN_FLAG, 2);  // ignored
    _QX_SetOption(1, 1);                    // ignored
    ASSERT_EQ(Open(), QX_OK);               // the close reset the flag
    _QX_Close(link);
    ASSERT_TRUE(sim.WaitForReceived(CMD_LINK_CLOSE, 1000));

    const Bytes open0{0x00, 0xA0, 0, 0, 0, 0, 0, 0}, open1{0x00, 0xA0, 0, 1, 0, 0, 0, 0};
    const Bytes close{0x00, 0xA1, 0, 0, 0, 0, 0, 0};
    const Bytes ack{0x90, 0x00, 0, 0, 0, 0, 0, 4, 0x00, 0x02, 0, 0};
    const std::vector<Bytes> expected{open0, Cmd(CMD_GET_VERSION), ack, close, open1, close, open0, close};
    EXPECT_EQ(ToMachine(), expected);
}

struct SendCase {
    const char* name;
    uint16_t ackStatus;
    int result;
};

TEST_F(LinkTest, SendResultsFromTheAcknowledgement)
{
    ASSERT_EQ(Open(), QX_OK);
    const SendCase cases[] = {
        {"status 0", 0x0000, QX_OK},
        {"status 0x3000", 0x3000, QX_LINK_FAILED},
        {"status 0x0001", 0x0001, QX_REJECTED},
        {"status 0x8100", 0x8100, QX_REJECTED},
    };
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim.Configure([&](Behaviour& b) { b.ackStatus[CMD_PRINT_END] = c.ackStatus; });
        EXPECT_EQ(Send(Cmd(CMD_PRINT_END)), c.result);
        EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_OK);  // the link stays open
    }
}

TEST_F(LinkTest, SendArguments)
{
    const Bytes frame = Cmd(CMD_RESET);
    EXPECT_EQ(_QX_Send(nullptr, frame.data(), 8), QX_BAD_ARGUMENT);
    EXPECT_EQ(_QX_Send(reinterpret_cast<PrinterLink*>(&link), frame.data(), 8), QX_LINK_FAILED);  // no link
    ASSERT_EQ(Open(), QX_OK);
    EXPECT_EQ(_QX_Send(link, nullptr, 8), QX_BAD_ARGUMENT);
    EXPECT_EQ(_QX_Send(link, frame.data(), 0), QX_BAD_ARGUMENT);
    EXPECT_EQ(_QX_Send(link, frame.data(), 7), QX_BAD_ARGUMENT);
    EXPECT_EQ(_QX_Send(link, frame.data(), 8), QX_OK);
    EXPECT_EQ(sim.CountReceived(CMD_RESET), 1);
}

TEST_F(LinkTest, SendWithoutAcknowledgementTimesOutAfterTenSeconds)
{
    ASSERT_EQ(Open(), QX_OK);
    sim.Configure([](Behaviour& b) { b.dropAckFor = {CMD_MOVE_TRAY}; });
    auto start = Clock::now();
    EXPECT_EQ(Send(Cmd(CMD_MOVE_TRAY, 1, TRAY_IN)), QX_TIMEOUT);
    EXPECT_GE(MsSince(start), 9900);
    EXPECT_LT(MsSince(start), 12000);
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_OK);  // still open
}

TEST_F(LinkTest, DelayedAcknowledgementStillCompletes)
{
    ASSERT_EQ(Open(), QX_OK);
    sim.Configure([](Behaviour& b) { b.ackDelayMs = 300; });
    auto start = Clock::now();
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_OK);
    EXPECT_GE(MsSince(start), 290);
}

TEST_F(LinkTest, ReceiveLengthsTimeOutAndAcknowledgement)
{
    ASSERT_EQ(Open(), QX_OK);
    Bytes reply;
    auto start = Clock::now();
    EXPECT_EQ(Receive(&reply, 4, 0), QX_TIMEOUT);  // empty queue, time-out 0
    EXPECT_LT(MsSince(start), 500);

    sim.ChangeState([](MachineState& s) { s.counter = 0x1234; });
    ASSERT_EQ(Send(Cmd(CMD_GET_COUNTER, 1)), QX_OK);
    uint16_t code = 0;
    uint32_t length = 0;
    for (uint32_t expected : {2u, 8u}) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(Receive(&reply, expected, 3000, &code, &length), QX_REJECTED);  // stays queued
        EXPECT_EQ(code, CMD_GET_COUNTER);
        EXPECT_EQ(length, 4u);
    }
    ASSERT_EQ(Receive(&reply, 4, 3000, &code, &length), QX_OK);
    EXPECT_EQ(reply, (Bytes{0x00, 0x04, 0x12, 0x34}));
    EXPECT_EQ(Receive(&reply, 4, 0), QX_TIMEOUT);  // it was taken out
    _QX_Close(link);
    link = nullptr;
    EXPECT_EQ(sim.AcksReceived(), std::vector<uint16_t>{CMD_GET_COUNTER});  // exactly one CMD_ACK

    uint16_t c;
    uint32_t l;
    uint8_t buffer[4];
    EXPECT_EQ(_QX_Receive(nullptr, buffer, 4, 0, &c, &l), QX_BAD_ARGUMENT);
    EXPECT_EQ(_QX_Receive(reinterpret_cast<PrinterLink*>(&c), buffer, 4, 0, &c, &l), QX_LINK_FAILED);
    EXPECT_EQ(_QX_Receive(reinterpret_cast<PrinterLink*>(&c), nullptr, 4, 0, &c, &l), QX_BAD_ARGUMENT);
    EXPECT_EQ(_QX_Receive(reinterpret_cast<PrinterLink*>(&c), buffer, 0, 0, &c, &l), QX_BAD_ARGUMENT);
}

struct SplitCase {
    const char* name;
    std::vector<size_t> chunks;
    int delayMs;
    bool ackAfterResponse;
};

TEST_F(LinkTest, ReassemblyOfSplitAndJoinedWrites)
{
    const SplitCase cases[] = {
        {"acknowledgement and response in one write", {}, 0, false},
        {"response first, one write", {}, 0, true},
        {"byte by byte", {1}, 1, false},
        {"3, 9, rest", {3, 9, 1 << 20}, 30, false},
    };
    ASSERT_EQ(Open(), QX_OK);
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim.Configure([&](Behaviour& b) {
            b.writeChunks = c.chunks;
            b.splitDelayMs = c.delayMs;
            b.ackAfterResponse = c.ackAfterResponse;
        });
        sim.ChangeState([](MachineState& s) { s.versionMajor = 2, s.versionMinor = 7; });
        ASSERT_EQ(Send(Cmd(CMD_GET_VERSION)), QX_OK);
        Bytes reply;
        ASSERT_EQ(Receive(&reply, 36), QX_OK);
        EXPECT_EQ(reply[8], 2);
        EXPECT_EQ(reply[9], 7);
    }
    // Two responses in one write come out one after the other.
    Bytes two = Cmd(0x0042, 0, 0, {1, 2, 3});
    Bytes second = Cmd(0x0043, 0, 0, {4, 5});
    two.insert(two.end(), second.begin(), second.end());
    ASSERT_TRUE(sim.SendRaw(two));
    Bytes reply;
    uint16_t code = 0;
    uint32_t length = 0;
    ASSERT_EQ(Receive(&reply, 3, 3000, &code), QX_OK);
    EXPECT_EQ(reply, (Bytes{1, 2, 3}));
    EXPECT_EQ(code, 0x0042);
    ASSERT_EQ(Receive(&reply, 2, 3000, &code, &length), QX_OK);
    EXPECT_EQ(reply, (Bytes{4, 5}));
    EXPECT_EQ(code, 0x0043);
}

TEST_F(LinkTest, EventsReachTheCallbackWithTheirMapping)
{
    ClearEvents();
    EXPECT_EQ(_QX_RegisterEventCB(RecordEvent), RecordEvent);
    ASSERT_EQ(Open(), QX_OK);
    ASSERT_TRUE(sim.SendEvent(0x0042, 0x0005, {1, 2, 3}));
    ASSERT_TRUE(sim.SendEvent(0xB000, 0x0007));
    ASSERT_TRUE(sim.SendRaw({0x80, 0x00, 0, 0, 0, 0, 0, 2, 0x00, 0x01}));  // under 4 bytes: dropped
    ASSERT_TRUE(sim.SendEvent(0x0044, 0x0000, {9}, 0xA123));
    ASSERT_TRUE(WaitForEvents(3));
    // An event right behind an acknowledgement, in the same write.
    sim.Configure([](Behaviour& b) { b.eventAfter[CMD_PRINT_END] = {0x0099, 0x0003}; });
    EXPECT_EQ(Send(Cmd(CMD_PRINT_END)), QX_OK);
    ASSERT_TRUE(WaitForEvents(4));
    std::lock_guard lock(g_eventMutex);
    ASSERT_EQ(g_events.size(), 4u);
    EXPECT_EQ(g_events[3].code, 0x0099u);
    EXPECT_EQ(g_events[3].status, 0x0003u);
    EXPECT_EQ(g_events[0].code, 0x0042u);
    EXPECT_EQ(g_events[0].status, 0x0005u);
    EXPECT_EQ(g_events[0].data, (Bytes{1, 2, 3}));
    EXPECT_EQ(g_events[1].code, 0x8000u);
    EXPECT_TRUE(g_events[1].dataNull);
    EXPECT_EQ(g_events[2].code, 0x0044u);
    EXPECT_EQ(g_events[2].data, Bytes{9});
}

TEST_F(LinkTest, StatusTwoThousandStopsTheLink)
{
    ClearEvents();
    _QX_RegisterEventCB(RecordEvent);
    ASSERT_EQ(Open(), QX_OK);
    ASSERT_TRUE(sim.SendEvent(0x0055, 0x2000));
    ASSERT_TRUE(WaitForEvents(1));
    {
        std::lock_guard lock(g_eventMutex);
        EXPECT_EQ(g_events[0].code, 0x0055u);
        EXPECT_EQ(g_events[0].status, 0xFFF4u);
    }
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_LINK_FAILED);
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_LINK_FAILED);
    _QX_Close(link);
    ASSERT_EQ(Open(), QX_OK);
    // An acknowledgement with status 0x2000: the transport stops before the slot is filled, so the
    // send sees either the status (-5) or the lost link (-2); then the link is gone.
    sim.Configure([](Behaviour& b) { b.ackStatus[CMD_PRINT_END] = 0x2000; });
    int sent = Send(Cmd(CMD_PRINT_END));
    EXPECT_TRUE(sent == QX_REJECTED || sent == QX_LINK_FAILED) << sent;
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_LINK_FAILED);
}

void CloseAndOpenFromCallback(uint32_t, uint32_t, const uint8_t*, uint32_t)
{
    PrinterLink* other = nullptr;
    g_callbackOpen = _QX_Open(0x7F000001, 1, &other);
    _QX_Close(other);
    RecordEvent(0, 0, nullptr, 0);
}

TEST_F(LinkTest, CallbackCannotCloseOrReopenTheLink)
{
    ClearEvents();
    _QX_RegisterEventCB(CloseAndOpenFromCallback);
    ASSERT_EQ(Open(), QX_OK);
    ASSERT_TRUE(sim.SendEvent(0x0001, 0));
    ASSERT_TRUE(WaitForEvents(1));
    EXPECT_EQ(g_callbackOpen.load(), QX_LINK_FAILED);
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_OK);
}

TEST_F(LinkTest, FiveMegabyteFramesBothWays)
{
    sim.Configure([](Behaviour& b) { b.logPayloadBytes = 16; });
    ASSERT_EQ(Open(), QX_OK);
    const uint32_t lines = 3750;  // 5,040,000 bytes
    Bytes raster(lines * kRasterLineBytes);
    for (size_t i = 0; i < raster.size(); ++i)
        raster[i] = uint8_t(i * 7 + i / 1344);
    ASSERT_EQ(Send(Cmd(CMD_PRINT_DATA, 0, 0, raster)), QX_OK);
    std::vector<Raster> got = sim.Rasters();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].lines, lines);
    EXPECT_TRUE(got[0].bytes == raster);

    std::reverse(raster.begin(), raster.end());
    ASSERT_TRUE(sim.SendRaw(Cmd(0x0077, 0, 0, raster)));
    Bytes reply;
    ASSERT_EQ(Receive(&reply, uint32_t(raster.size()), 10000), QX_OK);
    EXPECT_TRUE(reply == raster);
}

TEST_F(LinkTest, PeerThatClosesMidLink)
{
    ASSERT_EQ(Open(), QX_OK);
    sim.Configure([](Behaviour& b) { b.closeAfterCommands = 2; });
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_OK);
    auto start = Clock::now();
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_LINK_FAILED);  // the receiver ended while waiting
    EXPECT_LT(MsSince(start), 2000);
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_LINK_FAILED);  // LinkError until closed
    Bytes reply;
    EXPECT_EQ(Receive(&reply, 4, 0), QX_LINK_FAILED);
    _QX_Close(link);
    sim.SetBehaviour(Behaviour());
    ASSERT_EQ(Open(), QX_OK);
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_OK);

    // Closed while idle: the next receive reports the lost link.
    ASSERT_TRUE(sim.Disconnect());
    EXPECT_EQ(Receive(&reply, 4, 3000), QX_LINK_FAILED);
}

TEST_F(LinkTest, OversizedLengthHeaderEndsTheReceiver)
{
    // As a reply to a command: the command is acknowledged, the receive finds the link gone.
    sim.Configure([](Behaviour& b) { b.oversizedReplyFor = {CMD_GET_COUNTER}; });
    ASSERT_EQ(Open(), QX_OK);
    int sent = Send(Cmd(CMD_GET_COUNTER, 1));  // the acknowledgement may lose the race with the end
    EXPECT_TRUE(sent == QX_OK || sent == QX_LINK_FAILED) << sent;
    Bytes counter;
    EXPECT_EQ(Receive(&counter, 4, 3000), QX_LINK_FAILED);
    _QX_Close(link);
    link = nullptr;

    const uint32_t lengths[] = {(64u << 20) + 1, 0xFFFFFFFFu};
    for (uint32_t length : lengths) {
        SCOPED_TRACE(length);
        ASSERT_EQ(Open(), QX_OK);
        ASSERT_TRUE(sim.SendRaw({0x00, 0x01, 0, 0, uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8),
                                 uint8_t(length)}));
        Bytes reply;
        EXPECT_EQ(Receive(&reply, 4, 3000), QX_LINK_FAILED);
        _QX_Close(link);
        link = nullptr;
    }
}

TEST_F(LinkTest, FailedOpensLeakNothing)
{
    const uint16_t dead = DeadPort();
    sim.Configure([](Behaviour& b) { b.openResult = 1; });
    // Settle what the first open creates once (the simulator's connection thread is already there).
    PrinterLink* h = nullptr;
    EXPECT_EQ(_QX_Open(0x7F000001, dead, &h), QX_LINK_FAILED);
    const int descriptors = OpenDescriptors();
    const int threads = Threads();
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(_QX_Open(0x7F000001, dead, &h), QX_LINK_FAILED);
        EXPECT_EQ(Open(), QX_LINK_FAILED);
    }
    // The simulator closes its side a moment after the library has.
    for (int i = 0; i < 100 && OpenDescriptors() > descriptors; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(OpenDescriptors(), descriptors);
    EXPECT_EQ(Threads(), threads);
    sim.SetBehaviour(Behaviour());
    EXPECT_EQ(Open(), QX_OK);
}

TEST_F(LinkTest, PartialFrameOfAnEarlierLinkIsForgotten)
{
    ASSERT_EQ(Open(), QX_OK);
    ASSERT_TRUE(sim.SendRaw({0x00, 0x01, 0x00, 0x00, 0x00}));  // five bytes of a header
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // taken in by the receiver
    ASSERT_TRUE(sim.Disconnect());
    Bytes reply;
    EXPECT_EQ(Receive(&reply, 4, 3000), QX_LINK_FAILED);
    _QX_Close(link);
    ASSERT_EQ(Open(), QX_OK);  // the open reply is read from its first byte
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_OK);
}

TEST_F(LinkTest, StaleAndNullHandles)
{
    ASSERT_EQ(Open(), QX_OK);
    PrinterLink* stale = link;
    _QX_Close(link);
    ASSERT_EQ(Open(), QX_OK);
    EXPECT_NE(stale, link);
    EXPECT_EQ(_QX_Send(stale, Cmd(CMD_RESET).data(), 8), QX_LINK_FAILED);
    Bytes reply(4);
    uint16_t code;
    uint32_t length;
    EXPECT_EQ(_QX_Receive(stale, reply.data(), 4, 0, &code, &length), QX_LINK_FAILED);
    _QX_Close(stale);    // does nothing
    _QX_Close(nullptr);  // does nothing
    EXPECT_EQ(Send(Cmd(CMD_RESET)), QX_OK);
    EXPECT_EQ(sim.State().linksClosed, 1);
}

TEST_F(LinkTest, CloseWithoutCloseReplyStillCloses)
{
    sim.Configure([](Behaviour& b) { b.closeNoReply = true; });
    ASSERT_EQ(Open(), QX_OK);
    auto start = Clock::now();
    _QX_Close(link);
    EXPECT_GE(MsSince(start), 900);
    EXPECT_LT(MsSince(start), 2500);
    ASSERT_EQ(Open(), QX_OK);
}

TEST_F(LinkTest, UsbKindWithoutIdsOrThroughTheSimulator)
{
    unsetenv("HEATLINK_USB_PEER");
    PrinterLink* usb = nullptr;
    auto start = Clock::now();
    EXPECT_EQ(_QX_Open(0, 0, &usb), QX_LINK_FAILED);  // no Heatlink.ini in the program folder
    EXPECT_LT(MsSince(start), 1000);

    const std::string refused[] = {"192.168.0.5:" + std::to_string(sim.Port()), "127.0.0.1", "127.0.0.1:0", "localhost:1"};
    for (const std::string& value : refused) {
        SCOPED_TRACE(value);
        setenv("HEATLINK_USB_PEER", value.c_str(), 1);
        EXPECT_EQ(_QX_Open(0, 0, &usb), QX_LINK_FAILED);
    }
    setenv("HEATLINK_USB_PEER", sim.UsbPeer().c_str(), 1);
    ASSERT_EQ(_QX_Open(0, 0, &link), QX_OK);
    sim.ChangeState([](MachineState& s) { s.counter = 7; });
    ASSERT_EQ(Send(Cmd(CMD_GET_COUNTER, 1)), QX_OK);
    Bytes reply;
    ASSERT_EQ(Receive(&reply, 4), QX_OK);
    EXPECT_EQ(reply[3], 7);
    unsetenv("HEATLINK_USB_PEER");
}
