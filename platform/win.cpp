#include "platform/win.h"

#include <climits>
#include <cstdlib>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    long long product = (long long)number * numerator;
    long long half = std::llabs((long long)denominator) / 2;
    bool negative = (product < 0) != (denominator < 0);
    long long magnitude = (std::llabs(product) + half) / std::llabs((long long)denominator);
    long long result = negative ? -magnitude : magnitude;
    if (result > INT_MAX || result < INT_MIN)
        return -1;
    return (int)result;
}

BOOL IntersectRect(RECT* out, const RECT& a, const RECT& b)
{
    RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
           a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (r.IsRectEmpty()) {
        *out = RECT{};
        return FALSE;
    }
    *out = r;
    return TRUE;
}

BOOL UnionRect(RECT* out, const RECT& a, const RECT& b)
{
    if (a.IsRectEmpty()) {
        *out = b.IsRectEmpty() ? RECT{} : b;
        return !b.IsRectEmpty();
    }
    if (b.IsRectEmpty()) {
        *out = a;
        return TRUE;
    }
    *out = RECT{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
    return TRUE;
}
