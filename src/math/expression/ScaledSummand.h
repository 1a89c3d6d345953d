#pragma once

#include "math/expression/MExpression.h"
#include "math/values/MNumber.h"

// Shared by the sum steps that compare summands up to a numeric factor.

// A summand split into a numeric factor, real or imaginary (the product of
// its term factors' coefficients), and the rest, the rest being the product
// of the other factors in their order (a term's variable part standing for
// the term). Two factors of which one is real and the other imaginary do
// not add into one number: such summands stay apart.
struct ScaledSummand
{
    MNumber factor = MNumber(1);
    MExpression rest;
};

// A factor whose coefficient goes into the numeric factor.
inline bool isNumericTermFactor(const MExpression& factor)
{
    return factor.kind() == ExpressionTerm;
}

inline ScaledSummand splitNumericFactor(const MExpression& summand)
{
    ScaledSummand result;
    result.rest.clear();
    result.rest.setKind(ExpressionProduct);
    auto take = [&](const MExpression& factor) {
        if (isNumericTermFactor(factor)) {
            MTerm term = factor.term();
            term.normalize();
            result.factor *= term.coefficient();
            if (term.variableCount(0, 0) > 0)
                result.rest.appendChild(new MExpression(term.variablePart(0, 0)));
            return;
        }
        result.rest.appendChild(new MExpression(factor));
    };
    if (summand.kind() == ExpressionProduct) {
        for (const MExpression* factor : summand.childArray())
            take(*factor);
    } else {
        take(summand);
    }
    if (result.rest.childCount() == 0)
        result.rest = MExpression(1);
    else
        result.rest.unwrapSingleChild();
    result.rest.setSimplifyState(StateNotSimplified);
    return result;
}
