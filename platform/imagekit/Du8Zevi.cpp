// libDu8Zevi.so: scanning through SANE, which runs in the helper Du8ZeviScan, never in the
// program's own process (scan/HelperMain.cpp). A helper that hangs or dies fails the call.
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/imagekit/KitExports.h"
#include "platform/imagekit/core/KitImage.h"
#include "platform/imagekit/scan/HelperProcess.h"
#include "platform/imagekit/scan/PageFile.h"

using namespace imagekit;
using wire::Message;

namespace {

std::set<int> g_sessions;
int g_nextSession = 1;
bool g_scanning = false;
int g_runs = 0;

bool Listable(const std::string& name) { return !name.empty() && name.find(',') == std::string::npos; }

// The kit image of a page file, which is removed; null when the file is not a page.
HIKIMAGE TakePage(const std::string& path)
{
    Page page;
    const bool read = ReadPage(path, page);
    unlink(path.c_str());
    if (!read)
        return nullptr;
    QImage picture;
    const std::size_t rowBytes = PageRowBytes(page.kind, page.width);
    if (page.kind == 1)
        picture = NewMono(page.width, page.height);
    else if (page.kind == 8)
        picture = QImage(page.width, page.height, QImage::Format_Grayscale8);
    else
        picture = QImage(page.width, page.height, QImage::Format_RGB32);
    if (picture.isNull())
        return nullptr;
    for (int y = 0; y < page.height; ++y) {
        const unsigned char* in = page.rows.data() + std::size_t(y) * rowBytes;
        uchar* out = picture.scanLine(y);
        if (page.kind != 24) {
            std::memcpy(out, in, rowBytes);
        } else {
            QRgb* pixel = reinterpret_cast<QRgb*>(out);
            for (int x = 0; x < page.width; ++x)
                pixel[x] = qRgb(in[3 * x], in[3 * x + 1], in[3 * x + 2]);
        }
    }
    return NewImage(std::move(picture), page.dpiX, page.dpiY);
}

// One acquisition through the helper: pages go to the callback as they come.
int Scan(const IKSCANPARAM& param, IKSCANCALLBACK callback, intptr_t user)
{
    const std::string folder = KitProgramFolder();
    if (folder.empty())
        return -1;
    const std::string prefix = folder + "ScanPage-" + std::to_string(getpid()) + '-' + std::to_string(++g_runs) + '-';
    HelperProcess helper;
    if (!helper.Start({"scan", param.pszSource ? param.pszSource : "", wire::Text((long long)param.wPixelType),
                       wire::Text((long long)param.nResolution), prefix}))
        return -1;
    int pages = 0;
    int result = -1;
    for (Message m; helper.Receive(m);) {
        if (m.size() == 1 && m[0] == "busy")
            continue;
        long long number = 0;
        if (m.size() == 2 && m[0] == "page" && wire::ToInt(m[1], number) && number == pages + 1) {
            HIKIMAGE image = TakePage(prefix + m[1]);
            if (!image)
                break;
            ++pages;
            const int more = callback(image, pages, 0, user);
            FreeImage(image);
            if (!helper.Send({more == 1 ? "more" : "stop"}))
                break;
            continue;
        }
        if (m.size() == 2 && m[0] == "done" && wire::ToInt(m[1], number) && number >= -1 && number <= pages) {
            result = int(number);
            helper.Finish();
        }
        break;
    }
    // A page that a failed helper was writing.
    unlink((prefix + std::to_string(pages + 1)).c_str());
    return result;
}

}  // namespace

extern "C" {

int IKScanInitialize(void*, int, int, const char*, const char*, const char*, const char*)
{
    return Guarded(0, [] {
        int session = g_nextSession;
        g_nextSession = g_nextSession < 0x7fffffff ? g_nextSession + 1 : 1;
        g_sessions.insert(session);
        return session;
    });
}

int IKScanList(int scan, char* buffer, int* length)
{
    if (length)
        *length = 0;
    if (!buffer)
        return 0;
    buffer[0] = '\0';
    return Guarded(0, [&] {
        if (!g_sessions.count(scan))
            return 0;
        HelperProcess helper;
        Message reply;
        if (!helper.Start({"list"}) || !helper.Receive(reply) || reply.size() < 2 || reply[0] != "devices")
            return 0;
        helper.Finish();
        const std::string& first = reply[1];
        std::vector<std::string> names;
        for (std::size_t i = 2; i < reply.size(); ++i)
            if (Listable(reply[i]))
                names.push_back(reply[i]);
        if (names.empty() || !Listable(first) || first.size() >= IK_SCAN_LIST_SIZE)
            return 0;
        // The default source, then every source whose whole name still fits.
        std::string text = first;
        for (const std::string& name : names)
            if (text.size() + 1 + name.size() < IK_SCAN_LIST_SIZE)
                text += "," + name;
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        if (length)
            *length = int(text.size());
        return 1;
    });
}

int IKScanExec(int scan, int, const IKSCANPARAM* param, int, int, IKSCANCALLBACK callback, intptr_t user)
{
    return Guarded(-1, [&] {
        if (!g_sessions.count(scan) || !param || param->wSize < sizeof(IKSCANPARAM) || !callback || g_scanning)
            return -1;
        g_scanning = true;
        int pages = -1;
        try {
            pages = Scan(*param, callback, user);
        } catch (...) {
        }
        g_scanning = false;
        return pages;
    });
}

int IKScanTerminate(int scan)
{
    return Guarded(0, [&] { return g_sessions.erase(scan) ? 1 : 0; });
}

}  // extern "C"
