// Long division of polynomial expressions: the factoring of sums tests
// candidate factors with it, and command 603 splits sum quotients with it.

#include "math/expression/MExpression.h"

namespace {

// The term a division step divides by: the first summand of a sum ordered
// by descending degree, or the whole expression when it has one term.
const MExpression& leadingSummandOf(const MExpression& polynomial)
{
    if (polynomial.kind() == ExpressionSum && polynomial.childCount() > 0)
        return *polynomial.child(0);
    return polynomial;
}

// Command 603 and the descending order every division step starts from.
void divideOutAndOrder(MExpression& polynomial)
{
    polynomial.applyCommand(MExpression::CommandDivideOut);
    polynomial.sortTermsByDegree();
}

bool isZeroConstant(const MExpression& node)
{
    return node.kind() == ExpressionTerm && node.term().coefficient().isZero();
}

} // namespace

bool MExpression::polynomialLongDivision(const MExpression& dividend, const MExpression& divisor,
                                         MExpression& quotient, MExpression& remainder)
{
    MExpression f(dividend);
    MExpression g(divisor);
    MExpression q(0);

    if (!f.isPolynomial() || !g.isPolynomial() || f.degree() < g.degree())
        return false;
    divideOutAndOrder(f);
    divideOutAndOrder(g);
    int divisorDegree = g.degree();
    int dividendDegree = f.degree();
    if (divisorDegree < 0 || dividendDegree < 0)
        return false;

    // Each step removes the leading term of F, so a division ends within as
    // many steps as F has terms; the bound stops one whose steps cancel
    // nothing (a constant divisor never lowers the degree, terms in several
    // variables need not).
    for (int step = 0; step < kMaxDivisionSteps; ++step) {
        MExpression t(ExpressionQuotient, new MExpression(leadingSummandOf(f)), new MExpression(leadingSummandOf(g)));
        t.simplifyNode();
        if (!t.isPolynomial())
            return false;

        // F - G·T
        f = f + -(g * t);
        divideOutAndOrder(f);
        q = q + t;

        divisorDegree = g.degree();
        dividendDegree = f.degree();
        if (divisorDegree < 0 || dividendDegree < 0)
            return false;
        // A zero remainder ends the division even against a constant
        // divisor, whose degree F can never fall below.
        if (dividendDegree < divisorDegree || isZeroConstant(f)) {
            q.tidyNode();
            quotient = q;
            remainder = f;
            return true;
        }
    }
    return false;
}
