// Arithmetic builders, equality through simplification and reordering, and
// the common factor and multiple of two expressions.

#include "math/expression/MExpression.h"
#include "math/expression/EqualitySignature.h"
#include "math/expression/SampledValues.h"
#include "math/expression/PassIdentity.h"
#include "math/expression/MExpressionShapes.h"

#include "core/NumericUtilities.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The standard simplification, which keeps the value.
constexpr int kCommandSimplify = 600;

using FactorList = std::vector<std::unique_ptr<MExpression>>;

MExpression* binaryNode(int kind, const MExpression& a, const MExpression& b)
{
    return new MExpression(kind, new MExpression(a), new MExpression(b));
}

bool childrenPairwiseEqual(const MExpression& a, const MExpression& b)
{
    if (a.childCount() != b.childCount())
        return false;
    for (int i = 0; i < a.childCount(); ++i) {
        if (*a.child(i) != *b.child(i))
            return false;
    }
    return true;
}

bool firstTwoChildrenEqual(const MExpression& a, const MExpression& b)
{
    return a.childCount() >= 2 && b.childCount() >= 2 && *a.child(0) == *b.child(0) && *a.child(1) == *b.child(1);
}

// Each child is compared with many: what it is compared by is made once,
// not once per pair.
bool childrenEqualInAnyOrder(const MExpression& a, const MExpression& b)
{
    std::vector<ComparisonProbe> mine;
    std::vector<ComparisonProbe> theirs;
    return ::childrenEqualInAnyOrder(a, mine, b, theirs);
}

bool equalByKind(const MExpression& a, const MExpression& b)
{
    // Matrices, summations, evaluations and integrals compare their payload
    // objects.
    if (MExpression::isPayloadKind(a.kind()))
        return a.payloadEquals(b);
    switch (a.kind()) {
    case ExpressionSum:
    case ExpressionProduct:
        return childrenEqualInAnyOrder(a, b);
    case ExpressionQuotient:
    case ExpressionPower:
    case ExpressionRoot:
    case ExpressionLog:
        return firstTwoChildrenEqual(a, b);
    case ExpressionTerm:
        return a.term() == b.term();
    case ExpressionLimit:
        if (limitDirection(a) != limitDirection(b))
            return false;
        for (int i = 0; i < 3; ++i) {
            if (!a.child(i) || !b.child(i) || *a.child(i) != *b.child(i))
                return false;
        }
        return true;
    case ExpressionCombinations:
        // C(n, r) = C(n, n - r)
        if (a.childCount() < 2 || b.childCount() < 2 || *a.child(0) != *b.child(0))
            return false;
        return *a.child(1) == *b.child(1) || *a.child(1) == *b.child(0) - *b.child(1);
    default:
        return childrenPairwiseEqual(a, b);
    }
}


// Equality; `copiesMade` once simplified copies stand in for the operands,
// so that a simplification that leaves a node unmarked cannot recurse.
bool expressionsEqual(const MExpression& a, const MExpression& b, bool copiesMade)
{
    if (const std::optional<bool> answer = equalAsTheyAre(a, b))
        return *answer;
    if (!copiesMade) {
        const bool aPending = a.simplifyState() != StateSimplified;
        const bool bPending = b.simplifyState() != StateSimplified;
        // Operands whose values clearly differ have copies that differ:
        // the values cost a walk, a copy a whole simplification.
        const auto needsCopy = [](const MExpression& node, bool pending) {
            return pending && node.kind() != ExpressionTerm;
        };
        if (needsCopy(a, aPending) || needsCopy(b, bPending)) {
            const SampledValues aValues = sampledValues(a);
            if (aValues.sampled && valuesApart(aValues, sampledValues(b)))
                return false;
        }
        if (aPending && bPending) {
            const auto copyOfA = MExpression::sharedComparisonCopy(a);
            return expressionsEqual(*copyOfA, *MExpression::sharedComparisonCopy(b), true);
        }
        if (aPending)
            return expressionsEqual(*MExpression::sharedComparisonCopy(a), b, true);
        if (bPending)
            return expressionsEqual(a, *MExpression::sharedComparisonCopy(b), true);
    }
    if (a.kind() == ExpressionPrimeDerivative && b.kind() == ExpressionPrimeDerivative) {
        if (!firstTwoChildrenEqual(a, b))
            return false;
        if (a.childCount() >= 3 && b.childCount() >= 3)
            return *a.child(2) == *b.child(2);
        return true;
    }
    if (a.kind() != b.kind() || a.childCount() != b.childCount() || a.kind() == ExpressionInvalid
        || a.kind() < ExpressionSum || a.kind() > ExpressionNorm)
        return false;
    return equalByKind(a, b);
}

// --- Factor lists ---------------------------------------------------------------------------

// The factor list of MExpression::factorList, owned here.
FactorList ownedFactorList(const MExpression& expression)
{
    MExpressionArray factors;
    expression.factorList(factors);
    FactorList list;
    list.reserve(size_t(factors.count()));
    for (MExpression* factor : factors)
        list.emplace_back(factor);
    return list;
}

// Step 7 of the common factor: powers of equal bases share the common part
// of their exponents (the like terms of the two, each pair's smaller one).
void takeCommonPowers(FactorList& first, FactorList& second, MExpression& result)
{
    for (size_t i = 0; i < first.size();) {
        bool firstLeft = false;
        for (size_t j = 0; j < second.size() && !firstLeft;) {
            MExpression& p = *first[i];
            MExpression& q = *second[j];
            MExpression common;
            if (p.kind() != ExpressionPower || q.kind() != ExpressionPower || *p.child(0) != *q.child(0)
                || !MExpression::commonLikeTerms(*p.child(1), *q.child(1), common) || common.variableCount(1, 1) == 0) {
                ++j;
                continue;
            }
            result.appendChild(binaryNode(ExpressionPower, *p.child(0), common));
            auto reduce = [&common](FactorList& list, size_t index) {
                MExpression& power = *list[index];
                if (*power.child(1) == common) {
                    list.erase(list.begin() + std::ptrdiff_t(index));
                    return true;
                }
                MExpression lowered = *power.child(1) - common;
                *power.child(1) = std::move(lowered);
                power.setSimplifyState(StateNotSimplified);
                power.simplify(kCommandSimplify);
                return false;
            };
            const bool secondLeft = reduce(second, j);
            firstLeft = reduce(first, i);
            if (!secondLeft)
                ++j;
        }
        if (!firstLeft)
            ++i;
    }
}

} // namespace

// --- Comparison without copies ----------------------------------------------------------------

std::optional<bool> equalAsTheyAre(const MExpression& a, const MExpression& b)
{
    if (a.kind() == ExpressionTerm && b.kind() == ExpressionTerm)
        return a.term() == b.term();
    if (MExpression::isSameTree(a, b))
        return true;
    // Most powers met hold a variable early on: isConstantPower stops at the
    // first, where counting the variables walks the whole tree.
    if (isConstantPower(a) && isConstantPower(b)) {
        double valueA = 0.0;
        double valueB = 0.0;
        return a.evaluate(&valueA) && b.evaluate(&valueB) && nearlyEqual(valueA, valueB, kStandardToleranceFactor);
    }
    return std::nullopt;
}

bool childrenEqualInAnyOrder(const MExpression& a, std::vector<ComparisonProbe>& probesOfA, const MExpression& b,
                             std::vector<ComparisonProbe>& probesOfB)
{
    probesOfA.resize(size_t(a.childCount()));
    probesOfB.resize(size_t(b.childCount()));
    // Called for every pair of like-summand candidates: the flags of a
    // usual sum stay off the heap.
    QVarLengthArray<bool, 64> used(b.childCount(), false);
    for (int i = 0; i < a.childCount(); ++i) {
        const MExpression& mine = *a.child(i);
        ComparisonProbe& probe = probesOfA[size_t(i)];
        bool matched = false;
        for (int j = 0; j < b.childCount() && !matched; ++j) {
            const MExpression& other = *b.child(j);
            ComparisonProbe& otherProbe = probesOfB[size_t(j)];
            if (!used[j]
                && MExpression::equalWithCopies(
                    mine, other, [&]() -> const MExpression& { return probe.comparisonCopy(mine); },
                    [&]() -> const MExpression& { return otherProbe.comparisonCopy(other); })) {
                used[j] = true;
                matched = true;
            }
        }
        if (!matched)
            return false;
    }
    return true;
}

// --- Builders -------------------------------------------------------------------------------

namespace {

MExpression* takenNode(MExpression& operand)
{
    return new MExpression(std::move(operand));
}

} // namespace

MExpression operator+(MExpression a, MExpression b)
{
    return MExpression(ExpressionSum, takenNode(a), takenNode(b));
}

MExpression operator-(MExpression a, MExpression b)
{
    return MExpression(ExpressionSum, takenNode(a), new MExpression(-std::move(b)));
}

MExpression operator-(MExpression a)
{
    return MExpression(ExpressionProduct, new MExpression(-1), takenNode(a));
}

MExpression operator*(MExpression a, MExpression b)
{
    return MExpression(ExpressionProduct, takenNode(a), takenNode(b));
}

MExpression operator/(MExpression a, MExpression b)
{
    return MExpression(ExpressionQuotient, takenNode(a), takenNode(b));
}

MExpression operator^(MExpression a, MExpression b)
{
    return MExpression(ExpressionPower, takenNode(a), takenNode(b));
}

MExpression& MExpression::operator*=(const MExpression& other)
{
    // A product grows by one factor instead of nesting.
    MExpression copy(other);
    if (m_kind != ExpressionProduct) {
        auto* former = new MExpression;
        former->absorb(*this);
        m_kind = ExpressionProduct;
        m_children.push(former);
    }
    m_children.push(new MExpression(std::move(copy)));
    setSimplifyState(StateNotSimplified);
    return *this;
}

MExpression& MExpression::operator+=(const MExpression& other)
{
    MExpression result = *this + other;
    absorb(result);
    return *this;
}

MExpression& MExpression::operator-=(const MExpression& other)
{
    MExpression result = *this - other;
    absorb(result);
    return *this;
}

MExpression& MExpression::operator/=(const MExpression& other)
{
    MExpression result = *this / other;
    absorb(result);
    return *this;
}

MExpression& MExpression::operator^=(const MExpression& other)
{
    MExpression result = *this ^ other;
    absorb(result);
    return *this;
}

// --- Comparison -----------------------------------------------------------------------------

bool MExpression::isSameTree(const MExpression& a, const MExpression& b)
{
    if (a.m_kind != b.m_kind || a.m_kind == ExpressionInvalid)
        return false;
    if (a.m_kind == ExpressionTerm)
        return a.m_term == b.m_term;
    if (isPayloadKind(a.m_kind))
        return a.payloadEquals(b, true);
    if (a.childCount() != b.childCount())
        return false;
    for (int i = 0; i < a.childCount(); ++i) {
        if (!isSameTree(*a.child(i), *b.child(i)))
            return false;
    }
    return true;
}

// Looks through simplification: operands not yet simplified are compared
// as simplified copies. While the simplifier changes nothing, only trees
// equal up to the order of sums and products (and constant powers of equal
// value) compare equal.
bool MExpression::operator==(const MExpression& other) const
{
    return expressionsEqual(*this, other, false);
}

MExpression MExpression::simplifiedForComparison(const MExpression& expression)
{
    return *sharedComparisonCopy(expression);
}

std::shared_ptr<const MExpression> MExpression::sharedComparisonCopy(const MExpression& expression)
{
    // The same operand is compared with many others, often inside one pass:
    // its copy is kept from the first making on.
    PassMemo memo(kCommandSimplify, nullptr, expression, PassMemo::FirstMeeting::Keep);
    if (std::shared_ptr<const MExpression> remembered = memo.recallShared())
        return remembered;
    auto result = std::make_shared<MExpression>(expression);
    result->simplify(kCommandSimplify);
    memo.rememberShared(result);
    return result;
}

std::shared_ptr<const MExpression> MExpression::sharedComparisonCopy(MExpression&& expression)
{
    PassMemo memo(kCommandSimplify, nullptr, expression, PassMemo::FirstMeeting::Keep);
    if (std::shared_ptr<const MExpression> remembered = memo.recallShared())
        return remembered;
    auto result = std::make_shared<MExpression>(std::move(expression));
    result->simplify(kCommandSimplify);
    memo.rememberShared(result);
    return result;
}

bool MExpression::equalWithCopies(const MExpression& a, const MExpression& b, const ComparisonCopy& copyOfA,
                                  const ComparisonCopy& copyOfB)
{
    if (const std::optional<bool> answer = equalAsTheyAre(a, b))
        return *answer;
    const bool aPending = a.simplifyState() != StateSimplified;
    const bool bPending = b.simplifyState() != StateSimplified;
    if (aPending && bPending)
        return expressionsEqual(copyOfA(), copyOfB(), true);
    if (aPending)
        return expressionsEqual(copyOfA(), b, true);
    if (bPending)
        return expressionsEqual(a, copyOfB(), true);
    return expressionsEqual(a, b, true);
}

// --- Identity for passes ----------------------------------------------------------------------

bool identicalForPasses(const MExpression& a, const MExpression& b)
{
    if (a.kind() != b.kind() || a.childCount() != b.childCount() || MExpression::isPayloadKind(a.kind()))
        return false;
    if (a.simplifyState() != b.simplifyState() || a.quotientStyle() != b.quotientStyle()
        || a.productStyle() != b.productStyle() || a.negativeStyle() != b.negativeStyle()
        || a.imaginaryStyle() != b.imaginaryStyle() || a.angleUnit() != b.angleUnit())
        return false;
    if (a.kind() == ExpressionTerm) {
        const MTerm& termA = a.term();
        const MTerm& termB = b.term();
        if (termA.state() != termB.state() || termA.variables().isNormalized() != termB.variables().isNormalized())
            return false;
        const MNumber& x = termA.coefficient();
        const MNumber& y = termB.coefficient();
        if (x.kind() != y.kind() || x.imaginary() != y.imaginary() || x.numerator() != y.numerator()
            || x.denominator() != y.denominator() || x.integerValue() != y.integerValue()
            || std::bit_cast<uint64_t>(x.decimalValue()) != std::bit_cast<uint64_t>(y.decimalValue()))
            return false;
        const auto& entriesA = termA.variables().entries();
        const auto& entriesB = termB.variables().entries();
        if (entriesA.size() != entriesB.size())
            return false;
        for (size_t i = 0; i < entriesA.size(); ++i) {
            if (entriesA[i].subscript() || entriesB[i].subscript() || entriesA[i].symbol() != entriesB[i].symbol()
                || entriesA[i].exponent() != entriesB[i].exponent())
                return false;
        }
    }
    for (int i = 0; i < a.childCount(); ++i) {
        if (!identicalForPasses(*a.child(i), *b.child(i)))
            return false;
    }
    return true;
}

// --- Measures -------------------------------------------------------------------------------

int MExpression::complexity() const
{
    if (m_kind == ExpressionTerm) {
        const int coefficient = m_term.coefficient().equalsInteger(1) ? 0 : 1;
        return std::max(1, m_term.variables().count() + coefficient);
    }
    // One for every joint between children; a node without children (a
    // bare matrix node) measures -1.
    int total = 0;
    for (const MExpression* child : m_children)
        total += child->complexity();
    return total + childCount() - 1;
}

int MExpression::quotientComplexity(const MExpression& numerator, const MExpression& denominator)
{
    if (denominator.equalsInteger(1))
        return numerator.complexity();
    return numerator.complexity() + denominator.complexity() + 1;
}

MExpression& MExpression::greatestCommonFactor(MExpression& result, const MExpression& a, const MExpression& b)
{
    if (isSameTree(a, b)) {
        result = a;
        return result;
    }
    if (a.m_kind == ExpressionTerm && b.m_kind == ExpressionTerm) {
        result = MExpression(MTerm::greatestCommonFactor(a.m_term, b.m_term));
        return result;
    }
    PairResultMemo memo(MemoCommonFactor, a, b);
    if (memo.recall(result))
        return result;
    commonFactorOfLists(result, a, b);
    memo.remember(result);
    return result;
}

void MExpression::commonFactorOfLists(MExpression& result, const MExpression& a, const MExpression& b)
{
    FactorList listA = ownedFactorList(a);
    FactorList listB = ownedFactorList(b);
    const bool aFirst = listA.size() <= listB.size();
    FactorList& first = aFirst ? listA : listB;
    FactorList& second = aFirst ? listB : listA;

    MExpression product;
    product.clear();
    product.setKind(ExpressionProduct);

    // Numbers: the first term of each list.
    auto firstTerm = [](FactorList& list) {
        return std::find_if(list.begin(), list.end(), [](const auto& f) { return f->kind() == ExpressionTerm; });
    };
    auto termA = firstTerm(first);
    auto termB = firstTerm(second);
    if (termA != first.end() && termB != second.end()) {
        const MTerm common = MTerm::greatestCommonFactor((*termA)->term(), (*termB)->term());
        if (!common.equalsInteger(1))
            product.appendChild(new MExpression(common));
        first.erase(termA);
        second.erase(termB);
    }

    // Equal factors, by structure.
    for (size_t i = 0; i < first.size();) {
        auto match = std::find_if(second.begin(), second.end(),
                                  [&](const auto& f) { return isSameTree(*first[i], *f); });
        if (match == second.end()) {
            ++i;
            continue;
        }
        product.appendChild(first[i].release());
        first.erase(first.begin() + std::ptrdiff_t(i));
        second.erase(match);
    }

    // Equal values, up to sign. The simplified copies are made only for a
    // factor met in a pair its values do not tell apart, and a negation only
    // when a factor of the second list differs from the first one as it is.
    std::vector<std::shared_ptr<const MExpression>> simpleFirst(first.size());
    std::vector<std::shared_ptr<const MExpression>> simpleSecond(second.size());
    // Equal plain terms share one copy: x^3 lists x three times, and the
    // pass memo lets terms by. The keys are factors of the lists; a factor
    // of the second list takes its entry with it when it goes.
    std::vector<std::pair<const MExpression*, std::shared_ptr<const MExpression>>> termCopies;
    const auto copyOf = [&termCopies](const MExpression& factor) {
        if (factor.kind() != ExpressionTerm)
            return MExpression::sharedComparisonCopy(factor);
        for (const auto& [key, copy] : termCopies) {
            if (identicalForPasses(*key, factor))
                return copy;
        }
        std::shared_ptr<const MExpression> copy = MExpression::sharedComparisonCopy(factor);
        termCopies.emplace_back(&factor, copy);
        return copy;
    };
    const auto simpleAt = [&copyOf](const FactorList& list, std::vector<std::shared_ptr<const MExpression>>& copies,
                                    size_t k) -> const MExpression& {
        if (!copies[k])
            copies[k] = copyOf(*list[k]);
        return *copies[k];
    };
    // The factors' own values, each sampled once.
    std::vector<std::optional<SampledValues>> rawFirst(first.size());
    std::vector<std::optional<SampledValues>> rawSecond(second.size());
    const auto rawAt = [](const FactorList& list, std::vector<std::optional<SampledValues>>& values,
                          size_t k) -> const SampledValues& {
        if (!values[k])
            values[k] = sampledValues(*list[k]);
        return *values[k];
    };
    // A matrix stays a matrix when simplified (or becomes invalid), and
    // simplifying makes none out of a tree that holds none: a matrix and
    // such a factor differ, up to sign too, without their copies. A matrix
    // cannot be sampled, and its copy simplifies every entry again.
    const auto matrixAgainstOther = [](const MExpression& a, const MExpression& b) {
        const bool aIsMatrix = a.kind() == ExpressionMatrix;
        if (aIsMatrix == (b.kind() == ExpressionMatrix))
            return false;
        return !(aIsMatrix ? b : a).containsKind(ExpressionMatrix);
    };
    for (size_t i = 0; i < first.size() && !second.empty();) {
        std::shared_ptr<const MExpression> negation;
        const auto equalsNegation = [&](size_t j) {
            if (!negation)
                negation = MExpression::sharedComparisonCopy(-simpleAt(first, simpleFirst, i));
            return simpleAt(second, simpleSecond, j) == *negation;
        };
        // Copies compare only where the factors' own values leave room:
        // apart as equals, the copies are not compared; apart as opposites,
        // no negation is made.
        const auto matches = [&](size_t j) {
            if (matrixAgainstOther(*first[i], *second[j]))
                return false;
            const SampledValues& u = rawAt(first, rawFirst, i);
            const SampledValues* w = u.sampled ? &rawAt(second, rawSecond, j) : nullptr;
            const bool mayBeEqual = !w || !valuesApart(u, *w);
            const bool mayBeOpposite = !w || !valuesRuleOutOpposites(u, *w);
            return (mayBeEqual && simpleAt(second, simpleSecond, j) == simpleAt(first, simpleFirst, i))
                || (mayBeOpposite && equalsNegation(j));
        };
        size_t j = 0;
        while (j < second.size() && !matches(j))
            ++j;
        if (j == second.size()) {
            ++i;
            continue;
        }
        product.appendChild(first[i].release());
        first.erase(first.begin() + std::ptrdiff_t(i));
        simpleFirst.erase(simpleFirst.begin() + std::ptrdiff_t(i));
        rawFirst.erase(rawFirst.begin() + std::ptrdiff_t(i));
        std::erase_if(termCopies, [gone = second[j].get()](const auto& entry) { return entry.first == gone; });
        second.erase(second.begin() + std::ptrdiff_t(j));
        simpleSecond.erase(simpleSecond.begin() + std::ptrdiff_t(j));
        rawSecond.erase(rawSecond.begin() + std::ptrdiff_t(j));
    }

    takeCommonPowers(first, second, product);

    if (product.childCount() == 0) {
        result = MExpression(1);
    } else if (product.childCount() == 1) {
        product.unwrapSingleChild();
        result = std::move(product);
    } else {
        product.setSimplifyState(StateNotSimplified);
        result = std::move(product);
    }
}

MExpression& MExpression::leastCommonMultiple(MExpression& result, const MExpression& a, const MExpression& b)
{
    MExpression common;
    greatestCommonFactor(common, a, b);
    result = (a * b) / common;
    result.simplify(kCommandSimplify);
    return result;
}
