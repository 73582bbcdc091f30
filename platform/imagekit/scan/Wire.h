// Messages between the kit and its scanning helper over a stream socket. A frame is a 4-byte
// length and then its fields, each a 4-byte length and that many bytes (lengths little-endian).
// Numbers travel as decimal text. Both sides check every length before they use it.
#pragma once

#include <string>
#include <vector>

namespace imagekit::wire {

using Message = std::vector<std::string>;

// Frames larger than this are refused.
constexpr std::size_t kMaxFrame = 4u << 20;

class Channel {
public:
    explicit Channel(int fd) : m_fd(fd) {}
    int Fd() const { return m_fd; }
    // Sends a whole frame within timeoutMs (negative: no limit); false when the peer is gone.
    bool Send(const Message& message, int timeoutMs = -1);
    // The next frame within timeoutMs (negative: no limit); false on a time-out, at the end of the
    // stream and for a damaged frame.
    bool Receive(Message& message, int timeoutMs = -1);

private:
    int m_fd;
    std::string m_pending;  // bytes received after the last whole frame
};

std::string Text(long long value);
std::string Text(double value);
// Whole decimal text only.
bool ToInt(const std::string& text, long long& value);
bool ToDouble(const std::string& text, double& value);

}  // namespace imagekit::wire
