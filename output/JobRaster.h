// The 8-bit job TIFF that a print sends, and its CMD_PRINT_DATA frame of 1344-byte lines.
#pragma once

#include <QString>

#include <vector>

#include "output/MachineCommands.h"
#include "platform/win.h"

struct JobGeometry {
    int width = 0;        // ImageWidth (tag 256)
    int height = 0;       // ImageLength (tag 257)
    int stripOffset = 0;  // StripOffsets (tag 273)
};

// Reads the geometry of a little-endian ("II") job TIFF from its first directory, each value from
// its entry's 4-byte value field. FALSE for a file that cannot be read in full, another byte
// order, other than 8 bits per sample, 0 wide or high, wider than 1344 dots, higher than 20000
// lines, or whose strip does not lie inside the file.
BOOL ReadJobGeometry(const QString& path, JobGeometry* geometry);

// Reads the rows of the strip into height lines of 1344 bytes at destination, each row centred at
// (1344 - width) / 2 and the rest of its line 0. FALSE when the rows cannot be read in full.
BOOL ReadJobRows(const QString& path, const JobGeometry& geometry, BYTE* destination);

// Offset of an image row within its 1344-byte line.
inline int RasterRowOffset(int width) { return (kRasterLineBytes - width) / 2; }

// A zero-filled CMD_PRINT_DATA frame for height lines: its header, then the lines' room. Empty
// when the memory cannot be had.
std::vector<BYTE> AllocateRasterFrame(int height);
