#include "platform/instance.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace instance {

QString LockFolder()
{
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists())
        return QString::fromLocal8Bit(runtime);
    // A private per-user folder under the temporary folder.
    QString folder = QDir::tempPath() + QStringLiteral("/glyphory-") + QString::number(getuid());
    QByteArray path = QFile::encodeName(folder);
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat st{};
    if (lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return QString();
    return folder;
}

bool AcquireInstanceLock(const QString& name)
{
    static QMutex mutex;
    static QSet<QString> held;
    QMutexLocker lock(&mutex);
    if (held.contains(name))
        return true;
    QString folder = LockFolder();
    if (folder.isEmpty())
        return true;
    QByteArray path = QFile::encodeName(folder + u'/' + name + QStringLiteral(".lock"));
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return true;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return !busy;
    }
    // The descriptor stays open for the life of the process; the kernel releases the lock.
    held.insert(name);
    return true;
}

}  // namespace instance
