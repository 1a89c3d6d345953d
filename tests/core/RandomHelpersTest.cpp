/*
 * Exercises the random helpers in three ways: counting the draws a call takes from the thread
 * generator, recomputing results from peeked draws, and sampling many calls to compare the
 * observed values and frequencies with expected ones. The fixture resets the live preferences and
 * seeds both the thread generator and the two shared engines before each of its tests, so sampled
 * outcomes repeat from run to run. Most tests walk a local table of cases, often holding a lambda
 * that makes the call. Helpers backed by a shared engine are checked by reseeding that engine and
 * comparing sequences, because they take nothing from the thread generator.
 */
#include "core/RandomHelpers.h"

#include "model/MPreferences.h"
#include "platform/ThreadRandom.h"
#include "support/RandomTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Fixed seeds keep the statistical checks deterministic: a tolerance that passes once passes again
// until a helper consumes its values differently.
constexpr uint32_t kSeed = 20240611;
constexpr uint32_t kWeightedEngineSeed = 11;
constexpr uint32_t kShuffleEngineSeed = 22;
constexpr int kSeedsPerHelperCase = 200;

// Tests that sample without seeding for themselves rely on the state set up here, so the order of
// calls inside a test is part of its outcome.
class RandomHelpersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The copy has to be taken before the defaults are written, or TearDown would restore the
        // defaults instead of what was live before the test.
        m_savedPreferences = livePreferencesForTesting();
        livePreferencesForTesting() = MPreferences();
        threadSrand(kSeed);
        // Seeding the engines here also means they already exist when a test starts counting
        // draws, so creating them cannot add to a count.
        seedSharedRandomEnginesForTesting(kWeightedEngineSeed, kShuffleEngineSeed);
    }

    // The preferences are shared state that outlives the fixture, so a units or letter setting
    // left behind would change the results of later tests.
    void TearDown() override { livePreferencesForTesting() = m_savedPreferences; }

    static void setUnits(int units) { livePreferencesForTesting().units = units; }
    static void setVariablePreference(int value)
    {
        livePreferencesForTesting().variablePreference = value;
    }

private:
    MPreferences m_savedPreferences;
};

// --- Draw counts ------------------------------------------------------------------

// A call, a check of its result, and the exact number of draws it makes.
struct DrawCase
{
    const char* name;
    // Runs inside the counted region, so it may call the helper once and compare, but must not
    // draw anything itself.
    std::function<bool()> resultHolds;
    // The count has to hold for all the seeds tried, so a helper whose number of draws depends on
    // the drawn values cannot be described by this struct.
    uint64_t draws;
};

// Reseeds before each call, so a failure message naming the case and seed is enough to reproduce
// that single call.
void expectDrawCases(const std::vector<DrawCase>& cases)
{
    for (const DrawCase& drawCase : cases) {
        for (uint32_t seed = 1; seed <= kSeedsPerHelperCase; ++seed) {
            threadSrand(seed);
            bool holds = false;
            const uint64_t draws = drawsMadeBy([&] { holds = drawCase.resultHolds(); });
            EXPECT_TRUE(holds) << drawCase.name << ", seed " << seed;
            EXPECT_EQ(draws, drawCase.draws) << drawCase.name << ", seed " << seed;
            // Leaves only the seed loop: a broken case reports its first failing seed instead of
            // up to 200, and the remaining cases still run.
            if (!holds || draws != drawCase.draws)
                break;
        }
    }
}

// When only one answer is possible, no draw may be spent, since an extra one would shift all later
// values of a seeded sequence.
TEST_F(RandomHelpersTest, DegenerateBoundsReturnWithoutDrawing)
{
    // Starting at -1 makes the later match with 3, 4, 5 proof that the helper wrote all three
    // outputs.
    int a = -1, b = -1, c = -1;
    // Inverted bounds differ by helper: randomIntInRange gives back its first bound, 7 for (7, 3),
    // while the triangular and favoring helpers give 0. A range of just 0 still yields 0 when zero
    // is excluded. A prime without the divisor 1 leaves only itself, and INT_MAX is such a prime.
    // For the weighted picks, a zero total or a negative weight gives the invalid marker, and a
    // total of 1 settles the pick without drawing.
    expectDrawCases({
        {"randomIntInRange(5, 5)", [] { return randomIntInRange(5, 5, true) == 5; }, 0},
        {"randomIntInRange(7, 3)", [] { return randomIntInRange(7, 3, false) == 7; }, 0},
        {"randomIntInRange(0, 0, nonZero)", [] { return randomIntInRange(0, 0, true) == 0; }, 0},
        {"randomIntTriangular(4, 4)", [] { return randomIntTriangular(4, 4, true) == 4; }, 0},
        {"randomIntTriangular(5, 2)", [] { return randomIntTriangular(5, 2, false) == 0; }, 0},
        {"randomIntTriangular(0, 0, nonZero)", [] { return randomIntTriangular(0, 0, true) == 0; }, 0},
        {"randomIntFavoringLow(3, 3)", [] { return randomIntFavoringLow(3, 3) == 3; }, 0},
        {"randomIntFavoringLow(5, 2)", [] { return randomIntFavoringLow(5, 2) == 0; }, 0},
        {"randomIntFavoringHigh(-4, -4)", [] { return randomIntFavoringHigh(-4, -4) == -4; }, 0},
        {"randomIntFavoringHigh(5, 2)", [] { return randomIntFavoringHigh(5, 2) == 0; }, 0},
        {"randomDivisor(1, true)", [] { return randomDivisor(1, true) == 1; }, 0},
        {"randomDivisor(-6, true)", [] { return randomDivisor(-6, true) == 1; }, 0},
        {"randomDivisor(7, false)", [] { return randomDivisor(7, false) == 7; }, 0},
        {"randomDivisor(INT_MAX, false)", [] { return randomDivisor(INT_MAX, false) == INT_MAX; }, 0},
        {"randomPrimeBelow(3)", [] { return randomPrimeBelow(3) == 2; }, 0},
        {"randomPrimeBelow(-10)", [] { return randomPrimeBelow(-10) == 2; }, 0},
        {"pickWeighted2(0, 0)", [] { return pickWeighted2(0, 0, 10, 20) == kPickWeightedInvalid; }, 0},
        {"pickWeighted3 negative", [] { return pickWeighted3(2, -1, 3, 10, 20, 30) == kPickWeightedInvalid; }, 0},
        {"pickWeighted2(1, 0)", [] { return pickWeighted2(1, 0, 10, 20) == 10; }, 0},
        {"pickWeighted4 total 1", [] { return pickWeighted4(0, 0, 1, 0, 1, 2, 3, 4) == 3; }, 0},
        {"randomEnabledOf3(0, 0, 0)", [] { return randomEnabledOf3(0, 0, 0) == 0; }, 0},
        {"randomEnabledOf19 none", [] {
             return randomEnabledOf19(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) == 0;
         }, 0},
        {"randomLetterRun(26)", [] { return randomLetterRun(26, CString()).isEmpty(); }, 0},
        {"randomLetterRun(-1)", [] { return randomLetterRun(-1, CString()).isEmpty(); }, 0},
        {"randomPythagoreanTriple(5)", [&] {
             // A limit of 5 admits one triple only, so there is nothing to choose and no draw is
             // due.
             randomPythagoreanTriple(&a, &b, &c, 5);
             return a == 3 && b == 4 && c == 5;
         }, 0},
        {"seedRandomFromTime", [] { seedRandomFromTime(); return true; }, 0},
    });
}

// Pins how many values each call consumes. The percent helpers spend their roll even at 0 or 100,
// where the outcome is certain, so changing a percentage does not shift the values that later
// calls see.
TEST_F(RandomHelpersTest, FixedDrawCounts)
{
    // A span of 2^31 values, such as 0..INT_MAX, fits one draw, while the full int range needs
    // two. The triangular helper adds two parts, and a part with a single value is free, hence one
    // draw for 1..2 but two for 1..3. randomDecimal pays one draw for the percent roll, one for
    // the number of places if more than one is possible, and then the draws for the value unless
    // the bounds are equal: 1 + 1 + 1 = 3 for 1..9 with two places.
    expectDrawCases({
        {"percentChance(0)", [] { return !percentChance(0); }, 1},
        {"percentChance(100)", [] { return percentChance(100); }, 1},
        {"percentChanceNot(0)", [] { return percentChanceNot(0); }, 1},
        {"percentChanceNot(100)", [] { return !percentChanceNot(100); }, 1},
        {"randomOfThree(100, 0)", [] { return randomOfThree(100, 0) == 0; }, 1},
        {"randomOfThree(0, 100)", [] { return randomOfThree(0, 100) == 1; }, 1},
        {"randomOfThree(0, 0)", [] { return randomOfThree(0, 0) == 2; }, 1},
        {"randomOfFour(0, 0, 100)", [] { return randomOfFour(0, 0, 100) == 2; }, 1},
        {"randomOfFive(0, 0, 0, 0)", [] { return randomOfFive(0, 0, 0, 0) == 4; }, 1},
        {"randomOfSix(0, 0, 0, 0, 0)", [] { return randomOfSix(0, 0, 0, 0, 0) == 5; }, 1},
        {"randomIntInRange(1, 10)", [] { return randomIntInRange(1, 10, false) >= 1; }, 1},
        {"randomIntInRange(0, INT_MAX)", [] { return randomIntInRange(0, INT_MAX, false) >= 0; }, 1},
        {"randomIntInRange(INT_MIN, INT_MAX)", [] { randomIntInRange(INT_MIN, INT_MAX, false); return true; }, 2},
        {"randomIntTriangular(1, 2)", [] { return randomIntTriangular(1, 2, false) <= 2; }, 1},
        {"randomIntTriangular(1, 3)", [] { return randomIntTriangular(1, 3, false) <= 3; }, 2},
        {"randomIntTriangular(1, 6)", [] { return randomIntTriangular(1, 6, false) <= 6; }, 2},
        {"randomIntTriangular(INT_MIN, INT_MAX)", [] { randomIntTriangular(INT_MIN, INT_MAX, false); return true; }, 3},
        {"randomDivisor(7, true)", [] { const int d = randomDivisor(7, true); return d == 7 || d == 1; }, 1},
        {"randomPrimeBelow(4)", [] { const int p = randomPrimeBelow(4); return p == 2 || p == 3; }, 1},
        {"pickWeighted2(1, 1)", [] { const int v = pickWeighted2(1, 1, 10, 20); return v == 10 || v == 20; }, 1},
        {"randomDecimal(3, 3, percent 0)", [] { return randomDecimal(3, 3, false, 0, 2) == 3.0; }, 1},
        {"randomDecimal(3, 3, percent 100, 1 place)", [] { return randomDecimal(3, 3, false, 100, 1) == 3.0; }, 1},
        {"randomDecimal(3, 3, percent 100, 3 places)", [] { return randomDecimal(3, 3, false, 100, 3) == 3.0; }, 2},
        {"randomDecimal(1, 9, percent 0)", [] { return randomDecimal(1, 9, false, 0, 2) >= 1.0; }, 2},
        {"randomDecimal(1, 9, percent 100, 1 place)", [] { return randomDecimal(1, 9, false, 100, 1) <= 9.0; }, 2},
        {"randomDecimal(1, 9, percent 100, 2 places)", [] { return randomDecimal(1, 9, false, 100, 2) <= 9.0; }, 3},
        // 10^10 tenths exceed the generator's range: two draws for the value.
        {"randomDecimal(0, 10^9, percent 100, 1 place)", [] { return randomDecimal(0, 1000000000, false, 100, 1) >= 0.0; }, 3},
        {"randomDecimal(INT_MIN, INT_MAX)", [] { randomDecimal(INT_MIN, INT_MAX, false, 0, 0); return true; }, 3},
        {"randomSpecialAngle(true)", [] { return randomSpecialAngle(true) <= 180.0; }, 1},
        {"randomSpecialAngle(false)", [] { return randomSpecialAngle(false) <= 330.0; }, 1},
        {"randomOfFourStrings", [] { return !randomOfFourStrings("a", "b", "c", "d").isEmpty(); }, 1},
        {"randomLengthUnit", [] { return !randomLengthUnit().isEmpty(); }, 1},
        {"chooseUnitSystem", [] { return chooseUnitSystem() != 0; }, 1},
        {"randomVariableLetter(null)", [] { return randomVariableLetter(nullptr) != 0; }, 1},
        {"randomVariableLetter(abx)", [] { return std::strchr("abx", randomVariableLetter("abx")) != nullptr; }, 1},
    });
}

// The draws feed the results exactly as the modulo forms say.
TEST_F(RandomHelpersTest, ResultsFollowTheDrawnValues)
{
    // The order matters as well as the content, because the drawn remainder is used as an index
    // into this ascending list.
    const std::vector<int> divisorsOf36 = {2, 3, 4, 6, 9, 12, 18, 36};
    // The 13 is out of reach below: with a limit of 12 the index is a remainder modulo 5, which
    // stops at 11.
    constexpr std::array kPrimes = {2, 3, 5, 7, 11, 13};
    for (uint32_t seed = 1; seed <= kSeedsPerHelperCase; ++seed) {
        // Peeking shows the values this seed is about to produce and must leave the generator at
        // the start of the seed's sequence. It is repeated before each helper so that each one
        // consumes r[0] first.
        std::vector<int> r = peekDraws(seed, 1);
        // The range -3..8 holds 12 values, so a draw of 25 leaves remainder 1 and gives -2.
        EXPECT_EQ(randomIntInRange(-3, 8, false), -3 + r[0] % 12);
        r = peekDraws(seed, 1);
        EXPECT_EQ(randomDivisor(36, false), divisorsOf36[size_t(r[0] % 8)]);
        r = peekDraws(seed, 1);
        // Allowing 1 adds a ninth candidate at the end of the list, not at the front, so remainder
        // 8 stands for 1 and the other remainders keep their meaning.
        EXPECT_EQ(randomDivisor(36, true), r[0] % 9 == 8 ? 1 : divisorsOf36[size_t(r[0] % 9)]);
        r = peekDraws(seed, 1);
        EXPECT_EQ(randomPrimeBelow(12), kPrimes[size_t(r[0] % 5)]);
        r = peekDraws(seed, 1);
        // Rolls run from 1 to 100 and are compared with running sums of the percentages, here 10,
        // 30 and 60. A roll of 31 is past 30 but within 60 and gives 2; anything over 60 falls to
        // the last outcome.
        const int d = r[0] % 100 + 1;
        EXPECT_EQ(randomOfFour(10, 20, 30), d <= 10 ? 0 : d <= 30 ? 1 : d <= 60 ? 2 : 3);
        r = peekDraws(seed, 1);
        // The weights total 10, so the roll is 1..10. Rolls 1 and 2 pick 100, and 3 to 10 pick
        // 300; the zero weight in the middle covers no roll.
        const int u = r[0] % 10 + 1;
        EXPECT_EQ(pickWeighted3(2, 0, 8, 100, 200, 300), u <= 2 ? 100 : 300);
        r = peekDraws(seed, 1);
        EXPECT_EQ(randomOfFourStrings("a", "b", "c", "d"), CString(char('a' + r[0] % 4)));
        r = peekDraws(seed, 2);
        // The first draw adds 0..3 and the second 1..3, so the smallest result is 1 + 0 + 1 - 1 =
        // 1 and the largest 1 + 3 + 3 - 1 = 6. Of the 12 combinations, 3 and 4 come from three
        // each, but 1 and 6 from one each.
        EXPECT_EQ(randomIntTriangular(1, 6, false), 1 + r[0] % 4 + (r[1] % 3 + 1) - 1);
    }
}

TEST_F(RandomHelpersTest, RotationStepFollowsItsDraws)
{
    for (uint32_t seed = 1; seed <= kSeedsPerHelperCase; ++seed) {
        // Two values are peeked although a left rotation uses only the first; the draw count below
        // checks that the second is then left unused.
        const std::vector<int> r = peekDraws(seed, 2);
        // Remainders 0 to 32 are 33 outcomes in 100. The other 67 are split evenly by the second
        // draw, so left, right and unchanged each come out near one third.
        const bool left = r[0] % 100 <= 32;
        const bool right = !left && r[1] % 100 < 50;
        // The two arrays start in different orders, so the expected strings show that both are
        // moved by the same step: a left step turns ABC into BCA and cab into abc.
        char p[3] = {'A', 'B', 'C'};
        char q[3] = {'c', 'a', 'b'};
        const uint64_t draws = drawsMadeBy([&] { randomlyRotateTriples(p, q); });
        EXPECT_EQ(draws, left ? 1u : 2u);
        const std::string expectedP = left ? "BCA" : right ? "CAB" : "ABC";
        const std::string expectedQ = left ? "abc" : right ? "bca" : "cab";
        // The arrays have no terminating zero, so the length must be passed when building the
        // strings.
        EXPECT_EQ(std::string(p, 3), expectedP) << "seed " << seed;
        EXPECT_EQ(std::string(q, 3), expectedQ) << "seed " << seed;
    }
}

// --- Ranges ------------------------------------------------------------------------

TEST_F(RandomHelpersTest, RangesReachBothEndsEvenBeyondThirtyOneBits)
{
    // The cases include spans wider than a 31-bit draw, where a plain int subtraction of the
    // bounds would overflow.
    struct RangeCase
    {
        int min;
        int max;
    };
    const std::vector<RangeCase> cases = {
        {INT_MIN, INT_MAX}, {INT_MIN, 0}, {-1, INT_MAX}, {0, INT_MAX}, {INT_MIN, INT_MIN + 1}};
    for (const RangeCase& range : cases) {
        // Widening one operand first makes the subtraction 64-bit; INT_MAX - INT_MIN does not fit
        // an int.
        const int64_t span = int64_t(range.max) - range.min;
        // For a range of two values the span is 1 and a quarter of it is 0, so these marks become
        // the bounds themselves and both values must appear. For wide ranges, landing in the outer
        // quarters is enough.
        const int64_t lowQuarter = range.min + span / 4;
        const int64_t highQuarter = range.max - span / 4;
        bool sawLow = false;
        bool sawHigh = false;
        for (int i = 0; i < 400; ++i) {
            const int value = randomIntInRange(range.min, range.max, false);
            // The triangular value is checked against the bounds only. It seldom comes near the
            // ends of a wide range, so it does not count toward the quarters reached.
            const int triangular = randomIntTriangular(range.min, range.max, false);
            ASSERT_GE(std::min(value, triangular), range.min);
            ASSERT_LE(std::max(value, triangular), range.max);
            sawLow = sawLow || value <= lowQuarter;
            sawHigh = sawHigh || value >= highQuarter;
        }
        EXPECT_TRUE(sawLow && sawHigh) << range.min << ".." << range.max;
    }
}

TEST_F(RandomHelpersTest, NonZeroRangesNeverGiveZero)
{
    // Comparing whole sets checks two things at once: zero is absent, and both -1 and 1 are still
    // reachable.
    std::set<int> values;
    std::set<int> triangular;
    for (int i = 0; i < 500; ++i) {
        values.insert(randomIntInRange(-1, 1, true));
        triangular.insert(randomIntTriangular(-1, 1, true));
        // With zero as one of the two bounds, a single value remains, so the exclusion must also
        // work at the edge of a range.
        ASSERT_NE(randomIntInRange(0, 1, true), 0);
        ASSERT_NE(randomIntInRange(-1, 0, true), 0);
        // A chance of 50 percent mixes whole numbers and tenths, so both ways of forming the value
        // have to avoid zero.
        ASSERT_NE(randomDecimal(-1, 1, true, 50, 1), 0.0);
    }
    EXPECT_EQ(values, (std::set<int>{-1, 1}));
    EXPECT_EQ(triangular, (std::set<int>{-1, 1}));
}

TEST_F(RandomHelpersTest, TriangularIsPeakedInTheMiddle)
{
    // An odd and an even number of values, since the peak is one value wide for 1..5 and two wide
    // for 1..6.
    for (const int max : {5, 6}) {
        std::map<int, int> counts;
        for (int i = 0; i < 6000; ++i)
            ++counts[randomIntTriangular(1, max, false)];
        EXPECT_EQ(counts.size(), size_t(max)) << "1.." << max;
        EXPECT_EQ(counts.begin()->first, 1);
        EXPECT_EQ(counts.rbegin()->first, max);
        // For 1..6 the middle is 3, expected in 3 of 12 combinations or about 1500 of 6000,
        // against 500 for either end. Asking for twice the end count leaves room for chance yet
        // rejects a uniform spread.
        const int middle = counts[(1 + max) / 2];
        EXPECT_GT(middle, 2 * counts[1]) << "1.." << max;
        EXPECT_GT(middle, 2 * counts[max]) << "1.." << max;
    }
}

TEST_F(RandomHelpersTest, PercentHelpersHitTheirChances)
{
    constexpr int kTrials = 10000;
    int chance = 0;
    int chanceNot = 0;
    // The fourth slot counts the outcome that gets whatever the three percentages leave over, here
    // 25.
    std::array<int, 4> ofFour{};
    for (int i = 0; i < kTrials; ++i) {
        chance += percentChance(30) ? 1 : 0;
        chanceNot += percentChanceNot(30) ? 1 : 0;
        ++ofFour[size_t(randomOfFour(25, 25, 25))];
    }
    // The standard deviation for 10000 trials at 30 percent is about 46, so 300 is more than six
    // of them.
    EXPECT_NEAR(chance, 3000, 300);
    EXPECT_NEAR(chanceNot, 7000, 300);
    for (const int count : ofFour)
        EXPECT_NEAR(count, 2500, 300);
}

// --- Decimals ----------------------------------------------------------------------

// Whether `value` has at most `places` decimal places.
bool hasAtMostPlaces(double value, int places)
{
    // Shifting the wanted decimals in front of the point turns the question into whether a whole
    // number remains: 0.25 gives 2.5 for one place and 25 for two.
    const double scaled = value * std::pow(10.0, places);
    // An exact comparison would fail on binary rounding, as 0.29 * 100 comes out slightly below
    // 29.
    return std::abs(scaled - std::round(scaled)) < 1e-6;
}

TEST_F(RandomHelpersTest, DecimalsKeepRangeAndPlaces)
{
    struct DecimalCase
    {
        int min;
        int max;
        // Chance that a value gets decimals at all; at 0 the result has to be a whole number
        // whatever maxPlaces says.
        int percent;
        int maxPlaces;
    };
    const std::vector<DecimalCase> cases = {
        {-5, 5, 0, 3}, {-5, 5, 100, 1}, {-5, 5, 100, 3}, {0, 1, 50, 2}, {-100, -90, 100, 2}};
    for (const DecimalCase& c : cases) {
        std::set<int> placesSeen;
        for (int i = 0; i < 500; ++i) {
            const double value = randomDecimal(c.min, c.max, false, c.percent, c.maxPlaces);
            ASSERT_GE(value, c.min);
            ASSERT_LE(value, c.max);
            const int allowed = c.percent == 0 ? 0 : c.maxPlaces;
            ASSERT_TRUE(hasAtMostPlaces(value, allowed)) << value;
            int places = 0;
            // Finds the fewest places that describe the value. The assertion above guarantees an
            // end at the allowed count or earlier. A value drawn as 2.50 counts as one place, so
            // lower counts are normal.
            while (!hasAtMostPlaces(value, places))
                ++places;
            placesSeen.insert(places);
        }
        // The largest count seen must equal the maximum, which shows that the full number of
        // places is really used and not just permitted.
        EXPECT_EQ(*placesSeen.rbegin(), c.percent == 0 ? 0 : c.maxPlaces)
            << c.min << ".." << c.max << " " << c.percent << "% " << c.maxPlaces;
    }
}

TEST_F(RandomHelpersTest, DecimalsWithExtremeBoundsStayExact)
{
    // Wide bounds: both halves of the range are reached, nothing overflows.
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        const double value = randomDecimal(INT_MIN, INT_MAX, false, 100, 9);
        ASSERT_GE(value, double(INT_MIN));
        ASSERT_LE(value, double(INT_MAX));
        // One billion lies well inside the int limits of about 2.1 billion, so roughly a quarter
        // of the values should fall beyond it on each side.
        sawNegative = sawNegative || value < -1e9;
        sawPositive = sawPositive || value > 1e9;
    }
    EXPECT_TRUE(sawNegative && sawPositive);

    // Places beyond what a double carries exactly are dropped, not wrapped.
    for (int i = 0; i < 200; ++i) {
        // Scaling by ten to the power of INT_MAX is impossible in a double, so the helper has to
        // cap the places and still respect the bounds.
        const double value = randomDecimal(-5, 5, false, 100, INT_MAX);
        ASSERT_GE(value, -5.0);
        ASSERT_LE(value, 5.0);
        // Ten to the power of 400 is beyond the largest double, near 1.8 * 10^308. With equal
        // bounds the result must still be the bound itself, compared without a tolerance.
        EXPECT_EQ(randomDecimal(7, 7, false, 100, 400), 7.0);
        EXPECT_EQ(randomDecimal(INT_MIN, INT_MIN, false, 100, 30), double(INT_MIN));
    }
}

// --- Divisors and primes -------------------------------------------------------------

TEST_F(RandomHelpersTest, DivisorsAndPrimesReachExactlyTheirCandidates)
{
    struct CandidateCase
    {
        const char* name;
        std::function<int()> call;
        std::set<int> expected;
    };
    // The 29 primes up to 109. Limits of 109 and 5000 both expect this whole set, so a large limit
    // brings no larger primes.
    const std::set<int> allPrimes = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29,  31,  37,  41,  43, 47,
                                     53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109};
    const std::vector<CandidateCase> cases = {
        {"randomDivisor(12, false)", [] { return randomDivisor(12, false); }, {2, 3, 4, 6, 12}},
        {"randomDivisor(12, true)", [] { return randomDivisor(12, true); }, {1, 2, 3, 4, 6, 12}},
        {"randomDivisor(49, false)", [] { return randomDivisor(49, false); }, {7, 49}},
        {"randomDivisor(7, true)", [] { return randomDivisor(7, true); }, {1, 7}},
        {"randomPrimeBelow(4)", [] { return randomPrimeBelow(4); }, {2, 3}},
        {"randomPrimeBelow(30)", [] { return randomPrimeBelow(30); }, {2, 3, 5, 7, 11, 13, 17, 19, 23, 29}},
        {"randomPrimeBelow(109)", [] { return randomPrimeBelow(109); }, allPrimes},
        {"randomPrimeBelow(5000)", [] { return randomPrimeBelow(5000); }, allPrimes},
    };
    for (const CandidateCase& c : cases) {
        // Set equality fails on a missing candidate as well as on an unexpected one. With at most
        // 29 candidates, 2000 calls make it practically certain that each turns up.
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(c.call());
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

// --- Weighted picks -----------------------------------------------------------------

TEST_F(RandomHelpersTest, PickWeightedFollowsWeightsAndSkipsZero)
{
    constexpr int kTrials = 8000;
    std::map<int, int> counts;
    for (int i = 0; i < kTrials; ++i) {
        // Weights come first and values second. The shares are 1, 2 and 5 out of 8, so 8000 trials
        // should give about 1000, 2000 and 5000.
        ++counts[pickWeighted5(1, 0, 2, 0, 5, 10, 20, 30, 40, 50)];
        // Only the last weight is non-zero, so the six leading zeros must be passed over on every
        // call.
        const int seventh = pickWeighted7(0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6, 7);
        ASSERT_EQ(seventh, 7);
    }
    // Uses count() because operator[] would insert the missing key with a zero.
    EXPECT_EQ(counts.count(20), 0u);
    EXPECT_EQ(counts.count(40), 0u);
    EXPECT_NEAR(counts[10], kTrials / 8, kTrials / 40);
    EXPECT_NEAR(counts[30], kTrials / 4, kTrials / 40);
    EXPECT_NEAR(counts[50], kTrials * 5 / 8, kTrials / 40);
}

TEST_F(RandomHelpersTest, PickWeightedEveryArityReachesEveryValue)
{
    // The values passed are their own positions, 0 to arity - 1, so a wrongly wired argument in
    // one overload shows up as a missing or foreign number.
    struct ArityCase
    {
        int arity;
        std::function<int()> call;
    };
    const std::vector<ArityCase> cases = {
        {2, [] { return pickWeighted2(1, 1, 0, 1); }},
        {3, [] { return pickWeighted3(1, 1, 1, 0, 1, 2); }},
        {4, [] { return pickWeighted4(1, 1, 1, 1, 0, 1, 2, 3); }},
        {5, [] { return pickWeighted5(1, 1, 1, 1, 1, 0, 1, 2, 3, 4); }},
        {6, [] { return pickWeighted6(1, 1, 1, 1, 1, 1, 0, 1, 2, 3, 4, 5); }},
        {7, [] { return pickWeighted7(1, 1, 1, 1, 1, 1, 1, 0, 1, 2, 3, 4, 5, 6); }},
        {8, [] { return pickWeighted8(1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 2, 3, 4, 5, 6, 7); }},
    };
    for (const ArityCase& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i)
            seen.insert(c.call());
        std::set<int> expected;
        for (int v = 0; v < c.arity; ++v)
            expected.insert(v);
        EXPECT_EQ(seen, expected) << "pickWeighted" << c.arity;
    }
}

TEST_F(RandomHelpersTest, PickWeightedHugeTotalsReachTheLastValue)
{
    // The total exceeds the generator's range: the last weight must still win
    // its share.
    int last = 0;
    for (int i = 0; i < 400; ++i) {
        // The three weights add up to 6442450941, which overflows an int and is about three times
        // what a single 31-bit draw can cover.
        const int value = pickWeighted3(INT_MAX, INT_MAX, INT_MAX, 1, 2, 3);
        ASSERT_TRUE(value >= 1 && value <= 3);
        last += value == 3 ? 1 : 0;
    }
    // A third of 400 is 133 in integer division, and the standard deviation is about 9, so 40 is a
    // wide margin.
    EXPECT_NEAR(last, 400 / 3, 40);
}

// --- Enabled options ----------------------------------------------------------------

TEST_F(RandomHelpersTest, EnabledPicksChooseOnlySetFlags)
{
    // Each arity with only its last flag set, then with every even flag set.
    struct EnabledCase
    {
        // Sets the length of the flag vectors below, so it must match the number of flags the
        // lambda reads; a smaller number would index past the end.
        int arity;
        std::function<int(const std::vector<int>&)> call;
    };
    const std::vector<EnabledCase> cases = {
        {3, [](const std::vector<int>& f) { return randomEnabledOf3(f[0], f[1], f[2]); }},
        {4, [](const std::vector<int>& f) { return randomEnabledOf4(f[0], f[1], f[2], f[3]); }},
        {5, [](const std::vector<int>& f) { return randomEnabledOf5(f[0], f[1], f[2], f[3], f[4]); }},
        {6, [](const std::vector<int>& f) { return randomEnabledOf6(f[0], f[1], f[2], f[3], f[4], f[5]); }},
        {7, [](const std::vector<int>& f) {
             return randomEnabledOf7(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
         }},
        {9, [](const std::vector<int>& f) {
             return randomEnabledOf9(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
         }},
        {10, [](const std::vector<int>& f) {
             return randomEnabledOf10(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]);
         }},
        {11, [](const std::vector<int>& f) {
             return randomEnabledOf11(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9],
                                      f[10]);
         }},
        {19, [](const std::vector<int>& f) {
             return randomEnabledOf19(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9],
                                      f[10], f[11], f[12], f[13], f[14], f[15], f[16], f[17],
                                      f[18]);
         }},
    };
    for (const EnabledCase& c : cases) {
        std::vector<int> lastOnly(size_t(c.arity), 0);
        // The helpers return a zero-based position, so the last flag gives arity - 1. Position 0
        // would prove little here, as it is also the answer when no flag is set.
        lastOnly.back() = 1;
        std::vector<int> evens(size_t(c.arity), 0);
        std::set<int> expectedEvens;
        // With an even arity the last flag stays off: arity 4 enables 0 and 2. Arity 19 enables
        // ten positions, few enough for 400 picks to reach them all.
        for (int i = 0; i < c.arity; i += 2) {
            evens[size_t(i)] = 7; // any non-zero value enables
            expectedEvens.insert(i);
        }
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            ASSERT_EQ(c.call(lastOnly), c.arity - 1) << "randomEnabledOf" << c.arity;
            seen.insert(c.call(evens));
        }
        EXPECT_EQ(seen, expectedEvens) << "randomEnabledOf" << c.arity;
    }
}

// --- The weighted-index engine -------------------------------------------------------

TEST_F(RandomHelpersTest, WeightedIndexFollowsWeightsAndNeverPicksZero)
{
    // The negative weight must count as zero: the shares below are 3 and 5 out of 8, the total of
    // the positive weights alone.
    const std::vector<int> weights = {0, 3, 0, 5, 0, -4};
    constexpr int kTrials = 8000;
    std::map<int, int> counts;
    const uint64_t draws = drawsMadeBy([&] {
        for (int i = 0; i < kTrials; ++i)
            ++counts[weightedRandomIndex(weights.data(), int(weights.size()))];
    });
    EXPECT_EQ(draws, 0u) << "the engine, once created, takes nothing from the thread";
    // Two distinct indices in total means that 1 and 3 were the only ones picked. This has to be
    // checked before operator[] is used, which could add entries.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[1], kTrials * 3 / 8, kTrials / 40);
    EXPECT_NEAR(counts[3], kTrials * 5 / 8, kTrials / 40);
}

TEST_F(RandomHelpersTest, WeightedIndexIsReproducibleAndZeroTotalsLeaveTheEngineAlone)
{
    const std::vector<int> weights = {1, 2, 3, 4, 5, 6, 7};
    // Each call continues from the engine's current state, so two sequences match only if the
    // engine stood at the same point before both.
    auto sequence = [&] {
        std::vector<int> picks;
        for (int i = 0; i < 50; ++i)
            picks.push_back(weightedRandomIndex(weights.data(), int(weights.size())));
        return picks;
    };
    const std::vector<int> first = sequence();
    // Puts the engine back where SetUp left it, the starting point of the first sequence.
    seedSharedRandomEnginesForTesting(kWeightedEngineSeed, kShuffleEngineSeed);
    const int zeros[3] = {0, 0, 0};
    // An all-zero list, an empty one and a negative count must all give 0 without taking an engine
    // value. If one of them took a value, the sequence compared below would be shifted.
    EXPECT_EQ(weightedRandomIndex(zeros, 3), 0);
    EXPECT_EQ(weightedRandomIndex(nullptr, 0), 0);
    EXPECT_EQ(weightedRandomIndex(weights.data(), -2), 0);
    EXPECT_EQ(sequence(), first);
}

TEST_F(RandomHelpersTest, FavoringMatchesWeightedIndexOverExplicitWeights)
{
    struct FavourCase
    {
        int start;
        int end;
    };
    for (const FavourCase c : {FavourCase{1, 2}, FavourCase{-3, 4}, FavourCase{10, 40}}) {
        const int n = c.end - c.start + 1;
        std::vector<int> low(static_cast<size_t>(n));
        std::vector<int> high(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            // Low weights fall from n to 1 and high weights rise from 1 to n. For 1..2 this gives
            // the favored end two chances in three; for 10..40 the ends weigh 31 and 1.
            low[size_t(i)] = n - i;
            high[size_t(i)] = i + 1;
        }
        for (const bool favourLow : {true, false}) {
            const std::vector<int>& weights = favourLow ? low : high;
            // The engine is seeded alike before both runs, so equality requires the same pick each
            // time and the same use of the engine, not merely similar frequencies.
            seedSharedRandomEnginesForTesting(kWeightedEngineSeed, kShuffleEngineSeed);
            std::vector<int> expected;
            for (int i = 0; i < 200; ++i)
                expected.push_back(c.start + weightedRandomIndex(weights.data(), n));
            seedSharedRandomEnginesForTesting(kWeightedEngineSeed, kShuffleEngineSeed);
            std::vector<int> actual;
            for (int i = 0; i < 200; ++i)
                actual.push_back(favourLow ? randomIntFavoringLow(c.start, c.end)
                                           : randomIntFavoringHigh(c.start, c.end));
            EXPECT_EQ(actual, expected) << c.start << ".." << c.end << (favourLow ? " low" : " high");
        }
    }
}

TEST_F(RandomHelpersTest, FavoringWholeIntRangeLeansTheRightWay)
{
    // Weights n .. 1 put three quarters of the mass in the lower half.
    int lowerHalfLow = 0;
    int lowerHalfHigh = 0;
    for (int i = 0; i < 400; ++i) {
        // Negative numbers are half of the int range, 2^31 of 2^32 values. The weights would add
        // up to 2^63 + 2^31, more than a signed 64-bit integer holds, so this case also tests the
        // arithmetic at its widest.
        lowerHalfLow += randomIntFavoringLow(INT_MIN, INT_MAX) < 0 ? 1 : 0;
        lowerHalfHigh += randomIntFavoringHigh(INT_MIN, INT_MAX) < 0 ? 1 : 0;
    }
    // Three quarters of 400 is 300, and the mirrored weights leave a quarter, 100. The standard
    // deviation is about 9.
    EXPECT_NEAR(lowerHalfLow, 300, 40);
    EXPECT_NEAR(lowerHalfHigh, 100, 40);
}

// --- The shuffle engine -------------------------------------------------------------

TEST_F(RandomHelpersTest, ShuffleIntsPermutesReproducibly)
{
    for (const int count : {2, 3, 10, 101}) {
        std::vector<int> values(static_cast<size_t>(count));
        // Distinct values make the permutation check strict: a lost or doubled element cannot hide
        // behind an equal one.
        std::iota(values.begin(), values.end(), 100);
        seedSharedRandomEnginesForTesting(kWeightedEngineSeed, kShuffleEngineSeed);
        std::vector<int> first = values;
        shuffleInts(first.data(), count);
        EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), values.begin()));

        // The first shuffle moved the engine on, so it has to be reseeded before the same order
        // can come out again.
        seedSharedRandomEnginesForTesting(kWeightedEngineSeed, kShuffleEngineSeed);
        std::vector<int> again = values;
        const uint64_t draws = drawsMadeBy([&] { shuffleInts(again.data(), count); });
        EXPECT_EQ(again, first) << count;
        EXPECT_EQ(draws, 0u);
    }
}

TEST_F(RandomHelpersTest, ShuffleIntsReachesEveryOrder)
{
    // Four distinct elements have 4! = 24 orders, so reaching 24 means that no order is excluded.
    // A thousand shuffles leave a negligible chance of missing one.
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 1000; ++i) {
        std::vector<int> values = {0, 1, 2, 3};
        shuffleInts(values.data(), 4);
        orders.insert(values);
    }
    EXPECT_EQ(orders.size(), 24u);
}

TEST_F(RandomHelpersTest, ShuffleIntsOfFewerThanTwoTouchesNothing)
{
    // This first shuffle depends on SetUp having just seeded the engine; its result is the
    // reference for the one after the calls that should do nothing.
    std::vector<int> pair = {1, 2};
    shuffleInts(pair.data(), 2);
    const std::vector<int> expectedPair = pair;

    seedSharedRandomEnginesForTesting(kWeightedEngineSeed, kShuffleEngineSeed);
    int single = 42;
    shuffleInts(&single, 1);
    // A null pointer is acceptable with a count of zero, so the helper must return before touching
    // the array.
    shuffleInts(nullptr, 0);
    EXPECT_EQ(single, 42);
    // The engine took no value: the next shuffle matches the first one.
    pair = {1, 2};
    shuffleInts(pair.data(), 2);
    EXPECT_EQ(pair, expectedPair);
}

// --- Letters -----------------------------------------------------------------------

TEST_F(RandomHelpersTest, VariableLetterHonoursThePreference)
{
    struct LetterCase
    {
        int preference;
        // Null and empty both mean the default pool, which contains x.
        const char* pool;
        const char* allowed;
        uint64_t draws;
    };
    // Preferring x settles the letter without a draw as long as the pool offers it. A pool without
    // x, such as abc, is drawn from as usual, so the preference never brings in a letter the
    // caller did not list.
    const std::vector<LetterCase> cases = {
        {MPreferences::kVariablePreferX, "abx", "x", 0},
        {MPreferences::kVariablePreferX, nullptr, "x", 0},
        {MPreferences::kVariablePreferX, "", "x", 0},
        {MPreferences::kVariablePreferX, "abc", "abc", 1},
        {MPreferences::kVariableOwnLetters, "abx", "abx", 1},
        {MPreferences::kVariableOwnLetters, nullptr, "xnabmkvrp", 1},
        {MPreferences::kVariableOwnLetters, "", "xnabmkvrp", 1},
    };
    for (const LetterCase& c : cases) {
        setVariablePreference(c.preference);
        std::set<char> seen;
        for (int i = 0; i < 300; ++i) {
            char letter = 0;
            // The pick must cost the same number of draws on every call, so the count is checked
            // inside the loop and not as a total.
            ASSERT_EQ(drawsMadeBy([&] { letter = randomVariableLetter(c.pool); }), c.draws);
            seen.insert(letter);
        }
        // Compared as sets, so the order of the letters in the allowed string is irrelevant, but
        // each of them must have been seen.
        EXPECT_EQ(seen, std::set<char>(c.allowed, c.allowed + std::strlen(c.allowed)))
            << c.preference << " " << (c.pool ? c.pool : "(null)");
    }
}

TEST_F(RandomHelpersTest, DefaultLetterPoolFavoursX)
{
    std::map<char, int> counts;
    for (int i = 0; i < 14000; ++i)
        ++counts[randomVariableLetter(nullptr)];
    // The expected counts are shares of fourteen: four for x, three for n and one for p. They hold
    // only under the default preference from SetUp, since preferring x would return nothing else.
    EXPECT_NEAR(counts['x'], 4000, 300);
    EXPECT_NEAR(counts['n'], 3000, 300);
    EXPECT_NEAR(counts['p'], 1000, 200);
}

TEST_F(RandomHelpersTest, LetterRunsAreConsecutiveAndAvoidTheText)
{
    struct RunCase
    {
        int count;
        const char* text;
    };
    // Fourteen letters is the longest run that avoids O: A to N has 14 letters, P to Z only 11. A
    // count of 0 is valid and gives an empty run.
    for (const RunCase c : {RunCase{4, ""}, RunCase{3, "abc"}, RunCase{1, "Q"}, RunCase{14, ""},
                            RunCase{5, "xyz"}, RunCase{0, ""}}) {
        // Runs are in capitals but the text may be in either case, so it is raised first; abc has
        // to block A, B and C.
        CString upperText(c.text);
        upperText.makeUpper();
        int reversed = 0;
        std::set<std::string> runs;
        for (int i = 0; i < 300; ++i) {
            const CString run = randomLetterRun(c.count, CString(c.text));
            // Must come before the letters are read, because the checks below index the run up to
            // the requested count.
            ASSERT_EQ(run.length(), c.count);
            runs.insert(run.c_str());
            // The first two letters tell the direction, and the rest must continue it. Shorter
            // runs have no direction and count as forward; testing the count first avoids reading
            // a second letter that is not there.
            const int step = c.count > 1 && run.charAt(0) > run.charAt(1) ? -1 : 1;
            reversed += step < 0 ? 1 : 0;
            for (int k = 0; k < c.count; ++k) {
                const char letter = run.charAt(k);
                ASSERT_TRUE(letter >= 'A' && letter <= 'Z') << run.c_str();
                ASSERT_NE(letter, 'O') << run.c_str();
                // A negative position means the letter does not occur in the text.
                ASSERT_LT(upperText.findChar(letter), 0) << run.c_str();
                if (k > 0) {
                    ASSERT_EQ(letter, run.charAt(k - 1) + step) << run.c_str();
                }
            }
        }
        if (c.count == 14) {
            // With a single possible set of letters, only the direction is left to chance, so
            // precisely these two strings can occur.
            EXPECT_EQ(runs, (std::set<std::string>{"ABCDEFGHIJKLMN", "NMLKJIHGFEDCBA"}));
        }
        if (c.count >= 2) {
            // About 30 percent of the runs should be reversed, 90 of 300. Runs of fewer than two
            // letters are skipped because their direction cannot be seen.
            EXPECT_NEAR(reversed, 90, 30) << c.count << " " << c.text;
        }
    }
}

TEST_F(RandomHelpersTest, ImpossibleLetterRunsFailWithoutDrawing)
{
    struct ImpossibleCase
    {
        // A run of 14 can only be A to N, so the text b rules it out. A run of 12 must start at A,
        // B or C to avoid O, and all three hold a C, which cR blocks. Repeats are found regardless
        // of case and even for a count of 0, as Aa shows.
        int count;
        const char* text;
    };
    // Every run of 15 or more letters holds an O; a text with a repeated
    // character, or one that blocks every run, leaves no choice.
    for (const ImpossibleCase c : {ImpossibleCase{15, ""}, ImpossibleCase{25, ""},
                                   ImpossibleCase{4, "aa"}, ImpossibleCase{0, "Aa"},
                                   ImpossibleCase{14, "b"}, ImpossibleCase{12, "cR"}}) {
        // Starts out non-empty, so an empty string afterwards must have come from the helper.
        CString run("unset");
        EXPECT_EQ(drawsMadeBy([&] { run = randomLetterRun(c.count, CString(c.text)); }), 0u)
            << c.count << " " << c.text;
        EXPECT_TRUE(run.isEmpty()) << c.count << " " << c.text;
    }
}

TEST_F(RandomHelpersTest, TriangleLettersStayMatchedThroughRotation)
{
    // Kept as sets because rotation changes the order of the letters but not which three belong
    // together.
    const std::set<std::set<char>> rows = {
        {'A', 'B', 'C'}, {'X', 'Y', 'Z'}, {'R', 'S', 'T'}, {'D', 'E', 'F'}, {'P', 'Q', 'R'}, {'H', 'P', 'K'}};
    std::set<std::set<char>> rowsSeen;
    std::set<std::string> rotationsOfAbc;
    for (int i = 0; i < 1000; ++i) {
        // Filled with a visible mark, so that the zero expected in the last place must have been
        // written by the helper.
        char sides[4] = {'?', '?', '?', '?'};
        char vertices[4] = {'?', '?', '?', '?'};
        const uint64_t draws = drawsMadeBy([&] { randomTriangleLetters(sides, vertices); });
        // One draw picks the row; the rotation adds one for a left step and two otherwise.
        ASSERT_TRUE(draws == 2 || draws == 3);
        // The terminators are checked first because the failure messages below print both arrays
        // as C strings.
        ASSERT_EQ(sides[3], '\0');
        ASSERT_EQ(vertices[3], '\0');
        // Side i joins vertex i to vertex i+1: it bears the opposite vertex.
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(sides[k], vertices[(k + 2) % 3] - 'A' + 'a') << vertices << " " << sides;
        rowsSeen.insert(std::set<char>(vertices, vertices + 3));
        // One row is enough to check the orders. Only the three rotations are expected, so a
        // mirrored order such as ACB would fail.
        if (std::set<char>(vertices, vertices + 3) == std::set<char>{'A', 'B', 'C'})
            rotationsOfAbc.insert(vertices);
    }
    EXPECT_EQ(rowsSeen, rows);
    EXPECT_EQ(rotationsOfAbc, (std::set<std::string>{"ABC", "BCA", "CAB"}));
}

// --- Units and angles ---------------------------------------------------------------

TEST_F(RandomHelpersTest, UnitsFollowThePreference)
{
    struct UnitsCase
    {
        int units;
        std::set<std::string> lengthUnits;
        std::set<int> systems;
        // A fixed preference decides the system without a draw; only the either setting has
        // something to choose.
        uint64_t systemDraws;
    };
    const std::vector<UnitsCase> cases = {
        {MPreferences::kUnitsEither, {"cm", "m", "km", "in", "ft", "yd", "mi"}, {1, 2}, 1},
        {MPreferences::kUnitsMetric, {"cm", "m", "km"}, {1}, 0},
        {MPreferences::kUnitsImperial, {"in", "ft", "yd", "mi"}, {2}, 0},
    };
    for (const UnitsCase& c : cases) {
        setUnits(c.units);
        std::set<std::string> units;
        std::set<int> systems;
        for (int i = 0; i < 300; ++i) {
            units.insert(randomLengthUnit().c_str());
            int system = 0;
            // Metric is reported as 1 and imperial as 2, so the initial 0 cannot pass for an
            // answer.
            ASSERT_EQ(drawsMadeBy([&] { system = chooseUnitSystem(); }), c.systemDraws);
            systems.insert(system);
        }
        EXPECT_EQ(units, c.lengthUnits) << "units " << c.units;
        EXPECT_EQ(systems, c.systems) << "units " << c.units;
    }
}

TEST_F(RandomHelpersTest, SpecialAnglesCoverTheirTable)
{
    for (const bool firstNine : {true, false}) {
        std::set<double> angles;
        for (int i = 0; i < 1000; ++i)
            angles.insert(randomSpecialAngle(firstNine));
        // Counts distinct angles: 9 from 0 to 180 with the restriction and 16 from 0 to 330
        // without it. A repeated entry in the table would lower these numbers.
        EXPECT_EQ(angles.size(), firstNine ? 9u : 16u);
        EXPECT_EQ(*angles.begin(), 0.0);
        EXPECT_EQ(*angles.rbegin(), firstNine ? 180.0 : 330.0);
        // Each count is 0 or 1, so a sum of 2 means that both angles are present.
        EXPECT_EQ(angles.count(45.0) + angles.count(135.0), 2u);
    }
}

TEST_F(RandomHelpersTest, FourStringsAreAllReachable)
{
    // Equality requires all four arguments to be returned unaltered and none to be left out.
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(randomOfFourStrings("north", "east", "south", "west").c_str());
    EXPECT_EQ(seen, (std::set<std::string>{"north", "east", "south", "west"}));
}

// --- Pythagorean triples ------------------------------------------------------------

TEST(PythagoreanTriplesTest, TableHoldsExactlyThePrimitiveTriples)
{
    // Rebuilt by brute force, ascending by short leg and then long leg. The vectors are compared
    // in order, so the table has to be sorted the same way.
    std::vector<std::tuple<int, int, int>> expected;
    for (int a = 1; a <= 65; ++a) {
        // Starting above a keeps the short leg first and avoids listing 3, 4, 5 a second time as
        // 4, 3, 5.
        for (int b = a + 1; b < 1000; ++b) {
            // Rounding gives the nearest candidate only; squaring it again below rejects sums that
            // are not perfect squares. The sums stay near one million, well within an int.
            const int c = int(std::lround(std::sqrt(double(a * a + b * b))));
            // A common divisor of 1 keeps primitive triples only: 6, 8, 10 satisfies the equation
            // but is twice 3, 4, 5.
            if (c < 1000 && c * c == a * a + b * b && std::gcd(a, b) == 1)
                expected.emplace_back(a, b, c);
        }
    }
    std::vector<std::tuple<int, int, int>> table;
    for (const PythagoreanTriple& t : pythagoreanTriples())
        table.emplace_back(t.shortLeg, t.longLeg, t.hypotenuse);
    EXPECT_EQ(table.size(), 48u);
    EXPECT_EQ(table, expected);
}

TEST_F(RandomHelpersTest, PythagoreanTriplesRespectTheLimit)
{
    struct LimitCase
    {
        int limit;
        std::set<std::tuple<int, int, int>> expected;
    };
    std::set<std::tuple<int, int, int>> all;
    for (const PythagoreanTriple& t : pythagoreanTriples())
        all.emplace(t.shortLeg, t.longLeg, t.hypotenuse);
    // The limit applies to the hypotenuse and is inclusive: 5 admits 3, 4, 5, and 13 adds 5, 12,
    // 13. A limit of INT_MAX opens the whole table.
    const std::vector<LimitCase> cases = {
        {4, {}},
        {5, {{3, 4, 5}}},
        {13, {{3, 4, 5}, {5, 12, 13}}},
        {INT_MAX, all},
    };
    for (const LimitCase& c : cases) {
        std::set<std::tuple<int, int, int>> seen;
        for (int i = 0; i < 5000; ++i) {
            // No triple contains -1, so these values reveal whether the helper wrote its outputs.
            int a = -1, b = -1, h = -1;
            const uint64_t draws = drawsMadeBy([&] { randomPythagoreanTriple(&a, &b, &h, c.limit); });
            // A draw is due only when at least two triples fit; with one or none there is nothing
            // to choose.
            ASSERT_EQ(draws, c.expected.size() >= 2 ? 1u : 0u) << "limit " << c.limit;
            if (c.expected.empty()) {
                // When no triple fits, the outputs must stay as the caller set them.
                ASSERT_EQ(std::tie(a, b, h), std::make_tuple(-1, -1, -1));
                // Without a draw the result cannot vary, so one call is enough; this ends the
                // sampling for this limit only.
                break;
            }
            seen.emplace(a, b, h);
        }
        if (!c.expected.empty()) {
            EXPECT_EQ(seen, c.expected) << "limit " << c.limit;
        }
    }
}

} // namespace
