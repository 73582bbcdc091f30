// Binding of the imaging-kit libraries in the program folder's Lib/.
#pragma once

#include <QString>

// Loads the five kit libraries from folder (ending in '/') and binds their functions; a library
// that does not load is skipped and its functions stay unbound.
void LoadImageKitLibraries(const QString& folder);
// Releases the loaded libraries in the order Vi8Rar, Ro8Dizi, Du8Zevi, Zo8Vodor, Zu8Zerodu.
void FreeImageKitLibraries();
