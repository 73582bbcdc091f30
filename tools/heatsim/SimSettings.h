// The simulator's settings from a small JSON file, for the command-line peer.
//
// {
//   "port": 9100,
//   "state":     { "status": 0, "mediaAdapter": 1, "tray": "out", "mediaPresent": true,
//                  "versionMajor": 1, "versionMinor": 1, "headResistance": 1000, "counter": 41, ... },
//   "behaviour": { "openResult": 0, "ackStatus": { "0x0012": "0x0001" }, "dropAckFor": ["0x0001"],
//                  "ackDelayMs": 0, "writeChunks": [3, 9], "statusScript": ["0x1000", 0], ... }
// }
// Numbers may be written as JSON numbers or as strings ("0x1000"). Keys are the field names of
// MachineState and Behaviour; unknown keys are errors, so that a misspelt setting is not ignored.
#pragma once

#include <QString>

#include "tools/heatsim/HeatSim.h"

namespace heatsim {

struct SimSettings {
    uint16_t port = 0;
    MachineState state;
    Behaviour behaviour;
};

// false with a message in error when the file cannot be read or holds a bad setting.
bool LoadSimSettings(const QString& path, SimSettings* settings, QString* error);
bool ParseSimSettings(const QByteArray& json, SimSettings* settings, QString* error);

}  // namespace heatsim
