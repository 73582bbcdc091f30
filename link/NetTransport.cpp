// The TCP transport: one stream socket, a connect limited to 3000 ms, blocking reads and writes
// limited like the USB ones afterwards.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

#include "link/Link.h"

namespace heatlink {
namespace {

constexpr int kConnectWaitMs = 3000;

bool SetBlocking(int fd, bool blocking)
{
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return false;
    flags = blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK;
    return fcntl(fd, F_SETFL, flags) == 0;
}

bool WaitConnected(int fd)
{
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::milliseconds(kConnectWaitMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left < 0)
            return false;
        pollfd p{fd, POLLOUT, 0};
        int r = poll(&p, 1, int(left));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        int error = 0;
        socklen_t size = sizeof error;
        return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
}

int NetInit(PrinterLink* link)
{
    link->socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return link->socket < 0 ? -1 : 0;
}

// The descriptor is closed here, once, after the threads that use it have ended.
int NetTerm(PrinterLink* link)
{
    if (link->socket >= 0)
        ::close(link->socket);
    link->socket = -1;
    return 0;
}

int NetConnect(PrinterLink* link, uint32_t address, uint32_t port)
{
    if (link->socket < 0)
        return -1;
    link->address = address;
    link->port = uint16_t(port);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(uint16_t(port));
    peer.sin_addr.s_addr = htonl(address);
    if (!SetBlocking(link->socket, false))
        return -1;
    bool connected = false;
    if (::connect(link->socket, reinterpret_cast<sockaddr*>(&peer), sizeof peer) == 0)
        connected = true;
    else if (errno == EINPROGRESS || errno == EINTR)
        connected = WaitConnected(link->socket);
    if (!SetBlocking(link->socket, true))
        connected = false;
    int one = 1;
    if (connected)
        setsockopt(link->socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return connected ? 0 : -1;
}

// May run twice (the dispatcher on status 0x2000, then the teardown).
int NetStop(PrinterLink* link)
{
    if (link->socket >= 0)
        ::shutdown(link->socket, SHUT_RDWR);
    return 0;
}

// All bytes, as the socket takes them, within the write time limit; a machine that stops reading
// fails the write when the limit has passed.
int NetWrite(PrinterLink* link, const uint8_t* bytes, uint32_t count)
{
    if (!bytes || count == 0 || link->socket < 0)
        return -1;
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::milliseconds(WriteTimeLimitMs(count));
    uint32_t sent = 0;
    while (sent < count) {
        ssize_t n = ::send(link->socket, bytes + sent, count - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += uint32_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            return -1;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return -1;
        pollfd p{link->socket, POLLOUT, 0};
        if (poll(&p, 1, int(left)) < 0 && errno != EINTR)
            return -1;
    }
    return int(sent);
}

int NetRead(PrinterLink* link, uint8_t* buffer, uint32_t size)
{
    if (link->socket < 0)
        return -1;
    for (;;) {
        ssize_t n = ::recv(link->socket, buffer, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        return int(n);
    }
}

// HEATLINK_USB_PEER="127.0.0.1:<port>": the USB kind talks to a simulator on this machine.
bool UsbPeerAddress(uint32_t* address, uint32_t* port)
{
    const char* text = std::getenv("HEATLINK_USB_PEER");
    if (!text)
        return false;
    std::string value = text;
    size_t colon = value.rfind(':');
    if (colon == std::string::npos)
        return false;
    in_addr parsed{};
    if (inet_pton(AF_INET, value.substr(0, colon).c_str(), &parsed) != 1)
        return false;
    uint32_t host = ntohl(parsed.s_addr);
    if ((host >> 24) != 127)
        return false;  // loopback only
    char* end = nullptr;
    std::string portText = value.substr(colon + 1);
    unsigned long number = std::strtoul(portText.c_str(), &end, 10);
    if (portText.empty() || *end || number == 0 || number > 65535)
        return false;
    *address = host;
    *port = uint32_t(number);
    return true;
}

int UsbPeerConnect(PrinterLink* link, uint32_t, uint32_t)
{
    uint32_t address = 0, port = 0;
    if (!UsbPeerAddress(&address, &port))
        return -1;
    int result = NetConnect(link, address, port);
    link->address = 0;  // the record stays a USB one
    link->port = 0;
    return result;
}

}  // namespace

const LinkTransport NetTransport = {NetInit, NetTerm, NetConnect, NetStop, NetWrite, NetRead};
const LinkTransport UsbPeerTransport = {NetInit, NetTerm, UsbPeerConnect, NetStop, NetWrite, NetRead};

}  // namespace heatlink
