/*
 * Turns a base choice into a base expression, asking the caller's function only when neither 10
 * nor e came up.
 */
#include "questiontypes/explog/LogBaseDraws.h"

#include "core/RandomHelpers.h"

namespace logbases {

MExpression drawn(int choice, const std::function<MExpression()>& otherBase)
{
    switch (choice) {
    case Ten:
        return MExpression(10);
    case E:
        return MExpression("e");
    case TenOrE:
        return percentChance(kTenOfTenOrEPercent) ? MExpression(10) : MExpression("e");
    default:
        if (percentChance(kTenOrEOfAnyPercent))
            return MExpression(10);
        // Reached only when 10 missed, so e has 95% of 5%, or 4.75%, and otherBase keeps 90.25%.
        if (percentChance(kTenOrEOfAnyPercent))
            return MExpression("e");
        return otherBase();
    }
}

MExpression wholeBase(int lowest, int highest)
{
    return MExpression(randomIntInRange(lowest, highest, false));
}

} // namespace logbases
