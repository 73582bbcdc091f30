// CChar: one UTF-16 unit of a text or curved-text item with its font and paragraph attributes,
// and the places the layouts computed for it.
#pragma once

#include <QString>

#include "model/RuntimeClass.h"
#include "platform/win.h"

class CChar : public CObject {
public:
    CChar();
    ~CChar() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    void Serialize(CArchive& ar) override;

    // Stored in files. Code, size, leading and gap are the creator's to set.
    WORD m_nCode = 0;           // 0 the start marker, 13 a line end
    QString m_strFace;          // font face name
    double m_dSize = 0.0;       // pt
    double m_dWidthScale = 100.0;   // percent
    double m_dHeightScale = 100.0;  // percent
    double m_dLeading = 0.0;    // pt; read from line-start characters
    double m_dCharGap = 0.0;    // pt after the character; may be negative
    int m_nAlign = 2;           // 1 left, 2 centre, 3 right, 4 justify; read from line starts
    BOOL m_bItalic = 0;
    BOOL m_bBold = 0;
    BOOL m_bUnderline = 0;
    double m_dReserved = 0.0;   // stored and read back only

    // Run time, written by the layouts before anything reads them.
    BOOL m_bSelected = 0;       // in the text selection
    RECT m_rcBox;               // laid-out box, 0.01 mm
    POINT m_ptOut;              // text-out point of a curved-text character
    int m_nBaseline = 0;        // baseline of a boxed-text character
    double m_dArcAngle = 0.0;   // position angle of a curved-text character, degrees
    int m_nEscapement = 0;      // font rotation of a curved-text character, 0.1 degree
    double m_dLineWidth = 0.0;  // on a line start: width of its line with gaps, 0.01 mm
    int m_nLineCount = 0;       // on a line start: characters on its line
    RECT m_rcCaret;             // caret segment after the character (x1, y1, x2, y2)
    BOOL m_bSoftBreak = 0;      // the automatic wrap starts a new line here
};

// Copies code, face, size, both scales, leading, gap, alignment, the style flags, the selection
// flag, the box, the baseline and the line width; the other fields of dst stay.
void CopyChar(const CChar& src, CChar& dst);
