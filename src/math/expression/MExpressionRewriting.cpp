// Rewriting helpers of question builders: reshaping an expression before it
// is shown, moving terms of an equation across, antiderivatives of powers
// and a test for constant expressions.
//
// The random helpers draw in a fixed order, so that a question is
// reproduced from its sequence of draws.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include "core/RandomHelpers.h"

#include <initializer_list>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// Per-cent chances that a summand crosses to the other side of an equation:
// one that starts negative crosses more often, so that more of the moved
// terms arrive positive.
constexpr int kMoveNegativeTermChance = 65;
constexpr int kMoveOtherTermChance = 35;

// Sample points of isNumericallyConstant: v/100 for an integer v drawn in
// [-kSampleRange, kSampleRange], at most kSampleTries times.
constexpr int kSampleRange = 10000;
constexpr double kSampleDivisor = 100.0;
constexpr int kSampleTries = 5;

bool startsWithNegativeFactor(const MExpression& summand)
{
    switch (summand.kind()) {
    case ExpressionProduct:
    case ExpressionQuotient:
        return summand.childCount() > 0 && summand.child(0)->startsNegative();
    case ExpressionTerm:
        return summand.term().coefficient().isNegative();
    default:
        return false;
    }
}

// The sine-cosine form of a tangent, cotangent, secant or cosecant of u;
// false for any other kind.
bool sinCosForm(int kind, const MExpression& u, MExpression& out)
{
    switch (kind) {
    case ExpressionTan:
        // tan(u) -> sin(u)/cos(u)
        out = MExpression::sin(u) / MExpression::cos(u);
        return true;
    case ExpressionCot:
        // cot(u) -> cos(u)/sin(u)
        out = MExpression::cos(u) / MExpression::sin(u);
        return true;
    case ExpressionSec:
        // sec(u) -> 1/cos(u)
        out = expressionOne / MExpression::cos(u);
        return true;
    case ExpressionCsc:
        // csc(u) -> 1/sin(u)
        out = expressionOne / MExpression::sin(u);
        return true;
    default:
        return false;
    }
}

// The display codes of `from` on `to` alone; the angle unit above all,
// which says how the function evaluates.
void copyDisplayCodes(const MExpression& from, MExpression& to)
{
    for (int code : {from.quotientStyle(), from.productStyle(), from.negativeStyle(), from.imaginaryStyle(),
                     from.angleUnit()})
        to.setDisplayCode(code, true);
}

bool trigToSinCosIn(MExpression& node)
{
    bool changed = false;
    for (int i = 0; i < node.childCount(); ++i)
        changed = trigToSinCosIn(*node.child(i)) || changed;
    MExpression rewritten;
    if (node.childCount() == 1 && sinCosForm(node.kind(), *node.child(0), rewritten)) {
        // The function's display codes go with it into the quotient and
        // its new sine and cosine.
        copyDisplayCodes(node, rewritten);
        for (int i = 0; i < rewritten.childCount(); ++i) {
            MExpression& part = *rewritten.child(i);
            if (part.kind() == ExpressionSin || part.kind() == ExpressionCos)
                copyDisplayCodes(node, part);
        }
        node = std::move(rewritten);
        changed = true;
    }
    // A changed descendant leaves this node's state and layout stale too.
    if (changed)
        node.setSimplifyState(StateNotSimplified);
    return changed;
}

} // namespace

void MExpression::keepNumerator()
{
    // (x+1)/x -> x+1
    if (m_kind == ExpressionQuotient && childCount() == 2)
        replaceByChild(0);
}

MExpression& MExpression::reciprocal(MExpression& out) const
{
    if (m_kind == ExpressionQuotient && childCount() == 2)
        out = *child(1) / *child(0); // a/b -> b/a
    else
        out = expressionOne / *this; // u -> 1/u
    return out;
}

void MExpression::moveTermsAcross(MExpression& other)
{
    if (m_kind != ExpressionSum)
        return;
    MExpression kept;
    // One summand leaves the sum on each round, so the loop ends after the
    // original count of rounds.
    while (childCount() > 0) {
        const int index = randomIntInRange(0, childCount() - 1, false);
        MExpression summand(std::move(*child(index)));
        m_children.deleteAt(index);
        const int chance = startsWithNegativeFactor(summand) ? kMoveNegativeTermChance : kMoveOtherTermChance;
        if (percentChance(chance))
            other = addNonZero(other, -summand); // x - 3 = y -> x = y + (-1)(-3)
        else
            kept = addNonZero(kept, summand);
    }
    *this = std::move(kept);
    setSimplifyState(StateNotSimplified);
}

bool MExpression::shuffleSumTerms()
{
    if (m_kind != ExpressionSum)
        return false;
    const int count = childCount();
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    shuffleInts(order.data(), count);
    MExpressionArray shuffled;
    shuffled.reserve(count);
    for (int index : order)
        shuffled.push(child(index));
    m_children.assignPointers(shuffled);
    // The state stays: the same sum in another order.
    m_layoutCached = 0;
    return true;
}

bool MExpression::trigToSinCos()
{
    return trigToSinCosIn(*this);
}

bool MExpression::integratePowers(char variable, MExpression& out) const
{
    out = MExpression();
    MExpression work(*this);
    work.applyCommand(CommandDivideOut);
    return work.integratePowersNode(CString(variable), out);
}

bool MExpression::integratePowersNode(const CString& variableText, MExpression& out) const
{
    if (m_kind == ExpressionSum) {
        // Term by term, the results gathered in the summands' order.
        MExpression total;
        for (const MExpression* summand : m_children) {
            MExpression h;
            summand->integratePowersNode(variableText, h);
            total = isConstantZero(total) ? std::move(h) : total + h;
        }
        out = std::move(total);
        return true;
    }
    if (isConstantZero(*this)) {
        out = MExpression();
        return true;
    }

    const MExpression x(variableText);
    MExpression product = *this * x;
    product.applyCommand(CommandNegativeExponents);
    MExpression n(0);
    product.lastExponentOf(n);
    if (n == expressionZero) {
        // f·x has no power of x left: f is c/x and its antiderivative is
        // c·ln|x|, c being f·x itself (5/x -> 5·ln|x|, 5x^(-1) alike).
        out = product * ln(abs(x));
        return true;
    }
    // c·x^k -> (c·x^(k+1))/(k+1)
    out = product / n;
    out.applyCommand(CommandPositiveExponentsJoined);
    return true;
}

void MExpression::lastExponentOf(MExpression& out) const
{
    if (m_kind == ExpressionPower && childCount() == 2) {
        out = *child(1);
        return;
    }
    if (m_kind == ExpressionTerm) {
        const int degree = m_term.degree(1);
        if (degree != 0)
            out = MExpression(degree);
        return;
    }
    // The last find wins.
    for (const MExpression* node : m_children)
        node->lastExponentOf(out);
}

bool MExpression::isNumericallyConstant() const
{
    const int variables = variableCount(1, 1);
    const char variable = soleVariable();
    double value = 0.0;
    bool found = false;
    for (int attempt = 0; attempt < kSampleTries && !found; ++attempt) {
        const double x = randomIntInRange(-kSampleRange, kSampleRange, false) / kSampleDivisor;
        if (variables == 0)
            found = evaluate(&value);
        else if (variables == 1)
            found = evaluate(&value, variable, x);
    }
    if (!found)
        return false;
    // Compared at further random points; a value that is not finite gives
    // the parse-error constant, which equals nothing.
    return numericallyEquivalent(MExpression(value), *this);
}
