#include "output/JobRaster.h"

#include <QFile>

#include <cstring>
#include <new>

namespace {

DWORD Le16(const BYTE* p) { return DWORD(p[0]) | DWORD(p[1]) << 8; }
DWORD Le32(const BYTE* p) { return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24; }

bool ReadExactly(QFile& file, BYTE* into, qint64 size)
{
    return file.read(reinterpret_cast<char*>(into), size) == size;
}

enum : DWORD { kTagImageWidth = 256, kTagImageLength = 257, kTagBitsPerSample = 258, kTagStripOffsets = 273 };

}  // namespace

BOOL ReadJobGeometry(const QString& path, JobGeometry* geometry)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    BYTE header[8];
    if (!ReadExactly(file, header, 8) || header[0] != 0x49 || header[1] != 0x49)
        return FALSE;
    BYTE countBytes[2];
    if (!file.seek(Le32(header + 4)) || !ReadExactly(file, countBytes, 2))
        return FALSE;
    const DWORD count = Le16(countBytes);
    std::vector<BYTE> entries(std::size_t(count) * 12);
    if (!ReadExactly(file, entries.data(), qint64(entries.size())))
        return FALSE;

    DWORD width = 0, height = 0, strip = 0, bits = 0;
    for (DWORD i = 0; i < count; ++i) {
        const BYTE* entry = entries.data() + i * 12;
        const DWORD value = Le32(entry + 8);
        switch (Le16(entry)) {
        case kTagImageWidth: width = value; break;
        case kTagImageLength: height = value; break;
        case kTagBitsPerSample: bits = value; break;
        case kTagStripOffsets: strip = value; break;
        default: break;
        }
    }
    if (bits != 8 || width == 0 || width > DWORD(kRasterLineBytes) || height == 0 ||
        height > DWORD(kMaxRasterLines))
        return FALSE;
    if (qint64(strip) + qint64(width) * qint64(height) > file.size())
        return FALSE;
    geometry->width = int(width);
    geometry->height = int(height);
    geometry->stripOffset = int(strip);
    return TRUE;
}

BOOL ReadJobRows(const QString& path, const JobGeometry& geometry, BYTE* destination)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(DWORD(geometry.stripOffset)))
        return FALSE;
    const int offset = RasterRowOffset(geometry.width);
    for (int row = 0; row < geometry.height; ++row) {
        BYTE* line = destination + std::size_t(row) * kRasterLineBytes;
        std::memset(line, 0, kRasterLineBytes);
        if (!ReadExactly(file, line + offset, geometry.width))
            return FALSE;
    }
    return TRUE;
}

std::vector<BYTE> AllocateRasterFrame(int height)
{
    const DWORD payload = DWORD(height) * kRasterLineBytes;
    std::vector<BYTE> frame;
    try {
        frame.assign(kFrameHeaderBytes + payload, 0);
    } catch (const std::bad_alloc&) {
        return {};
    }
    std::memcpy(frame.data(), CommandHeader(MachineCommand::PrintData), 4);
    PutBe32(frame.data() + 4, payload);
    return frame;
}
