// Pixel operations of the kit on pictures in the kit's three formats (KitImage.h). Each returns a
// new picture in the same format as its source unless it says otherwise; a null picture on failure.
#pragma once

#include <QImage>
#include <QRect>

namespace imagekit {

// 8-bit grey from any of the three formats.
QImage ToGrey(const QImage& image);
// 1 bit: white where the grey value is at least threshold, black elsewhere.
QImage ToMono(const QImage& image, int threshold);
// Area-averaged to width x height; a 1-bit picture is averaged as grey and cut again at 128.
QImage Resized(const QImage& image, int width, int height);
// Turned about its centre by hundredths of a degree, counter-clockwise for positive angles, on
// the bounding box of the turned picture; uncovered pixels take fill. quarterTurn tells whether
// width and height changed places (90 and 270 degrees).
QImage Rotated(const QImage& image, int hundredths, QRgb fill, bool* quarterTurn);
// Luminance moved by level x 255 / 100 (rounded half away from zero) and clipped to 0..255; a
// 1-bit picture is copied unchanged.
QImage Levelled(const QImage& image, int level);
// The change in grey value that Levelled makes for level.
int LevelDelta(int level);

}  // namespace imagekit
