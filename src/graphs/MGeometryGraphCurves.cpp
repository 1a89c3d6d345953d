#include "graphs/MGeometryGraph.h"

#include "graphs/MCurveTracer.h"

#include "core/NumericUtilities.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLineSegment.h"
#include "geometry/MOpenCircleMark.h"
#include "geometry/MPointElement.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MPoint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include <span>

namespace {

constexpr double kArrowScale = 1.0;
constexpr int kMarkWidth = 16;
// A pole this close to one of the solver's asymptotes, as a fraction of the
// window, is that asymptote; so is a hole close to another hole or line.
constexpr double kSameAsymptoteFraction = 1e-6;
// A hole's value read from a form that keeps its factor must agree with the
// limit either side to this fraction of it (at least 1).
constexpr double kHoleValueAgreement = 1e-6;
// How far from a zero of a divisor, as a fraction of the window, the
// values beside it are sought.
constexpr double kValuesBesideReach = 4e-3;
// Beside a zero of high order the values begin past the divisor's least
// size a quotient is taken of (1e-13): at least this large.
constexpr double kHugeBeside = 1e9;

MElementStyle markStyle(int color, int width, int penStyle)
{
    MElementStyle style(color, width, penStyle);
    style.setColor(color, kOpaque);
    return style;
}

// Where a function breaks within [c, b]: the places of its vertical
// asymptotes, and its holes with the values they stand at.
struct Discontinuities
{
    std::vector<double> asymptotes;
    std::vector<MPoint> holes;
};

// The solver's places first, then the poles and holes the curve found that
// the solver did not give, at their numeric places (an end of the domain,
// such as x = 1 of tan(asin x), among them). Each hole is circled once, at
// its limit. Holes are placed only when asked.
Discontinuities placeDiscontinuities(const MExpression& expression, double c, double b,
                                     const MExpression::NumericBreaks& breaks, bool placeHoles)
{
    const MSolveRange range(c - 1.0, 0, b + 1.0, 0);
    MSolutionSet holeSet;
    MSolutionSet asymptoteSet;
    // Without the solver's places the curve's own poles are still marked.
    const bool solved = expression.discontinuities(holeSet, asymptoteSet, &range);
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
    Discontinuities places;
    if (solved)
        places.asymptotes = valuesOf(asymptoteSet);
    if (placeHoles && solved && holeSet.kind() == MSolutionSet::FiniteList && holeSet.count() > 0) {
        // The normal form has the common factors cancelled, and so a value
        // at most holes; where it has none, it still tends to one there.
        MExpression simplified(expression);
        simplified.simplify(MExpression::CommandNormalForm);
        const int variable = simplified.variableCount(kSkipE, kSkipPi) == 1 ? simplified.soleVariable() : 'x';
        const auto valueAt = [&](double at, double& v) {
            return simplified.evaluate(&v, variable, at) && std::isfinite(v);
        };
        for (double d : valuesOf(holeSet)) {
            // Where the normal form kept the factor (decimal coefficients
            // are not cancelled), its value at the hole is a quotient of
            // two roundings: the limit from either side holds.
            double v = 0.0;
            double limit = 0.0;
            const bool valued = valueAt(d, v);
            if (simplified.twoSidedLimit(d, variable, limit)) {
                if (!valued || std::abs(v - limit) > kHoleValueAgreement * std::max(1.0, std::abs(limit)))
                    v = limit;
            } else if (!valued || !expression.hasLimitAt(d, limit)) {
                // No value there, or sides that do not meet: the zero of
                // (x^2 - 12)/abs(x^2 - 12) is a step, which the curve marks.
                continue;
            }
            places.holes.emplace_back(d, v);
        }
    }

    // The solver takes a zero of a denominator that it cannot cancel for an
    // asymptote: written with decimals, (x^2 - 2.25)/(x - 1.5) keeps its
    // factor. Where the function tends to one value from both sides of such
    // a zero, the zero is a hole, circled at that value.
    const double samePlace = kSameAsymptoteFraction * (b - c);
    const auto nearOneOf = [samePlace](std::span<const double> places, double d) {
        return std::any_of(places.begin(), places.end(), [&](double p) { return std::abs(p - d) <= samePlace; });
    };
    const auto holeNear = [samePlace](std::span<const MPoint> holes, double d) -> const MPoint* {
        const auto hole =
            std::find_if(holes.begin(), holes.end(), [&](const MPoint& h) { return std::abs(h.x - d) <= samePlace; });
        return hole == holes.end() ? nullptr : &*hole;
    };
    const std::span<const MPoint> numericHoles(breaks.holes);
    // A zero of a denominator where the function has no values on either
    // side (sqrt(x^2 - 94) + 1/(x - 3.5) at 3.5) is no asymptote of its
    // graph: nothing runs along the line. Beside a zero of high order the
    // divisor stays nearer 0 than a quotient is taken of for a while
    // (x^5 below 1e-13 within 0.0025 of 0): the values are sought farther
    // out, doubling the distance, and must be huge there, as where such a
    // divisor first lets a quotient be taken; a pole of sin beside where a
    // root's values begin (x/sin(x) + sqrt(x^2 - 4382.44) at 21π) keeps no
    // line.
    const int variable = expression.variableCount(kSkipE, kSkipPi) == 1 ? expression.soleVariable() : 'x';
    const MExpression::PointEvaluator evaluator(expression, variable);
    const auto valuesBeside = [&](double d) {
        double v = 0.0;
        for (double reach = samePlace; reach <= kValuesBesideReach * (b - c); reach *= 2) {
            if (std::ranges::any_of(std::array{d - reach, d + reach}, [&](double at) {
                    return evaluator.extendedValue(at, v) && std::isfinite(v)
                        && (reach == samePlace || std::abs(v) >= kHugeBeside);
                }))
                return true;
        }
        return false;
    };
    std::erase_if(places.asymptotes, [&](double d) {
        if (!valuesBeside(d))
            return true;
        if (nearOneOf(breaks.poles, d))
            return false;
        double limit = 0.0;
        if (const MPoint* hole = holeNear(numericHoles, d))
            limit = hole->y;
        else if (!expression.hasLimitAt(d, limit)) {
            // Each side of a step settles on a value of its own: the
            // solver's zero of abs(x - a)/(x - a) is no asymptote, and the
            // curve marks its ends.
            double left = 0.0;
            double right = 0.0;
            return expression.settlesBeside(d, left, right);
        }
        if (placeHoles && !holeNear(places.holes, d))
            places.holes.emplace_back(d, limit);
        return true;
    });
    // A double zero of a divisor may come back as two roots a rounding
    // apart: one line stands there.
    std::sort(places.asymptotes.begin(), places.asymptotes.end());
    places.asymptotes.erase(std::unique(places.asymptotes.begin(), places.asymptotes.end(),
                                        [samePlace](double a, double b) { return b - a <= samePlace; }),
                            places.asymptotes.end());
    // The scan's poles a rounding apart are one line too: the expanded
    // cube x^3 - 2.7x^2 + 2.43x - 0.729 changes sign several times within
    // a millionth of 0.9, where its roundings outweigh it.
    for (double pole : breaks.poles) {
        if (c <= pole && pole <= b && !nearOneOf(places.asymptotes, pole))
            places.asymptotes.push_back(pole);
    }
    // The holes the solver did not give: a zero of a divisor it could not
    // write, such as those of an expanded cubic with decimal coefficients.
    if (placeHoles) {
        for (const MPoint& hole : numericHoles) {
            if (c <= hole.x && hole.x <= b && !holeNear(places.holes, hole.x)
                && !nearOneOf(places.asymptotes, hole.x))
                places.holes.push_back(hole);
        }
    }
    return places;
}

} // namespace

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
    MExpression::NumericBreaks breaks;
    MShape* curve = buildCurve(copy, curveColor, functionOfX, minStep, domain, markHoles, markColor, breaks);
    if (curve)
        insertElementAt(n, curve);
    if (MShape* marks =
            addDiscontinuityMarks(copy, markColor, functionOfX, markHoles, markVerticalAsymptotes, domain, breaks))
        addElement(marks);
    if (markHorizontalAsymptote) {
        if (MLineSegment* line = horizontalAsymptoteLine(copy, markColor, functionOfX))
            addElement(line);
    }

    return curve;
}

MShape* MGeometryGraph::buildCurve(MExpression expression, int curveColor, int functionOfX, double minStep,
                                   const MSolveRange* domain, int markJumps, int markColor,
                                   MExpression::NumericBreaks& breaks)
{
    breaks = {};
    expression.tidy();
    const int variableCount = expression.variableCount(kSkipE, kSkipPi);
    if (variableCount > 1)
        return nullptr;
    const int variable = variableCount == 1 ? expression.soleVariable() : 'x';
    if (variable == 0)
        return nullptr;
    double lo = 0.0;
    double hi = 0.0;
    independentRange(functionOfX, domain, lo, hi);
    const double length = functionOfX ? m_plotWidth : m_plotHeight;
    if (!(lo < hi) || !(length > 0.0) || !std::isfinite(length))
        return nullptr;

    MCurveTracer tracer(*this, expression, variable, functionOfX != 0, lo, hi, minStep);
    std::unique_ptr<MShape> curve = tracer.trace({curveColor, markColor}, markJumps != 0);
    breaks = tracer.breaks();
    return curve.release();
}

MShape* MGeometryGraph::addDiscontinuityMarks(const MExpression& expression, int markColor, int functionOfX,
                                              int markHoles, int markVerticalAsymptotes, const MSolveRange* domain,
                                              const MExpression::NumericBreaks& breaks)
{
    if (!markHoles && !markVerticalAsymptotes)
        return nullptr;
    double c = 0.0;
    double b = 0.0;
    independentRange(functionOfX, domain, c, b);
    const Discontinuities places = placeDiscontinuities(expression, c, b, breaks, markHoles != 0);

    std::unique_ptr<MShape> marks;
    const auto marksShape = [&marks]() {
        if (!marks)
            marks = std::make_unique<MShape>(CString("Discontinuities"));
        return marks.get();
    };
    if (markVerticalAsymptotes) {
        for (double d : places.asymptotes) {
            MPoint from = functionOfX ? MPoint(d, m_yMin) : MPoint(m_xMin, d);
            MPoint to = functionOfX ? MPoint(d, m_yMax) : MPoint(m_xMax, d);
            auto line = std::make_unique<MLineSegment>(drawingPointOf(from), drawingPointOf(to), CString());
            line->addArrows(kArrowScale, false);
            line->setStyle(markStyle(markColor, kMarkWidth, MElementStyle::DashDash));
            line->applyStyleToAll();
            marksShape()->addElement(std::move(line));
        }
    }
    if (markHoles) {
        for (MPoint at : places.holes) {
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
    MShape* circle = addElement(MOpenCircleMark::make(drawingPointOf(point), color));
    addToShowing(openCirclePhrase(point), true);
    return circle;
}

void MGeometryGraph::removeOpenCircle(const MOpenCircleMark& mark)
{
    const MPoint centre = mark.centre();
    mark.deleteFrom(*this);
    // Two commands may leave a circle at one point: the phrase names the
    // point while any circle stands there.
    const std::vector<MOpenCircleMark> left = MOpenCircleMark::findIn(*this);
    if (std::none_of(left.begin(), left.end(), [&](const MOpenCircleMark& other) { return other.standsAt(centre); })) {
        MPoint at = centre;
        removeFromShowing(openCirclePhrase(toGraphPoint(at)));
    }
}

CString MGeometryGraph::openCirclePhrase(const MPoint& graphPoint)
{
    return "an open circle at " + formatGraphPoint(graphPoint);
}

MShape* MGeometryGraph::addInGraphUnits(std::unique_ptr<MShape> shape)
{
    markHasContent();
    if (!shape || !canPlot())
        return nullptr;
    elementToDrawingUnits(*shape);
    return addElement(std::move(shape));
}
