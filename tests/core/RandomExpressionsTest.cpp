/*
 * Checks the random builders for numbers, variable letters, right-triangle sides, matrices and
 * listings, both by the result and by how many random draws each call takes. Seeds are fixed, so a
 * failing seed printed in a message can be replayed exactly. The thread's random generator is the
 * state shared by the tests: threadSrand or peekDraws puts it at the start of a seed's sequence,
 * and the builder has to run next, before anything else draws. Where a test predicts a result, it
 * repeats the builder's own arithmetic on the peeked draws, so a changed order or number of draws
 * in a builder breaks it. Small helpers turn expressions, matrices and lists into numbers or texts
 * that can be compared.
 */
#include "core/RandomExpressions.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "math/values/MMathObject.h"
#include "platform/ThreadRandom.h"
#include "support/MathTestSupport.h"
#include "support/RandomTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kFirstSeed = 7001;
// Loops run over consecutive seeds from kFirstSeed, here 7001 to 7150. Checks that some outcome
// turns up at least once, such as every pool entry or a mixed number, depend on this count being
// large enough.
constexpr int kSeedsPerCase = 150;

// Returns the expression by value, so the result outlives the local that the builder fills. The
// defaults leave all restrictions open: zero is allowed, and 0 for the avoided value, the
// denominator and the places is what the tests pass when they ask for nothing special.
MExpression drawNumber(int min, int max, int type, bool nonZero = false, int avoid = 0, int denominator = 0,
                       int places = 0)
{
    MExpression out;
    return randomNumberExpression(out, min, max, type, nonZero, avoid, denominator, places);
}

bool isWhole(double value)
{
    // The tolerance absorbs binary rounding. For example, 0.29 * 100 comes out as
    // 28.999999999999996 in doubles, which an exact comparison with 29 would reject.
    return isNearInteger(value, kIntegerToleranceFactor);
}

// --- Numbers ---------------------------------------------------------------------------

TEST(RandomNumberExpressionTest, SingleValueRangesTakeTheirValueWithoutDrawing)
{
    struct Case {
        int min, max, type, places;
        bool nonZero;
        double expected;
    };
    const Case cases[] = {
        {4, 4, RandomInteger, 0, false, 4.0},
        {9, 3, RandomInteger, 0, false, 9.0}, // an inverted range gives its minimum
        {1, 1, RandomDecimal, 2, false, 1.0},
        {-3, -3, RandomDecimal, 1, false, -3.0},
        // "Non-zero" only keeps a draw from landing on 0; with nothing to
        // draw, the range's one value is the answer.
        {0, 0, RandomInteger, 0, true, 0.0},
        {0, 0, RandomDecimal, 1, true, 0.0},
    };
    // One seeding serves the whole table because no case is expected to draw; the generator does
    // not move between cases.
    threadSrand(kFirstSeed);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " type " << c.type << " non-zero "
                                        << c.nonZero);
        MExpression out;
        // The count covers the whole lambda, so copying the result into out must not draw either.
        // The copy also brings the value outside the lambda for the checks that follow.
        EXPECT_EQ(drawsMadeBy([&] { drawNumber(c.min, c.max, c.type, c.nonZero, 0, 0, c.places).copyTo(out); }),
                  0u);
        ASSERT_TRUE(out.isValid());
        EXPECT_DOUBLE_EQ(valueOf(out), c.expected);
    }
}

TEST(RandomNumberExpressionTest, UnknownTypeGivesTheErrorValueWithoutDrawing)
{
    // The values lie below, between and above the valid types, and the range 1 .. 9 would need a
    // draw if the type were accepted. A count of 0 therefore shows that the type is rejected
    // before any drawing starts.
    for (const int type : {0, 5, 7, 504, -1}) {
        MExpression out;
        EXPECT_EQ(drawsMadeBy([&] { drawNumber(1, 9, type, false, 0, 0, 0).copyTo(out); }), 0u) << type;
        EXPECT_TRUE(out.equalsInteger(kRandomNumberTypeError)) << type;
    }
}

TEST(RandomNumberExpressionTest, DecimalScaleIsDrawnFirstWhenPlacesAreOpen)
{
    for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeedsPerCase; ++seed) {
        // Peeking must leave the generator at the start of the seed's sequence, because the
        // builder below runs without another threadSrand and has to meet the same first draw.
        const std::vector<int> draws = peekDraws(seed, 1);
        // The range 1 .. 1 needs no draw for its value, so all draws counted here belong to the
        // scale. A first draw of 1234 gives 34, below 85, and ends there; 1290 gives 90 and takes
        // a second draw.
        const uint64_t expectedDraws = draws[0] % 100 < 85 ? 1 : 2;
        MExpression out;
        EXPECT_EQ(drawsMadeBy([&] { drawNumber(1, 1, RandomDecimal).copyTo(out); }), expectedDraws) << seed;
        EXPECT_DOUBLE_EQ(valueOf(out), 1.0);
    }
}

// Every type, over many seeds: the value lies in the type's range, the
// fractions are in lowest terms and zero appears only where allowed.
TEST(RandomNumberExpressionTest, EveryTypeStaysInItsRange)
{
    struct Case {
        const char* name;
        int min, max, type;
        bool nonZero;
        int denominator, places;
        // The inclusive bounds for the value, kept apart from min and max because a mixed number
        // adds a fraction to its whole part: with a maximum of 9 the value can pass 9 but not 10.
        double low, high;
        bool zeroAllowed;
    };
    // The decimal rows expect no zero although they do not ask for a non-zero value, so for
    // decimals that is a rule of the type and not of the flag.
    const Case cases[] = {
        {"integer", -5, 5, RandomInteger, false, 0, 0, -5, 5, true},
        {"non-zero integer", -1, 1, RandomInteger, true, 0, 0, -1, 1, false},
        {"decimal", -2, 3, RandomDecimal, false, 0, 0, -2, 3, false},
        {"decimal, 2 places", 0, 1, RandomDecimal, false, 0, 2, 0, 1, false},
        {"mixed", 1, 9, RandomMixedNumber, false, 0, 0, 0.5, 10, false},
        {"mixed, negative", -9, 10, RandomMixedNumber, false, 0, 0, -10, 11, true},
        {"fraction", 0, 9, RandomFraction, false, 0, 0, 0, 9, true},
        {"fraction, negative", -9, 9, RandomFraction, true, 0, 0, -9, 9, false},
        {"fraction, denominator 6", -4, 4, RandomFraction, false, 6, 0, -4, 4, true},
        {"mixed or fraction", 2, 8, RandomMixedOrFraction, true, 0, 0, 0, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeedsPerCase; ++seed) {
            threadSrand(seed);
            const MExpression out = drawNumber(c.min, c.max, c.type, c.nonZero, 0, c.denominator, c.places);
            // The assertion ends the test at the first invalid expression, since the numeric
            // checks below have no meaning without a value.
            ASSERT_TRUE(out.isValid()) << seed;
            const double value = valueOf(out);
            EXPECT_GE(value, c.low) << seed;
            EXPECT_LE(value, c.high) << seed;
            if (!c.zeroAllowed) {
                EXPECT_NE(value, 0.0) << seed;
            }
            if (c.type == RandomDecimal) {
                // With the places left open a decimal has at most three, so scaling by 1000 must
                // give a whole number: 0.25 becomes 250. With two fixed places the factor is 100.
                const int places = c.places > 0 ? c.places : 3;
                EXPECT_TRUE(isWhole(value * std::pow(10.0, places))) << seed << ": " << value;
            }
            if (c.type == RandomFraction && !isWhole(value)) {
                // A fraction's value lies in [-2, 2]; in (0, 2] from a non-negative minimum.
                EXPECT_LE(std::abs(value), 2.0) << seed;
                if (c.min >= 0) {
                    EXPECT_GT(value, 0.0) << seed;
                }
            }
            if (c.denominator == 6 && !isWhole(value)) {
                // A fixed denominator is kept, with a numerator prime to it.
                const double numerator = value * c.denominator;
                // The numerator is recovered from the value, so it must be whole before it is
                // rounded for the gcd. For 5/6 it is 5 and the gcd is 1. A value of 1/2 would give
                // 3, whose gcd with 6 is 3, and fail. Negative numerators work too, as std::gcd
                // uses absolute values.
                ASSERT_TRUE(isWhole(numerator)) << seed << ": " << value;
                EXPECT_EQ(std::gcd(roundToInt(numerator), c.denominator), 1) << seed << ": " << value;
            }
        }
    }
}

TEST(RandomNumberExpressionTest, MixedNumbersKeepTheirWholePart)
{
    std::set<int> kinds;
    for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeedsPerCase; ++seed) {
        threadSrand(seed);
        const MExpression out = drawNumber(-9, 20, RandomMixedNumber);
        const double value = valueOf(out);
        // Only a term has a coefficient whose kind can be read, so other expressions are checked
        // by value alone and skipped before out.term() is called.
        if (out.kind() != ExpressionTerm) {
            // A proper fraction may stay a quotient of two terms.
            EXPECT_LT(std::abs(value), 1.0) << seed;
            continue;
        }
        const MNumber& number = out.term().coefficient();
        kinds.insert(number.kind());
        // A value such as 2.5 must be stored as a mixed number, not as an improper fraction or a
        // decimal. Whole values and those between -1 and 1 have no whole part beside a fraction
        // and may take another kind.
        if (std::abs(value) > 1.0 && !isWhole(value)) {
            EXPECT_EQ(number.kind(), MNumber::Mixed) << seed << ": " << value;
        }
    }
    // Makes sure the kind check above was really reached: if the seeds gave only whole numbers and
    // proper fractions, the loop would pass without testing anything.
    EXPECT_TRUE(kinds.count(MNumber::Mixed));
}

// (1, 2) with a drawn denominator: d = 2 and n = 1 need no draws, so a
// mixed number takes three draws (integer chance, whole-part chance, whole
// part from 1 .. 2) and gives one and a half or two and a half.
TEST(RandomNumberExpressionTest, HalvesNeedNoNumeratorDraw)
{
    std::set<double> values;
    for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeedsPerCase; ++seed) {
        const std::vector<int> draws = peekDraws(seed, 1);
        MExpression out;
        const uint64_t used = drawsMadeBy([&] { drawNumber(1, 2, RandomMixedNumber).copyTo(out); });
        const double value = valueOf(out);
        // The first draw decides whether a plain integer comes out, with a chance of 5 in 100. In
        // that case one more draw picks 1 or 2, which makes two draws in all.
        if (draws[0] % 100 < 5) {
            EXPECT_EQ(used, 2u) << seed;
            EXPECT_TRUE(value == 1.0 || value == 2.0) << seed << ": " << value;
        } else {
            EXPECT_EQ(used, 3u) << seed;
            values.insert(value);
        }
    }
    // Exact comparison of doubles is fine here because halves have exact binary forms. The set
    // must match fully, so both values have to turn up and nothing else may.
    EXPECT_EQ(values, (std::set<double>{1.5, 2.5}));
}

TEST(RandomNumberExpressionTest, AvoidedValueNeverComes)
{
    struct Case {
        int min, max, type, avoid, places;
    };
    // In each row the avoided value lies inside the range, so the builder could hit it. For
    // fractions the test below fixes the denominator at 2.
    const Case cases[] = {
        {1, 3, RandomInteger, 2, 0},
        {0, 1, RandomDecimal, 1, 1},
        {0, 2, RandomFraction, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " avoid " << c.avoid);
        for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeedsPerCase; ++seed) {
            threadSrand(seed);
            const MExpression out = drawNumber(c.min, c.max, c.type, false, c.avoid, c.type == RandomFraction ? 2 : 0,
                                               c.places);
            ASSERT_TRUE(out.isValid()) << seed;
            EXPECT_NE(valueOf(out), double(c.avoid)) << seed;
        }
    }
}

// Requests no value satisfies end after a bounded number of tries with the
// invalid expression instead of redrawing for ever.
TEST(RandomNumberExpressionTest, UnsatisfiableRequestsReportFailure)
{
    struct Case {
        const char* name;
        int min, max, type;
        bool nonZero;
        int avoid, places;
    };
    // Each row fails before any draw: the first two have a single value, which is the avoided one,
    // and the third would need a scale of 10 to the power 12, far above the largest 32-bit int,
    // 2147483647.
    const Case cases[] = {
        {"integer, only value avoided", 5, 5, RandomInteger, false, 5, 0},
        {"decimal, only value avoided", 2, 2, RandomDecimal, false, 2, 1},
        {"decimal, scale overflows", 1, 2, RandomDecimal, false, 0, 12},
    };
    threadSrand(kFirstSeed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as a valid 3, so the check for an invalid result proves that the failing call
        // overwrote it and did not just leave it alone.
        MExpression out(3);
        EXPECT_EQ(drawsMadeBy([&] { randomNumberExpression(out, c.min, c.max, c.type, c.nonZero, c.avoid, 0,
                                                            c.places); }),
                  0u);
        EXPECT_FALSE(out.isValid());
    }
}

TEST(RandomNumberExpressionTest, SameSeedSameNumbers)
{
    // Compares two entry points, randomNumberExpression through drawNumber and
    // randomNumberExpressionInto, given the same arguments. Twenty numbers in a row matter: if one
    // of them took a different number of draws, the later results would shift apart even when the
    // first agreed.
    for (const int type : {RandomDecimal, RandomMixedOrFraction, RandomInteger, RandomMixedNumber, RandomFraction}) {
        threadSrand(kFirstSeed);
        std::vector<MExpression> first;
        for (int i = 0; i < 20; ++i)
            first.push_back(drawNumber(-10, 10, type));
        threadSrand(kFirstSeed);
        for (int i = 0; i < 20; ++i) {
            MExpression again;
            randomNumberExpressionInto(again, -10, 10, type, false, 0, 0, 0);
            EXPECT_TRUE(MExpression::isSameTree(first[i], again)) << type << " #" << i;
        }
    }
}

// --- Variables -------------------------------------------------------------------------

MExpression letter(char c)
{
    // The expression is built from a C string, so the single character needs its own terminator.
    const char text[2] = {c, '\0'};
    return MExpression(text);
}

// Which entry of the pool (of entries `size` long) the letters form; -1 when none.
int entryIndex(const char* pool, const std::vector<const MExpression*>& letters)
{
    // The number of letters is both the step through the pool and the divisor for the index, so
    // the list must not be empty. In the pool "pqrs" the letters r and s match at position 2,
    // which gives entry 1. Order counts: s and r match nothing.
    const int size = int(letters.size());
    for (int start = 0; start + size <= int(std::strlen(pool)); start += size) {
        bool match = true;
        for (int i = 0; i < size; ++i)
            match = match && *letters[i] == letter(pool[start + i]);
        // The first match wins, so an entry that occurs twice in a pool is reported under one
        // index. The caller relies on this when it compares the number of indices with the number
        // of distinct entries.
        if (match)
            return start / size;
    }
    return -1;
}

TEST(RandomVariablesTest, PoolEntriesAndDrawCounts)
{
    struct Case {
        const char* name;
        int size;
        const char* pool;
        const char* expectedPool;
        uint64_t draws;
    };
    // A null or empty pool, or one whose length is not a multiple of the entry size, is replaced
    // by the default pool. Pairs take a draw even when the pool holds just one pair, while a
    // single triple or quad takes none; callers that depend on a fixed sequence feel that
    // difference.
    const Case cases[] = {
        {"pair from one pair", 2, "ab", "ab", 1},
        {"pair, null pool", 2, nullptr, kDefaultVariablePairs, 1},
        {"pair, odd pool", 2, "abc", kDefaultVariablePairs, 1},
        {"pairs", 2, "pqrs", "pqrs", 1},
        {"triple from one triple", 3, "uvw", "uvw", 0},
        {"triple, empty pool", 3, "", kDefaultVariableTriples, 1},
        {"triple, ragged pool", 3, "abcd", kDefaultVariableTriples, 1},
        {"quad from one quad", 4, "pqrs", "pqrs", 0},
        {"quad, null pool", 4, nullptr, kDefaultVariableQuads, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> entries;
        for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeedsPerCase; ++seed) {
            threadSrand(seed);
            MExpression a, b, d, e;
            uint64_t used = 0;
            std::vector<const MExpression*> letters;
            if (c.size == 2) {
                used = drawsMadeBy([&] { randomVariablePair(a, b, c.pool); });
                letters = {&a, &b};
            } else if (c.size == 3) {
                used = drawsMadeBy([&] { randomVariableTriple(a, b, d, c.pool); });
                letters = {&a, &b, &d};
            } else {
                used = drawsMadeBy([&] { randomVariableQuad(a, b, d, e, c.pool); });
                letters = {&a, &b, &d, &e};
            }
            EXPECT_EQ(used, c.draws) << seed;
            const int index = entryIndex(c.expectedPool, letters);
            // Besides membership this checks the order of the letters, as entryIndex compares them
            // position by position. The assertion also keeps -1 out of the set of entries.
            ASSERT_GE(index, 0) << seed;
            entries.insert(index);
        }
        // Every distinct entry of the pool comes up.
        std::set<std::string> distinct;
        for (size_t start = 0; start + size_t(c.size) <= std::strlen(c.expectedPool); start += size_t(c.size))
            distinct.insert(std::string(c.expectedPool + start, size_t(c.size)));
        EXPECT_EQ(entries.size(), distinct.size());
    }
}

// --- Right triangles -------------------------------------------------------------------

TEST(RandomRightTriangleTest, SmallestTripleIsThreeFourFive)
{
    // With a maximum of 5 and 100 per cent triples, only 3, 4, 5 fits, so every seed must give it,
    // with the shorter leg first.
    for (uint32_t seed = kFirstSeed; seed < kFirstSeed + 20; ++seed) {
        threadSrand(seed);
        MExpression leg1, leg2, hypotenuse;
        ASSERT_TRUE(randomRightTriangleSides(leg1, leg2, hypotenuse, 5, 100));
        EXPECT_TRUE(leg1.equalsInteger(3));
        EXPECT_TRUE(leg2.equalsInteger(4));
        EXPECT_TRUE(hypotenuse.equalsInteger(5));
    }
}

TEST(RandomRightTriangleTest, SidesSatisfyPythagoras)
{
    struct Case {
        int maxValue, percentTriple;
    };
    // The rows with 0 per cent use the square-root branches, 100 uses only whole triples, and 30
    // with 50 mixes both. The maximum 7 leaves 3, 4, 5 as the only triple.
    const Case cases[] = {{2, 0}, {3, 0}, {10, 0}, {50, 0}, {30, 50}, {100, 100}, {7, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxValue << ", triples " << c.percentTriple);
        for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeedsPerCase; ++seed) {
            threadSrand(seed);
            MExpression leg1, leg2, hypotenuse;
            ASSERT_TRUE(randomRightTriangleSides(leg1, leg2, hypotenuse, c.maxValue, c.percentTriple)) << seed;
            const double a = valueOf(leg1);
            const double b = valueOf(leg2);
            const double h = valueOf(hypotenuse);
            EXPECT_GT(a, 0.0);
            EXPECT_GT(b, 0.0);
            // The tolerance grows with the square of the hypotenuse, because rounding errors from
            // square roots do too. A hypotenuse of 100 allows a difference of 1e-5.
            EXPECT_NEAR(a * a + b * b, h * h, 1e-9 * h * h) << seed;
            if (c.percentTriple == 100) {
                EXPECT_TRUE(isWhole(a) && isWhole(b) && isWhole(h)) << seed;
                EXPECT_LE(h, std::max(c.maxValue, 5)) << seed;
                EXPECT_LT(a, b) << seed; // triples are not exchanged
            }
        }
    }
}

// The whole-hypotenuse case, replayed from the draws: branch, share, the
// hypotenuse, the leg, and last the exchange of the legs.
TEST(RandomRightTriangleTest, WholeHypotenuseFollowsItsDraws)
{
    constexpr int kMaxValue = 10;
    int checked = 0;
    for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeedsPerCase; ++seed) {
        const std::vector<int> draws = peekDraws(seed, 5);
        // The second draw gives a share from 1 to 100, and up to 50 means a whole hypotenuse.
        // Other seeds take another branch, where the later draws mean something else, so they are
        // skipped.
        if (draws[1] % 100 + 1 > 50)
            continue;
        // For a maximum of 10 this gives 0 to 8, so the hypotenuse t + 2 runs from 2 to 10. With t
        // = 3 it is 5, and the leg lies between 1 and t + 1 = 4, always shorter than the
        // hypotenuse. A leg of 3 then leaves sqrt(25 - 9) = 4 for the other.
        const int t = draws[2] % (kMaxValue - 1);
        const int leg = t == 0 ? 1 : 1 + draws[3] % (t + 1);
        // With a hypotenuse of 2 the leg can only be 1 and takes no draw, so the exchange moves up
        // from the fifth draw to the fourth.
        const int swapDraw = t == 0 ? draws[3] : draws[4];
        MExpression leg1, leg2, hypotenuse;
        const uint64_t used = drawsMadeBy([&] { randomRightTriangleSides(leg1, leg2, hypotenuse, kMaxValue, 0); });
        EXPECT_EQ(used, t == 0 ? 4u : 5u) << seed;
        EXPECT_TRUE(hypotenuse.equalsInteger(t + 2)) << seed;
        // A draw of 0 to 49 out of 100 puts the whole leg second and the square root first; 50 to
        // 99 leaves the whole leg first.
        const MExpression& wholeLeg = swapDraw % 100 <= 49 ? leg2 : leg1;
        const MExpression& otherLeg = swapDraw % 100 <= 49 ? leg1 : leg2;
        EXPECT_TRUE(wholeLeg.equalsInteger(leg)) << seed;
        EXPECT_NEAR(valueOf(otherLeg), std::sqrt(double((t + 2) * (t + 2) - leg * leg)), 1e-12) << seed;
        ++checked;
    }
    // Guards against a loop that skips every seed and passes without comparing a single triangle.
    EXPECT_GT(checked, 0);
}

// Below 2 the square-root sides with a whole leg cannot be built: the call
// reports failure, with invalid sides, and never hangs.
TEST(RandomRightTriangleTest, TooSmallMaximumReportsFailure)
{
    int failures = 0;
    for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeedsPerCase; ++seed) {
        const std::vector<int> draws = peekDraws(seed, 2);
        // Shares from 81 to 100 choose this branch: a second draw of 85 gives 86 and must fail,
        // while one of 79 gives 80 and must succeed.
        const bool rootsWithWholeLeg = draws[1] % 100 + 1 > 80;
        MExpression leg1, leg2, hypotenuse;
        const bool built = randomRightTriangleSides(leg1, leg2, hypotenuse, 1, 0);
        EXPECT_EQ(built, !rootsWithWholeLeg) << seed;
        // All three sides follow the return value together, so a caller never finds a partly built
        // triangle after a failure.
        EXPECT_EQ(leg1.isValid(), built);
        EXPECT_EQ(leg2.isValid(), built);
        EXPECT_EQ(hypotenuse.isValid(), built);
        failures += built ? 0 : 1;
    }
    EXPECT_GT(failures, 0);
}

} // namespace

namespace {

// --- Matrices ------------------------------------------------------------------------------

constexpr uint32_t kMatrixSeed = 7401;
constexpr int kMatrixSeeds = 40;

// The typed text (typing may bracket, so it works on a copy).
std::string textOf(const MExpression& expression)
{
    MExpression copy(expression);
    CString text;
    return copy.typedText(text).c_str();
}

// Every entry, row by row.
std::vector<const MExpression*> entriesOf(const MMatrix& matrix)
{
    // The pointers refer to entries inside the matrix and are not owned here. They must not be
    // used once the matrix is destroyed or resized. Rows and columns count from 1.
    std::vector<const MExpression*> entries;
    for (int row = 1; row <= matrix.rowCount(); ++row)
        for (int column = 1; column <= matrix.columnCount(); ++column)
            entries.push_back(matrix.entry(row, column));
    return entries;
}

// A multiset ignores positions but keeps duplicates, so two equal results mean that entries were
// only moved, with none lost, added or changed.
std::multiset<std::string> entryTexts(const MMatrix& matrix)
{
    std::multiset<std::string> texts;
    for (const MExpression* entry : entriesOf(matrix))
        texts.insert(textOf(*entry));
    return texts;
}

// rows x cols with the distinct entries 1, 2, 3 ... row by row.
MMatrix countingMatrix(int rows, int cols)
{
    // For 2 x 3 the rows are 1 2 3 and 4 5 6. As no two entries are equal, any exchange or
    // transposition shows up in a comparison.
    MMatrix matrix;
    matrix.setSize(rows, cols);
    int next = 1;
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= cols; ++column)
            *matrix.entry(row, column) = MExpression(next++);
    return matrix;
}

TEST(RandomIntegerMatrixTest, SizeRangeAndKindOfEveryEntry)
{
    struct Case {
        int rows, cols, bound, type;
    };
    const Case cases[] = {
        {2, 3, 9, RandomInteger},
        {3, 1, 1, RandomInteger},
        {2, 2, 4, RandomDecimal},
        {3, 3, 5, RandomMixedOrFraction},
        {1, 4, 0, RandomInteger}, // a one-value range: zeros throughout
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << "x" << c.cols << " bound " << c.bound << " type " << c.type);
        for (int seed = 0; seed < kMatrixSeeds; ++seed) {
            threadSrand(kMatrixSeed + uint32_t(seed));
            MMatrix matrix;
            ASSERT_TRUE(randomIntegerMatrix(matrix, c.rows, c.cols, c.bound, c.type));
            ASSERT_EQ(matrix.rowCount(), c.rows);
            ASSERT_EQ(matrix.columnCount(), c.cols);
            for (const MExpression* entry : entriesOf(matrix)) {
                const double value = valueOf(*entry);
                // Fractions of type 2 reach twice the denominator's range.
                const double limit = c.type == RandomMixedOrFraction ? std::max(2.0, double(c.bound)) : c.bound;
                // The small slack is for fractions and decimals, whose values are rounded doubles
                // and may land just beyond the limit.
                EXPECT_LE(std::abs(value), limit + 1e-9) << textOf(*entry);
                if (c.type == RandomInteger) {
                    EXPECT_TRUE(isWhole(value));
                }
            }
        }
    }
}

TEST(RandomIntegerMatrixTest, EmptySizesFailWithoutDrawing)
{
    const std::pair<int, int> sizes[] = {{0, 3}, {2, 0}, {-1, 2}};
    for (const auto& [rows, cols] : sizes) {
        // Starts with a real 2 x 2 size, so the final check shows that a refused request empties
        // the matrix and does not leave the old contents behind.
        MMatrix matrix(2, 2);
        EXPECT_EQ(drawsMadeBy([&] { EXPECT_FALSE(randomIntegerMatrix(matrix, rows, cols, 5, RandomInteger)); }), 0u);
        EXPECT_FALSE(matrix.isNonEmpty());
    }
}

TEST(RandomMatrixTest, EntriesThatCannotBeDrawnReportFailure)
{
    // Decimals scale the bound by at least ten, beyond the integers.
    constexpr int kHugeBound = 400000000;
    const MExpression x("x");
    const MExpression one(1);
    // The builders cover integer matrices, expression matrices whose three variables are all the
    // constant 1, and ones with a real variable. Scaled by ten, the bound becomes 4000000000,
    // above the 32-bit limit of 2147483647, so a failed number must be passed on along each of
    // these ways.
    const std::function<bool(MMatrix&)> builders[] = {
        [](MMatrix& m) { return randomIntegerMatrix(m, 2, 2, kHugeBound, RandomDecimal); },
        [&](MMatrix& m) { return randomExpressionMatrix(m, 2, 2, one, one, one, kHugeBound, RandomDecimal, 50); },
        [&](MMatrix& m) { return randomExpressionMatrix(m, 2, 2, x, one, one, kHugeBound, RandomDecimal, 50); },
    };
    threadSrand(kMatrixSeed);
    for (const auto& build : builders) {
        MMatrix matrix;
        EXPECT_FALSE(build(matrix));
        // Unlike a request for an empty size, this failure keeps the 2 x 2 size and marks the
        // matrix invalid. A caller therefore has to look at the return value or at isValid, not at
        // the size.
        ASSERT_EQ(matrix.rowCount(), 2);
        EXPECT_FALSE(matrix.isValid());
    }
}

TEST(RandomIntegerMatrixTest, OneDrawPerIntegerEntryAndSameSeedSameMatrix)
{
    threadSrand(kMatrixSeed);
    MMatrix first;
    // A 3 x 4 matrix has 12 entries at one draw each. Seeding again below brings the generator
    // back to the start, so the second matrix must repeat the first.
    EXPECT_EQ(drawsMadeBy([&] { randomIntegerMatrix(first, 3, 4, 20, RandomInteger); }), 12u);
    threadSrand(kMatrixSeed);
    MMatrix second;
    randomIntegerMatrix(second, 3, 4, 20, RandomInteger);
    EXPECT_TRUE(first.equals(second));
}

TEST(RandomExpressionMatrixTest, EntriesUseOnlyTheGivenVariables)
{
    const MExpression x("x");
    const MExpression y("y");
    const MExpression one(1);
    struct Case {
        const char* name;
        const MExpression* first;
        const MExpression* second;
        const MExpression* third;
        int percentCombine;
        const char* allowed;
    };
    // The constant 1 stands in for an unused variable. Its place varies between the rows, so a
    // variable has to be recognised in the second position as well as in the first.
    const Case cases[] = {
        {"two variables", &x, &y, &one, 50, "xy"},
        {"one variable, always combined", &one, &x, &one, 100, "x"},
        {"no variable", &one, &one, &one, 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int seed = 0; seed < kMatrixSeeds; ++seed) {
            threadSrand(kMatrixSeed + uint32_t(seed));
            MMatrix matrix;
            ASSERT_TRUE(randomExpressionMatrix(matrix, 2, 3, *c.first, *c.second, *c.third, 6, RandomInteger,
                                               c.percentCombine));
            ASSERT_EQ(matrix.rowCount(), 2);
            ASSERT_EQ(matrix.columnCount(), 3);
            for (const MExpression* entry : entriesOf(matrix)) {
                ASSERT_TRUE(entry->isValid());
                CString variables;
                entry->variableString(variables, false);
                // Looks up each variable letter of the entry in the allowed set. For the row
                // without variables the set is empty, so a single letter in any entry fails.
                for (char code : std::string(variables.c_str()))
                    EXPECT_NE(std::strchr(c.allowed, code), nullptr) << textOf(*entry);
                // Without variables an entry is a plain number, and its size stays within the
                // bound of 6 even though combining is set to 100 per cent.
                if (*c.allowed == '\0') {
                    EXPECT_LE(std::abs(valueOf(*entry)), 6.0);
                }
            }
        }
    }
}

TEST(RandomExpressionMatrixTest, MostVariableEntriesDifferFromTheBareVariables)
{
    const MExpression x("x");
    const MExpression y("y");
    int bare = 0;
    int entries = 0;
    for (int seed = 0; seed < kMatrixSeeds; ++seed) {
        threadSrand(kMatrixSeed + uint32_t(seed));
        MMatrix matrix;
        ASSERT_TRUE(randomExpressionMatrix(matrix, 3, 3, x, y, MExpression(1), 9, RandomInteger, 30));
        for (const MExpression* entry : entriesOf(matrix)) {
            ++entries;
            // Counts entries that are exactly x or y, with neither a factor nor a second term.
            // Over 40 seeds of 3 x 3 matrices there are 360 entries, so the limit below is 72,
            // while the expected share of about 12 per cent is near 43.
            bare += (*entry == x || *entry == y) ? 1 : 0;
        }
    }
    // Only the terms kept plain (about 16 per cent of three quarters) may
    // be a bare variable; without the redraw it would be far more.
    EXPECT_LT(bare, entries / 5);
}

TEST(RandomExpressionMatrixTest, SameSeedSameMatrix)
{
    const MExpression a("a");
    const MExpression b("b");
    const MExpression c("c");
    threadSrand(kMatrixSeed);
    MMatrix first;
    ASSERT_TRUE(randomExpressionMatrix(first, 3, 2, a, b, c, 5, RandomMixedOrFraction, 40));
    threadSrand(kMatrixSeed);
    MMatrix second;
    ASSERT_TRUE(randomExpressionMatrix(second, 3, 2, a, b, c, 5, RandomMixedOrFraction, 40));
    EXPECT_TRUE(first.equals(second));
    // Reuses the filled 3 x 2 matrix on purpose: a request for zero rows must return false and
    // also clear what was there.
    EXPECT_FALSE(randomExpressionMatrix(first, 0, 2, a, b, c, 5, RandomInteger, 40));
    EXPECT_FALSE(first.isNonEmpty());
}

TEST(PerturbMatrixTest, StepsChangeWhatTheyShould)
{
    struct Case {
        const char* name;
        int rows, cols;
        bool swap, transpose, drop;
    };
    const Case cases[] = {
        {"nothing", 2, 3, false, false, false},
        {"transpose", 2, 3, false, true, false},
        {"swap 2x2", 2, 2, true, false, false},
        {"swap 3x3", 3, 3, true, false, false},
        {"swap 1x4", 1, 4, true, false, false},
        {"swap 1x1", 1, 1, true, false, false},
        {"drop 3x4", 3, 4, false, false, true},
        {"drop 1x1", 1, 1, false, false, true},
        {"all 3x2", 3, 2, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MMatrix source = countingMatrix(c.rows, c.cols);
        for (int seed = 0; seed < kMatrixSeeds; ++seed) {
            threadSrand(kMatrixSeed + uint32_t(seed));
            MMatrix out;
            perturbMatrix(out, source, false, c.swap, c.transpose, c.drop);

            // The expected size is worked out after the transposition: a 2 x 3 source gives 3 x 2.
            const int rows = c.transpose ? c.cols : c.rows;
            const int cols = c.transpose ? c.rows : c.cols;
            if (c.drop) {
                // A row, a column or both, but never the last one.
                const int droppedRows = rows - out.rowCount();
                const int droppedCols = cols - out.columnCount();
                EXPECT_TRUE(droppedRows == 0 || droppedRows == 1);
                EXPECT_TRUE(droppedCols == 0 || droppedCols == 1);
                // At least one line goes unless the matrix is 1 x 1, which has nothing to spare
                // and stays whole.
                EXPECT_TRUE(droppedRows + droppedCols > 0 || (rows == 1 && cols == 1));
                EXPECT_GE(out.rowCount(), 1);
                EXPECT_GE(out.columnCount(), 1);
                // Dropping loses entries, so the comparisons below, which need all of them, cannot
                // apply to these cases.
                continue;
            }
            ASSERT_EQ(out.rowCount(), rows);
            ASSERT_EQ(out.columnCount(), cols);
            // Exchanges and transposition only move entries, so this holds for every case that
            // drops nothing, whichever entries were drawn for exchange.
            EXPECT_EQ(entryTexts(out), entryTexts(source));
            const MMatrix unswapped = c.transpose ? source.transpose() : source;
            // A third as many exchanges as entries, at least one: an odd
            // count of exchanges of distinct entries never restores them.
            const bool exchangesOdd = std::max(c.rows * c.cols / 3, 1) % 2 == 1;
            // For 2 x 2 and 1 x 4 the count is 4 / 3 = 1 and for 3 x 3 it is 3, all odd. A table
            // row with six entries would make 2 exchanges, which can cancel out, so it has to be
            // left out of this check. A 1 x 1 matrix has no partner to exchange with.
            if (c.swap && c.rows * c.cols > 1 && exchangesOdd) {
                EXPECT_FALSE(out.equals(unswapped));
            }
            if (!c.swap || c.rows * c.cols == 1) {
                EXPECT_TRUE(out.equals(unswapped));
            }
        }
    }
}

TEST(PerturbMatrixTest, NoDrawsWithoutRandomStepsAndSourceMayBeOut)
{
    MMatrix matrix = countingMatrix(2, 3);
    // Taken before the call, because the matrix is both source and result there and its old
    // contents are gone afterwards. A transposition that wrote straight into its source would mix
    // up entries of a 2 x 3 matrix.
    const MMatrix expected = matrix.transpose();
    EXPECT_EQ(drawsMadeBy([&] { perturbMatrix(matrix, matrix, false, false, true, false); }), 0u);
    EXPECT_TRUE(matrix.equals(expected));
}

TEST(PerturbMatrixTest, RewrittenEntriesKeepTheSizeAndStayNearby)
{
    const MMatrix source = countingMatrix(3, 3);
    bool changed = false;
    for (int seed = 0; seed < kMatrixSeeds; ++seed) {
        threadSrand(kMatrixSeed + uint32_t(seed));
        MMatrix out;
        perturbMatrix(out, source, true, false, false, false);
        ASSERT_EQ(out.rowCount(), 3);
        ASSERT_EQ(out.columnCount(), 3);
        for (const MExpression* entry : entriesOf(out))
            ASSERT_TRUE(entry->isValid());
        // One seed with a visible change is enough; a single run may leave the matrix equal to the
        // source, so the test does not ask for a change each time.
        changed = changed || !out.equals(source);
    }
    EXPECT_TRUE(changed);
}

// --- Listings ------------------------------------------------------------------------------

constexpr uint32_t kListingSeed = 7501;

// Makes a list of one text item, so in the listings below each input and each separator is an item
// of its own.
MMathList textList(const char* text)
{
    return MMathList(MMathObject(text));
}

// The texts of the items joined by "|", a line feed written as "/".
std::string listingOf(const MMathList& list)
{
    // Two lists A and B with a line break between them give "A|/|B", and an empty list gives an
    // empty string. Items count from 0 here, unlike matrix rows and columns.
    std::string joined;
    for (int i = 0; i < list.itemCount(); ++i) {
        std::string text = list.itemAt(i)->text().c_str();
        if (text == kListingLineBreak)
            text = "/";
        joined += (i > 0 ? "|" : "") + text;
    }
    return joined;
}

TEST(ListingTest, TwoListsInDrawnOrder)
{
    const MMathList a = textList("A");
    const MMathList b = textList("B");
    struct Case {
        int layout;
        bool shuffle;
    };
    const Case cases[] = {{0, false}, {1, false}, {0, true}, {1, true}};
    for (const Case& c : cases) {
        for (int seed = 0; seed < 10; ++seed) {
            const uint32_t s = kListingSeed + uint32_t(seed);
            // The peek seeds the generator only when shuffling, through the short-circuit of &&.
            // Without shuffling the order does not depend on the draw, so the state of the
            // generator does not matter then.
            const bool secondFirst = c.shuffle && peekDraws(s, 1)[0] % 100 >= 50;
            const std::string separator = c.layout == 1 ? "/" : kListingSeparator;
            const std::string expected = secondFirst ? "B|" + separator + "|A" : "A|" + separator + "|B";
            MMathList out;
            // One draw is taken even when shuffling is off, so switching the flag does not shift
            // the random values that follow the listing.
            EXPECT_EQ(drawsMadeBy([&] { listTwoInRandomOrder(out, a, b, c.layout, c.shuffle); }), 1u);
            EXPECT_EQ(listingOf(out), expected) << "layout " << c.layout << " shuffle " << c.shuffle;
        }
    }
}

TEST(ListingTest, ThreeListsInDrawnOrder)
{
    const MMathList lists[] = {textList("A"), textList("B"), textList("C")};
    // The draw modulo 6 is an index into this table, so the sequence of the orders is part of what
    // is tested. A draw of 10 gives 4 and the order "CAB"; without shuffling, index 0 keeps "ABC".
    const char* orders[] = {"ABC", "ACB", "BAC", "BCA", "CAB", "CBA"};
    struct Case {
        int layout;
        const char* first;
        const char* second;
    };
    // Layout 1 puts each list on its own line, layout 0 joins all with separators, and layout 2
    // uses a separator first and a line break second. With the order "CAB", layout 2 gives C,
    // separator, A, line break, B.
    const Case cases[] = {{1, "/", "/"}, {2, kListingSeparator, "/"}, {0, kListingSeparator, kListingSeparator}};
    for (const Case& c : cases) {
        for (bool shuffle : {false, true}) {
            for (int seed = 0; seed < 12; ++seed) {
                const uint32_t s = kListingSeed + uint32_t(seed);
                const char* order = orders[shuffle ? peekDraws(s, 1)[0] % 6 : 0];
                const std::string expected = std::string(1, order[0]) + "|" + c.first + "|" + order[1] + "|"
                                             + c.second + "|" + order[2];
                MMathList out;
                EXPECT_EQ(drawsMadeBy([&] { listThreeInRandomOrder(out, lists[0], lists[1], lists[2], c.layout,
                                                                   shuffle); }),
                          1u);
                EXPECT_EQ(listingOf(out), expected) << "layout " << c.layout << " shuffle " << shuffle;
            }
        }
    }
}

TEST(ListingTest, ItemsInOrderWithCommasAndRowBreaks)
{
    const std::vector<MMathList> items = {textList("A"), textList("B"), textList("C"), textList("D")};
    const std::string comma = kListingSeparator;
    struct Case {
        int count, perRow;
        std::string expected;
    };
    // A row length of 0 means no limit. Three items at three per row fill exactly one row, so no
    // break follows the last item, and a single item gets no separator.
    const Case cases[] = {
        {4, 0, "A|" + comma + "|B|" + comma + "|C|" + comma + "|D"},
        {3, 3, "A|" + comma + "|B|" + comma + "|C"},
        {1, 2, "A"},
        {0, 2, ""},
    };
    for (const Case& c : cases) {
        // Begins with old content, which must be gone afterwards; the case with no items would
        // otherwise still show "old".
        MMathList out = textList("old");
        EXPECT_EQ(drawsMadeBy([&] { listItemsInRows(out, items.data(), c.count, c.perRow, false); }), 0u);
        EXPECT_EQ(listingOf(out), c.expected) << c.count << " per row " << c.perRow;
    }
}

TEST(ListingTest, SeveralRowsBecomeLines)
{
    const std::vector<MMathList> items = {textList("A"), textList("B"), textList("C"), textList("D"),
                                          textList("E")};
    MMathList out;
    listItemsInRows(out, items.data(), 5, 2, false);
    // Five items at two per row fill rows of 2, 2 and 1, so the short last row counts as a line as
    // well.
    EXPECT_EQ(out.lineCount(), 3);
}

TEST(ListingTest, ShuffledItemsAreAPermutationFixedByTheSeed)
{
    const char* letters[] = {"A", "B", "C", "D", "E", "F"};
    std::vector<MMathList> items;
    for (const char* letter : letters)
        items.push_back(textList(letter));

    // Lists all items in one row, since a row length of 0 sets no limit. Items then sit at even
    // positions with separators between them, so stepping by two collects just the letters.
    const auto shuffledLetters = [&items] {
        MMathList out;
        listItemsInRows(out, items.data(), int(items.size()), 0, true);
        std::string letters;
        for (int i = 0; i < out.itemCount(); i += 2)
            letters += out.itemAt(i)->text().c_str();
        return letters;
    };
    // The order is fixed here through the shared engines and not through threadSrand as in the
    // other tests. Both calls need the same two seeds right before the shuffle to give the same
    // order.
    seedSharedRandomEnginesForTesting(1, 2);
    const std::string first = shuffledLetters();
    std::string sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // Sorting removes the drawn order, so equality with the full alphabet string shows that every
    // item appears exactly once.
    EXPECT_EQ(sorted, "ABCDEF");
    seedSharedRandomEnginesForTesting(1, 2);
    EXPECT_EQ(shuffledLetters(), first);
}

} // namespace
