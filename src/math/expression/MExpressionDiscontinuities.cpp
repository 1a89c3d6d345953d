// Analyses of a function of one variable: where it breaks (holes and
// vertical asymptotes), where it levels off (the horizontal asymptote), and
// a fingerprint of its values by which question builders recognise the same
// function written differently.

#include "math/expression/MExpression.h"

#include "core/NumericUtilities.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MIntPolynomial.h"

#include <array>

namespace {

// Spread over both signs and never 0, so 1/x has a value at every point
// while roots and logarithms of the variable are undefined at the negative
// ones. Stored fingerprints depend on them: they never change.
constexpr std::array<double, 8> kSamplePoints = {-75.98, 20.93, -28.51, 36.14, 3.0, -8.0, -6.0, 9.0};
// Samples keep three decimal places.
constexpr double kSampleScale = 1000.0;
// The sample of a point where the function has no value.
constexpr int kUndefinedSample = -100;

} // namespace

// --- Horizontal asymptote ----------------------------------------------------------------------

int MExpression::horizontalAsymptote(MExpression& out) const
{
    MExpression simplified(*this);
    simplified.applyCommand(CommandSimplify);

    const bool isQuotient = simplified.kind() == ExpressionQuotient;
    const MExpression numeratorPart = isQuotient ? simplified.childCopy(0) : simplified;
    const MExpression denominatorPart =
        isQuotient && simplified.childCount() == 2 ? simplified.childCopy(1) : MExpression(1);
    if (!numeratorPart.isPolynomial() || !denominatorPart.isPolynomial())
        return AsymptoteNotRational;

    // pi and e are numbers: (pi x + 1)/(x + 1) levels off at y = pi.
    constexpr bool piConstant = true;
    constexpr bool eConstant = true;
    const int n = numeratorPart.degree(piConstant, eConstant);
    const int m = denominatorPart.degree(piConstant, eConstant);
    if (n < 0 || m < 0)
        return AsymptoteNotRational;
    if ((n == 0 && m == 0) || m < n)
        return AsymptoteNone;
    if (n < m) {
        out = MExpression(0);
        return AsymptoteFound;
    }
    MExpression leadingNumerator;
    MExpression leadingDenominator;
    numeratorPart.coefficientOf(leadingNumerator, n, piConstant, eConstant);
    denominatorPart.coefficientOf(leadingDenominator, m, piConstant, eConstant);
    out = leadingNumerator / leadingDenominator;
    out.applyCommand(CommandSimplify);
    return AsymptoteFound;
}

// --- Sample hash -------------------------------------------------------------------------------

int MExpression::sampleHash() const
{
    if (variableCount(1, 1) > 1)
        return 0;
    // 0 when there is no variable: the expression is evaluated as it stands.
    const int variable = soleVariable();

    uint32_t hash = 0;
    for (const double point : kSamplePoints) {
        double value = 0.0;
        const int sample = evaluate(&value, variable, point) ? roundToInt(value * kSampleScale) : kUndefinedSample;
        // Unsigned, so the shifts wrap instead of overflowing.
        const uint32_t shifted = sample >= 0 ? 2u * hash : 4u * hash;
        hash = uint32_t(sample) ^ shifted;
    }
    return int(hash);
}

// --- Discontinuities ---------------------------------------------------------------------------

bool MExpression::discontinuities(MSolutionSet& holes, MSolutionSet& asymptotes, const MSolveRange* range) const
{
    double constantValue = 0.0;
    if (evaluate(&constantValue))
        return true;

    // The normal form cancels common factors, so what is left of the
    // denominator vanishes only at the asymptotes (and at holes it could
    // not cancel, which the numerator's zeros tell apart below).
    MExpression normalForm(*this);
    normalForm.applyCommand(CommandNormalForm);
    MExpression numeratorPart = normalForm;
    MExpression denominatorPart(1);
    if (normalForm.kind() == ExpressionQuotient) {
        normalForm.numerator(numeratorPart);
        normalForm.denominator(denominatorPart);
    }

    MSolutionSet denominatorZeros;
    // A denominator whose zeros cannot be found has not been analysed: that
    // is a failure, not a function without asymptotes.
    if (denominatorPart.variableCount(1, 1) == 1 && !denominatorPart.solveForZero(denominatorZeros, range))
        return false;
    if (denominatorZeros.kind() != MSolutionSet::FiniteList)
        return false;

    // Undefined points of the expression as written: the holes the normal
    // form cancelled are among them.
    MSolutionSet undefined;
    undefinedPoints(undefined, range);
    if (undefined.kind() != MSolutionSet::FiniteList)
        return false;
    if (denominatorZeros.count() == 0 && undefined.count() == 0)
        return true;

    MSolutionSet numeratorZeros;
    double numeratorValue = 0.0;
    if (!numeratorPart.evaluate(&numeratorValue)) {
        if (!numeratorPart.solveForZero(numeratorZeros, range)) {
            // No exact zeros: try the numerator at the points that matter.
            const MSolutionSet candidates = denominatorZeros.unionWith(undefined);
            MExpression candidate;
            for (int i = 0; candidates.solutionAt(i, candidate); ++i) {
                MExpression valueThere;
                numeratorPart.substituteSoleVariable(valueThere, candidate);
                if (valueThere == expressionZero)
                    numeratorZeros.addSolution(candidate, 1);
            }
        }
        if (numeratorZeros.kind() != MSolutionSet::FiniteList)
            return false;
    }

    numeratorZeros.removeNonReal();
    denominatorZeros.removeNonReal();
    undefined.removeNonReal();

    const MSolutionSet breaks = MSolutionSet::intersection(denominatorZeros, undefined);
    asymptotes = breaks.difference(numeratorZeros);
    holes = undefined.difference(asymptotes);

    const CString noneMessage("None");
    holes.setMessage(noneMessage);
    asymptotes.setMessage(noneMessage);
    return true;
}
