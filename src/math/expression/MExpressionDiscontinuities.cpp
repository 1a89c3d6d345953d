// Analyses of a function of one variable: where it breaks (holes and
// vertical asymptotes), where it levels off (the horizontal asymptote), and
// a fingerprint of its values by which question builders recognise the same
// function written differently.

#include "math/expression/MExpression.h"

#include "core/NumericUtilities.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MIntPolynomial.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

// Spread over both signs and never 0, so 1/x has a value at every point
// while roots and logarithms of the variable are undefined at the negative
// ones. Stored fingerprints depend on them: they never change.
constexpr std::array<double, 8> kSamplePoints = {-75.98, 20.93, -28.51, 36.14, 3.0, -8.0, -6.0, 9.0};
// Samples keep three decimal places.
constexpr double kSampleScale = 1000.0;
// The sample of a point where the function has no value.
constexpr int kUndefinedSample = -100;

// A break the algebra leaves open is probed from each side at these
// distances. A branch running off to infinity grows at least this much
// from one probe to the next nearer one (|x|^-p grows 100^p per step, 3.16
// for p = 1/4), where a hole's values settle and even a logarithm's grow
// by less than 2.
constexpr double kPoleProbeOffsets[] = {1e-2, 1e-4, 1e-6};
constexpr double kPoleProbeGrowth = 3.0;

int discontinuityVariable(char code)
{
    return uint8_t(code);
}

// The points where a tan, sec, csc or cot node of the variable has no
// value: the zeros of the cosine or the sine of its argument, in the node's
// angle unit. The solver lists them only within a range (without one they
// are a family, left out), and an argument it cannot solve leaves them out.
void collectTrigPoles(const MExpression& node, const MSolveRange* range, MSolutionSet& poles)
{
    for (const MExpression* child : node.childArray())
        collectTrigPoles(*child, range, poles);
    const int kind = node.kind();
    if (kind < ExpressionTan || kind > ExpressionCot || node.childCount() != 1
        || node.child(0)->variableCount(1, 1) == 0)
        return;
    constexpr int kSine = 0;
    constexpr int kCosine = 1;
    const bool cosineBased = kind == ExpressionTan || kind == ExpressionSec;
    MExpression vanishing = MExpression::trigFunction(cosineBased ? kCosine : kSine, *node.child(0));
    vanishing.setDisplayCode(node.angleUnit(), true);
    MSolutionSet zeros;
    if (!vanishing.solveForZero(zeros, range) || zeros.kind() != MSolutionSet::FiniteList)
        return;
    MExpression zero;
    for (int i = 0; zeros.solutionAt(i, zero); ++i) {
        double value = 0.0;
        if (zero.evaluate(&value))
            poles.addSolution(zero, 1);
    }
}

// Whether the function runs off to infinity beside the point from at least
// one side: it has a value at every probe of that side, and each is larger
// in size than the one before by kPoleProbeGrowth.
bool runsOffToInfinity(const MExpression& function, int variable, double at)
{
    for (const double side : {-1.0, 1.0}) {
        bool growing = true;
        double previous = 0.0;
        for (size_t i = 0; i < std::size(kPoleProbeOffsets) && growing; ++i) {
            double value = 0.0;
            growing = function.evaluate(&value, variable, at + side * kPoleProbeOffsets[i])
                && (i == 0 || std::fabs(value) > kPoleProbeGrowth * std::fabs(previous));
            previous = value;
        }
        if (growing)
            return true;
    }
    return false;
}

// Probes of a point the algebra calls a pole, nearer by a hundred each: a
// function with a finite limit there changes by about a hundredth as much
// from one probe to the next as before (less where it is flat), while one
// that runs off to infinity, however slowly, changes by more each time.
// The two sides' values must meet within the difference of the nearest
// probes of a steep function, far below that of a step.
constexpr double kSettlingProbeOffsets[] = {1e-2, 1e-4, 1e-6};
constexpr double kSettlingRatio = 0.1;
constexpr double kSettlingRounding = 1e-9;
constexpr double kSettlingGap = 1e-3;

// Probes of a logarithm's boundary, nearer by a factor of a thousand each:
// c·log(δ) changes by the same amount from one to the next, at least
// kLogarithmStep for every base up to 10 and factor c ≥ 1/3 (a pole by far
// more, a function that settles by ever less).
constexpr double kLogarithmProbeOffsets[] = {1e-3, 1e-6, 1e-9};
constexpr double kLogarithmStep = 1.0;
constexpr double kLogarithmSettling = 0.5;

// Whether the function runs off to infinity beside the point at least as
// fast as a logarithm does, from one side where it has values: successive
// probes move one way, by kLogarithmStep at least, and the moves do not
// shrink.
bool runsOffLikeALogarithm(const MExpression& function, int variable, double at)
{
    for (const double side : {-1.0, 1.0}) {
        std::array<double, std::size(kLogarithmProbeOffsets)> values{};
        bool defined = true;
        for (size_t i = 0; i < values.size() && defined; ++i)
            defined = function.evaluate(&values[i], variable, at + side * kLogarithmProbeOffsets[i])
                && std::isfinite(values[i]);
        if (!defined)
            continue;
        const double first = values[1] - values[0];
        const double second = values[2] - values[1];
        if (first * second > 0 && std::fabs(first) >= kLogarithmStep
            && std::fabs(second) >= kLogarithmSettling * std::fabs(first))
            return true;
    }
    return false;
}

// The points where the argument of a logarithm of the variable vanishes
// and the function runs off to infinity beside them: the edge of the
// logarithm's domain, x = h/a for log_b(a·x − h), is a vertical asymptote
// though nothing divides by zero there. Points the solver cannot find are
// left out, as the other analyses leave them.
void collectLogarithmPoles(const MExpression& function, const MExpression& node, const MSolveRange* range,
                           int variable, MSolutionSet& poles)
{
    for (const MExpression* child : node.childArray())
        collectLogarithmPoles(function, *child, range, variable, poles);
    if (node.kind() != ExpressionLog || node.childCount() != 2 || node.child(1)->variableCount(1, 1) == 0)
        return;
    MSolutionSet zeros;
    if (!node.child(1)->solveForZero(zeros, range) || zeros.kind() != MSolutionSet::FiniteList)
        return;
    zeros.removeNonReal();
    MExpression zero;
    for (int i = 0; zeros.solutionAt(i, zero); ++i) {
        double at = 0.0;
        if (zero.evaluate(&at) && !poles.containsListed(zero) && runsOffLikeALogarithm(function, variable, at))
            poles.addSolution(zero, 1);
    }
}

// Growth rates closer to 0 than this are taken for none: the summand
// neither dies out nor grows.
constexpr double kLeastExponentialRate = 1e-12;

// The rate r of a summand c·b^(p·x + q)·...: a product or quotient of
// constants and powers of positive constant bases other than 1 whose
// exponents are linear in the variable, which behaves as C·e^(r·x)
// (r the sum of p·ln b over the powers, those of a divisor taken
// negatively). False for anything else.
bool exponentialRate(const MExpression& node, double& rate)
{
    if (node.variableCount(kSkipE, kSkipPi) == 0) {
        rate = 0.0;
        return true;
    }
    switch (node.kind()) {
    case ExpressionPower: {
        if (node.childCount() != 2)
            return false;
        const MExpression& base = *node.child(0);
        const MExpression& exponent = *node.child(1);
        double b = 0.0;
        constexpr bool piConstant = true;
        constexpr bool eConstant = true;
        if (base.variableCount(kSkipE, kSkipPi) != 0 || !base.evaluate(&b) || !(b > 0.0) || b == 1.0
            || exponent.degree(piConstant, eConstant) != 1)
            return false;
        MExpression slope;
        double p = 0.0;
        if (!exponent.coefficientOf(slope, 1, piConstant, eConstant).evaluate(&p) || !std::isfinite(p))
            return false;
        rate = p * std::log(b);
        return true;
    }
    case ExpressionProduct: {
        double sum = 0.0;
        for (const MExpression* factor : node.childArray()) {
            double r = 0.0;
            if (!exponentialRate(*factor, r))
                return false;
            sum += r;
        }
        rate = sum;
        return true;
    }
    case ExpressionQuotient: {
        double numerator = 0.0;
        double denominator = 0.0;
        if (node.childCount() != 2 || !exponentialRate(*node.child(0), numerator)
            || !exponentialRate(*node.child(1), denominator))
            return false;
        rate = numerator - denominator;
        return true;
    }
    default:
        return false;
    }
}

// A summand of an exponential form and its rate (0 for a constant).
struct ExponentialPart
{
    MExpression summand;
    double rate = 0.0;
};

// The summands of `node` with their rates; the simplifier writes
// e^(-x) - 5 as (1 - 5e^x)/e^x, so a quotient of a sum by an exponential
// product is taken summand by summand. False when a summand is of no
// exponential form.
bool exponentialParts(const MExpression& node, std::vector<ExponentialPart>& parts)
{
    if (node.kind() == ExpressionSum) {
        for (const MExpression* summand : node.childArray()) {
            if (!exponentialParts(*summand, parts))
                return false;
        }
        return true;
    }
    double denominatorRate = 0.0;
    if (node.kind() == ExpressionQuotient && node.childCount() == 2 && node.child(0)->kind() == ExpressionSum
        && exponentialRate(*node.child(1), denominatorRate)) {
        for (const MExpression* summand : node.child(0)->childArray()) {
            double rate = 0.0;
            if (!exponentialRate(*summand, rate))
                return false;
            parts.push_back({*summand / *node.child(1), rate - denominatorRate});
        }
        return true;
    }
    double rate = 0.0;
    if (!exponentialRate(node, rate))
        return false;
    parts.push_back({node, rate});
    return true;
}

// a·b^x + k and its kin: a sum of constants and of summands c·b^(p·x + q)
// that all die out towards the same end levels off at the sum of the rest.
bool exponentialAsymptote(const MExpression& simplified, MExpression& out)
{
    std::vector<ExponentialPart> parts;
    if (!exponentialParts(simplified, parts))
        return false;
    MExpression level(0);
    int direction = 0;
    for (const ExponentialPart& part : parts) {
        if (std::fabs(part.rate) < kLeastExponentialRate) {
            // A constant, or a quotient such as 5e^x/e^x that is one.
            level = level + part.summand;
            continue;
        }
        const int sign = part.rate > 0.0 ? 1 : -1;
        if (direction != 0 && sign != direction)
            return false;
        direction = sign;
    }
    if (direction == 0)
        return false;
    level.applyCommand(MExpression::CommandSimplify);
    if (level.variableCount(kSkipE, kSkipPi) != 0)
        return false;
    out = level;
    return true;
}

} // namespace

// --- Horizontal asymptote ----------------------------------------------------------------------

// Besides the rational functions, the exponential forms a·b^(p·x + q) + k
// level off (at y = k): their summands die out towards one end.
int MExpression::horizontalAsymptote(MExpression& out) const
{
    MExpression simplified(*this);
    simplified.applyCommand(CommandSimplify);

    const bool isQuotient = simplified.kind() == ExpressionQuotient;
    const MExpression numeratorPart = isQuotient ? simplified.childCopy(0) : simplified;
    const MExpression denominatorPart =
        isQuotient && simplified.childCount() == 2 ? simplified.childCopy(1) : MExpression(1);
    if (!numeratorPart.isPolynomial() || !denominatorPart.isPolynomial())
        return exponentialAsymptote(simplified, out) ? AsymptoteFound : AsymptoteNotRational;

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
    MSolutionSet logarithmPoles;
    if (variableCount(1, 1) == 1)
        collectLogarithmPoles(*this, *this, range, discontinuityVariable(soleVariable()), logarithmPoles);
    if (logarithmPoles.count() == 0)
        return breaksOfTheAlgebra(holes, asymptotes, range);
    // The analysis of the algebra leaves its sets untouched when it finds
    // nothing: it writes into empty ones here.
    MSolutionSet foundHoles;
    MSolutionSet foundAsymptotes;
    if (!breaksOfTheAlgebra(foundHoles, foundAsymptotes, range)) {
        holes = foundHoles;
        asymptotes = foundAsymptotes;
        return false;
    }
    foundAsymptotes.unite(logarithmPoles);
    holes = foundHoles.difference(logarithmPoles);
    asymptotes = foundAsymptotes;
    const CString noneMessage("None");
    holes.setMessage(noneMessage);
    asymptotes.setMessage(noneMessage);
    return true;
}

bool MExpression::settlesBeside(double at, double& left, double& right) const
{
    if (variableCount(1, 1) != 1)
        return false;
    const int variable = discontinuityVariable(soleVariable());
    std::array<double, 2> sides{};
    for (size_t side = 0; side < sides.size(); ++side) {
        const double direction = side == 0 ? -1.0 : 1.0;
        std::array<double, std::size(kSettlingProbeOffsets)> values{};
        for (size_t i = 0; i < values.size(); ++i) {
            if (!evaluate(&values[i], variable, at + direction * kSettlingProbeOffsets[i]))
                return false;
        }
        const double rounding = kSettlingRounding * std::max(1.0, std::fabs(values.back()));
        if (std::fabs(values[2] - values[1]) > kSettlingRatio * std::fabs(values[1] - values[0]) + rounding)
            return false;
        sides[side] = values.back();
    }
    left = sides[0];
    right = sides[1];
    return true;
}

bool MExpression::hasLimitAt(double at, double& limit) const
{
    std::array<double, 2> sides{};
    if (!settlesBeside(at, sides[0], sides[1]))
        return false;
    if (std::fabs(sides[0] - sides[1]) > kSettlingGap * std::max(1.0, std::fabs(sides[0])))
        return false;
    const int variable = discontinuityVariable(soleVariable());
    // The probes a millionth either side hold the limit to about six
    // digits, as many as a figure prints: the extrapolation holds it to
    // the last of them.
    if (!twoSidedLimit(at, variable, limit))
        limit = (sides[0] + sides[1]) / 2;
    return true;
}

bool MExpression::breaksOfTheAlgebra(MSolutionSet& holes, MSolutionSet& asymptotes, const MSolveRange* range) const
{
    double constantValue = 0.0;
    if (evaluate(&constantValue) || !canBreak())
        return true;

    // Undefined points of the expression as written: the holes the normal
    // form cancelled are among them. Where every solve went through and
    // found none, there is nothing to find.
    MSolutionSet undefined;
    bool complete = true;
    undefinedPoints(undefined, range, 0, &complete);
    if (undefined.kind() != MSolutionSet::FiniteList)
        return false;
    MSolutionSet trigPoles;
    collectTrigPoles(*this, range, trigPoles);
    undefined.unite(trigPoles);
    if (complete && undefined.count() == 0)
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
    // Where the numerator vanishes too, or no denominator is left to vanish
    // (tan x), the algebra cannot tell a hole from a pole: the normal form
    // writes 1/(2 root(2, x)) as root(2, x)/(2|x|), whose numerator's zero
    // at 0 cancels none of the pole. The function's own values decide.
    const MSolutionSet undecided = undefined.difference(asymptotes);
    const int variable = discontinuityVariable(soleVariable());
    MExpression point;
    for (int i = 0; undecided.solutionAt(i, point); ++i) {
        double at = 0.0;
        if (point.evaluate(&at) && runsOffToInfinity(*this, variable, at))
            asymptotes.addSolution(point, 1);
    }
    holes = undefined.difference(asymptotes);

    const CString noneMessage("None");
    holes.setMessage(noneMessage);
    asymptotes.setMessage(noneMessage);
    return true;
}
