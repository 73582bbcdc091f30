// Drawing the face into 1-bit rasters at printer resolution: the die, the dot-check strip, the
// plain face of the TIFF export and (output/LabelRaster.cpp) the index label. The renderers
// themselves are members of CGlyphoryDoc.
#pragma once

#include <QString>
#include <memory>

#include "platform/gdi/Gdi.h"

class CStamper;

// Left by the last die render, read by the die grading (output/Convert.h); the model code is
// DieModelCode of app/AppState.h.
extern int DieFaceWidthDots;   // the model's face in dots, in the die bitmap's orientation
extern int DieFaceHeightDots;
extern int DieBitmapWidth;     // the die bitmap before its margins
extern int DieBitmapHeight;

// The die's black rows above and below the face at 600 dpi and other resolutions.
int DieTopMarginRows(const QString& model);
int DieBottomMarginRows(const QString& model, double dotMm);

// Truncation toward zero of a value that may come from a damaged document: beyond the int range
// it is clamped, and NaN is 0.
int TruncToInt(double v);

// A white or black 1-bit bitmap in a memory context compatible with the screen, mapped so that
// one logical unit is 0.01 mm x scale on it, with the face centred.
class FaceCanvas {
public:
    FaceCanvas(int width, int height, bool black);
    ~FaceCanvas();
    FaceCanvas(const FaceCanvas&) = delete;
    FaceCanvas& operator=(const FaceCanvas&) = delete;

    bool IsValid() const { return m_bitmap != nullptr; }
    CDC& Dc() { return m_dc; }

    // MM_ANISOTROPIC with window extent windowExt over a viewport of 10000, the viewport origin
    // centring the face of dotMm mm per dot drawn at scale; afterwards Origin() and FaceDots().
    void MapFace(const CStamper& face, int windowExt, double dotMm, double scale);
    // Clips to the face rectangle from Origin(), widened by extra dots right and down, or to the
    // ellipse of those bounds.
    void ClipFace(int extra, bool elliptic);
    // The face drawn with RenderForOutput, RenderPass = pass and RenderLabel = label set, which are
    // cleared again afterwards.
    void DrawFace(CStamper& face, int pass, int label, bool dateArea);
    // Removes the clip, deselects the bitmap and hands it over; the context is deleted.
    std::unique_ptr<CBitmap> Finish();

    POINT Origin() const { return m_origin; }
    SIZE FaceDots() const { return m_faceDots; }

private:
    CDC m_dc;
    std::unique_ptr<CBitmap> m_bitmap;
    POINT m_origin;
    SIZE m_faceDots;
};

// Writes a 1-bit raster as a TIFF file; FALSE without a bitmap or when the file cannot be written.
BOOL SaveRaster(const QString& path, const std::unique_ptr<CBitmap>& bitmap, int dpi);

// N of the output mapping: (int)(10000 / (0.01 / dotMm) / scale).
int OutputWindowExtent(double dotMm, double scale);
