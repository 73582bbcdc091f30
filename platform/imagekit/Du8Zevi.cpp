// libDu8Zevi.so: scanning through SANE, which runs in the helper Du8ZeviScan, never in the
// program's own process (scan/HelperMain.cpp). A helper that hangs or dies fails the call.
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// The options of the program's settings window, in the order the helper sets them.
const char* const kDialogOptions[] = {"source", "mode", "resolution", "preview", "tl-x", "tl-y", "br-x", "br-y"};
constexpr std::size_t kMostChoices = 4096;

bool DialogOption(const std::string& name)
{
    for (const char* known : kDialogOptions)
        if (name == known)
            return true;
    return false;
}

// The helper's name and value pairs of a settings object; nothing for a text that is not one.
Message SettingPairs(const char* settings)
{
    Message pairs;
    if (!settings)
        return pairs;
    const QJsonObject object = QJsonDocument::fromJson(QByteArray(settings)).object();
    for (const char* name : kDialogOptions) {
        const QJsonValue value = object.value(QLatin1String(name));
        if (!value.isString() && !value.isDouble() && !value.isBool())
            continue;
        pairs.emplace_back(name);
        pairs.push_back(value.isString()   ? value.toString().toStdString()
                        : value.isDouble() ? wire::Text(value.toDouble())
                                           : wire::Text((long long)value.toBool()));
    }
    return pairs;
}

// A value of the helper's text as JSON: a number for the number types, a switch for bool.
bool JsonValueOf(const std::string& type, const std::string& text, QJsonValue& value)
{
    double number = 0;
    if (type == "string")
        value = QString::fromStdString(text);
    else if (type == "bool" && (text == "1" || text == "0"))
        value = text == "1";
    else if ((type == "int" || type == "fixed") && wire::ToDouble(text, number))
        value = number;
    else
        return false;
    return true;
}

// One option message of the helper as the JSON that IKScanOptions gives; false for one that is
// not right.
bool JsonOption(const Message& m, QJsonObject& option)
{
    // option, name, type, unit, value, constraint, items...
    if (m.size() < 6 || !DialogOption(m[1]) || m.size() - 6 > kMostChoices)
        return false;
    const std::string& type = m[2];
    QJsonValue value;
    if (!JsonValueOf(type, m[4], value))
        return false;
    option.insert(QStringLiteral("name"), QString::fromStdString(m[1]));
    option.insert(QStringLiteral("type"), QString::fromStdString(type));
    option.insert(QStringLiteral("unit"), QString::fromStdString(m[3]));
    option.insert(QStringLiteral("value"), value);
    if (m[5] == "list") {
        QJsonArray choices;
        for (std::size_t i = 6; i < m.size(); ++i) {
            if (!JsonValueOf(type == "bool" ? "int" : type, m[i], value))
                return false;
            choices.append(value);
        }
        option.insert(QStringLiteral("choices"), choices);
    } else if (m[5] == "range") {
        const char* keys[] = {"min", "max", "step"};
        if (m.size() != 9 || type == "string")
            return false;
        for (int i = 0; i < 3; ++i) {
            if (!JsonValueOf("fixed", m[6 + std::size_t(i)], value))
                return false;
            option.insert(QLatin1String(keys[i]), value);
        }
    } else if (m[5] != "none") {
        return false;
    }
    return true;
}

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
    Message request{"scan", param.pszSource ? param.pszSource : "", wire::Text((long long)param.wPixelType),
                    wire::Text((long long)param.nResolution), prefix};
    const Message settings = SettingPairs(param.wSize >= sizeof(IKSCANPARAM) ? param.pszSettings : nullptr);
    request.insert(request.end(), settings.begin(), settings.end());
    HelperProcess helper;
    if (!helper.Start(request))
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
        if (!g_sessions.count(scan) || !param || param->wSize < IK_SCAN_PARAM_BASE_SIZE || !callback || g_scanning)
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

int IKScanOptions(int scan, const char* source, const char* settings, char* buffer, int size)
{
    return Guarded(0, [&] {
        if (!g_sessions.count(scan) || size < 0 || (size > 0 && !buffer))
            return 0;
        Message request{"options", source ? source : ""};
        const Message pairs = SettingPairs(settings);
        request.insert(request.end(), pairs.begin(), pairs.end());
        HelperProcess helper;
        if (!helper.Start(request))
            return 0;
        QJsonArray options;
        for (Message m;;) {
            if (!helper.Receive(m))
                return 0;
            if (m.size() == 1 && m[0] == "end")
                break;
            QJsonObject option;
            if (m.empty() || m[0] != "option" || !JsonOption(m, option))
                return 0;
            options.append(option);
        }
        helper.Finish();
        const QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("options"), options}}).toJson(QJsonDocument::Compact);
        if (text.size() < size)
            std::memcpy(buffer, text.constData(), std::size_t(text.size()) + 1);
        return int(text.size());
    });
}

int IKScanTerminate(int scan)
{
    return Guarded(0, [&] { return g_sessions.erase(scan) ? 1 : 0; });
}

}  // extern "C"
