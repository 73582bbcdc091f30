#include "platform/imagekit/core/Tiff.h"

namespace imagekit {

bool SaveTiff(const QString&, const IKImageData&) { return false; }

}  // namespace imagekit
