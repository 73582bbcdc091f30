// Angles and distances about the centre of an item's rectangle, for hit tests and handle drags.
#pragma once

#include <cmath>

#include "platform/win.h"

// The angle of (x, y) about the centre of r in degrees: 0 left, 90 up, 180 right, 270 down; 0 at
// the centre itself.
inline double AngleOfPoint(const RECT& r, int x, int y)
{
    const POINT c = r.CenterPoint();
    const double dx = std::fabs(double(c.x) - x);
    const double dy = std::fabs(double(c.y) - y);
    if (dx == 0)
        return y < c.y ? 90 : y > c.y ? 270 : 0;
    if (dy == 0)
        return x < c.x ? 0 : 180;
    const double t = std::atan(dy / dx) * 57.29577950560105;
    if (x < c.x)
        return y < c.y ? t : 360 - t;
    return y < c.y ? 180 - t : 180 + t;
}

inline double DistanceFromCentre(const RECT& r, int x, int y)
{
    const POINT c = r.CenterPoint();
    return std::hypot(double(x) - c.x, double(y) - c.y);
}
