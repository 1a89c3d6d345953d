/*
 * Carries out queries and changes on a pair of expressions by passing each on to both sides and
 * combining the answers. Yes-or-no queries join the two answers with "and" or "or", numeric ones
 * take the larger, and variable queries work on a temporary sum of the sides. The changing
 * operations act on the left side and then the right, in place.
 */
#include "math/display/MBinaryRelation.h"

#include <algorithm>

MBinaryRelation::MBinaryRelation(const MExpression& leftSide, const MExpression& rightSide)
    : left(leftSide), right(rightSide)
{
}

// The members go in reverse order: right first, then left.
MBinaryRelation::~MBinaryRelation() = default;

bool MBinaryRelation::supportsMarkup(int format) const
{
    return left.supportsMarkup(format) && right.supportsMarkup(format);
}

QList<MPrintable*> MBinaryRelation::children() const
{
    // The list hands out the sides for reading and drawing; it does not own them.
    auto* self = const_cast<MBinaryRelation*>(this);
    // Since these are the addresses of the members, the pointers hold only as long as this
    // relation exists.
    return {&self->left, &self->right};
}

int MBinaryRelation::maxDecimalPlaces() const
{
    return std::max(left.maxDecimalPlaces(), right.maxDecimalPlaces());
}

bool MBinaryRelation::isFlat() const
{
    return left.isFlat() && right.isFlat();
}

bool MBinaryRelation::hasError() const
{
    return !left.isValid() || !right.isValid();
}

bool MBinaryRelation::containsCode(int code) const
{
    return left.containsKind(code) || right.containsKind(code);
}

int MBinaryRelation::variableCount(int skipE, int skipPi) const
{
    // The sum lets a variable found on both sides count once: x on the left and x + y on the right
    // give 2, not 3.
    return (left + right).variableCount(skipE, skipPi);
}

void MBinaryRelation::variables(int& count, std::span<char> buffer, bool withoutE, bool withoutPi) const
{
    (left + right).variables(count, buffer, withoutE, withoutPi);
}

bool MBinaryRelation::maxNumericValue(double& value) const
{
    double leftValue = 0.0;
    double rightValue = 0.0;
    // Locals take the results, so a left side that has a number while the right has none still
    // leaves the caller's value untouched.
    if (!left.largestNumber(leftValue) || !right.largestNumber(rightValue))
        return false;
    value = std::max(leftValue, rightValue);
    return true;
}

void MBinaryRelation::invalidateLayout()
{
    left.clearLayoutCache();
    right.clearLayoutCache();
}

void MBinaryRelation::setDisplayOption(int displayCode)
{
    left.setDisplayCodeTree(displayCode);
    right.setDisplayCodeTree(displayCode);
}

void MBinaryRelation::applyOperation(int command, MSimplifyOptions* options)
{
    // Both sides get the same options pointer, which is null when the caller gives none.
    left.simplify(command, options);
    right.simplify(command, options);
}

void MBinaryRelation::substitute(char variable, const MExpression& replacement, bool unitFlag)
{
    left.substitute(variable, replacement, unitFlag);
    right.substitute(variable, replacement, unitFlag);
}
