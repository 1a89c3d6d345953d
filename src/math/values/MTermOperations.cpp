// Operations that hand terms to the expression engine and back: powers and
// roots of a term as expression trees, the relation between two terms, the
// power rule and substitution.

#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/expression/MExpression.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Random constants of the wrong-answer modes lie in [-10, 10], never 0.
constexpr int kRandomConstantBound = 10;
// A power taken out of a coefficient is computed exactly up to this
// exponent; beyond it (only for decimal coefficients) through pow.
constexpr int kMaxExactPower = 64;

// A term node of coefficient 1 and this one variable power.
MExpression variableFactor(const MVariablePower& entry, int32_t exponent)
{
    MVariablePower power(entry);
    power.setExponent(exponent);
    return MExpression(MTerm(power));
}

// The number to the k-th power; exact while the kinds allow it.
MNumber numberPower(const MNumber& base, int k)
{
    if (base.kind() == MNumber::Decimal || k > kMaxExactPower)
        return MNumber(std::pow(double(base), k));
    MNumber result(1);
    for (int i = 0; i < k; ++i)
        result *= base;
    return result;
}

// The absolute value of an integer coefficient's value, the flag ignored.
int64_t integerMagnitude(const MNumber& number)
{
    return std::llabs(int64_t(number.integerValue()));
}

// A subscript holder with the variable replaced in its expression, keeping
// the holder's style. Null when the subscript holds no expression.
MMathObject* substitutedSubscript(const MMathObject& holder, char variable, const MExpression& replacement,
                                  bool dropUnitFactor)
{
    const MExpression* expression = holder.expressionPayload();
    if (!expression)
        return nullptr;
    MExpression changed(*expression);
    changed.substitute(variable, replacement, dropUnitFactor);
    return holder.withExpression(changed);
}

} // namespace

// --- Powers and roots ---------------------------------------------------------------------

MExpression MTerm::toPower(const MExpression& exponent) const
{
    MTerm normal(*this);
    normal.normalize();

    // (3·x²)^p -> 3^p · x^(2·p)
    MExpression result(1);
    MNumber coefficient = normal.m_coefficient;
    coefficient.clearImaginary();
    if (coefficient != numberOne)
        result = MExpression(MTerm(coefficient)) ^ exponent;
    // (2i·x)^p -> 2^p · i^p · x^(1·p)
    if (normal.m_coefficient.isImaginary())
        result *= expressionI ^ exponent;
    for (const MVariablePower& entry : normal.m_variables.entries())
        result *= variableFactor(entry, 1) ^ (MExpression(entry.exponent()) * exponent);
    return result;
}

void MTerm::splitRoot(int n, MExpression& outside, MExpression& inside, const MSimplifyOptions* options) const
{
    MTerm normal(*this);
    normal.normalize();
    if (n < 1) {
        // No root to take: everything stays inside.
        outside = expressionOne;
        inside = MExpression(normal);
        return;
    }

    MNumber coefficient = normal.m_coefficient;
    coefficient.clearImaginary();
    const bool negative = coefficient.isNegative();
    if (negative)
        coefficient = -coefficient;
    MNumber out;
    MNumber in;
    coefficient.splitRoot(n, out, in);
    if (normal.m_coefficient.isImaginary())
        in.setImaginary();
    outside = MExpression(MTerm(out));
    inside = MExpression(MTerm(in));

    if (negative) {
        const bool evenIndex = n % 2 == 0;
        // √(-a) -> i·√a
        if (n == 2)
            outside *= expressionI;
        // The other even roots keep the sign inside: ⁴√(-a) -> ⁴√(-1·a).
        else if (evenIndex)
            inside *= expressionMinusOne;
        // ∛(-a) -> -1·∛a
        else
            outside *= expressionMinusOne;
    }

    const bool barsForOddPowers = !options || options->absForEvenRoots != 0;
    for (const MVariablePower& entry : normal.m_variables.entries()) {
        const int32_t e = entry.exponent();
        if (e < 0) {
            // A negative power stays whole under the root: nothing of it can
            // leave without a reciprocal, and dropping it would change the
            // value.
            inside *= variableFactor(entry, e);
            continue;
        }
        const int32_t leaving = e / n;
        const int32_t staying = e % n;
        if (leaving > 0) {
            // √(x³) -> |x|·√x: an odd power of x is negative with x.
            MExpression factor = variableFactor(entry, leaving);
            if (barsForOddPowers && leaving % 2 != 0 && n % 2 == 0)
                factor = MExpression::abs(factor);
            outside *= factor;
        }
        if (staying > 0)
            inside *= variableFactor(entry, staying);
    }
}

MExpression MTerm::rationalizingRadicand(int n) const
{
    MTerm normal(*this);
    normal.normalize();

    MVariableList complement;
    const MNumber& coefficient = normal.m_coefficient;
    if (coefficient.kind() == MNumber::Integer && coefficient.isReal() && n >= 2
        && normal.m_variables.rootComplement(n, complement)) {
        // Every prime power p^d of the coefficient is completed to a power of
        // n by p^(n - d mod n) (a full p^n where d is already a multiple).
        int64_t rest = integerMagnitude(coefficient);
        MNumber product(1);
        for (int64_t p = 2; rest > 1; p = nextPrime(int(p))) {
            if (p * p > rest)
                p = rest; // what is left is prime
            int d = 0;
            while (rest % p == 0) {
                rest /= p;
                ++d;
            }
            if (d > 0)
                product *= numberPower(MNumber(int(p)), n - d % n);
        }
        MTerm result(product);
        result.m_variables = std::move(complement);
        result.m_state = UnnormalizedState;
        result.normalize();
        return MExpression(result);
    }
    // Fractions, decimals and imaginary terms: the term to the power n - 1.
    return MExpression(normal) ^ MExpression(n - 1);
}

MExpression& MTerm::perfectPowerComplement(MExpression& out, int k) const
{
    out = rationalizingRadicand(k);
    return out;
}

// --- Relations between terms ----------------------------------------------------------------

int MTerm::extractPower(MTerm& t, MTerm b)
{
    t.normalize();
    b.normalize();
    const MVariableEntries& baseEntries = b.m_variables.entries();

    // The variables limit the power: x² divides x⁷ three times.
    int limit = -1;
    if (!baseEntries.empty() && t.m_variables.isEmpty())
        return 0;
    for (const MVariablePower& entry : baseEntries) {
        MVariablePower lookup(entry);
        const int64_t quotient = int64_t(t.m_variables.exponentOf(lookup)) / entry.exponent();
        if (quotient <= 0)
            return 0;
        if (limit == -1 || quotient < limit)
            limit = int(quotient);
    }

    // So does the coefficient: 2 divides 12 twice.
    const MNumber& tc = t.m_coefficient;
    const MNumber& bc = b.m_coefficient;
    int count = -1;
    if (tc.kind() == MNumber::Integer && bc.kind() == MNumber::Integer) {
        int64_t magnitude = integerMagnitude(tc);
        const int64_t base = integerMagnitude(bc);
        if (magnitude == 0 || magnitude < base)
            return 0;
        if (base >= 2) {
            count = 0;
            while (magnitude % base == 0 && (limit <= 0 || count < limit)) {
                magnitude /= base;
                ++count;
            }
            if (count == 0)
                return 0;
        }
    } else if (tc.kind() == MNumber::Decimal && bc.kind() == MNumber::Decimal) {
        const double magnitude = std::fabs(double(tc));
        const double base = std::fabs(double(bc));
        if (nearlyEqual(magnitude, base))
            count = 1;
        else if (nearlyEqual(magnitude, base * base))
            count = 2;
        else if (nearlyEqual(magnitude, base * base * base))
            count = 3;
        else {
            // Only a positive whole power divides out.
            const double ratio = std::log(magnitude) / std::log(base);
            if (!std::isfinite(ratio) || !isNearInteger(ratio, kIntegerToleranceFactor) || roundToInt(ratio) <= 0)
                return 0;
            count = roundToInt(ratio);
        }
    }
    if (count == 0 || (count < 0 && limit <= 0))
        return 0;

    int k = limit == -1 ? count : count == -1 ? limit : std::min(limit, count);

    // i⁴ = 1 keeps a real term real; i^(4m+1) = i takes the i out of an
    // imaginary one.
    const bool realT = !tc.isImaginary();
    const bool imaginaryB = bc.isImaginary();
    if (realT && imaginaryB) {
        k -= k % kImaginaryPeriod;
        if (k <= 0)
            return 0;
    } else if (!realT && imaginaryB) {
        k -= (k - 1) % kImaginaryPeriod;
        t.m_coefficient.clearImaginary();
    }

    for (const MVariablePower& entry : baseEntries) {
        MVariablePower lookup(entry);
        const int64_t left = int64_t(t.m_variables.exponentOf(lookup)) - int64_t(k) * entry.exponent();
        lookup.setExponent(int32_t(left));
        t.m_variables.setExponent(lookup);
    }

    MNumber baseValue = bc;
    baseValue.clearImaginary();
    MNumber value = t.m_coefficient;
    const bool imaginary = value.isImaginary();
    value.clearImaginary();
    MNumber quotient = value / numberPower(baseValue, k);
    if (imaginary)
        quotient.setImaginary();
    t.m_coefficient = quotient;
    t.m_state = UnnormalizedState;
    t.m_layoutCached = false;
    t.normalize();
    return k;
}

bool MTerm::exponentRelativeTo(const MTerm& a, const MTerm& b, MExpression& out)
{
    MTerm power(a);
    MTerm base(b);
    power.normalize();
    base.normalize();
    if (power.m_coefficient.isImaginary() || base.m_coefficient.isImaginary()
        || power.m_variables.count() != base.m_variables.count())
        return false;

    // 8x⁶ = (2x²)^r: every variable agrees on r = 6/2.
    MNumber r(1);
    bool first = true;
    for (const MVariablePower& entry : base.m_variables.entries()) {
        MVariablePower lookup(entry);
        const int32_t inPower = power.m_variables.exponentOf(lookup);
        if (inPower == 0)
            return false;
        MNumber ratio(inPower, entry.exponent(), 0, 0);
        ratio.reduce();
        if (first)
            r = ratio;
        else if (ratio != r)
            return false;
        first = false;
    }

    const bool powerUnit = power.m_coefficient == numberOne;
    const bool baseUnit = base.m_coefficient == numberOne;
    if (powerUnit != baseUnit)
        return false;
    if (!powerUnit) {
        const double logRatio = std::log(double(power.m_coefficient)) / std::log(double(base.m_coefficient));
        if (!nearlyEqual(logRatio, double(r)))
            return false;
    }

    r.reduce();
    out = MExpression(MTerm(r));
    out.applyCommand(MExpression::CommandSimplify);
    return true;
}

bool MTerm::splitPower(MExpression& exponent)
{
    MTerm normal(*this);
    normal.normalize();
    if (!normal.m_coefficient.equalsInteger(1) || normal.m_variables.count() != 1)
        return false;
    MVariablePower entry = normal.m_variables.entries().front();
    const int32_t k = entry.exponent();
    if (k == 1)
        return false;
    // x^k -> x, with k handed out
    exponent = MExpression(k);
    entry.setExponent(1);
    normal.m_variables.setExponent(entry);
    *this = std::move(normal);
    m_layoutCached = false;
    return true;
}

// --- Derivative ---------------------------------------------------------------------------------

void MTerm::differentiate(char variable, int mode)
{
    m_layoutCached = false;
    const bool wrongAnswerMode = mode >= DerivativeKeepExponent && mode <= DerivativeLastMode;
    const int64_t k = exponentOf(variable);
    if (k == 0) {
        // d/dx c = 0; the wrong answers make it some constant.
        if (wrongAnswerMode)
            m_coefficient = randomIntInRange(-kRandomConstantBound, kRandomConstantBound, true);
        else
            m_coefficient = 0;
        m_variables.clear();
        m_state = NormalState;
        return;
    }

    auto setVariableExponent = [this, variable](int64_t exponent) {
        if (!fitsExponent(exponent)) {
            becomeErrorTerm();
            return false;
        }
        m_variables.setExponent(variable, int32_t(exponent));
        return true;
    };

    m_state = UnnormalizedState;
    switch (mode) {
    case DerivativeKeepExponent:
        m_coefficient *= MNumber(int(k));
        break;
    case DerivativeExponentOne:
        m_coefficient *= MNumber(int(k));
        setVariableExponent(1);
        break;
    case DerivativeKeepCoefficient:
        setVariableExponent(k - 1);
        break;
    case DerivativeOffByOne:
        if (setVariableExponent(k - 1)) {
            m_coefficient *= MNumber(int(k - 1));
            normalize(MExpression::CommandSimplify);
        }
        break;
    default:
        if (wrongAnswerMode) {
            m_coefficient = randomIntInRange(-kRandomConstantBound, kRandomConstantBound, true);
        } else {
            // d/dx c·x^k = c·k·x^(k-1)
            if (setVariableExponent(k - 1))
                m_coefficient *= MNumber(int(k));
        }
        break;
    }
}

// --- Substitution -----------------------------------------------------------------------------------

MExpression& MTerm::substitute(MExpression& out, char variable, const MExpression& replacement,
                               int dropUnitFactor) const
{
    MTerm rest(*this);
    if (rest.m_variables.hasSubscripts()) {
        MVariableList changed;
        for (const MVariablePower& entry : rest.m_variables.entries()) {
            MVariablePower copy(entry);
            if (entry.subscript()) {
                if (MMathObject* fresh =
                        substitutedSubscript(*entry.subscript(), variable, replacement, dropUnitFactor != 0))
                    copy.setSubscript(fresh);
            }
            changed.append(std::move(copy));
        }
        rest.m_variables = std::move(changed);
        rest.m_state = UnnormalizedState;
        rest.m_layoutCached = false;
    }
    rest.normalize();

    const int32_t k = rest.exponentOf(variable);
    if (k != 0) {
        rest.removeSymbol(variable);
        // 3x² with x := y+1 -> 3·(y+1)²; x⁻² -> (y+1)⁻²: only x¹ is the
        // replacement itself.
        const MExpression power = k == 1 ? replacement : replacement ^ MExpression(k);
        if (dropUnitFactor && rest == termOne)
            out = power;
        else
            out = MExpression(rest) * power;
        return out;
    }
    if (variable == kImaginarySymbol && rest.m_coefficient.isImaginary()) {
        // 2i with i := -1 -> 2·(-1)
        rest.m_coefficient.clearImaginary();
        rest.m_layoutCached = false;
        if (dropUnitFactor && rest == termOne)
            out = replacement;
        else
            out = MExpression(rest) * replacement;
        return out;
    }
    out = MExpression(rest);
    return out;
}
