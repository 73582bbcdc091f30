// TIFF files of the kit, in the layouts that the program's own TIFF reader takes back.
#pragma once

#include <QString>

#include "platform/imagekit/core/KitImage.h"

namespace imagekit {

// A 1-bit picture as the program's 1-bit layout, a grey one as its 8-bit grey layout, with the
// image's horizontal resolution (0 when it has none). Colour pictures are refused.
bool SaveTiff(const QString& path, const IKImageData& image);

}  // namespace imagekit
