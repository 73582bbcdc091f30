// The pictures of the print dialogs: the animation frames that the build writes into the program
// folder's Bin/ (BMP files named "SR01.bin" ... "L12.bin") and the small pictures that the dialogs
// carry themselves. Text in them needs a running QGuiApplication.
#pragma once

#include <QImage>
#include <QString>

// Size of every animation frame: the picture frame of the tray prompts.
inline constexpr int kPromptPictureWidth = 216;
inline constexpr int kPromptPictureHeight = 172;

// Die prompt frame 1 to 9 of family "SR" (round die), "SY" (die in the adapter frame) or "ST".
QImage DrawDieFrame(const QString& family, int frame);
// Label prompt frame 1 to 12.
QImage DrawLabelFrame(int frame);

// The two bitmap buttons of the print-mode dialog, with their caption under the drawing.
QImage DrawStampButtonPicture(const QString& caption);
QImage DrawLabelButtonPicture(const QString& caption);
// The link marks of the die prompt: USB (picture 228) and network (picture 230).
QImage DrawUsbMark();
QImage DrawNetworkMark();
// The LV label prompt's tray mark, black on white, laid over frames 2 to 8 with AND: the
// "G-Label" tray of model M77 (picture 247) or the label tray of any other model (248).
QImage DrawLvTrayMark(bool gLabel);

// Writes every animation frame into folder as BMP; FALSE when a file cannot be written.
bool WritePromptPictures(const QString& folder);
