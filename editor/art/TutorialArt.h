// The pictures of the assembly tutorial, which the build writes into the program folder's Bin/ as
// BMP files "PM01.bin" to "PM06.bin": a side view of the stamp, its die and the ink pad.
#pragma once

#include <QImage>
#include <QString>

// Size of every picture: the tutorial's picture frame is 394 x 255 pixels.
inline constexpr int kTutorialPictureWidth = 392;
inline constexpr int kTutorialPictureHeight = 254;
inline constexpr int kTutorialPictures = 6;

// Picture 1 to 6: the die beside the stamp's mount (1), going onto it (2), fitted (3), the stamp
// carried to the ink pad (4), held above the pad (5) and pressed into it (6).
QImage DrawTutorialPicture(int number);

// Writes the six pictures into folder; false when one cannot be written.
bool WriteTutorialPictures(const QString& folder);
