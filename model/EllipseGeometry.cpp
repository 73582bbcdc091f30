// Points and radii of the ellipse inscribed in an item's rectangle.
#include <cmath>

#include "model/Item.h"
#include "model/ModelMath.h"

namespace {

constexpr double kPi = 3.141592654;

// X = sqrt(1 / (1/a^2 + (t/b)^2)), the horizontal offset of the point where the line of slope t
// through the centre meets the ellipse; 0 for an ellipse without width or height.
double OffsetX(double a, double b, double t)
{
    if (a == 0 || (b == 0 && t != 0))
        return 0;
    if (b == 0)
        return std::fabs(a);
    return std::sqrt(1 / (1 / (a * a) + (t / b) * (t / b)));
}

}  // namespace

void CItem::GetEllipsePointAtAngle(const RECT& rect, double angle, double& x, double& y)
{
    double e = modelmath::NormalisedAngle(angle);
    // In 64 bits, so that no rectangle of a damaged file overflows.
    double a = double((long long)rect.right - rect.left) * 0.5 / 100;
    double b = double((long long)rect.bottom - rect.top) * 0.5 / 100;
    double ox, oy;
    if (e == 0 || e == 360) {
        ox = -a;
        oy = 0;
    } else if (e == 90) {
        ox = 0;
        oy = -b;
    } else if (e == 180) {
        ox = a;
        oy = 0;
    } else if (e == 270) {
        ox = 0;
        oy = b;
    } else {
        double t = std::tan(e * kPi / 180);
        double X = OffsetX(a, b, t);
        double Y = std::fabs(t * X);
        if (e < 90) {
            ox = -X;
            oy = -Y;
        } else if (e < 180) {
            ox = X;
            oy = -Y;
        } else if (e < 270) {
            ox = X;
            oy = Y;
        } else {
            ox = -X;
            oy = Y;
        }
    }
    x = ox * 100 + double(((long long)rect.left + rect.right) / 2);
    y = oy * 100 + double(((long long)rect.top + rect.bottom) / 2);
}

double CItem::GetEllipseRadiusAtAngle(const RECT& rect, double angle)
{
    double a = double(((long long)rect.right - rect.left) / 2);
    double b = double(((long long)rect.bottom - rect.top) / 2);
    if (angle == 0 || angle == 360 || angle == 180)
        return a;
    if (angle == 90 || angle == 270)
        return b;
    double t = std::tan(angle * kPi / 180);
    double X = OffsetX(a, b, t);
    double Y = t * X;
    return std::sqrt(X * X + Y * Y);
}
