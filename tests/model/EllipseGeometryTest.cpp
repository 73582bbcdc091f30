#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/Item.h"

TEST(EllipseGeometry, PointsAtTheExactAnglesAndInEachQuadrant)
{
    const RECT wide {0, 0, 4000, 2000};  // a = 20 mm, b = 10 mm, centre (2000, 1000)
    const double t = std::tan(30 * 3.141592654 / 180);
    const double X = std::sqrt(1 / (1 / 400.0 + (t / 10) * (t / 10))), Y = std::fabs(t * X);
    struct Case {
        double angle, x, y;
    } cases[] = {
        {0, 0, 1000}, {360, 0, 1000}, {90, 2000, 0}, {180, 4000, 1000}, {270, 2000, 2000},
        {30, 2000 - X * 100, 1000 - Y * 100},  // left, above
        {150, 2000 + X * 100, 1000 - Y * 100},  // right, above
        {210, 2000 + X * 100, 1000 + Y * 100},  // right, below
        {330, 2000 - X * 100, 1000 + Y * 100},  // left, below
        {390, 2000 - X * 100, 1000 - Y * 100},  // once lowered by 360
        {-30, 2000 - X * 100, 1000 + Y * 100},  // once raised by 360
        {1110, 2000 - X * 100, 1000 - Y * 100},  // reduced further so that it has a quadrant
    };
    for (const Case& k : cases) {
        double x, y;
        CItem::GetEllipsePointAtAngle(wide, k.angle, x, y);
        EXPECT_NEAR(x, k.x, 1e-4) << k.angle;
        EXPECT_NEAR(y, k.y, 1e-4) << k.angle;
    }
    // The centre uses integer halves: (0 + 4001) / 2 = 2000.
    double x, y;
    CItem::GetEllipsePointAtAngle(RECT {0, 0, 4001, 2001}, 90, x, y);
    EXPECT_DOUBLE_EQ(x, 2000);
    EXPECT_NEAR(y, 1000 - 1000.5, 1e-9);
}

TEST(EllipseGeometry, PointsLieOnTheEllipse)
{
    const RECT r {-300, 200, 3700, 1700};  // a = 2000, b = 750 (0.01 mm)
    for (double angle = 0.5; angle < 360; angle += 7.25) {
        double x, y;
        CItem::GetEllipsePointAtAngle(r, angle, x, y);
        double dx = (x - 1700) / 2000, dy = (y - 950) / 750;
        EXPECT_NEAR(dx * dx + dy * dy, 1.0, 1e-9) << angle;
        // The ray from the centre towards the point has the given angle (0 left, 90 up).
        double counterClockwiseFromRight = std::atan2(-(y - 950), x - 1700) * 180 / 3.141592654;
        EXPECT_NEAR(std::fmod(180 - counterClockwiseFromRight + 720, 360.0), angle, 1e-6) << angle;
    }
}

TEST(EllipseGeometry, RadiusAtAngle)
{
    const RECT circle {0, 0, 4000, 4000}, wide {0, 0, 4000, 2000};
    for (double angle : {0.0, 33.0, 90.0, 123.4, 180.0, 270.0, 359.0})
        EXPECT_NEAR(CItem::GetEllipseRadiusAtAngle(circle, angle), 2000, 1e-6) << angle;
    EXPECT_DOUBLE_EQ(CItem::GetEllipseRadiusAtAngle(wide, 0), 2000);
    EXPECT_DOUBLE_EQ(CItem::GetEllipseRadiusAtAngle(wide, 90), 1000);
    EXPECT_DOUBLE_EQ(CItem::GetEllipseRadiusAtAngle(wide, 270), 1000);
    // At 45 degrees X = Y = sqrt(1 / (1/a^2 + 1/b^2)).
    double X = std::sqrt(1 / (1 / 4e6 + 1 / 1e6));
    EXPECT_NEAR(CItem::GetEllipseRadiusAtAngle(wide, 45), std::sqrt(2 * X * X), 1e-6);
    // Halves are integer: a 4001-wide rectangle has a = 2000.
    EXPECT_DOUBLE_EQ(CItem::GetEllipseRadiusAtAngle(RECT {0, 0, 4001, 2001}, 0), 2000);
}

TEST(EllipseGeometry, DegenerateRectanglesAndDamagedAnglesGiveFiniteResults)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        RECT r;
        double angle;
    } cases[] = {
        {{0, 0, 0, 0}, 45},
        {{0, 0, 3000, 0}, 60},
        {{0, 0, 0, 3000}, 200},
        {{0, 0, 1000, 1000}, nan},
        {{0, 0, 1000, 1000}, inf},
        {{0, 0, 1000, 1000}, 1e300},
        {{-2000000000, -2000000000, 2000000000, 2000000000}, 45},
    };
    for (const Case& k : cases) {
        double x, y;
        CItem::GetEllipsePointAtAngle(k.r, k.angle, x, y);
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << k.angle;
    }
    EXPECT_EQ(CItem::GetEllipseRadiusAtAngle(RECT {0, 0, 0, 0}, 45), 0);
}
