// CTiff: the program's reader and writer of its TIFF work files, the monochrome bitmap operations
// and the halftones. An object lives for one operation; its header fields (TiffHeader) hold the
// values of the last header read.
//
// Bitmaps: 1-bit bitmaps have bit 1 white, the most significant bit leftmost and rows padded to 16
// bits; display-depth bitmaps are 32 bits per pixel, bytes B, G, R, 0. Operations that take a
// std::unique_ptr consume the bitmap they are given and return a new one (null when the result
// cannot be made, e.g. an empty or too large size); those that take a reference keep it.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "imaging/TiffFormat.h"
#include "platform/gdi/Bitmap.h"

class CTiff : public TiffHeader {
public:
    using BitmapPtr = std::unique_ptr<CBitmap>;

    CTiff() = default;
    virtual ~CTiff() = default;

    static constexpr int kDisplayBitsPerPixel = 32;

    // --- TIFF files -------------------------------------------------------------------------------
    static int TiffTypeSize(int fieldType) { return ::TiffTypeSize(fieldType); }

    // Reads the header of an ordinary file ("II") or of a stock image (0xFF 0xFF) into the fields.
    BOOL ReadTiffHeader(const QString& path);
    BOOL ReadStockImageHeader(const QString& path);
    int GetXResolution() const { return m_nXResolution; }

    // A 1-bit bitmap of any accepted file: 1 bit per sample as is, deeper files by threshold.
    BitmapPtr LoadTiff(const QString& path);
    // These two read the pixels of a file whose header was just read.
    BitmapPtr LoadMonoTiff(const QString& path);
    BitmapPtr LoadGreyTiffAsMono(const QString& path);
    // A display-depth bitmap showing the file's bytes as grey.
    BitmapPtr LoadGreyTiff(const QString& path);
    BitmapPtr LoadStockImage(const QString& path);

    // The writers keep the bitmap. FALSE when the file cannot be written (an older file at the
    // path then stays as it was) or the bitmap is empty; SaveMonoTiff takes 1-bit bitmaps only.
    BOOL SaveMonoTiff(const QString& path, const CBitmap& bitmap, int dpi);
    BOOL SaveGreyTiff(const QString& path, const CBitmap& bitmap, int dpi);

    // path1 := the bitwise AND (XOR) of two 8-bit files, at 600 dpi. FALSE, with nothing written,
    // when either file cannot be loaded or the result cannot be written.
    BOOL MergeTiffAnd(const QString& path1, const QString& path2);
    BOOL MergeTiffXor(const QString& path1, const QString& path2);

    // --- Monochrome bitmap operations ---------------------------------------------------------------
    static BitmapPtr AddMargins(BitmapPtr bitmap, int left, int right, int top, int bottom, BOOL white);
    static BitmapPtr AddTopBottomMargins(BitmapPtr bitmap, int top, int bottom, BOOL white);
    static BitmapPtr TrimToContent(BitmapPtr bitmap);
    static BitmapPtr TrimRight(BitmapPtr bitmap, int minimumColumn);
    // The rectangle [x0, x1) x [y0, y1); the first form deletes the source, the second keeps it.
    static BitmapPtr CropMono(BitmapPtr bitmap, int x0, int y0, int x1, int y1);
    static BitmapPtr CropMono(const CBitmap& bitmap, int x0, int y0, int x1, int y1);
    static void RemoveSpecks(CBitmap& bitmap, int x0, int y0, int x1, int y1);
    static void FillRectMono(CBitmap& bitmap, int x0, int y0, int x1, int y1, BOOL black);
    static BitmapPtr DilateHorizontal(BitmapPtr bitmap);
    static BitmapPtr DilateDown(BitmapPtr bitmap);
    static BitmapPtr RotateLeft(BitmapPtr bitmap);
    static BitmapPtr RotateRight(BitmapPtr bitmap);
    static BitmapPtr ToMonoBitmap(const CBitmap& bitmap);
    static BitmapPtr StretchToDisplay(BitmapPtr bitmap, int width, int height);
    // Only the part of the stretch to width x height inside part (which lies within it): the
    // pixels the whole stretch has there.
    static BitmapPtr StretchToDisplay(BitmapPtr bitmap, int width, int height, const RECT& part);

    static int GetMonoPixel(const BYTE* bits, int width, int height, int stride, int x, int y);
    static void SetMonoPixel(BYTE* bits, int width, int height, int stride, int x, int y, int white);

    // The bit transpositions of the rotations: out[i] packs, from the most significant bit down,
    // whether in[0] .. in[7] have bit mask 0x01 << i set (Transpose8x8) or 0x80 >> i
    // (Transpose8x8Reverse).
    static void Transpose8x8(const BYTE in[8], BYTE out[8]);
    static void Transpose8x8Reverse(const BYTE in[8], BYTE out[8]);
    static constexpr int PackNibble(int a, int b, int c, int d) { return 8 * a + 4 * b + 2 * c + d; }

    // --- Halftones ----------------------------------------------------------------------------------
    // The screens' cells and bands repeat within every kScreenPeriod pixels: a part of a bitmap
    // from a multiple of it across and down is screened as it is within the whole.
    static constexpr int kScreenPeriod = 40;
    // Output rasters; hands over to HalftoneProof while RenderForProof is set.
    static BitmapPtr Halftone(BitmapPtr bitmap);
    static BitmapPtr HalftoneProof(BitmapPtr bitmap);
    static BitmapPtr HalftoneLabel(BitmapPtr bitmap);
    static BitmapPtr HalftonePreview(const CBitmap& bitmap);
    // Grey 0..255 of a pixel of 32-, 24- or 16-bit rows (and of 1-bit rows: 0 or 255).
    static int PixelGrey(const BYTE* bits, int bitsPerPixel, int stride, int x, int y);

private:
    // Reads the header and the grey bytes (width x height, top row first) of a file; null when it
    // cannot be read.
    TiffPixels ReadGreyPlane(const QString& path);
    template <class Op>
    BOOL MergeGrey(const QString& path1, const QString& path2, Op op);
};
