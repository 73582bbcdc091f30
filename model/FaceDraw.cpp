// Drawing the face: border, grid and outline, items with their trackers, the M32 date window.
#include <algorithm>

#include "app/AppState.h"
#include "app/NumberFormat.h"
#include "model/DcState.h"
#include "model/ModelMath.h"
#include "model/Stamper.h"

namespace {

using modelmath::Centred;
using modelmath::ClampToInt;
using modelmath::EndOf;
using modelmath::TruncToInt;

constexpr int kGridReach = 1000000;  // 10 m

// The label of a grid line at pos (0.01 mm): whole millimetres, or whole inches and a quote.
QString GridLabel(int pos, bool inch)
{
    return inch ? FormatInteger(pos / 2540) + QLatin1Char('"') : FormatInteger(pos / 100);
}

}  // namespace

void CStamper::Draw(CDC* dc)
{
    // Output pass 1 draws only images and reversed shapes, which cut into what pass 0 drew.
    const bool pass1 = RenderForOutput && RenderPass;
    if (m_nBorder >= 1 && !pass1)
        DrawBorder(dc);
    for (CItem* item : m_items) {
        const bool shapeSkipped = pass1 && item->m_nMode == 0;
        switch (item->m_nKind) {
        case kItemText:
            if (!pass1)
                item->DrawText(dc);
            break;
        case kItemCurvedText:
            if (!pass1)
                item->DrawCurvedText(dc);
            break;
        case kItemLine:
            if (!shapeSkipped)
                item->DrawLine(dc);
            break;
        case kItemRectangle:
            if (!shapeSkipped)
                item->DrawRectangle(dc);
            break;
        case kItemEllipse:
            if (!shapeSkipped)
                item->DrawEllipse(dc);
            break;
        case kItemImage: item->DrawImage(dc); break;
        default: break;
        }
        if (item != m_pCurrent)
            item->DrawTracker(dc);
    }
    if (m_pCurrent)
        m_pCurrent->DrawTracker(dc);
}

void CStamper::DrawBorder(CDC* dc) const
{
    const LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), nullptr};
    CPen pen;
    pen.ExtCreatePen(PS_GEOMETRIC | PS_JOIN_MITER | PS_INSIDEFRAME, DWORD(TruncToInt(m_dBorderLine * 100)), &black, 0,
                     nullptr);
    DcState state(dc);
    state.Select(&pen);
    state.SelectStock(NULL_BRUSH);
    const int bw = TruncToInt(m_dBorderWidth * 100);
    const int bh = TruncToInt(m_dBorderHeight * 100);
    const int left = Centred(m_nWidth, bw);
    const int top = Centred(m_nHeight, bh);
    const int right = EndOf(left, bw);
    const int bottom = EndOf(top, bh);
    if (m_nBorder == 1) {
        if (IsRoundModel())
            dc->Ellipse(left, top, right, bottom);
        else
            dc->Rectangle(left, top, right, bottom);
    } else if (m_nBorder == 2) {
        dc->RoundRect(left, top, right, bottom, TruncToInt(m_dBorderRadiusX * 2 * 100),
                      TruncToInt(m_dBorderRadiusY * 2 * 100));
    }
}

void CStamper::DrawGrid(CDC* dc, BOOL bLines, BOOL bLabels) const
{
    const bool inch = Units == 2;
    const int fine = inch ? 254 : 100;
    const int coarse = inch ? 2540 : 1000;
    const int w = m_nWidth;
    const int h = m_nHeight;
    CPen finePen(PS_SOLID, 0, RGB(240, 240, 240));
    CPen coarsePen(PS_SOLID, 0, RGB(220, 220, 220));
    CPen outlinePen(PS_SOLID, 0, RGB(128, 128, 128));
    CFont font;
    font.CreatePointFont(90, QStringLiteral("Arial"), dc);
    DcState state(dc);

    // Lines and labels reach no further than kGridReach, so that a damaged document's face of
    // kilometres still paints in a moment.
    const int gridW = std::min(w, kGridReach);
    const int gridH = std::min(h, kGridReach);
    if (bLines) {
        for (auto [pen, step] : {std::pair{&finePen, fine}, std::pair{&coarsePen, coarse}}) {
            state.Select(pen);
            for (int x = step; x < gridW; x += step) {
                dc->MoveTo(x, 0);
                dc->LineTo(x, h);
            }
            for (int y = step; y < gridH; y += step) {
                dc->MoveTo(0, y);
                dc->LineTo(w, y);
            }
        }
    }
    if (bLines && bLabels) {
        state.Select(&font);
        dc->SetTextColor(RGB(160, 160, 160));
        dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
        for (int x = coarse; x < gridW; x += coarse)
            dc->TextOut(x, -10, GridLabel(x, inch));
        dc->SetTextAlign(TA_BOTTOM | TA_RIGHT);
        for (int y = coarse; y < gridH; y += coarse) {
            const QString label = GridLabel(y, inch);
            SIZE size;
            dc->GetTextExtentPoint32(label, &size);
            dc->TextOut(-15, ClampToInt((long long)y + size.cy / 2), label);
        }
        const QString width = inch ? FormatDecimal(w / 2540.0, 2) + QLatin1Char('"') : FormatInteger(w / 100);
        const QString height = inch ? FormatDecimal(h / 2540.0, 2) + QLatin1Char('"') : FormatInteger(h / 100);
        dc->TextOut(-15, -10, QStringLiteral("0"));
        dc->SetTextAlign(TA_BOTTOM | TA_LEFT);
        dc->TextOut(w, -10, width);
        dc->SetTextAlign(TA_TOP | TA_RIGHT);
        dc->TextOut(-15, h, height);
    }

    state.Select(&outlinePen);
    dc->MoveTo(0, 0);
    dc->LineTo(w, 0);
    dc->LineTo(w, h);
    dc->LineTo(0, h);
    dc->LineTo(0, 0);
    state.SelectStock(NULL_BRUSH);
    if (IsRoundModel()) {
        dc->Ellipse(0, 0, w, h);
    } else if (m_strModel == QStringLiteral("MW91")) {
        const int s = w < h ? w : h;
        const int p = PixelsToLogical(dc, 1).cx;
        dc->RoundRect(0, 0, EndOf(w, p), EndOf(h, p), s, s);
    }
}

void CStamper::DrawDateArea(CDC* dc) const
{
    if (m_strModel != QStringLiteral("M32"))
        return;
    const SIZE px = PixelsToLogical(dc, 1);
    const int left = Centred(m_nWidth, 3000);
    const int top = Centred(m_nHeight, 1600);
    const RECT window{left, top, EndOf(left, 3000 + 2LL * px.cx), EndOf(top, 1600 + 2LL * px.cy)};
    const COLORREF fill = RenderForProof ? RGB(195, 195, 195) : RenderForOutput ? RGB(255, 255, 255) : RGB(68, 138, 202);
    CBrush brush(fill);
    CFont font;
    font.CreateFont(-450, 0, 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, QStringLiteral("Arial"));
    DcState state(dc);
    state.SelectStock(NULL_PEN);
    state.Select(&brush);
    dc->Rectangle(&window);
    if (RenderForOutput && !RenderLabel && !RenderForProof) {
        state.SelectStock(BLACK_BRUSH);
        const int boxLeft = Centred(m_nWidth, 2300);
        const int boxTop = Centred(m_nHeight, 900);
        dc->Rectangle(boxLeft, boxTop, EndOf(boxLeft, 2300), EndOf(boxTop, 900));
    }
    if (!RenderForOutput) {
        state.Select(&font);
        dc->SetTextColor(RGB(255, 255, 255));
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
        const QString text = QStringLiteral("DATE");
        SIZE size;
        dc->GetTextExtentPoint32(text, &size);
        dc->TextOut(ClampToInt(((long long)window.left + window.right) / 2),
                    ClampToInt(((long long)window.top + window.bottom) / 2 + size.cy / 2), text);
    }
}
