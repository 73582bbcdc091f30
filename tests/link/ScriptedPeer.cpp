#include "tests/link/ScriptedPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

using heatsim::Simulator;

ScriptedPeer::ScriptedPeer(int receiveBuffer) : m_receiveBuffer(receiveBuffer) {}

ScriptedPeer::~ScriptedPeer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
}

bool ScriptedPeer::Start()
{
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
        return false;
    int one = 1;
    setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (m_receiveBuffer > 0)  // accepted sockets inherit it, and so their window
        setsockopt(m_listenFd, SOL_SOCKET, SO_RCVBUF, &m_receiveBuffer, sizeof m_receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(Address());
    socklen_t size = sizeof address;
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listenFd, 4) != 0 || getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread(&ScriptedPeer::Serve, this);
    return true;
}

void ScriptedPeer::On(uint16_t code, Reaction reaction)
{
    std::lock_guard lock(m_mutex);
    m_reactions[code] = std::move(reaction);
}

bool ScriptedPeer::Write(const Bytes& bytes)
{
    std::lock_guard writing(m_writeMutex);  // the connection is not closed while it is written
    int fd;
    {
        std::lock_guard lock(m_mutex);
        fd = m_fd;
    }
    if (fd < 0)
        return false;
    // A blocking send takes every byte unless the connection ends.
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
}

void ScriptedPeer::StopReading()
{
    std::lock_guard lock(m_mutex);
    m_reading = false;
}

void ScriptedPeer::ResumeReading()
{
    {
        std::lock_guard lock(m_mutex);
        m_reading = true;
    }
    m_changed.notify_all();
}

void ScriptedPeer::Disconnect()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        m_dropping = true;  // the serving thread resets the connection
    }
    m_changed.notify_all();
}

std::vector<ScriptedPeer::Bytes> ScriptedPeer::Received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

bool ScriptedPeer::WaitForReceived(uint16_t code, int timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const Bytes& frame : m_received)
            if (Code(frame) == code)
                return true;
        return false;
    });
}

std::vector<uint16_t> ScriptedPeer::Acks() const
{
    std::vector<uint16_t> codes;
    for (const Bytes& frame : Received())
        if (Code(frame) == heatsim::CMD_ACK && frame.size() >= 10)
            codes.push_back(uint16_t(frame[8] << 8 | frame[9]));
    return codes;
}

ScriptedPeer::Bytes ScriptedPeer::Frame(uint16_t code, const Bytes& payload)
{
    return Simulator::Frame(code, 0, 0, payload);
}

ScriptedPeer::Bytes ScriptedPeer::Ack(uint16_t code, uint16_t status)
{
    return Simulator::Frame(heatsim::CMD_ACK, 0, 0,
                            {uint8_t(code >> 8), uint8_t(code), uint8_t(status >> 8), uint8_t(status)});
}

ScriptedPeer::Bytes ScriptedPeer::Event(uint16_t code, uint16_t status, const Bytes& extra)
{
    Bytes payload{uint8_t(code >> 8), uint8_t(code), uint8_t(status >> 8), uint8_t(status)};
    payload.insert(payload.end(), extra.begin(), extra.end());
    return Simulator::Frame(0x8000, 0, 0, payload);
}

ScriptedPeer::Bytes ScriptedPeer::OpenReply(uint16_t result)
{
    return Frame(heatsim::CMD_LINK_OPEN, {0x00, 0x04, uint8_t(result >> 8), uint8_t(result)});
}

void ScriptedPeer::React(const Bytes& frame)
{
    uint16_t code = Code(frame);
    Reaction reaction;
    {
        std::lock_guard lock(m_mutex);
        m_received.push_back(frame);
        auto found = m_reactions.find(code);
        if (found != m_reactions.end())
            reaction = found->second;
    }
    m_changed.notify_all();
    if (reaction)
        reaction(*this, frame);
    else if (code == heatsim::CMD_LINK_OPEN)
        Write(OpenReply(0));
    else if (code == heatsim::CMD_LINK_CLOSE)
        Write(Frame(heatsim::CMD_LINK_CLOSE));
    else if (code != heatsim::CMD_ACK)
        Write(Ack(code));
}

void ScriptedPeer::Serve()
{
    for (;;) {
        pollfd p{m_listenFd, POLLIN, 0};
        int ready = poll(&p, 1, 20);
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return;
        }
        if (ready <= 0)
            continue;
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        {
            std::lock_guard lock(m_mutex);
            m_fd = fd;
            m_reading = true;
            m_dropping = false;
        }
        Bytes pending;
        std::vector<uint8_t> chunk(1 << 16);
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_reading || m_stopping || m_dropping; });
                if (m_stopping || m_dropping)
                    break;
            }
            ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            pending.insert(pending.end(), chunk.begin(), chunk.begin() + n);
            size_t used = 0;
            while (pending.size() - used >= 8) {
                const uint8_t* h = pending.data() + used;
                size_t length = size_t(h[4]) << 24 | size_t(h[5]) << 16 | size_t(h[6]) << 8 | h[7];
                if (pending.size() - used < 8 + length)
                    break;
                React(Bytes(h, h + 8 + length));
                used += 8 + length;
            }
            pending.erase(pending.begin(), pending.begin() + long(used));
        }
        {
            std::lock_guard wlock(m_writeMutex);
            std::lock_guard lock(m_mutex);
            m_fd = -1;
            linger reset{1, 0};  // unread bytes or not: the link sees the connection reset at once
            setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(fd);
            if (m_stopping)
                return;
        }
    }
}
