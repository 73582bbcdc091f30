// The machine's USB interface through libusb: asynchronous bulk transfers so that a pending read
// can be cancelled from another thread.
#include <libusb.h>

#include <mutex>

#include "link/UsbDevice.h"

namespace heatlink {
namespace {

void LIBUSB_CALL TransferDone(libusb_transfer* transfer) { *static_cast<int*>(transfer->user_data) = 1; }

class LibusbDevice final : public UsbDevice {
public:
    LibusbDevice(libusb_context* context, libusb_device_handle* handle, int interfaceNumber,
                 std::vector<UsbEndpoint> endpoints)
        : m_context(context), m_handle(handle), m_interface(interfaceNumber), m_endpoints(std::move(endpoints))
    {
    }
    ~LibusbDevice() override
    {
        libusb_release_interface(m_handle, m_interface);
        libusb_close(m_handle);
        libusb_exit(m_context);
    }

    std::vector<UsbEndpoint> Endpoints() override { return m_endpoints; }

    int Write(uint8_t endpoint, const uint8_t* data, uint32_t count, unsigned timeoutMs) override
    {
        libusb_transfer* transfer = libusb_alloc_transfer(0);
        if (!transfer)
            return -1;
        int completed = 0;
        // libusb does not write through the buffer of an OUT transfer.
        libusb_fill_bulk_transfer(transfer, m_handle, endpoint, const_cast<uint8_t*>(data), int(count),
                                  TransferDone, &completed, timeoutMs);
        int result = Run(transfer, &completed);
        if (result == 0)
            result = transfer->status == LIBUSB_TRANSFER_COMPLETED ? transfer->actual_length : -1;
        libusb_free_transfer(transfer);
        return result;
    }

    int Read(uint8_t endpoint, uint8_t* buffer, uint32_t size) override
    {
        libusb_transfer* transfer = libusb_alloc_transfer(0);
        if (!transfer)
            return -1;
        int completed = 0;
        libusb_fill_bulk_transfer(transfer, m_handle, endpoint, buffer, int(size), TransferDone, &completed, 0);
        {
            std::lock_guard lock(m_readMutex);
            m_read = transfer;
        }
        int result = Run(transfer, &completed);
        {
            std::lock_guard lock(m_readMutex);
            m_read = nullptr;
        }
        if (result == 0) {
            switch (transfer->status) {
            case LIBUSB_TRANSFER_COMPLETED: result = transfer->actual_length; break;
            case LIBUSB_TRANSFER_CANCELLED: result = 0; break;
            default: result = -1; break;
            }
        }
        libusb_free_transfer(transfer);
        return result;
    }

    void CancelRead() override
    {
        std::lock_guard lock(m_readMutex);
        if (m_read)
            libusb_cancel_transfer(m_read);
    }

private:
    // Submits and waits for the completion; several threads may wait at once.
    int Run(libusb_transfer* transfer, int* completed)
    {
        if (libusb_submit_transfer(transfer) != 0)
            return -1;
        while (!*completed) {
            int r = libusb_handle_events_completed(m_context, completed);
            if (r < 0 && r != LIBUSB_ERROR_INTERRUPTED) {
                libusb_cancel_transfer(transfer);
                while (!*completed)
                    libusb_handle_events_completed(m_context, completed);
                return -1;
            }
        }
        return 0;
    }

    libusb_context* m_context;
    libusb_device_handle* m_handle;
    int m_interface;
    std::vector<UsbEndpoint> m_endpoints;
    std::mutex m_readMutex;
    libusb_transfer* m_read = nullptr;
};

UsbOpenResult FromLibusb(int error)
{
    switch (error) {
    case LIBUSB_ERROR_ACCESS: return UsbOpenResult::AccessDenied;
    case LIBUSB_ERROR_BUSY: return UsbOpenResult::Busy;
    case LIBUSB_ERROR_NO_DEVICE:
    case LIBUSB_ERROR_NOT_FOUND: return UsbOpenResult::NotFound;
    default: return UsbOpenResult::Failed;
    }
}

// Endpoints of alternate setting 0 of the first interface; false when the device has none.
bool FirstInterface(libusb_device* device, int* number, std::vector<UsbEndpoint>* endpoints)
{
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(device, &config) != 0 &&
        libusb_get_config_descriptor(device, 0, &config) != 0)
        return false;
    bool found = false;
    if (config->bNumInterfaces > 0 && config->interface[0].num_altsetting > 0) {
        const libusb_interface_descriptor& setting = config->interface[0].altsetting[0];
        *number = setting.bInterfaceNumber;
        for (int i = 0; i < setting.bNumEndpoints; ++i) {
            const libusb_endpoint_descriptor& e = setting.endpoint[i];
            endpoints->push_back({e.bEndpointAddress, EndpointType(e.bmAttributes & 3), e.wMaxPacketSize});
        }
        found = true;
    }
    libusb_free_config_descriptor(config);
    return found;
}

}  // namespace

UsbOpenResult OpenLibusbDevice(uint16_t vendor, uint16_t product, std::unique_ptr<UsbDevice>* out)
{
    libusb_context* context = nullptr;
    if (libusb_init(&context) != 0)
        return UsbOpenResult::Failed;
    libusb_device** list = nullptr;
    ssize_t count = libusb_get_device_list(context, &list);
    libusb_device* match = nullptr;
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(list[i], &descriptor) == 0 && descriptor.idVendor == vendor &&
            descriptor.idProduct == product) {
            match = libusb_ref_device(list[i]);
            break;
        }
    }
    if (count > 0)
        libusb_free_device_list(list, 1);
    UsbOpenResult result = UsbOpenResult::NotFound;
    int number = 0;
    std::vector<UsbEndpoint> endpoints;
    libusb_device_handle* handle = nullptr;
    if (match && !FirstInterface(match, &number, &endpoints)) {
        result = UsbOpenResult::Failed;
    } else if (match) {
        int r = libusb_open(match, &handle);
        if (r == 0) {
            libusb_set_auto_detach_kernel_driver(handle, 1);
            r = libusb_claim_interface(handle, number);
            if (r != 0) {
                libusb_close(handle);
                handle = nullptr;
            }
        }
        result = r == 0 ? UsbOpenResult::Ok : FromLibusb(r);
    }
    if (match)
        libusb_unref_device(match);
    if (!handle) {
        libusb_exit(context);
        return result;
    }
    out->reset(new LibusbDevice(context, handle, number, std::move(endpoints)));
    return UsbOpenResult::Ok;
}

}  // namespace heatlink
