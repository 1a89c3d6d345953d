#include "graphs/MGraphCommands.h"

#include "core/CStringArray.h"
#include "geometry/MElementStyle.h"
#include "geometry/MOpenCircleMark.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimpleEllipse.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "geometry/MSpiral.h"
#include "graphs/MCommandGraphs.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/MUserGraphElement.h"
#include "math/display/MCompoundInequality.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/display/MPiecewiseFunction.h"
#include "math/expression/MExpressionParse.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kFigureWidth = 20;
constexpr int kSystemAlpha = 50;
constexpr int kShadeAlpha = 64;
constexpr double kSystemMinStep = 0.01;

int argumentAngleCode(const MGeometryGraph& plane)
{
    return plane.xUnitKind() == MGeometryGraph::UnitRadians ? AngleRadians : AngleDegrees;
}

int axisAngleCode(const MGeometryGraph& plane, bool ofX)
{
    const int kind = ofX ? plane.xUnitKind() : plane.yUnitKind();
    return kind == MGeometryGraph::UnitRadians ? AngleRadians : AngleDegrees;
}

CString trimmed(CString text)
{
    text.trimChars(" \t\r\n");
    return text;
}

// The letters a command begins with. Commands are recognised by this whole
// word, not by a prefix: arcsin(x) and circles are relations to graph.
CString leadingWord(const CString& text)
{
    int n = 0;
    while (n < text.length() && std::isalpha(static_cast<unsigned char>(text.charAt(n))))
        ++n;
    return text.left(n);
}

bool isWord(const CString& text, const char* word)
{
    return leadingWord(text).compareNoCase(word) == 0;
}

MElementStyle figureStyle(int color, double thickness)
{
    MElementStyle style(color, int(std::lround(kFigureWidth * thickness)), MElementStyle::DefaultPenStyle);
    style.setColor(color, kOpaque);
    return style;
}

// Wraps a figure drawn in graph units in a shape carrying the plane's name,
// styles it, describes it and adds it to the plane.
MShape* addFigure(MGeometryGraph& plane, MGeometryElement* figure, int color, double thickness,
                  const CString& phrase)
{
    figure->setStyle(figureStyle(color, thickness));
    auto wrapper = std::make_unique<MShape>(plane.name());
    wrapper->addElement(figure);
    plane.addToShowing(phrase, false);
    return plane.addInGraphUnits(std::move(wrapper));
}

bool checkCount(int count, int wanted, const char* usage, CString& error)
{
    if (count == wanted)
        return true;
    error = usage;
    return false;
}

bool checkOnPlane(const MGeometryGraph& plane, double x, double y, const char* message, CString& error)
{
    if (plane.containsCoordinates(x, y))
        return true;
    error = message;
    return false;
}

// The inequality reader takes a missing side for 0 and a text without a
// sign for 0 <= 0, so "y < " and "y = 3" would pass as inequalities: the
// sign and both sides must be written.
bool writtenAsInequality(CString text)
{
    text.removeChar(' ');
    if (text.isEmpty() || text.findOneOf("<>") < 0)
        return false;
    const char first = text.charAt(0);
    const char last = text.charAt(text.length() - 1);
    return first != '<' && first != '>' && last != '<' && last != '>' && last != '=';
}

// --- Marks of single points ----------------------------------------------------------

bool marksMeet(const MPoint& a, const MPoint& b)
{
    return std::abs(a.x - b.x) <= MOpenCircleMark::kSamePointReach
        && std::abs(a.y - b.y) <= MOpenCircleMark::kSamePointReach;
}

// The dots of a tree: its point elements other than the discs of open
// circles.
void collectMarkDots(const MShape& shape, std::vector<const MPointElement*>& dots)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        if (MOpenCircleMark::at(shape, i)) {
            ++i;
            continue;
        }
        const MGeometryElement* child = shape.elementAt(i);
        if (const auto* nested = dynamic_cast<const MShape*>(child))
            collectMarkDots(*nested, dots);
        else if (const auto* dot = dynamic_cast<const MPointElement*>(child))
            dots.push_back(dot);
    }
}

const MPointElement* markDotAt(const std::vector<const MPointElement*>& dots, const MPoint& at)
{
    const auto found = std::find_if(dots.begin(), dots.end(),
                                    [&at](const MPointElement* dot) { return marksMeet(dot->position(), at); });
    return found == dots.end() ? nullptr : *found;
}

// The open circles of the plane at a point (drawing units), wherever they
// stand.
std::vector<MOpenCircleMark> openCirclesAt(const MShape& plane, const MPoint& at)
{
    std::vector<MOpenCircleMark> marks = MOpenCircleMark::findIn(plane);
    std::erase_if(marks, [&at](const MOpenCircleMark& mark) { return !mark.standsAt(at); });
    return marks;
}

MPoint graphPointOf(const MGeometryGraph& plane, MPoint drawingPoint)
{
    plane.pointToGraphUnits(drawingPoint);
    return drawingPoint;
}

// Takes every open circle at a point (in drawing units) off the plane,
// wherever it stands (a piece's end of its own, a relation's hole among its
// marks), with its phrase: the point is on the graph.
void clearOpenCirclesAt(MGeometryGraph& plane, const MPoint& at)
{
    for (const MOpenCircleMark& mark : openCirclesAt(plane, at))
        plane.removeOpenCircle(mark);
}

// Clears the open circles of the plane that lie on a command's graph, and
// leaves the graph on the plane for the commands after it. A command that
// draws no graph leaves nothing.
void leaveGraph(MGeometryGraph& plane, const MCommandGraphs::Test& liesOnGraph)
{
    if (!liesOnGraph)
        return;
    for (const MOpenCircleMark& mark : MOpenCircleMark::findIn(plane)) {
        if (liesOnGraph(graphPointOf(plane, mark.centre())))
            plane.removeOpenCircle(mark);
    }
    plane.addCommandGraph(liesOnGraph);
}

// A figure command's shape, once its strokes have cleared the open circles
// they run through and its graph is left on the plane.
MShape* withGraph(MGeometryGraph& plane, MShape* figure, const MCommandGraphs::Test& liesOnGraph)
{
    if (figure)
        leaveGraph(plane, liesOnGraph);
    return figure;
}

// --- Piecewise drawing -----------------------------------------------------------------

// Draws the function on a copy of the plane, so that its description goes
// nowhere, and moves what is new onto the plane: the copy's own children
// are the plane's, and a leaf the plane already draws the same way (an
// asymptote or an end point another command put there) is dropped. A leaf
// drawn otherwise stays: a dashed asymptote on a grid line is no grid line.
//
// An open end is settled against the other commands at its point. Where a
// dot stands, the point is on the graph: the circle gives way to that dot,
// drawn again over the new curve. Where another command's curve runs
// through the point, the circle gives way to that curve, which shows
// unbroken. Where an open circle stands, the new circle takes its place, so
// that the new curve runs under it and not through its middle. A dot of the
// new drawing takes the place of an open circle the same way, and so does
// the new curve where it runs through one.
void mergePiecewise(MGeometryGraph& plane, MPiecewiseFunction& function, int color, double thickness)
{
    function.setDisplayOption(argumentAngleCode(plane));
    MGeometryGraph copy(plane);
    const int inherited = copy.elementCount();
    function.drawOnGraph(copy, color, false);
    for (int i = 0; i < inherited; ++i)
        delete copy.removeElement(copy.elementAt(0));
    copy.scaleLineWidths(thickness);

    // The open circles are settled first: one where the plane has a dot or
    // a graph goes, and one of its own shape is set aside before the copies
    // are dropped: one that repeats a circle the plane has would otherwise
    // be dropped, and leave the older circle under the new curve. A hole
    // among the discontinuity marks stays in its place.
    std::vector<const MPointElement*> planeDots;
    collectMarkDots(plane, planeDots);
    std::vector<std::unique_ptr<MGeometryElement>> openCircles;
    std::vector<std::unique_ptr<MPointElement>> dotsOnTop;
    std::vector<MPoint> openEnds;
    for (const MOpenCircleMark& mark : MOpenCircleMark::findIn(copy)) {
        const MPoint end = graphPointOf(plane, mark.centre());
        openEnds.push_back(end);
        const MPointElement* dot = markDotAt(planeDots, mark.centre());
        if (dot)
            dotsOnTop.push_back(std::make_unique<MPointElement>(*dot));
        if (dot || plane.commandGraphsHave(end))
            mark.deleteFrom(copy);
        else if (mark.isOwnShape())
            openCircles.emplace_back(copy.removeElement(&mark.holder()));
    }
    std::vector<const MPointElement*> newDots;
    collectMarkDots(copy, newDots);
    for (const MPointElement* dot : newDots)
        clearOpenCirclesAt(plane, dot->position());
    leaveGraph(plane,
               MCommandGraphs::leavingOpen(MCommandGraphs::ofPiecewise(plane, function), std::move(openEnds), plane));

    copy.removeLeavesOf(plane, MShape::MatchBy::FigureAndLook);
    // A command that draws nothing new (the same command again) changes
    // nothing: its circles and the dots over its ends are there already.
    const bool drawsMore = copy.leafCount() > 0;
    // The circles a new one takes the place of go once it stands on the
    // plane, so that the point's phrase stays.
    std::vector<MOpenCircleMark> replaced;
    for (std::unique_ptr<MGeometryElement>& circle : openCircles) {
        const MOpenCircleMark mark = *MOpenCircleMark::ownedBy(*circle);
        const std::vector<MOpenCircleMark> older = openCirclesAt(plane, mark.centre());
        if (!drawsMore && std::any_of(older.begin(), older.end(),
                                      [&mark](const MOpenCircleMark& other) { return other.drawnAlike(mark); }))
            continue;
        for (const MOpenCircleMark& other : older) {
            if (std::none_of(replaced.begin(), replaced.end(),
                             [&other](const MOpenCircleMark& r) { return &r.disc() == &other.disc(); }))
                replaced.push_back(other);
        }
        copy.addElement(circle.release());
    }
    if (drawsMore) {
        for (std::unique_ptr<MPointElement>& dot : dotsOnTop)
            copy.addElement(std::move(dot));
    }

    while (copy.elementCount() > 0) {
        MGeometryElement* child = copy.removeElement(copy.elementAt(0));
        const auto* shape = dynamic_cast<const MShape*>(child);
        if (shape && shape->leafCount() == 0)
            delete child;
        else
            plane.addElement(child);
    }
    for (const MOpenCircleMark& mark : replaced)
        plane.removeOpenCircle(mark);
}

// The typed text as a function of one variable for shading between: an
// expression, or an equation with x or y alone on one side.
bool asFunction(const MMathObject& object, MExpression& function, bool& ofX, CString& error)
{
    if (const MExpression* expression = object.expressionPayload()) {
        function = *expression;
        ofX = !(expression->variableCount(kSkipE, kSkipPi) == 1 && expression->soleVariable() == 'y');
        return true;
    }
    const MEquation* equation = object.payloadAs<MEquation>();
    if (!equation)
        return false;
    for (const bool leftAlone : {true, false}) {
        const MExpression& alone = leftAlone ? equation->left : equation->right;
        const MExpression& other = leftAlone ? equation->right : equation->left;
        if (!alone.isSimpleVariable(false, false))
            continue;
        const char v = alone.soleVariable();
        if ((v == 'y' || v == 'x') && !other.containsVariable(v)) {
            function = other;
            ofX = v == 'y';
            return true;
        }
    }
    error = "Isolate x or y on one side";
    return false;
}

bool readShadeSide(const CString& text, const char* kindMessage, const char* tooMany, MExpression& function,
                   bool& ofX, CString& error)
{
    MMathObject object;
    object.setFromText(text);
    if (object.isInvalid() || (object.kind() != MathExpression && object.kind() != MathEquation)) {
        error = kindMessage;
        return false;
    }
    if (!asFunction(object, function, ofX, error))
        return false;
    if (function.variableCount(kSkipE, kSkipPi) > 1) {
        error = tooMany;
        return false;
    }
    return true;
}

// Settles a command's marks against the other commands' once it is drawn
// (the plane's children from `earlier` on, `drawn` among them). A point it
// plots where a piece ends open is on the graph: its dot replaces the
// circle rather than sitting inside its ring. So is a hole or open end it
// circles where an earlier command put a dot (the circle gives way, and the
// dot is drawn again over the new curve) or where an earlier graph runs
// through (the circle gives way to that graph). Its own graph, less the
// points it leaves open, clears the circles it runs through.
void settleCommandMarks(MGeometryGraph& plane, const MShape& drawn, const MCommandGraphs::Test& graph, int earlier,
                        const std::vector<const MPointElement*>& earlierDots)
{
    std::vector<const MPointElement*> dots;
    collectMarkDots(drawn, dots);
    std::vector<MPoint> dotPositions;
    for (const MPointElement* dot : dots)
        dotPositions.push_back(dot->position());
    for (const MPoint& at : dotPositions)
        clearOpenCirclesAt(plane, at);

    std::vector<MPoint> ownCircles;
    for (const MOpenCircleMark& mark : MOpenCircleMark::findIn(plane, earlier))
        ownCircles.push_back(mark.centre());
    std::vector<MPoint> openEnds;
    for (const MPoint& at : ownCircles) {
        const MPoint end = graphPointOf(plane, at);
        openEnds.push_back(end);
        if (const MPointElement* dot = markDotAt(earlierDots, at)) {
            // Copied first: the clearing deletes marks at the point.
            const MPointElement again(*dot);
            clearOpenCirclesAt(plane, at);
            plane.addElement(new MPointElement(again));
        } else if (plane.commandGraphsHave(end)) {
            clearOpenCirclesAt(plane, at);
        }
    }
    leaveGraph(plane, MCommandGraphs::leavingOpen(graph, std::move(openEnds), plane));
}

} // namespace

namespace MGraphCommands {

MShape* runUserCommand(MGeometryGraph& plane, CString command, int color, double thickness, const CString& name,
                       CString& error)
{
    plane.markHasContent();
    error = CString();
    if (MShape* shape = runShapeCommand(plane, command, color, thickness, name, error); shape || !error.isEmpty())
        return shape;
    if (MShape* shape = runSystemCommand(plane, command, color, thickness, name, error); shape || !error.isEmpty())
        return shape;
    if (runFunctionCommand(plane, command, color, thickness, name, error) || !error.isEmpty())
        return nullptr;
    if (runPiecewiseCommand(plane, command, color, thickness, name, error) || !error.isEmpty())
        return nullptr;
    if (MShape* shape = runShadeBetweenCommand(plane, command, color, thickness, name, error);
        shape || !error.isEmpty())
        return shape;
    MMathObject typed;
    typed.setFromText(trimmed(command));
    std::vector<const MPointElement*> earlierDots;
    collectMarkDots(plane, earlierDots);
    const int earlier = plane.elementCount();
    MShape* drawn = plane.graphRelation(typed, color, thickness);
    if (drawn) {
        drawn->setName(name);
        settleCommandMarks(plane, *drawn, MCommandGraphs::ofRelation(plane, typed), earlier, earlierDots);
    }
    return drawn;
}

MShape* drawUserGraphElement(MGeometryGraph& plane, MUserGraphElement& element, CString& error)
{
    MShape* shape = runUserCommand(plane, element.commandText(), element.color(), element.thickness(),
                                   element.description(), error);
    element.setDrawnShape(shape);
    element.setErrorText(error);
    return shape;
}

MShape* runShapeCommand(MGeometryGraph& plane, CString command, int color, double thickness, const CString&,
                        CString& error)
{
    command = trimmed(command);
    int count = 0;
    CString callName;
    std::unique_ptr<double[]> values;
    if (command.findChar('(') >= 0)
        values = parseNumericFunctionCall(command, callName, count, error, argumentAngleCode(plane));
    const double* v = values.get();
    if (isWord(command, "line"))
        return runLineCommand(plane, v, count, color, thickness, error);
    if (isWord(command, "rect"))
        return runRectCommand(plane, v, count, color, thickness, error);
    if (isWord(command, "triangle"))
        return runTriangleCommand(plane, v, count, color, thickness, error);
    if (isWord(command, "circle"))
        return runCircleCommand(plane, v, count, color, thickness, error);
    if (isWord(command, "ellipse"))
        return runEllipseCommand(plane, v, count, color, thickness, error);
    if (isWord(command, "arc"))
        return runArcCommand(plane, v, count, color, thickness, error);
    error = CString();
    return nullptr;
}

MShape* runLineCommand(MGeometryGraph& plane, const double* v, int count, int color, double thickness,
                       CString& error)
{
    if (!checkCount(count, 4, "line(x1, y1, x2, y2)\nExactly four values required.", error) || !v)
        return nullptr;
    if (!checkOnPlane(plane, v[0], v[1], "First point is not on graph", error)
        || !checkOnPlane(plane, v[2], v[3], "Second point is not on graph", error))
        return nullptr;
    MShape* figure = addFigure(plane, new MSimpleLineSegment(v[0], v[1], v[2], v[3], CString()), color, thickness,
                               "a line segment from " + MGeometryGraph::formatGraphPoint(v[0], v[1]) + " to "
                                   + MGeometryGraph::formatGraphPoint(v[2], v[3]));
    return withGraph(plane, figure, MCommandGraphs::ofPolyline(plane, {MPoint(v[0], v[1]), MPoint(v[2], v[3])}, false));
}

MShape* runRectCommand(MGeometryGraph& plane, const double* v, int count, int color, double thickness,
                       CString& error)
{
    if (!checkCount(count, 4, "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required.", error)
        || !v)
        return nullptr;
    if (!checkOnPlane(plane, v[0], v[1], "First point is not on graph", error)
        || !checkOnPlane(plane, v[2], v[3], "Second point is not on graph", error))
        return nullptr;
    const std::vector<MPoint> corners{MPoint(v[0], v[1]), MPoint(v[2], v[1]), MPoint(v[2], v[3]), MPoint(v[0], v[3])};
    auto* outline = new MSimplePolygon(false, CString());
    for (const MPoint& corner : corners)
        outline->addPoint(corner);
    MShape* figure = addFigure(plane, outline, color, thickness,
                               "a rectangle with opposite corners at " + MGeometryGraph::formatGraphPoint(v[0], v[1])
                                   + " and " + MGeometryGraph::formatGraphPoint(v[2], v[3]));
    return withGraph(plane, figure, MCommandGraphs::ofPolyline(plane, corners, true));
}

MShape* runTriangleCommand(MGeometryGraph& plane, const double* v, int count, int color, double thickness,
                           CString& error)
{
    if (!checkCount(count, 6, "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required.", error) || !v)
        return nullptr;
    if (!checkOnPlane(plane, v[0], v[1], "First point is not on graph", error)
        || !checkOnPlane(plane, v[2], v[3], "Second point is not on graph", error)
        || !checkOnPlane(plane, v[4], v[5], "Third point is not on graph", error))
        return nullptr;
    const std::vector<MPoint> corners{MPoint(v[0], v[1]), MPoint(v[2], v[3]), MPoint(v[4], v[5])};
    auto* outline = new MSimplePolygon(false, CString());
    for (const MPoint& corner : corners)
        outline->addPoint(corner);
    MShape* figure = addFigure(plane, outline, color, thickness,
                               "a triangle with vertices at " + MGeometryGraph::formatGraphPoint(v[0], v[1]) + ", "
                                   + MGeometryGraph::formatGraphPoint(v[2], v[3]) + ", and "
                                   + MGeometryGraph::formatGraphPoint(v[4], v[5]));
    return withGraph(plane, figure, MCommandGraphs::ofPolyline(plane, corners, true));
}

MShape* runCircleCommand(MGeometryGraph& plane, const double* v, int count, int color, double thickness,
                         CString& error)
{
    if (!checkCount(count, 3, "circle(xCenter, yCenter, radius)\nExactly three values required.", error) || !v)
        return nullptr;
    const double x = v[0], y = v[1], r = v[2];
    if (!checkOnPlane(plane, x, y, "Center is not on graph", error))
        return nullptr;
    if (!(r > 0.0)) {
        error = "Radius must be positive";
        return nullptr;
    }
    if (!plane.containsCoordinates(x + r, y) || !plane.containsCoordinates(x - r, y)
        || !plane.containsCoordinates(x, y + r) || !plane.containsCoordinates(x, y - r)) {
        error = "Circle goes off graph";
        return nullptr;
    }
    MShape* figure = addFigure(plane, new MSimpleEllipse(MPoint(x, y), 2 * r, 2 * r, CString()), color, thickness,
                               "a circle centered at " + MGeometryGraph::formatGraphPoint(x, y) + " with radius "
                                   + MGeometryGraph::formatGraphNumber(r));
    return withGraph(plane, figure, MCommandGraphs::ofEllipse(plane, MPoint(x, y), r, r));
}

MShape* runEllipseCommand(MGeometryGraph& plane, const double* v, int count, int color, double thickness,
                          CString& error)
{
    if (!checkCount(count, 4, "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required.", error)
        || !v)
        return nullptr;
    const double x = v[0], y = v[1], rx = v[2], ry = v[3];
    if (!checkOnPlane(plane, x, y, "Center is not on graph", error))
        return nullptr;
    if (!(rx > 0.0) || !(ry > 0.0)) {
        error = "Radii must be positive";
        return nullptr;
    }
    if (!plane.containsCoordinates(x + rx, y) || !plane.containsCoordinates(x - rx, y)
        || !plane.containsCoordinates(x, y + ry) || !plane.containsCoordinates(x, y - ry)) {
        error = "Ellipse goes off graph";
        return nullptr;
    }
    MShape* figure =
        addFigure(plane, new MSimpleEllipse(MPoint(x, y), 2 * ry, 2 * rx, CString()), color, thickness,
                  "an ellipse centered at " + MGeometryGraph::formatGraphPoint(x, y) + " with horizontal radius "
                      + MGeometryGraph::formatGraphNumber(rx) + " and vertical radius "
                      + MGeometryGraph::formatGraphNumber(ry));
    return withGraph(plane, figure, MCommandGraphs::ofEllipse(plane, MPoint(x, y), rx, ry));
}

MShape* runArcCommand(MGeometryGraph& plane, const double* v, int count, int color, double thickness,
                      CString& error)
{
    if (!checkCount(count, 5, "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required.",
                    error)
        || !v)
        return nullptr;
    const double x = v[0], y = v[1], r = v[2];
    if (!(r > 0.0)) {
        error = "Radius must be positive";
        return nullptr;
    }
    auto arc = std::make_unique<MSpiral>(v[3], v[4], r, r, plane.name());
    arc->moveBy(x, y);
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!arc->getExtent(IntPoint(0, 0), left, right, bottom, top, false)) {
        error = "Internal error";
        return nullptr;
    }
    if (!plane.containsCoordinates(left, bottom) || !plane.containsCoordinates(left, top)
        || !plane.containsCoordinates(right, bottom) || !plane.containsCoordinates(right, top)) {
        error = "Arc goes off graph";
        return nullptr;
    }
    arc->setStyle(figureStyle(color, thickness));
    arc->applyStyleToAll();
    plane.addToShowing("an arc of a circle centered at " + MGeometryGraph::formatGraphPoint(x, y) + " with radius "
                           + MGeometryGraph::formatGraphNumber(r) + ", from " + MGeometryGraph::formatGraphNumber(v[3])
                           + " to " + MGeometryGraph::formatGraphNumber(v[4]) + " degrees",
                       false);
    MShape* figure = plane.addInGraphUnits(std::move(arc));
    return withGraph(plane, figure, MCommandGraphs::ofArc(plane, MPoint(x, y), r, v[3], v[4]));
}

MShape* runSystemCommand(MGeometryGraph& plane, CString command, int color, double thickness, const CString& name,
                         CString& error)
{
    static const char* const kUsage = "system(inequality1, inequality2, ...)";
    command = trimmed(command);
    CString message;
    const CString callName = checkFunctionCall(command, message);
    if (callName.isEmpty()) {
        error = isWord(command, "system") ? CString(kUsage) : CString();
        return nullptr;
    }
    if (callName.compareNoCase("system") != 0)
        return nullptr;
    CStringArray pieces;
    splitTopLevelCommas(command, pieces, message);
    if (pieces.count() < 2) {
        error = CString(kUsage) + "\nTwo or more inequalities required.";
        return nullptr;
    }
    std::vector<MInequality> inequalities;
    for (int i = 0; i < pieces.count(); ++i) {
        MInequality inequality(pieces.at(i));
        if (!inequality.isValid() || !writtenAsInequality(pieces.at(i))) {
            error.format("'%s' contains an error", pieces.at(i).c_str());
            return nullptr;
        }
        inequalities.push_back(inequality);
    }
    std::vector<const MPointElement*> earlierDots;
    collectMarkDots(plane, earlierDots);
    const int earlier = plane.elementCount();
    MShape* shape = plane.graphSystemOfInequalities(inequalities, color, color, color, kSystemAlpha, 1, 1, 1,
                                                    kSystemMinStep, 1);
    if (!shape) {
        error = "Unable to draw that system.\nBoundaries must be functions of x or vertical lines like x < 4.";
        return nullptr;
    }
    shape->scaleLineWidths(thickness);
    shape->setName(name);
    settleCommandMarks(plane, *shape, MCommandGraphs::ofSystem(plane, inequalities), earlier, earlierDots);
    return shape;
}

MShape* runShadeBetweenCommand(MGeometryGraph& plane, CString command, int color, double thickness,
                               const CString& name, CString& error)
{
    static const char* const kUsage = "ShadeBetween(func1, func2, [start, stop])";
    command = trimmed(command);
    CString message;
    const CString callName = checkFunctionCall(command, message);
    if (callName.isEmpty()) {
        error = isWord(command, "shadebetween") ? CString(kUsage) : CString();
        return nullptr;
    }
    if (callName.compareNoCase("shadebetween") != 0)
        return nullptr;
    CStringArray pieces;
    splitTopLevelCommas(command, pieces, message);
    if (pieces.count() != 2 && pieces.count() != 4) {
        error = CString(kUsage) + "\nExactly two expressions/equations required.  Start and stop are optional.";
        return nullptr;
    }
    MExpression first;
    MExpression second;
    bool firstOfX = true;
    bool secondOfX = true;
    if (!readShadeSide(pieces.at(0), "First parameter must be an expression or equation",
                       "Too many variables in first parameter", first, firstOfX, error)
        || !readShadeSide(pieces.at(1), "Second parameter must be an expression or equation",
                          "Too many variables in second parameter", second, secondOfX, error))
        return nullptr;
    if (firstOfX != secondOfX) {
        error = "Both parts must be a function of x, or both a function of y";
        return nullptr;
    }
    first.setDisplayCodeTree(axisAngleCode(plane, firstOfX));
    second.setDisplayCodeTree(axisAngleCode(plane, firstOfX));
    double start = firstOfX ? plane.xMin() : plane.yMin();
    double stop = firstOfX ? plane.xMax() : plane.yMax();
    if (pieces.count() == 4) {
        if (!approximateValue(pieces.at(2), start, error, AngleDegrees)
            || !approximateValue(pieces.at(3), stop, error, AngleDegrees))
            return nullptr;
    } else {
        plane.markHasContent();
    }
    MShape* shape = plane.shadeBetweenCurves(first, second, start, stop, firstOfX ? 1 : 0, color, kShadeAlpha);
    if (!shape) {
        error = "Unable to shade that system";
        return nullptr;
    }
    shape->scaleLineWidths(thickness);
    shape->setName(name);
    return shape;
}

bool runFunctionCommand(MGeometryGraph& plane, CString command, int color, double thickness, const CString&,
                        CString& error)
{
    command = trimmed(command);
    if (!command.startsWith("function"))
        return false;
    error = "function(expression, domain)";
    CStringArray tokens;
    CString rest = command.mid(int(std::char_traits<char>::length("function")));
    // Split at every comma: the expression and the domain are the first two.
    int from = 0;
    for (int i = 0; i <= rest.length(); ++i) {
        if (i == rest.length() || rest.charAt(i) == ',') {
            tokens.add(trimmed(rest.mid(from, i - from)));
            from = i + 1;
        }
    }
    if (tokens.count() < 2)
        return false;
    CString expression = tokens.at(0);
    CString domain = tokens.at(1);
    if (expression.startsWith("("))
        expression = "[" + expression.mid(1) + "]";
    if (domain.length() > 0 && domain.charAt(domain.length() - 1) == ')')
        domain = "[" + domain.left(domain.length() - 1) + "]";
    MMathObject expressionObject;
    expressionObject.setFromText(expression);
    MMathObject domainObject;
    domainObject.setFromText(domain);
    if (expressionObject.isInvalid() || domainObject.isInvalid())
        return false;
    const int domainKind = domainObject.kind();
    if (domainKind != MathEquation && domainKind != MathInequality && domainKind != MathCompoundInequality)
        return false;
    MPiecewiseFunction function;
    if (!function.parse("piecewise" + expression + "if" + domain))
        return false;
    error = CString();
    mergePiecewise(plane, function, color, thickness);
    return true;
}

bool runPiecewiseCommand(MGeometryGraph& plane, CString command, int color, double thickness, const CString&,
                         CString& error)
{
    command.removeChar(' ');
    if (!command.startsWith("piecewisefunction") && !command.startsWith("piecewise")
        && !command.startsWith("[piecewisefunction") && !command.startsWith("[piecewise"))
        return false;
    error = "piecewise [func1] if [cond1], [func2] if [cond2], ...";
    MPiecewiseFunction function;
    if (!function.parse(command))
        return false;
    error = CString();
    mergePiecewise(plane, function, color, thickness);
    return true;
}

} // namespace MGraphCommands
