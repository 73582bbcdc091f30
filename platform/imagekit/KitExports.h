// The functions the kit libraries export, with C linkage and default visibility; each library
// defines its own share of them. For the kit's sources and its tests, not for the program, which
// binds them at run time (app/ImageKitBinding.h).
#pragma once

#include <type_traits>

#include "platform/imagekit/ImageKit.h"

#define IK_EXPORT __attribute__((visibility("default")))

extern "C" {
// libVi8Rar.so
IK_EXPORT int IKGetImageType(HIKIMAGE image, IKIMAGEINFO* info);
IK_EXPORT HIKIMAGE IKDibFromBitmap(const IKBITMAP* bitmap, const void* palette);
IK_EXPORT IKBITMAP* IKBitmapFromDib(HIKIMAGE image);
IK_EXPORT int IKDeleteBitmapObject(IKBITMAP* bitmap);
IK_EXPORT int IKSetDpi(HIKIMAGE image, int xDpi, int yDpi);
IK_EXPORT HIKIMAGE IKCopyImage(HIKIMAGE image);
IK_EXPORT int IKFreeMemory(HIKIMAGE image);

// libRo8Dizi.so
IK_EXPORT HIKIMAGE IKFileLoad(const char* path, int, int, int, int, const char*, const char*,
                              const char*);
IK_EXPORT int IKTiffFileSave(const char* path, HIKIMAGE image, int, int, int, const char*, int, int,
                             const char*, const char*, const char*);
IK_EXPORT int IKBmpFileSave(const char* path, HIKIMAGE image, int, int, const char*, const char*,
                            const char*);
IK_EXPORT int IKJpegFileSave(const char* path, HIKIMAGE image, int, int quality, int, const char*,
                             int, const char*, const char*, const char*);

// libDu8Zevi.so
IK_EXPORT int IKScanInitialize(void* owner, int, int, const char* product, const char* maker,
                               const char* family, const char* productName);
IK_EXPORT int IKScanList(int scan, char* buffer, int* length);
IK_EXPORT int IKScanExec(int scan, int, const IKSCANPARAM* param, int, int, IKSCANCALLBACK callback,
                         intptr_t user);
IK_EXPORT int IKScanTerminate(int scan);
IK_EXPORT int IKScanOptions(int scan, const char* source, const char* settings, char* buffer, int size);

// libZu8Zerodu.so
IK_EXPORT HIKIMAGE IKConvertColor(HIKIMAGE image, int mode, int, int, int threshold, int,
                                  const char*, const char*, const char*);
IK_EXPORT HIKIMAGE IKResize(const IKIMAGEREC* image, int width, int height, int, int, const char*,
                            const char*, const char*);
IK_EXPORT HIKIMAGE IKRotation(const IKIMAGEREC* image, int angle, int, int, int, int red, int green,
                              int blue, int, int, const char*, const char*, const char*);
IK_EXPORT HIKIMAGE IKCutRectImage(HIKIMAGE image, const IKRECT* rect, int, const char*, const char*,
                                  const char*);
IK_EXPORT HIKIMAGE IKYCCLevel(const IKIMAGEREC* image, int, int, int, int, int, int level, int, int,
                              int, const char*, const char*, const char*);
}

// Each export has the type under which the program binds it.
#define IK_SAME_TYPE(name) static_assert(std::is_same_v<decltype(&name), name##Proc>, #name)
IK_SAME_TYPE(IKGetImageType);
IK_SAME_TYPE(IKDibFromBitmap);
IK_SAME_TYPE(IKBitmapFromDib);
IK_SAME_TYPE(IKDeleteBitmapObject);
IK_SAME_TYPE(IKSetDpi);
IK_SAME_TYPE(IKCopyImage);
IK_SAME_TYPE(IKFreeMemory);
IK_SAME_TYPE(IKFileLoad);
IK_SAME_TYPE(IKTiffFileSave);
IK_SAME_TYPE(IKBmpFileSave);
IK_SAME_TYPE(IKJpegFileSave);
IK_SAME_TYPE(IKScanInitialize);
IK_SAME_TYPE(IKScanList);
IK_SAME_TYPE(IKScanExec);
IK_SAME_TYPE(IKScanTerminate);
IK_SAME_TYPE(IKScanOptions);
IK_SAME_TYPE(IKConvertColor);
IK_SAME_TYPE(IKResize);
IK_SAME_TYPE(IKRotation);
IK_SAME_TYPE(IKCutRectImage);
IK_SAME_TYPE(IKYCCLevel);
#undef IK_SAME_TYPE
