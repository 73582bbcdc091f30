// A SANE backend for the scanning tests, loaded by SANE's dll backend as "fake" from a folder in
// LD_LIBRARY_PATH. One device, "fake:scanner", with a source option (Flatbed or ADF) and nothing
// else: no mode, no resolution. Page n of a run is 8n x 5n black grey pixels.
//   FAKE_SANE_PAGES  pages in the feeder (default 1); when set, the source starts as "ADF"
//   FAKE_SANE_GREYS  grey values separated by commas: column x of every row takes value x (the
//                    last one for the columns beyond them) in place of black
//   FAKE_SANE_HANG   devices, open, start, read, cancel or exit: that call never returns
//   FAKE_SANE_DIE    start or read: the process dies in that call
#include <sane/sane.h>
#include <sane/saneopts.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool Is(const char* variable, const char* step)
{
    const char* value = std::getenv(variable);
    return value && std::strcmp(value, step) == 0;
}

void Trouble(const char* step)
{
    if (Is("FAKE_SANE_DIE", step))
        raise(SIGKILL);
    while (Is("FAKE_SANE_HANG", step))
        pause();
}

// The grey values of FAKE_SANE_GREYS, none when it is not set.
std::vector<SANE_Byte> ColumnGreys()
{
    std::vector<SANE_Byte> greys;
    const char* text = std::getenv("FAKE_SANE_GREYS");
    while (text && *text) {
        char* end = nullptr;
        greys.push_back(SANE_Byte(std::strtol(text, &end, 10)));
        text = *end == ',' ? end + 1 : nullptr;
    }
    return greys;
}

int FeederPages()
{
    const char* pages = std::getenv("FAKE_SANE_PAGES");
    return pages ? std::atoi(pages) : 0;
}

SANE_String_Const kSources[] = {"Flatbed", "ADF", nullptr};

SANE_Option_Descriptor kOptions[] = {
    {"", "Number of options", "", SANE_TYPE_INT, SANE_UNIT_NONE, sizeof(SANE_Word), SANE_CAP_SOFT_DETECT,
     SANE_CONSTRAINT_NONE, {nullptr}},
    {SANE_NAME_SCAN_SOURCE, "Scan source", "", SANE_TYPE_STRING, SANE_UNIT_NONE, 8,
     SANE_CAP_SOFT_DETECT | SANE_CAP_SOFT_SELECT, SANE_CONSTRAINT_STRING_LIST, {reinterpret_cast<const SANE_String_Const*>(kSources)}},
};
constexpr int kOptionCount = 2;

SANE_Device kDevice = {"scanner", "Fake", "Scanner", "flatbed scanner"};
const SANE_Device* kDevices[] = {&kDevice, nullptr};

struct Scanner {
    std::string source;
    int started = 0;   // pages begun in this run
    bool scanning = false;
    std::size_t sent = 0;
    std::vector<SANE_Byte> page;
    int width = 0, height = 0;
} g_scanner;

}  // namespace

extern "C" {

SANE_Status sane_fake_init(SANE_Int* version, SANE_Auth_Callback)
{
    if (version)
        *version = SANE_VERSION_CODE(1, 0, 0);
    return SANE_STATUS_GOOD;
}

void sane_fake_exit() { Trouble("exit"); }

SANE_Status sane_fake_get_devices(const SANE_Device*** list, SANE_Bool)
{
    Trouble("devices");
    *list = kDevices;
    return SANE_STATUS_GOOD;
}

SANE_Status sane_fake_open(SANE_String_Const name, SANE_Handle* handle)
{
    Trouble("open");
    if (name && *name && std::strcmp(name, kDevice.name) != 0)
        return SANE_STATUS_INVAL;
    g_scanner = Scanner();
    g_scanner.source = FeederPages() > 0 ? "ADF" : "Flatbed";
    *handle = &g_scanner;
    return SANE_STATUS_GOOD;
}

void sane_fake_close(SANE_Handle) {}

const SANE_Option_Descriptor* sane_fake_get_option_descriptor(SANE_Handle, SANE_Int option)
{
    return option >= 0 && option < kOptionCount ? &kOptions[option] : nullptr;
}

SANE_Status sane_fake_control_option(SANE_Handle, SANE_Int option, SANE_Action action, void* value, SANE_Int* info)
{
    if (info)
        *info = 0;
    if (option == 0 && action == SANE_ACTION_GET_VALUE) {
        *static_cast<SANE_Word*>(value) = kOptionCount;
        return SANE_STATUS_GOOD;
    }
    if (option != 1 || g_scanner.scanning)
        return SANE_STATUS_INVAL;
    if (action == SANE_ACTION_GET_VALUE) {
        std::strcpy(static_cast<char*>(value), g_scanner.source.c_str());
        return SANE_STATUS_GOOD;
    }
    if (action == SANE_ACTION_SET_VALUE) {
        const std::string wanted = static_cast<const char*>(value);
        if (wanted != "Flatbed" && wanted != "ADF")
            return SANE_STATUS_INVAL;
        g_scanner.source = wanted;
        return SANE_STATUS_GOOD;
    }
    return SANE_STATUS_INVAL;
}

SANE_Status sane_fake_get_parameters(SANE_Handle, SANE_Parameters* p)
{
    const int n = g_scanner.started > 0 ? g_scanner.started : 1;
    p->format = SANE_FRAME_GRAY;
    p->last_frame = SANE_TRUE;
    p->depth = 8;
    p->pixels_per_line = p->bytes_per_line = 8 * n;
    p->lines = 5 * n;
    return SANE_STATUS_GOOD;
}

SANE_Status sane_fake_start(SANE_Handle)
{
    Trouble("start");
    const int pages = g_scanner.source == "ADF" ? FeederPages() : 1;
    if (g_scanner.started >= pages)
        return SANE_STATUS_NO_DOCS;
    const int n = ++g_scanner.started;
    g_scanner.width = 8 * n;
    g_scanner.height = 5 * n;
    g_scanner.page.assign(std::size_t(g_scanner.width * g_scanner.height), 0);
    const std::vector<SANE_Byte> greys = ColumnGreys();
    if (!greys.empty())
        for (int y = 0; y < g_scanner.height; ++y)
            for (int x = 0; x < g_scanner.width; ++x)
                g_scanner.page[std::size_t(y * g_scanner.width + x)] = greys[std::min(std::size_t(x), greys.size() - 1)];
    g_scanner.sent = 0;
    g_scanner.scanning = true;
    return SANE_STATUS_GOOD;
}

SANE_Status sane_fake_read(SANE_Handle, SANE_Byte* data, SANE_Int most, SANE_Int* length)
{
    *length = 0;
    Trouble("read");
    if (!g_scanner.scanning)
        return SANE_STATUS_CANCELLED;
    if (g_scanner.sent >= g_scanner.page.size()) {
        g_scanner.scanning = false;
        return SANE_STATUS_EOF;
    }
    const std::size_t n = std::min(std::size_t(most), g_scanner.page.size() - g_scanner.sent);
    std::memcpy(data, g_scanner.page.data() + g_scanner.sent, n);
    g_scanner.sent += n;
    *length = SANE_Int(n);
    return SANE_STATUS_GOOD;
}

void sane_fake_cancel(SANE_Handle)
{
    Trouble("cancel");
    g_scanner.scanning = false;
}

SANE_Status sane_fake_set_io_mode(SANE_Handle, SANE_Bool non_blocking)
{
    return non_blocking ? SANE_STATUS_UNSUPPORTED : SANE_STATUS_GOOD;
}

SANE_Status sane_fake_get_select_fd(SANE_Handle, SANE_Int*) { return SANE_STATUS_UNSUPPORTED; }

}  // extern "C"
