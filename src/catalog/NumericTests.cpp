/*
 * Decides whether expressions suit a question by turning them into doubles. The comparisons order
 * two values, the sample tests check that a point and the function's value there fit a window, and
 * the degree tests compare ordering keys. Critical points are judged one by one with the same
 * sample test.
 */
#include "catalog/NumericTests.h"

#include "catalog/CalculusBuilderSupport.h"
#include "catalog/CriticalPoints.h"
#include "core/NumericUtilities.h"
#include "math/display/MSolutionSet.h"

#include <cmath>
#include <optional>

using namespace CalculusBuilderSupport;

namespace {

// Both values, when both expressions evaluate; nullopt otherwise.
std::optional<std::pair<double, double>> comparedValues(const MExpression& a, const MExpression& b)
{
    const std::optional<double> u = numericValue(a);
    const std::optional<double> v = numericValue(b);
    // A value that is missing, infinite or not a number makes the callers' comparison fail, so a
    // false answer doesn't prove the opposite order.
    if (!u || !v || !std::isfinite(*u) || !std::isfinite(*v))
        return std::nullopt;
    return std::make_pair(*u, *v);
}

struct SampleBounds
{
    double lowestValue; // exclusive; -bound for a symmetric window
    double valueBound;  // |f(x)| (or f(x) when lowestValue is 0) below this
    double pointBound;  // |x| below this
};

// The kind picks the window, and an unlisted kind gets the widest range of x. For
// SampleWindowHeights the point x = -7 with height 13 fits, while height 0 does not, because the
// lower bound is exclusive.
SampleBounds sampleBoundsOf(int kind)
{
    switch (kind) {
    case SampleWindowGraph:
        return {-7.1, 7.1, 7.1};
    case SampleWindowSteep:
        return {-100.0, 100.0, 3.0};
    case SampleWindowHeights:
        return {0.0, 13.1, 7.1};
    case SampleWindowNarrow:
        return {-5.1, 5.1, 7.1};
    default:
        return {-14.1, 14.1, 14.1};
    }
}

// Mode 0 of the ordering key, with every variable counted together.
constexpr int kPlainDegreeMode = 0;
constexpr char kAllVariablesTogether = '0';
constexpr double kOrderingDegreeTolerance = 4.0;

// Falls back to 0 when no finite key is available, so such an expression compares like one of
// degree 0.
double plainOrderingDegree(const MExpression& e)
{
    double degree = 0.0;
    if (!e.orderKey(degree, kPlainDegreeMode, kAllVariablesTogether) || !std::isfinite(degree))
        return 0.0;
    return degree;
}

} // namespace

bool numericGreater(const MExpression& a, const MExpression& b)
{
    // Equal expressions are settled here without being evaluated.
    if (a == b)
        return false;
    const auto values = comparedValues(a, b);
    return values && values->first > values->second;
}

bool numericGreaterOrEqual(const MExpression& a, const MExpression& b)
{
    if (a == b)
        return true;
    const auto values = comparedValues(a, b);
    return values && values->first > values->second;
}

bool numericLess(const MExpression& a, const MExpression& b)
{
    if (a == b)
        return false;
    const auto values = comparedValues(a, b);
    return values && values->first < values->second;
}

bool numericLessOrEqual(const MExpression& a, const MExpression& b)
{
    if (a == b)
        return true;
    const auto values = comparedValues(a, b);
    return values && values->first < values->second;
}

// Substitutes x for the function's only variable, simplifies, then tests the height and the point
// together.
bool acceptableSample(const MExpression& function, const MExpression& x, int kind)
{
    MExpression y;
    function.substituteSoleVariable(y, x);
    // Samples are points of a graph, whose axis is in radians.
    if (y.containsTrig())
        y.setDisplayCodeTree(AngleRadians);
    // Simplified before the checks, so validity and imaginary parts are judged on the reduced
    // form.
    y.simplify(MExpression::CommandSimplify);
    if (!y.isValid() || y.hasImaginary())
        return false;
    // Used here only to evaluate both: first is the height f(x), second the point x, and a failure
    // of either rejects the sample.
    const auto values = comparedValues(y, x);
    if (!values)
        return false;
    const auto [value, point] = *values;
    const SampleBounds window = sampleBoundsOf(kind);
    return value > window.lowestValue && value < window.valueBound && std::fabs(point) < window.pointBound;
}

// One unsuitable point rejects the whole function. If collecting succeeds but finds no points, the
// loop is skipped and the function is accepted.
bool criticalPointsAcceptable(const MExpression& function, int kind, bool noRadicals)
{
    MExpression derivative(function);
    // Works on a copy, since differentiating changes the expression in place and the function is
    // still needed for the heights.
    derivative.differentiate(function.soleVariable(), 0);
    MSolutionSet points;
    if (!collectDefinedCriticalPoints(function, derivative, points))
        return false;
    MExpression point;
    for (int i = 0; i < points.count(); ++i) {
        points.solutionAt(i, point);
        // Looks at the x value only; a root in the height f(x) is not tested here.
        if (noRadicals && point.containsRoot())
            return false;
        if (!acceptableSample(function, point, kind))
            return false;
    }
    return true;
}

bool sameOrderingDegree(const MExpression& a, const MExpression& b)
{
    return nearlyEqual(plainOrderingDegree(a), plainOrderingDegree(b), kOrderingDegreeTolerance);
}

bool anyTwoSameOrderingDegree(const MExpression& a, const MExpression& b, const MExpression& c)
{
    const double da = plainOrderingDegree(a);
    const double db = plainOrderingDegree(b);
    const double dc = plainOrderingDegree(c);
    // All three pairs are needed: a differing from both b and c says nothing about b against c.
    return nearlyEqual(da, db, kOrderingDegreeTolerance) || nearlyEqual(da, dc, kOrderingDegreeTolerance)
           || nearlyEqual(db, dc, kOrderingDegreeTolerance);
}
