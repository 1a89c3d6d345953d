#include "math/expression/MExpression.h"
#include "math/display/MMatrix.h"

#include <optional>

// The normalising pass: the simplification pass's twin that brings answers
// into the form in which they are compared. Sums are factored, products are
// left unexpanded and signs are placed (no negative denominator term, -1
// factors cancelled in pairs).

void MExpression::normalizeSteps(MSimplifyOptions* options)
{
    switch (m_kind) {
    case ExpressionSum:
        normalizeSum(options);
        break;
    case ExpressionProduct:
        normalizeProductSteps(options);
        break;
    case ExpressionQuotient:
        normalizeQuotientSteps(options);
        break;
    case ExpressionPower:
        powerSteps(PassNormalize, options);
        break;
    case ExpressionTerm:
        normalizeTermNode(CommandSimplify);
        break;
    case ExpressionAbs:
        normalizeAbs(options);
        break;
    case ExpressionRoot:
        normalizeRoot(options);
        break;
    case ExpressionLog:
        logSteps(PassNormalize, options);
        break;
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
        trigSteps(PassNormalize, options);
        break;
    case ExpressionGreatestInteger:
        floorSteps(PassNormalize, options);
        break;
    case ExpressionFactorial:
    case ExpressionPermutations:
    case ExpressionCombinations:
        combinatoricSteps(PassNormalize, options);
        break;
    case ExpressionNorm:
        // ||v|| -> the magnitude of a vector value.
        if (normOfVector()) {
            normalizeNode(options);
            break;
        }
        normalizeChildren(options);
        break;
    case ExpressionVector2D:
    case ExpressionVector3D:
        simplifyVectorComponents(CommandNormalForm);
        break;
    case ExpressionMatrix:
        // Every entry gets the normal form.
        if (MMatrix* entries = matrix())
            entries->applyOperation(CommandNormalForm);
        break;
    case ExpressionEvaluation:
        replaceEvaluationByDifference(PassNormalize, options);
        break;
    default:
        // Limits, compositions and derivatives keep their children as they
        // are.
        break;
    }
}

void MExpression::normalizeChildren(MSimplifyOptions* options)
{
    if (m_kind == ExpressionInvalid)
        return;
    for (int i = 0; i < childCount(); ++i) {
        child(i)->normalizeNode(options);
        if (child(i)->kind() == ExpressionInvalid) {
            clearToIllegal();
            return;
        }
    }
}

// --- Sums --------------------------------------------------------------------------------------

void MExpression::normalizeSum(MSimplifyOptions* options)
{
    flattenNested();
    unwrapSingleChild();
    if (m_kind != ExpressionSum) {
        normalizeNode(options);
        return;
    }

    // The simplified form competes with the normalised one. It is read from
    // the memo's result, and copied only where it is worked on: most sums
    // normalise to the same tree.
    // A sum the simplifying pass worked on (not one simplified as it was
    // built) comes out with its like summands collected; factoring that
    // form, or a tree the same as it, needs not collect them again.
    const bool passCollects = m_simplifyState != StateSimplified;
    const std::shared_ptr<const MExpression> shared = sharedSimplifiedCopy(*this, options);
    if (shared->kind() == ExpressionTerm) {
        MExpression simplified(*shared);
        absorb(simplified);
        return;
    }

    normalizeChildren(options);
    if (m_kind != ExpressionSum)
        return;
    if (isSameTree(*this, *shared)) {
        factorSumSteps(options, !passCollects);
        return;
    }
    // x^2 - 9 -> (x + 3)(x - 3), on both forms
    factorSum(options);
    // A factoring that ran out of nesting is not outdone by the other form:
    // the invalid node rises to the root.
    if (m_kind == ExpressionInvalid)
        return;
    // Only a sum is factored: any other simplified form is read where it
    // lies, and copied only if it is taken.
    std::optional<MExpression> factored;
    if (shared->kind() == ExpressionSum) {
        factored.emplace(*shared);
        factored->factorSumSteps(options, !passCollects);
    }
    const MExpression& simplified = factored ? *factored : *shared;

    const bool takeSimplified = [&] {
        if (simplified.kind() == ExpressionProduct)
            return m_kind != ExpressionProduct;
        if (simplified.kind() == ExpressionTerm)
            return m_kind != ExpressionTerm;
        if (simplified.kind() == ExpressionSum && m_kind == ExpressionSum) {
            if (simplified.complexity() < complexity())
                return true;
            return hasProductOverSum() && !simplified.hasProductOverSum();
        }
        return false;
    }();
    if (!takeSimplified)
        return;
    if (!factored)
        factored.emplace(*shared);
    absorb(*factored);
}

bool MExpression::hasProductOverSum() const
{
    if (m_kind != ExpressionSum)
        return false;
    for (const MExpression* summand : m_children) {
        if (summand->kind() == ExpressionProduct && summand->hasChildOfKind(ExpressionSum))
            return true;
    }
    return false;
}

// --- Products and quotients --------------------------------------------------------------------------

void MExpression::normalizeProductSteps(MSimplifyOptions* options)
{
    const auto stillProduct = [this] { return m_kind == ExpressionProduct; };
    normalizeChildren(options);
    if (stillProduct())
        flattenNested();
    // 0·x -> 0
    if (stillProduct())
        removeZeros();
    if (stillProduct())
        unwrapSingleChild();
    if (stillProduct())
        absorbQuotientFactor(PassNormalize, options);
    if (stillProduct())
        normalizeChildren(options);
    if (stillProduct())
        combineRootFactors(PassNormalize, options);
    if (stillProduct())
        combineEqualAbsFactors(PassNormalize, options);
    if (stillProduct())
        flattenNested();
    if (stillProduct())
        mergeTermFactors();
    if (stillProduct())
        multiplyMatrixFactors(PassNormalize);
    if (stillProduct())
        scaleVectorFactor(PassNormalize);
    if (stillProduct())
        absorbQuotientFactor(PassNormalize, options);
    if (stillProduct())
        removeFactorOne();
    if (stillProduct())
        unwrapSingleChild();
    if (stillProduct()) {
        termFactorFirst();
        rootsSumsLogsLast();
        vectorFactorsLast();
    }
}

void MExpression::normalizeQuotientSteps(MSimplifyOptions* options)
{
    // A step that rewrote the quotient and normalised the result has left
    // its mark; the row then ends.
    const auto stillOpen = [this] { return m_kind == ExpressionQuotient && m_simplifyState != StateNormalized; };
    normalizeChildren(options);
    // a/(b/c) -> a·(c/b)
    if (stillOpen())
        invertNestedDenominator(PassNormalize, options);
    // (a/b)/c -> a/(b·c)
    if (stillOpen())
        mergeNestedNumerator(PassNormalize, options);
    if (!stillOpen())
        return;
    // 0/x -> 0, x/0 invalid
    removeZeros();
    if (m_kind == ExpressionQuotient)
        reduceQuotient(options);
    if (m_kind == ExpressionQuotient)
        cancelTermFactors();
    if (m_kind == ExpressionQuotient)
        rationalizeDenominator(PassNormalize, options);
    // 3/(-2x) -> -3/(2x)
    if (m_kind == ExpressionQuotient)
        moveDenominatorSign(options);
    // x/1 -> x
    if (m_kind == ExpressionQuotient)
        removeFactorOne();
    unwrapSingleChild();

    if (m_kind == ExpressionQuotient && childCount() == 2) {
        tidyProductSigns(*child(0));
        tidyProductSigns(*child(1));
    } else if (m_kind == ExpressionProduct) {
        tidyProductSigns(*this);
    }
}

void MExpression::moveDenominatorSign(MSimplifyOptions* options)
{
    if (m_kind != ExpressionQuotient || childCount() != 2 || child(1)->kind() != ExpressionTerm)
        return;
    const MNumber& coefficient = child(1)->term().coefficient();
    if (!coefficient.isReal() || !(coefficient.isNegative() || coefficient.isZero()))
        return;
    for (MExpression* side : m_children) {
        *side *= expressionMinusOne;
        side->simplifyNode(options);
    }
    setSimplifyState(StateNotSimplified);
}

bool MExpression::tidyProductSigns(MExpression& expression, MSimplifyOptions* options)
{
    if (expression.kind() != ExpressionProduct)
        return false;
    MExpressionArray& factors = expression.childArray();
    const auto isMinusOne = [](const MExpression* factor) { return isSameTree(*factor, expressionMinusOne); };

    int minusOnes = 0;
    for (const MExpression* factor : factors)
        minusOnes += isMinusOne(factor) ? 1 : 0;

    // (-1)·(-1)·x -> x
    bool changed = false;
    int toDelete = minusOnes - minusOnes % 2;
    for (int i = 0; i < factors.count() && toDelete > 0;) {
        if (isMinusOne(factors.at(i))) {
            factors.deleteAt(i);
            --toDelete;
            changed = true;
        } else {
            ++i;
        }
    }
    if (factors.isEmpty()) {
        expression.clearToIllegal();
        expression.setKind(ExpressionTerm);
        expression.term() = MTerm(1);
        expression.setSimplifyState(StateSimplified);
        return changed;
    }
    if (minusOnes % 2 == 0 || factors.count() < 2)
        return changed;

    int sign = 0;
    while (!isMinusOne(factors.at(sign)))
        ++sign;
    // x·(-1)·y -> (-1)·x·y
    if (factors.count() >= 3) {
        if (sign != 0) {
            factors.moveToFront(sign);
            changed = true;
        }
        return changed;
    }
    MExpression* other = factors.at(1 - sign);
    if (other->kind() != ExpressionSum) {
        if (sign != 0) {
            factors.moveToFront(sign);
            changed = true;
        }
        return changed;
    }
    // (-1)·(a+b) -> -a-b
    factors.deleteAt(sign);
    *other *= expressionMinusOne;
    other->simplifyNode(options);
    other->normalizeNode(options);
    expression.unwrapSingleChild();
    return true;
}
