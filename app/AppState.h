// Process-wide state that every part of the program reads. Zero or empty before start-up.
#pragma once

#include <QString>

#include "app/Settings.h"
#include "app/StampModel.h"

extern QString BaseFolder;        // program folder, ending in '/'
extern int LanguageIndex;         // 0 English ... 6 German; other values load English
extern int Edition;               // 1 standard, 3 LV, 4 PVN
extern int Units;                 // 1 mm, 2 inch
extern double MinimumFontSize;    // points
extern int LoadedFileVersion;     // version word of the .glf being read

// Render flags, set around output and read by the face drawing and halftoning.
extern int RenderForOutput;
extern int RenderPass;
extern int RenderLabel;
extern int RenderForProof;

extern int PurpleInk;
extern QString DieModelCode;

// Edition numbers.
inline constexpr int kEditionStandard = 1;
inline constexpr int kEditionLV = 3;
inline constexpr int kEditionPVN = 4;

// The edition that an executable's file name selects: exact, case-sensitive names, with or
// without ".exe".
int EditionFromFileName(const QString& fileName);
// 24, 6 or 29.
int StampModelCountForEdition(int edition);
double MinimumFontSizeForEdition(int edition);

// The folder of the work files of printing and importing (reserve files, print job, import and
// scan pictures, the photo service's reply): the program folder for the standard edition; for the
// LV and PVN editions, which run beside it from the same folder, a folder of their own in it named
// after their executable ("GlyphoryLV.work/", "GlyphoryPVN.work/"), made when first needed. Ends
// in '/'. The settings files stay in the program folder for every edition.
QString WorkFolder();
// The work file of that name ("Thermal.tmp") in WorkFolder().
QString WorkFile(const QString& name);
