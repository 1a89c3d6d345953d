#pragma once

#include "math/expression/MExpression.h"

#include <map>
#include <string>
#include <string_view>

// The small arithmetic of the word-problem tables: counts drawn over
// ranges, the numbers a text names, and the probability of the described
// event, each written as a formula over named counts ("r/(r+b)*b/(r+b-1)").
//
// Sums and differences of counts are worked out to whole numbers; products,
// quotients and powers become expression nodes, so that a probability keeps
// the shape of the product rule until the question simplifies it.
namespace wordformula {

using Counts = std::map<std::string, int, std::less<>>;

// The whole-number value of a formula; a quotient must divide exactly.
// Throws std::invalid_argument for a malformed formula or an unknown name.
int integerValue(std::string_view formula, const Counts& counts);

// The probability expression of a formula, unsimplified.
MExpression expressionValue(std::string_view formula, const Counts& counts);

// Draws the counts of a definition list such as "n=4..8 p=1..n t=n+p": each
// name over its closed range (bounds are formulas of earlier names), or
// fixed by a formula, in the order written. One draw per range.
Counts drawCounts(std::string_view definitions);

} // namespace wordformula
