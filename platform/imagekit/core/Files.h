// Picture files of the kit: loading through Qt's image readers, the resolution a file states, and
// the BMP and JPEG writers.
#pragma once

#include <QIODevice>
#include <QString>

#include "platform/imagekit/core/KitImage.h"

namespace imagekit {

// Dots per inch; 0: none.
struct Resolution {
    int x = 0;
    int y = 0;
};

// The resolution that a BMP, PNG, JPEG (JFIF, else Exif) or TIFF file states in its own header;
// none for other files, for files that state none or only an aspect ratio, and for values outside
// 1..100000 dots per inch.
Resolution FileResolution(QIODevice& file);
// True for a PNG file of a grey colour type (with or without transparency).
bool IsGreyPng(QIODevice& file);

// A new kit image from a picture file of any format Qt reads, with the file's resolution; null
// when the file cannot be read or the picture is larger than 30000 x 30000 or 200 megapixels.
HIKIMAGE LoadFile(const QString& path);

// Writers; each replaces the file only when the whole file was written.
bool SaveBmp(const QString& path, const IKImageData& image);
bool SaveJpeg(const QString& path, const IKImageData& image, int quality);
bool SaveBytes(const QString& path, const QByteArray& bytes);

}  // namespace imagekit
