// Rewriting steps of power nodes (base, exponent): nested powers, constant
// and trivial powers, rational exponents, distribution over quotients,
// products and terms, and the expansion of integer powers.
//
// Every expansion is bounded: a power whose expansion would pass
// kMaxExpansionSize factors or summands stays a power, so "(x+1)^100000"
// costs nothing.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include "core/NumericUtilities.h"
#include "math/values/MVariablePower.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The factorials of the multinomial coefficients, 0! .. 12!.
constexpr std::array<int, MExpression::kMultinomialMaxExponent + 1> kFactorials = {
    1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880, 3628800, 39916800, 479001600};

bool expandsPowers(const MSimplifyOptions* options)
{
    return !options || options->expandPowers != 0;
}

// A real integer term without any variable (e and pi count as variables).
bool integerConstant(const MExpression& node, int& value)
{
    return node.toInt(value);
}

// A term whose only symbols, if any, are plain e and pi.
bool constantTerm(const MExpression& node)
{
    return node.kind() == ExpressionTerm && node.term().hasNoVariables(1, 1);
}

// The number of summands of (t1 + ... + tn)^N multiplied out, C(N + n - 1, N);
// -1 when it does not fit.
int64_t multinomialTermCount(int summands, int exponent)
{
    if (summands < 1 || exponent < 0)
        return -1;
    const int64_t count = binomialCoefficient(exponent + summands - 1, exponent);
    return count > 0 ? count : -1;
}

// Rows 0 .. n of Pascal's triangle, each number the sum of the two above
// it: the additions that multiplying out one factor at a time makes. Exact
// while the numbers fit; past that they turn decimal.
std::vector<std::vector<MNumber>> pascalTriangle(int n)
{
    std::vector<std::vector<MNumber>> rows;
    rows.reserve(size_t(n) + 1);
    rows.emplace_back(1, MNumber(1));
    for (int k = 1; k <= n; ++k) {
        const std::vector<MNumber>& above = rows.back();
        std::vector<MNumber> row(size_t(k) + 1, MNumber(1));
        for (int j = 1; j < k; ++j) {
            row[size_t(j)] = above[size_t(j - 1)];
            row[size_t(j)] += above[size_t(j)];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Calls visit(counts) for every multiset of `exponent` picks from
// `summands` summands, counts[i] the picks of summand i, in lexicographic
// order of the non-decreasing pick sequences.
template <typename Visit>
void forEachMultiset(int summands, int exponent, Visit visit)
{
    std::vector<int> picks(size_t(exponent), 0);
    std::vector<int> counts(size_t(summands), 0);
    for (;;) {
        std::fill(counts.begin(), counts.end(), 0);
        for (int p : picks)
            ++counts[size_t(p)];
        visit(counts);
        // The next non-decreasing sequence: raise the last pick that can
        // still grow and set every later pick equal to it.
        int position = exponent - 1;
        while (position >= 0 && picks[size_t(position)] == summands - 1)
            --position;
        if (position < 0)
            return;
        const int raised = picks[size_t(position)] + 1;
        for (int j = position; j < exponent; ++j)
            picks[size_t(j)] = raised;
    }
}

// powers[i][k - 1] is summand i of the sum to the k: a copy of the summand,
// then each the product of the one before and the summand, simplified.
std::vector<std::vector<MExpression>> summandPowers(const MExpression& sum, int exponent,
                                                    MSimplifyOptions* options)
{
    std::vector<std::vector<MExpression>> powers(static_cast<size_t>(sum.childCount()));
    for (int i = 0; i < sum.childCount(); ++i) {
        std::vector<MExpression>& row = powers[size_t(i)];
        row.reserve(size_t(exponent));
        row.push_back(*sum.child(i));
        for (int k = 2; k <= exponent; ++k) {
            MExpression next = row.back() * *sum.child(i);
            next.simplifyNode(options);
            row.push_back(std::move(next));
        }
    }
    return powers;
}

// One summand of a multiplied-out power, not simplified: the coefficient,
// then summand i to the counts[i] for each summand picked, in their order.
MExpression* pickedProduct(const MNumber& coefficient, const std::vector<std::vector<MExpression>>& powers,
                           const std::vector<int>& counts)
{
    auto* product = new MExpression(ExpressionProduct, new MExpression(coefficient));
    for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] > 0)
            product->appendChild(new MExpression(powers[i][size_t(counts[i] - 1)]));
    }
    product->setSimplifyState(StateNotSimplified);
    return product;
}

// The summands of sum^exponent multiplied out, not simplified, one per
// multiset of picks in forEachMultiset's order, each with the coefficient
// coefficientOf(counts).
template <typename CoefficientOf>
std::vector<MExpression*> expandedProducts(const MExpression& sum, int exponent, MSimplifyOptions* options,
                                           CoefficientOf coefficientOf)
{
    const std::vector<std::vector<MExpression>> powers = summandPowers(sum, exponent, options);
    std::vector<MExpression*> products;
    forEachMultiset(sum.childCount(), exponent, [&](const std::vector<int>& counts) {
        products.push_back(pickedProduct(coefficientOf(counts), powers, counts));
    });
    return products;
}

// Whether base^exponent may be multiplied out within the size limit: the
// number of factors of a product of copies, or for a sum the number of
// summands of the expansion, whatever the exponent.
bool expansionWithinLimit(const MExpression& base, int exponent)
{
    if (base.kind() != ExpressionSum)
        return exponent <= MExpression::kMaxExpansionSize;
    const int64_t count = multinomialTermCount(base.childCount(), exponent);
    return count > 0 && count <= MExpression::kMaxExpansionSize;
}

// The node negated as an exponent: a term flips its coefficient, anything
// else becomes (-1)·e.
void negateExponent(MExpression& exponent)
{
    if (exponent.kind() == ExpressionTerm && exponent.term().coefficient().kind() != MNumber::Error) {
        exponent.term().negate();
        exponent.setSimplifyState(StateNotSimplified);
        return;
    }
    MExpression negated(ExpressionProduct, new MExpression(-1), new MExpression(std::move(exponent)));
    exponent = std::move(negated);
}

// A rational constant whose numerator is even: a term with an integer or
// fractional coefficient, or a quotient of two integer terms.
bool hasEvenNumerator(const MExpression& exponent)
{
    if (exponent.kind() == ExpressionTerm) {
        if (!exponent.term().isNormal()) {
            MTerm term(exponent.term());
            term.normalize();
            return hasEvenNumerator(MExpression(term));
        }
        if (!exponent.term().variables().isEmpty() || exponent.term().coefficient().isImaginary())
            return false;
        const MNumber& c = exponent.term().coefficient();
        if (c.kind() == MNumber::Integer)
            return c.integerValue() % 2 == 0;
        if (c.kind() == MNumber::Fraction || c.kind() == MNumber::Mixed)
            return c.numerator() % 2 == 0;
        return false;
    }
    int numerator = 0;
    int denominator = 0;
    return exponent.kind() == ExpressionQuotient && exponent.childCount() == 2
        && integerConstant(*exponent.child(0), numerator) && integerConstant(*exponent.child(1), denominator)
        && numerator % 2 == 0;
}

// The node becomes the constant term of the number, normalised.
void replaceByNumber(MExpression& node, const MNumber& number)
{
    MTerm term(number);
    term.normalize();
    node = MExpression(term);
    node.setSimplifyState(StateNotSimplified);
}

// base^exponent exactly, by repeated squaring; false when a step leaves the
// exact kinds (the value no longer fits 32 bits).
bool exactPower(const MNumber& base, int exponent, MNumber& result)
{
    MNumber value(1);
    MNumber square(base);
    for (int rest = exponent; rest > 0; rest /= 2) {
        if (rest % 2 != 0)
            value = value * square;
        if (rest > 1)
            square = square * square;
        // Every square made here is multiplied in at a later turn, so an
        // inexact one ends the fold as surely as an inexact value.
        const auto inexact = [](const MNumber& n) { return n.kind() == MNumber::Decimal || n.kind() == MNumber::Error; };
        if (inexact(value) || inexact(square))
            return false;
    }
    result = value;
    return true;
}

// Runs the pass again on a node a step has rewritten. The rewritten form is
// new: the simplifying pass that met the node remembers the result under
// the form it came in, so it is not remembered a second time.
void rerunPass(MExpression& node, int passCode, MSimplifyOptions* options)
{
    if (passCode == MExpression::PassSimplify)
        node.simplifyNodeUnremembered(options);
    else
        node.runPass(passCode, options);
}

} // namespace

// --- Nested powers and constant powers ------------------------------------------------------

bool MExpression::powerOfPower(MSimplifyOptions* options)
{
    if (!isPowerNode(*this) || !isPowerNode(*child(0)))
        return false;
    MExpression* inner = child(0);
    MExpression* base = inner->child(0);
    MExpression* innerExponent = inner->child(1);
    MExpression* outerExponent = child(1);
    // (b^f)^e with an even numerator of f is |b|^(f·e): b^f never sees the
    // sign of b, so (x^2)^(1/2) is |x|, not x.
    int wholeOuter = 0;
    const bool needsAbs = hasEvenNumerator(*innerExponent) && !integerConstant(*outerExponent, wholeOuter)
        && base->kind() != ExpressionAbs && !base->isKnownNonNegative();

    // (b^f)^e -> b^(f·e)
    inner->childArray().clear();
    m_children.clear();
    auto* exponent = new MExpression(ExpressionProduct, innerExponent, outerExponent);
    exponent->simplifyNode(options);
    delete inner;
    if (needsAbs)
        base = new MExpression(ExpressionAbs, base);
    m_children.push(base);
    m_children.push(exponent);
    setSimplifyState(StateNotSimplified);
    return true;
}

bool MExpression::foldConstantPower()
{
    if ((m_kind != ExpressionPower && m_kind != ExpressionLog) || childCount() != 2)
        return false;
    const MExpression& first = *child(0);
    const MExpression& second = *child(1);
    if (!constantTerm(first) || !constantTerm(second))
        return false;

    const bool decimal = first.term().coefficient().kind() == MNumber::Decimal
        || second.term().coefficient().kind() == MNumber::Decimal;
    if (decimal) {
        // Imaginary numbers have no real value to fold to.
        if (first.hasImaginary() || second.hasImaginary())
            return false;
        // 2.5^2 -> 6.25; log(0.5, -4) has no value
        double value = 0.0;
        if (!evaluate(&value)) {
            clearToIllegal();
            return true;
        }
        replaceByNumber(*this, MNumber(value));
        return true;
    }

    // An exact power of a rational constant to a non-negative whole
    // exponent keeps its exact value: 2^3 -> 8, (2/3)^2 -> 4/9. A value
    // beyond 32 bits stays a power rather than turning inexact.
    int exponent = 0;
    if (m_kind != ExpressionPower || !integerConstant(second, exponent) || exponent < 0)
        return false;
    if (!first.term().variables().isEmpty() || first.term().coefficient().isImaginary())
        return false;
    const MNumber& base = first.term().coefficient();
    if (base.kind() != MNumber::Integer && base.kind() != MNumber::Fraction && base.kind() != MNumber::Mixed)
        return false;
    if (exponent == 0)
        return false; // 0^0 and x^0 belong to foldTrivialPower
    MNumber value;
    if (!exactPower(base, exponent, value))
        return false;
    replaceByNumber(*this, value);
    return true;
}

bool MExpression::absEvenPower()
{
    if (!isPowerNode(*this) || child(0)->kind() != ExpressionAbs || child(0)->childCount() != 1)
        return false;
    int exponent = 0;
    if (!integerConstant(*child(1), exponent) || exponent <= 0 || exponent % 2 != 0)
        return false;
    // |x|^(2k) -> x^(2k)
    child(0)->replaceByChild(0);
    setSimplifyState(StateNotSimplified);
    return true;
}

bool MExpression::powerOfLogSameBase()
{
    if (!isPowerNode(*this))
        return false;
    const MExpression& exponent = *child(1);
    if (exponent.kind() != ExpressionLog || exponent.childCount() != 2 || *child(0) != *exponent.child(0))
        return false;
    // b^(log(b, x)) -> x
    MExpression* argument = exponent.child(1);
    child(1)->childArray().removeAt(1);
    absorb(*argument);
    delete argument;
    setSimplifyState(StateNotSimplified);
    return true;
}

// --- Rational exponents and roots -----------------------------------------------------------

bool MExpression::fractionalPowerToRoot(int passCode, MSimplifyOptions* options)
{
    if (options && options->rootsForRationalExponents == 0)
        return true;
    if (!isPowerNode(*this))
        return false;
    child(1)->splitFractionCoefficients();

    int numerator = 0;
    int denominator = 0;
    const MExpression& exponent = *child(1);
    if (exponent.kind() == ExpressionTerm && exponent.term().variables().isEmpty()
        && exponent.term().coefficient().isReal()
        && (exponent.term().coefficient().kind() == MNumber::Fraction
            || exponent.term().coefficient().kind() == MNumber::Mixed)) {
        MNumber c(exponent.term().coefficient());
        c.reduce();
        numerator = c.numerator();
        denominator = c.denominator();
    } else if (exponent.kind() != ExpressionQuotient || exponent.childCount() != 2
               || !integerConstant(*exponent.child(0), numerator)
               || !integerConstant(*exponent.child(1), denominator)) {
        return false;
    }
    if (numerator == 0 || denominator == 0)
        return false;
    reduceByGcd(&numerator, &denominator);
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    if (denominator < 2)
        return false;

    // x^(p/q) -> root(q, x^p)
    MExpression* base = child(0);
    m_children.removeAt(0);
    m_children.deleteAll();
    auto* radicand = numerator == 1 ? base : new MExpression(ExpressionPower, base, new MExpression(numerator));
    m_kind = ExpressionRoot;
    m_children.push(new MExpression(denominator));
    m_children.push(radicand);
    setSimplifyState(StateNotSimplified);
    rerunPass(*this, passCode, options);
    return true;
}

bool MExpression::reduceRootPower(int passCode, MSimplifyOptions* options)
{
    if (!isPowerNode(*this) || child(0)->kind() != ExpressionRoot || child(0)->childCount() != 2)
        return false;
    MExpression& exponent = *child(1);
    MExpression& index = *child(0)->child(0);

    int wholeExponent = 0;
    int wholeIndex = 0;
    if (integerConstant(exponent, wholeExponent) && integerConstant(index, wholeIndex)) {
        // root(4, x)^2 -> root(2, x)^1
        const int g = gcd(wholeExponent, wholeIndex);
        if (g <= 1 || wholeIndex == 0)
            return false;
        exponent = MExpression(wholeExponent / g);
        index = MExpression(wholeIndex / g);
    } else {
        MExpression g;
        greatestCommonFactor(g, exponent, index);
        if (g.kind() != ExpressionTerm || g.equalsInteger(1) || g.equalsInteger(0) || g.term().isImaginary()
            || g.term().variables().isEmpty())
            return false;
        exponent /= g;
        index /= g;
        exponent.setSimplifyState(StateNotSimplified);
        index.setSimplifyState(StateNotSimplified);
    }
    child(0)->setSimplifyState(StateNotSimplified);
    setSimplifyState(StateNotSimplified);
    runPass(passCode, options);
    return true;
}

// --- Distribution ---------------------------------------------------------------------------

bool MExpression::distributePowerOverQuotient(int passCode, MSimplifyOptions* options)
{
    if (!isPowerNode(*this) || child(0)->kind() != ExpressionQuotient || child(0)->childCount() != 2)
        return false;
    MExpression* quotient = child(0);
    if (hasNegativeExponent()) {
        // (a/c)^(-e) -> (c/a)^e
        negateExponent(*child(1));
        quotient->childArray().moveToEnd(0);
    }
    // (a/c)^e -> a^e / c^e
    MExpression* exponent = child(1);
    MExpression* numerator = quotient->child(0);
    MExpression* denominator = quotient->child(1);
    quotient->childArray().clear();
    m_children.clear();
    delete quotient;
    m_kind = ExpressionQuotient;
    m_children.push(new MExpression(ExpressionPower, numerator, new MExpression(*exponent)));
    m_children.push(new MExpression(ExpressionPower, denominator, exponent));
    setSimplifyState(StateNotSimplified);
    runPass(passCode, options);
    return true;
}

bool MExpression::distributePowerOverProduct(int passCode, MSimplifyOptions* options)
{
    if (!options || options->powerOfProductRule == 0)
        return false;
    if (!isPowerNode(*this) || child(0)->kind() != ExpressionProduct)
        return false;
    // (a·b)^e -> a^e·b^e
    MExpression* product = child(0);
    MExpression* exponent = child(1);
    m_children.clear();
    MExpressionArray factors(std::move(product->childArray()));
    delete product;
    m_kind = ExpressionProduct;
    for (MExpression* factor : factors)
        m_children.push(new MExpression(ExpressionPower, factor, new MExpression(*exponent)));
    factors.clear();
    delete exponent;
    setSimplifyState(StateNotSimplified);
    runPass(passCode, options);
    return true;
}

bool MExpression::distributePowerOverTerm(int passCode, MSimplifyOptions* options)
{
    if (!options || options->powerOfTermRule == 0)
        return false;
    if (!isPowerNode(*this) || child(0)->kind() != ExpressionTerm)
        return false;
    const MTerm& base = child(0)->term();
    if (base.hasNoVariables(1, 1) || child(0)->isSimpleVariable(false, true))
        return false;
    // (x^2)^(1/2) is |x|, which a factor x^(2·(1/2)) would lose: with an
    // exponent that is no integer, an even power in the term stays whole.
    int whole = 0;
    if (!integerConstant(*child(1), whole)) {
        for (const MVariablePower& entry : base.variableEntries(1)) {
            if (entry.exponent() % 2 == 0)
                return false;
        }
    }
    // (3x^2)^n -> 3^n·x^(2·n)
    MExpression distributed = base.toPower(*child(1));
    absorb(distributed);
    setSimplifyState(StateNotSimplified);
    runPass(passCode, options);
    return true;
}

// --- Expansion of integer powers ------------------------------------------------------------

bool MExpression::expandPowerOfSum(MSimplifyOptions* options)
{
    if (!expandsPowers(options) || !isPowerNode(*this) || child(0)->kind() != ExpressionSum)
        return false;
    const MExpression& exponentNode = *child(1);
    int exponent = 0;
    if (!integerConstant(exponentNode, exponent) || exponent < 2 || exponent > kMultinomialMaxExponent)
        return false;
    const int summands = child(0)->childCount();
    const int64_t termCount = multinomialTermCount(summands, exponent);
    if (summands < 1 || termCount <= 0 || termCount > kMaxExpansionSize)
        return false;

    // The base leaves the node.
    std::unique_ptr<MExpression> base(child(0));
    m_children.removeAt(0);
    m_children.deleteAll();
    const std::vector<MExpression*> products =
        expandedProducts(*base, exponent, options, [exponent](const std::vector<int>& counts) {
            int coefficient = kFactorials[size_t(exponent)];
            for (int k : counts)
                coefficient /= kFactorials[size_t(k)];
            return MNumber(coefficient);
        });

    m_kind = ExpressionSum;
    m_children.reserve(int(termCount));
    for (MExpression* product : products)
        m_children.push(product);
    setSimplifyState(StateNotSimplified);
    // The multiplied-out sum is new; the power's own pass remembers the
    // result, so keeping it under the sum's image too would only fill the
    // memo twice as fast.
    simplifyNodeUnremembered(options);
    return true;
}

bool MExpression::expandIntegerPower(int passCode, MSimplifyOptions* options)
{
    if (!isPowerNode(*this))
        return false;
    MExpression* base = child(0);
    int exponent = 0;
    if (base->kind() == ExpressionAbs || !integerConstant(*child(1), exponent) || exponent <= 0)
        return false;
    if (base->kind() == ExpressionSum && !expandsPowers(options) && exponent != 1)
        return false;
    if (!expansionWithinLimit(*base, exponent))
        return false;
    // A rational number to a whole power is folded exactly by
    // foldConstantPower when the value fits; a product of copies would only
    // turn a larger one into an inexact decimal.
    if (base->kind() == ExpressionTerm && base->term().variables().isEmpty() && base->term().coefficient().isReal()
        && base->term().coefficient().kind() != MNumber::Decimal && exponent > 1)
        return false;

    // (a+b)^n multiplied out: each product of powers of the summands once,
    // its coefficient a product of numbers of Pascal's triangle. This is
    // what multiplying out one factor at a time gives, without meeting
    // every summand of each partial sum with every other, once per factor.
    if (base->kind() == ExpressionSum && exponent > 1 && passCode == PassSimplify) {
        const std::vector<std::vector<MNumber>> pascal = pascalTriangle(exponent);
        const std::vector<MExpression*> products =
            expandedProducts(*base, exponent, options, [&pascal, exponent](const std::vector<int>& counts) {
                // n! / (k1!·k2!·...·km!) = C(n, k1)·C(n - k1, k2)·...; the
                // last is C(km, km) = 1.
                int left = exponent;
                MNumber coefficient = pascal[size_t(left)][size_t(counts[0])];
                for (size_t i = 1; i + 1 < counts.size(); ++i) {
                    left -= counts[i - 1];
                    coefficient *= pascal[size_t(left)][size_t(counts[i])];
                }
                return coefficient;
            });
        MExpression expanded(ExpressionSum, products.front());
        for (size_t k = 1; k < products.size(); ++k)
            expanded.appendChild(products[k]);
        expanded.setSimplifyState(StateNotSimplified);
        // The multiplied-out sum is new; only the whole power is worth
        // remembering.
        expanded.simplifyNodeUnremembered(options);
        absorb(expanded);
        setSimplifyState(StateNotSimplified);
        runPass(passCode, options);
        return true;
    }

    // x^n -> x·x·...·x
    m_children.removeAt(0);
    m_children.deleteAll();
    m_kind = ExpressionProduct;
    m_children.reserve(exponent);
    for (int i = 1; i < exponent; ++i)
        m_children.push(new MExpression(*base));
    m_children.push(base);
    setSimplifyState(StateNotSimplified);
    unwrapSingleChild();
    setSimplifyState(StateNotSimplified);
    runPass(passCode, options);
    return true;
}

void MExpression::expandIntegerPowersDeep(MSimplifyOptions* options)
{
    if (m_kind == ExpressionInvalid)
        return;
    for (MExpression* node : m_children) {
        if (node->kind() != ExpressionTerm)
            node->expandIntegerPowersDeep(options);
    }
    if (m_kind == ExpressionPower)
        expandIntegerPower(PassNormalize, options);
    tidyNode();
}

// --- Trivial and negative exponents ---------------------------------------------------------

bool MExpression::foldTrivialPower()
{
    if (!isPowerNode(*this))
        return false;
    const MExpression& base = *child(0);
    const MExpression& exponent = *child(1);
    const bool baseIsTerm = base.kind() == ExpressionTerm;
    const bool exponentIsTerm = exponent.kind() == ExpressionTerm;

    if (baseIsTerm && base.term() == termZero) {
        // 0^e is 0 only for e > 0; 0^0 and 0 to a negative or unknown
        // power have no value.
        double value = 0.0;
        if (exponent.evaluate(&value) && value > 0.0) {
            *this = MExpression(0);
            setSimplifyState(StateNotSimplified);
        } else {
            clearToIllegal();
        }
        return true;
    }
    if (exponentIsTerm && exponent.term() == termZero) {
        // x^0 -> 1
        *this = MExpression(1);
        setSimplifyState(StateNotSimplified);
        return true;
    }
    if (baseIsTerm && base.term() == termOne) {
        // 1^x -> 1
        *this = MExpression(1);
        setSimplifyState(StateNotSimplified);
        return true;
    }
    if (exponentIsTerm && exponent.term() == termOne) {
        // x^1 -> x
        m_children.deleteAt(1);
        replaceByChild(0);
        setSimplifyState(StateNotSimplified);
        return true;
    }
    return false;
}

bool MExpression::invertNegativeExponent(int passCode, MSimplifyOptions* options)
{
    if (!isPowerNode(*this) || !hasNegativeExponent())
        return false;
    negateExponent(*child(1));
    if (child(0)->kind() == ExpressionQuotient && child(0)->childCount() == 2) {
        // (a/c)^(-k) -> (c/a)^k
        child(0)->childArray().moveToEnd(0);
        child(0)->setSimplifyState(StateNotSimplified);
    } else {
        // x^(-k) -> 1/x^k
        auto* power = new MExpression;
        power->absorb(*this);
        power->setSimplifyState(StateNotSimplified);
        m_kind = ExpressionQuotient;
        m_children.push(new MExpression(1));
        m_children.push(power);
    }
    setSimplifyState(StateNotSimplified);
    runPass(passCode, options);
    return true;
}
