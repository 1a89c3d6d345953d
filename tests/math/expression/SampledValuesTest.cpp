// The values that rule out pairs before their simplified copies are made:
// a tree and its simplified copy must never look apart, or a pair that
// cancels would be left standing.

#include "math/expression/MExpression.h"
#include "math/expression/SampledValues.h"

#include <gtest/gtest.h>

namespace {

SampledValues sampledEach(const MExpression& expression)
{
    return sampledValues(expression, SampledVariables::Each);
}

TEST(SampledValues, SimplifiedCopiesKeepTheValues)
{
    // Trees the sampler takes in, each simplified by rules that a wrong value
    // for one of its parts would expose.
    const char* const rows[] = {
        "x_1*y + x_2*y - 3*x_1*y",
        "(x_2 + 1)^2 - (x_2)^2",
        "(a_1 - a_2)*(a_1 + a_2) + a_2*a_2",
        "i_4*x_33 - x_33*i_4/2",
        "e_2*x + e*x - 2*e_2*x",
        "(x_1*x_1 - 1)/(x_1 - 1)",
        "5^(x_2*y) * 5^(x_2*y)",
    };
    for (const char* text : rows) {
        const MExpression input(text);
        const SampledValues before = sampledEach(input);
        ASSERT_TRUE(before.sampled) << text;
        const MExpression result = simplified(input);
        const SampledValues after = sampledEach(result);
        ASSERT_TRUE(after.sampled) << text;
        EXPECT_FALSE(valuesApart(before, after)) << text;
        // The negation, which the opposites test predicts without making it.
        EXPECT_FALSE(valuesRuleOutOpposites(before, sampledEach(simplified(-input)))) << text;
    }
}

TEST(SampledValues, SubscriptsAreSampledOnlyWithEveryLetterOnItsOwn)
{
    // One variable at most: a subscripted letter is a second one.
    EXPECT_FALSE(sampledValues(MExpression("x_1 + 2"), SampledVariables::One).sampled);
    EXPECT_TRUE(sampledValues(MExpression("x + 2"), SampledVariables::One).sampled);
    // Pairs told apart by their values, and pairs that are not.
    struct Row
    {
        const char* u;
        const char* w;
        bool opposite;
    };
    const Row rows[] = {
        {"x_1 + 1", "-x_1 - 1", true},
        {"x_1 + 1", "x_1 + 1", false},
        {"x_1 - x_2", "x_2 - x_1", true},
        {"y_3*y_3", "y_3*y_3 + 1", false},
    };
    for (const Row& row : rows) {
        const SampledValues u = sampledEach(MExpression(row.u));
        const SampledValues w = sampledEach(MExpression(row.w));
        ASSERT_TRUE(u.sampled && w.sampled) << row.u << " | " << row.w;
        EXPECT_EQ(valuesRuleOutOpposites(u, w), !row.opposite) << row.u << " | " << row.w;
    }
}

} // namespace
