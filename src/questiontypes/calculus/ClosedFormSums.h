#pragma once

#include "math/expression/MExpression.h"

// Sums from k = 1 to n of polynomials in k whose coefficients may hold n,
// rewritten through the four standard sums: Σ 1 = n, Σ k = n(n + 1)/2,
// Σ k² = n(n + 1)(2n + 1)/6 and Σ k³ = n²(n + 1)²/4. The worked answer of
// an area by a limit of sums shows both steps.
namespace closedformsums {

// Σ (k = 1 to n) of k^power (of 1 for power 0), as a summation node.
MExpression standardSum(int power);
// Its closed form in n, grouped as the worked answer shows it.
MExpression standardClosedForm(int power);

// Splits the summand (a sum of parts, each a coefficient free of k times a
// power k^p) into its parts c·k^p: `sumForm` becomes the sum of the c·Σ k^p
// and `closedForm` the sum of the c times the closed forms, the parts in
// the summand's order, the joins left unsimplified (each coefficient is
// simplified on its own). False, with both outputs untouched, when a part
// has a power of k above 3 or is no such product.
bool closedFormSum(const MExpression& summand, MExpression& sumForm, MExpression& closedForm);

} // namespace closedformsums
