// The USB transport: the machine's first interface with one bulk pipe in each direction.
#include <dlfcn.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "link/Link.h"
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

std::string Trim(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

bool SameText(const std::string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

bool ParseHex16(const std::string& text, uint16_t* value)
{
    std::string digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits = digits.substr(2);
    if (digits.empty() || digits.size() > 4)
        return false;
    unsigned result = 0;
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        result = result * 16 + unsigned(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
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
    std::ifstream file(iniPath);
    if (!file)
        return false;
    std::string line, vendorText, productText;
    bool inSection = false, seenSection = false, haveVendor = false, haveProduct = false;
    while (std::getline(file, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            size_t close = line.find(']');
            std::string name = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            if (inSection)
                break;  // only the first section of the name counts
            inSection = !seenSection && SameText(name, "USB");
            seenSection = seenSection || inSection;
            continue;
        }
        if (!inSection)
            continue;
        size_t eq = line.find('=');
        std::string key = Trim(line.substr(0, eq));
        std::string value = eq == std::string::npos ? std::string() : Trim(line.substr(eq + 1));
        if (!haveVendor && SameText(key, "VendorId")) {
            vendorText = value;
            haveVendor = true;
        } else if (!haveProduct && SameText(key, "ProductId")) {
            productText = value;
            haveProduct = true;
        }
    }
    return haveVendor && haveProduct && ParseHex16(vendorText, vendor) && ParseHex16(productText, product);
}

void SetUsbOpener(UsbOpener opener) { g_opener.store(opener); }

void SetUsbConfigPath(const std::string& path)
{
    std::lock_guard lock(g_configMutex);
    g_configPath = path;
}

UsbOpenResult LastUsbOpenResult() { return g_lastOpen.load(); }

}  // namespace heatlink
