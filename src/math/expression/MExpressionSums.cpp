// Structural tidying (flattening, unwrapping) and the rewriting of sums:
// like terms, like function summands, fractions over one denominator and
// logarithms condensed.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"
#include "math/display/MExpVectorBase.h"
#include "math/display/MMatrix.h"
#include "math/expression/ScaledSummand.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The sweeps below rescan a sum after each change; a sum never holds more
// quotients than children, but a stray cycle must not spin for ever.
constexpr int kMaxQuotientSweeps = 10000;

int firstChildOfKind(const MExpression& node, int kind, int from = 0)
{
    for (int i = from; i < node.childCount(); ++i) {
        if (node.child(i)->kind() == kind)
            return i;
    }
    return -1;
}

// Function summands and summands with a factor holding a function.
bool isFunctionCandidate(const MExpression& summand)
{
    if (summand.kind() == ExpressionQuotient || summand.kind() == ExpressionTerm)
        return false;
    if (isFunctionKind(summand.kind()))
        return true;
    for (const MExpression* child : summand.childArray()) {
        if (child->hasFunctionNode())
            return true;
    }
    return false;
}

// MTerm::isLikeTerm for every pair of a sum's terms, with the normalised
// copies it compares made once per term instead of once per pair: a loaded
// sum whose lists are not normalised (subscripts included) otherwise
// normalised two copies for each pair. Pairs compare the same lists as
// isLikeTerm would, the terms' own lists where it uses them.
class LikeTermMatcher
{
public:
    explicit LikeTermMatcher(const MExpression& sum) : m_sum(sum), m_slots(size_t(sum.childCount())) {}

    bool like(int i, int j)
    {
        const MTerm& a = m_sum.child(i)->term();
        const MTerm& b = m_sum.child(j)->term();
        if (a.isNormal() && b.isNormal()) {
            const MVariableList& listA = a.variables();
            const MVariableList& listB = b.variables();
            const bool bothNormalized = listA.isNormalized() && listB.isNormalized();
            const MVariableList& first = bothNormalized ? listA : normalizedList(i);
            const MVariableList& second = bothNormalized ? listB : normalizedList(j);
            if (signature(i, first) != signature(j, second))
                return false;
            return first == second && a.coefficient().sameImaginaryFlag(b.coefficient());
        }
        const Copies& first = normalizedTerm(i);
        const Copies& second = normalizedTerm(j);
        return first.termList == second.termList
            && first.term->coefficient().sameImaginaryFlag(second.term->coefficient());
    }

    // Equal for every two terms `like` may find alike.
    uint64_t key(int i)
    {
        const MVariableList& list = m_sum.child(i)->term().variables();
        return signature(i, list.isNormalized() ? list : normalizedList(i));
    }

    // The term at i changed (or was tried in an addition, which normalises it).
    void forget(int i) { m_slots[size_t(i)] = Slot(); }
    void erase(int i) { m_slots.erase(m_slots.begin() + i); }

private:
    struct Copies
    {
        std::optional<MVariableList> list;
        std::optional<MTerm> term;
        MVariableList termList;
    };
    // Most terms are normal with normalised lists and need only their
    // signature: the copies are made for the others alone.
    struct Slot
    {
        uint64_t signature = 0;
        bool hasSignature = false;
        std::unique_ptr<Copies> copies;
    };

    Copies& copiesAt(int i)
    {
        std::unique_ptr<Copies>& copies = m_slots[size_t(i)].copies;
        if (!copies)
            copies = std::make_unique<Copies>();
        return *copies;
    }

    // The same for two normalised lists of the same variables at the same
    // exponents, whatever their order; so most unlike pairs of a long sum
    // are told apart without matching their variables. Subscripts are left
    // to the full comparison.
    uint64_t signature(int i, const MVariableList& list)
    {
        Slot& slot = m_slots[size_t(i)];
        if (!slot.hasSignature) {
            uint64_t sum = uint64_t(list.count());
            for (const MVariablePower& entry : list.entries()) {
                uint64_t mixed = (uint64_t(uint8_t(entry.symbol())) << 32 | uint32_t(entry.exponent()))
                    * 0x9E3779B97F4A7C15ull;
                mixed ^= mixed >> 29;
                sum += mixed * 0xBF58476D1CE4E5B9ull;
            }
            slot.signature = sum;
            slot.hasSignature = true;
        }
        return slot.signature;
    }

    const MVariableList& normalizedList(int i)
    {
        Copies& copies = copiesAt(i);
        if (!copies.list) {
            copies.list = m_sum.child(i)->term().variables();
            copies.list->normalize();
        }
        return *copies.list;
    }

    const Copies& normalizedTerm(int i)
    {
        Copies& copies = copiesAt(i);
        if (!copies.term) {
            copies.term = m_sum.child(i)->term();
            copies.term->normalize();
            copies.termList = copies.term->variables();
            copies.termList.normalize();
        }
        return copies;
    }

    const MExpression& m_sum;
    std::vector<Slot> m_slots;
};

// Sums with fewer terms compare every pair.
constexpr int kMinKeyedTerms = 32;

// Joins the like terms of a long sum whose terms are all normal: 1 when
// some joined, 0 when none did, -1 for a sum left to the pairwise scan.
int combineTermsByKey(MExpression& sum, LikeTermMatcher& matcher)
{
    // Only terms of equal keys can be alike, so each term meets only the
    // later terms of its key; they join the first as in the pairwise scan,
    // and the joined ones are dropped at the end, keeping the order.
    const int count = sum.childCount();
    int terms = 0;
    for (int i = 0; i < count; ++i) {
        const MExpression* node = sum.child(i);
        if (!node || node->kind() != ExpressionTerm)
            continue;
        if (!node->term().isNormal())
            return -1;
        ++terms;
    }
    if (terms < kMinKeyedTerms)
        return -1;

    // The terms sorted by key, in their order within a key: each key's
    // terms are one run, found from any of them.
    std::vector<std::pair<uint64_t, int>> byKey;
    byKey.reserve(size_t(terms));
    for (int i = 0; i < count; ++i) {
        const MExpression* node = sum.child(i);
        if (node && node->kind() == ExpressionTerm)
            byKey.emplace_back(matcher.key(i), i);
    }
    std::sort(byKey.begin(), byKey.end());
    std::vector<int> place(size_t(count), -1);
    for (size_t k = 0; k < byKey.size(); ++k)
        place[size_t(byKey[k].second)] = int(k);

    std::vector<bool> joined(size_t(count), false);
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        if (joined[size_t(i)] || place[size_t(i)] < 0)
            continue;
        MExpression* first = sum.child(i);
        const uint64_t key = byKey[size_t(place[size_t(i)])].first;
        for (size_t k = size_t(place[size_t(i)]) + 1; k < byKey.size() && byKey[k].first == key; ++k) {
            const int j = byKey[k].second;
            if (joined[size_t(j)] || !matcher.like(i, j))
                continue;
            const bool added = first->term().addLikeTerm(sum.child(j)->term());
            matcher.forget(i);
            if (!added)
                continue;
            first->setSimplifyState(StateNotSimplified);
            joined[size_t(j)] = true;
            changed = true;
        }
    }
    if (!changed)
        return 0;
    // The joined terms leave in one sweep rather than one shift each.
    MExpressionArray kept;
    kept.reserve(count);
    for (int j = 0; j < count; ++j) {
        if (joined[size_t(j)])
            delete sum.child(j);
        else
            kept.push(sum.child(j));
    }
    sum.childArray() = std::move(kept);
    return 1;
}

// R + p/q -> (R·q + p)/q, for the quotient summand at `index`. The sum and
// the fraction are built from the parts taken out, not through a copy of the
// growing tree at each operator; the node keeps its term.
void bringOverDenominator(MExpression& sum, int index)
{
    std::unique_ptr<MExpression> quotient(sum.childArray().at(index));
    sum.childArray().removeAt(index);
    sum.unwrapSingleChild();
    sum *= *quotient->child(1);
    MExpression scaled(std::move(sum));
    sum.term() = scaled.term();
    MExpression combined = (std::move(scaled) + std::move(*quotient->child(0))) / std::move(*quotient->child(1));
    sum.absorb(combined);
}

} // namespace

// --- Structure ----------------------------------------------------------------------------

void MExpression::flattenSameKind()
{
    if (m_kind != ExpressionSum && m_kind != ExpressionProduct && m_kind != ExpressionComposition)
        return;
    if (firstChildOfKind(*this, m_kind) < 0)
        return;
    setSimplifyState(StateNotSimplified);
    // The new list is built in one sweep: splicing in place would move the
    // rest of a long sum once per nested one.
    int most = childCount();
    for (const MExpression* node : m_children) {
        if (node->kind() == m_kind)
            most += node->childCount();
    }
    MExpressionArray flat;
    flat.reserve(most);
    // A second product holding a matrix stays apart: matrix products do
    // not commute, and the factor keeps its own order.
    bool passedMatrix = false;
    for (MExpression* node : m_children) {
        const bool holdsMatrix = m_kind == ExpressionProduct && node->containsKind(ExpressionMatrix);
        if (node->kind() == m_kind && !(holdsMatrix && passedMatrix)) {
            // (a + b) + c -> a + b + c
            flat.appendAll(node->childArray());
            node->childArray().clear();
            delete node;
        } else {
            flat.push(node);
        }
        passedMatrix = passedMatrix || holdsMatrix;
    }
    m_children = std::move(flat);
}

void MExpression::flattenTree()
{
    if (m_kind == ExpressionInvalid)
        return;
    for (MExpression* node : m_children)
        node->flattenTree();
    if (m_kind == ExpressionSum || m_kind == ExpressionProduct) {
        flattenSameKind();
        unwrapSingleChild();
    }
}

void MExpression::tidyNode()
{
    if (m_kind == ExpressionInvalid)
        return;
    for (MExpression* node : m_children)
        node->tidyNode();

    switch (m_kind) {
    case ExpressionSum:
        flattenSameKind();
        combineSumTerms();
        removeZero();
        unwrapSingleChild();
        break;
    case ExpressionProduct:
        unwrapSingleChild();
        if (m_kind != ExpressionProduct)
            break;
        flattenSameKind();
        if (removeZero())
            break;
        mergeTermFactors();
        multiplyMatrixFactors(PassSimplify);
        scaleVectorFactor(PassSimplify);
        removeUnitFactor();
        unwrapSingleChild();
        break;
    case ExpressionQuotient:
        removeUnitFactor();
        if (m_kind == ExpressionQuotient)
            removeZero();
        if (m_kind == ExpressionQuotient)
            combineDecimalQuotient();
        break;
    case ExpressionPower:
        foldTrivialPower();
        break;
    default:
        break;
    }
}

// --- Sums ------------------------------------------------------------------------------------

void MExpression::simplifySum(MSimplifyOptions* options)
{
    if (m_kind != ExpressionSum)
        return;

    for (MExpression* node : m_children) {
        // Quotients go through the normaliser, which cancels by factoring.
        if (node->kind() == ExpressionQuotient)
            node->normalizeNode(options);
        else
            node->simplifyNode(options);
        if (node->kind() == ExpressionProduct)
            node->simplifyNode(options);
        if (node->kind() == ExpressionInvalid) {
            clearToIllegal();
            return;
        }
    }

    auto collectLikeParts = [this] {
        if (m_kind == ExpressionSum)
            combineSumTerms();
        if (m_kind == ExpressionSum)
            collectLikeSummands();
        if (m_kind == ExpressionSum)
            combineSumTerms();
        if (m_kind == ExpressionSum)
            removeZero();
        unwrapSingleChild();
    };

    flattenSameKind();
    collectLikeParts();

    if (m_kind == ExpressionSum && firstChildOfKind(*this, ExpressionQuotient) >= 0) {
        // a/b + c/d -> (a·d' + c·b')/(b·d'), b' and d' reduced by their
        // common factor.
        // Each merge puts the numerator so far inside a product in the next
        // one. Simplified as it is formed, each numerator is multiplied out
        // once; left nested, the quotient's simplification copies, keys and
        // samples every level of the nest again. Inside a normalising pass
        // the nest is kept all the same: that pass builds the same nest to
        // factor the numerator, weighs it against the nest's simplified
        // copy, and finds that copy in the memo only if this pass made it.
        const bool simplifyNumerators = !normalizingPassOpen();
        for (int merges = 0;
             merges < kMaxQuotientSweeps && addQuotientSummands(options, simplifyNumerators); ++merges) {
            if (m_kind != ExpressionSum) {
                simplifyNode(options);
                return;
            }
        }
        const int index = firstChildOfKind(*this, ExpressionQuotient);
        if (index >= 0 && childCount() > 1) {
            bringOverDenominator(*this, index);
            simplifyNode(options);
        }
        if (m_kind == ExpressionSum) {
            flattenSameKind();
            collectLikeParts();
        }
    }
    unwrapSingleChild();
}

void MExpression::combineSumTerms()
{
    if (m_kind != ExpressionSum)
        return;
    addLikeMatricesAndVectors();

    // 2x + 3x -> 5x
    // Like terms come in pairs: most sums hold fewer than two terms, and
    // the matcher's working copies are not set up for them.
    const auto isTerm = [](const MExpression* summand) { return summand && summand->kind() == ExpressionTerm; };
    const auto firstTerm = std::find_if(m_children.begin(), m_children.end(), isTerm);
    if (firstTerm == m_children.end() || std::find_if(firstTerm + 1, m_children.end(), isTerm) == m_children.end())
        return;
    bool changed = false;
    LikeTermMatcher matcher(*this);
    if (const int keyed = combineTermsByKey(*this, matcher); keyed >= 0) {
        if (keyed > 0)
            setSimplifyState(StateNotSimplified);
        return;
    }
    for (int i = 0; i < childCount(); ++i) {
        MExpression* first = child(i);
        if (!first || first->kind() != ExpressionTerm)
            continue;
        for (int j = i + 1; j < childCount(); ++j) {
            MExpression* later = child(j);
            if (!later || later->kind() != ExpressionTerm || !matcher.like(i, j))
                continue;
            const bool added = first->term().addLikeTerm(later->term());
            matcher.forget(i);
            if (!added)
                continue;
            first->setSimplifyState(StateNotSimplified);
            m_children.deleteAt(j);
            matcher.erase(j);
            --j;
            changed = true;
        }
    }
    if (changed)
        setSimplifyState(StateNotSimplified);
}

bool MExpression::addLikeMatricesAndVectors()
{
    if (m_kind != ExpressionSum)
        return false;
    // Most sums hold neither kind; they are not scanned twice.
    const auto holdsValue = [](const MExpression* summand) {
        const int kind = summand->kind();
        return kind == ExpressionMatrix || kind == ExpressionVector2D || kind == ExpressionVector3D;
    };
    if (std::none_of(m_children.begin(), m_children.end(), holdsValue))
        return false;
    // A + B -> one matrix, for every later summand of the same size; the
    // scan of later summands starts again after each addition.
    bool changed = false;
    for (int i = 0; i < childCount(); ++i) {
        MMatrix* first = child(i)->matrix();
        if (!first)
            continue;
        for (int j = i + 1; j < childCount(); ++j) {
            const MMatrix* later = child(j)->matrix();
            if (!later || !first->sameSize(*later))
                continue;
            if (!first->add(*later, *first))
                continue;
            first->applyOperation(CommandSimplify);
            child(i)->setSimplifyState(StateNotSimplified);
            m_children.deleteAt(j);
            j = i;
            changed = true;
        }
    }
    // u + v -> one vector value, for every later summand of the same
    // dimension.
    for (int i = 0; i < childCount(); ++i) {
        MExpVectorBase* first = child(i)->vectorValue();
        if (!first)
            continue;
        for (int j = i + 1; j < childCount(); ++j) {
            const MExpVectorBase* later = child(j)->vectorValue();
            if (!later || !first->addInPlace(*later))
                continue;
            first->applyOperation(CommandSimplify);
            child(i)->setSimplifyState(StateNotSimplified);
            m_children.deleteAt(j);
            --j;
            changed = true;
        }
    }
    if (changed)
        setSimplifyState(StateNotSimplified);
    return changed;
}

bool MExpression::combineLikeFunctionTerms()
{
    if (m_kind != ExpressionSum || !hasFunctionNode())
        return false;

    bool changed = false;
    for (int b = 0; b < childCount(); ++b) {
        if (!isFunctionCandidate(*child(b)))
            continue;
        ScaledSummand first = splitNumericFactor(*child(b));
        bool grew = false;
        for (int g = b + 1; g < childCount(); ++g) {
            if (!isFunctionCandidate(*child(g)))
                continue;
            const ScaledSummand later = splitNumericFactor(*child(g));
            if (!(first.rest == later.rest))
                continue;
            MNumber total = first.factor;
            if (!(total += later.factor))
                continue;
            changed = true;
            if (total.isZero()) {
                // 2√x − 2√x -> 0
                m_children.deleteAt(g);
                m_children.deleteAt(b);
                if (childCount() == 0) {
                    *this = MExpression(0);
                    setSimplifyState(StateNotSimplified);
                    return true;
                }
                --b;
                grew = false;
                break;
            }
            // 3 sin x + 5 sin x -> 8 sin x
            first.factor = total;
            m_children.deleteAt(g);
            --g;
            grew = true;
        }
        if (grew) {
            MExpression* scaled = new MExpression(ExpressionProduct, new MExpression(first.factor),
                                                  new MExpression(first.rest));
            scaled->removeUnitFactor();
            scaled->flattenSameKind();
            scaled->mergeTermFactors();
            scaled->unwrapSingleChild();
            delete m_children.replaceAt(b, scaled);
        }
    }
    if (changed)
        setSimplifyState(StateNotSimplified);
    return changed;
}

bool MExpression::addQuotientSummands(MSimplifyOptions* options, bool simplifyNumerator)
{
    if (m_kind != ExpressionSum)
        return false;
    const int firstIndex = firstChildOfKind(*this, ExpressionQuotient);
    const int secondIndex = firstIndex < 0 ? -1 : firstChildOfKind(*this, ExpressionQuotient, firstIndex + 1);
    if (secondIndex < 0)
        return false;

    MExpression* first = child(firstIndex);
    MExpression* second = child(secondIndex);
    MExpression reducedFirst(*first->child(1));
    MExpression reducedSecond(*second->child(1));
    reducedFirst.normalizeNode(options);
    reducedSecond.normalizeNode(options);
    reducedFirst.cancelCommonFactorWith(reducedSecond);

    // a/b + c/d -> (a·d' + c·b')/(b·d')
    // Both numerators and b' are taken, not copied: the first numerator is
    // replaced, the second summand goes and b' is not used again.
    MExpression numerator = (std::move(*first->child(0)) * reducedSecond)
        + (std::move(*second->child(0)) * std::move(reducedFirst));
    *first->child(0) = std::move(numerator);
    if (!reducedSecond.equalsInteger(1))
        *first->child(1) *= reducedSecond;
    first->setSimplifyState(StateNotSimplified);
    m_children.deleteAt(secondIndex);
    if (simplifyNumerator)
        first->child(0)->simplifyNode(options);

    if (!first->hasVariablesOrImaginary(1))
        first->simplifyNode();
    setSimplifyState(StateNotSimplified);
    unwrapSingleChild();
    return true;
}

bool MExpression::addFractionsInSum(int passCode, MSimplifyOptions* options)
{
    if (m_kind != ExpressionSum || firstChildOfKind(*this, ExpressionQuotient) < 0)
        return false;
    for (int merges = 0; merges < kMaxQuotientSweeps && m_kind == ExpressionSum; ++merges) {
        if (!addQuotientSummands(options))
            break;
    }
    if (m_kind != ExpressionSum) {
        runPass(passCode, options);
        return true;
    }
    const int index = firstChildOfKind(*this, ExpressionQuotient);
    if (index >= 0 && childCount() > 1) {
        bringOverDenominator(*this, index);
    }
    runPass(passCode, options);
    if (m_kind == ExpressionSum) {
        flattenSameKind();
        addLikeMatricesAndVectors();
        collectLikeSummands();
        addLikeMatricesAndVectors();
        removeZero();
    }
    return true;
}

bool MExpression::divideByTerm(const MTerm& t, MExpression& out) const
{
    auto divided = [&t](const MExpression* node, MTerm& quotient) {
        return node->kind() == ExpressionTerm && node->term().tryDivide(t, quotient);
    };

    MExpression result;
    if (m_kind == ExpressionTerm) {
        // 4x^2 / 2x -> 2x
        MTerm quotient;
        if (!divided(this, quotient))
            return false;
        result = MExpression(quotient);
    } else if (m_kind == ExpressionSum) {
        // (4x^2 + 2x) / 2x -> 2x + 1
        result.clear();
        result.setKind(ExpressionSum);
        for (const MExpression* summand : m_children) {
            MTerm quotient;
            if (!divided(summand, quotient))
                return false;
            result.appendChild(new MExpression(quotient));
        }
        result.setSimplifyState(StateNotSimplified);
    } else {
        return false;
    }
    result.tidyNode();
    out = std::move(result);
    return true;
}

bool MExpression::combineLogarithms()
{
    if (m_kind == ExpressionProduct) {
        const int index = firstChildOfKind(*this, ExpressionLog);
        if (index < 0)
            return false;
        // c·log(b, u) -> log(b, u^c)
        MExpression* logarithm = child(index);
        m_children.removeAt(index);
        unwrapSingleChild();
        MExpression* argument = logarithm->child(1);
        *argument ^= *this;
        logarithm->setSimplifyState(StateNotSimplified);
        absorb(*logarithm);
        delete logarithm;
        setSimplifyState(StateNotSimplified);
        return true;
    }
    if (m_kind != ExpressionSum)
        return false;

    for (MExpression* summand : m_children) {
        if (summand->kind() == ExpressionProduct)
            summand->combineLogarithms();
    }
    bool merged = false;
    for (int i = 0; i < childCount(); ++i) {
        MExpression* first = child(i);
        if (first->kind() != ExpressionLog)
            continue;
        for (int j = i + 1; j < childCount(); ++j) {
            const MExpression* later = child(j);
            if (later->kind() != ExpressionLog || !(*later->child(0) == *first->child(0)))
                continue;
            // log(b, u) + log(b, v) -> log(b, u·v)
            *first->child(1) *= *later->child(1);
            first->setSimplifyState(StateNotSimplified);
            m_children.deleteAt(j);
            --j;
            merged = true;
        }
    }
    if (merged) {
        setSimplifyState(StateNotSimplified);
        unwrapSingleChild();
    }
    return merged;
}
