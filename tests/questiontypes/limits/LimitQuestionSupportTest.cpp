// The helpers the limit types share: the bound read from the options' text
// and the draws from it.

#include "core/RandomHelpers.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/limits/LimitQuestionSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace limitsupporttest {

TEST(LimitQuestionSupportTest, TheBoundIsTheLeadingIntegerKeptWithinOneToTwenty)
{
    struct Case
    {
        const char* text;
        int bound;
        const char* repaired;
    };
    const Case cases[] = {
        {"5", 5, "5"},     {" 12 points", 12, " 12 points"}, {"20", 20, "20"},     {"21", 20, "20"},
        {"0", 1, "1"},     {"-3", 1, "1"},                   {"", 1, "1"},         {"abc", 1, "1"},
        {"99999999999999999999999", 20, "20"},               {"+7", 7, "+7"},      {"1", 1, "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(limitquestions::coefficientBoundOf(CString(c.text)), c.bound) << c.text;
        EXPECT_EQ(limitquestions::repairedCoefficientText(CString(c.text)), CString(c.repaired)) << c.text;
    }
}

// The draws reach every value of their range and no other; the non-zero
// draw ends even at the smallest bound.
TEST(LimitQuestionSupportTest, TheSignedAndNonZeroDrawsCoverTheirRanges)
{
    threadSrand(3);
    for (int n : {1, 2, 5}) {
        std::set<int> signedValues;
        std::set<int> nonZero;
        for (int i = 0; i < 400; ++i) {
            signedValues.insert(limitquestions::randomSignedCoefficient(n));
            nonZero.insert(limitquestions::randomNonzeroCoefficient(n));
        }
        std::set<int> expectedSigned;
        for (int v = -n; v <= n; ++v)
            expectedSigned.insert(v);
        std::set<int> expectedNonZero = expectedSigned;
        expectedNonZero.erase(0);
        EXPECT_EQ(signedValues, expectedSigned) << n;
        EXPECT_EQ(nonZero, expectedNonZero) << n;
    }
}

TEST(LimitQuestionSupportTest, AHalfStepHalvesOnlyWithTheOption)
{
    threadSrand(5);
    int halved = 0;
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(limitquestions::halfStep(MExpression(3), false).equalsInteger(3));
        const MExpression value = limitquestions::halfStep(MExpression(3), true);
        const std::optional<double> v = limitquestions::valueOf(value);
        ASSERT_TRUE(v.has_value());
        EXPECT_TRUE(*v == 3.0 || *v == 1.5) << *v;
        halved += *v == 1.5 ? 1 : 0;
    }
    // 80 per cent of 200.
    EXPECT_GT(halved, 130);
    EXPECT_LT(halved, 190);
}

TEST(LimitQuestionSupportTest, TheDirectionsMentionSketchingOnlyOnABlankPlane)
{
    const QString plain = QStringLiteral("Evaluate each limit.");
    const QString sketch = plain + QStringLiteral("  You may use the provided graph to sketch the function.");
    EXPECT_EQ(limitquestions::limitDirections(false, false).toQString(), plain);
    EXPECT_EQ(limitquestions::limitDirections(true, false).toQString(), sketch);
    EXPECT_EQ(limitquestions::limitDirections(true, true).toQString(), plain);
}

} // namespace limitsupporttest
