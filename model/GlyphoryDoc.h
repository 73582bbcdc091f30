// The stamp-face document: one face and its file.
#pragma once

#include <memory>

#include "model/Stamper.h"
#include "platform/archive.h"

class CGlyphoryDoc {
public:
    CGlyphoryDoc();
    ~CGlyphoryDoc();
    CGlyphoryDoc(const CGlyphoryDoc&) = delete;
    CGlyphoryDoc& operator=(const CGlyphoryDoc&) = delete;

    // Storing writes version 102 and the face. Loading reads the version word into
    // m_nFileVersion and, when it is readable, a new face that replaces the old one; a damaged
    // file throws CArchiveException and leaves the old face as it was.
    void Serialize(CArchive& ar);

    int m_nFileVersion = 0;                // version word last read or written
    std::unique_ptr<CStamper> m_pStamper;  // never null
};
