// The quotient worker of the simplification pass and the rewrites that
// cancel, split and untangle quotients.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"
#include "math/expression/SampledValues.h"

#include "math/values/MVariablePower.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

// The node turns into the integer term, marked changed.
void makeInteger(MExpression& node, int value)
{
    // Assigning into the node keeps its address, so the pointers held by the parent's child list
    // and by FactorPairs go on pointing at the factor in its new form.
    node = MExpression(value);
    node.setSimplifyState(StateNotSimplified);
}

// The factors of one side of a quotient: a product's children, else the
// side itself. The list points at the tree's own nodes.
MExpressionArray factorsOf(MExpression& side)
{
    MExpressionArray factors;
    // Only one level is opened: a product nested among the children counts as a single factor.
    if (side.kind() == ExpressionProduct) {
        factors.assignPointers(side.childArray());
    } else {
        factors.push(&side);
    }
    return factors;
}

bool anyInvalid(const MExpressionArray& factors)
{
    for (const MExpression* factor : factors) {
        if (factor->kind() == ExpressionInvalid)
            return true;
    }
    return false;
}

// Removes the 1s a cancellation left among a side's factors.
void dropUnitFactors(MExpression& side)
{
    // The bound is read once, before any removal, so the loop runs at most once per original child
    // even while the list shrinks.
    const int bound = side.childCount();
    for (int i = 0; i < bound && side.removeUnitFactor(); ++i) {
    }
    side.unwrapSingleChild();
}

using SharedCopy = std::shared_ptr<const MExpression>;

// A factor's simplified copy where it differs from the factor: a factor
// already simplified is its own copy, and none is made of it. A copy the
// memo holds is shared with it.
SharedCopy copyUnlessSimplified(const MExpression& factor, MSimplifyOptions* options = nullptr)
{
    // Null means "use the factor itself"; the callers test for it and fall back on the node in the
    // tree.
    if (factor.simplifyState() == StateSimplified)
        return nullptr;
    return MExpression::sharedSimplifiedCopy(factor, options);
}

// The simplified copy of -node, that is of (-1)·node. The product only
// borrows the node while the memo is asked, so a negation met before costs
// neither a copy of the node nor one of the result.
SharedCopy negatedCopy(const MExpression& node)
{
    MExpression negation(ExpressionProduct, new MExpression(-1), const_cast<MExpression*>(&node));
    struct GiveBack
    {
        MExpression& negation;
        // giveBack is declared after negation and so is destroyed first, also when an exception
        // passes through. Child 1, the borrowed node, is thereby taken out before the product
        // deletes its children; without this the caller's node would be deleted too.
        ~GiveBack() { negation.childArray().removeAt(1); }
    } giveBack{negation};
    return MExpression::sharedSimplifiedCopy(negation);
}

// The working state of reduceQuotient: the factor nodes of each side and
// their simplified copies (none where the factor is its own).
struct FactorPairs
{
    MExpressionArray numerator;
    MExpressionArray denominator;
    // Entry i belongs to factor i of the list above. Whoever rewrites a factor must replace its
    // entry as well, or later comparisons read the old value.
    std::vector<SharedCopy> numeratorCopies;
    std::vector<SharedCopy> denominatorCopies;
    // How many factors of each side take part (those before the first 0).
    int numeratorCount = 0;
    int denominatorCount = 0;
    bool changed = false;

    // The reference lasts only until entry i is replaced or the factor is rewritten, so nothing
    // should be read through it after cancelNumerator(i, ...).
    const MExpression& numeratorCopy(int i) const
    {
        const SharedCopy& copy = numeratorCopies[size_t(i)];
        return copy ? *copy : *numerator.at(i);
    }
    const MExpression& denominatorCopy(int j) const
    {
        const SharedCopy& copy = denominatorCopies[size_t(j)];
        return copy ? *copy : *denominator.at(j);
    }

    // The value is 1 for an equal pair and -1 for an opposite one. Node and copy change together,
    // so the following comparisons already see the new factor.
    void cancelNumerator(int i, int value)
    {
        makeInteger(*numerator.at(i), value);
        numeratorCopies[size_t(i)] = std::make_shared<const MExpression>(value);
        changed = true;
    }
    // The denominator factor becomes 1 for opposite pairs too, because the sign is carried by the
    // numerator.
    void cancelDenominator(int j)
    {
        makeInteger(*denominator.at(j), 1);
        denominatorCopies[size_t(j)] = std::make_shared<const MExpression>(1);
        changed = true;
    }
};

// The number of leading factors whose copies are not 0.
template <typename CopyAt>
int countBeforeZero(int factors, const CopyAt& copyAt)
{
    // For the copies x, 0, y the result is 1: x still takes part, while the 0 and everything
    // behind it stay out of the cancelling. A leading 0 gives 0.
    int count = 0;
    while (count < factors && !copyAt(count).equalsInteger(0))
        ++count;
    return count;
}

// A difference of exponents that may stay an exponent.
bool exponentDifference(const MExpression& minuend, const MExpression& subtrahend, MSimplifyOptions* options,
                        MExpression& difference)
{
    // For the exponents 5 and 3 this yields 2 and is accepted; for 3 and 5 it yields -2 and is
    // refused, and the caller then tries the other direction. The output is overwritten even when
    // the answer is false.
    difference = minuend + (-subtrahend);
    difference.simplifyNode(options);
    return difference.kind() != ExpressionInvalid && !difference.startsNegative();
}

// Equal and opposite factors cancel.
void cancelEqualFactors(FactorPairs& pairs)
{
    // Each denominator factor is sampled once, when a pair first needs it.
    std::vector<std::optional<SampledValues>> denominatorValues(size_t(pairs.denominatorCount));
    for (int i = 0; i < pairs.numeratorCount; ++i) {
        const MExpression& n = pairs.numeratorCopy(i);
        // A 1 has nothing to cancel; it may also be what the comparison of identical factors left
        // behind.
        if (n.equalsInteger(1))
            continue;
        bool matched = false;
        for (int j = 0; j < pairs.denominatorCount && !matched; ++j) {
            const MExpression& d = pairs.denominatorCopy(j);
            // Skipping 1s keeps a denominator factor from being used twice: in u·u/(u·w) the first
            // u turns the denominator's u into 1, and the second u finds no partner.
            if (!d.equalsInteger(1) && n == d) {
                // u·v / (u·w) -> v/w
                pairs.cancelNumerator(i, 1);
                pairs.cancelDenominator(j);
                matched = true;
            }
        }
        if (matched)
            continue;
        // -n is simplified only when a factor left may be its equal.
        const SampledValues values = sampledValues(n);
        std::vector<bool> candidates(size_t(pairs.denominatorCount), false);
        bool anyCandidate = false;
        for (int j = 0; j < pairs.denominatorCount; ++j) {
            const MExpression& d = pairs.denominatorCopy(j);
            if (d.equalsInteger(1))
                continue;
            // A stored sample can't go stale, since a denominator copy changes here only by
            // becoming 1, and 1s are skipped just above.
            std::optional<SampledValues>& dValues = denominatorValues[size_t(j)];
            if (values.sampled && !dValues)
                dValues = sampledValues(d);
            // The order of the || matters: dValues is certain to be filled only when n could be
            // sampled. Without samples of n nothing can be ruled out, so the factor stays a
            // candidate.
            candidates[size_t(j)] = !values.sampled || !valuesRuleOutOpposites(values, *dValues);
            anyCandidate = anyCandidate || candidates[size_t(j)];
        }
        if (!anyCandidate)
            continue;
        // The shared pointer must outlive the loop below, which reads the negation through a
        // reference.
        const SharedCopy negatedShared = negatedCopy(n);
        const MExpression& negated = *negatedShared;
        for (int j = 0; j < pairs.denominatorCount && !matched; ++j) {
            const MExpression& d = pairs.denominatorCopy(j);
            // The samples only rule pairs out; this comparison of simplified trees decides.
            // Candidates are never 1s, as those were passed over when the flags were set.
            if (candidates[size_t(j)] && negated == d) {
                // u·v / (-u·w) -> -v/w
                pairs.cancelNumerator(i, -1);
                pairs.cancelDenominator(j);
                matched = true;
            }
        }
    }
}

// A factor read as a power: the factor itself when it is one (its
// simplified copy may have multiplied a power of a sum out), else its copy.
const MExpression* powerView(const MExpression* factor, const MExpression& copy)
{
    // The pointer returned leads into the tree or into the copy, so it is good only until that
    // factor or its entry is replaced.
    if (factor->kind() == ExpressionPower && factor->childCount() == 2)
        return factor;
    if (copy.kind() == ExpressionPower && copy.childCount() == 2)
        return &copy;
    return nullptr;
}

// base^exponent, or the base alone for the exponent 1.
MExpression powerOf(const MExpression& base, const MExpression& exponent)
{
    if (exponent.equalsInteger(1)) {
        MExpression alone(base);
        // The copied base may carry the mark of a simplified node; clearing it makes the later
        // steps look at it again in its new place.
        alone.setSimplifyState(StateNotSimplified);
        return alone;
    }
    return base ^ exponent;
}

// Powers of equal bases: the smaller exponent is subtracted from the larger.
void cancelEqualBases(FactorPairs& pairs, MSimplifyOptions* options)
{
    for (int i = 0; i < pairs.numeratorCount; ++i) {
        for (int j = 0; j < pairs.denominatorCount; ++j) {
            // Both views are taken afresh for each pair because an earlier j may have rewritten
            // the numerator. In u^5/(u^2·u^2) the first pair leaves u^3/(1·u^2), and the second
            // then subtracts 2 from 3 and leaves u alone.
            const MExpression* n = powerView(pairs.numerator.at(i), pairs.numeratorCopy(i));
            const MExpression* d = powerView(pairs.denominator.at(j), pairs.denominatorCopy(j));
            if (!n || !d || *n->child(0) != *d->child(0))
                continue;
            MExpression difference;
            if (exponentDifference(*n->child(1), *d->child(1), options, difference)) {
                // b^e / b^f -> b^(e-f) / 1
                *pairs.numerator.at(i) = powerOf(*n->child(0), difference);
                // The entry must follow the node: once the node is a bare base, powerView falls
                // back on the copy, and an old u^3 there would be read as the factor's power.
                pairs.numeratorCopies[size_t(i)] = copyUnlessSimplified(*pairs.numerator.at(i));
                pairs.cancelDenominator(j);
                // n may point into the copy just replaced, so the opposite direction must not be
                // tried with it; the next j takes new views.
                continue;
            }
            // If this direction is refused as well, for instance because neither difference can be
            // told to be non-negative, the pair stays as it is.
            if (exponentDifference(*d->child(1), *n->child(1), options, difference)) {
                // b^e / b^f -> 1 / b^(f-e)
                *pairs.denominator.at(j) = powerOf(*d->child(0), difference);
                pairs.denominatorCopies[size_t(j)] = copyUnlessSimplified(*pairs.denominator.at(j));
                pairs.cancelNumerator(i, 1);
            }
        }
    }
}

// root(n, x) / root(n, y): the radicands are divided.
bool divideRootsOfEqualIndex(MExpressionArray& numerator, MExpressionArray& denominator, MSimplifyOptions* options)
{
    bool changed = false;
    for (MExpression* n : numerator) {
        if (n->kind() != ExpressionRoot || n->childCount() != 2)
            continue;
        for (MExpression* d : denominator) {
            if (d->kind() != ExpressionRoot || d->childCount() != 2 || *n->child(0) != *d->child(0))
                continue;
            // Child 0 is the index and child 1 the radicand. The new radicand of n is used for the
            // next d: root(2, 12)/(root(2, 2)·root(2, 3)) goes from 12 over 6 to 2, and both
            // denominator radicands become 1.
            MExpression ratio = *n->child(1) / *d->child(1);
            ratio.simplifyNode(options);
            // A ratio without a value leaves both roots as they were.
            if (ratio.kind() == ExpressionInvalid)
                continue;
            if (isQuotientNode(ratio)) {
                *n->child(1) = *ratio.child(kNumerator);
                *d->child(1) = *ratio.child(kDenominator);
            } else {
                // root(2, 8)/root(2, 2) -> root(2, 4)/root(2, 1)
                *n->child(1) = std::move(ratio);
                *d->child(1) = MExpression(1);
            }
            // The marks must go, since reduceQuotient afterwards makes copies only of factors not
            // marked simplified.
            n->setSimplifyState(StateNotSimplified);
            d->setSimplifyState(StateNotSimplified);
            changed = true;
        }
    }
    return changed;
}

} // namespace

// Gives the simplified form of a node without touching the node. The result may be shared with the
// memo and other callers, hence const. A failure comes back as an illegal expression, never as a
// null pointer.
std::shared_ptr<const MExpression> MExpression::sharedSimplifiedCopy(const MExpression& node,
                                                                     MSimplifyOptions* options)
{
    if (node.m_simplifyState == StateSimplified)
        return std::make_shared<const MExpression>(node);
    // The steps of simplifyNode, in its order (level, memo, steps), with the
    // copy made only when the memo has no result to share.
    const PassLevel level(options);
    // With no level open the work is refused. This result is returned before the memo is reached,
    // so it is not remembered.
    if (!level.isOpen()) {
        auto invalid = std::make_shared<MExpression>(node);
        invalid->clearToIllegal();
        return invalid;
    }
    PassMemo memo(PassSimplify, options, node);
    if (SharedCopy remembered = memo.recallShared())
        return remembered;
    auto result = std::make_shared<MExpression>(node);
    // The same pass over an equal node is already under way, and going on would recurse without
    // end. The illegal result is not remembered, as it reflects the nesting and not the value of
    // the node.
    if (memo.repeatsOpenPass()) {
        noteNestingCut();
        result->clearToIllegal();
        return result;
    }
    result->simplifySteps(options);
    result->setSimplifyState(StateSimplified);
    // The size is checked before the result is stored, so an oversized expression is remembered as
    // illegal and not worked out again.
    if (result->exceedsSize(kMaxResultSize))
        result->clearToIllegal();
    memo.rememberShared(result);
    return result;
}

// --- The quotient worker ----------------------------------------------------------------------

void MExpression::simplifyQuotient(MSimplifyOptions* options)
{
    if (!isQuotientNode(*this))
        return;

    // The cancelling comes before the children are normalized, while common factors still stand as
    // factors; it is repeated after that, as normalizing can bring out new pairs. Each of these
    // steps may turn the node into another kind, which is why isQuotientNode is asked again before
    // a side is read.
    cancelTermFactors();
    reduceQuotient(options);
    if (m_kind == ExpressionQuotient) {
        normalizeChildren(options);
        if (m_kind == ExpressionQuotient) {
            reduceQuotient(options);
            cancelTermFactors();
        }
    }
    // The node has become something else, for instance 1 after u/u, so it goes through the general
    // simplification for its new kind.
    if (!isQuotientNode(*this)) {
        simplifyNode(options);
        return;
    }

    simplifyChildren(options);
    if (!isQuotientNode(*this))
        return;
    reduceQuotient(options);
    cancelTermFactors();
    cancelTermFactors();
    // The cancelling leaves 1s among the factors; only the changed sides
    // are visited again.
    simplifyChildren(options);
    removeZeros();
    removeFactorOne();
    if (!isQuotientNode(*this))
        return;

    // The denominator goes first: (a/b)/(c/d) becomes (a/b)·(d/c). Both rewrites run the whole
    // pass again on the new shape, so nothing is left to do here afterwards.
    if (child(kDenominator)->kind() == ExpressionQuotient) {
        invertNestedDenominator(PassSimplify, options);
        return;
    }
    if (child(kNumerator)->kind() == ExpressionQuotient) {
        mergeNestedNumerator(PassSimplify, options);
        return;
    }

    // In this mode reduceQuotient returns at once, so common factors are gathered into powers and
    // cancelled here.
    const bool thorough = options && options->thoroughQuotients != 0;
    if (thorough
        && (child(kNumerator)->kind() != ExpressionTerm || child(kDenominator)->kind() != ExpressionTerm)) {
        child(kNumerator)->collectRepeatedFactors(options);
        child(kDenominator)->collectRepeatedFactors(options);
        const auto cancellable = [](const MExpression* side) {
            return side->kind() == ExpressionPower || side->kind() == ExpressionProduct
                   || side->kind() == ExpressionTerm;
        };
        if (cancellable(child(kNumerator)) && cancellable(child(kDenominator))
            && cancelPowerFactors(*child(kNumerator), *child(kDenominator))) {
            // A cancellation can open the way for another, so the node is simplified from the
            // start. The recursion goes on only while cancelPowerFactors reports success.
            setSimplifyState(StateNotSimplified);
            simplifyNode(options);
            return;
        }
    }

    // The argument 1 lets pi and e pass as rational, the same setting rationalizeDenominator uses.
    // When that succeeds it has already simplified the node, as with 1/sqrt(2) -> sqrt(2)/2; when
    // it fails it restores the quotient, and the sign is still handled below.
    if (!child(kDenominator)->isRationalForm(1)) {
        rationalizeDenominator(PassSimplify, options);
        // Done unless no multiplier was found or allowed.
        if (!isQuotientNode(*this) || child(kDenominator)->isRationalForm(1))
            return;
    }

    if (isQuotientNode(*this) && child(kDenominator)->kind() == ExpressionTerm) {
        const MNumber& coefficient = child(kDenominator)->term().coefficient();
        if (coefficient.isZero()) {
            // x/0 has no value
            clearToIllegal();
            return;
        }
        // Zero has been dealt with above. Multiplying both sides by -1 keeps the value and moves
        // the sign to the numerator.
        if (!(coefficient > MNumber(0))) {
            // 3/(-x) -> -3/x
            for (int side : {kNumerator, kDenominator}) {
                *child(side) *= expressionMinusOne;
                child(side)->simplifyNode(options);
            }
        }
    }

    // The change of sign can leave the denominator 1: 3/(-1) has become -3/1 by now.
    removeFactorOne();
    unwrapSingleChild();
}

// --- Cancelling ----------------------------------------------------------------------------

void MExpression::reduceQuotient(MSimplifyOptions* options)
{
    // Cancels in stages, from cheap to costly: one factor over one factor, then identical trees,
    // then roots of equal index, then simplified copies and powers. It works on the tree's own
    // nodes and clears their simplified marks wherever something changed.
    if (!isQuotientNode(*this))
        return;
    // That mode cancels through cancelPowerFactors instead.
    if (options && options->thoroughQuotients != 0)
        return;
    MExpression& numeratorSide = *child(kNumerator);
    MExpression& denominatorSide = *child(kDenominator);
    // A side that is a single term is left to cancelTermFactors.
    if (numeratorSide.kind() == ExpressionTerm || denominatorSide.kind() == ExpressionTerm)
        return;

    FactorPairs pairs;
    pairs.numerator = factorsOf(numeratorSide);
    pairs.denominator = factorsOf(denominatorSide);
    // With an invalid factor on either side the quotient is left untouched, so that the error is
    // not cancelled away.
    if (anyInvalid(pairs.numerator) || anyInvalid(pairs.denominator))
        return;

    if (pairs.numerator.count() == 1 && pairs.denominator.count() == 1) {
        // A side already simplified is its own copy.
        const SharedCopy nCopy = copyUnlessSimplified(numeratorSide);
        const SharedCopy dCopy = copyUnlessSimplified(denominatorSide);
        const MExpression& n = nCopy ? *nCopy : numeratorSide;
        const MExpression& d = dCopy ? *dCopy : denominatorSide;
        // mayBeOpposite is asked first because negatedCopy may have to simplify a whole
        // expression.
        if (n == d || (mayBeOpposite(n, d) && n == *negatedCopy(d))) {
            // The value is settled before the children are deleted, because n and d may be those
            // very children.
            const int value = n == d ? 1 : -1;
            // This also covers sides that only simplify to 0: in (a - a)/(b - b) both copies are 0
            // and compare equal, yet the quotient must not become 1.
            if (n.equalsInteger(0)) {
                // 0/0 has no value
                clearToIllegal();
            } else {
                // u/u -> 1, u/(-u) -> -1
                m_children.deleteAll();
                makeInteger(*this, value);
            }
            return;
        }
        // Only equal bases and roots of equal index go on.
        const bool bothRoots = numeratorSide.kind() == ExpressionRoot && denominatorSide.kind() == ExpressionRoot;
        const MExpression* nPower = powerView(&numeratorSide, n);
        const MExpression* dPower = powerView(&denominatorSide, d);
        // Any other single pair has nothing to cancel, so the factor-by-factor work below is
        // spared.
        if (!bothRoots && !(nPower && dPower && *nPower->child(0) == *dPower->child(0)))
            return;
    }

    // Identical factors, compared as they stand.
    int cancelledNumerators = 0;
    int cancelledDenominators = 0;
    std::vector<bool> denominatorCancelled(size_t(pairs.denominator.count()), false);
    for (MExpression* n : pairs.numerator) {
        // Zeros are skipped so that 0/0 is not turned into 1/1.
        if (n->equalsInteger(1) || n->equalsInteger(0))
            continue;
        for (int j = 0; j < pairs.denominator.count(); ++j) {
            MExpression* d = pairs.denominator.at(j);
            if (denominatorCancelled[size_t(j)] || !isSameTree(*n, *d))
                continue;
            // u·v / (u·w) -> 1·v / (1·w)
            makeInteger(*n, 1);
            makeInteger(*d, 1);
            denominatorCancelled[size_t(j)] = true;
            ++cancelledNumerators;
            ++cancelledDenominators;
            break;
        }
    }
    // One side is used up: u·v/(u·v·w) has become 1·1/(1·1·w), and no pair is left to compare.
    // Dropping the 1s can delete nodes that the lists in pairs point at, so this branch has to
    // return.
    if (cancelledNumerators > 0
        && (cancelledNumerators == pairs.numerator.count() || cancelledDenominators == pairs.denominator.count())) {
        numeratorSide.setSimplifyState(StateNotSimplified);
        denominatorSide.setSimplifyState(StateNotSimplified);
        dropUnitFactors(numeratorSide);
        dropUnitFactors(denominatorSide);
        setSimplifyState(StateNotSimplified);
        removeFactorOne();
        return;
    }

    bool changed = cancelledNumerators > 0;
    // The radicands are divided before the copies are made, so that the copies show the new
    // radicands.
    if (numeratorSide.hasKind(ExpressionRoot, 0) && denominatorSide.hasKind(ExpressionRoot, 0))
        changed = divideRootsOfEqualIndex(pairs.numerator, pairs.denominator, options) || changed;

    for (const MExpression* n : pairs.numerator)
        pairs.numeratorCopies.push_back(copyUnlessSimplified(*n));
    for (const MExpression* d : pairs.denominator)
        pairs.denominatorCopies.push_back(copyUnlessSimplified(*d));
    pairs.numeratorCount =
        countBeforeZero(pairs.numerator.count(), [&pairs](int i) -> const MExpression& { return pairs.numeratorCopy(i); });
    pairs.denominatorCount = countBeforeZero(pairs.denominator.count(),
                                             [&pairs](int j) -> const MExpression& { return pairs.denominatorCopy(j); });
    // If either side begins with a 0, neither of the two steps runs. Should only one side have
    // changed so far, its 1s stay in place, since the lists rely on fixed positions.
    if (pairs.numeratorCount > 0 && pairs.denominatorCount > 0) {
        cancelEqualFactors(pairs);
        cancelEqualBases(pairs, options);
    }

    if (changed || pairs.changed) {
        // The sides and the quotient must lose their marks too: a parent still marked simplified
        // would hide the changed factors from later passes.
        numeratorSide.setSimplifyState(StateNotSimplified);
        denominatorSide.setSimplifyState(StateNotSimplified);
        setSimplifyState(StateNotSimplified);
    }
}

// The result tells whether both sides have a leading term, not whether anything was cancelled.
bool MExpression::cancelTermFactors()
{
    if (!isQuotientNode(*this))
        return false;
    MExpression* numeratorTerm = leadingTermOf(*child(kNumerator));
    MExpression* denominatorTerm = leadingTermOf(*child(kDenominator));
    if (!numeratorTerm || !denominatorTerm)
        return false;

    // These are copies by value, since cancelCommonFactor changes both terms in place and the
    // comparison below needs the old ones.
    const MTerm numeratorBefore = numeratorTerm->term();
    const MTerm denominatorBefore = denominatorTerm->term();
    // 6x/(4y) -> 3x/(2y)
    numeratorTerm->term().cancelCommonFactor(denominatorTerm->term());
    if (numeratorTerm->term() != numeratorBefore || denominatorTerm->term() != denominatorBefore) {
        numeratorTerm->setSimplifyState(StateNotSimplified);
        denominatorTerm->setSimplifyState(StateNotSimplified);
        child(kNumerator)->setSimplifyState(StateNotSimplified);
        child(kDenominator)->setSimplifyState(StateNotSimplified);
        setSimplifyState(StateNotSimplified);
        child(kNumerator)->tidyNode();
        child(kDenominator)->tidyNode();
    }
    return true;
}

// The older names of extractPowerOf and cancelPowerFactors.
bool MExpression::takeCommonPower(const MExpression& base, const MExpression& exponent, MExpression& taken)
{
    // On failure the output argument keeps its earlier value.
    std::optional<MExpression> power = extractPowerOf(base, exponent);
    if (!power)
        return false;
    taken = std::move(*power);
    return true;
}

bool MExpression::cancelCommonPowers(MExpression& numerator, MExpression& denominator)
{
    return cancelPowerFactors(numerator, denominator);
}

// Divides this node and the other by the same factor, so their ratio is kept. Both are normalized
// in place even when the common factor turns out to be 1.
void MExpression::divideByCommonFactor(MExpression& other)
{
    normalizeNode();
    other.normalizeNode();
    MExpression common;
    greatestCommonFactor(common, *this, other);
    if (common.equalsInteger(1))
        return;
    common.normalizeNode();
    for (MExpression* side : {this, &other}) {
        *side /= common;
        // The division is carried out by cancelling: with the common factor 2x, 6x becomes
        // 6x/(2x), then 3/1, and removeFactorOne takes care of the 1.
        side->reduceQuotient();
        side->cancelTermFactors();
        side->removeFactorOne();
    }
}

void MExpression::combineDecimalQuotient()
{
    if (!isQuotientNode(*this))
        return;
    const MExpression& numerator = *child(kNumerator);
    const MExpression& denominator = *child(kDenominator);
    if (numerator.kind() != ExpressionTerm || denominator.kind() != ExpressionTerm)
        return;
    const MTerm& top = numerator.term();
    const MTerm& bottom = denominator.term();
    if (top.variableCount(1, 1) != 0 || bottom.variableCount(1, 1) != 0)
        return;
    // Without a decimal on either side the quotient stays exact, so 1/3 is not touched. This comes
    // before the test for zero, so 2/0 is left alone here as well.
    if (top.coefficient().kind() != MNumber::Decimal && bottom.coefficient().kind() != MNumber::Decimal)
        return;
    if (bottom.coefficient().isZero()) {
        // 2.5/0 has no value
        clearToIllegal();
        return;
    }
    // The result needs a term of its own: top and bottom refer to the children, which are deleted
    // before it is stored.
    MTerm quotient;
    // 2.5/pi has a value but no single term: it stays a quotient.
    if (!top.tryDivide(bottom, quotient))
        return;
    if (quotient.coefficient().kind() == MNumber::Error) {
        clearToIllegal();
        return;
    }
    // 1.5/3 -> 0.5
    m_children.deleteAll();
    m_kind = ExpressionTerm;
    m_term = quotient;
    setSimplifyState(StateNotSimplified);
}

// --- Splitting and untangling ----------------------------------------------------------------

bool MExpression::splitSumOverTerm(MSimplifyOptions* options)
{
    if (!isQuotientNode(*this) || child(kNumerator)->kind() != ExpressionSum || child(kNumerator)->childCount() < 2
        || child(kDenominator)->kind() != ExpressionTerm)
        return false;
    // (a + b)/t -> a/t + b/t
    distributeQuotient(0);
    // The parts were made with command 0, that is unprocessed, so they are simplified here, where
    // the options are at hand.
    for (MExpression* summand : m_children) {
        summand->simplifyNode(options);
        summand->combineDecimalQuotient();
    }
    return true;
}

bool MExpression::splitQuotient(MSimplifyOptions* options)
{
    if (!isQuotientNode(*this) || child(kNumerator)->kind() != ExpressionSum)
        return false;
    if (child(kDenominator)->kind() == ExpressionTerm)
        return splitSumOverTerm(options);
    // For (x^2 + 1)/(x + 1) the division gives the quotient x - 1 and the remainder 2, and the
    // node becomes x - 1 + 2/(x + 1). If it fails, the node is unchanged.
    MExpression quotient;
    MExpression remainder;
    if (!polynomialLongDivision(*child(kNumerator), *child(kDenominator), quotient, remainder))
        return false;
    // N/D -> Q + R/D
    auto* properPart = new MExpression(ExpressionQuotient, new MExpression(std::move(remainder)),
                                       new MExpression(*child(kDenominator)));
    properPart->simplifyNode(options);
    // The old sides may go only now, after the proper part has taken its own copy of the
    // denominator.
    m_children.deleteAll();
    m_kind = ExpressionSum;
    m_children.push(new MExpression(std::move(quotient)));
    m_children.push(properPart);
    setSimplifyState(StateNotSimplified);
    tidyNode();
    return true;
}

bool MExpression::distributeQuotient(int command)
{
    if (!isQuotientNode(*this) || child(kNumerator)->kind() != ExpressionSum || child(kNumerator)->childCount() < 2)
        return false;
    MExpression* numerator = child(kNumerator);
    MExpression* denominator = child(kDenominator);
    // The list is emptied without deleting: numerator and denominator are still used below and are
    // freed by hand at the end.
    m_children.clear();
    m_kind = ExpressionSum;
    // (a + b)/c -> a/c + b/c
    for (MExpression* summand : numerator->childArray()) {
        // The summand itself moves into the part, while the denominator is copied, since each part
        // must own one.
        auto* part = new MExpression(ExpressionQuotient, summand, new MExpression(*denominator));
        if (command != 0)
            part->applyCommand(command);
        m_children.push(part);
    }
    // The summands now belong to the parts; left in this list, they would be deleted together with
    // the old numerator.
    numerator->childArray().clear();
    delete numerator;
    delete denominator;
    setSimplifyState(StateNotSimplified);
    return true;
}

void MExpression::invertNestedDenominator(int passCode, MSimplifyOptions* options)
{
    if (!isQuotientNode(*this) || !isQuotientNode(*child(kDenominator)))
        return;
    // a/(b/c) -> a·(c/b)
    MExpression* inner = child(kDenominator);
    // replaceAt hands back the child it displaced, so b and c trade places without a copy. For a
    // moment c stands in both slots, until the next line puts b into the second.
    MExpression* b = inner->m_children.replaceAt(kNumerator, inner->child(kDenominator));
    inner->m_children.replaceAt(kDenominator, b);
    inner->setSimplifyState(StateNotSimplified);
    // The children are already a and c/b, so changing the kind is enough to make 2/(3/4) into
    // 2·(4/3).
    m_kind = ExpressionProduct;
    setSimplifyState(StateNotSimplified);
    runPass(passCode, options);
}

void MExpression::mergeNestedNumerator(int passCode, MSimplifyOptions* options)
{
    if (!isQuotientNode(*this) || !isQuotientNode(*child(kNumerator)))
        return;
    // (a/b)/c -> a/(b·c)
    MExpression* inner = child(kNumerator);
    // The product is built from copies of b and c. The old b is therefore deleted on the next
    // line, while c still belongs to the outer quotient until absorb replaces its content.
    MExpression* product = new MExpression(*inner->child(kDenominator) * *child(kDenominator));
    delete inner->m_children.replaceAt(kDenominator, product);
    // The inner quotient is detached first, so that it is no longer a child of the node that takes
    // over its content. For (2/3)/5 it holds 2/(3·5) at this point.
    m_children.removeAt(kNumerator);
    absorb(*inner);
    delete inner;
    setSimplifyState(StateNotSimplified);
    runPass(passCode, options);
}

bool MExpression::splitFractionCoefficients()
{
    if (m_kind == ExpressionTerm) {
        const MNumber& coefficient = m_term.coefficient();
        if (coefficient.kind() != MNumber::Fraction && coefficient.kind() != MNumber::Mixed)
            return false;
        // (3/4)x -> 3x/4
        MTerm top(m_term);
        // The imaginary unit stays with the numerator: (3/4)i becomes 3i over 4. The coefficient
        // refers into m_term, so it must be read before m_term is reset below.
        top.setCoefficient(MNumber(coefficient.numeratorNumber().integerValue(), coefficient.isImaginary() ? 1 : 0));
        const MTerm bottom(coefficient.denominatorNumber());
        m_kind = ExpressionQuotient;
        m_children.push(new MExpression(top));
        m_children.push(new MExpression(bottom));
        m_term = MTerm();
        setSimplifyState(StateNotSimplified);
        return true;
    }
    bool changed = false;
    // The call stands before the || so that every child is visited, even after one has reported a
    // change.
    for (MExpression* node : m_children)
        changed = node->splitFractionCoefficients() || changed;
    // A change further down makes this node's cached layout outdated as well.
    if (changed)
        m_layoutCached = 0;
    return changed;
}
