// Integer polynomials inside expressions: writing a polynomial as a tree, and
// the signs of a factor list before the factors become a product.

#include "math/expression/MExpression.h"

#include "core/CPtrList.h"
#include "math/values/MVariablePower.h"
#include "math/values/MIntPolynomial.h"

namespace {

// c·symbol^power, or the plain integer for power 0.
MTerm powerTerm(int32_t coefficient, int32_t power, int symbol)
{
    if (power == 0)
        return MTerm(int(coefficient));
    return MTerm(MNumber(int(coefficient)), MVariablePower(char(symbol), int(power)));
}

// A term node that is simple by construction.
MExpression* newPowerTerm(int32_t coefficient, int32_t power, int symbol)
{
    auto* node = new MExpression(powerTerm(coefficient, power, symbol));
    node->setSimplifyState(StateSimplified);
    return node;
}

} // namespace

MExpression::MExpression(const MIntPolynomial& polynomial, int symbol, int ascending)
    : MExpression()
{
    const int32_t degree = polynomial.degree();
    switch (polynomial.termCount()) {
    case 0:
        return; // the zero term
    case 1:
        for (int32_t power = 0; power <= degree; ++power) {
            if (polynomial[uint32_t(power)] != 0) {
                m_term = powerTerm(polynomial[uint32_t(power)], power, symbol);
                break;
            }
        }
        setSimplifyState(StateSimplified);
        return;
    default:
        break;
    }

    m_kind = ExpressionSum;
    for (int32_t step = 0; step <= degree; ++step) {
        const int32_t power = ascending ? step : degree - step;
        const int32_t coefficient = polynomial[uint32_t(power)];
        if (coefficient != 0)
            appendChild(newPowerTerm(coefficient, power, symbol));
    }
    setSimplifyState(StateSimplified);
}

void MExpression::normalizeFactorSigns(CPtrList& factors, int byConstant)
{
    const auto isNegative = [byConstant](const MIntPolynomial& factor) {
        return byConstant ? factor.isConstantNegative() : factor.isLeadingNegative();
    };

    int negativeCount = 0;
    for (POSITION position = factors.getHeadPosition(); position;) {
        if (isNegative(*static_cast<MIntPolynomial*>(factors.getNext(position))))
            ++negativeCount;
    }
    if (negativeCount % 2 != 0)
        return;

    // Negate all of them or none, so the product never changes sign. Only an
    // entry of -2^31 has no negation; such a factor leaves the list as it is.
    for (POSITION position = factors.getHeadPosition(); position;) {
        MIntPolynomial copy = *static_cast<MIntPolynomial*>(factors.getNext(position));
        if (isNegative(copy) && !copy.negate())
            return;
    }
    for (POSITION position = factors.getHeadPosition(); position;) {
        auto* factor = static_cast<MIntPolynomial*>(factors.getNext(position));
        if (isNegative(*factor))
            factor->negate();
    }
}
