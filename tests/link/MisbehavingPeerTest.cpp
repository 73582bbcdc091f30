// The exports against a machine that misbehaves on purpose: floods, stops reading, answers late
// or with frames of odd sizes. The time limits are shortened through the library's seam where the
// limit itself is not what a test holds.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "link/Heatlink.h"
#include "link/Link.h"
#include "tests/link/ScriptedPeer.h"

using namespace heatsim;
using Bytes = ScriptedPeer::Bytes;
using Clock = std::chrono::steady_clock;

namespace {

long long MsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

Bytes Repeated(const Bytes& frame, int count)
{
    Bytes bytes;
    bytes.reserve(frame.size() * size_t(count));
    for (int i = 0; i < count; ++i)
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    return bytes;
}

Bytes Joined(std::initializer_list<Bytes> frames)
{
    Bytes bytes;
    for (const Bytes& f : frames)
        bytes.insert(bytes.end(), f.begin(), f.end());
    return bytes;
}

// An event callback that holds the dispatcher until released, and one that records the codes.
std::mutex g_mutex;
std::condition_variable g_changed;
bool g_released = false;
std::vector<uint32_t> g_eventCodes;

void HoldingCallback(uint32_t, uint32_t, const uint8_t*, uint32_t)
{
    std::unique_lock lock(g_mutex);
    g_changed.wait(lock, [] { return g_released; });
}

void Release()
{
    {
        std::lock_guard lock(g_mutex);
        g_released = true;
    }
    g_changed.notify_all();
}

void RecordingCallback(uint32_t code, uint32_t, const uint8_t*, uint32_t)
{
    {
        std::lock_guard lock(g_mutex);
        g_eventCodes.push_back(code);
    }
    g_changed.notify_all();
}

bool WaitForEvent(uint32_t code)
{
    std::unique_lock lock(g_mutex);
    return g_changed.wait_for(lock, std::chrono::seconds(5), [&] {
        return std::find(g_eventCodes.begin(), g_eventCodes.end(), code) != g_eventCodes.end();
    });
}

class PeerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        heatlink::TimeLimits limits;
        limits.ackMs = 1000;
        heatlink::SetLimits(limits);
        g_released = false;
        g_eventCodes.clear();
    }
    void TearDown() override
    {
        Release();
        _QX_Close(link);
        _QX_RegisterEventCB(nullptr);
        heatlink::SetLimits(heatlink::TimeLimits());
    }
    int Open(const ScriptedPeer& peer) { return _QX_Open(peer.Address(), peer.Port(), &link); }
    int Send(const Bytes& frame) { return _QX_Send(link, frame.data(), uint32_t(frame.size())); }
    int Receive(Bytes* out, uint32_t expected, uint32_t timeoutMs = 3000, uint16_t* code = nullptr)
    {
        uint16_t c = 0;
        uint32_t length = 0;
        out->assign(expected, 0);
        return _QX_Receive(link, out->data(), expected, timeoutMs, code ? code : &c, &length);
    }
    // A call that must come back; when it does not within the time, the peer is disconnected,
    // which ends a write or a wait that hangs on it.
    template <typename F>
    int Within(int ms, ScriptedPeer& peer, F call, const char* what)
    {
        auto result = std::async(std::launch::async, call);
        if (result.wait_for(std::chrono::milliseconds(ms)) != std::future_status::ready) {
            ADD_FAILURE() << what << " still waits after " << ms << " ms";
            peer.Disconnect();
        }
        return result.get();
    }

    PrinterLink* link = nullptr;
};

struct FloodCase {
    const char* name;
    Bytes frame;  // sent this many times ahead of the acknowledgement of CMD_GET_STATUS
    int count;
    bool holdEvents;  // the event callback does not return meanwhile
    int result;
};

// A machine that sends what nobody asked for fills no memory without end: past the bound of a
// queue the link is lost, as if the machine had gone.
TEST_F(PeerTest, UnrequestedFramesBeyondTheQueueBoundLoseTheLink)
{
    const Bytes response = ScriptedPeer::Frame(0x0042, {1, 2, 3, 4});
    const FloodCase cases[] = {
        {"as many responses as a queue holds", response, int(heatlink::kMaxQueuedFrames), false, QX_OK},
        {"one response more", response, int(heatlink::kMaxQueuedFrames) + 1, false, QX_LINK_FAILED},
        {"twenty thousand responses", response, 20000, false, QX_LINK_FAILED},
        {"responses of 1 MiB past 64 MiB", ScriptedPeer::Frame(0x0042, Bytes(1 << 20, 0x5A)), 66, false, QX_LINK_FAILED},
        {"events while the callback is busy", ScriptedPeer::Event(0x0042, 0), int(heatlink::kMaxQueuedFrames) + 2,
         true, QX_LINK_FAILED},
    };
    for (const FloodCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPeer peer;
        ASSERT_TRUE(peer.Start());
        Bytes flood = Repeated(c.frame, c.count);
        const Bytes ack = ScriptedPeer::Ack(CMD_GET_STATUS);
        flood.insert(flood.end(), ack.begin(), ack.end());
        peer.On(CMD_GET_STATUS, [&](ScriptedPeer& p, const Bytes&) { p.Write(flood); });
        g_released = !c.holdEvents;
        _QX_RegisterEventCB(c.holdEvents ? HoldingCallback : nullptr);
        ASSERT_EQ(Open(peer), QX_OK);
        EXPECT_EQ(Send(ScriptedPeer::Frame(CMD_GET_STATUS)), c.result);
        Bytes reply;
        if (c.result == QX_OK) {
            for (int i = 0; i < c.count && !c.holdEvents; ++i)
                ASSERT_EQ(Receive(&reply, 4, 0), QX_OK) << i;
        } else {
            EXPECT_EQ(Send(ScriptedPeer::Frame(CMD_RESET)), QX_LINK_FAILED);  // until closed
            EXPECT_EQ(Receive(&reply, 4, 0), QX_LINK_FAILED);
        }
        Release();
        _QX_Close(link);
        link = nullptr;
        // The next link works.
        peer.On(CMD_GET_STATUS, nullptr);
        ASSERT_EQ(Open(peer), QX_OK);
        EXPECT_EQ(Send(ScriptedPeer::Frame(CMD_GET_STATUS)), QX_OK);
        _QX_Close(link);
        link = nullptr;
    }
}

struct StallCase {
    const char* name;
    int readAgainAfterMs;  // -1: never
    int result;
};

// A machine that stops reading: the write gives up after its time limit, the send fails, and the
// close that follows does not wait on the machine either.
TEST_F(PeerTest, WriteToAMachineThatStopsReadingEndsAtItsTimeLimit)
{
    heatlink::TimeLimits limits;
    limits.ackMs = 1000;
    limits.writeBaseMs = 2000;
    limits.writePerMiBMs = 100;
    heatlink::SetLimits(limits);
    const Bytes raster = ScriptedPeer::Frame(CMD_PRINT_DATA, Bytes(8 * kRasterLineBytes * 780, 0x33));  // 8 MiB
    const StallCase cases[] = {
        {"a machine that stops reading", -1, QX_LINK_FAILED},
        {"a machine that pauses, then reads", 300, QX_OK},
    };
    for (const StallCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPeer peer(4096);
        ASSERT_TRUE(peer.Start());
        peer.On(CMD_LINK_OPEN, [](ScriptedPeer& p, const Bytes&) {
            p.Write(ScriptedPeer::OpenReply(0));
            p.StopReading();
        });
        ASSERT_EQ(Open(peer), QX_OK);
        std::thread reader;
        if (c.readAgainAfterMs >= 0)
            reader = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(c.readAgainAfterMs));
                peer.ResumeReading();
            });
        EXPECT_EQ(Within(10000, peer, [&] { return Send(raster); }, "the send"), c.result);
        if (reader.joinable())
            reader.join();
        if (c.result != QX_OK) {
            EXPECT_EQ(Send(ScriptedPeer::Frame(CMD_RESET)), QX_LINK_FAILED);
        }
        // No close frame goes into a cut frame: the close does not wait out another write limit.
        Within(1000, peer, [&] { _QX_Close(link); return 0; }, "the close");
        link = nullptr;
    }
}

struct StaleCase {
    const char* name;
    Bytes earlierReply;  // the answer to CMD_GET_COUNTER
    bool late;           // it comes after that command's read gave up
    int earlierResult;   // of the read of CMD_GET_COUNTER's answer
};

// An answer that was queued before a command went out cannot be that command's answer: the read
// after the command gets the command's own.
TEST_F(PeerTest, AnswerOfAnEarlierCommandIsNotTakenForTheNextOne)
{
    const Bytes port{0x00, 0x04, 0x23, 0x8C};
    const StaleCase cases[] = {
        {"queued before the next command", ScriptedPeer::Frame(CMD_GET_COUNTER, {0x00, 0x04, 0x00, 0x29}), false, -1},
        {"after its read timed out", ScriptedPeer::Frame(CMD_GET_COUNTER, {0x00, 0x04, 0x00, 0x29}), true, QX_TIMEOUT},
        {"of another length", ScriptedPeer::Frame(CMD_GET_COUNTER, {0x00, 0x06, 0, 0, 0, 0}), false, QX_REJECTED},
    };
    for (const StaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPeer peer;
        ASSERT_TRUE(peer.Start());
        peer.On(CMD_GET_COUNTER, [&](ScriptedPeer& p, const Bytes&) {
            if (!c.late) {
                p.Write(Joined({c.earlierReply, ScriptedPeer::Ack(CMD_GET_COUNTER)}));  // the answer is queued first
                return;
            }
            p.Write(ScriptedPeer::Ack(CMD_GET_COUNTER));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            p.Write(Joined({c.earlierReply, ScriptedPeer::Event(0x0077, 0)}));  // the event tells it has come
        });
        peer.On(CMD_GET_NETWORK, [&](ScriptedPeer& p, const Bytes&) {
            p.Write(Joined({ScriptedPeer::Ack(CMD_GET_NETWORK), ScriptedPeer::Frame(CMD_GET_NETWORK, port)}));
        });
        _QX_RegisterEventCB(RecordingCallback);
        ASSERT_EQ(Open(peer), QX_OK);
        ASSERT_EQ(Send(ScriptedPeer::Frame(CMD_GET_COUNTER)), QX_OK);
        Bytes reply;
        if (c.earlierResult != -1) {
            EXPECT_EQ(Receive(&reply, 4, 50), c.earlierResult);
        }
        if (c.late) {
            ASSERT_TRUE(WaitForEvent(0x0077));
        }
        ASSERT_EQ(Send(ScriptedPeer::Frame(CMD_GET_NETWORK)), QX_OK);
        uint16_t code = 0;
        ASSERT_EQ(Receive(&reply, 4, 3000, &code), QX_OK);
        EXPECT_EQ(code, CMD_GET_NETWORK);
        EXPECT_EQ(reply, port);
        _QX_Close(link);
        link = nullptr;
        ASSERT_TRUE(peer.WaitForReceived(CMD_LINK_CLOSE, 3000));
        EXPECT_EQ(peer.Acks(), std::vector<uint16_t>{CMD_GET_NETWORK});
    }

    // What comes after the command is its answer whatever its code (the code is reported, not
    // checked: the machine's codes of data replies are its own).
    ScriptedPeer peer;
    ASSERT_TRUE(peer.Start());
    peer.On(CMD_GET_NETWORK, [&](ScriptedPeer& p, const Bytes&) {
        p.Write(Joined({ScriptedPeer::Ack(CMD_GET_NETWORK), ScriptedPeer::Frame(0x0042, port)}));
    });
    ASSERT_EQ(Open(peer), QX_OK);
    ASSERT_EQ(Send(ScriptedPeer::Frame(CMD_GET_NETWORK)), QX_OK);
    uint16_t code = 0;
    Bytes reply;
    ASSERT_EQ(Receive(&reply, 4, 3000, &code), QX_OK);
    EXPECT_EQ(code, 0x0042);
}

// A frame without payload and the frame behind it in the same read both arrive.
TEST_F(PeerTest, FrameBehindAZeroLengthFrameInTheSameRead)
{
    const Bytes empties[] = {
        ScriptedPeer::Frame(0x8000),  // an event without payload (dropped by the dispatcher)
        ScriptedPeer::Frame(0x0042),  // a response without payload
    };
    for (const Bytes& empty : empties) {
        SCOPED_TRACE(ScriptedPeer::Code(empty));
        ScriptedPeer peer;
        ASSERT_TRUE(peer.Start());
        peer.On(CMD_RESET, [&](ScriptedPeer& p, const Bytes&) { p.Write(Joined({empty, ScriptedPeer::Ack(CMD_RESET)})); });
        ASSERT_EQ(Open(peer), QX_OK);
        EXPECT_EQ(Send(ScriptedPeer::Frame(CMD_RESET)), QX_OK);
        _QX_Close(link);
        link = nullptr;
    }
}

// The link's own replies, handed out by a read, are not acknowledged; every other one is, once.
TEST_F(PeerTest, NoAcknowledgementForTheLinksOwnReplies)
{
    ScriptedPeer peer;
    ASSERT_TRUE(peer.Start());
    ASSERT_EQ(Open(peer), QX_OK);
    ASSERT_TRUE(peer.Write(Joined({ScriptedPeer::Frame(CMD_LINK_OPEN, {0x00, 0x04, 0, 0}),
                                   ScriptedPeer::Frame(CMD_LINK_CLOSE, {1, 2, 3, 4}),
                                   ScriptedPeer::Frame(CMD_GET_COUNTER, {0x00, 0x04, 0, 7})})));
    Bytes reply;
    uint16_t code = 0;
    for (uint16_t expected : {CMD_LINK_OPEN, CMD_LINK_CLOSE, CMD_GET_COUNTER}) {
        ASSERT_EQ(Receive(&reply, 4, 3000, &code), QX_OK);
        EXPECT_EQ(code, expected);
    }
    _QX_Close(link);
    link = nullptr;
    ASSERT_TRUE(peer.WaitForReceived(CMD_LINK_CLOSE, 3000));
    EXPECT_EQ(peer.Acks(), std::vector<uint16_t>{CMD_GET_COUNTER});
}

// A machine that takes the connection up but never completes it: the open gives up after the
// connect's 3000 ms.
TEST_F(PeerTest, ConnectGivesUpAfterThreeSeconds)
{
    // A listener whose queue is full drops every further connection request unanswered.
    int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(0x7F000001);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    int queued = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ::connect(queued, reinterpret_cast<sockaddr*>(&address), sizeof address);
    pollfd full{listener, POLLIN, 0};
    ASSERT_EQ(poll(&full, 1, 3000), 1);  // that connection waits in the queue, which is full now

    auto start = Clock::now();
    auto open = std::async(std::launch::async, [&] { return _QX_Open(0x7F000001, ntohs(address.sin_port), &link); });
    if (open.wait_for(std::chrono::seconds(6)) != std::future_status::ready) {
        ADD_FAILURE() << "the open still waits after 6 s";
        ::close(listener);  // the next retry of the request is refused
        listener = -1;
    }
    EXPECT_EQ(open.get(), QX_LINK_FAILED);
    EXPECT_GE(MsSince(start), 2900);
    EXPECT_LT(MsSince(start), 3900);
    ::close(queued);
    if (listener >= 0)
        ::close(listener);
}

}  // namespace
