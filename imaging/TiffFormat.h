// Byte-level TIFF writing and header reading of the program's work files: uncompressed little-endian
// files with pixel data at byte 256. Depends on the standard and C libraries and platform/win.h only,
// so that the imaging kit's shared libraries can compile it in too.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "platform/win.h"

inline constexpr std::size_t kTiffPixelOffset = 256;
inline constexpr int kTiffMaxStrips = 500;
inline constexpr int kTiffMaxSide = 30000;
inline constexpr WORD kTiffMarkIntel = 0x4949;  // "II"
inline constexpr WORD kTiffMarkStock = 0xFFFF;  // stock images

// The values of the last header read. Fields a file lacks keep their previous values.
struct TiffHeader {
    int m_nHeight = 0;
    int m_nWidth = 0;
    int m_nXResolution = 0;
    int m_nYResolution = 0;
    std::int16_t m_nBitsPerSample = 0;
    std::int16_t m_nCompression = 0;
    std::int16_t m_nPhotometric = 0;
    int m_nStripOffset = 0;
    int m_nRowsPerStrip = 0;
    int m_nStripCount = 0;
    std::array<std::uint32_t, kTiffMaxStrips> m_StripOffsets{};
};

// Bytes of one value of a field type: BYTE 1, ASCII 2, SHORT 2, LONG 4, RATIONAL 8, others 0.
int TiffTypeSize(int fieldType);

// Bytes of one row of a 1-bit file: (width - 1) / 8 + 1.
std::size_t MonoTiffRowBytes(int width);

// The first 256 bytes of the 1-bit file (13 entries, Make "Quarne") and of the 8-bit grey file
// (11 entries). Resolutions are dpi x 10000 / 10000.
std::array<BYTE, kTiffPixelOffset> BuildMonoTiffHeader(int width, int height, int dpi);
std::array<BYTE, kTiffPixelOffset> BuildGreyTiffHeader(int width, int height, int dpi);

// Writes a whole file: the header, then `height` rows taken `stride` bytes apart from `rows` (the
// first (width - 1) / 8 + 1 bytes of each row of a 1-bit image, most significant bit leftmost, 1
// white; or `width` grey bytes, 0 black). The file is written beside the path and renamed over it
// when complete, so a failed write leaves an older file as it was. False when it cannot be written.
bool WriteMonoTiffFile(const char* path, int width, int height, const BYTE* rows, std::size_t stride,
                       int dpi);
bool WriteGreyTiffFile(const char* path, int width, int height, const BYTE* rows, std::size_t stride,
                       int dpi);

// Writes a file whose rows come from a callback that fills `rowBytes` bytes for row y.
bool WriteTiffFile(const char* path, const std::array<BYTE, kTiffPixelOffset>& header, int height,
                   std::size_t rowBytes, const std::function<void(int y, BYTE* row)>& fillRow);

// Reads the directory of the file at path into header. True when the file starts with `mark`
// ("II", or 0xFFFF for a stock image), has at most 8 bits per pixel, no compression, 1 to 500
// strips, a width and height of 1 to 30000, and every byte the directory points at lies inside
// the file. Of repeated BitsPerSample entries only the last is read (it overwrites the others),
// and its value array only until the sum reaches its cap.
bool ReadTiffHeaderFile(const char* path, WORD mark, TiffHeader& header);

// The rows of a file whose header was read: `height` rows of rowBytes bytes each, gathered from
// its strips, top row first. Open checks the strips against the file before the caller allocates
// anything of the raster's size: it is false when the file cannot be opened, a strip lies outside
// it, or the rows need more bytes than the whole file has (strips that share their bytes).
class TiffRowSource {
public:
    bool Open(const char* path, const TiffHeader& header, std::size_t rowBytes);
    // Row y goes to out + y x stride (stride >= rowBytes). False when a read falls short.
    bool Read(BYTE* out, std::size_t stride);

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    struct Strip {
        std::uint64_t offset, rows;
    };
    std::unique_ptr<std::FILE, FileCloser> m_file;
    std::vector<Strip> m_strips;
    std::size_t m_rowBytes = 0;
};

// Open and Read: rowBytes x height bytes, top row first; null as above.
using TiffPixels = std::unique_ptr<BYTE[]>;
TiffPixels ReadTiffPixels(const char* path, const TiffHeader& header, std::size_t rowBytes);
