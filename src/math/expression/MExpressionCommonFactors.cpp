// Common factors and like terms: the factor lists, the taking out of powers
// and the like parts of sums that the greatest common factor, the
// cancelling of powers in quotients and the collecting of like summands
// rest on.

#include "math/expression/MExpression.h"
#include "math/expression/EqualitySignature.h"
#include "math/expression/SampledValues.h"
#include "math/expression/ScaledSummand.h"

#include "core/NumericUtilities.h"
#include "math/values/MVariablePower.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// The rewriting that brings an exponent into a sum of plain terms before
// its like parts are compared.
constexpr int kCommandExpandedForm = MExpression::CommandDivideOut;
// A power with a larger integer exponent stays one entry of a factor list,
// so that x^100000 cannot make a hundred thousand copies of x.
constexpr int kMaxExpandedPowerFactors = 64;

// A sum with this many summands to collect looks up the partners its
// summands' values leave rather than comparing the values of every pair.
constexpr std::ptrdiff_t kValuesIndexFrom = 16;

// What a comparison of a summand's rest with another looks at first, worked
// out from the summand alone: the same summands meet again in every pass
// over their sum, and a pair told apart here needs neither rest built.
struct RestProfile
{
    EqualitySignature signature;
    SampledValues samples;
};

// The profile is kept in the memo under its summand. The rest is mostly a
// product lent for the profile alone and seldom sampled again, so its
// values are not keyed a second time.
RestProfile profileOfRest(const MExpression& rest)
{
    return {sameTreeSignature(rest), freshSampledValues(rest)};
}

// What a term factor leaves in the rest: its variable part, or nothing for
// a number.
std::optional<MExpression> restOfTermFactor(const MTerm& factor)
{
    MTerm term = factor;
    term.normalize();
    if (term.variableCount(0, 0) == 0)
        return std::nullopt;
    return MExpression(term.variablePart(0, 0));
}

// The profile of the rest splitNumericFactor would build, read from the
// summand's own nodes: neither signature nor samples look at simplify
// states, so only the variable parts of term factors are made anew.
RestProfile restProfileOf(const MExpression& summand)
{
    if (summand.kind() != ExpressionProduct) {
        if (!isNumericTermFactor(summand))
            return profileOfRest(summand);
        const std::optional<MExpression> rest = restOfTermFactor(summand.term());
        return profileOfRest(rest ? *rest : MExpression(1));
    }
    std::vector<std::unique_ptr<MExpression>> made;
    std::vector<const MExpression*> parts;
    parts.reserve(size_t(summand.childCount()));
    for (const MExpression* factor : summand.childArray()) {
        if (!isNumericTermFactor(*factor)) {
            parts.push_back(factor);
            continue;
        }
        if (std::optional<MExpression> rest = restOfTermFactor(factor->term())) {
            made.push_back(std::make_unique<MExpression>(std::move(*rest)));
            parts.push_back(made.back().get());
        }
    }
    if (parts.empty())
        return profileOfRest(MExpression(1));
    if (parts.size() == 1)
        return profileOfRest(*parts.front());
    MExpression rest;
    rest.clear();
    rest.setKind(ExpressionProduct);
    // The product only lends its node: the parts are taken out again
    // untouched, whatever happens.
    struct Lent
    {
        MExpression& node;
        ~Lent() { node.childArray().clear(); }
    } lent{rest};
    for (const MExpression* part : parts)
        rest.appendChild(const_cast<MExpression*>(part));
    return profileOfRest(rest);
}

// The summands of a sum by the signatures of their rests. Where the values
// of a rest tell it apart from no other (parts not sampled, or too few
// points defined), each of its pairs falls to the signatures, and a long
// sum of such summands would meet every pair; its possible partners are
// looked up here instead.
class SignatureBuckets
{
public:
    // Summands are added in ascending order of index.
    void add(int index, const EqualitySignature& tree, const EqualitySignature& compared, bool constantPower)
    {
        (tree ? m_byTree[tree->coarse] : m_treeLacking).push_back(index);
        (compared ? m_byCompared[compared->coarse] : m_comparedLacking).push_back(index);
        if (constantPower)
            m_constantPowers.push_back(index);
    }

    // The indices after `first`, ascending, of every summand that the
    // signatures do not tell apart from a rest with these: one sharing the
    // coarse part of either signature, one lacking either, and for a power
    // of constants (compared by value) every other such power. None where
    // the rest's own signatures are lacking: then every summand may be.
    std::optional<std::vector<int>> partnersAfter(int first, const EqualitySignature& tree,
                                                  const EqualitySignature& compared, bool constantPower) const
    {
        if (!tree || !compared)
            return std::nullopt;
        std::vector<int> partners;
        const auto take = [first, &partners](const std::vector<int>& indices) {
            partners.insert(partners.end(), std::upper_bound(indices.begin(), indices.end(), first), indices.end());
        };
        const auto takeBucket = [&take](const std::unordered_map<uint64_t, std::vector<int>>& buckets, uint64_t key) {
            if (const auto bucket = buckets.find(key); bucket != buckets.end())
                take(bucket->second);
        };
        takeBucket(m_byTree, tree->coarse);
        takeBucket(m_byCompared, compared->coarse);
        take(m_treeLacking);
        take(m_comparedLacking);
        if (constantPower)
            take(m_constantPowers);
        std::sort(partners.begin(), partners.end());
        partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
        return partners;
    }

private:
    std::unordered_map<uint64_t, std::vector<int>> m_byTree;
    std::unordered_map<uint64_t, std::vector<int>> m_byCompared;
    std::vector<int> m_treeLacking;
    std::vector<int> m_comparedLacking;
    std::vector<int> m_constantPowers;
};

// A summand split as splitNumericFactor splits it, for comparing: a rest of
// several factors holds the summand's own factor nodes, borrowed rather
// than copied, since most summands meet no like one and their copies were
// thrown away. The summand must outlive every use of the rest; the borrowed
// nodes are given back, never deleted.
class BorrowedSplit
{
public:
    explicit BorrowedSplit(const MExpression& summand)
    {
        if (summand.kind() != ExpressionProduct) {
            // A rest of one node carries its own state: a copy.
            ScaledSummand copied = splitNumericFactor(summand);
            factor = copied.factor;
            rest = std::move(copied.rest);
            return;
        }
        rest.clear();
        rest.setKind(ExpressionProduct);
        m_borrowed.reserve(size_t(summand.childCount()));
        try {
            for (const MExpression* node : summand.childArray()) {
                if (isNumericTermFactor(*node)) {
                    MTerm term = node->term();
                    term.normalize();
                    factor *= term.coefficient();
                    if (term.variableCount(0, 0) > 0) {
                        rest.appendChild(new MExpression(term.variablePart(0, 0)));
                        m_borrowed.push_back(false);
                    }
                    continue;
                }
                rest.appendChild(const_cast<MExpression*>(node));
                m_borrowed.push_back(true);
            }
            if (rest.childCount() == 1 && m_borrowed.front()) {
                rest.childArray().replaceAt(0, new MExpression(*rest.child(0)));
                m_borrowed.front() = false;
            }
        } catch (...) {
            // No destructor runs for a split never made: the summand's
            // nodes must not go with the rest.
            giveBack();
            throw;
        }
        if (rest.childCount() == 0) {
            rest = MExpression(1);
        } else if (rest.childCount() == 1) {
            m_borrowed.clear();
            rest.unwrapSingleChild();
        }
        rest.setSimplifyState(StateNotSimplified);
    }
    ~BorrowedSplit() { giveBack(); }
    BorrowedSplit(const BorrowedSplit&) = delete;
    BorrowedSplit& operator=(const BorrowedSplit&) = delete;
    BorrowedSplit(BorrowedSplit&& other)
        : factor(std::move(other.factor)), rest(std::move(other.rest)), m_borrowed(std::move(other.m_borrowed))
    {
        other.m_borrowed.clear();
    }
    BorrowedSplit& operator=(BorrowedSplit&& other)
    {
        if (this != &other) {
            giveBack();
            factor = std::move(other.factor);
            rest = std::move(other.rest);
            m_borrowed = std::move(other.m_borrowed);
            other.m_borrowed.clear();
        }
        return *this;
    }

    MNumber factor = MNumber(1);
    // Read only: its borrowed factors belong to the summand.
    MExpression rest;

private:
    // Takes the borrowed nodes out of the rest without touching them: the
    // summand may be gone already.
    void giveBack()
    {
        for (int i = int(m_borrowed.size()) - 1; i >= 0; --i) {
            if (m_borrowed[size_t(i)])
                rest.childArray().removeAt(i);
        }
        m_borrowed.clear();
    }

    // Per child of the rest: whether it is the summand's own node.
    std::vector<bool> m_borrowed;
};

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

// appendFactors for a node already normalised, read in place: only the
// factors are copied, not the products and powers around them.
void appendFactorCopies(const MExpression& node, MExpressionArray& out)
{
    switch (node.kind()) {
    case ExpressionInvalid:
        return;
    case ExpressionProduct:
        for (const MExpression* factor : node.childArray()) {
            if (factor->kind() == ExpressionPower)
                appendFactorCopies(*factor, out);
            else
                out.push(new MExpression(*factor));
        }
        return;
    case ExpressionQuotient:
        appendFactorCopies(*node.child(0), out);
        return;
    case ExpressionPower: {
        int n = 0;
        if (node.child(1)->toInt(n) && n > 0 && n <= kMaxExpandedPowerFactors) {
            // x^3 -> x, x, x
            for (int i = 0; i < n; ++i)
                out.push(new MExpression(*node.child(0)));
            return;
        }
        break;
    }
    default:
        break;
    }
    out.push(new MExpression(node));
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
    // Normalising a normalised node changes nothing.
    if (m_simplifyState == StateNormalized) {
        appendFactorCopies(*this, out);
        return out;
    }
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
    // Like summands come in pairs: one collectable summand alone is not
    // split (a copy of its rest) only to meet no other.
    const std::ptrdiff_t collectableCount = std::count_if(m_children.begin(), m_children.end(), collectable);
    if (collectableCount < 2)
        return false;
    // Each summand is split, and its rest simplified for the comparison, once
    // rather than once per pair: a summand is compared with every other.
    struct Split
    {
        std::optional<BorrowedSplit> summand;
        ComparisonProbe probe;
        std::optional<RestProfile> profile;
        // Per child of the rest's simplified copy, what it is compared by:
        // the copy meets every other rest, its children each time.
        std::vector<ComparisonProbe> copyChildren;
        // Joined into an earlier like summand, or cancelled: goes when the
        // pairs are done, so that the sum is compacted once.
        bool gone = false;
    };
    std::vector<Split> splits(static_cast<size_t>(childCount()));
    const auto splitAt = [this, &splits](int index) -> BorrowedSplit& {
        Split& split = splits[size_t(index)];
        if (!split.summand)
            split.summand.emplace(*child(index));
        return *split.summand;
    };
    const auto comparisonCopyAt = [&splits, &splitAt](int index) -> const MExpression& {
        return splits[size_t(index)].probe.comparisonCopy(splitAt(index).rest);
    };
    const auto profileAt = [this, &splits](int index) -> const RestProfile& {
        Split& split = splits[size_t(index)];
        if (!split.profile)
            split.profile = rememberedTreeValue<RestProfile>(MemoRestProfile, *child(index), restProfileOf);
        return *split.profile;
    };
    // Pairs whose rests cannot be equal are left out by their signatures;
    // rests that differ as trees are first told apart by their values,
    // which needs no simplified copies. The profile's signature is the
    // rest's signature as a tree, so the first check of mayBeEqual is
    // already made here.
    const auto mayBeLike = [&splits, &splitAt, &profileAt](int i, int j) {
        const RestProfile& profileA = profileAt(i);
        const RestProfile& profileB = profileAt(j);
        if (valuesApart(profileA.samples, profileB.samples))
            return false;
        if (!signaturesDiffer(profileA.signature, profileB.signature))
            return true;
        const MExpression& restA = splitAt(i).rest;
        const MExpression& restB = splitAt(j).rest;
        if (restA.kind() == ExpressionTerm && restB.kind() == ExpressionTerm)
            return false;
        if (isConstantPower(restA) && isConstantPower(restB))
            return true;
        return !signaturesDiffer(splits[size_t(i)].probe.settledSignature(restA),
                                 splits[size_t(j)].probe.settledSignature(restB));
    };
    // equalWithCopies of the two rests. Where both simplified copies are
    // sums or both products, their children are matched in any order here,
    // with the probes each copy keeps: a child that is not simplified
    // itself has its simplified copy made once per call, not once per pair.
    const auto restsEqual = [&splits, &splitAt, &comparisonCopyAt](int i, int j) {
        const MExpression& restA = splitAt(i).rest;
        const MExpression& restB = splitAt(j).rest;
        if (restA.simplifyState() == StateSimplified || restB.simplifyState() == StateSimplified)
            return equalWithCopies(restA, restB, [&] { return std::cref(comparisonCopyAt(i)); },
                                   [&] { return std::cref(comparisonCopyAt(j)); });
        if (const std::optional<bool> answer = equalAsTheyAre(restA, restB))
            return *answer;
        const MExpression& copyA = comparisonCopyAt(i);
        const MExpression& copyB = comparisonCopyAt(j);
        const bool matchedInAnyOrder = copyA.kind() == copyB.kind()
            && (copyA.kind() == ExpressionSum || copyA.kind() == ExpressionProduct);
        if (!matchedInAnyOrder) {
            // The copies stand for themselves: no further copies are made.
            return equalWithCopies(copyA, copyB, [&] { return std::cref(copyA); }, [&] { return std::cref(copyB); });
        }
        if (MExpression::isSameTree(copyA, copyB))
            return true;
        if (copyA.childCount() != copyB.childCount())
            return false;
        return childrenEqualInAnyOrder(copyA, splits[size_t(i)].copyChildren, copyB, splits[size_t(j)].copyChildren);
    };
    const int count = childCount();
    // Made at the first summand whose values tell it apart from none, of
    // the summands from there on.
    std::optional<SignatureBuckets> buckets;
    const auto partnersByBuckets = [&](int first) {
        const MExpression& rest = splitAt(first).rest;
        if (!buckets) {
            buckets.emplace();
            for (int k = first; k < count; ++k) {
                if (!collectable(child(k)))
                    continue;
                const MExpression& restK = splitAt(k).rest;
                buckets->add(k, profileAt(k).signature, splits[size_t(k)].probe.settledSignature(restK),
                             isConstantPower(restK));
            }
        }
        return buckets->partnersAfter(first, profileAt(first).signature,
                                      splits[size_t(first)].probe.settledSignature(rest), isConstantPower(rest));
    };
    // The same for summands whose values do tell them apart, in a long sum:
    // meeting every later summand there costs more than a look-up.
    std::optional<SampledValuesIndex> valuesIndex;
    const auto partnersByValues = [&](int first) {
        if (!valuesIndex) {
            valuesIndex.emplace();
            for (int k = first; k < count; ++k) {
                if (collectable(child(k)))
                    valuesIndex->add(k, profileAt(k).samples);
            }
        }
        return valuesIndex->mayMeetAfter(first, profileAt(first).samples);
    };
    const bool longSum = collectableCount >= kValuesIndexFrom;
    for (int i = 0; i < count; ++i) {
        if (splits[size_t(i)].gone || !collectable(child(i)))
            continue;
        // The later summands that may be like this one: all of them, or
        // those its signatures or values leave, in the same order.
        std::optional<std::vector<int>> partners;
        if (!valuesCanTellApart(profileAt(i).samples))
            partners = partnersByBuckets(i);
        else if (longSum)
            partners = partnersByValues(i);
        const int partnerCount = partners ? int(partners->size()) : count - i - 1;
        // Split only once a pair may be like.
        BorrowedSplit* splitFirst = nullptr;
        bool grew = false;
        for (int n = 0; n < partnerCount; ++n) {
            const int j = partners ? (*partners)[size_t(n)] : i + 1 + n;
            if (splits[size_t(j)].gone || !collectable(child(j)))
                continue;
            if (!mayBeLike(i, j))
                continue;
            if (!splitFirst) {
                splitFirst = &splitAt(i);
                if (splitFirst->rest.childCount() == 0 && splitFirst->rest.kind() == ExpressionProduct)
                    break;
            }
            BorrowedSplit& first = *splitFirst;
            const BorrowedSplit& later = splitAt(j);
            MNumber total = first.factor;
            if (!restsEqual(i, j) || !(total += later.factor))
                continue;
            first.factor = total;
            splits[size_t(j)].gone = true;
            grew = true;
        }
        if (!grew)
            continue;
        changed = true;
        BorrowedSplit& first = *splitFirst;
        if (first.factor.isZero()) {
            // 2(x+1)^2 - 2(x+1)^2 -> 0
            splits[size_t(i)].gone = true;
            continue;
        }
        // 2(x+1)^2 + 3(x+1)^2 -> 5(x+1)^2
        // The rest is copied out: its factors belong to the summand, which
        // goes below.
        auto* scaled = new MExpression(ExpressionProduct, new MExpression(first.factor),
                                       new MExpression(first.rest));
        scaled->flattenNested();
        scaled->mergeTermFactors();
        scaled->removeFactorOne();
        scaled->unwrapSingleChild();
        delete m_children.replaceAt(i, scaled);
    }
    if (changed) {
        // The splits give their borrowed nodes back without touching them.
        for (int k = 0; k < count; ++k) {
            if (splits[size_t(k)].gone)
                delete m_children.replaceAt(k, nullptr);
        }
        m_children.compact();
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
