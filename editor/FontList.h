// The font lists of the main frame and the Configuration dialog: the installed faces, sorted and
// each listed once, the three private fonts at the top, and the default font selected.
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The three private fonts, registered from the fonts/ folder of the program folder.
inline constexpr const char* kPrivateFontNames[] = {"QFgothic-R", "QFgothicR-R", "QFroman-R"};

// Registers the private font files of folder for this process (a missing file is skipped) and
// returns the names of those that were found; the font lists offer these.
QStringList RegisterPrivateFonts(const QString& folder);

// The family name without the foundry that Qt adds to a family several foundries make
// ("Nimbus Sans [urw]" is "Nimbus Sans"); the name as it stands otherwise.
QString PlainFamilyName(const QString& family);

// Every face name the font enumeration gives, a name once for each writing system it serves:
// scalable families under their plain names (a family of several foundries once per foundry),
// the names under which the drawing layer draws its metric twins ("Arial", "Times New Roman",
// "Courier New") and the registered private fonts; no name begins with "@".
QStringList EnumerateFontFaces();

// Fills list as a sorted drop-down list, removes repeated names, moves "QFroman-R", "QFgothic-R"
// and "QFgothicR-R" to the top when present and selects the default font.
void FillFontList(QComboBox* list);
// The profile's "DefaultFont" (default "QFgothic-R"), else "Arial", else the first entry.
void SelectDefaultFontEntry(QComboBox* list);

// The first entry from the start whose text begins with prefix in any case (CB_FINDSTRING); -1
// when none does.
int FindStringPrefix(const QComboBox* list, const QString& prefix);
