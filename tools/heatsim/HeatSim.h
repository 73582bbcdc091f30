// heatsim: a simulated thermal stamp machine on 127.0.0.1.
//
// It speaks the link framing (8-byte big-endian headers: code, sub, param, payload length) and the
// machine's command set, keeps the machine's state, logs every frame in both directions and can be
// told to misbehave. One link is served at a time; the next connection waits until it has ended.
//
//     heatsim::Simulator machine;            // default state: ready, tray out, medium present
//     machine.Start();                       // ephemeral port; Start(9100) for a given one
//     _QX_Open(0x7F000001, machine.Port(), &handle);
//     setenv("HEATLINK_USB_PEER", machine.UsbPeer().c_str(), 1);   // be the USB machine too
//     machine.Configure([](heatsim::Behaviour& b) { b.ackStatus[0x0012] = 0x0001; });
//     machine.State().counter;  machine.Rasters();  machine.Log();
//     machine.Stop();                        // also done by the destructor
//
// Every command frame is acknowledged with an event-class frame 90 00 00 00 00 00 00 04, the code,
// the status (0 unless told otherwise). Data requests are answered with a response frame carrying
// the command's code and the reply payload. By default a command's acknowledgement and response go
// out in one write.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace heatsim {

// Command codes (header bytes 0-1).
enum : uint16_t {
    CMD_RESET = 0x0000,
    CMD_GET_STATUS = 0x0001,
    CMD_GET_VERSION = 0x0002,
    CMD_MOVE_TRAY = 0x0010,
    CMD_PRINT_END = 0x0011,
    CMD_PRINT_DATA = 0x0012,
    CMD_SET_PARAM_TABLE = 0x0021,
    CMD_GET_PARAM_TABLE = 0x0022,
    CMD_SET_PARAM_BLOCK1 = 0x0023,
    CMD_GET_PARAM_BLOCK1 = 0x0024,
    CMD_SAVE_SETTINGS = 0x0099,
    CMD_LINK_OPEN = 0x00A0,
    CMD_LINK_CLOSE = 0x00A1,
    CMD_SET_HEAD_RESISTANCE = 0x00A2,
    CMD_MEASURE_HEAD_RESISTANCE = 0x00A3,
    CMD_GET_HEAD_RESISTANCE = 0x00A4,
    CMD_SET_NETWORK = 0x00A8,
    CMD_GET_NETWORK = 0x00A9,
    CMD_SET_COUNTER = 0x00AA,
    CMD_GET_COUNTER = 0x00AB,
    CMD_ACK = 0x9000,
};

enum : uint8_t { TRAY_IN = 1, TRAY_OUT = 2 };  // CMD_MOVE_TRAY param byte
enum : uint8_t { PARAM_TABLE2 = 0x0F, PARAM_TABLE3 = 0x0E };  // CMD_*_PARAM_TABLE sub byte
enum : uint8_t { FLAG_TRAY_IN = 0x01, FLAG_TRAY_OUT = 0x02, FLAG_MEDIA_PRESENT = 0x04 };
enum : uint16_t {
    STATUS_READY = 0x0000,
    STATUS_BUSY = 0x0001,
    STATUS_RESET_REQUIRED = 0x1000,
    STATUS_COVER_OPEN = 0x8100,
    STATUS_EMERGENCY_STOP = 0x8700,
};
constexpr uint32_t kRasterLineBytes = 1344;

struct NetworkSettings {
    std::array<uint8_t, 4> address{192, 168, 0, 100};  // first octet first
    std::array<uint8_t, 4> subnetMask{255, 255, 255, 0};
    std::array<uint8_t, 4> gateway{192, 168, 0, 1};
    uint16_t port = 9100;
    bool operator==(const NetworkSettings&) const = default;
};

// What CMD_SAVE_SETTINGS commits.
struct SavedSettings {
    std::array<uint16_t, 31> parameterBlock1{};
    std::array<uint16_t, 30> parameterBlock2{};
    std::array<uint8_t, 30> parameterBlock3{};
    uint16_t headResistance = 0;
    bool operator==(const SavedSettings&) const = default;
};

struct Raster {
    uint32_t lines = 0;          // payload length / 1344
    std::vector<uint8_t> bytes;  // the payload as received (empty when keepRasters is off)
    uint32_t payloadLength = 0;
};

// The machine's state; reading it gives a copy, Configure/SetState change it.
struct MachineState {
    uint16_t status = STATUS_READY;  // the status word of the next status reply
    uint8_t mediaAdapter = 1;        // MediaAdapterCode
    uint8_t tray = TRAY_OUT;         // TRAY_IN or TRAY_OUT; 0 while moving
    bool mediaPresent = true;
    uint16_t statusValue = 0;  // status reply bytes 6-7
    uint16_t statusExtra = 0;  // status reply bytes 8-9 (firmware over 100)
    uint8_t versionMajor = 1;  // firmware version major * 100 + minor
    uint8_t versionMinor = 1;
    uint16_t headResistance = 1000;
    uint16_t measuredHeadResistance = 1000;  // what a measurement finds
    NetworkSettings network;
    uint16_t counter = 0;
    std::array<uint16_t, 31> parameterBlock1{};
    std::array<uint16_t, 30> parameterBlock2{};
    std::array<uint8_t, 30> parameterBlock3{};
    SavedSettings saved;  // the committed copy
    int saves = 0;        // CMD_SAVE_SETTINGS received
    int resets = 0;       // CMD_RESET received
    int trayInMoves = 0;  // CMD_MOVE_TRAY to TRAY_IN received (prompts)
    int trayOutMoves = 0;
    int printEnds = 0;    // CMD_PRINT_END received
    int measurements = 0; // CMD_MEASURE_HEAD_RESISTANCE received
    uint8_t lastOpenFlag = 0;  // byte 3 of the last CMD_LINK_OPEN
    int linksOpened = 0;       // open replies with result 0 sent
    int linksClosed = 0;       // CMD_LINK_CLOSE received
};

// How the machine answers. Everything defaults to a well-behaved machine.
struct Behaviour {
    // Open: the result sent (0 accepted, 1 and 2 refused, others malformed); no reply at all;
    // a garbled reply (payload length 6 instead of 4).
    uint16_t openResult = 0;
    bool openNoReply = false;
    bool openGarbled = false;
    bool closeNoReply = false;
    // Response frames sent before the open reply (the library must drop them).
    int responsesBeforeOpenReply = 0;

    // Acknowledgements: status per command code (0 when absent), none for these codes, a delay.
    std::map<uint16_t, uint16_t> ackStatus;
    std::vector<uint16_t> dropAckFor;
    bool dropAllAcks = false;
    int ackDelayMs = 0;
    bool ackAfterResponse = false;  // send the response before the acknowledgement

    // Replies: a payload length per command code in place of the right one (padded with zeros or cut).
    std::map<uint16_t, uint32_t> replyLength;
    bool noReplies = false;

    // Writes: the machine's output cut into chunks of these sizes (the last size repeats);
    // empty: one write per command. splitDelayMs pauses between chunks.
    std::vector<size_t> writeChunks;
    int splitDelayMs = 0;

    // The reply to these commands is a header announcing 0xFFFFFFFF payload bytes, and nothing more.
    std::vector<uint16_t> oversizedReplyFor;
    // After acknowledging a command with this code, the machine sends this event (80 00 frame).
    struct Event {
        uint16_t code = 0;
        uint16_t status = 0;
    };
    std::map<uint16_t, Event> eventAfter;

    // The link: close the connection after this many command frames (0: never); on the first
    // CMD_PRINT_DATA instead; reset it (RST) at the first command after the open reply.
    int closeAfterCommands = 0;
    bool closeOnPrintData = false;
    bool resetAfterOpenReply = false;
    // Stop reading when the header of a CMD_PRINT_DATA arrives: the raster is never read, nothing
    // more is answered, and the connection is dropped only when the next one waits (or at Stop).
    bool stopReadingOnPrintData = false;

    // Status: words returned by the next status replies in turn, before the state's own.
    std::deque<uint16_t> statusScript;
    // After CMD_RESET: status reads that still report STATUS_RESET_REQUIRED (-1: forever).
    int resetReadyAfterReads = 0;
    // After CMD_MEASURE_HEAD_RESISTANCE: status reads that report STATUS_BUSY (-1: forever).
    int measureBusyReads = 1;
    // Tray: status reads while the tray moves (flags show neither position); never arriving.
    int trayMoveReads = 0;
    bool trayNeverArrives = false;
    // The first k tray-in moves find the wrong media adapter (wrongMediaAdapter) or no medium.
    int wrongAdapterPrompts = 0;
    uint8_t wrongMediaAdapter = 0;
    int noMediumPrompts = 0;

    // Frames kept in memory: rasters with their bytes, and at most this many payload bytes per
    // logged frame.
    bool keepRasters = true;
    bool keepLog = true;  // off: frames still reach the OnFrame listener, the log stays empty
    size_t logPayloadBytes = SIZE_MAX;
};

// One frame on the wire. toMachine: sent by the program.
struct LoggedFrame {
    bool toMachine = false;
    uint16_t code = 0;
    uint8_t sub = 0;
    uint8_t param = 0;
    uint32_t length = 0;         // payload length from the header
    std::vector<uint8_t> bytes;  // header and payload (payload cut at logPayloadBytes)
    std::chrono::steady_clock::time_point when;
    std::string Describe() const;  // one line: direction, header fields and the first bytes
};

class Simulator {
public:
    explicit Simulator(MachineState state = MachineState(), Behaviour behaviour = Behaviour());
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Listens on 127.0.0.1 (port 0: an ephemeral one). false when the port cannot be had.
    bool Start(uint16_t port = 0);
    void Stop();
    uint16_t Port() const { return m_port; }
    uint32_t Address() const { return 0x7F000001; }  // for _QX_Open, host order
    std::string UsbPeer() const;                      // the HEATLINK_USB_PEER value for this machine

    void Configure(const std::function<void(Behaviour&)>& change);
    void SetBehaviour(const Behaviour& behaviour);
    Behaviour GetBehaviour() const;
    void SetState(const MachineState& state);
    void ChangeState(const std::function<void(MachineState&)>& change);
    MachineState State() const;

    std::vector<LoggedFrame> Log() const;
    void ClearLog();
    std::vector<Raster> Rasters() const;
    std::vector<uint16_t> AcksReceived() const;  // codes of the program's CMD_ACK frames, in order
    // Frames in the log that were sent to the machine with this code.
    int CountReceived(uint16_t code) const;
    // Waits until the log holds a frame to the machine with this code (true) or the time is up.
    bool WaitForReceived(uint16_t code, int timeoutMs) const;
    // Connected now (a link is being served).
    bool Connected() const;
    // Called for every logged frame on the serving thread (the command-line peer prints them).
    void OnFrame(std::function<void(const LoggedFrame&)> listener);

    // To the current connection: an event-class frame 80 00 with code, status and extra bytes;
    // raw bytes as they are (one write); closing the connection. false when nobody is connected.
    bool SendEvent(uint16_t code, uint16_t status, const std::vector<uint8_t>& extra = {},
                   uint16_t frameCode = 0x8000);
    bool SendRaw(const std::vector<uint8_t>& bytes);
    bool Disconnect();

    // The frame for a command header and payload (big-endian length), as the program builds them.
    static std::vector<uint8_t> Frame(uint16_t code, uint8_t sub, uint8_t param, const std::vector<uint8_t>& payload = {});

private:
    void AcceptLoop();
    void Serve(int fd);
    bool Handle(int fd, const std::vector<uint8_t>& frame);
    // Whether the header just read begins a raster that the machine is told never to read.
    bool StopsReadingAt(const uint8_t* header);
    // Waits, reading nothing, until another connection waits or the simulator stops.
    void Stall();
    std::vector<uint8_t> StatusReply();
    void Emit(int fd, const std::vector<std::vector<uint8_t>>& frames);
    bool WriteAll(int fd, const uint8_t* data, size_t size);
    void LogFrame(bool toMachine, const uint8_t* frame, size_t size);
    bool SleepUnlessStopped(int ms);

    mutable std::mutex m_mutex;  // state, behaviour, log
    mutable std::condition_variable m_logged;
    MachineState m_state;
    Behaviour m_behaviour;
    std::vector<LoggedFrame> m_log;
    std::vector<Raster> m_rasters;
    std::vector<uint16_t> m_acks;
    std::function<void(const LoggedFrame&)> m_listener;
    int m_commands = 0;             // command frames on the current connection
    bool m_opened = false;          // the open reply went out on the current connection
    int m_resetReadsLeft = 0;       // status reads until a reset is done
    int m_measureReadsLeft = 0;     // status reads until a measurement is done
    int m_trayReadsLeft = 0;        // status reads until the tray arrives
    uint8_t m_trayTarget = 0;
    bool m_wrongAdapterNow = false; // this prompt's adapter check fails
    bool m_noMediumNow = false;

    std::mutex m_writeMutex;  // one writer at a time on the connection
    int m_listenFd = -1;
    std::atomic<int> m_clientFd{-1};
    std::atomic<bool> m_stopping{false};
    std::mutex m_sleepMutex;
    std::condition_variable m_wake;
    uint16_t m_port = 0;
    std::thread m_thread;
};

}  // namespace heatsim
