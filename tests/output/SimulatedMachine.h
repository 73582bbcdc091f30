// A fixture with the simulated machine in-process as the USB machine, a message recorder, a clock
// that moves only when the code sleeps, a program folder of the test's own, and a runner that
// answers the modal dialogs for the operator.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "platform/Dialog.h"
#include "tests/support/TestSupport.h"
#include "tools/heatsim/HeatSim.h"

class SimulatedMachineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void BeUsbMachine(bool on);
    // The machine on the network only, at the address and port of IP.ini.
    void BeNetworkMachine();
    // No machine anywhere: no USB peer, address 0 in the settings.
    void NoMachine() { BeUsbMachine(false); }

    // The commands the program sent, by name ("tray out", "counter?", "raster"...), without the
    // link's own frames and the version and status reads.
    std::vector<std::string> Commands() const;
    int Received(uint16_t code) const { return machine.CountReceived(code); }

    heatsim::Simulator machine;
    RecordingSink messages;
    FakeSleeper clock;
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    CNetworkSettings savedNetwork;
};
