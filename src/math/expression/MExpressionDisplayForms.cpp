// The forms answers are shown in: a fraction coefficient in front of the
// variable part ((3/4)·x rather than 3x/4) and no doubled sign (-1·(-2x)
// shows as 2x).

#include "math/expression/MExpression.h"

namespace {

bool isTermNode(const MExpression* node)
{
    return node && node->kind() == ExpressionTerm;
}

// Variables other than plain e and pi.
bool hasVariables(const MTerm& term)
{
    return term.variableCount(kSkipE, kSkipPi) > 0;
}

bool isIntegerTerm(const MExpression* node)
{
    return isTermNode(node) && node->isInteger();
}

// 3x/4 -> (3/4)·x; x/(2pi) -> (1/(2pi))·x
bool splitTermQuotient(MExpression& node)
{
    MExpression* numerator = node.child(0);
    MExpression* denominator = node.child(1);
    if (!isTermNode(numerator) || !isTermNode(denominator) || !hasVariables(numerator->term())
        || hasVariables(denominator->term()))
        return false;
    auto* coefficient = new MExpression(MTerm(numerator->term().coefficient()));
    auto* fraction = new MExpression(ExpressionQuotient, coefficient, new MExpression(*denominator));
    auto* variablePart = new MExpression(numerator->term().variablePart(0, 0));
    MExpression product(ExpressionProduct, fraction, variablePart);
    node.absorb(product);
    node.setSimplifyState(StateNotSimplified);
    return true;
}

// (2·sin x)/3 -> (2/3)·sin x
bool splitProductQuotient(MExpression& node)
{
    MExpression* numerator = node.child(0);
    if (!isIntegerTerm(node.child(1)) || !numerator || numerator->kind() != ExpressionProduct
        || numerator->childCount() < 2 || !isIntegerTerm(numerator->child(0)))
        return false;
    // The numerator product node becomes the leading quotient; its later
    // factors follow it in the new product.
    MExpression* denominator = node.child(1);
    node.childArray().removeAt(1);
    MExpressionArray& factors = numerator->childArray();
    while (factors.count() > 1) {
        node.appendChild(factors.at(1));
        factors.removeAt(1);
    }
    numerator->appendChild(denominator);
    numerator->setKind(ExpressionQuotient);
    numerator->setSimplifyState(StateNotSimplified);
    node.setKind(ExpressionProduct);
    node.setSimplifyState(StateNotSimplified);
    return true;
}

// Writing the state it already has drops the node's cached layout, which a
// rewrite below it has made stale.
void dropCachedLayout(MExpression& node)
{
    node.setSimplifyState(node.simplifyState());
}

// Bottom-up; true when the node or anything below it changed.
bool splitCoefficientFractionsIn(MExpression& node, bool withProducts)
{
    bool childChanged = false;
    for (MExpression* child : node.childArray())
        childChanged = splitCoefficientFractionsIn(*child, withProducts) || childChanged;
    if (node.kind() == ExpressionQuotient && node.childCount() == 2
        && (splitTermQuotient(node) || (withProducts && splitProductQuotient(node))))
        return true;
    if (childChanged)
        dropCachedLayout(node);
    return childChanged;
}

} // namespace

int MExpression::splitCoefficientFractions(bool withProducts)
{
    splitCoefficientFractionsIn(*this, withProducts);
    return 1;
}

// -1·(-2x) -> 2x (as a product of one factor); -1·(3x) stays
bool MExpression::foldLeadingMinusOne()
{
    if (m_kind == ExpressionTerm)
        return false;
    // Matrices, integrals and vector values pass this on to their own
    // expressions.
    bool changed = payloadFoldLeadingMinusOne();
    for (MExpression* child : m_children)
        changed = child->foldLeadingMinusOne() || changed;
    if (changed)
        dropCachedLayout(*this);

    if (m_kind != ExpressionProduct || childCount() < 2 || !isTermNode(child(0))
        || !child(0)->term().equalsInteger(-1) || !child(1)->startsNegative())
        return changed;
    m_children.deleteAt(0);
    MExpression* first = child(0);
    if (first->kind() == ExpressionTerm) {
        first->term().negate();
        first->setSimplifyState(StateNotSimplified);
    } else {
        first->negateLeadingTerm();
    }
    setSimplifyState(StateNotSimplified);
    return true;
}

// (x+1)/5 -> (1/5)·(x+1); (3xy)/5 -> (3/5)·xy
void MExpression::splitLeadingFraction()
{
    if (m_kind != ExpressionQuotient || childCount() != 2)
        return;
    MExpression* numerator = child(0);
    if (numerator->kind() == ExpressionTerm) {
        splitCoefficientFractions(false);
        return;
    }
    if (numerator->kind() == ExpressionProduct && numerator->childCount() > 0 && isTermNode(numerator->child(0))) {
        // (3x·(x+1))/5 -> ((3/5)·x)·(x+1)
        MExpression* leading = numerator->child(0);
        *leading /= *child(1);
        leading->splitCoefficientFractions(false);
        replaceByChild(0);
        setSimplifyState(StateNotSimplified);
        return;
    }
    // Anything else: the whole numerator goes behind 1 over the denominator.
    MExpression* denominator = child(1);
    m_children.removeAt(1);
    m_children.push(new MExpression(ExpressionQuotient, new MExpression(1), denominator));
    m_children.moveToFront(1);
    m_kind = ExpressionProduct;
    flattenNested();
    setSimplifyState(StateNotSimplified);
}
