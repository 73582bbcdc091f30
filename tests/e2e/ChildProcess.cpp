#include "tests/e2e/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include <chrono>
#include <thread>
#include <vector>

namespace {

std::vector<QByteArray> Encoded(const QStringList& texts)
{
    std::vector<QByteArray> out;
    for (const QString& t : texts)
        out.push_back(QFile::encodeName(t));
    return out;
}

std::vector<char*> Pointers(std::vector<QByteArray>& texts)
{
    std::vector<char*> out;
    for (QByteArray& t : texts)
        out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

} // namespace

ChildProcess::~ChildProcess()
{
    Stop(1000);
}

bool ChildProcess::Start(const QString& program, const QStringList& arguments, const QStringList& environment,
    const QString& folder, const QString& log, int passFd)
{
    m_log = log;
    std::vector<QByteArray> argvText = Encoded(QStringList { program } + arguments);
    std::vector<QByteArray> envText = Encoded(environment);
    std::vector<char*> argv = Pointers(argvText);
    std::vector<char*> envp = Pointers(envText);
    const QByteArray path = QFile::encodeName(program);
    const QByteArray dir = QFile::encodeName(folder);
    const QByteArray logPath = QFile::encodeName(log);

    int logFd = ::open(logPath.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (logFd < 0)
        return false;
    // Everything the child needs is prepared above: after fork only async-signal-safe calls.
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        ::dup2(logFd, STDOUT_FILENO);
        ::dup2(logFd, STDERR_FILENO);
        int nullFd = ::open("/dev/null", O_RDONLY);
        if (nullFd >= 0)
            ::dup2(nullFd, STDIN_FILENO);
        if (passFd >= 0)
            ::fcntl(passFd, F_SETFD, 0);
        if (!dir.isEmpty() && ::chdir(dir.constData()) != 0)
            ::_exit(126);
        ::execve(path.constData(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(logFd);
    if (pid < 0)
        return false;
    m_pid = pid;
    m_ended = false;
    m_exitCode = -1;
    return true;
}

void ChildProcess::Reap(int status)
{
    m_ended = true;
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool ChildProcess::Running()
{
    if (m_pid <= 0 || m_ended)
        return false;
    int status = 0;
    pid_t r = ::waitpid(m_pid, &status, WNOHANG);
    if (r == m_pid)
        Reap(status);
    return !m_ended;
}

bool ChildProcess::WaitForExit(int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Running()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void ChildProcess::Stop(int graceMs)
{
    if (!Running())
        return;
    ::kill(m_pid, SIGTERM);
    if (!WaitForExit(graceMs)) {
        ::kill(m_pid, SIGKILL);
        WaitForExit(5000);
    }
}
