#include "app/ImageKitBinding.h"

#include <dlfcn.h>

#include <QFile>
#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/gdi/Bitmap.h"

ImageKitFunctions ImageKit;

const char* const ImageKitLibraryNames[kImageKitLibraryCount] = {
    "libVi8Rar.so", "libRo8Dizi.so", "libDu8Zevi.so", "libZo8Vodor.so", "libZu8Zerodu.so",
};
void* ImageKitModules[kImageKitLibraryCount] = {};

namespace {

template <class Proc>
void Bind(void* module, const char* name, Proc& slot)
{
    slot = module ? reinterpret_cast<Proc>(dlsym(module, name)) : nullptr;
}

// Binds the entry points of library index from module, or clears them when module is null.
void BindLibrary(int index, void* module)
{
#define IK_BIND(name) Bind(module, #name, ImageKit.name)
    switch (index) {
    case 0:
        IK_BIND(IKGetImageType);
        IK_BIND(IKDibFromBitmap);
        IK_BIND(IKBitmapFromDib);
        IK_BIND(IKDeleteBitmapObject);
        IK_BIND(IKSetDpi);
        IK_BIND(IKCopyImage);
        IK_BIND(IKFreeMemory);
        break;
    case 1:
        IK_BIND(IKFileLoad);
        IK_BIND(IKTiffFileSave);
        IK_BIND(IKBmpFileSave);
        IK_BIND(IKJpegFileSave);
        break;
    case 2:
        IK_BIND(IKScanInitialize);
        IK_BIND(IKScanList);
        IK_BIND(IKScanExec);
        IK_BIND(IKScanTerminate);
        IK_BIND(IKScanOptions);
        break;
    case 4:
        IK_BIND(IKConvertColor);
        IK_BIND(IKResize);
        IK_BIND(IKRotation);
        IK_BIND(IKCutRectImage);
        IK_BIND(IKYCCLevel);
        break;
    default:
        break;
    }
#undef IK_BIND
}

void FreeLibrary(int index)
{
    BindLibrary(index, nullptr);
    if (ImageKitModules[index]) {
        dlclose(ImageKitModules[index]);
        ImageKitModules[index] = nullptr;
    }
}

QByteArray FileName(const QString& path) { return QFile::encodeName(path); }

}  // namespace

void LoadImageKitLibraries(const QString& folder)
{
    for (int i = 0; i < kImageKitLibraryCount; ++i) {
        FreeLibrary(i);
        // Only from the program's own folder: a bare name or a relative folder would let the
        // library search path or the working folder decide what code runs.
        if (!folder.startsWith(u'/'))
            continue;
        const QByteArray path = FileName(folder + QString::fromLatin1(ImageKitLibraryNames[i]));
        if (path.size() >= PATH_MAX)
            continue;
        void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            continue;
        ImageKitModules[i] = module;
        BindLibrary(i, module);
    }
}

void FreeImageKitLibraries()
{
    for (int i = 0; i < kImageKitLibraryCount; ++i)
        FreeLibrary(i);
}

// libVi8Rar.so

BOOL IKGetImageType(HIKIMAGE image, IKIMAGEINFO* info)
{
    return ImageKit.IKGetImageType && ImageKit.IKGetImageType(image, info) ? TRUE : FALSE;
}

HIKIMAGE IKDibFromBitmap(const CBitmap* bitmap, const void* palette)
{
    if (!ImageKit.IKDibFromBitmap || !bitmap || bitmap->IsNull())
        return nullptr;
    IKBITMAP view{bitmap->Width(), bitmap->Height(), bitmap->BitsPixel(), bitmap->Stride(),
                  const_cast<BYTE*>(bitmap->Bits())};
    return ImageKit.IKDibFromBitmap(&view, palette);
}

CBitmap* IKBitmapFromDib(HIKIMAGE image)
{
    if (!ImageKit.IKBitmapFromDib || !ImageKit.IKDeleteBitmapObject)
        return nullptr;
    IKBITMAP* kit = ImageKit.IKBitmapFromDib(image);
    if (!kit)
        return nullptr;
    // The program's copy; the kit's own is released at once.
    auto* bitmap = new CBitmap;
    if (kit->pBits && bitmap->CreateBitmap(kit->nWidth, kit->nHeight, 1, UINT(kit->nBitsPixel), nullptr)) {
        const std::size_t row = std::size_t(std::min(bitmap->Stride(), kit->nWidthBytes));
        for (int y = 0; y < bitmap->Height(); ++y)
            std::memcpy(bitmap->Row(y), kit->pBits + std::size_t(y) * std::size_t(kit->nWidthBytes), row);
    } else {
        delete bitmap;
        bitmap = nullptr;
    }
    ImageKit.IKDeleteBitmapObject(kit);
    return bitmap;
}

BOOL IKDeleteBitmapObject(CBitmap* bitmap)
{
    if (!bitmap)
        return FALSE;
    delete bitmap;
    return TRUE;
}

BOOL IKSetDpi(HIKIMAGE image, int xDpi, int yDpi)
{
    return ImageKit.IKSetDpi && ImageKit.IKSetDpi(image, xDpi, yDpi) ? TRUE : FALSE;
}

HIKIMAGE IKCopyImage(HIKIMAGE image) { return ImageKit.IKCopyImage ? ImageKit.IKCopyImage(image) : nullptr; }

BOOL IKFreeMemory(HIKIMAGE image)
{
    return ImageKit.IKFreeMemory && ImageKit.IKFreeMemory(image) ? TRUE : FALSE;
}

// libRo8Dizi.so

HIKIMAGE IKFileLoad(const QString& path, int a, int b, int c, int d, const char* s1, const char* s2,
                    const char* s3)
{
    return ImageKit.IKFileLoad ? ImageKit.IKFileLoad(FileName(path).constData(), a, b, c, d, s1, s2, s3) : nullptr;
}

BOOL IKTiffFileSave(const QString& path, HIKIMAGE image, int a, int b, int c, const char* s1, int d, int e,
                    const char* s2, const char* s3, const char* s4)
{
    return ImageKit.IKTiffFileSave &&
                   ImageKit.IKTiffFileSave(FileName(path).constData(), image, a, b, c, s1, d, e, s2, s3, s4)
               ? TRUE
               : FALSE;
}

BOOL IKBmpFileSave(const QString& path, HIKIMAGE image, int a, int b, const char* s1, const char* s2,
                   const char* s3)
{
    return ImageKit.IKBmpFileSave && ImageKit.IKBmpFileSave(FileName(path).constData(), image, a, b, s1, s2, s3)
               ? TRUE
               : FALSE;
}

BOOL IKJpegFileSave(const QString& path, HIKIMAGE image, int a, int quality, int b, const char* s1, int c,
                    const char* s2, const char* s3, const char* s4)
{
    return ImageKit.IKJpegFileSave &&
                   ImageKit.IKJpegFileSave(FileName(path).constData(), image, a, quality, b, s1, c, s2, s3, s4)
               ? TRUE
               : FALSE;
}

// libDu8Zevi.so

int IKScanInitialize(QWidget* owner, int a, int b, const char* product, const char* maker, const char* family,
                     const char* productName)
{
    return ImageKit.IKScanInitialize ? ImageKit.IKScanInitialize(owner, a, b, product, maker, family, productName)
                                     : 0;
}

BOOL IKScanList(int scan, char* buffer, int* length)
{
    if (!ImageKit.IKScanList) {
        if (buffer)
            buffer[0] = '\0';
        if (length)
            *length = 0;
        return FALSE;
    }
    return ImageKit.IKScanList(scan, buffer, length) ? TRUE : FALSE;
}

int IKScanExec(int scan, int a, const IKSCANPARAM* param, int b, int c, IKSCANCALLBACK callback, intptr_t user)
{
    return ImageKit.IKScanExec ? ImageKit.IKScanExec(scan, a, param, b, c, callback, user) : 0;
}

BOOL IKScanTerminate(int scan)
{
    return ImageKit.IKScanTerminate && ImageKit.IKScanTerminate(scan) ? TRUE : FALSE;
}

QByteArray IKScanOptions(int scan, const QByteArray& source, const QByteArray& settings)
{
    if (!ImageKit.IKScanOptions)
        return {};
    const char* chosen = settings.isEmpty() ? nullptr : settings.constData();
    // Each call opens the device, so the first buffer is one that the text always fits.
    QByteArray text(65536, '\0');
    int length = ImageKit.IKScanOptions(scan, source.constData(), chosen, text.data(), int(text.size()));
    if (length >= text.size()) {
        text.resize(qsizetype(length) + 1);
        if (ImageKit.IKScanOptions(scan, source.constData(), chosen, text.data(), int(text.size())) != length)
            return {};
    }
    if (length <= 0)
        return {};
    text.truncate(length);
    return text;
}

// libZu8Zerodu.so

HIKIMAGE IKConvertColor(HIKIMAGE image, int mode, int a, int b, int threshold, int c, const char* s1,
                        const char* s2, const char* s3)
{
    return ImageKit.IKConvertColor ? ImageKit.IKConvertColor(image, mode, a, b, threshold, c, s1, s2, s3) : nullptr;
}

HIKIMAGE IKResize(const IKIMAGEREC* image, int width, int height, int a, int b, const char* s1, const char* s2,
                  const char* s3)
{
    return ImageKit.IKResize ? ImageKit.IKResize(image, width, height, a, b, s1, s2, s3) : nullptr;
}

HIKIMAGE IKRotation(const IKIMAGEREC* image, int angle, int a, int b, int c, int red, int green, int blue, int d,
                    int e, const char* s1, const char* s2, const char* s3)
{
    return ImageKit.IKRotation ? ImageKit.IKRotation(image, angle, a, b, c, red, green, blue, d, e, s1, s2, s3)
                               : nullptr;
}

HIKIMAGE IKCutRectImage(HIKIMAGE image, const RECT* rect, int a, const char* s1, const char* s2, const char* s3)
{
    if (!ImageKit.IKCutRectImage || !rect)
        return nullptr;
    const IKRECT r{rect->left, rect->top, rect->right, rect->bottom};
    return ImageKit.IKCutRectImage(image, &r, a, s1, s2, s3);
}

HIKIMAGE IKYCCLevel(const IKIMAGEREC* image, int a, int b, int c, int d, int e, int level, int f, int g, int h,
                    const char* s1, const char* s2, const char* s3)
{
    return ImageKit.IKYCCLevel ? ImageKit.IKYCCLevel(image, a, b, c, d, e, level, f, g, h, s1, s2, s3) : nullptr;
}
