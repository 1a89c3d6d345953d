/*
 * Checks the arithmetic of a box made of width, height and descent, whose ascent is height minus
 * descent: a parameterised test adds pairs of boxes, and plain tests cover the setters and the
 * text form.
 */
#include "math/values/MExtent.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase
{
    MExtent left;
    MExtent right;
    MExtent expected;
};

class MExtentPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

// Widths add, while ascent and descent each take the larger side and the height becomes their sum.
// In the third case the ascents are 28 and 2 and the descents 2 and 10, so the height is 28 + 10 =
// 38.
TEST_P(MExtentPlacementTest, PlacesSideBySideOnOneBaseline)
{
    const PlacementCase& c = GetParam();
    MExtent sum = c.left;
    sum += c.right;
    EXPECT_EQ(sum, c.expected);
    EXPECT_EQ(c.left + c.right, c.expected);
    EXPECT_EQ(sum.ascent(), std::max(c.left.ascent(), c.right.ascent()));
}

INSTANTIATE_TEST_SUITE_P(Cases, MExtentPlacementTest,
                         ::testing::Values(PlacementCase{{4, 10, 2}, {6, 20, 8}, {10, 20, 8}},
                                           PlacementCase{{4, 10, 2}, {0, 0, 0}, {4, 10, 2}},
                                           // Taller ascent on one side, deeper descent on the other.
                                           PlacementCase{{5, 30, 2}, {7, 12, 10}, {12, 38, 10}},
                                           // A negative descent (content above the baseline).
                                           PlacementCase{{1, 10, -4}, {1, 10, 3}, {2, 17, 3}}));

TEST(MExtentTest, AccessorsDeriveTheAscent)
{
    MExtent e(30, 100, 25);
    EXPECT_EQ(e.ascent(), 75);
    // Setting the ascent keeps the descent, so the height follows: 80 + 25 = 105.
    e.setAscent(80);
    EXPECT_EQ(e.height(), 105);
    EXPECT_EQ(e.descent(), 25);
    e.grow(1, 2, 3);
    EXPECT_EQ(e, MExtent(31, 107, 28));
    EXPECT_EQ(e.toSize(), IntPoint(31, 107));
    e.clear();
    EXPECT_EQ(e, MExtent());
}

TEST(MExtentTest, ToStringShowsHeightAscentDescentWidth)
{
    EXPECT_STREQ(MExtent(30, 100, 25).toString().c_str(), "H:100 (75/25)  W:30");
    EXPECT_STREQ(MExtent(0, -5, 3).toString().c_str(), "H:-5 (-8/3)  W:0");
}

} // namespace
