// The files of the stock browsers: folders and names matched without case as Windows matches
// them, copies that carry a two-byte mark, and BMP pictures read as black and white.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class CBitmap;

namespace stock {

// The stock image mark and the TIFF byte-order mark that it stands in for.
inline constexpr char kStockMark[2] = {char(0xFF), char(0xFF)};
inline constexpr char kTiffMark[2] = {'I', 'I'};

// base (ending in '/') followed by each component, each one the folder of that name or else the
// first whose name differs only in case; ends in '/'. Components that exist in neither spelling
// are kept as given, so the path names no folder.
QString FolderNoCase(const QString& base, const QStringList& components);

// The regular files of folder (hidden ones too) whose extension is extension in any case, as full
// paths sorted by name without regard to case.
QStringList FilesWithExtension(const QString& folder, const QString& extension);

// The file's title: its name without folder and without its last extension.
QString FileTitle(const QString& path);

// path with its last three characters replaced by extension (three characters).
QString WithLastThreeReplaced(const QString& path, const QString& extension);

// Copies from to to, replacing to only when the copy is complete; with a mark, its first two
// bytes are replaced by the mark. false when from cannot be read or to cannot be written.
bool CopyFile(const QString& from, const QString& to, const char* mark = nullptr);

// The text the operator is shown when a file operation on path failed.
QString FileFailureText(const QString& path);

// A BMP file (whatever its extension) as a 1-bit bitmap: pixels of a grey value of 128 or more
// white, the others black. Null when the file does not decode.
std::unique_ptr<CBitmap> LoadMonoBitmapFile(const QString& path);

// The maker's preparation folder below the home folder, in place of C:\Quarnefold\Bin\: ends in '/'.
QString MakerFolder(const QStringList& components);

}  // namespace stock
