// File New: a face of the model chosen in the picker with its first text, or one of the two
// hidden presets.
#include <algorithm>

#include "model/FaceBitmaps.h"
#include "model/GlyphoryDoc.h"
#include "model/MainFrameLink.h"
#include "model/ModelPicker.h"
#include "platform/providers.h"

namespace {

// The new text item: not selected, sized by the shorter side of the face, centred, as wide as
// the face.
CItem* AddFirstText(CStamper& face, double sizePt)
{
    face.AddText(0, 0, TRUE);
    CItem* item = face.m_pCurrent;
    if (!item)
        return nullptr;
    item->m_bSelected = FALSE;
    if (CChar* marker = item->m_chars.GetHead()) {
        marker->m_dSize = double(int(sizePt));
        marker->m_dLeading = double(int(sizePt));
        marker->m_nAlign = 2;
    }
    item->m_rect.right = face.m_nWidth;
    return item;
}

}  // namespace

BOOL CGlyphoryDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    const bool shift = IsKeyDown(VK_SHIFT);
    if (shift && IsKeyDown(VK_CONTROL)) {
        InitDotCheckFace();
        return TRUE;
    }
    if (shift) {
        InitPresetFace();
        return TRUE;
    }

    ModelChoice choice;
    if (!ModelPicker().PickModel(choice))
        return FALSE;
    MainFrame().SelectDefaultFont();

    CStamper& face = *m_pStamper;
    face.m_strModel = choice.m_strModel;
    SetFaceSizeMm(face, choice.m_dWidth, choice.m_dHeight);
    // The shorter side in points.
    const double s = std::min(choice.m_dWidth, choice.m_dHeight) / 0.352777777;
    if (CItem* item = AddFirstText(face, s)) {
        item->m_rect.bottom = int(s * 0.352777777 * 100);
        // The date window's model: one text below the window and one above it, which is current.
        if (choice.m_strModel == u"M32") {
            item->m_rect.top = item->m_rect.bottom - 900;
            if (CItem* upper = AddFirstText(face, s))
                upper->m_rect.bottom = 900;
        }
    }
    SetTitle(choice.m_strModel);
    return TRUE;
}

void CGlyphoryDoc::InitPresetFace()
{
    CStamper& face = *m_pStamper;
    face.m_strModel = QStringLiteral("M77");
    SetFaceSizeMm(face, 100.0, 40.0);
    face.AddResourceBitmap(kBitmapPresetM77);
    SetTitle(QStringLiteral("M77"));
    m_bMaskOutsideFace = 1;
}

void CGlyphoryDoc::InitDotCheckFace()
{
    CStamper& face = *m_pStamper;
    face.m_strModel = QStringLiteral("DotCheck");
    face.m_nWidth = 5690;
    face.m_nHeight = 1905;
    face.m_dBorderWidth = 56.9;
    face.m_dBorderHeight = 19.05;
    face.m_nCanvasWidth = face.m_nWidth + 500;
    face.m_nCanvasHeight = face.m_nHeight + 500;
    face.AddDotCheckPattern();
    SetTitle(QStringLiteral("DotCheck"));
}
