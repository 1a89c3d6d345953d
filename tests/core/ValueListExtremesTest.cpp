#include "core/ValueListExtremes.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ValueListExtremesTest, LargestAndSmallestOfAList)
{
    struct Row
    {
        QList<double> values;
        double largest;
        double smallest;
    };
    const Row rows[] = {
        {{3, -2, 7, 7}, 7, -2},
        {{5}, 5, 5},
        {{-99, -99, -99}, -99, -99},
        {{-1e300, 0.5, -0.25}, 0.5, -1e300},
        {{2, 1, 0, -1}, 2, -1},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(listMaxValue(row.values).has_value());
        ASSERT_TRUE(listMinValue(row.values).has_value());
        EXPECT_EQ(*listMaxValue(row.values), row.largest);
        EXPECT_EQ(*listMinValue(row.values), row.smallest);
    }
}

TEST(ValueListExtremesTest, EmptyListHasNoExtremes)
{
    // A list whose values are all -99 has extremes; an empty one has none,
    // so the two cannot be confused.
    EXPECT_FALSE(listMaxValue({}).has_value());
    EXPECT_FALSE(listMinValue({}).has_value());
    EXPECT_EQ(listMaxValue({-99.0}), -99.0);
}
