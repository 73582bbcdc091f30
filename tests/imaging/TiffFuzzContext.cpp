// The members of CDC that the bitmap class needs, for the fuzzer, which links the bitmap but not the
// drawing layer: its bitmaps are never selected into a context, and no context is ever made.
#include "platform/gdi/DC.h"

CDC::~CDC() = default;

void CDC::BitmapDestroyed(CBitmap*) {}

int CDC::CompatibleBitsPixel() const { return 32; }
