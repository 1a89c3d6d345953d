/*
 * Checks the ellipse class against hand-computed exact values, starting from a centre with
 * semi-axes, a centre with squared semi-axes, or raw polynomial coefficients. Expected results are
 * written as expression text and compared as expressions, so radicals and fractions are tested
 * exactly; floating point with a tolerance appears where points are put into the polynomial or
 * mapped to drawing units. Several tests read a derived value first and then change the ellipse by
 * new coefficients, a rotation or a load, so that a value surviving from the earlier state would
 * show. Drawing tests compare a plane's element count before and after each call, and the record
 * tests work on the serialized bytes. The last namespace covers the plane's description and the
 * second set of method names.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleEllipse.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MEllipse.h"
#include "math/display/MEquation.h"
#include "platform/ThreadRandom.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

// Renders a copy, because the argument is const and must stay as it was for the comparison being
// reported.
CString ellipseTestText(const MExpression& expression)
{
    CString text;
    MExpression(expression).toText(text);
    return text;
}

// The expected text is parsed into an expression and compared with ==, so it need not be spelled
// as the ellipse would print it. The check is non-fatal, and the text of the actual value is built
// only on failure. That evaluates the actual argument a second time, so it should have no side
// effects. The expected argument is also streamed into the message and must therefore be
// printable, such as a C string.
#define EXPECT_ELLIPSE_EXPRESSION(actual, expected, what)                                                            \
    EXPECT_TRUE((actual) == MExpression(expected))                                                                   \
        << (what) << ": " #actual " is " << ellipseTestText(actual).c_str() << ", expected " << (expected)

void expectEllipsePair(const MOrderedPair& actual, const char* x, const char* y, const char* what)
{
    EXPECT_ELLIPSE_EXPRESSION(actual.x, x, what);
    EXPECT_ELLIPSE_EXPRESSION(actual.y, y, what);
}

// The success flag of the set operation is dropped here, so a caller that passes unusual squares
// has to ask isValid() itself.
MEllipse ellipseFromSquares(const char* h, const char* k, const char* xx, const char* yy)
{
    MEllipse ellipse;
    ellipse.setFromCentreAndSquares(MOrderedPair(MExpression(h), MExpression(k)), MExpression(xx), MExpression(yy),
                                    true);
    return ellipse;
}

// The value of the ellipse's polynomial at (x, y).
double ellipsePolynomialAt(const MConicSection& conic, double x, double y)
{
    // There is no xy term, since the axes of these ellipses are parallel to the coordinate axes.
    // For 4x² + 9y² - 36 at (3, 0) the sum is 36 - 36 = 0, which puts the point on the curve.
    return MConicSection::valueOf(conic.A()) * x * x + MConicSection::valueOf(conic.C()) * y * y
        + MConicSection::valueOf(conic.D()) * x + MConicSection::valueOf(conic.E()) * y
        + MConicSection::valueOf(conic.F());
}

// --- Exact values -----------------------------------------------------------------------------

struct EllipseCase
{
    const char* h;
    const char* k;
    const char* xx; // X², under (x - h)²
    const char* yy; // Y², under (y - k)²
    // The order is that of the setCoefficients arguments, with both x terms first, not
    // alphabetical order.
    std::array<const char*, 5> coefficients; // A, D, C, E, F
    // True only when xx is strictly greater than yy.
    bool horizontal;
    // p is the point on the positive side of the centre, right or top, and q the one opposite. The
    // co-vertices and foci below follow the same order.
    std::array<const char*, 4> vertices;   // p.x, p.y, q.x, q.y
    std::array<const char*, 4> coVertices;
    std::array<const char*, 4> foci;
    // Distance from the centre to one focus, the root of the difference of the squares: 9 and 4
    // give sqrt(5).
    const char* focalDistance;
    const char* eccentricity;
    const char* majorLength;
    const char* minorLength;
    // Twice the smaller square divided by the semi-major axis: for squares 9 and 4 it is 2·4/3 =
    // 8/3.
    const char* latusRectum;
    const char* standardLeft; // the left side of the standard form; the right side is 1
};

// The coefficients are the standard form cleared of fractions. For the second row, multiplying by
// 16 gives 4(x-1)² + (y+2)² = 16, which expands to 4x² - 8x + y² + 4y - 8 = 0. In the third row a
// factor of 5 would leave a constant of 161/4, so the factor is 20 and F is 161.
const EllipseCase kEllipseCases[] = {
    {"0", "0", "9", "4", {"4", "0", "9", "0", "-36"}, true, {"3", "0", "-3", "0"}, {"0", "2", "0", "-2"},
     {"sqrt(5)", "0", "-sqrt(5)", "0"}, "sqrt(5)", "sqrt(5)/3", "6", "4", "8/3", "x^2/9 + y^2/4"},
    {"1", "-2", "4", "16", {"4", "-8", "1", "4", "-8"}, false, {"1", "2", "1", "-6"}, {"3", "-2", "-1", "-2"},
     {"1", "-2+2sqrt(3)", "1", "-2-2sqrt(3)"}, "2sqrt(3)", "sqrt(3)/2", "8", "4", "2", "(x-1)^2/4 + (y+2)^2/16"},
    // X² = 1: no denominator under x; a radical squared semi-axis.
    {"-3", "1/2", "1", "5", {"20", "120", "4", "-4", "161"}, false, {"-3", "1/2+sqrt(5)", "-3", "1/2-sqrt(5)"},
     {"-2", "1/2", "-4", "1/2"}, {"-3", "5/2", "-3", "-3/2"}, "2", "2/sqrt(5)", "2sqrt(5)", "2",
     "2/sqrt(5)", "(x+3)^2 + (y-1/2)^2/5"},
    // Equal squares count as vertical: the foci sit on the centre.
    {"2", "0", "9", "9", {"1", "-4", "1", "0", "-5"}, false, {"2", "3", "2", "-3"}, {"5", "0", "-1", "0"},
     {"2", "0", "2", "0"}, "0", "0", "6", "6", "6", "(x-2)^2/9 + y^2/9"},
};

TEST(MEllipseTest, ExactValuesFromCentreAndSquares)
{
    for (const EllipseCase& c : kEllipseCases) {
        SCOPED_TRACE(testing::Message() << "centre (" << c.h << ", " << c.k << "), X² " << c.xx << ", Y² " << c.yy);
        const MEllipse ellipse = ellipseFromSquares(c.h, c.k, c.xx, c.yy);
        // Everything below presumes a valid ellipse. A failure here leaves the whole test, so the
        // remaining rows are not run either.
        ASSERT_TRUE(ellipse.isValid());
        EXPECT_ELLIPSE_EXPRESSION(ellipse.A(), c.coefficients[0], "A");
        EXPECT_ELLIPSE_EXPRESSION(ellipse.D(), c.coefficients[1], "D");
        EXPECT_ELLIPSE_EXPRESSION(ellipse.C(), c.coefficients[2], "C");
        EXPECT_ELLIPSE_EXPRESSION(ellipse.E(), c.coefficients[3], "E");
        EXPECT_ELLIPSE_EXPRESSION(ellipse.F(), c.coefficients[4], "F");
        EXPECT_EQ(ellipse.isHorizontal(), c.horizontal);

        // The same two pairs receive the vertices, co-vertices and foci in turn, so each call has
        // to be checked before the next one overwrites them.
        MOrderedPair p, q;
        ellipse.vertices(p, q);
        expectEllipsePair(p, c.vertices[0], c.vertices[1], "vertex p");
        expectEllipsePair(q, c.vertices[2], c.vertices[3], "vertex q");
        ellipse.coVertices(p, q);
        expectEllipsePair(p, c.coVertices[0], c.coVertices[1], "co-vertex p");
        expectEllipsePair(q, c.coVertices[2], c.coVertices[3], "co-vertex q");
        ellipse.foci(p, q);
        expectEllipsePair(p, c.foci[0], c.foci[1], "focus p");
        expectEllipsePair(q, c.foci[2], c.foci[3], "focus q");

        EXPECT_ELLIPSE_EXPRESSION(ellipse.focalDistance(), c.focalDistance, "c");
        EXPECT_ELLIPSE_EXPRESSION(ellipse.eccentricity(), c.eccentricity, "e");
        EXPECT_ELLIPSE_EXPRESSION(ellipse.majorAxisLength(), c.majorLength, "major axis");
        EXPECT_ELLIPSE_EXPRESSION(ellipse.minorAxisLength(), c.minorLength, "minor axis");
        EXPECT_ELLIPSE_EXPRESSION(ellipse.latusRectumLength(), c.latusRectum, "latus rectum");
        // Width and height follow x and y, whichever axis is the major one, so they are derived
        // from xx and yy and not from the major and minor lengths. For the second row the width is
        // 2sqrt(4) = 4 and the height 2sqrt(16) = 8.
        EXPECT_ELLIPSE_EXPRESSION(ellipse.width(), (CString("2sqrt(") + c.xx + ")").c_str(), "width");
        EXPECT_ELLIPSE_EXPRESSION(ellipse.height(), (CString("2sqrt(") + c.yy + ")").c_str(), "height");
        EXPECT_STREQ(ellipse.majorAxisOrientation().c_str(), c.horizontal ? "horizontal" : "vertical");
        EXPECT_STREQ(ellipse.minorAxisOrientation().c_str(), c.horizontal ? "vertical" : "horizontal");
        EXPECT_STREQ(ellipse.typeName().c_str(), "Ellipse");

        const MEquation standard = ellipse.standardEquation();
        EXPECT_ELLIPSE_EXPRESSION(standard.left, c.standardLeft, "standard form");
        EXPECT_ELLIPSE_EXPRESSION(standard.right, "1", "standard form");

        // Every key point that lies on the curve satisfies the general form.
        ellipse.vertices(p, q);
        // This ties the coefficients to the points without using the table. In the second row the
        // vertex (1, 2) gives 4 + 4 - 8 + 8 - 8 = 0. The tolerance allows for radicals turned into
        // doubles.
        for (const MOrderedPair* point : {&p, &q}) {
            EXPECT_NEAR(ellipsePolynomialAt(ellipse, MConicSection::valueOf(point->x),
                                            MConicSection::valueOf(point->y)),
                        0.0, 1e-9);
        }
    }
}

TEST(MEllipseTest, SemiAxesAndSquaresGiveTheSameEllipse)
{
    // The constructor from semi-axes and the set operation from squares
    // agree, and the set operation keeps the exact values it was given.
    const MEllipse fromAxes(MOrderedPair(MExpression(0), MExpression(0)), MExpression(3), MExpression(2));
    const MEllipse fromSquares = ellipseFromSquares("0", "0", "9", "4");
    // Both ellipses are read through the base class, whose coefficients have to agree whichever
    // way the ellipse was made.
    for (const MConicSection* conic : {static_cast<const MConicSection*>(&fromAxes),
                                       static_cast<const MConicSection*>(&fromSquares)}) {
        EXPECT_ELLIPSE_EXPRESSION(conic->A(), "4", "A");
        EXPECT_ELLIPSE_EXPRESSION(conic->C(), "9", "C");
        EXPECT_ELLIPSE_EXPRESSION(conic->F(), "-36", "F");
    }
    EXPECT_ELLIPSE_EXPRESSION(fromAxes.semiMajorAxis(), "3", "a");
    EXPECT_ELLIPSE_EXPRESSION(fromAxes.semiMinorAxis(), "2", "b");
    EXPECT_ELLIPSE_EXPRESSION(fromAxes.focalDistanceSquared(), "5", "c²");

    // Coefficients set from outside are read afresh: no value of the
    // ellipse before survives.
    MEllipse changed = fromAxes;
    // In the order A, D, C, E, F this is 16x² - 32x + y² = 0. Completing the square gives 16(x-1)²
    // + y² = 16, hence centre (1, 0), squares 1 and 16, and semi-axes 1 and 4. The starting
    // ellipse was horizontal and this one is vertical, so the orientation has to be worked out
    // again too.
    changed.setCoefficients(MExpression(16), MExpression(-32), MExpression(1), MExpression(0), MExpression(0));
    expectEllipsePair(changed.centre(), "1", "0", "centre after setCoefficients");
    EXPECT_ELLIPSE_EXPRESSION(changed.xSemiAxis(), "1", "sx after setCoefficients");
    EXPECT_ELLIPSE_EXPRESSION(changed.ySemiAxis(), "4", "sy after setCoefficients");
    EXPECT_FALSE(changed.isHorizontal());
    // ... while the copy it was made from keeps its own.
    expectEllipsePair(fromAxes.centre(), "0", "0", "the original");
}

TEST(MEllipseTest, RotationByNinetyDegreesExchangesTheAxes)
{
    // x = -y', y = x': the horizontal ellipse around (1, -2) becomes the
    // vertical one around (-2, -1). Values cached before must not survive.
    MEllipse ellipse(MOrderedPair(MExpression(1), MExpression(-2)), MExpression(3), MExpression(2));
    ASSERT_TRUE(ellipse.isHorizontal());
    // The result is ignored; the call is made so that a derived value exists before the rotation.
    ellipse.focalDistance();
    ellipse.rotateAxes(90);
    EXPECT_TRUE(ellipse.isValid());
    EXPECT_FALSE(ellipse.isHorizontal());
    // The old centre has x = 1 and y = -2. From x = -y' follows y' = -1, and from y = x' follows
    // x' = -2.
    expectEllipsePair(ellipse.centre(), "-2", "-1", "rotated centre");
    EXPECT_ELLIPSE_EXPRESSION(ellipse.xSemiAxisSquared(), "4", "rotated X²");
    EXPECT_ELLIPSE_EXPRESSION(ellipse.ySemiAxisSquared(), "9", "rotated Y²");
    MOrderedPair p, q;
    ellipse.foci(p, q);
    // The squares 4 and 9 still differ by 5, but the foci now lie above and below the centre, and
    // p is the upper one.
    expectEllipsePair(p, "-2", "-1+sqrt(5)", "rotated focus");
}

TEST(MEllipseTest, StandardFormIsWrittenWithoutUnitDenominatorsOrZeroShifts)
{
    struct Row
    {
        const char* h;
        const char* k;
        const char* xx;
        const char* yy;
        const char* text;
    };
    // The rows cover a zero shift, which leaves a bare square, a negative centre, which turns into
    // a plus sign, and a unit square, which drops the fraction. A one-digit denominator is written
    // without braces, while 16 needs them.
    const Row rows[] = {
        {"0", "0", "9", "4", "\\frac{x^2}9+\\frac{y^2}4=1"},
        {"1", "-2", "4", "16", "\\frac{(x-1)^2}4+\\frac{(y+2)^2}{16}=1"},
        {"-3", "0", "1", "5", "(x+3)^2+\\frac{y^2}5=1"},
    };
    for (const Row& row : rows) {
        const MEllipse ellipse = ellipseFromSquares(row.h, row.k, row.xx, row.yy);
        EXPECT_STREQ(ellipse.standardEquation().markup(0).c_str(), row.text);
    }
}

// --- Invalid ellipses -------------------------------------------------------------------------

TEST(MEllipseTest, InvalidEllipsesAnswerFixedValues)
{
    // A, D, C, E, F
    const std::array<const char*, 5> rows[] = {
        {"0", "0", "0", "0", "0"},     // empty
        {"0", "2", "4", "0", "-1"},    // A = 0
        {"4", "0", "-9", "0", "-36"},  // opposite signs: a hyperbola
        {"4", "0", "9", "0", "36"},    // X² < 0: no real points
        {"1", "-2", "1", "0", "1"},    // X² = 0: the single point (1, 0)
    };
    // A marker value that none of these rows would produce as a key point, so any write to the
    // output pairs is noticed.
    const MOrderedPair untouched(MExpression(7), MExpression(8));
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row[0] << "x² + " << row[1] << "x + " << row[2] << "y² + " << row[3]
                                        << "y + " << row[4]);
        MEllipse ellipse;
        ellipse.setCoefficients(MExpression(row[0]), MExpression(row[1]), MExpression(row[2]), MExpression(row[3]),
                                MExpression(row[4]));
        EXPECT_FALSE(ellipse.isValid());
        // Eccentricity and latus rectum answer -1, which no real ellipse has, while the axis
        // lengths answer 0.
        EXPECT_ELLIPSE_EXPRESSION(ellipse.eccentricity(), "-1", "e");
        EXPECT_ELLIPSE_EXPRESSION(ellipse.latusRectumLength(), "-1", "latus rectum");
        EXPECT_ELLIPSE_EXPRESSION(ellipse.majorAxisLength(), "0", "major");
        EXPECT_ELLIPSE_EXPRESSION(ellipse.minorAxisLength(), "0", "minor");
        EXPECT_STREQ(ellipse.majorAxisOrientation().c_str(), "Invalid Ellipse");
        EXPECT_STREQ(ellipse.minorAxisOrientation().c_str(), "Invalid Ellipse");
        // The centre is (0, 0) even for the last row, whose polynomial does have the well-defined
        // point (1, 0).
        expectEllipsePair(ellipse.centre(), "0", "0", "centre");
        const MEquation standard = ellipse.standardEquation();
        EXPECT_ELLIPSE_EXPRESSION(standard.left, "0", "standard form");
        EXPECT_ELLIPSE_EXPRESSION(standard.right, "0", "standard form");

        // On an invalid ellipse the three calls leave their output arguments alone. A caller
        // therefore keeps whatever was in the pairs before and cannot tell from them that nothing
        // was computed.
        MOrderedPair p = untouched, q = untouched;
        ellipse.vertices(p, q);
        ellipse.coVertices(p, q);
        ellipse.foci(p, q);
        EXPECT_TRUE(p == untouched && q == untouched);

        MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, true, true, true, true, CString(), 1, 1, 0);
        // The count is taken before drawing and compared afterwards, so the test does not depend
        // on what a new plane already contains.
        const int before = graph.elementCount();
        EXPECT_EQ(ellipse.drawOnGraph(graph), nullptr);
        ellipse.drawCentreMark(graph, 0xFF0000);
        ellipse.drawVertexMarks(graph, 0xFF0000);
        ellipse.drawCoVertexMarks(graph, 0xFF0000);
        ellipse.drawFocusMarks(graph, 0xFF0000);
        EXPECT_EQ(graph.elementCount(), before);
        EXPECT_EQ(ellipse.makeFittedGraph(2880), nullptr);
    }
}

TEST(MEllipseTest, SetOperationsReportInvalidResults)
{
    MEllipse ellipse;
    // With both squares negative the coefficients still share a sign, as in 9(x-1)² + 4(y-1)² =
    // -36, but no real point satisfies this. The centre passed in must not be kept, so (0, 0) is
    // expected next.
    EXPECT_FALSE(ellipse.setFromCentreAndSquares(MOrderedPair(MExpression(1), MExpression(1)), MExpression(-4),
                                                 MExpression(-9), true));
    EXPECT_FALSE(ellipse.isValid());
    expectEllipsePair(ellipse.centre(), "0", "0", "no centre cached");
    // One zero semi-axis is enough for the operation to report failure.
    EXPECT_FALSE(ellipse.setFromCentreAndSemiAxes(MOrderedPair(MExpression(1), MExpression(1)), MExpression(0),
                                                  MExpression(2), true));
    // The same object accepts good values after two failed attempts, so a failure is not
    // permanent.
    EXPECT_TRUE(ellipse.setFromCentreAndSemiAxes(MOrderedPair(MExpression(1), MExpression(1)), MExpression(5),
                                                 MExpression(2), true));
}

// --- Range, drawing and planes ---------------------------------------------------------------

TEST(MEllipseTest, FitsInRangeKeepsAMarginOfOneUnit)
{
    const MEllipse ellipse(MOrderedPair(MExpression(0), MExpression(0)), MExpression(3), MExpression(2));
    // The farthest coordinate is 3, and with the margin of one unit it needs exactly 4; equality
    // still fits.
    EXPECT_TRUE(ellipse.fitsInRange(4));
    EXPECT_FALSE(ellipse.fitsInRange(3));
    // This one spans x from -4 to 2 and y from 0 to 4. The largest magnitude is 4 on both axes, so
    // 5 is the smallest whole range that holds it.
    const MEllipse shifted(MOrderedPair(MExpression(-1), MExpression(2)), MExpression(3), MExpression(2));
    EXPECT_TRUE(shifted.fitsInRange(5));
    EXPECT_FALSE(shifted.fitsInRange(4));
}

TEST(MEllipseTest, CurveIsDrawnOnlyWhenItLiesWithinTheWindow)
{
    struct Row
    {
        double h;
        double k;
        bool drawn;
    };
    // sx = 3, sy = 2 on the window -5..5 by -4..4: touching an edge is
    // drawn, reaching beyond it by any amount is not.
    const Row rows[] = {
        {0, 0, true}, {2, 0, true}, {-2, 2, true}, {2.01, 0, false}, {0, -2.001, false}, {-2.5, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "centre (" << row.h << ", " << row.k << ")");
        const MEllipse ellipse(MOrderedPair(MExpression(row.h), MExpression(row.k)), MExpression(3), MExpression(2));
        MGeometryGraph graph(-5, 5, -4, 4, 2880, 3600, true, true, true, true, CString(), 1, 1, 0);
        const int before = graph.elementCount();
        MShape* curve = ellipse.drawOnGraph(graph);
        EXPECT_EQ(curve != nullptr, row.drawn);
        // A curve adds exactly one element to the plane, and a refused one adds nothing.
        EXPECT_EQ(graph.elementCount(), before + (row.drawn ? 1 : 0));
        if (!curve)
            continue;
        ASSERT_EQ(curve->elementCount(), 1);
        // The returned shape wraps a single outline, and the geometry and style are checked on
        // that inner element.
        const auto* outline = dynamic_cast<const MSimpleEllipse*>(curve->elementAt(0));
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->style().colorRef(), 0xFF0000);
        EXPECT_EQ(outline->style().width(), 20);
        // In drawing units: the centre and the axes scaled by the plane.
        const MPoint centre = graph.drawingPointOf(MPoint(row.h, row.k));
        EXPECT_NEAR(outline->centre().x, centre.x, 1e-6);
        EXPECT_NEAR(outline->centre().y, centre.y, 1e-6);
        // The outline stores full axes, not semi-axes: 2·3 = 6 units along x and 2·2 = 4 along y,
        // each converted with the scale of its own axis.
        EXPECT_NEAR(outline->axisWidth(), graph.xToDrawingUnits(6), 1e-6);
        EXPECT_NEAR(outline->axisHeight(), graph.yToDrawingUnits(4), 1e-6);
    }
}

TEST(MEllipseTest, MarksStandAtTheKeyPoints)
{
    const MEllipse ellipse = ellipseFromSquares("1", "-2", "4", "16");
    MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, true, true, true, true, CString(), 1, 1, 0);
    const int before = graph.elementCount();
    ellipse.drawCentreMark(graph, 0x00FF00);
    ellipse.drawVertexMarks(graph, 0xFF0000);
    ellipse.drawCoVertexMarks(graph, 0xFF0000);
    ellipse.drawFocusMarks(graph, 0x0000FF);
    // One centre, two vertices, two co-vertices and two foci make seven marks.
    ASSERT_EQ(graph.elementCount(), before + 7);
    // The focal distance: sqrt(16 - 4) = 2sqrt(3), about 3.46.
    const double s3 = 2 * std::sqrt(3.0);
    // Rows follow the order of the draw calls, and within each pair the positive side comes first.
    // The colour shares an array of doubles with the coordinates; a 24-bit value is held exactly
    // there, so the cast back to int below loses nothing.
    const std::array<std::array<double, 3>, 7> expected = {{
        {1, -2, 0x00FF00},
        {1, 2, 0xFF0000}, {1, -6, 0xFF0000},
        {3, -2, 0xFF0000}, {-1, -2, 0xFF0000},
        {1, -2 + s3, 0x0000FF}, {1, -2 - s3, 0x0000FF},
    }};
    for (int i = 0; i < 7; ++i) {
        // Marks are appended behind the existing elements, so the first one sits at index before.
        const auto* dot = dynamic_cast<const MPointElement*>(graph.elementAt(before + i));
        ASSERT_NE(dot, nullptr);
        const MPoint at = graph.drawingPointOf(MPoint(expected[i][0], expected[i][1]));
        EXPECT_NEAR(dot->position().x, at.x, 1e-6) << "mark " << i;
        EXPECT_NEAR(dot->position().y, at.y, 1e-6) << "mark " << i;
        EXPECT_EQ(dot->style().colorRef(), int(expected[i][2])) << "mark " << i;
    }
}

TEST(MEllipseTest, FittedPlaneFramesTheEllipseAndTheOrigin)
{
    struct Row
    {
        const char* h;
        const char* k;
        const char* sx;
        const char* sy;
        std::array<int, 4> ranges;
    };
    // Each range first takes in the ellipse and the origin, plus one unit. In the second row x
    // covers 0..7 and becomes -1..8, a span of 9; y starts as -2..2 and grows equally on both
    // sides to -4..4, a span of 8. In the third row sqrt(5), about 2.24, is rounded up to 3, which
    // with the margin gives 4, and y widens from 3 to 4 to match.
    const Row rows[] = {
        // x -2..4 and y -7..3 from the ellipse; x widens to the span of y.
        {"1", "-2", "2", "4", {-4, 6, -7, 3}},
        // Wholly right of the y axis: x starts at -1, and y widens to
        // within 1 of its span.
        {"5", "0", "2", "1", {-1, 8, -4, 4}},
        // A radical semi-axis is rounded outward.
        {"0", "0", "sqrt(5)", "2", {-4, 4, -4, 4}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "centre (" << row.h << ", " << row.k << ")");
        const MEllipse ellipse(MOrderedPair(MExpression(row.h), MExpression(row.k)), MExpression(row.sx),
                               MExpression(row.sy));
        const auto graph = ellipse.makeFittedGraph(2880);
        ASSERT_TRUE(graph);
        int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        graph->getRanges(xMin, xMax, yMin, yMax);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        EXPECT_EQ((std::array<int, 4>{xMin, xMax, yMin, yMax}), row.ranges);
        EXPECT_DOUBLE_EQ(graph->plotWidth(), 2880);
        // The curve was drawn on it.
        bool hasCurve = false;
        // The curve is looked for by its structure, a shape holding exactly one ellipse outline,
        // so its position among the plane's elements does not matter.
        for (int i = 0; i < graph->elementCount(); ++i) {
            const auto* shape = dynamic_cast<const MShape*>(graph->elementAt(i));
            if (shape && shape->elementCount() == 1 && dynamic_cast<const MSimpleEllipse*>(shape->elementAt(0)))
                hasCurve = true;
        }
        EXPECT_TRUE(hasCurve);
    }
}

// --- Copies and records -------------------------------------------------------------------------

TEST(MEllipseTest, RecordRoundTripsAndKeepsNoDerivedValue)
{
    // A centre with a fraction and a radical semi-axis make this a record that rounding to whole
    // numbers would visibly damage.
    const MEllipse original = ellipseFromSquares("-3", "1/2", "1", "5");
    MEllipse ellipse = original;
    const QByteArray bytes = serializedBytes(ellipse);
    MEllipse loaded = reloaded(ellipse);
    EXPECT_EQ(serializedBytes(loaded), bytes);

    // The record is the base record and the class word 1, nothing more.
    MEllipse plain;
    // Built from the coefficients alone, this ellipse supplies what the base part of the record
    // should contain.
    plain.setCoefficients(original.A(), original.D(), original.C(), original.E(), original.F());
    // The qualified name bypasses the override in the derived class, so only the base record is
    // written.
    const QByteArray base = storeToBytes([&](CArchive& ar) { plain.MConicSection::serialize(ar); });
    // The class word takes four bytes and follows the base record. Adding a derived value to the
    // record would change the size and fail here.
    EXPECT_EQ(bytes.size(), base.size() + 4);
    EXPECT_TRUE(bytes.startsWith(base));

    // Loading over an ellipse with cached values of another one recomputes
    // them all from the loaded coefficients.
    MEllipse other = ellipseFromSquares("4", "4", "9", "4");
    // These calls leave sqrt(5) and 3 computed for the old ellipse; after the load the same calls
    // must answer 2 and 1.
    other.focalDistance();
    other.xSemiAxis();
    // The archive takes a non-const pointer, while the bytes are const so that they can serve as
    // the reference for later comparisons.
    CArchive ar(const_cast<QByteArray*>(&bytes), CArchive::Load);
    other.serialize(ar);
    expectEllipsePair(other.centre(), "-3", "1/2", "loaded centre");
    EXPECT_ELLIPSE_EXPRESSION(other.xSemiAxis(), "1", "loaded sx");
    EXPECT_ELLIPSE_EXPRESSION(other.focalDistance(), "2", "loaded c");

    // Through the class record, as documents store it.
    std::unique_ptr<CObject> clone(cloneObject(&ellipse));
    ASSERT_TRUE(clone);
    EXPECT_STREQ(clone->runtimeClass()->name().c_str(), "MEllipse");
    EXPECT_STREQ(clone->runtimeClass()->baseClassName().c_str(), "MConicSection");
    EXPECT_EQ(serializedBytes(*clone), bytes);
}

TEST(MEllipseTest, NewerClassSchemaIsRefused)
{
    MEllipse ellipse = ellipseFromSquares("0", "0", "9", "4");
    QByteArray bytes = serializedBytes(ellipse);
    // The class word is the last four bytes of the record, so this index is its low byte. Changing
    // it from 1 to 2 leaves the base record intact, and the exception can then be put down to the
    // class word alone.
    bytes[bytes.size() - 4] = 2; // the class word, little-endian
    MEllipse loaded;
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(loaded.serialize(ar), MLoadingFutureVersionException);
}

} // namespace

#undef EXPECT_ELLIPSE_EXPRESSION

namespace ellipseOtherNamesTest {

TEST(MEllipseTest, ADrawnEllipseIsNamedInThePlanesDescription)
{
    // The radical semi-axis shows that the description gives a decimal value, 1.41421, where the
    // expression itself stays exact.
    const MEllipse ellipse(MOrderedPair(MExpression(-2), MExpression(1)), MExpression(3), MExpression("sqrt(2)"));
    MGeometryGraph plane(-6, 6, -6, 6, 2880, 2880, true, true, true, true, CString(), 1, 1, 0);
    ASSERT_NE(ellipse.drawOnGraph(plane), nullptr);
    const QString text = plane.altText(true).toQString();
    EXPECT_TRUE(text.contains(QStringLiteral("an ellipse centered at (-2, 1) with semi-axes 3 along x and 1.41421 along y")))
        << text.toStdString();
    // An ellipse that does not fit is neither drawn nor named.
    MGeometryGraph small(-2, 2, -2, 2, 2880, 2880, true, true, true, true, CString(), 1, 1, 0);
    EXPECT_EQ(ellipse.drawOnGraph(small), nullptr);
    EXPECT_FALSE(small.altText(true).toQString().contains(QStringLiteral("an ellipse centered")));
}

TEST(MEllipseTest, TheOtherNamesReachTheSameOperations)
{
    const MEllipse ellipse = ellipseFromSquares("1", "-2", "4", "16");
    // Squares 4 and 16 put the major axis along y, so the major semi-axis is 4 and the minor 2.
    EXPECT_TRUE(ellipse.majorSemiAxis() == MExpression(4));
    EXPECT_TRUE(ellipse.minorSemiAxis() == MExpression(2));
    EXPECT_DOUBLE_EQ(ellipse.maxCoefficient(), ellipse.largestCoefficientMagnitude());

    // The marks by either name put the same dots on the plane.
    MGeometryGraph byOld(-10, 10, -10, 10, 2880, 2880, true, true, true, true, CString(), 1, 1, 0);
    // Copied before anything is drawn, so both planes start out equal and any difference comes
    // from the marks. The two series below must also keep the same order.
    MGeometryGraph byNew(byOld);
    ellipse.drawVertexMarks(byOld, 0xFF0000);
    ellipse.drawFocusMarks(byOld, 0xFF0000);
    ellipse.drawCoVertexMarks(byOld, 0xFF0000);
    ellipse.drawCentreMark(byOld, 0xFF0000);
    ellipse.markVertices(byNew, 7, 0xFF0000);
    ellipse.markFoci(byNew, 7, 0xFF0000);
    ellipse.markCoVertices(byNew, 7, 0xFF0000);
    ellipse.markCentre(byNew, 7, 0xFF0000);
    ASSERT_EQ(byNew.elementCount(), byOld.elementCount());
    EXPECT_EQ(byNew.altText(true), byOld.altText(true));

    // The random ellipse and distort by their other names draw the same
    // numbers as the constructor and perturb.
    threadSrand(31);
    MEllipse made(0, 50, false, false, 400, false);
    // The perturbation works on a copy, because the unperturbed ellipse is still needed for the
    // comparison below.
    MEllipse perturbed(made);
    ASSERT_TRUE(perturbed.perturb());
    threadSrand(31);
    MEllipse named = MEllipse::randomEllipse(0, 50, false, false, 400, false);
    EXPECT_TRUE(named.standardEquation().equals(made.standardEquation()));
    MEllipse distorted(named);
    ASSERT_TRUE(distorted.distort());
    EXPECT_TRUE(distorted.standardEquation().equals(perturbed.standardEquation()));
    // Without this check two perturbations that changed nothing would also pass the comparison
    // above.
    EXPECT_FALSE(distorted.standardEquation().equals(named.standardEquation()));
}

} // namespace ellipseOtherNamesTest
