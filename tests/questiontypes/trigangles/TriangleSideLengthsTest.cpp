/*
 * Pins the longest side for slider positions 0 to kSizeCount - 1 and the fallback of 13 for
 * positions outside them.
 */
#include "questiontypes/trigangles/TriangleSideLengths.h"

#include <gtest/gtest.h>

TEST(TriangleSideLengthsTest, EachSliderPositionHasItsLongestSideAndAnyOtherGivesSmallTriangles)
{
    // kSizeCount must not exceed these eleven entries, or the loop reads past the array.
    const int expected[] = {15, 20, 25, 30, 35, 40, 45, 50, 75, 100, 200};
    for (int i = 0; i < trianglesides::kSizeCount; ++i)
        EXPECT_EQ(trianglesides::maxSideLength(i), expected[i]) << i;
    for (int bad : {-1, 11, 1000})
        EXPECT_EQ(trianglesides::maxSideLength(bad), 13) << bad;
}
