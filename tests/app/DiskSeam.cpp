#include "DiskSeam.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

std::mutex g_mutex;
bool g_active = false;
std::string g_folder;          // with a trailing '/'
long long g_room = -1;         // -1: no limit
QStringList g_events;

template <typename F>
F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// What fd is open on: 0 nothing of the folder, 1 a file in it, 2 the folder itself.
int Kind(int fd)
{
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return 0;
    target[n] = 0;
    if (g_folder.compare(0, g_folder.size() - 1, target) == 0 && std::strlen(target) == g_folder.size() - 1)
        return 2;
    return std::strncmp(target, g_folder.c_str(), g_folder.size()) == 0 ? 1 : 0;
}

}  // namespace

DiskSeam::DiskSeam(const QString& folder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_folder = QFile::encodeName(QFileInfo(folder).canonicalFilePath()).toStdString() + '/';
    g_room = -1;
    g_events.clear();
    g_active = true;
}

DiskSeam::~DiskSeam()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_active = false;
}

void DiskSeam::FillAfter(long long room)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_room = room;
}

QStringList DiskSeam::Events() const
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_events;
}

extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_active && Kind(fd) == 1) {
            g_events << QStringLiteral("write");
            if (g_room >= 0) {
                if (g_room == 0) {
                    errno = ENOSPC;
                    return -1;
                }
                const size_t n = size_t(std::min<long long>(g_room, (long long)size));
                const ssize_t written = next(fd, data, n);
                if (written > 0)
                    g_room -= written;
                return written;
            }
        }
    }
    return next(fd, data, size);
}

extern "C" int fsync(int fd)
{
    static const auto next = Next<int (*)(int)>("fsync");
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_active)
            if (const int kind = Kind(fd))
                g_events << (kind == 2 ? QStringLiteral("fsync folder") : QStringLiteral("fsync file"));
    }
    return next(fd);
}

extern "C" int rename(const char* from, const char* to)
{
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    const int result = next(from, to);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_active && result == 0) {
        const QFileInfo target(QFile::decodeName(to));
        if (QFile::encodeName(target.absolutePath()).toStdString() + '/' == g_folder)
            g_events << QStringLiteral("rename ") + target.fileName();
    }
    return result;
}
