#include "output/FaceRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/AppState.h"
#include "app/StampModel.h"
#include "imaging/MonoBits.h"
#include "imaging/Tiff.h"
#include "model/DcState.h"
#include "model/GlyphoryDoc.h"
#include "model/ModelMath.h"
#include "output/DotPlus.h"

int DieFaceWidthDots = 0;
int DieFaceHeightDots = 0;
int DieBitmapWidth = 0;
int DieBitmapHeight = 0;

namespace {

constexpr double kDotMm600 = 0.042333333333333334;  // one 600-dpi dot in mm
constexpr int kDotCheckWidth = 1344;
constexpr int kDotCheckHeight = 450;
constexpr int kDotCheckTopRows = 118;

// Sets the render flags for one drawing and clears them again.
class RenderFlags {
public:
    RenderFlags(int pass, int label)
    {
        RenderForOutput = 1;
        RenderPass = pass;
        RenderLabel = label;
    }
    ~RenderFlags() { RenderForOutput = RenderPass = RenderLabel = 0; }
    RenderFlags(const RenderFlags&) = delete;
    RenderFlags& operator=(const RenderFlags&) = delete;
};

// The die raster's size and face size in dots for the face's orientation: a face wider than
// high takes the row as it is, any other (square too) turned.
struct DieSize {
    int width, height;          // bitmap
    int faceWidth, faceHeight;  // the model's face
};

// The face's row of the model table and its die size; null for a model in no row or no resolution.
const CStampModel* FindDieSize(const CStamper& face, int dpi, DieSize* size)
{
    const CStampModel* row = FindStampModel(face.m_strModel);
    if (!row || dpi <= 0)
        return nullptr;
    const double dotMm = 25.4 / dpi;
    if (face.m_nWidth > face.m_nHeight)
        *size = {row->m_nWidthDots, row->m_nHeightDots, TruncToInt(row->m_dWidthMm / dotMm),
                 TruncToInt(row->m_dHeightMm / dotMm)};
    else
        *size = {row->m_nHeightDots, row->m_nWidthDots, TruncToInt(row->m_dHeightMm / dotMm),
                 TruncToInt(row->m_dWidthMm / dotMm)};
    return row;
}

// The five round models whose die is always turned once.
bool AlwaysTurned(const QString& model)
{
    for (const char16_t* code : {u"MV61", u"MV66", u"MV70", u"MV80", u"MW82"})
        if (model == QStringView(code))
            return true;
    return false;
}

}  // namespace

BOOL SaveRaster(const QString& path, const std::unique_ptr<CBitmap>& bitmap, int dpi)
{
    CTiff tiff;
    return bitmap && tiff.SaveMonoTiff(path, *bitmap, dpi);
}

int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

int OutputWindowExtent(double dotMm, double scale)
{
    return TruncToInt(10000 / (0.01 / dotMm) / scale);
}

int DieTopMarginRows(const QString& model)
{
    if (model == u"MV80")
        return 880;
    if (model == u"MV70")
        return 1702;
    if (model == u"MV66")
        return 781;
    if (model == u"MW82")
        return 920;
    return 0;
}

int DieBottomMarginRows(const QString& model, double dotMm)
{
    if (model == u"M77" || model == u"K77" || model == u"V77")
        return 0;
    double mm = 6;
    if (model == u"M60" || model == u"MW91")
        mm = 10;
    else if (model == u"M54")
        mm = 8;
    else if (model == u"MV70")
        mm = 5;
    return TruncToInt(mm / dotMm);
}

// --- the canvas -------------------------------------------------------------------------------

FaceCanvas::FaceCanvas(int width, int height, bool black)
{
    auto bitmap = std::make_unique<CBitmap>();
    if (!m_dc.CreateCompatibleDC(nullptr) || !bitmap->CreateBitmap(width, height, 1, 1, nullptr))
        return;
    if (!black)
        FillMonoBits(*bitmap, 0, 0, width, height, true);
    if (!m_dc.SelectObject(bitmap.get()))
        return;
    m_bitmap = std::move(bitmap);
}

FaceCanvas::~FaceCanvas()
{
    Finish();
}

void FaceCanvas::MapFace(const CStamper& face, int windowExt, double dotMm, double scale)
{
    m_dc.SetMapMode(MM_ANISOTROPIC);
    m_dc.SetViewportExt(10000, 10000);
    m_dc.SetWindowExt(windowExt, windowExt);
    const int width = m_bitmap ? m_bitmap->Width() : 0;
    const int height = m_bitmap ? m_bitmap->Height() : 0;
    // In 64 bits: a damaged document's face size may lie anywhere in the int range.
    m_origin = POINT {modelmath::Centred(width, TruncToInt(face.m_nWidth / 100.0 / dotMm * scale)),
                      modelmath::Centred(height, TruncToInt(face.m_nHeight / 100.0 / dotMm * scale))};
    m_dc.SetViewportOrg(m_origin);
    m_faceDots = SIZE {face.m_nWidth, face.m_nHeight};
    m_dc.LPtoDP(&m_faceDots);
}

void FaceCanvas::ClipFace(int extra, bool elliptic)
{
    const long long right = (long long)m_origin.x + m_faceDots.cx + extra;
    const long long bottom = (long long)m_origin.y + m_faceDots.cy + extra;
    const RECT box = gdi::SaneRegionBox();
    auto clamp = [](long long v, long lo, long hi) { return int(std::clamp<long long>(v, lo, hi)); };
    CRgn region;
    if (elliptic) {
        region.CreateEllipticRgn(m_origin.x, m_origin.y, clamp(right, box.left, box.right),
                                 clamp(bottom, box.top, box.bottom));
    } else {
        // Nothing is drawn outside the bitmap: the rectangle is held to it.
        const int w = m_bitmap ? m_bitmap->Width() : 0, h = m_bitmap ? m_bitmap->Height() : 0;
        region.CreateRectRgn(clamp(m_origin.x, 0, w), clamp(m_origin.y, 0, h), clamp(right, 0, w), clamp(bottom, 0, h));
    }
    m_dc.SelectClipRgn(&region, RGN_COPY);
}

void FaceCanvas::DrawFace(CStamper& face, int pass, int label, bool dateArea)
{
    RenderFlags flags(pass, label);
    face.Draw(&m_dc);
    if (dateArea)
        face.DrawDateArea(&m_dc);
}

std::unique_ptr<CBitmap> FaceCanvas::Finish()
{
    if (m_dc.IsCreated()) {
        m_dc.SelectClipRgn(nullptr);
        m_dc.DeleteDC();
    }
    return std::move(m_bitmap);
}

// --- the renderers ----------------------------------------------------------------------------

BOOL CGlyphoryDoc::RenderDieTiff(const QString& path, int dpi, int pass)
{
    CStamper& face = *m_pStamper;
    DieSize size;
    const CStampModel* row = FindDieSize(face, dpi, &size);
    if (!row)
        return FALSE;
    const double d = 25.4 / dpi;
    DieFaceWidthDots = size.faceWidth;
    DieFaceHeightDots = size.faceHeight;
    DieBitmapWidth = size.width;
    DieBitmapHeight = size.height;
    if (size.width <= 0 || size.height <= 0)
        return FALSE;

    const bool round = face.IsRoundModel();
    FaceCanvas canvas(size.width, size.height, round || m_bMaskOutsideFace);
    if (!canvas.IsValid())
        return FALSE;
    if (round) {
        DcState state(&canvas.Dc());
        state.SelectStock(WHITE_BRUSH);
        state.SelectStock(BLACK_PEN);
        canvas.Dc().Ellipse(0, 0, size.width, size.height);
    }
    canvas.MapFace(face, OutputWindowExtent(d, 1.0), d, 1.0);
    canvas.ClipFace(2, round);
    if (m_bMaskOutsideFace)
        canvas.Dc().FillSolidRect(0, 0, face.m_nWidth, face.m_nHeight, RGB(255, 255, 255));
    canvas.DrawFace(face, pass, 0, true);
    std::unique_ptr<CBitmap> bitmap = canvas.Finish();

    const int orientation = row->m_nDieOrientation;
    if ((orientation == 1 && size.width < size.height) || (orientation == 2 && size.width > size.height) ||
        AlwaysTurned(face.m_strModel)) {
        bitmap = CTiff::RotateRight(std::move(bitmap));
        std::swap(DieFaceWidthDots, DieFaceHeightDots);
        std::swap(DieBitmapWidth, DieBitmapHeight);
    }
    if (pass == 0 && bitmap) {
        bitmap = CTiff::DilateDown(std::move(bitmap));
        if (bitmap) {
            CDotPlus thickening;
            thickening.Process(bitmap.get());
        }
    }
    DieModelCode = face.m_strModel;
    if (const int top = DieTopMarginRows(face.m_strModel); top > 0 && bitmap)
        bitmap = CTiff::AddMargins(std::move(bitmap), 0, 0, top, 0, FALSE);
    if (const int bottom = DieBottomMarginRows(face.m_strModel, d); bottom > 0 && bitmap)
        bitmap = CTiff::AddTopBottomMargins(std::move(bitmap), 0, bottom, FALSE);
    return SaveRaster(path, bitmap, dpi);
}

BOOL CGlyphoryDoc::RenderDotCheckTiff(const QString& path)
{
    CStamper& face = *m_pStamper;
    FaceCanvas canvas(kDotCheckWidth, kDotCheckHeight, false);
    if (!canvas.IsValid())
        return FALSE;
    canvas.MapFace(face, 42333, kDotMm600, 1.0);
    canvas.ClipFace(0, false);
    canvas.DrawFace(face, 1, 0, false);
    canvas.DrawFace(face, 0, 0, false);
    std::unique_ptr<CBitmap> bitmap = CTiff::AddTopBottomMargins(canvas.Finish(), kDotCheckTopRows, 0, TRUE);
    return SaveRaster(path, bitmap, 600);
}

BOOL CGlyphoryDoc::RenderFaceTiff(const QString& path, int dpi)
{
    CStamper& face = *m_pStamper;
    DieSize size;
    if (!FindDieSize(face, dpi, &size) || size.width <= 0 || size.height <= 0)
        return FALSE;
    const double d = 25.4 / dpi;
    FaceCanvas canvas(size.width, size.height, false);
    if (!canvas.IsValid())
        return FALSE;
    canvas.MapFace(face, OutputWindowExtent(d, 1.0), d, 1.0);
    canvas.ClipFace(0, false);
    canvas.DrawFace(face, 1, 0, false);
    canvas.DrawFace(face, 0, 0, true);
    return SaveRaster(path, canvas.Finish(), dpi);
}
