// Substitution of variables and replacement of sub-expressions. Changed
// nodes are left unsimplified for the next pass.
//
// The walks take their own copy of the replacement (and pattern) first: a
// caller may well pass a part of the very tree that is being rewritten.

#include "math/expression/MExpression.h"

namespace {

// A term pattern divides a term at most this often: 32-bit exponents and
// integer coefficients allow no more, so a bigger count means a pattern
// that divides without end.
constexpr int kMaxTermDivisions = 64;

void substituteIn(MExpression& node, char variable, const MExpression& replacement, bool unitFlag)
{
    if (node.kind() == ExpressionTerm) {
        MExpression result;
        node.term().substitute(result, variable, replacement, unitFlag ? 1 : 0);
        // A term that stays a term (it lacked the variable, or only a
        // subscript changed) keeps its node and so its display codes.
        if (result.kind() == ExpressionTerm) {
            node.term() = result.term();
            node.term().invalidateLayout();
        } else {
            node = std::move(result);
        }
    } else {
        for (int i = 0; i < node.childCount(); ++i)
            substituteIn(*node.child(i), variable, replacement, unitFlag);
    }
    node.setSimplifyState(StateNotSimplified);
}

// A term pattern that can be divided out of terms: not 0, not a unit (1,
// -1, i and -i would divide forever) and not a constant decimal (decimals
// divide anything).
bool isDivisiblePattern(MTerm pattern)
{
    pattern.normalize();
    if (pattern.hasVariablesOrImaginary(0))
        return true;
    const MNumber& coefficient = pattern.coefficient();
    return !coefficient.isZero() && coefficient.kind() != MNumber::Decimal && pattern != termOne
        && pattern != termMinusOne && pattern != termI && pattern != MTerm(-numberI);
}

bool replaceIn(MExpression& node, const MExpression& pattern, const MExpression& replacement)
{
    bool replaced = false;
    if (node == pattern) {
        node = replacement;
        replaced = true;
    } else if (node.kind() == ExpressionTerm) {
        // 3x² with x := y -> 3·y·y
        if (pattern.kind() != ExpressionTerm || !isDivisiblePattern(pattern.term()))
            return false;
        MTerm rest = node.term();
        int count = 0;
        MTerm quotient;
        while (count < kMaxTermDivisions && rest.divide(pattern.term(), quotient)) {
            rest = quotient;
            ++count;
        }
        if (count == 0)
            return false;
        node.term() = rest;
        node.term().invalidateLayout();
        for (int i = 0; i < count; ++i)
            node *= replacement;
        replaced = true;
    } else {
        for (int i = 0; i < node.childCount(); ++i)
            replaced = replaceIn(*node.child(i), pattern, replacement) || replaced;
    }
    if (replaced)
        node.setSimplifyState(StateNotSimplified);
    return replaced;
}

} // namespace

void MExpression::substitute(char variable, const MExpression& replacement, bool unitFlag)
{
    const MExpression replacementCopy(replacement);
    substituteIn(*this, variable, replacementCopy, unitFlag);
}

bool MExpression::replaceAll(const MExpression& pattern, const MExpression& replacement)
{
    const MExpression patternCopy(pattern);
    const MExpression replacementCopy(replacement);
    return replaceIn(*this, patternCopy, replacementCopy);
}

bool MExpression::replaceAndValidate(const MExpression& pattern, const MExpression& replacement,
                                     MExpression& out) const
{
    MExpression replaced(*this);
    replaced.replaceAll(pattern, replacement);
    out = std::move(replaced);
    MExpression simplified(out);
    simplified.simplifyNode();
    return simplified.isValid();
}
