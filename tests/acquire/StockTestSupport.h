// What the stock browsers' tests share: files written into folders made on the way, stock images
// and BMP titles made from plain pictures, a home folder of the test's own, the black box that a
// picture leaves in a list cell, and a runner that plays the operator in a dialog.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>

#include <gtest/gtest.h>

#include "platform/Dialog.h"
#include "imaging/Tiff.h"

// Writes bytes to path, making its folder first.
inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 1-bit picture, black where black is set, else white.
inline std::unique_ptr<CBitmap> SolidPicture(int width, int height, bool black)
{
    auto picture = std::make_unique<CBitmap>();
    EXPECT_TRUE(picture->CreateBitmap(width, height, 1, 1, nullptr));
    if (!black)
        CTiff::FillRectMono(*picture, 0, 0, width, height, FALSE);
    return picture;
}

// A 1-bit TIFF file of CTiff's layout, as the maker prepares stock images.
inline void WriteTiff(const QString& path, const CBitmap& picture)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    CTiff tiff;
    ASSERT_TRUE(tiff.SaveMonoTiff(path, picture, 600));
}

// A stock image: that TIFF file with the mark 0xFF 0xFF in place of "II".
inline void WriteStockImage(const QString& path, const CBitmap& picture)
{
    WriteTiff(path + QStringLiteral(".tif"), picture);
    QByteArray bytes = ReadBytes(path + QStringLiteral(".tif"));
    QFile::remove(path + QStringLiteral(".tif"));
    bytes[0] = char(0xFF);
    bytes[1] = char(0xFF);
    WriteBytes(path, bytes);
}

// The home folder points at a temporary folder for the fixture's life.
class ScopedHome {
public:
    ScopedHome() : m_old(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(m_dir.path())); }
    ~ScopedHome() { qputenv("HOME", m_old); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// The bounding box of the dark pixels of image inside area, leaving out two pixels along its edges
// (grid lines and the focus rectangle), in image coordinates; empty when there is none.
inline QRect DarkBox(const QImage& image, const QRect& area)
{
    QRect box;
    for (int y = area.top() + 2; y < area.top() + area.height() - 2; ++y)
        for (int x = area.left() + 2; x < area.left() + area.width() - 2; ++x)
            if (qGray(image.pixel(x, y)) < 64)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The texts of column in every row of a list.
inline QStringList ColumnTexts(const QTreeWidget& list, int column)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(column);
    return texts;
}

// The picture that a list's viewport shows of its first row's cell in column.
inline QRect CellOfFirstRow(const QTreeWidget& list, int column)
{
    const QRect row = list.visualItemRect(list.topLevelItem(0));
    return QRect(list.columnViewportPosition(column), row.top(), list.columnWidth(column), row.height());
}

