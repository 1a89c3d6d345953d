/*
 * Checks the builders that draw random expressions, such as combinations c1·x + c2·y, and those
 * that arrange given values into fractions, squared distances and lines for display. The random
 * tests reseed the calling thread's generator and repeat over a run of seeds, testing rules that
 * must hold for each draw instead of fixed results. Some also count the draws, since an extra one
 * would shift whatever is drawn next. The display tests compare the text or markup of a line with
 * the expected string.
 */
#include "core/ExpressionBuilders.h"

#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "math/display/MMathList.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MMathObject.h"
#include "platform/ThreadRandom.h"
#include "support/MathTestSupport.h"
#include "support/RandomTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// Together with the count below this covers the seeds 9101 to 9220.
constexpr uint32_t kFirstBuilderSeed = 9101;
constexpr int kBuilderSeedsPerCase = 120;

// The combination's value at x = 2, y = -3, against c1·2 + c2·(-3).
void expectCombinationValue(const MExpression& out, const MExpression& c1, const MExpression& c2)
{
    constexpr double kX = 2.0;
    constexpr double kY = -3.0;
    // Unequal values of opposite sign expose swapped coefficients: c1 = 4 and c2 = 5 give 8 - 15 =
    // -7, the other way round 10 - 12 = -2.
    const std::array<MExpression::VariableValue, 2> point{{{'x', kX}, {'y', kY}}};
    double value = 0.0;
    ASSERT_TRUE(out.evaluateWith(&value, point));
    EXPECT_NEAR(value, valueOf(c1) * kX + valueOf(c2) * kY, 1e-9);
}

TEST(RandomLinearCombinationTest, CoefficientsValuesAndResultAgree)
{
    struct Case {
        const char* name;
        int min, max, type, special, firstIsOne, primeFirst;
    };
    const Case cases[] = {
        {"integers", -6, 6, RandomInteger, 0, 0, 0},
        {"first is one", -6, 6, RandomInteger, 0, 1, 0},
        {"prime first", -6, 13, RandomInteger, 1, 0, 1},
        {"special, non-negative first", -6, 6, RandomInteger, 1, 0, 0},
        {"decimals", -3, 3, RandomDecimal, 0, 0, 0},
        {"fractions", -4, 6, RandomMixedOrFraction, 0, 0, 0},
    };
    const MExpression x("x");
    const MExpression y("y");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t seed = kFirstBuilderSeed; seed < kFirstBuilderSeed + kBuilderSeedsPerCase; ++seed) {
            // Reseeding for each round lets a failing seed be repeated alone, whatever ran before
            // it.
            threadSrand(seed);
            MExpression out, c1, c2;
            int value1 = 0;
            int value2 = 0;
            randomLinearCombination(out, x, y, value1, value2, c1, c2, c.min, c.max, c.type, c.special,
                                    c.firstIsOne, c.primeFirst);
            ASSERT_TRUE(out.isValid()) << seed;
            expectCombinationValue(out, c1, c2);
            // The integer outputs carry the coefficients in thousandths, cut toward zero: 2.5
            // gives 2500 and -1/3 gives -333.
            EXPECT_EQ(value1, truncateToInt(valueOf(c1) * 1000.0)) << seed;
            EXPECT_EQ(value2, truncateToInt(valueOf(c2) * 1000.0)) << seed;
            // A zero here would make the second variable vanish from the combination.
            EXPECT_NE(valueOf(c2), 0.0) << seed;
            // The order of the branches matters: the prime case also sets special, so primeFirst
            // has to be asked before it.
            if (c.firstIsOne) {
                EXPECT_TRUE(c1.equalsInteger(1));
                EXPECT_EQ(value1, 1000);
            } else if (c.primeFirst) {
                // This case draws integers, so value1 is a multiple of 1000 and the division gives
                // back the coefficient, for example 7000 / 1000 = 7.
                EXPECT_TRUE(isPrime(value1 / 1000) && value1 / 1000 <= c.max) << value1;
            } else if (c.special) {
                EXPECT_GT(value1, 0) << seed;
            } else {
                EXPECT_NE(value1, 0) << seed;
            }
            // One whole coefficient is allowed, such as 2x + (1/3)y, but not two.
            if (c.type == RandomMixedOrFraction) {
                // A fraction combination never has two whole coefficients.
                EXPECT_FALSE(isNearInteger(valueOf(c1), kIntegerToleranceFactor)
                             && isNearInteger(valueOf(c2), kIntegerToleranceFactor))
                    << seed;
            }
        }
    }
}

// Integers draw each coefficient once; fractions throw whole pairs away, so
// their draw count varies from seed to seed.
TEST(RandomLinearCombinationTest, OnlyFractionsRedraw)
{
    const MExpression x("x");
    const MExpression y("y");
    // Starts at the largest value so that the first count replaces it.
    uint64_t fewest = UINT64_MAX;
    uint64_t most = 0;
    for (uint32_t seed = kFirstBuilderSeed; seed < kFirstBuilderSeed + kBuilderSeedsPerCase; ++seed) {
        threadSrand(seed);
        MExpression out;
        // Positive integers: no zero to redraw.
        const uint64_t integerDraws =
            drawsMadeBy([&] { randomLinearCombinationOf(out, x, y, 1, 9, RandomInteger, 0, 0, 0); });
        // One draw per coefficient. A range that includes 0 could need more, because zeros are
        // drawn again.
        EXPECT_EQ(integerDraws, 2u) << seed;
        const uint64_t fractionDraws =
            drawsMadeBy([&] { randomLinearCombinationOf(out, x, y, -9, 9, RandomMixedOrFraction, 0, 0, 0); });
        fewest = std::min(fewest, fractionDraws);
        most = std::max(most, fractionDraws);
    }
    // One seed that needs more draws than another is enough to show that pairs were rejected.
    EXPECT_LT(fewest, most);
}

TEST(RandomLinearCombinationTest, FailedCoefficientGivesInvalidResult)
{
    // Decimals scaled beyond the integer range cannot be drawn.
    MExpression out(5);
    // The result starts as a valid 5, so the call itself must make it invalid when no coefficient
    // can be drawn.
    randomLinearCombinationOf(out, MExpression("x"), MExpression("y"), 1000000000, 1000000000, RandomDecimal, 0, 0,
                              0);
    EXPECT_FALSE(out.isValid());
}

TEST(RandomNumberExpressionWithValueTest, ValueIsThousandthsTruncatedTowardZero)
{
    int negatives = 0;
    for (uint32_t seed = kFirstBuilderSeed; seed < kFirstBuilderSeed + kBuilderSeedsPerCase; ++seed) {
        threadSrand(seed);
        MExpression out;
        int value = 0;
        randomNumberExpressionWithValue(out, -1, 1, RandomDecimal, value, false, 0, 0, 4);
        const double number = valueOf(out);
        // Truncation and rounding down differ below zero: -0.1234 is -123.4 thousandths, which
        // must become -123 and not -124.
        EXPECT_EQ(value, int(std::trunc(number * 1000.0))) << number;
        // Counts only negative numbers with a remainder beyond the third decimal, the ones where
        // the two roundings disagree.
        negatives += number < 0.0 && std::fmod(number * 1000.0, 1.0) != 0.0 ? 1 : 0;
    }
    // Without such a number the loop would also pass for rounding down.
    EXPECT_GT(negatives, 0);

    MExpression out;
    int value = 0;
    // The only value is avoided: no number, so no value.
    randomNumberExpressionWithValue(out, 5, 5, RandomInteger, value, false, 5, 0, 0);
    EXPECT_EQ(value, 0) << "no value";
    // The range holds only 3, so the value is known without regard to the seed: 3 · 1000.
    randomNumberExpressionWithValue(out, 3, 3, RandomDecimal, value, false, 0, 0, 1);
    EXPECT_EQ(value, 3000);
}

TEST(RandomVariableTest, OneLetterOfThePool)
{
    threadSrand(kFirstBuilderSeed);
    MExpression out;
    // Both letters of the pool are q, so the result is known whichever is picked. The draw is
    // still made, even though it cannot change the outcome.
    EXPECT_EQ(drawsMadeBy([&] { randomVariable(out, "qq"); }), 1u);
    EXPECT_TRUE(out == MExpression("q"));
}

TEST(DivideUnlessOneTest, OnlyTheTermOneIsLeftOut)
{
    const MExpression x("x");
    // Has the value 1 but is still a quotient. The builder must go by the form of the denominator,
    // so this one does divide.
    MExpression halfOfTwo = MExpression(2) / MExpression(2);
    struct Case {
        const char* name;
        MExpression denominator;
        bool divides;
    };
    const Case cases[] = {
        {"one", MExpression(1), false},
        {"two", MExpression(2), true},
        {"unsimplified 2/2", halfOfTwo, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MExpression out;
        divideUnlessOne(out, x, c.denominator);
        if (c.divides) {
            // Guards the child accesses below, since the undivided x has no two parts to look at.
            ASSERT_EQ(out.kind(), ExpressionQuotient);
            EXPECT_TRUE(MExpression::isSameTree(*out.child(0), x));
            EXPECT_TRUE(MExpression::isSameTree(*out.child(1), c.denominator));
        } else {
            EXPECT_TRUE(MExpression::isSameTree(out, x));
        }
    }
}

TEST(HaveSameSignTest, SignsOfValues)
{
    struct Case {
        const char* a;
        const char* b;
        bool expected;
    };
    // Zero is a sign of its own: it matches another zero but not 4. Values are compared after
    // evaluation, so 1-1 counts as zero, and an operand without a number, such as x, makes the
    // answer false on either side.
    const Case cases[] = {
        {"3", "5", true},   {"-2", "-7", true}, {"0", "0", true},   {"0", "4", false},
        {"-1", "1", false}, {"x", "1", false},  {"1", "y", false},  {"1-1", "0", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(haveSameSign(MExpression(c.a), MExpression(c.b)), c.expected) << c.a << ", " << c.b;
}

} // namespace

namespace {

// --- Lines for display -------------------------------------------------------------------

TEST(AngleMathListTest, DegreesOrRadiansAsAsked)
{
    struct Case {
        double angle;
        int inDegrees, showDegrees;
        const char* typed;
    };
    // The first flag gives the unit of the angle, the second the unit to show. So pi/2 radians is
    // shown as 90 degrees and 30 degrees as PI / 6, while 0.75 radians stays a decimal.
    const Case cases[] = {
        {std::numbers::pi / 2, 0, 1, "[90]°"},
        {45.0, 1, 1, "[45]°"},
        {37.5, 1, 1, "[37.5]°"},
        {30.0, 1, 0, "[PI / 6]"},
        {0.75, 0, 0, "[0.75]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees " << c.inDegrees << " shown " << c.showDegrees);
        // The line starts with other content, which the call must replace and not extend.
        MMathList line = MMathList(MMathObject("old"));
        angleMathList(line, c.angle, c.inDegrees, c.showDegrees);
        EXPECT_EQ(std::string(line.typedText().c_str()), c.typed);
    }
}

TEST(AngleMathListTest, RadiansInDegreesAreConverted)
{
    MMathList line;
    angleMathList(line, 1.0, 0, 1);
    ASSERT_GE(line.itemCount(), 1);
    // The number is the payload of the first item, apart from the degree sign, and the pointer is
    // checked before it is used.
    const MExpression* number = line.itemAt(0)->expressionPayload();
    ASSERT_NE(number, nullptr) << line.typedText().c_str();
    double value = 0.0;
    ASSERT_TRUE(number->evaluate(&value));
    // One radian is about 57.29578 degrees, so an unconverted 1 would fail.
    EXPECT_NEAR(value, 180.0 / std::numbers::pi, 1e-6);
}

TEST(FunctionEquationMathListTest, RightSideUnderAFunctionName)
{
    struct Case {
        const char* equation;
        int asFunction;
        char functionLetter, variableLetter;
        const char* markup;
    };
    // A variable letter of 0 keeps the letter found on the right side, or takes x if there is
    // none, as for y = 5. In e^t + pi only t counts as the variable. A given letter replaces it,
    // so t becomes u. Without asFunction the equation stays as it is and the function letter has
    // no effect.
    const Case cases[] = {
        {"y = 3t + 1", 1, 'g', 0, "g(t)=3t+1"},
        {"y = 5", 1, 'g', 0, "g(x)=5"},
        {"y = e^t + pi", 1, 'f', 0, "f(t)=e^t+pi"},
        {"y = 3t + 1", 1, 'h', 'u', "h(u)=3t+1"},
        {"y = 3t + 1", 0, 'g', 0, "y=3t+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.equation << " as function " << c.asFunction);
        MMathList line;
        functionEquationMathList(line, MEquation(c.equation), c.asFunction, c.functionLetter, c.variableLetter);
        // The whole equation is a single item, not separate items for name, sign and right side.
        ASSERT_EQ(line.itemCount(), 1);
        ASSERT_NE(line.singleEquation(), nullptr);
        EXPECT_EQ(std::string(line.markup(MarkupAsciiMath).c_str()), c.markup);
    }
}

TEST(SquaredDistanceExpressionTest, UnsimplifiedProductsOfDifferences)
{
    struct Case {
        MOrderedPair p, q;
        const char* typed;
        double value; // at a = 1, b = 3
    };
    // Differences are taken as q minus p, with the subtraction written as adding -1 times the
    // term, and each square as a product. The first row is 3·3 + 4·4 = 25; the second, at a = 1
    // and b = 3, is 3·3 + 1·1 = 10.
    const Case cases[] = {
        {MOrderedPair(MExpression(1), MExpression(2)), MOrderedPair(MExpression(4), MExpression(6)),
         "((4 + (-1 * 1)) (4 + (-1 * 1))) + ((6 + (-1 * 2)) (6 + (-1 * 2)))", 25.0},
        {MOrderedPair(MExpression("a"), MExpression(2)), MOrderedPair(MExpression(4), MExpression("b")),
         "((4 + (-1 * a)) (4 + (-1 * a))) + ((b + (-1 * 2)) (b + (-1 * 2)))", 10.0},
    };
    for (const Case& c : cases) {
        MExpression out;
        squaredDistanceExpression(out, c.p, c.q);
        // The text is taken from a copy, so the evaluation below works on the expression as it was
        // built.
        MExpression copy(out);
        CString typed;
        EXPECT_EQ(std::string(copy.typedText(typed).c_str()), c.typed);
        const std::array<MExpression::VariableValue, 2> point{{{'a', 1.0}, {'b', 3.0}}};
        double value = 0.0;
        ASSERT_TRUE(out.evaluateWith(&value, point));
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

// The chapter's name makes the same draws and the same sum as the owner.
TEST(RandomLinearCombinationTest, SimpleNameDrawsAsTheOwner)
{
    const MExpression x("x");
    const MExpression y("y");
    for (uint32_t seed = kFirstBuilderSeed; seed < kFirstBuilderSeed + kBuilderSeedsPerCase; ++seed) {
        MExpression owner;
        MExpression chapter;
        threadSrand(seed);
        randomLinearCombinationOf(owner, x, y, -9, 9, RandomMixedOrFraction, 1, 0, 1);
        // Seeding again restarts the sequence, so both calls see the same random numbers. Without
        // it the second call would carry on where the first stopped, and the texts could differ.
        threadSrand(seed);
        randomLinearCombinationSimple(chapter, x, y, -9, 9, RandomMixedOrFraction, 1, 0, 1);
        CString ownerText;
        CString chapterText;
        // Compares the written form, so coefficients, order of terms and notation must agree, not
        // just the value.
        EXPECT_EQ(chapter.typedText(chapterText), owner.typedText(ownerText)) << seed;
    }
}

} // namespace
