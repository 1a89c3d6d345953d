#pragma once

#include "core/CString.h"
#include "math/expression/MExpression.h"

#include <array>

// The word problems of the mutually-exclusive-events type: one random pick
// (a die, a spinner, a jar of balls, a magazine page, marbles, shirts, fruit,
// coins, chocolates, drinks, kittens) and two events named in the last
// sentence, which either cannot happen together or can. The texts are kept
// as tables in the source; the builders draw the counts and work out the
// probability of one event or the other by counting favourable outcomes.
namespace exclusivewords {

struct Problem
{
    CString text;
    MExpression probability; // unsimplified: a quotient or a sum of two
    bool overlapping = false;
    // The second signature int: which problem this is.
    int kind = 0;
    // The four numbers that tell two problems of one kind apart.
    std::array<int, 4> numbers = {};
};

// A problem whose two events cannot both happen (kinds 1 to 11).
Problem buildExclusive();
// A problem whose two events can happen together.
Problem buildOverlapping();

} // namespace exclusivewords
