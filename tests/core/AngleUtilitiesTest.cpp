/*
 * Checks the angle helpers against tables of worked values, with angles in degrees except where a
 * case asks for radians. The cases concentrate on the edges: full turns, negative angles, quadrant
 * borders, NaN and the double just below 360. The normalising tests fix the ranges [0, 360) and
 * (-180, 180], and the expected arcs and quadrants follow from these. The tests share no state and
 * can run in any order.
 */
#include "core/AngleUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

struct AngleCase
{
    double angle;
    double expected;
};

TEST(AngleUtilitiesTest, NormalizeDegrees)
{
    // Whole turns are removed: 1e6 is 2777 * 360 + 280, and -390 needs two turns added to reach
    // 330.
    const AngleCase cases[] = {
        {720, 0}, {-30, 330}, {-360, 0}, {-390, 330}, {359.5, 359.5}, {360, 0}, {0, 0}, {45, 45},
        {1e6, 280}, {-1e-20, 0}, // a tiny negative angle would round up to a full turn
    };
    for (const AngleCase& c : cases)
        EXPECT_DOUBLE_EQ(normalizeDegrees(c.angle), c.expected) << c.angle;
    EXPECT_TRUE(std::isnan(normalizeDegrees(std::numeric_limits<double>::quiet_NaN())));
}

TEST(AngleUtilitiesTest, NormalizedAnglesStayInOneTurnAndKeepTheirDirection)
{
    for (double a = -2000; a <= 2000; a += 0.37) {
        const double n = normalizeDegrees(a);
        ASSERT_GE(n, 0) << a;
        ASSERT_LT(n, 360) << a;
        // The angle removed must be a whole number of turns: -30 becomes 330, and (-30 - 330) /
        // 360 is -1.
        const double turns = (a - n) / 360;
        ASSERT_NEAR(turns, std::round(turns), 1e-9) << a;

        const double s = signedDegrees(a);
        ASSERT_GT(s, -180) << a;
        ASSERT_LE(s, 180) << a;
    }
}

TEST(AngleUtilitiesTest, SignedDegrees)
{
    const AngleCase cases[] = {{180, 180}, {181, -179}, {-180, 180}, {540, 180}, {0, 0}, {-90, -90}, {270, -90}};
    for (const AngleCase& c : cases)
        EXPECT_DOUBLE_EQ(signedDegrees(c.angle), c.expected) << c.angle;
}

TEST(AngleUtilitiesTest, NormalizeArcAngles)
{
    struct ArcCase
    {
        double start;
        double end;
        double expectedStart;
        double expectedEnd;
    };
    // The start is brought into (-180, 180] and the end to less than one turn after it. For -90 to
    // 450 the sweep of 540 drops to 180, so the end becomes 90; for 170 to -170 it is 20, giving
    // 190.
    const ArcCase cases[] = {
        {350, 10, -10, 10},
        {10, 350, 10, 350},
        {170, -170, 170, 190},
        {-90, 450, -90, 90},
        {720, 720, 0, 0},
    };
    for (const ArcCase& c : cases) {
        double start = c.start;
        double end = c.end;
        EXPECT_DOUBLE_EQ(normalizeArcAngles(&start, &end), c.expectedStart);
        EXPECT_DOUBLE_EQ(start, c.expectedStart);
        EXPECT_DOUBLE_EQ(end, c.expectedEnd) << c.start << " to " << c.end;
    }
}

TEST(AngleUtilitiesTest, AngleBetweenAndNearlyEqual)
{
    struct BetweenCase
    {
        double a;
        double b;
        double expected;
    };
    // The result is the shorter way round, from 0 to 180: 0 and 270 are 90 apart, not 270.
    const BetweenCase cases[] = {
        {350, 10, 20}, {10, 350, 20}, {0, 180, 180}, {90, -90, 180}, {45, 45, 0}, {0, 270, 90}, {-720, 30, 30},
    };
    for (const BetweenCase& c : cases)
        EXPECT_DOUBLE_EQ(angleBetween(c.a, c.b), c.expected) << c.a << ", " << c.b;

    EXPECT_TRUE(anglesNearlyEqual(0, 360));
    EXPECT_TRUE(anglesNearlyEqual(-90, 270));
    EXPECT_TRUE(anglesNearlyEqual(std::nextafter(360.0, 0.0), 0));
    EXPECT_FALSE(anglesNearlyEqual(10, 10.001));
}

TEST(AngleUtilitiesTest, QuadrantAndReferenceAngle)
{
    struct QuadrantCase
    {
        double angle;
        int quadrant;
        double reference;
    };
    // An angle on an axis counts to the quadrant before it: 90 is in 1, 180 in 2, 270 in 3, while
    // 360 is first reduced to 0. The reference angle measures to the horizontal axis, so 300 gives
    // 360 - 300 = 60.
    const QuadrantCase cases[] = {
        {0, 1, 0}, {45, 1, 45}, {90, 1, 90}, {90.5, 2, 89.5}, {135, 2, 45}, {180, 2, 0},
        {200, 3, 20}, {270, 3, 90}, {300, 4, 60}, {360, 1, 0}, {-10, 4, 10}, {-30, 4, 30},
    };
    for (const QuadrantCase& c : cases) {
        EXPECT_EQ(quadrantOfAngle(c.angle), c.quadrant) << c.angle;
        EXPECT_DOUBLE_EQ(referenceAngle(c.angle), c.reference) << c.angle;
    }
}

TEST(AngleUtilitiesTest, SpecialAngles)
{
    for (int angle : {0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330, 720, -45})
        EXPECT_TRUE(isSpecialAngle(angle)) << angle;
    for (int angle : {10, 200, 100, -20, 359})
        EXPECT_FALSE(isSpecialAngle(angle)) << angle;
}

struct UndefinedCase
{
    int type;
    double angle;
    bool inDegrees;
    bool expected;
};

TEST(AngleUtilitiesTest, TrigUndefinedAt)
{
    // Tangent and secant have no value at odd multiples of 90 degrees, cosecant and cotangent at
    // multiples of 180. Radian inputs only approximate these points, so a tolerance is needed:
    // 1e-11 degrees off still counts, 1e-10 does not. Types outside the six report false.
    const UndefinedCase cases[] = {
        {TrigTangent, 270, true, true},
        {TrigCotangent, kPi, false, true},
        {TrigSine, 90, true, false},
        {TrigCosine, 90, true, false},
        {TrigTangent, 90, true, true},
        {TrigTangent, kPi / 2, false, true},
        {TrigTangent, 0, true, false},
        {TrigSecant, -90, true, true},
        {TrigSecant, 180, true, false},
        {TrigCosecant, 0, true, true},
        {TrigCosecant, 360, true, true},
        {TrigCosecant, 2 * kPi, false, true},
        {TrigCosecant, 90, true, false},
        {TrigCotangent, -180, true, true},
        {TrigCotangent, 90.5, true, false},
        {TrigCotangent, 180.00000000001, true, true}, // within the integer tolerance
        {TrigCotangent, 180.0000000001, true, false},
        // Just below a full turn the angle rounds to 360, which is 0.
        {TrigCosecant, std::nextafter(360.0, 0.0), true, true},
        {6, 90, true, false},
        {-1, 0, true, false},
    };
    for (const UndefinedCase& c : cases) {
        EXPECT_EQ(trigUndefinedAt(c.type, c.angle, c.inDegrees), c.expected)
            << "type " << c.type << " at " << c.angle << (c.inDegrees ? " degrees" : " radians");
    }
}

TEST(AngleUtilitiesTest, TrigFunctionNames)
{
    const char* expected[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    // The type is also the index into the table, so the names must stand in the order of the
    // constants.
    for (int type = TrigSine; type <= TrigCotangent; ++type)
        EXPECT_STREQ(trigFunctionName(type).c_str(), expected[type]);
    EXPECT_STREQ(trigFunctionName(6).c_str(), "Error 5722");
    EXPECT_STREQ(trigFunctionName(-1).c_str(), "Error 5722");
}

TEST(AngleUtilitiesTest, AngleMarkRadius)
{
    // The radius is 200 divided by the angle in radians, held between 170 and 600. For 10 degrees
    // 1145.9 is cut to 600; for 120 degrees 95.5 is raised to 170.
    EXPECT_NEAR(angleMarkRadius(60), 190.99, 0.01);
    // At this radius the arc is 200 units long.
    EXPECT_NEAR(angleMarkRadius(45) * 45 * kPi / 180, 200, 1e-9);
    EXPECT_DOUBLE_EQ(angleMarkRadius(10), 600);
    EXPECT_DOUBLE_EQ(angleMarkRadius(0), 600);
    EXPECT_DOUBLE_EQ(angleMarkRadius(120), 170);
    EXPECT_DOUBLE_EQ(angleMarkRadius(std::numeric_limits<double>::quiet_NaN()), 170);
}

TEST(AngleUtilitiesTest, HalfVectorLength)
{
    EXPECT_DOUBLE_EQ(halfVectorLength(IntPoint(3, 4)), 2.5);
    EXPECT_DOUBLE_EQ(halfVectorLength(IntPoint(-6, 8)), 5);
    EXPECT_DOUBLE_EQ(halfVectorLength(IntPoint(0, 0)), 0);
    // Squares beyond 32 bits do not overflow.
    EXPECT_DOUBLE_EQ(halfVectorLength(IntPoint(100000, 0)), 50000);
}

TEST(AngleUtilitiesTest, RadicalSignPoints)
{
    struct RadicalCase
    {
        int height;
        int width;
        int points[5][2];
    };
    // The x values are 0, 1/5, 5/8, 1 and 3/4 of the width, the y values 3/10, 2/5, 0, 1 and 4/5
    // of the height. Multiplying before dividing matters: 4 * 7 / 5 is 5, but 7 / 5 * 4 is 4. In
    // the last row 3 * 2000000000 exceeds 32 bits.
    const RadicalCase cases[] = {
        {100, 80, {{0, 30}, {16, 40}, {50, 0}, {80, 100}, {60, 80}}},
        {7, 9, {{0, 2}, {1, 2}, {5, 0}, {9, 7}, {6, 5}}}, // divisions truncate
        {2000000000, 1000000000, {{0, 600000000}, {200000000, 800000000}, {625000000, 0},
                                  {1000000000, 2000000000}, {750000000, 1600000000}}},
    };
    for (const RadicalCase& c : cases) {
        int p[5][2] = {};
        radicalSignPoints(c.height, c.width, p[0], p[1], p[2], p[3], p[4]);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(p[i][0], c.points[i][0]) << "point " << i + 1 << " of " << c.width << " x " << c.height;
            EXPECT_EQ(p[i][1], c.points[i][1]) << "point " << i + 1 << " of " << c.width << " x " << c.height;
        }
    }
}

} // namespace
