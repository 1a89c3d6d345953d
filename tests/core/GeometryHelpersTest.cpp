/*
 * Checks free geometry functions on points, angles, circles, cubic curves, triangles, random
 * polygons and element extents, mostly with tables of inputs whose answers are known. Where a
 * number is hard to state beforehand, a property of the answer is checked instead, such as the
 * distance to both circles or a derivative against a difference quotient. Small helpers in the
 * anonymous namespaces convert degrees, compare points and build reference triangles. There is no
 * fixture. The random generator carries state between calls, so the polygon tests seed it with
 * threadSrand before they generate.
 */
#include "core/GeometryHelpers.h"

#include "core/NumericUtilities.h"
#include "geometry/MLabel.h"
#include "geometry/MPolygon.h"
#include "geometry/MSimpleLineSegment.h"
#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// Tolerance for results that should be exact apart from rounding in double arithmetic. Checks
// whose own reference value is less exact pass a wider one.
constexpr double kTight = 1e-9;

// The geometry functions take and return degrees, while std::sin and std::cos want radians, so
// expected values are converted here first.
double rad(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Positive when v lies counter-clockwise from u: (1, 0) and (0, 1) give 1, the reverse order gives
// -1. If one argument has unit length, the absolute value is the distance of the other's tip from
// the line along it.
double cross(const MVector& u, const MVector& v)
{
    return u.x * v.y - u.y * v.x;
}

// The tolerance bounds x and y separately, not the distance between the points. Both checks are
// non-fatal, so a failure in x still shows what y was.
void expectNear(const MPoint& actual, const MPoint& expected, double tolerance = kTight)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace

TEST(GeometryPoints, RotateMidpointCombineAndSnap)
{
    // Positive angles turn counter-clockwise, so (1, 0) goes to (0, 1) at 90 and to (0, -1) at
    // -90.
    expectNear(rotatePointAbout(MPoint(1, 0), MPoint(), 90), MPoint(0, 1));
    expectNear(rotatePointAbout(MPoint(1, 0), MPoint(), -90), MPoint(0, -1));
    expectNear(rotatePointAbout(MPoint(3, 1), MPoint(1, 1), 180), MPoint(-1, 1));
    // The offset (1, 1) has length sqrt 2 at 45 degrees. Another 45 degrees stands it upright, so
    // the whole length lands on y.
    expectNear(rotatePointAbout(MPoint(2, 2), MPoint(1, 1), 45), MPoint(1, 1 + std::sqrt(2.0)));
    expectNear(midpointOf(MPoint(-2, 4), MPoint(6, 1)), MPoint(2, 2.5));
    // The weights belong to the points in order: x is 0.25 * 4 = 1 and y is 0.75 * 8 = 6.
    expectNear(combinePoints(0.25, 0.75, MPoint(4, 0), MPoint(0, 8)), MPoint(1, 6));

    struct Case { double value; double snapped; };
    // Halves go up the number line, not away from zero: 15 gives floor(1.5 + 0.5) = 2 and so 20,
    // but -15 gives floor(-1.5 + 0.5) = -1 and so -10. A plain std::round would send -15 to -20.
    const Case cases[] = {{14, 10}, {15, 20}, {-15, -10}, {-16, -20}, {0, 0}, {25, 30}, {-4.9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The axes have different steps, 10 and 1, so a mix-up of the two would show.
        const MPoint snapped = snapPointToGrid(MPoint(c.value, c.value / 10.0), 10.0, 1.0);
        EXPECT_DOUBLE_EQ(snapped.x, c.snapped);
        EXPECT_DOUBLE_EQ(snapped.y, std::floor(c.value / 10.0 + 0.5));
    }
    // A step of zero leaves its coordinate as it was instead of dividing by zero.
    EXPECT_DOUBLE_EQ(snapPointToGrid(MPoint(3.7, 0), 0.0, 1.0).x, 3.7);
}

TEST(GeometryAngles, AngleAtPointAndBisectors)
{
    // The vertex is the middle argument. In the next line the arms from (1, 1) are (4, 0) and (-1,
    // 1), at 0 and 135 degrees.
    EXPECT_NEAR(angleAtPoint(MPoint(1, 0), MPoint(), MPoint(0, 1)), 90.0, kTight);
    EXPECT_NEAR(angleAtPoint(MPoint(5, 1), MPoint(1, 1), MPoint(0, 2)), 135.0, kTight);

    struct Case { MPoint a; MPoint b; bool reflex; double direction; };
    // Without the reflex flag the result halves the angle below 180, whichever arm comes first:
    // arms at 0 and 90 give 45. With it the direction is the opposite one, 45 - 180 = -135.
    const Case cases[] = {
        {{1, 0}, {0, 1}, false, 45},
        {{1, 0}, {0, 1}, true, -135},
        {{0, 1}, {1, 0}, false, 45},
        {{0, 1}, {1, 0}, true, -135},
        {{-1, 1}, {-1, -1}, false, 180},
        {{-1, 1}, {-1, -1}, true, 0},
        // A straight angle turns counter-clockwise from A with either flag.
        {{1, 0}, {-1, 0}, false, 90},
        {{1, 0}, {-1, 0}, true, 90},
        {{-1, 0}, {1, 0}, false, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y
                                        << " reflex " << c.reflex);
        const MVector v = angleBisectorDirection(c.a, MPoint(), c.b, c.reflex);
        // Comparing components with cosine and sine also demands a unit vector, and avoids having
        // to treat 180 and -180 as equal.
        EXPECT_NEAR(v.x, std::cos(rad(c.direction)), kTight);
        EXPECT_NEAR(v.y, std::sin(rad(c.direction)), kTight);
    }
    // Moving the vertex moves nothing but the arms' origin.
    const MVector shifted = angleBisectorDirection(MPoint(11, 5), MPoint(10, 5), MPoint(10, 6), false);
    EXPECT_NEAR(shifted.x, std::numbers::sqrt2 / 2, kTight);
    EXPECT_NEAR(shifted.y, std::numbers::sqrt2 / 2, kTight);
}

TEST(GeometryAngles, LabelSitsInTheCornerOfTheAngle)
{
    // The arms are the positive axes, so a 4 by 2 box that touches both has its lower left corner
    // on the vertex and its centre at (2, 1).
    expectNear(labelCenterInAngle(MPoint(10, 0), MPoint(), MPoint(0, 10), 4, 2, false), MPoint(2, 1));

    // For arms at these directions, the box touches both arms with a corner
    // and every corner stays inside the angle.
    struct Case { double first; double second; };
    // The last pair names its arms clockwise, the others run counter-clockwise by less than 180
    // degrees. The result must not depend on that order.
    const Case cases[] = {{0, 90}, {20, 110}, {30, 100}, {0, 150}, {100, 200}, {-60, 10},
                          {200, 300}, {250, 340}, {110, 20}};
    // Width and height are even, so the integer halves used for the lower left corner below lose
    // nothing.
    const int width = 6;
    const int height = 4;
    // A vertex away from the origin catches a result that forgets to add it.
    const MPoint vertex(3, -2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " to " << c.second);
        const MPoint a = vertex + MVector(c.first) * 50;
        const MPoint b = vertex + MVector(c.second) * 50;
        const MPoint centre = labelCenterInAngle(a, vertex, b, width, height, false);
        const MPoint lowerLeft = centre - MVector(width / 2, height / 2);
        const MPoint corners[] = {lowerLeft, lowerLeft + MVector(width, 0),
                                  lowerLeft + MVector(width, height), lowerLeft + MVector(0, height)};
        const MVector armA(vertex, a);
        const MVector armB(vertex, b);
        // The sign tells which way the second arm turns from the first. Multiplying by it below
        // makes "inside" positive for both orders.
        const double orientation = cross(armA, armB);
        bool touchesA = false;
        bool touchesB = false;
        for (const MPoint& corner : corners) {
            const MVector toCorner(vertex, corner);
            // With a unit arm the cross product is the signed distance of the corner from the
            // arm's line, so the touching limit of 1e-6 is a length. The operands swap for the
            // second arm to give both sides the same sign inside: for arms at 0 and 90 degrees and
            // a corner offset of (1, 1), both are 1.
            const double sideA = cross(armA.unitVector(), toCorner);
            const double sideB = cross(toCorner, armB.unitVector());
            EXPECT_GT(sideA * orientation, -1e-6);
            EXPECT_GT(sideB * orientation, -1e-6);
            // Which corner touches depends on the directions of the arms, so contact is gathered
            // over all four and checked after the loop.
            touchesA = touchesA || std::fabs(sideA) < 1e-6;
            touchesB = touchesB || std::fabs(sideB) < 1e-6;
        }
        EXPECT_TRUE(touchesA);
        EXPECT_TRUE(touchesB);
    }

    // Outside, the box goes behind the vertex, across from the angle.
    const MPoint outside = labelCenterInAngle(MPoint(10, 0), MPoint(), MPoint(0, 10), 4, 2, true);
    // The angle fills the first quadrant. A negative sum puts the centre beyond the line x + y = 0
    // through the vertex, on the far side.
    EXPECT_LT(outside.x + outside.y, 0.0);
    // A straight angle has no wedge: the box stays by the vertex.
    const MPoint flat = labelCenterInAngle(MPoint(10, 0), MPoint(), MPoint(-10, 0), 4, 2, false);
    // With the arms in one line there is no single right place, so the centre need only be finite
    // and near the vertex. The limit of 5 compares with about 2.24 for half the diagonal of the
    // box.
    EXPECT_TRUE(std::isfinite(flat.x) && std::isfinite(flat.y));
    EXPECT_LT(flat.distanceTo(MPoint()), 5.0);
}

TEST(GeometryCircles, IntersectionsLieOnBothCircles)
{
    struct Case { MPoint c1; double r1; MPoint c2; double r2; int count; };
    // Circles touch when the distance of their centres equals the sum of the radii (1 + 1 = 2) or
    // their difference (2 - 1 = 1). Identical circles share endless points and count as 0, like
    // those that do not meet.
    const Case cases[] = {
        {{0, 0}, 1, {2, 0}, 1, 1},   // touching outside
        {{0, 0}, 1, {3, 0}, 1, 0},   // apart
        {{4, 4}, 2, {4, 4}, 2, 0},   // the same circle
        {{0, 0}, 5, {1, 0}, 1, 0},   // one inside the other
        {{0, 0}, 2, {1, 0}, 1, 1},   // touching inside
        {{0, 0}, 5, {6, 0}, 5, 2},
        {{1, -2}, 3, {4, 2}, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c1.x << "," << c.c1.y << " r" << c.r1 << " / "
                                        << c.c2.x << "," << c.c2.y << " r" << c.r2);
        // No case has an intersection at (-99, -99), so finding it afterwards proves that p1 was
        // not written when the count is 0.
        MPoint p1(-99, -99);
        MPoint p2(-99, -99);
        ASSERT_EQ(circleIntersections(c.c1, c.r1, c.c2, c.r2, &p1, &p2), c.count);
        if (c.count == 0) {
            EXPECT_EQ(p1, MPoint(-99, -99));
            continue;
        }
        // Both outputs are checked even for a count of 1: a single contact point must be stored in
        // p1 and p2 alike, and the comparison after the loop demands exact equality.
        for (const MPoint& p : {p1, p2}) {
            EXPECT_NEAR(p.distanceTo(c.c1), c.r1, kTight);
            EXPECT_NEAR(p.distanceTo(c.c2), c.r2, kTight);
        }
        EXPECT_EQ(p1 == p2, c.count == 1);
    }

    MPoint p1;
    MPoint p2;
    // The centres are 6 apart with radii of 5, so the circles cross at x = 3 and y = +-sqrt(25 -
    // 9) = +-4. This also fixes the order: here the point with the positive y comes first.
    ASSERT_EQ(circleIntersections(MPoint(), 5, MPoint(6, 0), 5, &p1, &p2), 2);
    expectNear(p1, MPoint(3, 4));
    expectNear(p2, MPoint(3, -4));
}

TEST(GeometryProjection, MatchesRotationAndPerspective)
{
    expectNear(project3DPoint(MPoint(3, -7), 0, 0, 0), MPoint(3, -7));
    // A height of 4500 is half the viewing distance of 9000, so the scale is 9000 / (9000 - 4500)
    // = 2 and both coordinates double.
    expectNear(project3DPoint(MPoint(3, -7), 4500, 0, 0), MPoint(6, -14));

    struct Case { double x, y, z, alpha, beta; };
    const Case cases[] = {{100, 200, 300, 30, 0}, {100, 200, 300, 0, -40},
                          {-50, 80, 120, 25, 65}, {500, -300, 0, 90, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alpha << " " << c.beta);
        // Rotation about x, then about y, as matrices on (x, y, z).
        const double ca = std::cos(rad(c.alpha)), sa = std::sin(rad(c.alpha));
        const double cb = std::cos(rad(c.beta)), sb = std::sin(rad(c.beta));
        const double y1 = ca * c.y + sa * c.z;
        const double z1 = -sa * c.y + ca * c.z;
        const double x2 = cb * c.x + sb * z1;
        const double z2 = -sb * c.x + cb * z1;
        // Perspective follows the rotations because it depends on the turned depth z2, which must
        // stay below 9000. For (500, -300, 0) with both angles at 90, y1 = 0, z1 = 300, x2 = 300
        // and z2 = -500, so f = 9000 / 9500 and the image lies near (284.2, 0).
        const double f = 9000.0 / (9000.0 - z2);
        expectNear(project3DPoint(MPoint(c.x, c.y), c.z, c.alpha, c.beta), MPoint(x2 * f, y1 * f),
                   1e-7);
        // The height comes in two parts that are added, z - 40 and 40 here, so the result must
        // match the single-height call.
        expectNear(project3DCoordinates(c.x, c.y, c.z - 40, 40, c.alpha, c.beta),
                   project3DPoint(MPoint(c.x, c.y), c.z, c.alpha, c.beta), 1e-7);
    }
}

TEST(GeometryBezier, PointsDerivativesAndBounds)
{
    // A symmetric arch from (0, 0) to (10, 0). At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8,
    // so x = (30 + 10) / 8 = 5 and y = (30 + 30) / 8 = 7.5, its highest point.
    const MPoint p0(0, 0), p1(0, 10), p2(10, 10), p3(10, 0);
    double x = 0;
    double y = 0;
    cubicBezierPoint(p0, p1, p2, p3, 0.0, &x, &y);
    expectNear(MPoint(x, y), p0);
    cubicBezierPoint(p0, p1, p2, p3, 1.0, &x, &y);
    expectNear(MPoint(x, y), p3);
    cubicBezierPoint(p0, p1, p2, p3, 0.5, &x, &y);
    expectNear(MPoint(x, y), MPoint(5, 7.5));

    // Derivatives against central differences.
    const double h = 1e-5;
    // For a cubic the error of a central difference shrinks with h squared, far below the
    // tolerances here. The values of t keep t - h and t + h within 0 to 1.
    for (double t : {0.1, 0.37, 0.8}) {
        SCOPED_TRACE(t);
        double xa, ya, xb, yb;
        cubicBezierPoint(p0, p1, p2, p3, t - h, &xa, &ya);
        cubicBezierPoint(p0, p1, p2, p3, t + h, &xb, &yb);
        const MVector d = cubicBezierDerivative(p0, p1, p2, p3, t);
        EXPECT_NEAR(d.x, (xb - xa) / (2 * h), 1e-5);
        EXPECT_NEAR(d.y, (yb - ya) / (2 * h), 1e-5);
        // The second derivative is held against differences of the first, so it means something
        // only because the first was checked just above.
        const MVector da = cubicBezierDerivative(p0, p1, p2, p3, t - h);
        const MVector db = cubicBezierDerivative(p0, p1, p2, p3, t + h);
        const MVector dd = cubicBezierSecondDerivative(p0, p1, p2, p3, t);
        EXPECT_NEAR(dd.x, (db.x - da.x) / (2 * h), 1e-4);
        EXPECT_NEAR(dd.y, (db.y - da.y) / (2 * h), 1e-4);
    }

    double minX, maxX, minY, maxY;
    // Of 100 steps, the 50th falls on t = 0.5, so stepping along the curve meets the top of 7.5.
    // The control points at y = 10 are not on the curve and must not widen the bounds.
    cubicBezierBounds(p0, p1, p2, p3, 100, &minX, &maxX, &minY, &maxY);
    EXPECT_DOUBLE_EQ(minX, 0);
    EXPECT_DOUBLE_EQ(maxX, 10);
    EXPECT_DOUBLE_EQ(minY, 0);
    EXPECT_NEAR(maxY, 7.5, kTight);
    // No steps: the ends alone, rather than a loop that never advances.
    cubicBezierBounds(p0, p1, p2, p3, 0, &minX, &maxX, &minY, &maxY);
    // Both ends have y = 0, so without steps the arch itself goes unseen.
    EXPECT_DOUBLE_EQ(maxY, 0);
}

TEST(GeometryBezier, TangentThroughAnExternalPoint)
{
    const MPoint p0(0, 0), p1(0, 10), p2(10, 10), p3(10, 0);
    MPoint touch;
    // Starting from -1, the exact 0 expected below shows that the function stored a deviation on
    // success.
    double deviation = -1;
    const MPoint external(20, 12);
    ASSERT_TRUE(cubicBezierTangentFrom(p0, p1, p2, p3, external, &touch, &deviation));
    EXPECT_EQ(deviation, 0.0);
    // The found point's tangent passes through the external point.
    double t = 0;
    double bestT = 0;
    double bestDistance = 1e9;
    // The function returns the touching point but not its parameter, so the curve is scanned for
    // the nearest sample, which lies near t = 0.43. The slope tolerance of 0.02 below absorbs the
    // scan's step.
    for (; t <= 1.0; t += 0.0005) {
        double x, y;
        cubicBezierPoint(p0, p1, p2, p3, t, &x, &y);
        if (MPoint(x, y).distanceTo(touch) < bestDistance) {
            bestDistance = MPoint(x, y).distanceTo(touch);
            bestT = t;
        }
    }
    const MVector tangent = cubicBezierDerivative(p0, p1, p2, p3, bestT);
    const MVector toExternal(touch, external);
    // Slopes can be divided out here because the arch is vertical only at its two ends, and the
    // touching point is well away from them.
    EXPECT_NEAR(tangent.y / tangent.x, toExternal.y / toExternal.x, 0.02);

    // Along a straight curve no tangent reaches a point off the line: the
    // best sample is the far end.
    ASSERT_FALSE(cubicBezierTangentFrom(MPoint(0, 0), MPoint(1, 0), MPoint(2, 0), MPoint(3, 0),
                                        MPoint(1, 5), &touch, &deviation));
    // The expected deviation equals the difference of slopes: from (3, 0) to (1, 5) the slope is
    // -2.5, against 0 for the line. At the near end it would be 5. The tolerance allows for a best
    // sample just short of the end.
    EXPECT_NEAR(touch.x, 3.0, 0.01);
    EXPECT_NEAR(deviation, 2.5, 0.01);
}

namespace {

// A triangle from its three angles, with side a = 10.
struct Triangle
{
    // Angles are in degrees, and each side lies opposite the angle with the same letter.
    double A, B, C, a, b, c;
};

// By the law of sines, k = a / sin A is the ratio shared by all three sides. A and B must be
// positive with a sum below 180. For 45 and 45, C is 90, b is 10 and c about 14.14.
Triangle triangleFromAngles(double A, double B)
{
    const double C = 180 - A - B;
    const double k = 10 / std::sin(rad(A));
    return {A, B, C, 10.0, k * std::sin(rad(B)), k * std::sin(rad(C))};
}

} // namespace

TEST(GeometryTriangles, SolversRecoverKnownTriangles)
{
    // The third angles are 70, 130, 45 and 90, so acute, obtuse and right triangles all occur. An
    // arcsine alone never gives more than 90 degrees, which is why the obtuse ones matter.
    for (const Triangle& t : {triangleFromAngles(50, 60), triangleFromAngles(20, 30),
                              triangleFromAngles(100, 35), triangleFromAngles(45, 45)}) {
        SCOPED_TRACE(testing::Message() << t.A << " " << t.B << " " << t.C);
        double s1, s2, s3;
        // The outputs are positional and their order differs between the solvers: c, b, C here,
        // but a, B, c for ASA. The final 0 asks for unrounded results.
        solveTriangleAAS(t.A, t.B, t.a, &s1, &s2, &s3, 0);
        EXPECT_NEAR(s1, t.c, kTight);
        EXPECT_NEAR(s2, t.b, kTight);
        EXPECT_NEAR(s3, t.C, kTight);

        solveTriangleASA(t.A, t.b, t.C, &s1, &s2, &s3, 0);
        EXPECT_NEAR(s1, t.a, kTight);
        EXPECT_NEAR(s2, t.B, kTight);
        EXPECT_NEAR(s3, t.c, kTight);

        // SAS and SSS also return a spread, the disagreement between several ways to compute an
        // angle. For data of a real triangle it is nearly 0.
        double spread = solveTriangleSAS(t.a, t.B, t.c, &s1, &s2, &s3, 0);
        EXPECT_NEAR(s1, t.A, 1e-7);
        EXPECT_NEAR(s2, t.b, kTight);
        EXPECT_NEAR(s3, t.C, 1e-7);
        EXPECT_LT(spread, 1e-7);

        spread = solveTriangleSSS(t.a, t.b, t.c, &s1, &s2, &s3, 0);
        EXPECT_NEAR(s1, t.B, 1e-7);
        EXPECT_NEAR(s2, t.C, 1e-7);
        EXPECT_NEAR(s3, t.A, 1e-7);
        // The arcsine is ill-conditioned at a right angle: 1e-13 in its
        // argument is about 1e-6 degrees.
        EXPECT_LT(spread, 1e-5);
    }
}

TEST(GeometryTriangles, SideSideAngleRefusesAmbiguousAndImpossibleData)
{
    struct Case { double A, b, a; bool solvable; };
    // The height b sin A decides: with A = 30 and b = 10 it is 5, so a = 4 does not reach, a = 7
    // reaches twice and a = 12 once. With A = 100, a = b would need B = 100 as well, which no
    // triangle allows. With A = 60, a = b is the equilateral triangle.
    const Case cases[] = {
        {30, 10, 7, false},  // b > a > b sin A: two triangles
        {30, 10, 4, false},  // a below the height: none
        {100, 10, 8, false}, // obtuse A opposite the shorter side
        {100, 10, 10, false},
        {30, 10, 12, true},
        {100, 8, 10, true},
        {60, 10, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.A << " " << c.b << " " << c.a);
        // Refused data must leave C at -1. The outputs come in the order C, B and then the third
        // side.
        double C = -1, B = -1, side = -1;
        ASSERT_EQ(solveTriangleSSA(c.A, c.b, c.a, &C, &B, &side, 0), c.solvable);
        if (!c.solvable) {
            EXPECT_EQ(C, -1);
            continue;
        }
        // Law of sines and the angle sum hold for the answer.
        EXPECT_NEAR(std::sin(rad(B)) / c.b, std::sin(rad(c.A)) / c.a, kTight);
        EXPECT_NEAR(std::sin(rad(C)) / side, std::sin(rad(c.A)) / c.a, kTight);
        EXPECT_NEAR(c.A + B + C, 180.0, kTight);
    }
}

TEST(GeometryTriangles, RoundingGoesToTheDenominator)
{
    const Triangle t = triangleFromAngles(50, 60);
    double c, b, C;
    // A denominator of 10 rounds to tenths: b = 11.305 becomes 11.3 and c = 12.267 becomes 12.3. C
    // is the whole number 70 in any case.
    solveTriangleAAS(t.A, t.B, t.a, &c, &b, &C, 10);
    EXPECT_DOUBLE_EQ(b, roundToFraction(t.b, 10));
    EXPECT_DOUBLE_EQ(c, roundToFraction(t.c, 10));
    EXPECT_DOUBLE_EQ(C, t.C);

    // Whole-degree angles of a 5-6-7 triangle no longer agree exactly across
    // the two laws, and the spread says by how much.
    double B, A;
    double spread = solveTriangleSSS(5, 6, 7, &B, &C, &A, 1);
    EXPECT_DOUBLE_EQ(A, 44);
    EXPECT_DOUBLE_EQ(C, 78);
    // A is acos(60 / 84) = 44.4, rounded 44, and C is acos(12 / 60) = 78.5, rounded 78. B is the
    // rest, 180 - 44 - 78 = 58, although its own cosine gives 57.1. So rounded angles still add up
    // to 180.
    EXPECT_DOUBLE_EQ(B, 58);
    // C by the law of sines from B is asin(sin 58 * 7 / 6) = 81.6, rounded 82;
    // from A, asin(sin 44 * 7 / 5) = 76.5, rounded 77.
    EXPECT_DOUBLE_EQ(spread, 5.0);

    // In the 3-4-5 triangle the rounded 37 degrees makes sin C = 5 sin 37 / 3
    // exceed 1: no consistent answer, and the spread says so.
    spread = solveTriangleSSS(3, 4, 5, &B, &C, &A, 1);
    EXPECT_DOUBLE_EQ(C, 90);
    // NaN compares unequal to everything, itself included, so it has to be asked for by name. A
    // caller that tests the spread against a limit must allow for it.
    EXPECT_TRUE(std::isnan(spread));

    // SAS: a rounded b that sine cannot reach counts that estimate as 0.
    spread = solveTriangleSAS(10, 60, 10, &A, &b, &C, 1);
    // Equal sides about 60 degrees make b squared = 100 + 100 - 100 = 100, so b is whole before
    // any rounding and the angle estimates agree.
    EXPECT_DOUBLE_EQ(b, 10);
    EXPECT_NEAR(spread, 0.0, 1e-9);
}

namespace {

double interiorAngleSum(const QList<MPoint>& v)
{
    double sum = 0;
    const qsizetype n = v.size();
    // Neighbours wrap around the ends. Adding n before taking the remainder keeps the previous
    // index from going negative: for i = 0 it is n - 1.
    for (qsizetype i = 0; i < n; ++i)
        sum += angleAtPoint(v[(i + n - 1) % n], v[i], v[(i + 1) % n]);
    return sum;
}

} // namespace

TEST(GeometryRandomPolygon, ReproducibleAndWithinItsBounds)
{
    const int step = 1000;
    for (uint32_t seed : {1u, 7u, 12345u, 99u}) {
        for (int n : {3, 4, 5, 6}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " n " << n);
            QList<MPoint> first;
            threadSrand(seed);
            ASSERT_TRUE(randomPolygonVertices(n, 1000, 5000, step, &first));
            QList<MPoint> second;
            // Seeding again with the same value is what lets the second call repeat the first.
            // Without it the two lists would come from different draws.
            threadSrand(seed);
            ASSERT_TRUE(randomPolygonVertices(n, 1000, 5000, step, &second));
            ASSERT_EQ(first, second);

            // The generator may settle for fewer vertices than asked, so later checks use the size
            // of the result and not n.
            ASSERT_GE(first.size(), 3);
            ASSERT_LE(first.size(), n);
            EXPECT_EQ(first.front(), MPoint());
            const qsizetype count = first.size();
            for (qsizetype i = 0; i < count; ++i) {
                // The index wraps, so the closing side from the last vertex to the first must keep
                // the length limits and the step as well.
                const double side = first[i].distanceTo(first[(i + 1) % count]);
                EXPECT_GE(side, 1000 - 1e-6);
                EXPECT_LE(side, 5000 + 1e-6);
                EXPECT_NEAR(side / step, std::round(side / step), 1e-6);
                const double angle = angleAtPoint(first[(i + count - 1) % count], first[i],
                                                  first[(i + 1) % count]);
                EXPECT_GE(angle, 15.0);
            }
            // Convex or not, a simple outline has no reflex corner here (all
            // interior angles are at most 165), so the angles sum as a
            // simple polygon's must.
            EXPECT_NEAR(interiorAngleSum(first), (count - 2) * 180.0, 1e-6);
        }
    }
}

TEST(GeometryRandomPolygon, PolygonFigureFollowsTheVertices)
{
    for (uint32_t seed : {7u, 31u}) {
        SCOPED_TRACE(seed);
        QList<MPoint> vertices;
        threadSrand(seed);
        ASSERT_TRUE(randomPolygonVertices(5, 1000, 5000, 1000, &vertices));
        // The same seed makes the figure draw the same random numbers as the list above, which is
        // what makes the vertices comparable.
        threadSrand(seed);
        // The caller owns the returned polygon, so it goes straight into a unique_ptr.
        const std::unique_ptr<MPolygon> polygon(randomPolygon(5, 1000, 5000, 1000, "Original Polygon"));
        ASSERT_NE(polygon, nullptr);
        EXPECT_TRUE(polygon->hasName("Original Polygon", false));
        ASSERT_EQ(polygon->vertexCount(), vertices.size());
        // Vertices of the figure are numbered from 1, those of the list from 0.
        for (int i = 0; i < polygon->vertexCount(); ++i)
            EXPECT_EQ(polygon->vertex(i + 1), vertices[i]) << i;
        EXPECT_FALSE(polygon->isSelfIntersecting());
        EXPECT_FALSE(polygon->hasExtremeAngle(15, 15));
    }
    // Where no polygon can be found the caller gets none, at once.
    threadSrand(3);
    EXPECT_EQ(randomPolygon(40, 1000, 5000, 1000, "Original Polygon"), nullptr);
    EXPECT_EQ(randomPolygon(5, 500, 900, 1000, "Original Polygon"), nullptr);
}

TEST(GeometryRandomPolygon, ReportsFailureInsteadOfLooping)
{
    struct Case { int n; int minimum; int maximum; int step; };
    // For the 40 vertices of the last case the turns average 360 / 40 = 9 degrees, so interior
    // angles average 171, above the 165 that generated polygons keep to.
    const Case cases[] = {
        {2, 1000, 5000, 1000},  // too few vertices
        {5, 0, 0, 1000},        // no positive side
        {5, 500, 900, 1000},    // no multiple of the step in range
        {5, 3000, 1000, 1000},  // empty range
        {40, 1000, 5000, 1000}, // turns this small make every angle too wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.minimum << ".." << c.maximum);
        // The list starts with one point, to show that a failed call leaves the caller's list as
        // it was and does not clear it or leave half a polygon in it.
        QList<MPoint> vertices{MPoint(1, 1)};
        threadSrand(3);
        EXPECT_FALSE(randomPolygonVertices(c.n, c.minimum, c.maximum, c.step, &vertices));
        EXPECT_EQ(vertices, QList<MPoint>{MPoint(1, 1)});
    }
}

TEST(GeometryElementsOverlap, ExtentsGrownByTheMarginMeetOrTouch)
{
    // The first element spans x 0..10, y 0..10; the second is the same box
    // moved by (dx, dy).
    struct Case { double dx; double dy; int margin; bool overlap; };
    // Both extents grow, so a margin closes a gap of twice its size. For a gap of 30 a margin of
    // 15 just makes them touch, while 14 closes 28 and leaves them apart.
    const Case cases[] = {
        {5, 5, 0, true},    // overlapping boxes
        {10, 0, 0, true},   // touching at an edge
        {10, 10, 0, true},  // touching at a corner
        {12, 0, 0, false},  // 2 apart
        {12, 0, 1, true},   // 2 apart, each grown by 1
        {0, -13, 1, false}, // 3 apart vertically
        {0, -13, 2, true},
        {-40, 3, 15, true}, // 30 apart, each grown by 15
        {-40, 3, 14, false},
    };
    const MSimpleLineSegment first(0, 0, 10, 10, CString());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " margin " << c.margin);
        // The second segment runs along the other diagonal of its box, so the extent must come
        // from the smaller and larger coordinates and not from the order of the end points.
        const MSimpleLineSegment second(c.dx, c.dy + 10, c.dx + 10, c.dy, CString());
        EXPECT_EQ(elementsOverlap(first, second, c.margin, false), c.overlap);
        // Swapping the elements must not change the answer, also when the second lies left of or
        // below the first.
        EXPECT_EQ(elementsOverlap(second, first, c.margin, false), c.overlap);
    }
}

TEST(GeometryElementsOverlap, AnElementWithoutExtentOverlapsNothing)
{
    const MSimpleLineSegment segment(0, 0, 10, 10, CString());
    // A default label has no extent for the margin to grow, so even 1000 does not make it overlap,
    // not with itself either.
    const MLabel empty;
    EXPECT_FALSE(elementsOverlap(segment, empty, 1000, false));
    EXPECT_FALSE(elementsOverlap(empty, empty, 1000, false));
}
