#include "platform/imagekit/scan/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/imagekit/core/Limits.h"

namespace imagekit {

namespace {

constexpr char kMagic[4] = {'I', 'K', 'P', 'G'};
constexpr std::size_t kHeaderSize = 24;

void Put(unsigned char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = (unsigned char)((v >> (8 * i)) & 0xff);
}

std::int32_t Get(const unsigned char* p)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | p[i];
    return std::int32_t(v);
}

// Moves size bytes through read or write, as often as that takes; false at an error or an end.
template <class Data, class Io>
bool Whole(int fd, Data* data, std::size_t size, Io io)
{
    while (size > 0) {
        const ssize_t n = io(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) { return Whole(fd, data, size, ::write); }
bool ReadAll(int fd, unsigned char* data, std::size_t size) { return Whole(fd, data, size, ::read); }

}  // namespace

std::size_t PageRowBytes(int kind, int width)
{
    if (width <= 0)
        return 0;
    switch (kind) {
    case 1:
        return (std::size_t(width) + 7) / 8;
    case 8:
        return std::size_t(width);
    case 24:
        return 3 * std::size_t(width);
    default:
        return 0;
    }
}

bool WritePage(const std::string& path, const Page& page)
{
    const std::size_t rowBytes = PageRowBytes(page.kind, page.width);
    if (rowBytes == 0 || !SizeAllowed(page.width, page.height) || page.rows.size() != rowBytes * std::size_t(page.height))
        return false;
    unsigned char header[kHeaderSize];
    std::memcpy(header, kMagic, 4);
    Put(header + 4, std::uint32_t(page.kind));
    Put(header + 8, std::uint32_t(page.width));
    Put(header + 12, std::uint32_t(page.height));
    Put(header + 16, std::uint32_t(page.dpiX));
    Put(header + 20, std::uint32_t(page.dpiY));
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, header, kHeaderSize) && WriteAll(fd, page.rows.data(), page.rows.size());
    const bool closed = close(fd) == 0;
    if (!written || !closed) {
        unlink(path.c_str());
        return false;
    }
    return true;
}

bool ReadPage(const std::string& path, Page& page)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool ok = false;
    unsigned char header[kHeaderSize];
    struct stat info{};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ReadAll(fd, header, kHeaderSize) &&
        std::memcmp(header, kMagic, 4) == 0) {
        page.kind = Get(header + 4);
        page.width = Get(header + 8);
        page.height = Get(header + 12);
        page.dpiX = Get(header + 16);
        page.dpiY = Get(header + 20);
        const std::size_t rowBytes = PageRowBytes(page.kind, page.width);
        if (rowBytes > 0 && SizeAllowed(page.width, page.height) &&
            std::uint64_t(info.st_size) == kHeaderSize + rowBytes * std::uint64_t(page.height)) {
            page.rows.resize(rowBytes * std::size_t(page.height));
            ok = ReadAll(fd, page.rows.data(), page.rows.size());
        }
    }
    close(fd);
    return ok;
}

}  // namespace imagekit
