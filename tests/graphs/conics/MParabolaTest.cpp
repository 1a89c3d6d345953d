/*
 * Exercises parabolas that open up, down, left or right, from exact algebra through drawing to
 * archiving. Helpers build a parabola from a vertex or a typed equation, and the textOf overloads
 * turn results into markup, so exact fractions are compared as strings rather than as rounded
 * doubles. Geometric properties are instead checked numerically, at points sampled on the curve.
 * Drawing tests place shapes on a plane, then convert the plane's points back to graph units
 * before comparing them. Archive tests compare raw bytes, so a change to the stored record shows
 * up there first.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MBezierFigure.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimpleBezierFigure.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MParabola.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

MOrderedPair pairOf(const char* x, const char* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

MParabola fromVertex(const char* h, const char* k, const char* a, bool vertical)
{
    // The check is an EXPECT because ASSERT macros return without a value and so can't be used in
    // a function that returns one. A failed set is reported and the parabola is still returned.
    // Tests of a zero leading coefficient therefore call setFromVertex themselves.
    MParabola parabola;
    EXPECT_TRUE(parabola.setFromVertex(pairOf(h, k), MExpression(a), vertical));
    return parabola;
}

MParabola fromEquation(const char* equation)
{
    MParabola parabola;
    // The equation is added to the failure message because the callers loop over many equations
    // and the helper's own line wouldn't tell which one failed.
    EXPECT_TRUE(parabola.setFromEquation(MEquation(equation))) << equation;
    return parabola;
}

CString textOf(const MExpression& e)
{
    // Returns a temporary string. Callers take data() inside the checking macro, where the
    // temporary lives until the comparison has finished; a pointer kept beyond that statement
    // would dangle.
    return e.markup(1);
}

CString textOf(const MEquation& e)
{
    return e.left.markup(1) + " = " + e.right.markup(1);
}

CString textOf(const MOrderedPair& p)
{
    return "(" + p.x.markup(1) + ", " + p.y.markup(1) + ")";
}

// --- Exact values -------------------------------------------------------------------------------

TEST(MParabolaTest, ExactValuesOfVerticalAndHorizontalParabolas)
{
    const struct {
        const char *h, *k, *a;
        bool vertical;
        // With a the leading coefficient, p = 1/(4a) keeps its sign, the focus lies p from the
        // vertex along the axis and the directrix lies p on the other side. The width is 1/|a|, so
        // it stays positive. For (2, -3) and a = 1, p is 1/4, the focus is at -3 + 1/4 = -11/4,
        // the directrix at -13/4 and the intercept is 1·2² - 3 = 1.
        const char *vertex, *p, *focus, *directrix, *axis, *width, *extreme, *kind, *direction, *intercept;
    } cases[] = {
        {"2", "-3", "1", true, "(2, -3)", "1/4", "(2, -11/4)", "y = -13/4", "x = 2", "1", "-3", "Min", "Up", "1"},
        {"-1", "4", "-1/2", true, "(-1, 4)", "-1/2", "(-1, 7/2)", "y = 9/2", "x = -1", "2", "4", "Max", "Down",
         "7/2"},
        {"3", "1", "-2", false, "(3, 1)", "-1/8", "(23/8, 1)", "x = 25/8", "y = 1", "1/2", "3", "Max", "Left", "1"},
        {"0", "-2", "1/4", false, "(0, -2)", "1", "(1, -2)", "x = -1", "y = -2", "4", "0", "Min", "Right", "1"},
        {"1/2", "0", "3", true, "(1/2, 0)", "1/12", "(1/2, 1/12)", "y = -1/12", "x = 1/2", "1/3", "0", "Min", "Up",
         "3/4"},
    };
    for (const auto& c : cases) {
        const MParabola parabola = fromVertex(c.h, c.k, c.a, c.vertical);
        // Names the parabola in each failure of this pass, since the checks below share their
        // lines between all rows.
        SCOPED_TRACE(textOf(parabola.vertexForm()).data());
        EXPECT_EQ(parabola.opensVertically(), c.vertical);
        EXPECT_EQ(parabola.opensHorizontally(), !c.vertical);
        EXPECT_STREQ(textOf(parabola.vertex()).data(), c.vertex);
        EXPECT_STREQ(textOf(parabola.focalDistance()).data(), c.p);
        EXPECT_STREQ(textOf(parabola.focus()).data(), c.focus);
        EXPECT_STREQ(textOf(parabola.directrix()).data(), c.directrix);
        EXPECT_STREQ(textOf(parabola.axisOfSymmetry()).data(), c.axis);
        EXPECT_STREQ(textOf(parabola.focalWidth()).data(), c.width);
        // The extreme is the vertex coordinate along the axis: k for a vertical parabola, h for a
        // horizontal one. The row with vertex (3, 1) opening left thus has the maximum 3, an x
        // value.
        EXPECT_STREQ(textOf(parabola.extremeValue()).data(), c.extreme);
        EXPECT_STREQ(parabola.extremeKind().data(), c.kind);
        EXPECT_STREQ(parabola.directionText().data(), c.direction);
        EXPECT_STREQ(textOf(parabola.axisIntercept()).data(), c.intercept);
        EXPECT_TRUE(parabola.eccentricity().equalsInteger(1));
        EXPECT_TRUE(parabola.leadingCoefficient() == MExpression(c.a));
    }
}

TEST(MParabolaTest, FocusAndDirectrixAreEquidistantFromPointsOfTheCurve)
{
    // The defining property, checked numerically on parabolas read from
    // typed equations of both orientations.
    for (const char* equation : {"y=3x^2-5x+1", "x=-1/3y^2+2y-7", "y=-(x+4)^2/5+2", "x=2y^2"}) {
        const MParabola parabola = fromEquation(equation);
        // Stops at an unusable parabola, since an invalid one answers with zeros and would fail
        // every distance below without showing the cause.
        ASSERT_TRUE(parabola.isValid()) << equation;
        const MOrderedPair focus = parabola.focus();
        const double fx = MConicSection::valueOf(focus.x), fy = MConicSection::valueOf(focus.y);
        // The directrix has the form "y = c" or "x = c", so its right side alone gives the line's
        // position.
        const double line = MConicSection::valueOf(parabola.directrix().right);
        // Here t is the coordinate across the axis, x for a vertical parabola and y for a
        // horizontal one. The curve has exactly one point for each t, which is why the other
        // coordinate can be computed from it.
        for (double t : {-2.5, -1.0, 0.0, 0.75, 3.0}) {
            const double x = parabola.opensVertically() ? t : parabola.xAt(t);
            const double y = parabola.opensVertically() ? parabola.yAt(t) : t;
            const double toFocus = std::hypot(x - fx, y - fy);
            // The directrix is parallel to a coordinate axis, so the distance to it is a plain
            // difference in one coordinate.
            const double toLine = std::abs(parabola.opensVertically() ? y - line : x - line);
            EXPECT_NEAR(toFocus, toLine, 1e-9) << equation << " at " << t;
        }
    }
}

TEST(MParabolaTest, ZerosAreTheInterceptsAcrossTheAxis)
{
    MParabola fromRoots;
    // Roots 1 and 3 with leading coefficient 1 give (x-1)(x-3) = x^2-4x+3, the solved form
    // expected next.
    ASSERT_TRUE(fromRoots.setFromRoots(MExpression(1), MExpression(3), MExpression(1), true));
    EXPECT_STREQ(textOf(fromRoots.solvedForm()).data(), "y = x^2-4x+3");
    MExpression z1, z2;
    ASSERT_EQ(fromRoots.zeros(z1, z2), 2);
    // Either order is accepted, so callers can't rely on the smaller root coming first.
    EXPECT_TRUE((z1 == MExpression(1) && z2 == MExpression(3)) || (z1 == MExpression(3) && z2 == MExpression(1)));

    const struct {
        const char* equation;
        int count;
        std::array<double, 2> values;
    } cases[] = {
        {"y=(x-2)^2-3", 2, {2 - std::sqrt(3.0), 2 + std::sqrt(3.0)}},
        {"x=y^2-y-6", 2, {-2, 3}},
        {"y=x^2+1", 0, {}},
        {"x=-(y-1)^2-2", 0, {}},
    };
    for (const auto& c : cases) {
        const MParabola parabola = fromEquation(c.equation);
        // The value 99 is a marker that none of the equations has as a root. With no real zeros
        // both arguments must still hold it afterwards, which shows that zeros() leaves its
        // outputs alone when it returns 0.
        MExpression a(99), b(99);
        ASSERT_EQ(parabola.zeros(a, b), c.count) << c.equation;
        if (c.count == 0) {
            EXPECT_TRUE(a.equalsInteger(99) && b.equalsInteger(99)) << c.equation;
            continue;
        }
        std::array<double, 2> found = {MConicSection::valueOf(a), MConicSection::valueOf(b)};
        // Sorted because the expected pairs are listed in ascending order while zeros() may answer
        // in either order.
        std::sort(found.begin(), found.end());
        EXPECT_NEAR(found[0], c.values[0], 1e-12) << c.equation;
        EXPECT_NEAR(found[1], c.values[1], 1e-12) << c.equation;
    }
}

// --- Equation forms -----------------------------------------------------------------------------

TEST(MParabolaTest, EquationForms)
{
    const struct {
        const char *h, *k, *a;
        bool vertical;
        // The focal form divides by a, giving (1/a)(y-k) = (x-h)^2. For (-1, 4) and a = -1/2 that
        // is -2(y-4) = (x+1)^2, and expanding the vertex form gives -1/2x^2 - x - 1/2 + 4, so the
        // constant is 7/2. Zero shifts and factors of 1 are left out of the text, as in "x =
        // (y-5)^2".
        const char *vertexForm, *focalForm, *solvedForm;
    } cases[] = {
        {"0", "0", "1", true, "y = x^2", "y = x^2", "y = x^2"},
        {"2", "-3", "1", true, "y = (x-2)^2-3", "y+3 = (x-2)^2", "y = x^2-4x+1"},
        {"-1", "4", "-1/2", true, "y = -1/2(x+1)^2+4", "-2(y-4) = (x+1)^2", "y = -1/2x^2-x+7/2"},
        {"0", "0", "3", true, "y = 3x^2", "1/3y = x^2", "y = 3x^2"},
        {"3", "1", "-2", false, "x = -2(y-1)^2+3", "-1/2(x-3) = (y-1)^2", "x = -2y^2+4y+1"},
        {"0", "5", "1", false, "x = (y-5)^2", "x = (y-5)^2", "x = y^2-10y+25"},
    };
    for (const auto& c : cases) {
        const MParabola parabola = fromVertex(c.h, c.k, c.a, c.vertical);
        EXPECT_STREQ(textOf(parabola.vertexForm()).data(), c.vertexForm);
        // For a parabola the standard equation is the vertex form. The similarly named
        // standardFormEquation, checked in the last test here, is the solved form, so the two must
        // not be swapped.
        EXPECT_STREQ(textOf(parabola.standardEquation()).data(), c.vertexForm);
        EXPECT_STREQ(textOf(parabola.focalForm()).data(), c.focalForm);
        EXPECT_STREQ(textOf(parabola.solvedForm()).data(), c.solvedForm);
    }
}

TEST(MParabolaTest, EveryFormDescribesTheSameCurve)
{
    for (const char* equation : {"y=x^2-4x+3", "y=-2x^2+3x-7", "x=1/3y^2-y", "x=-(y+2)^2+5", "y=-x^2/4+x"}) {
        const MParabola parabola = fromEquation(equation);
        // Strings would differ between these forms, so they are compared by value: a point
        // computed from the parabola has to satisfy each equation.
        const MEquation forms[] = {parabola.vertexForm(), parabola.focalForm(), parabola.solvedForm(),
                                   parabola.functionForm(), parabola.generalEquation()};
        for (double t : {-3.0, -0.5, 1.25, 4.0}) {
            const bool vertical = parabola.opensVertically();
            const double x = vertical ? t : parabola.xAt(t);
            const double y = vertical ? parabola.yAt(t) : t;
            const MExpression::VariableValue at[] = {{'x', x}, {'y', y}};
            for (const MEquation& form : forms) {
                double l = 0, r = 0;
                // Both sides are evaluated because the variable isn't alone on the left in the
                // focal and general forms. An expression that can't be evaluated ends the test
                // instead of comparing the initial zeros, which would pass.
                ASSERT_TRUE(form.left.evaluateWith(&l, at) && form.right.evaluateWith(&r, at)) << textOf(form).data();
                EXPECT_NEAR(l, r, 1e-9) << equation << ": " << textOf(form).data();
            }
        }
    }
}

TEST(MParabolaTest, FunctionFormInNormalFormWithAPositiveLeadingTermInside)
{
    const struct {
        const char* equation;
        // Rational zeros give a factored form with the leading coefficient in front: x^2/2 - 3x
        // becomes 1/2x(x-6). The zeros of -x^2/3 + 2 are ±√6, and that equation stays expanded.
        const char* expected;
    } cases[] = {
        {"y=x^2", "y = x^2"},
        {"y=-x^2+4", "y = -(x-2)(x+2)"},
        {"y=-x^2/3+2", "y = -1/3x^2+2"},
        {"x=-y^2+2y", "x = -y(y-2)"},
        {"y=x^2/2-3x", "y = 1/2x(x-6)"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(textOf(fromEquation(c.equation).functionForm()).data(), c.expected) << c.equation;
}

// --- Invalid and degenerate parabolas -------------------------------------------------------------

TEST(MParabolaTest, InvalidOrDegenerateCoefficientsAnswerWithFixedValues)
{
    const struct {
        const char* why;
        std::array<const char*, 6> coefficients; // A, D, C, E, F, B
    } cases[] = {
        {"no square term", {"0", "2", "0", "1", "3", "0"}},
        {"two vertical lines", {"1", "0", "0", "0", "-4", "0"}},
        {"no real points", {"1", "0", "0", "0", "4", "0"}},
        {"both squares", {"1", "0", "1", "1", "0", "0"}},
        {"an x·y term", {"1", "0", "0", "1", "0", "2"}},
        {"empty", {"0", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        MParabola parabola;
        const auto& k = c.coefficients;
        parabola.setCoefficients(MExpression(k[0]), MExpression(k[1]), MExpression(k[2]), MExpression(k[3]),
                                 MExpression(k[4]), MExpression(k[5]));
        // An invalid parabola still answers every getter below with a fixed value, so callers that
        // skip isValid() get zeros or an error text instead of an exception.
        EXPECT_FALSE(parabola.isValid());
        EXPECT_STREQ(textOf(parabola.vertex()).data(), "(0, 0)");
        EXPECT_STREQ(textOf(parabola.focus()).data(), "(0, 0)");
        EXPECT_STREQ(textOf(parabola.directrix()).data(), "0 = 0");
        EXPECT_STREQ(textOf(parabola.vertexForm()).data(), "0 = 0");
        EXPECT_STREQ(textOf(parabola.focalForm()).data(), "0 = 0");
        EXPECT_TRUE(parabola.focalWidth().equalsInteger(0));
        EXPECT_STREQ(parabola.extremeKind().data(), "Error 703");
        EXPECT_STREQ(parabola.directionText().data(), "Invalid Parabola");
        // Eccentricity and type name don't depend on the coefficients, so they keep their usual
        // values even here.
        EXPECT_TRUE(parabola.eccentricity().equalsInteger(1));
        EXPECT_STREQ(parabola.typeName().data(), "Parabola");
        MExpression z1, z2;
        EXPECT_EQ(parabola.zeros(z1, z2), 0);
        EXPECT_FALSE(parabola.fitsInRange(10));
        EXPECT_FALSE(parabola.makeSquareGraph(10, 2880));
        EXPECT_FALSE(parabola.makeFittedGraph(2880));
        MGeometryGraph plane(-10, 10, -10, 10, 2880, 2880, 1, 1, 1, 1, CString(), 1, 1, 0);
        // Counted beforehand so that a draw call returning null is also shown to have added
        // nothing to the plane.
        const int before = plane.elementCount();
        EXPECT_EQ(parabola.drawOnGraph(plane), nullptr);
        EXPECT_EQ(parabola.drawFocus(&plane, true, 0xFF), nullptr);
        EXPECT_EQ(parabola.drawDirectrix(&plane, true, 0xFF), nullptr);
        EXPECT_EQ(plane.elementCount(), before);
    }
}

TEST(MParabolaTest, SettingWithAZeroLeadingCoefficientFailsAndLeavesZeros)
{
    // Starts from nonzero coefficients, since otherwise values left over from before the failed
    // set would go unnoticed.
    MParabola parabola = fromVertex("1", "2", "3", true);
    EXPECT_FALSE(parabola.setFromVertex(pairOf("1", "2"), MExpression("0"), true));
    for (const MExpression* c : {&parabola.A(), &parabola.D(), &parabola.C(), &parabola.E(), &parabola.F()})
        EXPECT_TRUE(c->equalsInteger(0));
    parabola = fromVertex("1", "2", "3", false);
    // The text "2-2" is zero only once it is worked out, so the leading coefficient has to be
    // judged by its value and not by how it is written.
    EXPECT_FALSE(parabola.setFromRoots(MExpression(1), MExpression(2), MExpression("2-2"), false));
    EXPECT_FALSE(parabola.isValid());
    EXPECT_TRUE(parabola.A().equalsInteger(0) && parabola.C().equalsInteger(0) && parabola.D().equalsInteger(0));
}

// --- Range and planes ---------------------------------------------------------------------------

TEST(MParabolaTest, FitsInRange)
{
    const struct {
        const char* equation;
        int r;
        bool fits;
    } cases[] = {
        {"y=(x-6)^2+1", 8, true},   // h + 2 = 8 is allowed, k + 4a = 5
        {"y=(x-7)^2", 8, false},    // h + 2 = 9
        {"y=-x^2+7", 8, true},      // k + 4a = 3
        {"y=-x^2-6", 8, false},     // k + 4a = -10
        {"x=(y+6)^2-8", 8, true},   // k - 2 = -8, h + 4a = -4
        {"x=-2y^2", 8, true},       // h + 4a = -8
        {"x=-3y^2", 8, false},      // h + 4a = -12
        {"y=x^2/4", 2, true},       // the smallest range: 0 + 4a = 1
        {"y=x^2-9", 8, false},      // the vertex is outside
    };
    // Each row must pass three conditions: the vertex is within ±r, so are the positions 2 units
    // to each side of it, and so is the curve's height there, which differs from the vertex by
    // a·2² = 4a. For y=-x^2-6 the last is -6 - 4 = -10, outside ±8.
    for (const auto& c : cases)
        EXPECT_EQ(fromEquation(c.equation).fitsInRange(c.r), c.fits) << c.equation;
}

// fitsInRange as the exact vertex and leading coefficient decide it.
bool fitsByExactValues(const MParabola& parabola, int r)
{
    const MOrderedPair vertex = parabola.vertex();
    double h = 0.0, k = 0.0, a = 0.0;
    // A value that can't be evaluated counts as not fitting.
    if (!vertex.x.evaluate(&h) || !vertex.y.evaluate(&k) || !parabola.leadingCoefficient().evaluate(&a))
        return false;
    const auto within = [r](double v) { return v >= -r && v <= r; };
    // The same rule serves both orientations once the vertex is split into its coordinate across
    // the axis and the one along it.
    const double across = parabola.opensVertically() ? h : k;
    const double along = parabola.opensVertically() ? k : h;
    // The bounds are inclusive. With r = 8 a vertex at across = 6 passes, since 6 + 2 = 8, and one
    // at 7 fails.
    return within(h) && within(k) && across - 2 >= -r && across + 2 <= r && within(along + 4 * a);
}

TEST(MParabolaTest, FitsInRangeAgreesWithTheExactValuesAtAndNearTheBounds)
{
    // Vertices on, just inside and just outside the bounds of ranges 2, 5
    // and 8, with leading coefficients whose floating-point quotients are
    // not exact; both orientations.
    // (-17/3, 8) with a = -1/2 and (5, -8) with a = 2/3 sit on the bound
    // while their quotients in floating point fall just outside it.
    const char* const places[] = {"-8", "-20/3", "-17/3", "-6", "-1/3", "0", "3", "5", "6", "7", "8"};
    const char* const leads[] = {"1/3", "-1/7", "2/3", "-1/2"};
    // Two orientations, 11 by 11 vertices, 4 coefficients and 3 ranges make 2904 comparisons. The
    // closing checks want between 291 and 2613 of them to fit, so the agreement can't come from
    // one constant answer.
    int fitting = 0, total = 0;
    for (const bool vertical : {true, false}) {
        for (const char* h : places) {
            for (const char* k : places) {
                for (const char* a : leads) {
                    const MParabola parabola = fromVertex(h, k, a, vertical);
                    for (const int r : {2, 5, 8}) {
                        const bool fits = parabola.fitsInRange(r);
                        EXPECT_EQ(fits, fitsByExactValues(parabola, r))
                            << h << ", " << k << " a = " << a << (vertical ? " vertical" : " horizontal") << " r = " << r;
                        fitting += fits ? 1 : 0;
                        ++total;
                    }
                }
            }
        }
    }
    // Both answers were given often.
    EXPECT_GT(fitting, total / 10);
    EXPECT_LT(fitting, total - total / 10);
}

// The curve's Bézier path in graph units.
std::array<MPoint, 4> curveInGraphUnits(const MGeometryGraph& plane, const MShape& curve)
{
    // Only the Bézier figure gives access to the path, so the shape is narrowed first. If that
    // fails, the check below stops at the null pointer before following it, and the points
    // returned are not usable.
    const auto* figure = dynamic_cast<const MBezierFigure*>(&curve);
    EXPECT_NE(figure, nullptr);
    std::array<MPoint, 4> p;
    // Reads the first path segment as start point, two control points and end point; the callers
    // depend on that order.
    EXPECT_TRUE(figure && figure->path() && figure->path()->segmentPoints(0, &p[0], &p[1], &p[2], &p[3]));
    for (MPoint& point : p)
        plane.pointToGraphUnits(point);
    return p;
}

MPoint bezierAt(const std::array<MPoint, 4>& p, double t)
{
    // The cubic Bernstein weights, which sum to 1. At t = 0 the result is p[0] and at t = 1 it is
    // p[3].
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return MPoint(a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x, a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y);
}

TEST(MParabolaTest, CurveRunsBetweenTheWindowEdgesThroughFittedPoints)
{
    MGeometryGraph plane(-10, 10, -10, 10, 2880, 2880, 1, 1, 1, 1, CString(), 1, 1, 0);
    const MParabola parabola = fromEquation("y=x^2-5");
    MShape* curve = parabola.drawOnGraph(plane);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->name(), CString("Parabola Group"));
    EXPECT_EQ(curve->style().colorRef(), 0xFF0000);
    EXPECT_EQ(curve->style().width(), 20);
    // The arrows are found by the group's name plus a suffix, so renaming the group also changes
    // these lookups.
    EXPECT_NE(curve->findElement(CString("Parabola Group Start Arrow")), nullptr);
    EXPECT_NE(curve->findElement(CString("Parabola Group End Arrow")), nullptr);
    const auto p = curveInGraphUnits(plane, *curve);
    // The curve leaves through the top edge, where x² - 5 = 10 and so x = ±√15, about ±3.87 and
    // well inside the side edges.
    const double r = std::sqrt(15.0);
    EXPECT_NEAR(p[0].x, -r, 1e-6);
    EXPECT_NEAR(p[0].y, 10, 1e-6);
    EXPECT_NEAR(p[3].x, r, 1e-6);
    EXPECT_NEAR(p[3].y, 10, 1e-6);
    // On this path x runs evenly from -r to r, so x = r(2t - 1): t = 0.35 gives -0.3r and t = 0.65
    // gives 0.3r.
    for (const auto& [t, x] : {std::pair{0.35, -0.3 * r}, std::pair{0.65, 0.3 * r}}) {
        const MPoint at = bezierAt(p, t);
        EXPECT_NEAR(at.x, x, 1e-6);
        EXPECT_NEAR(at.y, x * x - 5, 1e-6);
    }
    // A quadratic is a cubic Bézier exactly: every point of the path lies
    // on the parabola.
    for (double t = 0; t <= 1.0; t += 0.125) {
        const MPoint at = bezierAt(p, t);
        EXPECT_NEAR(at.y, at.x * at.x - 5, 1e-6) << t;
    }

    // A horizontal parabola opening left ends where it meets x = -10, at
    // y = 1 ± √28; one opening right is cut by the top and bottom edges.
    const MParabola sideways = fromEquation("x=-(y-1)^2/2+4");
    const auto q = curveInGraphUnits(plane, *sideways.drawOnGraph(plane));
    EXPECT_NEAR(q[0].y, 1 - std::sqrt(28.0), 1e-6);
    EXPECT_NEAR(q[3].y, 1 + std::sqrt(28.0), 1e-6);
    EXPECT_NEAR(q[0].x, -10, 1e-6);
    // At y = -10 this curve is at x = 144/20 = 7.2 and at y = 10 it is at 64/20 = 3.2. Both lie
    // within ±10, so it meets the top and bottom edges before it could reach the right one.
    const auto wide = curveInGraphUnits(plane, *fromEquation("x=(y-2)^2/20").drawOnGraph(plane));
    EXPECT_NEAR(wide[0].y, -10, 1e-6);
    EXPECT_NEAR(wide[3].y, 10, 1e-6);
    EXPECT_NEAR(wide[0].x, 144.0 / 20, 1e-6);
    for (double t = 0; t <= 1.0; t += 0.25) {
        const MPoint at = bezierAt(q, t);
        EXPECT_NEAR(at.x, -(at.y - 1) * (at.y - 1) / 2 + 4, 1e-6) << t;
    }

    // The vertex outside the window: nothing is drawn.
    const int before = plane.elementCount();
    // The vertex decides, not whether some of the curve is visible: y = x² - 11 is back inside the
    // window from |x| = 1 on, yet it is not drawn.
    EXPECT_EQ(fromEquation("y=x^2-11").drawOnGraph(plane), nullptr);
    EXPECT_EQ(fromEquation("x=y^2+10.5").drawOnGraph(plane), nullptr);
    EXPECT_EQ(plane.elementCount(), before);
}

TEST(MParabolaTest, FittedPlanesAroundTheVertex)
{
    const struct {
        const char* equation;
        // Order is x min, x max, y min, y max. For x=-2y^2+4y+1 the vertex is (3, 1). At 2 units
        // to either side x is 3 - 8 = -5, and one unit of margin gives x -6..4. The y span -1..3
        // is then widened by 3 on both ends to match the 10 units of x, giving -4..6.
        std::array<int, 4> window;
    } cases[] = {
        // x −2..2, y −1..5, then x widened to match the y span.
        {"y=x^2", {-3, 3, -1, 5}},
        // x 1..5, y −3..3 (the curve at −2 at x = 1, less 1), 0 brought in.
        {"y=-(x-3)^2+2", {-1, 5, -3, 3}},
        {"x=(y+1)^2", {-1, 5, -4, 2}},
        {"x=-2y^2+4y+1", {-6, 4, -4, 6}},
    };
    for (const auto& c : cases) {
        const auto plane = fromEquation(c.equation).makeFittedGraph(2880);
        ASSERT_TRUE(plane) << c.equation;
        std::array<int, 4> window;
        plane->getRanges(window[0], window[1], window[2], window[3]);
        EXPECT_EQ(window, c.window) << c.equation;
        EXPECT_DOUBLE_EQ(plane->plotWidth(), 2880);
        // The fitted plane comes back with the curve already on it, so no separate draw call is
        // needed.
        EXPECT_NE(plane->findElement(CString("Parabola Group")), nullptr) << c.equation;
    }
}

// --- Marks --------------------------------------------------------------------------------------

TEST(MParabolaTest, MarksAreDrawnWhereTheValuesAre)
{
    constexpr int kGreen = 0x00A000;
    MGeometryGraph plane(-10, 10, -10, 10, 2880, 2880, 1, 1, 1, 1, CString(), 1, 1, 0);
    // Here a = 1 and p = 1/4, so the marks belong at y = -3.25 for the directrix, x = 2 for the
    // axis, (2, -2.75) for the focus and (2, -3) for the vertex.
    const MParabola parabola = fromEquation("y=(x-2)^2-3");

    auto* directrix = dynamic_cast<MLineSegment*>(parabola.drawDirectrix(&plane, true, kGreen));
    ASSERT_NE(directrix, nullptr);
    EXPECT_EQ(directrix->style().colorRef(), kGreen);
    EXPECT_EQ(directrix->style().penStyle(), MElementStyle::completePenStyle(1));
    MPoint start = directrix->startPoint(), end = directrix->endPoint();
    // pointToGraphUnits overwrites its argument, so it is given local copies and the segment on
    // the plane stays as it was drawn.
    plane.pointToGraphUnits(start);
    plane.pointToGraphUnits(end);
    EXPECT_NEAR(start.y, -3.25, 1e-9);
    EXPECT_NEAR(end.y, -3.25, 1e-9);

    auto* axis = dynamic_cast<MLineSegment*>(parabola.drawAxisOfSymmetry(&plane, false, kGreen));
    ASSERT_NE(axis, nullptr);
    start = axis->startPoint();
    plane.pointToGraphUnits(start);
    EXPECT_NEAR(start.x, 2, 1e-9);

    // The label is an element of its own on the plane, not part of the returned point, so it is
    // found by counting labels before and after the focus is drawn.
    const int labelsBefore = int(std::count_if(plane.elements().begin(), plane.elements().end(),
                                               [](const auto& e) { return dynamic_cast<MLabel*>(e.get()); }));
    auto* focus = dynamic_cast<MPointElement*>(parabola.drawFocus(&plane, true, kGreen));
    ASSERT_NE(focus, nullptr);
    MPoint at = focus->position();
    plane.pointToGraphUnits(at);
    EXPECT_NEAR(at.x, 2, 1e-9);
    EXPECT_NEAR(at.y, -2.75, 1e-9);
    EXPECT_EQ(focus->style().colorRef(), kGreen);
    const int labelsAfter = int(std::count_if(plane.elements().begin(), plane.elements().end(),
                                              [](const auto& e) { return dynamic_cast<MLabel*>(e.get()); }));
    EXPECT_EQ(labelsAfter, labelsBefore + 1);

    auto* vertex = dynamic_cast<MPointElement*>(parabola.drawVertex(&plane, false, kGreen));
    ASSERT_NE(vertex, nullptr);
    at = vertex->position();
    plane.pointToGraphUnits(at);
    EXPECT_NEAR(at.y, -3, 1e-9);

    // No plane, or a mark off the plane: nothing.
    EXPECT_EQ(parabola.drawFocus(nullptr, true, kGreen), nullptr);
    // The vertex (2, -3) is outside this ±1 window in both directions.
    MGeometryGraph small(-1, 1, -1, 1, 1440, 1440, 1, 1, 1, 1, CString(), 1, 1, 0);
    EXPECT_EQ(parabola.drawVertex(&small, true, kGreen), nullptr);
}

// --- Archive ------------------------------------------------------------------------------------

TEST(MParabolaTest, RecordRoundTripsByteForByteThroughTheRegistry)
{
    const CRuntimeClass* record = findRuntimeClass(CString("MParabola"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->baseClassName(), CString("MConicSection"));
    EXPECT_EQ(record->schema(), 1);
    // The unique_ptr owns the created object, and "empty" only points into it, so "made" has to
    // outlive the loop below.
    std::unique_ptr<CObject> made(record->createObject());
    auto* empty = dynamic_cast<MParabola*>(made.get());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->A().equalsInteger(0) && empty->E().equalsInteger(0));

    // The loop variable is a copy, which gives writeObject a modifiable object to point at. The
    // cases cover fractions, a root, both orientations and the parabola with zero coefficients.
    for (MParabola parabola : {fromVertex("1/2", "-3", "2/3", true), fromVertex("0", "sqrt(2)", "-5", false), *empty}) {
        QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(&parabola); });
        CArchive in(&bytes, CArchive::Load);
        std::unique_ptr<MConicSection> loaded(readObjectOf<MConicSection>(in));
        ASSERT_NE(dynamic_cast<MParabola*>(loaded.get()), nullptr);
        // Nothing may be left over: a reader that stopped short would misplace whatever follows
        // the parabola in a longer archive.
        EXPECT_EQ(in.bytesLeft(), 0);
        // The conic record (schema 2 first) and the class word 1 last.
        const QByteArray own = serializedBytes(parabola);
        CArchive head(const_cast<QByteArray*>(&own), CArchive::Load);
        EXPECT_EQ(head.readInt(), 2);
        EXPECT_EQ(own.right(4), storeToBytes([](CArchive& ar) { ar.writeInt(1); }));
        // Storing the loaded object again must give identical bytes, which also catches an
        // expression whose value survived while its stored form changed.
        EXPECT_EQ(storeToBytes([&](CArchive& ar) { ar.writeObject(loaded.get()); }), bytes);
        EXPECT_STREQ(textOf(static_cast<MParabola&>(*loaded).vertexForm()).data(), textOf(parabola.vertexForm()).data());
    }
}

TEST(MParabolaTest, NewerClassSchemaIsRefusedAndLeavesTheParabolaAlone)
{
    MParabola original = fromVertex("1", "2", "3", true);
    QByteArray bytes = serializedBytes(original);
    // Replaces the final 4-byte class word, 1, by 2 and leaves the conic record in front of it
    // intact, so the refusal can come only from the class word.
    bytes.chop(4);
    bytes += storeToBytes([](CArchive& ar) { ar.writeInt(2); });
    // Deliberately a different parabola from the stored one. The class word follows the
    // coefficients in the archive, so any that were taken over before the refusal would show in
    // the vertex form checked last.
    MParabola target = fromVertex("0", "0", "1", false);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);
    EXPECT_STREQ(textOf(target.vertexForm()).data(), "x = y^2");
}

TEST(MParabolaTest, ADrawnParabolaIsNamedInThePlanesDescription)
{
    struct DescribedCase
    {
        const char* equation;
        const char* phrase;
    };
    const DescribedCase cases[] = {
        {"y=x^2-5", "a parabola with vertex (0, -5) opening up"},
        {"y=-(x-2)^2/2+3", "a parabola with vertex (2, 3) opening down"},
        {"x=(y+1)^2/4-3", "a parabola with vertex (-3, -1) opening right"},
        {"x=-2(y-1.5)^2+4", "a parabola with vertex (4, 1.5) opening left"},
    };
    for (const DescribedCase& c : cases) {
        // A new plane for each case, so a phrase from an earlier parabola can't satisfy the
        // search.
        MGeometryGraph plane(-10, 10, -10, 10, 2880, 2880, 1, 1, 1, 1, CString(), 1, 1, 0);
        ASSERT_NE(fromEquation(c.equation).drawOnGraph(plane), nullptr) << c.equation;
        const QString text = plane.altText(true).toQString();
        EXPECT_TRUE(text.contains(QLatin1String(c.phrase))) << text.toStdString();
    }
    // A parabola whose vertex is off the plane is neither drawn nor named.
    MGeometryGraph small(-2, 2, -2, 2, 2880, 2880, 1, 1, 1, 1, CString(), 1, 1, 0);
    // The vertex (0, -5) is below the window although the curve passes through it, for example at
    // (2, -1).
    EXPECT_EQ(fromEquation("y=x^2-5").drawOnGraph(small), nullptr);
    EXPECT_FALSE(small.altText(true).toQString().contains(QStringLiteral("a parabola")));
}

TEST(MParabolaTest, TheQuestionTypesNamesReachTheSameOperations)
{
    for (const char* equation : {"y=2(x-1)^2+3", "x=-(y+2)^2/3+1", "y=(x-3)(x+5)"}) {
        const MParabola p = fromEquation(equation);
        // Each pair has to stay two names for one result. Note the mapping: standard form means
        // the solved form, intercept form the function form and transformational form the focal
        // form.
        EXPECT_EQ(textOf(p.standardFormEquation()), textOf(p.solvedForm())) << equation;
        EXPECT_EQ(textOf(p.vertexFormEquation()), textOf(p.vertexForm())) << equation;
        EXPECT_EQ(textOf(p.interceptFormEquation()), textOf(p.functionForm())) << equation;
        EXPECT_EQ(textOf(p.transformationalFormEquation()), textOf(p.focalForm())) << equation;
        EXPECT_TRUE(p.interceptValue() == p.axisIntercept()) << equation;
        EXPECT_TRUE(p.latusRectumLength() == p.focalWidth()) << equation;
        EXPECT_EQ(p.openingDirectionText(), p.directionText()) << equation;
        // Points are compared by their expressions and not by rounded values, so both calls must
        // build equal coordinates.
        const MOrderedPair on = p.pointOnParabola(2, true);
        const MOrderedPair at = p.pointAt(2, true);
        EXPECT_TRUE(on.x == at.x && on.y == at.y) << equation;
    }
}

} // namespace
