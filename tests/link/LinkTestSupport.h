// A simulated machine and an open link for the tests of the exports.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "link/Heatlink.h"
#include "tools/heatsim/HeatSim.h"

using Bytes = std::vector<uint8_t>;
using heatsim::Simulator;

inline Bytes Cmd(uint16_t code, uint8_t sub = 0, uint8_t param = 0, const Bytes& payload = {})
{
    return Simulator::Frame(code, sub, param, payload);
}

inline long long MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.Start()); }
    void TearDown() override
    {
        _QX_Close(link);
        _QX_RegisterEventCB(nullptr);
    }
    int Open() { return _QX_Open(sim.Address(), sim.Port(), &link); }
    int Send(const Bytes& frame) { return _QX_Send(link, frame.data(), uint32_t(frame.size())); }
    // Receives a payload of the expected length into out.
    int Receive(Bytes* out, uint32_t expected, uint32_t timeoutMs = 3000, uint16_t* code = nullptr, uint32_t* length = nullptr)
    {
        uint16_t c = 0;
        uint32_t l = 0;
        out->assign(expected, 0);
        return _QX_Receive(link, out->data(), expected, timeoutMs, code ? code : &c, length ? length : &l);
    }
    // The frames of the log that went to the machine, whole.
    std::vector<Bytes> ToMachine() const
    {
        std::vector<Bytes> frames;
        for (const auto& f : sim.Log())
            if (f.toMachine)
                frames.push_back(f.bytes);
        return frames;
    }

    Simulator sim;
    PrinterLink* link = nullptr;
};
