// The face's property appliers: text attributes, line thickness, alignment, writing modes, and the
// position and size of the selected items.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "model/Stamper.h"

namespace {

// Calls f on every item that the text attributes apply to.
template <class F>
void ForEditTargets(const OwnedList<CItem>& items, F f)
{
    for (CItem* item : items)
        if (item->HasEditTarget())
            f(*item);
}

int Saturated(std::int64_t v) { return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// Millimetres as whole 0.01 mm, truncated. A value that is no finite number gives false; one
// beyond the coordinates' range is held at its end.
bool Hundredths(double mm, std::int64_t& n)
{
    if (!std::isfinite(mm))
        return false;
    n = std::int64_t(std::clamp(mm * 100, double(INT_MIN), double(INT_MAX)));
    return true;
}

// Sets a selected item's edge pair from the other edge and the extent before the change: lo and
// hi are left/right or top/bottom; place gives the new lo from n and the extent.
template <class Place>
void PlaceSelected(const OwnedList<CItem>& items, double mm, LONG RECT::*lo, LONG RECT::*hi, Place place)
{
    std::int64_t n;
    if (!Hundredths(mm, n))
        return;
    for (CItem* item : items) {
        if (!item->m_bSelected)
            continue;
        RECT& r = item->m_rect;
        const std::int64_t extent = std::int64_t(r.*hi) - r.*lo;
        const std::int64_t start = place(n, extent);
        r.*lo = Saturated(start);
        r.*hi = Saturated(start + extent);
    }
}

// Moves the far edge hi of every selected item to lo + n.
void SizeSelected(const OwnedList<CItem>& items, double mm, LONG RECT::*lo, LONG RECT::*hi)
{
    std::int64_t n;
    if (!Hundredths(mm, n))
        return;
    for (CItem* item : items)
        if (item->m_bSelected)
            item->m_rect.*hi = Saturated(item->m_rect.*lo + n);
}

std::int64_t AtStart(std::int64_t n, std::int64_t) { return n; }
std::int64_t AtEnd(std::int64_t n, std::int64_t extent) { return n - extent; }
std::int64_t AtCentre(std::int64_t n, std::int64_t extent) { return n - extent / 2; }

}  // namespace

void CStamper::SetCharGap(double value, double delta)
{
    ForEditTargets(m_items, [=](CItem& item) { item.SetCharGap(value, delta); });
}

void CStamper::SetFontFace(const QString& face)
{
    ForEditTargets(m_items, [&face](CItem& item) { item.SetFontName(face); });
}

void CStamper::SetFontSize(double value, double delta)
{
    ForEditTargets(m_items, [=](CItem& item) {
        item.SetFontSize(value, delta);
        item.m_bAutoSize = FALSE;
    });
}

void CStamper::SetLeading(double value, double delta)
{
    ForEditTargets(m_items, [=](CItem& item) {
        if (item.m_nKind != kItemText)
            return;
        item.SetLeading(value, delta);
        item.m_bAutoSize = FALSE;
    });
}

void CStamper::SetHorizontalScale(double value, double delta)
{
    ForEditTargets(m_items, [=](CItem& item) { item.SetHorizontalScale(value, delta); });
}

void CStamper::SetVerticalScale(double value, double delta)
{
    ForEditTargets(m_items, [=](CItem& item) { item.SetVerticalScale(value, delta); });
}

void CStamper::SetLineThickness(double value, double delta)
{
    for (CItem* item : m_items)
        if (item->m_bSelected && item->IsShape())
            item->SetLineThickness(value, delta);
}

void CStamper::SetAlignment(int n)
{
    for (CItem* item : m_items)
        if (item->IsText())
            item->SetAlignment(n);
    m_nAlign = n;
}

void CStamper::ToggleRightToLeft()
{
    for (CItem* item : m_items)
        if (item->IsText() && (item->m_bSelected || item->m_pCaret))
            item->ToggleRightToLeft();
    m_nAlign = 3;
}

void CStamper::ToggleLigature()
{
    for (CItem* item : m_items)
        if (item->IsText() && (item->m_bSelected || item->m_pCaret))
            item->ToggleLigature();
    m_nAlign = 1;
}

void CStamper::SetLeft(double v) { PlaceSelected(m_items, v, &RECT::left, &RECT::right, AtStart); }
void CStamper::SetRight(double v) { PlaceSelected(m_items, v, &RECT::left, &RECT::right, AtEnd); }
void CStamper::SetTop(double v) { PlaceSelected(m_items, v, &RECT::top, &RECT::bottom, AtStart); }
void CStamper::SetBottom(double v) { PlaceSelected(m_items, v, &RECT::top, &RECT::bottom, AtEnd); }
void CStamper::SetCenterX(double v) { PlaceSelected(m_items, v, &RECT::left, &RECT::right, AtCentre); }
void CStamper::SetCenterY(double v) { PlaceSelected(m_items, v, &RECT::top, &RECT::bottom, AtCentre); }
void CStamper::SetWidth(double v) { SizeSelected(m_items, v, &RECT::left, &RECT::right); }
void CStamper::SetHeight(double v) { SizeSelected(m_items, v, &RECT::top, &RECT::bottom); }
