// Faces, documents and rasters for the rasterisation, grading and print command tests.
#pragma once

#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/Settings.h"
#include "app/StampModel.h"
#include "imaging/Tiff.h"
#include "imaging/TiffFormat.h"
#include "model/GlyphoryDoc.h"
#include "tests/model/FaceFixtures.h"

// The edition and its model table for a scope; the standard edition again afterwards.
class EditionScope {
public:
    explicit EditionScope(int edition) { Use(edition); }
    ~EditionScope() { Use(kEditionStandard); }
    static void Use(int edition)
    {
        Edition = edition;
        FillStampModelTable(edition);
    }
};

// AppSettings.PrintQNum for a scope.
struct PrintQNumScope {
    explicit PrintQNumScope(int value) : saved(AppSettings.PrintQNum) { AppSettings.PrintQNum = value; }
    ~PrintQNumScope() { AppSettings.PrintQNum = saved; }
    int saved;
};

// A 1-bit bitmap from rows of '#' (black) and '.' (white).
inline std::unique_ptr<CBitmap> BitmapFromRows(const std::vector<std::string>& rows)
{
    auto b = std::make_unique<CBitmap>();
    const int width = rows.empty() ? 0 : int(rows[0].size());
    b->CreateBitmap(width, int(rows.size()), 1, 1, nullptr);
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < width; ++x)
            CTiff::SetMonoPixel(b->Bits(), width, int(rows.size()), b->Stride(), x, y, rows[y][x] == '#' ? 0 : 1);
    return b;
}

inline std::vector<std::string> RowsOf(const CBitmap& b)
{
    std::vector<std::string> rows;
    for (int y = 0; y < b.Height(); ++y) {
        std::string row;
        for (int x = 0; x < b.Width(); ++x)
            row += CTiff::GetMonoPixel(b.Bits(), b.Width(), b.Height(), b.Stride(), x, y) ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

inline bool IsBlack(const CBitmap& b, int x, int y)
{
    return !CTiff::GetMonoPixel(b.Bits(), b.Width(), b.Height(), b.Stride(), x, y);
}

// Black pixels within [x0, x1) x [y0, y1).
inline int CountBlack(const CBitmap& b, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, b.Height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, b.Width()); ++x)
            n += IsBlack(b, x, y) ? 1 : 0;
    return n;
}

// The bounding box of the black pixels within [x0, x1) x [y0, y1); empty when there are none.
inline RECT BlackBounds(const CBitmap& b, int x0, int y0, int x1, int y1)
{
    RECT r {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int y = std::max(y0, 0); y < std::min(y1, b.Height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, b.Width()); ++x)
            if (IsBlack(b, x, y)) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r.left == INT32_MAX ? RECT {} : r;
}

inline std::unique_ptr<CBitmap> LoadRaster(const QString& path)
{
    CTiff tiff;
    return tiff.LoadTiff(path);
}

// What render(path) writes at path, read back; null when it wrote nothing, as it must then say.
template <class Render>
std::unique_ptr<CBitmap> Rendered(const QString& path, Render render)
{
    QFile::remove(path);
    const BOOL written = render(path);
    EXPECT_EQ(written, QFile::exists(path));
    return written ? LoadRaster(path) : nullptr;
}

// An 8-bit file's grey bytes, width x height, top row first; empty when it cannot be read.
struct GreyFile {
    int width = 0;
    int height = 0;
    int dpi = 0;
    std::vector<BYTE> bytes;
    BYTE At(int x, int y) const { return bytes[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

inline GreyFile ReadGrey(const QString& path)
{
    GreyFile f;
    TiffHeader header;
    const QByteArray name = QFile::encodeName(path);
    if (!ReadTiffHeaderFile(name.constData(), kTiffMarkIntel, header) || header.m_nBitsPerSample != 8)
        return f;
    f.width = header.m_nWidth;
    f.height = header.m_nHeight;
    f.dpi = header.m_nXResolution;
    if (const TiffPixels pixels = ReadTiffPixels(name.constData(), header, std::size_t(f.width)))
        f.bytes.assign(pixels.get(), pixels.get() + std::size_t(f.width) * std::size_t(f.height));
    return f;
}

// A document whose face is model at width x height (0.01 mm), without items.
inline std::unique_ptr<CGlyphoryDoc> FaceDocument(const char* model, int width, int height)
{
    auto doc = std::make_unique<CGlyphoryDoc>();
    doc->m_pStamper->m_strModel = QString::fromLatin1(model);
    SetFaceSizeMm(*doc->m_pStamper, width / 100.0, height / 100.0);
    doc->SetTitle(QString::fromLatin1(model));
    return doc;
}

// A 1-bit image item at (x, y) at 600 dpi: one dot of it is one dot of a 600-dpi raster.
inline CItem* AddPicture(CStamper& face, const std::vector<std::string>& rows, int x = 0, int y = 0)
{
    std::unique_ptr<CBitmap> b = BitmapFromRows(rows);
    if (!face.AddBitmapItem(b.get(), 600, x, y))
        return nullptr;
    face.m_pCurrent->m_bSelected = FALSE;
    return face.m_pCurrent;
}

// A solid black picture of w x h dots.
inline std::vector<std::string> Block(int w, int h)
{
    return std::vector<std::string>(std::size_t(h), std::string(std::size_t(w), '#'));
}

// A grey image item of w x h pixels over rect, not yet on a face; its pixels (blue, green, red, 0)
// all 0 at m_pImageBits.
inline CItem* NewGreyImageItem(RECT rect, int w, int h)
{
    auto* item = new CItem;
    item->m_nKind = kItemImage;
    item->m_rect = rect;
    item->m_nImageWidth = w;
    item->m_nImageHeight = h;
    item->m_bGreyImage = 1;
    item->AllocImage(w * h * 4);
    return item;
}

// A grey image item over rect, every pixel of grey value grey.
inline CItem* AddGreyPicture(CStamper& face, RECT rect, int grey, int w = 4, int h = 4)
{
    CItem* item = NewGreyImageItem(rect, w, h);
    BYTE* bits = item->m_pImageBits;
    for (int i = 0; i < w * h; ++i)
        bits[i * 4] = bits[i * 4 + 1] = bits[i * 4 + 2] = BYTE(grey);
    face.m_items.AddTail(item);
    return item;
}
