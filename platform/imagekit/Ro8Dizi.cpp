// libRo8Dizi.so: reading picture files and writing TIFF, BMP and JPEG files.
#include <QFile>

#include "platform/imagekit/KitExports.h"
#include "platform/imagekit/core/Files.h"
#include "platform/imagekit/core/KitImage.h"
#include "platform/imagekit/core/Tiff.h"

using namespace imagekit;

namespace {

QString PathOf(const char* path) { return path ? QFile::decodeName(path) : QString(); }

template <class F>
int Save(const char* path, HIKIMAGE handle, F write)
{
    return Guarded(0, [&] {
        IKImageData* image = FromHandle(handle);
        QString file = PathOf(path);
        return image && !file.isEmpty() && write(file, *image) ? 1 : 0;
    });
}

}  // namespace

extern "C" {

HIKIMAGE IKFileLoad(const char* path, int, int, int, int, const char*, const char*, const char*)
{
    return Guarded<HIKIMAGE>(nullptr, [&]() -> HIKIMAGE {
        QString file = PathOf(path);
        return file.isEmpty() ? nullptr : LoadFile(file);
    });
}

int IKTiffFileSave(const char* path, HIKIMAGE image, int, int, int, const char*, int, int, const char*,
                   const char*, const char*)
{
    return Save(path, image, [](const QString& file, const IKImageData& data) { return SaveTiff(file, data); });
}

int IKBmpFileSave(const char* path, HIKIMAGE image, int, int, const char*, const char*, const char*)
{
    return Save(path, image, [](const QString& file, const IKImageData& data) { return SaveBmp(file, data); });
}

int IKJpegFileSave(const char* path, HIKIMAGE image, int, int quality, int, const char*, int, const char*,
                   const char*, const char*)
{
    return Save(path, image,
                [quality](const QString& file, const IKImageData& data) { return SaveJpeg(file, data, quality); });
}

}  // extern "C"
