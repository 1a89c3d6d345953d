#pragma once

#include "math/expression/MExpression.h"

#include <cstdint>

class MMathList;
class MVerticalList;

// The interval answer of the series questions ("the series converges on
// [0, 1)"): two expression bounds with a closed flag for each end, shown in
// interval notation between stretched brackets. A working value: never
// saved.
struct MExpressionInterval
{
    // Both bounds 0, both ends open.
    MExpressionInterval();

    // One line lower ", " upper between the brackets the closed flags ask
    // for; equal bounds show the one value as a solution set, unbracketed.
    MVerticalList toVerticalList() const;
    // A run whose only item is that vertical list.
    MMathList toMathList() const;

    MExpression lower;
    MExpression upper;
    uint8_t lowerClosed = 0;
    uint8_t upperClosed = 0;
};
