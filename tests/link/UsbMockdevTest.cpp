// The libusb transport against a USB machine emulated by umockdev: enumeration by vendor and product
// id, the endpoints from the descriptors, and a whole link (open, frames, zero-length packet, close
// with a cancelled read) over emulated usbfs. Runs under umockdev's preload library.
#include <gtest/gtest.h>
#include <linux/ioctl.h>
#include <linux/usbdevice_fs.h>
#include <umockdev.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "link/Heatlink.h"
#include "link/UsbDevice.h"

using namespace heatlink;
using Bytes = std::vector<uint8_t>;

namespace {

// Vendor 1a2b, product 3c4d; one interface: bulk IN 0x81, bulk OUT 0x02 (512 bytes), interrupt IN 0x83.
const char* kDevice =
    "P: /devices/usb1\n"
    "N: bus/usb/001/001\n"
    "E: SUBSYSTEM=usb\n"
    "E: DRIVER=usb\n"
    "E: BUSNUM=001\n"
    "E: DEVNUM=001\n"
    "E: DEVNAME=/dev/bus/usb/001/001\n"
    "E: DEVTYPE=usb_device\n"
    "A: bConfigurationValue=1\\n\n"
    "A: busnum=1\\n\n"
    "A: devnum=1\\n\n"
    "A: speed=480\\n\n"
    "H: descriptors=12010002000000402b1a4d3c000101020301"
    "09022700010100c001"
    "0904000003ff000000"
    "07058102000200"
    "07050202000200"
    "07058303080009\n";

// The machine behind the emulated usbfs: answers open and close, acknowledges other frames.
struct Machine {
    std::mutex mutex;
    std::vector<Bytes> out;                  // OUT transfers as submitted
    std::deque<Bytes> toHost;                // what the machine has to send
    std::deque<UMockdevIoctlData*> inUrbs;   // IN URBs waiting for data
    std::deque<UMockdevIoctlData*> reapable;  // completed URBs
    std::deque<int> reapStatus;
    int discards = 0;
    bool answerClose = true;

    // Hands queued data to waiting IN URBs. Called with the mutex held.
    void Fill()
    {
        while (!toHost.empty() && !inUrbs.empty()) {
            UMockdevIoctlData* data = inUrbs.front();
            inUrbs.pop_front();
            auto* urb = reinterpret_cast<usbdevfs_urb*>(data->data);
            Bytes& next = toHost.front();
            size_t n = std::min<size_t>(next.size(), size_t(urb->buffer_length));
            std::memcpy(urb->buffer, next.data(), n);
            urb->actual_length = int(n);
            urb->status = 0;
            next.erase(next.begin(), next.begin() + long(n));
            if (next.empty())
                toHost.pop_front();
            reapable.push_back(data);
        }
    }
    void Answer(const Bytes& frame)
    {
        if (frame.size() < 8)
            return;
        if (frame[0] == 0x00 && (frame[1] == 0xA0 || (frame[1] == 0xA1 && answerClose)))
            toHost.push_back({frame[0], frame[1], 0, 0, 0, 0, 0, 4, 0, 4, 0, 0});
        else if (frame[0] != 0x90)
            toHost.push_back({0x90, 0x00, 0, 0, 0, 0, 0, 4, frame[0], frame[1], 0, 0});
    }
};

Machine* g_machine = nullptr;

gboolean HandleIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer)
{
    Machine& m = *g_machine;
    std::lock_guard lock(m.mutex);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    switch (umockdev_ioctl_client_get_request(client)) {
    case USBDEVFS_GET_CAPABILITIES: {
        UMockdevIoctlData* caps = umockdev_ioctl_data_resolve(arg, 0, sizeof(guint32), nullptr);
        *reinterpret_cast<guint32*>(caps->data) = USBDEVFS_CAP_NO_PACKET_SIZE_LIM | USBDEVFS_CAP_ZERO_PACKET;
        umockdev_ioctl_data_unref(caps);
        umockdev_ioctl_client_complete(client, 0, 0);
        return TRUE;
    }
    case USBDEVFS_CLAIMINTERFACE:
    case USBDEVFS_RELEASEINTERFACE:
    case USBDEVFS_DISCONNECT_CLAIM:
    case USBDEVFS_SETINTERFACE:
        umockdev_ioctl_client_complete(client, 0, 0);
        return TRUE;
    case USBDEVFS_GETDRIVER:
    case USBDEVFS_IOCTL:
        umockdev_ioctl_client_complete(client, -1, ENODATA);
        return TRUE;
    case USBDEVFS_SUBMITURB: {
        UMockdevIoctlData* data = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_urb), nullptr);
        auto* urb = reinterpret_cast<usbdevfs_urb*>(data->data);
        if (urb->type != USBDEVFS_URB_TYPE_BULK) {
            umockdev_ioctl_data_unref(data);
            umockdev_ioctl_client_complete(client, -1, EINVAL);
            return TRUE;
        }
        if (urb->endpoint & 0x80) {
            m.inUrbs.push_back(data);
        } else {
            Bytes frame;
            if (urb->buffer_length > 0) {
                UMockdevIoctlData* buffer = umockdev_ioctl_data_resolve(data, G_STRUCT_OFFSET(usbdevfs_urb, buffer),
                                                                        gsize(urb->buffer_length), nullptr);
                frame.assign(buffer->data, buffer->data + urb->buffer_length);
                umockdev_ioctl_data_unref(buffer);
            }
            m.out.push_back(frame);
            m.Answer(frame);
            urb->actual_length = urb->buffer_length;
            urb->status = 0;
            m.reapable.push_back(data);
        }
        m.Fill();
        umockdev_ioctl_client_complete(client, 0, 0);
        return TRUE;
    }
    case USBDEVFS_REAPURB:
    case USBDEVFS_REAPURBNDELAY: {
        if (m.reapable.empty()) {
            umockdev_ioctl_client_complete(client, -1, EAGAIN);
            return TRUE;
        }
        UMockdevIoctlData* data = m.reapable.front();
        m.reapable.pop_front();
        UMockdevIoctlData* pointer = umockdev_ioctl_data_resolve(arg, 0, sizeof(gpointer), nullptr);
        umockdev_ioctl_data_set_ptr(pointer, 0, data);
        umockdev_ioctl_data_unref(pointer);
        umockdev_ioctl_data_unref(data);
        umockdev_ioctl_client_complete(client, 0, 0);
        return TRUE;
    }
    case USBDEVFS_DISCARDURB: {
        ++m.discards;
        gulong address = reinterpret_cast<gulong>(*reinterpret_cast<void**>(arg->data));
        for (auto it = m.inUrbs.begin(); it != m.inUrbs.end(); ++it) {
            if ((*it)->client_addr == address) {
                auto* urb = reinterpret_cast<usbdevfs_urb*>((*it)->data);
                urb->status = -ENOENT;
                urb->actual_length = 0;
                m.reapable.push_back(*it);
                m.inUrbs.erase(it);
                umockdev_ioctl_client_complete(client, 0, 0);
                return TRUE;
            }
        }
        umockdev_ioctl_client_complete(client, -1, EINVAL);
        return TRUE;
    }
    default: return FALSE;
    }
}

class UsbMockdevTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* preload = std::getenv("LD_PRELOAD");
        ASSERT_TRUE(preload && std::strstr(preload, "umockdev-preload"))
            << "needs umockdev's preload library (LD_PRELOAD=libumockdev-preload.so.0)";
        g_machine = &machine;
        testbed = umockdev_testbed_new();
        handler = umockdev_ioctl_base_new();
        g_signal_connect(handler, "handle-ioctl", G_CALLBACK(HandleIoctl), nullptr);
        ASSERT_TRUE(umockdev_testbed_attach_ioctl(testbed, "/dev/bus/usb/001/001", handler, nullptr));
        ASSERT_TRUE(umockdev_testbed_add_from_string(testbed, kDevice, nullptr));
        gchar* root = umockdev_testbed_get_root_dir(testbed);
        ini = std::string(root) + "/Heatlink.ini";
        g_free(root);
        std::ofstream(ini) << "[USB]\nVendorId=1a2b\nProductId=3c4d\n";
        SetUsbConfigPath(ini);
        unsetenv("HEATLINK_USB_PEER");
    }
    void TearDown() override
    {
        SetUsbConfigPath("");
        if (handler)
            g_object_unref(handler);
        if (testbed)
            g_object_unref(testbed);
        std::lock_guard lock(machine.mutex);
        for (auto* d : machine.inUrbs)
            umockdev_ioctl_data_unref(d);
        for (auto* d : machine.reapable)
            umockdev_ioctl_data_unref(d);
    }

    Machine machine;
    UMockdevTestbed* testbed = nullptr;
    UMockdevIoctlBase* handler = nullptr;
    std::string ini;
};

}  // namespace

TEST_F(UsbMockdevTest, FindsTheMachineByIdsAndReadsItsEndpoints)
{
    std::unique_ptr<UsbDevice> device;
    EXPECT_EQ(OpenLibusbDevice(0x1a2b, 0x9999, &device), UsbOpenResult::NotFound);
    EXPECT_EQ(device, nullptr);
    ASSERT_EQ(OpenLibusbDevice(0x1a2b, 0x3c4d, &device), UsbOpenResult::Ok);
    std::vector<UsbEndpoint> endpoints = device->Endpoints();
    ASSERT_EQ(endpoints.size(), 3u);
    EXPECT_EQ(endpoints[0].address, 0x81);
    EXPECT_EQ(endpoints[0].type, EndpointType::Bulk);
    EXPECT_EQ(endpoints[1].address, 0x02);
    EXPECT_EQ(endpoints[1].maxPacket, 512);
    EXPECT_EQ(endpoints[2].type, EndpointType::Interrupt);
    UsbPipes pipes;
    EXPECT_TRUE(ScanEndpoints(endpoints, &pipes));
}

TEST_F(UsbMockdevTest, WholeLinkOverEmulatedUsbfs)
{
    machine.answerClose = false;  // the read stays pending until the stop discards it
    PrinterLink* link = nullptr;
    ASSERT_EQ(_QX_Open(0, 0, &link), QX_OK);
    Bytes frame(512, 0x11);
    frame[0] = 0x00, frame[1] = 0x12, frame[2] = 0, frame[3] = 0;
    frame[4] = 0, frame[5] = 0, frame[6] = 0x01, frame[7] = 0xF8;  // 504 payload bytes
    EXPECT_EQ(_QX_Send(link, frame.data(), uint32_t(frame.size())), QX_OK);
    const Bytes reset{0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(_QX_Send(link, reset.data(), 8), QX_OK);
    _QX_Close(link);

    std::lock_guard lock(machine.mutex);
    ASSERT_EQ(machine.out.size(), 5u);  // open, 512 bytes, zero-length packet, reset, close
    EXPECT_EQ(machine.out[0], (Bytes{0x00, 0xA0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(machine.out[1], frame);
    EXPECT_TRUE(machine.out[2].empty());
    EXPECT_EQ(machine.out[3], reset);
    EXPECT_EQ(machine.out[4], (Bytes{0x00, 0xA1, 0, 0, 0, 0, 0, 0}));
    EXPECT_GE(machine.discards, 1);  // the pending read was cancelled
}
