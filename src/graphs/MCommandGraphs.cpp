/*
 * Builds tests that tell whether a point in graph units lies on a drawn graph. Each factory
 * measures the plane's scale once and returns a function holding that scale and its own copy of
 * the shape, so a test does not follow a later change of scale. A hit means coming within
 * kOnGraphReach twips. Relations and systems are first reduced to curves of one coordinate over
 * the other, and give an empty test when no curve results; callers must check for that before
 * calling it.
 */
#include "graphs/MCommandGraphs.h"

#include "core/AngleUtilities.h"
#include "geometry/MOpenCircleMark.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MPiecewiseFunction.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

using MCommandGraphs::kOnGraphReach;

// How far one twip reaches along each axis, in graph units.
struct TwipSize
{
    double x;
    double y;

    // Only the scale is applied, not the plane's offset, so both points of a comparison must pass
    // through here. With x = 0.01, a graph x of 3 becomes 300 twips.
    MPoint drawingPointOf(const MPoint& graphPoint) const { return MPoint(graphPoint.x / x, graphPoint.y / y); }
};

TwipSize twipSizeOf(const MGeometryGraph& plane)
{
    // Subtracting the image of 0 removes the plane's offset; a unit drawn 500 twips long gives
    // 0.002.
    return {1.0 / std::abs(plane.xToDrawingUnits(1.0) - plane.xToDrawingUnits(0.0)),
            1.0 / std::abs(plane.yToDrawingUnits(1.0) - plane.yToDrawingUnits(0.0))};
}

// One curve a relation is traced as: one coordinate as an expression of the
// other.
struct AxisCurve
{
    // Gives y from x when ofX is set, and x from y otherwise.
    MExpression value;
    bool ofX = true;
};

// The gap is measured along the dependent axis, not at right angles to the curve: for y = 2x at
// (3, 6.01) the value is 6 and the gap 0.01, one twip if twip.y is 0.01.
bool axisCurveHas(const AxisCurve& curve, const MPoint& at, const TwipSize& twip)
{
    const double along = curve.ofX ? at.x : at.y;
    const double wanted = curve.ofX ? at.y : at.x;
    const double reach = kOnGraphReach * (curve.ofX ? twip.y : twip.x);
    double value = 0.0;
    // A constant such as y = 4 has no variable, so x stands in. Where there is no finite value, as
    // for 1/x at 0, the point is off the curve.
    return curve.value.evaluate(&value, curve.value.soleVariableOr('x'), along) && std::isfinite(value)
        && std::abs(value - wanted) <= reach;
}

// `lower` must be a small letter, since its capital is found by the fixed distance between the
// cases.
bool letterAlone(const MExpression& side, char lower)
{
    const char letter = side.soleVariable();
    return side.isSimpleVariable(false, false) && (letter == lower || letter == lower - 'a' + 'A');
}

bool namesLetter(const MExpression& side, char lower)
{
    return side.containsVariable(lower) || side.containsVariable(char(lower - 'a' + 'A'));
}

// The letter's value where the equation's gathered sides isolate it.
std::optional<MExpression> isolatedLetterValue(const MExpression& gathered, char letter)
{
    MEquation solved;
    if (!MEquation::isolateInGathered(gathered, letter, solved, MExpression::CommandSimplify)
        || !solved.left.isSimpleVariable(false, false) || solved.left.soleVariable() != letter)
        return std::nullopt;
    return solved.right;
}

// The boundary of an inequality that includes it; none for a strict one,
// whose dashed boundary the region leaves out.
std::optional<AxisCurve> solidBoundaryOf(const MInequality& inequality)
{
    MExpression boundary;
    int direction = 0;
    int functionOfX = 0;
    // `direction` is needed for the call only; which side is shaded does not matter to the
    // boundary.
    if (isStrictRelation(inequality.relation())
        || !MGeometryGraph::inequalityBoundary(inequality, boundary, direction, functionOfX))
        return std::nullopt;
    return AxisCurve{boundary, functionOfX != 0};
}

std::vector<AxisCurve> curvesOfRelation(const MMathObject& typed)
{
    std::vector<AxisCurve> curves;
    if (typed.kind() == MathExpression) {
        if (const MExpression* expression = typed.expressionPayload()) {
            // An expression in y alone is traced as x over y; all others, constants included, are
            // traced as y over x.
            const bool ofY = expression->variableCount(kSkipE, kSkipPi) == 1 && expression->soleVariable() == 'y';
            curves.push_back({*expression, !ofY});
        }
    } else if (const MEquation* equation = typed.kind() == MathEquation ? typed.payloadAs<MEquation>() : nullptr) {
        // The right side must not name the letter again: y = x + y is not solved for y, and goes
        // on to the gathering below.
        if (letterAlone(equation->left, 'y') && !namesLetter(equation->right, 'y')) {
            curves.push_back({equation->right, true});
        } else if (letterAlone(equation->left, 'x') && !namesLetter(equation->right, 'x')) {
            curves.push_back({equation->right, false});
        } else {
            // Capitals are made small on a copy, so that X and x gather as one letter.
            MEquation line(*equation);
            line.substitute('X', MExpression("x"), false);
            line.substitute('Y', MExpression("y"), false);
            const MExpression gathered = line.gatheredSides();
            // Both forms are kept when both exist. On y = 100x a point one twip off sideways is
            // 100 units of slope off in height, and the x form still finds it; a vertical line has
            // only the x form.
            if (std::optional<MExpression> y = isolatedLetterValue(gathered, 'y'))
                curves.push_back({*y, true});
            if (std::optional<MExpression> x = isolatedLetterValue(gathered, 'x'))
                curves.push_back({*x, false});
        }
    } else if (const MInequality* inequality =
                   typed.kind() == MathInequality ? typed.payloadAs<MInequality>() : nullptr) {
        if (std::optional<AxisCurve> boundary = solidBoundaryOf(*inequality))
            curves.push_back(std::move(*boundary));
    }
    return curves;
}

MCommandGraphs::Test ofAxisCurves(const MGeometryGraph& plane, std::vector<AxisCurve> curves)
{
    if (curves.empty())
        return {};
    for (AxisCurve& curve : curves) {
        // The angle unit follows the axis that the variable runs along, and must be set before the
        // curves move into the test.
        const int kind = curve.ofX ? plane.xUnitKind() : plane.yUnitKind();
        curve.value.setDisplayCodeTree(kind == MGeometryGraph::UnitRadians ? AngleRadians : AngleDegrees);
    }
    return [curves = std::move(curves), twip = twipSizeOf(plane)](const MPoint& at) {
        return std::any_of(curves.begin(), curves.end(),
                           [&](const AxisCurve& curve) { return axisCurveHas(curve, at, twip); });
    };
}

// The letter the pieces are written in, which runs along the x axis; x
// when they name none.
char pieceLetter(const MPiecewiseFunction& function)
{
    for (int i = 0; i < function.pieceCount(); ++i) {
        // Pieces without a letter are passed over: 3 followed by 2t gives t.
        if (function.piece(i).variableCount(kSkipE, kSkipPi) == 1)
            return function.piece(i).soleVariable();
    }
    return 'x';
}

bool piecewiseHas(const MPiecewiseFunction& function, const MPoint& at, const TwipSize& twip)
{
    const MExpression variable{CString(pieceLetter(function))};
    // Each piece is tried alone with its condition, so where two conditions share an end, the
    // value of either piece counts.
    for (int i = 0; i < function.pieceCount(); ++i) {
        MPiecewiseFunction piece;
        piece.addPiece(function.piece(i), function.condition(i));
        MExpression value;
        double y = 0.0;
        if (piece.evaluateAt(MExpression(at.x), variable, value) && value.evaluate(&y) && std::isfinite(y)
            && std::abs(y - at.y) <= kOnGraphReach * twip.y)
            return true;
    }
    return false;
}

// The ellipse about the origin with the radii, in twips, passes within the
// reach of the point: its level function, over its slope there, is its
// distance to first order, which is exact enough within a twip.
bool ellipseHas(double xRadius, double yRadius, const MPoint& fromCentre)
{
    // With both radii 1000 and the point (1001, 0), the level is 0.002001 and the slope 0.002002,
    // which gives a distance of about one twip.
    const double u = fromCentre.x / xRadius;
    const double v = fromCentre.y / yRadius;
    const double slope = 2.0 * std::hypot(u / xRadius, v / yRadius);
    // The slope is 0 at the centre, where the division would have no meaning; the centre counts as
    // off the ellipse.
    return slope > 0.0 && std::abs(u * u + v * v - 1.0) / slope <= kOnGraphReach;
}

} // namespace

namespace MCommandGraphs {

Test ofRelation(const MGeometryGraph& plane, const MMathObject& typed)
{
    return ofAxisCurves(plane, curvesOfRelation(typed));
}

Test ofPiecewise(const MGeometryGraph& plane, const MPiecewiseFunction& function)
{
    return [function, twip = twipSizeOf(plane)](const MPoint& at) { return piecewiseHas(function, at, twip); };
}

Test ofSystem(const MGeometryGraph& plane, std::span<const MInequality> inequalities)
{
    std::vector<AxisCurve> boundaries;
    // Strict inequalities add nothing, so a system made up of them alone gives an empty test.
    for (const MInequality& inequality : inequalities) {
        if (std::optional<AxisCurve> boundary = solidBoundaryOf(inequality))
            boundaries.push_back(std::move(*boundary));
    }
    return ofAxisCurves(plane, std::move(boundaries));
}

Test ofPolyline(const MGeometryGraph& plane, std::vector<MPoint> corners, bool closed)
{
    const TwipSize twip = twipSizeOf(plane);
    // In twips a distance means the same in every direction, even when the two axes have different
    // scales.
    for (MPoint& corner : corners)
        corner = twip.drawingPointOf(corner);
    // Repeating the first corner adds the closing side; front() needs the check for an empty list.
    if (closed && !corners.empty())
        corners.push_back(corners.front());
    return [corners = std::move(corners), twip](const MPoint& graphPoint) {
        const MPoint at = twip.drawingPointOf(graphPoint);
        // Each corner is paired with the one before it, so an empty list has no stretch and
        // matches nothing.
        for (size_t i = 1; i < corners.size(); ++i) {
            if (MSimpleLineSegment::distanceFromStretch(at, corners[i - 1], corners[i]) <= kOnGraphReach)
                return true;
        }
        return false;
    };
}

Test ofEllipse(const MGeometryGraph& plane, const MPoint& centre, double xRadius, double yRadius)
{
    const TwipSize twip = twipSizeOf(plane);
    // Each radius is divided by its own axis's scale: a circle of radius 2 with twip sizes 0.01
    // and 0.02 becomes 200 by 100.
    return [centre = twip.drawingPointOf(centre), a = xRadius / twip.x, b = yRadius / twip.y,
            twip](const MPoint& graphPoint) {
        const MPoint at = twip.drawingPointOf(graphPoint);
        return ellipseHas(a, b, MPoint(at.x - centre.x, at.y - centre.y));
    };
}

Test ofArc(const MGeometryGraph& plane, const MPoint& centre, double radius, double startDegrees, double endDegrees)
{
    const TwipSize twip = twipSizeOf(plane);
    // The order of the angles does not matter: 90 to 30 is the same arc as 30 to 90.
    const double low = std::min(startDegrees, endDegrees);
    const double span = std::abs(endDegrees - startDegrees);
    // The reach along the arc, as an angle about its centre.
    const double slack = radiansToDegrees(kOnGraphReach / (radius / std::max(twip.x, twip.y)));
    return [centre, radius, low, span, slack, twip](const MPoint& graphPoint) {
        const MPoint fromCentre(graphPoint.x - centre.x, graphPoint.y - centre.y);
        if (!ellipseHas(radius / twip.x, radius / twip.y, MPoint(fromCentre.x / twip.x, fromCentre.y / twip.y)))
            return false;
        constexpr double kTurn = 360.0;
        if (span + slack >= kTurn)
            return true;
        // fmod keeps the sign of its argument, hence the added turn and second fmod: a point at 10
        // degrees with low = 350 goes from -340 to 20. The angle is taken in graph units, so
        // unequal scales do not distort it.
        const double past = std::fmod(std::fmod(radiansToDegrees(std::atan2(fromCentre.y, fromCentre.x)) - low, kTurn)
                                          + kTurn,
                                      kTurn);
        // Values just under 360 lie shortly before the start of the arc, within the slack.
        return past <= span + slack || past >= kTurn - slack;
    };
}

Test leavingOpen(Test graph, std::vector<MPoint> openEnds, const MGeometryGraph& plane)
{
    // Wrapping an empty test would make it look usable, so it is passed on empty.
    if (!graph)
        return {};
    return [graph = std::move(graph), openEnds = std::move(openEnds), twip = twipSizeOf(plane)](const MPoint& at) {
        const bool leftOpen = std::any_of(openEnds.begin(), openEnds.end(), [&](const MPoint& end) {
            return std::abs(end.x - at.x) <= MOpenCircleMark::kSamePointReach * twip.x
                && std::abs(end.y - at.y) <= MOpenCircleMark::kSamePointReach * twip.y;
        });
        // An open end wins even where another part of the graph runs through the same place.
        return !leftOpen && graph(at);
    };
}

} // namespace MCommandGraphs
