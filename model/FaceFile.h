// The .glf document: a version word, then the face with its items and characters.
#pragma once

#include <memory>

#include "model/Stamper.h"
#include "platform/archive.h"

inline constexpr int kGlfFileVersion = 102;  // written by every save

// Versions read with the layout of 102 (101 without the grey flag); others are not read.
inline bool IsReadableGlfVersion(int version) { return version >= 101 && version <= 900; }

// Writes the version word and the face.
void StoreFaceFile(CArchive& ar, CStamper& face);
// Reads the version word into version. When it is readable, sets LoadedFileVersion and returns
// the face read; otherwise reads nothing more and returns null. A damaged file throws
// CArchiveException (a lack of memory too); what was read of it is freed.
std::unique_ptr<CStamper> LoadFaceFile(CArchive& ar, int& version);
