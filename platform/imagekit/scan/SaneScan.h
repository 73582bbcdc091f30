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

private:
    SANE_Handle m_handle;
};

// Mode, depth and resolution as asked (pixel type 0 and resolution 0 leave the source's own
// settings); false for a pixel type or resolution that the kit does not know.
bool ApplyParameters(Device& device, int pixelType, int resolution);

// Called with each page: above 0 asks for the next one, 0 ends the run, below 0 fails it.
using PageSink = std::function<int(Page& page)>;
// Called whenever image data arrives.
using Progress = std::function<void()>;

// Scans pages until the source has no more (a flatbed gives one), the sink declines or 1000
// pages: the number of pages given to the sink, 0 when the scan was cancelled, -1 on an error
// (also after earlier pages).
int ScanPages(Device& device, const PageSink& sink, const Progress& progress);

}  // namespace imagekit::sane
