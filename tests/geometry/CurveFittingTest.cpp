#include "geometry/CurveFitting.h"

#include "PrimitiveTestSupport.h"
#include "core/GeometryHelpers.h"

#include <gtest/gtest.h>

using namespace primitives;

namespace {

MPoint bezierAt(const MPoint& p0, const MPoint& c1, const MPoint& c2, const MPoint& p3, double t)
{
    MPoint p;
    cubicBezierPoint(p0, c1, c2, p3, t, &p.x, &p.y);
    return p;
}

TEST(CurveFittingTest, CubicThroughPointsRecoversAKnownCurve)
{
    const MPoint p0(0, 0), c1(10, 40), c2(60, 50), p3(80, 0);
    struct Row
    {
        double t1;
        double t2;
    };
    for (const Row& row : {Row{0.25, 0.75}, Row{0.1, 0.6}, Row{0.4, 0.5}}) {
        MPoint s, k1, k2, e;
        ASSERT_TRUE(fitCubicThroughPoints(p0, bezierAt(p0, c1, c2, p3, row.t1), bezierAt(p0, c1, c2, p3, row.t2), p3,
                                          row.t1, row.t2, &s, &k1, &k2, &e));
        EXPECT_POINT_EQ(s, p0);
        EXPECT_NEAR(k1.x, c1.x, 1e-9);
        EXPECT_NEAR(k1.y, c1.y, 1e-9);
        EXPECT_NEAR(k2.x, c2.x, 1e-9);
        EXPECT_NEAR(k2.y, c2.y, 1e-9);
        EXPECT_POINT_EQ(e, p3);
    }
}

TEST(CurveFittingTest, CubicThroughPointsEstimatesParametersOutOfRange)
{
    // Four points on a line at equal spacing: chord lengths give 1/3 and 2/3.
    const MPoint p0(0, 0), p1(10, 0), p2(20, 0), p3(30, 0);
    for (const double bad : {0.0, 1.0, -2.0, 7.0}) {
        MPoint s, k1, k2, e;
        ASSERT_TRUE(fitCubicThroughPoints(p0, p1, p2, p3, bad, bad, &s, &k1, &k2, &e));
        EXPECT_POINT_EQ(bezierAt(s, k1, k2, e, 1.0 / 3.0), p1);
        EXPECT_POINT_EQ(bezierAt(s, k1, k2, e, 2.0 / 3.0), p2);
    }
}

TEST(CurveFittingTest, CubicThroughPointsFailsWithoutASolutionAndLeavesTheOutputs)
{
    const MPoint same(5, 5);
    MPoint s(1, 1), k1(1, 1), k2(1, 1), e(1, 1);
    // Equal parameters give a singular system; a single spot has no chords.
    EXPECT_FALSE(fitCubicThroughPoints({0, 0}, {1, 1}, {2, 1}, {3, 0}, 0.5, 0.5, &s, &k1, &k2, &e));
    EXPECT_FALSE(fitCubicThroughPoints(same, same, same, same, 0, 0, &s, &k1, &k2, &e));
    EXPECT_POINT_EQ(s, MPoint(1, 1));
    EXPECT_POINT_EQ(k2, MPoint(1, 1));
}

TEST(CurveFittingTest, CubicWithTangentsPutsTheControlsOnTheGivenRays)
{
    const MPoint p0(0, 0), c1(0, 30), c2(70, 40), p3(100, 40);
    const MVector d0(0, 5);
    const MVector d1(2, 0);
    for (const double t : {0.3, 0.5, 0.7}) {
        MPoint s, k1, k2, e;
        ASSERT_TRUE(fitCubicWithTangents(p0, d0, bezierAt(p0, c1, c2, p3, t), d1, p3, t, &s, &k1, &k2, &e)) << t;
        EXPECT_NEAR(k1.x, 0, 1e-9);
        EXPECT_NEAR(k1.y, 30, 1e-9) << t;
        EXPECT_NEAR(k2.x, 70, 1e-9) << t;
        EXPECT_NEAR(k2.y, 40, 1e-9);
        EXPECT_POINT_EQ(e, p3);
    }
}

TEST(CurveFittingTest, CubicWithTangentsRefusesNegativeLengthsAndDegenerateDirections)
{
    MPoint s(1, 1), k1(1, 1), k2(1, 1), e(1, 1);
    // The middle point lies below the start while the curve must leave upwards
    // and arrive from the left: the first length comes out negative.
    EXPECT_FALSE(fitCubicWithTangents({0, 0}, MVector(0, 1), {50, -40}, MVector(1, 0), {100, 0}, 0.5, &s, &k1, &k2,
                                      &e));
    // Parallel directions make a singular system; a zero direction has none.
    EXPECT_FALSE(fitCubicWithTangents({0, 0}, MVector(1, 0), {50, 10}, MVector(1, 0), {100, 0}, 0.5, &s, &k1, &k2,
                                      &e));
    EXPECT_FALSE(fitCubicWithTangents({0, 0}, MVector(0, 0), {50, 10}, MVector(1, 0), {100, 0}, 0.5, &s, &k1, &k2,
                                      &e));
    EXPECT_POINT_EQ(k1, MPoint(1, 1));

    // A parameter out of range is estimated from the chords, and the fit
    // still passes through the middle point there.
    ASSERT_TRUE(fitCubicWithTangents({0, 0}, MVector(0, 1), {50, 30}, MVector(1, -1), {100, 0}, -1, &s, &k1, &k2,
                                     &e));
    EXPECT_POINT_EQ(bezierAt(s, k1, k2, e, 0.5), MPoint(50, 30));
}

} // namespace
