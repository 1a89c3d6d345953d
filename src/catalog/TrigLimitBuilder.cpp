/*
 * Builds trigonometric limit questions by drawing a function and a special angle together,
 * substituting the angle, and keeping the pair only if the result suits the requested kind.
 * Whether the simplified value is valid decides between a defined point and an asymptote.
 * makeLimitProblem checks the kind and passes the work on to randomTrigFunctionLimit, which
 * redraws everything in each round.
 */
#include "catalog/TrigLimitBuilder.h"

#include "catalog/CalculusBuilderSupport.h"
#include "catalog/CalculusTerms.h"
#include "catalog/RationalForms.h"
#include "core/RandomHelpers.h"
#include "math/values/MVariablePower.h"

#include <cmath>
#include <optional>

using namespace CalculusBuilderSupport;

namespace {

// Function numbers of MExpression::trigFunction.
constexpr int kLastTrigForm = 5;
// A value this far beyond the limit window stands for one that cannot be
// computed.
constexpr double kUncomputedTrigValue = 10.0;
// With factor 2, csc at pi/6 gives 4 and is redrawn; with factor 1 it gives 2 and stays.
constexpr double kLargestTrigLimit = 3.0;
// Where the sign beside an asymptote is read: b is at most 2, so the
// asymptotes lie pi/2 or more apart and the function is defined here.
constexpr double kAsymptoteSideOffset = 0.1;

MExpression piOverSteps(int steps, int k)
{
    return (MExpression(MTerm(SymbolCodePi, 1, 1)) * integer(k)) / integer(steps);
}

// 0, ±pi/6, ±pi/4, ±pi/3, ±pi/2, ±2pi/3, ±3pi/4, ±5pi/6 or ±pi.
MExpression randomSpecialAngle()
{
    MExpression point = percentChance(50) ? piOverSteps(4, randomIntInRange(0, 4, false))
                                          : piOverSteps(6, randomIntInRange(1, 5, false));
    if (percentChance(50))
        point = integer(-1) * point;
    point.simplify(MExpression::CommandSimplify);
    return point;
}

} // namespace

bool randomTrigFunctionLimit(int kind, const MExpression& variable, MExpression& function, MExpression& limit,
                             MExpression& point, int side)
{
    for (int round = 0; round < kMaxBuilderRedraws; ++round) {
        // The enabled forms are 2 to 5; sin and cos, forms 0 and 1, have no asymptotes.
        const int form = kind == TrigLimitAnyDefined ? randomIntInRange(0, kLastTrigForm, false)
                                                     : randomEnabledOf6(0, 0, 1, 1, 1, 1);
        MExpression at = randomSpecialAngle();
        const int b = randomIntInRange(1, 2, false);
        MExpression a = integer(randomIntInRange(1, 2, false));
        if (percentChance(50)) {
            a = integer(-1) * a;
            a.simplify(MExpression::CommandSimplify);
        }
        MExpression f = a * MExpression::trigFunction(form, integer(b) * variable);

        // Substitution works on a copy, so f keeps its variable for the question.
        MExpression candidate(f);
        candidate.replaceAll(variable, at);
        candidate.setDisplayCodeTree(AngleRadians);
        candidate.simplify(MExpression::CommandSimplify);
        const bool defined = candidate.isValid();

        if (kind != TrigLimitAtAsymptote) {
            if (!defined)
                continue;
            const std::optional<double> value = numericValue(candidate);
            // A missing numeric value counts as 10 and so fails the same test as one that is too
            // large.
            if (std::fabs(value.value_or(kUncomputedTrigValue)) > kLargestTrigLimit)
                continue;
            function = std::move(f);
            point = std::move(at);
            limit = std::move(candidate);
            return true;
        }
        // This kind needs the opposite outcome: a valid value means there is no asymptote at the
        // point.
        if (defined)
            continue;
        if (side == 0) {
            limit = nonexistentLimit();
        } else {
            const std::optional<double> p = numericValue(at);
            f.setDisplayCodeTree(AngleRadians);
            double beside = 0.0;
            // Only the sign of the nearby value matters. For tan x at pi/2 with side 1, the
            // function is read at about 1.67, where it is near -10, so the limit is minus
            // infinity.
            if (!p || !f.evaluateAtValue(*p + (side == 1 ? kAsymptoteSideOffset : -kAsymptoteSideOffset), beside,
                                         variable.soleVariable()))
                continue;
            limit = beside < 0.0 ? -infinityExpression() : infinityExpression();
        }
        function = std::move(f);
        point = std::move(at);
        return true;
    }
    failBuild(function);
    failBuild(point);
    return failBuild(limit);
}

bool makeLimitProblem(int kind, const MExpression& variable, MExpression& function, MExpression& limit,
                      MExpression& point, int side)
{
    // Rejected before any draw, so an unknown kind does not advance the random sequence.
    if (kind < TrigLimitAnyDefined || kind > TrigLimitAtAsymptote) {
        function = MExpression::makeParseError();
        limit = MExpression::makeParseError();
        return false;
    }
    return randomTrigFunctionLimit(kind, variable, function, limit, point, side);
}
