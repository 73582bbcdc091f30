// libZu8Zerodu.so: colour conversion, resizing, rotation, cutting and the luminance level.
#include <algorithm>

#include "platform/imagekit/KitExports.h"
#include "platform/imagekit/core/KitImage.h"
#include "platform/imagekit/core/Operations.h"

using namespace imagekit;

extern "C" {

HIKIMAGE IKConvertColor(HIKIMAGE handle, int mode, int, int, int threshold, int, const char*, const char*,
                        const char*)
{
    return Guarded<HIKIMAGE>(nullptr, [&]() -> HIKIMAGE {
        IKImageData* image = FromHandle(handle);
        if (!image)
            return nullptr;
        if (mode == IK_CONVERT_GREY)
            return NewImage(ToGrey(image->image), *image);
        if (mode == IK_CONVERT_MONO)
            return NewImage(ToMono(image->image, threshold), *image);
        return nullptr;
    });
}

HIKIMAGE IKResize(const IKIMAGEREC* record, int width, int height, int, int, const char*, const char*,
                  const char*)
{
    return Guarded<HIKIMAGE>(nullptr, [&]() -> HIKIMAGE {
        IKImageData* image = FromRecord(record);
        if (!image || !SizeAllowed(width, height))
            return nullptr;
        return NewImage(Resized(image->image, width, height), *image);
    });
}

HIKIMAGE IKRotation(const IKIMAGEREC* record, int angle, int, int, int, int red, int green, int blue, int,
                    int, const char*, const char*, const char*)
{
    return Guarded<HIKIMAGE>(nullptr, [&]() -> HIKIMAGE {
        IKImageData* image = FromRecord(record);
        if (!image)
            return nullptr;
        const QRgb fill = qRgb(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
        bool quarterTurn = false;
        QImage turned = Rotated(image->image, angle, fill, &quarterTurn);
        return quarterTurn ? NewImage(std::move(turned), image->dpiY, image->dpiX)
                           : NewImage(std::move(turned), *image);
    });
}

HIKIMAGE IKCutRectImage(HIKIMAGE handle, const IKRECT* rect, int, const char*, const char*, const char*)
{
    return Guarded<HIKIMAGE>(nullptr, [&]() -> HIKIMAGE {
        IKImageData* image = FromHandle(handle);
        if (!image || !rect)
            return nullptr;
        // The part of the rectangle that lies on the picture.
        const int left = std::max(rect->left, 0), top = std::max(rect->top, 0);
        const int right = std::min(rect->right, image->image.width());
        const int bottom = std::min(rect->bottom, image->image.height());
        if (right <= left || bottom <= top)
            return nullptr;
        return NewImage(image->image.copy(left, top, right - left, bottom - top), *image);
    });
}

HIKIMAGE IKYCCLevel(const IKIMAGEREC* record, int, int, int, int, int, int level, int, int, int, const char*,
                    const char*, const char*)
{
    return Guarded<HIKIMAGE>(nullptr, [&]() -> HIKIMAGE {
        IKImageData* image = FromRecord(record);
        return image ? NewImage(Levelled(image->image, level), *image) : nullptr;
    });
}

}  // extern "C"
