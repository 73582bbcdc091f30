// CStamper: a stamp face — its model, size, border and items in drawing order.
#pragma once

#include <QString>

#include "model/Item.h"
#include "model/OwnedList.h"
#include "model/RuntimeClass.h"
#include "platform/win.h"

class CStamper : public CObject {
public:
    CStamper();
    ~CStamper() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    void Serialize(CArchive& ar) override;

    // Stored in files. The sizes are the document's to set.
    QString m_strModel;           // key into the stamp-model table
    int m_nWidth = 0;             // 0.01 mm
    int m_nHeight = 0;
    int m_nCanvasWidth = 0;       // design area around the face, 0.01 mm
    int m_nCanvasHeight = 0;
    int m_nBorder = 0;            // 0 none, 1 plain (an ellipse on round models), 2 rounded rectangle
    double m_dBorderLine = 0.5;   // mm
    double m_dBorderWidth = 0.0;  // mm, centred on the face
    double m_dBorderHeight = 0.0;
    double m_dBorderRadiusX = 2.0;  // mm, corners of border 2
    double m_dBorderRadiusY = 2.0;
    OwnedList<CItem> m_items;     // drawing order

    // Run time.
    CItem* m_pCurrent = nullptr;  // last created, clicked or tabbed to; in m_items or null
    int m_nAlign = 2;             // alignment of new text: 1 left, 2 centre, 3 right, 4 justify
    int m_nPasteOffset = 0;       // 0.01 mm
    POINT m_ptAnchor;             // mouse-down point of moves, drags and drag selections
};

// Appends to dst a copy (CopyItem) of every item of src, in order; the copy of src's current item
// becomes dst's current item (null when src has none). dst's face fields and items stay.
void CopyStamperItems(const CStamper& src, CStamper& dst);

// Model codes of old files and what they are read as.
QString ModernModelCode(const QString& code);
