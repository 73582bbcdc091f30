// Binding of the imaging-kit libraries in the program folder's Lib/, and the kit functions as the
// program calls them. Each wrapper reports the kit's failure (no image, 0 or FALSE) while its
// entry point is unbound.
#pragma once

#include <QString>

#include "platform/imagekit/ImageKit.h"
#include "platform/win.h"

class CBitmap;
class QWidget;

// One pointer per entry point, grouped by library; null while unbound.
struct ImageKitFunctions {
    // libVi8Rar.so
    IKGetImageTypeProc IKGetImageType = nullptr;
    IKDibFromBitmapProc IKDibFromBitmap = nullptr;
    IKBitmapFromDibProc IKBitmapFromDib = nullptr;
    IKDeleteBitmapObjectProc IKDeleteBitmapObject = nullptr;
    IKSetDpiProc IKSetDpi = nullptr;
    IKCopyImageProc IKCopyImage = nullptr;
    IKFreeMemoryProc IKFreeMemory = nullptr;
    // libRo8Dizi.so
    IKFileLoadProc IKFileLoad = nullptr;
    IKTiffFileSaveProc IKTiffFileSave = nullptr;
    IKBmpFileSaveProc IKBmpFileSave = nullptr;
    IKJpegFileSaveProc IKJpegFileSave = nullptr;
    // libDu8Zevi.so
    IKScanInitializeProc IKScanInitialize = nullptr;
    IKScanListProc IKScanList = nullptr;
    IKScanExecProc IKScanExec = nullptr;
    IKScanTerminateProc IKScanTerminate = nullptr;
    IKScanOptionsProc IKScanOptions = nullptr;
    // libZo8Vodor.so: nothing is used.
    // libZu8Zerodu.so
    IKConvertColorProc IKConvertColor = nullptr;
    IKResizeProc IKResize = nullptr;
    IKRotationProc IKRotation = nullptr;
    IKCutRectImageProc IKCutRectImage = nullptr;
    IKYCCLevelProc IKYCCLevel = nullptr;
};
extern ImageKitFunctions ImageKit;

// The libraries in loading order, and their handles (null while not loaded).
constexpr int kImageKitLibraryCount = 5;
extern const char* const ImageKitLibraryNames[kImageKitLibraryCount];
extern void* ImageKitModules[kImageKitLibraryCount];

// Loads the five kit libraries from folder (an absolute path ending in '/') and binds their
// functions by name; a library that does not load is skipped without a message and its functions
// stay unbound. A folder that is empty or relative loads nothing.
void LoadImageKitLibraries(const QString& folder);
// Releases the loaded libraries in the order Vi8Rar, Ro8Dizi, Du8Zevi, Zo8Vodor, Zu8Zerodu.
void FreeImageKitLibraries();

// The kit functions. Arguments after the named ones are passed as 0 or as empty strings, as the
// callers always pass them; paths are the program's file names.

// libVi8Rar.so
BOOL IKGetImageType(HIKIMAGE image, IKIMAGEINFO* info);
// A kit image of a 1-bit or 32-bit bitmap (no resolution); null on failure.
HIKIMAGE IKDibFromBitmap(const CBitmap* bitmap, const void* palette);
// A new bitmap of the image, owned by the caller until IKDeleteBitmapObject: 1-bit for a
// black-and-white image, 32-bit otherwise. Null on failure.
CBitmap* IKBitmapFromDib(HIKIMAGE image);
// Deletes a bitmap that IKBitmapFromDib gave.
BOOL IKDeleteBitmapObject(CBitmap* bitmap);
BOOL IKSetDpi(HIKIMAGE image, int xDpi, int yDpi);
HIKIMAGE IKCopyImage(HIKIMAGE image);
BOOL IKFreeMemory(HIKIMAGE image);

// libRo8Dizi.so
HIKIMAGE IKFileLoad(const QString& path, int, int, int, int, const char*, const char*, const char*);
BOOL IKTiffFileSave(const QString& path, HIKIMAGE image, int, int, int, const char*, int, int, const char*,
                    const char*, const char*);
BOOL IKBmpFileSave(const QString& path, HIKIMAGE image, int, int, const char*, const char*, const char*);
BOOL IKJpegFileSave(const QString& path, HIKIMAGE image, int, int quality, int, const char*, int, const char*,
                    const char*, const char*);

// libDu8Zevi.so
int IKScanInitialize(QWidget* owner, int, int, const char* product, const char* maker, const char* family,
                     const char* productName);
// buffer holds IK_SCAN_LIST_SIZE bytes.
BOOL IKScanList(int scan, char* buffer, int* length);
int IKScanExec(int scan, int, const IKSCANPARAM* param, int, int, IKSCANCALLBACK callback, intptr_t user);
BOOL IKScanTerminate(int scan);
// The settings that source offers after settings (a JSON object, empty for none) were set, as the
// kit's JSON text; empty on failure.
QByteArray IKScanOptions(int scan, const QByteArray& source, const QByteArray& settings);

// libZu8Zerodu.so
HIKIMAGE IKConvertColor(HIKIMAGE image, int mode, int, int, int threshold, int, const char*, const char*,
                        const char*);
HIKIMAGE IKResize(const IKIMAGEREC* image, int width, int height, int, int, const char*, const char*,
                  const char*);
HIKIMAGE IKRotation(const IKIMAGEREC* image, int angle, int, int, int, int red, int green, int blue, int, int,
                    const char*, const char*, const char*);
HIKIMAGE IKCutRectImage(HIKIMAGE image, const RECT* rect, int, const char*, const char*, const char*);
HIKIMAGE IKYCCLevel(const IKIMAGEREC* image, int, int, int, int, int, int level, int, int, int, const char*,
                    const char*, const char*);
