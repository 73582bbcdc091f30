#include "platform/imagekit/scan/HelperProcess.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace imagekit {

namespace {

constexpr const char* kHelperName = "Du8ZeviScan";
constexpr int kDefaultLimitMs = 60000;
// How long a helper that has answered may take to end by itself: closing a device takes less,
// and a backend stuck in its cancel (a reader thread cancelled while it held a lock) would hold
// the operator up for nothing.
constexpr int kGraceMs = 1000;
// How long a killed helper is waited for before it is left to be reaped later.
constexpr int kReapMs = 1000;

// Helpers that were killed but had not ended yet (stuck in the kernel): reaped when they have.
std::vector<pid_t> g_unreaped;

void Pause(int milliseconds)
{
    timespec t{milliseconds / 1000, long(milliseconds % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

void ReapLeftovers()
{
    g_unreaped.erase(std::remove_if(g_unreaped.begin(), g_unreaped.end(),
                                    [](pid_t pid) {
                                        const pid_t r = waitpid(pid, nullptr, WNOHANG);
                                        return r == pid || (r < 0 && errno == ECHILD);
                                    }),
                     g_unreaped.end());
}

// True once the process has ended; it stays a zombie (its id taken) until it is reaped.
bool Ended(pid_t pid)
{
    siginfo_t info{};
    if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno == ECHILD;
    return info.si_pid == pid;
}

bool EndsWithin(pid_t pid, int milliseconds)
{
    for (int waited = 0;; waited += 2) {
        if (Ended(pid))
            return true;
        if (waited >= milliseconds)
            return false;
        Pause(2);
    }
}

}  // namespace

std::string KitProgramFolder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&KitProgramFolder), &info) || !info.dli_fname)
        return {};
    char resolved[PATH_MAX];
    if (!realpath(info.dli_fname, resolved))
        return {};
    std::string path = resolved;
    // .../<program folder>/Lib/libDu8Zevi.so
    for (int i = 0; i < 2; ++i) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos || slash == 0)
            return {};
        path.erase(slash);
    }
    return path + '/';
}

int ScanTimeLimit()
{
    const char* text = std::getenv("IK_SCAN_TIME_LIMIT_MS");
    long long value = 0;
    if (text && wire::ToInt(text, value) && value > 0 && value <= INT_MAX)
        return int(value);
    return kDefaultLimitMs;
}

HelperProcess::HelperProcess() : m_limit(ScanTimeLimit()) {}

HelperProcess::~HelperProcess() { End(0); }

bool HelperProcess::Start(const wire::Message& request)
{
    ReapLeftovers();
    const std::string folder = KitProgramFolder();
    if (folder.empty())
        return false;
    const std::string helper = folder + kHelperName;
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return false;
    // The helper's end becomes its descriptor 3; it must not be 3 already, where dup2 would keep
    // close-on-exec set.
    int theirs = pair[1];
    if (theirs == 3) {
        theirs = fcntl(pair[1], F_DUPFD_CLOEXEC, 4);
        close(pair[1]);
    }
    m_fd = pair[0];
    m_channel = wire::Channel(m_fd);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Whatever a backend prints goes where the program's errors go.
    posix_spawn_file_actions_adddup2(&actions, 2, 1);
    posix_spawn_file_actions_adddup2(&actions, theirs, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of its own, so that whatever its backends start is killed with it.
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const std::string parent = std::to_string(getpid());
    char* argv[] = {const_cast<char*>(helper.c_str()), const_cast<char*>(parent.c_str()), nullptr};
    pid_t pid = -1;
    const int failed = theirs < 0 ? EBADF : posix_spawn(&pid, helper.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (theirs >= 0)
        close(theirs);
    if (failed != 0)
        return false;
    m_pid = pid;
    return Send(request);
}

bool HelperProcess::Send(const wire::Message& message)
{
    return m_pid > 0 && m_channel.Send(message, m_limit);
}

bool HelperProcess::Receive(wire::Message& message)
{
    return m_pid > 0 && m_channel.Receive(message, m_limit);
}

void HelperProcess::Finish() { End(std::min(m_limit, kGraceMs)); }

void HelperProcess::End(int graceMs)
{
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
        m_channel = wire::Channel(-1);
    }
    if (m_pid <= 0)
        return;
    if (graceMs > 0)
        EndsWithin(m_pid, graceMs);
    // The group goes while its leader's id is still taken, so that no other group can have it.
    kill(-m_pid, SIGKILL);
    kill(m_pid, SIGKILL);
    if (EndsWithin(m_pid, kReapMs))
        waitpid(m_pid, nullptr, 0);
    else
        g_unreaped.push_back(m_pid);
    m_pid = -1;
}

}  // namespace imagekit
