#pragma once

#include "math/expression/MExpression.h"

#include <functional>

// The base of a logarithm (or of an exponential) as the options' base
// choice asks for it, drawn the same way by every type whose options offer
// 10, e, "10 or e" and "any base". The draws go through the calling
// thread's generator in the order stated, since a question is fixed by its
// draws.
namespace logbases {

// The base choice, as every such options record numbers it.
enum Choice {
    Ten = 0,
    E = 1,
    TenOrE = 2,
    Any = 3,
};

// Whether an options record numbers its base choices as Choice does.
template <class Values>
constexpr bool numbersChoicesAsDrawn()
{
    return int(Values::BaseTen) == Ten && int(Values::BaseE) == E && int(Values::BaseTenOrE) == TenOrE
           && int(Values::AnyBase) == Any;
}

// "10 or e" is 10 with this chance; "any base" is 10, and then e, each
// with the second chance before the type's other bases.
inline constexpr int kTenOfTenOrEPercent = 50;
inline constexpr int kTenOrEOfAnyPercent = 5;

// Ten and E give their base without a draw; TenOrE draws once; any other
// choice is Any: up to two draws for 10 and e, then otherBase() draws one
// of the type's other bases.
MExpression drawn(int choice, const std::function<MExpression()>& otherBase);

// otherBase of a whole base from lowest to highest.
MExpression wholeBase(int lowest, int highest);

} // namespace logbases
