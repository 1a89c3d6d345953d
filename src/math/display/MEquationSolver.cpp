// The exact equation solver: everything is moved to one side, factored, and
// each factor solved by a method chosen from its shape. Methods that rewrite
// their factor into a simpler equation solve that one in turn, one level
// deeper. Nothing is approximated: what no method covers is a failure.
//
// Pi and e are constants throughout (degrees, coefficients and variable
// counts), so x^2 = pi has the roots ±√pi and pi·x + 1 = 0 is linear.

#include "math/display/MEquationSolver.h"

#include "core/ExactTrigValues.h"
#include "core/NumericUtilities.h"
#include "math/display/MEquation.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MVariableList.h"
#include "math/values/MVariablePower.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Two substituted sides whose values differ by less than this satisfy the
// equation.
constexpr double kCheckTolerance = 1.0000000000000001e-11;
// Quotients unwrapped while isolating a sub-expression.
constexpr int kMaxIsolationSteps = 64;
// Powers of the variable divided out while isolating it.
constexpr int kMaxIsolatedPower = 64;
// Letters tried, in order, for the integer parameter of general solutions.
constexpr const char* kParameterLetters = "nmabdhrck";
// The kinds a trigonometric factor is searched for, in order.
constexpr std::array<int, 6> kTrigSearchOrder = {ExpressionSin, ExpressionCos, ExpressionTan,
                                                 ExpressionCsc, ExpressionSec, ExpressionCot};

bool holdsRealVariable(const MExpression& expression)
{
    return expression.variableCount(1, 1) > 0;
}

// A power of the variable to a whole exponent. The expansion of the
// factors (expandedFactors) writes every such power out as repeated factors
// up to its size bound; one still standing went past that bound, and then
// degree and term counts no longer describe what holds it (x^300 - x reads
// as degree 1, x^1000 - 1 as degree 0).
bool isUnexpandedPower(const MExpression& node)
{
    if (node.kind() != ExpressionPower || node.childCount() != 2 || !holdsRealVariable(*node.child(0)))
        return false;
    const MExpression& exponent = *node.child(1);
    double value = 0.0;
    return !holdsRealVariable(exponent) && exponent.isInteger() && exponent.evaluate(&value) && value > 0.0;
}

bool holdsUnexpandedPower(const MExpression& node)
{
    if (isUnexpandedPower(node))
        return true;
    const MExpressionArray& children = node.childArray();
    return std::any_of(children.begin(), children.end(),
                       [](const MExpression* child) { return holdsUnexpandedPower(*child); });
}

// A working set that counts multiplicities exactly when `like` does.
MSolutionSet workingSetLike(const MSolutionSet& like)
{
    MSolutionSet set;
    set.setCountMultiplicity(like.countsMultiplicity());
    return set;
}

// A numeric value below zero: the even root of it has no real value.
bool isNegativeNumber(const MExpression& expression)
{
    double value = 0.0;
    return expression.evaluate(&value) && value < 0.0;
}

// The first node of the kind: this node itself, else the first found in
// its children, taken in order.
bool findOperand(const MExpression& factor, int kind, MExpression& found)
{
    if (factor.kind() == kind) {
        found = factor;
        return true;
    }
    for (const MExpression* child : factor.childArray()) {
        if (child->findKind(kind, found, false))
            return true;
    }
    return false;
}

// The value the pattern takes when the factor is 0, free of the variable.
bool isolateToConstant(const MExpression& factor, const MExpression& pattern, MExpression& value)
{
    value = MExpression(0);
    if (!factor.isolateSubexpression(pattern, value) || holdsRealVariable(value))
        return false;
    value.simplify(MExpression::CommandSimplify);
    return true;
}

// The only variable of the equation (pi and e not counted); 0 when there is
// not exactly one.
char equationVariable(const MEquation& equation)
{
    return (equation.left + equation.right).soleVariable();
}

bool checkAndUnite(const MEquation& equation, MSolutionSet& factorSet, MSolutionSet& out)
{
    MSolutionSet rejected = workingSetLike(factorSet);
    // A factor whose solutions cannot be listed cannot be checked either.
    if (!equation.checkSolutions(factorSet, rejected))
        return false;
    factorSet.subtract(rejected);
    out.unite(factorSet);
    return true;
}

// Removes the real solutions at which the equation does not hold; false
// when the set is no finite list that can be checked.
bool removeFailingRealSolutions(const MEquation& equation, MSolutionSet& out)
{
    MSolutionSet rejected = workingSetLike(out);
    if (!equation.checkSolutions(out, rejected))
        return false;
    const int count = rejected.count();
    for (int index = 0; index < count; ++index) {
        MExpression candidate;
        double value = 0.0;
        if (rejected.solutionAt(index, candidate) && candidate.evaluate(&value))
            out.removeValue(candidate);
    }
    return true;
}

// The transcendental methods, chosen by the first kind of node that holds
// the variable.
bool solveTranscendentalFactor(const MEquation& equation, const MExpression& factor, MSolutionSet& factorSet,
                               MSolutionSet& out, const MSolveRange* range, bool inDegrees, int depth)
{
    MExpression found;
    if (factor.findKind(ExpressionLog, found, true))
        return factor.solveLogFactor(factorSet, depth) && checkAndUnite(equation, factorSet, out);
    if (factor.findKind(ExpressionPower, found, true))
        return factor.solvePowerFactor(factorSet, depth) && checkAndUnite(equation, factorSet, out);
    if (factor.findKind(ExpressionRoot, found, true))
        return factor.solveRootFactor(factorSet, depth) && checkAndUnite(equation, factorSet, out);
    if (factor.findKind(ExpressionAbs, found, true))
        return factor.solveAbsFactor(factorSet, depth) && checkAndUnite(equation, factorSet, out);
    if (!factor.containsTrig() || !factor.solveTrigFactor(factorSet, inDegrees))
        return false;
    if (!range) {
        // General solutions carry an integer parameter: nothing to evaluate.
        out.unite(factorSet);
        return true;
    }
    // A restriction that gives up (a family with more members in the range
    // than are listed) leaves the general solutions, which no check can
    // evaluate: the factor is not solved, rather than solved with none.
    if (!factorSet.restrictToInterval(range->low, range->lowInclusive != 0, range->high,
                                      range->highInclusive != 0))
        return false;
    return checkAndUnite(equation, factorSet, out);
}

// The most roots of x^n = r listed: a binomial of higher degree, or one
// dividing only such a binomial, is not solved.
constexpr int kMaxBinomialRoots = 64;
// The half turn, in degrees: the roots of x^n = r lie at the angles
// (arg r + 360k)/n, that is 180·m/n for m even (r > 0) or odd (r < 0).
constexpr int kHalfTurnDegrees = 180;
// A candidate root at which a polynomial's value is below this share of the
// sum of its terms' sizes is a zero of it. Roots of one binomial lie
// apart by far more than this.
constexpr double kZeroShare = 1e-8;
// Coefficients of a quadratic form in x^m up to this size: its discriminant
// stays well inside an int.
constexpr int kMaxQuadraticFormCoefficient = 10000;
// Pseudo-remainders past this size are given up: one more step multiplies
// them by an int at most, which stays far inside 128 bits.
constexpr __int128 kRemainderGuard = __int128(1) << 60;

// A root of x^n = r with its numeric value, for methods that pick some of
// the n.
struct BinomialRoot
{
    MExpression value;
    std::complex<double> number;
};

// The n roots of x^n = r for a real number r, each once: the real ones
// first, as root(n, r) and its negative write them, then the complex ones
// |r|^(1/n)·(cos θ + i sin θ) by ascending angle θ, exact where the angle
// has exact values (the fold of the standard simplification) and with the
// two functions standing where it has none. The functions are written in
// the angle unit given. False when r has no value or n is past the bound.
bool binomialRoots(int power, const MExpression& radicand, int angleUnit, std::vector<BinomialRoot>& roots)
{
    roots.clear();
    double value = 0.0;
    if (power < 1 || power > kMaxBinomialRoots || !radicand.evaluate(&value))
        return false;
    MExpression real = MExpression::root(MExpression(power), radicand);
    real.simplify(MExpression::CommandSimplify);
    const double modulus = std::pow(std::abs(value), 1.0 / power);
    if (value == 0.0) {
        roots.push_back({real, 0.0});
        return true;
    }
    const bool negative = value < 0.0;
    const bool even = power % 2 == 0;
    if (!negative || !even)
        roots.push_back({real, negative ? -modulus : modulus});
    if (!negative && even) {
        MExpression opposite = -real;
        opposite.simplify(MExpression::CommandSimplify);
        roots.push_back({opposite, -modulus});
    }

    MExpression size = MExpression::root(MExpression(power), negative ? -radicand : radicand);
    size.simplify(MExpression::CommandSimplify);
    // The angle 180·m/n: m = 0 and m = n are the real roots above.
    for (int m = negative ? 1 : 0; m < 2 * power; m += 2) {
        if (m == 0 || m == power)
            continue;
        MExpression angle(MTerm(MNumber(kHalfTurnDegrees * m, power, 0, 0)));
        if (angleUnit == AngleRadians)
            angle = degreesExpressionToRadians(angle);
        MExpression cosine = MExpression::cos(angle);
        MExpression sine = MExpression::sin(angle);
        cosine.setDisplayCode(angleUnit);
        sine.setDisplayCode(angleUnit);
        MExpression root = size * (cosine + expressionI * sine);
        root.simplify(MExpression::CommandSimplify);
        roots.push_back({root, std::polar(modulus, M_PI * m / power)});
    }
    return true;
}

bool addBinomialRoots(int power, const MExpression& radicand, int angleUnit, MSolutionSet& out)
{
    std::vector<BinomialRoot> roots;
    if (!binomialRoots(power, radicand, angleUnit, roots))
        return false;
    for (const BinomialRoot& root : roots)
        out.addSolution(root.value, 1);
    return true;
}

// The constant c with x^n ≡ c modulo the polynomial, when there is one:
// the polynomial then divides x^n − c. Worked out exactly as the
// pseudo-remainder of x^n, scaled by powers of the leading coefficient.
bool binomialRemainder(const MIntPolynomial& polynomial, int power, MExpression& constant)
{
    const int degree = polynomial.degree();
    const __int128 leading = polynomial.leadingCoefficient();
    std::vector<__int128> remainder(size_t(power) + 1, 0);
    remainder[size_t(power)] = 1;
    __int128 scale = 1;
    const auto guarded = [](__int128 value) { return value < kRemainderGuard && value > -kRemainderGuard; };
    for (int top = power; top >= degree; --top) {
        const __int128 lead = remainder[size_t(top)];
        if (lead == 0)
            continue;
        // A leading term the leading coefficient does not divide scales
        // the whole remainder first.
        __int128 multiple = lead / leading;
        if (lead % leading != 0) {
            for (__int128& entry : remainder)
                entry *= leading;
            scale *= leading;
            multiple = lead;
        }
        const int shift = top - degree;
        for (int index = 0; index <= degree; ++index)
            remainder[size_t(index + shift)] -= multiple * __int128(polynomial[uint32_t(index)]);
        if (!guarded(scale) || !std::all_of(remainder.begin(), remainder.end(), guarded))
            return false;
    }
    if (remainder[0] == 0 || std::any_of(remainder.begin() + 1, remainder.end(), [](__int128 entry) { return entry != 0; }))
        return false;
    __int128 numerator = remainder[0];
    __int128 denominator = scale;
    __int128 a = numerator < 0 ? -numerator : numerator;
    __int128 b = denominator < 0 ? -denominator : denominator;
    while (b != 0)
        a = std::exchange(b, a % b);
    numerator /= a;
    denominator /= a;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    constexpr __int128 kLargest = std::numeric_limits<int32_t>::max();
    if (numerator > kLargest || numerator < -kLargest || denominator > kLargest)
        return false;
    constant = MExpression(MTerm(MNumber(int(numerator), int(denominator), 0, 0)));
    return true;
}

// The size of the polynomial's value at z, against the sum of its terms'
// sizes.
bool vanishesAt(const MIntPolynomial& polynomial, std::complex<double> z)
{
    std::complex<double> value = 0.0;
    double size = 0.0;
    for (int index = polynomial.degree(); index >= 0; --index) {
        const double coefficient = polynomial[uint32_t(index)];
        value = value * z + coefficient;
        size = size * std::abs(z) + std::abs(coefficient);
    }
    return std::abs(value) <= kZeroShare * size;
}

// A polynomial factor of degree 3 or more that is no binomial but divides
// one, x^n − c, as the factors of x^5 − 32 or x^12 − 1 that the normal form
// leaves do: its zeros are the roots of x^n = c at which it vanishes, one
// for each unit of its degree (x^n − c has no repeated root). The smallest
// such n is taken. False for a factor that divides no binomial within the
// bound.
bool solveBinomialDivisorFactor(const MExpression& factor, MSolutionSet& out)
{
    const MIntPolynomial polynomial(factor, 1);
    if (!polynomial.isValid() || polynomial.degree() < 3 || polynomial[0] == 0)
        return false;
    const int degree = polynomial.degree();
    for (int power = degree + 1; power <= kMaxBinomialRoots; ++power) {
        MExpression constant;
        if (!binomialRemainder(polynomial, power, constant))
            continue;
        std::vector<BinomialRoot> roots;
        if (!binomialRoots(power, constant, factor.angleUnit(), roots))
            return false;
        std::vector<MExpression> zeros;
        for (const BinomialRoot& root : roots) {
            if (vanishesAt(polynomial, root.number))
                zeros.push_back(root.value);
        }
        if (int(zeros.size()) != degree)
            return false;
        for (const MExpression& zero : zeros)
            out.addSolution(zero, 1);
        return true;
    }
    return false;
}

// A trinomial a·x^(2m) + b·x^m + c that the normal form leaves (x^4 - 4x^2
// + 2) is a quadratic in u = x^m: its zeros are the roots of x^m = u for
// both values of u. Real values of u give the roots of a binomial; complex
// ones are taken apart only for m = 2, where the square root of p + qi is
// √((|u| + p)/2) + i·sgn(q)·√((|u| - p)/2), and its negative.
bool solveQuadraticFormFactor(const MExpression& factor, MSolutionSet& out)
{
    const MIntPolynomial polynomial(factor, 3);
    if (!polynomial.isValid() || polynomial.termCount() != 3 || polynomial.degree() % 2 != 0)
        return false;
    const int half = polynomial.degree() / 2;
    const int a = polynomial[uint32_t(2 * half)];
    const int b = polynomial[uint32_t(half)];
    const int c = polynomial[0];
    const auto small = [](int value) { return std::abs(value) <= kMaxQuadraticFormCoefficient; };
    if (half < 2 || b == 0 || c == 0 || !small(a) || !small(b) || !small(c))
        return false;
    const int discriminant = b * b - 4 * a * c;
    const MExpression twiceA(2 * a);
    if (discriminant >= 0) {
        const MExpression root = MExpression::sqrt(MExpression(discriminant));
        for (const MExpression& u : {(MExpression(-b) + root) / twiceA, (MExpression(-b) - root) / twiceA}) {
            MExpression value = u;
            value.simplify(MExpression::CommandSimplify);
            std::vector<BinomialRoot> roots;
            if (!binomialRoots(half, value, factor.angleUnit(), roots))
                return false;
            for (const BinomialRoot& zero : roots)
                out.addSolution(zero.value, 1);
        }
        return true;
    }
    if (half != 2)
        return false;
    // u = p ± qi with p = -b/(2a), q = √(-D)/(2a) and |u| = √(c/a).
    const MExpression p = MExpression(-b) / twiceA;
    const MExpression size = MExpression::sqrt(MExpression(c) / MExpression(a));
    MExpression realPart = MExpression::sqrt((size + p) / expressionTwo);
    MExpression imaginaryPart = MExpression::sqrt((size - p) / expressionTwo);
    realPart.simplify(MExpression::CommandSimplify);
    imaginaryPart.simplify(MExpression::CommandSimplify);
    for (const MExpression& sign : {expressionOne, expressionMinusOne}) {
        // The square roots of p + qi and of p - qi, each with its negative.
        for (const MExpression& turn : {expressionOne, expressionMinusOne}) {
            MExpression zero = turn * (realPart + sign * expressionI * imaginaryPart);
            zero.simplify(MExpression::CommandSimplify);
            out.addSolution(zero, 1);
        }
    }
    return true;
}

bool solveFactor(const MEquation& equation, const MExpression& factor, MSolutionSet& factorSet, MSolutionSet& out,
                 const MSolveRange* range, bool inDegrees, int depth, MFactorSolutionMemo* memo);

// A factor base^n that the expansion left whole: its zeros are those of the
// base, each n times, as the n copies the expansion would have made give
// them. False when the base is not solved.
bool solveRepeatedFactor(const MEquation& equation, const MExpression& factor, MSolutionSet& out,
                         const MSolveRange* range, bool inDegrees, int depth, MFactorSolutionMemo* memo)
{
    double exponent = 0.0;
    if (!factor.child(1)->evaluate(&exponent) || exponent > double(std::numeric_limits<int>::max()))
        return false;
    const MExpression base = factor.childCopy(0);
    MSolutionSet baseSet = workingSetLike(out);
    MSolutionSet baseFactorSet = workingSetLike(out);
    if (holdsUnexpandedPower(base) || !solveFactor(equation, base, baseFactorSet, baseSet, range, inDegrees, depth, memo))
        return false;
    MSolutionSet repeated = workingSetLike(out);
    const int count = baseSet.count();
    for (int index = 0; index < count; ++index) {
        MExpression value;
        int multiplicity = 1;
        baseSet.solutionAndMultiplicityAt(index, value, multiplicity);
        if (!out.countsMultiplicity()) {
            repeated.addSolution(value, 1);
            continue;
        }
        const double total = double(std::max(multiplicity, 1)) * exponent;
        if (total > double(std::numeric_limits<int>::max()))
            return false;
        repeated.addSolution(value, int(total));
    }
    out.unite(repeated);
    return true;
}

// A linear or quadratic factor's solutions into `factorSet`, recalled from
// the memo when it holds the factor.
bool solvePolynomialFactor(const MExpression& factor, int degree, MSolutionSet& factorSet, MFactorSolutionMemo* memo)
{
    const auto solveInto = [&](MSolutionSet& set) {
        return degree == 1 ? factor.solveLinearFactor(set) : factor.solveQuadraticFactor(set);
    };
    if (!memo)
        return solveInto(factorSet);
    std::optional<MSolutionSet> solved =
        memo->valueFor(factor, factorSet.countsMultiplicity() ? 1 : 0, [&]() -> std::optional<MSolutionSet> {
            MSolutionSet fresh = factorSet;
            if (!solveInto(fresh))
                return std::nullopt;
            return fresh;
        });
    if (!solved)
        return false;
    // The methods only add solutions: the set keeps its own message.
    const CString message = factorSet.message();
    factorSet = std::move(*solved);
    factorSet.setMessage(message);
    return true;
}

bool solveFactor(const MEquation& equation, const MExpression& factor, MSolutionSet& factorSet, MSolutionSet& out,
                 const MSolveRange* range, bool inDegrees, int depth, MFactorSolutionMemo* memo)
{
    // A constant factor has no zeros.
    if (!holdsRealVariable(factor))
        return true;
    // Past the expansion's bound only a whole power of a factor is solved;
    // anything else holding such a power is not.
    if (isUnexpandedPower(factor))
        return solveRepeatedFactor(equation, factor, out, range, inDegrees, depth, memo);
    if (holdsUnexpandedPower(factor))
        return false;
    const int degree = factor.degree(true, true);
    switch (degree) {
    case 1:
    case 2:
        if (!solvePolynomialFactor(factor, degree, factorSet, memo))
            return false;
        out.unite(factorSet);
        return true;
    default:
        break;
    }
    if (degree > 0 && factor.kind() == ExpressionTerm) {
        out.addSolution(MExpression(0), degree);
        return true;
    }
    if (degree >= 3 && factor.termCount() > 2
        && (solveBinomialDivisorFactor(factor, factorSet) || solveQuadraticFormFactor(factor, factorSet))) {
        out.unite(factorSet);
        return true;
    }
    if (degree < 0 || factor.termCount() != 2)
        return solveTranscendentalFactor(equation, factor, factorSet, out, range, inDegrees, depth);
    if (!factor.solveBinomialFactor(factorSet))
        return false;
    out.unite(factorSet);
    return true;
}

// The general solutions of function(angle) = value; a value outside the
// function's range has none. False when the value cannot be read.
bool basicTrigSolutions(int function, const MExpression& value, MSolutionSet& out, bool inDegrees, char parameter)
{
    bool error = false;
    out.clear();
    // Angles that are not exact stay unrounded.
    constexpr int kNoRounding = 0;
    return solveBasicTrigEquation(function, value, out, inDegrees, kNoRounding, parameter, &error) || !error;
}

// The nested equation target = value.
bool solveNested(const MExpression& target, const MExpression& value, MSolutionSet& out, bool removeUndefined,
                 int depth)
{
    return solveEquation(MEquation(target, value), out, nullptr, removeUndefined, depth + 1);
}

} // namespace

// ---- The solve -------------------------------------------------------------------------

bool solveEquation(const MEquation& equation, MSolutionSet& out, const MSolveRange* range, bool removeUndefined,
                   int depth, MFactorSolutionMemo* memo)
{
    if (depth > MExpression::kMaxSolveDepth)
        return false;
    if (range && !(range->low < range->high))
        return false;
    MExpression difference = equation.left - equation.right;
    if (difference.variableCount(1, 1) != 1)
        return false;

    out.clear();
    difference.applyCommand(MExpression::CommandNormalForm);
    // A normal form that came out invalid (an undefined form such as a
    // logarithm of 0, or an exhausted simplification budget) is no equation
    // with no solutions: it is not solved.
    if (!difference.isValid())
        return false;
    if (difference.kind() == ExpressionQuotient) {
        MExpression top;
        difference.numerator(top);
        difference = std::move(top);
    }
    QList<MExpression> factors;
    difference.expandedFactors(factors);

    const bool inDegrees = equation.left.angleUnit() == AngleDegrees;
    MSolutionSet factorSet = workingSetLike(out);
    for (const MExpression& factor : std::as_const(factors)) {
        factorSet.clear();
        if (!solveFactor(equation, factor, factorSet, out, range, inDegrees, depth, memo))
            return false;
    }

    if (difference == expressionZero)
        out.setKind(MSolutionSet::AllReals);

    if (removeUndefined) {
        MSolutionSet undefined;
        MSolutionSet undefinedRight;
        bool complete = true;
        equation.left.undefinedPoints(undefined, nullptr, depth, &complete);
        equation.right.undefinedPoints(undefinedRight, nullptr, depth, &complete);
        undefined.unite(undefinedRight);
        out.subtract(undefined);
        // Undefined points that could not all be found (a denominator past
        // every method) may have left a value where a side has none: each
        // real solution is checked on the equation instead (a complex one
        // has no value to check with and stays), and a set that cannot be
        // checked is not solved.
        if (!complete && !removeFailingRealSolutions(equation, out))
            return false;
    }
    return true;
}

int MEquation::solve(MSolutionSet& set, const MSolveRange* range, bool removeUndefined) const
{
    return solveEquation(*this, set, range, removeUndefined, 0);
}

int MEquation::checkSolutions(const MSolutionSet& candidates, MSolutionSet& rejected) const
{
    rejected.clear();
    const char variable = equationVariable(*this);
    if (candidates.kind() != MSolutionSet::FiniteList || variable == 0)
        return false;
    const int count = candidates.count();
    for (int index = 0; index < count; ++index) {
        MExpression candidate;
        candidates.solutionAt(index, candidate);
        MExpression leftValue = left;
        MExpression rightValue = right;
        leftValue.substitute(variable, candidate, false);
        rightValue.substitute(variable, candidate, false);
        double a = 0.0;
        double b = 0.0;
        // A side without a value (undefined there, or not real) rejects the
        // candidate even when both sides read alike.
        const bool evaluated = leftValue.evaluate(&a) && rightValue.evaluate(&b);
        const bool satisfied =
            evaluated && (leftValue == rightValue || withinTolerance(a, b, kCheckTolerance));
        if (!satisfied)
            rejected.addSolution(candidate, 1);
    }
    return true;
}

int MEquation::isolateVariable(char variable, MEquation& out, int command) const
{
    return isolateInGathered(gatheredSides(), variable, out, command);
}

MExpression MEquation::gatheredSides() const
{
    MExpression leftSide = left;
    MExpression rightSide = right;
    leftSide.simplify(MExpression::CommandSimplify);
    rightSide.simplify(MExpression::CommandSimplify);
    MExpression leftNumerator;
    MExpression leftDenominator;
    MExpression rightNumerator;
    MExpression rightDenominator;
    leftSide.splitFraction(leftNumerator, leftDenominator);
    rightSide.splitFraction(rightNumerator, rightDenominator);
    MExpression gathered = leftNumerator * rightDenominator - leftDenominator * rightNumerator;
    gathered.simplify(MExpression::CommandSimplify);
    return gathered;
}

int MEquation::isolateInGathered(const MExpression& gathered, char variable, MEquation& out, int command)
{
    MExpression withVariable;
    MExpression rest;
    if (!gathered.containsVariable(variable) || !gathered.splitByVariable(variable, withVariable, rest))
        return false;

    const MTerm variableTerm(MNumber(1), MVariablePower(variable, 1));
    int power = 0;
    for (; power < kMaxIsolatedPower; ++power) {
        MExpression divided;
        if (!withVariable.divideByTerm(variableTerm, divided))
            break;
        withVariable = std::move(divided);
    }
    if (power == 0 || withVariable.containsVariable(variable))
        return false;

    MExpression value = rest / withVariable;
    value.simplify(command);
    MExpression isolated = MExpression(variableTerm) ^ MExpression(power);
    isolated.simplify(MExpression::CommandSimplify);
    out = MEquation(isolated, value);
    return true;
}

// ---- Factor methods ----------------------------------------------------------------------

bool MExpression::solveLinearFactor(MSolutionSet& out) const
{
    if ((m_kind != ExpressionTerm && m_kind != ExpressionSum) || degree(true, true) != 1)
        return false;
    MExpression constant;
    MExpression slope;
    coefficientOf(constant, 0, true, true);
    coefficientOf(slope, 1, true, true);
    MExpression root = (expressionMinusOne * constant) / slope;
    root.simplify(CommandSimplify);
    out.addSolution(root, 1);
    return true;
}

bool MExpression::solveQuadraticFactor(MSolutionSet& out) const
{
    if ((m_kind != ExpressionTerm && m_kind != ExpressionSum) || degree(true, true) != 2)
        return false;
    MExpression a;
    MExpression b;
    MExpression c;
    coefficientOf(a, 2, true, true);
    coefficientOf(b, 1, true, true);
    coefficientOf(c, 0, true, true);
    a.tidyNode();
    b.tidyNode();
    c.tidyNode();
    MExpression discriminant = b * b - (expressionFour * a) * c;
    // A negative discriminant is not tested: its square root takes i out,
    // and the complex roots are listed. Callers that want real roots drop
    // them; a root check rejects them, since they have no real value.
    discriminant.simplifyNode();
    const MExpression rootOfDiscriminant = root(expressionTwo, discriminant);
    const MExpression denominator = expressionTwo * a;
    MExpression first = (expressionMinusOne * b + rootOfDiscriminant) / denominator;
    MExpression second = (expressionMinusOne * b - rootOfDiscriminant) / denominator;
    first.simplify(CommandSimplify);
    second.simplify(CommandSimplify);
    out.addSolution(first, 1);
    out.addSolution(second, 1);
    return true;
}

bool MExpression::solveBinomialFactor(MSolutionSet& out) const
{
    if (m_kind != ExpressionSum || childCount() != 2)
        return false;
    const int firstDegree = child(0)->degree(true, true);
    const int secondDegree = child(1)->degree(true, true);
    if (std::min(firstDegree, secondDegree) != 0)
        return false;
    const int power = std::max(firstDegree, secondDegree);
    MExpression constant;
    MExpression leading;
    coefficientOf(constant, 0, true, true);
    coefficientOf(leading, power, true, true);
    const MExpression radicand = (expressionMinusOne * constant) / leading;
    return addBinomialRoots(power, radicand, m_angleUnit, out);
}

bool MExpression::solveAbsFactor(MSolutionSet& out, int depth) const
{
    MExpression absolute;
    if (!findOperand(*this, ExpressionAbs, absolute))
        return false;
    const MExpression argument = absolute.childCopy(0);
    const std::array<MExpression, 2> replacements = {argument, expressionMinusOne * argument};
    MSolutionSet result = workingSetLike(out);
    bool anySolved = false;
    for (const MExpression& replacement : replacements) {
        MExpression branch = *this;
        branch.replaceAll(absolute, replacement);
        MSolutionSet branchSet = workingSetLike(out);
        if (!branch.solveForZero(branchSet, nullptr, depth))
            continue;
        result.unite(branchSet);
        anySolved = true;
    }
    // Values that satisfy neither sign of the equation are checked away by
    // the caller; when neither branch could be solved the method failed.
    out = result;
    return anySolved;
}

bool MExpression::solvePowerFactor(MSolutionSet& out, int depth) const
{
    out.clear();
    MExpression power;
    MExpression value;
    if (!findOperand(*this, ExpressionPower, power) || !isolateToConstant(*this, power, value))
        return false;
    return solveNested(power.childCopy(1), log(power.childCopy(0), value), out, true, depth);
}

bool MExpression::solveLogFactor(MSolutionSet& out, int depth) const
{
    out.clear();
    MExpression factor = *this;
    factor.simplifyNode();
    if (factor.combineLogarithms())
        factor.simplifyNode();
    MExpression logarithm;
    MExpression value;
    if (!findOperand(factor, ExpressionLog, logarithm) || !isolateToConstant(factor, logarithm, value))
        return false;
    return solveNested(logarithm.childCopy(1), logarithm.childCopy(0) ^ value, out, true, depth);
}

bool MExpression::solveRootFactor(MSolutionSet& out, int depth) const
{
    out.clear();
    MExpression radical;
    if (!findOperand(*this, ExpressionRoot, radical))
        return false;
    MExpression value(0);
    if (!isolateSubexpression(radical, value))
        return false;
    const MExpression index = radical.childCopy(0);
    const MExpression radicand = radical.childCopy(1);
    // Raising to the index may add values; the caller's check removes them.
    if (radicand.kind() == ExpressionPower) {
        const MExpression exponent = index / radicand.childCopy(1);
        return solveNested(radicand.childCopy(0), value ^ exponent, out, false, depth);
    }
    return solveNested(radicand, value ^ index, out, false, depth);
}

bool MExpression::solveTrigFactor(MSolutionSet& out, bool inDegrees) const
{
    MExpression factor = *this;
    factor.collectRepeatedFactors();

    MExpression found;
    const auto kindIt = std::find_if(kTrigSearchOrder.begin(), kTrigSearchOrder.end(),
                                     [&](int kind) { return factor.findKindOrPowerOf(kind, found); });
    if (kindIt == kTrigSearchOrder.end())
        return false;

    int power = 1;
    if (found.kind() == ExpressionPower) {
        const MExpression* exponent = found.child(1);
        const MTerm& exponentTerm = exponent->term();
        const bool plainInteger = exponent->kind() == ExpressionTerm && exponentTerm.variableCount(0, 0) == 0
                                  && !exponentTerm.isImaginary();
        if (!plainInteger || !(exponentTerm.coefficient().equalsInteger(2) || exponentTerm.coefficient().equalsInteger(3)))
            return false;
        power = exponentTerm.coefficient().equalsInteger(2) ? 2 : 3;
    }

    MExpression value(0);
    if (!factor.isolateSubexpression(found, value))
        return false;
    value.simplify(CommandSimplify);
    if (power == 3) {
        value = root(MExpression(3), value);
    } else if (power == 2) {
        if (isNegativeNumber(value)) {
            out.clear();
            return true;
        }
        value = sqrt(value);
    }
    value.simplify(CommandSimplify);
    const MExpression trig = power == 1 ? found : found.childCopy(0);
    const int function = trigFunctionCode(trig.kind());

    char parameter = char(SymbolCodeTheta);
    for (const char* letter = kParameterLetters; *letter; ++letter) {
        if (!factor.containsVariable(*letter)) {
            parameter = *letter;
            break;
        }
    }

    MSolutionSet general = workingSetLike(out);
    if (!basicTrigSolutions(function, value, general, inDegrees, parameter))
        return false;
    if (power == 2) {
        MSolutionSet negative = workingSetLike(out);
        MExpression opposite = -value;
        opposite.simplify(CommandSimplify);
        if (!basicTrigSolutions(function, opposite, negative, inDegrees, parameter))
            return false;
        general.unite(negative);
    }

    const MExpression argument = trig.childCopy(0);
    if (argument.isSimpleVariable(false, false)) {
        out = general;
        return true;
    }
    if (argument.degree(true, true) != 1)
        return false;
    MExpression variable;
    argument.mainVariableTerm(variable, MVariablePower('x', 1));
    MSolutionSet result = workingSetLike(out);
    const int count = general.count();
    for (int index = 0; index < count; ++index) {
        MExpression angle;
        general.solutionAt(index, angle);
        if (!argument.isolateSubexpression(variable, angle))
            return false;
        angle.simplifyNode();
        angle.divideOutQuotient();
        angle.simplify(CommandSimplify);
        if (result.containsListed(angle))
            return false;
        result.addSolution(angle, 1);
    }
    out = result;
    return true;
}

// ---- Expression helpers ------------------------------------------------------------------

bool MExpression::solveForZero(MSolutionSet& out, const MSolveRange* range, int depth) const
{
    return solveEquation(MEquation(*this, expressionZero), out, range, true, depth + 1);
}

MSolutionSet& MExpression::undefinedPoints(MSolutionSet& out, const MSolveRange* range, int depth,
                                           bool* complete) const
{
    out.clear();
    if (m_kind == ExpressionTerm || m_kind == ExpressionInvalid)
        return out;
    const auto missed = [complete] {
        if (complete)
            *complete = false;
    };
    for (const MExpression* node : m_children) {
        MSolutionSet childPoints;
        node->undefinedPoints(childPoints, range, depth, complete);
        out.unite(childPoints);
    }
    if (m_kind == ExpressionQuotient && childCount() >= 2) {
        MSolutionSet zeros;
        if (child(1)->solveForZero(zeros, range, depth))
            out.unite(zeros);
        else if (holdsRealVariable(*child(1)))
            missed();
    } else if (m_kind == ExpressionPower && childCount() >= 2) {
        MSolutionSet baseZeros;
        MSolutionSet exponentZeros;
        if (child(0)->solveForZero(baseZeros, range, depth) && child(1)->solveForZero(exponentZeros, range, depth))
            out.unite(MSolutionSet::intersection(baseZeros, exponentZeros));
        else if (holdsRealVariable(*child(0)) && holdsRealVariable(*child(1)))
            missed();
    }
    return out;
}

bool MExpression::numerator(MExpression& out) const
{
    if (m_kind != ExpressionQuotient || childCount() < 1)
        return false;
    out = childCopy(0);
    return true;
}

bool MExpression::denominator(MExpression& out) const
{
    if (m_kind != ExpressionQuotient || childCount() < 2)
        return false;
    out = childCopy(1);
    return true;
}

bool MExpression::isolateSubexpression(const MExpression& pattern, MExpression& value) const
{
    MExpression current = *this;
    for (int step = 0; step < kMaxIsolationSteps; ++step) {
        const int kind = current.kind();
        if (kind == ExpressionSum) {
            bool found = false;
            MExpression coefficient;
            for (const MExpression* summand : current.childArray()) {
                if (!summand->containsExpression(pattern)) {
                    value -= *summand;
                    continue;
                }
                MExpression share = *summand / pattern;
                share.simplifyQuotient();
                coefficient = found ? coefficient + share : share;
                found = true;
            }
            if (found)
                value /= coefficient;
            return found;
        }
        if ((kind == ExpressionProduct || kind == ExpressionTerm) && current.containsExpression(pattern)) {
            MExpression share = current / pattern;
            share.simplifyQuotient();
            value /= share;
            return true;
        }
        if (kind == ExpressionQuotient && current.childCount() == 2) {
            const bool inTop = current.child(0)->containsExpression(pattern);
            const bool inBottom = current.child(1)->containsExpression(pattern);
            if (inTop != inBottom) {
                if (inTop) {
                    value *= *current.child(1);
                    current = current.childCopy(0);
                } else {
                    value = current.childCopy(0) / value;
                    current = current.childCopy(1);
                }
                continue;
            }
        }
        return current == pattern;
    }
    return false;
}

void MExpression::expandedFactors(QList<MExpression>& out)
{
    out.clear();
    expandIntegerPowersDeep(nullptr);
    if (m_kind != ExpressionProduct) {
        out.append(*this);
        return;
    }
    out.reserve(childCount());
    for (const MExpression* factor : m_children)
        out.append(*factor);
}

MExpression& MExpression::mainVariableTerm(MExpression& out, const MVariablePower& fallback) const
{
    MVariableList collected;
    collectVariables(collected);
    const std::vector<MVariablePower> candidates = collected.entriesArray(1, 1, 0);
    const auto withExponent = std::find_if(candidates.begin(), candidates.end(),
                                           [](const MVariablePower& entry) { return entry.exponent() != 0; });
    MVariablePower chosen = withExponent != candidates.end() ? *withExponent
                            : candidates.empty()             ? fallback
                                                             : candidates.front();
    chosen.setExponent(1);
    out = MExpression(MTerm(MNumber(1), chosen));
    return out;
}

bool MExpression::splitByVariable(char variable, MExpression& with, MExpression& rest) const
{
    with = MExpression(0);
    rest = MExpression(0);
    const auto holdsVariable = [variable](const MExpression& node) {
        MTerm term = node.term();
        return term.exponentOf(variable) > 0;
    };
    if (m_kind == ExpressionTerm) {
        if (holdsVariable(*this))
            with = *this;
        else
            rest = -*this;
        return true;
    }
    if (m_kind != ExpressionSum)
        return false;
    if (std::any_of(m_children.begin(), m_children.end(),
                    [](const MExpression* node) { return node->kind() != ExpressionTerm; }))
        return false;
    for (const MExpression* summand : m_children) {
        if (holdsVariable(*summand))
            with += *summand;
        else
            rest -= *summand;
    }
    with.tidyNode();
    rest.tidyNode();
    return true;
}

void MExpression::divideOutQuotient()
{
    if (m_kind != ExpressionQuotient || childCount() != 2 || child(0)->kind() != ExpressionSum)
        return;
    if (child(1)->kind() != ExpressionSum) {
        distributeQuotient(CommandSimplify);
        return;
    }
    MExpression quotient;
    MExpression remainder;
    if (!polynomialLongDivision(*child(0), *child(1), quotient, remainder))
        return;
    MExpression divided = remainder == expressionZero ? quotient : quotient + remainder / childCopy(1);
    *this = std::move(divided);
    markUnsimplified();
}
