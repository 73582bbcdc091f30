// The program's way of writing numbers: a point as decimal separator in every language,
// no trailing zeros and no trailing point.
#pragma once

#include <QString>

// One decimal for mode 1, three for mode 3, two for any other mode.
QString FormatDecimal(double value, int mode);
QString FormatInteger(int value);
// Zeros in front (before any minus sign) up to width characters.
QString FormatIntegerZeroPadded(int value, int width);
