// The start-up picture, which the build writes into the program folder as Bin/Splash.bmp: the
// program's title beside a stamp and its impression.
#pragma once

#include <QImage>
#include <QString>

inline constexpr int kSplashWidth = 322;
inline constexpr int kSplashHeight = 117;

QImage DrawSplashPicture();
// Writes the picture, 8 bits per pixel, as folder/Splash.bmp; false when it cannot be written.
bool WriteSplashPicture(const QString& folder);
