// Logarithms written out by the laws of logarithms, for the answers of
// questions that ask for a logarithm as a sum of simple logarithms.

#include "math/expression/MExpression.h"
#include "math/values/MVariablePower.h"

#include <utility>
#include <vector>

namespace {

// A new logarithm node of a copy of the base and the adopted argument.
MExpression* newLogarithm(const MExpression& base, MExpression* argument)
{
    return new MExpression(ExpressionLog, new MExpression(base), argument);
}

MExpression* newVariablePower(const MVariablePower& entry)
{
    return new MExpression(MTerm(MNumber(1), entry));
}

bool expandIn(MExpression& node);

// The logarithm node becomes a sum of logarithms to its base, one for each
// argument part; the old base and argument go. The parts are adopted.
bool becomeSumOfLogarithms(MExpression& node, const MExpressionArray& parts)
{
    MExpression* base = node.child(0);
    MExpression* argument = node.child(1);
    MExpressionArray& children = node.childArray();
    children.clear();
    node.setKind(ExpressionSum);
    node.setSimplifyState(StateNotSimplified);
    for (MExpression* part : parts)
        node.appendChild(newLogarithm(*base, part));
    delete base;
    delete argument;
    expandIn(node);
    return true;
}

// The node becomes the expanded form and is expanded in turn.
bool becomeExpanded(MExpression& node, MExpression&& expanded)
{
    node = std::move(expanded);
    expandIn(node);
    return true;
}

// A logarithm of a term: the monomial laws. True when the node changed.
bool expandLogOfTerm(MExpression& node)
{
    const MExpression& base = *node.child(0);
    MTerm term(node.child(1)->term());
    term.normalize();
    // Normalised entries, e and pi among them, exponents kept.
    const std::vector<MVariablePower> entries = term.variableEntries(1);
    if (entries.empty())
        return false; // log(b, 8) stays
    const MNumber coefficient = term.coefficient();
    const bool unitCoefficient = coefficient == MNumber(1);

    if (unitCoefficient && entries.size() == 1) {
        const MVariablePower& entry = entries.front();
        if (entry.exponent() == 1)
            return false; // log(b, x) stays
        // log(b, x^n) -> n·log(b, x)
        MVariablePower firstPower(entry);
        firstPower.setExponent(1);
        node = MExpression(ExpressionProduct, new MExpression(entry.exponent()),
                           newLogarithm(base, newVariablePower(firstPower)));
        return true;
    }

    // A logarithm of a negative or imaginary coefficient has no value, so
    // log(b, -x) and log(b, -2x) stay as they are rather than become sums
    // that have no value anywhere.
    if (!coefficient.isReal() || coefficient.isNegative())
        return false;

    // log(b, 8x^2y) -> log(b, 8) + log(b, x^2) + log(b, y), then each power
    // by the rule above. Subscripts stay with their variables.
    MExpressionArray parts;
    if (!unitCoefficient)
        parts.push(new MExpression(MTerm(coefficient)));
    for (const MVariablePower& entry : entries)
        parts.push(newVariablePower(entry));
    return becomeSumOfLogarithms(node, parts);
}

bool expandLog(MExpression& node)
{
    const MExpression& base = *node.child(0);
    MExpression& argument = *node.child(1);
    switch (argument.kind()) {
    case ExpressionProduct: {
        // log(b, u·v·w) -> log(b, u) + log(b, v) + log(b, w)
        MExpressionArray factors;
        factors.assignPointers(argument.childArray());
        argument.childArray().clear();
        return becomeSumOfLogarithms(node, factors);
    }
    case ExpressionQuotient:
        // log(b, u/v) -> log(b, u) + (-1)·log(b, v)
        return becomeExpanded(node, MExpression::log(base, *argument.child(0))
                                        - MExpression::log(base, *argument.child(1)));
    case ExpressionPower:
        // log(b, u^n) -> n·log(b, u)
        return becomeExpanded(node, *argument.child(1) * MExpression::log(base, *argument.child(0)));
    case ExpressionRoot:
        // log(b, root(n, u)) -> log(b, u)/n
        return becomeExpanded(node, MExpression::log(base, *argument.child(1)) / *argument.child(0));
    case ExpressionTerm:
        return expandLogOfTerm(node);
    default:
        // log(b, x + 1), log(b, sin x) and the like stay.
        return false;
    }
}

// True when anything in the tree changed.
bool expandIn(MExpression& node)
{
    if (node.kind() == ExpressionLog && node.childCount() == 2)
        return expandLog(node);
    // The count is read once: a rewritten child never adds siblings.
    const int count = node.childCount();
    bool changed = false;
    for (int i = 0; i < count; ++i)
        changed = expandIn(*node.child(i)) || changed;
    // A rewritten descendant leaves this node's simplified state and its
    // cached layout stale as well.
    if (changed)
        node.setSimplifyState(StateNotSimplified);
    return changed;
}

} // namespace

bool MExpression::expandLogarithms()
{
    expandIn(*this);
    return true;
}
