// heatlink-usb-rule VVVV PPPP: the privileged step of the driver package, run as root through
// pkexec (polkit action org.quarnefold.heatlink.install-usb-rule) from where an administrator
// installed it, outside the program folder. It runs only when nobody but root can change it or a
// folder above it. It writes the udev rule for the two ids, which it checks and from which alone it
// builds the rule, reloads the rules and has udev look again at the machine's device only. No shell
// is involved, and it reads nothing from the environment.
// Exit: 0 done, 2 bad arguments, 3 the rule could not be written, 4 udevadm failed, 5 its place is
// not safe.
//
// HEATLINK_USB_RULE_TEST_BUILD (the tests' build of it only): the rules folder and udevadm come from
// HEATLINK_UDEV_RULES_DIR and HEATLINK_UDEVADM, and the user running it may own its place.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "installer/HelperPlace.h"
#include "installer/UsbRule.h"

extern char** environ;

namespace {

bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

// Replaces the rule file in one step: a new file beside it, renamed over it.
bool InstallRule(const std::string& folder, const std::string& text)
{
    const std::string path = folder + "/60-heatlink.rules", work = path + ".new";
    unlink(work.c_str());
    const int fd = open(work.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = fchmod(fd, 0644) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
    if (close(fd) != 0 || !written || rename(work.c_str(), path.c_str()) != 0) {
        unlink(work.c_str());
        return false;
    }
    return true;
}

#ifdef HEATLINK_USB_RULE_TEST_BUILD
std::string Seam(const char* name, const char* otherwise)
{
    const char* seam = std::getenv(name);
    return seam && *seam ? seam : otherwise;
}
#endif

std::string RulesFolder()
{
#ifdef HEATLINK_USB_RULE_TEST_BUILD
    return Seam("HEATLINK_UDEV_RULES_DIR", "/etc/udev/rules.d");
#else
    return "/etc/udev/rules.d";
#endif
}

std::vector<uid_t> TrustedOwners()
{
#ifdef HEATLINK_USB_RULE_TEST_BUILD
    return {0, getuid()};
#else
    return {0};
#endif
}

// udevadm by its path: the first of the usual places.
std::string Udevadm()
{
#ifdef HEATLINK_USB_RULE_TEST_BUILD
    if (std::string seam = Seam("HEATLINK_UDEVADM", ""); !seam.empty())
        return seam;
#endif
    for (const char* path : {"/usr/bin/udevadm", "/bin/udevadm", "/usr/sbin/udevadm", "/sbin/udevadm"})
        if (access(path, X_OK) == 0)
            return path;
    return "/usr/bin/udevadm";
}

bool Run(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const std::string problem = HelperPlaceProblem(RunningExecutable(), TrustedOwners()); !problem.empty()) {
        std::fprintf(stderr, "heatlink-usb-rule: not run, as its place is not safe: %s\n", problem.c_str());
        return 5;
    }
    std::uint16_t vendor = 0, product = 0;
    if (argc != 3 || !ParseUsbIdText(argv[1], &vendor) || !ParseUsbIdText(argv[2], &product)) {
        std::fprintf(stderr, "usage: heatlink-usb-rule VVVV PPPP (four lower-case hexadecimal digits each)\n");
        return 2;
    }
    if (!InstallRule(RulesFolder(), UdevRule(vendor, product)))
        return 3;
    const std::string udevadm = Udevadm();
    if (!Run({udevadm, "control", "--reload-rules"}))
        return 4;
    if (!Run({udevadm, "trigger", "--action=add", "--subsystem-match=usb", "--attr-match=idVendor=" + UsbIdText(vendor),
              "--attr-match=idProduct=" + UsbIdText(product)}))
        return 4;
    return 0;
}
