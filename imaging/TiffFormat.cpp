#include "imaging/TiffFormat.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

namespace {

enum : WORD { kShort = 3, kLong = 4, kRational = 5, kAscii = 2 };

void Put16(BYTE* p, unsigned v)
{
    p[0] = BYTE(v);
    p[1] = BYTE(v >> 8);
}

void Put32(BYTE* p, std::uint32_t v)
{
    p[0] = BYTE(v);
    p[1] = BYTE(v >> 8);
    p[2] = BYTE(v >> 16);
    p[3] = BYTE(v >> 24);
}

std::uint32_t Get16(const BYTE* p) { return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8); }

std::uint32_t Get32(const BYTE* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

// Little-endian unsigned value of `size` bytes (0 to 8).
std::uint64_t GetN(const BYTE* p, int size)
{
    std::uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

struct Entry {
    WORD tag;
    WORD type;
    std::uint32_t count;
    std::uint32_t value;
};

// The common start of both layouts: "II", 42, directory at 8, the entries, the two resolutions.
std::array<BYTE, kTiffPixelOffset> BuildHeader(const Entry* entries, int count, int dpi)
{
    std::array<BYTE, kTiffPixelOffset> h{};
    h[0] = h[1] = 'I';
    Put16(&h[2], 42);
    Put32(&h[4], 8);
    Put16(&h[8], unsigned(count));
    for (int i = 0; i < count; ++i) {
        BYTE* e = &h[10 + 12 * i];
        Put16(e, entries[i].tag);
        Put16(e + 2, entries[i].type);
        Put32(e + 4, entries[i].count);
        Put32(e + 8, entries[i].value);
    }
    // The next-directory offset after the entries stays zero.
    const std::uint32_t numerator = std::uint32_t(dpi) * 10000u;
    Put32(&h[176], numerator);
    Put32(&h[180], 10000);
    Put32(&h[184], numerator);
    Put32(&h[188], 10000);
    return h;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Size of an open file, or -1.
long long FileSize(std::FILE* f)
{
    if (std::fseek(f, 0, SEEK_END) != 0)
        return -1;
    const long size = std::ftell(f);
    return size < 0 ? -1 : size;
}

bool Inside(long long size, std::uint64_t offset, std::uint64_t count)
{
    return offset <= std::uint64_t(size) && count <= std::uint64_t(size) - offset;
}

bool ReadAt(std::FILE* f, long long size, std::uint64_t offset, void* out, std::size_t count)
{
    if (!Inside(size, offset, count))
        return false;
    if (count == 0)
        return true;
    if (std::fseek(f, long(offset), SEEK_SET) != 0)
        return false;
    return std::fread(out, 1, count, f) == count;
}

// `count` bytes at offset, checked against the file size before anything is allocated.
bool ReadBlock(std::FILE* f, long long size, std::uint64_t offset, std::uint64_t count, std::vector<BYTE>& out)
{
    if (!Inside(size, offset, count))
        return false;
    out.assign(std::size_t(count), 0);
    return ReadAt(f, size, offset, out.data(), out.size());
}

// The sum of `count` unsigned values of `size` bytes at offset, read a block at a time and no
// further once it exceeds cap. False when the values do not lie inside the file.
bool SumValues(std::FILE* f, long long fileSize, std::uint64_t offset, int size, std::uint64_t count,
               std::uint64_t cap, std::uint64_t& sum)
{
    if (size <= 0 || !Inside(fileSize, offset, count * std::uint64_t(size)))
        return false;
    BYTE block[4096];
    const std::uint64_t perBlock = sizeof block / std::size_t(size);
    sum = 0;
    for (std::uint64_t done = 0; done < count && sum <= cap;) {
        const std::uint64_t n = std::min(perBlock, count - done);
        if (!ReadAt(f, fileSize, offset + done * std::uint64_t(size), block, std::size_t(n) * std::size_t(size)))
            return false;
        for (std::uint64_t k = 0; k < n && sum <= cap; ++k)
            sum += GetN(block + std::size_t(k) * std::size_t(size), size);
        done += n;
    }
    return true;
}

// Puts the complete file at temp in place of path. An existing regular file is exchanged with it
// and then removed: a rename over an existing file makes ext4 write the new file's data out at once
// (auto_da_alloc), which costs milliseconds per work file. Anything else is renamed over as usual.
bool ReplaceFile(const char* temp, const char* path)
{
    struct stat target;
    if (::lstat(path, &target) == 0 && S_ISREG(target.st_mode) &&
        ::renameat2(AT_FDCWD, temp, AT_FDCWD, path, RENAME_EXCHANGE) == 0) {
        ::unlink(temp);
        return true;
    }
    return std::rename(temp, path) == 0;
}

int ClampToInt(std::uint64_t v) { return v > std::uint64_t(INT_MAX) ? INT_MAX : int(v); }

}  // namespace

int TiffTypeSize(int fieldType)
{
    switch (fieldType) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 2;
    case 4: return 4;
    case 5: return 8;
    default: return 0;
    }
}

std::size_t MonoTiffRowBytes(int width) { return std::size_t((width - 1) / 8 + 1); }

std::array<BYTE, kTiffPixelOffset> BuildMonoTiffHeader(int width, int height, int dpi)
{
    const std::uint32_t w = std::uint32_t(width), hgt = std::uint32_t(height);
    const Entry entries[] = {
        {254, kLong, 1, 0},
        {256, kShort, 1, w},
        {257, kShort, 1, hgt},
        {258, kShort, 1, 1},
        {259, kShort, 1, 1},
        {262, kShort, 1, 1},
        {271, kAscii, 12, 192},
        {273, kLong, 1, std::uint32_t(kTiffPixelOffset)},
        {278, kLong, 1, hgt},
        {279, kLong, 1, hgt * std::uint32_t(MonoTiffRowBytes(width))},
        {282, kRational, 1, 176},
        {283, kRational, 1, 184},
        {296, kShort, 1, 2},
    };
    auto h = BuildHeader(entries, 13, dpi);
    std::memcpy(&h[192], "Quarne", 6);
    return h;
}

std::array<BYTE, kTiffPixelOffset> BuildGreyTiffHeader(int width, int height, int dpi)
{
    const std::uint32_t w = std::uint32_t(width), hgt = std::uint32_t(height);
    const Entry entries[] = {
        {256, kShort, 1, w},
        {257, kShort, 1, hgt},
        {258, kShort, 1, 8},
        {259, kShort, 1, 1},
        {262, kShort, 1, 1},
        {273, kLong, 1, std::uint32_t(kTiffPixelOffset)},
        {278, kLong, 1, hgt},
        {279, kLong, 1, w * hgt},
        {282, kRational, 1, 176},
        {283, kRational, 1, 184},
        {296, kShort, 1, 2},
    };
    return BuildHeader(entries, 11, dpi);
}

namespace {

// Writes a new file beside path, opened exclusively, with `write`, and puts it in place of path
// when it is complete; otherwise removes it.
bool WriteReplacing(const char* path, const std::function<bool(std::FILE*)>& write)
{
    if (!path || !*path)
        return false;
    static std::atomic<unsigned> serial{0};
    const auto ticks = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string temp;
    File f;
    for (int attempt = 0; attempt < 16 && !f; ++attempt) {
        char suffix[40];
        std::snprintf(suffix, sizeof suffix, ".~%llx-%x", static_cast<unsigned long long>(ticks), serial++);
        temp = std::string(path) + suffix;
        f.reset(std::fopen(temp.c_str(), "wbx"));
    }
    if (!f)
        return false;
    // Every write is a large block of its own.
    std::setvbuf(f.get(), nullptr, _IONBF, 0);
    bool ok = write(f.get());
    ok = std::fclose(f.release()) == 0 && ok;
    if (ok && ReplaceFile(temp.c_str(), path))
        return true;
    std::remove(temp.c_str());
    return false;
}

bool WriteAll(std::FILE* f, const void* bytes, std::size_t count) { return std::fwrite(bytes, 1, count, f) == count; }

// Rows of rowBytes bytes taken stride apart: at once when they follow each other, else by rows.
bool WriteRows(const char* path, const std::array<BYTE, kTiffPixelOffset>& header, int width, int height,
               std::size_t rowBytes, const BYTE* rows, std::size_t stride)
{
    if (width <= 0 || height <= 0 || !rows)
        return false;
    if (stride == rowBytes)
        return WriteReplacing(path, [&](std::FILE* f) {
            return WriteAll(f, header.data(), header.size()) && WriteAll(f, rows, rowBytes * std::size_t(height));
        });
    return WriteTiffFile(path, header, height, rowBytes,
                         [&](int y, BYTE* row) { std::memcpy(row, rows + std::size_t(y) * stride, rowBytes); });
}

}  // namespace

bool WriteTiffFile(const char* path, const std::array<BYTE, kTiffPixelOffset>& header, int height,
                   std::size_t rowBytes, const std::function<void(int y, BYTE* row)>& fillRow)
{
    if (height < 0)
        return false;
    return WriteReplacing(path, [&](std::FILE* f) {
        // The rows are gathered into blocks of about 128 KB, small enough to stay in the cache until
        // they are written.
        const std::size_t rowsPerBlock = std::max<std::size_t>(1, (std::size_t(1) << 17) / std::max<std::size_t>(rowBytes, 1));
        std::vector<BYTE> block(header.size() + std::min(rowsPerBlock, std::size_t(height)) * rowBytes);
        std::memcpy(block.data(), header.data(), header.size());
        std::size_t used = header.size();
        for (int y = 0; y < height; ++y) {
            if (used + rowBytes > block.size()) {
                if (!WriteAll(f, block.data(), used))
                    return false;
                used = 0;
            }
            fillRow(y, block.data() + used);
            used += rowBytes;
        }
        return WriteAll(f, block.data(), used);
    });
}

bool WriteMonoTiffFile(const char* path, int width, int height, const BYTE* rows, std::size_t stride,
                       int dpi)
{
    return width > 0 &&
           WriteRows(path, BuildMonoTiffHeader(width, height, dpi), width, height, MonoTiffRowBytes(width), rows, stride);
}

bool WriteGreyTiffFile(const char* path, int width, int height, const BYTE* rows, std::size_t stride,
                       int dpi)
{
    return width > 0 &&
           WriteRows(path, BuildGreyTiffHeader(width, height, dpi), width, height, std::size_t(width), rows, stride);
}

bool ReadTiffHeaderFile(const char* path, WORD mark, TiffHeader& h)
{
    File f(path ? std::fopen(path, "rb") : nullptr);
    if (!f)
        return false;
    const long long size = FileSize(f.get());
    BYTE start[8];
    if (size < 0 || !ReadAt(f.get(), size, 0, start, sizeof start) || Get16(start) != mark)
        return false;
    const std::uint32_t directory = Get32(start + 4);
    BYTE countBytes[2];
    if (!ReadAt(f.get(), size, directory, countBytes, 2))
        return false;
    const std::size_t entryCount = Get16(countBytes);
    std::vector<BYTE> entries;
    if (!ReadBlock(f.get(), size, std::uint64_t(directory) + 2, entryCount * 12, entries))
        return false;

    std::size_t lastBitsEntry = entryCount;
    for (std::size_t i = 0; i < entryCount; ++i)
        if (Get16(&entries[i * 12]) == 258)
            lastBitsEntry = i;

    bool sawStrips = false;
    for (std::size_t i = 0; i < entryCount; ++i) {
        const BYTE* e = &entries[i * 12];
        const std::uint32_t tag = Get16(e);
        const int typeSize = TiffTypeSize(int(Get16(e + 2)));
        const std::uint32_t count = Get32(e + 4);
        const BYTE* field = e + 8;
        const std::uint32_t value = Get32(field);
        const bool fits = std::uint64_t(typeSize) * count <= 4;
        // One value as it stands in the value field: typeSize bytes, zero-extended.
        const std::uint32_t first = std::uint32_t(GetN(field, typeSize < 4 ? typeSize : 4));
        switch (tag) {
        case 256: h.m_nWidth = int(first); break;
        case 257: h.m_nHeight = int(first); break;
        case 258:
            // Only the last entry counts, as it overwrites the others. Kept from wrapping into the
            // accepted range: larger values count as 32767.
            if (i != lastBitsEntry)
                break;
            if (fits) {
                h.m_nBitsPerSample = std::int16_t(first > 0x7FFF ? 0x7FFF : first);
            } else {
                std::uint64_t sum = 0;
                if (!SumValues(f.get(), size, value, typeSize, count, 0x7FFF, sum))
                    return false;
                h.m_nBitsPerSample = std::int16_t(sum > 0x7FFF ? 0x7FFF : sum);
            }
            break;
        case 259: h.m_nCompression = std::int16_t(value & 0xFFFF); break;
        case 262: h.m_nPhotometric = std::int16_t(value & 0xFFFF); break;
        case 273:
            sawStrips = true;
            h.m_nStripCount = ClampToInt(count);
            if (count > std::uint32_t(kTiffMaxStrips))
                return false;
            if (count == 1) {
                h.m_nStripOffset = int(first);
            } else if (count >= 2) {
                std::vector<BYTE> values;
                if (fits)
                    values.assign(field, field + std::size_t(typeSize) * count);
                else if (!ReadBlock(f.get(), size, value, std::uint64_t(typeSize) * count, values))
                    return false;
                for (std::uint32_t k = 0; k < count; ++k)
                    h.m_StripOffsets[k] = std::uint32_t(
                        GetN(values.data() + std::size_t(k) * typeSize, typeSize < 4 ? typeSize : 4));
            }
            break;
        case 278: h.m_nRowsPerStrip = int(first); break;
        case 282:
        case 283: {
            BYTE rational[8];
            if (!ReadAt(f.get(), size, value, rational, sizeof rational))
                return false;
            const std::uint32_t numerator = Get32(rational), denominator = Get32(rational + 4);
            // A zero denominator means no resolution.
            const std::uint32_t dpi = denominator == 0 ? 0 : numerator / denominator;
            (tag == 282 ? h.m_nXResolution : h.m_nYResolution) = dpi > std::uint32_t(INT_MAX) ? 0 : int(dpi);
            break;
        }
        default: break;
        }
    }
    return sawStrips && h.m_nBitsPerSample >= 0 && h.m_nBitsPerSample <= 8 && h.m_nCompression == 1 &&
           h.m_nStripCount >= 1 && h.m_nStripCount <= kTiffMaxStrips && h.m_nWidth >= 1 &&
           h.m_nWidth <= kTiffMaxSide && h.m_nHeight >= 1 && h.m_nHeight <= kTiffMaxSide;
}

bool TiffRowSource::Open(const char* path, const TiffHeader& h, std::size_t rowBytes)
{
    m_file.reset();
    m_strips.clear();
    m_rowBytes = rowBytes;
    if (h.m_nHeight <= 0 || rowBytes == 0 || h.m_nStripCount < 1 || h.m_nStripCount > kTiffMaxStrips || !path)
        return false;
    m_file.reset(std::fopen(path, "rb"));
    if (!m_file)
        return false;
    const long long size = FileSize(m_file.get());
    const std::uint64_t height = std::uint64_t(h.m_nHeight);
    // More rows than the file has bytes can only come from strips that share them.
    if (size < 0 || height * rowBytes > std::uint64_t(size))
        return false;
    std::uint64_t done = 0;
    for (int strip = 0; strip < h.m_nStripCount && done < height; ++strip) {
        Strip s;
        if (h.m_nStripCount == 1) {
            s = {std::uint32_t(h.m_nStripOffset), height};
        } else {
            s = {h.m_StripOffsets[std::size_t(strip)], std::uint32_t(h.m_nRowsPerStrip)};
            s.rows = std::min(s.rows, height - done);
        }
        if (s.rows == 0)
            continue;
        if (!Inside(size, s.offset, s.rows * rowBytes))
            return false;
        m_strips.push_back(s);
        done += s.rows;
    }
    return done == height;
}

bool TiffRowSource::Read(BYTE* out, std::size_t stride)
{
    if (!m_file || stride < m_rowBytes)
        return false;
    std::FILE* f = m_file.get();
    for (const Strip& s : m_strips) {
        if (std::fseek(f, long(s.offset), SEEK_SET) != 0)
            return false;
        if (stride == m_rowBytes) {
            // Packed rows: the strip in one read.
            const std::size_t bytes = std::size_t(s.rows) * m_rowBytes;
            if (std::fread(out, 1, bytes, f) != bytes)
                return false;
            out += bytes;
            continue;
        }
        for (std::uint64_t r = 0; r < s.rows; ++r, out += stride)
            if (std::fread(out, 1, m_rowBytes, f) != m_rowBytes)
                return false;
    }
    return true;
}

TiffPixels ReadTiffPixels(const char* path, const TiffHeader& header, std::size_t rowBytes)
{
    TiffRowSource source;
    if (!source.Open(path, header, rowBytes))
        return nullptr;
    auto rows = std::make_unique_for_overwrite<BYTE[]>(rowBytes * std::size_t(header.m_nHeight));
    return source.Read(rows.get(), rowBytes) ? std::move(rows) : nullptr;
}
