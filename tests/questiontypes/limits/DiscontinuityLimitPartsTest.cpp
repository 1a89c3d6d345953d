// What only the two discontinuity limit types share: the sides drawn for
// the sides option.

#include "platform/ThreadRandom.h"
#include "questiontypes/limits/DiscontinuityLimitParts.h"

#include <gtest/gtest.h>

#include <set>

namespace discontinuitylimitpartstest {

using namespace discontinuitylimits;

// One-sided questions come from both sides, two-sided ones only as asked,
// and "either" mixes all three.
TEST(DiscontinuityLimitPartsTest, TheSidesFollowTheSidesOption)
{
    struct Case
    {
        int sides;
        std::set<int> drawn;
    };
    const Case cases[] = {{0, {-1, 1}}, {1, {0}}, {2, {-1, 0, 1}}};
    threadSrand(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sides);
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(drawSide(c.sides));
        EXPECT_EQ(seen, c.drawn);
    }
}

} // namespace discontinuitylimitpartstest
