/*
 * Checks hit testing and Qt conversions of the integer rectangle and point.
 */
#include "core/IntGeometry.h"

#include <gtest/gtest.h>

TEST(IntRect, ContainsPointNormalisesAndExcludesFarEdges)
{
    // The corners are given in reverse. Once ordered, coordinates 0 to 9 are inside and 10 is not.
    const IntRect rect(10, 10, 0, 0);
    struct Case { IntPoint p; int inside; };
    const Case cases[] = {{{0, 0}, 1}, {{9, 9}, 1}, {{10, 5}, 0}, {{5, 10}, 0}, {{-1, 5}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(rect.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(IntRect, ConversionsKeepNegativeSizes)
{
    const IntRect rect(10, 2, 4, 8);
    // The width is 4 - 10 = -6, kept negative without swapping the corners.
    EXPECT_EQ(rect.toQRect(), QRect(10, 2, -6, 6));
    EXPECT_EQ(rect.toQRectF(), QRectF(10, 2, -6, 6));
    EXPECT_NE(rect, IntRect(10, 2, 4, 9));

    IntPoint p(1, 2);
    p += IntPoint(3, 4);
    EXPECT_EQ(p.toQSize(), QSize(4, 6));
    EXPECT_EQ(p.toQPointF(), QPointF(4, 6));
}
