/*
 * Draws logarithm problems from fixed seeds and checks them in exact integer arithmetic.
 * drawExact() seeds the thread's random numbers, asks for a base, a value and an argument, and
 * turns each into a reduced fraction and its typed text. The tests then check the equation, the
 * bounds, the forms reached and how often each kind turns up over many seeds. Seeding before a
 * draw is essential: the same seed replays the same problem, which is how defined and undefined
 * problems are compared.
 */
#include "math/expression/MExpression.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/LogarithmProblems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace logarithmproblemstest {

// A number as an exact fraction p/q (q > 0), read from the simplified
// expression's value; none when it has no value or is not a fraction with a
// small denominator.
struct Fraction
{
    int64_t p = 0;
    int64_t q = 1;
    // Comparing the members is enough because fractionOf() reduces: 2/4 arrives as 1/2. A fraction
    // built by hand must be in lowest terms too.
    bool operator==(const Fraction& other) const { return p == other.p && q == other.q; }
    // Cross-multiplying avoids division and keeps the order as long as both denominators are
    // positive: 1/3 < 1/2 because 1 * 2 < 1 * 3.
    bool operator<(const Fraction& other) const { return p * other.q < other.p * q; }
};

std::string logTyped(MExpression e)
{
    CString out;
    e.typedText(out);
    return out.c_str();
}

std::optional<Fraction> fractionOf(const MExpression& e)
{
    double value = 0.0;
    if (!e.evaluate(&value) || !std::isfinite(value))
        return std::nullopt;
    // The smallest denominator that makes the product whole wins: 0.375 fails for 1 to 7 and gives
    // 3 at 8, so it reads as 3/8.
    for (int64_t q = 1; q <= 100000; ++q) {
        const double p = value * double(q);
        // The tolerance grows with the product above 1 and is absolute below it, which absorbs the
        // rounding of values such as 1/3 held in a double.
        if (std::fabs(p - std::round(p)) < 1e-9 * std::max(1.0, std::fabs(p))) {
            const auto whole = int64_t(std::llround(p));
            // std::gcd is never negative, so the sign stays in the numerator and q stays positive.
            const int64_t g = std::gcd(whole, q);
            return Fraction{whole / g, q / g};
        }
    }
    return std::nullopt;
}

// b^(p/q) == x exactly, for fractions: (b_p/b_q)^(p/q) = x_p/x_q, checked as
// b_p^p · x_q^q == x_p^q · b_q^p (negative p: the sides swapped) in exact
// integers, which stay small for these problems.
bool powerHolds(const Fraction& b, const Fraction& y, const Fraction& x)
{
    if (b.p <= 0 || x.p <= 0 || y.q <= 0)
        return false;
    // Takes exponents from 0 up, with 0 giving 1. The 128 bits leave room for the product of two
    // powers.
    auto power = [](int64_t base, int64_t exponent) {
        __int128 r = 1;
        for (int64_t i = 0; i < exponent; ++i)
            r *= base;
        return r;
    };
    const int64_t e = y.p < 0 ? -y.p : y.p;
    // A negative exponent is turned into a positive one by inverting the base: 8^(-1/3) becomes
    // (1/8)^(1/3). The guard above keeps the new denominator positive.
    const Fraction bb = y.p < 0 ? Fraction{b.q, b.p} : b;
    // For 8^(2/3) = 4 this compares 8^2 * 1^3 with 4^3 * 1^2, both 64. For 8^(-1/3) = 1/2 it
    // compares 1^1 * 2^3 with 1^3 * 8^1, both 8.
    return power(bb.p, e) * power(x.q, y.q) == power(x.p, y.q) * power(bb.q, e);
}

// The fractions serve the arithmetic; the texts serve the checks of how a part is written and the
// failure messages.
struct Problem
{
    Fraction base, value, argument;
    std::string typedBase, typedValue, typedArgument;
};

// Gives nothing both when the generator refuses and when a part is not a readable fraction; the
// callers assert a result, so either case fails the test.
std::optional<Problem> drawExact(uint32_t seed, int maxBase, int fractions, int undefined)
{
    threadSrand(seed);
    MExpression base, value, argument;
    if (!randomExactLogarithm(base, value, argument, maxBase, fractions, undefined))
        return std::nullopt;
    const auto b = fractionOf(base);
    const auto y = fractionOf(value);
    const auto x = fractionOf(argument);
    if (!b || !y || !x)
        return std::nullopt;
    return Problem{*b, *y, *x, logTyped(base), logTyped(value), logTyped(argument)};
}

TEST(LogarithmProblemsTest, LargestExponentsFollowTheTableOfBases)
{
    // The last rows fix the answer for bases without an entry of their own: 0, -2 and 1000 give 2,
    // just as 8, 9, 11 and 19 do.
    const std::vector<std::pair<int, int>> table = {
        {2, 6},  {3, 5},  {5, 4},  {10, 10}, {4, 3}, {6, 3},  {7, 3},  {20, 3},
        {30, 3}, {50, 3}, {100, 3}, {8, 2},  {9, 2}, {11, 2}, {19, 2}, {0, 2}, {-2, 2}, {1000, 2},
    };
    for (const auto& [base, largest] : table)
        EXPECT_EQ(largestExponentForBase(base), largest) << base;
}

// Every defined problem satisfies base^value = argument exactly, within the
// bounds of its largest base; forms 2 to 4 only with the reciprocal forms.
TEST(LogarithmProblemsTest, ExactProblemsHoldAndStayWithinTheArgumentBound)
{
    struct Case
    {
        int maxBase, fractions;
    };
    for (const Case c : {Case{2, 0}, Case{3, 1}, Case{7, 0}, Case{7, 1}, Case{10, 1}, Case{20, 1}}) {
        SCOPED_TRACE(testing::Message() << "maxBase " << c.maxBase << " fractions " << c.fractions);
        // The argument bound grows with the largest base: 100 for 2, 150 for 3 and 1000 for 20.
        const int64_t bound = 50 * int64_t(c.maxBase);
        std::set<int> forms;
        for (uint32_t seed = 1; seed <= 1500; ++seed) {
            const std::optional<Problem> drawn = drawExact(seed, c.maxBase, c.fractions, 0);
            ASSERT_TRUE(drawn.has_value()) << seed;
            const Problem& p = *drawn;
            EXPECT_TRUE(powerHolds(p.base, p.value, p.argument))
                << p.typedBase << " ^ " << p.typedValue << " != " << p.typedArgument;
            // Forms by their shapes.
            const bool wholeBase = p.base.q == 1;
            const bool wholeArgument = p.argument.q == 1;
            // Taking 2^3 = 8 as the source: form 0 is base 2, argument 8, value 3; form 1 is 2,
            // 1/8, -3; form 2 is 8, 2, 1/3; form 3 is 8, 1/2, -1/3; form 4 is 1/2, 1/8, 3. The
            // base is tested first because form 4 would otherwise pass for form 1.
            const int form = !wholeBase                ? 4
                             : wholeArgument && p.value.q == 1 ? 0
                             : wholeArgument           ? 2
                             : p.value.q == 1          ? 1
                                                       : 3;
            // log_b(1) = 0 and log_b(1/1) = 0 read alike.
            forms.insert(p.argument.p == 1 && p.argument.q == 1 ? 0 : form);
            if (!c.fractions) {
                EXPECT_LT(form, 2) << p.typedBase << " " << p.typedArgument;
            }
            // For a reciprocal base such as 1/7 the limit applies to the denominator, 7.
            const int64_t shownBase = wholeBase ? p.base.p : p.base.q;
            EXPECT_GE(shownBase, 2);
            // Forms 2 and 3 show a power as their base, such as 8 for 2^3, so that base may go up
            // to the argument bound rather than the largest base.
            EXPECT_LE(shownBase, form >= 2 && form <= 3 ? bound : c.maxBase);
            // Taking the larger of numerator and denominator treats 1/8 like 8.
            EXPECT_LE(std::max(p.argument.p, p.argument.q), bound);
        }
        if (c.fractions && c.maxBase >= 3) {
            EXPECT_EQ(forms, (std::set<int>{0, 1, 2, 3, 4}));
        } else if (!c.fractions) {
            EXPECT_EQ(forms, (std::set<int>{0, 1}));
        }
    }
}

TEST(LogarithmProblemsTest, TheSmallestLargestBasesKeepTheirPowersUnderTheBound)
{
    struct Case
    {
        int maxBase, base;
        std::set<int64_t> arguments; // every whole argument of that base
    };
    // Two limits meet here, the bound of 50 times the largest base and the largest exponent of the
    // base. For 2 under 100 the next power, 128, is over the bound; for 2 under 150 it would fit,
    // but the exponent 6 stops the list at 64.
    const std::vector<Case> cases = {
        {2, 2, {1, 2, 4, 8, 16, 32, 64}},
        {3, 3, {1, 3, 9, 27, 81}}, // 243 is over 150
        {3, 2, {1, 2, 4, 8, 16, 32, 64}},
    };
    for (const Case& c : cases) {
        std::set<int64_t> seen;
        // The sets are compared for equality, so the seeds must be numerous enough for each power
        // to turn up at least once.
        for (uint32_t seed = 1; seed <= 3000; ++seed) {
            const std::optional<Problem> p = drawExact(seed, c.maxBase, 0, 0);
            ASSERT_TRUE(p.has_value());
            EXPECT_LE(p->base.p, c.maxBase);
            // Draws with another base are passed over, and an argument of 1/8 counts as 8.
            if (p->base.p == c.base)
                seen.insert(p->argument.q == 1 ? p->argument.p : p->argument.q);
        }
        EXPECT_EQ(seen, c.arguments) << c.maxBase << " " << c.base;
    }
}

TEST(LogarithmProblemsTest, TheBaseTenTakesTheExponentsTheBoundLeaves)
{
    struct Case
    {
        int maxBase;
        int64_t largestPower; // of base 10
    };
    // A largest base of 9 never draws 10, hence 0. The bounds for 10, 19 and 20 are 500, 950 and
    // 1000, so 1000 = 10^3 first fits at 20, long before the largest exponent of 10 matters.
    for (const Case c : {Case{9, 0}, Case{10, 100}, Case{19, 100}, Case{20, 1000}}) {
        int64_t largest = 0;
        for (uint32_t seed = 1; seed <= 6000; ++seed) {
            const std::optional<Problem> p = drawExact(seed, c.maxBase, 0, 0);
            ASSERT_TRUE(p.has_value());
            if (p->base.p == 10 && p->base.q == 1)
                largest = std::max(largest, p->argument.q == 1 ? p->argument.p : p->argument.q);
        }
        EXPECT_EQ(largest, c.largestPower) << c.maxBase;
    }
}

TEST(LogarithmProblemsTest, ReciprocalFormsOfTwoCubedReadAsTheirExamples)
{
    // With the largest base 2 every problem is a power of 2; the three
    // reciprocal forms of 2^3 = 8.
    struct Shape
    {
        const char *base, *argument, *value;
    };
    // In order: 8^(1/3) = 2, 8^(-1/3) = 1/2, (1/2)^3 = 1/8, and 8^(2/3) = 4, where the argument is
    // 2^k instead of 2.
    const std::vector<Shape> shapes = {
        {"8", "2", "1 / 3"},
        {"8", "1 / 2", "-1 / 3"},
        {"1 / 2", "1 / 8", "3"},
        {"8", "4", "2 / 3"}, // k = 2
    };
    std::map<std::string, int> found;
    for (uint32_t seed = 1; seed <= 4000; ++seed) {
        const std::optional<Problem> p = drawExact(seed, 2, 1, 0);
        ASSERT_TRUE(p.has_value());
        for (const Shape& shape : shapes) {
            // Base and argument together fix the value, so what remains to check is its spelling,
            // with the minus sign in front of the fraction.
            if (p->typedBase == shape.base && p->typedArgument == shape.argument) {
                EXPECT_EQ(p->typedValue, shape.value) << shape.base << " " << shape.argument;
                ++found[std::string(shape.base) + "|" + shape.argument];
            }
        }
    }
    // The map has one key for each shape met, so equal sizes mean that each shape was drawn at
    // least once.
    EXPECT_EQ(found.size(), shapes.size());
}

// An undefined problem is the defined problem of the same draws with a
// negative argument, or with the base 0 or 1, and keeps its value.
TEST(LogarithmProblemsTest, UndefinedProblemsChangeOnlyTheArgumentsSignOrTheBase)
{
    int negated = 0;
    int zeroBase = 0;
    int oneBase = 0;
    for (int fractions : {0, 1}) {
        for (uint32_t seed = 1; seed <= 1000; ++seed) {
            const std::optional<Problem> defined = drawExact(seed, 7, fractions, 0);
            ASSERT_TRUE(defined.has_value());
            // The same seed replays the draws of the defined problem, so a difference below comes
            // from the last argument, 1.
            threadSrand(seed);
            MExpression base, value, argument;
            ASSERT_TRUE(randomExactLogarithm(base, value, argument, 7, fractions, 1));
            const Fraction b = fractionOf(base).value();
            const Fraction x = fractionOf(argument).value();
            EXPECT_EQ(fractionOf(value).value(), defined->value);
            // Defined arguments are positive, so the sign tells the two kinds apart. From log_2(8)
            // = 3 come log_2(-8) = 3 here and log_0(8) = 3 or log_1(8) = 3 in the other branch.
            if (x.p < 0) {
                EXPECT_EQ(b, defined->base);
                EXPECT_EQ((Fraction{-x.p, x.q}), defined->argument);
                ++negated;
            } else {
                EXPECT_EQ(x, defined->argument);
                ASSERT_TRUE(b.q == 1 && (b.p == 0 || b.p == 1)) << logTyped(base);
                ++(b.p == 0 ? zeroBase : oneBase);
            }
        }
    }
    // 90 : 5 : 5 of 2000.
    EXPECT_GT(negated, 1700);
    // Those shares make about 1800, 100 and 100 draws; the floors of 1700, 50 and 50 leave room
    // for chance.
    EXPECT_GT(zeroBase, 50);
    EXPECT_GT(oneBase, 50);
}

TEST(LogarithmProblemsTest, ALargestBaseBelowTwoDrawsNoProblem)
{
    MExpression base, value, argument;
    // The refusal holds with and without the reciprocal forms and for undefined problems as well.
    EXPECT_FALSE(randomExactLogarithm(base, value, argument, 1, 1, 0));
    EXPECT_FALSE(randomExactLogarithm(base, value, argument, -5, 0, 1));
}

TEST(LogarithmProblemsTest, TheOtherNamesDrawTheSameProblems)
{
    for (uint32_t seed : {3u, 11u, 29u}) {
        threadSrand(seed);
        MExpression b1, y1, x1;
        ASSERT_TRUE(randomExactLogarithm(b1, y1, x1, 20, 1, 0));
        // Without seeding again the second call would go on from where the first one stopped and
        // draw another problem.
        threadSrand(seed);
        MExpression b2, y2, x2;
        ASSERT_TRUE(randomLogTripleNumeric(b2, y2, x2, 20, 1, 0));
        EXPECT_TRUE(b1 == b2 && y1 == y2 && x1 == x2);
    }
}

// At least one part is a letter; the numeric parts lie in their ranges and
// the value is never 0 or 1.
TEST(LogarithmProblemsTest, LogarithmPartsAlwaysHoldALetter)
{
    std::map<int, int> lettersSeen;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        threadSrand(seed);
        MExpression base, value, argument;
        ASSERT_TRUE(randomLogarithmParts(base, value, argument, 20));
        int letters = 0;
        struct Part
        {
            // A pointer, so that the loop can tell by address which part is the value.
            const MExpression* part;
            double min, max;
        };
        for (const Part& p : {Part{&base, 0.0, 20.0}, Part{&value, -20.0, 20.0}, Part{&argument, 0.0, 200.0}}) {
            double v = 0.0;
            // A part that cannot be evaluated must be a single letter; an expression that mixes
            // letters and numbers would fail the check of soleVariable().
            if (!p.part->evaluate(&v)) {
                EXPECT_NE(p.part->soleVariable(), 0) << logTyped(*p.part);
                ++letters;
                continue;
            }
            EXPECT_GE(v, p.min) << logTyped(*p.part);
            EXPECT_LE(v, p.max) << logTyped(*p.part);
            if (p.part == &value) {
                EXPECT_NE(v, 0.0);
                EXPECT_NE(v, 1.0);
            }
        }
        EXPECT_GE(letters, 1);
        ++lettersSeen[letters];
    }
    // 27 : 70 : 3 of 2000.
    EXPECT_GT(lettersSeen[1], 400);
    // The shares give about 540, 1400 and 60 draws with one, two and three letters, so the floors
    // are loose on purpose of chance alone.
    EXPECT_GT(lettersSeen[2], 1200);
    EXPECT_GT(lettersSeen[3], 20);
}

} // namespace logarithmproblemstest
