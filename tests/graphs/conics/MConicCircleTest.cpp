/*
 * Checks a circle held as conic coefficients: the exact values derived from it, its construction
 * from a centre and squared radius or from three points, its movement, its drawing and its archive
 * record. Values are compared as exact expressions, while drawn positions are compared as doubles
 * with a small tolerance. Several tests ask for a derived value first and then change the circle,
 * because a value kept from before the change would be wrong afterwards. Invalid circles are
 * expected to answer with zeros, an error text or null pointers and to leave a plane as it was.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleEllipse.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MConicCircle.h"
#include "math/display/MEquation.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

// Formats a temporary copy, so the caller's const expression stays untouched whatever toText does
// to its object.
CString circleTestText(const MExpression& expression)
{
    CString text;
    MExpression(expression).toText(text);
    return text;
}

// A macro rather than a function, so that a failure shows the text of the checked expression. The
// argument actual is evaluated again when a failure message is built, so it should have no side
// effects.
#define EXPECT_CIRCLE_EXPRESSION(actual, expected, what)                                                             \
    EXPECT_TRUE((actual) == MExpression(expected))                                                                   \
        << (what) << ": " #actual " is " << circleTestText(actual).c_str() << ", expected " << (expected)

MOrderedPair circleTestPair(const char* x, const char* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// Compares the two sides separately and in order: y = 1 does not match an expected 1 = y. The
// label what tells the calls apart, since failures are reported at the lines in here.
void expectCircleEquation(const MEquation& equation, const char* left, const char* right, const char* what)
{
    EXPECT_CIRCLE_EXPRESSION(equation.left, left, what);
    EXPECT_CIRCLE_EXPRESSION(equation.right, right, what);
}

// A square window centred on the origin, reaching the same distance along both axes; a reach of 5
// gives -5..5.
MGeometryGraph circleTestPlane(int reach)
{
    return MGeometryGraph(-reach, reach, -reach, reach, 2880, 2880, true, true, true, true, CString(), 1, 1, 0);
}

// --- Exact values -----------------------------------------------------------------------------

TEST(MConicCircleTest, ExactValuesFromCentreAndSquaredRadius)
{
    // Expanding (x - 2)² + (y + 3)² = 16 gives D = -4, E = 6 and F = 4 + 9 - 16 = -3. With radius
    // 4 the tangents lie at y = -3 ± 4 and x = 2 ± 4.
    const MConicCircle circle(circleTestPair("2", "-3"), MExpression(16));
    ASSERT_TRUE(circle.isValid());
    // B comes last here, after F, matching the order in which setCoefficients takes its arguments.
    const std::array<const MExpression*, 6> coefficients = {&circle.A(), &circle.D(), &circle.C(),
                                                            &circle.E(), &circle.F(), &circle.B()};
    const std::array<const char*, 6> expected = {"1", "-4", "1", "6", "-3", "0"};
    for (int i = 0; i < 6; ++i)
        EXPECT_CIRCLE_EXPRESSION(*coefficients[i], expected[i], "coefficient");
    EXPECT_STREQ(circle.standardEquation().markup(0).c_str(), "(x-2)^2+(y+3)^2=16");
    EXPECT_CIRCLE_EXPRESSION(circle.radius(), "4", "r");
    EXPECT_CIRCLE_EXPRESSION(circle.area(), "16pi", "area");
    EXPECT_CIRCLE_EXPRESSION(circle.circumference(), "8pi", "circumference");
    expectCircleEquation(circle.horizontalTangentLine(true), "y", "1", "upper tangent");
    expectCircleEquation(circle.horizontalTangentLine(false), "y", "-7", "lower tangent");
    expectCircleEquation(circle.verticalTangentLine(true), "x", "-2", "left tangent");
    expectCircleEquation(circle.verticalTangentLine(false), "x", "6", "right tangent");
    EXPECT_STREQ(circle.centreLocationText().c_str(), "in the fourth quadrant");
    EXPECT_CIRCLE_EXPRESSION(circle.eccentricity(), "0", "e");
    EXPECT_STREQ(circle.typeName().c_str(), "Circle");

    // Centre at the origin, r² not a perfect square: no parentheses, and the
    // radius is the simplified root.
    const MConicCircle origin(circleTestPair("0", "0"), MExpression(8));
    EXPECT_STREQ(origin.standardEquation().markup(0).c_str(), "x^2+y^2=8");
    EXPECT_CIRCLE_EXPRESSION(origin.radius(), "2sqrt(2)", "r");
    EXPECT_TRUE(origin.radius().containsRoot());
    EXPECT_CIRCLE_EXPRESSION(origin.circumference(), "4sqrt(2)pi", "circumference");
    EXPECT_STREQ(origin.centreLocationText().c_str(), "at the origin");

    // Values read back from coefficients set from outside.
    MConicCircle typed;
    // Dividing by 2 gives x² - x + y² + 3y = 3/2. Completing the squares adds 1/4 and 9/4, so the
    // centre is (1/2, -3/2) and r² = 4. The common factor 2 must not leak into the result.
    typed.setCoefficients(MExpression(2), MExpression(-2), MExpression(2), MExpression(6), MExpression(-3));
    const MOrderedPair centre = typed.centre();
    EXPECT_CIRCLE_EXPRESSION(centre.x, "1/2", "h");
    EXPECT_CIRCLE_EXPRESSION(centre.y, "-3/2", "k");
    EXPECT_CIRCLE_EXPRESSION(typed.radiusSquared(), "4", "r²");
}

TEST(MConicCircleTest, CentreLocationByQuadrantAndAxis)
{
    struct Row
    {
        const char* h;
        const char* k;
        const char* text;
    };
    // Roots and fractions are included so that the sign of a centre coordinate has to be found for
    // more than plain integers.
    const Row rows[] = {
        {"0", "5", "on the y-axis"},          {"5", "0", "on the x-axis"},
        {"-2", "3", "in the second quadrant"}, {"-2", "-3", "in the third quadrant"},
        {"1/2", "sqrt(2)", "in the first quadrant"}, {"sqrt(3)", "-1/3", "in the fourth quadrant"},
    };
    for (const Row& row : rows) {
        const MConicCircle circle(circleTestPair(row.h, row.k), MExpression(1));
        EXPECT_STREQ(circle.centreLocationText().c_str(), row.text) << row.h << ", " << row.k;
    }
}

TEST(MConicCircleTest, ThroughThreePoints)
{
    struct Row
    {
        std::array<const char*, 6> points;
        const char* h;
        const char* k;
        const char* radiusSquared;
    };
    // In the first row the angle at (0, 0) is right, so the centre is the midpoint (1, 1) of the
    // other two points and r² = 1 + 1 = 2. In the third, the squared distance from (1/2, 5/2) to
    // (1, 1) is 1/4 + 9/4 = 5/2.
    const Row rows[] = {
        {{"0", "0", "2", "0", "0", "2"}, "1", "1", "2"},
        {{"0", "-5", "3", "4", "-4", "3"}, "0", "0", "25"},
        {{"1", "1", "2", "3", "-1", "2"}, "1/2", "5/2", "5/2"},
        {{"sqrt(2)", "0", "0", "sqrt(2)", "-sqrt(2)", "0"}, "0", "0", "2"},
    };
    for (const Row& row : rows) {
        MConicCircle circle;
        const auto& p = row.points;
        EXPECT_TRUE(circle.setThroughThreePoints(circleTestPair(p[0], p[1]), circleTestPair(p[2], p[3]),
                                                 circleTestPair(p[4], p[5])));
        EXPECT_TRUE(circle.isValid());
        EXPECT_CIRCLE_EXPRESSION(circle.centre().x, row.h, "h");
        EXPECT_CIRCLE_EXPRESSION(circle.centre().y, row.k, "k");
        EXPECT_CIRCLE_EXPRESSION(circle.radiusSquared(), row.radiusSquared, "r²");
    }
}

// --- Invalid circles ----------------------------------------------------------------------------

TEST(MConicCircleTest, CollinearPointsAndOtherNonCirclesAreInvalid)
{
    // Starts as a valid circle so that the failed call has something to clear. The three points
    // lie on y = 2x; afterwards the old centre (5, 5) must be gone and the coefficients must be 0,
    // as checked at the end.
    MConicCircle collinear(circleTestPair("5", "5"), MExpression(4));
    EXPECT_FALSE(collinear.setThroughThreePoints(circleTestPair("0", "0"), circleTestPair("1", "2"),
                                                 circleTestPair("3", "6")));
    // With one point given twice, only two distinct points remain, and infinitely many circles
    // pass through them.
    MConicCircle twice;
    EXPECT_FALSE(twice.setThroughThreePoints(circleTestPair("1", "1"), circleTestPair("1", "1"),
                                             circleTestPair("3", "6")));

    MConicCircle unequal; // A = 2, C = 1: an ellipse
    unequal.setCoefficients(MExpression(2), MExpression(0), MExpression(1), MExpression(0), MExpression(-4));
    MConicCircle noPoints; // x² + y² + 1 = 0
    noPoints.setCoefficients(MExpression(1), MExpression(0), MExpression(1), MExpression(0), MExpression(1));
    // A squared radius of 0 counts as invalid too, although the equation still has one solution.
    MConicCircle onePoint; // (x - 1)² + y² = 0
    onePoint.setCoefficients(MExpression(1), MExpression(-2), MExpression(1), MExpression(0), MExpression(1));

    // All five must behave alike, however they became invalid: through a failed construction or
    // through coefficients set directly.
    for (const MConicCircle* circle : {&collinear, &twice, &unequal, &noPoints, &onePoint}) {
        EXPECT_FALSE(circle->isValid());
        expectCircleEquation(circle->standardEquation(), "0", "0", "standard form");
        expectCircleEquation(circle->horizontalTangentLine(true), "0", "0", "tangent");
        expectCircleEquation(circle->verticalTangentLine(false), "0", "0", "tangent");
        EXPECT_STREQ(circle->centreLocationText().c_str(), "Error 1771");
        EXPECT_CIRCLE_EXPRESSION(circle->eccentricity(), "0", "e");
        EXPECT_CIRCLE_EXPRESSION(circle->area(), "0", "area");
        EXPECT_CIRCLE_EXPRESSION(circle->circumference(), "0", "circumference");
        MGeometryGraph plane = circleTestPlane(10);
        // The count is taken before the refused calls, so an element added despite a null result
        // would be noticed.
        const int before = plane.elementCount();
        EXPECT_EQ(circle->drawOnGraph(plane), nullptr);
        EXPECT_EQ(circle->drawCentreMark(plane, 0xFF0000), nullptr);
        EXPECT_EQ(plane.elementCount(), before);
        EXPECT_EQ(circle->makeFittedGraph(2880), nullptr);
    }
    for (const MExpression* coefficient : {&collinear.A(), &collinear.D(), &collinear.C(), &collinear.E(),
                                           &collinear.F(), &collinear.B()})
        EXPECT_CIRCLE_EXPRESSION(*coefficient, "0", "collinear coefficient");
}

// --- Moving, range and drawing ----------------------------------------------------------------------

TEST(MConicCircleTest, TranslateMovesTheCentreAndKeepsTheRadius)
{
    MConicCircle circle(circleTestPair("2", "-3"), MExpression(16));
    // Copied before the move, to show that translating one circle leaves the other where it was.
    MConicCircle copy = circle;
    // The centre goes from (2, -3) to (3, -4), so D = -6, E = 8 and F = 9 + 16 - 16 = 9. D, E and
    // F must follow the centre, while r² stays 16.
    circle.translate(MExpression(1), MExpression(-1));
    EXPECT_CIRCLE_EXPRESSION(circle.centre().x, "3", "h");
    EXPECT_CIRCLE_EXPRESSION(circle.centre().y, "-4", "k");
    EXPECT_CIRCLE_EXPRESSION(circle.radiusSquared(), "16", "r²");
    EXPECT_CIRCLE_EXPRESSION(circle.D(), "-6", "D");
    EXPECT_CIRCLE_EXPRESSION(circle.E(), "8", "E");
    EXPECT_CIRCLE_EXPRESSION(circle.F(), "9", "F");
    EXPECT_CIRCLE_EXPRESSION(copy.centre().x, "2", "the copy stays");

    // From coefficients whose values were never cached.
    MConicCircle typed;
    typed.setCoefficients(MExpression(3), MExpression(0), MExpression(3), MExpression(0), MExpression(-6));
    // The equation reduces to x² + y² = 2, centred at the origin, so the new centre equals the
    // shift itself.
    typed.translate(MExpression("1/2"), MExpression("sqrt(2)"));
    EXPECT_CIRCLE_EXPRESSION(typed.centre().x, "1/2", "h");
    EXPECT_CIRCLE_EXPRESSION(typed.centre().y, "sqrt(2)", "k");
    EXPECT_CIRCLE_EXPRESSION(typed.radiusSquared(), "2", "r²");
}

TEST(MConicCircleTest, RotationByNinetyDegreesMovesTheCentre)
{
    // x = -y', y = x': (x - 2)² + (y + 3)² = 16 becomes
    // (x + 3)² + (y + 2)² = 16. The cached centre must not survive.
    MConicCircle circle(circleTestPair("2", "-3"), MExpression(16));
    // The result is dropped on purpose: asking for the radius lets the circle store derived values
    // before the axes turn, so that a stale one would show up below.
    circle.radius();
    circle.rotateAxes(90);
    ASSERT_TRUE(circle.isValid());
    EXPECT_CIRCLE_EXPRESSION(circle.centre().x, "-3", "h");
    EXPECT_CIRCLE_EXPRESSION(circle.centre().y, "-2", "k");
    EXPECT_CIRCLE_EXPRESSION(circle.radius(), "4", "r");
    EXPECT_STREQ(circle.centreLocationText().c_str(), "in the third quadrant");
}

TEST(MConicCircleTest, FitsInRangeKeepsAMarginOfOneUnit)
{
    // The farthest reach is 4, and 4 + 1 fits in 5 but not in 4.
    const MConicCircle circle(circleTestPair("0", "0"), MExpression(16));
    EXPECT_TRUE(circle.fitsInRange(5));
    EXPECT_FALSE(circle.fitsInRange(4));
    // The radius is 2, so the circle reaches 3 to the left of the origin; with the margin that is
    // exactly 4, which still fits.
    const MConicCircle shifted(circleTestPair("-1", "1/2"), MExpression(4));
    EXPECT_TRUE(shifted.fitsInRange(4));
    EXPECT_FALSE(shifted.fitsInRange(3));
}

TEST(MConicCircleTest, CurveAndCentreAreDrawnWithinTheWindow)
{
    struct Row
    {
        double h;
        double k;
        bool drawn;
    };
    // r = 3 on the window -5..5: touching is drawn, beyond is not.
    const Row rows[] = {{0, 0, true}, {2, -2, true}, {2.01, 0, false}, {0, -2.5, false}, {-6, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "centre (" << row.h << ", " << row.k << ")");
        const MConicCircle circle(MOrderedPair(MExpression(row.h), MExpression(row.k)), MExpression(9));
        MGeometryGraph plane = circleTestPlane(5);
        const int before = plane.elementCount();
        MShape* curve = circle.drawOnGraph(plane);
        ASSERT_EQ(curve != nullptr, row.drawn);
        MPointElement* dot = circle.drawCentreMark(plane, 0x00FF00);
        // The centre mark is refused only off the plane.
        EXPECT_EQ(dot != nullptr, std::fabs(row.h) <= 5 && std::fabs(row.k) <= 5);
        // Each successful call adds exactly one element to the plane, and a refused one adds none.
        EXPECT_EQ(plane.elementCount(), before + (curve ? 1 : 0) + (dot ? 1 : 0));
        const MPoint centre = plane.drawingPointOf(MPoint(row.h, row.k));
        if (dot) {
            EXPECT_EQ(dot->style().colorRef(), 0x00FF00);
            EXPECT_NEAR(dot->position().x, centre.x, 1e-6);
            EXPECT_NEAR(dot->position().y, centre.y, 1e-6);
        }
        // Without a curve there is no outline to inspect, and the lines below would dereference
        // null.
        if (!curve)
            continue;
        ASSERT_EQ(curve->elementCount(), 1);
        const auto* outline = dynamic_cast<const MSimpleEllipse*>(curve->elementAt(0));
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->style().colorRef(), 0xFF0000);
        EXPECT_EQ(outline->style().width(), 20);
        EXPECT_NEAR(outline->centre().x, centre.x, 1e-6);
        EXPECT_NEAR(outline->centre().y, centre.y, 1e-6);
        // The outline is measured by its full axes, so the expected size is the diameter 2 · 3 = 6
        // converted to drawing units, not the radius.
        EXPECT_NEAR(outline->axisWidth(), plane.xToDrawingUnits(6), 1e-6);
        EXPECT_NEAR(outline->axisHeight(), plane.yToDrawingUnits(6), 1e-6);
    }
}

TEST(MConicCircleTest, FittedPlaneFramesTheCircleAndTheOrigin)
{
    struct Row
    {
        const char* h;
        const char* k;
        const char* radiusSquared;
        std::array<int, 4> ranges;
    };
    // The first circle spans -2..6 by -7..1, and one unit is added on each side. The second spans
    // 5..7 by 4..6, away from the origin, so the lower ends are pulled down to -1. In the third,
    // √8 ≈ 2.83 plus the margin is rounded outwards to 4.
    const Row rows[] = {
        {"2", "-3", "16", {-3, 7, -8, 2}},
        {"6", "5", "1", {-1, 8, -1, 7}},
        {"0", "0", "8", {-4, 4, -4, 4}},
    };
    for (const Row& row : rows) {
        const MConicCircle circle(circleTestPair(row.h, row.k), MExpression(row.radiusSquared));
        const auto plane = circle.makeFittedGraph(1440);
        ASSERT_TRUE(plane);
        int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        plane->getRanges(xMin, xMax, yMin, yMax);
        EXPECT_EQ((std::array<int, 4>{xMin, xMax, yMin, yMax}), row.ranges) << row.h << ", " << row.k;
    }
}

// --- Records ----------------------------------------------------------------------------------

TEST(MConicCircleTest, RecordRoundTripsAndKeepsNoDerivedValue)
{
    MConicCircle circle(circleTestPair("1/2", "-3"), MExpression(7));
    const QByteArray bytes = serializedBytes(circle);
    MConicCircle loaded = reloaded(circle);
    EXPECT_EQ(serializedBytes(loaded), bytes);
    // The qualified call skips the override and writes the base part alone. The circle may add
    // just four bytes to it, which leaves no room for a stored centre or radius.
    const QByteArray base = storeToBytes([&](CArchive& ar) { circle.MConicSection::serialize(ar); });
    EXPECT_EQ(bytes.size(), base.size() + 4);

    MConicCircle other(circleTestPair("4", "4"), MExpression(1));
    // Gives this circle a radius of 1 before loading; the load must discard it and yield sqrt(7).
    other.radius();
    CArchive ar(const_cast<QByteArray*>(&bytes), CArchive::Load);
    other.serialize(ar);
    EXPECT_CIRCLE_EXPRESSION(other.centre().x, "1/2", "loaded h");
    EXPECT_CIRCLE_EXPRESSION(other.radius(), "sqrt(7)", "loaded r");

    // The clone belongs to the caller, so it is put into a unique_ptr at once. Its class name
    // shows that the full type is copied, not just the conic base.
    std::unique_ptr<CObject> clone(cloneObject(&circle));
    ASSERT_TRUE(clone);
    EXPECT_STREQ(clone->runtimeClass()->name().c_str(), "MConicCircle");
    EXPECT_STREQ(clone->runtimeClass()->baseClassName().c_str(), "MConicSection");
    EXPECT_EQ(serializedBytes(*clone), bytes);

    QByteArray newer = bytes;
    // The circle's own four bytes close the record. Setting the first of them to 2 turns them into
    // a version that loading refuses as coming from the future.
    newer[newer.size() - 4] = 2;
    MConicCircle refused;
    CArchive newerArchive(&newer, CArchive::Load);
    EXPECT_THROW(refused.serialize(newerArchive), MLoadingFutureVersionException);
}

} // namespace

#undef EXPECT_CIRCLE_EXPRESSION

namespace conicCircleDescriptionTest {

// Shares the suite name with the tests above, so its test name must differ from theirs.
TEST(MConicCircleTest, ADrawnCircleIsNamedInThePlanesDescription)
{
    const MConicCircle circle(MOrderedPair(MExpression(-2), MExpression(1)), MExpression(5));
    MGeometryGraph plane = circleTestPlane(6);
    ASSERT_NE(circle.drawOnGraph(plane), nullptr);
    const CString text = plane.altText(true);
    // The radius is √5, written in the description as a decimal with six significant digits. The
    // circle reaches about -4.24 to the left, which fits in 6 but not in the window of 2 used
    // below.
    EXPECT_TRUE(text.toQString().contains(QStringLiteral("a circle centered at (-2, 1) with radius 2.23607"))) << text.c_str();
    // A circle that does not fit is not drawn and not named.
    MGeometryGraph small = circleTestPlane(2);
    EXPECT_EQ(circle.drawOnGraph(small), nullptr);
    EXPECT_FALSE(small.altText(true).toQString().contains(QStringLiteral("a circle centered")));
}

TEST(MConicCircleTest, TheOtherNamesReachTheSameOperations)
{
    // The coefficients are 1, -6, 1, 8 and F = 9 + 16 - 16 = 9, so both names for the largest
    // magnitude should give 9.
    const MConicCircle circle(MOrderedPair(MExpression(3), MExpression(-4)), MExpression(16));
    EXPECT_TRUE(circle.horizontalTangent(true).equals(circle.horizontalTangentLine(true)));
    EXPECT_TRUE(circle.verticalTangent(false).equals(circle.verticalTangentLine(false)));
    EXPECT_DOUBLE_EQ(circle.maxCoefficient(), circle.largestCoefficientMagnitude());
    MConicCircle moved;
    moved.setCentreAndRadiusSquared(MOrderedPair(MExpression(3), MExpression(-4)), MExpression(16));
    EXPECT_TRUE(moved.standardEquation().equals(circle.standardEquation()));
    MGeometryGraph plane = circleTestPlane(8);
    EXPECT_NE(circle.markCentre(plane, 0xFF0000), nullptr);
}

} // namespace conicCircleDescriptionTest
