#include "math/display/MExpressionInterval.h"

#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"

namespace {

constexpr const char* kBoundSeparator = ", ";

int bracketStyleFor(bool lowerClosed, bool upperClosed)
{
    if (lowerClosed)
        return upperClosed ? MVerticalList::SquareBrackets : MVerticalList::SquareThenRound;
    return upperClosed ? MVerticalList::RoundThenSquare : MVerticalList::Parentheses;
}

} // namespace

MExpressionInterval::MExpressionInterval() : lower(0), upper(0) {}

MVerticalList MExpressionInterval::toVerticalList() const
{
    MVerticalList list;
    if (lower == upper) {
        MSolutionSet single;
        single.addSolution(lower);
        list.appendItemLine(MMathObject(single));
        return list;
    }
    MMathList line;
    line.append(MMathObject(lower));
    line.append(MMathObject(kBoundSeparator));
    line.append(MMathObject(upper));
    list.appendLine(line);
    list.setBracketStyle(bracketStyleFor(lowerClosed != 0, upperClosed != 0));
    return list;
}

MMathList MExpressionInterval::toMathList() const
{
    MMathList run;
    run.appendOwned(new MMathObject(new MVerticalList(toVerticalList())));
    return run;
}
