// Power-sum forms of a Riemann-sum summand: the worked answer of an area by
// a limit of sums shows the summand split into sums of powers of k, then
// each sum replaced by its closed form in n.

#include "math/expression/MExpression.h"

#include "math/display/MEquation.h"
#include "math/display/MSummation.h"
#include "math/values/MVariablePower.h"

#include <optional>

namespace {

constexpr char kIndexSymbol = 'k';
constexpr char kCountSymbol = 'n';
constexpr int kHighestPower = 3;

// The integer coefficient of a term node; none for any other node or a
// coefficient that is no integer.
std::optional<int> integerCoefficient(const MExpression& node)
{
    if (node.kind() != ExpressionTerm)
        return std::nullopt;
    MNumber coefficient = node.term().coefficient();
    int value = 0;
    if (!coefficient.toInteger(value))
        return std::nullopt;
    return value;
}

// Σ (k = 1 to n) k^p as a summation node.
MExpression powerSum(int power)
{
    const MExpression k(MTerm(MNumber(1), MVariablePower(kIndexSymbol, 1)));
    const MExpression n(MTerm(MNumber(1), MVariablePower(kCountSymbol, 1)));
    const MExpression summand
        = power == 0 ? MExpression(1) : MExpression(MTerm(MNumber(1), MVariablePower(kIndexSymbol, power)));
    return MExpression(MSummation(MEquation(k, MExpression(1)), n, summand));
}

// The closed form of Σ (k = 1 to n) k^p, in the groupings the worked answer
// shows.
MExpression closedPowerSum(int power)
{
    const MExpression n(MTerm(MNumber(1), MVariablePower(kCountSymbol, 1)));
    const MExpression one(1);
    const MExpression two(2);
    switch (power) {
    case 0:
        return n; // n
    case 1:
        return (n * (n + one)) / two; // n(n + 1)/2
    case 2:
        return ((n * (n + one)) * (two * n + one)) / MExpression(6); // n(n + 1)(2n + 1)/6
    default:
        return ((n ^ two) * ((n + one) ^ two)) / MExpression(4); // n²(n + 1)²/4
    }
}

} // namespace

bool MExpression::powerSumForms(const MExpression& summand, MExpression& sigmaForm, MExpression& closedForm)
{
    QList<const MExpression*> parts;
    if (summand.kind() == ExpressionSum) {
        for (const MExpression* child : summand.childArray())
            parts.append(child);
    } else {
        parts.append(&summand);
    }

    const MExpression n(MTerm(MNumber(1), MVariablePower(kCountSymbol, 1)));
    bool first = true;
    for (const MExpression* part : parts) {
        int power = 0;
        std::optional<int> coefficient;
        MExpression sigmaScale;
        MExpression closedScale;
        if (part->kind() == ExpressionQuotient && part->childCount() >= 2) {
            // c·k^p / (d·n^q): the whole denominator goes into the scale, its
            // number as much as its power of n (3k/(2n^2) is 3/(2n^2)·Σk).
            const MExpression& numerator = *part->child(0);
            const MExpression& denominator = *part->child(1);
            power = numerator.degree();
            coefficient = integerCoefficient(numerator);
            if (!coefficient || denominator.containsVariable(kIndexSymbol))
                return false;
            sigmaScale = MExpression(*coefficient) / denominator;
            sigmaScale.simplify(CommandSimplify);
            closedScale = sigmaScale;
        } else {
            power = part->degree();
            coefficient = integerCoefficient(*part);
            // A part without an integer coefficient of its own has no scale.
            if (!coefficient)
                return false;
            sigmaScale = MExpression(*coefficient);
            closedScale = sigmaScale;
        }
        if (power < 0 || power > kHighestPower)
            return false;

        const MExpression sigma = sigmaScale * powerSum(power);
        const MExpression closed = closedScale * closedPowerSum(power);
        if (first) {
            sigmaForm = sigma;
            closedForm = closed;
            first = false;
        } else {
            sigmaForm = sigmaForm + sigma;
            closedForm = closedForm + closed;
        }
    }
    return true;
}
