#pragma once

// Whether typed text read back gives the tree it was written from. Trees are
// compared structurally, never by value (a value is not defined everywhere:
// x/0 has none). One difference the syntax cannot avoid is let through: a
// term that holds a named symbol beside other variables or beside an
// imaginary coefficient (πr², 2iπ), or a subscripted variable beside another
// factor (x₁y), has no typed form that reads back as one term, because a
// named symbol and a subscript end a typed term; it comes back as the
// product of its parts. For a tree that holds such a term, both trees are
// compared again with the terms of every product multiplied into one and
// every term in its normal form. A matrix's entries are compared by value,
// which gives up where an entry cannot be simplified, so such terms in its
// entries are joined too.
//
// A term compares its subscripts by value, too. A term read back is not yet
// normalised, and normalising it simplifies its subscripts with the standard
// command, while the written term keeps them in the form the command run on
// the tree gave them (the normal form's, say); where neither form has a
// value to sample ((-1)^I), they are called different. So both trees are
// also compared with every term normalised afresh from its parts, which
// puts the subscripts of both sides through the same simplification.
//
// Header only: the fuzz targets use it too, without the test libraries.

#include "core/CString.h"
#include "math/display/MMatrix.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionArray.h"
#include "math/values/MTerm.h"

namespace roundtrip {

// A power of a lone variable to a whole exponent as the term it stands
// for: a term whose factors are too many to write out is written with "^",
// and each of its variables reads back as such a power.
inline bool joinVariablePower(MExpression& expression)
{
    if (expression.kind() != ExpressionPower || expression.childCount() != 2)
        return false;
    const MExpression& base = *expression.child(0);
    const MExpression& exponent = *expression.child(1);
    if (base.kind() != ExpressionTerm || exponent.kind() != ExpressionTerm || !exponent.term().isInteger())
        return false;
    const MTerm& variable = base.term();
    const auto& entries = variable.variables().entries();
    if (entries.size() != 1 || entries.front().exponent() != 1 || !(variable.coefficient() == MNumber(1)))
        return false;
    MVariablePower power(entries.front());
    power.setExponent(exponent.term().coefficient().integerValue());
    MTerm term(power);
    term.normalize();
    expression = MExpression(term);
    return true;
}

inline void canonicalize(MExpression& expression, bool joinFactors);

// The term in its normal form. One with subscripts is normalised afresh
// from its coefficient and variables, with its subscripts canonical first,
// whether it was normal or not.
inline void renormalizeTerm(MTerm& term, bool joinFactors)
{
    if (!term.variables().hasSubscripts()) {
        term.normalize();
        return;
    }
    MTerm rebuilt(term.coefficient());
    for (MVariablePower entry : term.variables().entries()) {
        MMathObject* subscript = entry.subscript();
        if (MExpression* expression = subscript ? subscript->mutableExpressionPayload() : nullptr) {
            // Simplified afresh on both sides: the written subscript keeps
            // the marks of the command run on the tree, and the standard
            // command passes over what is marked simplified, so the two
            // could end in different (equal) forms.
            expression->setSimplifyStateTree(StateNotSimplified);
            canonicalize(*expression, joinFactors);
        }
        // Each product is normalised, its subscripts simplified.
        rebuilt *= MTerm(entry);
    }
    term = std::move(rebuilt);
}

// The tree with every term normalised afresh and, with `joinFactors`, the
// terms of every product multiplied into one term (the first): what a term
// read back as the product (or power) of its parts becomes again.
inline void canonicalize(MExpression& expression, bool joinFactors)
{
    // Every term in its normal form, as the joined ones are: a term read
    // back is not normalised (a bare i stays a variable, 0·x keeps its x),
    // and one tree must not be folded where the other is not.
    if (expression.kind() == ExpressionTerm) {
        renormalizeTerm(expression.term(), joinFactors);
        return;
    }
    if (MMatrix* matrix = expression.matrix()) {
        for (int row = 1; row <= matrix->rowCount(); ++row) {
            for (int column = 1; column <= matrix->columnCount(); ++column)
                canonicalize(*matrix->entry(row, column), joinFactors);
        }
        return;
    }
    for (MExpression* child : expression.childArray())
        canonicalize(*child, joinFactors);
    if (!joinFactors || joinVariablePower(expression) || expression.kind() != ExpressionProduct)
        return;
    MExpressionArray& factors = expression.childArray();
    MExpression* first = nullptr;
    for (int i = 0; i < factors.count();) {
        MExpression* factor = factors.at(i);
        if (factor->kind() != ExpressionTerm) {
            ++i;
        } else if (!first) {
            first = factor;
            ++i;
        } else {
            first->term() *= factor->term();
            factors.deleteAt(i);
        }
    }
    if (first)
        first->term().normalize();
    expression.unwrapSingleChild();
}

// Whether some term of the tree is written with an operator in it, so that
// it reads back as the product (or power) of its parts.
inline bool holdsSplitTerm(const MExpression& expression)
{
    if (expression.kind() == ExpressionTerm) {
        // As the expression writes it: a decimal coefficient in all its digits.
        MExpression term(expression);
        CString text;
        term.typedText(text);
        return text.findChar('*') >= 0 || text.findChar('^') >= 0;
    }
    if (const MMatrix* matrix = expression.matrix()) {
        for (int row = 1; row <= matrix->rowCount(); ++row) {
            for (int column = 1; column <= matrix->columnCount(); ++column) {
                if (holdsSplitTerm(*matrix->entry(row, column)))
                    return true;
            }
        }
        return false;
    }
    for (int i = 0; i < expression.childCount(); ++i) {
        if (expression.child(i) && holdsSplitTerm(*expression.child(i)))
            return true;
    }
    return false;
}

// `reread`, read from the typed text of `written`, is the same tree.
inline bool readsBackAsWritten(const MExpression& reread, const MExpression& written)
{
    if (MExpression::isSameTree(reread, written))
        return true;
    const bool joinFactors = holdsSplitTerm(written);
    MExpression canonicalReread(reread);
    MExpression canonicalWritten(written);
    canonicalize(canonicalReread, joinFactors);
    canonicalize(canonicalWritten, joinFactors);
    return MExpression::isSameTree(canonicalReread, canonicalWritten);
}

} // namespace roundtrip
