/*
 * Checks the regions a graph plane shades for inequalities, systems of them, areas by a curve and
 * bars under a curve. A test builds a plane with regionPlane, asks it to draw, and looks up the
 * named groups in the returned shape. polygonsOf turns the shading back into graph units, so that
 * insideAny can be compared at sample points with the sign that slack gives, or corners compared
 * with heights worked out by hand. The phrases in showingText are checked beside the geometry.
 * Tests share just the colour constants; a plane is made anew where a count or a phrase has to
 * start clean.
 */
#include "graphs/MGeometryGraph.h"

#include "geometry/MElementStyle.h"
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSimplePolygon.h"
#include "math/display/MInequality.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The curve and shade colours differ, so a call that mixed them up would fail the colour checks on
// the shading.
constexpr int kCurveColor = 0x0000FF;
constexpr int kShadeColor = 0x00C800;
constexpr int kShadeAlpha = 50;

// -10..10 on both axes, 144 twips a unit.
std::unique_ptr<MGeometryGraph> regionPlane(int xMin = -10, int xMax = 10, int yMin = -10, int yMax = 10)
{
    // The drawing is 2880 twips each way whatever the range, so 144 twips a unit holds for a span
    // of 20 only. The window of 2,000,000 units used further down gets 0.00144 twips a unit.
    return std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, 2880, 2880, CString());
}

// The shading's polygons in graph units.
std::vector<std::vector<MPoint>> polygonsOf(const MGeometryGraph& plane, const MShape& shading)
{
    // Order is kept, which the bar tests rely on: strips[i] is the i-th bar from the left.
    // Elements that are no polygon are passed over, so the size of the result counts polygons and
    // not children.
    std::vector<std::vector<MPoint>> polygons;
    for (const auto& element : shading.elements()) {
        const auto* polygon = dynamic_cast<const MSimplePolygon*>(element.get());
        if (!polygon)
            continue;
        std::vector<MPoint> points;
        for (int i = 0; i < polygon->pointCount(); ++i) {
            // A copy, because pointToGraphUnits converts its argument in place; the drawn polygon
            // stays in drawing units.
            MPoint p = polygon->point(i);
            plane.pointToGraphUnits(p);
            points.push_back(p);
        }
        polygons.push_back(points);
    }
    return polygons;
}

// Even-odd rule, as the polygons are filled.
bool insideAny(const std::vector<std::vector<MPoint>>& polygons, double x, double y)
{
    // The rule is applied to one polygon at a time and the results are joined, so a point covered
    // by two polygons still counts as inside. Toggling over all polygons together would make such
    // an overlap look unshaded.
    for (const auto& poly : polygons) {
        bool inside = false;
        // j trails i by one and starts at the last corner, which closes the outline. For an empty
        // polygon size() - 1 wraps round, but the loop body never runs, so the index is not used.
        for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
            const MPoint& a = poly[i];
            const MPoint& b = poly[j];
            // One end must lie above y and the other not, so a horizontal edge is skipped before
            // its zero height could be divided by, and a corner exactly at y is not counted twice
            // where the outline passes through. For the edge (0, 0) to (4, 4) and y = 1 the
            // crossing is at x = 1, and points left of it toggle.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        if (inside)
            return true;
    }
    return false;
}

const MShape* child(const MShape& shape, const char* name)
{
    // Null comes back both for a missing name and for an element that is not a shape, so callers
    // assert on the result before they use it.
    return dynamic_cast<const MShape*>(shape.findElement(CString(name)));
}

// left - right at (x, y); sample points this close to a boundary are not
// judged, since the polygon follows the boundary only to the sampling step.
double slack(const MInequality& inequality, double x, double y)
{
    // The sign tells the side, the size is a difference of values and not a distance. For y >= x^2
    // - 4 at (0, 0) it is 0 - (-4) = 4, positive and so satisfied.
    MExpression difference = inequality.left - inequality.right;
    MExpression::VariableValue values[] = {{'x', x}, {'y', y}};
    double d = 0.0;
    EXPECT_TRUE(difference.evaluateWith(&d, values));
    return d;
}

int polygonPointCount(const std::vector<std::vector<MPoint>>& polygons)
{
    int count = 0;
    for (const auto& p : polygons)
        count += int(p.size());
    return count;
}

} // namespace

// Reads the boundary as an expression in the other variable and evaluates it at one point.
// Direction 0 stands for the greater side and 1 for the lesser, as seen from the variable that
// stands alone: 3 < y means y > 3 and gives 0. The last three rows must be refused: a relation
// with no single side, no variable standing alone, and y on both sides.
TEST(MGeometryGraphRegionsTest, BoundariesAreReadWithTheVariableAlone)
{
    struct Row
    {
        const char* inequality;
        bool ok;
        int direction;
        int functionOfX;
        double at;    // a value of the independent variable
        double value; // the boundary there
    };
    const Row rows[] = {
        {"y >= x^2", true, 0, 1, 3, 9},
        {"y < x^2", true, 1, 1, -2, 4},
        {"3 < y", true, 0, 1, 5, 3},
        {"4 > x", true, 1, 0, 7, 4},
        {"x <= y^2 + 1", true, 1, 0, 2, 5},
        {"2x + 1 > y", true, 1, 1, 2, 5},
        {"y <> x", false, 0, 0, 0, 0},
        {"x + y < 3", false, 0, 0, 0, 0},
        {"y < y^2", false, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.inequality);
        MExpression boundary;
        // Neither output may stay at -1, a value that no row expects, so one left unwritten shows
        // up as a failure.
        int direction = -1;
        int functionOfX = -1;
        ASSERT_EQ(MGeometryGraph::inequalityBoundary(MInequality(row.inequality), boundary, direction, functionOfX),
                  row.ok);
        if (!row.ok)
            continue;
        EXPECT_EQ(direction, row.direction);
        EXPECT_EQ(functionOfX, row.functionOfX);
        double v = 0.0;
        const char variable = boundary.variableCount(kSkipE, kSkipPi) == 1 ? boundary.soleVariable() : 'x';
        ASSERT_TRUE(boundary.evaluate(&v, variable, row.at));
        EXPECT_NEAR(v, row.value, 1e-9);
    }
}

// Judges the shading point by point against the inequality itself, not against expected polygons,
// so it holds however the region is cut up. The list has boundaries over x and over y, constants,
// both relation directions and a root whose domain begins at the window's left edge, x = -10.
TEST(MGeometryGraphRegionsTest, ShadedSideSatisfiesTheInequalityAndBoundaryShowsStrictness)
{
    const char* const inequalities[] = {"y >= x^2 - 4", "y < x^2 - 4", "3 < y", "4 > x", "y <= x/20 - 4",
                                        "x >= y^2/4 - 3", "y > 2^x - 5", "y <= 3sqrt(x + 10) - 6"};
    for (const char* text : inequalities) {
        SCOPED_TRACE(text);
        auto plane = regionPlane();
        const MInequality inequality(text);
        MShape* graph = plane->graphInequality(inequality, kCurveColor, kCurveColor, kShadeColor, kShadeAlpha, 0, 0,
                                               0, 0.01);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->name(), CString("Inequality"));
        const MShape* boundary = child(*graph, "Boundary");
        const MShape* shading = child(*graph, "Shading");
        ASSERT_NE(boundary, nullptr);
        ASSERT_NE(shading, nullptr);

        const MShape* lines = child(*boundary, "Curve Group");
        ASSERT_NE(lines, nullptr);
        ASSERT_GT(lines->elementCount(), 0);
        // The line style carries the strictness: y < x^2 - 4 needs big dashes, y >= x^2 - 4 a
        // solid line. The mask below drops the other bits of the pen style before comparing.
        const int dash = isStrictRelation(inequality.relation()) ? MElementStyle::DashBig : MElementStyle::DashSolid;
        for (const auto& line : lines->elements()) {
            EXPECT_NE(dynamic_cast<const MSimplePolyLine*>(line.get()), nullptr);
            EXPECT_EQ(line->style().penStyle() & MElementStyle::DashMask, dash);
            EXPECT_EQ(line->style().width(), 30);
        }

        const auto polygons = polygonsOf(*plane, *shading);
        ASSERT_FALSE(polygons.empty());
        for (const auto& element : shading->elements()) {
            EXPECT_EQ(element->style().alpha(), kShadeAlpha);
            EXPECT_EQ(element->style().colorRef(), kShadeColor);
        }
        int judged = 0;
        // Steps of 0.5 from -9.75 are exact in binary and end at 9.75, giving 40 values each way
        // and 1600 points, all off the whole numbers where grid lines and many boundaries lie.
        for (double x = -9.75; x < 10; x += 0.5) {
            for (double y = -9.75; y < 10; y += 0.5) {
                const double d = slack(inequality, x, y);
                // At (0.25, -3.75) y >= x^2 - 4 gives 0.1875, too close to call, so the point is
                // skipped.
                if (std::abs(d) < 0.3)
                    continue;
                ++judged;
                // Left minus right is negative where a less-than relation holds, whichever side
                // the variable is on: for 3 < y at y = 5 it is -2, and the point must be shaded.
                const bool less = inequality.relation() == RelationLess || inequality.relation() == RelationAtMost;
                EXPECT_EQ(insideAny(polygons, x, y), less ? d < 0 : d > 0)
                    << "at (" << x << ", " << y << ")";
            }
        }
        // Keeps the test from passing idly: if slack came out near zero almost everywhere, the
        // loop would skip its points and compare nothing.
        EXPECT_GT(judged, 1000);
    }
}

TEST(MGeometryGraphRegionsTest, NotEqualDrawsNothingAndThePhraseNamesTheSide)
{
    auto plane = regionPlane();
    // The count is taken before the call, because a new plane already has elements of its own; a
    // null result alone would not show that something was left behind in it.
    const int before = plane->elementCount();
    EXPECT_EQ(plane->graphInequality(MInequality("y <> x"), kCurveColor, kCurveColor, kShadeColor, kShadeAlpha, 0,
                                     0, 0, 0.01),
              nullptr);
    EXPECT_EQ(plane->elementCount(), before);

    ASSERT_NE(plane->graphInequality(MInequality("y < 2x"), kCurveColor, kCurveColor, kShadeColor, kShadeAlpha, 0, 0,
                                     0, 0.01),
              nullptr);
    const QString showing = plane->showingText().toQString();
    EXPECT_TRUE(showing.contains("dashed")) << showing.toStdString();
    EXPECT_TRUE(showing.contains("with the region below it shaded")) << showing.toStdString();
    // The shading adds no phrase of its own inside the inequality.
    EXPECT_FALSE(showing.contains("a shaded region")) << showing.toStdString();
    // Drawing the inequality involves nested parts, and whatever description level they open has
    // to be closed again by the time the call returns.
    EXPECT_EQ(plane->descriptionDepth(), 0);
}

// A sample must be shaded exactly when every inequality of its system holds there. The rows mix
// boundaries over x and over y, and the last one, x > 5 with x < 2, has no solution: its groups
// must still exist, with no polygon in the shading.
TEST(MGeometryGraphRegionsTest, SystemShadesOnlyWhereAllHold)
{
    struct Row
    {
        std::vector<const char*> inequalities;
        bool shaded;
    };
    const Row rows[] = {
        {{"y < x - 5", "y >= -(x-2)(x-6)/2 - 4"}, true},
        {{"4 > x", "y > -3", "y <= 6 - x^2/4"}, true},
        {{"x > -2", "x <= 3"}, true},
        {{"x > 5", "x < 2"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.inequalities.front());
        auto plane = regionPlane();
        std::vector<MInequality> system;
        for (const char* text : row.inequalities)
            system.emplace_back(text);
        MShape* graph = plane->graphSystemOfInequalities(system, kCurveColor, kCurveColor, kShadeColor, kShadeAlpha,
                                                         0, 0, 0, 0.01, 1);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->name(), CString("System of Inequalities"));
        // In a system the curves and arrowheads hang directly under the graph, whereas a single
        // inequality keeps its curves one level down, under its boundary.
        const MShape* curves = child(*graph, "Curve Group");
        ASSERT_NE(curves, nullptr);
        ASSERT_NE(child(*graph, "Arrowhead Group"), nullptr);
        const MShape* shading = child(*graph, "Shading");
        ASSERT_NE(shading, nullptr);
        const auto polygons = polygonsOf(*plane, *shading);
        EXPECT_EQ(!polygons.empty(), row.shaded);
        int inside = 0;
        for (double x = -9.75; x < 10; x += 0.5) {
            for (double y = -9.75; y < 10; y += 0.5) {
                bool all = true;
                bool nearBoundary = false;
                for (const MInequality& inequality : system) {
                    const double d = slack(inequality, x, y);
                    // Being close to one boundary is enough to drop the point, even where another
                    // inequality already rules it out.
                    nearBoundary = nearBoundary || std::abs(d) < 0.3;
                    const bool less = inequality.relation() == RelationLess || inequality.relation() == RelationAtMost;
                    all = all && (less ? d < 0 : d > 0);
                }
                if (nearBoundary)
                    continue;
                const bool shaded = insideAny(polygons, x, y);
                inside += shaded ? 1 : 0;
                EXPECT_EQ(shaded, all) << "at (" << x << ", " << y << ")";
            }
        }
        // Agreement at each point would also hold for an empty shading if no sample fell in the
        // region, so a solvable system must have at least one shaded sample and the contradictory
        // one none.
        EXPECT_EQ(inside > 0, row.shaded);
    }

    // One boundary that cannot be read leaves the plane as it was.
    auto plane = regionPlane();
    const int before = plane->elementCount();
    // The readable inequality comes first, so the unchanged element count also shows that its
    // curve is not left on the plane.
    const std::vector<MInequality> broken{MInequality("y < x"), MInequality("x + y < 2")};
    EXPECT_EQ(plane->graphSystemOfInequalities(broken, kCurveColor, kCurveColor, kShadeColor, kShadeAlpha, 0, 0, 0,
                                               0.01, 1),
              nullptr);
    EXPECT_EQ(plane->elementCount(), before);
}

// The lines y = x and y = -x cross at the origin and swap places there, so the region is two
// triangles that touch in one point. Their outlines run in opposite senses, which the even-odd
// rule does not mind: (-3, 0) and (3, 2) are both inside, while (3, 4) lies above the upper line.
TEST(MGeometryGraphRegionsTest, ShadingBetweenCrossingCurvesStaysOnePinchedPolygon)
{
    auto plane = regionPlane();
    MShape* shading = plane->shadeBetweenCurves(MExpression("x"), MExpression("-x"), -5, 5, 1, kShadeColor, 60);
    ASSERT_NE(shading, nullptr);
    const auto polygons = polygonsOf(*plane, *shading);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_TRUE(insideAny(polygons, -3, 0));
    EXPECT_TRUE(insideAny(polygons, 3, 2));
    EXPECT_FALSE(insideAny(polygons, 3, 4));
    // Between the two lines, but past stop at x = 5, so only the limit keeps it unshaded.
    EXPECT_FALSE(insideAny(polygons, 6, 0)) << "shaded beyond stop";
    EXPECT_TRUE(plane->showingText().toQString().contains("between two curves from x = -5 to 5"));

    // Between the curve and the axis needs the axis inside the window.
    auto above = regionPlane(-10, 10, 2, 12);
    EXPECT_EQ(above->shadeRegionByCurve(MExpression("x"), MGeometryGraph::ShadeToAxis, -10, 10, 1, kShadeColor, 60),
              nullptr);
}

TEST(MGeometryGraphRegionsTest, ShadingToTheAxisReachesTheIndependentAxis)
{
    struct Row
    {
        const char* curve;
        int functionOfX;
        MPoint shaded;
        MPoint unshaded;
        const char* axis;
    };
    // Each pair of points shares the independent coordinate and lies on either side of the axis or
    // curve limit. x/2 + 4 is 5 at x = 2, so (2, 3) is shaded and (2, -1) is not. In the last row
    // y/2 + 4 is -0.75 at y = -9.5: past its crossing at y = -8 the region lies left of the
    // y-axis, so -0.4 is in and 0.4 out.
    const Row rows[] = {
        {"x/2 + 4", 1, {2, 3}, {2, -1}, "between the curve and the x-axis"},
        {"x - 3", 1, {1, -1}, {1, 1}, "between the curve and the x-axis"},
        {"y/2 + 4", 0, {3, 2}, {-1, 2}, "between the curve and the y-axis"},
        {"y/2 + 4", 0, {-0.4, -9.5}, {0.4, -9.5}, "between the curve and the y-axis"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.curve);
        auto plane = regionPlane(-10, 10, -10, 10);
        MShape* shading = plane->shadeRegionByCurve(MExpression(row.curve), MGeometryGraph::ShadeToAxis, -10, 10,
                                                    row.functionOfX, kShadeColor, 60);
        ASSERT_NE(shading, nullptr);
        const auto polygons = polygonsOf(*plane, *shading);
        EXPECT_TRUE(insideAny(polygons, row.shaded.x, row.shaded.y));
        EXPECT_FALSE(insideAny(polygons, row.unshaded.x, row.unshaded.y));
        EXPECT_TRUE(plane->showingText().toQString().contains(row.axis)) << plane->showingText().data();
    }
}

// A parabola turning inside a strip has its least (greatest) value at the
// vertex: the inscribed (circumscribed) bar stands at that height, not at
// the lower (higher) end's.
TEST(MGeometryGraphRegionsTest, InscribedAndCircumscribedBarsFindAVertexInsideTheStrip)
{
    struct Row
    {
        const char* f;
        int kind;
        double start;
        double stop;
        double width;
        std::vector<double> heights;
    };
    // Strips start at start and are width wide. For 9-x^2 from -1 to 3 by 2 they are -1..1 and
    // 1..3: the greatest values are 9, at the vertex, and 8, at x = 1; the least are 8 and 0. Ends
    // alone would give 8 for the first circumscribed bar.
    const Row rows[] = {
        {"x^2+1", MGeometryGraph::BarsInscribed, -2, 2, 2, {1, 1}},
        {"x^2+1", MGeometryGraph::BarsInscribed, -1.5, 1.5, 1, {1.25, 1, 1.25}},
        {"9-x^2", MGeometryGraph::BarsCircumscribed, -1, 3, 2, {9, 8}},
        {"9-x^2", MGeometryGraph::BarsInscribed, -1, 3, 2, {8, 0}},
        {"(x-1)^2+2", MGeometryGraph::BarsInscribed, 0.5, 2, 0.5, {2, 2, 2.25}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.f);
        auto plane = regionPlane();
        MShape* bars = plane->shadeUnderCurve(MExpression(row.f), row.kind, row.start, row.stop, row.width,
                                              kCurveColor, 255, kShadeColor, 80);
        ASSERT_NE(bars, nullptr);
        const auto strips = polygonsOf(*plane, *static_cast<const MShape*>(bars->elementAt(0)));
        ASSERT_EQ(strips.size(), row.heights.size());
        for (size_t i = 0; i < strips.size(); ++i) {
            // Corners 1 and 2 are the top left and top right of a bar, and both must have the same
            // height for its top to be level.
            EXPECT_NEAR(strips[i][1].y, row.heights[i], 1e-9) << i;
            EXPECT_NEAR(strips[i][2].y, row.heights[i], 1e-9) << i;
        }
    }
}

// Runs each kind over the same three strips, so the heights can be compared across rows. As x^2
// rises from 0 to 3, inscribed bars equal left-endpoint ones and circumscribed bars equal
// right-endpoint ones; only the phrase tells those apart. Midpoints give 0.5^2, 1.5^2 and 2.5^2,
// and a trapezoid alone has unequal sides.
TEST(MGeometryGraphRegionsTest, RiemannBarsTakeTheirKindsHeights)
{
    struct Row
    {
        int kind;
        std::vector<double> left;  // left heights of the strips, in order
        std::vector<double> right;
        const char* name;
    };
    // x^2 from 0 to 3 by 1: f = 0, 1, 4, 9.
    const Row rows[] = {
        {MGeometryGraph::BarsLeft, {0, 1, 4}, {0, 1, 4}, "3 left-endpoint rectangles"},
        {MGeometryGraph::BarsRight, {1, 4, 9}, {1, 4, 9}, "3 right-endpoint rectangles"},
        {MGeometryGraph::BarsMidpoint, {0.25, 2.25, 6.25}, {0.25, 2.25, 6.25}, "3 midpoint rectangles"},
        {MGeometryGraph::BarsTrapezoid, {0, 1, 4}, {1, 4, 9}, "3 trapezoids"},
        {MGeometryGraph::BarsInscribed, {0, 1, 4}, {0, 1, 4}, "3 inscribed rectangles"},
        {MGeometryGraph::BarsCircumscribed, {1, 4, 9}, {1, 4, 9}, "3 circumscribed rectangles"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto plane = regionPlane();
        MShape* bars = plane->shadeUnderCurve(MExpression("x^2"), row.kind, 0, 3, 1, kCurveColor, 255, kShadeColor, 80);
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(bars->name(), CString("Bars"));
        // The fill group comes first and the stroke group second. Other tests here take
        // elementAt(0) as the fill with an unchecked static_cast, so this order has to stay.
        ASSERT_EQ(bars->elementCount(), 2);
        const auto* fill = dynamic_cast<const MShape*>(bars->elementAt(0));
        const auto* stroke = dynamic_cast<const MShape*>(bars->elementAt(1));
        ASSERT_TRUE(fill && stroke);
        EXPECT_EQ(fill->name(), CString("Fill"));
        EXPECT_EQ(stroke->name(), CString("Stroke"));
        const auto strips = polygonsOf(*plane, *fill);
        ASSERT_EQ(strips.size(), row.left.size());
        ASSERT_EQ(stroke->elementCount(), int(row.left.size()));
        for (size_t i = 0; i < strips.size(); ++i) {
            // Corners go from the bottom left up, across the top and down to the bottom right: the
            // second strip under trapezoids is (1, 0), (1, 1), (2, 4), (2, 0).
            ASSERT_EQ(strips[i].size(), 4u);
            EXPECT_NEAR(strips[i][0].x, double(i), 1e-9);
            EXPECT_NEAR(strips[i][0].y, 0, 1e-9);
            EXPECT_NEAR(strips[i][1].y, row.left[i], 1e-9);
            EXPECT_NEAR(strips[i][2].y, row.right[i], 1e-9);
            EXPECT_NEAR(strips[i][3].x, double(i + 1), 1e-9);
            EXPECT_EQ(fill->elementAt(int(i))->style().alpha(), 80);
        }
        EXPECT_TRUE(plane->showingText().toQString().contains(QString(row.name) + " under the curve from x = 0 to 3"))
            << plane->showingText().toQString().toStdString();
    }

    // Strips reaching above the window are left out, but still counted.
    auto plane = regionPlane();
    // The right-end heights are 1, 4, 9 and 16, and the window ends at 10, so the fourth bar is
    // not drawn while the phrase still says 4.
    MShape* bars = plane->shadeUnderCurve(MExpression("x^2"), MGeometryGraph::BarsRight, 0, 4, 1, 0, 255, 0, 80);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(polygonsOf(*plane, *static_cast<const MShape*>(bars->elementAt(0))).size(), 3u);
    EXPECT_TRUE(plane->showingText().toQString().contains("4 right-endpoint rectangles"));

    // Tenths reach stop although 0.1 is not exact in binary.
    auto tenths = regionPlane();
    // Adding 0.1 ten times in doubles gives 0.9999999999999999, a little short of 1, so a plain
    // comparison with stop would start an eleventh strip. The count must be exactly 10.
    MShape* fine = tenths->shadeUnderCurve(MExpression("1"), MGeometryGraph::BarsLeft, 0, 1, 0.1, 0, 255, 0, 80);
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(static_cast<const MShape*>(fine->elementAt(0))->elementCount(), 10);
}

TEST(MGeometryGraphRegionsTest, CountsStayBoundedOnHugeWindowsAndDegenerateWidths)
{
    // A boundary far finer than any sampling step: the samples land on it
    // at scattered heights, so that every one stays a corner of the polygon
    // and the corners count the samples.
    auto plane = regionPlane(-1000000, 1000000, -1000000, 1000000);
    MShape* shading = plane->shadeRegionByCurve(MExpression("300000 sin(x^2)"), MGeometryGraph::ShadeBelow,
                                                -1000000, 1000000, 1, kShadeColor, 60);
    ASSERT_NE(shading, nullptr);
    const auto polygons = polygonsOf(*plane, *shading);
    const int points = polygonPointCount(polygons);
    EXPECT_GT(points, int(MGeometryGraph::kMaxShadeSamples) / 2);
    // n steps have n + 1 samples, and the limit leaves room for two corners at each, one on the
    // curve and one on the opposite edge.
    EXPECT_LE(points, 2 * (int(MGeometryGraph::kMaxShadeSamples) + 1));
    // The last sample lands on stop, so the shading reaches the edge.
    double maxX = -1e300;
    // With no polygon at all maxX would stay at its huge negative start and the check below would
    // fail, as it should.
    for (const auto& p : polygons)
        for (const MPoint& q : p)
            maxX = std::max(maxX, q.x);
    // One twip spans about 694 graph units in this window, so the tolerance can be met only while
    // the polygon keeps its corners in fractions of a twip.
    EXPECT_NEAR(maxX, 1000000, 1e-3);

    // A strip width that is not positive never reaches stop; one far too
    // thin would draw millions of strips.
    for (const double width : {0.0, -1.0, 1e-7, std::nan("")}) {
        SCOPED_TRACE(width);
        auto bars = regionPlane();
        EXPECT_EQ(bars->shadeUnderCurve(MExpression("x"), MGeometryGraph::BarsLeft, 0, 5, width, 0, 255, 0, 80),
                  nullptr);
    }
}

// The caller passes only a colour and a line width here, so the faint shading at alpha 50 is
// graphRelation's own choice; the boundary takes the same colour's full alpha of 255.
TEST(MGeometryGraphRegionsTest, TypedInequalityIsShadedSeeThroughInItsColour)
{
    auto plane = regionPlane();
    const MMathObject typed{MInequality("y < x/2 + 1")};
    ASSERT_EQ(typed.kind(), MathInequality);
    MShape* drawn = plane->graphRelation(typed, 0x123456, 2.0);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->name(), CString("Inequality"));
    const MShape* shading = child(*drawn, "Shading");
    ASSERT_NE(shading, nullptr);
    ASSERT_GT(shading->elementCount(), 0);
    for (const auto& element : shading->elements()) {
        EXPECT_EQ(element->style().colorRef(), 0x123456);
        EXPECT_EQ(element->style().alpha(), 50);
    }
    const MShape* lines = child(*child(*drawn, "Boundary"), "Curve Group");
    ASSERT_NE(lines, nullptr);
    // A width of 2.0 comes out as 60, twice the 30 that boundaries have when graphInequality is
    // called directly.
    EXPECT_EQ(lines->elementAt(0)->style().width(), 60);
    EXPECT_EQ(lines->elementAt(0)->style().alpha(), 255);
}
