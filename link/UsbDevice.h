// The USB machine as the transport sees it: one claimed interface with its endpoints. The real one
// is libusb's; tests put an in-memory device in its place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace heatlink {

enum class EndpointType : uint8_t { Control = 0, Isochronous = 1, Bulk = 2, Interrupt = 3 };

struct UsbEndpoint {
    uint8_t address = 0;  // bit 7 set: IN
    EndpointType type = EndpointType::Bulk;
    uint16_t maxPacket = 512;
};

struct UsbPipes {
    uint8_t in = 0;
    uint8_t out = 0;
    uint16_t outPacket = 0;
};

// The endpoint scan: the last bulk IN becomes pipe in, the last other bulk pipe out; an interrupt
// IN endpoint ends the scan. Both pipes are needed.
bool ScanEndpoints(const std::vector<UsbEndpoint>& endpoints, UsbPipes* pipes);

class UsbDevice {
public:
    virtual ~UsbDevice() = default;
    // Endpoints of alternate setting 0 of the first interface, in descriptor order.
    virtual std::vector<UsbEndpoint> Endpoints() = 0;
    // One bulk OUT transfer, cancelled after timeoutMs; bytes sent or a negative error.
    virtual int Write(uint8_t endpoint, const uint8_t* data, uint32_t count, unsigned timeoutMs) = 0;
    // One bulk IN transfer of up to size bytes that completes on a short packet; waits until data
    // arrives or CancelRead ends it. Bytes read, 0 when cancelled, or a negative error.
    virtual int Read(uint8_t endpoint, uint8_t* buffer, uint32_t size) = 0;
    // Ends a pending Read; harmless when none is pending.
    virtual void CancelRead() = 0;
};

// Results of opening the device.
enum class UsbOpenResult { Ok, NoIds, NotFound, AccessDenied, Busy, Failed };

// Finds the device with the given ids, claims its first interface and returns it.
using UsbOpener = UsbOpenResult (*)(uint16_t vendor, uint16_t product, std::unique_ptr<UsbDevice>* device);
UsbOpenResult OpenLibusbDevice(uint16_t vendor, uint16_t product, std::unique_ptr<UsbDevice>* device);

// The ids from "Heatlink.ini" ([USB] VendorId, ProductId, hexadecimal); false when either is missing
// or not a 16-bit hexadecimal number.
bool ReadUsbIds(const std::string& iniPath, uint16_t* vendor, uint16_t* product);

// Test seams (reachable only through the static library): the opener, the INI file and the
// result of the last USB open.
void SetUsbOpener(UsbOpener opener);  // nullptr restores libusb
void SetUsbConfigPath(const std::string& path);  // empty restores "Heatlink.ini" beside the library
UsbOpenResult LastUsbOpenResult();

}  // namespace heatlink
