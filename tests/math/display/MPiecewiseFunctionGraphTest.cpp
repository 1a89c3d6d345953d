// Piecewise functions on the plane: the kind of a piece's end point, the open
// circles and dots the conditions call for, pieces outside the window, curves
// that stop at their boundaries, and what the plane says it shows.

#include "math/display/MPiecewiseFunction.h"

#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleCircle.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/display/MMathSet.h"
#include "math/values/MPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPieceColour = 0xFF0000;

MPiecewiseFunction piecewiseFrom(const char* text)
{
    MPiecewiseFunction function;
    EXPECT_EQ(function.parse(CString(text)), 1) << text;
    return function;
}

// A square plane, -10 to 10 both ways, one unit to 144 twips, with axes.
std::unique_ptr<MGeometryGraph> squarePlane()
{
    return std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 2880.0, 2880.0, 1, 1, 0, 1, CString(),
                                            MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
}

struct Marks
{
    std::vector<MPoint> open;
    std::vector<MPoint> closed;
    std::vector<const MShape*> curves;
};

// What the plane holds as seen on it: filled dots, open circles (a white
// dot under a ring) and the curves, in graph units.
Marks marksOn(const MGeometryGraph& graph)
{
    Marks marks;
    for (int i = 0; i < graph.elementCount(); ++i) {
        const MGeometryElement* element = graph.elementAt(i);
        if (const auto* dot = dynamic_cast<const MPointElement*>(element)) {
            MPoint at = dot->position();
            marks.closed.push_back(graph.toGraphPoint(at));
        } else if (const auto* shape = dynamic_cast<const MShape*>(element)) {
            if (shape->name() == "Curve") {
                marks.curves.push_back(shape);
            } else if (shape->elementCount() == 2 && dynamic_cast<const MPointElement*>(shape->elementAt(0))
                       && dynamic_cast<const MSimpleCircle*>(shape->elementAt(1))) {
                MPoint at = static_cast<const MPointElement*>(shape->elementAt(0))->position();
                marks.open.push_back(graph.toGraphPoint(at));
            }
        }
    }
    return marks;
}

std::string pointList(std::vector<MPoint> points)
{
    std::sort(points.begin(), points.end(), [](const MPoint& a, const MPoint& b) {
        return a.x < b.x - 1e-6 || (std::fabs(a.x - b.x) <= 1e-6 && a.y < b.y);
    });
    std::string text;
    for (const MPoint& p : points) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "(%g, %g)", std::round(p.x * 1000) / 1000 + 0.0,
                      std::round(p.y * 1000) / 1000 + 0.0);
        text += buffer;
    }
    return text;
}

} // namespace

TEST(MPiecewiseFunctionGraphTest, EndPointKinds)
{
    struct Case
    {
        const char* piece;
        const char* boundary;
        int kind;
        double x;
        double y;
    };
    const Case cases[] = {
        {"x^2", "2", MPiecewiseFunction::DefinedEndPoint, 2, 4},
        {"x^2", "-1/2", MPiecewiseFunction::DefinedEndPoint, -0.5, 0.25},
        {"5", "3", MPiecewiseFunction::DefinedEndPoint, 3, 5},
        // Undefined at the boundary but not in simplified form: a hole at
        // the height the cancelled form gives.
        {"(x^2 - 1)/(x - 1)", "1", MPiecewiseFunction::HoleEndPoint, 1, 2},
        {"(x^2 - 9)/(x - 3) - 4", "3", MPiecewiseFunction::HoleEndPoint, 3, 2},
        // A hole elsewhere leaves an ordinary point here.
        {"(x^2 - 9)/(x - 3)", "2", MPiecewiseFunction::DefinedEndPoint, 2, 5},
        // A pole has no point at all.
        {"1/(x - 1)", "1", MPiecewiseFunction::NoEndPoint, 0, 0},
        {"x^2", "a", MPiecewiseFunction::NoEndPoint, 0, 0},
    };
    for (const Case& c : cases) {
        MPoint point(-99, -99);
        const int kind = MPiecewiseFunction::endPointKind(MExpression(c.piece), MExpression(c.boundary), point);
        EXPECT_EQ(kind, c.kind) << c.piece << " at " << c.boundary;
        if (kind != MPiecewiseFunction::NoEndPoint) {
            EXPECT_NEAR(point.x, c.x, 1e-9) << c.piece << " at " << c.boundary;
            EXPECT_NEAR(point.y, c.y, 1e-9) << c.piece << " at " << c.boundary;
        }
    }
}

// Open circles and dots exactly where the conditions put them: strict ends
// open, closed ends filled, holes open whatever the condition, a point that
// one piece leaves open and another closes filled, and no mark at all where
// the curve runs on through.
TEST(MPiecewiseFunctionGraphTest, DotsWhereTheConditionsSay)
{
    struct Case
    {
        const char* notation;
        const char* open;
        const char* closed;
    };
    const Case cases[] = {
        {"[piecewise function [x] if [x < 1], [2 - x] if [x >= 1]]", "", ""},
        {"[piecewise function [x + 3] if [x < -2], [x^2] if [-2 <= x < 1], [2] if [x = 1], [5 - x] if [1 < x < 3], "
         "[(x^2 - 9)/(x - 3) - 4] if [x >= 3]]",
         "(-2, 1)(1, 1)(1, 4)(3, 2)", "(-2, 4)(1, 2)"},
        {"[piecewise function [(x^2 - 1)/(x - 1)] if [x <= 1], [5] if [x > 1]]", "(1, 2)(1, 5)", ""},
        {"[piecewise function [x^2] if [x <> 2], [1] if [x = 2]]", "(2, 4)", "(2, 1)"},
        // A hole filled by a point of its own height: the function is
        // continuous there, so neither circle nor dot.
        {"[piecewise function [(x^2 - 1)/(x - 1)] if [x <> 1], [2] if [x = 1]]", "", ""},
        // A hole strictly inside a piece is open too, and a dot can fill it.
        {"[piecewise function [(x^2 - 4)/(x - 2)] if [x > 0], [1] if [x = 2], [0] if [x <= 0]]", "(0, 2)(2, 4)",
         "(0, 0)(2, 1)"},
        {"[piecewise function [x] if [x < -1 or x > 1], [0] if [-1 <= x <= 1]]", "(-1, -1)(1, 1)",
         "(-1, 0)(1, 0)"},
        // Both ends of a closed interval, the lower one a hole: a filled dot
        // would claim a value the function does not have there.
        {"[piecewise function [(x^2 - 1)/(x - 1)] if [1 <= x <= 3]]", "(1, 2)", "(3, 4)"},
        // The boundary written on the left is read the same.
        {"[piecewise function [x] if [2 > x], [4] if [2 <= x]]", "(2, 2)", "(2, 4)"},
        // Ends off the window are left out.
        {"[piecewise function [x] if [-30 < x <= 4], [1] if [x > 4]]", "(4, 1)", "(4, 4)"},
    };
    for (const Case& c : cases) {
        const MPiecewiseFunction function = piecewiseFrom(c.notation);
        auto graph = squarePlane();
        function.drawOnGraph(*graph, kPieceColour, false);
        const Marks marks = marksOn(*graph);
        EXPECT_EQ(pointList(marks.open), c.open) << c.notation;
        EXPECT_EQ(pointList(marks.closed), c.closed) << c.notation;

        // Curves first and the ends on top show the same as one drawing.
        auto stepped = squarePlane();
        function.drawOnGraph(*stepped, kPieceColour, false, MPiecewiseFunction::CurvesOnly);
        const Marks curvesOnly = marksOn(*stepped);
        EXPECT_TRUE(curvesOnly.open.empty() && curvesOnly.closed.empty()) << c.notation;
        EXPECT_EQ(curvesOnly.curves.size(), marks.curves.size()) << c.notation;
        function.drawOnGraph(*stepped, kPieceColour, false, MPiecewiseFunction::EndsOnly);
        const Marks both = marksOn(*stepped);
        EXPECT_EQ(stepped->elementCount(), graph->elementCount()) << c.notation;
        EXPECT_EQ(both.curves.size(), marks.curves.size()) << c.notation;
        EXPECT_EQ(pointList(both.open), c.open) << c.notation;
        EXPECT_EQ(pointList(both.closed), c.closed) << c.notation;
    }
}

TEST(MPiecewiseFunctionGraphTest, SidewaysPutsTheVariableOnTheVerticalAxis)
{
    const MPiecewiseFunction function = piecewiseFrom("[piecewise function [x + 3] if [x < 1], [0] if [x >= 1]]");
    auto graph = squarePlane();
    function.drawOnGraph(*graph, kPieceColour, true);
    const Marks marks = marksOn(*graph);
    EXPECT_EQ(pointList(marks.open), "(4, 1)");
    EXPECT_EQ(pointList(marks.closed), "(0, 1)");
    // The first piece runs down from y = 1 to the bottom edge.
    ASSERT_EQ(marks.curves.size(), 2u);
}

// A piece whose condition misses the window draws nothing and still counts
// as drawn; a condition of another form is refused.
TEST(MPiecewiseFunctionGraphTest, APieceOutsideTheWindowDrawsNothing)
{
    struct Case
    {
        const char* condition;
        int result;
        int closedPoints;
    };
    const Case cases[] = {
        {"[x > 20]", 1, 0}, {"[x < -20]", 1, 0}, {"[20 < x < 30]", 1, 0}, {"[-30 < x < -20]", 1, 0},
        // A point off the plane: collected, but the plane draws no dot there.
        {"[x = 20]", 1, 1},
        {"[x^2 > 4]", 0, 0}, {"[3 < x < 1]", 0, 0}, {"[x < 1 and x < 3]", 0, 0}, {"[x = y]", 0, 0},
    };
    for (const Case& c : cases) {
        auto graph = squarePlane();
        const int before = graph->elementCount();
        MMathList condition;
        condition.setTextWrapped(CString(c.condition), 8640);
        MPiecewiseFunction function;
        MMathSet open;
        MMathSet closed;
        open.insert(MMathObject(CString("stale")));
        EXPECT_EQ(function.graphPiece(*graph, MExpression("x"), condition, open, closed, kPieceColour, false),
                  c.result)
            << c.condition;
        EXPECT_EQ(graph->elementCount(), before) << c.condition;
        EXPECT_EQ(open.count(), 0) << c.condition;
        EXPECT_EQ(closed.count(), c.closedPoints) << c.condition;
    }
}

// Each piece is a curve of its own that stops at its boundaries, so nothing
// joins the two sides of a jump.
TEST(MPiecewiseFunctionGraphTest, CurvesStopAtTheirBoundaries)
{
    const MPiecewiseFunction function
        = piecewiseFrom("[piecewise function [x + 3] if [x < -2], [x^2] if [-2 <= x < 1], [5 - x] if [x > 1]]");
    auto graph = squarePlane();
    function.drawOnGraph(*graph, kPieceColour, false);
    const Marks marks = marksOn(*graph);
    ASSERT_EQ(marks.curves.size(), 3u);
    // The pieces in order, each within its own stretch of x; at the
    // window's edges the curve's arrowheads reach a little beyond.
    const double stretches[][2] = {{-10, -2}, {-2, 1}, {1, 10}};
    const auto tolerance = [](double at) { return std::fabs(at) == 10 ? 0.25 : 0.05; };
    for (size_t i = 0; i < marks.curves.size(); ++i) {
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
        ASSERT_TRUE(marks.curves[i]->getExtent(IntPoint(0, 0), left, right, bottom, top, false));
        MPoint low(left, 0);
        MPoint high(right, 0);
        const double from = graph->toGraphPoint(low).x;
        const double to = graph->toGraphPoint(high).x;
        // Within a twip or two of the boundary, never across it.
        EXPECT_NEAR(from, stretches[i][0], tolerance(stretches[i][0])) << "piece " << i;
        EXPECT_NEAR(to, stretches[i][1], tolerance(stretches[i][1])) << "piece " << i;
    }
}

TEST(MPiecewiseFunctionGraphTest, TheGraphDescribesItsCurvesAndEndPoints)
{
    const MPiecewiseFunction function
        = piecewiseFrom("[piecewise function [x] if [x < 1], [2 - x] if [1 <= x < 3], [5] if [x = 3]]");
    const auto graph = function.makeGraph(-5, 5, -5, 6, 2880.0, 2880.0, 1, 1, 0, 1, kPieceColour);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->xMin(), -5);
    EXPECT_EQ(graph->yMax(), 6);
    const std::string text = graph->description().c_str();
    EXPECT_EQ(text.rfind("A coordinate plane", 0), 0u) << text;
    EXPECT_NE(text.find("a point at (3, 5)"), std::string::npos) << text;
    EXPECT_NE(text.find("an open circle at (3, -1)"), std::string::npos) << text;
    // Where the first two pieces meet the curve runs on: no mark is named.
    EXPECT_EQ(text.find("(1, 1)"), std::string::npos) << text;

    const MPiecewiseFunction jump = piecewiseFrom("[piecewise function [x] if [x < 1], [3] if [x >= 1]]");
    const auto jumpGraph = jump.makeGraph(-5, 5, -5, 6, 2880.0, 2880.0, 1, 1, 0, 1, kPieceColour);
    const std::string jumpText = jumpGraph->description().c_str();
    EXPECT_NE(jumpText.find("an open circle at (1, 1)"), std::string::npos) << jumpText;
    EXPECT_NE(jumpText.find("a point at (1, 3)"), std::string::npos) << jumpText;
}

// A plane without a window or size, a piece that did not parse and a pole at
// an end: nothing harmful is drawn, and nothing divides by zero.
TEST(MPiecewiseFunctionGraphTest, DegeneratePlanesAndPiecesDrawNothingHarmful)
{
    const MPiecewiseFunction function = piecewiseFrom(
        "[piecewise function [x +* 2] if [x < 0], [1/(x - 1)] if [0 <= x < 1], [x] if [x = 1], [2] if [x > 1]]");
    const auto flat = function.makeGraph(0, 0, 0, 0, 0.0, 0.0, 1, 1, 0, 1, kPieceColour);
    ASSERT_NE(flat, nullptr);
    const Marks none = marksOn(*flat);
    EXPECT_TRUE(none.open.empty());
    EXPECT_TRUE(none.closed.empty());
    EXPECT_TRUE(none.curves.empty());

    // On a real plane only what has a value is marked: the pole at x = 1
    // leaves that end without a point, the point piece and the last piece's
    // open end stand as they should.
    auto graph = squarePlane();
    function.drawOnGraph(*graph, kPieceColour, false);
    const Marks marks = marksOn(*graph);
    EXPECT_EQ(pointList(marks.open), "(1, 2)");
    EXPECT_EQ(pointList(marks.closed), "(0, -1)(1, 1)");
}
