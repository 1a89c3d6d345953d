#pragma once

#include "math/expression/MExpression.h"
#include "math/values/MNumber.h"

// Shared by the sum steps that compare summands up to a numeric factor.

// A summand split into a real constant factor and the rest, the rest being
// the product of the other factors in their order (a term's variable part
// standing for the term).
struct ScaledSummand
{
    MNumber factor = MNumber(1);
    MExpression rest;
};

inline ScaledSummand splitRealFactor(const MExpression& summand)
{
    ScaledSummand result;
    result.rest.clear();
    result.rest.setKind(ExpressionProduct);
    auto take = [&](const MExpression& factor) {
        if (factor.kind() == ExpressionTerm && factor.term().coefficient().isReal()) {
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
