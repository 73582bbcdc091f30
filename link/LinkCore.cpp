// The six exports: connection, open and close handshakes, acknowledgement waits, the receiver and
// dispatcher threads.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <thread>

#include "link/Link.h"
#include "link/UsbDevice.h"

namespace heatlink {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

enum LinkState : int { Closed = 0, Opening = 1, Open = 2, Closing = 3, Busy = 4, LinkError = 5 };

constexpr auto kOpenReplyWait = milliseconds(3000);
constexpr auto kCloseReplyWait = milliseconds(1000);
constexpr size_t kRecordSlots = 64;

// A queue of received frames with its own lock; waiters are woken on every append and when the
// receiver ends. It holds at most kMaxQueuedFrames frames and kMaxQueuedBytes bytes.
class FrameQueue {
public:
    // false: the queue is full, or its memory could not be had; the frame is dropped.
    bool Push(Message&& message)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_frames.size() >= kMaxQueuedFrames || m_bytes + message.size > kMaxQueuedBytes)
                return false;
            try {
                m_frames.push_back(std::move(message));
            } catch (const std::bad_alloc&) {
                return false;
            }
            m_bytes += m_frames.back().size;
        }
        m_ready.notify_all();
        return true;
    }
    // The oldest frame; the lock is held and the queue not empty.
    Message PopFront()
    {
        Message frame = std::move(m_frames.front());
        m_frames.pop_front();
        m_bytes -= frame.size;
        return frame;
    }
    void Wake()
    {
        { std::lock_guard lock(m_mutex); }
        m_ready.notify_all();
    }
    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_frames.clear();
        m_bytes = 0;
    }
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<Message> m_frames;

private:
    uint64_t m_bytes = 0;
};

struct AckSlot {
    std::mutex mutex;
    std::condition_variable done;
    bool pending = false;
    uint16_t awaited = 0;
    uint16_t status = 0;
};

// Library-wide state: one copy per process.
std::atomic<int> g_state{Closed};
PrinterLink g_records[kRecordSlots];  // handles of earlier links stay distinct from the current one
size_t g_nextRecord = 0;
PrinterLink* g_current = nullptr;
std::shared_mutex g_linkLock;  // shared: send and receive; exclusive: open and close
AckSlot g_ack;
std::atomic<bool> g_stop{false};
std::atomic<bool> g_writeFailed{false};  // a write of this link failed: its stream may end mid-frame
std::atomic<unsigned> g_ackMs{TimeLimits().ackMs};
std::atomic<unsigned> g_writeBaseMs{TimeLimits().writeBaseMs};
std::atomic<unsigned> g_writePerMiBMs{TimeLimits().writePerMiBMs};
std::atomic<bool> g_receiverRunning{false};
std::atomic<bool> g_dispatcherRunning{false};
std::thread g_receiver;
std::thread g_dispatcher;
std::atomic<EventCallback> g_callback{nullptr};
std::atomic<uint8_t> g_openFlag{0};
FrameQueue g_responses;
FrameQueue g_events;
Reassembler g_reassembler;
thread_local bool t_inCallback = false;

bool Deliver(Message&& message)
{
    return message.IsEvent() ? g_events.Push(std::move(message)) : g_responses.Push(std::move(message));
}

void ReceiverLoop(PrinterLink* link)
{
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[kReadBufferSize]);
    if (buffer) {
        while (!g_stop.load()) {
            int n = link->transport->read(link, buffer.get(), kReadBufferSize);
            if (n <= 0)
                break;
            if (!g_reassembler.Feed(buffer.get(), size_t(n), Deliver))
                break;  // a frame too large to be the machine's, or more than the queues hold: the link is lost
        }
    }
    g_receiverRunning.store(false);
    g_responses.Wake();
    { std::lock_guard lock(g_ack.mutex); }
    g_ack.done.notify_all();
}

void Dispatch(PrinterLink* link, const Message& frame)
{
    if (frame.PayloadLength() < 4)
        return;
    const uint8_t* payload = frame.Payload();
    uint16_t code = Be16(payload);
    uint16_t status = Be16(payload + 2);
    if (status == 0x2000)
        link->transport->stop(link);  // the machine ends the link
    {
        std::lock_guard lock(g_ack.mutex);
        if (g_ack.pending && code == g_ack.awaited) {
            g_ack.status = status;
            g_ack.pending = false;
            g_ack.done.notify_all();
            return;
        }
    }
    EventCallback callback = g_callback.load();
    if (!callback)
        return;
    uint32_t extra = frame.PayloadLength() - 4;
    t_inCallback = true;
    callback(code == 0xB000 ? 0x8000 : code, status == 0x2000 ? 0xFFF4 : status,
             extra ? payload + 4 : nullptr, extra);
    t_inCallback = false;
}

void DispatcherLoop(PrinterLink* link)
{
    while (!g_stop.load()) {
        Message frame;
        {
            std::unique_lock lock(g_events.m_mutex);
            g_events.m_ready.wait(lock, [] { return g_stop.load() || !g_events.m_frames.empty(); });
            if (g_events.m_frames.empty())
                continue;
            frame = g_events.PopFront();
        }
        Dispatch(link, frame);
    }
    g_dispatcherRunning.store(false);
}

int WriteFrame(PrinterLink* link, const uint8_t* bytes, uint32_t count)
{
    int written = link->transport->write(link, bytes, count);
    if (written <= 0 || uint32_t(written) != count)
        g_writeFailed.store(true);
    return written;
}

void Teardown(PrinterLink* link)
{
    g_stop.store(true);
    link->transport->stop(link);
    g_events.Wake();
    g_responses.Wake();
    if (g_receiver.joinable())
        g_receiver.join();
    if (g_dispatcher.joinable())
        g_dispatcher.join();
    g_responses.Clear();
    g_events.Clear();
    link->transport->term(link);
    g_state.store(Closed);
}

// Takes out the oldest response with the given code, dropping others, until the deadline.
// Returns 1 when taken, 0 on time-out, -1 when the receiver has ended.
int TakeReply(uint16_t code, Clock::time_point deadline, Message* out)
{
    std::unique_lock lock(g_responses.m_mutex);
    for (;;) {
        while (!g_responses.m_frames.empty()) {
            Message frame = g_responses.PopFront();
            if (frame.Code() == code) {
                *out = std::move(frame);
                return 1;
            }
        }
        if (!g_receiverRunning.load())
            return -1;
        if (g_responses.m_ready.wait_until(lock, deadline) == std::cv_status::timeout &&
            g_responses.m_frames.empty())
            return 0;
    }
}

int LinkOpen(PrinterLink* link, uint32_t address, uint32_t port)
{
    int expected = Closed;
    if (!g_state.compare_exchange_strong(expected, Opening))
        return QX_LINK_FAILED;
    {
        std::lock_guard lock(g_ack.mutex);
        g_ack.awaited = 0;
        g_ack.status = 0;
        g_ack.pending = false;
    }
    if (link->transport->init(link) != 0) {
        g_state.store(Closed);
        return QX_LINK_FAILED;
    }
    if (link->transport->connect(link, address, port) != 0) {
        link->transport->term(link);
        g_state.store(Closed);
        return QX_LINK_FAILED;
    }
    g_reassembler.Reset();
    g_responses.Clear();
    g_events.Clear();
    g_stop.store(false);
    g_writeFailed.store(false);
    g_receiverRunning.store(true);
    g_dispatcherRunning.store(true);
    try {
        g_receiver = std::thread(ReceiverLoop, link);
        g_dispatcher = std::thread(DispatcherLoop, link);
    } catch (const std::exception&) {
        if (!g_receiver.joinable())
            g_receiverRunning.store(false);
        g_dispatcherRunning.store(false);
        Teardown(link);
        return QX_LINK_FAILED;
    }

    const uint8_t open[8] = {0x00, 0xA0, 0x00, g_openFlag.load(), 0, 0, 0, 0};
    if (WriteFrame(link, open, 8) <= 0) {
        Teardown(link);
        return QX_LINK_FAILED;
    }
    Message reply;
    if (TakeReply(kCodeLinkOpen, Clock::now() + kOpenReplyWait, &reply) != 1) {
        Teardown(link);
        return QX_LINK_FAILED;
    }
    int result = QX_BAD_ARGUMENT;
    if (reply.PayloadLength() == 4 && Be16(reply.Payload()) == 4) {
        switch (Be16(reply.Payload() + 2)) {
        case 0: g_state.store(Open); return QX_OK;
        case 1: result = QX_LINK_FAILED; break;
        case 2: result = QX_REFUSED; break;
        default: break;
        }
    }
    Teardown(link);
    return result;
}

void LinkClose(PrinterLink* link)
{
    int state = g_state.load();
    if (state != Open && state != LinkError)
        return;
    g_state.store(Closing);
    // After a failed write the machine may be inside a frame: a close frame would only add to it.
    if (g_receiverRunning.load() && !g_writeFailed.load()) {
        const uint8_t close[8] = {0x00, 0xA1, 0, 0, 0, 0, 0, 0};
        if (WriteFrame(link, close, 8) > 0) {
            Message reply;
            TakeReply(kCodeLinkClose, Clock::now() + kCloseReplyWait, &reply);
        }
    }
    g_openFlag.store(0);
    Teardown(link);
    std::lock_guard lock(g_ack.mutex);
    g_ack.pending = false;
    g_ack.awaited = 0;
    g_ack.status = 0;
}

// Open -> Busy for one send or receive on the current link.
int BeginCall(PrinterLink* handle)
{
    if (!g_current || handle != g_current)
        return QX_LINK_FAILED;
    int expected = Open;
    if (!g_state.compare_exchange_strong(expected, Busy))
        return QX_LINK_FAILED;
    return QX_OK;
}

}  // namespace

bool ReceiverRunning() { return g_receiverRunning.load(); }

TimeLimits Limits()
{
    TimeLimits limits;
    limits.ackMs = g_ackMs.load();
    limits.writeBaseMs = g_writeBaseMs.load();
    limits.writePerMiBMs = g_writePerMiBMs.load();
    return limits;
}

void SetLimits(const TimeLimits& limits)
{
    g_ackMs.store(limits.ackMs);
    g_writeBaseMs.store(limits.writeBaseMs);
    g_writePerMiBMs.store(limits.writePerMiBMs);
}

unsigned WriteTimeLimitMs(uint32_t count)
{
    uint64_t mebibytes = (uint64_t(count) + (1u << 20) - 1) >> 20;
    return unsigned(g_writeBaseMs.load() + g_writePerMiBMs.load() * mebibytes);
}

}  // namespace heatlink

using namespace heatlink;

extern "C" {

HEATLINK_API int _QX_Open(uint32_t address, uint32_t port, PrinterLink** handle)
{
    if (!handle)
        return QX_BAD_ARGUMENT;
    if (t_inCallback)
        return QX_LINK_FAILED;
    std::unique_lock lock(g_linkLock);
    if (g_current)
        return QX_LINK_FAILED;
    PrinterLink* link = &g_records[g_nextRecord];
    g_nextRecord = (g_nextRecord + 1) % kRecordSlots;
    *link = PrinterLink();
    if (address != 0) {
        link->kind = 1;
        link->transport = &NetTransport;
    } else {
        link->kind = 0;
        link->transport = std::getenv("HEATLINK_USB_PEER") ? &UsbPeerTransport : &UsbTransport;
    }
    g_current = link;
    int result = LinkOpen(link, address, port);
    if (result != QX_OK) {
        g_current = nullptr;
        return result;
    }
    *handle = link;
    return QX_OK;
}

HEATLINK_API void _QX_Close(PrinterLink* handle)
{
    if (!handle || t_inCallback)
        return;
    std::unique_lock lock(g_linkLock);
    if (!g_current || handle != g_current)
        return;
    LinkClose(g_current);
    g_current = nullptr;
}

HEATLINK_API int _QX_Send(PrinterLink* handle, const uint8_t* frame, uint32_t length)
{
    if (!handle || !frame || length == 0)
        return QX_BAD_ARGUMENT;
    std::shared_lock lock(g_linkLock, std::try_to_lock);
    if (!lock.owns_lock() || !g_current || handle != g_current)
        return QX_LINK_FAILED;
    if (g_state.load() != Open)
        return QX_LINK_FAILED;
    if (length < 8)
        return QX_BAD_ARGUMENT;
    if (BeginCall(handle) != QX_OK)
        return QX_LINK_FAILED;
    PrinterLink* link = g_current;
    {
        std::lock_guard ack(g_ack.mutex);
        g_ack.awaited = Be16(frame);
        g_ack.status = 0;
        g_ack.pending = true;
    }
    // What is queued now came before this frame and cannot answer it.
    g_responses.Clear();
    int written = WriteFrame(link, frame, length);
    if (written <= 0 || uint32_t(written) != length) {
        g_state.store(LinkError);
        return QX_LINK_FAILED;
    }
    std::unique_lock ack(g_ack.mutex);
    auto deadline = Clock::now() + milliseconds(g_ackMs.load());
    while (g_ack.pending) {
        if (!g_receiverRunning.load()) {
            g_state.store(LinkError);
            return QX_LINK_FAILED;
        }
        if (g_ack.done.wait_until(ack, deadline) == std::cv_status::timeout && g_ack.pending) {
            g_state.store(Open);
            return QX_TIMEOUT;
        }
    }
    uint16_t status = g_ack.status;
    g_state.store(Open);
    if (status == 0)
        return QX_OK;
    return status == 0x3000 ? QX_LINK_FAILED : QX_REJECTED;
}

HEATLINK_API int _QX_Receive(PrinterLink* handle, uint8_t* buffer, uint32_t expected, uint32_t timeoutMs,
                             uint16_t* code, uint32_t* length)
{
    if (!handle || !buffer || expected == 0 || !code || !length)
        return QX_BAD_ARGUMENT;
    std::shared_lock lock(g_linkLock, std::try_to_lock);
    if (!lock.owns_lock() || BeginCall(handle) != QX_OK)
        return QX_LINK_FAILED;
    PrinterLink* link = g_current;
    bool forever = timeoutMs == 0xFFFFFFFFu;
    auto deadline = Clock::now() + milliseconds(timeoutMs == 0 ? 1 : timeoutMs);
    Message frame;
    {
        std::unique_lock queue(g_responses.m_mutex);
        for (;;) {
            if (!g_receiverRunning.load()) {
                g_state.store(LinkError);
                return QX_LINK_FAILED;
            }
            if (!g_responses.m_frames.empty()) {
                Message& oldest = g_responses.m_frames.front();
                *length = oldest.PayloadLength();
                *code = oldest.Code();
                if (oldest.PayloadLength() != expected) {
                    g_state.store(Open);
                    return QX_REJECTED;
                }
                frame = g_responses.PopFront();
                break;
            }
            if (forever)
                g_responses.m_ready.wait(queue);
            else if (g_responses.m_ready.wait_until(queue, deadline) == std::cv_status::timeout &&
                     g_responses.m_frames.empty() && g_receiverRunning.load()) {
                g_state.store(Open);
                return QX_TIMEOUT;
            }
        }
    }
    std::memcpy(buffer, frame.Payload(), expected);
    uint16_t consumed = frame.Code();
    if (consumed != kCodeLinkOpen && consumed != kCodeLinkClose) {
        const uint8_t ack[12] = {0x90, 0x00, 0, 0, 0, 0, 0, 4, uint8_t(consumed >> 8), uint8_t(consumed), 0, 0};
        WriteFrame(link, ack, sizeof ack);
    }
    g_state.store(Open);
    return QX_OK;
}

HEATLINK_API EventCallback _QX_RegisterEventCB(EventCallback callback)
{
    g_callback.store(callback);
    return callback;
}

HEATLINK_API void _QX_SetOption(uint16_t option, uint32_t value)
{
    if (option == QX_OPTION_OPEN_FLAG && value <= 1)
        g_openFlag.store(uint8_t(value));
}

}  // extern "C"
