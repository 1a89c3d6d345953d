#include "graphs/MGraphCommands.h"

#include "LabelLayoutCheck.h"
#include "geometry/MElementStyle.h"
#include "geometry/MPointListElement.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimpleCircle.h"
#include "geometry/MSimpleEllipse.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "geometry/MSpiral.h"
#include "graphs/MGeometryGraph.h"
#include "math/values/MPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kCommandColor = 0x00AA00;

std::unique_ptr<MGeometryGraph> commandPlane(int lo = -10, int hi = 10)
{
    return std::make_unique<MGeometryGraph>(lo, hi, lo, hi, 2880, 2880, 1, 1, 0, 1, CString("plane"),
                                            MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
}

struct CommandRun
{
    MShape* shape = nullptr;
    CString error;
    int added = 0;
};

CommandRun runOn(MGeometryGraph& plane, const char* command, double thickness = 1.0)
{
    CommandRun run;
    const int before = plane.elementCount();
    run.error = CString("stale");
    run.shape = MGraphCommands::runUserCommand(plane, CString(command), kCommandColor, thickness, CString("given name"),
                                               run.error);
    run.added = plane.elementCount() - before;
    return run;
}

template <typename T>
const T* soleLeaf(const MShape& shape)
{
    if (shape.elementCount() != 1)
        return nullptr;
    return dynamic_cast<const T*>(shape.elementAt(0));
}

// Every command that fails leaves its message and draws nothing.
struct MessageCase
{
    const char* command;
    const char* message;
};

const MessageCase kMessages[] = {
    {"line(1, 2, 3)", "line(x1, y1, x2, y2)\nExactly four values required."},
    {"line(a, 1, 2)", "line(x1, y1, x2, y2)\nExactly four values required."},
    {"line(a, 1, 2, 3)", "Could not approximate a"},
    {"line", "line(x1, y1, x2, y2)\nExactly four values required."},
    {"line(11, 0, 1, 1)", "First point is not on graph"},
    {"line(0, 0, 1, -10.5)", "Second point is not on graph"},
    {"rect(1, 2)", "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required."},
    {"rect(-11, 0, 1, 1)", "First point is not on graph"},
    {"rect(0, 0, 1, 11)", "Second point is not on graph"},
    {"triangle(0, 0, 1, 1, 2)", "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required."},
    {"triangle(0, 20, 1, 1, 2, 2)", "First point is not on graph"},
    {"triangle(0, 0, 1, 20, 2, 2)", "Second point is not on graph"},
    {"triangle(0, 0, 1, 1, 2, 20)", "Third point is not on graph"},
    {"circle(0, 0)", "circle(xCenter, yCenter, radius)\nExactly three values required."},
    {"circle(20, 0, 1)", "Center is not on graph"},
    {"circle(0, 0, 0)", "Radius must be positive"},
    {"circle(0, 0, -2)", "Radius must be positive"},
    {"circle(0, 0, 12)", "Circle goes off graph"},
    {"circle(8, 0, 2.5)", "Circle goes off graph"},
    {"ellipse(0, 0, 1)", "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required."},
    {"ellipse(0, 11, 1, 1)", "Center is not on graph"},
    {"ellipse(0, 0, 0, 1)", "Radii must be positive"},
    {"ellipse(0, 0, 1, -1)", "Radii must be positive"},
    {"ellipse(0, 0, 3, 11)", "Ellipse goes off graph"},
    {"arc(0, 0, 3, 0)", "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required."},
    {"arc(0, 0, 0, 0, 90)", "Radius must be positive"},
    {"arc(8, 0, 5, 0, 90)", "Arc goes off graph"},
    {"system(y > x)", "system(inequality1, inequality2, ...)\nTwo or more inequalities required."},
    {"system(y > x, y < )", "' y < ' contains an error"},
    {"system(y >= 2x, <= 3)", "' <= 3' contains an error"},
    {"system(y > x, y = 3)", "' y = 3' contains an error"},
    {"system", "system(inequality1, inequality2, ...)"},
    {"shadebetween", "ShadeBetween(func1, func2, [start, stop])"},
    {"shadebetween(x^2, x, 0)",
     "ShadeBetween(func1, func2, [start, stop])\nExactly two expressions/equations required.  Start and stop are "
     "optional."},
    {"shadebetween(x^2, x = y^2)", "Both parts must be a function of x, or both a function of y"},
    {"shadebetween(x < 2, x)", "First parameter must be an expression or equation"},
    {"shadebetween(x, (1, 2))", "Second parameter must be an expression or equation"},
    {"shadebetween(x*y, x)", "Too many variables in first parameter"},
    {"shadebetween(x, x + z)", "Too many variables in second parameter"},
    {"shadebetween(x^2, x + y = 2)", "Isolate x or y on one side"},
    {"shadebetween(x^2, x, q, 1)", "Could not approximate 'q'"},
    {"function(x^2)", "function(expression, domain)"},
    {"function(x^2, x + 1)", "function(expression, domain)"},
    {"piecewise nonsense", "piecewise [func1] if [cond1], [func2] if [cond2], ..."},
};

TEST(MGraphCommandsTest, FailingCommandsReportTheirMessageAndDrawNothing)
{
    for (const MessageCase& c : kMessages) {
        auto plane = commandPlane();
        const CommandRun run = runOn(*plane, c.command);
        EXPECT_EQ(run.error, CString(c.message)) << c.command;
        EXPECT_EQ(run.shape, nullptr) << c.command;
        EXPECT_EQ(run.added, 0) << c.command;
    }
}

// The command word is the whole call name: words that merely begin with a
// command word are relations, so the arc functions are graphed.
// Valid systems and shadings reach the plane's region operations: they
// draw, carry the given name and report nothing.
TEST(MGraphCommandsTest, SystemsAndShadingsDrawOnThePlane)
{
    for (const char* command : {"system(y > x, y < 4)", "system(y >= x^2 - 4, y <= 2)", "shadebetween(x^2, 2x)",
                                "shadebetween(x, -x, 0, 5)"}) {
        SCOPED_TRACE(command);
        auto plane = commandPlane();
        const CommandRun run = runOn(*plane, command);
        ASSERT_NE(run.shape, nullptr);
        EXPECT_TRUE(run.error.isEmpty()) << run.error.c_str();
        EXPECT_GT(run.added, 0);
        EXPECT_EQ(run.shape->name(), CString("given name"));
        EXPECT_GT(run.shape->leafCount(), 0);
    }
}

TEST(MGraphCommandsTest, CommandWordsMatchTheWholeName)
{
    for (const char* text : {"arcsin(x)", "arccos(x)", "arctan(x)", "ARCTAN(x/2)"}) {
        auto plane = commandPlane();
        const CommandRun run = runOn(*plane, text);
        EXPECT_EQ(run.error, CString()) << text;
        ASSERT_NE(run.shape, nullptr) << text;
        EXPECT_EQ(run.shape->name(), CString("given name")) << text;
        EXPECT_EQ(dynamic_cast<MSpiral*>(run.shape), nullptr) << text;
    }
    // Letter case does not matter for the command word itself.
    for (const char* text : {"Line(1, 2, 3, 4)", "LINE(1,2,3,4)", "  line(1, 2, 3, 4)  "}) {
        auto plane = commandPlane();
        const CommandRun run = runOn(*plane, text);
        ASSERT_NE(run.shape, nullptr) << text;
        EXPECT_NE(soleLeaf<MSimpleLineSegment>(*run.shape), nullptr) << text;
    }
}

TEST(MGraphCommandsTest, FiguresAreAddedInDrawingUnitsWithThePlanesNameAndAPhrase)
{
    struct Case
    {
        const char* command;
        const char* phrase;
        MPoint graphPoint; // a point the figure passes through, in graph units
    };
    const Case cases[] = {
        {"circle(0, 0, 3)", "a circle centered at (0, 0) with radius 3", MPoint(3, 0)},
        {"circle(7, 0, 3)", "a circle centered at (7, 0) with radius 3", MPoint(10, 0)},
        {"line(1, 2, 3, 4)", "a line segment from (1, 2) to (3, 4)", MPoint(1, 2)},
        {"rect(-9, 5, -4, 9)", "a rectangle with opposite corners at (-9, 5) and (-4, 9)", MPoint(-4, 5)},
        {"triangle(-8, -8, -2, -8, -5, -2)", "a triangle with vertices at (-8, -8), (-2, -8), and (-5, -2)",
         MPoint(-5, -2)},
        {"ellipse(2, -3, 4, 2.5)", "an ellipse centered at (2, -3) with horizontal radius 4 and vertical radius 2.5",
         MPoint(6, -3)},
        {"arc(0, 0, 5, 0, 90)", "an arc of a circle centered at (0, 0) with radius 5, from 0 to 90 degrees",
         MPoint(0, 5)},
    };
    for (const Case& c : cases) {
        auto plane = commandPlane();
        const CommandRun run = runOn(*plane, c.command, 1.5);
        ASSERT_NE(run.shape, nullptr) << c.command;
        EXPECT_EQ(run.error, CString()) << c.command;
        // The arc is a figure of its own and carries the name itself.
        EXPECT_TRUE(run.shape->name().startsWith("plane")) << c.command;
        EXPECT_EQ(plane->elements().back().get(), run.shape) << c.command;
        EXPECT_NE(plane->showingText().find(c.phrase), -1) << c.command << " / " << plane->showingText().c_str();
        // The figure reaches the point's drawing position (within a twip).
        const MPoint drawn = plane->drawingPointOf(c.graphPoint);
        int left = 0, right = 0, bottom = 0, top = 0;
        ASSERT_TRUE(run.shape->getExtent(IntPoint(0, 0), left, right, bottom, top, false)) << c.command;
        EXPECT_LE(left, drawn.x + 1) << c.command;
        EXPECT_GE(right, drawn.x - 1) << c.command;
        EXPECT_LE(bottom, drawn.y + 1) << c.command;
        EXPECT_GE(top, drawn.y - 1) << c.command;
        // Width 20 times the thickness 1.5, in the colour.
        const MGeometryElement* figure = run.shape->elementCount() == 1 && !dynamic_cast<MSpiral*>(run.shape)
            ? run.shape->elementAt(0)
            : run.shape;
        EXPECT_EQ(figure->style().width(), 30) << c.command;
    }
}

TEST(MGraphCommandsTest, RectangleAndOutlinesAreNotFilled)
{
    auto plane = commandPlane();
    const CommandRun run = runOn(*plane, "rect(1, 1, 4, 3)");
    ASSERT_NE(run.shape, nullptr);
    const auto* outline = soleLeaf<MSimplePolygon>(*run.shape);
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->isFilled());
    EXPECT_EQ(outline->pointCount(), 4);
}

TEST(MGraphCommandsTest, EmptyAndUnknownTextsDrawNothingWithoutMessage)
{
    for (const char* text : {"", "   ", "rectangle(1, 1, 2, 2)", "circles(0, 0, 1)", "Function(x^2, x > 0)"}) {
        auto plane = commandPlane();
        const CommandRun run = runOn(*plane, text);
        EXPECT_EQ(run.error, CString()) << text;
        EXPECT_EQ(run.shape, nullptr) << text;
        EXPECT_EQ(run.added, 0) << text;
        EXPECT_TRUE(plane->hasContent()) << text;
    }
}

TEST(MGraphCommandsTest, RelationsTakeTheGivenNameAndColour)
{
    auto plane = commandPlane();
    const CommandRun curve = runOn(*plane, "y = x^2 - 3");
    ASSERT_NE(curve.shape, nullptr);
    EXPECT_EQ(curve.shape->name(), CString("given name"));
    EXPECT_EQ(curve.shape->style().colorRef() & 0xFFFFFF, kCommandColor);
    const CommandRun point = runOn(*plane, "(2, 3)");
    ASSERT_NE(point.shape, nullptr);
    EXPECT_NE(plane->showingText().find("a point at (2, 3)"), -1);
}

// function and piecewise draw on a copy and move only what is new: the
// plane keeps one set of axes, gains the pieces and their end marks, and
// its description does not change.
TEST(MGraphCommandsTest, PiecewiseCommandsMergeTheirDrawingIntoThePlane)
{
    struct Case
    {
        const char* command;
        int openCircles;
        int dots;
    };
    const Case cases[] = {
        {"piecewise [x+2] if [x < 0], [x^2] if [x >= 0]", 1, 1},
        {"[piecewise function [x] if [x <= -1], [1] if [x > -1]]", 1, 1},
        {"function(1/x, x > 1)", 1, 0},
        {"function((x^2-1)/(x-1), -4 < x <= 3)", 2, 1},
    };
    for (const Case& c : cases) {
        auto plane = commandPlane();
        const int before = plane->elementCount();
        const CString description = plane->showingText();
        const CommandRun run = runOn(*plane, c.command);
        EXPECT_EQ(run.error, CString()) << c.command;
        EXPECT_EQ(run.shape, nullptr) << c.command;
        EXPECT_GT(run.added, 0) << c.command;
        EXPECT_EQ(plane->showingText(), description) << c.command;
        int open = 0, dots = 0;
        for (int i = before; i < plane->elementCount(); ++i) {
            const MGeometryElement* child = plane->elementAt(i);
            if (dynamic_cast<const MPointElement*>(child))
                ++dots;
            else if (const auto* shape = dynamic_cast<const MShape*>(child); shape && shape->containsCircle()
                     && shape->elementCount() == 2 && dynamic_cast<const MPointElement*>(shape->elementAt(0)))
                ++open;
        }
        EXPECT_EQ(open, c.openCircles) << c.command;
        EXPECT_EQ(dots, c.dots) << c.command;
    }
}

// What is already on the plane is not drawn a second time: the same
// piecewise command twice adds nothing, and a piece ending where another
// command left an identical open circle adds no second circle there.
TEST(MGraphCommandsTest, MergingDropsLeavesAlreadyOnThePlane)
{
    auto plane = commandPlane();
    const char* command = "piecewise [x+2] if [x < 0], [x^2] if [x >= 0]";
    ASSERT_GT(runOn(*plane, command).added, 0);
    const CommandRun again = runOn(*plane, command);
    EXPECT_EQ(again.error, CString());
    EXPECT_EQ(again.added, 0);

    auto shared = commandPlane();
    const int before = shared->elementCount();
    runOn(*shared, "function(x + 1, -4 < x <= 3)");
    const int first = shared->elementCount() - before;
    // The second function's only open end coincides with the first's.
    const CommandRun second = runOn(*shared, "function(2x + 5, -4 < x <= -3)");
    EXPECT_EQ(second.error, CString());
    EXPECT_GT(first, 0);
    int openAtCorner = 0;
    for (int i = before; i < shared->elementCount(); ++i) {
        const auto* shape = dynamic_cast<const MShape*>(shared->elementAt(i));
        if (!shape || shape->elementCount() != 2 || !dynamic_cast<const MPointElement*>(shape->elementAt(0)))
            continue;
        MPoint centre = static_cast<const MPointElement*>(shape->elementAt(0))->position();
        shared->pointToGraphUnits(centre);
        if (std::abs(centre.x + 4) < 1e-6 && std::abs(centre.y + 3) < 1e-6)
            ++openAtCorner;
    }
    EXPECT_EQ(openAtCorner, 1);
}

// The vertical segments of the plane at `x` (graph units) that are drawn
// dashed (asymptotes) or not (grid lines).
int verticalSegmentsAt(const MGeometryGraph& plane, double x, bool dashed)
{
    const double at = plane.xToDrawingUnits(x);
    int count = 0;
    for (const MSimpleLineSegment* segment : plane.segmentList()) {
        const bool isDashed = (segment->style().penStyle() & MElementStyle::DashMask) == MElementStyle::DashDash;
        count += isDashed == dashed && std::abs(segment->point1().x - at) < 0.5
            && std::abs(segment->point2().x - at) < 0.5 && segment->point1().y != segment->point2().y;
    }
    return count;
}

// A piece's vertical asymptote is drawn even where the plane has a grid
// line at the same x (any whole x on the default grid, any half on the
// finer grid of a custom question's 4-inch plane): only a leaf drawn the
// same way is a copy of one already there. The same asymptote drawn again
// the same way is still a copy.
TEST(MGraphCommandsTest, AsymptotesOnGridLinesAreKeptAndOnlyTheirCopiesDropped)
{
    struct Asymptote
    {
        double x;
        bool onGridLine;
    };
    struct Case
    {
        const char* commands;
        int lo, hi;
        std::vector<Asymptote> asymptotes;
    };
    const Case cases[] = {
        {"piecewise [x+2] if [x < 1], [1/(x-5)] if [x >= 1]", -10, 10, {{5, true}}},
        {"piecewise [x+2] if [x < 1], [1/(x-5.5)] if [x >= 1]", -10, 10, {{5.5, false}}},
        {"function(1/(x-5), x > 3); piecewise [1/(x+5.3)] if [x < -2]; y = 1/(x-2)", -8, 8,
         {{5, true}, {-5.3, false}, {2, true}}},
        {"function(1/(x-2.5), x > 0)", -8, 8, {{2.5, true}}},
        {"function(1/(x-5), x > 3); function(1/(x-5), x > 3)", -10, 10, {{5, true}}},
    };
    for (const Case& c : cases) {
        auto plane = std::make_unique<MGeometryGraph>(c.lo, c.hi, c.lo, c.hi, 5760, 5760, 1, 1, 0, 1, CString("plane"),
                                                      MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
        std::istringstream commands(c.commands);
        for (std::string command; std::getline(commands, command, ';');) {
            const CommandRun run = runOn(*plane, command.c_str());
            EXPECT_EQ(run.error, CString()) << command;
        }
        int dashed = 0;
        for (const Asymptote& asymptote : c.asymptotes) {
            EXPECT_EQ(verticalSegmentsAt(*plane, asymptote.x, false), asymptote.onGridLine ? 1 : 0)
                << c.commands << ": grid line at x = " << asymptote.x;
            EXPECT_EQ(verticalSegmentsAt(*plane, asymptote.x, true), 1)
                << c.commands << ": asymptote at x = " << asymptote.x;
            dashed += verticalSegmentsAt(*plane, asymptote.x, true);
        }
        int allDashed = 0;
        for (const MSimpleLineSegment* segment : plane->segmentList())
            allDashed += (segment->style().penStyle() & MElementStyle::DashMask) == MElementStyle::DashDash
                && segment->point1().x == segment->point2().x;
        EXPECT_EQ(allDashed, dashed) << c.commands << ": no other vertical dashed line";
    }
}

// What stands at one point of the plane, in the order it is drawn: dots,
// open circles (the disc that hides what runs beneath, then its ring) and
// the strokes of curves that reach the point.
struct MarksAtPoint
{
    enum Kind { Dot, Disc, Ring, Stroke };
    std::vector<Kind> drawn;

    int count(Kind kind) const { return int(std::count(drawn.begin(), drawn.end(), kind)); }
    // Whether a stroke is drawn after the last mark of the kind.
    bool strokeAfterLast(Kind kind) const
    {
        const auto last = std::find(drawn.rbegin(), drawn.rend(), kind);
        return std::find(drawn.rbegin(), last, Stroke) != last;
    }
};

constexpr double kOpenRingReach = 40.0;

void collectMarksAt(const MShape& shape, const MPoint& at, MarksAtPoint& marks)
{
    const auto near = [&at](const MPoint& p) { return std::hypot(p.x - at.x, p.y - at.y) <= kOpenRingReach; };
    for (const auto& child : shape.elements()) {
        const MGeometryElement* leaf = child.get();
        if (const auto* nested = dynamic_cast<const MShape*>(leaf)) {
            collectMarksAt(*nested, at, marks);
        } else if (const auto* point = dynamic_cast<const MPointElement*>(leaf); point && near(point->position())) {
            const bool ringed = std::any_of(shape.elements().begin(), shape.elements().end(), [&](const auto& other) {
                const auto* ring = dynamic_cast<const MSimpleCircle*>(other.get());
                return ring && near(ring->centre());
            });
            marks.drawn.push_back(ringed ? MarksAtPoint::Disc : MarksAtPoint::Dot);
        } else if (const auto* ring = dynamic_cast<const MSimpleCircle*>(leaf); ring && near(ring->centre())) {
            marks.drawn.push_back(MarksAtPoint::Ring);
        } else if (const auto* stroke = dynamic_cast<const MPointListElement*>(leaf)) {
            // A curve reaches the point where one of its segments passes
            // within the ring: a straight curve keeps no vertex there.
            const auto segmentNear = [&](const MPoint& a, const MPoint& b) {
                const double dx = b.x - a.x;
                const double dy = b.y - a.y;
                const double length = dx * dx + dy * dy;
                const double t = length > 0 ? std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
                return near(MPoint(a.x + t * dx, a.y + t * dy));
            };
            for (int i = 0; i < stroke->pointCount(); ++i) {
                if (near(stroke->point(i)) || (i > 0 && segmentNear(stroke->point(i - 1), stroke->point(i)))) {
                    marks.drawn.push_back(MarksAtPoint::Stroke);
                    break;
                }
            }
        }
    }
}

// The plane after the commands, separated by semicolons, each in the other
// of two colours than the one before when the colours differ.
std::unique_ptr<MGeometryGraph> planeAfter(const char* commandList, bool coloursDiffer)
{
    auto plane = commandPlane();
    std::istringstream commands(commandList);
    int colour = kCommandColor;
    for (std::string command; std::getline(commands, command, ';');) {
        CString error;
        MGraphCommands::runUserCommand(*plane, CString(command.c_str()), colour, 1.0, CString(), error);
        EXPECT_EQ(error, CString()) << command;
        if (coloursDiffer)
            colour = colour == kCommandColor ? 0xCC0000 : kCommandColor;
    }
    return plane;
}

bool describesOpenCircleAt(const MGeometryGraph& plane, const MPoint& at)
{
    return plane.showingText().find("an open circle at " + MGeometryGraph::formatGraphPoint(at)) >= 0;
}

// A dot and an open circle on one point: the point is on the graph, and
// shows as a dot over every curve ending there, whichever command came
// first. Where every end there is open, one open circle shows, drawn over
// the curves, so that none runs through its middle.
TEST(MGraphCommandsTest, APointOnTheGraphIsADotInEitherOrder)
{
    struct Case
    {
        const char* commands;
        bool coloursDiffer;
        MPoint at;
        bool dot;
    };
    const Case cases[] = {
        {"function(x^2, x <= 1); function(2x - 1, x > 1)", false, MPoint(1, 1), true},
        {"function(x^2, x <= 1); function(2x - 1, x > 1)", true, MPoint(1, 1), true},
        {"function(2x - 1, x > 1); function(x^2, x <= 1)", true, MPoint(1, 1), true},
        {"(1, 1); function(2x - 1, x > 1)", false, MPoint(1, 1), true},
        {"function(2x - 1, x > 1); (1, 1)", true, MPoint(1, 1), true},
        {"piecewise [x^2] if [x <= 1], [5] if [x > 3]; function(2x - 1, x > 1)", false, MPoint(1, 1), true},
        {"function(2x - 1, x >= 1); piecewise [x^2] if [x < 1], [5] if [x > 3]", true, MPoint(1, 1), true},
        {"(1, 2); function((x^2-1)/(x-1), x > 0)", false, MPoint(1, 2), true},
        {"(1, 2); y = (x^2-1)/(x-1)", false, MPoint(1, 2), true},
        {"y = (x^2-1)/(x-1); (1, 2)", false, MPoint(1, 2), true},
        {"function(x^2, x < 1); function(2x - 1, x > 1)", false, MPoint(1, 1), false},
        {"piecewise [x^2] if [x < 1], [5] if [x > 3]; function(2x - 1, x > 1)", true, MPoint(1, 1), false},
        {"function(x^2, x < 1); function(x^2, x < 1)", true, MPoint(1, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.commands << (c.coloursDiffer ? " in two colours" : ""));
        const std::unique_ptr<MGeometryGraph> plane = planeAfter(c.commands, c.coloursDiffer);
        MarksAtPoint marks;
        collectMarksAt(*plane, plane->drawingPointOf(c.at), marks);
        EXPECT_GT(marks.count(MarksAtPoint::Stroke), 0) << "the curves end at the point";
        if (c.dot) {
            EXPECT_GT(marks.count(MarksAtPoint::Dot), 0);
            EXPECT_EQ(marks.count(MarksAtPoint::Ring), 0);
            EXPECT_EQ(marks.count(MarksAtPoint::Disc), 0);
            EXPECT_FALSE(marks.strokeAfterLast(MarksAtPoint::Dot)) << "the dot is drawn over the curves";
            EXPECT_FALSE(describesOpenCircleAt(*plane, c.at)) << plane->showingText().c_str();
        } else {
            EXPECT_EQ(marks.count(MarksAtPoint::Dot), 0);
            EXPECT_EQ(marks.count(MarksAtPoint::Ring), 1);
            EXPECT_EQ(marks.count(MarksAtPoint::Disc), 1);
            EXPECT_FALSE(marks.strokeAfterLast(MarksAtPoint::Disc)) << "no curve runs through the circle";
        }
    }
}

// A piece's open end, or a relation's hole, where another command's curve
// runs through is on the graph: no circle cuts a gap in that curve or sits
// on it, whichever command came first, and the description names none. An
// end that the curve misses, if only by a hundredth, or that its piece's
// condition leaves out, keeps its circle.
TEST(MGraphCommandsTest, AnOpenEndOnAnotherCommandsCurveLeavesThatCurveUnbroken)
{
    struct Case
    {
        const char* commands;
        bool coloursDiffer;
        MPoint at;
        bool onGraph;
    };
    const Case cases[] = {
        {"y = x + 1; function(x^2 + 1, x > 1)", false, MPoint(1, 2), true},
        {"y = x + 1; function(x^2 + 1, x > 1)", true, MPoint(1, 2), true},
        {"function(x^2 + 1, x > 1); y = x + 1", false, MPoint(1, 2), true},
        {"function(x^2 + 1, x > 1); y = x + 1", true, MPoint(1, 2), true},
        {"x = y - 1; function(x^2 + 1, x > 1)", true, MPoint(1, 2), true},
        {"function(x^2 + 1, x > 1); 2y - 2x = 2", false, MPoint(1, 2), true},
        {"function(x + 1, x < 3); function(x^2 + 1, x > 1)", true, MPoint(1, 2), true},
        {"function(x^2 + 1, x > 1); function(x + 1, x < 3)", false, MPoint(1, 2), true},
        {"function(x + 1, x < 0); function(x^2 + 1, x > 1); y = x + 1", true, MPoint(0, 1), true},
        {"function(x + 1, x < 0); function(x^2 + 1, x > 1); y = x + 1", true, MPoint(1, 2), true},
        {"piecewise [x^2 + 1] if [x > 1], [-x] if [x < -2]; y = x + 1", true, MPoint(1, 2), true},
        {"y = x + 1; piecewise [x^2 + 1] if [x > 1], [-x] if [x < -2]", false, MPoint(1, 2), true},
        {"y = x + 1; y = (x^2 - 1)/(x - 1)", true, MPoint(1, 2), true},
        {"y = (x^2 - 1)/(x - 1); function(x + 1, x <= 3)", false, MPoint(1, 2), true},
        {"y = x + 1.01; function(x^2 + 1, x > 1)", false, MPoint(1, 2), false},
        {"function(x^2 + 1, x > 1); y = x + 1.01", true, MPoint(1, 2), false},
        {"y = x + 1.01; y = (x^2 - 1)/(x - 1)", false, MPoint(1, 2), false},
        {"function(x + 1, x < 1); function(x^2 + 1, x > 1)", true, MPoint(1, 2), false},
        {"y = (x^2 - 1)/(x - 1); function(x^2 + 1, x > 1)", false, MPoint(1, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.commands << (c.coloursDiffer ? " in two colours" : "") << " at ("
                                          << c.at.x << ", " << c.at.y << ")");
        const std::unique_ptr<MGeometryGraph> plane = planeAfter(c.commands, c.coloursDiffer);
        MarksAtPoint marks;
        collectMarksAt(*plane, plane->drawingPointOf(c.at), marks);
        EXPECT_GT(marks.count(MarksAtPoint::Stroke), 0) << "the curves reach the point";
        EXPECT_EQ(marks.count(MarksAtPoint::Dot), 0);
        EXPECT_EQ(marks.count(MarksAtPoint::Ring), c.onGraph ? 0 : 1);
        EXPECT_EQ(marks.count(MarksAtPoint::Disc), c.onGraph ? 0 : 1);
        if (c.onGraph) {
            EXPECT_FALSE(describesOpenCircleAt(*plane, c.at)) << plane->showingText().c_str();
        }
    }
}

// Every command's graph holds the points it passes through: an open end or
// a hole on the outline of a figure or on the solid boundary of an
// inequality shows no circle (none cuts a gap in the outline) and the
// description names none, whichever command comes first. A point the
// outline misses by a twentieth of a unit, one on the arc's circle beyond
// its ends and one on the dashed boundary of a strict inequality keep their
// circles.
TEST(MGraphCommandsTest, AnOpenEndOnAnyCommandsGraphShowsNoCircle)
{
    struct Case
    {
        const char* graph;
        const char* openEnd;
        MPoint at;
        bool onGraph;
    };
    const Case cases[] = {
        {"line(-4, -2, 4, 2)", "function(x^2 - 3, x > 2)", MPoint(2, 1), true},
        {"line(-4, -2.05, 4, 1.95)", "function(x^2 - 3, x > 2)", MPoint(2, 1), false},
        {"rect(-2, -1, 3, 4)", "function(x - 1, x > 3)", MPoint(3, 2), true},
        {"triangle(0, 0, 4, 0, 0, 4)", "function(x^2 - 2, x > 2)", MPoint(2, 2), true},
        {"circle(0, 0, 2)", "y = (x^2 - 4)/(x - 2) - 4", MPoint(2, 0), true},
        {"ellipse(0, 0, 4, 2)", "function(sqrt(3) + x - 2, x > 2)", MPoint(2, std::sqrt(3.0)), true},
        {"arc(0, 0, 5, 0, 90)", "function(x + 1, x > 3)", MPoint(3, 4), true},
        {"arc(0, 0, 5, 0, 90)", "function(x + 7, x > -3)", MPoint(-3, 4), false},
        {"y >= x + 1", "function(x^2 + 1, x > 1)", MPoint(1, 2), true},
        {"x >= y - 1", "function(x^2 + 1, x > 1)", MPoint(1, 2), true},
        {"system(y >= x + 1, y < 6)", "function(x^2 + 1, x > 1)", MPoint(1, 2), true},
        {"y > x + 1", "function(x^2 + 1, x > 1)", MPoint(1, 2), false},
    };
    for (const Case& c : cases) {
        for (const bool graphFirst : {true, false}) {
            const std::string commands = graphFirst ? std::string(c.graph) + ";" + c.openEnd
                                                    : std::string(c.openEnd) + ";" + c.graph;
            SCOPED_TRACE(commands);
            const std::unique_ptr<MGeometryGraph> plane = planeAfter(commands.c_str(), true);
            MarksAtPoint marks;
            collectMarksAt(*plane, plane->drawingPointOf(c.at), marks);
            EXPECT_EQ(marks.count(MarksAtPoint::Ring), c.onGraph ? 0 : 1);
            EXPECT_EQ(marks.count(MarksAtPoint::Disc), c.onGraph ? 0 : 1);
            if (c.onGraph) {
                EXPECT_FALSE(describesOpenCircleAt(*plane, c.at)) << plane->showingText().c_str();
            }
        }
    }
}

// A dot a rounding off a hole stands on it, and the hole's circle gives way
// to it in either order; the circle's phrase goes with the circle, though
// the dot's point is written otherwise.
TEST(MGraphCommandsTest, ACircleThatGivesWayTakesItsPhrase)
{
    for (const char* commands : {"y = (x^2 - 1)/(x - 1); (1.0005, 2)", "(1.0005, 2); y = (x^2 - 1)/(x - 1)"}) {
        SCOPED_TRACE(commands);
        const std::unique_ptr<MGeometryGraph> plane = planeAfter(commands, false);
        MarksAtPoint marks;
        collectMarksAt(*plane, plane->drawingPointOf(MPoint(1, 2)), marks);
        EXPECT_GT(marks.count(MarksAtPoint::Dot), 0);
        EXPECT_EQ(marks.count(MarksAtPoint::Ring), 0);
        EXPECT_FALSE(describesOpenCircleAt(*plane, MPoint(1, 2))) << plane->showingText().c_str();
        EXPECT_GE(plane->showingText().find("a point at (1.0005, 2)"), 0) << plane->showingText().c_str();
    }
}

// An open circle stays open whatever is drawn after it: the dashed boundary
// of a strict inequality, which the graph leaves out, an asymptote's dashed
// line, and a curve that passes the point too far off to hold it run under
// the circle, on the screen and in an SVG document alike.
TEST(MGraphCommandsTest, AnOpenCircleStaysOpenUnderWhatIsDrawnLater)
{
    // Inside the ring's inner edge (its radius less half its width).
    constexpr double kInside = 18.0;
    const char* const cases[] = {
        "function(x^2 + 1, x > 1); y > x + 1",
        "function(x^2 + 1, x > 1); y = 1/(x - 1)",
        "function(x^2 + 1, x > 1); y = x + 1.01",
    };
    const MPoint at(1, 2);
    for (const char* commands : cases) {
        const std::unique_ptr<MGeometryGraph> plane = planeAfter(commands, true);
        MarksAtPoint marks;
        const MPoint centre = plane->drawingPointOf(at);
        collectMarksAt(*plane, centre, marks);
        ASSERT_EQ(marks.count(MarksAtPoint::Ring), 1) << commands;
        for (const auto device : labelcheck::kBothDevices) {
            SCOPED_TRACE(::testing::Message() << commands << " " << labelcheck::RenderedFigure::nameOf(device));
            const labelcheck::RenderedFigure rendered(*plane, device);
            int inked = 0;
            int looked = 0;
            for (double dx = -kInside; dx <= kInside; dx += 2.0) {
                for (double dy = -kInside; dy <= kInside; dy += 2.0) {
                    if (std::hypot(dx, dy) > kInside)
                        continue;
                    ++looked;
                    const QRgb pixel = rendered.image.pixel(rendered.pixelAt(centre.x + dx, centre.y + dy));
                    inked += std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 250;
                }
            }
            EXPECT_GT(looked, 100);
            EXPECT_EQ(inked, 0) << "of " << looked << " places inside the ring";
        }
    }
}

TEST(MGraphCommandsTest, ArgumentsReadTheXAxisAngleUnit)
{
    auto radians = std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 1, CString("plane"),
                                                    MGeometryGraph::UnitRadians, MGeometryGraph::UnitPlain, 0);
    // sin(pi/2) is 1 in radians; in degrees it would be about 0.027.
    runOn(*radians, "circle(0, 0, 4*sin(pi/2))");
    EXPECT_NE(radians->showingText().find("with radius 4"), -1) << radians->showingText().c_str();
}

} // namespace
