// SANE as the scanning helper uses it: the devices, one open device and its options, and the
// pages of a scan. Only the helper links SANE; the program's process never does.
#pragma once

#include <sane/sane.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/imagekit/scan/PageFile.h"

namespace imagekit::sane {

// Names of the devices SANE finds, in its order, without names that a comma-separated list
// cannot hold.
std::vector<std::string> DeviceNames();
// SANE_DEFAULT_DEVICE when it is set, else the first device; empty when there is none.
std::string DefaultSource(const std::vector<std::string>& names);

class Device {
public:
    explicit Device(SANE_Handle handle) : m_handle(handle) {}
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    SANE_Handle Handle() const { return m_handle; }

    // An option that can be set now, or -1.
    int Find(const char* name, const SANE_Option_Descriptor** found) const;
    bool SetString(const char* name, const char* value);
    bool HasChoice(const char* name, const char* value) const;
    // A number option (integer or fixed point) set to the allowed value nearest to value.
    bool SetNumber(const char* name, double value);
    // The value of an active number option; 0 without one.
    double GetNumber(const char* name) const;
    // True when the chosen source is a document feeder, which gives one page per start.
    bool FeedsPages() const;
    // Sets an option from text: a string (one of its choices when it has a list), a number or
    // "1" / "0" for a switch.
    bool SetText(const char* name, const std::string& text);

private:
    SANE_Handle m_handle;
};

// Mode, depth and resolution as asked (pixel type 0 and resolution 0 leave the source's own
// settings); false for a pixel type or resolution that the kit does not know.
bool ApplyParameters(Device& device, int pixelType, int resolution);

// An option of the kit's settings window as the device offers it: type "string", "int", "fixed"
// or "bool", its unit, its value as text, and its constraint, "list" (items: the choices),
// "range" (items: minimum, maximum and step) or "none".
struct DialogOption {
    std::string name, type, unit, value, constraint;
    std::vector<std::string> items;
};
using Settings = std::vector<std::pair<std::string, std::string>>;

// The options of the settings window that the device has and that can be set now, in the
// window's order: source, mode, resolution, preview and the scan area's corners.
std::vector<DialogOption> DialogOptions(const Device& device);
// Sets those of the settings window's options that settings names, in the window's order and
// the scan area twice, so that its corners can pass each other; other names are ignored.
void ApplySettings(Device& device, const Settings& settings);

// Called with each page: above 0 asks for the next one, 0 ends the run, below 0 fails it.
using PageSink = std::function<int(Page& page)>;
// Called whenever image data arrives.
using Progress = std::function<void()>;

// Scans pages until the source has no more (a flatbed gives one), the sink declines or 1000
// pages: the number of pages given to the sink, 0 when the scan was cancelled, -1 on an error
// (also after earlier pages).
int ScanPages(Device& device, const PageSink& sink, const Progress& progress);

}  // namespace imagekit::sane
