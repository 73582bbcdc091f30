#include "SimulatedMachine.h"

#include <cstdlib>

void SimulatedMachineTest::SetUp()
{
    savedNetwork = NetworkSettings;
    NetworkSettings = CNetworkSettings();
    ASSERT_TRUE(machine.Start());
    BeUsbMachine(true);
}

void SimulatedMachineTest::TearDown()
{
    BeUsbMachine(false);
    NetworkSettings = savedNetwork;
}

void SimulatedMachineTest::BeUsbMachine(bool on)
{
    if (on)
        setenv("HEATLINK_USB_PEER", machine.UsbPeer().c_str(), 1);
    else
        unsetenv("HEATLINK_USB_PEER");
}

void SimulatedMachineTest::BeNetworkMachine()
{
    BeUsbMachine(false);
    NetworkSettings.IP1 = 127;
    NetworkSettings.IP4 = 1;
    NetworkSettings.PortNo = machine.Port();
}

std::vector<std::string> SimulatedMachineTest::Commands() const
{
    using namespace heatsim;
    std::vector<std::string> names;
    for (const LoggedFrame& f : machine.Log()) {
        if (!f.toMachine)
            continue;
        switch (f.code) {
        case CMD_LINK_OPEN:
        case CMD_LINK_CLOSE:
        case CMD_ACK:
        case CMD_GET_VERSION:
        case CMD_GET_STATUS: break;
        case CMD_RESET: names.push_back("reset"); break;
        case CMD_MOVE_TRAY: names.push_back(f.param == TRAY_IN ? "tray in" : "tray out"); break;
        case CMD_GET_COUNTER: names.push_back("counter?"); break;
        case CMD_SET_COUNTER: names.push_back("counter="); break;
        case CMD_PRINT_DATA: names.push_back("raster"); break;
        case CMD_PRINT_END: names.push_back("end"); break;
        default: names.push_back(std::to_string(f.code)); break;
        }
    }
    return names;
}
