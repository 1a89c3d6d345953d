// Common factors and like terms: the factor lists, the taking out of powers
// and the like parts of sums that the greatest common factor, the
// cancelling of powers in quotients and the collecting of like summands
// rest on.

#include "math/expression/MExpression.h"
#include "math/expression/EqualitySignature.h"
#include "math/expression/ScaledSummand.h"

#include "core/NumericUtilities.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The rewriting that brings an exponent into a sum of plain terms before
// its like parts are compared.
constexpr int kCommandExpandedForm = MExpression::CommandDivideOut;
// A power with a larger integer exponent stays one entry of a factor list,
// so that x^100000 cannot make a hundred thousand copies of x.
constexpr int kMaxExpandedPowerFactors = 64;

// The kinds whose nodes count as function nodes when two expressions are
// compared by the functions they hold.
bool isComparedFunctionKind(int kind)
{
    switch (kind) {
    case ExpressionAbs:
    case ExpressionRoot:
    case ExpressionLog:
    case ExpressionSin:
    case ExpressionCos:
    case ExpressionTan:
    case ExpressionSec:
    case ExpressionCsc:
    case ExpressionCot:
    case ExpressionArcSin:
    case ExpressionArcCos:
    case ExpressionArcTan:
    case ExpressionArcSec:
    case ExpressionArcCsc:
    case ExpressionArcCot:
    case ExpressionGreatestInteger:
    case ExpressionFactorial:
    case ExpressionPermutations:
    case ExpressionCombinations:
    case ExpressionNorm:
        return true;
    default:
        return false;
    }
}

// Moves the factors of the normalised node into `out`.
void appendFactors(MExpression& node, MExpressionArray& out)
{
    switch (node.kind()) {
    case ExpressionInvalid:
        return;
    case ExpressionProduct: {
        MExpressionArray& factors = node.childArray();
        for (MExpression* factor : factors) {
            if (factor->kind() == ExpressionPower) {
                appendFactors(*factor, out);
                delete factor;
            } else {
                out.push(factor);
            }
        }
        factors.clear();
        return;
    }
    case ExpressionQuotient:
        appendFactors(*node.child(0), out);
        return;
    case ExpressionPower: {
        int n = 0;
        if (node.child(1)->toInt(n) && n > 0 && n <= kMaxExpandedPowerFactors) {
            // x^3 -> x, x, x
            for (int i = 1; i < n; ++i)
                out.push(new MExpression(*node.child(0)));
            out.push(new MExpression(std::move(*node.child(0))));
            return;
        }
        break;
    }
    default:
        break;
    }
    out.push(new MExpression(std::move(node)));
}

// The summands of a sum, or the expression itself.
std::vector<const MExpression*> termsOf(const MExpression& node)
{
    std::vector<const MExpression*> terms;
    if (node.kind() == ExpressionSum) {
        for (const MExpression* summand : node.childArray())
            terms.push_back(summand);
    } else {
        terms.push_back(&node);
    }
    return terms;
}

} // namespace

// --- Factor lists -------------------------------------------------------------------------------

MExpressionArray& MExpression::factorList(MExpressionArray& out) const
{
    out.clear();
    MExpression copy(*this);
    copy.normalizeNode();
    appendFactors(copy, out);
    return out;
}

// --- Taking out powers ------------------------------------------------------------------------------

bool MExpression::powerExtractionAllowed(const MExpression& bound, const MExpression& candidate)
{
    if (bound.variableCount(1, 1) > 0 || candidate.variableCount(1, 1) > 0)
        return true;
    double e = 0.0;
    double x = 0.0;
    if (!bound.evaluate(&e) || !candidate.evaluate(&x))
        return true;
    if (e < 0.0)
        return true;
    // A whole power may not be taken against a fractional one: x^2 does
    // not cancel against x^(1/2).
    return !(e < 1.0 && x >= 0.0 && isNearInteger(x, kIntegerToleranceFactor));
}

std::optional<MExpression> MExpression::extractPowerOf(const MExpression& base, const MExpression& bound)
{
    if (m_kind == ExpressionPower && childCount() == 2 && *child(0) == base) {
        if (!powerExtractionAllowed(bound, *child(1)))
            return std::nullopt;
        // b^k·r -> r, b^k taken
        MExpression taken(ExpressionPower, m_children.at(0), m_children.at(1));
        m_children.clear();
        *this = MExpression(1);
        return taken;
    }
    if (m_kind == ExpressionProduct) {
        for (MExpression* factor : m_children) {
            if (std::optional<MExpression> taken = factor->extractPowerOf(base, bound)) {
                setSimplifyState(StateNotSimplified);
                return taken;
            }
        }
        return std::nullopt;
    }
    if (m_kind == ExpressionTerm && base.kind() == ExpressionTerm && base.term().variableCount(0, 0) > 0) {
        // 12x^3y with base x -> 12y, x^3 taken
        MTerm reduced(m_term);
        const int power = reduced.divideOutPowerOf(base.term());
        if (power < 1 || !powerExtractionAllowed(bound, MExpression(power)))
            return std::nullopt;
        m_term = reduced;
        setSimplifyState(StateNotSimplified);
        return base ^ MExpression(power);
    }
    if (m_kind != ExpressionTerm && *this == base && powerExtractionAllowed(bound, expressionOne)) {
        // (x+1)·y with base x + 1 -> y, (x+1)^1 taken: a bare factor is
        // its own first power
        MExpression taken = base ^ expressionOne;
        *this = MExpression(1);
        return taken;
    }
    return std::nullopt;
}

bool MExpression::cancelPowerFactors(MExpression& numerator, MExpression& denominator)
{
    switch (numerator.kind()) {
    case ExpressionPower: {
        if (numerator.childCount() != 2)
            return false;
        std::optional<MExpression> taken = denominator.extractPowerOf(*numerator.child(0), *numerator.child(1));
        if (!taken)
            return false;
        // b^e / (b^k·r) -> b^(e-k) / r
        *numerator.child(1) -= *taken->child(1);
        numerator.setSimplifyState(StateNotSimplified);
        return true;
    }
    case ExpressionProduct: {
        bool changed = false;
        for (MExpression* factor : numerator.m_children)
            changed = cancelPowerFactors(*factor, denominator) || changed;
        if (changed)
            numerator.setSimplifyState(StateNotSimplified);
        return changed;
    }
    case ExpressionTerm: {
        MExpression collected(1);
        bool changed = false;
        for (const MVariablePower& entry : numerator.m_term.variableEntries(1)) {
            if (entry.subscript())
                continue;
            const MExpression variable{MTerm(MVariablePower(entry.symbol(), 1))};
            std::optional<MExpression> taken = denominator.extractPowerOf(variable, MExpression(entry.exponent()));
            if (!taken)
                continue;
            // 3x^5 / (x^3·r) -> 3·x^2 / r
            numerator.m_term.removeSymbol(entry.symbol());
            MExpression remaining = variable ^ (MExpression(entry.exponent()) - *taken->child(1));
            if (!changed)
                collected = std::move(remaining);
            else
                collected *= remaining;
            changed = true;
        }
        if (changed) {
            numerator.setSimplifyState(StateNotSimplified);
            numerator *= collected;
        }
        return changed;
    }
    default: {
        std::optional<MExpression> taken = denominator.extractPowerOf(numerator, expressionOne);
        if (!taken)
            return false;
        // u / (u^k·r) -> u^(1-k) / r
        numerator ^= expressionOne - *taken->child(1);
        return true;
    }
    }
}

// --- Like terms ------------------------------------------------------------------------------------

void MExpression::stripCoefficients()
{
    if (m_kind == ExpressionTerm) {
        // 3x -> x, 2i·x -> i·x
        m_term.setUnitCoefficient();
        setSimplifyState(StateNotSimplified);
        return;
    }
    if (m_kind != ExpressionProduct && m_kind != ExpressionQuotient)
        return;
    for (MExpression* factor : m_children)
        factor->stripCoefficients();
    setSimplifyState(StateNotSimplified);
}

void MExpression::keepNumericPart()
{
    switch (m_kind) {
    case ExpressionTerm:
        // 3x^2 -> 3
        m_term.keepRealCoefficient();
        break;
    case ExpressionProduct:
    case ExpressionQuotient:
        for (MExpression* factor : m_children)
            factor->keepNumericPart();
        break;
    default:
        // sin x -> 1
        if (!hasVariablesOrImaginary(1))
            return;
        *this = MExpression(1);
        break;
    }
    setSimplifyState(StateNotSimplified);
}

bool MExpression::commonLikeTerms(MExpression a, MExpression b, MExpression& out)
{
    a.applyCommand(kCommandExpandedForm);
    b.applyCommand(kCommandExpandedForm);
    bool found = false;
    for (const MExpression* t : termsOf(a)) {
        MExpression strippedT(*t);
        strippedT.stripCoefficients();
        for (const MExpression* u : termsOf(b)) {
            MExpression strippedU(*u);
            strippedU.stripCoefficients();
            if (!(strippedT == strippedU))
                continue;
            MExpression numericT(*t);
            MExpression numericU(*u);
            numericT.keepNumericPart();
            numericU.keepNumericPart();
            double valueT = 0.0;
            double valueU = 0.0;
            if (!numericT.evaluate(&valueT) || !numericU.evaluate(&valueU))
                continue;
            // 3x and 2x share 2x
            const MExpression& chosen = valueT < valueU ? *t : *u;
            if (found)
                out += chosen;
            else
                out = chosen;
            found = true;
        }
    }
    if (found)
        out.flattenNested();
    return found;
}

bool MExpressionArray::sharesSymbolicExponent(const MExpressionArray& other) const
{
    for (const MExpression* p : *this) {
        if (p->kind() != ExpressionPower)
            continue;
        for (const MExpression* q : other) {
            if (q->kind() != ExpressionPower || !(*p->child(0) == *q->child(0)))
                continue;
            MExpression common;
            // x^(2n) and x^(3n) share x^(2n)
            if (MExpression::commonLikeTerms(*p->child(1), *q->child(1), common) && common.variableCount(0, 0) > 0)
                return true;
        }
    }
    return false;
}

bool MExpression::collectLikeSummands()
{
    if (m_kind != ExpressionSum)
        return false;
    bool changed = false;
    // Quotient summands are left to the adding of fractions.
    const auto collectable = [](const MExpression* summand) {
        return summand->kind() != ExpressionTerm && summand->kind() != ExpressionQuotient;
    };
    if (std::none_of(m_children.begin(), m_children.end(), collectable))
        return false;
    // Each summand is split, and its rest simplified for the comparison, once
    // rather than once per pair: a summand is compared with every other.
    struct Split
    {
        std::optional<ScaledSummand> summand;
        ComparisonProbe probe;
    };
    std::vector<Split> splits(static_cast<size_t>(childCount()));
    const auto splitAt = [this, &splits](int index) -> ScaledSummand& {
        Split& split = splits[size_t(index)];
        if (!split.summand)
            split.summand = splitRealFactor(*child(index));
        return *split.summand;
    };
    const auto comparisonCopyAt = [&splits, &splitAt](int index) -> const MExpression& {
        return splits[size_t(index)].probe.comparisonCopy(splitAt(index).rest);
    };
    // Pairs whose rests cannot be equal are left out by their signatures.
    const auto mayBeLike = [&splits, &splitAt](int i, int j) {
        return mayBeEqual(splitAt(i).rest, splits[size_t(i)].probe, splitAt(j).rest, splits[size_t(j)].probe);
    };
    for (int i = 0; i < childCount(); ++i) {
        if (!collectable(child(i)))
            continue;
        ScaledSummand& first = splitAt(i);
        if (first.rest.childCount() == 0 && first.rest.kind() == ExpressionProduct)
            continue;
        bool grew = false;
        for (int j = i + 1; j < childCount(); ++j) {
            if (!collectable(child(j)))
                continue;
            if (!mayBeLike(i, j))
                continue;
            const ScaledSummand& later = splitAt(j);
            MNumber total = first.factor;
            if (!equalWithCopies(first.rest, later.rest, [&] { return std::cref(comparisonCopyAt(i)); },
                                 [&] { return std::cref(comparisonCopyAt(j)); })
                || !(total += later.factor))
                continue;
            first.factor = total;
            m_children.deleteAt(j);
            splits.erase(splits.begin() + j);
            --j;
            grew = true;
        }
        if (!grew)
            continue;
        changed = true;
        if (first.factor.isZero()) {
            // 2(x+1)^2 - 2(x+1)^2 -> 0
            m_children.deleteAt(i);
            splits.erase(splits.begin() + i);
            --i;
            continue;
        }
        // 2(x+1)^2 + 3(x+1)^2 -> 5(x+1)^2
        auto* scaled = new MExpression(ExpressionProduct, new MExpression(first.factor),
                                       new MExpression(std::move(first.rest)));
        scaled->flattenNested();
        scaled->mergeTermFactors();
        scaled->removeFactorOne();
        scaled->unwrapSingleChild();
        delete m_children.replaceAt(i, scaled);
    }
    if (!changed)
        return false;
    if (childCount() == 0)
        *this = MExpression(0);
    unwrapSingleChild();
    setSimplifyState(StateNotSimplified);
    return true;
}

// --- Function nodes ----------------------------------------------------------------------------------

void MExpression::collectFunctionNodes(QList<const MExpression*>& list) const
{
    if (m_kind == ExpressionInvalid)
        return;
    if (isComparedFunctionKind(m_kind)) {
        list.append(this);
        return;
    }
    for (const MExpression* node : m_children)
        node->collectFunctionNodes(list);
}

bool MExpression::functionNodesDiffer(const MExpression& other) const
{
    QList<const MExpression*> mine;
    QList<const MExpression*> theirs;
    collectFunctionNodes(mine);
    other.collectFunctionNodes(theirs);
    const auto hasEqualIn = [](const MExpression* node, const QList<const MExpression*>& list) {
        return std::any_of(list.begin(), list.end(), [node](const MExpression* entry) { return *node == *entry; });
    };

    // Each of mine pairs with an equal one of theirs, a free one first.
    std::vector<bool> matched(size_t(theirs.size()), false);
    for (const MExpression* node : mine) {
        if (!hasEqualIn(node, theirs))
            return true;
        for (qsizetype j = 0; j < theirs.size(); ++j) {
            if (!matched[size_t(j)] && *node == *theirs[j]) {
                matched[size_t(j)] = true;
                break;
            }
        }
    }
    for (qsizetype j = 0; j < theirs.size(); ++j) {
        if (!matched[size_t(j)] && !hasEqualIn(theirs[j], mine))
            return true;
    }
    return false;
}
