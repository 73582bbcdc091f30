// libDu8Zevi.so: scanning through SANE.
#include <dlfcn.h>
#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/imagekit/KitExports.h"
#include "platform/imagekit/core/KitImage.h"

using namespace imagekit;

namespace {

std::set<int> g_sessions;
int g_nextSession = 1;
bool g_saneStarted = false;
bool g_scanning = false;  // a device is open: SANE stays up until the scan ends

// Pages of one run at most, for a feeder that never runs empty.
constexpr int kMaxPages = 1000;
// Empty reads in a row after which a frame counts as broken off.
constexpr int kMaxIdleReads = 100000;

// SANE keeps caches for the life of the process (the configuration folders it found first); it
// stays loaded when the program releases the kit, so they are neither dropped nor built again.
void KeepSaneLoaded()
{
    static bool kept = false;
    Dl_info info{};
    if (kept || !dladdr(reinterpret_cast<void*>(&sane_init), &info) || !info.dli_fname)
        return;
    kept = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) != nullptr;
}

bool StartSane()
{
    if (g_saneStarted)
        return true;
    KeepSaneLoaded();
    SANE_Int version = 0;
    g_saneStarted = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
    return g_saneStarted;
}

void StopSaneWhenIdle()
{
    if (g_saneStarted && g_sessions.empty() && !g_scanning) {
        sane_exit();
        g_saneStarted = false;
    }
}

// SANE is left as found when the program releases the library with sessions still open.
__attribute__((destructor)) void StopSaneOnUnload()
{
    if (g_saneStarted)
        sane_exit();
}

bool Listable(const char* name) { return name && *name && !std::strchr(name, ','); }

// Names of the devices SANE finds, in its order.
std::vector<std::string> DeviceNames()
{
    std::vector<std::string> names;
    const SANE_Device** devices = nullptr;
    if (sane_get_devices(&devices, SANE_FALSE) != SANE_STATUS_GOOD || !devices)
        return names;
    for (int i = 0; devices[i]; ++i)
        if (Listable(devices[i]->name))
            names.emplace_back(devices[i]->name);
    return names;
}

// SANE_DEFAULT_DEVICE when it is set, else the first device; empty when there is none.
std::string DefaultSource(const std::vector<std::string>& names)
{
    const char* chosen = std::getenv("SANE_DEFAULT_DEVICE");
    if (Listable(chosen))
        return chosen;
    return names.empty() ? std::string() : names.front();
}

class Device {
public:
    explicit Device(SANE_Handle handle) : m_handle(handle) {}
    ~Device()
    {
        sane_cancel(m_handle);
        sane_close(m_handle);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    SANE_Handle Handle() const { return m_handle; }

    // An option that can be set now, or -1.
    int Find(const char* name, const SANE_Option_Descriptor** found) const
    {
        SANE_Int count = 0;
        if (sane_control_option(m_handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
            return -1;
        for (int i = 1; i < count; ++i) {
            const SANE_Option_Descriptor* d = sane_get_option_descriptor(m_handle, i);
            if (d && d->name && std::strcmp(d->name, name) == 0 && SANE_OPTION_IS_ACTIVE(d->cap) &&
                SANE_OPTION_IS_SETTABLE(d->cap)) {
                *found = d;
                return i;
            }
        }
        return -1;
    }

    bool SetString(const char* name, const char* value)
    {
        const SANE_Option_Descriptor* d = nullptr;
        int option = Find(name, &d);
        if (option < 0 || d->type != SANE_TYPE_STRING || d->size <= 0)
            return false;
        std::vector<char> buffer(std::size_t(d->size), '\0');
        std::strncpy(buffer.data(), value, buffer.size() - 1);
        return sane_control_option(m_handle, option, SANE_ACTION_SET_VALUE, buffer.data(), nullptr) ==
               SANE_STATUS_GOOD;
    }

    bool HasChoice(const char* name, const char* value) const
    {
        const SANE_Option_Descriptor* d = nullptr;
        if (Find(name, &d) < 0 || d->constraint_type != SANE_CONSTRAINT_STRING_LIST)
            return false;
        for (const SANE_String_Const* s = d->constraint.string_list; s && *s; ++s)
            if (std::strcmp(*s, value) == 0)
                return true;
        return false;
    }

    // A number option (integer or fixed point) set to the allowed value nearest to value.
    bool SetNumber(const char* name, double value)
    {
        const SANE_Option_Descriptor* d = nullptr;
        int option = Find(name, &d);
        if (option < 0 || (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED))
            return false;
        const bool fixed = d->type == SANE_TYPE_FIXED;
        auto toDouble = [fixed](SANE_Word w) { return fixed ? SANE_UNFIX(w) : double(w); };
        if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list) {
            const SANE_Word* list = d->constraint.word_list;
            double best = value, distance = -1;
            for (SANE_Word i = 1; i <= list[0]; ++i) {
                double v = toDouble(list[i]), gap = std::abs(v - value);
                if (distance < 0 || gap < distance) {
                    best = v;
                    distance = gap;
                }
            }
            value = best;
        } else if (d->constraint_type == SANE_CONSTRAINT_RANGE && d->constraint.range) {
            const SANE_Range* r = d->constraint.range;
            value = std::clamp(value, toDouble(r->min), toDouble(r->max));
            if (double q = toDouble(r->quant); q > 0)
                value = toDouble(r->min) + std::round((value - toDouble(r->min)) / q) * q;
        }
        SANE_Word word = fixed ? SANE_FIX(value) : SANE_Word(std::lround(value));
        return sane_control_option(m_handle, option, SANE_ACTION_SET_VALUE, &word, nullptr) == SANE_STATUS_GOOD;
    }

    double GetNumber(const char* name) const
    {
        SANE_Int count = 0;
        if (sane_control_option(m_handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
            return 0;
        for (int i = 1; i < count; ++i) {
            const SANE_Option_Descriptor* d = sane_get_option_descriptor(m_handle, i);
            if (!d || !d->name || std::strcmp(d->name, name) != 0 || !SANE_OPTION_IS_ACTIVE(d->cap) ||
                (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED) || d->size != sizeof(SANE_Word))
                continue;
            SANE_Word word = 0;
            if (sane_control_option(m_handle, i, SANE_ACTION_GET_VALUE, &word, nullptr) != SANE_STATUS_GOOD)
                return 0;
            return d->type == SANE_TYPE_FIXED ? SANE_UNFIX(word) : double(word);
        }
        return 0;
    }

    // True when the chosen source is a document feeder, which gives one page per start.
    bool FeedsPages() const
    {
        const SANE_Option_Descriptor* d = nullptr;
        int option = Find(SANE_NAME_SCAN_SOURCE, &d);
        if (option < 0 || d->type != SANE_TYPE_STRING || d->size <= 0)
            return false;
        std::vector<char> value(std::size_t(d->size) + 1, '\0');
        if (sane_control_option(m_handle, option, SANE_ACTION_GET_VALUE, value.data(), nullptr) != SANE_STATUS_GOOD)
            return false;
        std::string text(value.data());
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text.find("adf") != std::string::npos || text.find("feeder") != std::string::npos;
    }

private:
    SANE_Handle m_handle;
};

// Mode, depth and resolution as the record asks; 0 leaves the source's own setting.
bool ApplyParameters(Device& device, const IKSCANPARAM& param)
{
    switch (param.wPixelType) {
    case 0:
        break;
    case 1:
        if (device.HasChoice(SANE_NAME_SCAN_MODE, SANE_VALUE_SCAN_MODE_LINEART)) {
            device.SetString(SANE_NAME_SCAN_MODE, SANE_VALUE_SCAN_MODE_LINEART);
        } else {
            device.SetString(SANE_NAME_SCAN_MODE, SANE_VALUE_SCAN_MODE_GRAY);
            device.SetNumber(SANE_NAME_BIT_DEPTH, 1);
        }
        break;
    case 8:
    case 24:
        device.SetString(SANE_NAME_SCAN_MODE, param.wPixelType == 8 ? SANE_VALUE_SCAN_MODE_GRAY
                                                                    : SANE_VALUE_SCAN_MODE_COLOR);
        device.SetNumber(SANE_NAME_BIT_DEPTH, 8);
        break;
    default:
        return false;
    }
    if (param.nResolution < 0)
        return false;
    if (param.nResolution > 0)
        device.SetNumber(SANE_NAME_SCAN_RESOLUTION, param.nResolution);
    return true;
}

struct Frame {
    SANE_Frame format = SANE_FRAME_GRAY;
    int depth = 8;
    int pixels = 0;     // per line
    int lineBytes = 0;
    int lines = 0;
    bool last = true;
    std::vector<unsigned char> data;
};

// One sample of a row: depth 1 gives 0 or 255 (1 high), 16 its upper byte.
int Sample(const unsigned char* row, int index, int depth)
{
    if (depth == 8)
        return row[index];
    if (depth == 16) {
        std::uint16_t v;
        std::memcpy(&v, row + 2 * std::size_t(index), 2);
        return v >> 8;
    }
    return (row[index >> 3] >> (7 - (index & 7))) & 1 ? 255 : 0;
}

// Reads the frame that the last start began.
SANE_Status ReadFrame(SANE_Handle handle, Frame& frame)
{
    SANE_Parameters p;
    SANE_Status status = sane_get_parameters(handle, &p);
    if (status != SANE_STATUS_GOOD)
        return status;
    const int samples = p.format == SANE_FRAME_RGB ? 3 : 1;
    if ((p.depth != 1 && p.depth != 8 && p.depth != 16) || p.pixels_per_line <= 0 || p.pixels_per_line > kMaxSide ||
        p.lines == 0 || p.lines > kMaxSide || p.lines < -1 ||
        p.bytes_per_line < (std::int64_t(p.pixels_per_line) * samples * p.depth + 7) / 8 ||
        p.bytes_per_line > (1 << 24))
        return SANE_STATUS_INVAL;
    frame.format = p.format;
    frame.depth = p.depth;
    frame.pixels = p.pixels_per_line;
    frame.lineBytes = p.bytes_per_line;
    frame.last = p.last_frame;
    // Lines kept at most: as many as announced, else as many as the size limits allow.
    const int mostLines = p.lines > 0 ? p.lines : int(std::min<std::int64_t>(kMaxSide, kMaxPixels / p.pixels_per_line));
    const std::size_t most = std::size_t(p.bytes_per_line) * std::size_t(mostLines);
    frame.data.clear();
    if (p.lines > 0)
        frame.data.reserve(most);
    std::vector<unsigned char> chunk(65536);
    for (int idle = 0;;) {
        SANE_Int length = 0;
        status = sane_read(handle, chunk.data(), SANE_Int(chunk.size()), &length);
        if (status == SANE_STATUS_EOF)
            break;
        if (status != SANE_STATUS_GOOD)
            return status;
        // A blocking read that keeps giving nothing would never end.
        if (length <= 0 && ++idle > kMaxIdleReads)
            return SANE_STATUS_IO_ERROR;
        if (length > 0)
            idle = 0;
        std::size_t take = std::min(std::size_t(std::max(length, 0)), most - frame.data.size());
        frame.data.insert(frame.data.end(), chunk.data(), chunk.data() + take);
    }
    frame.lines = int(frame.data.size() / std::size_t(frame.lineBytes));
    return frame.lines > 0 ? SANE_STATUS_GOOD : SANE_STATUS_IO_ERROR;
}

// The picture of a gray frame, an RGB frame or three single-colour frames.
QImage PictureOf(const std::vector<Frame>& frames)
{
    const Frame& first = frames.front();
    int lines = first.lines;
    for (const Frame& f : frames)
        lines = std::min(lines, f.lines);
    const int width = first.pixels;
    if (!SizeAllowed(width, lines))
        return {};
    if (frames.size() == 1 && first.format == SANE_FRAME_GRAY) {
        // 1-bit frames become 1-bit pictures; a set bit is black in SANE.
        const bool mono = first.depth == 1;
        QImage picture = mono ? NewMono(width, lines) : QImage(width, lines, QImage::Format_Grayscale8);
        if (picture.isNull())
            return picture;
        for (int y = 0; y < lines; ++y) {
            const unsigned char* in = first.data.data() + std::size_t(y) * std::size_t(first.lineBytes);
            uchar* out = picture.scanLine(y);
            for (int x = 0; x < width; ++x) {
                const int v = Sample(in, x, first.depth);
                if (mono)
                    SetMonoBit(out, x, v ? 0 : 1);
                else
                    out[x] = uchar(v);
            }
        }
        return picture;
    }
    // Colour: one RGB frame, or a red, a green and a blue frame in any order.
    const Frame* plane[3] = {nullptr, nullptr, nullptr};
    if (frames.size() == 1 && first.format == SANE_FRAME_RGB) {
        plane[0] = plane[1] = plane[2] = &first;
    } else {
        for (const Frame& f : frames) {
            if (f.format == SANE_FRAME_RED || f.format == SANE_FRAME_GREEN || f.format == SANE_FRAME_BLUE)
                plane[f.format - SANE_FRAME_RED] = &f;
            if (f.pixels != width)
                return {};
        }
        if (!plane[0] || !plane[1] || !plane[2])
            return {};
    }
    QImage colour(width, lines, QImage::Format_RGB32);
    if (colour.isNull())
        return colour;
    for (int y = 0; y < lines; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(colour.scanLine(y));
        int c[3];
        for (int x = 0; x < width; ++x) {
            for (int k = 0; k < 3; ++k) {
                const Frame& f = *plane[k];
                const unsigned char* row = f.data.data() + std::size_t(y) * std::size_t(f.lineBytes);
                c[k] = Sample(row, f.format == SANE_FRAME_RGB ? 3 * x + k : x, f.depth);
            }
            out[x] = qRgb(c[0], c[1], c[2]);
        }
    }
    return colour;
}

// One page: every frame from the start that begins it.
SANE_Status ScanPage(Device& device, QImage& picture)
{
    std::vector<Frame> frames;
    for (;;) {
        frames.emplace_back();
        SANE_Status status = ReadFrame(device.Handle(), frames.back());
        if (status != SANE_STATUS_GOOD)
            return status;
        if (frames.back().last || frames.size() >= 3)
            break;
        status = sane_start(device.Handle());
        if (status != SANE_STATUS_GOOD)
            return status;
    }
    picture = PictureOf(frames);
    return picture.isNull() ? SANE_STATUS_NO_MEM : SANE_STATUS_GOOD;
}

int Scan(const IKSCANPARAM& param, IKSCANCALLBACK callback, intptr_t user)
{
    std::string source = param.pszSource && *param.pszSource ? param.pszSource : DefaultSource(DeviceNames());
    if (source.empty())
        return -1;
    SANE_Handle handle = nullptr;
    if (sane_open(source.c_str(), &handle) != SANE_STATUS_GOOD || !handle)
        return -1;
    Device device(handle);
    if (!ApplyParameters(device, param))
        return -1;
    const bool feeder = device.FeedsPages();
    int pages = 0;
    while (pages < kMaxPages) {
        SANE_Status status = sane_start(handle);
        if (status == SANE_STATUS_NO_DOCS)
            break;
        if (status == SANE_STATUS_CANCELLED)
            return 0;
        if (status != SANE_STATUS_GOOD)
            return -1;
        QImage picture;
        status = ScanPage(device, picture);
        if (status == SANE_STATUS_CANCELLED)
            return 0;
        if (status != SANE_STATUS_GOOD)
            return -1;
        const int dpi = int(std::lround(device.GetNumber(SANE_NAME_SCAN_RESOLUTION)));
        HIKIMAGE image = NewImage(std::move(picture), dpi, dpi);
        if (!image)
            return -1;
        ++pages;
        const int more = callback(image, pages, 0, user);
        FreeImage(image);
        if (more != 1 || !feeder)
            break;
    }
    return pages;
}

}  // namespace

extern "C" {

int IKScanInitialize(void*, int, int, const char*, const char*, const char*, const char*)
{
    return Guarded(0, [] {
        if (!StartSane())
            return 0;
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
        const std::vector<std::string> names = DeviceNames();
        const std::string first = DefaultSource(names);
        if (names.empty() || first.empty() || first.size() >= IK_SCAN_LIST_SIZE)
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
        // The callback may have ended the last session.
        StopSaneWhenIdle();
        return pages;
    });
}

int IKScanTerminate(int scan)
{
    return Guarded(0, [&] {
        if (!g_sessions.erase(scan))
            return 0;
        StopSaneWhenIdle();
        return 1;
    });
}

}  // extern "C"
