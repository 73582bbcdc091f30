// 8-bit grey job TIFFs in the program's layout, and damaged variants of them.
#pragma once

#include <QByteArray>

#include <cstdint>

struct JobTiffSpec {
    int width = 0;
    int height = 0;
    int bitsPerSample = 8;
    bool bigEndianMark = false;  // "MM" in place of "II"
    int stripOffset = 256;
    int cutBytes = 0;  // bytes missing at the end
};

// Pixel (x, y) is (x * 7 + y * 13) & 0xFF, so every row differs.
inline std::uint8_t JobPixel(int x, int y) { return std::uint8_t((x * 7 + y * 13) & 0xFF); }

QByteArray JobTiff(const JobTiffSpec& spec);
