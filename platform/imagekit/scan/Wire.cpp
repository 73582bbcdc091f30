#include "platform/imagekit/scan/Wire.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace imagekit::wire {

namespace {

long long NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// Milliseconds left until deadline (negative deadline: no limit, -1).
int Left(long long deadline)
{
    if (deadline < 0)
        return -1;
    const long long left = deadline - NowMs();
    return left > 0 ? int(left) : 0;
}

// Waits for events on fd until deadline; false on a time-out or an error.
bool Wait(int fd, short events, long long deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = poll(&p, 1, Left(deadline));
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

void PutLength(std::string& out, std::size_t n)
{
    for (int i = 0; i < 4; ++i)
        out += char((n >> (8 * i)) & 0xff);
}

std::size_t GetLength(const char* p)
{
    std::uint32_t n = 0;
    for (int i = 3; i >= 0; --i)
        n = (n << 8) | std::uint8_t(p[i]);
    return n;
}

}  // namespace

bool Channel::Send(const Message& message, int timeoutMs)
{
    std::string body;
    for (const std::string& field : message) {
        PutLength(body, field.size());
        body += field;
    }
    if (body.size() > kMaxFrame)
        return false;
    std::string frame;
    PutLength(frame, body.size());
    frame += body;
    const long long deadline = timeoutMs < 0 ? -1 : NowMs() + timeoutMs;
    for (std::size_t sent = 0; sent < frame.size();) {
        const ssize_t n = send(m_fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += std::size_t(n);
        } else if (n < 0 && errno == EINTR) {
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!Wait(m_fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool Channel::Receive(Message& message, int timeoutMs)
{
    message.clear();
    const long long deadline = timeoutMs < 0 ? -1 : NowMs() + timeoutMs;
    for (;;) {
        if (m_pending.size() >= 4) {
            const std::size_t size = GetLength(m_pending.data());
            if (size > kMaxFrame)
                return false;
            if (m_pending.size() >= 4 + size) {
                const char* p = m_pending.data() + 4;
                const char* end = p + size;
                while (p < end) {
                    if (end - p < 4)
                        return false;
                    const std::size_t length = GetLength(p);
                    p += 4;
                    if (length > std::size_t(end - p))
                        return false;
                    message.emplace_back(p, length);
                    p += length;
                }
                m_pending.erase(0, 4 + size);
                return true;
            }
        }
        char chunk[65536];
        const ssize_t n = recv(m_fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            m_pending.append(chunk, std::size_t(n));
        } else if (n == 0) {
            return false;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!Wait(m_fd, POLLIN, deadline))
                return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
}

std::string Text(long long value) { return std::to_string(value); }

std::string Text(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool ToInt(const std::string& text, long long& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

bool ToDouble(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

}  // namespace imagekit::wire
