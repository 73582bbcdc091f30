// Inside the link library: the connection record, the transport table and the frame reassembler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "link/Heatlink.h"

namespace heatlink {
class UsbDevice;
}

// Six operations per transport, each taking the connection record first.
struct LinkTransport {
    int (*init)(PrinterLink* link);                                      // 0 ready
    int (*term)(PrinterLink* link);                                      // 0
    int (*connect)(PrinterLink* link, uint32_t address, uint32_t port);  // 0 connected
    int (*stop)(PrinterLink* link);                                      // result ignored
    int (*write)(PrinterLink* link, const uint8_t* bytes, uint32_t count);  // bytes written, <= 0 failure
    int (*read)(PrinterLink* link, uint8_t* buffer, uint32_t size);         // bytes read, <= 0 closed
};

// The connection record: one per process.
struct PrinterLink {
    uint8_t kind = 0;  // 1 TCP, 0 USB
    const LinkTransport* transport = nullptr;
    uint32_t address = 0;  // host order (TCP)
    uint16_t port = 0;     // host order (TCP)
    int socket = -1;       // TCP, and USB routed to a simulator
    heatlink::UsbDevice* device = nullptr;  // the claimed interface (USB)
    uint8_t pipeIn = 0;                     // bulk IN endpoint address (USB)
    uint8_t pipeOut = 0;                    // bulk OUT endpoint address (USB)
    uint16_t outPacketSize = 0;             // max packet size of pipe out (USB)
};

namespace heatlink {

extern const LinkTransport UsbTransport;
extern const LinkTransport NetTransport;
extern const LinkTransport UsbPeerTransport;  // the USB kind routed to HEATLINK_USB_PEER

constexpr uint32_t kReadBufferSize = 1048576;
constexpr uint64_t kMaxPayload = 64ull << 20;
// What each queue of received frames may hold; a frame beyond it ends the receiver (the link is lost).
constexpr size_t kMaxQueuedFrames = 256;
constexpr uint64_t kMaxQueuedBytes = kMaxPayload + 8;
constexpr uint16_t kCodeLinkOpen = 0x00A0;
constexpr uint16_t kCodeLinkClose = 0x00A1;
constexpr uint16_t kCodeAck = 0x9000;

// True while the receiver thread of the open link runs (the USB stop waits for its end).
bool ReceiverRunning();

// The link's time limits. Tests shorten them through the static library.
struct TimeLimits {
    unsigned ackMs = 10000;         // acknowledgement of a sent frame
    unsigned writeBaseMs = 10000;   // one transport write: the base ...
    unsigned writePerMiBMs = 1000;  // ... plus this for every started MiB
};
TimeLimits Limits();
void SetLimits(const TimeLimits& limits);
// The time one write of count bytes may take.
unsigned WriteTimeLimitMs(uint32_t count);

inline uint16_t Be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
inline uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// One received frame: the 8-byte header as received followed by the payload.
struct Message {
    std::unique_ptr<uint8_t[]> bytes;
    uint32_t size = 0;
    uint16_t Code() const { return Be16(bytes.get()); }
    uint32_t PayloadLength() const { return size - 8; }
    const uint8_t* Payload() const { return bytes.get() + 8; }
    bool IsEvent() const { return (bytes[0] & 0x80) != 0; }
};

// Cuts a byte stream into frames; a chunk may hold parts of several frames.
class Reassembler {
public:
    // Takes a complete frame; false ends the feed (the frame could not be kept).
    using Sink = bool (*)(Message&&);
    // false: a frame announced a payload above kMaxPayload (protocol error) or the sink refused
    // one; the state is reset.
    bool Feed(const uint8_t* data, size_t count, Sink complete);
    void Reset();

private:
    uint8_t m_header[8] = {};
    size_t m_collected = 0;  // header bytes, or header plus payload bytes in the payload phase
    size_t m_need = 8;
    int m_phase = 0;  // 0 header, 1 payload
    Message m_message;
};

}  // namespace heatlink
