// A program started by the sessions: its own environment, working folder and log file; waited for
// and ended by its process id only.
#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts program with arguments, the environment "NAME=value" entries, in folder, stdout and
    // stderr appended to log. passFd, when not -1, stays open in the child under its number.
    bool Start(const QString& program, const QStringList& arguments, const QStringList& environment,
        const QString& folder, const QString& log, int passFd = -1);

    bool Running();
    // Waits up to timeoutMs for the process to end; true when it has.
    bool WaitForExit(int timeoutMs);
    // The exit status once ended (128 + signal for a signal), -1 before.
    int ExitCode() const { return m_exitCode; }
    pid_t Pid() const { return m_pid; }
    QString Log() const { return m_log; }

    // SIGTERM, then SIGKILL when it has not ended within graceMs.
    void Stop(int graceMs = 3000);

private:
    void Reap(int status);

    pid_t m_pid = -1;
    bool m_ended = false;
    int m_exitCode = -1;
    QString m_log;
};
