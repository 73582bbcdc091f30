// CConvert: turns a 1-bit raster file into the machine's graded 8-bit raster, in place. Each dot's
// level is its chessboard distance to the nearest black dot, capped at 5; a table chosen by the
// job kind, the pass and the ink maps levels to grey bytes. Die rows are mirrored and the first
// die pass gets a vertical ramp over its grey rings.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/gdi/Bitmap.h"

class CConvert {
public:
    CConvert();
    virtual ~CConvert();
    CConvert(const CConvert&) = delete;
    CConvert& operator=(const CConvert&) = delete;

    // Converts the file at path in place; m_nMode is the caller's to set first. FALSE, with the
    // file left as it was, when it cannot be read as a 1-bit raster or the graded file cannot be
    // written.
    BOOL Convert(const QString& path, BOOL bSecondPass, BOOL bDotCheck);

    // The inner steps, on the file at m_strPath.
    BOOL LoadTiff();
    void ReadBitmapBits();
    // Sweeps 0 to 3: the still unreached (level 5) neighbours of the level's dots that lie inside
    // the border get the next level; so each dot's level is its chessboard distance to the nearest
    // black dot, at most 5.
    void MarkRings();
    // The grey byte of a level for the mode, pass, ink (PurpleInk) and dot-check flag.
    BYTE LevelToGray(int level) const;
    BOOL WriteTiff();

    // The first die pass's grey for rings 2 to 4 on a row of the file, from the geometry that the
    // last die render left.
    static BYTE DieRampValue(int row);

    QString m_strPath;
    std::unique_ptr<CBitmap> m_pBitmap;
    std::vector<BYTE> m_levels;  // width x height, top row first
    int m_nLevels = 6;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nResolution = 0;  // dots per inch, from the file
    int m_bSecondPass = 0;
    int m_bDotCheck = 0;
    int m_nMode = 0;  // 0 die, 1 label
};
