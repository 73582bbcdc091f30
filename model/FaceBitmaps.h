// The bitmaps that the face draws with or adds as pictures, made in code.
#pragma once

#include <memory>

class CBitmap;

inline constexpr int kBitmapTextFrame = 177;   // 8 x 8, 32-bit: the hatched band round a text box
inline constexpr int kBitmapCentreMark = 182;  // 13 x 13, 1-bit: the centre mark of shapes
inline constexpr int kBitmapDotCheck = 239;    // 1344 x 450, 1-bit: the dot-check test pattern
inline constexpr int kBitmapPresetM77 = 263;   // 2048 x 946, 1-bit: the picture of the M77 preset

// A new bitmap of the id above; null for any other id.
std::unique_ptr<CBitmap> LoadFaceBitmap(int id);
