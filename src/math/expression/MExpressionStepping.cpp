#include "math/expression/MExpressionStepping.h"

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"
#include "math/values/MVariableList.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

// How a piece of the function breaks, from the mildest on: each class
// admits what the ones before it do.
enum class Breaking {
    Nowhere,   // defined and analytic everywhere (a polynomial, sin(x^2), 2^x)
    AtPoints,  // analytic but at isolated poles and holes (tan x, 1/(x - 1))
    Logarithm, // one logarithm of such a piece, scaled or shifted
    MayStep,   // anything else
};

// A piece judged, and whether it holds the variable (e and π are none).
struct Judged
{
    Breaking breaking = Breaking::Nowhere;
    bool varies = false;
};

constexpr Judged kMayStep{Breaking::MayStep, true};

// A constant with a finite value other than 0.
bool isNonzeroConstant(const MExpression& node, const Judged& judged, double& value)
{
    return !judged.varies && node.evaluate(&value) && std::isfinite(value) && value != 0.0;
}

Judged judge(const MExpression& node);

Breaking sumBreaking(std::span<const Judged> summands)
{
    // A logarithm's pole, where its values end, stays a pole beside a
    // finite summand or one running off to infinity faster; two
    // logarithms could cancel theirs (ln(x) - ln(2x) ends at 0 at -ln 2).
    Breaking worst = Breaking::Nowhere;
    int logarithms = 0;
    for (const Judged& j : summands) {
        logarithms += j.breaking == Breaking::Logarithm;
        worst = std::max(worst, j.breaking);
    }
    return logarithms > 1 ? Breaking::MayStep : worst;
}

Breaking productBreaking(std::span<const Judged> factors)
{
    // A factor that tends to 0 where a logarithm's values end makes that
    // end finite ((x - 1) ln(x - 1)): a logarithm is only scaled.
    Breaking worst = Breaking::Nowhere;
    int varying = 0;
    for (const Judged& j : factors) {
        varying += j.varies;
        worst = std::max(worst, j.breaking);
    }
    return worst == Breaking::Logarithm && varying > 1 ? Breaking::MayStep : worst;
}

Breaking quotientBreaking(const MExpression& node, std::span<const Judged> parts)
{
    if (parts.size() != 2)
        return Breaking::MayStep;
    double divisor = 0.0;
    if (isNonzeroConstant(*node.child(1), parts[1], divisor))
        return parts[0].breaking;
    // A quotient of analytic pieces has a pole or a hole at each zero of
    // its divisor, never a step (abs(x)/x is no such quotient).
    if (std::max(parts[0].breaking, parts[1].breaking) > Breaking::AtPoints)
        return Breaking::MayStep;
    return Breaking::AtPoints;
}

Breaking powerBreaking(const MExpression& node, std::span<const Judged> parts)
{
    if (parts.size() != 2)
        return Breaking::MayStep;
    const Judged& base = parts[0];
    const Judged& exponent = parts[1];
    int whole = 0;
    if (!exponent.varies && node.child(1)->toInt(whole)) {
        if (whole >= 1 || base.breaking == Breaking::MayStep)
            return base.breaking;
        // 1/ln(x) tends to 0 where the logarithm's values end.
        return base.breaking == Breaking::Logarithm ? Breaking::MayStep : Breaking::AtPoints;
    }
    // b^u for a positive constant b is as smooth as u; e^(1/x) is not.
    double b = 0.0;
    if (isNonzeroConstant(*node.child(0), base, b) && b > 0.0 && exponent.breaking == Breaking::Nowhere)
        return Breaking::Nowhere;
    return Breaking::MayStep;
}

Judged judge(const MExpression& node)
{
    const int kind = node.kind();
    if (kind == ExpressionTerm) {
        if (node.term().variables().variableCount(kSkipE, kSkipPi) == 0)
            return {};
        return {hasNegativeLetterPower(node) ? Breaking::AtPoints : Breaking::Nowhere, true};
    }
    if (MExpression::isPayloadKind(kind))
        return kMayStep;
    std::vector<Judged> parts;
    parts.reserve(size_t(node.childCount()));
    bool varies = false;
    for (int i = 0; i < node.childCount(); ++i) {
        const Judged part = judge(*node.child(i));
        // A piece that may step holds the variable, and so does the whole.
        if (part.breaking == Breaking::MayStep)
            return kMayStep;
        parts.push_back(part);
        varies = varies || part.varies;
    }
    // A constant, whatever its form.
    if (!varies)
        return {};
    const auto ofSmoothArgument = [&](Breaking result) {
        return parts.size() == 1 && parts[0].breaking == Breaking::Nowhere ? result : Breaking::MayStep;
    };
    Breaking breaking = Breaking::MayStep;
    switch (kind) {
    case ExpressionSum:
        breaking = sumBreaking(parts);
        break;
    case ExpressionProduct:
        breaking = productBreaking(parts);
        break;
    case ExpressionQuotient:
        breaking = quotientBreaking(node, parts);
        break;
    case ExpressionPower:
        breaking = powerBreaking(node, parts);
        break;
    case ExpressionSin:
    case ExpressionCos:
    case ExpressionArcTan:
        breaking = ofSmoothArgument(Breaking::Nowhere);
        break;
    case ExpressionTan:
    case ExpressionSec:
    case ExpressionCsc:
    case ExpressionCot:
        breaking = ofSmoothArgument(Breaking::AtPoints);
        break;
    case ExpressionLog:
        // The argument's zeros and its poles bound the stretches without
        // values, and the logarithm runs off to infinity at each.
        if (parts.size() == 2 && !parts[0].varies && parts[1].breaking <= Breaking::AtPoints)
            breaking = Breaking::Logarithm;
        break;
    default:
        break;
    }
    return {breaking, true};
}

} // namespace

bool mayStepFinitely(const MExpression& function)
{
    return judge(function).breaking == Breaking::MayStep;
}
