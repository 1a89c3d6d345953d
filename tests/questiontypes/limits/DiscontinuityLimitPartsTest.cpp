// What the two discontinuity limit types share: the coefficient limit read
// from its text, the sides drawn for the sides option and the answer text.

#include "catalog/RationalForms.h"
#include "math/display/MMathList.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/limits/DiscontinuityLimitParts.h"

#include <gtest/gtest.h>

#include <set>

namespace discontinuitylimitpartstest {

using namespace discontinuitylimits;

TEST(DiscontinuityLimitPartsTest, TheCoefficientLimitIsTheLeadingIntegerClampedIntoOneToSeven)
{
    struct Case
    {
        const char* text;
        int limit;
        const char* repaired;
    };
    const Case cases[] = {
        {"5", 5, "5"},   {" 3 points", 3, " 3 points"}, {"+7", 7, "+7"}, {"1", 1, "1"},
        {"0", 1, "1"},   {"-3", 1, "1"},                 {"", 1, "1"},     {"five", 1, "1"},
        {"8", 7, "7"},   {"2147483648", 7, "7"},         {"999999999999999999999999", 7, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(coefficientLimitOf(CString(c.text)), c.limit);
        EXPECT_EQ(repairedCoefficientLimit(CString(c.text)), CString(c.repaired));
    }
}

TEST(DiscontinuityLimitPartsTest, ASignedCoefficientStaysWithinTheClampedLimit)
{
    threadSrand(4);
    for (const char* text : {"0", "2", "40"}) {
        SCOPED_TRACE(text);
        const int n = coefficientLimitOf(CString(text));
        std::set<int> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(randomSignedCoefficient(CString(text)));
        EXPECT_EQ(*seen.begin(), -n);
        EXPECT_EQ(*seen.rbegin(), n);
        EXPECT_EQ(int(seen.size()), 2 * n + 1);
    }
}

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

TEST(DiscontinuityLimitPartsTest, ALimitThatDoesNotExistReadsAsTheText)
{
    EXPECT_FALSE(settledLimit(nonexistentLimit()).isValid());
    EXPECT_EQ(limitChoice(settledLimit(nonexistentLimit())).typedText().toQString(),
              QStringLiteral("Does not exist."));
    EXPECT_TRUE(settledLimit(infinityExpression()).isValid());
    EXPECT_NE(limitChoice(settledLimit(infinityExpression())).typedText().toQString(),
              limitChoice(settledLimit(-infinityExpression())).typedText().toQString());
    EXPECT_EQ(limitChoice(MExpression(3)).typedText().toQString(), QStringLiteral("[3]"));
}

} // namespace discontinuitylimitpartstest
