/*
 * Turns a right value into a nearby wrong one with a single random step, overwriting the caller's
 * expression.
 */
#include "questiontypes/calculus/WrongValueLadder.h"

#include "catalog/NumericTests.h"
#include "core/RandomHelpers.h"

namespace wrongvalueladder {

bool makeWrongValue(MExpression& value, int mode)
{
    if (mode != 0 && mode != 3)
        return false;
    const MExpression half = MExpression(1) / MExpression(2);
    const MExpression third = MExpression(1) / MExpression(3);
    MExpression d;
    // Each chance applies to what the earlier ones left: 9% first, then 10% of the remaining 91%,
    // about 9.1%, so every step ends up near one in ten.
    if (percentChance(9))
        d = value - MExpression(1);
    else if (percentChance(10))
        d = value + MExpression(1);
    else if (percentChance(12))
        d = value - MExpression(2);
    else if (percentChance(15))
        d = value + MExpression(2);
    else if (percentChance(17))
        d = value - half;
    else if (percentChance(20))
        d = value + half;
    else if (percentChance(25))
        d = MExpression(2) * value;
    else if (percentChance(33))
        d = MExpression(3) * value;
    else if (percentChance(50))
        d = value + third;
    else
        d = value - third;
    // Simplified first, so that the sign can be read off a number.
    d.simplify(MExpression::CommandSimplify);
    // The flip can restore the original: 1 - 2 = -1 becomes 1 again.
    if (mode == 0 && numericLess(d, MExpression(0)))
        d = -d;
    d.simplify(MExpression::CommandDivideOut);
    value = d;
    return true;
}

} // namespace wrongvalueladder
