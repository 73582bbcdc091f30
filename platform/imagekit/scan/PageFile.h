// A scanned page as the helper hands it to the kit: a file of a 24-byte header ("IKPG", then
// kind, width, height and the x and y resolution as 32-bit little-endian numbers) followed by the
// rows without padding. Kind 1: a bit per pixel, leftmost in the high bit, 1 white; kind 8: a grey
// byte per pixel; kind 24: red, green and blue bytes per pixel.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace imagekit {

struct Page {
    int kind = 0;
    int width = 0;
    int height = 0;
    int dpiX = 0;
    int dpiY = 0;
    std::vector<unsigned char> rows;
};

// Bytes of one row of a page; 0 for an unknown kind.
std::size_t PageRowBytes(int kind, int width);

// Writes the file (replacing one left by a program that died); false when it cannot be written
// whole.
bool WritePage(const std::string& path, const Page& page);
// Reads a page file whose header and length agree and whose size the kit takes.
bool ReadPage(const std::string& path, Page& page);

}  // namespace imagekit
