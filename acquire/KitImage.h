// Ownership of a kit image: freed with IKFreeMemory when the holder goes.
#pragma once

#include <memory>

#include "app/ImageKitBinding.h"

struct KitImageDeleter {
    void operator()(HIKIMAGE image) const { IKFreeMemory(image); }
};
using KitImage = std::unique_ptr<IKImageData, KitImageDeleter>;
