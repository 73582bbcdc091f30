#include "tools/heatsim/HeatSim.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace heatsim {
namespace {

constexpr uint64_t kMaxFrame = 64ull << 20;

uint16_t Be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
void Put16(std::vector<uint8_t>& v, size_t at, uint16_t value)
{
    v[at] = uint8_t(value >> 8);
    v[at + 1] = uint8_t(value);
}

}  // namespace

std::string LoggedFrame::Describe() const
{
    char head[96];
    std::snprintf(head, sizeof head, "%s %04x %02x %02x len=%u", toMachine ? "->" : "<-", code, sub, param, length);
    std::string text = head;
    size_t shown = std::min<size_t>(bytes.size() > 8 ? bytes.size() - 8 : 0, 16);
    if (shown)
        text += " |";
    for (size_t i = 0; i < shown; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02x", bytes[8 + i]);
        text += hex;
    }
    if (length > shown)
        text += " ...";
    return text;
}

std::vector<uint8_t> Simulator::Frame(uint16_t code, uint8_t sub, uint8_t param, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> frame(8 + payload.size());
    Put16(frame, 0, code);
    frame[2] = sub;
    frame[3] = param;
    uint32_t n = uint32_t(payload.size());
    frame[4] = uint8_t(n >> 24);
    frame[5] = uint8_t(n >> 16);
    frame[6] = uint8_t(n >> 8);
    frame[7] = uint8_t(n);
    std::copy(payload.begin(), payload.end(), frame.begin() + 8);
    return frame;
}

Simulator::Simulator(MachineState state, Behaviour behaviour) : m_state(std::move(state)), m_behaviour(std::move(behaviour)) {}

Simulator::~Simulator() { Stop(); }

bool Simulator::Start(uint16_t port)
{
    if (m_listenFd >= 0)
        return true;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(fd);
        return false;
    }
    m_port = ntohs(address.sin_port);
    m_listenFd = fd;
    m_stopping.store(false);
    m_thread = std::thread(&Simulator::AcceptLoop, this);
    return true;
}

void Simulator::Stop()
{
    if (m_listenFd < 0)
        return;
    m_stopping.store(true);
    {
        std::lock_guard lock(m_sleepMutex);
    }
    m_wake.notify_all();
    Disconnect();
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_listenFd);
    m_listenFd = -1;
}

std::string Simulator::UsbPeer() const { return "127.0.0.1:" + std::to_string(m_port); }

void Simulator::Configure(const std::function<void(Behaviour&)>& change)
{
    std::lock_guard lock(m_mutex);
    change(m_behaviour);
}

void Simulator::SetBehaviour(const Behaviour& behaviour)
{
    std::lock_guard lock(m_mutex);
    m_behaviour = behaviour;
}

Behaviour Simulator::GetBehaviour() const
{
    std::lock_guard lock(m_mutex);
    return m_behaviour;
}

void Simulator::SetState(const MachineState& state)
{
    std::lock_guard lock(m_mutex);
    m_state = state;
}

void Simulator::ChangeState(const std::function<void(MachineState&)>& change)
{
    std::lock_guard lock(m_mutex);
    change(m_state);
}

MachineState Simulator::State() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

std::vector<LoggedFrame> Simulator::Log() const
{
    std::lock_guard lock(m_mutex);
    return m_log;
}

void Simulator::ClearLog()
{
    std::lock_guard lock(m_mutex);
    m_log.clear();
    m_acks.clear();
    m_rasters.clear();
}

std::vector<Raster> Simulator::Rasters() const
{
    std::lock_guard lock(m_mutex);
    return m_rasters;
}

std::vector<uint16_t> Simulator::AcksReceived() const
{
    std::lock_guard lock(m_mutex);
    return m_acks;
}

int Simulator::CountReceived(uint16_t code) const
{
    std::lock_guard lock(m_mutex);
    return int(std::count_if(m_log.begin(), m_log.end(), [&](const LoggedFrame& f) { return f.toMachine && f.code == code; }));
}

bool Simulator::WaitForReceived(uint16_t code, int timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    return m_logged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return std::any_of(m_log.begin(), m_log.end(), [&](const LoggedFrame& f) { return f.toMachine && f.code == code; });
    });
}

bool Simulator::Connected() const { return m_clientFd.load() >= 0; }

void Simulator::OnFrame(std::function<void(const LoggedFrame&)> listener)
{
    std::lock_guard lock(m_mutex);
    m_listener = std::move(listener);
}

bool Simulator::SendEvent(uint16_t code, uint16_t status, const std::vector<uint8_t>& extra, uint16_t frameCode)
{
    std::vector<uint8_t> payload(4 + extra.size());
    payload[0] = uint8_t(code >> 8);
    payload[1] = uint8_t(code);
    payload[2] = uint8_t(status >> 8);
    payload[3] = uint8_t(status);
    std::copy(extra.begin(), extra.end(), payload.begin() + 4);
    std::vector<uint8_t> frame = Frame(frameCode, 0, 0, payload);
    int fd = m_clientFd.load();
    if (fd < 0)
        return false;
    LogFrame(false, frame.data(), frame.size());
    std::lock_guard lock(m_writeMutex);
    return WriteAll(fd, frame.data(), frame.size());
}

bool Simulator::SendRaw(const std::vector<uint8_t>& bytes)
{
    int fd = m_clientFd.load();
    if (fd < 0)
        return false;
    if (bytes.size() >= 8)
        LogFrame(false, bytes.data(), bytes.size());
    std::lock_guard lock(m_writeMutex);
    return WriteAll(fd, bytes.data(), bytes.size());
}

bool Simulator::Disconnect()
{
    std::lock_guard lock(m_writeMutex);
    int fd = m_clientFd.load();
    if (fd < 0)
        return false;
    ::shutdown(fd, SHUT_RDWR);
    return true;
}

bool Simulator::SleepUnlessStopped(int ms)
{
    std::unique_lock lock(m_sleepMutex);
    return !m_wake.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_stopping.load(); });
}

void Simulator::AcceptLoop()
{
    while (!m_stopping.load()) {
        pollfd p{m_listenFd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        Serve(fd);
    }
}

void Simulator::Serve(int fd)
{
    {
        std::lock_guard lock(m_mutex);
        m_commands = 0;
        m_opened = false;
    }
    m_clientFd.store(fd);
    std::vector<uint8_t> buffer(1 << 20);
    std::vector<uint8_t> frame;
    size_t need = 8;
    bool open = !m_stopping.load();
    while (open) {
        ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        size_t pos = 0;
        while (open && pos < size_t(n)) {
            size_t take = std::min(need - frame.size(), size_t(n) - pos);
            frame.insert(frame.end(), buffer.begin() + long(pos), buffer.begin() + long(pos + take));
            pos += take;
            if (frame.size() < need)
                break;
            if (need == 8 && Be32(frame.data() + 4) != 0) {
                uint64_t length = Be32(frame.data() + 4);
                if (length > kMaxFrame) {
                    open = false;
                    break;
                }
                if (StopsReadingAt(frame.data())) {
                    LogFrame(true, frame.data(), frame.size());
                    Stall();
                    open = false;
                    break;
                }
                need = size_t(8 + length);
                frame.reserve(need);
                continue;
            }
            open = Handle(fd, frame);
            frame.clear();
            need = 8;
        }
    }
    {
        std::lock_guard lock(m_writeMutex);
        m_clientFd.store(-1);
        ::close(fd);
    }
}

bool Simulator::StopsReadingAt(const uint8_t* header)
{
    std::lock_guard lock(m_mutex);
    return m_behaviour.stopReadingOnPrintData && Be16(header) == CMD_PRINT_DATA;
}

void Simulator::Stall()
{
    while (!m_stopping.load()) {
        pollfd p{m_listenFd, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0)
            return;
    }
}

void Simulator::LogFrame(bool toMachine, const uint8_t* frame, size_t size)
{
    LoggedFrame entry;
    entry.toMachine = toMachine;
    entry.code = Be16(frame);
    entry.sub = frame[2];
    entry.param = frame[3];
    entry.length = Be32(frame + 4);
    entry.when = std::chrono::steady_clock::now();
    std::function<void(const LoggedFrame&)> listener;
    {
        std::lock_guard lock(m_mutex);
        if (!m_behaviour.keepLog && !m_listener)
            return;
        size_t keep = 8 + std::min(size - 8, m_behaviour.logPayloadBytes);
        entry.bytes.assign(frame, frame + keep);
        if (m_behaviour.keepLog)
            m_log.push_back(entry);
        listener = m_listener;
    }
    m_logged.notify_all();
    if (listener)
        listener(entry);
}

bool Simulator::WriteAll(int fd, const uint8_t* data, size_t size)
{
    size_t sent = 0;
    while (sent < size) {
        ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

void Simulator::Emit(int fd, const std::vector<std::vector<uint8_t>>& frames)
{
    std::vector<uint8_t> out;
    for (const auto& frame : frames) {
        LogFrame(false, frame.data(), frame.size());
        out.insert(out.end(), frame.begin(), frame.end());
    }
    if (out.empty())
        return;
    Behaviour b = GetBehaviour();
    if (b.ackDelayMs > 0 && !SleepUnlessStopped(b.ackDelayMs))
        return;
    if (b.writeChunks.empty()) {
        std::lock_guard lock(m_writeMutex);
        WriteAll(fd, out.data(), out.size());
        return;
    }
    size_t pos = 0, index = 0;
    while (pos < out.size()) {
        size_t chunk = std::max<size_t>(1, b.writeChunks[std::min(index, b.writeChunks.size() - 1)]);
        chunk = std::min(chunk, out.size() - pos);
        {
            std::lock_guard lock(m_writeMutex);
            if (!WriteAll(fd, out.data() + pos, chunk))
                return;
        }
        pos += chunk;
        ++index;
        if (b.splitDelayMs > 0 && pos < out.size() && !SleepUnlessStopped(b.splitDelayMs))
            return;
    }
}

std::vector<uint8_t> Simulator::StatusReply()
{
    // Called with m_mutex held.
    MachineState& s = m_state;
    Behaviour& b = m_behaviour;
    uint16_t word = s.status;
    if (m_resetReadsLeft != 0) {
        word = STATUS_RESET_REQUIRED;
        if (m_resetReadsLeft > 0 && --m_resetReadsLeft == 0)
            s.status = STATUS_READY;
    } else if (m_measureReadsLeft != 0) {
        word = STATUS_BUSY;
        if (m_measureReadsLeft > 0 && --m_measureReadsLeft == 0)
            s.headResistance = s.measuredHeadResistance;
    }
    if (!b.statusScript.empty()) {
        word = b.statusScript.front();
        b.statusScript.pop_front();
    }
    uint8_t flags = 0;
    if (s.tray == TRAY_IN)
        flags |= FLAG_TRAY_IN;
    if (s.tray == TRAY_OUT)
        flags |= FLAG_TRAY_OUT;
    if (s.tray == 0 && m_trayReadsLeft > 0 && --m_trayReadsLeft == 0)
        s.tray = m_trayTarget;  // arrives for the next read
    if (s.mediaPresent && !m_noMediumNow)
        flags |= FLAG_MEDIA_PRESENT;
    bool longForm = s.versionMajor * 100 + s.versionMinor > 100;
    std::vector<uint8_t> reply(longForm ? 10 : 8, 0);
    Put16(reply, 0, word);
    reply[4] = m_wrongAdapterNow ? b.wrongMediaAdapter : s.mediaAdapter;
    reply[5] = flags;
    Put16(reply, 6, s.statusValue);
    if (longForm)
        Put16(reply, 8, s.statusExtra);
    return reply;
}

bool Simulator::Handle(int fd, const std::vector<uint8_t>& frame)
{
    LogFrame(true, frame.data(), frame.size());
    const uint16_t code = Be16(frame.data());
    const uint8_t sub = frame[2], param = frame[3];
    const uint8_t* data = frame.data() + 8;
    const size_t size = frame.size() - 8;

    std::vector<std::vector<uint8_t>> out;
    std::vector<uint8_t> reply;
    bool hasReply = false;
    {
        std::lock_guard lock(m_mutex);
        MachineState& s = m_state;
        Behaviour& b = m_behaviour;
        if (code == CMD_ACK) {
            if (size >= 2)
                m_acks.push_back(Be16(data));
            return true;
        }
        if (code & 0x8000)
            return true;
        if (code == CMD_LINK_OPEN) {
            s.lastOpenFlag = param;
            for (int i = 0; i < b.responsesBeforeOpenReply; ++i)
                out.push_back(Frame(CMD_GET_STATUS, 0, 0, std::vector<uint8_t>(8, 0)));
            if (b.openGarbled)
                out.push_back(Frame(CMD_LINK_OPEN, 0, 0, {0x00, 0x06, 0x00, 0x00, 0x00, 0x00}));
            else if (!b.openNoReply)
                out.push_back(Frame(CMD_LINK_OPEN, 0, 0, {0x00, 0x04, uint8_t(b.openResult >> 8), uint8_t(b.openResult)}));
            if (!b.openNoReply && !b.openGarbled && b.openResult == 0) {
                ++s.linksOpened;
                m_opened = true;
            }
        } else if (code == CMD_LINK_CLOSE) {
            ++s.linksClosed;
            if (!b.closeNoReply)
                out.push_back(Frame(CMD_LINK_CLOSE, 0, 0, {0x00, 0x04, 0x00, 0x00}));
        } else {
            ++m_commands;
            if ((b.closeAfterCommands > 0 && m_commands >= b.closeAfterCommands) ||
                (b.closeOnPrintData && code == CMD_PRINT_DATA))
                return false;  // the machine drops the link without answering
            if (b.resetAfterOpenReply && m_opened) {
                const linger reset{1, 0};  // closing sends RST
                setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                return false;
            }
            switch (code) {
            case CMD_RESET:
                ++s.resets;
                m_resetReadsLeft = b.resetReadyAfterReads;
                if (m_resetReadsLeft == 0)
                    s.status = STATUS_READY;
                break;
            case CMD_GET_STATUS:
                reply = StatusReply();
                hasReply = true;
                break;
            case CMD_GET_VERSION:
                reply.assign(36, 0);
                reply[1] = 36;
                reply[8] = s.versionMajor;
                reply[9] = s.versionMinor;
                hasReply = true;
                break;
            case CMD_MOVE_TRAY:
                if (param == TRAY_IN || param == TRAY_OUT) {
                    if (param == TRAY_IN) {
                        ++s.trayInMoves;
                        m_wrongAdapterNow = s.trayInMoves <= b.wrongAdapterPrompts;
                        m_noMediumNow = s.trayInMoves <= b.noMediumPrompts;
                    } else {
                        ++s.trayOutMoves;
                    }
                    m_trayTarget = param;
                    m_trayReadsLeft = b.trayNeverArrives ? -1 : b.trayMoveReads;
                    s.tray = m_trayReadsLeft == 0 ? param : 0;
                }
                break;
            case CMD_PRINT_END: ++s.printEnds; break;
            case CMD_PRINT_DATA: {
                Raster raster;
                raster.payloadLength = uint32_t(size);
                raster.lines = uint32_t(size / kRasterLineBytes);
                if (b.keepRasters)
                    raster.bytes.assign(data, data + size);
                m_rasters.push_back(std::move(raster));
                break;
            }
            case CMD_GET_PARAM_TABLE:
                if (sub == PARAM_TABLE2) {
                    reply.assign(64, 0);
                    reply[1] = 0x40;
                    for (size_t i = 0; i < 30; ++i)
                        Put16(reply, 4 + 2 * i, s.parameterBlock2[i]);
                    hasReply = true;
                } else if (sub == PARAM_TABLE3) {
                    reply.assign(36, 0);
                    reply[1] = 0x24;
                    std::copy(s.parameterBlock3.begin(), s.parameterBlock3.end(), reply.begin() + 6);
                    hasReply = true;
                }
                break;
            case CMD_SET_PARAM_TABLE:
                if (sub == PARAM_TABLE2 && size >= 64)
                    for (size_t i = 0; i < 30; ++i)
                        s.parameterBlock2[i] = Be16(data + 4 + 2 * i);
                if (sub == PARAM_TABLE3 && size >= 36)
                    std::copy(data + 6, data + 36, s.parameterBlock3.begin());
                break;
            case CMD_GET_PARAM_BLOCK1:
                reply.assign(64, 0);
                reply[1] = 0x40;
                for (size_t i = 0; i < 31; ++i)
                    Put16(reply, 2 + 2 * i, s.parameterBlock1[i]);
                hasReply = true;
                break;
            case CMD_SET_PARAM_BLOCK1:
                if (size >= 64)
                    for (size_t i = 0; i < 31; ++i)
                        s.parameterBlock1[i] = Be16(data + 2 + 2 * i);
                break;
            case CMD_SAVE_SETTINGS:
                ++s.saves;
                s.saved = {s.parameterBlock1, s.parameterBlock2, s.parameterBlock3, s.headResistance};
                break;
            case CMD_SET_HEAD_RESISTANCE:
                if (size >= 6)
                    s.headResistance = Be16(data + 4);
                break;
            case CMD_MEASURE_HEAD_RESISTANCE:
                ++s.measurements;
                m_measureReadsLeft = b.measureBusyReads;
                if (m_measureReadsLeft == 0)
                    s.headResistance = s.measuredHeadResistance;
                break;
            case CMD_GET_HEAD_RESISTANCE:
                reply = {0x00, 0x0C, 0x00, 0x00, uint8_t(s.headResistance >> 8), uint8_t(s.headResistance), 0, 0, 0, 0, 0, 1};
                hasReply = true;
                break;
            case CMD_SET_NETWORK:
                if (sub == 1 && size >= 16) {
                    std::copy(data + 4, data + 8, s.network.address.begin());
                    std::copy(data + 8, data + 12, s.network.subnetMask.begin());
                    std::copy(data + 12, data + 16, s.network.gateway.begin());
                } else if (sub == 2 && size >= 4) {
                    s.network.port = Be16(data + 2);
                }
                break;
            case CMD_GET_NETWORK:
                if (sub == 1) {
                    reply = {0x00, 0x10, 0x00, 0x00};
                    reply.insert(reply.end(), s.network.address.begin(), s.network.address.end());
                    reply.insert(reply.end(), s.network.subnetMask.begin(), s.network.subnetMask.end());
                    reply.insert(reply.end(), s.network.gateway.begin(), s.network.gateway.end());
                    hasReply = true;
                } else if (sub == 2) {
                    reply = {0x00, 0x04, uint8_t(s.network.port >> 8), uint8_t(s.network.port)};
                    hasReply = true;
                }
                break;
            case CMD_SET_COUNTER:
                if (size >= 4)
                    s.counter = Be16(data + 2);
                break;
            case CMD_GET_COUNTER:
                reply = {0x00, 0x04, uint8_t(s.counter >> 8), uint8_t(s.counter)};
                hasReply = true;
                break;
            default: break;
            }
            auto length = b.replyLength.find(code);
            if (hasReply && length != b.replyLength.end())
                reply.resize(length->second, 0);
            bool ack = !b.dropAllAcks && std::find(b.dropAckFor.begin(), b.dropAckFor.end(), code) == b.dropAckFor.end();
            auto status = b.ackStatus.find(code);
            uint16_t ackStatus = status == b.ackStatus.end() ? 0 : status->second;
            std::vector<uint8_t> ackFrame =
                Frame(CMD_ACK, 0, 0, {uint8_t(code >> 8), uint8_t(code), uint8_t(ackStatus >> 8), uint8_t(ackStatus)});
            if (ack && !b.ackAfterResponse)
                out.push_back(ackFrame);
            bool oversized = std::find(b.oversizedReplyFor.begin(), b.oversizedReplyFor.end(), code) != b.oversizedReplyFor.end();
            if (oversized)
                out.push_back({uint8_t(code >> 8), uint8_t(code), sub, param, 0xFF, 0xFF, 0xFF, 0xFF});
            else if (hasReply && !b.noReplies)
                out.push_back(Frame(code, sub, param, reply));
            if (ack && b.ackAfterResponse)
                out.push_back(ackFrame);
            auto event = b.eventAfter.find(code);
            if (event != b.eventAfter.end())
                out.push_back(Frame(0x8000, 0, 0, {uint8_t(event->second.code >> 8), uint8_t(event->second.code),
                                                    uint8_t(event->second.status >> 8), uint8_t(event->second.status)}));
        }
    }
    Emit(fd, out);
    return true;
}

}  // namespace heatsim
