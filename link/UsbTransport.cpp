// The USB transport: the machine's first interface with one bulk pipe in each direction.
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "link/Link.h"
#include "platform/initext/IniText.h"
#include "link/UsbDevice.h"

namespace heatlink {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr auto kRecancelEvery = milliseconds(100);
constexpr auto kStopGiveUp = milliseconds(5000);

std::atomic<int> g_closing{1};
std::atomic<int> g_readPending{0};
std::atomic<UsbOpener> g_opener{nullptr};
std::atomic<UsbOpenResult> g_lastOpen{UsbOpenResult::NotFound};
std::mutex g_configMutex;
std::string g_configPath;

std::string LibraryFolder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&ReadUsbIds), &info) || !info.dli_fname)
        return std::string();
    std::string path = info.dli_fname;
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string ConfigPath()
{
    std::lock_guard lock(g_configMutex);
    return g_configPath.empty() ? LibraryFolder() + "Heatlink.ini" : g_configPath;
}

// 1 to FFFF, hexadecimal, with or without 0x.
bool ParseHex16(std::u16string_view digits, uint16_t* value)
{
    if (digits.size() > 2 && digits[0] == u'0' && (digits[1] == u'x' || digits[1] == u'X'))
        digits.remove_prefix(2);
    if (digits.empty() || digits.size() > 4)
        return false;
    unsigned result = 0;
    for (char16_t c : digits) {
        unsigned digit;
        if (c >= u'0' && c <= u'9')
            digit = unsigned(c - u'0');
        else if (c >= u'a' && c <= u'f')
            digit = unsigned(c - u'a' + 10);
        else if (c >= u'A' && c <= u'F')
            digit = unsigned(c - u'A' + 10);
        else
            return false;
        result = result * 16 + digit;
    }
    if (result == 0)
        return false;
    *value = uint16_t(result);
    return true;
}

int UsbInit(PrinterLink* link)
{
    uint16_t vendor = 0, product = 0;
    if (!ReadUsbIds(ConfigPath(), &vendor, &product)) {
        g_lastOpen.store(UsbOpenResult::NoIds);
        return -1;
    }
    UsbOpener opener = g_opener.load();
    std::unique_ptr<UsbDevice> device;
    UsbOpenResult result = (opener ? opener : OpenLibusbDevice)(vendor, product, &device);
    g_lastOpen.store(result);
    if (result != UsbOpenResult::Ok || !device)
        return -1;
    UsbPipes pipes;
    if (!ScanEndpoints(device->Endpoints(), &pipes)) {
        g_lastOpen.store(UsbOpenResult::Failed);
        return -1;
    }
    link->device = device.release();
    link->pipeIn = pipes.in;
    link->pipeOut = pipes.out;
    link->outPacketSize = pipes.outPacket;
    g_closing.store(0);
    return 0;
}

int UsbTerm(PrinterLink* link)
{
    delete link->device;
    link->device = nullptr;
    return 0;
}

int UsbConnect(PrinterLink*, uint32_t, uint32_t) { return 0; }

int UsbStop(PrinterLink* link)
{
    g_closing.store(1);
    auto start = Clock::now();
    auto lastCancel = start - kRecancelEvery;
    while (ReceiverRunning() && Clock::now() - start < kStopGiveUp) {
        if (g_readPending.load() && link->device && Clock::now() - lastCancel >= kRecancelEvery) {
            link->device->CancelRead();
            lastCancel = Clock::now();
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    return 0;
}

int UsbWrite(PrinterLink* link, const uint8_t* bytes, uint32_t count)
{
    if (!bytes || count == 0 || g_closing.load() || !link->device)
        return -1;
    int written = link->device->Write(link->pipeOut, bytes, count, WriteTimeLimitMs(count));
    if (written <= 0)
        return written < 0 ? -1 : 0;
    // The machine sees the end of a transfer at a short packet: a transfer that fills its last
    // packet is followed by a zero-length one.
    if (uint32_t(written) == count && link->outPacketSize && count % link->outPacketSize == 0 &&
        link->device->Write(link->pipeOut, bytes, 0, WriteTimeLimitMs(0)) < 0)
        return -1;
    return written;
}

int UsbRead(PrinterLink* link, uint8_t* buffer, uint32_t size)
{
    if (g_closing.load() || !link->device)
        return -1;
    g_readPending.store(1);
    int n = g_closing.load() ? 0 : link->device->Read(link->pipeIn, buffer, size);
    g_readPending.store(0);
    return n < 0 ? -1 : n;
}

}  // namespace

const LinkTransport UsbTransport = {UsbInit, UsbTerm, UsbConnect, UsbStop, UsbWrite, UsbRead};

bool ScanEndpoints(const std::vector<UsbEndpoint>& endpoints, UsbPipes* pipes)
{
    *pipes = UsbPipes();
    for (const UsbEndpoint& endpoint : endpoints) {
        bool in = (endpoint.address & 0x80) != 0;
        if (endpoint.type == EndpointType::Bulk) {
            if (in) {
                pipes->in = endpoint.address;
            } else {
                pipes->out = endpoint.address;
                pipes->outPacket = endpoint.maxPacket;
            }
        } else if (endpoint.type == EndpointType::Interrupt && in) {
            break;
        }
    }
    return pipes->in != 0 && pipes->out != 0;
}

bool ReadUsbIds(const std::string& iniPath, uint16_t* vendor, uint16_t* product)
{
    ini::IniText text;
    if (!text.Load(iniPath))
        return false;
    std::u16string vendorText, productText;
    return text.Find(u"USB", u"VendorId", &vendorText) && text.Find(u"USB", u"ProductId", &productText) &&
           ParseHex16(ini::ProfileValue(vendorText), vendor) && ParseHex16(ini::ProfileValue(productText), product);
}

void SetUsbOpener(UsbOpener opener) { g_opener.store(opener); }

void SetUsbConfigPath(const std::string& path)
{
    std::lock_guard lock(g_configMutex);
    g_configPath = path;
}

UsbOpenResult LastUsbOpenResult() { return g_lastOpen.load(); }

}  // namespace heatlink
