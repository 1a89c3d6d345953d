/*
 * Draws inequalities, shaded regions and Riemann strips on a graph. graphInequality and
 * graphSystemOfInequalities reduce each relation to a boundary curve with a side, draw it, shade,
 * then take the parts out of the graph and add them back as one named group. The region shaders
 * clip their range, define a ShadeBand giving the shaded interval at one position, and hand it to
 * shadeBands, which samples it and builds the polygons. Compound drawings raise m_descriptionDepth
 * while their parts are built, so that one phrase describes the whole; it has to be lowered again
 * on each way out.
 */
#include "graphs/MGeometryGraph.h"

#include "core/NumericUtilities.h"
#include "core/TextUtilities.h"
#include "geometry/MElementStyle.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSimplePolygon.h"
#include "math/display/MInequality.h"
#include "math/values/MPoint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr double kShadeStep = 0.01;
// Start and stop this close to the window's ends leave the phrase
// without a range.
constexpr double kWholeWindowTolerance = 1e-9;
constexpr double kShadeStraightLimitDegrees = 179.5;
constexpr double kShadeNearlyEqualFactor = 4.0;
constexpr int kBoundaryCurveWidth = 30;
constexpr int kBoundaryArrowWidth = 25;

bool isBareLetter(const MExpression& side, char lower)
{
    const char v = side.soleVariable();
    return side.isSimpleVariable(false, false) && (v == lower || v == lower - 'a' + 'A');
}

bool mentionsLetter(const MExpression& side, char lower)
{
    return side.containsVariable(lower) || side.containsVariable(char(lower - 'a' + 'A'));
}

// Step 1 of reading a boundary: the lone variable goes to the left, the
// relation mirrored, so that "3 < y" reads as "y > 3".
void putVariableLeft(MInequality& inequality)
{
    // y is tried first, so "x > y" becomes "y < x" and is later read as a function of x. A side is
    // not swapped when the other one also holds the letter, as in "y^2 > y", because the relation
    // is then not solved for it.
    if (isBareLetter(inequality.right, 'y') && !mentionsLetter(inequality.left, 'y'))
        inequality.swapSides();
    else if (!isBareLetter(inequality.left, 'y') && isBareLetter(inequality.right, 'x')
             && !mentionsLetter(inequality.left, 'x'))
        inequality.swapSides();
}

// The variable an expression is sampled in: its only one, or x for a
// constant; 0 when it has more than one.
char samplingVariable(MExpression& expression)
{
    expression.tidy();
    const int count = expression.variableCount(kSkipE, kSkipPi);
    if (count > 1)
        return 0;
    return count == 1 ? expression.soleVariable() : 'x';
}

// Evaluates at one position and reports failure for infinities and NaN as well, so the shaders can
// compare results without further checks. value is written only on success.
bool valueOf(const MExpression& expression, char variable, double t, double& value)
{
    double v = 0.0;
    if (!expression.evaluate(&v, variable, t) || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// Leaves of the tree by kind, depth first; arrowheads are the polygons.
template <typename T>
void collectLeaves(const MShape& shape, std::vector<const MGeometryElement*>& found)
{
    for (const auto& element : shape.elements()) {
        if (dynamic_cast<const T*>(element.get()))
            found.push_back(element.get());
        else if (const auto* inner = dynamic_cast<const MShape*>(element.get()))
            collectLeaves<T>(*inner, found);
    }
}

// Moves the leaves of one kind out of `from` into `to`, in tree order.
template <typename T>
void moveLeaves(MShape& from, MShape* to)
{
    // Collected in full before the first removal, since removing elements while walking the same
    // lists would disturb the walk. A leaf taken out while to is null is destroyed at the end of
    // its turn.
    std::vector<const MGeometryElement*> found;
    collectLeaves<T>(from, found);
    for (const MGeometryElement* leaf : found) {
        std::unique_ptr<MGeometryElement> owned(from.removeElement(leaf));
        if (owned && to)
            to->addElement(std::move(owned));
    }
}

// A boundary is drawn in the colour of its first part; a strict relation
// leaves the boundary out of the region, which long dashes show.
void styleAsBoundary(MShape& group, int width, bool strict)
{
    if (group.elementCount() == 0)
        return;
    MElementStyle style = group.elementAt(0)->style();
    style.setWidth(width);
    style.setPenStyle(strict ? MElementStyle::DashBig : MElementStyle::DefaultPenStyle);
    group.style() = style;
    group.applyStyleToAll();
}

// Sorts a drawn curve's parts into the three boundary groups, which
// replace everything else the curve held.
void sortBoundaryParts(MShape& curve, bool strict)
{
    // Each kind is moved out before deleteAllElements runs, so what that call destroys is just the
    // remainder. Afterwards the curve holds three groups in a fixed order: lines, arrowheads,
    // points; a group is added even when it is empty.
    auto lines = std::make_unique<MShape>(CString("Curve Group"));
    auto arrows = std::make_unique<MShape>(CString("Arrowhead Group"));
    auto dots = std::make_unique<MShape>(CString("Point Elements Group"));
    moveLeaves<MSimplePolyLine>(curve, lines.get());
    moveLeaves<MSimplePolygon>(curve, arrows.get());
    moveLeaves<MPointElement>(curve, dots.get());
    curve.deleteAllElements();
    styleAsBoundary(*lines, kBoundaryCurveWidth, strict);
    styleAsBoundary(*arrows, kBoundaryArrowWidth, strict);
    curve.addElement(std::move(lines));
    curve.addElement(std::move(arrows));
    curve.addElement(std::move(dots));
}

const char* styleWordOf(int relation)
{
    return isStrictRelation(relation) ? "dashed" : "solid";
}

// Runs lower when the scope ends, so early returns after the depth was raised cannot leave it
// raised and silence later phrases.
struct DepthGuard
{
    std::function<void()> lower;
    ~DepthGuard() { lower(); }
};

} // namespace

// The band of dependent values shaded at one independent position; false
// where nothing is shaded there. The band may be wider than the window:
// shadeBands clips it.
struct MGeometryGraph::ShadeBand
{
    // Takes the position t and the window's dependent limits m and M, and sets low and high when
    // it returns true. The lambdas stored here capture locals by reference, so a band must not
    // outlive the function that made it.
    std::function<bool(double t, double m, double M, double& low, double& high)> at;
};

// Solves the relation for one variable: "3 < y" gives boundary 3, direction 0 and functionOfX 1.
// The inequality is taken by value so that swapping sides leaves the caller's alone, and the
// outputs are written only on success.
bool MGeometryGraph::inequalityBoundary(MInequality inequality, MExpression& boundary, int& direction,
                                        int& functionOfX)
{
    putVariableLeft(inequality);
    int ofX = 0;
    if (isBareLetter(inequality.left, 'y') && !mentionsLetter(inequality.right, 'y'))
        ofX = 1;
    else if (isBareLetter(inequality.left, 'x') && !mentionsLetter(inequality.right, 'x'))
        ofX = 0;
    else
        return false;
    int lessThan = 0;
    if (!inequality.direction(lessThan))
        return false;
    boundary = inequality.right;
    direction = lessThan ? 1 : 0;
    functionOfX = ofX;
    return true;
}

// Returns the added group, whose two children are the boundary and the shading, or null when the
// relation cannot be solved for x or y or graphFunction gives no curve.
MShape* MGeometryGraph::graphInequality(const MInequality& inequality, int curveColor, int markColor,
                                        int shadeColor, int alpha, int markHoles, int markVerticalAsymptotes,
                                        int markHorizontalAsymptote, double minStep)
{
    markHasContent();
    // Read before the depth is raised below; afterwards it could no longer tell a direct call from
    // a nested one.
    const bool outermost = m_descriptionDepth == 0;
    MExpression boundary;
    int direction = 0;
    int functionOfX = 0;
    if (!inequalityBoundary(inequality, boundary, direction, functionOfX))
        return nullptr;
    boundary.setDisplayCodeTree(angleCodeFor(functionOfX));
    const bool strict = isStrictRelation(inequality.relation());

    CString phrase = describeCurve(boundary, functionOfX, nullptr, styleWordOf(inequality.relation()));
    if (!phrase.isEmpty()) {
        const char* side = functionOfX ? (direction ? "below" : "above")
                                       : (direction ? "to the left of" : "to the right of");
        phrase = phrase + ", with the region " + side + " it shaded";
    }

    // With the depth raised, shadeRegionByCurve adds no phrase of its own; the guard lowers it on
    // both the null return and the normal one.
    raiseDescriptionDepth();
    DepthGuard guard{[this] { lowerDescriptionDepth(); }};
    MShape* curve = graphFunction(boundary, curveColor, markColor, functionOfX, markHoles, markVerticalAsymptotes,
                                  markHorizontalAsymptote, minStep, nullptr);
    if (!curve)
        return nullptr;
    const double lo = functionOfX ? m_xMin : m_yMin;
    const double hi = functionOfX ? m_xMax : m_yMax;
    MShape* shading = shadeRegionByCurve(boundary, direction, lo, hi, functionOfX, shadeColor, alpha);

    sortBoundaryParts(*curve, strict);
    // The drawing calls leave their results in the graph, so both are taken out and owned here
    // until the new group receives them.
    std::unique_ptr<MGeometryElement> ownedCurve(removeElement(curve));
    std::unique_ptr<MGeometryElement> ownedShading;
    if (shading)
        ownedShading.reset(removeElement(shading));
    else
        ownedShading = std::make_unique<MShape>();
    curve->setName(CString("Boundary"));
    ownedShading->setName(CString("Shading"));

    auto group = std::make_unique<MShape>(CString("Inequality"));
    group->addElement(std::move(ownedCurve));
    group->addElement(std::move(ownedShading));
    MShape* added = addElement(std::move(group));
    // Forced: the depth is still raised for the parts built above.
    if (outermost && !phrase.isEmpty())
        addToShowing(phrase, true);
    return added;
}

// Reads and checks the relations first and draws only afterwards, so one that cannot be used
// returns null before a curve has been added. Relations solved for y become curves to shade
// between, while those solved for x narrow the interval from left to right.
MShape* MGeometryGraph::graphSystemOfInequalities(std::span<const MInequality> inequalities, int curveColor,
                                                  int markColor, int shadeColor, int alpha, int markHoles,
                                                  int markVerticalAsymptotes, int markHorizontalAsymptote,
                                                  double minStep, int applyAngleCodes)
{
    markHasContent();
    const bool outermost = m_descriptionDepth == 0;
    double left = m_xMin;
    double right = m_xMax;
    struct Boundary
    {
        MExpression expression;
        int functionOfX;
        bool strict;
    };
    std::vector<Boundary> boundaries;
    std::vector<MExpression> shadedCurves;
    std::vector<int> shadedDirections;
    for (const MInequality& inequality : inequalities) {
        MExpression boundary;
        int direction = 0;
        int functionOfX = 0;
        if (!inequalityBoundary(inequality, boundary, direction, functionOfX))
            return nullptr;
        if (applyAngleCodes)
            boundary.setDisplayCodeTree(angleCodeFor(functionOfX));
        if (functionOfX) {
            shadedCurves.push_back(boundary);
            shadedDirections.push_back(direction);
        } else {
            // Vertical boundaries only move the ends of the interval: in a window from -10 to 10,
            // x > 2 and x < 5 leave left = 2 and right = 5. The tightest limit wins, and a looser
            // one such as x < 20 changes nothing.
            double k = 0.0;
            if (!boundary.evaluate(&k) || !std::isfinite(k))
                return nullptr;
            // x < k (direction 1) bounds the region on the right.
            if (direction == 1 && k < right)
                right = k;
            else if (direction == 0 && k > left)
                left = k;
        }
        boundaries.push_back({boundary, functionOfX, isStrictRelation(inequality.relation())});
    }

    CString phrase("a system of inequalities with boundaries: ");
    for (size_t i = 0; i < boundaries.size(); ++i) {
        CString curvePhrase = describeCurve(boundaries[i].expression, boundaries[i].functionOfX, nullptr,
                                            boundaries[i].strict ? "dashed" : "solid");
        if (curvePhrase.isEmpty())
            curvePhrase = CString("a boundary curve");
        if (i > 0)
            phrase += "; ";
        phrase += curvePhrase;
    }
    phrase += "; with the region satisfying all of them shaded";

    raiseDescriptionDepth();
    DepthGuard guard{[this] { lowerDescriptionDepth(); }};
    auto curves = std::make_unique<MShape>(CString("Curve Group"));
    auto arrows = std::make_unique<MShape>(CString("Arrowhead Group"));
    for (size_t i = 0; i < boundaries.size(); ++i) {
        const Boundary& b = boundaries[i];
        MShape* curve = graphFunction(b.expression, curveColor, markColor, b.functionOfX, markHoles,
                                      markVerticalAsymptotes, markHorizontalAsymptote, minStep, nullptr);
        // A boundary that could not be drawn is passed over, yet the numbering follows the input:
        // if the second fails, the third is still named "Boundary 3".
        if (!curve)
            continue;
        const int number = int(i) + 1;
        auto lines = std::make_unique<MShape>(formatToString("Boundary %i Curve", number));
        auto heads = std::make_unique<MShape>(formatToString("Boundary %i Arrowheads", number));
        moveLeaves<MSimplePolyLine>(*curve, lines.get());
        moveLeaves<MSimplePolygon>(*curve, heads.get());
        styleAsBoundary(*lines, kBoundaryCurveWidth, b.strict);
        styleAsBoundary(*heads, kBoundaryArrowWidth, b.strict);
        curves->addElement(std::move(lines));
        arrows->addElement(std::move(heads));
        std::unique_ptr<MGeometryElement> rest(removeElement(curve));
    }

    std::unique_ptr<MGeometryElement> shading;
    // Contradictory limits such as x > 5 and x < 2 give left = 5 and right = 2. They must be
    // stopped here, because clipToWindow swaps reversed ends and the strip from 2 to 5 would be
    // shaded. With no curves but a valid interval, shadeBoundedRegion fills the full height.
    if (right > left) {
        if (MShape* shaded = shadeBoundedRegion(shadedCurves, shadedDirections, left, right, 1, shadeColor, alpha))
            shading.reset(removeElement(shaded));
    }
    if (!shading)
        shading = std::make_unique<MShape>();
    shading->setName(CString("Shading"));

    auto group = std::make_unique<MShape>(CString("System of Inequalities"));
    group->addElement(std::move(curves));
    group->addElement(std::move(arrows));
    group->addElement(std::move(shading));
    MShape* added = addElement(std::move(group));
    if (outermost)
        addToShowing(phrase, true);
    return added;
}

// --- Shading -------------------------------------------------------------------------------

MShape* MGeometryGraph::shadeBands(const ShadeBand& band, double start, double stop, int functionOfX, int color,
                                   int alpha)
{
    // Walks t from start to stop and collects the top and bottom edge of the band. Consecutive
    // shaded samples form a run, and each run becomes one polygon, so a gap in the band yields
    // separate polygons under one shape. Null is returned, and nothing added to the graph, when no
    // sample is shaded.
    const double m = functionOfX ? m_yMin : m_xMin;
    const double M = functionOfX ? m_yMax : m_xMax;
    // The step grows with the shaded span so that a huge window costs no
    // more than a bounded number of samples; positions are counted from
    // start rather than accumulated, so the last one lands on stop.
    const double step = std::max(kShadeStep, (stop - start) / kMaxShadeSamples);
    // With a step of 0.01, a span of 1 gives last = 100 and so 101 samples. The added 1e-9 keeps a
    // quotient such as 99.9999999999 from losing the final one.
    const long long last = (long long)std::floor((stop - start) / step + 1e-9);

    MShape* shading = nullptr;
    std::vector<MPoint> upper;
    std::vector<MPoint> lower;
    const auto plotted = [&](double t, double v) {
        return drawingPointOf(functionOfX ? MPoint(t, v) : MPoint(v, t));
    };
    // Turns the collected run into a polygon and empties the edge lists for the next one. With
    // nothing collected it does nothing, so long gaps and the final call need no test of their
    // own.
    const auto closeRun = [&]() {
        if (upper.empty())
            return;
        MSimplePolyLine top;
        MSimplePolyLine bottom;
        for (const MPoint& p : upper)
            top.addPoint(p);
        for (const MPoint& p : lower)
            bottom.addPoint(p);
        top.dropStraightPoints(kShadeStraightLimitDegrees);
        bottom.dropStraightPoints(kShadeStraightLimitDegrees);
        auto polygon = std::make_unique<MSimplePolygon>(true, CString());
        top.movePointsTo(polygon.get(), false);
        bottom.movePointsTo(polygon.get(), true);
        MElementStyle style(color, 0, MElementStyle::DefaultPenStyle);
        style.setColor(color, alpha);
        polygon->setStyle(style);
        if (!shading)
            shading = addElement(new MShape(CString()));
        shading->addElement(std::move(polygon));
        upper.clear();
        lower.clear();
    };

    for (long long i = 0; i <= last; ++i) {
        const double t = i == last ? std::min(stop, start + double(i) * step) : start + double(i) * step;
        double low = 0.0;
        double high = 0.0;
        if (band.at(t, m, M, low, high)) {
            low = std::clamp(low, m, M);
            high = std::clamp(high, m, M);
            upper.push_back(plotted(t, high));
            lower.push_back(plotted(t, low));
        } else {
            closeRun();
        }
    }
    closeRun();
    return shading;
}

namespace {

// The independent range clipped to the window; false when it is empty.
bool clipToWindow(double windowLow, double windowHigh, double& start, double& stop)
{
    // A start of minus infinity and a stop of plus infinity become the window's own ends, so an
    // unbounded range means the whole window; a NaN end is refused. Reversed ends inside the
    // window are put in order: 8 to 2 becomes 2 to 8.
    start = std::max(start, windowLow);
    stop = std::min(stop, windowHigh);
    if (!std::isfinite(start) || !std::isfinite(stop) || nearlyEqual(start, stop, kShadeNearlyEqualFactor))
        return false;
    if (start > stop)
        std::swap(start, stop);
    return true;
}

// In a window from -10 to 10, shading 0 to 10 gives " from x = 0 to 10", with a leading blank so
// that it can be appended as it is; the full window gives an empty string.
CString rangeSuffix(double windowLow, double windowHigh, double start, double stop, int functionOfX)
{
    if (start - windowLow <= kWholeWindowTolerance && windowHigh - stop <= kWholeWindowTolerance)
        return CString();
    return CString(" from ") + (functionOfX ? "x" : "y") + " = " + MGeometryGraph::formatGraphNumber(start) + " to "
        + MGeometryGraph::formatGraphNumber(stop);
}

} // namespace

// Shades from the curve to one side or to the axis, as type says. A position where the expression
// does not evaluate is left unshaded, which splits the region there. expression is taken by value
// because samplingVariable tidies it.
MShape* MGeometryGraph::shadeRegionByCurve(MExpression expression, int type, double start, double stop,
                                           int functionOfX, int color, int alpha)
{
    markHasContent();
    if (!canPlot())
        return nullptr;
    const double windowLow = functionOfX ? m_xMin : m_yMin;
    const double windowHigh = functionOfX ? m_xMax : m_yMax;
    if (!clipToWindow(windowLow, windowHigh, start, stop))
        return nullptr;
    if (m_descriptionDepth == 0) {
        CString phrase;
        // For a curve of y the band reaches to x = 0, the y-axis.
        if (type == ShadeToAxis)
            phrase = functionOfX ? "a shaded region between the curve and the x-axis"
                                 : "a shaded region between the curve and the y-axis";
        else if (type == ShadeBelow)
            phrase = functionOfX ? "a shaded region below the curve" : "a shaded region to the left of the curve";
        else
            phrase = functionOfX ? "a shaded region above the curve" : "a shaded region to the right of the curve";
        addToShowing(phrase + rangeSuffix(windowLow, windowHigh, start, stop, functionOfX), false);
    }
    const char variable = samplingVariable(expression);
    if (variable == 0)
        return nullptr;
    const ShadeBand band{[&](double t, double m, double M, double& low, double& high) {
        double f = 0.0;
        if (!valueOf(expression, variable, t, f))
            return false;
        // A curve above the window leaves nothing above it to shade, hence f <= M; one below the
        // window still passes, and shadeBands cuts low back to m.
        if (type == ShadeAbove) {
            low = f;
            high = M;
            return f <= M;
        }
        if (type == ShadeBelow) {
            low = m;
            high = f;
            return f >= m;
        }
        // The axis has to lie strictly inside the window; otherwise no position is shaded. f = -3
        // gives the band -3 to 0 and f = 3 gives 0 to 3.
        if (type == ShadeToAxis && m < 0.0 && 0.0 < M) {
            low = std::min(0.0, f);
            high = std::max(0.0, f);
            return true;
        }
        return false;
    }};
    return shadeBands(band, start, stop, functionOfX, color, alpha);
}

// Shades the gap between the curves whichever is on top, since the band is ordered by min and max
// at each position. Where they cross inside the window, the band shrinks to zero height but the
// run goes on, so the regions on both sides share one polygon.
MShape* MGeometryGraph::shadeBetweenCurves(MExpression first, MExpression second, double start, double stop,
                                           int functionOfX, int color, int alpha)
{
    markHasContent();
    if (!canPlot())
        return nullptr;
    const double windowLow = functionOfX ? m_xMin : m_yMin;
    const double windowHigh = functionOfX ? m_xMax : m_yMax;
    if (!clipToWindow(windowLow, windowHigh, start, stop))
        return nullptr;
    if (m_descriptionDepth == 0)
        addToShowing("a shaded region between two curves" + rangeSuffix(windowLow, windowHigh, start, stop, functionOfX),
                     false);
    const char firstVariable = samplingVariable(first);
    const char secondVariable = samplingVariable(second);
    if (firstVariable == 0 || secondVariable == 0)
        return nullptr;
    const ShadeBand band{[&](double t, double m, double M, double& low, double& high) {
        double a = 0.0;
        double b = 0.0;
        if (!valueOf(first, firstVariable, t, a) || !valueOf(second, secondVariable, t, b))
            return false;
        const double lo = std::min(a, b);
        const double hi = std::max(a, b);
        if (!(M > lo && m < hi))
            return false;
        low = std::max(m, lo);
        high = std::min(M, hi);
        return true;
    }};
    return shadeBands(band, start, stop, functionOfX, color, alpha);
}

// Shades the points lying on the required side of each curve: direction 1 keeps what is below, 0
// what is above, and another value for a curve returns null. directions needs at least one entry
// per expression; extra entries are ignored. With no expressions the whole window height is shaded
// over the range.
MShape* MGeometryGraph::shadeBoundedRegion(std::span<const MExpression> expressions, std::span<const int> directions,
                                           double start, double stop, int functionOfX, int color, int alpha)
{
    markHasContent();
    if (!canPlot() || directions.size() < expressions.size())
        return nullptr;
    const double windowLow = functionOfX ? m_xMin : m_yMin;
    const double windowHigh = functionOfX ? m_xMax : m_yMax;
    if (!clipToWindow(windowLow, windowHigh, start, stop))
        return nullptr;
    for (size_t i = 0; i < expressions.size(); ++i) {
        if (directions[i] != 0 && directions[i] != 1)
            return nullptr;
    }
    if (m_descriptionDepth == 0) {
        const CString phrase = expressions.size() == 1
            ? CString("a shaded region bounded by a curve")
            : formatToString("a shaded region bounded by %i curves", int(expressions.size()));
        addToShowing(phrase + rangeSuffix(windowLow, windowHigh, start, stop, functionOfX), false);
    }
    // Copies, because samplingVariable tidies its argument and the span is read-only. variables
    // runs parallel to curves.
    std::vector<MExpression> curves(expressions.begin(), expressions.end());
    std::vector<char> variables;
    for (MExpression& curve : curves) {
        const char variable = samplingVariable(curve);
        if (variable == 0)
            return nullptr;
        variables.push_back(variable);
    }
    const ShadeBand band{[&](double t, double m, double M, double& low, double& high) {
        low = m;
        high = M;
        // Each curve narrows the band, which starts as the window's height. With y < x + 4 and y >
        // x^2 at t = 1 in a window up to 10, high drops to 5 and low rises to 1; at t = 3 high is
        // 7 while x^2 is 9, so nothing is shaded.
        for (size_t i = 0; i < curves.size(); ++i) {
            double v = 0.0;
            if (!valueOf(curves[i], variables[i], t, v))
                return false;
            if (directions[i] == 1) {
                if (low > v)
                    return false;
                high = std::min(high, v);
            } else {
                if (high < v)
                    return false;
                low = std::max(low, v);
            }
        }
        return true;
    }};
    return shadeBands(band, start, stop, functionOfX, color, alpha);
}

// --- Riemann sums --------------------------------------------------------------------------

namespace {
// Points at which an inscribed or circumscribed strip looks for the
// curve's least or greatest value.
constexpr int kStripSearchSteps = 64;
} // namespace

// Draws strips of equal width from the x-axis to the curve, with kind choosing how the height is
// found. Strips that do not evaluate or whose top leaves the window are omitted whole rather than
// clipped, and null is returned when none remain.
MShape* MGeometryGraph::shadeUnderCurve(MExpression expression, int kind, double start, double stop, double width,
                                        int strokeColor, int strokeAlpha, int fillColor, int fillAlpha)
{
    // Indexed directly by kind, so the order here has to match the values from BarsLeft to
    // BarsCircumscribed.
    static const char* const kKindNames[] = {"left-endpoint rectangles", "right-endpoint rectangles",
                                             "midpoint rectangles",      "trapezoids",
                                             "inscribed rectangles",     "circumscribed rectangles"};
    markHasContent();
    if (!canPlot() || !clipToWindow(m_xMin, m_xMax, start, stop))
        return nullptr;
    // A width that is not positive would never reach stop, and a tiny one
    // would draw more strips than the plot can show apart.
    if (!(width > 0.0) || !std::isfinite(width) || (stop - start) / width > kMaxRiemannStrips)
        return nullptr;
    const long long strips = std::llround((stop - start) / width);
    if (m_descriptionDepth == 0) {
        const char* name = kind >= BarsLeft && kind <= BarsCircumscribed ? kKindNames[kind] : "";
        addToShowing(formatToString("%lli %s under the curve from x = ", strips, name) + formatGraphNumber(start)
                         + " to " + formatGraphNumber(stop),
                     false);
    }
    const char variable = samplingVariable(expression);
    if (variable == 0)
        return nullptr;

    auto fill = std::make_unique<MShape>(CString("Fill"));
    auto stroke = std::make_unique<MShape>(CString("Stroke"));
    // Strip ends are counted from start, and the last one may overshoot
    // stop by rounding alone.
    const double slack = 1e-9 * std::max(1.0, std::abs(stop));
    // From 0 to 0.3 in steps of 0.1 the third end is 3 * 0.1 = 0.30000000000000004; without slack
    // that strip would be lost. A remainder narrower than a strip is left undrawn.
    for (long long i = 1;; ++i) {
        const double a = start + double(i - 1) * width;
        const double b = start + double(i) * width;
        if (b > stop + slack)
            break;
        double fa = 0.0;
        double fb = 0.0;
        double leftHeight = 0.0;
        double rightHeight = 0.0;
        bool ok = false;
        switch (kind) {
        case BarsLeft:
            ok = valueOf(expression, variable, a, leftHeight);
            rightHeight = leftHeight;
            break;
        case BarsRight:
            ok = valueOf(expression, variable, b, leftHeight);
            rightHeight = leftHeight;
            break;
        case BarsMidpoint:
            ok = valueOf(expression, variable, (a + b) / 2, leftHeight);
            rightHeight = leftHeight;
            break;
        case BarsTrapezoid:
            ok = valueOf(expression, variable, a, leftHeight) && valueOf(expression, variable, b, rightHeight);
            break;
        case BarsInscribed:
        case BarsCircumscribed:
            // For x^2 from -1 to 1 both ends give 1, but step 32 lands on 0, so the inscribed
            // height becomes 0. Inner points that do not evaluate are skipped, whereas a failed
            // end drops the strip.
            ok = valueOf(expression, variable, a, fa) && valueOf(expression, variable, b, fb);
            leftHeight = kind == BarsInscribed ? std::min(fa, fb) : std::max(fa, fb);
            // A curve that turns inside the strip (a parabola's vertex) has
            // its least or greatest value there, not at an end: the strip is
            // searched at evenly spaced points, which include every half and
            // whole number inside a strip of width 1/2, 1 or 2.
            for (int step = 1; ok && step < kStripSearchSteps; ++step) {
                double inside = 0.0;
                if (!valueOf(expression, variable, a + (b - a) * step / kStripSearchSteps, inside))
                    continue;
                leftHeight = kind == BarsInscribed ? std::min(leftHeight, inside) : std::max(leftHeight, inside);
            }
            rightHeight = leftHeight;
            break;
        default:
            break;
        }
        const auto inWindow = [this](double h) { return m_yMin <= h && h <= m_yMax; };
        if (!ok || !inWindow(leftHeight) || !inWindow(rightHeight))
            continue;
        const MPoint outline[] = {drawingPointOf(MPoint(a, 0)), drawingPointOf(MPoint(a, leftHeight)),
                                  drawingPointOf(MPoint(b, rightHeight)), drawingPointOf(MPoint(b, 0))};
        auto line = std::make_unique<MSimplePolyLine>(CString());
        auto polygon = std::make_unique<MSimplePolygon>(true, CString());
        for (const MPoint& p : outline) {
            line->addPoint(p);
            polygon->addPoint(p);
        }
        stroke->addElement(std::move(line));
        fill->addElement(std::move(polygon));
    }
    if (stroke->elementCount() == 0)
        return nullptr;

    // The style is set on each group and then passed to its elements, so this has to follow the
    // loop that adds them.
    stroke->style() = MElementStyle(strokeColor, MElementStyle::DefaultWidth, MElementStyle::DefaultPenStyle);
    stroke->style().setColor(strokeColor, strokeAlpha);
    stroke->applyStyleToAll();
    fill->style() = MElementStyle(fillColor, 0, MElementStyle::DefaultPenStyle);
    fill->style().setColor(fillColor, fillAlpha);
    fill->applyStyleToAll();
    auto bars = std::make_unique<MShape>(CString("Bars"));
    bars->addElement(std::move(fill));
    bars->addElement(std::move(stroke));
    return addElement(std::move(bars));
}
