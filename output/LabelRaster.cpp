#include "output/LabelRaster.h"

#include "app/AppState.h"
#include "app/Settings.h"
#include "imaging/Tiff.h"
#include "model/DcState.h"
#include "model/GlyphoryDoc.h"
#include "output/FaceRaster.h"

namespace {

using Turn = LabelKind::Turn;

constexpr LabelKind kKinds[] = {
    {u"A_Label", 55.5, 28.9, 28.9, 55.5, Turn::WhenNotLandscape, 55.5, 6, false, false},
    {u"B_Label", 27.5, 28.9, 28.9, 27.5, Turn::WhenNotLandscape, 27.5, 13.5, false, true},
    {u"C_Label", 55.5, 28.7, 28.7, 55.5, Turn::WhenNotLandscape, 48.5, 17.5, false, false},
    {u"D_Label", 55.5, 28.7, 28.7, 55.5, Turn::WhenNotLandscape, 55.5, 21.5, false, false},
    {u"E_Label", 22.5, 28.5, 22.5, 28.5, Turn::Never, 22.5, 0, true, true},
    {u"F_Label", 29.5, 28.9, 29.5, 28.9, Turn::Never, 29.5, 0, true, true},
    {u"G_Label", 71.5, 29.5, 29.5, 71.5, Turn::WhenLandscape, 71.5, 29.5, false, false},
};

struct KindRow {
    const char16_t* model;
    int kind;  // index into kKinds
};
constexpr KindRow kKindRows[] = {
    {u"M55", 0},
    {u"M54", 1},
    {u"M60", 2}, {u"M61", 2}, {u"M63", 2}, {u"K60", 2}, {u"K61", 2}, {u"V60", 2}, {u"V61", 2},
    {u"M64", 3}, {u"M76", 3}, {u"M68", 3}, {u"M62", 3}, {u"M66", 3}, {u"M74", 3},
    {u"K64", 3}, {u"K68", 3}, {u"K74", 3}, {u"V64", 3}, {u"V68", 3}, {u"V74", 3},
    {u"M82", 4}, {u"M84", 4}, {u"M88", 4},
    {u"M03", 5}, {u"M13", 5}, {u"M32", 5},
    {u"M77", 6}, {u"K77", 6}, {u"V77", 6},
};

struct ScaleRow {
    const char16_t* model;
    double plain;     // PrintQNum 0
    double withCode;  // PrintQNum 1
};
constexpr ScaleRow kScales[] = {
    {u"M60", 1, 1}, {u"V60", 1, 1},
    {u"M61", 0.96, 0.86}, {u"V61", 0.96, 0.86},
    {u"M63", 0.94, 0.84},
    {u"M64", 0.88, 0.8}, {u"V64", 0.88, 0.8},
    {u"M68", 0.77, 0.7}, {u"V68", 0.77, 0.7},
    {u"M74", 0.68, 0.62}, {u"V74", 0.68, 0.62},
    {u"M77", 0.68, 0.64}, {u"V77", 0.68, 0.64},
    {u"M55", 0.89, 0.8},
    {u"M76", 0.64, 0.58},
    {u"M62", 0.81, 0.81},
    {u"M66", 0.54, 0.54},
    {u"M54", 1, 0.82},
    {u"M82", 1, 1},
    {u"M84", 1, 0.77},
    {u"M03", 0.72, 0.59},
    {u"M88", 0.85, 0.64},
    {u"M13", 0.61, 0.5},
    {u"M32", 0.41, 0.37},
};

constexpr double kCodeCellHeight = 244.99999999999997;  // 2.45 mm, in 0.01 mm at scale 1

// " " and the model code, in black Arial 2.45 mm high, at its place on the label.
void DrawModelCode(CDC& dc, const CStamper& face, const LabelKind& kind, bool landscape, double w, double h,
                   double f)
{
    dc.SetViewportOrg(0, 0);
    CFont font;
    font.CreateFont(-TruncToInt(kCodeCellHeight / f), 0, landscape ? 900 : 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                    PROOF_QUALITY, 0, QStringLiteral("Arial"));
    DcState state(&dc);
    state.Select(&font);
    dc.SetTextAlign(TA_BOTTOM | (kind.centred ? TA_CENTER : TA_RIGHT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    const LabelPoint at = LabelCodePosition(kind, landscape, w, h);
    int x = TruncToInt(at.x * 100 / f);
    if (face.m_strModel == u"M32")
        x += TruncToInt(-120 / f);
    dc.TextOut(x, TruncToInt(at.y * 100 / f), u' ' + face.m_strModel);
}

// The 1 mm marks at mid-height on both edges of an M32 label, 3 dots thick.
void DrawEdgeMarks(CDC& dc, double w, double h, double f)
{
    dc.SetViewportOrg(0, 0);
    CPen pen(PS_SOLID, PixelsToLogical(&dc, 3).cx, RGB(0, 0, 0));
    DcState state(&dc);
    state.Select(&pen);
    const int y = TruncToInt(h * 0.5 * 100 / f), t = TruncToInt(100 / f), r = TruncToInt(w * 100 / f);
    dc.MoveTo(0, y);
    dc.LineTo(t, y);
    dc.MoveTo(r, y);
    dc.LineTo(r - t, y);
}

}  // namespace

const LabelKind* FindLabelKind(const QString& model)
{
    for (const KindRow& row : kKindRows)
        if (model == QStringView(row.model))
            return &kKinds[row.kind];
    return nullptr;
}

double LabelFaceScale(const QString& model, int printQNum)
{
    for (const ScaleRow& row : kScales)
        if (model == QStringView(row.model))
            return printQNum ? row.withCode : row.plain;
    return 1;
}

LabelPoint LabelCodePosition(const LabelKind& kind, bool landscape, double w, double h)
{
    const double along = kind.placeLong, across = kind.placeShort;
    if (kind.centred)
        return {(w - along) * 0.5 + along - 0.3, h * 0.5};
    if (landscape)
        return {(w - along) * 0.5 + along - 0.3, (h - across) * 0.5 + 0.8};
    return {(w - across) * 0.5 + across - 0.8, (h - along) * 0.5 + along - 0.3};
}

BOOL CGlyphoryDoc::RenderLabelTiff(const QString& path, int dpi, int pass)
{
    CStamper& face = *m_pStamper;
    const LabelKind* kind = FindLabelKind(face.m_strModel);
    if (!kind || dpi <= 0)
        return FALSE;
    const double d = 25.4 / dpi;
    const bool landscape = face.m_nWidth >= face.m_nHeight;
    const double w = landscape ? kind->landscapeWidth : kind->otherWidth;
    const double h = landscape ? kind->landscapeHeight : kind->otherHeight;
    const bool turn = kind->turn == Turn::WhenLandscape ? landscape
                                                        : kind->turn == Turn::WhenNotLandscape && !landscape;

    FaceCanvas canvas(TruncToInt(w / d), TruncToInt(h / d), false);
    if (!canvas.IsValid())
        return FALSE;
    const double f = LabelFaceScale(face.m_strModel, AppSettings.PrintQNum);
    canvas.MapFace(face, OutputWindowExtent(d, f), d, f);
    canvas.ClipFace(2, face.IsRoundModel());
    canvas.DrawFace(face, pass, 1, true);
    canvas.Dc().SelectClipRgn(nullptr);
    if (AppSettings.PrintQNum && pass == 0)
        DrawModelCode(canvas.Dc(), face, *kind, landscape, w, h, f);
    if (face.m_strModel == u"M32" && pass == 0)
        DrawEdgeMarks(canvas.Dc(), w, h, f);
    std::unique_ptr<CBitmap> bitmap = canvas.Finish();

    if (turn && bitmap)
        bitmap = CTiff::RotateRight(std::move(bitmap));
    if (kind->leftMargin && bitmap)
        bitmap = CTiff::AddMargins(std::move(bitmap), TruncToInt(1.5 / d), 0, 0, 0, TRUE);
    if (pass == 0 && bitmap)
        bitmap = CTiff::DilateHorizontal(std::move(bitmap));
    return SaveRaster(path, bitmap, dpi);
}
