// A memo held to a few kilobytes fills within one command: its least worthy
// results make room for others, and their keys are dropped in turn. The
// command must end as it ends with room to spare.

#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

std::string sumOfFractions(int count)
{
    std::string text;
    for (int k = 1; k <= count; ++k)
        text += (k > 1 ? "+1/(x+" : "1/(x+") + std::to_string(k) + ")";
    return text;
}

TEST(PassMemoRoom, ACommandEndsAlikeInAFullMemo)
{
    struct Case
    {
        std::string text;
        int command;
    };
    const Case cases[] = {
        {sumOfFractions(10), MExpression::CommandSimplify},
        {sumOfFractions(10), MExpression::CommandNormalForm},
        {"(x^2-1)/(x-1)+(y^2-4)/(y+2)+(z^3-8)/(z-2)+(a+b)^3-(a-b)^3", MExpression::CommandNormalForm},
    };
    for (const Case& c : cases) {
        for (const size_t byteBound : {size_t(8) << 10, size_t(16) << 10}) {
            SCOPED_TRACE(c.text + " / " + std::to_string(c.command) + " / " + std::to_string(byteBound));
            MExpression roomy(c.text.c_str());
            ASSERT_TRUE(roomy.isValid());
            {
                const MExpression::PassMemoScope scope;
                roomy.applyCommand(c.command);
                EXPECT_EQ(scope.droppedResults(), 0u);
            }
            ASSERT_TRUE(roomy.isValid());

            MExpression tight(c.text.c_str());
            size_t dropped = 0;
            {
                const MExpression::PassMemoScope scope(byteBound);
                tight.applyCommand(c.command);
                dropped = scope.droppedResults();
            }
            EXPECT_GT(dropped, 0u);
            EXPECT_TRUE(MExpression::isSameTree(tight, roomy));
        }
    }
}

} // namespace
