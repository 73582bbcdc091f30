#include "tests/imagekit/SaneTestSetup.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

SaneSetup::SaneSetup()
{
    const QByteArray dir = QFile::encodeName(m_dir.path());
    Set("SANE_CONFIG_DIR", &dir);
    Set("SANE_DEFAULT_DEVICE", nullptr);
}

SaneSetup::~SaneSetup()
{
    for (const auto& [name, old] : m_saved) {
        if (old.first)
            qputenv(name.c_str(), old.second);
        else
            qunsetenv(name.c_str());
    }
}

void SaneSetup::Set(const char* name, const QByteArray* value)
{
    if (!m_saved.count(name))
        m_saved[name] = {qEnvironmentVariableIsSet(name), qgetenv(name)};
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

void SaneSetup::WriteDllConf(const QByteArray& backend) { Write(m_dir.filePath(QStringLiteral("dll.conf")), backend + '\n'); }

void SaneSetup::UseTestBackend(const QByteArray& testConf)
{
    WriteDllConf("test");
    Write(m_dir.filePath(QStringLiteral("test.conf")), testConf);
}

void SaneSetup::UseFakeBackend(const std::map<std::string, QByteArray>& behaviour)
{
    WriteDllConf("fake");
    const QByteArray folder = GLYPHORY_FAKE_SANE_DIR;
    Set("LD_LIBRARY_PATH", &folder);
    for (const char* name : {"FAKE_SANE_PAGES", "FAKE_SANE_GREYS", "FAKE_SANE_HANG", "FAKE_SANE_DIE"}) {
        const auto found = behaviour.find(name);
        Set(name, found == behaviour.end() ? nullptr : &found->second);
    }
}

void SaneSetup::SetTimeLimit(int milliseconds)
{
    const QByteArray text = QByteArray::number(milliseconds);
    Set("IK_SCAN_TIME_LIMIT_MS", &text);
}

void SaneSetup::SetDefaultDevice(const char* name)
{
    const QByteArray value = name ? QByteArray(name) : QByteArray();
    Set("SANE_DEFAULT_DEVICE", name ? &value : nullptr);
}

int ChildProcesses()
{
    int count = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        const QList<QByteArray> pids = Read(QStringLiteral("/proc/self/task/%1/children").arg(task)).split(' ');
        count += int(std::count_if(pids.begin(), pids.end(), [](const QByteArray& pid) { return !pid.trimmed().isEmpty(); }));
    }
    return count;
}

bool SaneLoadedHere() { return Read(QStringLiteral("/proc/self/maps")).contains("libsane"); }

QStringList PageFilesLeft()
{
    return QDir(QStringLiteral(GLYPHORY_PROGRAM_DIR))
        .entryList({QStringLiteral("ScanPage-%1-*").arg(getpid())}, QDir::Files | QDir::System | QDir::Hidden);
}
