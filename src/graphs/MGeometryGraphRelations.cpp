/*
 * Turns equations, ordered pairs, inequalities and other math objects into shapes on the graph.
 * graphRelation picks a route by the object's kind and hands an equation to addLineFromEquation
 * only when its left side is not a lone x or y that the right side leaves out. lineAcross does the
 * algebra for such a line and changes nothing in the graph, so addLineFromEquation can ask for its
 * result directly or through a memo before drawing. A null result means no shape was obtained;
 * otherwise graphRelation applies colour and thickness as its last step.
 */
#include "graphs/MGeometryGraph.h"

#include "geometry/MElementStyle.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "graphs/MLineMemo.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MOrderedNTuple.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int kLineWidth = 20;
constexpr double kLineArrowScale = 1.0;
constexpr double kDefaultRelationStep = 0.01;
constexpr int kRelationShadeAlpha = 50;
// Two candidate end points of a line this close are one corner.
constexpr double kSamePointTolerance = 1e-9;

// The letter must be passed in lower case, as the capital is computed from it: 'y' - 'a' + 'A' is
// 'Y'. Either case on the side is accepted.
bool isBareVariable(const MExpression& side, char lower)
{
    const char v = side.soleVariable();
    return side.isSimpleVariable(false, false) && (v == lower || v == lower - 'a' + 'A');
}

// Paired with isBareVariable to tell an explicit y = f(x) from an equation such as y = x - y,
// where y still has to be solved for.
bool mentions(const MExpression& side, char lower)
{
    return side.containsVariable(lower) || side.containsVariable(char(lower - 'a' + 'A'));
}

bool samePoint(const MPoint& a, const MPoint& b)
{
    return std::abs(a.x - b.x) <= kSamePointTolerance && std::abs(a.y - b.y) <= kSamePointTolerance;
}

// The value the equation, its sides gathered, gives the variable when it is
// isolated alone on its side.
bool isolatedValue(const MExpression& gathered, char variable, MExpression& value)
{
    MEquation isolated;
    if (!MEquation::isolateInGathered(gathered, variable, isolated, MExpression::CommandSimplify))
        return false;
    // A successful isolation is not enough: the left side has to be the variable itself, or the
    // right side would not be its value.
    if (!isolated.left.isSimpleVariable(false, false) || isolated.left.soleVariable() != variable)
        return false;
    value = isolated.right;
    return true;
}

} // namespace

// The memo may be null, in which case the line is worked out on the spot. Returns nullptr when the
// graph cannot plot or lineAcross finds no line.
MShape* MGeometryGraph::addLineFromEquation(MEquation equation, MLineMemo* memo)
{
    markHasContent();
    if (!canPlot())
        return nullptr;
    // lineAcross takes its equation by value, so the letters it substitutes do not alter the
    // equation the memo is given.
    const auto solve = [&] { return lineAcross(equation); };
    const std::optional<MLineAcross> across = memo ? memo->lineFor(equation, *this, solve) : solve();
    if (!across)
        return nullptr;
    auto* line = new MLineSegment(drawingPointOf(across->from), drawingPointOf(across->to), CString());
    line->setStyle(MElementStyle(0, kLineWidth, MElementStyle::DefaultPenStyle));
    line->applyStyleToAll();
    line->addArrows(kLineArrowScale, false);
    addElement(line);
    addToShowing(across->phrase, false);
    return line;
}

std::optional<MLineAcross> MGeometryGraph::lineAcross(MEquation equation) const
{
    // Variable letters are read in lower case.
    for (const char upper : {'X', 'Y'}) {
        // Done before the letters are counted, so that X + x = 4 has one variable and not two.
        if (equation.left.containsVariable(upper) || equation.right.containsVariable(upper))
            equation.substitute(upper, MExpression(upper == 'X' ? "x" : "y"), false);
    }
    int count = 0;
    std::array<char, 4> letters{};
    equation.variables(count, letters, true, true);
    // With no variable there is nothing to solve, and a third one leaves no single line in the
    // plane.
    if (count < 1 || count > 2)
        return std::nullopt;
    for (const MExpression* side : {&equation.left, &equation.right}) {
        const int degree = side->degree(true, true);
        if (degree < 0 || degree > 1)
            return std::nullopt;
    }

    MPoint from;
    MPoint to;
    CString phrase;
    if (count == 1) {
        const char variable = letters[0];
        MExpression value;
        double k = 0.0;
        // The order matters: value is filled by isolatedValue and only then evaluated. For 2x = 6
        // the value is 3, so k becomes 3.
        if ((variable != 'x' && variable != 'y')
            || !isolatedValue(equation.gatheredSides(), variable, value) || !value.evaluate(&k))
            return std::nullopt;
        if (variable == 'x') {
            // Written as a negated range test so that a NaN is turned away too. With both ranges
            // -10 to 10, x = 3 runs from (3, -10) to (3, 10).
            if (!(m_xMin <= k && k <= m_xMax))
                return std::nullopt;
            from = MPoint(k, m_yMin);
            to = MPoint(k, m_yMax);
            phrase = "a vertical line at x = " + formatGraphNumber(k);
        } else {
            if (!(m_yMin <= k && k <= m_yMax))
                return std::nullopt;
            from = MPoint(m_xMin, k);
            to = MPoint(m_xMax, k);
            phrase = "a horizontal line at y = " + formatGraphNumber(k);
        }
    } else {
        MExpression f;
        MExpression g;
        const bool xAndY = (letters[0] == 'x' && letters[1] == 'y') || (letters[0] == 'y' && letters[1] == 'x');
        if (!xAndY)
            return std::nullopt;
        // Both letters are isolated from the one gathering of the sides.
        const MExpression gathered = equation.gatheredSides();
        // Each solution must still depend on the other variable; otherwise the slanted-line steps
        // below do not apply.
        if (!isolatedValue(gathered, 'y', f) || !isolatedValue(gathered, 'x', g) || !f.containsVariable('x')
            || !g.containsVariable('y'))
            return std::nullopt;
        // Where the line meets the left, right, bottom and top edges, in that order. For y = 2x +
        // 1 with both ranges -10 to 10 these are (-10, -19), (10, 21), (-5.5, -10) and (4.5, 10);
        // the last two lie in the plot and become the ends.
        std::array<MPoint, 4> candidates;
        const std::array<double, 2> xs{double(m_xMin), double(m_xMax)};
        const std::array<double, 2> ys{double(m_yMin), double(m_yMax)};
        for (int i = 0; i < 2; ++i) {
            double y = 0.0;
            double x = 0.0;
            if (!f.evaluate(&y, 'x', xs[i]) || !g.evaluate(&x, 'y', ys[i]))
                return std::nullopt;
            candidates[i] = MPoint(xs[i], y);
            candidates[2 + i] = MPoint(x, ys[i]);
        }
        std::vector<MPoint> ends;
        for (int i = 0; i < 4 && ends.size() < 2; ++i) {
            if (!containsPoint(candidates[i]))
                continue;
            // A line through a corner meets two edges at one point, which must not fill both
            // places. Only the bottom and top candidates need the test, since the first two lie on
            // opposite sides.
            if (i >= 2 && std::any_of(ends.begin(), ends.end(), [&](const MPoint& p) { return samePoint(p, candidates[i]); }))
                continue;
            ends.push_back(candidates[i]);
        }
        // A line that misses the plot or just touches a corner has fewer than two ends. With both
        // ranges -10 to 10, y = x + 20 yields (-10, 10) twice, which counts once.
        if (ends.size() != 2)
            return std::nullopt;
        // Side edges are tried before bottom and top, so the right end can come first. With the
        // same ranges, y = 2x - 10 finds (10, 10) before (0, -10), and the swap makes the line run
        // left to right.
        if (ends[1].x < ends[0].x)
            std::swap(ends[0], ends[1]);
        from = ends[0];
        to = ends[1];
        phrase = describeCurve(f, 1, nullptr, nullptr);
    }
    return MLineAcross{from, to, phrase};
}

// With readAsYX the pair (2, 5) is placed at x = 5, y = 2. Returns nullptr when either coordinate
// has no numeric value.
MPointElement* MGeometryGraph::addOrderedPairPoint(const MOrderedPair& pair, bool readAsYX)
{
    markHasContent();
    MExpression a(pair.x);
    MExpression b(pair.y);
    // The angle code is set on copies, as the caller's pair is const and must keep its own.
    a.setDisplayCodeTree(angleCodeFor(1));
    b.setDisplayCodeTree(angleCodeFor(1));
    double x = 0.0;
    double y = 0.0;
    if (!a.evaluate(&x) || !b.evaluate(&y))
        return nullptr;
    return addPointAt(readAsYX ? MPoint(y, x) : MPoint(x, y));
}

MShape* MGeometryGraph::addOrderedPairOpenCircle(const MOrderedPair& pair, int color, bool readAsYX)
{
    markHasContent();
    double x = 0.0;
    double y = 0.0;
    if (!pair.x.evaluate(&x) || !pair.y.evaluate(&y))
        return nullptr;
    return addOpenCircle(readAsYX ? MPoint(y, x) : MPoint(x, y), color);
}

// Returns nullptr for a kind not handled here, for a missing payload, or when the chosen route
// draws nothing.
MShape* MGeometryGraph::graphRelation(const MMathObject& object, int color, double thickness)
{
    markHasContent();
    MShape* drawn = nullptr;
    bool keepAlpha = false;
    const auto plotPair = [&](const MOrderedPair& pair) -> MShape* {
        MPointElement* dot = addOrderedPairPoint(pair, false);
        if (!dot)
            return nullptr;
        // The dot is already in the graph, so it is taken out before being wrapped in a shape;
        // otherwise it would have two holders. The unique_ptr keeps it from leaking if making the
        // shape throws.
        std::unique_ptr<MGeometryElement> owned(removeElement(dot));
        auto shape = std::make_unique<MShape>(CString());
        shape->addElement(static_cast<MPointElement*>(owned.release()));
        return addElement(std::move(shape));
    };

    switch (object.kind()) {
    case MathExpression:
        if (const MExpression* expression = object.expressionPayload()) {
            // Only an expression whose single variable is y is graphed as a function of y. A
            // constant, or an expression in x, takes the other direction.
            const bool ofY = expression->variableCount(kSkipE, kSkipPi) == 1 && expression->soleVariable() == 'y';
            drawn = graphFunction(*expression, color, color, ofY ? 0 : 1, 1, 1, 1, kDefaultRelationStep);
        }
        break;
    case MathEquation:
        if (const MEquation* equation = object.payloadAs<MEquation>()) {
            // Only the left side is tested for a lone variable: y = 2x + 1 and x = 3 go to
            // graphFunction, while 3 = x and 2x + y = 4 go to addLineFromEquation.
            if (isBareVariable(equation->left, 'y') && !mentions(equation->right, 'y'))
                drawn = graphFunction(equation->right, color, color, 1, 1, 1, 1, kDefaultRelationStep);
            else if (isBareVariable(equation->left, 'x') && !mentions(equation->right, 'x'))
                drawn = graphFunction(equation->right, color, color, 0, 1, 1, 1, kDefaultRelationStep);
            else
                drawn = addLineFromEquation(*equation);
        }
        break;
    case MathOrderedPair:
        if (const MOrderedPair* pair = object.payloadAs<MOrderedPair>())
            drawn = plotPair(*pair);
        break;
    case MathOrderedNTuple:
        if (const MOrderedNTuple* tuple = object.payloadAs<MOrderedNTuple>(); tuple && tuple->count() == 2)
            drawn = plotPair(MOrderedPair(tuple->component(0), tuple->component(1)));
        break;
    case MathShape:
        if (const MShape* shape = object.payloadAs<MShape>()) {
            // The shape belongs to the math object, so a copy is added and recoloured, leaving the
            // original unchanged.
            auto copy = std::make_unique<MShape>(CString());
            copy->copyFrom(*shape);
            drawn = addInGraphUnits(std::move(copy));
        }
        break;
    case MathInequality:
        if (const MInequality* inequality = object.payloadAs<MInequality>()) {
            drawn = graphInequality(*inequality, color, color, color, kRelationShadeAlpha, 1, 1, 1,
                                    kDefaultRelationStep);
            // The shading stays see-through in the new colour: opaque, it
            // would hide the grid and the boundary under it.
            keepAlpha = true;
        }
        break;
    default:
        break;
    }
    if (drawn) {
        // Lines, points and copied shapes were made without the requested colour, so it is applied
        // here for every route.
        drawn->setColorRecursively(color, std::nullopt, keepAlpha);
        drawn->scaleLineWidths(thickness);
    }
    return drawn;
}
