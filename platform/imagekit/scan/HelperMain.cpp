// The kit's scanning helper, Du8ZeviScan in the program folder: one SANE session for the kit,
// which starts it with a socket as descriptor 3 and its own process id as the only argument, and
// ends it when it is silent for too long. Requests (the first message):
//   list                                  -> devices, default source, names...
//   options, source, settings...          -> option, name, type, unit, value, constraint, items...
//                                            (one message each) ..., end
//   scan, source, pixel type, resolution, page path prefix, settings...
//        -> busy (while data comes) ..., page n -> (more | stop) ..., done result
// Settings are pairs of an option name of the settings window and its value as text. Page n is
// written to prefix + n, which the kit reads and removes.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "platform/imagekit/scan/PageFile.h"
#include "platform/imagekit/scan/SaneScan.h"
#include "platform/imagekit/scan/Wire.h"

using namespace imagekit;
using wire::Message;

// A clean-up that the kit cuts short leaves nothing worth a leak report, and the backends' own
// leaks are not the helper's: no leak check at exit in sanitizer builds.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

constexpr int kKitFd = 3;
// The kit hears from the helper at least this often while data comes.
constexpr long long kBusyEveryMs = 200;

long long NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

void List(wire::Channel& kit)
{
    const std::vector<std::string> names = sane::DeviceNames();
    Message reply{"devices", sane::DefaultSource(names)};
    reply.insert(reply.end(), names.begin(), names.end());
    kit.Send(reply);
}

// The device of a request, or null: an empty name is the default source.
SANE_Handle Open(const std::string& name)
{
    const std::string source = name.empty() ? sane::DefaultSource(sane::DeviceNames()) : name;
    SANE_Handle handle = nullptr;
    if (source.empty() || sane_open(source.c_str(), &handle) != SANE_STATUS_GOOD)
        return nullptr;
    return handle;
}

// The name and value pairs of a request from field first on.
sane::Settings SettingsOf(const Message& request, std::size_t first)
{
    sane::Settings settings;
    for (std::size_t i = first; i + 1 < request.size(); i += 2)
        settings.emplace_back(request[i], request[i + 1]);
    return settings;
}

void Options(wire::Channel& kit, const Message& request)
{
    SANE_Handle handle = request.size() >= 2 ? Open(request[1]) : nullptr;
    if (!handle) {
        kit.Send({"failed"});
        return;
    }
    sane::Device device(handle);
    sane::ApplySettings(device, SettingsOf(request, 2));
    for (const sane::DialogOption& o : sane::DialogOptions(device)) {
        Message m{"option", o.name, o.type, o.unit, o.value, o.constraint};
        m.insert(m.end(), o.items.begin(), o.items.end());
        kit.Send(m);
    }
    kit.Send({"end"});
}

void Scan(wire::Channel& kit, const Message& request)
{
    // Reported before the device is closed: a backend that hangs in its cancel or close holds up
    // nobody but this process.
    auto done = [&kit](int result) { kit.Send({"done", wire::Text((long long)result)}); };
    long long pixelType = 0, resolution = 0;
    if (request.size() < 5 || !wire::ToInt(request[2], pixelType) || !wire::ToInt(request[3], resolution) ||
        request[4].empty() || request[4][0] != '/')
        return done(-1);
    const std::string& prefix = request[4];
    SANE_Handle handle = Open(request[1]);
    if (!handle)
        return done(-1);
    sane::Device device(handle);
    if (!sane::ApplyParameters(device, int(pixelType), int(resolution)))
        return done(-1);
    sane::ApplySettings(device, SettingsOf(request, 5));
    long long lastWord = NowMs();
    int number = 0;
    const int result = sane::ScanPages(
        device,
        [&](Page& page) {
            const std::string path = prefix + std::to_string(++number);
            if (!WritePage(path, page) || !kit.Send({"page", wire::Text((long long)number)}))
                return -1;
            Message answer;
            if (!kit.Receive(answer) || answer.size() != 1)
                return -1;
            lastWord = NowMs();
            return answer[0] == "more" ? 1 : 0;
        },
        [&] {
            if (NowMs() - lastWord >= kBusyEveryMs) {
                kit.Send({"busy"});
                lastWord = NowMs();
            }
        });
    done(result);
}

}  // namespace

int main(int argc, char** argv)
{
    signal(SIGPIPE, SIG_IGN);
    // Ends with the program, and not at all when the program is already gone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc != 2 || std::to_string(getppid()) != argv[1])
        return 2;
    fcntl(kKitFd, F_SETFD, FD_CLOEXEC);
    wire::Channel kit(kKitFd);
    Message request;
    if (!kit.Receive(request) || request.empty())
        return 2;
    SANE_Int version = 0;
    if (sane_init(&version, nullptr) != SANE_STATUS_GOOD) {
        kit.Send({"failed"});
        return 1;
    }
    try {
        if (request[0] == "list") {
            List(kit);
        } else if (request[0] == "options") {
            Options(kit, request);
        } else if (request[0] == "scan") {
            Scan(kit, request);
        } else {
            kit.Send({"failed"});
        }
    } catch (...) {
        kit.Send({"failed"});
    }
    sane_exit();
    return 0;
}
