#include "core/NearbyValues.h"

#include "core/NumericUtilities.h"
#include "platform/ThreadRandom.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

namespace {

constexpr int kSeeds = 2000;

// Counts the draws one call makes on this thread.
class DrawCounter
{
public:
    DrawCounter() : m_start(threadRandDrawCount()) {}
    uint64_t draws() const { return threadRandDrawCount() - m_start; }

private:
    uint64_t m_start;
};

// --- pseudoRandomFraction ---------------------------------------------------

TEST(PseudoRandomFractionTest, KnownValues)
{
    // Worked out independently, step by step, in exact integer arithmetic.
    struct FractionCase
    {
        double x;
        int sevenThousandths;
    };
    const FractionCase cases[] = {
        {0, 0},       {1, 319},     {-1, 857},     {2.5, 3238},  {0.37, 5690},
        {12.3, 3664}, {-7.25, 3151}, {100.5, 2558}, {-3.7, 3634}, {41.5, 3129},
    };
    for (const FractionCase& c : cases)
        EXPECT_DOUBLE_EQ(pseudoRandomFraction(c.x), c.sevenThousandths / 7000.0) << c.x;
}

TEST(PseudoRandomFractionTest, FixedForEachArgumentAndDrawsNothing)
{
    const DrawCounter counter;
    for (double x = -500; x <= 500; x += 0.731) {
        const double f = pseudoRandomFraction(x);
        ASSERT_GE(f, 0) << x;
        ASSERT_LE(f, 1) << x;
        ASSERT_DOUBLE_EQ(f * 7000, std::round(f * 7000)) << "steps of 1/7000 at " << x;
        ASSERT_EQ(pseudoRandomFraction(x), f) << x;
    }
    // Arguments beyond the 32-bit range still give one fixed value each.
    for (double x : {1e12, -1e15, 1e300, kNaN, std::numeric_limits<double>::infinity()}) {
        const double f = pseudoRandomFraction(x);
        EXPECT_TRUE(f >= 0 && f <= 1) << x;
        EXPECT_EQ(pseudoRandomFraction(x), f) << x;
    }
    EXPECT_EQ(counter.draws(), 0u);
}

// --- randomNearbyValue ------------------------------------------------------

struct WindowCase
{
    double value;
    double step;
    double band;
    double lowerBound;
    double upperBound;
    double tieFloor;
    int minSteps;
    double low; // the window the arguments give, both ends multiples of step
    double high;
};

const WindowCase kWindowCases[] = {
    {10, 1, 0.2, 0, 1000, 0, 4, 8, 12},
    {150, 5, 0.2, -980, 980, -980, 4, 120, 180},
    {30, 5, 0.2, -980, 980, -980, 4, 20, 40},       // widened to four steps
    {0, 5, 0.2, -980, 980, -980, 4, -10, 10},       // the band collapses at 0
    {0, 1, 0.2, -100, 100, -100, 4, -2, 2},
    {1080, 5, 0.2, -980, 980, -980, 4, 865, 975},   // held below the upper bound
    {-150, 5, 0.2, -980, 980, -980, 4, -160, -140}, // reversed band, widened from there
    {-970, 5, 0.2, -980, 980, -980, 4, -975, -955},
    {5, 1, 0.25, 4, 999, 4, 4, 5, 9},               // only the upper end can move
    {10, 1, 0.2, 9, 11, 9, 4, 10, 14},              // both blocked, floor reached: up
    {10, 1, 0.2, 9, 11, 0, 4, 6, 10},               // both blocked, above the floor: down
};

TEST(RandomNearbyValueTest, DrawsEveryMultipleInTheWindowExceptTheValue)
{
    for (const WindowCase& c : kWindowCases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << ", window " << c.low << " .. " << c.high);
        const int first = roundToInt(c.low / c.step);
        const int count = roundToInt(c.high / c.step) - first + 1;
        std::set<double> seen;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            threadSrand(seed);
            const int r = threadRand();
            const double firstChoice = (first + r % count) * c.step;

            threadSrand(seed);
            const DrawCounter counter;
            const double v = randomNearbyValue(c.value, c.step, c.band, c.lowerBound, c.upperBound, false,
                                               c.tieFloor, c.minSteps);
            ASSERT_NE(v, c.value);
            ASSERT_GE(v, c.low);
            ASSERT_LE(v, c.high);
            if (firstChoice != c.value) {
                // One draw, r % (number of multiples), picks the multiple.
                ASSERT_EQ(v, firstChoice) << "seed " << seed;
                ASSERT_EQ(counter.draws(), 1u) << "seed " << seed;
            } else {
                ASSERT_GE(counter.draws(), 2u) << "seed " << seed;
            }
            seen.insert(v);
        }
        std::set<double> expected;
        for (int k = first; k < first + count; ++k) {
            if (k * c.step != c.value)
                expected.insert(k * c.step);
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST(RandomNearbyValueTest, NiceRoundingFavoursMultiplesOfFiveAndTen)
{
    int multiplesOfFive = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        threadSrand(seed);
        const double v = randomNearbyValue(100, 1, 0.5, 0, 1000, true, 0, 4);
        ASSERT_NE(v, 100);
        ASSERT_GE(v, 50);
        ASSERT_LE(v, 150);
        ASSERT_EQ(v, std::round(v));
        if (std::fmod(v, 5) == 0)
            ++multiplesOfFive;
    }
    // About 87 per cent are rounded (60 + 40 x 60 per cent, plus the fifth
    // that are multiples anyway); without rounding it would be one in five.
    EXPECT_GT(multiplesOfFive, kSeeds * 3 / 4);
}

TEST(RandomNearbyValueTest, NiceRoundingDrawCounts)
{
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        const int r = threadRand();

        // A window narrower than 20 never rounds but still draws both chances.
        const double wholeChoice = 8 + r % 5;
        threadSrand(seed);
        DrawCounter counter;
        double v = randomNearbyValue(10, 1, 0.2, 0, 1000, true, 0, 4);
        if (wholeChoice != 10) {
            ASSERT_EQ(v, wholeChoice) << "seed " << seed;
            ASSERT_EQ(counter.draws(), 3u) << "seed " << seed;
        }

        // Rounding applies to a step of exactly 1 only: the window 4 .. 6 in
        // halves costs one draw per try.
        const double halfChoice = (8 + r % 5) * 0.5;
        threadSrand(seed);
        counter = DrawCounter();
        v = randomNearbyValue(5, 0.5, 0.2, 0, 1000, true, 0, 4);
        if (halfChoice != 5) {
            ASSERT_EQ(v, halfChoice) << "seed " << seed;
            ASSERT_EQ(counter.draws(), 1u) << "seed " << seed;
        }
    }
}

TEST(RandomNearbyValueTest, GivesUpWithTheValueWhenNothingIsAcceptable)
{
    struct FailureCase
    {
        const char* what;
        double value;
        double step;
        double band;
        int minSteps;
    };
    const FailureCase cases[] = {
        {"zero step", 10, 0, 0.2, 4},
        {"negative step", 10, -1, 0.2, 4},
        {"not-a-number step", 10, kNaN, 0.2, 4},
        {"infinite value", std::numeric_limits<double>::infinity(), 1, 0.2, 4},
        {"only the value itself in the window", 10, 1, 0, 0},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        threadSrand(7);
        const DrawCounter counter;
        const double v = randomNearbyValue(c.value, c.step, c.band, 0, 1000, false, 0, c.minSteps);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(counter.draws(), 0u);
    }
    EXPECT_TRUE(std::isnan(randomNearbyValue(kNaN, 1, 0.2, 0, 1000, false, 0, 4)));
}

// --- randomNearbyValueSpread ------------------------------------------------

struct SpreadCase
{
    double value;
    double spacing;
    double unit;
    double band;
    double lowerBound;
    double upperBound;
    double tieFloor;
};

TEST(RandomNearbyValueSpreadTest, KeepsAwayFromTheValueAndInsideTheBounds)
{
    const SpreadCase cases[] = {
        {3.7, 0.1, 0.001, 0.5, -100, 100, -100},
        {0, 0.1, 0.001, 0.5, -100, 100, -100}, // the band collapses at 0
        {-5, 0.5, 0.1, 0.2, -100, 100, -100},  // reversed band
        {45, 0.4, 0.1, 0.3, 15, 75, 0},
        {0.5, 0.01, 0.001, 0.1, -1.1, 1.1, -1.1},
        {0.2, 0.01, 0.001, 0.1, 0.1, 15, 0.01},
        {1.05, 0.01, 0.001, 0.1, -1.1, 1.1, -1.1}, // close to the upper bound
        {37, 1, 0.1, 0.2, 10, 500, 0},
    };
    constexpr int minCount = 4;
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << ", spacing " << c.spacing);
        std::set<double> seen;
        for (uint32_t seed = 1; seed <= 500; ++seed) {
            threadSrand(seed);
            const DrawCounter counter;
            const double v = randomNearbyValueSpread(c.value, c.spacing, c.unit, c.band, c.lowerBound,
                                                     c.upperBound, c.tieFloor, minCount);
            ASSERT_GE(counter.draws(), 1u);
            ASSERT_TRUE(v <= c.value - c.spacing || v >= c.value + c.spacing) << v;
            ASSERT_GT(v, c.lowerBound);
            ASSERT_LT(v, c.upperBound);
            ASSERT_TRUE(isNearInteger(v / c.unit, kIntegerToleranceFactor)) << v << " is a multiple of the unit";
            seen.insert(v);
        }
        EXPECT_GE(seen.size(), size_t(minCount)) << "a choice among at least four";
    }
}

TEST(RandomNearbyValueSpreadTest, StaysInTheRelativeBand)
{
    // Wide bounds: the band alone limits the window, and it holds enough.
    for (uint32_t seed = 1; seed <= 500; ++seed) {
        threadSrand(seed);
        const double v = randomNearbyValueSpread(3.7, 0.1, 0.001, 0.5, -100, 100, -100, 4);
        ASSERT_GE(v, 1.85 - 1e-12);
        ASSERT_LE(v, 5.55 + 1e-12);
    }
}

TEST(RandomNearbyValueSpreadTest, SameSeedSameChoice)
{
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        threadSrand(seed);
        DrawCounter counter;
        const double first = randomNearbyValueSpread(12.5, 0.5, 0.1, 0.2, 0, 9999999999.0, 0, 4);
        const uint64_t firstDraws = counter.draws();

        threadSrand(seed);
        counter = DrawCounter();
        EXPECT_EQ(randomNearbyValueSpread(12.5, 0.5, 0.1, 0.2, 0, 9999999999.0, 0, 4), first);
        EXPECT_EQ(counter.draws(), firstDraws);
    }
}

TEST(RandomNearbyValueSpreadTest, GivesUpWithTheValueWhenNothingIsAcceptable)
{
    struct FailureCase
    {
        const char* what;
        double value;
        double spacing;
        double unit;
        int minCount;
    };
    const FailureCase cases[] = {
        {"zero spacing", 3, 0, 0.1, 4},
        {"zero unit", 3, 0.1, 0, 4},
        {"only the value itself, nothing asked", 0, 1, 1, 0},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        threadSrand(3);
        const DrawCounter counter;
        EXPECT_EQ(randomNearbyValueSpread(c.value, c.spacing, c.unit, 0, -1, 1, -1, c.minCount), c.value);
        EXPECT_EQ(counter.draws(), 0u);
    }

    // A count no window can reach ends too.
    threadSrand(3);
    EXPECT_EQ(randomNearbyValueSpread(3.7, 0.1, 0.001, 0.5, -100, 100, -100, std::numeric_limits<int>::max()), 3.7);
}

} // namespace
