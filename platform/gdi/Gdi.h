// The drawing layer in one include: device contexts, drawing objects, bitmaps and fonts.
#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/FontEngine.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Objects.h"
