#include "platform/imagekit/scan/SaneScan.h"

#include <sane/saneopts.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/imagekit/core/Limits.h"
#include "platform/imagekit/scan/Wire.h"

namespace imagekit::sane {

namespace {

// Pages of one run at most, for a feeder that never runs empty.
constexpr int kMaxPages = 1000;
// Empty reads in a row after which a frame counts as broken off.
constexpr int kMaxIdleReads = 100000;

bool Listable(const char* name) { return name && *name && !std::strchr(name, ','); }

const char* const kDialogOptions[] = {SANE_NAME_SCAN_SOURCE, SANE_NAME_SCAN_MODE, SANE_NAME_SCAN_RESOLUTION,
                                      SANE_NAME_PREVIEW,     SANE_NAME_SCAN_TL_X, SANE_NAME_SCAN_TL_Y,
                                      SANE_NAME_SCAN_BR_X,   SANE_NAME_SCAN_BR_Y};
constexpr int kFirstCorner = 4;

const char* UnitName(SANE_Unit unit)
{
    switch (unit) {
    case SANE_UNIT_PIXEL:
        return "pixel";
    case SANE_UNIT_BIT:
        return "bit";
    case SANE_UNIT_MM:
        return "mm";
    case SANE_UNIT_DPI:
        return "dpi";
    case SANE_UNIT_PERCENT:
        return "percent";
    case SANE_UNIT_MICROSECOND:
        return "microsecond";
    default:
        return "none";
    }
}

// A single word (number or switch) of a number type as text.
std::string WordText(const SANE_Option_Descriptor& d, SANE_Word word)
{
    if (d.type == SANE_TYPE_FIXED)
        return wire::Text(SANE_UNFIX(word));
    if (d.type == SANE_TYPE_BOOL)
        return word ? "1" : "0";
    return wire::Text((long long)word);
}

struct Frame {
    SANE_Frame format = SANE_FRAME_GRAY;
    int depth = 8;
    int pixels = 0;  // per line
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
SANE_Status ReadFrame(SANE_Handle handle, Frame& frame, const Progress& progress)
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
        if (length > 0) {
            idle = 0;
            progress();
        }
        std::size_t take = std::min(std::size_t(std::max(length, 0)), most - frame.data.size());
        frame.data.insert(frame.data.end(), chunk.data(), chunk.data() + take);
    }
    frame.lines = int(frame.data.size() / std::size_t(frame.lineBytes));
    return frame.lines > 0 ? SANE_STATUS_GOOD : SANE_STATUS_IO_ERROR;
}

// The page of a gray frame, an RGB frame or three single-colour frames.
bool PageOf(const std::vector<Frame>& frames, Page& page)
{
    const Frame& first = frames.front();
    int lines = first.lines;
    for (const Frame& f : frames)
        lines = std::min(lines, f.lines);
    const int width = first.pixels;
    if (!SizeAllowed(width, lines))
        return false;
    page.width = width;
    page.height = lines;
    if (frames.size() == 1 && first.format == SANE_FRAME_GRAY) {
        // 1-bit frames become 1-bit pages; a set bit is black in SANE, white in the page.
        page.kind = first.depth == 1 ? 1 : 8;
        const std::size_t rowBytes = PageRowBytes(page.kind, width);
        page.rows.assign(rowBytes * std::size_t(lines), 0);
        for (int y = 0; y < lines; ++y) {
            const unsigned char* in = first.data.data() + std::size_t(y) * std::size_t(first.lineBytes);
            unsigned char* out = page.rows.data() + std::size_t(y) * rowBytes;
            for (int x = 0; x < width; ++x) {
                const int v = Sample(in, x, first.depth);
                if (page.kind == 8)
                    out[x] = (unsigned char)v;
                else if (!v)
                    out[x >> 3] |= (unsigned char)(0x80 >> (x & 7));
            }
        }
        return true;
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
                return false;
        }
        if (!plane[0] || !plane[1] || !plane[2])
            return false;
    }
    page.kind = 24;
    const std::size_t rowBytes = PageRowBytes(page.kind, width);
    page.rows.assign(rowBytes * std::size_t(lines), 0);
    for (int y = 0; y < lines; ++y) {
        unsigned char* out = page.rows.data() + std::size_t(y) * rowBytes;
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 3; ++k) {
                const Frame& f = *plane[k];
                const unsigned char* row = f.data.data() + std::size_t(y) * std::size_t(f.lineBytes);
                out[3 * x + k] = (unsigned char)Sample(row, f.format == SANE_FRAME_RGB ? 3 * x + k : x, f.depth);
            }
    }
    return true;
}

// One page: every frame from the start that begins it.
SANE_Status ScanPage(Device& device, Page& page, const Progress& progress)
{
    std::vector<Frame> frames;
    for (;;) {
        frames.emplace_back();
        SANE_Status status = ReadFrame(device.Handle(), frames.back(), progress);
        if (status != SANE_STATUS_GOOD)
            return status;
        if (frames.back().last || frames.size() >= 3)
            break;
        status = sane_start(device.Handle());
        if (status != SANE_STATUS_GOOD)
            return status;
    }
    return PageOf(frames, page) ? SANE_STATUS_GOOD : SANE_STATUS_NO_MEM;
}

}  // namespace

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

std::string DefaultSource(const std::vector<std::string>& names)
{
    const char* chosen = std::getenv("SANE_DEFAULT_DEVICE");
    if (Listable(chosen))
        return chosen;
    return names.empty() ? std::string() : names.front();
}

Device::~Device()
{
    sane_cancel(m_handle);
    sane_close(m_handle);
}

int Device::Find(const char* name, const SANE_Option_Descriptor** found) const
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

bool Device::SetString(const char* name, const char* value)
{
    const SANE_Option_Descriptor* d = nullptr;
    int option = Find(name, &d);
    if (option < 0 || d->type != SANE_TYPE_STRING || d->size <= 0)
        return false;
    std::vector<char> buffer(std::size_t(d->size), '\0');
    std::strncpy(buffer.data(), value, buffer.size() - 1);
    return sane_control_option(m_handle, option, SANE_ACTION_SET_VALUE, buffer.data(), nullptr) == SANE_STATUS_GOOD;
}

bool Device::HasChoice(const char* name, const char* value) const
{
    const SANE_Option_Descriptor* d = nullptr;
    if (Find(name, &d) < 0 || d->constraint_type != SANE_CONSTRAINT_STRING_LIST)
        return false;
    for (const SANE_String_Const* s = d->constraint.string_list; s && *s; ++s)
        if (std::strcmp(*s, value) == 0)
            return true;
    return false;
}

bool Device::SetNumber(const char* name, double value)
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

double Device::GetNumber(const char* name) const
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

bool Device::FeedsPages() const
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

bool Device::SetText(const char* name, const std::string& text)
{
    const SANE_Option_Descriptor* d = nullptr;
    const int option = Find(name, &d);
    if (option < 0)
        return false;
    double number = 0;
    switch (d->type) {
    case SANE_TYPE_STRING:
        if (d->constraint_type == SANE_CONSTRAINT_STRING_LIST && !HasChoice(name, text.c_str()))
            return false;
        return SetString(name, text.c_str());
    case SANE_TYPE_INT:
    case SANE_TYPE_FIXED:
        return d->size == sizeof(SANE_Word) && wire::ToDouble(text, number) && SetNumber(name, number);
    case SANE_TYPE_BOOL: {
        if (text != "1" && text != "0")
            return false;
        SANE_Word word = text == "1" ? SANE_TRUE : SANE_FALSE;
        return sane_control_option(m_handle, option, SANE_ACTION_SET_VALUE, &word, nullptr) == SANE_STATUS_GOOD;
    }
    default:
        return false;
    }
}

std::vector<DialogOption> DialogOptions(const Device& device)
{
    std::vector<DialogOption> options;
    for (const char* name : kDialogOptions) {
        const SANE_Option_Descriptor* d = nullptr;
        const int option = device.Find(name, &d);
        if (option < 0 || d->size <= 0)
            continue;
        DialogOption o;
        o.name = name;
        o.unit = UnitName(d->unit);
        std::vector<char> value(std::size_t(d->size) + 1, '\0');
        if (sane_control_option(device.Handle(), option, SANE_ACTION_GET_VALUE, value.data(), nullptr) !=
            SANE_STATUS_GOOD)
            continue;
        if (d->type == SANE_TYPE_STRING) {
            o.type = "string";
            o.value = value.data();
        } else if ((d->type == SANE_TYPE_INT || d->type == SANE_TYPE_FIXED || d->type == SANE_TYPE_BOOL) &&
                   d->size == sizeof(SANE_Word)) {
            o.type = d->type == SANE_TYPE_INT ? "int" : d->type == SANE_TYPE_FIXED ? "fixed" : "bool";
            SANE_Word word = 0;
            std::memcpy(&word, value.data(), sizeof word);
            o.value = WordText(*d, word);
        } else {
            continue;
        }
        o.constraint = "none";
        if (d->constraint_type == SANE_CONSTRAINT_STRING_LIST && d->type == SANE_TYPE_STRING && d->constraint.string_list) {
            o.constraint = "list";
            for (const SANE_String_Const* c = d->constraint.string_list; *c; ++c)
                o.items.emplace_back(*c);
        } else if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->type != SANE_TYPE_STRING && d->constraint.word_list) {
            o.constraint = "list";
            for (SANE_Word i = 1; i <= d->constraint.word_list[0]; ++i)
                o.items.push_back(WordText(*d, d->constraint.word_list[i]));
        } else if (d->constraint_type == SANE_CONSTRAINT_RANGE && d->type != SANE_TYPE_STRING && d->constraint.range) {
            o.constraint = "range";
            o.items = {WordText(*d, d->constraint.range->min), WordText(*d, d->constraint.range->max),
                       WordText(*d, d->constraint.range->quant)};
        }
        options.push_back(std::move(o));
    }
    return options;
}

void ApplySettings(Device& device, const Settings& settings)
{
    auto set = [&](const char* name) {
        for (const auto& [key, value] : settings)
            if (key == name) {
                device.SetText(name, value);
                return;
            }
    };
    const int count = int(std::size(kDialogOptions));
    for (int i = 0; i < kFirstCorner; ++i)
        set(kDialogOptions[i]);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = kFirstCorner; i < count; ++i)
            set(kDialogOptions[i]);
}

bool ApplyParameters(Device& device, int pixelType, int resolution)
{
    switch (pixelType) {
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
        device.SetString(SANE_NAME_SCAN_MODE, pixelType == 8 ? SANE_VALUE_SCAN_MODE_GRAY : SANE_VALUE_SCAN_MODE_COLOR);
        device.SetNumber(SANE_NAME_BIT_DEPTH, 8);
        break;
    default:
        return false;
    }
    if (resolution < 0)
        return false;
    if (resolution > 0)
        device.SetNumber(SANE_NAME_SCAN_RESOLUTION, resolution);
    return true;
}

int ScanPages(Device& device, const PageSink& sink, const Progress& progress)
{
    const bool feeder = device.FeedsPages();
    int pages = 0;
    while (pages < kMaxPages) {
        SANE_Status status = sane_start(device.Handle());
        if (status == SANE_STATUS_NO_DOCS)
            break;
        if (status == SANE_STATUS_CANCELLED)
            return 0;
        if (status != SANE_STATUS_GOOD)
            return -1;
        Page page;
        status = ScanPage(device, page, progress);
        if (status == SANE_STATUS_CANCELLED)
            return 0;
        if (status != SANE_STATUS_GOOD)
            return -1;
        page.dpiX = page.dpiY = int(std::lround(device.GetNumber(SANE_NAME_SCAN_RESOLUTION)));
        ++pages;
        const int more = sink(page);
        if (more < 0)
            return -1;
        if (more == 0 || !feeder)
            break;
    }
    return pages;
}

}  // namespace imagekit::sane
