#include "graphs/MGeometryGraph.h"

#include "core/NumericUtilities.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MPolyLine.h"
#include "geometry/MSimpleCircle.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MPoint.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <span>

namespace {

// Samples lie about this many twips apart along the independent axis.
constexpr double kSampleSpacing = 14.0;
constexpr double kDefaultMinStep = 0.01;
// The position before the first sample.
constexpr double kNoPreviousSample = -999.0;
// Bisection stops at this fraction of its first bracket.
constexpr double kBisectionFraction = 1e-6;
// Where a branch meets the window's edge beside a pole, found by halving
// the gap to the pole until no double lies between, or this many times.
constexpr int kEdgeBisections = 64;
// A pole this fraction of a step outside two samples lies on one of them.
constexpr double kPoleSlack = 1e-6;
// A piece end this close to the window edge (twips) points out of it.
constexpr double kArrowEdgeDistance = 180.0;
constexpr double kArrowScale = 1.0;
// Inner points turning by less than this are dropped.
constexpr double kStraightLimitDegrees = 179.5;

constexpr int kCurveWidth = 20;
constexpr int kMarkWidth = 16;
// Open circles: a white-filled dot under a ring in the mark colour.
constexpr int kOpenFillColor = 0xFFFEFE;
constexpr int kOpenDotWidth = 80;
constexpr double kOpenRingRadius = 40.0;
constexpr int kOpenRingWidth = 20;
// A hole whose function is undefined at it is placed between its
// neighbours this far either side, when they lie close together.
constexpr double kHoleNeighbourDistance = 0.01;
constexpr double kHoleNeighbourGap = 0.5;
// A pole this close to one of the solver's asymptotes, as a fraction of the
// window, is that asymptote.
constexpr double kSameAsymptoteFraction = 1e-6;

constexpr double kCurvePi = std::numbers::pi;
// Positions samples snap to, so that they land on the whole numbers and
// other nice values where floor functions jump.
constexpr double kPlainSnaps[] = {1.0 / 12, 0.1, 0.2, 0.25, 1.0 / 3, 0.5, 1, 2, 5};
constexpr double kDegreeSnaps[] = {15, 30, 45, 60, 90, 180, 360};
constexpr double kRadianSnaps[] = {kCurvePi / 12, kCurvePi / 4, kCurvePi / 3, kCurvePi / 2, kCurvePi, 2 * kCurvePi};
constexpr double kSnapFraction = 0.9;

MElementStyle markStyle(int color, int width, int penStyle)
{
    MElementStyle style(color, width, penStyle);
    style.setColor(color, kOpaque);
    return style;
}

} // namespace

// The function being sampled and the plane it is plotted on.
struct MGeometryGraph::CurveSampler
{
    const MGeometryGraph& plane;
    const MExpression& expression;
    int variable;
    bool functionOfX;
    MExpression::PointEvaluator evaluator;

    // Where f runs off to infinity, in increasing order, and how far one
    // may lie outside a pair of samples and still count as between them:
    // a pole on a sample is found a rounding away from it.
    std::span<const double> poles;
    double poleSlack = 0.0;

    CurveSampler(const MGeometryGraph& p, const MExpression& e, int v, bool ofX)
        : plane(p), expression(e), variable(v), functionOfX(ofX), evaluator(e, v)
    {
    }

    bool valueAt(double t, double& value) const
    {
        double v = 0.0;
        if (!evaluator(t, v) || !std::isfinite(v))
            return false;
        value = v;
        return true;
    }
    MPoint plotted(double t, double value) const { return functionOfX ? MPoint(t, value) : MPoint(value, t); }
    bool onPlane(double t, double value) const { return plane.containsPoint(plotted(t, value)); }
    // The dependent value of a plotted point.
    double dependent(const MPoint& p) const { return functionOfX ? p.y : p.x; }
    double independent(const MPoint& p) const { return functionOfX ? p.x : p.y; }

    // A pole from a to b, ends included.
    std::optional<double> poleBetween(double a, double b) const
    {
        sort2Doubles(a, b);
        const auto at = std::lower_bound(poles.begin(), poles.end(), a - poleSlack);
        if (at == poles.end() || *at > b + poleSlack)
            return std::nullopt;
        return *at;
    }
    // The point of the branch between a sample on the plane and a pole that
    // lies last on the plane: where the branch leaves the window on its own
    // side (or, from a sample after the pole, enters it). Joining the
    // samples either side of the pole instead would cross it.
    MPoint edgeTowardPole(double inside, double insideValue, double pole) const
    {
        double value = insideValue;
        for (int i = 0; i < kEdgeBisections; ++i) {
            const double middle = inside + (pole - inside) / 2;
            double v = 0.0;
            if (middle == inside || middle == pole)
                break;
            if (valueAt(middle, v) && onPlane(middle, v)) {
                inside = middle;
                value = v;
            } else {
                pole = middle;
            }
        }
        return plotted(inside, value);
    }
};

bool MGeometryGraph::canPlot() const
{
    return m_xMin < m_xMax && m_yMin < m_yMax && m_plotWidth > 0.0 && m_plotHeight > 0.0
        && std::isfinite(m_plotWidth) && std::isfinite(m_plotHeight);
}

int MGeometryGraph::angleCodeFor(int functionOfX) const
{
    const int kind = functionOfX ? m_xUnitKind : m_yUnitKind;
    return kind == UnitRadians ? AngleRadians : AngleDegrees;
}

void MGeometryGraph::independentRange(int functionOfX, const MSolveRange* domain, double& lo, double& hi) const
{
    lo = functionOfX ? m_xMin : m_yMin;
    hi = functionOfX ? m_xMax : m_yMax;
    if (domain && !domain->isEmpty()) {
        lo = std::max(lo, domain->low);
        hi = std::min(hi, domain->high);
    }
}

bool MGeometryGraph::edgeCrossing(const MPoint& from, const MPoint& to, MPoint& crossing) const
{
    const auto between = [](double edge, double a, double b) {
        return (a < edge && edge < b) || (b < edge && edge < a);
    };
    for (double edge : {double(m_xMin), double(m_xMax)}) {
        if (between(edge, from.x, to.x)) {
            const double f = (edge - from.x) / (to.x - from.x);
            crossing = MPoint(edge, from.y + f * (to.y - from.y));
            return true;
        }
    }
    for (double edge : {double(m_yMax), double(m_yMin)}) {
        if (between(edge, from.y, to.y)) {
            const double f = (edge - from.y) / (to.y - from.y);
            crossing = MPoint(from.x + f * (to.x - from.x), edge);
            return true;
        }
    }
    return false;
}

bool MGeometryGraph::isNearEdge(const MPoint& point, double distance) const
{
    const double dx = rangeX() * distance / m_plotWidth;
    const double dy = rangeY() * distance / m_plotHeight;
    return point.x < m_xMin + dx || point.x > m_xMax - dx || point.y < m_yMin + dy || point.y > m_yMax - dy;
}

MShape* MGeometryGraph::graphFunction(const MExpression& expression, int curveColor, int markColor, int functionOfX,
                                      int markHoles, int markVerticalAsymptotes, int markHorizontalAsymptote,
                                      double minStep, const MSolveRange* domain)
{
    markHasContent();
    if (!canPlot())
        return nullptr;
    if (m_descriptionDepth == 0)
        addToShowing(describeCurve(expression, functionOfX, domain, nullptr), false);
    // Simpler operations called from here add no phrases of their own;
    // the depth is restored however the call ends.
    struct DepthScope
    {
        MGeometryGraph& plane;
        explicit DepthScope(MGeometryGraph& p) : plane(p) { plane.raiseDescriptionDepth(); }
        ~DepthScope() { plane.lowerDescriptionDepth(); }
    } depthScope(*this);

    MExpression copy(expression);
    copy.setDisplayCodeTree(angleCodeFor(functionOfX));
    const int n = elementCount();
    std::vector<double> poles;
    MShape* curve = buildCurve(copy, curveColor, functionOfX, minStep, domain, markHoles, markColor, poles);
    if (curve)
        insertElementAt(n, curve);
    if (MShape* marks =
            addDiscontinuityMarks(copy, markColor, functionOfX, markHoles, markVerticalAsymptotes, domain, poles))
        addElement(marks);
    if (markHorizontalAsymptote) {
        if (MLineSegment* line = horizontalAsymptoteLine(copy, markColor, functionOfX))
            addElement(line);
    }

    return curve;
}

MShape* MGeometryGraph::buildCurve(MExpression expression, int curveColor, int functionOfX, double minStep,
                                   const MSolveRange* domain, int markJumps, int markColor, std::vector<double>& poles)
{
    poles.clear();
    expression.tidy();
    const int variableCount = expression.variableCount(kSkipE, kSkipPi);
    if (variableCount > 1)
        return nullptr;
    const int variable = variableCount == 1 ? expression.soleVariable() : 'x';
    if (variable == 0)
        return nullptr;
    CurveSampler f{*this, expression, variable, functionOfX != 0};

    double lo = 0.0;
    double hi = 0.0;
    independentRange(functionOfX, domain, lo, hi);
    const double length = functionOfX ? m_plotWidth : m_plotHeight;
    if (!(lo < hi) || !(length > 0.0) || !std::isfinite(length))
        return nullptr;
    if (minStep <= 0.0)
        minStep = kDefaultMinStep;
    // However long the plot, the window is sampled a bounded number of
    // times.
    const double step = std::max({(hi - lo) * kSampleSpacing / length, minStep, (hi - lo) / kMaxCurveSamples});

    const int unitKind = functionOfX ? m_xUnitKind : m_yUnitKind;
    std::span<const double> snaps;
    if (unitKind == UnitPlain)
        snaps = kPlainSnaps;
    else if (unitKind == UnitDegrees)
        snaps = kDegreeSnaps;
    else if (unitKind == UnitRadians)
        snaps = kRadianSnaps;
    double snap = 0.0;
    for (double c : snaps) {
        if (step < kSnapFraction * c) {
            snap = c;
            break;
        }
    }

    double t = lo;
    double previous = kNoPreviousSample;
    // False when the step no longer moves the position (a window far from
    // 0 and narrower than the precision of its ends).
    const auto advance = [&]() {
        const double next = t + step;
        if (!(next > t))
            return false;
        previous = t;
        t = next;
        if (snap > 0.0) {
            const double snapped = std::round(t / snap) * snap;
            if (previous < snapped && snapped < t)
                t = snapped;
        }
        return true;
    };
    const bool noFloor = !expression.containsKind(ExpressionGreatestInteger);
    // A function that can be undefined nowhere and has no step (a
    // polynomial, however written) is searched for no jump: the search
    // probes every node beside every sample.
    const bool mayJump = expression.canBreak();
    // A pole between two samples ends a piece as a jump does, wherever it
    // lies: the samples snap only onto nice values.
    if (mayJump) {
        poles = expression.numericPoles(lo, hi, char(variable), step);
        f.poles = poles;
        f.poleSlack = kPoleSlack * step;
    }
    // Whether f has a value at the previous and at the current sample. A
    // node without a value leaves the whole without one, so where both
    // samples have values only a floor can step between them.
    bool previousDefined = false;
    bool defined = false;
    const auto jumpAt = [&](int& first, int& second) {
        first = second = MExpression::kEndNone;
        if (!mayJump || (noFloor && previousDefined && defined))
            return false;
        return expression.jumpEndpoints(previous, t, char(variable), first, second);
    };
    // An open end is the limit of one side at the jump, which lies at the
    // other sample (samples snap onto the whole numbers where floors jump):
    // drawn at the sample itself it would stand a step off the jump, and
    // the description would name that odd position.
    const auto markJump = [&](double p, double q, int first, int second) {
        const auto markEnd = [&](double at, double jump, int kind, bool circleAllowed) {
            double value = 0.0;
            if (kind == MExpression::kEndNone || !f.valueAt(at, value))
                return;
            if (kind == MExpression::kEndClosed) {
                if (!f.onPlane(at, value))
                    return;
                if (MPointElement* dot = addPointAt(f.plotted(at, value)))
                    dot->style().setColor(markColor, kOpaque);
            } else if (circleAllowed && f.onPlane(jump, value)) {
                addOpenCircle(f.plotted(jump, value), markColor);
            }
        };
        markEnd(p, q, first, true);
        markEnd(q, p, second, q < hi);
    };

    MShape* curve = nullptr;
    bool havePiece = false;
    bool stuck = false;
    double value = 0.0;
    defined = f.valueAt(t, value);
    while (t < hi) {
        // Skip to the next sample that is defined and on the plane.
        std::optional<MPoint> rejected;
        bool rejectedDefined = false;
        bool rejectedAny = false;
        bool ended = false;
        while (!(defined && f.onPlane(t, value))) {
            rejectedAny = true;
            rejectedDefined = defined;
            if (defined)
                rejected = f.plotted(t, value);
            previousDefined = defined;
            if (!advance()) {
                ended = true;
                break;
            }
            defined = f.valueAt(t, value);
            int first = 0;
            int second = 0;
            if (jumpAt(first, second) && markJumps)
                markJump(previous, t, first, second);
            if (t > hi) {
                ended = true;
                break;
            }
        }
        if (ended)
            break;

        MPoint start = f.plotted(t, value);
        if (const std::optional<double> pole = f.poleBetween(previous, t)) {
            start = f.edgeTowardPole(t, value, *pole);
        } else if (rejectedAny && !nearlyEqual(t, lo)) {
            if (rejectedDefined) {
                MPoint crossing;
                if (rejected && edgeCrossing(*rejected, start, crossing))
                    start = crossing;
            } else if (!havePiece) {
                // Where the curve begins between two samples: bisect for the
                // lowest position on the plane.
                const double d = std::min(t - lo, step);
                double low = t - d;
                double high = t;
                struct Best
                {
                    double t;
                    double value;
                    bool inWindow;
                };
                std::optional<Best> best;
                while (high - low >= d * kBisectionFraction) {
                    const double mid = (low + high) / 2;
                    double v = 0.0;
                    if (!f.valueAt(mid, v)) {
                        low = mid;
                    } else if (!f.onPlane(mid, v)) {
                        low = mid;
                        if (!best || mid > best->t || best->inWindow)
                            best = Best{mid, v, false};
                    } else {
                        high = mid;
                        if (!best || (best->inWindow && mid < best->t))
                            best = Best{mid, v, true};
                    }
                }
                if (best && !nearlyEqual(best->t, t)) {
                    const MPoint accepted = start;
                    t = best->t;
                    value = best->value;
                    start = f.plotted(t, value);
                    MPoint crossing;
                    if (edgeCrossing(accepted, start, crossing))
                        start = crossing;
                }
            }
        }
        if (rejectedAny && !rejectedDefined && nearlyEqual(t, hi))
            break;

        // One piece, until the function leaves the plane, is undefined or
        // jumps.
        havePiece = true;
        if (!curve)
            curve = new MShape(CString("Curve"));
        auto piece = std::make_unique<MPolyLine>(CString());
        piece->addPoint(drawingPointOf(start));
        MPoint last = start;
        int pointCount = 1;
        bool endedAtJump = false;
        int jumpFirst = MExpression::kEndNone;
        int jumpSecond = MExpression::kEndNone;
        while (true) {
            previousDefined = defined;
            if (!advance()) {
                stuck = true;
                break;
            }
            const double lastValue = value;
            defined = f.valueAt(t, value);
            if (const std::optional<double> pole = f.poleBetween(previous, t)) {
                const MPoint edge = f.edgeTowardPole(previous, lastValue, *pole);
                if (edge != last) {
                    piece->addPoint(drawingPointOf(edge));
                    last = edge;
                    ++pointCount;
                }
                break;
            }
            if (jumpAt(jumpFirst, jumpSecond)) {
                endedAtJump = true;
                break;
            }
            if (!defined)
                break;
            const MPoint here = f.plotted(t, value);
            if (!containsPoint(here)) {
                MPoint crossing;
                if (edgeCrossing(last, here, crossing)) {
                    piece->addPoint(drawingPointOf(crossing));
                    last = crossing;
                    ++pointCount;
                }
                break;
            }
            piece->addPoint(drawingPointOf(here));
            last = here;
            ++pointCount;
            if (!(t <= hi))
                break;
        }

        piece->style() = markStyle(curveColor, kCurveWidth, MElementStyle::DefaultPenStyle);
        piece->applyStyleToAll();
        if (pointCount >= 2) {
            if (noFloor && isNearEdge(start, kArrowEdgeDistance))
                piece->addStartArrow(kArrowScale);
            if (noFloor && isNearEdge(last, kArrowEdgeDistance))
                piece->addEndArrow(kArrowScale);
            piece->dropStraightPoints(kStraightLimitDegrees);
            curve->addElement(std::move(piece));
        } else if (containsPoint(start)) {
            curve->addElement(std::make_unique<MPointElement>(drawingPointOf(start), CString()));
        }
        if (markJumps && endedAtJump)
            markJump(previous, t, jumpFirst, jumpSecond);
        if (t > hi || stuck)
            break;
    }

    if (curve)
        curve->setColorRecursively(curveColor);
    return curve;
}

MShape* MGeometryGraph::addDiscontinuityMarks(const MExpression& expression, int markColor, int functionOfX,
                                              int markHoles, int markVerticalAsymptotes, const MSolveRange* domain,
                                              std::span<const double> poles)
{
    if (!markHoles && !markVerticalAsymptotes)
        return nullptr;
    double c = 0.0;
    double b = 0.0;
    independentRange(functionOfX, domain, c, b);
    const MSolveRange range(c - 1.0, 0, b + 1.0, 0);
    MSolutionSet holes;
    MSolutionSet asymptotes;
    // Without the solver's places the curve's own poles are still marked.
    const bool solved = expression.discontinuities(holes, asymptotes, &range);

    std::unique_ptr<MShape> marks;
    const auto marksShape = [&marks]() {
        if (!marks)
            marks = std::make_unique<MShape>(CString("Discontinuities"));
        return marks.get();
    };
    const auto valuesOf = [c, b](const MSolutionSet& set) {
        std::vector<double> values;
        for (int i = 0; i < set.count(); ++i) {
            MExpression solution;
            double d = 0.0;
            if (set.solutionAt(i, solution) && solution.evaluate(&d) && c <= d && d <= b)
                values.push_back(d);
        }
        return values;
    };

    if (markVerticalAsymptotes) {
        // The solver's places first, then the poles the curve found that it
        // did not give, at their numeric places. A pole at the end of the
        // domain (x = 0 of x^(-1/2)) is left to the solver, which names the
        // asymptotes there as the answers do.
        std::vector<double> lines = solved ? valuesOf(asymptotes) : std::vector<double>();
        const double samePlace = kSameAsymptoteFraction * (b - c);
        const auto solverLines = std::ssize(lines);
        const int variable = expression.variableCount(kSkipE, kSkipPi) == 1 ? expression.soleVariable() : 'x';
        const auto definedAt = [&](double at) {
            double v = 0.0;
            return expression.evaluate(&v, variable, at) && std::isfinite(v);
        };
        for (double pole : poles) {
            const auto near = [&](double d) { return std::abs(d - pole) <= samePlace; };
            if (c <= pole && pole <= b && std::none_of(lines.begin(), lines.begin() + solverLines, near)
                && definedAt(pole - samePlace) && definedAt(pole + samePlace))
                lines.push_back(pole);
        }
        for (double d : lines) {
            MPoint from = functionOfX ? MPoint(d, m_yMin) : MPoint(m_xMin, d);
            MPoint to = functionOfX ? MPoint(d, m_yMax) : MPoint(m_xMax, d);
            auto line = std::make_unique<MLineSegment>(drawingPointOf(from), drawingPointOf(to), CString());
            line->addArrows(kArrowScale, false);
            line->setStyle(markStyle(markColor, kMarkWidth, MElementStyle::DashDash));
            line->applyStyleToAll();
            marksShape()->addElement(std::move(line));
        }
    }
    if (markHoles && solved && holes.kind() == MSolutionSet::FiniteList && holes.count() > 0) {
        // The normal form has the common factors cancelled, and so a value
        // at most holes.
        MExpression simplified(expression);
        simplified.simplify(MExpression::CommandNormalForm);
        const int variable = simplified.variableCount(kSkipE, kSkipPi) == 1 ? simplified.soleVariable() : 'x';
        const auto valueAt = [&](double at, double& v) {
            return simplified.evaluate(&v, variable, at) && std::isfinite(v);
        };
        for (double d : valuesOf(holes)) {
            double v = 0.0;
            MPoint at;
            if (valueAt(d, v)) {
                at = MPoint(d, v);
            } else {
                double left = 0.0;
                double right = 0.0;
                if (!valueAt(d - kHoleNeighbourDistance, left) || !valueAt(d + kHoleNeighbourDistance, right)
                    || std::abs(left - right) > kHoleNeighbourGap)
                    continue;
                at = MPoint(d, (left + right) / 2);
            }
            if (!functionOfX)
                at = MPoint(at.y, at.x);
            if (MShape* circle = addOpenCircle(at, markColor)) {
                std::unique_ptr<MGeometryElement> owned(removeElement(circle));
                marksShape()->takeAllElementsFrom(*circle);
            }
        }
    }
    return marks.release();
}

MLineSegment* MGeometryGraph::horizontalAsymptoteLine(const MExpression& expression, int markColor, int functionOfX)
{
    // What can break nowhere simplifies to no quotient by a polynomial of
    // the variable: it has no horizontal asymptote, and the simplification
    // that would say so is the dearest step of a long polynomial's plot.
    if (!expression.canBreak())
        return nullptr;
    MExpression asymptote;
    double v = 0.0;
    if (expression.horizontalAsymptote(asymptote) != MExpression::AsymptoteFound || !asymptote.evaluate(&v))
        return nullptr;
    const MPoint from = functionOfX ? MPoint(m_xMin, v) : MPoint(v, m_yMin);
    const MPoint to = functionOfX ? MPoint(m_xMax, v) : MPoint(v, m_yMax);
    if (!containsPoint(from) || !containsPoint(to))
        return nullptr;
    auto* line = new MLineSegment(drawingPointOf(from), drawingPointOf(to), CString("Horizontal Asymptote"));
    line->addArrows(kArrowScale, false);
    line->setStyle(markStyle(markColor, kMarkWidth, MElementStyle::DashDash));
    line->applyStyleToAll();
    return line;
}

// --- Points and figures ------------------------------------------------------------------

MPointElement* MGeometryGraph::addPointAt(const MPoint& point)
{
    markHasContent();
    if (!canPlot() || !containsPoint(point))
        return nullptr;
    auto* dot = addElement(new MPointElement(drawingPointOf(point), CString()));
    addToShowing("a point at " + formatGraphPoint(point), true);
    return dot;
}

MPointElement* MGeometryGraph::addPointElement(std::unique_ptr<MPointElement> element)
{
    markHasContent();
    if (!element || !canPlot())
        return nullptr;
    const MPoint at = element->position();
    element->setPosition(drawingPointOf(at));
    MPointElement* added = addElement(std::move(element));
    addToShowing("a point at " + formatGraphPoint(at), true);
    return added;
}

MShape* MGeometryGraph::addOpenCircle(const MPoint& point, int color)
{
    markHasContent();
    if (!canPlot() || !containsPoint(point))
        return nullptr;
    const MPoint at = drawingPointOf(point);
    auto* circle = addElement(new MShape(CString()));
    auto* fill = circle->addElement(new MPointElement(at, CString()));
    fill->setStyle(markStyle(kOpenFillColor, kOpenDotWidth, MElementStyle::DefaultPenStyle));
    auto* ring = circle->addElement(new MSimpleCircle(at, kOpenRingRadius, CString()));
    ring->setStyle(markStyle(color, kOpenRingWidth, MElementStyle::DefaultPenStyle));
    addToShowing("an open circle at " + formatGraphPoint(point), true);
    return circle;
}

MShape* MGeometryGraph::addInGraphUnits(std::unique_ptr<MShape> shape)
{
    markHasContent();
    if (!shape || !canPlot())
        return nullptr;
    elementToDrawingUnits(*shape);
    return addElement(std::move(shape));
}
