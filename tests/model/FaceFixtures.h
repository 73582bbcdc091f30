// Small faces for the editing, hit-test and drawing tests.
#pragma once

#include "model/Stamper.h"

// Appends an item of kind over rect; text kinds get a 10-pt start marker.
inline CItem* AddItem(CStamper& face, int kind, RECT rect, bool selected = true)
{
    auto* item = new CItem;
    item->m_nKind = kind;
    item->m_rect = rect;
    item->m_bSelected = selected;
    if (item->IsText()) {
        auto* marker = new CChar;
        marker->m_dSize = 10.0;
        marker->m_dLeading = 10.0;
        item->m_chars.AddTail(marker);
    }
    face.m_items.AddTail(item);
    return item;
}
