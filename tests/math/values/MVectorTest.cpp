/*
 * Pins down how MVector is built from an angle in degrees or from two points, and how it adds,
 * divides, normalises and rotates. The tests share only a tolerance. The kind of comparison is
 * part of what is checked: EXPECT_EQ where a result must be exact, a near match where trigonometry
 * may round.
 */
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// An absolute bound, because some expected components are 0, where a tolerance relative to the
// value would forgive no rounding at all.
constexpr double kTight = 1e-12;

} // namespace

TEST(MVector, UnitVectorFromAngle)
{
    struct Case { double degrees; double x; double y; };
    const double h = std::numbers::sqrt2 / 2.0;
    // Angles outside 0 to 360 wrap round: -200 is the direction of 160, so x is negative and y
    // positive.
    const Case cases[] = {
        {0.0, 1.0, 0.0},     {90.0, 0.0, 1.0},  {270.0, 0.0, -1.0}, {-90.0, 0.0, -1.0},
        {180.0, -1.0, 0.0},  {-135.0, -h, -h},  {45.0, h, h},       {135.0, -h, h},
        {30.0, std::sqrt(3.0) / 2.0, 0.5},     {-200.0, std::cos(160.0 * std::numbers::pi / 180.0),
                                                 std::sin(160.0 * std::numbers::pi / 180.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const MVector v(c.degrees);
        EXPECT_NEAR(v.x, c.x, kTight);
        EXPECT_NEAR(v.y, c.y, kTight);
    }
    // The vertical directions come out exact, not through the slope.
    EXPECT_EQ(MVector(90.0).x, 0.0);
    EXPECT_EQ(MVector(90.0).y, 1.0);
    EXPECT_EQ(MVector(270.0).y, -1.0);
}

TEST(MVector, ArithmeticAndDegenerateDivisors)
{
    const MVector v(3.0, -4.0);
    // The vector runs from the first point to the second: (4 - 1, -3 - 1) = (3, -4).
    EXPECT_EQ(MVector(MPoint(1.0, 1.0), MPoint(4.0, -3.0)).x, v.x);
    EXPECT_EQ(MVector(MPoint(1.0, 1.0), MPoint(4.0, -3.0)).y, v.y);
    const MVector sum = v + MVector(1.0, 1.0);
    const MVector difference = v - MVector(1.0, 1.0);
    EXPECT_EQ(sum.x, 4.0);
    EXPECT_EQ(sum.y, -3.0);
    EXPECT_EQ(difference.x, 2.0);
    EXPECT_EQ(difference.y, -5.0);
    EXPECT_EQ((v / 2.0).x, 1.5);
    // A zero or tiny divisor leaves the vector unchanged; dividing by 1e-14 would otherwise give y
    // = -4e14.
    EXPECT_EQ((v / 0.0).x, 3.0);
    EXPECT_EQ((v / 1e-14).y, -4.0);
    EXPECT_DOUBLE_EQ(v.length(), 5.0);
    EXPECT_DOUBLE_EQ(v.unitVector().x, 0.6);
    EXPECT_DOUBLE_EQ(v.unitVector().y, -0.8);
    // The zero vector has no direction and stays zero, where 0/0 would give NaN.
    EXPECT_EQ(MVector().unitVector().x, 0.0);
    EXPECT_EQ(MVector().unitVector().y, 0.0);

    const MVector negated = -MVector(0.0, 2.0);
    // -0.0 equals 0.0 in a comparison, so only the sign bit shows that the zero was negated too.
    EXPECT_TRUE(std::signbit(negated.x));
    EXPECT_EQ(negated.y, -2.0);
}

TEST(MVector, AnglesAndRotation)
{
    // The negative x axis is 180, not -180, while downward is -90, not 270.
    EXPECT_DOUBLE_EQ(MVector(-1.0, 0.0).angle(), 180.0);
    EXPECT_DOUBLE_EQ(MVector(0.0, -1.0).angle(), -90.0);
    EXPECT_DOUBLE_EQ(MVector(1.0, 1.0).angle(), 45.0);
    // The directions are 0 and -135 degrees; the angle between them comes out positive.
    EXPECT_NEAR(MVector(1.0, 0.0).angleBetween(MVector(-1.0, -1.0)), 135.0, kTight);
    EXPECT_NEAR(MVector(0.0, 1.0).angleBetween(MVector(0.0, -1.0)), 180.0, kTight);

    const MVector turned = MVector(2.0, 0.0).rotated(90.0);
    EXPECT_NEAR(turned.x, 0.0, kTight);
    EXPECT_NEAR(turned.y, 2.0, kTight);
    const MVector back = MVector(1.0, 2.0).rotated(-30.0).rotated(30.0);
    EXPECT_NEAR(back.x, 1.0, kTight);
    EXPECT_NEAR(back.y, 2.0, kTight);
}
