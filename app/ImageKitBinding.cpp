#include "app/ImageKitBinding.h"

// The kit libraries are not built yet: nothing loads, every kit function stays unbound.
void LoadImageKitLibraries(const QString&) {}
void FreeImageKitLibraries() {}
