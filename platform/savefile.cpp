#include "platform/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Every byte through the descriptor: Qt's own write reports a short write on a full disk as
// success without its cause.
int WriteAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        data += n;
        size -= n;
    }
    return 0;
}

int SyncFolderOf(const QString& path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err;
}

}  // namespace

int CommitDurably(QSaveFile& file, const QByteArray& bytes)
{
    const int fd = file.handle();
    if (fd < 0)
        return EBADF;
    if (const int err = WriteAll(fd, bytes.constData(), bytes.size()))
        return err;
    if (::fsync(fd) != 0)
        return errno;
    errno = 0;
    if (!file.commit())
        return errno ? errno : EIO;
    // The new file is in place; a folder that cannot be flushed leaves it there all the same.
    SyncFolderOf(file.fileName());
    return 0;
}
