// Rewriting steps of roots (index, radicand), logarithms (base, argument),
// absolute values and floors: the two root workers with their extraction
// of perfect powers, moving between radical and exponent notation, the
// logarithm steps with the rules of logarithms, and the small folds.

#include "math/expression/MExpression.h"

#include "core/NumericUtilities.h"
#include "math/values/MVariablePower.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using Options = MSimplifyOptions;

// Largest denominator accepted for a rational logarithm of two numbers.
constexpr int kMaxLogDenominator = 12;

bool isRootNode(const MExpression& node)
{
    return node.kind() == ExpressionRoot && node.childCount() == 2;
}

bool isLogNode(const MExpression& node)
{
    return node.kind() == ExpressionLog && node.childCount() == 2;
}

bool absForEvenRoots(const Options* options)
{
    return !options || options->absForEvenRoots != 0;
}

// Runs the pass a root worker belongs to.
void runWorkerPass(MExpression& node, bool normalizing, Options* options)
{
    if (normalizing)
        node.normalizeNode(options);
    else
        node.simplifyNode(options);
}

// The node becomes the integer term.
void replaceByInteger(MExpression& node, int value)
{
    node = MExpression(value);
    node.setSimplifyState(StateNotSimplified);
}

// `out` = k·p as one exact term.
MExpression rationalTerm(int numerator, int denominator)
{
    MNumber value(numerator, denominator, 0, 0);
    value.reduce();
    MTerm term(value);
    term.normalize();
    return MExpression(term);
}

// log of a positive rational constant to another, when it is a rational
// p/q with a small q: 8 to the base 2 is 3, 2 to the base 4 is 1/2.
bool constantLogarithm(const MNumber& argument, const MNumber& base, MExpression& out)
{
    const double a = double(argument);
    const double b = double(base);
    if (!(a > 0.0) || !(b > 0.0) || nearlyEqual(b, 1.0))
        return false;
    const double ratio = std::log(a) / std::log(b);
    int numerator = 0;
    int denominator = 1;
    if (!fractionFromDouble(ratio, &numerator, &denominator)) {
        if (!nearlyEqual(ratio, 0.0))
            return false;
        numerator = 0;
        denominator = 1;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    if (denominator > kMaxLogDenominator)
        return false;
    if (!nearlyEqual(std::pow(b, double(numerator) / double(denominator)), a))
        return false;
    out = rationalTerm(numerator, denominator);
    return true;
}

// The logarithm of one term to another when it is rational: every variable
// of the argument is the same power r of the base's (same symbols, exponents
// in the one ratio r), and the coefficients agree with r.
bool termLogarithm(const MTerm& argumentTerm, const MTerm& baseTerm, MExpression& out)
{
    MTerm argument(argumentTerm);
    MTerm base(baseTerm);
    argument.normalize();
    base.normalize();
    if (argument.isImaginary() || base.isImaginary())
        return false;
    const MNumber& a = argument.coefficient();
    const MNumber& b = base.coefficient();
    if (a.kind() == MNumber::Error || b.kind() == MNumber::Error)
        return false;
    const std::vector<MVariablePower> argumentEntries = argument.variableEntries(1);
    const std::vector<MVariablePower> baseEntries = base.variableEntries(1);
    if (argumentEntries.size() != baseEntries.size())
        return false;
    if (baseEntries.empty())
        return constantLogarithm(a, b, out);

    // The exponent ratio r = p/q, the same for every symbol.
    int p = 0;
    int q = 0;
    for (const MVariablePower& entry : baseEntries) {
        if (entry.subscript() != nullptr || entry.exponent() == 0)
            return false;
        const int inArgument = argument.exponentOf(entry.symbol());
        if (inArgument == 0)
            return false;
        int num = inArgument;
        int den = entry.exponent();
        reduceByGcd(&num, &den);
        if (den < 0) {
            num = -num;
            den = -den;
        }
        if (q == 0) {
            p = num;
            q = den;
        } else if (num != p || den != q) {
            return false;
        }
    }
    const bool unitArgument = a.equalsInteger(1);
    const bool unitBase = b.equalsInteger(1);
    if (unitArgument != unitBase)
        return false;
    if (!unitArgument) {
        const double ca = double(a);
        const double cb = double(b);
        if (!(ca > 0.0) || !(cb > 0.0) || !nearlyEqual(std::log(ca) / std::log(cb), double(p) / double(q)))
            return false;
    }
    out = rationalTerm(p, q);
    return true;
}

// The integer value of a constant node, when it has one that fits an int.
bool integerValueOf(const MExpression& node, int& out)
{
    double value = 0.0;
    if (!node.evaluate(&value) || !std::isfinite(value) || std::fabs(value) > double(INT_MAX))
        return false;
    if (!nearlyEqual(value, std::round(value)))
        return false;
    out = int(std::lround(value));
    return true;
}

// root(a, root(b, x)) -> root(a·b, x), as often as roots are nested; each
// turn removes one node. True when anything merged.
bool mergeRootChain(MExpression& node)
{
    bool merged = false;
    while (isRootNode(*node.child(1))) {
        MExpression* inner = node.child(1);
        *node.child(0) *= *inner->child(0);
        MExpression* innerRadicand = inner->child(1);
        inner->childArray().removeAt(1);
        node.childArray().replaceAt(1, innerRadicand);
        delete inner;
        merged = true;
    }
    if (merged)
        node.setSimplifyState(StateNotSimplified);
    return merged;
}

// Whether extractRootFactor may take anything out of the factor under a
// root of index n >= 2: a term, or a power whose integer exponent reaches
// the index. Anything else stays inside whole, and its copy is not made.
bool mayLeaveRoot(const MExpression& factor, int n)
{
    if (factor.kind() == ExpressionTerm)
        return true;
    int k = 0;
    return factor.kind() == ExpressionPower && factor.childCount() == 2 && factor.child(1)->toInt(k) && k >= n;
}

// The coefficient of a product under an even root that must not leave it
// as i: the product has a positive value, so the other factors cancel the
// coefficient's sign and the root is real. Null when there is none.
const MExpression* signCancelledInside(const MExpression& product, int n)
{
    double value = 0.0;
    if (n % 2 != 0 || !product.evaluate(&value) || value <= 0.0)
        return nullptr;
    for (const MExpression* factor : product.childArray()) {
        double factorValue = 0.0;
        if (factor->kind() == ExpressionTerm && factor->evaluate(&factorValue) && factorValue < 0.0)
            return factor;
    }
    return nullptr;
}

MExpression negatedTerm(const MExpression& node)
{
    MTerm term(node.term());
    term.negate();
    return MExpression(term);
}

// The extraction of perfect powers shared by both root workers (their
// step 3). The node is a root whose index is the integer n >= 2.
void extractPerfectPowers(MExpression& node, int n, bool normalizing, Options* options)
{
    MExpression& radicand = *node.child(1);
    radicand.applyCommand(MExpression::CommandNormalForm, options);
    if (radicand.kind() == ExpressionInvalid) {
        node.clearToIllegal();
        return;
    }

    MExpression outside(1);
    MExpression inside(1);
    if (radicand.kind() == ExpressionTerm) {
        MTerm term(radicand.term());
        if (!term.hasRootFactor(n))
            return;
        MExpression::extractRootFactor(radicand, n, outside, inside, options);
    } else if (radicand.kind() == ExpressionProduct) {
        const MExpressionArray& factors = radicand.childArray();
        if (std::none_of(factors.begin(), factors.end(),
                         [n](const MExpression* factor) { return mayLeaveRoot(*factor, n); }))
            return;
        // root(2, -4·(-4 + √11)) -> 2·root(2, -1·(-4 + √11)): the sign
        // stays with the factor it cancels, no i comes out of a real root.
        const MExpression* cancelled = signCancelledInside(radicand, n);
        bool outsideStarted = false;
        bool insideStarted = cancelled != nullptr;
        if (cancelled)
            inside = expressionMinusOne;
        for (const MExpression* factor : radicand.childArray()) {
            MExpression o(1);
            MExpression i(1);
            MExpression::extractRootFactor(factor == cancelled ? negatedTerm(*factor) : *factor, n, o, i, options);
            if (!o.equalsInteger(1)) {
                if (outsideStarted)
                    outside *= o;
                else
                    outside = o;
                outsideStarted = true;
            }
            if (!i.equalsInteger(1)) {
                if (insideStarted)
                    inside *= i;
                else
                    inside = i;
                insideStarted = true;
            }
        }
    } else {
        if (!mayLeaveRoot(radicand, n))
            return;
        MExpression::extractRootFactor(radicand, n, outside, inside, options);
    }
    if (outside.kind() == ExpressionTerm && outside.equalsInteger(1))
        return;

    // root(n, O^n·I) -> O·root(n, I)
    runWorkerPass(outside, normalizing, options);
    runWorkerPass(inside, normalizing, options);
    MExpression remaining = MExpression::root(*node.child(0), inside);
    remaining.foldTrivialRoot(options);
    outside *= remaining;
    node = std::move(outside);
    node.setSimplifyState(StateNotSimplified);
    node.tidyNode();
}

// The steps both root workers share after the nested roots are merged.
void finishRoot(MExpression& node, bool normalizing, Options* options)
{
    int n = 0;
    if (node.child(0)->toInt(n) && n >= 2) {
        extractPerfectPowers(node, n, normalizing, options);
    } else if (normalizing) {
        // An index that is no integer constant (or below 2) extracts
        // nothing: no power of a factor can be known to leave such a root.
        // The radicand is still brought into normal form.
        node.child(1)->normalizeNode(options);
    }

    if (!isRootNode(node))
        return;
    if (!normalizing)
        node.child(1)->simplifyNode(options);
    if (node.child(1)->kind() == ExpressionInvalid) {
        // root(2, 0^(-1)) has no value
        node.clearToIllegal();
        return;
    }
    if (node.foldTrivialRoot(options) || !isRootNode(node))
        return;
    bool split = false;
    for (MExpression* child : node.childArray())
        split = child->splitFractionCoefficients() || split;
    if (split)
        node.setSimplifyState(StateNotSimplified);

    const MExpression& radicand = *node.child(1);
    if (radicand.kind() == ExpressionQuotient && radicand.childCount() == 2) {
        // root(n, p/q) -> root(n, p) / root(n, q)
        MExpression quotient = MExpression::root(*node.child(0), *radicand.child(0))
            / MExpression::root(*node.child(0), *radicand.child(1));
        node = std::move(quotient);
        node.setSimplifyState(StateNotSimplified);
        runWorkerPass(node, normalizing, options);
    }
}

} // namespace

// --- Root workers ---------------------------------------------------------------------------

void MExpression::simplifyRoot(MSimplifyOptions* options)
{
    if (!isRootNode(*this))
        return;
    child(0)->simplifyNode(options);
    if (child(0)->kind() == ExpressionInvalid || child(0)->equalsInteger(0)) {
        // root(0, x) has no value
        clearToIllegal();
        return;
    }
    if (mergeNestedRoots(options))
        return; // the merged root has been through the pass
    finishRoot(*this, false, options);
}

void MExpression::normalizeRoot(MSimplifyOptions* options)
{
    if (!isRootNode(*this))
        return;
    child(0)->simplifyNode(options);
    if (child(0)->kind() == ExpressionInvalid || child(0)->equalsInteger(0)) {
        clearToIllegal();
        return;
    }
    if (mergeRootChain(*this)) {
        normalizeNode(options);
        return;
    }
    finishRoot(*this, true, options);
}

void MExpression::extractRootFactor(const MExpression& factor, int n, MExpression& outside, MExpression& inside,
                                    MSimplifyOptions* options)
{
    outside = MExpression(1);
    inside = factor;
    if (n < 2)
        return;
    if (factor.kind() == ExpressionTerm) {
        factor.term().splitRoot(n, outside, inside, options);
        return;
    }
    int k = 0;
    if (factor.kind() != ExpressionPower || factor.childCount() != 2 || !factor.child(1)->toInt(k))
        return;
    // A power below the index (a non-positive one included) stays inside
    // whole: nothing of it can leave the root.
    if (k < n)
        return;
    const MExpression& base = *factor.child(0);
    const int q = k / n;
    const int r = k % n;
    // root(n, b^k) -> b^q · root(n, b^r); an odd q out of an even root
    // keeps the sign of b away: |b|^q.
    outside = q == 1 ? base : base ^ MExpression(q);
    if (n % 2 == 0 && q % 2 != 0 && absForEvenRoots(options) && !base.isKnownNonNegative())
        outside = MExpression(ExpressionAbs, new MExpression(std::move(outside)));
    if (r <= 0)
        inside = MExpression(1);
    else if (r == 1)
        inside = base;
    else
        inside = base ^ MExpression(r);
}

// --- Small root steps -----------------------------------------------------------------------

bool MExpression::foldTrivialRoot(MSimplifyOptions* options)
{
    if (!isRootNode(*this))
        return false;
    const MExpression& index = *child(0);
    const MExpression& radicand = *child(1);
    if (index.kind() == ExpressionTerm && index.term() == termZero) {
        // root(0, x) has no value
        clearToIllegal();
        return true;
    }
    if (index.kind() == ExpressionTerm && index.term() == termOne) {
        // root(1, x) -> x
        m_children.deleteAt(0);
        replaceByChild(0);
        setSimplifyState(StateNotSimplified);
        simplifyNode(options);
        return true;
    }
    if (radicand.kind() == ExpressionTerm && radicand.term() == termZero) {
        // root(n, 0) -> 0, which is 0^(1/n): no value for a negative n
        if (index.isNegativeValue())
            clearToIllegal();
        else
            replaceByInteger(*this, 0);
        return true;
    }
    if (radicand.kind() == ExpressionTerm && radicand.term() == termOne) {
        // root(n, 1) -> 1
        replaceByInteger(*this, 1);
        return true;
    }
    return false;
}

bool MExpression::mergeNestedRoots(MSimplifyOptions* options)
{
    if (!isRootNode(*this))
        return false;
    if (!mergeRootChain(*this))
        return false;
    simplifyNode(options);
    return true;
}

// --- Between radicals and exponents ---------------------------------------------------------

bool MExpression::rootToPower(int command, MSimplifyOptions* options)
{
    if (!isRootNode(*this))
        return false;
    MExpression* index = child(0);
    MExpression* radicand = child(1);
    m_children.clear();
    m_kind = ExpressionPower;

    // An even power under an even root never sees the sign of its base:
    // root(4, x^2) is |x|^(2/4), not x^(1/2).
    int n = 0;
    const bool evenIndex = index->toInt(n) && n % 2 == 0;
    const auto evenInteger = [](const MExpression& node) {
        int k = 0;
        return node.toInt(k) && k % 2 == 0;
    };
    bool keepSignAway = false;

    MExpression* base = radicand;
    MExpression* exponent = nullptr;
    if (radicand->kind() == ExpressionPower && radicand->childCount() == 2) {
        // root(n, b^f) -> b^(f·(1/n))
        base = radicand->child(0);
        MExpression* inner = radicand->child(1);
        keepSignAway = evenIndex && evenInteger(*inner);
        radicand->childArray().clear();
        delete radicand;
        *inner *= MExpression(ExpressionQuotient, new MExpression(1), index);
        exponent = inner;
    } else {
        MExpression power;
        if (radicand->kind() == ExpressionTerm && radicand->term().splitPower(power)) {
            // root(n, x^k) -> x^(k/n)
            keepSignAway = evenIndex && evenInteger(power);
            radicand->setSimplifyState(StateNotSimplified);
            exponent = new MExpression(ExpressionQuotient, new MExpression(std::move(power)), index);
        } else {
            // root(n, x) -> x^(1/n)
            exponent = new MExpression(ExpressionQuotient, new MExpression(1), index);
        }
    }
    if (keepSignAway && base->kind() != ExpressionAbs && !base->isKnownNonNegative())
        base = new MExpression(ExpressionAbs, base);
    m_children.push(base);
    m_children.push(exponent);
    exponent->applyCommand(command, options);
    setSimplifyState(StateNotSimplified);
    return true;
}

void MExpression::rootsToPowersDeep(int command, MSimplifyOptions* options, bool onlyWithVariables)
{
    if (m_kind == ExpressionRoot && (!onlyWithVariables || hasVariablesOrImaginary(1)))
        rootToPower(command, options);
    for (MExpression* node : m_children)
        node->rootsToPowersDeep(command, options, onlyWithVariables);
}

void MExpression::rootsToPowers()
{
    if (isRootNode(*this)) {
        // root(n, x) -> x^(1/n)
        MExpression* index = child(0);
        MExpression* radicand = child(1);
        m_children.clear();
        m_kind = ExpressionPower;
        m_children.push(radicand);
        m_children.push(new MExpression(ExpressionQuotient, new MExpression(1), index));
        setSimplifyState(StateNotSimplified);
    }
    for (MExpression* node : m_children)
        node->rootsToPowers();
}

void MExpression::fractionalPowersToRoots()
{
    for (MExpression* node : m_children)
        node->fractionalPowersToRoots();
    if (m_kind != ExpressionPower || childCount() != 2)
        return;
    MExpression* exponent = child(1);
    if (exponent->kind() != ExpressionQuotient || exponent->childCount() != 2)
        return;
    // x^(p/q) -> root(q, x^p), and root(q, x) for p = 1
    MExpression* base = child(0);
    MExpression* p = exponent->child(0);
    MExpression* q = exponent->child(1);
    exponent->childArray().clear();
    delete exponent;
    m_children.clear();
    m_kind = ExpressionRoot;
    m_children.push(q);
    if (p->kind() == ExpressionTerm && p->term() == termOne) {
        delete p;
        m_children.push(base);
    } else {
        m_children.push(new MExpression(ExpressionPower, base, p));
    }
    setSimplifyState(StateNotSimplified);
}

// --- Logarithms -----------------------------------------------------------------------------

bool MExpression::foldLog()
{
    if (!isLogNode(*this))
        return false;
    double base = 0.0;
    double argument = 0.0;
    const bool baseHasValue = child(0)->evaluate(&base);
    const bool argumentHasValue = child(1)->evaluate(&argument);
    if ((baseHasValue && (base <= 0.0 || nearlyEqual(base, 1.0))) || (argumentHasValue && argument <= 0.0)) {
        // log(1, x), log(-2, x) and log(b, -3) have no value
        clearToIllegal();
        return false;
    }
    if (child(1)->kind() == ExpressionTerm && child(1)->term() == termOne) {
        // log(b, 1) -> 0
        replaceByInteger(*this, 0);
        return true;
    }
    return false;
}

bool MExpression::simplifyLog()
{
    if (!isLogNode(*this))
        return false;
    if (*child(0) == *child(1)) {
        // log(b, b) -> 1
        replaceByInteger(*this, 1);
        return true;
    }
    int whole = 0;
    if (integerValueOf(*this, whole)) {
        // log(2, 8) -> 3
        replaceByInteger(*this, whole);
        return true;
    }
    MExpression result;
    if (logarithmOf(*child(1), *child(0), result) && result.kind() != ExpressionInvalid) {
        // log(2, 2^x) -> x
        *this = std::move(result);
        setSimplifyState(StateNotSimplified);
        return true;
    }
    return false;
}

bool MExpression::logarithmOf(const MExpression& x, const MExpression& base, MExpression& out)
{
    if (x.kind() == ExpressionTerm && x.term() == termOne) {
        out = MExpression(0);
        return true;
    }
    if (x == base) {
        out = MExpression(1);
        return true;
    }
    switch (x.kind()) {
    case ExpressionTerm:
        return base.kind() == ExpressionTerm && termLogarithm(x.term(), base.term(), out);
    case ExpressionPower: {
        // log(b, a^e) -> e·log(b, a)
        MExpression inner;
        if (x.childCount() != 2 || !logarithmOf(*x.child(0), base, inner))
            return false;
        out = inner * *x.child(1);
        out.simplifyNode();
        return true;
    }
    case ExpressionRoot: {
        // log(b, root(m, a)) -> log(b, a)/m
        MExpression inner;
        if (x.childCount() != 2 || !logarithmOf(*x.child(1), base, inner))
            return false;
        out = inner / *x.child(0);
        out.simplifyNode();
        return true;
    }
    case ExpressionProduct: {
        // log(b, u·v) -> log(b, u) + log(b, v)
        MExpression sum;
        sum.setKind(ExpressionSum);
        for (const MExpression* factor : x.childArray()) {
            MExpression part;
            if (!logarithmOf(*factor, base, part))
                return false;
            sum.appendChild(new MExpression(std::move(part)));
        }
        sum.setSimplifyState(StateNotSimplified);
        sum.simplifyNode();
        out = std::move(sum);
        return true;
    }
    case ExpressionQuotient: {
        // log(b, u/v) -> log(b, u) - log(b, v)
        MExpression numerator;
        MExpression denominator;
        if (x.childCount() != 2 || !logarithmOf(*x.child(0), base, numerator)
            || !logarithmOf(*x.child(1), base, denominator))
            return false;
        out = numerator + MExpression(-1) * denominator;
        out.simplifyNode();
        return true;
    }
    default:
        return false;
    }
}

// --- Absolute values and floors -------------------------------------------------------------

bool MExpression::collapseNestedAbs()
{
    if (m_kind != ExpressionAbs || childCount() != 1)
        return false;
    bool collapsed = false;
    // ||x|| -> |x|; each turn removes one node.
    while (child(0)->kind() == ExpressionAbs && child(0)->childCount() == 1) {
        child(0)->replaceByChild(0);
        collapsed = true;
    }
    if (collapsed)
        setSimplifyState(StateNotSimplified);
    return collapsed;
}

void MExpression::normalizeAbs(MSimplifyOptions* options)
{
    if (m_kind != ExpressionAbs || childCount() != 1)
        return;
    collapseNestedAbs();
    MExpression& argument = *child(0);
    argument.normalizeNode(options);
    argument.collectRepeatedFactors(options);
    if (argument.kind() == ExpressionInvalid) {
        clearToIllegal();
        return;
    }
    double value = 0.0;
    if (argument.evaluate(&value)) {
        // |-4| -> 4
        if (value < 0.0) {
            argument *= expressionMinusOne;
            argument.simplifyNode(options);
        }
        replaceByChild(0);
        setSimplifyState(StateNotSimplified);
        return;
    }
    if (argument.isKnownNonNegative()) {
        // |x^2| -> x^2
        replaceByChild(0);
        setSimplifyState(StateNotSimplified);
    }
}

bool MExpression::foldFloor()
{
    if (m_kind != ExpressionGreatestInteger || childCount() != 1)
        return false;
    double value = 0.0;
    // A value beyond the int range stays a floor rather than saturating.
    if (!evaluate(&value) || !std::isfinite(value) || std::fabs(value) > double(INT_MAX))
        return false;
    // floor(3.7) -> 3
    replaceByInteger(*this, roundToInt(value));
    return true;
}

// --- Builders -------------------------------------------------------------------------------

MExpression MExpression::root(const MExpression& index, const MExpression& radicand)
{
    return MExpression(ExpressionRoot, new MExpression(index), new MExpression(radicand));
}

MExpression MExpression::sqrt(const MExpression& radicand)
{
    return root(expressionTwo, radicand);
}
