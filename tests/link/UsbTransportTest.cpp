// The USB transport: endpoint scan, device ids, and open, transfers and stop through an in-memory
// device in place of libusb's.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>

#include "link/Heatlink.h"
#include "link/UsbDevice.h"

using namespace heatlink;
using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

namespace {

constexpr uint8_t kIn = 0x81, kOut = 0x02;
UsbEndpoint Bulk(uint8_t address, uint16_t packet = 512) { return {address, EndpointType::Bulk, packet}; }
UsbEndpoint Interrupt(uint8_t address) { return {address, EndpointType::Interrupt, 64}; }

TEST(UsbEndpointScanTest, TheLastBulkPipeOfEachDirectionUntilAnInterruptIn)
{
    struct Case {
        const char* name;
        std::vector<UsbEndpoint> endpoints;
        bool ok;
        uint8_t in, out;
        uint16_t outPacket;
    };
    const Case cases[] = {
        {"in and out", {Bulk(0x81), Bulk(0x02)}, true, 0x81, 0x02, 512},
        {"out first", {Bulk(0x01, 64), Bulk(0x82)}, true, 0x82, 0x01, 64},
        {"later replaces earlier", {Bulk(0x81), Bulk(0x02), Bulk(0x83), Bulk(0x04, 64)}, true, 0x83, 0x04, 64},
        {"interrupt out is skipped", {Bulk(0x81), Interrupt(0x03), Bulk(0x02)}, true, 0x81, 0x02, 512},
        {"interrupt in ends the scan", {Bulk(0x81), Interrupt(0x83), Bulk(0x02)}, false, 0x81, 0, 0},
        {"interrupt in after both", {Bulk(0x81), Bulk(0x02), Interrupt(0x83), Bulk(0x84)}, true, 0x81, 0x02, 512},
        {"isochronous ignored", {{0x85, EndpointType::Isochronous, 1024}, Bulk(0x81), Bulk(0x02)}, true, 0x81, 0x02, 512},
        {"in only", {Bulk(0x81)}, false, 0x81, 0, 0},
        {"out only", {Bulk(0x02)}, false, 0, 0x02, 512},
        {"none", {}, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsbPipes pipes;
        EXPECT_EQ(ScanEndpoints(c.endpoints, &pipes), c.ok);
        EXPECT_EQ(pipes.in, c.in);
        EXPECT_EQ(pipes.out, c.out);
        EXPECT_EQ(pipes.outPacket, c.outPacket);
    }
}

// The text as Windows writes a "Unicode" file: UTF-16LE after its mark.
std::string Utf16(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (char c : ascii)
        bytes += {c, '\0'};
    return bytes;
}

TEST(UsbIdsTest, HeatlinkIniSectionUsb)
{
    struct Case {
        std::string text;
        bool ok;
        uint16_t vendor, product;
    };
    const Case cases[] = {
        {"[USB]\nVendorId=1a2b\nProductId=0x00C3\n", true, 0x1A2B, 0x00C3},
        {"; machine\r\n[usb]\r\n  vendorid = 04B8 \r\nPRODUCTID=7\r\n", true, 0x04B8, 0x0007},
        {"[USB]\nVendorId=1\nVendorId=2\nProductId=3\n", true, 1, 3},  // the first key wins
        {"[USB]\nVendorId=1\n[Other]\nProductId=3\n", false, 0, 0},
        {"[USB]\nVendorId=1\n[USB]\nProductId=3\n", false, 0, 0},  // only the first section counts
        {"[USB]\nVendorId=12345\nProductId=3\n", false, 0, 0},
        {"[USB]\nVendorId=xyz\nProductId=3\n", false, 0, 0},
        {"[USB]\nVendorId=0\nProductId=3\n", false, 0, 0},
        {"[USB]\nVendorId=\nProductId=3\n", false, 0, 0},
        {"", false, 0, 0},
        // Read as every INI file of the suite is: marks, UTF-16, quotes.
        {"\xEF\xBB\xBF[USB]\r\nVendorId=1a2b\r\nProductId=00C3\r\n", true, 0x1A2B, 0x00C3},
        {Utf16("[USB]\r\nVendorId=1a2b\r\nProductId=00C3\r\n"), true, 0x1A2B, 0x00C3},
        {"[USB]\nVendorId=\"1a2b\"\nProductId=' 0x00C3 '\n", false, 0, 0},  // the quotes keep the spaces
        {"[USB]\nVendorId=\"1a2b\"\nProductId='0x00C3'\n", true, 0x1A2B, 0x00C3},
        {"; f\xFCr die Maschine\r\n[ USB ]\r\nVendorId = 1a2b\r\nProductId\t=\t7\r\n", true, 0x1A2B, 7},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string path = dir.filePath("Heatlink.ini").toStdString();
        std::ofstream(path, std::ios::trunc | std::ios::binary) << c.text;
        uint16_t vendor = 0, product = 0;
        EXPECT_EQ(ReadUsbIds(path, &vendor, &product), c.ok);
        if (c.ok) {
            EXPECT_EQ(vendor, c.vendor);
            EXPECT_EQ(product, c.product);
        }
    }
    uint16_t vendor, product;
    EXPECT_FALSE(ReadUsbIds(dir.filePath("missing.ini").toStdString(), &vendor, &product));
}

std::atomic<int> g_cancels{0};  // CancelRead calls, counted past the device's life

// An in-memory machine behind the USB interface: answers the open and close frames, acknowledges
// the others, and hands out what it has to send one transfer per read.
class FakeMachine : public UsbDevice {
public:
    struct Transfer {
        uint8_t endpoint;
        Bytes bytes;
        unsigned timeoutMs;
    };

    std::vector<UsbEndpoint> Endpoints() override { return endpoints; }

    int Write(uint8_t endpoint, const uint8_t* data, uint32_t count, unsigned timeoutMs) override
    {
        std::lock_guard lock(mutex);
        writes->push_back({endpoint, Bytes(data, data + count), timeoutMs});
        if (failWrites)
            return -1;
        if (count >= 8) {
            uint16_t code = uint16_t(data[0] << 8 | data[1]);
            if (code == 0x00A0 || (code == 0x00A1 && answerClose))
                Queue({data[0], data[1], 0, 0, 0, 0, 0, 4, 0, 4, 0, 0});
            else if (code != 0x9000)
                Queue({0x90, 0x00, 0, 0, 0, 0, 0, 4, data[0], data[1], 0, 0});
        }
        return int(count);
    }

    int Read(uint8_t endpoint, uint8_t* buffer, uint32_t size) override
    {
        std::unique_lock lock(mutex);
        readEndpoint = endpoint;
        ++reads;
        changed.notify_all();
        changed.wait(lock, [&] { return cancelled || !pending.empty(); });
        if (cancelled) {
            cancelled = false;
            return 0;
        }
        Bytes& next = pending.front();
        uint32_t n = std::min<uint32_t>(size, uint32_t(next.size()));
        std::copy(next.begin(), next.begin() + n, buffer);
        next.erase(next.begin(), next.begin() + n);
        if (next.empty())
            pending.pop_front();
        return int(n);
    }

    void CancelRead() override
    {
        std::lock_guard lock(mutex);
        ++cancels;
        ++g_cancels;
        if (cancels > ignoreCancels)
            cancelled = true;
        changed.notify_all();
    }

    void Queue(Bytes bytes)
    {
        pending.push_back(std::move(bytes));
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<UsbEndpoint> endpoints{Bulk(0x81), Interrupt(0x83)};
    std::vector<Transfer>* writes = nullptr;  // outlives the device
    std::deque<Bytes> pending;
    bool cancelled = false;
    bool failWrites = false;
    bool answerClose = true;
    int ignoreCancels = 0;
    int cancels = 0;
    int reads = 0;
    uint8_t readEndpoint = 0;
};

FakeMachine* g_machine = nullptr;  // handed to the transport by the opener, which owns it then
UsbOpenResult g_openResult = UsbOpenResult::Ok;
int g_opens = 0;

UsbOpenResult FakeOpener(uint16_t vendor, uint16_t product, std::unique_ptr<UsbDevice>* device)
{
    ++g_opens;
    EXPECT_EQ(vendor, 0x1A2B);
    EXPECT_EQ(product, 0x3C4D);
    if (g_openResult != UsbOpenResult::Ok)
        return g_openResult;
    device->reset(g_machine);
    return UsbOpenResult::Ok;
}

class UsbLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("HEATLINK_USB_PEER");
        ini = dir.filePath("Heatlink.ini").toStdString();
        std::ofstream(ini) << "[USB]\nVendorId=1A2B\nProductId=3C4D\n";
        SetUsbConfigPath(ini);
        SetUsbOpener(FakeOpener);
        machine = new FakeMachine;
        machine->writes = &writes;
        machine->endpoints = {Bulk(0x81), Bulk(kOut, 512), Interrupt(0x83)};
        g_machine = machine;
        g_openResult = UsbOpenResult::Ok;
        g_opens = 0;
    }
    void TearDown() override
    {
        _QX_Close(link);
        if (!opened)
            delete machine;
        SetUsbOpener(nullptr);
        SetUsbConfigPath("");
    }
    int Open()
    {
        int result = _QX_Open(0, 0, &link);
        opened = opened || result == QX_OK || g_opens > 0;
        return result;
    }
    int Send(const Bytes& frame) { return _QX_Send(link, frame.data(), uint32_t(frame.size())); }
    QTemporaryDir dir;
    std::vector<FakeMachine::Transfer> writes;  // every OUT transfer, kept past the device
    std::string ini;
    FakeMachine* machine = nullptr;  // owned by the link once opened
    bool opened = false;
    PrinterLink* link = nullptr;
};

Bytes Frame(uint16_t code, size_t payload)
{
    Bytes f(8 + payload, 0x5A);
    f[0] = uint8_t(code >> 8), f[1] = uint8_t(code), f[2] = 0, f[3] = 0;
    f[4] = uint8_t(payload >> 24), f[5] = uint8_t(payload >> 16), f[6] = uint8_t(payload >> 8), f[7] = uint8_t(payload);
    return f;
}

}  // namespace

TEST_F(UsbLinkTest, OpenSendReceiveAndZeroLengthPackets)
{
    ASSERT_EQ(Open(), QX_OK);
    EXPECT_EQ(LastUsbOpenResult(), UsbOpenResult::Ok);
    {
        std::lock_guard lock(machine->mutex);
        EXPECT_EQ(machine->readEndpoint, 0x81);
    }
    // A frame that fills its last packet is followed by a zero-length one; others are not.
    EXPECT_EQ(Send(Frame(0x0012, 1024 - 8)), QX_OK);
    EXPECT_EQ(Send(Frame(0x0012, 1000)), QX_OK);
    const uint32_t big = (3u << 20) + 1;
    EXPECT_EQ(Send(Frame(0x0012, big - 8)), QX_OK);
    {
        std::lock_guard lock(machine->mutex);
        machine->Queue(Frame(0x0001, 8));
    }
    uint8_t reply[8];
    uint16_t code = 0;
    uint32_t length = 0;
    ASSERT_EQ(_QX_Receive(link, reply, 8, 3000, &code, &length), QX_OK);
    _QX_Close(link);
    link = nullptr;

    const std::vector<FakeMachine::Transfer>& w = writes;
    ASSERT_EQ(w.size(), 7u);  // open, 1024 + ZLP, 1008, big, ack, close
    EXPECT_EQ(w[0].bytes, (Bytes{0x00, 0xA0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w[1].bytes.size(), 1024u);
    EXPECT_EQ(w[2].bytes.size(), 0u);
    EXPECT_EQ(w[3].bytes.size(), 1008u);
    EXPECT_EQ(w[4].bytes.size(), big);
    EXPECT_EQ(w[4].timeoutMs, 10000u + 4 * 1000u);  // 10 s plus 1 s per started MiB
    EXPECT_EQ(w[1].timeoutMs, 11000u);
    EXPECT_EQ(w[5].bytes, (Bytes{0x90, 0x00, 0, 0, 0, 0, 0, 4, 0x00, 0x01, 0, 0}));
    EXPECT_EQ(w[6].bytes, (Bytes{0x00, 0xA1, 0, 0, 0, 0, 0, 0}));
    for (const auto& t : w)
        EXPECT_EQ(t.endpoint, kOut);
}

TEST_F(UsbLinkTest, StopCancelsThePendingReadAndCancelsAgain)
{
    machine->ignoreCancels = 2;  // as if the cancel came before the transfer was submitted
    machine->answerClose = false;  // the read stays pending through the close
    ASSERT_EQ(Open(), QX_OK);
    g_cancels = 0;
    auto start = Clock::now();
    _QX_Close(link);
    link = nullptr;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_EQ(g_cancels.load(), 3);  // cancelled again every 100 ms until it took
    EXPECT_GE(ms, 1000 + 190);       // the close reply wait, then the cancels
    EXPECT_LT(ms, 4000);
    // The transport is closed: a new open takes a new device.
    machine = new FakeMachine;
    machine->writes = &writes;
    machine->endpoints = {Bulk(0x81), Bulk(kOut)};
    g_machine = machine;
    ASSERT_EQ(Open(), QX_OK);
    EXPECT_EQ(Send(Frame(0x0000, 0)), QX_OK);
}

TEST_F(UsbLinkTest, FailedWriteIsALinkError)
{
    ASSERT_EQ(Open(), QX_OK);
    {
        std::lock_guard lock(machine->mutex);
        machine->failWrites = true;
    }
    EXPECT_EQ(Send(Frame(0x0001, 0)), QX_LINK_FAILED);
    EXPECT_EQ(Send(Frame(0x0001, 0)), QX_LINK_FAILED);
}

TEST_F(UsbLinkTest, HeatlinkIniSavedAsUnicodeFindsTheMachine)
{
    std::ofstream(ini, std::ios::trunc | std::ios::binary) << Utf16("[USB]\r\nVendorId=\"1A2B\"\r\nProductId=3C4D\r\n");
    ASSERT_EQ(Open(), QX_OK);
    EXPECT_EQ(Send(Frame(0x0001, 0)), QX_OK);
}

TEST_F(UsbLinkTest, OpenFailuresGiveMinusTwo)
{
    const UsbOpenResult results[] = {UsbOpenResult::NotFound, UsbOpenResult::AccessDenied, UsbOpenResult::Busy,
                                     UsbOpenResult::Failed};
    for (UsbOpenResult result : results) {
        g_openResult = result;
        EXPECT_EQ(_QX_Open(0, 0, &link), QX_LINK_FAILED);
        EXPECT_EQ(LastUsbOpenResult(), result);
    }
    // No ids: the device is not even looked for.
    g_opens = 0;
    SetUsbConfigPath(dir.filePath("none.ini").toStdString());
    EXPECT_EQ(_QX_Open(0, 0, &link), QX_LINK_FAILED);
    EXPECT_EQ(LastUsbOpenResult(), UsbOpenResult::NoIds);
    EXPECT_EQ(g_opens, 0);
    // A device without a bulk OUT pipe.
    SetUsbConfigPath(ini);
    g_openResult = UsbOpenResult::Ok;
    machine->endpoints = {Bulk(0x81)};
    EXPECT_EQ(Open(), QX_LINK_FAILED);
    EXPECT_EQ(link, nullptr);
}
