// The names under which the exponential, logarithmic and triangle chapters
// call shared helpers: each gives what the helper it names gives, with the
// same draws.

#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "core/TextUtilities.h"
#include "core/ValueMathLists.h"
#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace chapternameadapterstest {

// Both loops start from the same seed, so the lists agree only if the long and short forms use the
// same number of draws and split them the same way.
TEST(ChapterNameAdaptersTest, WeightedPicksWithEveryWeightGivenDrawAsTheShortForms)
{
    for (uint32_t seed : {1u, 7u, 99u}) {
        std::vector<int> given;
        threadSrand(seed);
        for (int i = 0; i < 50; ++i) {
            given.push_back(randomOfThree(20, 30, 50));
            given.push_back(randomOfFour(10, 20, 30, 40));
            given.push_back(randomOfFive(60, 18, 12, 6, 4));
        }
        std::vector<int> shorter;
        // Reseeding restarts the sequence; without it the second loop would continue where the
        // first one stopped.
        threadSrand(seed);
        for (int i = 0; i < 50; ++i) {
            shorter.push_back(randomOfThree(20, 30));
            shorter.push_back(randomOfFour(10, 20, 30));
            shorter.push_back(randomOfFive(60, 18, 12, 6));
        }
        EXPECT_EQ(given, shorter) << seed;
    }
    // The last weight is never read: it takes what the others leave.
    threadSrand(3);
    // With the first two weights 0 no draw can fall to them, so index 2 comes out all 200 times
    // although its own weight is 0 as well.
    int last = 0;
    for (int i = 0; i < 200; ++i)
        last += randomOfThree(0, 0, 0) == 2;
    EXPECT_EQ(last, 200);
}

TEST(ChapterNameAdaptersTest, FormatIntAndOneDividesOther)
{
    // The flag adds a degree sign, the bytes C2 B0 in UTF-8.
    EXPECT_EQ(formatInt(45, true).toQString(), QString::fromUtf8("45\xC2\xB0"));
    EXPECT_EQ(formatInt(-30, false).toQString(), QStringLiteral("-30"));
    struct Case
    {
        int a, b;
        bool divides;
    };
    // Either number may be the divisor and the sign does not matter: 3, 12 and -12, 3 both pass. A
    // zero on either side gives false, even though 5 divides 0.
    for (const Case c : {Case{0, 5, false}, Case{5, 0, false}, Case{3, 12, true}, Case{-12, 3, true},
                         Case{4, 6, false}, Case{7, 7, true}})
        EXPECT_EQ(oneDividesOther(c.a, c.b), c.divides) << c.a << " " << c.b;
}

TEST(ChapterNameAdaptersTest, JoinMathListsIsTheListingInRows)
{
    std::vector<MMathList> items;
    for (const char* letter : {"A", "B", "C", "D", "E"})
        items.push_back(MMathList(MMathObject(CString(letter))));
    for (int perRow : {0, 2}) {
        MMathList listed;
        listItemsInRows(listed, items.data(), int(items.size()), perRow, false);
        const MMathList joined = joinMathLists(items.data(), int(items.size()), perRow, false);
        EXPECT_TRUE(joined.equals(listed)) << perRow;
        // Five items in rows of two make lines of 2, 2 and 1; a row size of 0 keeps everything on
        // one line.
        EXPECT_EQ(joined.lineCount(), perRow == 0 ? 1 : 3);
    }
    seedSharedRandomEnginesForTesting(4, 5);
    MMathList listed;
    listItemsInRows(listed, items.data(), int(items.size()), 0, true);
    // The engines go back to the same state before the second call, so any random choice made with
    // the last argument true repeats exactly.
    seedSharedRandomEnginesForTesting(4, 5);
    EXPECT_TRUE(joinMathLists(items.data(), int(items.size()), 0, true).equals(listed));
}

TEST(ChapterNameAdaptersTest, ASideEqualsItsLengthAsTheLetterDoes)
{
    for (const char* unit : {"", "cm"}) {
        const MMathList side = sideEqualsValueMathList('b', 12.5, CString(unit));
        EXPECT_EQ(side.typedText(), letterEqualsValueMathList('b', 12.5, CString(unit)).typedText()) << unit;
        // Equality alone would also hold if both texts lacked the value, so its presence is
        // checked separately.
        EXPECT_TRUE(side.typedText().toQString().contains(QStringLiteral("12.5"))) << unit;
    }
}

} // namespace chapternameadapterstest
