// heatsim: the simulated machine as a command-line peer. Prints every frame until interrupted.
//   heatsim [--port N] [--settings file.json] [--quiet]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "tools/heatsim/HeatSim.h"
#include "tools/heatsim/SimSettings.h"

int main(int argc, char** argv)
{
    heatsim::SimSettings settings;
    bool quiet = false;
    bool portGiven = false;
    long port = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--port") && i + 1 < argc) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (*end || port < 0 || port > 65535) {
                std::fprintf(stderr, "heatsim: bad port %s\n", argv[i]);
                return 2;
            }
            portGiven = true;
        } else if (!std::strcmp(argv[i], "--settings") && i + 1 < argc) {
            QString error;
            if (!heatsim::LoadSimSettings(QString::fromLocal8Bit(argv[++i]), &settings, &error)) {
                std::fprintf(stderr, "heatsim: %s\n", error.toLocal8Bit().constData());
                return 2;
            }
        } else if (!std::strcmp(argv[i], "--quiet")) {
            quiet = true;
        } else {
            std::fprintf(stderr, "usage: heatsim [--port N] [--settings file.json] [--quiet]\n");
            return 2;
        }
    }
    if (portGiven)
        settings.port = uint16_t(port);

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // the simulator's threads inherit the mask

    heatsim::Simulator machine(settings.state, settings.behaviour);
    std::mutex printing;
    if (!quiet)
        machine.OnFrame([&](const heatsim::LoggedFrame& frame) {
            std::lock_guard lock(printing);
            std::printf("%s\n", frame.Describe().c_str());
            std::fflush(stdout);
        });
    if (!machine.Start(settings.port)) {
        std::fprintf(stderr, "heatsim: cannot listen on 127.0.0.1:%u\n", unsigned(settings.port));
        return 1;
    }
    std::printf("heatsim: listening on 127.0.0.1:%u (for USB: HEATLINK_USB_PEER=%s)\n", unsigned(machine.Port()),
                machine.UsbPeer().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    machine.Stop();
    heatsim::MachineState state = machine.State();
    std::printf("heatsim: stopped; links %d, rasters %zu, counter %u\n", state.linksOpened, machine.Rasters().size(),
                unsigned(state.counter));
    return 0;
}
