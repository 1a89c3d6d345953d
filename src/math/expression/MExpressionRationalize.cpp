// Clearing roots and the imaginary unit out of denominators.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

namespace {

// pi and e do not make a denominator irrational.
constexpr int kAllowPiAndE = 1;

// The term a one-term denominator leads with.
const MExpression* leadingTermFactorOf(const MExpression& node)
{
    if (node.kind() == ExpressionTerm)
        return &node;
    if (node.kind() != ExpressionProduct)
        return nullptr;
    for (const MExpression* factor : node.childArray()) {
        if (factor->kind() == ExpressionTerm)
            return factor;
    }
    return nullptr;
}

// The sum with its second summand negated: a + b -> a - b.
MExpression conjugate(const MExpression& sum)
{
    MExpression result(sum);
    MExpression& second = *result.child(1);
    if (second.kind() == ExpressionTerm) {
        second.term().negate();
        second.setSimplifyState(StateNotSimplified);
    } else {
        second = -second;
    }
    result.setSimplifyState(StateNotSimplified);
    return result;
}

// The multiplier that makes a one-term denominator real: -i for a positive
// imaginary coefficient, i for a negative one, else 1.
MExpression imaginaryFactor(const MExpression& node)
{
    const MExpression* term = leadingTermFactorOf(node);
    if (!term || !term->term().isImaginary())
        return MExpression(1);
    MExpression factor(expressionI);
    if (term->term().coefficient() > MNumber(0))
        factor.term().negate();
    factor.setSimplifyState(StateNotSimplified);
    factor.tidyNode();
    return factor;
}

// root(k, r) times the factor is free of the root.
MExpression rootFactor(const MExpression& root, int k)
{
    MExpression factor(root);
    if (k == 2)
        return factor;
    const MExpression& radicand = *root.child(kRadicand);
    MExpression completion;
    if (radicand.kind() == ExpressionTerm) {
        // cbrt(4) -> cbrt(2)
        radicand.term().perfectPowerComplement(completion, k);
    } else {
        // cbrt(u) -> cbrt(u^2)
        completion = radicand ^ MExpression(k - 1);
    }
    *factor.child(kRadicand) = std::move(completion);
    factor.setSimplifyState(StateNotSimplified);
    return factor;
}

} // namespace

bool MExpression::isRationalForm(int allowPiAndE) const
{
    switch (m_kind) {
    case ExpressionTerm: {
        MTerm normal(m_term);
        normal.normalize();
        return normal.isRationalForm(allowPiAndE);
    }
    case ExpressionRoot: {
        MExpression copy(*this);
        copy.simplifyNode();
        return copy.kind() != ExpressionRoot && copy.kind() != ExpressionInvalid && copy.isRationalForm(allowPiAndE);
    }
    case ExpressionPower: {
        MExpression copy(*this);
        copy.setSimplifyState(StateNotSimplified);
        copy.simplifyNode();
        return copy.kind() != ExpressionRoot && !copy.hasKind(ExpressionRoot, 0);
    }
    default:
        for (const MExpression* node : m_children) {
            if (!node->isRationalForm(allowPiAndE))
                return false;
        }
        return true;
    }
}

bool MExpression::rationalizingFactor(MExpression& factor, MSimplifyOptions* options) const
{
    MExpression work(*this);
    if (options && options->thoroughQuotients != 0)
        work.setSimplifyStateTree(StateNotSimplified);
    work.applyCommand(CommandDivideOut);

    const int kind = work.kind();
    if (kind != ExpressionSum && kind != ExpressionProduct && kind != ExpressionTerm && kind != ExpressionRoot)
        return false;
    if (work.isRationalForm(kAllowPiAndE))
        return false;

    const int terms = work.termCount();
    if ((terms == 1 || terms == 2) && !work.hasKind(ExpressionRoot, 0)) {
        if (terms == 1) {
            // 1/(2i) -> multiplied by -i
            factor = imaginaryFactor(work);
            return true;
        }
        if (kind == ExpressionSum && work.childCount() == 2) {
            // 1/(1 + 2i) -> multiplied by 1 - 2i
            factor = conjugate(work);
            return true;
        }
    }

    switch (kind) {
    case ExpressionRoot: {
        int k = 0;
        if (work.childCount() != 2 || !work.child(kIndex)->toInt(k) || k < 2 || work.hasVariableExponent())
            return false;
        // 1/sqrt(2) -> multiplied by sqrt(2)
        factor = rootFactor(work, k);
        return true;
    }
    case ExpressionProduct: {
        MExpression product;
        bool found = false;
        for (const MExpression* node : work.childArray()) {
            MExpression part;
            if (!node->rationalizingFactor(part, options))
                continue;
            if (!found)
                product = std::move(part);
            else
                product *= part;
            found = true;
        }
        if (found)
            factor = std::move(product);
        return found;
    }
    case ExpressionSum:
        if (work.childCount() != 2 || !work.onlySquareRoots())
            return false;
        // 1/(1 + sqrt(3)) -> multiplied by 1 - sqrt(3)
        factor = conjugate(work);
        return true;
    default:
        return false;
    }
}

void MExpression::removeAbsoluteValues()
{
    setSimplifyState(StateNotSimplified);
    for (MExpression* node : m_children)
        node->removeAbsoluteValues();
    if (m_kind == ExpressionAbs && childCount() == 1) {
        // |u| -> u
        replaceByChild(0);
        setSimplifyState(StateNotSimplified);
    }
}

void MExpression::rationalizeDenominator(int passCode, MSimplifyOptions* options)
{
    if (!isQuotientNode(*this))
        return;
    if (options && options->rationalizeDenominators == 0)
        return;
    if (child(kDenominator)->isRationalForm(kAllowPiAndE))
        return;
    MExpression factor;
    if (!child(kDenominator)->rationalizingFactor(factor, options))
        return;

    const MExpression original(*this);
    const auto cleared = [this] {
        return isQuotientNode(*this) && child(kDenominator)->isRationalForm(kAllowPiAndE);
    };
    bool done = false;
    if (options && options->thoroughQuotients != 0) {
        MExpression powers(factor);
        powers.removeAbsoluteValues();
        powers.rootsToReciprocalPowers();
        powers.applyCommand(CommandSimplify, options);
        for (int side : {kNumerator, kDenominator}) {
            *child(side) *= powers;
            child(side)->applyCommand(CommandSimplify, options);
        }
        done = cleared();
        if (!done) {
            // A root in the denominator does not merge with a power of the
            // same radicand: the plain multiplication is tried next.
            *this = original;
        }
    }
    if (!done) {
        // 1/sqrt(2) -> sqrt(2)/(sqrt(2)·sqrt(2))
        for (int side : {kNumerator, kDenominator}) {
            *child(side) *= factor;
            child(side)->simplifyNode(options);
        }
        done = cleared();
    }
    setSimplifyState(StateNotSimplified);

    if (!done) {
        // The multiplier did not clear the denominator: the quotient keeps
        // its root, which is still the right value.
        *this = original;
        setSimplifyState(StateNotSimplified);
        return;
    }
    if (passCode == PassNormalize)
        normalizeNode(options);
    else
        simplifyNode(options);
}
