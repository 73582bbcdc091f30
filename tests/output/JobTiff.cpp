#include "JobTiff.h"

namespace {

void Le16(QByteArray& b, int at, std::uint32_t v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

void Le32(QByteArray& b, int at, std::uint32_t v)
{
    Le16(b, at, v & 0xFFFF);
    Le16(b, at + 2, v >> 16);
}

}  // namespace

QByteArray JobTiff(const JobTiffSpec& spec)
{
    const int pixels = spec.width * spec.height;
    QByteArray b(spec.stripOffset + pixels, '\0');
    b[0] = b[1] = spec.bigEndianMark ? 'M' : 'I';
    Le16(b, 2, 42);
    Le32(b, 4, 8);
    struct Entry {
        std::uint32_t tag, type, count, value;
    } entries[] = {
        {256, 3, 1, std::uint32_t(spec.width)},     {257, 3, 1, std::uint32_t(spec.height)},
        {258, 3, 1, std::uint32_t(spec.bitsPerSample)}, {259, 3, 1, 1},
        {262, 3, 1, 1},                             {273, 4, 1, std::uint32_t(spec.stripOffset)},
        {278, 4, 1, std::uint32_t(spec.height)},    {279, 4, 1, std::uint32_t(pixels)},
        {282, 5, 1, 176},                           {283, 5, 1, 184},
        {296, 3, 1, 2},
    };
    Le16(b, 8, 11);
    int at = 10;
    for (const Entry& e : entries) {
        Le16(b, at, e.tag);
        Le16(b, at + 2, e.type);
        Le32(b, at + 4, e.count);
        Le32(b, at + 8, e.value);
        at += 12;
    }
    Le32(b, 176, 6000000);
    Le32(b, 180, 10000);
    Le32(b, 184, 6000000);
    Le32(b, 188, 10000);
    for (int y = 0; y < spec.height; ++y)
        for (int x = 0; x < spec.width; ++x)
            b[spec.stripOffset + y * spec.width + x] = char(JobPixel(x, y));
    b.chop(spec.cutBytes);
    return b;
}
