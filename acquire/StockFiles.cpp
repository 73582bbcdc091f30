#include "acquire/StockFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <algorithm>

#include "platform/gdi/Bitmap.h"

namespace stock {

QString FolderNoCase(const QString& base, const QStringList& components)
{
    QString path = base;
    for (const QString& name : components) {
        QString found = name;
        if (!QFileInfo(path + name).isDir()) {
            const QStringList entries = QDir(path).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                                              QDir::Name);
            for (const QString& entry : entries)
                if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
        }
        path += found + u'/';
    }
    return path;
}

QStringList FilesWithExtension(const QString& folder, const QString& extension)
{
    QStringList names;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return names;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort))
        if (info.isFile() && info.suffix().compare(extension, Qt::CaseInsensitive) == 0)
            names << info.fileName();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    for (QString& name : names)
        name = dir.filePath(name);
    return names;
}

QString FileTitle(const QString& path) { return QFileInfo(path).completeBaseName(); }

QString WithLastThreeReplaced(const QString& path, const QString& extension)
{
    return path.left(std::max<qsizetype>(0, path.size() - 3)) + extension;
}

bool CopyFile(const QString& from, const QString& to, const char* mark)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    // The mark is written over the first two bytes of the copy; a shorter file grows to take it.
    if (mark) {
        if (target.write(mark, 2) != 2)
            return false;
        if (source.size() <= 2)
            return target.commit();
        if (!source.seek(2))
            return false;
    }
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            return false;
    }
    return target.commit();
}

QString FileFailureText(const QString& path)
{
    const QFileInfo info(path);
    const bool denied = info.exists() ? !info.isWritable() : !QFileInfo(info.absolutePath()).isWritable();
    if (denied)
        return QStringLiteral("Access to ") + path + QStringLiteral(" was denied.");
    return QStringLiteral("An unexpected error occurred while accessing ") + path + u'.';
}

std::unique_ptr<CBitmap> LoadMonoBitmapFile(const QString& path)
{
    QImageReader reader(path, "bmp");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > CBitmap::kMaxSide || size.height() > CBitmap::kMaxSide)
        return nullptr;
    const QImage picture = reader.read();
    if (picture.isNull())
        return nullptr;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    auto bitmap = std::make_unique<CBitmap>();
    if (grey.isNull() || !bitmap->CreateBitmap(grey.width(), grey.height(), 1, 1, nullptr))
        return nullptr;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* from = grey.constScanLine(y);
        BYTE* to = bitmap->Row(y);
        for (int x = 0; x < grey.width(); ++x)
            if (from[x] >= 128)
                to[x >> 3] |= BYTE(0x80 >> (x & 7));
    }
    return bitmap;
}

QString MakerFolder(const QStringList& components)
{
    return QDir::homePath() + QStringLiteral("/Quarnefold/Bin/") + components.join(u'/') + u'/';
}

}  // namespace stock
