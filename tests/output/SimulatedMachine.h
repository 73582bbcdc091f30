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

// Answers each modal dialog with answer (IDCANCEL without one).
class ScriptedDialogs : public DialogRunner {
public:
    ScriptedDialogs() : m_previous(SetDialogRunner(this)) {}
    ~ScriptedDialogs() override { SetDialogRunner(m_previous); }
    int Run(QDialog& dialog) override
    {
        ++shown;
        return answer ? answer(dialog) : IDCANCEL;
    }
    std::function<int(QDialog&)> answer;
    int shown = 0;

private:
    DialogRunner* m_previous;
};

// Does action to the dialog; the code the dialog then ended with, or -1 when it did not end.
int EndsWith(QDialog& dialog, const std::function<void()>& action);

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
