// Real zeros of a one-variable expression by a scan and Newton's method.

#include "math/expression/MExpression.h"

#include "core/NumericUtilities.h"
#include "math/display/MSolutionSet.h"

#include <cmath>

namespace {

// nearlyEqual's factor for a vanishing derivative.
constexpr double kFlatSlopeFactor = 4.0;

// The variable to evaluate at: the only one, 0 for none; false for two or
// more (e and pi are constants).
bool evaluationVariable(const MExpression& expression, char& variable)
{
    const int count = expression.variableCount(1, 1);
    if (count > 1)
        return false;
    variable = count == 1 ? expression.soleVariable() : 0;
    return true;
}

bool sampleValue(const MExpression& expression, double x, double& value)
{
    char variable = 0;
    return evaluationVariable(expression, variable) && expression.evaluate(&value, variable, x)
        && std::isfinite(value);
}

} // namespace

int MExpression::findZerosNumerically(MSolutionSet& set, double start, double end, double roundingStep,
                                      double scanStep, double bound) const
{
    MExpression derivative(*this);
    if (derivative.differentiate(0, DerivativeCorrect) == 0)
        return 0;
    // The derivative evaluates in the function's angle unit.
    derivative.setDisplayCode(m_angleUnit);
    set.clear();

    // A step that does not advance the scan gives no samples.
    if (!(scanStep > 0.0))
        return 1;
    double x = start;
    for (int sample = 0; x <= end && sample < kZeroScanMaxSamples; ++sample, x += scanStep) {
        double value = 0.0;
        if (!sampleValue(*this, x, value) || value < -bound || value > bound)
            continue;
        double zero = x;
        if (!newtonRefine(derivative, &zero, kNewtonTolerance, 0))
            continue;
        if (roundingStep > 0.0)
            zero = roundToMultiple(zero, roundingStep);
        set.addSolution(MExpression(MNumber(zero)));
    }
    return 1;
}

int MExpression::newtonRefine(const MExpression& derivative, double* value, double tolerance, int stepCount) const
{
    if (!value)
        return 0;
    for (int step = 1; step <= kNewtonMaxIterations; ++step) {
        const double x0 = *value;
        double f = 0.0;
        double slope = 0.0;
        if (!sampleValue(*this, x0, f) || !sampleValue(derivative, x0, slope))
            return 0;
        if (nearlyEqual(slope, 0.0, kFlatSlopeFactor))
            return 0;
        // x1 = x0 - f(x0)/f'(x0)
        const double x1 = x0 - f / slope;
        if (!std::isfinite(x1))
            return 0;
        *value = x1;
        const double distance = std::fabs(x1 - x0);
        if (stepCount > 0 ? step >= stepCount : distance <= tolerance)
            return 1;
        if (distance >= kNewtonMaxStep)
            return 0;
    }
    return 0;
}
