// The rewriting of products: term factors multiplied, quotient factors
// taken over, sums multiplied out, equal bases, roots and absolute values
// merged, repeated factors gathered into powers, and the arrangement of
// numeric parts and factor order for display.

#include "math/expression/MExpression.h"
#include "math/expression/EqualitySignature.h"
#include "math/display/MExpVectorBase.h"
#include "math/display/MMatrix.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// Multiplying out stops above this many summands: the product of the sum
// factors' sizes. Larger products stay factored rather than exhaust memory.
constexpr int kMaxDistributedSummands = 4096;
// Merging quotient factors removes one factor per round; the bound only
// guards against a rewrite that fails to shrink the product.
constexpr int kMaxQuotientMerges = 10000;
// Gathering into powers runs again after an absolute value left an even
// power; each round removes factors, so a few rounds settle any product.
constexpr int kMaxGatherRounds = 16;
// A term divided by a base over and over: far beyond any exponent a
// 32-bit coefficient can hold.
constexpr int kMaxRepeatedDivisions = 64;
// Each round after the first collects at least two summands into one; the
// bound only guards against a pass that splits them again.
constexpr int kMaxLikeSummandRounds = 8;

bool isRealNumberTerm(const MExpression* node)
{
    return node && node->kind() == ExpressionTerm && node->term().variableCount(0, 0) == 0
        && node->term().coefficient().isReal();
}

bool isMonomial(const MExpression* node)
{
    return node && node->kind() == ExpressionTerm && node->term().variableCount(0, 0) > 0;
}

bool isVectorKind(int kind)
{
    return kind == ExpressionVectorVar || kind == ExpressionVector2D || kind == ExpressionVector3D;
}

template <class Predicate>
int firstFactor(const MExpression& node, Predicate predicate, int from = 0)
{
    for (int i = from; i < node.childCount(); ++i) {
        if (predicate(node.child(i)))
            return i;
    }
    return -1;
}

template <class Predicate>
int countFactors(const MExpression& node, Predicate predicate)
{
    int count = 0;
    for (const MExpression* factor : node.childArray())
        count += predicate(factor) ? 1 : 0;
    return count;
}

bool isQuotient(const MExpression* node)
{
    return node->kind() == ExpressionQuotient;
}

// Moves the factors the predicate picks to the end, each group keeping its
// order; true when the order changed.
template <class Predicate>
bool moveToEnd(MExpressionArray& factors, Predicate predicate)
{
    MExpressionArray kept;
    MExpressionArray moved;
    for (MExpression* factor : factors)
        (predicate(factor) ? moved : kept).push(factor);
    if (moved.isEmpty())
        return false;
    bool changed = false;
    for (int i = 0; i < kept.count() && !changed; ++i)
        changed = kept.at(i) != factors.at(i);
    if (!changed)
        return false;
    kept.appendAll(moved);
    factors.assignPointers(kept);
    return true;
}

// Base and exponent of a factor read as a power: any other factor is its
// own base with the exponent 1.
const MExpression& baseOf(const MExpression& factor)
{
    return factor.kind() == ExpressionPower ? *factor.child(0) : factor;
}

MExpression exponentOf(const MExpression& factor)
{
    return factor.kind() == ExpressionPower ? *factor.child(1) : MExpression(1);
}

// A simplified term that neither the zero step nor the unit step of a
// product takes out.
bool isSettledTerm(const MExpression& node)
{
    return node.kind() == ExpressionTerm && node.simplifyState() == StateSimplified && !node.equalsInteger(0)
        && !node.equalsInteger(1);
}

// A sum of at least `least` summands, each a simplified term other than 0.
bool holdsSettledTerms(const MExpression& sum, int least)
{
    if (sum.kind() != ExpressionSum || sum.childCount() < least)
        return false;
    for (const MExpression* summand : sum.childArray()) {
        if (summand->kind() != ExpressionTerm || summand->simplifyState() != StateSimplified
            || summand->equalsInteger(0))
            return false;
    }
    return true;
}

// A sum of terms, simplified or not.
bool holdsTermsOnly(const MExpression& sum)
{
    for (const MExpression* summand : sum.childArray()) {
        if (summand->kind() != ExpressionTerm)
            return false;
    }
    return true;
}

// first·second for a settled term and a summand as the product pass leaves
// it: the second merged into the first, which the product then becomes.
MExpression* mergedTerms(const MExpression& first, const MExpression& second)
{
    auto* merged = new MExpression(first);
    // 2x·3y -> 6xy
    merged->term() *= second.term();
    merged->term().normalize();
    merged->setSimplifyState(StateSimplified);
    return merged;
}

} // namespace

// --- Product steps of the passes ----------------------------------------------------------

void MExpression::mergeTermFactors()
{
    if (m_kind != ExpressionProduct)
        return;
    const int first = firstFactor(*this, [](const MExpression* f) { return f->kind() == ExpressionTerm; });
    if (first < 0)
        return;
    bool changed = false;
    for (int j = first + 1; j < childCount(); ++j) {
        if (child(j)->kind() != ExpressionTerm)
            continue;
        // 2x·3y -> 6xy
        child(first)->term() *= child(j)->term();
        m_children.deleteAt(j);
        --j;
        changed = true;
    }
    if (changed) {
        child(first)->term().normalize();
        child(first)->setSimplifyState(StateNotSimplified);
        setSimplifyState(StateNotSimplified);
    }
}

void MExpression::multiplyMatrixFactors(int passCode)
{
    if (m_kind != ExpressionProduct)
        return;
    // The entries of a matrix built here get the form of the running pass.
    const int operation = passCode == PassNormalize ? CommandNormalForm : CommandSimplify;
    bool changed = false;

    // A·B -> one matrix for neighbours that multiply; the scan stays put.
    for (int i = 0; i + 1 < childCount();) {
        MMatrix* left = child(i)->matrix();
        const MMatrix* right = child(i + 1)->matrix();
        if (!left || !right || !left->canMultiply(*right)) {
            ++i;
            continue;
        }
        left->multiply(*right, *left);
        left->applyOperation(operation);
        child(i)->setSimplifyState(StateNotSimplified);
        m_children.deleteAt(i + 1);
        changed = true;
    }

    // 2·A and A·2 -> the scaled matrix.
    if (childCount() == 2) {
        const int termIndex = child(0)->kind() == ExpressionTerm ? 0 : (child(1)->kind() == ExpressionTerm ? 1 : -1);
        const int matrixIndex = 1 - termIndex;
        if (termIndex >= 0 && child(matrixIndex)->matrix()) {
            MMatrix* matrix = child(matrixIndex)->matrix();
            const MExpression& factor = *child(termIndex);
            MMatrix scaled = termIndex == 0 ? MMatrix::scaled(factor, *matrix) : matrix->times(factor);
            scaled.applyOperation(operation);
            *matrix = std::move(scaled);
            child(matrixIndex)->setSimplifyState(StateNotSimplified);
            m_children.deleteAt(termIndex);
            changed = true;
        }
    }
    if (changed)
        setSimplifyState(StateNotSimplified);
}

void MExpression::scaleVectorFactor(int passCode)
{
    if (m_kind != ExpressionProduct || childCount() != 2)
        return;
    // 2·v and v·2 -> the scaled vector, its components in the pass's form.
    const int termIndex = child(0)->kind() == ExpressionTerm ? 0 : (child(1)->kind() == ExpressionTerm ? 1 : -1);
    if (termIndex < 0)
        return;
    const int vectorIndex = 1 - termIndex;
    MExpVectorBase* vector = child(vectorIndex)->vectorValue();
    if (!vector)
        return;
    vector->scale(*child(termIndex));
    vector->applyOperation(passCode == PassNormalize ? CommandNormalForm : CommandSimplify);
    child(vectorIndex)->setSimplifyState(StateNotSimplified);
    m_children.deleteAt(termIndex);
    setSimplifyState(StateNotSimplified);
}

// The product becomes its first quotient factor p/q with the other factors
// R moved into the numerator: (p·R)/q.
static void takeQuotientOverRest(MExpression& product)
{
    const int index = firstFactor(product, isQuotient);
    MExpression* quotient = product.child(index);
    product.childArray().removeAt(index);
    auto* numerator = new MExpression;
    numerator->clear();
    numerator->setKind(ExpressionProduct);
    numerator->appendChild(quotient->child(0));
    for (MExpression* factor : product.childArray())
        numerator->appendChild(factor);
    product.childArray().clear();
    numerator->flattenSameKind();
    numerator->setSimplifyState(StateNotSimplified);
    quotient->childArray().replaceAt(0, numerator);
    product.absorb(*quotient);
    delete quotient;
    product.setSimplifyState(StateNotSimplified);
}

bool MExpression::absorbQuotientFactor(int passCode, MSimplifyOptions* options)
{
    if (m_kind != ExpressionProduct)
        return false;
    bool merged = false;
    for (int merges = 0; merges < kMaxQuotientMerges && m_kind == ExpressionProduct; ++merges) {
        if (!mergeTwoQuotients())
            break;
        merged = true;
    }
    if (m_kind != ExpressionProduct) {
        // The merge left one quotient, (x/y)·(y/z) -> xy/(yz): it still has
        // its common factors to cancel.
        if (merged)
            runPass(passCode, options);
        return true;
    }
    if (firstFactor(*this, isQuotient) >= 0) {
        // x·(1/y) -> x/y
        takeQuotientOverRest(*this);
        runPass(passCode, options);
    }
    return true;
}

void MExpression::distributeOverSum(int passCode, MSimplifyOptions* options, bool simplifyRest)
{
    if (m_kind != ExpressionProduct)
        return;
    const int index = firstFactor(*this, [](const MExpression* f) { return f->kind() == ExpressionSum; });
    if (index < 0)
        return;
    long long summands = 1;
    for (const MExpression* factor : m_children) {
        if (factor->kind() == ExpressionSum)
            summands *= factor->childCount();
        if (summands > kMaxDistributedSummands)
            return;
    }

    MExpression* sum = child(index);
    m_children.removeAt(index);
    if (childCount() == 0) {
        absorb(*sum);
        delete sum;
        return;
    }
    MExpression rest;
    rest.absorb(*this);
    rest.unwrapSingleChild();
    if (simplifyRest)
        rest.simplifyNode(options);
    else
        rest.flattenTree();
    if (passCode == PassSimplify && simplifyRest && distributeSettledTerms(rest, *sum, options)) {
        delete sum;
        return;
    }

    // R·(a + b) -> R·a + R·b
    MExpressionArray products;
    for (int i = 0; i < sum->childCount(); ++i) {
        auto* product = new MExpression(ExpressionProduct, new MExpression(rest), sum->child(i));
        product->flattenSameKind();
        products.push(product);
    }
    sum->childArray().clear();
    delete sum;

    m_children.deleteAll();
    m_kind = ExpressionSum;
    m_children.appendAll(products);
    setSimplifyState(StateNotSimplified);
    if (passCode == PassSimplify)
        simplifyNode(options);
}

// A power of a sum multiplied out one factor at a time makes a product pass
// for every pair of summands, each of which only merges two terms; here
// the passes' work is done directly. The results are the passes' own: a
// step the passes would run is left out only where it changes nothing,
// and the levels of the passes are taken as they would be (and must be
// free), so that a pass refused there is still refused.
bool MExpression::distributeSettledTerms(const MExpression& rest, MExpression& sum, MSimplifyOptions* options)
{
    // t·(a + b) into `node`, a sum: the products of the terms, then the
    // sum's pass over simplified terms, which only runs the sum's steps.
    const auto multiplyOut = [options](MExpression& node, const MExpression& term, const MExpression& terms) {
        for (const MExpression* summand : terms.childArray())
            node.appendChild(mergedTerms(term, *summand));
        node.setSimplifyState(StateNotSimplified);
        node.simplifySum(options);
        node.setSimplifyState(StateSimplified);
        if (node.exceedsSize(kMaxResultSize))
            node.clearToIllegal();
    };

    if (isSettledTerm(rest)) {
        // t·(a + b): the sum's pass with a product pass inside it.
        if (!holdsSettledTerms(sum, 1) || !passLevelsLeft(options, 2))
            return false;
        m_children.deleteAll();
        m_kind = ExpressionSum;
        multiplyOut(*this, rest, sum);
        return true;
    }

    // (a + b)·(c + d): the outer sum's pass, a product pass for each
    // summand c inside it, and in each (a + b)·c multiplied out as above.
    if (rest.kind() != ExpressionSum || rest.simplifyState() != StateSimplified || rest.childCount() < 2
        || rest.childCount() > kMaxDistributedSummands || !holdsTermsOnly(rest) || !holdsTermsOnly(sum)
        || !passLevelsLeft(options, 4))
        return false;
    const bool settledRest = holdsSettledTerms(rest, 2);
    MExpressionArray products;
    {
        const PassLevel sumLevel(options);
        for (int i = 0; i < sum.childCount(); ++i) {
            MExpression* summand = sum.child(i);
            MExpression* product = nullptr;
            {
                const PassLevel productLevel(options);
                // The product's pass simplifies its operands first; the
                // copy of the sum is simplified already. With a term other
                // than 0 and 1, its steps before multiplying out then find
                // nothing to do.
                summand->simplifyNode(options);
                if (settledRest && isSettledTerm(*summand) && passLevelsLeft(options, 2)) {
                    product = new MExpression;
                    product->setKind(ExpressionSum);
                    multiplyOut(*product, *summand, rest);
                    // the end of the product's pass
                    product->setSimplifyState(StateSimplified);
                    if (product->exceedsSize(kMaxResultSize))
                        product->clearToIllegal();
                    delete summand;
                }
            }
            if (!product) {
                product = new MExpression(ExpressionProduct, new MExpression(rest), summand);
                product->flattenSameKind();
                product->simplifyNode(options);
            }
            products.push(product);
        }
    }
    sum.childArray().clear();
    m_children.deleteAll();
    m_kind = ExpressionSum;
    m_children.appendAll(products);
    setSimplifyState(StateNotSimplified);
    // A sum of products made just now: no pass can have remembered it.
    simplifyNodeUnremembered(options);
    return true;
}

bool MExpression::mergeEqualAbsFactors(int passCode, MSimplifyOptions* options)
{
    if (m_kind != ExpressionProduct)
        return false;
    for (int i = 0; i < childCount(); ++i) {
        MExpression* first = child(i);
        if (first->kind() != ExpressionAbs)
            continue;
        int count = 1;
        for (int j = i + 1; j < childCount(); ++j) {
            if (child(j)->kind() == ExpressionAbs && *child(j)->child(0) == *first->child(0)) {
                m_children.deleteAt(j);
                --j;
                ++count;
            }
        }
        if (count == 1)
            continue;

        const MExpression& argument = *first->child(0);
        if (argument.hasImaginary()) {
            // |2i+x|·|2i+x| -> |2i+x|^2
            m_children.replaceAt(i, new MExpression(ExpressionPower, first, new MExpression(count)));
        } else if (count % 2 == 0) {
            // |x|·|x| -> x^2
            m_children.replaceAt(i, new MExpression(ExpressionPower, new MExpression(argument), new MExpression(count)));
            delete first;
        } else {
            // |x|·|x|·|x| -> x^2·|x|
            auto* power = new MExpression(ExpressionPower, new MExpression(argument), new MExpression(count - 1));
            MExpressionArray factors;
            for (int k = 0; k < childCount(); ++k) {
                if (k == i)
                    factors.push(power);
                factors.push(child(k));
            }
            m_children.assignPointers(factors);
        }
        setSimplifyState(StateNotSimplified);
        runPass(passCode, options);
        return true;
    }
    return false;
}

int MExpression::mergePowersSameBase(MSimplifyOptions* options)
{
    if (m_kind != ExpressionProduct)
        return 0;
    int merges = 0;
    for (int i = 0; i < childCount(); ++i) {
        MExpression* power = child(i);
        if (power->kind() != ExpressionPower)
            continue;
        bool absorbed = false;
        for (int j = i + 1; j < childCount(); ++j) {
            const MExpression* later = child(j);
            if (later->kind() != ExpressionPower || !(*later->child(0) == *power->child(0)))
                continue;
            // (x+1)^2·(x+1)^3 -> (x+1)^(2+3)
            *power->child(1) += *later->child(1);
            m_children.deleteAt(j);
            --j;
            ++merges;
            absorbed = true;
        }
        if (absorbed) {
            power->setSimplifyState(StateNotSimplified);
            power->simplifyNode(options);
        }
    }
    if (merges > 0)
        setSimplifyState(StateNotSimplified);
    return merges;
}

bool MExpression::mergeRootFactors(int passCode, MSimplifyOptions* options)
{
    if (m_kind != ExpressionProduct)
        return true;
    bool changed = false;
    for (int i = 0; i < childCount(); ++i) {
        if (child(i)->kind() != ExpressionRoot)
            continue;
        bool absorbed = false;
        for (int j = i + 1; j < childCount() && child(i)->kind() == ExpressionRoot; ++j) {
            MExpression* root = child(i);
            const MExpression* later = child(j);
            if (later->kind() != ExpressionRoot)
                continue;
            if (*later->child(0) == *root->child(0)) {
                // root(2, x)·root(2, y) -> root(2, x·y)
                *root->child(1) *= *later->child(1);
            } else if (*later->child(1) == *root->child(1)) {
                // root(2, x)·root(3, x) -> x^(1/2 + 1/3) -> root(6, x^5)
                MExpression exponent = (expressionOne / *root->child(0)) + (expressionOne / *later->child(0));
                exponent.applyCommand(CommandSimplify, options);
                auto* power = new MExpression(ExpressionPower, new MExpression(*root->child(1)),
                                              new MExpression(std::move(exponent)));
                delete m_children.replaceAt(i, power);
                power->fractionalPowerToRoot(passCode, options);
            } else {
                continue;
            }
            child(i)->setSimplifyState(StateNotSimplified);
            m_children.deleteAt(j);
            --j;
            absorbed = true;
        }
        if (absorbed) {
            child(i)->runPass(passCode, options);
            changed = true;
        }
    }
    if (changed) {
        setSimplifyState(StateNotSimplified);
        runPass(passCode, nullptr);
    }
    return true;
}

bool MExpression::mergeTwoQuotients()
{
    if (m_kind != ExpressionProduct)
        return false;
    const int first = firstFactor(*this, isQuotient);
    const int second = first < 0 ? -1 : firstFactor(*this, isQuotient, first + 1);
    if (second < 0)
        return false;
    // (a/b)·(c/d) -> (a·c)/(b·d)
    MExpression* target = child(first);
    const MExpression* other = child(second);
    *target->child(0) *= *other->child(0);
    *target->child(1) *= *other->child(1);
    m_children.deleteAt(second);
    target->setSimplifyState(StateNotSimplified);
    target->tidyNode();
    setSimplifyState(StateNotSimplified);
    unwrapSingleChild();
    return true;
}

void MExpression::productToSingleQuotient()
{
    if (m_kind == ExpressionInvalid)
        return;
    for (MExpression* node : m_children)
        node->productToSingleQuotient();
    if (m_kind != ExpressionProduct)
        return;
    for (int merges = 0; merges < kMaxQuotientMerges && m_kind == ExpressionProduct; ++merges) {
        if (!mergeTwoQuotients())
            break;
    }
    if (m_kind == ExpressionProduct && firstFactor(*this, isQuotient) >= 0)
        takeQuotientOverRest(*this); // x·(1/y) -> x/y
    tidyNode();
}

void MExpression::absorbFactorsIntoPowers(int command, MSimplifyOptions* options)
{
    if (m_kind == ExpressionInvalid)
        return;
    for (MExpression* node : m_children)
        node->absorbFactorsIntoPowers(command, options);
    if (m_kind != ExpressionProduct)
        return;

    bool changed = false;
    for (int i = 0; i < childCount(); ++i) {
        MExpression* power = child(i);
        if (power->kind() != ExpressionPower)
            continue;
        const MExpression& base = *power->child(0);
        MExpression exponent(*power->child(1));
        bool grew = false;

        if (base.kind() == ExpressionTerm) {
            // x^n·3x^3 -> x^(n+3)·3
            const bool dividesOthers = !base.equalsInteger(0) && !base.equalsInteger(1) && !base.equalsInteger(-1);
            for (int j = 0; j < childCount() && dividesOthers; ++j) {
                MExpression* factor = child(j);
                if (factor->kind() != ExpressionTerm)
                    continue;
                const int taken = factor->term().divideOutPowerOf(base.term());
                if (taken == 0)
                    continue;
                factor->setSimplifyState(StateNotSimplified);
                exponent += MExpression(taken);
                grew = true;
            }
        } else {
            // (x+1)^2·(x+1) -> (x+1)^(2+1)
            for (int j = 0; j < childCount(); ++j) {
                if (j == i || !(*child(j) == base))
                    continue;
                m_children.deleteAt(j);
                if (j < i)
                    --i;
                --j;
                exponent += expressionOne;
                grew = true;
            }
        }
        for (int j = i + 1; j < childCount(); ++j) {
            const MExpression* later = child(j);
            if (later->kind() != ExpressionPower || !(*later->child(0) == base))
                continue;
            // x^a·x^b -> x^(a+b)
            exponent += *later->child(1);
            m_children.deleteAt(j);
            --j;
            grew = true;
        }
        if (!grew)
            continue;

        changed = true;
        exponent.applyCommand(command, options);
        if (exponent.equalsInteger(0)) {
            if (base.equalsInteger(0)) {
                // 0^0 has no value
                clearToIllegal();
                return;
            }
            // x^0 -> 1
            m_children.deleteAt(i);
            --i;
            continue;
        }
        *power->child(1) = std::move(exponent);
        power->setSimplifyState(StateNotSimplified);
    }
    if (!changed)
        return;
    setSimplifyState(StateNotSimplified);
    m_children.removeUnitFactors();
    if (childCount() == 0)
        *this = MExpression(1);
    else
        unwrapSingleChild();
}

void MExpression::collectRepeatedFactors(MSimplifyOptions* options)
{
    if (m_kind == ExpressionInvalid)
        return;
    for (MExpression* node : m_children)
        node->collectRepeatedFactors(options);
    gatherRepeatedFactorsHere(options);
}

bool MExpression::gatherFactorsThenLikeSummands(int passCode, MSimplifyOptions* options)
{
    return gatherFactorsThenLikeSummands(passCode, options, kMaxLikeSummandRounds);
}

bool MExpression::gatherFactorsThenLikeSummands(int passCode, MSimplifyOptions* options, int roundsLeft)
{
    if (m_kind == ExpressionInvalid)
        return false;
    bool changed = false;
    for (MExpression* node : m_children)
        changed = node->gatherFactorsThenLikeSummands(passCode, options, roundsLeft) || changed;
    // A sum below whose like summands were collected may have come out of
    // its pass as a product, its common factor taken out: M·(-7^x - 7^x·25^21)
    // becomes M·7^x·(-1 - 25^21), one product, as the pass would leave it.
    if (changed && m_kind == ExpressionProduct)
        flattenSameKind();
    changed = gatherRepeatedFactorsHere(options) || changed;
    // The pass collected like summands before their factors were gathered:
    // 12·4^f and 4^(f+1) only became alike here, as 3·4^(f+1) and 4^(f+1).
    // A sum untouched below keeps its form.
    if (!changed || m_kind != ExpressionSum || roundsLeft <= 1 || !collectLikeSummands())
        return changed;
    runPass(passCode, options);
    gatherFactorsThenLikeSummands(passCode, options, roundsLeft - 1);
    return true;
}

// Kept out of the recursion above, whose frame it would make large: trees
// are walked as deep as the pass nesting allows.
bool MExpression::gatherRepeatedFactorsHere(MSimplifyOptions* options)
{
    bool gatheredAny = false;
    // 1·u -> u: the 1s that cancelling repeated factors leaves behind
    // (sin(x)^2 / sin(x)^2 cancels factor by factor) are dropped, never
    // gathered into 1^2.
    if (m_kind == ExpressionProduct && childCount() >= 2) {
        const int bound = childCount();
        for (int i = 0; i < bound && childCount() >= 2 && removeUnitFactor(); ++i)
            gatheredAny = true;
        if (gatheredAny)
            unwrapSingleChild();
        if (m_kind != ExpressionProduct)
            return gatheredAny;
    }
    // Every factor is compared with every base; what each factor and its
    // base are compared by is made once, and leaves out the pairs that
    // cannot be equal.
    struct FactorProbes
    {
        ComparisonProbe factor;
        ComparisonProbe base; // of a power's base; a factor that is no power is its own
    };
    std::vector<FactorProbes> probes;
    const auto baseProbe = [this, &probes](int index) -> ComparisonProbe& {
        FactorProbes& entry = probes[size_t(index)];
        return child(index)->kind() == ExpressionPower ? entry.base : entry.factor;
    };
    bool again = true;
    for (int round = 0; again && round < kMaxGatherRounds && m_kind == ExpressionProduct; ++round) {
        again = false;
        probes.assign(size_t(childCount()), FactorProbes());
        for (int b = 0; b < childCount() && m_kind == ExpressionProduct; ++b) {
            // The base is read where it stands (only other factors change
            // below) and the exponent copied at the first merge: most
            // factors meet no equal one.
            const MExpression& base = baseOf(*child(b));
            std::optional<MExpression> grown;
            const auto exponent = [this, &grown, &b]() -> MExpression& {
                if (!grown)
                    grown = exponentOf(*child(b));
                return *grown;
            };
            const bool termBase = base.kind() == ExpressionTerm;
            // A base below 1 or with a decimal number (1.5, 1.5i, 1.5x)
            // never divides another factor into a whole number of copies.
            const bool divides = termBase && !base.equalsInteger(1)
                              && base.term().coefficient().kind() != MNumber::Decimal
                              && (base.term().variableCount(1, 1) > 0 || base.term().coefficient() >= MNumber(1));
            // Nor does a decimal coefficient, real or imaginary, with
            // variables or without, hold a whole number of copies of a
            // base's number (i among them): 1.5i·x·7^x and 1.5i·i^x stay as
            // they are, where each division would make a smaller decimal.
            const bool numberedBase = termBase && [&base] {
                const MNumber& number = base.term().coefficient();
                return !(number.equalsInteger(1) || number.equalsInteger(-1));
            }();
            const auto decimalCoefficient = [](const MExpression& factor) {
                return factor.term().coefficient().kind() == MNumber::Decimal;
            };
            int merges = 0;
            for (int g = 0; g < childCount(); ++g) {
                if (g == b)
                    continue;
                MExpression* factor = child(g);
                bool gathered = false;
                if (factor->kind() == ExpressionPower
                    && probedEqual(*factor->child(0), probes[size_t(g)].base, base, baseProbe(b))) {
                    // (x+1)·(x+1)^2 -> (x+1)^3
                    MExpression& sum = exponent();
                    sum = std::move(sum) + *factor->child(1);
                    gathered = true;
                } else if (probedEqual(*factor, probes[size_t(g)].factor, base, baseProbe(b))) {
                    // sin x·sin x -> (sin x)^2
                    MExpression& sum = exponent();
                    sum = std::move(sum) + expressionOne;
                    gathered = true;
                } else if (divides && factor->kind() == ExpressionTerm && !factor->isDecimalConstant()
                           && !factor->equalsInteger(0) && !(decimalCoefficient(*factor) && numberedBase)) {
                    // x·3x^2 -> x^3·3
                    const int divisions = factor->term().divideRepeatedly(base.term(), kMaxRepeatedDivisions);
                    if (divisions > 0) {
                        factor->setSimplifyState(StateNotSimplified);
                        // One more summand 1 nested around the sum for each
                        // division, the growing sum linked in rather than
                        // moved into a new node at every step.
                        MExpression& sum = exponent();
                        auto* nested = new MExpression(std::move(sum));
                        for (int k = 0; k < divisions; ++k)
                            nested = new MExpression(ExpressionSum, nested, new MExpression(expressionOne));
                        sum = std::move(*nested);
                        delete nested;
                        merges += divisions;
                        probes[size_t(g)] = FactorProbes();
                    }
                }
                if (gathered) {
                    m_children.deleteAt(g);
                    probes.erase(probes.begin() + g);
                    if (g < b)
                        --b;
                    --g;
                    ++merges;
                }
            }
            if (merges == 0)
                continue;
            gatheredAny = true;

            if (options && options->subCommand != 0)
                exponent().applyCommand(options->subCommand, options);
            else
                exponent().tidyNode();
            auto* power = new MExpression(ExpressionPower, new MExpression(base), new MExpression(std::move(exponent())));
            delete m_children.replaceAt(b, power);
            probes[size_t(b)] = FactorProbes();
            setSimplifyState(StateNotSimplified);
            // |x|^2 -> x^2, which may meet another x
            if (power->absEvenPower())
                again = true;
        }
        removeUnitFactor();
        unwrapSingleChild();
    }
    return gatheredAny;
}

// --- Arrangement of products ----------------------------------------------------------------

bool MExpression::isNumericFraction() const
{
    return m_kind == ExpressionQuotient && childCount() == 2 && isRealNumberTerm(child(0))
        && isRealNumberTerm(child(1));
}

void MExpression::arrangeProducts(bool alternative)
{
    if (m_kind == ExpressionInvalid)
        return;
    for (MExpression* node : m_children)
        node->arrangeProducts(false);

    if (m_kind == ExpressionQuotient && childCount() == 2
        && (isRealNumberTerm(child(0)) || isRealNumberTerm(child(1)))) {
        // 6/4 -> 3/2, 2x/4 -> x/2
        cancelTermFactors();
        removeUnitFactor();
        return;
    }
    if (m_kind != ExpressionProduct)
        return;

    flattenSameKind();
    removeUnitFactor();
    unwrapSingleChild();
    auto gatherConstants = [this, alternative] {
        if (alternative)
            mergeTermFactors();
        else
            mergeConstantFactors();
    };
    gatherConstants();
    mergeNumericFractions();
    constantIntoFraction();
    crossCancelFractions();
    gatherConstants();
    if (m_kind != ExpressionProduct)
        return;
    removeUnitFactor();
    unwrapSingleChild();
    quotientFactorsFirst();
    rootsSumsLogsLast();
    vectorFactorsLast();
}

bool MExpression::mergeConstantFactors()
{
    if (m_kind != ExpressionProduct)
        return false;
    int constant = firstFactor(*this, isRealNumberTerm);
    if (constant < 0)
        return false;
    // A leading -1 stays apart, as the sign of the product.
    if (constant == 0 && child(0)->equalsInteger(-1)) {
        constant = firstFactor(*this, isRealNumberTerm, 1);
        if (constant < 0)
            return false;
    }
    bool changed = false;
    for (int j = constant + 1; j < childCount(); ++j) {
        if (!isRealNumberTerm(child(j)))
            continue;
        // 3·x·2 -> 6·x
        child(constant)->term() *= child(j)->term();
        m_children.deleteAt(j);
        --j;
        changed = true;
    }
    if (changed) {
        child(constant)->term().normalize();
        child(constant)->setSimplifyState(StateNotSimplified);
    }
    if (countFactors(*this, isMonomial) == 1) {
        // 6·x -> 6x
        MExpression* monomial = child(firstFactor(*this, isMonomial));
        monomial->term() *= child(constant)->term();
        monomial->term().normalize();
        monomial->setSimplifyState(StateNotSimplified);
        m_children.deleteAt(constant);
        changed = true;
    }
    if (changed)
        setSimplifyState(StateNotSimplified);
    unwrapSingleChild();
    return changed;
}

bool MExpression::mergeNumericFractions()
{
    if (m_kind != ExpressionProduct)
        return false;
    auto numericFraction = [](const MExpression* f) { return f->isNumericFraction(); };
    const int first = firstFactor(*this, numericFraction);
    if (first < 0)
        return false;
    MExpression* target = child(first);
    bool changed = false;
    for (int j = first + 1; j < childCount(); ++j) {
        const MExpression* later = child(j);
        if (!later->isNumericFraction())
            continue;
        // (1/3)·(5/7) -> 5/21
        target->child(0)->term() *= later->child(0)->term();
        target->child(1)->term() *= later->child(1)->term();
        m_children.deleteAt(j);
        --j;
        changed = true;
    }
    if (!changed)
        return false;
    target->child(0)->setSimplifyState(StateNotSimplified);
    target->child(1)->setSimplifyState(StateNotSimplified);
    target->setSimplifyState(StateNotSimplified);
    target->arrangeProducts(false);
    setSimplifyState(StateNotSimplified);
    unwrapSingleChild();
    return true;
}

bool MExpression::constantIntoFraction()
{
    if (m_kind != ExpressionProduct)
        return false;
    int target = firstFactor(*this, [](const MExpression* f) { return f->isNumericFraction(); });
    if (target < 0) {
        target = firstFactor(*this, [](const MExpression* f) {
            return f->kind() == ExpressionQuotient && isRealNumberTerm(f->child(0));
        });
    }
    if (target < 0)
        return false;
    MExpression* fraction = child(target);
    MTerm& numerator = fraction->child(0)->term();

    const int constant = firstFactor(*this, isRealNumberTerm);
    if (constant >= 0) {
        // 2·(5/21) -> 10/21
        numerator *= child(constant)->term();
        m_children.deleteAt(constant);
    } else if (countFactors(*this, isMonomial) == 1) {
        // 3x·(2/5) -> (6/5)·x; 3ix·(2/5) -> (6/5)·ix
        MExpression* monomial = child(firstFactor(*this, isMonomial));
        MTerm coefficient = monomial->term();
        coefficient.keepRealCoefficient();
        if (coefficient.equalsInteger(1))
            return false;
        monomial->term().setUnitCoefficient();
        monomial->setSimplifyState(StateNotSimplified);
        numerator *= coefficient;
    } else {
        return false;
    }
    numerator.normalize();
    fraction->child(0)->setSimplifyState(StateNotSimplified);
    fraction->setSimplifyState(StateNotSimplified);
    fraction->arrangeProducts(false);
    setSimplifyState(StateNotSimplified);
    unwrapSingleChild();
    return true;
}

bool MExpression::crossCancelFractions()
{
    if (m_kind != ExpressionProduct)
        return false;
    auto numericFraction = [](const MExpression* f) { return f->isNumericFraction(); };
    auto termQuotient = [](const MExpression* f) {
        return f->kind() == ExpressionQuotient && !f->isNumericFraction() && f->child(0)->kind() == ExpressionTerm
            && f->child(1)->kind() == ExpressionTerm;
    };
    if (countFactors(*this, numericFraction) != 1 || countFactors(*this, termQuotient) != 1)
        return false;
    const int fractionIndex = firstFactor(*this, numericFraction);
    MExpression* fraction = child(fractionIndex);
    MExpression* other = child(firstFactor(*this, termQuotient));
    MTerm& a = fraction->child(0)->term();
    MTerm& b = fraction->child(1)->term();
    MTerm& c = other->child(0)->term();
    MTerm& d = other->child(1)->term();
    // (2/3)·(9x/(4y)) -> 3x/(2y)
    a.cancelCommonFactor(d);
    b.cancelCommonFactor(c);
    c *= a;
    d *= b;
    c.normalize();
    d.normalize();
    other->child(0)->setSimplifyState(StateNotSimplified);
    other->child(1)->setSimplifyState(StateNotSimplified);
    other->setSimplifyState(StateNotSimplified);
    m_children.deleteAt(fractionIndex);
    setSimplifyState(StateNotSimplified);
    unwrapSingleChild();
    return true;
}

bool MExpression::quotientFactorsFirst()
{
    if (m_kind != ExpressionProduct)
        return true;
    // x·(1/x) -> (1/x)·x: fraction coefficients read first
    if (moveToEnd(m_children, [](const MExpression* f) { return !isQuotient(f); }))
        setSimplifyState(StateNotSimplified);
    return true;
}

bool MExpression::termFactorFirst()
{
    if (m_kind != ExpressionProduct || childCount() < 2)
        return false;
    const int index = firstFactor(*this, [](const MExpression* f) { return f->kind() == ExpressionTerm; });
    if (index <= 0)
        return false;
    // sin x·2 -> 2·sin x
    m_children.moveToFront(index);
    setSimplifyState(StateNotSimplified);
    return true;
}

bool MExpression::rootsSumsLogsLast()
{
    if (m_kind != ExpressionProduct)
        return false;
    bool changed = false;
    for (const int kind : {ExpressionRoot, ExpressionSum, ExpressionLog})
        changed = moveToEnd(m_children, [kind](const MExpression* f) { return f->kind() == kind; }) || changed;
    if (changed)
        setSimplifyState(StateNotSimplified);
    return true;
}

bool MExpression::vectorFactorsLast()
{
    if (m_kind != ExpressionProduct)
        return false;
    if (moveToEnd(m_children, [](const MExpression* f) { return isVectorKind(f->kind()); }))
        setSimplifyState(StateNotSimplified);
    return true;
}

void MExpression::kindFactorsFirst(int kind)
{
    if (m_kind == ExpressionInvalid)
        return;
    for (MExpression* node : m_children)
        node->kindFactorsFirst(kind);
    if (m_kind != ExpressionProduct)
        return;
    if (moveToEnd(m_children, [kind](const MExpression* f) { return f->kind() != kind; }))
        setSimplifyState(StateNotSimplified);
}

void MExpression::variableTermsLast(int symbol)
{
    if (m_kind == ExpressionInvalid)
        return;
    for (MExpression* node : m_children)
        node->variableTermsLast(symbol);
    if (m_kind != ExpressionSum)
        return;
    const char code = static_cast<char>(symbol);
    if (moveToEnd(m_children, [code](const MExpression* f) { return f->containsVariable(code); }))
        setSimplifyState(StateNotSimplified);
}
