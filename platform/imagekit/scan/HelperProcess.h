// The kit's side of the scanning helper: starts Du8ZeviScan from the program folder with the
// program's environment (so SANE_CONFIG_DIR and the like reach SANE), talks to it over a socket
// pair and never waits on it longer than the time limit. A helper that is silent for longer, or
// that dies, has failed; it is killed with everything it started.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/imagekit/scan/Wire.h"

namespace imagekit {

// The folder above the kit's Lib/ folder, ending in '/'; empty when it cannot be told.
std::string KitProgramFolder();

// Milliseconds that the helper may stay silent: IK_SCAN_TIME_LIMIT_MS when it holds a positive
// number, else 60000.
int ScanTimeLimit();

class HelperProcess {
public:
    HelperProcess();
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Starts the helper and sends it the request; false when either fails.
    bool Start(const wire::Message& request);
    bool Send(const wire::Message& message);
    // The helper's next message within the time limit.
    bool Receive(wire::Message& message);
    // After its last answer: gives the helper a moment to end by itself, then kills what is left
    // of it. A helper that is let go without Finish is killed at once.
    void Finish();

private:
    void End(int graceMs);
    pid_t m_pid = -1;
    int m_fd = -1;
    int m_limit;
    wire::Channel m_channel{-1};
};

}  // namespace imagekit
