// Number helpers of the face code: conversions that survive the values of a damaged file.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace modelmath {

// (int)v with the value held within ±INT_MAX; not a number gives 0.
inline int TruncToInt(double v)
{
    if (!(v == v))
        return 0;
    return int(std::clamp(v, -double(INT_MAX), double(INT_MAX)));
}

// v held within ±INT_MAX.
inline int ClampToInt(long long v)
{
    return int(std::clamp<long long>(v, -INT_MAX, INT_MAX));
}

// The start that centres length in side, computed in 64 bits.
inline int Centred(long long side, long long length)
{
    return ClampToInt((side - length) / 2);
}

// The end of length from start, computed in 64 bits.
inline int EndOf(long long start, long long length)
{
    return ClampToInt(start + length);
}

// The angle once lowered by 360 when above 360 and once raised by 360 when below 0; angles still
// outside 0 to 360 (only damaged files bring them) are reduced modulo 360, and an angle that is
// not finite counts as 0, so that every angle falls in a quadrant.
inline double NormalisedAngle(double angle)
{
    double e = angle;
    if (e > 360)
        e -= 360;
    if (e < 0)
        e += 360;
    if (!(e >= 0 && e <= 360)) {
        e = std::isfinite(e) ? std::fmod(e, 360.0) : 0.0;
        if (e < 0)
            e += 360;
    }
    return e;
}

}  // namespace modelmath
