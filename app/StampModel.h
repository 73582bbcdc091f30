// The stamp models: one record per model of the edition, in a table of 36 slots.
#pragma once

#include <QString>

#include "platform/win.h"

class CStampModel {
public:
    int m_nIndex = 0;           // 1-based row; the record lives in slot m_nIndex - 1
    QString m_strCode;          // compared exactly and case-sensitively
    int m_nShape = 0;           // 1 rectangular, 2 round
    int m_nDieOrientation = 0;  // 1 landscape die raster, 2 portrait
    double m_dWidthMm = 0.0;
    double m_dHeightMm = 0.0;
    int m_nWidthDots = 0;       // die raster at 600 dpi
    int m_nHeightDots = 0;
    QString m_strWidthInch;     // display text in the inch unit
    QString m_strHeightInch;    // empty for round models
};

inline constexpr int kStampModelSlots = 36;

extern CStampModel StampModelTable[kStampModelSlots];
extern int StampModelCount;

// One row of an edition's table, as data.
struct StampModelRow {
    int index;
    const char16_t* code;
    int shape;
    int dieOrientation;
    double widthMm;
    double heightMm;
    int widthDots;
    int heightDots;
    const char16_t* widthText;
    const char16_t* heightText;
};

struct StampModelRows {
    const StampModelRow* rows;
    int count;
};

// The rows of edition 1 (standard), 3 (LV) or 4 (PVN); any other value gives the standard rows.
StampModelRows StampModelRowsForEdition(int edition);

// Writes the edition's rows into the table with AddStampModel and sets StampModelCount.
void FillStampModelTable(int edition);

// TRUE exactly for the codes of the round models, whatever the edition.
BOOL IsRoundModel(const QString& code);

// Rows 1 to StampModelCount searched by exact code; nullptr when the code is in no row.
const CStampModel* FindStampModel(const QString& code);
