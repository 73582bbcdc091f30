// A machine that does only what the test tells it, for the link's behaviour against a peer that
// misbehaves: it listens on 127.0.0.1, serves one connection, cuts what it reads into frames and
// answers each through a reaction. By default it accepts the open, answers the close and
// acknowledges every other frame except CMD_ACK with status 0.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/heatsim/HeatSim.h"

class ScriptedPeer {
public:
    using Bytes = std::vector<uint8_t>;
    using Reaction = std::function<void(ScriptedPeer& peer, const Bytes& frame)>;

    // receiveBuffer: the socket's receive buffer in bytes (0: the system's), small for a machine
    // whose window fills at once.
    explicit ScriptedPeer(int receiveBuffer = 0);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    bool Start();
    uint16_t Port() const { return m_port; }
    uint32_t Address() const { return 0x7F000001; }

    // What the peer does with frames of this code, in place of the default.
    void On(uint16_t code, Reaction reaction);
    // Bytes to the link in one write (blocks while the link does not read; Disconnect ends it).
    bool Write(const Bytes& bytes);
    // From now on nothing more is read from the link, until ResumeReading.
    void StopReading();
    void ResumeReading();
    void Disconnect();

    // Whole frames that came from the link, in order.
    std::vector<Bytes> Received() const;
    bool WaitForReceived(uint16_t code, int timeoutMs) const;
    // Codes of the link's CMD_ACK frames, in order.
    std::vector<uint16_t> Acks() const;

    static Bytes Frame(uint16_t code, const Bytes& payload = {});
    static Bytes Ack(uint16_t code, uint16_t status = 0);
    static Bytes Event(uint16_t code, uint16_t status, const Bytes& extra = {});
    static Bytes OpenReply(uint16_t result = 0);
    static uint16_t Code(const Bytes& frame) { return uint16_t(frame[0] << 8 | frame[1]); }

private:
    void Serve();
    void React(const Bytes& frame);

    int m_receiveBuffer;
    int m_listenFd = -1;
    int m_fd = -1;
    uint16_t m_port = 0;
    bool m_stopping = false;
    bool m_reading = true;
    bool m_dropping = false;
    std::map<uint16_t, Reaction> m_reactions;
    std::vector<Bytes> m_received;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::mutex m_writeMutex;
    std::thread m_thread;
};
